/*
 * Turns the subform controls of an Access form into Visual Basic form text: a grid, a data
 * repeater, the shown form's controls laid out in place, or a button that opens the form on its
 * own. PlanSubformFit shares out the limited stock of control names and leaves its verdict in two
 * sets of the layout state, which ConvertSubform later reads. Inlining re-enters the form layout
 * with that state pointed at the inner form, then puts it back. WriteSubformDataControl and
 * AddRequeryRecords rely on the switched state to tie the inner data control to its parent's.
 * PlanFormSubforms makes similar choices but returns them as a plan.
 */
#include "forms/layout/Subforms.h"

#include <set>
#include <unordered_set>

#include "engine/CFormNames.h"
#include "engine/DataFormat.h"
#include "engine/SubformQueries.h"
#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"
#include "forms/layout/FormFile.h"
#include "forms/layout/PagedDetail.h"
#include "platform/access/ControlKinds.h"

namespace forms::layout {

using namespace forms::base;

namespace {

// A failed read gives an empty string, so callers cannot tell a missing property from an empty
// one.
std::string textOr(vb::Result<std::string> v) {
    return v ? *v : std::string();
}

// A height that cannot be read counts as 0, so that section takes nothing from the repeater's
// place.
std::int64_t sectionHeight(const FormDesign& form, int n) {
    auto h = LongProp(form.section(n), "Height");
    return h ? *h : 0;
}

// A read whose failure counts as met, as the layout's conditions do.
bool trueOrUnread(const DesignObject* o, std::string_view name) {
    auto v = BoolProp(o, name);
    return !v || *v;
}

// Counts the control as lost as well as warning about it. Cases that only call Report, such as a
// subform that names no form, leave the count alone.
void notWritten(LayoutContext& ctx, const DesignObject* control, const std::string& message) {
    ++ctx.state.ControlsNotWritten;
    Report(ctx, vb::Severity::Warning, control, message);
}

// The subform control's placement and the form state that an inlined layout changes.
struct SavedPlacement {
    // The snapshot owns its strings and its vector, but the pointers to forms and controls are
    // borrowed: the designs must outlive it.
    const FormDesign* form;
    const DesignObject* control;
    std::int32_t sectionTop, offsetX, offsetY, tabDialogPage, tabPageLeftOffset, forcedPage;
    std::vector<std::int32_t> pageBreakTops;
    bool detailPaged, noSectionFrames;
    std::string parentName, ctlName, formData, parentData;
    const FormDesign* parentForm;

    // Copies by value, so later writes to the state do not reach the snapshot. A further state
    // field that inlineSubform changes needs a member, a line here and a line in restore; without
    // them the inner form's value would stay in force for the controls the host writes next.
    explicit SavedPlacement(const FormLayoutState& st)
        : form(st.CurrentForm),
          control(st.SubformControl),
          sectionTop(st.SectionTop),
          offsetX(st.SubformOffsetX),
          offsetY(st.SubformOffsetY),
          tabDialogPage(st.TabDialogPage),
          tabPageLeftOffset(st.TabPageLeftOffset),
          forcedPage(st.ForcedPage),
          pageBreakTops(st.PageBreakTops),
          detailPaged(st.DetailPaged),
          noSectionFrames(st.NoSectionFrames),
          parentName(st.SubformParentName),
          ctlName(st.SubformCtlName),
          formData(st.FormDataControl),
          parentData(st.ParentDataControl),
          parentForm(st.SubformParentForm) {}

