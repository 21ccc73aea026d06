#include "translate/LineText.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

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

TextSet::TextSet(const std::vector<std::string_view>& texts) : startingWith_(kBuckets, 0) {
    if (texts.size() > 64) throw std::length_error("a text set holds at most 64 texts");
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].size() < 2) throw std::length_error("a text of a text set has two characters or more");
        folded_.push_back(FoldAscii(texts[i]));
        const auto first = static_cast<unsigned char>(folded_.back()[0]);
        const auto second = static_cast<unsigned char>(folded_.back()[1]);
        startingWith_[bucket(first, second)] |= std::uint64_t{1} << i;
    }
}

bool TextSet::anyIn(std::string_view line) const {
    const unsigned char* lower = vb::foldTable();
    auto fold = [&](std::size_t at) { return lower[static_cast<unsigned char>(line[at])]; };
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        for (std::uint64_t m = startingWith_[bucket(fold(i), fold(i + 1))]; m != 0; m &= m - 1) {
            const std::string& text = folded_[static_cast<std::size_t>(std::countr_zero(m))];
            if (line.size() - i < text.size()) continue;
            // Texts of other beginnings share the bucket: every character is compared.
            std::size_t k = 0;
            while (k < text.size() && fold(i + k) == static_cast<unsigned char>(text[k])) ++k;
            if (k == text.size()) return true;
        }
    }
    return false;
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
