// The record of a form the code reaches as Screen.ActiveForm or through a form variable: whether
// it is being edited (Dirty) and saving it, through the support module's routines that find the
// form's data control at run time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

// The support module's routines: the statement that saves the record of the form `form` (an
// expression) when it is being edited, and the expression that tells whether it is.
inline constexpr std::string_view kSaveFormRecord = "PortaSaveFormRecord";
inline constexpr std::string_view kFormDirty = "PortaFormDirty";

std::unique_ptr<RuleStage> MakeActiveFormStage();

}  // namespace translate
