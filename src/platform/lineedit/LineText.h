// Small text helpers shared by the line editors (internal to platform/lineedit).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vb/Text.h"

namespace platform::lineedit::detail {

// Without leading and trailing blanks and tabs.
inline std::string_view trimmed(std::string_view s) {
    return vb::TrimSpace(s);
}
// Line equality as the editors use it: blanks and tabs around the text and letter case (the
// code page's case folding) do not count.
bool sameLine(std::string_view a, std::string_view b);
// Index of the first line equal to text (sameLine), or npos.
std::size_t findLine(const std::vector<std::string>& lines, std::string_view text, std::size_t from = 0);
// The lines a text inserts into a file: vb::SplitLines, and after a final line end (or for an
// empty text) one empty line, as VB's Split at the line ends gives them.
std::vector<std::string> textLines(std::string_view text);
// An ASCII letter folded to lower case; other bytes as they are.
inline char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// startsWithWord once the first characters are known to agree.
bool startsWithWordFrom(std::string_view s, std::string_view w);
// Does s (already trimmed) start with the word w, without regard to case? A word ends at a
// character that is not a letter, digit or "_".
inline bool startsWithWord(std::string_view s, std::string_view w) {
    if (s.size() < w.size()) return false;
    // The words looked for are ASCII: a line whose first character is another ASCII character
    // is told apart here, without the code page's comparison (most lines of a file are).
    if (!w.empty() && static_cast<unsigned char>(s[0]) < 0x80 && asciiLower(s[0]) != asciiLower(w[0]))
        return false;
    return startsWithWordFrom(s, w);
}
// The statement with leading Public/Private/Friend/Static/Global words removed.
std::string_view withoutModifiers(std::string_view s);
// Can a line whose text (without leading blanks) starts with c open a procedure? Every word a
// procedure header can start with (Public, Private, Friend, Static, Global, Sub, Function,
// Property) starts with one of these letters; a byte outside ASCII is left to the full test.
inline bool mayOpenProcedure(char c) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    c = asciiLower(c);
    return c == 'p' || c == 'f' || c == 's' || c == 'g';
}
// The line opens a Sub, Function or Property procedure (not a Declare line).
bool opensProcedure(std::string_view line);
// The line closes a procedure: "End Sub", "End Function" or "End Property".
bool closesProcedure(std::string_view line);

}  // namespace platform::lineedit::detail
