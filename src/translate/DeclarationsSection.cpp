#include "translate/DeclarationsSection.h"

#include <string>
#include <unordered_set>

#include "platform/ide/CodeModule.h"
#include "translate/LineText.h"
#include "vb/Text.h"

namespace translate {

using namespace std::string_view_literals;

using namespace text;

namespace {

constexpr std::string_view kBlockStart = "'PORTA Declarations Code for ";
constexpr std::string_view kBlockEnd = "'PORTA End Declarations Code for ";

// Line i (1-based) as the module holds it, "" out of range; valid until the module changes.
std::string_view LineAt(const platform::ide::CodeModule& m, int i) {
    const auto& lines = m.lines();
    return i >= 1 && static_cast<std::size_t>(i) <= lines.size()
               ? std::string_view(lines[static_cast<std::size_t>(i) - 1])
               : std::string_view();
}

// Strips the scope words so the statement's own keyword is seen.
std::string_view StatementBody(std::string_view s) {
    for (bool more = true; more;) {
        more = false;
        for (std::string_view w : {"Public "sv, "Private "sv, "Global "sv, "Friend "sv}) {
            if (StartsWithNoCase(s, w)) {
                s = TrimBlanks(s.substr(w.size()));
                more = true;
            }
        }
    }
    return s;
}

bool StartsBlock(std::string_view body, std::string_view word) {
    return StartsWithNoCase(body, word) && (body.size() == word.size() || body[word.size()] == ' ');
}

// Removes repeated module-level declaration statements (Dim, Const, Declare, variable
// declarations with a scope word, Option): never comments, blank lines, Type or Enum blocks
// and their members, conditional-compilation lines or what they enclose, or continued lines.
void RemoveRepeatedDeclarations(platform::ide::CodeModule& m) {
    int count = m.CountOfDeclarationLines();
    std::unordered_set<std::string> seen;
    bool inType = false;
    bool inEnum = false;
    int conditionalDepth = 0;
    bool continuing = false;
    for (int i = 1; i <= count;) {
        const std::string_view line = LineAt(m, i);
        const std::string_view t = TrimBlanks(line);
        const bool wasContinuing = continuing;
        continuing = EndsWithContinuation(t);
        const std::string_view body = StatementBody(t);
        bool candidate = false;
        if (wasContinuing || continuing || t.empty() || t[0] == '\'' || StartsWithNoCase(t, "Rem ")) {
            // part of a longer statement, or not a statement
        } else if (t[0] == '#') {
            if (StartsWithNoCase(t, "#If "))
                ++conditionalDepth;
            else if (StartsWithNoCase(t, "#End If") && conditionalDepth > 0)
                --conditionalDepth;
        } else if (inType || inEnum) {
            if (StartsWithNoCase(t, "End Type")) inType = false;
            if (StartsWithNoCase(t, "End Enum")) inEnum = false;
        } else if (StartsBlock(body, "Type")) {
            inType = true;
        } else if (StartsBlock(body, "Enum")) {
            inEnum = true;
        } else if (conditionalDepth == 0) {
            candidate = StartsWithNoCase(t, "Dim ") || StartsWithNoCase(t, "Const ") ||
                        StartsWithNoCase(t, "Option ") || StartsWithNoCase(body, "Declare ") ||
                        StartsWithNoCase(body, "Const ") || body.size() != t.size();
        }
        if (candidate) {
            const std::string key = vb::LCase(t);
            if (!seen.insert(key).second) {
                (void)m.DeleteLines(i, 1);
                --count;
                continue;
            }
        }
        ++i;
    }
}

}  // namespace

void ProcessDeclarationsBlocks(platform::ide::CodeModule& m) {
    const int n = m.CountOfLines();
    int i = m.CountOfDeclarationLines() + 1;
    // Where the next moved block goes: after the declarations, and after the blocks moved
    // before it (their end markers are comments, which the declaration count leaves out).
    int insertAt = 0;
    while (i <= n) {
        if (!StartsWithNoCase(LineAt(m, i), kBlockStart)) {
            ++i;
            continue;
        }
        int end = 0;
        for (int j = i + 1; j <= n && end == 0; ++j)
            if (StartsWithNoCase(LineAt(m, j), kBlockEnd)) end = j;
        if (end == 0) break;  // no end marker: the rest of the module stays as it is
        const int length = end - i + 1;
        auto block = m.Lines(i, length);
        if (!block || !m.DeleteLines(i, length)) break;
        if (insertAt == 0) insertAt = m.CountOfDeclarationLines() + 1;
        (void)m.InsertLines(insertAt, *block);
        insertAt += length;
        // The block moved ahead of the procedures; the lines after it keep their numbers.
        i += length;
    }
    RemoveRepeatedDeclarations(m);
}

}  // namespace translate
