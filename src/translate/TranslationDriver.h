// The translation loop: one exported Access code text (a form file, a report designer file or a
// module text) in, the Visual Basic text out, with report rows and one statistics row logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translate/RuleStage.h"
#include "translate/TranslationContext.h"

namespace translate {

// The base name of an intermediate file: its file name without the five-character prefix
// ("form_", "MODU_", "REPT_", "Modu_") and the four-character extension.
std::string BaseNameFromIntermediate(std::string_view path);

// Extension of the translated file for a kind (".frm", ".bas", ".dsr").
std::string_view OutputExtension(CodeKind kind);

// Translates a whole text through the pipeline's stages, logs its report rows and its statistics
// row to ctx.log, runs the pipeline's file passes and returns the finished text (CR LF lines).
std::string TranslateText(std::string_view input, CodeKind kind, const std::string& baseName,
                          const RulePipeline& pipeline, TranslationContext& ctx);
// The same for a text given as its lines (without their line ends; `size`: the text's length).
std::string TranslateLines(std::vector<std::string_view> lines, std::size_t size, CodeKind kind,
                           const std::string& baseName, const RulePipeline& pipeline,
                           TranslationContext& ctx);

}  // namespace translate
