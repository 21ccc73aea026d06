// A text dump of a form or report as the converters see it: every control with its kind, parent
// and section, and every property with its value and where the value came from (own line, the
// form's default block, the built-in default, run time). Makes reader faults visible in a diff.
#pragma once

#include <string>

#include "platform/access/AccessObjects.h"

namespace platform::access {

std::string dumpForm(const Form& form);

}  // namespace platform::access
