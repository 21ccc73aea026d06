// References into the Access form collection ("Forms!Name", "Forms(expr)") as the generated
// project reaches its forms: by VB name for a form converted in this run, through
// GetFormFromName for any other. Shared by the code translator and the form code generator.
#pragma once

#include <string>
#include <string_view>

#include "engine/FormNames.h"

namespace engine {

// The form expression of the generated project for an Access form reference. `text` is what
// follows the collection word and its "!" or "(" ; `bang` tells the "Forms!" spelling, where a
// bare name is always the form's name, from "Forms(", where it is a variable. A form converted
// in this run (one of `forms`) is reached by its VB name, any other through GetFormFromName.
std::string RewriteFormReference(std::string_view text, const engine::FormNames& forms, bool bang = true);

// Rewrites every "Forms!" and "Forms(" reference of a line (in code, not in strings or the
// trailing comment).
std::string RewriteFormReferences(std::string_view line, const engine::FormNames& forms);

}  // namespace engine
