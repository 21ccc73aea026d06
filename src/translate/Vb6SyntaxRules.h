// The last rule group: Access code that Visual Basic 6 cannot read as written is brought into
// a form it reads with the same meaning.
//  - VBA 7 declarations: "PtrSafe" is dropped and "LongPtr" becomes "Long" (a 32-bit program).
//  - Bang member access that the VB6 parser does not take: a bracketed member whose name is not
//    an identifier (rs![Order Date]) and every bang of a chain but the last (Forms!A!B) become a
//    call of the default member with the name as a string (rs("Order Date"), Forms("A")!B),
//    which is what the bang means.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

std::string RewriteForVb6Syntax(std::string_view line);

std::unique_ptr<RuleStage> MakeVb6SyntaxStage();

}  // namespace translate
