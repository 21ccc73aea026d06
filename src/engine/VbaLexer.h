// One lexer for a line of VBA code, shared by the code translator, the form code generator and
// the macro converter, so every rule that rewrites code sees the same tokens: names, bracketed
// names, numbers, date literals, string literals, symbols and the trailing comment. Whatever a
// rule does, it touches code tokens only; strings and the comment pass through as they stand.
//
//   auto toks = vba::Tokenize("x = Me![Order Date] & \"a'b\" ' note");
//   // Name x, Symbol =, Name Me, Symbol !, Bracket [Order Date], Symbol &, String "a'b", Comment
//   std::string s = vba::ReplaceCode("If CurrentDb Is Nothing Then ' CurrentDb", "CurrentDb", "db");
//   // "If db Is Nothing Then ' CurrentDb"
//
// Text is code-page bytes; a name is a run of identifier characters (letters, digits, "_", codes
// of 129 and above) with an optional type suffix "$" or "%". A "!" or "." before a name is a
// Symbol: whether the name is a member is for the rule to read from the token before it. A line
// ending in " _" is continued: Tokenize leaves the "_" out and says so; JoinContinued builds the
// logical line from its physical lines. An unclosed string or bracket runs to the end of the line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Text.h"

namespace engine::vba {

enum class Tok : std::uint8_t {
    Name,     // identifier or keyword, with its type suffix
    Bracket,  // [any name], brackets included
    Number,   // 12, 1.5E3, &HFF, &O17, with a type suffix
    Date,     // #1/2/2000#
    String,   // "text", quotes included, "" inside
    Symbol,   // one operator or punctuation character, or <=, >=, <>, :=
    Comment,  // from the apostrophe (or a Rem statement) to the end of the line
};

struct Token {
    Tok kind = Tok::Symbol;
    std::size_t pos = 0;
    std::size_t len = 0;
    std::size_t end() const { return pos + len; }
    std::string_view text(std::string_view line) const { return line.substr(pos, len); }
};

struct Tokens {
    std::vector<Token> list;
    std::size_t codeEnd = 0;  // where the trailing comment starts (the line's length without one)
    bool continued = false;   // the line ends with the continuation " _"
};

Tokens Tokenize(std::string_view line);
// The same into `out`, whose room is kept: a loop over many lines tokenizes into one Tokens.
void Tokenize(std::string_view line, Tokens& out);

// Whether the token is the symbol c, or a name equal to word without regard to case. Inline: the
// rules ask them of nearly every token.
inline bool IsSymbol(std::string_view line, const Token& t, char c) {
    return t.kind == Tok::Symbol && t.len == 1 && line[t.pos] == c;
}
inline bool IsWord(std::string_view line, const Token& t, std::string_view word) {
    return t.kind == Tok::Name && t.len == word.size() && vb::equalsNoCase(t.text(line), word);
}

// Where the trailing comment starts: an apostrophe outside strings, brackets and date literals,
// or a Rem statement; the line's length when there is none.
std::size_t CommentStart(std::string_view line);

// The line's code with every string literal's contents and the comment blanked (same length as
// the line), for searches that must not see text inside strings.
std::string CodeMask(std::string_view line);

// Where a needle may stand: anywhere in code, or only as a name of its own, not as the member
// of an object (not after "." or "!": Forms the collection, not db.Containers!Forms).
enum class Place { Anywhere, NotMember };

// Position of the first occurrence of needle (case ignored) at or after from that lies in code
// (outside strings, bracketed names, date literals and the comment) and stands on name
// boundaries: a needle that starts with a name character has none before it, one that ends with
// a name character has none after it. npos when there is none.
std::size_t FindCode(std::string_view line, std::string_view needle, std::size_t from = 0,
                     Place place = Place::Anywhere);
inline bool ContainsCode(std::string_view line, std::string_view needle, Place place = Place::Anywhere) {
    return FindCode(line, needle, 0, place) != std::string_view::npos;
}

// Every FindCode occurrence replaced, left to right; the inserted text is not searched again.
std::string ReplaceCode(std::string_view line, std::string_view needle, std::string_view replacement,
                        Place place = Place::Anywhere);

// The statements of a line joined by ":" separators, each trimmed, the trailing comment kept on
// the last one. A single-line If (If c Then s1: s2 [Else s3]) stays one statement; a line label
// ("Done:") is a statement of its own. A line with no separator gives one piece.
std::vector<std::string> SplitStatements(std::string_view line);

// A single-line If taken apart: "If c Then s1: s2 Else s3 ' note" gives the header "If c Then",
// the statements of each branch and the comment. False for anything else, and for a single-line
// If that holds another If (whose Else would be ambiguous).
struct SingleLineIf {
    std::string header;  // "If <condition> Then"
    std::vector<std::string> thenPart;
    std::vector<std::string> elsePart;
    bool hasElse = false;
    std::string comment;
};
bool SplitSingleLineIf(std::string_view statement, SingleLineIf& out);

// The logical line that starts at lines[first]: the physical lines joined at every continuation
// " _" (each piece trimmed, joined with one blank). `used` receives the number of lines read.
std::string JoinContinued(const std::vector<std::string_view>& lines, std::size_t first, std::size_t& used);

}  // namespace engine::vba
