#include "translate/AccessMemberRules.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/FocusValues.h"
#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/ApplicationDoCmdRules.h"
#include "translate/FormObjectRules.h"
#include "translate/InlinedFormRules.h"
#include "translate/KeywordScreen.h"
#include "translate/LineText.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "translate/ScreenMemberRules.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

bool IsVbFormMember(std::string_view m) {
    static constexpr std::string_view kMembers[] = {"ActiveControl",
                                                    "Appearance",
                                                    "AutoRedraw",
                                                    "BackColor",
                                                    "BorderStyle",
                                                    "Caption",
                                                    "ClipControls",
                                                    "ControlBox",
                                                    "Controls",
                                                    "Count",
                                                    "CurrentX",
                                                    "CurrentY",
                                                    "DrawMode",
                                                    "DrawStyle",
                                                    "DrawWidth",
                                                    "Enabled",
                                                    "FillColor",
                                                    "FillStyle",
                                                    "Font",
                                                    "FontBold",
                                                    "FontItalic",
                                                    "FontName",
                                                    "FontSize",
                                                    "FontStrikethru",
                                                    "FontTransparent",
                                                    "FontUnderline",
                                                    "ForeColor",
                                                    "HasDC",
                                                    "hDC",
                                                    "Height",
                                                    "HelpContextID",
                                                    "hWnd",
                                                    "Icon",
                                                    "Image",
                                                    "KeyPreview",
                                                    "Left",
                                                    "LinkMode",
                                                    "LinkTopic",
                                                    "MaxButton",
                                                    "MDIChild",
                                                    "MinButton",
                                                    "MouseIcon",
                                                    "MousePointer",
                                                    "Moveable",
                                                    "Name",
                                                    "NegotiateMenus",
                                                    "OLEDropMode",
                                                    "Palette",
                                                    "PaletteMode",
                                                    "Picture",
                                                    "RightToLeft",
                                                    "ScaleHeight",
                                                    "ScaleLeft",
                                                    "ScaleMode",
                                                    "ScaleTop",
                                                    "ScaleWidth",
                                                    "ShowInTaskbar",
                                                    "StartUpPosition",
                                                    "Tag",
                                                    "Top",
                                                    "Visible",
                                                    "WhatsThisButton",
                                                    "WhatsThisHelp",
                                                    "Width",
                                                    "WindowState",
                                                    "Circle",
                                                    "Cls",
                                                    "Hide",
                                                    "Line",
                                                    "Move",
                                                    "OLEDrag",
                                                    "PaintPicture",
                                                    "Point",
                                                    "PopupMenu",
                                                    "PrintForm",
                                                    "Print",
                                                    "PSet",
                                                    "Refresh",
                                                    "Scale",
                                                    "ScaleX",
                                                    "ScaleY",
                                                    "SetFocus",
                                                    "Show",
                                                    "TextHeight",
                                                    "TextWidth",
                                                    "ValidateControls",
                                                    "WhatsThisMode",
                                                    "ZOrder"};
    return InList(m, kMembers);
}

namespace {

// Form members that later rule groups translate (record navigation, the page move, the
// properties the run adds to the form, the timer, the parent of a subform's code), or that the
// screen comments out.
bool IsLeftToLaterRules(std::string_view m) {
    static constexpr std::string_view kMembers[] = {
        "Bookmark",       "CurrentRecord",  "RecordSource", "GoToPage",       "OpenArgs",
        "Filter",         "FilterOn",       "OrderBy",      "OrderByOn",      "TimerInterval",
        "Parent",         "Section",        "InsideHeight", "InsideWidth",    "WindowLeft",
        "WindowTop",      "RecordsetClone", "Form",         "Repaint",        "HelpFile",
        "ControlTipText", "Object",         "Attributes",   "SourceTableName"};
    return InList(m, kMembers);
}

// Properties and methods of an Access form that VB's form lacks and no rule translates: never a
// record-source field.
bool IsAccessFormMember(std::string_view m) {
    static constexpr std::string_view kMembers[] = {"AllowAdditions",
                                                    "AllowEdits",
                                                    "AllowDeletions",
                                                    "AllowFilters",
                                                    "AllowEditing",
                                                    "AutoCenter",
                                                    "AutoResize",
                                                    "CloseButton",
                                                    "CurrentSectionLeft",
                                                    "CurrentSectionTop",
                                                    "CurrentView",
                                                    "Cycle",
                                                    "DataEntry",
                                                    "DefaultEditing",
                                                    "DefaultView",
                                                    "DividingLines",
                                                    "FastLaserPrinting",
                                                    "FilterOnLoad",
                                                    "HasModule",
                                                    "MenuBar",
                                                    "MinMaxButtons",
                                                    "Modal",
                                                    "Module",
                                                    "NavigationButtons",
                                                    "ObjectPalette",
                                                    "Painting",
                                                    "PaintPalette",
                                                    "PopUp",
                                                    "PrtDevMode",
                                                    "PrtDevNames",
                                                    "PrtMip",
                                                    "Recalc",
                                                    "RecordLocks",
                                                    "RecordSelectors",
                                                    "ScrollBars",
                                                    "SelHeight",
                                                    "SelLeft",
                                                    "SelTop",
                                                    "SelWidth",
                                                    "ShortcutMenu",
                                                    "ShortcutMenuBar",
                                                    "Toolbar",
                                                    "ViewsAllowed",
                                                    "WindowHeight",
                                                    "WindowWidth",
                                                    "Dirty",
                                                    "NewRecord",
                                                    "Undo",
                                                    "Application",
                                                    "Properties",
                                                    "Printer",
                                                    "FetchDefaults",
                                                    "OrderByOnLoad",
                                                    "Moveable",
                                                    "SplitFormOrientation"};
    return InList(m, kMembers);
}

// Members every intrinsic control has (Timer and Line excepted, which the class lists give).
constexpr std::array<std::string_view, 48> kCommonMembers{
    "Name",      "Index",      "Left",        "Top",           "Width",           "Height",
    "Visible",   "Enabled",    "Tag",         "Parent",        "Container",       "hWnd",
    "TabIndex",  "TabStop",    "ToolTipText", "HelpContextID", "WhatsThisHelpID", "Font",
    "FontName",  "FontSize",   "FontBold",    "FontItalic",    "FontUnderline",   "FontStrikethru",
    "ForeColor", "BackColor",  "Appearance",  "BorderStyle",   "MousePointer",    "MouseIcon",
    "DragMode",  "DragIcon",   "OLEDragMode", "OLEDropMode",   "RightToLeft",     "CausesValidation",
    "DataField", "DataSource", "DataFormat",  "DataChanged",   "DataMember",      "Move",
    "SetFocus",  "ZOrder",     "Drag",        "Refresh",       "OLEDrag",         "LinkTimeout"};

// The members of an intrinsic VB control class beyond the common ones; nullopt for a class not
// checked here (ActiveX controls, data controls, pictures).
std::optional<std::span<const std::string_view>> ClassMembers(std::string_view cls) {
    static constexpr std::string_view kTextBox[] = {
        "Text",         "SelStart", "SelLength",   "SelText",       "MaxLength", "MultiLine", "ScrollBars",
        "PasswordChar", "Locked",   "Alignment",   "HideSelection", "LinkItem",  "LinkMode",  "LinkTopic",
        "LinkExecute",  "LinkPoke", "LinkRequest", "LinkSend",      "Validate"};
    static constexpr std::string_view kLabel[] = {
        "Caption",  "Alignment", "AutoSize",    "WordWrap", "BackStyle",   "UseMnemonic", "LinkItem",
        "LinkMode", "LinkTopic", "LinkExecute", "LinkPoke", "LinkRequest", "LinkSend"};
    static constexpr std::string_view kCommandButton[] = {
        "Caption",         "Default",     "Cancel",    "Style",        "Picture",
        "DisabledPicture", "DownPicture", "MaskColor", "UseMaskColor", "Value"};
    static constexpr std::string_view kCheckBox[] = {"Caption",     "Value",     "Alignment",
                                                     "Style",       "Picture",   "DisabledPicture",
                                                     "DownPicture", "MaskColor", "UseMaskColor"};
    static constexpr std::string_view kComboBox[] = {
        "Text",   "List",           "ListCount", "ListIndex",  "ItemData",  "NewIndex",
        "Sorted", "Style",          "TopIndex",  "SelStart",   "SelLength", "SelText",
        "Locked", "IntegralHeight", "AddItem",   "RemoveItem", "Clear"};
    static constexpr std::string_view kListBox[] = {
        "Text",    "List",           "ListCount", "ListIndex",  "ItemData", "NewIndex",
        "Sorted",  "Style",          "TopIndex",  "Selected",   "SelCount", "MultiSelect",
        "Columns", "IntegralHeight", "AddItem",   "RemoveItem", "Clear"};
    static constexpr std::string_view kFrame[] = {"Caption", "ClipControls"};
    static constexpr std::string_view kImage[] = {"Picture", "Stretch"};

    if (EqualsNoCase(cls, "VB.TextBox")) return kTextBox;
    if (EqualsNoCase(cls, "VB.Label")) return kLabel;
    if (EqualsNoCase(cls, "VB.CommandButton")) return kCommandButton;
    if (EqualsNoCase(cls, "VB.CheckBox") || EqualsNoCase(cls, "VB.OptionButton")) return kCheckBox;
    if (EqualsNoCase(cls, "VB.ComboBox")) return kComboBox;
    if (EqualsNoCase(cls, "VB.ListBox")) return kListBox;
    if (EqualsNoCase(cls, "VB.Frame")) return kFrame;
    if (EqualsNoCase(cls, "VB.Image")) return kImage;
    return std::nullopt;
}

bool IsDataListClass(std::string_view vbClass) {
    return ContainsNoCase(vbClass, "DataCombo") || ContainsNoCase(vbClass, "DataList.DataList") ||
           ContainsNoCase(vbClass, "MSDataListLib.DataList") || ContainsNoCase(vbClass, "DBCombo") ||
           ContainsNoCase(vbClass, "DBList");
}

// The routine that fills a list of this class from a row source (its suffix behind AddItems)
// and its support flag; nothing for a class no routine fills.
std::optional<std::pair<std::string_view, int>> FillRoutineOf(std::string_view vbClass) {
    if (EqualsNoCase(vbClass, "VB.ListBox") || EqualsNoCase(vbClass, "VB.ComboBox"))
        return std::pair<std::string_view, int>{"MS", engine::kAddItemsMS};
    if (EqualsNoCase(vbClass, "MSForms.ComboBox"))
        return std::pair<std::string_view, int>{"MSF", engine::kAddItemsMSF};
    if (ContainsNoCase(vbClass, "ListView"))
        return std::pair<std::string_view, int>{"LV", engine::kAddItemsLV};
    if (StartsWithNoCase(vbClass, "DataList.GT"))
        return std::pair<std::string_view, int>{"GT", engine::kAddItemsGT};
    if (StartsWithNoCase(vbClass, "SSDataWidgets"))
        return std::pair<std::string_view, int>{"SS", engine::kAddItemsSS};
    if (StartsWithNoCase(vbClass, "Listora.")) return std::pair<std::string_view, int>{"", engine::kAddItems};
    return std::nullopt;
}

bool IsListClass(std::string_view vbClass) {
    return IsDataListClass(vbClass) || FillRoutineOf(vbClass).has_value() ||
           StartsWithNoCase(vbClass, "MSForms.");
}

}  // namespace

