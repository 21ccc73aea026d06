#include "translate/LineText.h"

#include <algorithm>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "vb/Text.h"

namespace translate::text {

namespace {

void Add(ByteSet& set, char c) {
    const auto b = static_cast<unsigned char>(c);
    set[b >> 6] |= std::uint64_t{1} << (b & 63);
}

}  // namespace

FoldedText::FoldedText(std::string_view ascii) : folded_(FoldAscii(ascii)) {
    for (char c : folded_) Add(chars_, c);
}

FoldedLine::FoldedLine(std::string_view line) : folded_(vb::LCase(line)) {
    for (char c : folded_) Add(holds_, c);
}

bool FoldedLine::contains(const FoldedText& sought) const {
    for (std::size_t k = 0; k < holds_.size(); ++k)
        if ((sought.chars()[k] & ~holds_[k]) != 0) return false;
    return folded_.find(sought.text()) != npos;
}

std::string FoldAscii(std::string_view text) {
    std::string f(text);
    for (char& c : f)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    return f;
}

std::string ReplaceNoCase(std::string_view s, std::string_view find, std::string_view replacement) {
    return engine::ReplaceAll(s, find, replacement);
}

std::string ReplaceInCode(std::string_view s, std::string_view find, std::string_view replacement) {
    return engine::vba::ReplaceCode(s, find, replacement);
}

bool ContainsInCode(std::string_view s, std::string_view find) {
    return engine::vba::ContainsCode(s, find);
}

std::size_t CommentStart(std::string_view line) {
    return engine::vba::CommentStart(line);
}

std::size_t FindInCode(std::string_view s, std::string_view needle, std::size_t from) {
    return engine::vba::FindCode(s, needle, from);
}

std::vector<std::string> SplitArguments(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    bool inString = false;
    int depth = 0;
    for (char c : s) {
        if (c == '"') inString = !inString;
        if (!inString) {
            if (c == '(') ++depth;
            if (c == ')' && depth > 0) --depth;
            if (c == ',' && depth == 0) {
                out.push_back(std::move(cur));
                cur.clear();
                continue;
            }
        }
        cur += c;
    }
    out.push_back(std::move(cur));
    return out;
}

bool EndsWithContinuation(std::string_view line) {
    line = TrimBlanks(line);
    if (line.size() < 2 || line.back() != '_') return false;
    const char before = line[line.size() - 2];
    return before == ' ' || before == '\t';
}

}  // namespace translate::text
