// Text helpers every converter uses: the identifier cleaner through which every generated name
// passes, two replace-alls, file-name and path helpers, scanners that pick an identifier or a
// reference out of a line of Access code, a field splitter, a null default and a small sort.
//
// They work on code-page bytes (one byte is one character) and hold no state. Texts of any
// length work: positions are std::size_t, not 16-bit. Character classes are decided on the
// byte's code in the code page:
//   letter            "A".."Z", "a".."z"
//   identifier char   letter, digit, "_", or any code of 129 or more
//   cleaner-kept      letter, digit, or any code of 129 or more (MakeIdentifier only)
// Comparisons "without regard to case" use vb::foldCase, exact ones compare bytes.
//
// Routines that cannot do their job on an invalid argument (an empty text where one is needed, a
// start below 1) return a vb::Result with error 5 (invalid procedure call); the caller's
// statement then has no effect.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vb/Result.h"
#include "vb/Variant.h"

namespace engine {

inline bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}
inline bool isIdentifierChar(unsigned char c) {
    return isLetter(c) || isDigit(c) || c == '_' || c >= 129;
}

// Every character that is not cleaner-kept becomes "_", then all leading "_" are removed:
// "Order Details" -> "Order_Details", "__x" -> "x", "2nd Field" -> "2nd_Field"; a name made only of
// replaced characters gives "".
std::string MakeIdentifier(std::string_view Text);
// Text for an HTML page: &, <, > and " escaped; with lineBreaks, a line end becomes <br>.
std::string HtmlText(std::string_view text, bool lineBreaks = false);

// Every occurrence of Find (compared without regard to case) replaced by Replacement, the search
// going on after the inserted text, so a Replacement that contains Find ends after one pass.
// "" for an empty Text; an empty Find returns Text unchanged.
std::string ReplaceAll(std::string_view Text, std::string_view Find, std::string_view Replacement);

// VB's Replace from position 1, every occurrence, without regard to case.
std::string ReplaceText(std::string_view Text, std::string_view Find, std::string_view Replacement);

// Each of \ / : * ? " < > | becomes "_"; blanks and dots stay. "" for an empty Text.
std::string SafeFileName(std::string_view Text);

// The text after the last "\"; Path itself when it holds none; "" when Path ends with "\".
std::string FileNameFromPath(std::string_view Path);

// Field number Index (1-based) of Text split at Delimiter (exact comparison); "" when there is no
// such field, when Index is below 1 and for an empty field. GetPiece("0;1", 3, ";") is "".
std::string GetPiece(std::string_view Text, long Index, std::string_view Delimiter);

// The longest prefix of identifier characters. Error 5 for an empty Text.
vb::Result<std::string> LeadingIdentifier(std::string_view Text);

// The run of identifier characters that ends at the next-to-last character (the last one is the
// separator after the identifier and is never examined); "" when the last character is a blank.
// Error 5 for a Text shorter than two characters that does not end in a blank.
vb::Result<std::string> TrailingIdentifier(std::string_view Text);

// The leading reference expression: identifier characters and ".", then at most one
// parenthesised argument list (double quotes allowed inside); the first ")" ends it.
// Error 5 for an empty Text.
vb::Result<std::string> LeadingReference(std::string_view Text);

// True when the first character is a letter ("A".."Z", "a".."z"); False for "".
bool StartsWithLetter(std::string_view Text);

}  // namespace engine
