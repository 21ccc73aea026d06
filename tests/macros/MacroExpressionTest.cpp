// Macro expressions: the token form with its form-context marks, the Eval form, quoting and line
// breaks, one row per case.
#include <gtest/gtest.h>

#include "macros/MacroExpression.h"

namespace macros {
namespace {

struct ExprCase {
    const char* expr;
    const char* converted;
    bool formContext;
};

TEST(MacroExpression, ConvertsTokenByTokenOrThroughEval) {
    const ExprCase cases[] = {
        {"[txtQty]>10", ".txtQty > 10 ", true},
        {"[Forms]![frmMain]![txtID]=5", "Forms!frmMain!txtID = 5 ", false},
        {"[Paid]=Yes", ".Paid = True ", true},
        {"Not [Visible]", "Not .Visible ", true},
        {"[Screen].[ActiveControl]", "Screen.ActiveControl ", false},
        {"[Application].[UserControl]", "Application.UserControl ", false},
        // Form is the form that runs the macro.
        {"Not [Form].[NewRecord]", "Not .NewRecord ", true},
        {"ShowHelp(Form.HelpContextId)", "ShowHelp(.HelpContextId) ", true},
        {"Refresh(Form)", "Refresh(CodeContextObject) ", true},
        {"[Forms]![Form]", "Forms!Form ", false},
        {"FormName", "FormName ", false},
        {"[No]", ".False ", true},
        {"No", "False ", false},
        {"no", "no ", false},
        // Calls, argument lists and two-character operators are written as code is.
        {"CurrentUser()=\"Owner\"", "CurrentUser() = \"Owner\" ", false},
        {"Fn([a] , \"x\")<>1", "Fn(.a, \"x\") <> 1 ", true},
        {"[a]<=[b] Or [c]>=2", ".a <= .b Or .c >= 2 ", true},
        {"[Date]>#1/31/2000#", ".Date > #1/31/2000# ", true},
        {"Dir(\"C:\\Data\\x.mdb\")<>\"\"", "Dir(\"C:\\Data\\x.mdb\") <> \"\" ", false},
        // A quoted literal keeps its brackets and its doubled quotes and stays one token.
        {"[Name]=\"[x] \"\"y\"\"\"", ".Name = \"[x] \"\"y\"\"\" ", true},
        // Strings in single quotes are strings, never comments.
        {"[Status]='Open' And [Note]<>'it''s \"x\"'", ".Status = \"Open\" And .Note <> \"it's \"\"x\"\"\" ",
         true},
        {"'[a]", "\"[a]\" ", false},
        // References keep their members; a call's result keeps its member.
        {"Forms(\"f\").[Name]", "Forms(\"f\").Name ", false},
        {"[Order Date]>=#1/1/2000# And [x]&\"a, b\"", ".Order_Date >= #1/1/2000# And .x & \"a, b\" ", true},
        // Eval markers are case-sensitive; the shapes with a Visual Basic form get it, the whole
        // text of any other goes to Eval, quotes doubled.
        {"[Qty] Between 1 And 5", "(.Qty >= 1 And .Qty <= 5) ", true},
        {"[Qty] Is Null", "IsNull(.Qty) ", true},
        {"[Forms]![f]![x] Is Not Null", "Not IsNull(Forms!f!x) ", false},
        {"[Kind] In (\"a\",'b',3)", "(.Kind = \"a\" Or .Kind = \"b\" Or .Kind = 3) ", true},
        {"[Name] Not Like \"A*\"", "Not (.Name Like \"A*\") ", true},
        {"[Qty] Between 1 And [Max]+1", "Eval(\"[Qty] Between 1 And [Max]+1\")", false},
        {"[Kind] In (1,)", "Eval(\"[Kind] In (1,)\")", false},
        {"[Forms].[f].[x]=\"a\"", "Eval(\"[Forms].[f].[x]=\"\"a\"\"\")", false},
        {"[Forms].[f].[x] Is Null", "Eval(\"[Forms].[f].[x] Is Null\")", false},
        {"Null Is Null", "Eval(\"Null Is Null\")", false},
        {"[Qty] between 1 and 5", ".Qty between 1 and 5 ", true},
        {"[x] in (1,2)", ".x in (1, 2) ", true},
        {"Not ([a] Or [b])", "Not (.a Or .b) ", true},
        // Blank expressions; tabs and line breaks outside strings are blanks.
        {"", "", false},
        {" \t\r\n ", "", false},
        {"[a]\t=\r\n1", ".a = 1 ", true},
        // A line break inside a string literal is written as a concatenation.
        {"MsgBox(\"one\r\ntwo\")", "MsgBox(\"one\" & vbCrLf & \"two\") ", false},
    };
    for (const ExprCase& c : cases) {
        bool ctx = false;
        EXPECT_EQ(ConvertMacroExpr(c.expr, ctx), c.converted) << c.expr;
        EXPECT_EQ(ctx, c.formContext) << c.expr;
    }
}

TEST(MacroExpression, QuotingHelpers) {
    EXPECT_EQ(ReferenceText("[Forms]![frm Main]![txtID].[Value]"), "Forms!frm_Main!txtID.Value");
    EXPECT_EQ(ReferenceText("[2nd]![a"), "2nd!a");
    EXPECT_EQ(DoubleQuotes("a\"b"), "a\"\"b");
    EXPECT_EQ(MacroStringLiteral("say \"hi\"\r\nbye\rnow"),
              "\"say \"\"hi\"\"\" & vbCrLf & \"bye\" & vbCrLf & \"now\"");
    EXPECT_EQ(MacroStringLiteral(""), "\"\"");
}

}  // namespace
}  // namespace macros
