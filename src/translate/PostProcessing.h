// The pass over a translated file: field access on recordset variables becomes "!" access,
// event procedures of option-button arrays get their Index parameter, and references to an
// Access option group (now a frame "grp" & name holding an option-button array of the group's
// name) become array and OptionGroupValue forms.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

// Whether a name is a member of the DAO Recordset object (case ignored).
bool IsRecordsetMember(std::string_view name);

// The pass over a whole text; sets support flag 8 in ctx when it writes an OptionGroupValue call.
// The layout of a form or report (its outermost Begin ... End block) stays as it is.
std::string PostProcessCode(std::string_view text, TranslationContext& ctx, CodeKind kind = CodeKind::Form);

std::unique_ptr<FilePass> MakePostProcessingPass();

// The last pass: every code line longer than VB6 reads is laid out again within its limits
// (engine::vba::SplitLongStatement); the layout part of a form or report file is not touched.
std::string LimitLineLengths(std::string_view text, CodeKind kind);
std::unique_ptr<FilePass> MakeLineLengthPass();

// The same on a file once it is indented (engine::vba::SplitLongIndentedLines): the blanks a
// statement stands at count in its lines. Nothing when no code line is too long.
std::optional<std::string> LimitIndentedLineLengths(std::string_view text, CodeKind kind);

}  // namespace translate
