#include "forms/layout/FormLayout.h"

#include <algorithm>

#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormText.h"
#include "forms/base/PictureExtraction.h"
#include "forms/layout/FormFile.h"
#include "forms/layout/PagedDetail.h"
#include "forms/layout/Subforms.h"

namespace forms::layout {

using namespace forms::base;

namespace {

std::int64_t sectionHeight(const FormDesign& form, int n) {
    auto h = LongProp(form.section(n), "Height");
    return h ? *h : 0;
}

void addBool(std::string& body, std::string_view prefix, vb::Result<bool> v) {
    AddLine(body, std::string(prefix) + ((v && *v) ? "-1" : "0"));
}

std::string textOr(vb::Result<std::string> v) {
    return v ? *v : std::string();
}
std::int64_t longOr(vb::Result<std::int32_t> v) {
    return v ? *v : 0;
}

// The "Begin VB.Form" line and the form's own properties.
void writeFormProperties(LayoutContext& ctx, const FormDesign& form, const SectionTops& tops, bool paged) {
    auto& st = ctx.state;
    WriteFrmHeader(ctx, false);
    const std::string name = textOr(TextProp(&form, "Name"));
    st.FormBodyText = BeginBlock("VB.Form", FormVbName(ctx, name));

    std::string& body = st.FormBodyText;
    AddLine(body, "BorderStyle = ", vb::numberText(longOr(LongProp(&form, "BorderStyle"))));
    std::string caption = textOr(TextProp(&form, "Caption"));
    if (caption.empty()) caption = name;
    AddLine(body, "Caption =", Quoted(caption));
    const std::string clientHeight = vb::numberText(ClientHeight(ctx.state, tops, paged));
    const std::string width = vb::numberText(longOr(LongProp(&form, "Width")));
    AddLine(body, "ClientHeight = ", clientHeight);
    AddLine(body, "ClientLeft = 250 ");
    AddLine(body, "ClientTop = 500 ");
    AddLine(body, "ClientWidth = ", width);
    AddLine(body, "Height = ", clientHeight);
    AddLine(body, "Left = 250");
    AddLine(body, "LinkTopic = \"\"");
    addBool(body, "MaxButton = ", BoolProp(&form, "MaxButton"));
    addBool(body, "MinButton = ", BoolProp(&form, "MinButton"));
    AddLine(body, "ShowInTaskbar = 0");
    AddLine(body, "Top = 500");
    AddLine(body, "Width = ", width);
    AddLine(body, "BackColor= " +
                      ColourText(static_cast<std::int32_t>(longOr(LongProp(form.section(0), "BackColor"))),
                                 ColourRole::Back));
    addBool(body, "ControlBox=", BoolProp(&form, "ControlBox"));
    AddLine(body, "BeginProperty Font ");
    AddLine(body, "Name = \"Arial\"");
    AddLine(body, "charset = 0");
    AddLine(body, "weight = 400");
    AddLine(body, "Size = 8");
    AddLine(body, "underline = 0");
    AddLine(body, "italic = 0");
    AddLine(body, "strikethrough = 0");
    AddLine(body, "EndProperty");
    AddLine(body, "ForeColor=&H00000000&");
    if (ctx.options.IsMDI) {
        auto popup = BoolProp(&form, "PopUp");
        auto modal = BoolProp(&form, "Modal");
        if (!(popup && *popup && modal && *modal)) AddLine(body, "MDIChild = -1");
    }
    AddLine(body, "HelpContextID=", vb::numberText(longOr(LongProp(&form, "HelpContextId"))));

    auto picture = form.property("PictureData");
    if (picture && picture->isBytes() && !picture->bytes().empty()) {
        const std::string pictureOffset = AddPicture(ctx, &form, name, "");
        if (!pictureOffset.empty()) {
            AddLine(body, "Picture = \"" + FrxFileName(ctx) + "\":" + pictureOffset);
            AddLine(body, "AutoRedraw = -1");
            auto tiling = BoolProp(&form, "PictureTiling");
            engine::AddHint(st.HintBuffer, engine::hint::FormImage{longOr(LongProp(&form, "PictureSizeMode")),
                                                                   tiling && *tiling});
        }
    } else {
        ReportPictureNotConverted(ctx, &form, name, "");
    }
}

// A VB timer for the form's Timer event: written when the form has a timer interval or runs code
// on its timer (Interval 0 then, so that code that sets the interval has a control to reach).
void writeTimer(LayoutContext& ctx, const FormDesign& form, const std::string& name) {
    auto& st = ctx.state;
    auto timer = LongProp(&form, "TimerInterval");
    const std::int32_t interval = timer ? std::max<std::int32_t>(*timer, 0) : 0;
    if (interval == 0 && textOr(TextProp(&form, "OnTimer")).empty()) return;
    AddLine(st.FormBodyText, "Begin VB.Timer " + name);
    AddLine(st.FormBodyText, "Left = 0");
    AddLine(st.FormBodyText, "Top = 0");
    // A VB timer counts to 65,535 milliseconds; a longer Access interval is cut and said.
    constexpr std::int32_t kMaxInterval = 65535;
    if (interval > kMaxInterval)
        Report(ctx, vb::Severity::Warning, &form,
               "timer interval of " + vb::numberText(std::int64_t{interval}) +
                   " ms written as 65535 ms (the most a VB timer takes)");
    AddLine(st.FormBodyText, "Interval = " + vb::numberText(std::int64_t{std::min(interval, kMaxInterval)}));
    AddLine(st.FormBodyText, "End");
}

}  // namespace

std::int64_t ClientHeight(const FormLayoutState& st, const SectionTops& tops, bool paged) {
    return paged ? tops.TotalHeight - tops.DetailHeight + PagedDetailHeight(st) : tops.TotalHeight;
}

SectionTops MeasureSections(const FormDesign& form) {
    SectionTops t;
    t.PageHeaderTop = sectionHeight(form, 1);
    t.DetailTop = t.PageHeaderTop + sectionHeight(form, 3);
    t.DetailHeight = sectionHeight(form, 0);
    t.PageFooterTop = t.DetailTop + t.DetailHeight;
    t.FormFooterTop = t.PageFooterTop + sectionHeight(form, 4);
    t.TotalHeight = t.FormFooterTop + sectionHeight(form, 2);
    return t;
}

namespace {
// Whether a control of the form is bound to a field (a control source that is no expression).
bool hasBoundControl(const FormDesign& form) {
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const auto source = TextProp(&form.control(i), "ControlSource");
        if (source && !source->empty() && (*source)[0] != '=') return true;
    }
    return false;
}
}  // namespace

