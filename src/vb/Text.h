// VB string functions on code-page bytes.
//
// Text is a std::string of bytes in the application's ANSI code page (see vb/Variant.h).
// Positions are 1-based like VB's and held in std::size_t, so texts of any length work;
// 0 means "not found". "Without regard to case" is the code page's case folding, done by
// foldCase() and shared by every comparison here and in the engine.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// How two texts are compared: vbBinaryCompare (byte for byte) or vbTextCompare (case folded).
enum class Compare { Binary = 0, Text = 1 };

// The code page whose case folding applies. 1252 (Western) is the default; 1250 and 1251 are
// known as well; any other code page folds ASCII letters only.
void setCodePage(int codePage);
int codePage();
// The same from a code page's name as the command line takes it ("1251", "CP1251",
// "WINDOWS-1251"): the number at its end. False, and nothing changed, when it names none.
bool setCodePageByName(std::string_view name);

namespace detail {
// The active code page's lower-case table (256 entries), set by setCodePage.
extern std::atomic<const unsigned char*> activeFold;
}  // namespace detail

// The lower-case table of the active code page: foldTable()[c] is foldCase(c). A loop that
// folds many bytes reads it once.
inline const unsigned char* foldTable() {
    return detail::activeFold.load(std::memory_order_acquire);
}

// Lower-case form of one code-page byte (the fold used by every case-insensitive compare).
inline unsigned char foldCase(unsigned char c) {
    return foldTable()[c];
}
// VB LCase / UCase on code-page bytes.
std::string LCase(std::string_view s);
std::string UCase(std::string_view s);

// True when a and b are equal without regard to case.
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const unsigned char* lower = foldTable();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower[static_cast<unsigned char>(a[i])] != lower[static_cast<unsigned char>(b[i])]) return false;
    return true;
}
// True when s begins with prefix, case ignored.
inline bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalsNoCase(s.substr(0, prefix.size()), prefix);
}
// 0-based position of the first occurrence of find at or after from, case ignored; npos when
// there is none (an empty find is found at from when from is within the text).
std::size_t findNoCase(std::string_view text, std::string_view find, std::size_t from = 0);
// StrComp: -1, 0 or 1.
int StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);

// Trim, LTrim, RTrim: remove blanks (character 32) only, never tabs or line breaks.
std::string Trim(std::string_view s);
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
// The text without the blanks and tabs around it (how code and file lines are compared).
inline std::string_view TrimSpace(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// Left, Right, Mid with VB's clamping (never past the text). Mid's start is 1-based; a start
// beyond the text gives "". Start 0 is VB's error 5; here it counts as 1.
std::string Left(std::string_view s, std::size_t length);
std::string Right(std::string_view s, std::size_t length);
std::string Mid(std::string_view s, std::size_t start);
std::string Mid(std::string_view s, std::size_t start, std::size_t length);

// InStr([start,] text, find [, compare]): 1-based position of the first occurrence of find at
// or after start, 0 when none. An empty find gives start (0 when start is past the end + 1).
std::size_t InStr(std::string_view text, std::string_view find, Compare compare = Compare::Binary);
std::size_t InStr(std::size_t start, std::string_view text, std::string_view find,
                  Compare compare = Compare::Binary);

// Replace(text, find, replacement [, start [, count [, compare]]]) as VB: the result begins at
// start; count -1 replaces all. An empty find returns the text from start unchanged. Inserted
// text is never searched again.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    std::size_t start = 1, long count = -1, Compare compare = Compare::Binary);

// Space(n) and String(n, c).
std::string Space(std::size_t n);
std::string String(std::size_t n, char c);

// Chr of a code-page byte.
std::string Chr(int code);

// VB Like is not needed; StartsWith helpers for the common "Left(x, n) = y" tests.
bool startsWith(std::string_view s, std::string_view prefix, Compare compare = Compare::Binary);

// The lines of a text, the one line splitter of the system: a line ends at CR LF, CR or LF; a
// final line end adds no empty line, so an empty text has no lines and "a\r\n" has one. The
// views point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace vb
