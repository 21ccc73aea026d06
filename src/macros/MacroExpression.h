// Access expressions of macro conditions and arguments, turned into code that can stand in a
// procedure of the macro module.
//
//   bool ctx = false;
//   ConvertMacroExpr("[txtQty]>10", ctx)   -> ".txtQty > 10 "   (ctx set: a control of the form)
//   ConvertMacroExpr("Fn([a],\"x\")<>1", ctx) -> "Fn(.a, \"x\") <> 1 "
//   ConvertMacroExpr("[Qty] Between 1 And 5", ctx) -> "(.Qty >= 1 And .Qty <= 5) "
//   ConvertMacroExpr("[Qty] Between 1 And [Max]+1", ctx) -> "Eval(\"[Qty] Between 1 And [Max]+1\")"
//
// Expressions holding one of the Eval markers ("[Forms].", "[Reports].", " In ", " Between ",
// " Is ", " Not Like ", case-sensitive) are handed to Eval whole, which Visual Basic lacks, unless
// the whole expression is one of the shapes that have a Visual Basic form (A Is [Not] Null,
// A Between x And y, A In (x, ...), A Not Like p, with A a reference and x, y, p single values:
// [Qty] Is Null -> IsNull(.Qty)); all others are read through the
// VBA lexer and rewritten piece by piece: a reference (names and bracketed names joined by "!"
// or ".") loses its brackets (a name that is no identifier becomes the converted object's name,
// [Order Date] -> Order_Date), one that starts with a bracketed name other than [Forms],
// [Reports], [Screen] and [Application] names something of the calling form and gets a "."
// prefix (it resolves inside "With CodeContextObject"), and the constants Yes and No become
// True and False. Form, alone or as the root of a reference, is the calling form: [Form].[Dirty]
// -> .Dirty, Form alone -> CodeContextObject. A string in single quotes becomes a string in
// double quotes.
// The token form separates tokens by one blank as code is written (none inside "()" pairs, before
// "," or in "<>", "<=", ">=") and ends with one blank. A line break inside a string literal becomes
// `" & vbCrLf & "`; elsewhere line breaks and tabs count as blanks.
#pragma once

#include <string>
#include <string_view>

namespace macros {

// The converted expression; usesFormContext is set (never cleared) when it names something of
// the calling form. "" for an expression of blanks and line breaks only.
std::string ConvertMacroExpr(std::string_view expr, bool& usesFormContext);

// A reference without its brackets: [Forms]![frmMain]![txtID] -> Forms!frmMain!txtID. A
// bracketed name that is no identifier becomes the name the converted control or form carries
// ([Order Date] -> Order_Date).
std::string ReferenceText(std::string_view reference);

// Every double quote doubled.
std::string DoubleQuotes(std::string_view text);

// A text as a VB string literal: quotes doubled, enclosed in quotes, each line break written as
// `" & vbCrLf & "`.
std::string MacroStringLiteral(std::string_view text);

}  // namespace macros
