// Names of controls on the generated form.
#pragma once

#include <string>
#include <string_view>

#include "forms/base/LayoutContext.h"

namespace forms::base {

inline constexpr std::size_t MaxControlNameLength = 40;

// Gives `control` its unique name on the form being written: records it in `UsedControlNames`
// and returns it. Names are compared without regard to case, never empty, at most 40 characters.
std::string MakeCtlName(LayoutContext& ctx, const DesignObject& control);

// The new name of a renamed control, null when it kept its cleaned name.
const std::string* FindControlRename(const ControlRenameList& renames, std::string_view accessName);

// The naming rule on its own: `accessName` made unique against the names used so far.
std::string UniqueControlName(FormLayoutState& st, std::string_view accessName);

// Records a name the converter makes itself (a data control, a grid): `wanted` unchanged when no
// control of the form has it yet, else made unique as above.
std::string RegisterControlName(FormLayoutState& st, const std::string& wanted);

// A name derived from another control's (a list's own data control "dat" & its name): `wanted`,
// cut to 40 characters, made unique against the names used so far and the names of every control
// of the form (so a control written later keeps its own name), and recorded.
std::string RegisterDerivedName(FormLayoutState& st, const std::string& wanted);

// Gives `control`, named `controlName` so far, a name whose `prefix` & name is free as well, for a
// writer that writes the control under both (an option group: the frame "grp" & name around the
// buttons "name"). `controlName` changes only when the pair would clash with a name used so far or a
// control of the form, or be longer than 40 characters; the control's code then follows the new
// name. Records both; returns prefix & name.
std::string ReservePrefixedName(LayoutContext& ctx, const DesignObject& control, std::string& controlName,
                                std::string_view prefix);

}  // namespace forms::base
