#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "forms/base/ControlNaming.h"
#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::base;
namespace ctl = platform::access::ctl;

namespace {

// Abs of an option value (the index the member's button gets), as text.
std::optional<std::string> absText(const vb::Result<double>& v) {
    if (!v) return std::nullopt;
    return vb::numberText(std::fabs(*v));
}

// Members are placed inside their frame: relative to the group, 50 twips in and 150 down below
// the caption, whatever page or subform the group stands on.
struct GroupOrigin {
    std::optional<std::int32_t> left, top;
};

void addRelative(std::string& b, std::string_view prefix, const vb::Result<std::int32_t>& member,
                 const std::optional<std::int32_t>& group, std::int64_t inset) {
    if (member && group)
        AddLine(b, std::string(prefix) + vb::numberText(std::int64_t{*member} - *group + inset));
}

// The colour lines of a control: each written once, with the last value given.
struct ColourLines {
    std::optional<std::string> back, fore;
};

// A member's caption (and, for an option button of its own, its width) from its label. The
// label's colours go to `colours` when given (the buttons of an option set share the set's
// colours), else into the member's block.
void addLabelLines(std::string& b, const DesignObject* label, const std::string& prefix, bool withWidth,
                   ColourLines* colours) {
    if (!label) return;
    if (auto caption = TextProp(label, "Caption")) AddLine(b, prefix + "Caption =  " + Quoted(*caption));
    if (withWidth) {
        if (auto w = LongProp(label, "Width"))
            AddLine(b, "Width = " + vb::numberText(std::int64_t{*w} + 270));
    }
    ColourLines own;
    ColourLines& c = colours ? *colours : own;
    if (auto v = LongProp(label, "BackColor")) c.back = "BackColor= " + ColourText(*v, ColourRole::Back);
    if (auto v = LongProp(label, "ForeColor")) c.fore = "ForeColor= " + ColourText(*v, ColourRole::Fore);
    if (colours) return;
    if (own.back) AddLine(b, *own.back);
    if (own.fore) AddLine(b, *own.fore);
}

void addTipAndTag(std::string& b, const DesignObject* member) {
    auto tip = TextProp(member, "ControlTipText");
    if (tip && !tip->empty()) AddLine(b, "ToolTipText =", Quoted(*tip));
    auto tag = TextProp(member, "Tag");
    if (tag && !tag->empty()) AddLine(b, "Tag =", Quoted(*tag));
}

void toggleMember(LayoutContext& ctx, std::string& b, const DesignObject* m, const GroupOrigin& origin,
                  const std::string& formName, const std::string& buttonName,
                  const std::optional<std::string>& index) {
    AddLine(b, "Begin VB.OptionButton ", buttonName);
    if (auto caption = TextProp(m, "Caption")) AddLine(b, "Caption =  ", Quoted(*caption));
    if (auto c = LongProp(m, "ForeColor")) AddLine(b, "ForeColor= ", ColourText(*c, ColourRole::Fore));
    if (auto w = NumberTextProp(m, "Width")) AddLine(b, "Width = ", *w);
    if (auto h = NumberTextProp(m, "Height")) AddLine(b, "Height = ", *h);
    AddLine(b, "Style = 1");
    addRelative(b, "Left = ", LongProp(m, "Left"), origin.left, 50);
    auto picture = m->property("PictureData");
    if (picture && picture->isBytes() && !picture->bytes().empty()) {
        auto name = TextProp(m, "Name");
        const std::string pictureOffset = AddPicture(ctx, m, formName, name ? *name : std::string());
        if (!pictureOffset.empty()) {
            AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + pictureOffset);
        }
    }
    if (index) AddLine(b, "Index = ", *index);
    AddLine(b, "TabIndex = 94");
    addTipAndTag(b, m);
    addRelative(b, "Top = ", LongProp(m, "Top"), origin.top, 150);
    if (auto v = BoolProp(m, "Visible"); v && !*v) AddLine(b, "Visible = 0");
    AddLine(b, "End");
}

// A member that does not lie within its group's rectangle is still written where it is, relative
// to the frame; the oddity is reported.
void noteOutside(LayoutContext& ctx, const DesignObject* group, const DesignObject* member,
                 const std::string& groupName) {
    auto gl = LongProp(group, "Left"), gt = LongProp(group, "Top"), gw = LongProp(group, "Width"),
         gh = LongProp(group, "Height");
    auto ml = LongProp(member, "Left"), mt = LongProp(member, "Top");
    if (!gl || !gt || !ml || !mt) return;
    const std::int64_t right = std::int64_t{*gl} + (gw ? *gw : 0),
                       bottom = std::int64_t{*gt} + (gh ? *gh : 0);
    if (*ml < *gl || *mt < *gt || (gw && *ml > right) || (gh && *mt > bottom)) {
        auto name = TextProp(member, "Name");
        ctx.diag.note(ctx.state.CurrentFormName, 0,
                      "button \"" + (name ? *name : std::string()) + "\" of option group \"" + groupName +
                          "\" lies outside the group");
    }
}

}  // namespace

