#include "engine/BlockStatements.h"

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "vb/Text.h"

namespace engine {

namespace {

// Whether the statement's first word is one that may open, divide or close a block: a
// statement that begins otherwise is not read further.
bool BeginsWithBlockWord(std::string_view s) {
    static constexpr std::string_view kWords[] = {"If",   "For",  "Do",  "While", "With", "Select", "ElseIf",
                                                  "Else", "Case", "End", "EndIf", "Loop", "Wend",   "Next"};
    const std::string_view t = vb::TrimSpace(s);
    std::size_t n = 0;
    while (n < t.size() && isIdentifierChar(static_cast<unsigned char>(t[n]))) ++n;
    for (std::string_view w : kWords)
        if (w.size() == n && vb::equalsNoCase(t.substr(0, n), w)) return true;
    return false;
}

}  // namespace

BlockStatement ClassifyBlockStatement(std::string_view s) {
    BlockStatement b;
    if (s.empty() || !BeginsWithBlockWord(s)) return b;
    const vba::Tokens toks = vba::Tokenize(s);
    std::size_t n = toks.list.size();
    if (n > 0 && toks.list.back().kind == vba::Tok::Comment) --n;
    if (n == 0) return b;
    const auto& t = toks.list;
    auto word = [&](std::size_t i, std::string_view w) { return i < n && vba::IsWord(s, t[i], w); };
    if (word(0, "If")) {
        // A block If ends with Then; a single-line If has a statement after it.
        if (word(n - 1, "Then")) b.role = BlockRole::Opens;
        return b;
    }
    if (word(0, "For") || word(0, "Do") || word(0, "While") || word(0, "With") ||
        (word(0, "Select") && word(1, "Case"))) {
        b.role = BlockRole::Opens;
        return b;
    }
    if (word(0, "ElseIf") || word(0, "Else") || word(0, "Case")) {
        b.role = BlockRole::Between;
        return b;
    }
    if (word(0, "End") && (word(1, "If") || word(1, "Select") || word(1, "With"))) {
        b.role = BlockRole::Closes;
        b.closes = 1;
    } else if (word(0, "EndIf") || word(0, "Loop") || word(0, "Wend")) {
        b.role = BlockRole::Closes;
        b.closes = 1;
    } else if (word(0, "Next")) {
        b.role = BlockRole::Closes;
        b.closes = 1;
        for (std::size_t i = 1; i < n; ++i)
            if (vba::IsSymbol(s, t[i], ',')) ++b.closes;
    }
    return b;
}

}  // namespace engine
