// Small text operations the translator applies to one code line: case-insensitive tests and
// searches, replacement of every occurrence, trimming, and scanners of code lines. Text is bytes
// in the application's code page; "without regard to case" is vb::foldCase, the code page's fold.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Text.h"

namespace translate::text {

inline constexpr std::size_t npos = std::string_view::npos;

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return vb::equalsNoCase(a, b);
}
inline bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return vb::startsWithNoCase(s, prefix);
}
inline bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && vb::equalsNoCase(s.substr(s.size() - suffix.size()), suffix);
}
// Position of the first occurrence of needle at or after from, ignoring case; npos when absent.
inline std::size_t FindNoCase(std::string_view s, std::string_view needle, std::size_t from = 0) {
    return vb::findNoCase(s, needle, from);
}
inline bool ContainsNoCase(std::string_view s, std::string_view needle) {
    return vb::findNoCase(s, needle) != npos;
}
inline bool Contains(std::string_view s, std::string_view needle) {
    return s.find(needle) != npos;
}

// A set of byte values, one bit each.
using ByteSet = std::array<std::uint64_t, 4>;

// An ASCII text sought in folded lines: folded once (FoldAscii), with the characters it holds.
class FoldedText {
public:
    explicit FoldedText(std::string_view ascii);
    const std::string& text() const { return folded_; }
    const ByteSet& chars() const { return chars_; }

private:
    std::string folded_;
    ByteSet chars_{};
};

// A line folded once for many case-blind searches of ASCII texts, whose fold is the same in every
// code page. It knows which characters the line holds: a sought text with a character the line
// lacks is passed over without a search.
class FoldedLine {
public:
    explicit FoldedLine(std::string_view line);
    // Whether the line holds the text.
    bool contains(const FoldedText& sought) const;

private:
    std::string folded_;
    ByteSet holds_{};
};
// An ASCII text folded as FoldedLine folds a line: A-Z become a-z.
std::string FoldAscii(std::string_view text);

// ASCII texts of two characters or more (at most 64), sought together in one pass over a line
// without regard to case, as FoldedLine seeks them: each place of the line is tried only for the
// texts that begin with the two characters found there.
class TextSet {
public:
    explicit TextSet(const std::vector<std::string_view>& texts);
    // Whether the line holds any of the texts.
    bool anyIn(std::string_view line) const;

private:
    static constexpr std::size_t kBuckets = 1024;
    static std::size_t bucket(unsigned char first, unsigned char second) {
        return (first * 31u + second) % kBuckets;
    }
    std::vector<std::string> folded_;
    std::vector<std::uint64_t> startingWith_;  // per bucket, one bit per text whose start falls in it
};

// Every occurrence of find replaced, case ignored, left to right; the search resumes after the
// inserted text, so a replacement is never searched again. An empty find changes nothing.
std::string ReplaceNoCase(std::string_view s, std::string_view find, std::string_view replacement);
// The same, but only in the line's code (outside string literals, bracketed names, date literals
// and the trailing comment) and only where the find text stands on name boundaries, so a name
// inside a longer name is not touched (engine::vba::ReplaceCode).
std::string ReplaceInCode(std::string_view s, std::string_view find, std::string_view replacement);
// Whether a find text occurs in the line's code on name boundaries, case ignored.
bool ContainsInCode(std::string_view s, std::string_view find);

// Leading and trailing blanks and tabs removed.
// Whether name is one of list, without regard to case.
inline bool InList(std::string_view name, std::span<const std::string_view> list) {
    return std::any_of(list.begin(), list.end(), [&](std::string_view n) { return EqualsNoCase(n, name); });
}

// A piece of a line replaced by other text: `len` characters from `pos` become `text`.
struct LineEdit {
    std::size_t pos, len;
    std::string text;
};

// The line with its edits made; the edits stand in the order of the line and do not overlap.
inline std::string ApplyEdits(std::string_view line, const std::vector<LineEdit>& edits) {
    std::string out;
    std::size_t done = 0;
    for (const LineEdit& e : edits) {
        out.append(line.substr(done, e.pos - done));
        out += e.text;
        done = e.pos + e.len;
    }
    out.append(line.substr(done));
    return out;
}

inline std::string_view TrimBlanks(std::string_view s) {
    return vb::TrimSpace(s);
}

// The position where a line's trailing comment starts, or the line's length when it has none.
std::size_t CommentStart(std::string_view line);

// The position of the first occurrence of needle (case ignored) at or after from that lies in
// code, on name boundaries (engine::vba::FindCode); npos when there is none.
std::size_t FindInCode(std::string_view s, std::string_view needle, std::size_t from = 0);

// Splits an argument list at the commas that stand outside string literals and parentheses.
std::vector<std::string> SplitArguments(std::string_view s);

// Whether a code line, read as a statement, ends with the continuation " _".
bool EndsWithContinuation(std::string_view line);

}  // namespace translate::text
