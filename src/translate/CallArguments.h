// The pass that makes the calls of a file's own Sub procedures pass the arguments their headers
// declare. The conversion changes headers that the Access code calls by their old ones: an event
// procedure loses an Access-only parameter (a text box's DblClick its Cancel), the procedures of
// an option-button array take the button's Index. A call that passes more arguments than the
// header takes drops the extra ones; a call that passes fewer gets the missing ones: the calling
// procedure's own parameter of that name, for an option array's Index the selected button's
// index (OptionGroupValue), else the empty value of the parameter's type.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

// The text with its calls matched to the Sub headers it holds; sets support flag 8 in ctx when it
// writes an OptionGroupValue call. The layout of a form or report stays as it is.
std::string MatchCallArguments(std::string_view text, TranslationContext& ctx,
                               CodeKind kind = CodeKind::Form);

std::unique_ptr<FilePass> MakeCallArgumentsPass();

}  // namespace translate