bool IsFormObjectMember(std::string_view m) {
    return IsVbFormMember(m) || IsAccessFormMember(m) || IsLeftToLaterRules(m);
}

std::string OldValueMember(std::string_view vbClass) {
    return engine::FocusValueMember(vbClass);
}

std::string OldValueStore(std::string_view control) {
    return engine::FocusValueStore(control);
}

std::string RowSourceStore(std::string_view control) {
    return "PortaRowSource_" + std::string(control);
}

namespace {

bool HasMember(std::span<const std::string_view> own, std::string_view m) {
    for (std::string_view c : kCommonMembers)
        if (EqualsNoCase(c, m)) return true;
    for (std::string_view c : own)
        if (EqualsNoCase(c, m)) return true;
    return false;
}

const TranslationState::LayoutControl* LayoutControl(const TranslationState& st, std::string_view name) {
    for (const auto& c : st.LayoutControls)
        if (EqualsNoCase(c.name, name)) return &c;
    return nullptr;
}

const engine::FormCodeState::AccessControl* AccessControl(const TranslationContext& ctx,
                                                          std::string_view name) {
    // The code names a control "Lanes SF" as Me![Lanes SF], read here as Me.Lanes_SF.
    for (const auto& c : ctx.form->AccessControls)
        if (EqualsNoCase(c.name, name) || EqualsNoCase(engine::MakeIdentifier(c.name), name)) return &c;
    return nullptr;
}

bool Declared(const TranslationState& st, std::string_view name) {
    for (const auto& n : st.ModuleNames)
        if (EqualsNoCase(n, name)) return true;
    return false;
}

// One line's references, rewritten left to right; a statement-level outcome (a new statement,
// or the statement commented out with a reason) ends the rewrite. `screened` tells whether the
// keyword screen comments the line out; without it the screen reads the line where a rule asks.
class LineRewrite {
public:
    // `expression`: the text is an expression another rule carries into a line of its own (an
    // OpenForm's where condition): its references are rewritten as in a statement of their own,
    // and nothing is commented out; the reason a statement would be commented out for goes to
    // `leftOut`.
    LineRewrite(LineStep& step, std::vector<std::string>& withTargets, std::optional<bool> screened,
                bool expression = false, std::string* leftOut = nullptr)
        : step_(step),
          st_(step.state()),
          ctx_(step.context()),
          line_(step.line()),
          withTargets_(withTargets),
          screened_(screened),
          expression_(expression),
          leftOut_(leftOut) {
        toks_ = vba::Tokenize(line_);
        for (const auto& t : toks_.list)
            if (t.kind != vba::Tok::Comment) ++n_;
        data_ = engine::DataControlNameOf(st_.CodeFormName);
        // Text translated without its form's layout (a code text on its own) names nothing the
        // rules could check: the form is taken to have its data control, and names are kept.
        known_ = !st_.LayoutControls.empty();
        bound_ = !known_ || LayoutControl(st_, data_) != nullptr;
        if (const auto* c = LayoutControl(st_, data_)) ado_ = !EqualsNoCase(c->vbClass, "VB.Data");
    }

