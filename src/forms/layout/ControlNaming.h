// Names of controls on the generated form.
#pragma once

#include <string>
#include <string_view>

#include "forms/layout/LayoutContext.h"

namespace forms::layout {

inline constexpr std::size_t MaxControlNameLength = 40;

// Gives the current control (`state.CurrentControl`) its unique name on the form being written:
// sets `gdefControlName` and records it in `UsedControlNames`. Names are compared without regard
// to case, never empty, at most 40 characters.
void MakeCtlName(LayoutContext& ctx);

// The new name of a renamed control, null when it kept its cleaned name.
const std::string* FindControlRename(const ControlRenameList& renames, std::string_view accessName);

// The naming rule on its own: `accessName` made unique against the names used so far.
std::string UniqueControlName(FormLayoutState& st, std::string_view accessName);

// Records a name the converter makes itself (a data control, a grid): `wanted` unchanged when no
// control of the form has it yet, else made unique as above.
std::string RegisterControlName(FormLayoutState& st, const std::string& wanted);

}  // namespace forms::layout
