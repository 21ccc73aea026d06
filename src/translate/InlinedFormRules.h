// The code of a subform inlined into its host's form file. Its controls stand on the host's form,
// some of them under other names (a name the host's controls took first: the subform's Colour
// becomes ColourA), and its Parent is the host itself. Inside its code block, references to its
// own controls follow their new names, and references through Parent become references to the
// holding form's controls on Me:
//
//     Me.Colour = Me.Parent!ID      ->   Me.ColourA = Me.ID
//
// A form converted on its own has no Parent on a VB form: its code's Parent references are
// commented out.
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
std::string RenameInlinedReferences(std::string_view line, const std::vector<engine::LaidOutForm>& forms,
                                    const engine::LaidOutForm& form, const ParentFieldRead& fieldRead = {});

// The members of the holding form that act on its record (Refresh, Requery, Dirty, NewRecord,
// Undo, Recordset): RenameInlinedReferences leaves Me.Parent.X for them, which the member rules
// write on the holding form's data control.
bool IsParentRecordMember(std::string_view member);

// Whether the line's code reads the form's Parent (Me.Parent, or Parent followed by "." or "!").
bool ReadsParent(std::string_view line);

}  // namespace translate
