// The VBA line lexer: token kinds, the comment, continuations, code-only search and replace,
// statement splitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/VbaLexer.h"

namespace engine::vba {
namespace {

// Writes a line's tokens as "letter:text" pairs with blanks between them, so a whole token list
// compares as one string. A token takes its text from the line it was cut from, so the same line
// must be passed to text().
std::string Kinds(std::string_view line) {
    std::string s;
    for (const Token& t : Tokenize(line).list) {
        // Indexed by the token kind's number, so the letters must stand in the order of the
        // enumerators. A kind added to the lexer needs its letter here, or the index runs past the
        // array.
        static constexpr const char* kName[] = {"N", "B", "#", "D", "S", "Y", "C"};
        if (!s.empty()) s += ' ';
        s += kName[static_cast<int>(t.kind)];
        s += ':';
        s.append(t.text(line));
    }
    return s;
}

// Covers characters with several meanings: an apostrophe inside a string or brackets starts no
// comment, "#" is a date mark or a plain symbol as in "Print #1", and type suffixes stay with
// their name or number. An unclosed string runs to the end of the line.
TEST(VbaLexer, TokenKinds) {
    struct Case {
        const char* line;
        const char* kinds;
    } cases[] = {
        {"x = Me![Order Date] & \"a'b\" ' note", "N:x Y:= N:Me Y:! B:[Order Date] Y:& S:\"a'b\" C:' note"},
        {"s = \"say \"\"hi\"\"\"", "N:s Y:= S:\"say \"\"hi\"\"\""},
        {"If d >= #1/2/2000# Then", "N:If N:d Y:>= D:#1/2/2000# N:Then"},
        {"Print #1, x", "N:Print Y:# #:1 Y:, N:x"},
        {"n = &HFF& + 1.5E3 + .5", "N:n Y:= #:&HFF& Y:+ #:1.5E3 Y:+ #:.5"},
        {"a$ = Left$(b, 2): Rem done", "N:a$ Y:= N:Left$ Y:( N:b Y:, #:2 Y:) Y:: C:Rem done"},
        {"Call f(x:=1) <> y", "N:Call N:f Y:( N:x Y::= #:1 Y:) Y:<> N:y"},
        {"s = \"open", "N:s Y:= S:\"open"},
        {"Remark = 1", "N:Remark Y:= #:1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Kinds(c.line), c.kinds) << c.line;
}

TEST(VbaLexer, CommentAndContinuation) {
    EXPECT_EQ(CommentStart("x = \"it's\" ' a"), 11u);
    // Without a comment the result is the line's length, here 10, and not npos.
    EXPECT_EQ(CommentStart("x = [it's]"), 10u);
    EXPECT_EQ(CommentStart("Rem all"), 0u);
    // Rem begins a comment only where a statement begins.
    EXPECT_EQ(CommentStart("  rem all"), 2u);
    EXPECT_EQ(CommentStart("x = 1: Rem done"), 7u);
    EXPECT_EQ(CommentStart("Remove = 1"), 10u);
    EXPECT_EQ(CommentStart("x = Rem"), 7u);
    // A continuation needs a blank before the underscore. In "a_" it belongs to the name, and
    // inside a comment it is text.
    EXPECT_TRUE(Tokenize("s = \"a\" & _").continued);
    EXPECT_FALSE(Tokenize("x = a_").continued);
    EXPECT_FALSE(Tokenize("x = 1 ' see _").continued);
    // The mask keeps the line's length, so a position found in it is valid in the line itself.
    // Quotes stay, while the string's content and the comment turn to blanks.
    EXPECT_EQ(CodeMask("MsgBox \"Restart\" ' Application"), "MsgBox \"       \"              ");
    EXPECT_EQ(CodeMask("a: Rem x"), "a:      ");
    EXPECT_EQ(CodeMask("Rem x"), "     ");
    EXPECT_EQ(CodeMask("x = [a b] + #1/2/2000#"), "x = [a b] + #1/2/2000#");

    const std::vector<std::string_view> lines = {"DoCmd.OpenForm \"a\", _", "   acNormal, _", "  , \"id=1\"",
                                                 "x = 1"};
    std::size_t used = 0;
    // The underscores go and the indentation shrinks to one blank. The count of lines taken comes
    // back in used, so index 3 is where the next statement starts.
    EXPECT_EQ(JoinContinued(lines, 0, used), "DoCmd.OpenForm \"a\", acNormal, , \"id=1\"");
    EXPECT_EQ(used, 3u);
    EXPECT_EQ(JoinContinued(lines, 3, used), "x = 1");
    EXPECT_EQ(used, 1u);
}

// A match must be a whole name outside strings, comments and dates, in any case: ".Repaint" skips
// ".RepaintObject", and "Forms" is not found inside "[Order Forms]".
TEST(VbaLexer, CodeSearchKeepsStringsCommentsAndLongerNames) {
    struct Case {
        const char* line;
        const char* find;
        const char* replacement;
        const char* out;
    } cases[] = {
        {"If CurrentDb Is Nothing Then ' CurrentDb", "CurrentDb", "db", "If db Is Nothing Then ' CurrentDb"},
        {"s = \"CurrentDb\" & MyCurrentDb & CurrentDbX", "CurrentDb", "db",
         "s = \"CurrentDb\" & MyCurrentDb & CurrentDbX"},
        {"DoCmd.RepaintObject: Me.Repaint", ".Repaint", ".Refresh", "DoCmd.RepaintObject: Me.Refresh"},
        {"x = [Forms] & [My Forms]", "[Forms]", "Forms", "x = Forms & [My Forms]"},
        {"x = [Order Forms].y", "Forms", "F", "x = [Order Forms].y"},
        {"Set rs = CURRENTDB.OpenRecordset(\"a\")", "currentdb", "db", "Set rs = db.OpenRecordset(\"a\")"},
        {"d = #1/1/2000#", "1", "2", "d = #1/1/2000#"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceCode(c.line, c.find, c.replacement), c.out) << c.line;
    // The x inside the string, at position 5, is passed over for the one at 10.
    EXPECT_EQ(FindCode("a = \"x\" & x", "x"), 10u);
    EXPECT_EQ(FindCode("a = \"x\" ' x", "x"), std::string_view::npos);
}

// An If keeps the rest of its line, since the colons after Then separate statements that belong to
// it. A label keeps its colon, and ":=" or a colon in a string splits nothing.
TEST(VbaLexer, SplitStatements) {
    using V = std::vector<std::string>;
    struct Case {
        const char* line;
        V out;
    } cases[] = {
        {"x = 1", {"x = 1"}},
        {"Private Sub frmData_Current(): ItemSelect frmData.txtIdx: End Sub",
         {"Private Sub frmData_Current()", "ItemSelect frmData.txtIdx", "End Sub"}},
        {"With Controls(\"cmd\" & n): .Top = y: End With ' place",
         {"With Controls(\"cmd\" & n)", ".Top = y", "End With ' place"}},
        {"If x Then: Err.Raise 5: y = 1", {"If x Then: Err.Raise 5: y = 1"}},
        {"a = 1: If x Then b = 2: c = 3 Else d = 4", {"a = 1", "If x Then b = 2: c = 3 Else d = 4"}},
        {"If x Then ' a: b", {"If x Then ' a: b"}},
        {"Done: Exit Sub", {"Done:", "Exit Sub"}},
        {"Done:", {"Done:"}},
        {"MsgBox \"a: b\": Beep", {"MsgBox \"a: b\"", "Beep"}},
        {"f x:=1, y:=2", {"f x:=1, y:=2"}},
        {"Case 1: x = 2", {"Case 1", "x = 2"}},
        {"GoSub Done:", {"GoSub Done"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitStatements(c.line), c.out) << c.line;
}

TEST(VbaLexer, SingleLineIf) {
    SingleLineIf p;
    // An assertion, because the checks below read the parts this call fills in.
    ASSERT_TRUE(SplitSingleLineIf("If f(a, b) Then x = 1: y = \"a: b\" Else z = 2 ' note", p));
    EXPECT_EQ(p.header, "If f(a, b) Then");
    EXPECT_EQ(p.thenPart, (std::vector<std::string>{"x = 1", "y = \"a: b\""}));
    EXPECT_TRUE(p.hasElse);
    EXPECT_EQ(p.elsePart, std::vector<std::string>{"z = 2"});
    EXPECT_EQ(p.comment, "' note");
    EXPECT_FALSE(SplitSingleLineIf("If x Then ' block", p));
    // A nested If is refused: in VB the Else would belong to the inner If, not to the outer one.
    EXPECT_FALSE(SplitSingleLineIf("If a Then If b Then c Else d", p));
    EXPECT_FALSE(SplitSingleLineIf("x = 1", p));
}

}  // namespace
}  // namespace engine::vba