    void run() {
        const auto& t = toks_.list;
        for (std::size_t k = 0; k < n_ && !done_; ++k) {
            const bool afterDot = k > 0 && (sym(k - 1, '.') || sym(k - 1, '!')) && t[k - 1].end() == t[k].pos;
            if (t[k].kind == vba::Tok::Name && !afterDot && vba::IsWord(line_, t[k], "Me") &&
                dotName(k + 1)) {
                me(k);
                k += 2;
            } else if (t[k].kind == vba::Tok::Name && !afterDot && dotName(k + 1)) {
                if (const auto* c = LayoutControl(st_, t[k].text(line_)); c && !Declared(st_, c->name)) {
                    controlMember(*c, k, k + 2);
                    k += 2;
                }
            } else if (sym(k, '.') && withMember(k)) {
                const std::string& target = withTargets_.back();
                if (const auto* c = LayoutControl(st_, target)) {
                    controlMember(*c, k, k + 1);
                } else if (EqualsNoCase(text(k + 1), "Parent") && EndsWithNoCase(target, ".Controls(0)")) {
                    // Inside With X.Controls(0), the attached label: its Parent is the control X.
                    replace(k, k + 1, target.substr(0, target.size() - 12));
                }
                ++k;
            }
        }
        if (done_) return;
        if (!edits_.empty()) {
            std::string out;
            std::size_t copied = 0;
            for (const auto& e : edits_) {
                out.append(line_, copied, e.pos - copied);
                out += e.text;
                copied = e.pos + e.len;
            }
            out.append(line_, copied, std::string::npos);
            line_ = std::move(out);
        }
    }

private:
    struct Edit {
        std::size_t pos, len;
        std::string text;
    };

    bool sym(std::size_t k, char c) const { return k < n_ && vba::IsSymbol(line_, toks_.list[k], c); }
    bool name(std::size_t k) const { return k < n_ && toks_.list[k].kind == vba::Tok::Name; }
    std::string_view text(std::size_t k) const { return toks_.list[k].text(line_); }
    // ".Name" (or "!Name") right after token k - 1, without blanks.
    bool dotName(std::size_t k, bool bang = false) const {
        const auto& t = toks_.list;
        return k + 1 < n_ && (sym(k, '.') || (bang && sym(k, '!'))) && t[k - 1].end() == t[k].pos &&
               name(k + 1) && t[k].end() == t[k + 1].pos;
    }
    // A "." that starts a member of the With target.
    bool withMember(std::size_t k) const {
        if (withTargets_.empty() || !name(k + 1) || toks_.list[k].end() != toks_.list[k + 1].pos)
            return false;
        if (k == 0) return true;
        const auto& p = toks_.list[k - 1];
        if (p.end() != toks_.list[k].pos) return true;
        return !(p.kind == vba::Tok::Name || p.kind == vba::Tok::Bracket || vba::IsSymbol(line_, p, ')'));
    }
    // Whether the screen comments the line out. The line is read as it came: the edits are
    // made only at the end of the rewrite, and a new statement ends it.
    bool screened() {
        if (!screened_) {
            bool attribute = false;
            screened_ = ScreenLine(line_, attribute, st_) != 0;
        }
        return *screened_;
    }
    // The reference from token first to member m is called: after Call, as a statement of its
    // own (a field read is no statement), or an event procedure by its name.
    bool calls(std::size_t first, std::size_t m) const {
        if (first == 1 && vba::IsWord(line_, toks_.list[0], "Call")) return true;
        if (first == 0 && !sym(m + 1, '=') && !sym(m + 1, '.') && !sym(m + 1, '!')) return true;
        return StartsWithNoCase(text(m), "Form_");
    }
    // The reference spans the whole statement: it starts the line and nothing follows token last.
    bool wholeStatement(std::size_t first, std::size_t last) const { return first == 0 && last + 1 == n_; }

    void replace(std::size_t fromTok, std::size_t toTok, std::string text) {
        const auto& t = toks_.list;
        edits_.push_back({t[fromTok].pos, t[toTok].end() - t[fromTok].pos, std::move(text)});
    }
    void replaceStatement(std::string statement) {
        const std::size_t code = toks_.codeEnd;
        std::string comment = line_.substr(code);
        line_ = statement + (comment.empty() ? "" : " " + comment);
        done_ = true;
    }
    // `always`: the reason is written even where the screen would comment the line out anyway.
    void leaveOut(const std::string& reason, bool always = false) {
        done_ = true;
        if (expression_) {
            if (leftOut_) *leftOut_ = reason;
            return;
        }
        // A line the screen comments out anyway is left to it.
        if (!always && screened()) return;
        step_.markNotTranslated(1);
        step_.line() += "   ' " + reason;
    }

    // Me.X at token k (X at k + 2).
    void me(std::size_t k) {
        const std::string m(text(k + 2));
        const std::size_t j = k + 3;  // the token after the member
        if (const auto* c = LayoutControl(st_, m)) {
            if (dotName(j)) controlMember(*c, k, j + 1);
            return;
        }
        if (IsRecordMember(m) || (bound_ && EqualsNoCase(m, "Refresh"))) {
            if (!bound_) return leaveOut("Me." + m + ": the form has no data control");
            return recordMember(k, k + 2, data_, "Me." + m, ado_);
        }
        // Me.Parent.Refresh ... in an inlined subform's code: the holding form's record.
        if (EqualsNoCase(m, "Parent") && dotName(j) && IsParentRecordMember(text(j + 1))) {
            const engine::LaidOutForm* f = FindLaidOutForm(ctx_.form->LaidOutForms, st_.CodeBlockForm);
            const engine::LaidOutForm* holder =
                f ? FindLaidOutForm(ctx_.form->LaidOutForms, f->Parent) : nullptr;
            const auto* c =
                holder && !holder->DataControl.empty() ? LayoutControl(st_, holder->DataControl) : nullptr;
            if (!c)
                return leaveOut("Me.Parent." + std::string(text(j + 1)) +
                                ": the holding form has no data control");
            return recordMember(k, j + 1, c->name, "Me.Parent." + std::string(text(j + 1)),
                                !EqualsNoCase(c->vbClass, "VB.Data"));
        }
        if (!IsVbFormMember(m) && IsAccessFormMember(m))
            return leaveOut("Me." + m + ": an Access form property without a counterpart");
        if (!known_ || IsVbFormMember(m) || IsLeftToLaterRules(m) || Declared(st_, m)) return;
        if (const auto* a = AccessControl(ctx_, m)) return accessControl(k, *a);
        // No control of the form: a field of the record source, which Access reads as a member.
        if (ctx_.FindFieldForm) {
            if (auto owner = ctx_.FindFieldForm(m, st_.CodeFormName);
                owner && LayoutControl(st_, engine::DataControlNameOf(*owner)))
                return;  // read through the data control that carries it, by the form-object rules
        }
        if (bound_ && (expression_ || !screened())) return replace(k, k + 2, data_ + ".Recordset!" + m);
        leaveOut("Me." + m + ": no control or field of this form");
    }

