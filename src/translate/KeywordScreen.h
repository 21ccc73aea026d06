// The screen for Access code without a counterpart in Visual Basic: a fixed list of keywords,
// tried in order; the first that the line holds comments the line out (marking A).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translate/RuleStage.h"

namespace translate {

struct ScreenKeyword {
    std::string_view keyword;
    std::string_view alternative;  // a second spelling of the same entry, or empty
    bool exactCase;
    int reasonId;
};

// The keywords in the order they are tried (without the "Attribute " line test, which the
// screen makes after the first seven entries).
const std::vector<ScreenKeyword>& ScreenKeywords();

// The Access list-callback constants (acLB... and LB_...) with their values: a line that uses
// them gets the values, the names in a comment, and is screened no further for them.
struct ListCallbackConstant {
    std::string_view name;
    std::string_view value;
};
const std::vector<ListCallbackConstant>& ListCallbackConstants();
std::string ReplaceListCallbackConstants(std::string_view line);

// The ReasonID the screen gives a line, 0 when no keyword matches. Only the line's code is
// searched: string literals and the trailing comment are not. `isAttribute` is set for a
// line that begins "Attribute " and holds none of the first seven keywords.
int ScreenLine(std::string_view line, bool& isAttribute);
// The same, the verdict kept in the translation's state: a line read again just after is not
// screened twice.
int ScreenLine(std::string_view line, bool& isAttribute, TranslationState& st);

std::unique_ptr<RuleStage> MakeKeywordScreenStage();

}  // namespace translate
