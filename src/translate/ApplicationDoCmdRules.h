// Access's Application object and DoCmd actions, the "Option Compare Database" line, the code's
// own "Set db =" line and requeries: translated into Visual Basic statements or marked.
#pragma once

#include <memory>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage();

}  // namespace translate
