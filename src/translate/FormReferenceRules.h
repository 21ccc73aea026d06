// Domain functions, references into the Access form collection, late substitutions, SysCmd and
// the form timer: the second part of the last rule group.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FormNames.h"
#include "translate/RuleStage.h"

namespace translate {

// The form expression of the generated project for an Access form reference. `text` is what
// follows the collection word and its "!" or "(" ; `bang` tells the "Forms!" spelling, where a
// bare name is always the form's name, from "Forms(", where it is a variable. A form converted
// in this run (one of `forms`) is reached by its VB name, any other through GetFormFromName.
std::string RewriteFormReference(std::string_view text, const engine::FormNames& forms, bool bang = true);

// Rewrites every "Forms!" and "Forms(" reference of a line (in code, not in strings or the
// trailing comment).
std::string RewriteFormReferences(std::string_view line, const engine::FormNames& forms);

std::unique_ptr<RuleStage> MakeFormReferenceStage();

}  // namespace translate
