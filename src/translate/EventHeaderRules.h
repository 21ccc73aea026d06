// Event procedures that can cancel their event become Functions returning the cancel value:
// the header rule on Sub headers and the body rules on the lines inside such a procedure.
#pragma once

#include <memory>
#include <string>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeEventHeaderStage();

// The header rule alone: rewrites a Sub header whose procedure text (up to its "(") is
// `routine`; returns the event function name (empty when the header stays a Sub).
std::string RewriteEventHeader(std::string& line, const std::string& routine, bool useADO);

// Where a statement of the current procedure assigns Cancel: in an event function the
// assignment goes to the function's name; elsewhere, in a procedure without a Cancel
// parameter, a local Cancel is declared ahead of the line once.
void AssignCancel(LineStep& step);
// The statement that cancels the event in the current procedure ("Cancel = True" or the event
// function's name = True); declares the local as AssignCancel does.
std::string CancelStatement(LineStep& step);

}  // namespace translate
