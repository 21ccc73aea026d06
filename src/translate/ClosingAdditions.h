// Start-up work the converted form or report needs beyond its Access code: calls of the fill
// and caption functions the form code generator wrote, collected Form_Load statements, label
// captions and the form picture, put into the form's own Form_Load and Form_Activate procedures
// or into procedures of those names at the end of the file; a report's DataReport_Initialize.
#pragma once

#include <memory>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeClosingAdditionsStage();

}  // namespace translate
