// VB6 reads no source line longer than 1,023 characters and no statement continued more than
// 24 times. SplitLongStatement lays a generated statement out within both limits:
//
//   SplitLongStatement("s = \"<2,000 characters>\" ' note")
//   // { "s = \"<first part>\" & _", "    \"<second part>\" ' note" }
//
// The statement is broken between tokens with " _" continuations; a string literal too long for
// one line is cut into pieces joined by "&" (never inside a doubled quote); the trailing comment
// stays behind the last line, or follows on comment lines of its own when it does not fit. A
// statement that would need more than 24 continuations is built over several statements: an
// assignment as "x = part" then "x = x & part", a Const as Const pieces joined by "&". A comment
// line is cut into several comment lines. Lines within the limit come back unchanged.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::vba {

inline constexpr std::size_t kMaxLineLength = 1023;
inline constexpr int kMaxContinuations = 24;

std::vector<std::string> SplitLongStatement(std::string_view line, std::size_t limit = kMaxLineLength);

// The same over a whole text of CR LF lines: every line longer than the limit is laid out again;
// lines that continue a statement (the line before ends with " _") are left as they are.
std::string SplitLongLines(std::string_view text, std::size_t limit = kMaxLineLength);

// The same over a text whose lines stand at their final indentation: a statement with a line
// longer than the limit is laid out again, all its continued lines together, at the blanks its
// first line stands at, its continuation lines one level (four blanks) deeper. Every other line
// comes back unchanged.
std::string SplitLongIndentedLines(std::string_view text, std::size_t limit = kMaxLineLength);

}  // namespace engine::vba