    // A record member of an Access form (Dirty, NewRecord, Recordset, Requery, Refresh, Undo),
    // the reference spanning tokens first to last, on the data control d (ADO or DAO) that shows
    // the form's records; `label` names the reference in a reason.
    void recordMember(std::size_t first, std::size_t last, const std::string& d, const std::string& label,
                      bool ado) {
        const std::string m(text(last));
        const std::size_t j = last + 1;  // the token after the member
        const bool assigned = first == 0 && sym(j, '=');
        const std::string none = ado ? "adEditNone" : "dbEditNone";
        if (EqualsNoCase(m, "Dirty")) {
            if (assigned && j + 2 == n_ && vba::IsWord(line_, toks_.list[j + 1], "False"))
                return replaceStatement(SaveRecordStatement(d, ado));
            if (assigned)
                return leaveOut(label + ": only saving the record (" + label + " = False) has a counterpart");
            return replace(first, last, "(" + d + ".Recordset.EditMode <> " + none + ")");
        }
        if (EqualsNoCase(m, "NewRecord")) {
            if (assigned) return leaveOut(label + " is read-only");
            return replace(first, last,
                           "(" + d + ".Recordset.EditMode = " + (ado ? "adEditAdd" : "dbEditAdd") + ")");
        }
        if (EqualsNoCase(m, "Recordset")) return replace(first, last, d + ".Recordset");
        if (EqualsNoCase(m, "Undo")) {
            if (!wholeStatement(first, last)) return leaveOut(label + " outside a statement of its own");
            return replaceStatement("If " + d + ".Recordset.EditMode <> " + none + " Then " + d +
                                    ".Recordset.CancelUpdate");
        }
        // Access's Refresh saves the current record and stays on it; the data control's Refresh
        // would reopen its records on the first one.
        if (EqualsNoCase(m, "Refresh")) {
            if (!wholeStatement(first, last)) return leaveOut(label + " outside a statement of its own");
            return replaceStatement(SaveRecordStatement(d, ado));
        }
        replace(first, last, d + ".Refresh");  // Requery
    }

    static bool IsRecordMember(std::string_view m) {
        return EqualsNoCase(m, "Dirty") || EqualsNoCase(m, "NewRecord") || EqualsNoCase(m, "Recordset") ||
               EqualsNoCase(m, "Requery") || EqualsNoCase(m, "Undo");
    }

    // Me.sub.Form.X where X is a member of the Access form shown by the inlined subform, not one
    // of its controls or fields: the member rules of the subform's own code, on its data control
    // `subData` (reference from token first to the member at token m). False when X is no
    // member of a form, so a field of that name.
    bool subformFormMember(const std::string& subform, const std::string& subData, std::size_t first,
                           std::size_t m) {
        const std::string member(text(m));
        const std::string label = subform + ".Form." + member;
        // Its Requery and Refresh show its data control's records again.
        if (EqualsNoCase(member, "Requery") || EqualsNoCase(member, "Refresh")) {
            replace(first, m, subData + ".Refresh");
            return true;
        }
        if (IsRecordMember(member)) {
            recordMember(first, m, subData, label, ado_);
            return true;
        }
        if (EqualsNoCase(member, "RecordSource")) {
            // A new record source opens its records: the data control is refreshed after it. A
            // subform that follows its link to this form's record keeps its link: the new source
            // becomes its base source (kept in its Tag, which the host's record moves read) and
            // it shows that source's rows linked to the current record.
            if (!expression_ && first == 0 && sym(m + 1, '=') && m + 2 < n_) {
                const std::size_t from = toks_.list[m + 2].pos;
                const std::string value(
                    TrimBlanks(std::string_view(line_).substr(from, toks_.codeEnd - from)));
                const LinkedSubform* linked = nullptr;
                for (const LinkedSubform& l : st_.LinkedDataControls)
                    if (EqualsNoCase(l.DataControl, subData) && !l.Statement.empty()) linked = &l;
                if (linked) {
                    std::vector<std::string> lines{subData + ".Tag = " + value};
                    if (!linked->HostData.empty() && !linked->NoRecordStatement.empty()) {
                        // Without a record on this form there is no link value: no rows.
                        lines.push_back("If " + linked->HostData + ".Recordset.BOF Or " + linked->HostData +
                                        ".Recordset.EOF Then");
                        lines.push_back("    " + subData + ".RecordSource = " + linked->NoRecordStatement);
                        lines.push_back("Else");
                        lines.push_back("    " + subData + ".RecordSource = " + linked->Statement);
                        lines.push_back("End If");
                    } else {
                        lines.push_back(subData + ".RecordSource = " + linked->Statement);
                    }
                    for (const std::string& l : lines) step_.writeBefore(l);
                    st_.TotalLines += static_cast<long>(lines.size());
                    st_.CodeLines += static_cast<long>(lines.size());
                } else {
                    step_.writeBefore(subData + ".RecordSource = " + value);
                    ++st_.TotalLines;
                    ++st_.CodeLines;
                }
                replaceStatement(subData + ".Refresh");
                return true;
            }
            replace(first, m, subData + ".RecordSource");
            return true;
        }
        if (EqualsNoCase(member, "Bookmark")) {
            replace(first, m, subData + ".Recordset.Bookmark");
            return true;
        }
        if (EqualsNoCase(member, "CurrentRecord")) {
            replace(first, m, subData + ".Recordset.AbsolutePosition");
            return true;
        }
        // Its filter and sort are those of its data control's recordset.
        if (IsFilterMember(member)) {
            if (!expression_ && first == 0 && sym(m + 1, '=') && m + 2 < n_) {
                const std::size_t from = toks_.list[m + 2].pos;
                const std::string value(
                    TrimBlanks(std::string_view(line_).substr(from, toks_.codeEnd - from)));
                replaceStatement(SubformRecordMember(subData, member, &value));
            } else {
                replace(first, m, SubformRecordMember(subData, member));
            }
            return true;
        }
        // The recordset clone is read by rules of its own.
        if (EqualsNoCase(member, "RecordsetClone")) return false;
        if (IsAccessFormMember(member) || IsVbFormMember(member) || IsLeftToLaterRules(member)) {
            leaveOut(label + ": the subform is inlined, the Access form property has no counterpart");
            return true;
        }
        return false;
    }

