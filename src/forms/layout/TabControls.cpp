// Access tab controls: each becomes a tabbed dialog ("TabDlg.SSTab") with one tab per page. The
// controls of every page are written inside the dialog, those of later pages 75000 twips to the
// left (the dialog keeps the controls of hidden tabs there), with tops relative to the dialog.
// Each tab lists the controls written on it, by the names they were written with.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"
#include "forms/layout/FormFile.h"
#include "forms/layout/FormLayout.h"
#include "forms/layout/PagedDetail.h"
#include "platform/access/ControlKinds.h"

namespace forms::layout {

using namespace forms::base;

namespace ctl = platform::access::ctl;

namespace {

// The tab control's pages, in page order.
std::vector<const DesignObject*> pagesOf(const FormDesign& form, const DesignObject* tab) {
    std::vector<const DesignObject*> pages;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto kind = LongProp(&c, "ControlType");
        if (kind && *kind == ctl::Page && c.parent() == tab) pages.push_back(&c);
    }
    std::stable_sort(pages.begin(), pages.end(), [](const DesignObject* a, const DesignObject* b) {
        auto ia = LongProp(a, "PageIndex");
        auto ib = LongProp(b, "PageIndex");
        return ia && ib && *ia < *ib;
    });
    return pages;
}

std::int32_t sectionTopOf(const FormLayoutState& st, const SectionTops& tops, std::int32_t section) {
    auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    const bool paged = st.PageBreakTops.size() > 1;
    switch (section) {
        case 1:
            return 0;
        case 3:
            return clamp(tops.PageHeaderTop);
        case 0:
            return st.DetailPaged ? PagedDetailTabHeight : clamp(tops.DetailTop);
        case 4:
            return clamp(paged ? tops.PageFooterTop - (tops.DetailHeight - st.PageBreakTops[1]) +
                                     PagedDetailTabHeight
                               : tops.PageFooterTop);
        case 2:
            return clamp(paged ? tops.FormFooterTop - (tops.DetailHeight - st.PageBreakTops[1]) +
                                     PagedDetailTabHeight
                               : tops.FormFooterTop);
        default:
            return st.SectionTop;
    }
}

void writeTabControl(LayoutContext& ctx, const std::string& formName, const ControlInput& in) {
    auto& st = ctx.state;
    const DesignObject& tab = in.Control;
    const FormDesign& form = *st.CurrentForm;
    const std::int32_t sectionTop = in.Place.SectionTop;

    // The outer dialog's state, when this tab control stands on a page of another one (through
    // an inlined subform).
    const bool outerInTab = st.InTabPage;
    std::string outerText = std::move(st.TabPageText);
    auto outerNames = std::move(st.TabPageNames);
    const std::size_t outerTab = st.TabPage;
    const std::int32_t outerTopOffset = st.PageTopOffset;
    const std::int32_t outerLeftOffset = st.TabPageLeftOffset;
    const std::int32_t outerPage = st.TabDialogPage;

    const std::string name = MakeCtlName(ctx, tab);
    const std::int32_t tabPage = in.Place.Page;
    engine::AddObjectReference(st.ObjectReferences, ctx.options.IsVB5 ? engine::activex::TabbedDialogVB5
                                                                      : engine::activex::TabbedDialog);
    const auto pages = pagesOf(form, &tab);

    std::string b = BeginBlock("TabDlg.SSTab", name);
    if (auto v = BoolProp(&tab, "Visible"); v && !*v) AddLine(b, "Visible = 0");
    auto height = LongProp(&tab, "Height");
    if (height) AddLine(b, "Height = ", vb::numberText(std::int64_t{*height}));
    if (auto left = LongProp(&tab, "Left")) {
        AddLine(
            b, "Left = " + vb::numberText(std::int64_t{*left} + st.SubformOffsetX + in.Place.PageLeftOffset));
    }
    const std::int64_t pageTop = in.Place.PageTop;
    auto top = LongProp(&tab, "Top");
    const std::int64_t t = std::int64_t{top ? *top : 0} + sectionTop + st.SubformOffsetY - pageTop;
    AddLine(b, "Top = ", vb::numberText(t - outerTopOffset));
    auto width = LongProp(&tab, "Width");
    if (width) AddLine(b, "Width = ", vb::numberText(std::int64_t{*width}));
    if (width)
        AddLine(b, "_ExtentX =", vb::numberText(static_cast<double>(*width) * controls::HimetricPerTwip));
    if (height)
        AddLine(b, "_ExtentY = ", vb::numberText(static_cast<double>(*height) * controls::HimetricPerTwip));
    AddLine(b, " _Version = 262144");
    AddLine(b, "Style = 1");
    AddLine(b, "Tabs = ", std::to_string(pages.size()));
    AddLine(b, "TabsPerRow  = ", std::to_string(pages.size()));
    AddLine(b, "TabHeight = 520");
    if (auto v = LongProp(&tab, "HelpContextID"))
        AddLine(b, "HelpContextID = ", vb::numberText(std::int64_t{*v}));
    if (auto v = LongProp(&tab, "TabIndex")) AddLine(b, "TabIndex = ", vb::numberText(std::int64_t{*v}));
    if (auto v = BoolProp(&tab, "TabStop"); v && !*v) AddLine(b, "TabStop = 0");
    if (auto v = BoolProp(&tab, "Enabled"); v && !*v) AddLine(b, "Enabled = 0");
    if (auto tip = TextProp(&tab, "ControlTipText"); tip && !tip->empty())
        AddLine(b, "ToolTipText =", Quoted(*tip));
    if (auto tag = TextProp(&tab, "Tag"); tag && !tag->empty()) AddLine(b, "Tag =", Quoted(*tag));
    const std::string frx = FrxFileName(ctx);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string n = std::to_string(p);
        auto caption = TextProp(pages[p], "Caption");
        std::string text =
            caption && !caption->empty() ? *caption : TextProp(pages[p], "Name").value_or(std::string());
        AddLine(b, "TabCaption(" + n + ") = " + Quoted(text));
        const std::string offset = WriteEmptyPicture(ctx, &tab, st.CurrentFormName);
        if (!offset.empty()) AddLine(b, "TabPicture(" + n + ")  = \"" + frx + "\":" + offset);
    }