ControlOutput WriteOptionGroup(LayoutContext& ctx, const ControlInput& in, const std::string& formName) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* group = &in.Control;
    const std::string groupName = TextProp(group, "Name").value_or(std::string());
    const std::string dataName = FormDataControlName(ctx);
    // The frame is the buttons' name behind "grp"; both are names of the form.
    const std::string frameName = ReservePrefixedName(ctx, in.Control, out.Name, "grp");

    std::string b = BeginBlock("VB.Frame", frameName);
    if (const DesignObject* label = in.Label) addLabelLines(b, label, "", false, nullptr);
    if (auto h = LongProp(group, "Height")) AddLine(b, "Height = " + vb::numberText(std::int64_t{*h} + 150));
    AddLeftLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    // The frame stands 150 above its group to hold its caption, never above its container.
    if (auto top = TopValue(ctx, in, out.Name))
        AddLine(b, "Top = ", vb::numberText(std::max<std::int64_t>(*top - 150, 0)));
    AddNumberLine(in, b, "Width = ", "Width");
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");

    const GroupOrigin origin{
        LongProp(group, "Left").ok() ? std::optional<std::int32_t>(*LongProp(group, "Left")) : std::nullopt,
        LongProp(group, "Top").ok() ? std::optional<std::int32_t>(*LongProp(group, "Top")) : std::nullopt};
    auto recordSource = TextProp(st.CurrentForm, "RecordSource");
    const bool optionSet = ctx.options.SSOption && recordSource && !recordSource->empty();
    int memberCount = 0;
    std::string buttonPrefix;
    std::int32_t firstRowTop = 0;
    int cols = 0;
    ColourLines setColours;
    CountControl(ctx);

    const auto members = ChildControls(ctx, groupName);
    auto isButton = [](const vb::Result<std::int32_t>& kind) {
        return kind && (*kind == ctl::OptionButton || *kind == ctl::CheckBox || *kind == ctl::ToggleButton);
    };
    int written = 0;
    // The buttons form one control array indexed by the absolute option value. VB6 refuses two
    // buttons of one index: a button whose value's index is taken gets the first free one.
    std::set<std::string> indexes;
    auto indexOf = [&](const DesignObject* m) -> std::optional<std::string> {
        auto index = absText(NumberProp(m, "OptionValue"));
        if (!index || indexes.insert(*index).second)
            return index ? std::optional<std::string>(*index) : std::nullopt;
        std::string free;
        for (int n = 0;; ++n)
            if (indexes.insert(free = std::to_string(n)).second) break;
        auto name = TextProp(m, "Name");
        Report(ctx, vb::Severity::Warning, m,
               "button \"" + (name ? *name : std::string()) + "\" of option group \"" + groupName +
                   "\" has the option value of another button; written with index " + free);
        return free;
    };
    // The index of each button of the array, taken in the group's order before anything is written.
    std::vector<std::optional<std::string>> buttonIndex;
    if (!optionSet)
        for (const DesignObject* m : members)
            buttonIndex.push_back(isButton(LongProp(m, "ControlType")) ? indexOf(m) : std::nullopt);
    int buttons = 0;
    for (const DesignObject* m : members) buttons += isButton(LongProp(m, "ControlType")) ? 1 : 0;

    // A group without buttons (a frame around other controls) has no array whose value code
    // could select a button.
    if (!ctx.options.SSOption && buttons > 0) {
        auto source = TextProp(group, "ControlSource");
        if (source && !source->empty()) {
            if ((*source)[0] == '=') {
                engine::AddHint(out.Hints,
                                engine::hint::AddDataCtlEntry{
                                    dataName, out.Name + "(" + source->substr(1) + ").value = true"});
            } else {
                // The field is shown and saved through the buttons' option values, by index.
                std::string pairs;
                for (std::size_t i = 0; i < members.size(); ++i) {
                    auto value = NumberProp(members[i], "OptionValue");
                    if (!buttonIndex[i] || !value) continue;
                    if (!pairs.empty()) pairs += ";";
                    pairs += *buttonIndex[i] + "=" + vb::numberText(*value);
                }
                engine::AddHint(out.Hints,
                                engine::hint::OptionGroupBinding{out.Name, dataName, *source, pairs});
            }
        }
        auto def = TextProp(group, "DefaultValue");
        if (def && !def->empty()) {
            const std::string value = (*def)[0] == '=' ? def->substr(1) : *def;
            if (auto index = absText(vb::CDbl(vb::Variant(value)))) {
                const std::string button = out.Name + "(" + *index + ").Value = True";
                if (source && !source->empty() && (*source)[0] != '=' && !dataName.empty()) {
                    // A bound group's default belongs to new records only: the field is given it
                    // right after the AddNew, then the button of that option value shows it (its
                    // Click finds the field already holding the value and writes nothing back).
                    const double number = *vb::CDbl(vb::Variant(value));
                    engine::AddHint(out.Hints,
                                    engine::hint::NewRecordDefault{
                                        dataName, dataName + ".Recordset.Fields(" + Quoted(*source) +
                                                      ") = " + vb::numberText(number)});
                    for (std::size_t i = 0; i < members.size(); ++i) {
                        auto option = NumberProp(members[i], "OptionValue");
                        if (!buttonIndex[i] || !option || *option != number) continue;
                        engine::AddHint(out.Hints,
                                        engine::hint::NewRecordDefault{
                                            dataName, out.Name + "(" + *buttonIndex[i] + ").Value = True"});
                        break;
                    }
                } else {
                    engine::AddHint(out.Hints, engine::hint::FLS{button});
                }
            }
        }
    }

    std::size_t at = 0;
    for (const DesignObject* m : members) {
        const std::optional<std::string> index = optionSet ? std::nullopt : buttonIndex[at];
        ++at;
        auto kind = LongProp(m, "ControlType");
        if (!kind) continue;
        // A toggle button is a button of the option set like the others; in a frame it is an
        // option button of the graphical style.
        if (*kind == ctl::ToggleButton && !optionSet) {
            toggleMember(ctx, b, m, origin, formName, out.Name, index);
            ++memberCount;
            ++written;
            continue;
        }
        if (*kind != ctl::OptionButton && *kind != ctl::CheckBox && *kind != ctl::ToggleButton) continue;
        ++written;
        noteOutside(ctx, group, m, groupName);
        if (optionSet) {
            engine::AddObjectReference(out.References, ctx.options.ListTargetKind == 3
                                                           ? engine::activex::SheridanOptionSet3
                                                           : engine::activex::SheridanOptionSet);
            if (buttonPrefix.empty()) {
                auto source = TextProp(group, "ControlSource");
                AddLine(b, "Begin SSDataWidgets_A.SSDBOptSet ", out.Name);
                AddLine(b, "DataSource =", Quoted(dataName));
                AddLine(b, "DataField =", Quoted(source ? *source : std::string()));
                AddLine(b, "_ExtentX =3228");
                AddLine(b, "_ExtentY =2461");
                AddLine(b, "_Version =131072");
                // One control: no Index, which would make it a control array whose events
                // carry the index.
                addRelative(b, "Left = ", LongProp(m, "Left"), origin.left, 50);
                AddLine(b, "TabIndex = 94");
                addRelative(b, "Top = ", LongProp(m, "Top"), origin.top, 150);
                if (auto v = BoolProp(m, "Visible"); v && !*v) AddLine(b, "Visible = 0");
                buttonPrefix = "a";
            }
        } else {
            AddLine(b, "Begin VB.OptionButton ", out.Name);
            AddLine(b, "Height = 210");
            addRelative(b, "Left = ", LongProp(m, "Left"), origin.left, 50);
            if (index) AddLine(b, "Index = ", *index);
            AddLine(b, "TabIndex = 94");
            addRelative(b, "Top = ", LongProp(m, "Top"), origin.top, 150);
            addTipAndTag(b, m);
            if (auto v = BoolProp(m, "Visible"); v && !*v) AddLine(b, "Visible = 0");
            buttonPrefix.clear();
        }
        ++memberCount;
        if (!buttonPrefix.empty()) buttonPrefix = "Buttons.Button(" + std::to_string(memberCount - 1) + ").";
        const std::string memberName = TextProp(m, "Name").value_or(std::string());
        if (*kind == ctl::ToggleButton) {
            // A toggle button carries its own caption.
            if (auto caption = TextProp(m, "Caption"))
                AddLine(b, buttonPrefix + "Caption =  " + Quoted(*caption));
        } else {
            addLabelLines(b, FindAttachedLabel(ctx, memberName), buttonPrefix, buttonPrefix.empty(),
                          buttonPrefix.empty() ? nullptr : &setColours);
        }
        if (!buttonPrefix.empty()) {
            auto value = TextProp(m, "OptionValue");
            AddLine(b, buttonPrefix + "OptionValue=" + Quoted(value ? *value : std::string()));
            auto top = LongProp(m, "Top");
            if (top) {
                if (firstRowTop == 0) {
                    firstRowTop = *top;
                    cols = 1;
                } else if (*top == firstRowTop) {
                    ++cols;
                }
            }
        } else {
            AddLine(b, "End");
        }
    }
    if (!buttonPrefix.empty()) {
        // The set's colours are those of its last labelled button, each line once.
        if (setColours.back) AddLine(b, *setColours.back);
        if (setColours.fore) AddLine(b, *setColours.fore);
        AddLine(b, "NumberOfButtons =", std::to_string(memberCount));
        AddLine(b, "Cols =", std::to_string(cols));
        AddLine(b, "End");
    }
    if (written == 0) {
        ctx.diag.note(st.CurrentFormName, 0, "option group " + groupName + " has no buttons");
    }
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::OptionGroupCode);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