    // Me.X where X is a control of the Access form that the VB form does not have.
    void accessControl(std::size_t k, const engine::FormCodeState::AccessControl& a) {
        const std::size_t j = k + 3;
        if (EqualsNoCase(a.kind, "Subform") && !a.sourceObject.empty()) {
            const std::string subData = engine::DataControlNameOf(ctx_.FormVbNames().vbName(a.sourceObject));
            // Me.sub.Form.Proc: a procedure of the inlined subform's code, under its name in this
            // form file.
            const engine::LaidOutForm* inlined = nullptr;
            for (const auto& f : ctx_.form->LaidOutForms)
                if (EqualsNoCase(f.Form, a.sourceObject) && !f.Parent.empty()) inlined = &f;
            if (inlined && dotName(j) && EqualsNoCase(text(j + 1), "Form") && dotName(j + 2)) {
                const std::string member(text(j + 3));
                std::string procedure;
                for (const auto& [from, to] : inlined->ProcedureRenames)
                    if (EqualsNoCase(from, member)) procedure = to;
                if (procedure.empty() && Declared(st_, member) && !LayoutControl(st_, member))
                    procedure = member;
                if (!procedure.empty()) return replace(k, j + 3, procedure);
                // Me.sub.Form.Filter ...: the subform's own data control filters and sorts.
                if (IsFilterMember(member) && LayoutControl(st_, subData)) {
                    if (k == 0 && sym(j + 4, '=') && j + 5 < n_) {
                        const std::size_t from = toks_.list[j + 5].pos;
                        const std::string value(
                            TrimBlanks(std::string_view(line_).substr(from, toks_.codeEnd - from)));
                        return replaceStatement(SubformRecordMember(subData, member, &value));
                    }
                    return replace(k, j + 3, SubformRecordMember(subData, member));
                }
            }
            if (LayoutControl(st_, subData)) {
                // Me.sub.Requery: the inlined subform's data control.
                if (dotName(j) &&
                    (EqualsNoCase(text(j + 1), "Requery") || EqualsNoCase(text(j + 1), "Refresh"))) {
                    if (wholeStatement(k, j + 1)) return replaceStatement(subData + ".Refresh");
                    return replace(k, j + 1, subData + ".Refresh");
                }
                // Me.sub.Form!X, Me.sub.Form.X, Me.sub!X: the inlined control, or the subform's field.
                std::size_t x = 0;
                auto member = [&](std::size_t at) {
                    return at + 1 < n_ && (sym(at, '!') || sym(at, '.')) &&
                           (name(at + 1) || toks_.list[at + 1].kind == vba::Tok::Bracket);
                };
                if (dotName(j) && EqualsNoCase(text(j + 1), "Form") && member(j + 2))
                    x = j + 3;
                else if (sym(j, '!') && member(j))
                    x = j + 1;
                // Me.sub.Form.X: a property or method of the subform's form, unless a control or a
                // field bears the name.
                if (x == j + 3 && sym(j + 2, '.') && name(x) && !LayoutControl(st_, text(x)) &&
                    subformFormMember(a.name, subData, k, x))
                    return;
                if (x != 0) {
                    const std::string written(text(x));
                    std::string inner = written;
                    if (toks_.list[x].kind == vba::Tok::Bracket)
                        inner =
                            engine::MakeIdentifier(inner.substr(1, inner.size() > 2 ? inner.size() - 2 : 0));
                    if (const auto* lc = LayoutControl(st_, inner)) {
                        replace(k, x, "Me." + inner);
                        // The inlined list's Requery is the list's own, as on the form holding it.
                        if (dotName(x + 1) && EqualsNoCase(text(x + 2), "Requery"))
                            controlMember(*lc, k, x + 2);
                        return;
                    }
                    // Me.sub.Form.Requery: the records the subform's data control shows, again.
                    if (x == j + 3 && sym(j + 2, '.') &&
                        (EqualsNoCase(written, "Requery") || EqualsNoCase(written, "Refresh"))) {
                        if (wholeStatement(k, x)) return replaceStatement(subData + ".Refresh");
                        return replace(k, x, subData + ".Refresh");
                    }
                    if (x == j + 3 && sym(j + 2, '.') && calls(k, x))
                        return leaveOut(
                            a.name + ".Form." + written +
                                ": a procedure of a form shown through a repeater or grid cannot be "
                                "called from the form holding it",
                            true);
                    return replace(k, x, subData + ".Recordset!" + written);
                }
                return leaveOut(a.name + ": the subform is inlined, its controls stand on this form");
            }
        }
        leaveOut(a.name + ": the Access " + (a.kind.empty() ? std::string("control") : a.kind) +
                 " is not on this form");
    }

    // ctl.Member, the reference starting at token first, the member at token m.
    void controlMember(const TranslationState::LayoutControl& c, std::size_t first, std::size_t m) {
        const std::string member(text(m));
        if (EqualsNoCase(member, "Controls") && attachedLabel(c, first, m)) return;
        // An Access control's tip is the VB control's ToolTipText; a line and a shape show none.
        if (EqualsNoCase(member, "ControlTipText")) {
            if (EqualsNoCase(c.vbClass, "VB.Line") || EqualsNoCase(c.vbClass, "VB.Shape"))
                return leaveOut(c.name + ".ControlTipText: a " + c.vbClass + " shows no tip");
            return replace(m, m, "ToolTipText");
        }
        const bool requery = EqualsNoCase(member, "Requery");
        // A grid or repeater that stands for a subform shows its data control's records: its
        // Requery and Refresh (also through .Form) show them again.
        if (const std::string subData = subformData(c); !subData.empty()) {
            std::size_t last = m;
            if (EqualsNoCase(member, "Form") && dotName(m + 1)) last = m + 2;
            if (EqualsNoCase(text(last), "Requery") || EqualsNoCase(text(last), "Refresh")) {
                if (wholeStatement(first, last)) return replaceStatement(subData + ".Refresh");
                return replace(first, last, subData + ".Refresh");
            }
        }
        if (EqualsNoCase(member, "RowSource") && first == 0 && sym(m + 1, '=') && IsListClass(c.vbClass))
            return rowSource(c, m);
        const auto own = ClassMembers(c.vbClass);
        if (!own) {
            if (EqualsNoCase(member, "OldValue") || EqualsNoCase(member, "Undo"))
                return oldValue(c, first, m);
            if (requery && EqualsNoCase(c.vbClass, "VB.PictureBox")) return pictureRequery(c, first, m);
            if (requery) return refill(c, first, m, false);
            return otherFamily(c, first, m);
        }
        if (EqualsNoCase(member, "OldValue") || EqualsNoCase(member, "Undo")) return oldValue(c, first, m);
        if (HasMember(*own, member)) return;
        const bool list = EqualsNoCase(c.vbClass, "VB.ListBox") || EqualsNoCase(c.vbClass, "VB.ComboBox");
        if (EqualsNoCase(member, "Value")) {
            if (list || EqualsNoCase(c.vbClass, "VB.TextBox")) return replace(m, m, "Text");
            if (EqualsNoCase(c.vbClass, "VB.Label")) return replace(m, m, "Caption");
        }
        if (requery && list) return refill(c, first, m, true);
        leaveOut(c.name + "." + member + ": a " + c.vbClass + " has no member " + member);
    }

    // The data control that feeds the control written for an Access subform (a grid or a
    // repeater, the data control beside it); empty for any other control.
    std::string subformData(const TranslationState::LayoutControl& c) const {
        const auto* a = AccessControl(ctx_, c.name);
        if (!a || !EqualsNoCase(a->kind, "Subform") || a->sourceObject.empty()) return {};
        const std::string data = engine::DataControlNameOf(ctx_.FormVbNames().vbName(a->sourceObject));
        if (EqualsNoCase(data, c.name) || !LayoutControl(st_, data)) return {};
        return data;
    }

    // ctl.Requery: the list's fill statement, its data combo's ReFill or its own data control's
    // Refresh. A standard list without any of them cannot be filled again.
    void refill(const TranslationState::LayoutControl& c, std::size_t first, std::size_t m, bool standard) {
        if (ContainsNoCase(c.vbClass, "DataCombo") || ContainsNoCase(c.vbClass, "DataList"))
            return replace(m, m, "ReFill");
        if (wholeStatement(first, m)) {
            // A list whose row source the code sets is filled again from the one it was last
            // given, from its design-time one until then.
            const std::string store = RowSourceStore(c.name);
            const bool remembered = rowSourceSetInCode(c.name);
            for (const auto& [listName, statement] : st_.FillStatements) {
                if (!EqualsNoCase(listName, c.name)) continue;
                const std::size_t open = statement.find('('), list = FindNoCase(statement, ", me!");
                if (!remembered || open == npos || list == npos || list < open)
                    return replaceStatement(statement);
                rememberRowSource(c.name);
                return replaceStatement(statement.substr(0, open + 1) + "IIf(IsEmpty(" + store + "), " +
                                        statement.substr(open + 1, list - open - 1) + ", " + store + ")" +
                                        statement.substr(list));
            }
            const std::string data = engine::DataControlNameOf(c.name);
            if (LayoutControl(st_, data)) return replaceStatement(data + ".Refresh");
            if (const auto routine = FillRoutineOf(c.vbClass); remembered && routine) {
                rememberRowSource(c.name);
                ctx_.SupportCodeFlags[routine->second] = true;
                return replaceStatement("If Not IsEmpty(" + store + ") Then Call AddItems" +
                                        std::string(routine->first) + "(CStr(" + store + "), me!" + c.name +
                                        ", \"" + (valueList(c.name) ? "String" : "Jet") + "\")");
            }
        }
        // A Forms 2.0 list has no Requery of its own either.
        if (standard || ContainsNoCase(c.vbClass, "ListView") || ContainsNoCase(c.vbClass, "MSForms."))
            leaveOut(c.name + ".Requery: the list is filled by no code of this form");
    }

