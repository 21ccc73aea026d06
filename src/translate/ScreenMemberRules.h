// Access's Screen members that VB's Screen object lacks.
//
// Screen.PreviousControl in a form's code becomes a variable of the form's module that the
// LostFocus handler of each of its controls sets first thing (written only in forms whose code
// names it); anywhere else no code knows the control that had the focus before, so the line is
// commented out with its reason. Any other member VB's Screen lacks (ActiveDatasheet, ...) is
// commented out with its reason; the keyword screen keeps ActiveReport.
#pragma once

#include <memory>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

// The form-level variable that holds the control which last lost the focus.
inline constexpr std::string_view kPreviousControl = "PortaPreviousControl";

// Whether a control of this VB class has GotFocus and LostFocus events.
bool HasFocusEvents(std::string_view vbClass);

// The stage; in a form it leaves in the context the controls whose LostFocus sets the variable
// (the old-value store pass writes them).
std::unique_ptr<RuleStage> MakeScreenMemberStage();

}  // namespace translate
