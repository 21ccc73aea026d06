// Event procedures that can cancel their event become Functions returning the cancel value:
// the header rule on Sub headers and the body rules on the lines inside such a procedure.
#pragma once

#include <memory>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeEventHeaderStage();

// The header rule alone: rewrites a Sub header whose procedure text (up to its "(") is
// `routine`; returns the event function name (empty when the header stays a Sub).
std::string RewriteEventHeader(std::string& line, const std::string& routine, bool useADO);

}  // namespace translate