    bool rowSourceSetInCode(const std::string& list) const {
        for (const auto& n : st_.RowSourcesSetInCode)
            if (EqualsNoCase(n, list)) return true;
        for (const auto& n : ctx_.RowSourceStores)
            if (EqualsNoCase(n, list)) return true;
        return false;
    }
    void rememberRowSource(const std::string& list) {
        for (const auto& n : ctx_.RowSourceStores)
            if (EqualsNoCase(n, list)) return;
        ctx_.RowSourceStores.push_back(list);
    }
    bool valueList(const std::string& list) const {
        const auto* a = AccessControl(ctx_, list);
        return a && EqualsNoCase(a->rowSourceType, "Value List");
    }

    // The text as a string literal of the code, on one line.
    static std::string Quoted(std::string_view text) {
        std::string q = "\"";
        for (char ch : text) {
            if (ch == '"')
                q += "\"\"";
            else if (ch == '\r' || ch == '\n')
                q += ' ';
            else
                q += ch;
        }
        return q + "\"";
    }

    // ctl.Controls(0), the label attached to the control: on the VB form the label stands on its
    // own, under its own name.
    bool attachedLabel(const TranslationState::LayoutControl& c, std::size_t first, std::size_t m) {
        if (m < first + 2 || !name(m - 2) || !sym(m - 1, '.') || !sym(m + 1, '(') || m + 3 >= n_ ||
            text(m + 2) != "0" || !sym(m + 3, ')'))
            return false;
        const auto* a = AccessControl(ctx_, c.name);
        if (!a || a->attachedLabel.empty()) return false;
        const auto* label = LayoutControl(st_, a->attachedLabel);
        if (!label) label = LayoutControl(st_, engine::MakeIdentifier(a->attachedLabel));
        if (!label) return false;
        replace(m - 2, m + 3, label->name);
        return true;
    }

    // A line has two end points instead of a box: Left and Width are X1 and X2 - X1, Top and
    // Height Y1 and Y2 - Y1. Setting Left or Top moves both points, Width or Height the second.
    void lineGeometry(std::size_t first, std::size_t m) {
        const std::string member(text(m));
        const bool width = EqualsNoCase(member, "Width"), height = EqualsNoCase(member, "Height");
        const bool left = EqualsNoCase(member, "Left"), top = EqualsNoCase(member, "Top");
        if (!width && !height && !left && !top) return;
        const auto& t = toks_.list;
        const std::string ref = line_.substr(t[first].pos, t[m].pos - t[first].pos);
        const std::string p1 = ref + (width || left ? "X1" : "Y1");
        const std::string p2 = ref + (width || left ? "X2" : "Y2");
        if (first == 0 && sym(m + 1, '=') && m + 2 < n_) {
            const std::size_t from = t[m + 1].end();
            const std::string value(TrimBlanks(std::string_view(line_).substr(from, toks_.codeEnd - from)));
            const bool single = m + 3 == n_;
            const std::string v = single ? value : "(" + value + ")";
            if (width || height) return replaceStatement(p2 + " = " + p1 + " + " + v);
            step_.writeBefore(p2 + " = " + p2 + " - " + p1 + " + " + v);
            return replaceStatement(p1 + " = " + value);
        }
        if (width || height) return replace(first, m, "(" + p2 + " - " + p1 + ")");
        replace(first, m, p1);
    }

    // ctl.RowSource = s: the list filled again from s, as its Requery fills it from its own row
    // source: the fill statement of the list with s for its rows, or the data control of a data
    // list with s for its record source.
    void rowSource(const TranslationState::LayoutControl& c, std::size_t m) {
        if (m + 2 >= n_) return leaveOut(c.name + ".RowSource: no row source is given");
        const std::size_t from = toks_.list[m + 2].pos;
        const std::string value(TrimBlanks(std::string_view(line_).substr(from, toks_.codeEnd - from)));
        // The list keeps the row source for its Requery; the fill reads it from there.
        const std::string store = RowSourceStore(c.name);
        const std::string keep = store + " = " + value + ": ";
        for (const auto& [listName, statement] : st_.FillStatements) {
            if (!EqualsNoCase(listName, c.name)) continue;
            const std::size_t open = statement.find('('), list = FindNoCase(statement, ", me!");
            if (open == npos || list == npos || list < open) break;
            rememberRowSource(c.name);
            return replaceStatement(keep + statement.substr(0, open + 1) + "CStr(" + store + ")" +
                                    statement.substr(list));
        }
        const std::string data = engine::DataControlNameOf(c.name);
        if (IsDataListClass(c.vbClass) || LayoutControl(st_, data)) {
            if (!LayoutControl(st_, data))
                return leaveOut(c.name + ".RowSource: the data list has no data control of its own");
            return replaceStatement(data + ".RecordSource = " + value + ": " + data + ".Refresh");
        }
        const auto routine = FillRoutineOf(c.vbClass);
        if (!routine)
            return leaveOut(c.name + ".RowSource: a " + c.vbClass +
                            " is filled by no routine from a row source");
        ctx_.SupportCodeFlags[routine->second] = true;
        rememberRowSource(c.name);
        replaceStatement(keep + "Call AddItems" + std::string(routine->first) + "(CStr(" + store + "), me!" +
                         c.name + ", \"" + (valueList(c.name) ? "String" : "Jet") + "\")");
    }

    // ctl.OldValue, and ctl.Undo in a BeforeUpdate: the value the control held when it got the
    // focus, kept in a store of the form's module that the control's GotFocus fills.
    void oldValue(const TranslationState::LayoutControl& c, std::size_t first, std::size_t m) {
        const std::string member(text(m));
        const std::string value = OldValueMember(c.vbClass);
        // A date picker, or a control that keeps no value of its own, showing a field of the form's
        // ADO records: the field's value from before the record's edit, as Access reads OldValue
        // (a value kept at GotFocus would be the one of an earlier visit to the same record).
        const bool picker = EqualsNoCase(c.vbClass, "MSComCtl2.DTPicker");
        if ((value.empty() || picker) && EqualsNoCase(member, "OldValue") && bound_ && ado_ &&
            !(first == 0 && sym(m + 1, '=')))
            if (const auto* a = AccessControl(ctx_, c.name);
                a && !a->controlSource.empty() && a->controlSource[0] != '=') {
                std::string field = a->controlSource;
                if (field.size() > 2 && field.front() == '[' && field.back() == ']')
                    field = field.substr(1, field.size() - 2);
                return replace(first, m, data_ + ".Recordset.Fields(" + Quoted(field) + ").OriginalValue");
            }
        if (value.empty())
            return leaveOut(c.name + "." + member + ": a " + c.vbClass +
                            " keeps no value of its own to restore");
        const std::string store = OldValueStore(c.name);
        // An option group written as an array of buttons keeps the option value of its selected
        // button (0 for none), taken in the GotFocus of any of them.
        const bool group = EqualsNoCase(c.vbClass, "VB.OptionButton") && c.indexed;
        auto keep = [&] {
            if (group) ctx_.SupportCodeFlags[engine::kOptionGroupValue] = true;
            for (const auto& held : ctx_.OldValueStores)
                if (EqualsNoCase(held.control, c.name)) return;
            if (group)
                ctx_.OldValueStores.push_back(
                    {c.name, "OptionGroupValue(" + c.name + ")", "Index As Integer"});
            else
                ctx_.OldValueStores.push_back({c.name, c.name + "." + value, ""});
        };
        if (EqualsNoCase(member, "OldValue")) {
            if (first == 0 && sym(m + 1, '=')) return leaveOut(c.name + ".OldValue is read-only");
            keep();
            return replace(first, m, store);
        }
        const std::string& routine = st_.CurrentRoutine;
        if (!ContainsNoCase(routine, "_BeforeUpdate(") && !ContainsNoCase(routine, "_Validate("))
            return leaveOut(c.name + ".Undo: the value is restored only before the control's update");
        if (!wholeStatement(first, m)) return leaveOut(c.name + ".Undo outside a statement of its own");
        keep();
        const auto& t = toks_.list;
        if (group) {
            // The button of the kept value is selected again; none when none was.
            std::string ref = line_.substr(t[first].pos, t[m].pos - t[first].pos - 1);
            std::replace(ref.begin(), ref.end(), '!', '.');
            const std::string selected = "OptionGroupValue(" + ref + ")";
            step_.writeBefore("If " + store + " <> 0 Then");
            step_.writeBefore(ref + "(" + store + ").Value = True");
            step_.writeBefore("ElseIf " + selected + " <> 0 Then");
            step_.writeBefore(ref + "(" + selected + ").Value = False");
            return replaceStatement("End If");
        }
        replaceStatement(line_.substr(t[first].pos, t[m].pos - t[first].pos) + value + " = " + store);
    }