void ConvertFormLayout(LayoutContext& ctx, const std::string& formName, bool isSubform, int layoutMode,
                       bool headerFooterOnly) {
    auto& st = ctx.state;
    if (!isSubform) {
        st.SubformOffsetX = 0;
        st.SubformOffsetY = 0;
        st.CurrentFormName = formName;
        st.DetailPaged = false;
        st.SubformCtlName.clear();
        st.SubformChain.assign(1, formName);
        st.FormDataControl.clear();
        st.LaidOutForms.assign(1, engine::LaidOutForm{formName, "", {}, "", {}});
        st.NamingForm = 0;
    }
    st.NoSectionFrames = isSubform;
    if (!st.CurrentForm) return;
    const FormDesign& form = *st.CurrentForm;
    // Whether its code may go on to a new record: additions allowed, on records that can take them.
    if (st.NamingForm >= 0 && static_cast<std::size_t>(st.NamingForm) < st.LaidOutForms.size()) {
        const auto additions = BoolProp(&form, "AllowAdditions");
        const auto recordsetType = LongProp(&form, "RecordsetType");
        st.LaidOutForms[static_cast<std::size_t>(st.NamingForm)].AllowsAdditions =
            (!additions || *additions) && !(recordsetType && *recordsetType == 2);
    }
    SectionTops tops = MeasureSections(form);
    // A repeated subform lays out only its header and footer around the repeater: the footer
    // sits at the bottom of the subform control's area.
    if (isSubform && headerFooterOnly && st.SubformControl)
        if (auto height = LongProp(st.SubformControl, "Height"))
            tops.FormFooterTop = std::int64_t{*height} - sectionHeight(form, 2);
    if (!form.section(0)) Report(ctx, vb::Severity::Warning, &form, "form has no detail section");

    // Page breaks page a main form only; an inlined subform keeps the page of its subform control.
    bool hasPageBreaks = false;
    if (layoutMode == 1) {
        st.PageBreakTops = ScanPageBreaks(form);
        std::sort(st.PageBreakTops.begin() + 1, st.PageBreakTops.end());
        hasPageBreaks = st.PageBreakTops.size() > 1;
    }

    if (!isSubform) {
        writeFormProperties(ctx, form, tops, hasPageBreaks);
        PlanSubformFit(ctx, form);
    }

    engine::AddHint(st.HintBuffer, engine::hint::FormCode{formName, st.SubformCtlName});

    auto recordSource = TextProp(&form, "RecordSource");
    if (isSubform) {
        WriteSubformDataControl(ctx, form, tops);
    } else if ((recordSource && !recordSource->empty()) || hasBoundControl(form)) {
        // A form whose record source is set by its code still binds its controls to its data
        // control; the control then gets its source from that code.
        auto recordsetType = LongProp(&form, "RecordsetType");
        auto navigation = BoolProp(&form, "NavigationButtons");
        DataControlArgs args;
        args.Name = FormVbName(ctx, textOr(TextProp(&form, "Name")));
        args.Left = st.SubformOffsetX;
        args.RecordsetType = (recordsetType && *recordsetType == 2) ? 2 : 1;
        args.RecordSource = recordSource.value_or(std::string());
        args.Top = ClientHeight(st, tops, hasPageBreaks) - 330;
        args.Visible = navigation && *navigation;
        args.Caption = textOr(TextProp(&form, "Name"));
        // The form's data control keeps its name: the controls written later make theirs unique.
        st.FormDataControl = RegisterControlName(st, engine::DataControlNameOf(args.Name));
        ControlOutput records;
        AddBlockToBody(ctx, DataControlBlock(ctx, args, records));
        FileRecords(ctx, records);
        if (!st.LaidOutForms.empty()) st.LaidOutForms.front().DataControl = st.FormDataControl;
    }

    if (hasPageBreaks) WritePagedDetailBlock(ctx, form, tops);
    ConvertTabControls(ctx, formName, tops, headerFooterOnly);
    DispatchControls(ctx, formName, tops, headerFooterOnly);

    if (isSubform) {
        // An inlined subform's timer runs on a timer control of its own, at its own interval.
        if (!headerFooterOnly && !textOr(TextProp(&form, "OnTimer")).empty())
            writeTimer(ctx, form,
                       RegisterControlName(st, "tmr" + FormVbName(ctx, textOr(TextProp(&form, "Name")))));
        return;
    }
    if (hasPageBreaks) ClosePagedDetail(ctx);
    for (std::size_t n = 1; n <= 4; ++n) {
        if (!st.SectionFrameText[n].empty()) {
            ++st.ControlCount;
            break;
        }
    }
    writeTimer(ctx, form, "Timer1");
    // What VB6 counts: the names of the form file, with the data controls, frames, timer and tab
    // dialogs added here and the controls of every inlined subform.
    st.ControlCount = CountControlNames(FormFileParts(st));
    engine::AddHint(st.HintBuffer, engine::hint::CtlCounts{st.ControlCount, st.PartialControlCount});
    if (st.ControlCount > MaxControlNames)
        engine::AddHint(st.HintBuffer, engine::hint::TooManyControls{formName});
    WriteFrmHeader(ctx, true);
}

}  // namespace forms::layout
