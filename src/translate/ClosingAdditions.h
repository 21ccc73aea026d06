// Start-up work the converted form or report needs beyond its Access code: calls of the fill
// and caption functions the form code generator wrote, collected Form_Load statements, label
// captions and the form picture, put into the form's own Form_Load and Form_Activate procedures
// or into procedures of those names at the end of the file; a report's DataReport_Initialize.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FormCodeState.h"
#include "translate/RuleStage.h"

namespace translate {

// The lines that follow every AddNew the converted code makes on a data control of the form:
// the default values of the controls bound through it, written into the new record (Access
// gives a new record its controls' defaults; an existing record never gets them).
std::vector<std::string> LinesAfterAddNew(const engine::FormCodeState& form, std::string_view dataControl);

std::unique_ptr<RuleStage> MakeClosingAdditionsStage();

}  // namespace translate
