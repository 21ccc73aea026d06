// The code of a subform inlined into its host's form file. Its controls stand on the host's form,
// some of them under other names (a name the host's controls took first: the subform's Colour
// becomes ColourA), and its Parent is the host itself. Inside its code block, references to its
// own controls follow their new names, and references through Parent become references to the
// holding form's controls on Me:
//
//     Me.Colour = Me.Parent!ID      ->   Me.ColourA = Me.ID
//
// A form converted on its own reaches its Parent only when it is shown by another form's button:
// the form that shows it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FormNames.h"

namespace translate {

// The entry of the laid-out forms named `form` (without regard to case), null when none.
const engine::LaidOutForm* FindLaidOutForm(const std::vector<engine::LaidOutForm>& forms,
                                           std::string_view form);

// How a member X that the holding form reaches through Parent is read when X is not one of its
// renamed controls: the reference to its record-source field X (the control bound to it, its
// data control's field), or nothing (Me.X).
using ParentFieldRead =
    std::function<std::optional<std::string>(const engine::LaidOutForm& holder, const std::string& member)>;

// The line of `form`'s code block with its own renamed controls' references rewritten (as the
// form's own renames are: Me.X, Me!X, [X], a bare X, and Me("X"), Me.Controls("X")), and every
// reference through Parent (Me.Parent.X, Me.Parent!X, Parent!X, Parent.X, Me.Parent("X");
// Me.Parent.Parent for the form holding that one) made Me.X under the holding form's name for X,
// or what fieldRead gives for it (a record member of the holding form stays Me.Parent.X); Me.Parent
// on its own becomes Me. Strings and comments are left as they are.
// How a member X reached through Parent past the outermost form of the file is read (an inlined
// subform's Me.Parent.Parent!X where the file's form is itself shown by another form's button):
// the text that stands for the reference, or nothing when it cannot be read.
using OuterParentRead = std::function<std::optional<std::string>(const std::string& member)>;

std::string RenameInlinedReferences(std::string_view line, const std::vector<engine::LaidOutForm>& forms,
                                    const engine::LaidOutForm& form, const ParentFieldRead& fieldRead = {},
                                    const OuterParentRead& outerRead = {}, bool* unresolved = nullptr);

// The line of a form converted on its own with its references through Parent (Me.Parent!X,
// Me.Parent.X, Parent!X, Me.Parent("X")) made what `read` gives for X; nothing when one of them
// cannot be read (the holding form's record members, Me.Parent on its own, Parent.Parent).
std::optional<std::string> RenameOwnParentReferences(std::string_view line, const OuterParentRead& read);

struct TranslationContext;

// In a form converted on its own and shown by a button of several forms, the form whose button
// showed it and that form's data control, as the button hands them over (ParentHandOver).
inline constexpr std::string_view kParentFormVariable = "mParentForm";
inline constexpr std::string_view kParentDataVariable = "mParentData";

// The member X of the form whose button shows the form of the file (its Parent): the showing
// form's control, or its data control's field for a control bound to one or a field of its record
// source; through kParentFormVariable and kParentDataVariable when several forms show it and X is
// the same on all of them. Nothing when no form shows it by a button or X cannot be read so.
std::optional<std::string> ButtonHostMember(const TranslationContext& ctx, const std::string& member);

// The members of the holding form that act on its record (Refresh, Requery, Dirty, NewRecord,
// Undo, Recordset): RenameInlinedReferences leaves Me.Parent.X for them, which the member rules
// write on the holding form's data control.
bool IsParentRecordMember(std::string_view member);

// Whether the line's code reads the form's Parent (Me.Parent, or Parent followed by "." or "!").
bool ReadsParent(std::string_view line);

}  // namespace translate