    // Leaves alone what piles up across subforms, such as the hints, LaidOutForms and
    // OutputCodeForms. SubformChain and NamingForm are not covered either: inlineSubform puts
    // those back itself.
    void restore(FormLayoutState& st) const {
        st.CurrentForm = form;
        st.SubformControl = control;
        st.SectionTop = sectionTop;
        st.SubformOffsetX = offsetX;
        st.SubformOffsetY = offsetY;
        st.TabDialogPage = tabDialogPage;
        st.TabPageLeftOffset = tabPageLeftOffset;
        st.ForcedPage = forcedPage;
        st.PageBreakTops = pageBreakTops;
        st.DetailPaged = detailPaged;
        st.NoSectionFrames = noSectionFrames;
        st.SubformParentName = parentName;
        st.SubformCtlName = ctlName;
        st.FormDataControl = formData;
        st.ParentDataControl = parentData;
        st.SubformParentForm = parentForm;
    }
};

// Positions are summed in 64 bits and then held to the 32-bit range of the state's fields, so an
// extreme sum sticks at the limit instead of wrapping to the other sign.
std::int32_t clampLong(std::int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

// Lays out `shown` (the form of the subform control `in`) into the parent's buffers, shifted by
// the control's place; the whole form, or only its form header and footer. Returns the name of
// the data control written for it ("" when it has none).
std::string inlineSubform(LayoutContext& ctx, const ControlInput& in, const std::string& sourceName,
                          const FormDesign& shown, bool headerFooterOnly) {
    auto& st = ctx.state;
    const DesignObject* ctl = &in.Control;
    // Must be taken before the first change below.
    const SavedPlacement saved(st);

    // The page the subform control stands on: its controls all go there, their tops measured
    // from that page's start.
    const std::int64_t pageTop = in.Place.PageTop;
    auto section = LongProp(ctl, "Section");
    // DetailPaged still describes the host here and is cleared further down, so this test has to
    // come first. A page is forced only for a control in section 0, outside a tab page, when none
    // is forced yet (a negative ForcedPage).
    if (!st.InTabPage && st.ForcedPage < 0 && st.DetailPaged && section && *section == 0)
        st.ForcedPage = in.Place.Page;
    auto top = LongProp(ctl, "Top");
    auto left = LongProp(ctl, "Left");
    // Adds to the offset already in force, so a nested subform starts from its parent's shifted
    // origin. With an offset of 0, a section top of 500, a control top of 1200 and a page top of
    // 1000, the inner form starts at 700. A Top that cannot be read counts as 0.
    st.SubformOffsetY =
        clampLong(std::int64_t{st.SubformOffsetY} + in.Place.SectionTop + (top ? *top : 0) - pageTop);
    st.SubformOffsetX = clampLong(std::int64_t{st.SubformOffsetX} + (left ? *left : 0));
    // The inner form is laid out as one page starting at 0; the host's break positions do not
    // apply to its controls.
    st.PageBreakTops.assign(1, 0);
    st.TabDialogPage = 0;
    st.DetailPaged = false;
    st.SubformControl = ctl;

    // These reads need CurrentForm to be the parent still, so they come before the switch to the
    // shown form.
    st.SubformParentName = textOr(TextProp(st.CurrentForm, "Name"));
    st.SubformCtlName = textOr(TextProp(ctl, "Name"));
    st.SubformParentForm = st.CurrentForm;
    // Kept apart because WriteSubformDataControl clears FormDataControl and then gives it the
    // inner form's data control.
    st.ParentDataControl = st.FormDataControl;
    // The renames of its controls go with its code, which the form file holds once.
    const int namingForm = st.NamingForm;
    // -1 means that no entry of LaidOutForms belongs to this layout. It stays so when the form's
    // code was already put out or only its header and footer are wanted.
    st.NamingForm = -1;
    // The insertion succeeds only for a name not seen before, and upper case makes "Orders" and
    // "ORDERS" the same form. The header-and-footer case is tested first so that it does not mark
    // the form as seen: a later full inlining still puts out its code.
    if (!headerFooterOnly && st.OutputCodeForms.insert(vb::UCase(sourceName)).second) {
        engine::AddHint(st.HintBuffer, engine::hint::OutputCode{sourceName, true});
        st.LaidOutForms.push_back(engine::LaidOutForm{sourceName, st.SubformParentName, {}, "", {}});
        // An index is kept rather than a reference, since subforms nested in this one may append
        // to LaidOutForms and move its elements.
        st.NamingForm = static_cast<int>(st.LaidOutForms.size()) - 1;
    }

    // ConvertSubform searches this chain for a form that shows itself and takes the nesting depth
    // from its length, so the push and the pop must stay paired around the layout.
    st.SubformChain.push_back(sourceName);
    st.CurrentForm = &shown;
    ConvertFormLayout(ctx, sourceName, true, 2, headerFooterOnly);
    st.SubformChain.pop_back();
    // Read before restore, which puts the parent's data control back into FormDataControl.
    const std::string written = st.FormDataControl;
    // A nested inlineSubform has put NamingForm back by now, so the index is this form's own
    // again.
    if (st.NamingForm >= 0) st.LaidOutForms[static_cast<std::size_t>(st.NamingForm)].DataControl = written;
    saved.restore(st);
    st.NamingForm = namingForm;
    return written;
}

// The data repeater of a read-only continuous subform, with its form header and footer inlined
// around it.
void writeRepeater(LayoutContext& ctx, const ControlInput& in, const std::string& sourceName,
                   const FormDesign& shown) {
    auto& st = ctx.state;
    const DesignObject* ctl = &in.Control;
    const std::string ctlName = textOr(TextProp(ctl, "Name"));
    engine::AddHint(st.HintBuffer, engine::hint::CForm{textOr(TextProp(st.CurrentForm, "Name")), ctlName});
    engine::AddObjectReference(st.ObjectReferences, engine::activex::DataRepeater);
    const std::string shownIdent = engine::MakeIdentifier(textOr(TextProp(&shown, "Name")));
    const std::string name = SubformControlName(ctx, *ctl, shown, "rpt");
    const auto columns = SubformColumns(shown);

    // The header and footer go first because this call also yields the name of the data control,
    // which the binding data below needs. If none was written, the name is built from the shown
    // form's name instead.
    std::string dataName = inlineSubform(ctx, in, sourceName, shown, true);
    if (dataName.empty()) dataName = FormDataControl(ctx, textOr(TextProp(&shown, "Name")));

    const std::string offset = WriteFrxData(ctx, ctl, dataName, st.CurrentFormName, false, true);

    const std::int64_t header = sectionHeight(shown, 1);
    const std::int64_t footer = sectionHeight(shown, 2);
    std::string b = BeginBlock("MSDataRepeaterLib.DataRepeater", name);
    if (!offset.empty()) AddLine(b, "Bindings = \"" + FrxFileName(ctx) + "\":" + offset);
    // The repeater gets only the room between header and footer: with a header of 300, a footer of
    // 200 and a control 3000 high, it starts 300 lower and is 2500 high.
    if (auto t = controls::TopValue(ctx, in, name)) AddLine(b, "Top = " + vb::numberText(*t + header));
    auto height = LongProp(ctl, "Height");
    if (height) AddLine(b, "Height = ", vb::numberText(std::int64_t{*height} - header - footer));
    if (auto l = controls::LeftValue(ctx, in, name)) AddLine(b, "Left = ", vb::numberText(*l));
    if (auto v = LongProp(ctl, "TabIndex")) AddLine(b, "TabIndex =", vb::numberText(std::int64_t{*v}));
    auto width = LongProp(ctl, "Width");
    if (width) AddLine(b, "Width = ", vb::numberText(std::int64_t{*width}));
    if (width)
        AddLine(b, "_ExtentX = ", vb::numberText(static_cast<double>(*width) * controls::HimetricPerTwip));
    if (height)
        AddLine(b, "_ExtentY = ", vb::numberText(static_cast<double>(*height) * controls::HimetricPerTwip));
    for (const char* line : {"_StreamID = -1412567295", "_Version = 393216", "CaptionStyle = 0",
                             "Caption = \"\"", "IntegralHeight = 0"}) {
        AddLine(b, line);
    }
    // Written only when the style was read and is 0. RecordSelectors below works alike: only a
    // value read as false adds a line.
    if (auto border = LongProp(ctl, "BorderStyle"); border && *border == 0) AddLine(b, "BorderStyle = 0");
    if (auto selectors = BoolProp(&shown, "RecordSelectors"); selectors && !*selectors)
        AddLine(b, "RowIndicator = 0");
    AddLine(b, "BeginProperty RepeatedControlName {21FC0FC0-1E5C-11D1-A327-00AA00688B10}");
    AddLine(b, "_StreamID = -1412567295");
    AddLine(b, "_Version = 65536");
    std::string file = ctx.services.workingCopyFileName();
    // Cuts a dot and a three-letter ending, so "Sales.mdb" gives "Sales". The length test keeps
    // the subtraction from wrapping below zero; a name of four characters or fewer becomes empty.
    file = file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
    AddLine(b, "Name = \"" + engine::CFormProjectName(file) + "." +
                   engine::CFormBaseName(textOr(TextProp(&shown, "Name"))) + "\"");
    AddLine(b, "EndProperty");
    // Only the columns the user control carries as properties can be bound, under the names it
    // gives them; the others are logged.
    const auto properties = CFormProperties(shown);
    // Gathered apart from the main block because the count of bindings stands before them and is
    // known only after the loop.
    std::string groups;
    std::size_t bound = 0;
    for (const DesignObject* column : columns) {
        // The lookup goes by address, which works because columns and properties were both read
        // from the same FormDesign.
        const auto it = properties.find(column);
        if (it == properties.end()) {
            engine::AddHint(st.HintBuffer, engine::hint::AddToReport{
                                               shownIdent, 13, textOr(TextProp(column, "Name")), 0, "", ""});
            continue;
        }
        const std::string source = textOr(TextProp(column, "ControlSource"));
        // The number advances only for a column that is written, so skipped columns leave no gap
        // and the final value is also the count.
        AddLine(groups, "BeginProperty RepeaterBinding(" + std::to_string(bound++) +
                            ") {7D21A594-FC9B-11D0-A320-00AA00688B10}");
        AddLine(groups, "_StreamID = -1412567295");
        AddLine(groups, "_Version = 65536");
        AddLine(groups, "PropertyName = ", Quoted(it->second));
        AddLine(groups, "DataField = ", Quoted(source));
        AddLine(groups, "BeginProperty DataFormat ", std::string(engine::DataFormatClass));
        // If no format can be written, the group is still opened and closed, only empty. The two
        // EndProperty lines that follow close the format and then the binding, in that order.
        if (auto lines =
                engine::WriteDataFormat([column](std::string_view p) { return column->property(p); }))
            groups += *lines;
        AddLine(groups, "EndProperty");
        AddLine(groups, "EndProperty");
    }
    AddLine(b, "RepeaterBindings = ", std::to_string(bound));
    b += groups;
    AddLine(b, "End");
    AddCtlToOutput(ctx, in, b, name);
}

}  // namespace

namespace {

int ownNames(const DesignObject& c);

// The fewest names the form takes converted on its own: its data control and every control but
// its labels (unnamed ones may fold into label arrays), a subform at least as a button. Over the
// limit, the form is refused whatever is asked.
int namesOnItsOwn(const FormDesign& form) {
    auto recordSource = TextProp(&form, "RecordSource");
    // A form with a record source, three labels, two text boxes, a combo box and a subform takes 1
    // + 0 + 2 + 2 + 1 = 6.
    int n = recordSource && !recordSource->empty() ? 1 : 0;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto type = LongProp(&c, "ControlType");
        // A control whose type cannot be read is not taken for a label; it goes on to ownNames and
        // counts as one.
        if (type && *type == platform::access::ctl::Label) continue;
        n += type && *type == platform::access::ctl::Subform ? 1 : ownNames(c);
    }
    return n;
}

// The hint that makes the button follow the host's current record: the form opens on the rows
// whose link fields hold the host's values (the re-query an inlined subform runs), follows the
// host's moves and gives new rows the host's values. Nothing when there is no link to follow
// (said why).
bool addFollowHint(LayoutContext& ctx, const DesignObject* ctl, const std::string& button,
                   const std::string& formVb, const std::string& sourceName, const FormDesign& shown) {
    auto& st = ctx.state;
    const std::string ctlName = textOr(TextProp(ctl, "Name"));
    const std::string child = textOr(TextProp(ctl, "LinkChildFields"));
    const std::string master = textOr(TextProp(ctl, "LinkMasterFields"));
    const std::string recordSource = textOr(TextProp(&shown, "RecordSource"));
    // Only the first reason that applies is reported; later ones may hold as well.
    std::string why;
    if (child.empty() || master.empty())
        why = "subform \"" + ctlName + "\" has no link fields";
    else if (st.FormDataControl.empty())
        why = "the form holding subform \"" + ctlName + "\" has no data control";
    else if (recordSource.empty())
        why = "form \"" + sourceName + "\" has no record source";
    if (!why.empty()) {
        Report(ctx, vb::Severity::Note, ctl, why + ": " + formVb + " shows all its rows");
        return false;
    }
    engine::SubformLink link;
    link.FormName = textOr(TextProp(st.CurrentForm, "Name"));
    link.ParentRecordSource = textOr(TextProp(st.CurrentForm, "RecordSource"));
    link.RecordSource = recordSource;
    link.LinkChildFields = child;
    link.LinkMasterFields = master;
    std::string sql = ctx.services.buildSubformSQL(link);
    // The one refusal without a message; the caller then adds the plain button hint.
    if (sql.empty()) return false;
    // The statement is expected to call the host's data control "dat" plus the form's identifier.
    // If it was written under another name, say datOrders1 for Orders, the reference is swapped
    // here. The quote and ampersand in front and the dot behind keep the match from hitting part
    // of a longer name.
    const std::string assumed = "\" & dat" + engine::MakeIdentifier(link.FormName) + ".Recordset.";
    if (st.FormDataControl != "dat" + engine::MakeIdentifier(link.FormName))
        sql = vb::Replace(sql, assumed, "\" & " + st.FormDataControl + ".Recordset.");
    // The function FormDataControl names the data control of the shown form, while the state field
    // of the same name holds the host's; the two must not be swapped.
    engine::AddHint(st.HintBuffer,
                    engine::hint::SubformButtonLink{button, formVb, FormDataControl(ctx, sourceName),
                                                    st.FormDataControl, sql, child, master});
    return true;
}

// A subform that does not fit on its host: a command button in its place, captioned with the
// subform control's name, whose Click shows the form, converted on its own, on the host's current
// record. A form too big to be converted by itself gets no button.
void writeSubformButton(LayoutContext& ctx, const ControlInput& in, const std::string& sourceName,
                        const FormDesign& shown) {
    auto& st = ctx.state;
    const DesignObject* ctl = &in.Control;
    const std::string ctlName = textOr(TextProp(ctl, "Name"));
    // Tested before any block or hint is written, so a refused button leaves only its warning.
    // PlanFormSubforms makes the same test, and the two must agree for the plan to match the
    // output.
    if (const int names = namesOnItsOwn(shown); names > MaxControlNames) {
        notWritten(ctx, ctl,
                   "subform \"" + ctlName + "\" not converted: its form \"" + sourceName + "\" takes " +
                       std::to_string(names) + " control names by itself, more than a form can take; " +
                       "no button shows it");
        return;
    }
    const std::string name = SubformControlName(ctx, *ctl, shown, "cmd");
    std::string b = BeginBlock("VB.CommandButton", name);
    AddLine(b, "Caption = ", Quoted(ctlName));
    controls::AddNumberLine(in, b, "Height = ", "Height");
    controls::AddLeftLine(ctx, in, name, b);
    controls::AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    controls::AddTopLine(ctx, in, name, b);
    controls::AddNumberLine(in, b, "Width = ", "Width");
    AddLine(b, "End");
    AddCtlToOutput(ctx, in, b, name);
    const std::string formVb = FormVbName(ctx, sourceName);
    // A button gets one of two hints: the linked one that addFollowHint adds, or this one, which
    // carries no link.
    if (!addFollowHint(ctx, ctl, name, formVb, sourceName, shown))
        engine::AddHint(st.HintBuffer, engine::hint::SubformButton{name, formVb});
    // Both lists hold only subforms that did get a button, since the early return above skips
    // them.
    st.FormsShownByButtons.push_back(sourceName);
    st.SubformButtonControls.push_back(ctlName);
    Report(ctx, vb::Severity::Warning, ctl,
           "subform \"" + ctlName + "\" would take the form past 254 control names: " + formVb +
               " is its own form, shown by the button " + name);
}

// Works in turns with InlinedNameEstimate, which sums a form's controls and comes back here for
// each subform among them. The depth grows by one per level, so a form that shows itself ends at
// the depth limit instead of recursing for ever. A subform that cannot be opened counts as one
// name.
int subformKindCost(const DesignObject& ctl, std::size_t depth) {
    auto shown = ctl.subform();
    if (!shown || !*shown || depth > MaxSubformDepth) return 1;
    // A grid and its data control; a repeater, its data control and its form's header and
    // footer; an inlined form's controls and data control.
    const SubformKind kind = ChooseSubformKind(ctl, **shown);
    if (kind == SubformKind::Grid) return 2;
    // An inlined form with two text boxes and a combo box costs 1 + 2 + 2 = 5; in a repeater it
    // costs 6.
    return InlinedNameEstimate(**shown, depth + 1) + (kind == SubformKind::Repeater ? 1 : 0);
}

// The names one control of a form writes, its subforms aside.
int ownNames(const DesignObject& c) {
    auto type = LongProp(&c, "ControlType");
    if (!type) return 1;
    switch (*type) {
        case platform::access::ctl::OptionGroup:  // the frame around the buttons and the group
        case platform::access::ctl::ListBox:      // a list or combo box and its own data control
        case platform::access::ctl::ComboBox:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

// Leans high where namesOnItsOwn leans low: it counts a data control without looking for a record
// source, and it counts labels. PlanSubformFit charges this figure to the host, so an estimate too
// high may turn a subform into a button, while one too low could run past the limit.
int InlinedNameEstimate(const FormDesign& shown, std::size_t depth) {
    int n = 1;  // its data control
    for (std::size_t i = 0; i < shown.controlCount(); ++i) {
        const DesignObject& c = shown.control(i);
        auto type = LongProp(&c, "ControlType");
        n += type && *type == platform::access::ctl::Subform ? subformKindCost(c, depth) : ownNames(c);
    }
    return n;
}

// Counts distinct names without regard to case, so the members of a control array, which share a
// name, count once. The parts are read as one form: only the first block found in all of them is
// taken for the form itself and left out. Each part is searched alone, so a "Begin" line must not
// be split between two.
int CountControlNames(std::span<const std::string_view> parts) {
    std::unordered_set<std::string> names;
    bool first = true;
    for (std::string_view text : parts) {
        // Only a line that begins (after blanks) with "Begin " names a control: the text is
        // searched for those words, and a hit with only blanks before it on its line is read.
        for (std::size_t hit = text.find("Begin "); hit != std::string_view::npos;
             hit = text.find("Begin ", hit)) {
            // Walks back over the blanks to see whether the line starts here; the start of the
            // text counts as a line start too.
            std::size_t start = hit;
            while (start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\t')) --start;
            std::size_t end = text.find('\n', hit);
            if (end == std::string_view::npos) end = text.size();
            std::string_view line = text.substr(hit, end - hit);
            // Moved on before the tests, so each "continue" below resumes after this line. Left
            // where it was, the search would find the same hit again and never end.
            hit = end;
            if (start > 0 && text[start - 1] != '\n') continue;  // words inside a line
            while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
            // Trimming can cut a bare "Begin " to five characters; seven is the least that leaves
            // something after the blank.
            if (line.size() < 7 || line.substr(0, 6) != "Begin ") continue;
            std::string_view rest = line.substr(6);
            std::size_t space = rest.find(' ');
            if (space == std::string_view::npos) continue;
            // In "Begin VB.TextBox txtName" the class is VB.TextBox and the name is what follows
            // the next blank. A BeginProperty line does not get this far, since the search wants a
            // blank right after "Begin".
            std::string_view cls = rest.substr(0, space);
            // A class is "Library.Class" or a GUID; two blanks after "Begin" name none.
            if (cls.empty() || (cls.find('.') == std::string_view::npos && cls.front() != '{')) continue;
            if (first) {  // the form itself
                first = false;
                continue;
            }
            names.insert(vb::UCase(rest.substr(space + 1)));
        }
    }
    return static_cast<int>(names.size());
}

int CountControlNames(std::string_view formText) {
    // The span points at the parameter itself, which lives until the call returns.
    return CountControlNames(std::span<const std::string_view>(&formText, 1));
}

void PlanSubformFit(LayoutContext& ctx, const FormDesign& form) {
    auto& st = ctx.state;
    // The sets hold addresses of controls from the form planned last, so each plan starts by
    // emptying them.
    st.SubformsAsButtons.clear();
    st.SubformsLeftOut.clear();
    // The form's own names: its data control, timer, section frames, a paged detail's tab
    // dialog, and its controls.
    auto recordSource = TextProp(&form, "RecordSource");
    auto timer = LongProp(&form, "TimerInterval");
    int used = (recordSource && !recordSource->empty() ? 1 : 0) + (timer && *timer > 0 ? 1 : 0);
    bool sectionFrames = false, paged = false;
    std::vector<const DesignObject*> subforms;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto type = LongProp(&c, "ControlType");
        auto section = LongProp(&c, "Section");
        // However many controls stand in other sections, and however many page breaks there are,
        // each of these two features adds a single name after the loop.
        if (section && *section > 0) sectionFrames = true;
        if (type && *type == platform::access::ctl::PageBreak) paged = true;
        if (type && *type == platform::access::ctl::Subform) {
            subforms.push_back(&c);
            continue;
        }
        used += ownNames(c);
    }
    used += (sectionFrames ? 1 : 0) + (paged ? 1 : 0);
    // Grids and repeaters take their names whatever happens; each inlined subform needs at
    // least a button's name, so one is kept for every inlined subform before any is inlined:
    // inlining an early subform never leaves a later one without a button. Only when even the
    // buttons do not all fit are the last ones left out (the host is never dropped for them).
    std::vector<std::pair<const DesignObject*, int>> inlined;  // with the names inlining takes
    for (const DesignObject* c : subforms) {
        auto shown = c->subform();
        // The depth starts at 0 for the form's own subforms. One that cannot be opened is charged
        // its single name at once and is no candidate for inlining.
        const int cost = subformKindCost(*c, 0);
        if (shown && *shown && ChooseSubformKind(*c, **shown) == SubformKind::Inline)
            inlined.emplace_back(c, cost);
        else
            used += cost;
    }
    // With a limit of 254 and 253 names used, the first candidate takes the last name for its
    // button and the second is left out.
    for (const auto& [c, cost] : inlined) {
        if (used + 1 > MaxControlNames)
            st.SubformsLeftOut.insert(c);
        else
            ++used;
    }
    // Goes in design order, and a subform that does not fit does not stop the next. With a limit
    // of 254, 240 names used and costs of 10, 8 and 3, the kept names make 243. The first subform
    // brings that to 252, the second would bring it to 259 and becomes a button, and the third
    // reaches 254 and is inlined.
    for (const auto& [c, cost] : inlined) {
        if (st.SubformsLeftOut.count(c) > 0) continue;
        // One name of the cost was already set aside by the loop above, hence the minus one.
        if (used + cost - 1 <= MaxControlNames)
            used += cost - 1;
        else
            st.SubformsAsButtons.insert(c);
    }
}

namespace {

// The pairs follow design order. A control without a readable name is dropped; one without a
// source stays, with an empty second half.
std::vector<std::pair<std::string, std::string>> controlSources(const FormDesign& form) {
    std::vector<std::pair<std::string, std::string>> list;
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto name = TextProp(&c, "Name");
        if (name && !name->empty()) list.emplace_back(*name, textOr(TextProp(&c, "ControlSource")));
    }
    return list;
}

}  // namespace

// Gives one entry per subform control, in design order, with either a kind or a reason in Why;
// where there is a reason, the kind keeps its initial value. The choices mirror those of
// ConvertSubform, so a change to one usually belongs in the other.
engine::SubformPlan PlanFormSubforms(LayoutContext& ctx, const FormDesign& form) {
    using Kind = engine::PlannedSubform::Kind;
    engine::SubformPlan plan;
    auto& st = ctx.state;
    // Refills the two sets for this form. The loop below reads them and would otherwise judge by
    // an earlier plan.
    PlanSubformFit(ctx, form);
    const std::string host = textOr(TextProp(&form, "Name"));
    const auto hostControls = controlSources(form);
    // The host counts as having data if it has a record source or at least one control with a
    // source that is not an expression: "OrderID" counts, "=Date()" does not.
    bool hostData = !textOr(TextProp(&form, "RecordSource")).empty();
    for (const auto& [name, source] : hostControls)
        hostData = hostData || (!source.empty() && source[0] != '=');
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto type = LongProp(&c, "ControlType");
        if (!type || *type != platform::access::ctl::Subform) continue;
        engine::PlannedSubform p;
        p.Host = host;
        p.Control = textOr(TextProp(&c, "Name"));
        p.Shown = textOr(TextProp(&c, "SourceObject"));
        p.HostDataControl = hostData ? FormDataControl(ctx, host) : std::string();
        auto shown = c.subform();
        if (p.Shown.empty()) {
            p.Why = "it shows no form";
        } else if (!shown || !*shown) {
            p.Why = "its form \"" + p.Shown + "\" cannot be opened";
        } else {
            const FormDesign& f = **shown;
            p.ShownControls = controlSources(f);
            const bool records = !textOr(TextProp(&f, "RecordSource")).empty();
            const SubformKind kind = ChooseSubformKind(c, f);
            // Compares with the host alone, so it finds a form that shows itself directly, while
            // ConvertSubform searches the whole chain of forms being inlined.
            if (kind == SubformKind::Inline && vb::equalsNoCase(p.Shown, host)) {
                p.Why = "form \"" + p.Shown + "\" shows itself";
            } else if (kind == SubformKind::Inline && st.SubformsLeftOut.count(&c) > 0) {
                p.Why = "the form's own controls leave no room for it";
            } else if (kind == SubformKind::Inline && st.SubformsAsButtons.count(&c) > 0) {
                if (namesOnItsOwn(f) > MaxControlNames)
                    p.Why = "its form takes more control names than a form can take";
                else
                    p.kind = Kind::Button;
            } else {
                // Grids and repeaters arrive here without a test for room, because PlanSubformFit
                // charged their names before it weighed the inlined ones.
                p.kind = kind == SubformKind::Grid       ? Kind::Grid
                         : kind == SubformKind::Repeater ? Kind::Repeater
                                                         : Kind::Inline;
                if (records) p.DataControl = FormDataControl(ctx, p.Shown);
            }
        }
        // The host's controls and fields are gathered for buttons alone, and the fields only when
        // the host has a data control.
        if (p.kind == Kind::Button) {
            p.HostControls = hostControls;
            if (!p.HostDataControl.empty())
                p.HostFields = ctx.services.recordSourceFields(textOr(TextProp(&form, "RecordSource")));
        }
        plan.push_back(std::move(p));
    }
    return plan;
}

std::string SubformControlName(LayoutContext& ctx, const DesignObject& control, const FormDesign& shown,
                               const std::string& prefix) {
    auto& st = ctx.state;
    std::string raw = textOr(TextProp(&control, "Name"));
    // The names are compared as identifiers, without regard to case. A control "Orders" that shows
    // the form "Orders" would take the form's own name, so as a button it is based on "cmdOrders";
    // a control "Lines" showing that form keeps its name. UniqueControlName has the last word
    // either way.
    if (vb::equalsNoCase(engine::MakeIdentifier(raw),
                         engine::MakeIdentifier(textOr(TextProp(&shown, "Name"))))) {
        raw = prefix + raw;
    }
    return UniqueControlName(st, raw);
}

std::map<const DesignObject*, std::string> CFormProperties(const FormDesign& shown) {
    // The two lists grow in step and the property names must come back in the same order, so that
    // position i in all three belongs to one control.
    std::vector<const DesignObject*> bound;
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < shown.controlCount(); ++i) {
        const DesignObject& c = shown.control(i);
        const std::string source = textOr(TextProp(&c, "ControlSource"));
        auto type = LongProp(&c, "ControlType");
        auto section = LongProp(&c, "Section");
        // A control with no parent gets type 0 and so counts as outside a group; a parent whose
        // type cannot be read has the same effect.
        auto parentType = c.parent() ? LongProp(c.parent(), "ControlType") : vb::Result<std::int32_t>(0);
        const bool inGroup = parentType && *parentType == 107;
        // Type and section are checked before they are dereferenced, and a control that lacks
        // either carries no property.
        if (!type || !section || !engine::CFormCarriesProperty(*type, *section, inGroup, source)) continue;
        bound.push_back(&c);
        sources.push_back(source);
    }
    const auto names = engine::CFormPropertyNames(sources);
    std::map<const DesignObject*, std::string> result;
    for (std::size_t i = 0; i < bound.size(); ++i) result[bound[i]] = names[i];
    return result;
}

// The plan, the name estimate and the conversion all choose through this function, which keeps
// them in agreement. A default view of 2 gives a grid, and 1 gives a repeater if additions,
// deletions and edits are all off. The rest is inlined, an unreadable view included.
SubformKind ChooseSubformKind(const DesignObject&, const FormDesign& shown) {
    auto view = LongProp(&shown, "DefaultView");
    if (view && *view == 2) return SubformKind::Grid;
    if (!view || *view != 1) return SubformKind::Inline;
    // A permission that cannot be read counts as granted, so doubt leads to the inlined form and
    // not to the read-only repeater.
    const bool changes = trueOrUnread(&shown, "AllowAdditions") || trueOrUnread(&shown, "AllowDeletions") ||
                         trueOrUnread(&shown, "AllowEdits");
    return changes ? SubformKind::Inline : SubformKind::Repeater;
}

std::vector<const DesignObject*> SubformColumns(const FormDesign& shown) {
    std::vector<std::pair<std::int32_t, const DesignObject*>> listed;
    for (std::size_t i = 0; i < shown.controlCount(); ++i) {
        const DesignObject& c = shown.control(i);
        auto index = LongProp(&c, "TabIndex");
        auto section = LongProp(&c, "Section");
        if (index && section && *section == 0) listed.emplace_back(*index, &c);
    }
    std::vector<const DesignObject*> columns;
    // Looks up each position in turn, counting on tab indexes that run from 0 without gaps:
    // controls with indexes 1, 0 and 2 come out as 0, 1, 2. If two share an index, the first in
    // design order is taken.
    for (std::size_t c = 0; c < listed.size(); ++c) {
        for (const auto& [index, control] : listed) {
            if (index == static_cast<std::int32_t>(c)) {
                columns.push_back(control);
                break;
            }
        }
    }
    return columns;
}

// Builds the statement that reloads the subform's rows for the parent's current record and files
// it under the parent's data control. It depends on ParentDataControl and SubformParentForm, which
// inlineSubform sets. Without them, or without link fields, it leaves a note and files nothing.
void AddRequeryRecords(LayoutContext& ctx, const DesignObject* ctl, const std::string& dataName,
                       const std::string& recordSource) {
    auto& st = ctx.state;
    const std::string ctlName = textOr(TextProp(ctl, "Name"));
    const std::string child = textOr(TextProp(ctl, "LinkChildFields"));
    const std::string master = textOr(TextProp(ctl, "LinkMasterFields"));
    if (child.empty() || master.empty()) {
        Report(ctx, vb::Severity::Note, ctl,
               "subform \"" + ctlName + "\" has no link fields: " + dataName +
                   " shows all its rows and is not re-queried");
        return;
    }
    const std::string parentData = st.ParentDataControl;
    const FormDesign* holder = st.SubformParentForm;
    if (parentData.empty() || !holder) {
        Report(ctx, vb::Severity::Note, ctl,
               "the form holding subform \"" + ctlName + "\" has no data control: " + dataName +
                   " is not re-queried");
        return;
    }
    engine::SubformLink link;
    link.FormName = textOr(TextProp(holder, "Name"));
    link.ParentRecordSource = textOr(TextProp(holder, "RecordSource"));
    link.RecordSource = recordSource;
    link.LinkChildFields = child;
    link.LinkMasterFields = master;
    std::string sql = ctx.services.buildSubformSQL(link);
    // The re-query names the parent's data control as it was written.
    const std::string assumed = "\" & dat" + engine::MakeIdentifier(link.FormName) + ".Recordset.";
    if (parentData != "dat" + engine::MakeIdentifier(link.FormName)) {
        sql = vb::Replace(sql, assumed, "\" & " + parentData + ".Recordset.");
    }
    // The subform's rows come from its current base source: the design's until the host's code
    // sets another one, which it keeps in the data control's Tag (a query's or table's name, or
    // a Select statement), so the link condition and the host's record moves keep it.
    const std::size_t from = sql.find(" from [");
    if (from != std::string::npos) {
        // Six characters on from the match stands the opening bracket, which the cut-out item
        // keeps.
        const std::size_t fromAt = from + 6;
        std::size_t end = fromAt;
        // A doubled "]]" is a bracket inside the name and is stepped over as a pair; a single "]"
        // ends it. So [A]]B] is taken whole and not cut after the A.
        while (end < sql.size() && (sql[end] != ']' || sql.compare(end, 2, "]]") == 0))
            end += (sql.compare(end, 2, "]]") == 0) ? 2 : 1;
        // If no closing bracket is found, the statement is used unchanged.
        if (end < sql.size()) {
            const std::string item = sql.substr(fromAt, end + 1 - fromAt);
            const std::string tag = dataName + ".Tag";
            // The result is Visual Basic source that picks the rows at run time. For [Orders], an
            // empty Tag leaves [Orders], a Tag of Late gives [Late] As [Orders], and a Tag of
            // Select * From Late gives (Select * From Late) As [Orders]. The alias keeps
            // references to the old name valid in the rest of the statement.
            sql = sql.substr(0, fromAt) + "\" & IIf(" + tag + " = \"\", \"" + item +
                  "\", IIf(UCase(Left(LTrim(" + tag + "), 6)) = \"SELECT\", \"(\" & " + tag +
                  " & \")\", \"[\" & " + tag + " & \"]\") & \" As " + item + "\") & \"" + sql.substr(end + 1);
        }
    }
    for (const char* statement : {".Recordset.MoveFirst", ".Recordset.Movelast", ".refresh"}) {
        engine::AddHint(st.HintBuffer, engine::hint::AddDataCtlEntry{parentData, dataName + statement});
    }
    // The quote opened here is not closed here: the statement is a piece of code that has to bring
    // its own ending.
    engine::AddHint(st.HintBuffer,
                    engine::hint::AddDataCtlEntry{parentData, dataName + ".RecordSource=\"" + sql});
    // With no current record on the host the subform shows no rows: its statement without the
    // link condition, on no row.
    const std::size_t where = sql.find(" Where ");
    // Cutting at the condition also drops the statement's ending, so this shorter version closes
    // the quote itself. A statement without a condition gets neither of these entries.
    if (where != std::string::npos) {
        engine::AddHint(st.HintBuffer,
                        engine::hint::NoRecordEntry{parentData, dataName + ".RecordSource=\"" +
                                                                    sql.substr(0, where) + " Where False\""});
        engine::AddHint(st.HintBuffer, engine::hint::NoRecordEntry{parentData, dataName + ".refresh"});
    }
}

void WriteSubformDataControl(LayoutContext& ctx, const FormDesign& shown, const SectionTops& tops) {
    auto& st = ctx.state;
    // Cleared first, so a form without a record source leaves it empty. inlineSubform returns that
    // as "no data control", and subforms nested inside find a parent without one.
    st.FormDataControl.clear();
    auto recordSource = TextProp(&shown, "RecordSource");
    if (!recordSource || recordSource->empty()) return;
    const std::string shownName = textOr(TextProp(&shown, "Name"));
    const std::string dataName = RegisterControlName(st, FormDataControl(ctx, shownName));
    auto recordsetType = LongProp(&shown, "RecordsetType");
    DataControlArgs args;
    // Drops the three letters of the prefix, so datOrders is passed on as Orders; the registered
    // name must still begin with them.
    args.Name = dataName.substr(3);
    args.Left = st.SubformOffsetX;
    // It stands on the page of the subform control.
    args.PageLeftOffset = PlaceControl(st, st.SubformControl, st.SectionTop).PageLeftOffset;
    args.Control = st.SubformControl;
    // A type that cannot be read, or is other than 2, becomes 1.
    args.RecordsetType = (recordsetType && *recordsetType == 2) ? 2 : 1;
    args.RecordSource = *recordSource;
    // Places the control 330 above the bottom of the inner form: an offset of 700 and a total
    // height of 3000 give 3370.
    args.Top = std::int64_t{st.SubformOffsetY} + tops.TotalHeight - 330;
    args.Visible = true;
    args.Caption = shownName;
    ControlOutput records;
    // DataControlBlock is handed the records to fill while it makes the block, so they can be
    // filed only afterwards.
    AddBlockToBody(ctx, DataControlBlock(ctx, args, records));
    FileRecords(ctx, records);
    st.FormDataControl = dataName;
    AddRequeryRecords(ctx, st.SubformControl, dataName, *recordSource);
}

// The tests run in a fixed order, and the first refusal that applies ends the call with a single
// message.
void ConvertSubform(LayoutContext& ctx, const ControlInput& in, const std::string& formName) {
    (void)formName;
    auto& st = ctx.state;
    const DesignObject* ctl = &in.Control;
    const std::string ctlName = textOr(TextProp(ctl, "Name"));
    auto source = TextProp(ctl, "SourceObject");
    if (!source || source->empty()) {
        Report(ctx, vb::Severity::Note, ctl,
               "subform \"" + ctlName + "\" shows no form; nothing written for it");
        return;
    }
    auto shown = ctl->subform();
    if (!shown || !*shown) {
        // The read may fail, or succeed without yielding a form. Only a failure has an error to
        // quote, so the description is added in that case alone.
        notWritten(ctx, ctl,
                   "subform \"" + ctlName + "\" not converted: its source object \"" + *source +
                       "\" cannot be opened" + (shown ? std::string() : ": " + shown.error().description));
        return;
    }
    const SubformKind kind = ChooseSubformKind(*ctl, **shown);
    // A grid leaves before the tests for loops and depth, which apply to the other kinds.
    if (kind == SubformKind::Grid) {
        WriteSubformGrid(ctx, in, **shown);
        return;
    }
    // Also finds loops through several forms: if an inlined A shows B and B shows A again, A is
    // still in the chain.
    for (const auto& open : st.SubformChain) {
        if (vb::equalsNoCase(open, *source)) {
            notWritten(ctx, ctl,
                       "subform \"" + ctlName + "\" not converted: form \"" + *source + "\" shows itself");
            return;
        }
    }
    if (st.SubformChain.size() > MaxSubformDepth) {
        notWritten(ctx, ctl,
                   "subform \"" + ctlName + "\" not converted: subforms nest deeper than " +
                       std::to_string(MaxSubformDepth) + " levels");
        return;
    }
    // The sets are searched by the control's address, so PlanSubformFit must have run on these
    // same design objects. A control of the inline kind that is in neither set is laid out in
    // place.
    if (kind == SubformKind::Inline && st.SubformsLeftOut.count(ctl) > 0) {
        st.SubformsLeftOutControls.push_back(ctlName);
        notWritten(ctx, ctl,
                   "subform \"" + ctlName +
                       "\" not converted: the form's own controls leave no room for it " +
                       "within 254 control names");
    } else if (kind == SubformKind::Inline && st.SubformsAsButtons.count(ctl) > 0) {
        writeSubformButton(ctx, in, *source, **shown);
    } else if (kind == SubformKind::Repeater) {
        writeRepeater(ctx, in, *source, **shown);
    } else {
        (void)inlineSubform(ctx, in, *source, **shown, false);
    }
}

}  // namespace forms::layout