    // The pages' controls, collected with the names they are written under.
    st.InTabPage = true;
    st.TabPageText.clear();
    st.TabPageNames.assign(pages.size(), {});
    st.PageTopOffset = static_cast<std::int32_t>(std::clamp<std::int64_t>(t, INT32_MIN, INT32_MAX));
    st.TabDialogPage = tabPage;
    // Each page's controls, in collection order, found in one pass over the form.
    std::unordered_map<const DesignObject*, std::size_t> pageNumber;
    for (std::size_t p = 0; p < pages.size(); ++p) pageNumber.try_emplace(pages[p], p);
    std::vector<std::vector<const DesignObject*>> pageControls(pages.size());
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        for (const DesignObject* a = c.parent(); a; a = a->parent()) {
            auto found = pageNumber.find(a);
            if (found != pageNumber.end()) pageControls[found->second].push_back(&c);
        }
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        st.TabPage = p;
        for (const DesignObject* c : pageControls[p]) {
            auto kind = LongProp(c, "ControlType");
            if (!kind) continue;
            st.SectionTop = sectionTop;
            st.TabPageLeftOffset = p == 0 ? 0 : HiddenTabLeftOffset;
            DispatchControl(ctx, formName, *c, *kind, true);
        }
    }

    // Tab 0 is the one shown: its controls are the ones at their own Left.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const std::string n = std::to_string(p);
        AddLine(b, "Tab(" + n + ").ControlEnabled =" + (p == 0 ? "-1" : "0"));
        const auto& names = st.TabPageNames[p];
        for (std::size_t k = 0; k < names.size(); ++k) {
            AddLine(b, "Tab(" + n + ").Control(" + std::to_string(k) + ")=" + Quoted(names[k]));
        }
    }
    b += "\r\n";
    for (std::size_t p = 0; p < pages.size(); ++p) {
        AddLine(b,
                "Tab(" + std::to_string(p) + ").ControlCount= " + std::to_string(st.TabPageNames[p].size()));
    }
    b += st.TabPageText;
    AddLine(b, "End");

    st.InTabPage = outerInTab;
    st.TabPageText = std::move(outerText);
    st.TabPageNames = std::move(outerNames);
    st.TabPage = outerTab;
    st.PageTopOffset = outerTopOffset;
    st.TabDialogPage = outerPage;
    st.SectionTop = sectionTop;
    controls::CountControl(ctx);

    auto section = LongProp(&tab, "Section");
    const bool onPagedDetail = st.ForcedPage >= 0 || (st.DetailPaged && section && *section == 0);
    if (outerInTab || onPagedDetail) {
        AddCtlToOutput(ctx, in, b, name);
    } else {
        // A tab control in a header or footer is placed on the form itself, in form coordinates.
        AddBlockToBody(ctx, b);
    }
    st.TabPageLeftOffset = outerLeftOffset;
}

}  // namespace

void ConvertTabControls(LayoutContext& ctx, const std::string& formName, const SectionTops& tops,
                        bool headerFooterOnly) {
    auto& st = ctx.state;
    const FormDesign& form = *st.CurrentForm;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto kind = LongProp(&c, "ControlType");
        if (!kind || *kind != ctl::TabCtl) continue;
        auto section = LongProp(&c, "Section");
        const std::int32_t sec = section ? *section : 0;
        // With only the form header and footer laid out, the rest stays with its detail.
        if (headerFooterOnly && sec != 1 && sec != 2) continue;
        st.SectionTop = sectionTopOf(st, tops, sec);
        writeTabControl(ctx, formName, ControlInput{c, PlaceControl(st, &c, st.SectionTop)});
    }
}

}  // namespace forms::layout
