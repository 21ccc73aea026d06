// The rule groups of the translation loop, in the order they run, and the passes over each
// finished file.
#pragma once

#include "translate/RuleStage.h"

namespace translate {

// Builds the pipeline every translation uses. Rule groups are added here, not in the driver.
RulePipeline MakeStandardPipeline();

}  // namespace translate
