// Access expressions of macro conditions and arguments, turned into code that can stand in a
// procedure of the macro module.
//
//   bool ctx = false;
//   ConvertMacroExpr("[txtQty]>10", ctx)   -> ".txtQty > 10 "   (ctx set: a control of the form)
//   ConvertMacroExpr("Fn([a],\"x\")<>1", ctx) -> "Fn(.a, \"x\") <> 1 "
//   ConvertMacroExpr("[Qty] Between 1 And 5", ctx) -> "Eval(\"[Qty] Between 1 And 5\")"
//
// Expressions holding one of the Eval markers ("[Forms].", "[Reports].", " In ", " Between ",
// " Is ", " Not Like ", case-sensitive) are handed to Eval whole; all others are rewritten token by
// token: bracketed names lose their brackets, a name of the calling form gets a "." prefix (it
// resolves inside "With CodeContextObject") and the constants Yes and No become True and False.
// The token form separates tokens by one blank as code is written (none inside "()" pairs, before
// "," or in "<>", "<=", ">=") and ends with one blank. A line break inside a string literal becomes
// `" & vbCrLf & "`; elsewhere line breaks and tabs count as blanks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace macros {

// The converted expression; usesFormContext is set (never cleared) when it names something of
// the calling form. "" for an expression of blanks and line breaks only.
std::string ConvertMacroExpr(std::string_view expr, bool& usesFormContext);

// The next token of expr from pos (0-based, advanced past it); "" when none is left. An
// operator character is a token of its own; a quoted string runs to its closing quote, a
// bracketed name to its "]" and a date literal to its closing "#".
std::string NextExprToken(std::string_view expr, std::size_t& pos);

// Brackets outside quotes removed; quote characters and everything quoted stay.
std::string StripBracketsQuotes(std::string_view token);

// True when text starts with a double or single quote and ends with the same character.
bool IsQuotedText(std::string_view text);

// Every double quote doubled.
std::string DoubleQuotes(std::string_view text);

// A text as a VB string literal: quotes doubled, enclosed in quotes, each line break written as
// `" & vbCrLf & "`.
std::string MacroStringLiteral(std::string_view text);

}  // namespace macros