    // img.Requery on the picture box of an image: an image bound to a field of the form's records
    // loads the picture that field names again; any other shows no field to read again.
    void pictureRequery(const TranslationState::LayoutControl& c, std::size_t first, std::size_t m) {
        const auto* a = AccessControl(ctx_, c.name);
        const std::string field = a ? a->controlSource : std::string();
        if (field.empty() || field[0] == '=')
            return leaveOut(c.name + ".Requery: the picture box shows no field of the records");
        if (!bound_ || !wholeStatement(first, m))
            return leaveOut(c.name +
                            ".Requery: the picture is loaded again only in a statement of its own on a "
                            "form with records");
        const auto& t = toks_.list;
        const std::string ref = line_.substr(t[first].pos, t[m].pos - t[first].pos);
        replaceStatement("Set " + ref + "Picture = LoadPicture(" + data_ + ".Recordset.Fields(" +
                         Quoted(field) + ") & \"\")");
    }

    // The token closing the parenthesis opened at token open, or 0.
    std::size_t closing(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < n_; ++i) {
            if (sym(i, '(')) ++depth;
            if (sym(i, ')') && --depth == 0) return i;
        }
        return 0;
    }

    // tab.Pages(n).Member: the tab control's own property of page n (pages count from 0 in both).
    void tabPage(const TranslationState::LayoutControl& c, std::size_t m) {
        static constexpr std::pair<std::string_view, std::string_view> kPageMembers[] = {
            {"Visible", "TabVisible"}, {"Enabled", "TabEnabled"}, {"Caption", "TabCaption"}};
        const std::size_t close = sym(m + 1, '(') ? closing(m + 1) : 0;
        if (close != 0 && close > m + 2 && dotName(close + 1)) {
            const std::string member(text(close + 2));
            for (const auto& [access, tab] : kPageMembers)
                if (EqualsNoCase(member, access)) {
                    const auto& t = toks_.list;
                    const std::string index = line_.substr(t[m + 2].pos, t[close].pos - t[m + 2].pos);
                    return replace(m, close + 2, std::string(tab) + "(" + index + ")");
                }
        }
        if (close == 0 && dotName(m + 1) && EqualsNoCase(text(m + 2), "Count"))
            return replace(m, m + 2, "Tabs");
        leaveOut(c.name +
                 ".Pages: an SSTab has no pages of its own; only their Visible, Enabled and Caption are "
                 "the tab's");
    }

    // The list members of the families that spell them otherwise: the ListView's selected item,
    // the Sheridan lists' columns, the Forms 2.0 lists' rows; the line's end points, the tab
    // control's current tab.
    void otherFamily(const TranslationState::LayoutControl& c, std::size_t first, std::size_t m) {
        const std::string member(text(m));
        if (EqualsNoCase(c.vbClass, "VB.Line")) return lineGeometry(first, m);
        if (ContainsNoCase(c.vbClass, "SSTab")) {
            if (EqualsNoCase(member, "Value")) return replace(m, m, "Tab");
            if (EqualsNoCase(member, "Pages")) return tabPage(c, m);
        }
        if (StartsWithNoCase(c.vbClass, "MSForms.")) {
            // ItemData(i) is the bound value of row i: the Forms 2.0 list's List(i).
            if (EqualsNoCase(member, "ItemData")) return replace(m, m, "List");
            // Read, RowSource is the list's design-time row source: code that sets another is
            // commented out, so the list keeps that one.
            if (EqualsNoCase(member, "RowSource") && !(first == 0 && sym(m + 1, '=')))
                if (const auto* a = AccessControl(ctx_, c.name); a && !a->rowSource.empty())
                    return replace(first, m, Quoted(a->rowSource));
            static constexpr std::string_view kAccessOnly[] = {"RowSource", "Recordset", "Controls"};
            if (InList(member, kAccessOnly))
                return leaveOut(c.name + "." + member + ": a " + c.vbClass + " has no member " + member);
            return;
        }
        const bool column = EqualsNoCase(member, "Column") && sym(m + 1, '(') && m + 3 < n_ &&
                            toks_.list[m + 2].kind == vba::Tok::Number && sym(m + 3, ')');
        if (ContainsNoCase(c.vbClass, "ListView")) {
            if (column) {
                const std::string n(text(m + 2));
                return replace(m, m + 3, n == "0" ? "SelectedItem.Text" : "SelectedItem.SubItems(" + n + ")");
            }
            if (EqualsNoCase(member, "ListIndex") && !(first == 0 && sym(m + 1, '='))) {
                const std::string ref =
                    line_.substr(toks_.list[first].pos, toks_.list[m].pos - toks_.list[first].pos);
                return replace(first, m, "(" + ref + "SelectedItem.Index - 1)");
            }
            static constexpr std::string_view kListMembers[] = {"ListIndex", "ItemsSelected", "Column",
                                                                "Selected",  "ListCount",     "ItemData"};
            if (InList(member, kListMembers))
                return leaveOut(c.name + "." + member + ": a ListView has no member " + member);
        } else if (ContainsNoCase(c.vbClass, "SSDB") && column) {
            return replace(m, m + 3, "Columns(" + std::string(text(m + 2)) + ").Text");
        }
    }

    LineStep& step_;
    TranslationState& st_;
    TranslationContext& ctx_;
    std::string& line_;
    std::vector<std::string>& withTargets_;
    vba::Tokens toks_;
    std::size_t n_ = 0;
    std::string data_;
    std::optional<bool> screened_;
    bool known_ = true;
    bool bound_ = false;
    bool ado_ = true;
    bool expression_ = false;
    std::string* leftOut_ = nullptr;
    bool done_ = false;
    std::vector<Edit> edits_;
};

class AccessMemberStage : public RuleStage {
public:
    std::string_view name() const override { return "Access members"; }
    bool appliesTo(CodeKind kind) const override { return kind == CodeKind::Form; }

