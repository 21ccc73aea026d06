#include "translate/BlockStandIn.h"

#include "translate/LineText.h"

namespace translate {

using namespace text;

namespace {

// The statement without its trailing comment.
std::string_view CodePart(std::string_view s) {
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') inString = !inString;
        if (!inString && s[i] == '\'') return TrimBlanks(s.substr(0, i));
    }
    return TrimBlanks(s);
}

bool IsWord(std::string_view s, std::string_view word) {
    return StartsWithNoCase(s, word) &&
           (s.size() == word.size() || s[word.size()] == ' ' || s[word.size()] == '\t' || s[word.size()] == ':');
}

bool EndsWithThen(std::string_view s) {
    return EndsWithNoCase(s, " Then") || EndsWithNoCase(s, ")Then") || EqualsNoCase(s, "Then");
}

}  // namespace

std::string BlockStandIn(std::string_view statement) {
    const std::string_view s = CodePart(statement);
    if (s.empty()) return {};
    // A statement list ("x = 1: Loop") is left alone: only whole block statements are matched.
    if (IsWord(s, "If")) return EndsWithThen(s) ? "If False Then" : std::string();
    if (IsWord(s, "ElseIf")) return EndsWithThen(s) ? "ElseIf False Then" : std::string();
    if (IsWord(s, "Else")) return s.size() == 4 ? "Else" : std::string();
    if (IsWord(s, "End If") || EqualsNoCase(s, "EndIf")) return "End If";
    if (IsWord(s, "Do")) return "Do While False";
    if (IsWord(s, "Loop")) return "Loop";
    if (IsWord(s, "While")) return "While False";
    if (IsWord(s, "Wend")) return "Wend";
    if (IsWord(s, "With")) return "With Nothing";
    if (IsWord(s, "End With")) return "End With";
    if (IsWord(s, "Select Case")) return "Select Case 0";
    if (IsWord(s, "End Select")) return "End Select";
    if (IsWord(s, "Next")) return "Next";
    return {};
}

}  // namespace translate