    void onHeader(LineStep&, bool) override { withTargets_.clear(); }
    void atEnd(LineStep&) override { withTargets_.clear(); }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        // The With target a later ".Member" refers to: a control, read with or without Me. A
        // block is tracked whether or not its With line is translated.
        if (StartsWithNoCase(line, "With ")) {
            std::string target(TrimBlanks(std::string_view(line).substr(5, CommentStart(line) - 5)));
            if (StartsWithNoCase(target, "Me.")) target = target.substr(3);
            withTargets_.push_back(target);
        } else if (StartsWithNoCase(line, "End With") && !withTargets_.empty()) {
            withTargets_.pop_back();
            return true;
        }
        // Every reference this stage rewrites has a dot (Me.X, ctl.X, .X inside a With).
        if (line.find('.') == std::string::npos) return true;
        // A line the screen would comment out is rewritten only where that makes it code VB
        // reads (Me.sub.Form!X, Me.Undo); what has no counterpart is left to the screen, which
        // reads the line only when a rule asks.
        // The With line's own references belong to the block outside it.
        std::vector<std::string> outer(withTargets_.begin(), StartsWithNoCase(line, "With ")
                                                                 ? withTargets_.end() - 1
                                                                 : withTargets_.end());
        LineRewrite(step, outer, std::nullopt).run();
        return true;
    }

private:
    std::vector<std::string> withTargets_;
};

// The Application methods a statement may call without their object, as Access allows.
constexpr std::string_view kApplicationMethods[] = {"Echo", "RefreshDatabaseWindow", "FollowHyperlink",
                                                    "SetHiddenAttribute"};

// Whether the line's first word is Call or one of the globals the stage qualifies.
bool OpensWithGlobalOrCall(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    std::size_t n = 0;
    while (n < t.size() && engine::isIdentifierChar(static_cast<unsigned char>(t[n]))) ++n;
    const std::string_view first = t.substr(0, n);
    return InList(first, kApplicationMethods) || EqualsNoCase(first, "Call") ||
           EqualsNoCase(first, "RunCommand") || EqualsNoCase(first, "Quit");
}

class AccessGlobalStage : public RuleStage {
public:
    std::string_view name() const override { return "Access globals"; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        // The statement names the global first, or after Call: any other line is not read further.
        if (!OpensWithGlobalOrCall(line)) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        if (t.empty() || t[0].kind != vba::Tok::Name) return true;
        // A statement "Global args" or "Call Global(args)".
        std::size_t k = vba::IsWord(line, t[0], "Call") && t.size() > 1 ? 1 : 0;
        if (t[k].kind != vba::Tok::Name) return true;
        if (k + 1 < t.size() && (vba::IsSymbol(line, t[k + 1], '.') || vba::IsSymbol(line, t[k + 1], '=') ||
                                 vba::IsSymbol(line, t[k + 1], '!')))
            return true;
        const std::string_view word = t[k].text(line);
        if (Declared(step.state(), word)) return true;
        std::string object;
        if (InList(word, kApplicationMethods))
            object = "Application.";
        else if (EqualsNoCase(word, "RunCommand"))
            object = "DoCmd.";
        else if (EqualsNoCase(word, "Quit") && k == 0 && t.size() > 1 && t[1].kind != vba::Tok::Comment)
            object = "Application.";
        if (object.empty()) return true;
        line.insert(t[k].pos, object);
        return true;
    }
};

// The stores of the controls' values when they got the focus: declared in the module, filled
// first thing in each control's GotFocus (written when the code has none); those of the row
// sources the code gives its lists; and the control that last lost the focus, kept first thing
// in each control's LostFocus where the code reads Screen.PreviousControl.
class OldValueStorePass : public FilePass {
public:
    std::string_view name() const override { return "old-value stores"; }

    std::string run(std::string text, CodeKind kind, TranslationContext& ctx) override {
        // The stores the form's generated handlers test as well.
        for (const auto& [control, value] : ctx.form->FocusValueStores) {
            bool held = false;
            for (const auto& s : ctx.OldValueStores) held = held || EqualsNoCase(s.control, control);
            if (!held) ctx.OldValueStores.push_back({control, value, ""});
        }
        if (kind != CodeKind::Form ||
            (ctx.OldValueStores.empty() && ctx.RowSourceStores.empty() && !ctx.UsesPreviousControl))
            return text;
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < text.size();) {
            std::size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 2;
        }
        const auto header = [&](std::size_t i) { return IsProcedureHeader(TrimBlanks(lines[i])); };
        std::size_t first = 0;
        while (first < lines.size() && !header(first)) ++first;
        std::vector<std::string> declarations, added;
        // The line goes first into the handler (after its header), or into a new one.
        const auto fillFirst = [&](const std::string& handler, std::string_view params,
                                   const std::string& fill) {
            for (std::size_t i = first; i < lines.size(); ++i) {
                if (!header(i) || !ContainsNoCase(lines[i], "Sub " + handler)) continue;
                std::size_t at = i + 1;
                while (at < lines.size() && EndsWithContinuation(lines[at - 1])) ++at;
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), fill);
                return;
            }
            added.emplace_back();
            added.push_back("Private Sub " + handler + std::string(params) + ")");
            added.push_back(fill);
            added.push_back("End Sub");
        };
        for (const auto& list : ctx.RowSourceStores)
            declarations.push_back("Private " + RowSourceStore(list) + " As Variant");
        for (const auto& [control, value, params] : ctx.OldValueStores) {
            const std::string store = OldValueStore(control);
            declarations.push_back("Private " + store + " As Variant");
            fillFirst(control + "_GotFocus(", params, store + " = " + value);
        }
        if (ctx.UsesPreviousControl)
            declarations.push_back("Private " + std::string(kPreviousControl) + " As Control");
        // Through Me: a control may bear a statement's name (Close).
        for (const auto& [control, indexed] : ctx.PreviousControlSetters)
            fillFirst(
                control + "_LostFocus(", indexed ? "Index As Integer" : "",
                "Set " + std::string(kPreviousControl) + " = Me." + control + (indexed ? "(Index)" : ""));
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(first), declarations.begin(),
                     declarations.end());
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        lines.insert(lines.end(), added.begin(), added.end());
        std::string out;
        out.reserve(text.size() + 256);
        for (const auto& l : lines) out += l + "\r\n";
        return out;
    }
};

}  // namespace

std::unique_ptr<FilePass> MakeOldValueStorePass() {
    return std::make_unique<OldValueStorePass>();
}

std::string RewriteAccessMembers(std::string_view text, TranslationState& st, TranslationContext& ctx,
                                 std::string* leftOut) {
    std::string line(text);
    std::vector<std::string> before;
    std::vector<std::string> noWith;
    LineStep step(st, ctx, line, before);
    LineRewrite(step, noWith, std::nullopt, true, leftOut).run();
    return line;
}

bool NeedsStatementOfItsOwn(std::string_view statement) {
    const std::string_view s = TrimBlanks(statement);
    // A list's new row source is kept and filled in: a statement of its own, as its Requery.
    if (!StartsWithNoCase(s, "Me.") && !StartsWithNoCase(s, "Me!"))
        return ContainsInCode(s, "Requery") || ContainsInCode(s, "RowSource");
    // Me.RecordSource = x is followed by the data control's refresh.
    return ContainsInCode(s, "Dirty") || ContainsInCode(s, "Undo") || ContainsInCode(s, "Requery") ||
           ContainsInCode(s, "RowSource") || ContainsInCode(s, "NewRecord") ||
           ContainsInCode(s, "RecordSource") || ContainsInCode(s, "Refresh");
}

std::unique_ptr<RuleStage> MakeAccessMemberStage() {
    return std::make_unique<AccessMemberStage>();
}
std::unique_ptr<RuleStage> MakeAccessGlobalStage() {
    return std::make_unique<AccessGlobalStage>();
}

}  // namespace translate
