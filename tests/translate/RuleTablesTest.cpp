// One row per entry of the keyword screen and of the plain substitutions, in exact and in
// other letter case.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>

#include "translate/KeywordScreen.h"
#include "translate/LineText.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "translate/Vb6SyntaxRules.h"

namespace translate {
namespace {

// Checks the translator's line-level tables and rewrites one line at a time, without the pipeline:
// the keyword screen that gives a line a reason number, the list-callback constants, the plain
// substitutions, the TextSet search and the VB6 syntax rewrites. The table tests walk the real
// tables and try their entries both as spelled and with the case of each letter swapped by this
// helper, after a check of the table's size. Rows of kRows are paired with the substitution table
// by position, so both must keep the same order. The other tests cover row order, string literals,
// comments and names longer than a keyword.
std::string ToggleCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // The character functions are undefined for negative values, which a plain char can hold,
        // hence the casts. Anything that is no letter passes through: "DB_OPEN_table" becomes
        // "db_open_TABLE".
        if (std::islower(static_cast<unsigned char>(c)))
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        else if (std::isupper(static_cast<unsigned char>(c)))
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Returns the reason number, 0 when no row marks the line. The attribute flag is thrown away;
// tests that look at it call ScreenLine themselves.
int Screen(const std::string& line) {
    bool attribute = false;
    return ScreenLine(line, attribute);
}

TEST(KeywordScreen, EveryEntryMatchesInItsCaseRule) {
    const auto& list = ScreenKeywords();
    ASSERT_EQ(list.size(), 62u);  // 70 rows less the "Attribute " test and the list-callback constants
    for (const ScreenKeyword& k : list) {
        for (std::string_view spelling : {k.keyword, k.alternative}) {
            // An entry without a second spelling has to be skipped: the line would be "x = y + 1",
            // which holds no keyword and could not give the entry's reason.
            if (spelling.empty()) continue;
            // The spelling follows y without a space, so ".OnClick" gives "x = y.OnClick + 1". An
            // entry that begins with a letter lands inside a longer word and must be caught there
            // too.
            const std::string line = "x = y" + std::string(spelling) + " + 1";
            EXPECT_EQ(Screen(line), k.reasonId) << line;
            const std::string other = "x = y" + ToggleCase(spelling) + " + 1";
            // An entry with exactCase must not match once its case is swapped. This also needs the
            // swapped spelling to match no other row, which a new entry could upset.
            EXPECT_EQ(Screen(other), k.exactCase ? 0 : k.reasonId) << other;
        }
    }
}

TEST(KeywordScreen, OrderAndSpecialRows) {
    // The first matching row decides: "Reports!" (9) before ".OnClick" (12).
    EXPECT_EQ(Screen("Reports!R.Ctl.OnClick = \"\""), 9);
    // ".form" is caught in any case unless the line holds "vb.form".
    EXPECT_EQ(Screen("Dim f As VB.Form"), 0);
    EXPECT_EQ(Screen("Me.sub1.Form.Requery"), 1);
    // ".Format" begins with ".form", so a property that only starts like the keyword is marked as
    // well.
    EXPECT_EQ(Screen("Me.txtDate.Format = \"Short Date\""), 1);
    // An "Attribute " line ends the screen unmarked, unless one of the first seven rows matches.
    bool attribute = false;
    EXPECT_EQ(ScreenLine("Attribute VB_Name = \"Orders\"", attribute), 0);
    EXPECT_TRUE(attribute);
    // The flag is still true from the call before, so the false expected below shows that
    // ScreenLine resets it itself.
    EXPECT_EQ(ScreenLine("Attribute x.AllowEdits", attribute), 1);
    EXPECT_FALSE(attribute);
    // A longer name that begins with a keyword is caught too.
    EXPECT_EQ(Screen("Me.cmdGo.OnClickX = 1"), 12);
    // A member is found at any "." of the line, up to the line's end, but not cut short there.
    EXPECT_EQ(Screen("Me.txt.Undo"), 1);
    // One letter short of ".Undo": the line ends before the keyword is complete, and the
    // comparison must not take that for a match.
    EXPECT_EQ(Screen("Me.txt.Und"), 0);
    EXPECT_EQ(Screen("x = 1"), 0);
}

TEST(KeywordScreen, ListCallbackConstantsBecomeTheirValues) {
    ASSERT_EQ(ListCallbackConstants().size(), 18u);
    for (const ListCallbackConstant& c : ListCallbackConstants()) {
        const std::string name(c.name);
        EXPECT_EQ(ReplaceListCallbackConstants("Case " + name),
                  "Case " + std::string(c.value) + " ' " + name);
        // The comment added at the end uses the table's spelling, not the line's, so both
        // spellings of the input give the same result.
        EXPECT_EQ(ReplaceListCallbackConstants("Case " + ToggleCase(name)),
                  "Case " + std::string(c.value) + " ' " + name);
    }
    // Constants of one line share a single comment, in the order they occur, and it goes ahead of
    // the comment the line already had.
    EXPECT_EQ(ReplaceListCallbackConstants("Case acLBOpen, acLBClose ' open"),
              "Case 1, 8 ' acLBOpen, acLBClose ' open");
    EXPECT_EQ(ReplaceListCallbackConstants("s = \"acLBOpen\" ' acLBEnd"), "s = \"acLBOpen\" ' acLBEnd");
    // Here the whole name has to match, unlike in the keyword screen, which also catches
    // ".OnClickX".
    EXPECT_EQ(ReplaceListCallbackConstants("x = acLBOpenX"), "x = acLBOpenX");
}

TEST(KeywordScreen, OnlyCodeIsScreened) {
    EXPECT_EQ(Screen("MsgBox \"Open the Reports! menu\""), 0);
    EXPECT_EQ(Screen("x = 1 ' Me.AllowEdits"), 0);
    // The colon is part of the comment and starts no new statement, so the code after it is not
    // screened.
    EXPECT_EQ(Screen("x = 1 ' Me.AllowEdits: Me.AllowEdits = False"), 0);
    // The scan goes on behind the literal: the quoted ".Undo" does not count, the member after
    // Then does.
    EXPECT_EQ(Screen("If s = \".Undo\" Then Me.Undo"), 1);
}

struct SubstitutionRow {
    const char* input;
    const char* find;  // the part of the input whose letter case the variants change
    const char* expected;
};

// Row i tests entry i of PlainSubstitutions(). `find` must occur in `input` exactly as spelled
// here, with any leading space or punctuation that belongs to the entry, as in " Form,".
const SubstitutionRow kRows[] = {
    {"Set r = CurrentDB().OpenRecordset(q)", "CurrentDB()", "Set r = db.OpenRecordset(q)"},
    {"x = me.helpfile", "me.helpfile", "x = App.HelpFile"},
    {"Set d = CurrentDb", "CurrentDb", "Set d = db"},
    {"o = DB_OPEN_DYNASET", "DB_OPEN_DYNASET", "o = DBOPENDYNASET"},
    {"o = DB_OPEN_snapshot", "DB_OPEN_snapshot", "o = dbOpenSnapshot"},
    {"o = DB_OPEN_table", "DB_OPEN_table", "o = dbOpenTable"},
    {"o = DB_forwardonly", "DB_forwardonly", "o = dbForwardOnly"},
    {"o = db_sqlpassthrough", "db_sqlpassthrough", "o = dbsqlpassthrough"},
    {"o = db_appendonly", "db_appendonly", "o = dbappendonly"},
    {"o = db_readonly", "db_readonly", "o = dbreadonly"},
    {"o = DB_LANG_GENERAL", "DB_LANG_GENERAL", "o = dbLangGeneral"},
    {"Response = DATA_ERRCONTINUE", "DATA_ERRCONTINUE", "Response = vbDataErrContinue"},
    {"Response = DATA_ERRDISPLAY", "DATA_ERRDISPLAY", "Response = vbDataErrDisplay"},
    {"Set q = d.OpenQueryDef(n)", "OpenQueryDef", "Set q = d.QueryDefs(n)"},
    {"Set r = d.CreateSnapshot(n)", "CreateSnapshot", "Set r = d.OpenRecordset(n)"},
    {"Set r = d.CreateDynaset(n)", "CreateDynaset", "Set r = d.OpenRecordset(n)"},
    {"Dim r As Dynaset", "As Dynaset", "Dim r As Recordset"},
    {"Dim r As Snapshot", "As Snapshot", "Dim r As Recordset"},
    {"dim db as database, r", "dim db as database,", "dim  r"},
    {"dim db as database", "dim db as database", ""},
    {"Dim r, db as database", ", db as database", "Dim r"},
    {"dim db as dao.database, r", "dim db as dao.database,", "dim  r"},
    {"dim db as dao.database", "dim db as dao.database", ""},
    {"Dim r, db as dao.database", ", db as dao.database", "Dim r"},
    {"Set d = dbengine(0)(0)", "dbengine(0)(0)", "Set d = db"},
    {"Set d = DBEngine.Workspaces(0).Databases(0)", "DBEngine.Workspaces(0).Databases(0)", "Set d = db"},
    {"Me.Repaint", ".Repaint", "Me.Refresh"},
    {"t.ControlTipText = s", ".ControlTipText", "t.ToolTipText = s"},
    {"Call f(x, Form, 1)", " Form,", "Call f(x, Me, 1)"},
    {"Call Refill(Form, 1)", "(Form,", "Call Refill(Me, 1)"},
    {"x = [Forms]![A]", "[Forms]", "x = Forms![A]"},
    {"x = Forms.A.B", "Forms.", "x = Forms!A.B"},
    {"Set r = New ADODB.Recordset20)", "ADODB.Recordset20)", "Set r = New ADODB.Recordset)"},
};

TEST(PlainSubstitutions, EveryRowInExactAndOtherCase) {
    const auto& table = PlainSubstitutions();
    // Stops the test before the loop, as kRows is indexed by positions of the table and must not
    // be read past its end.
    ASSERT_EQ(table.size(), std::size(kRows));
    for (std::size_t i = 0; i < table.size(); ++i) {
        const SubstitutionRow& r = kRows[i];
        // Only the lengths are compared, as a sign that the row still faces its own entry:
        // "CurrentDB()" needs an entry of 11 characters.
        EXPECT_EQ(std::string_view(r.find).size(), table[i].find.size()) << "row " << i + 1;
        EXPECT_EQ(ApplyPlainSubstitutions(r.input, false), r.expected) << "row " << i + 1;
        std::string variant = r.input;
        const std::size_t at = variant.find(r.find);
        // replace() would throw on npos, so a row whose `find` is not in its input ends the test
        // here.
        ASSERT_NE(at, std::string::npos);
        // Only the part to be found changes case. The rest of the line is copied to the output as
        // it is and would no longer equal `expected`.
        variant.replace(at, std::strlen(r.find), ToggleCase(r.find));
        EXPECT_EQ(ApplyPlainSubstitutions(variant, false), r.expected) << "row " << i + 1 << ": " << variant;
    }
}

TEST(PlainSubstitutions, ConditionsAndStringLiterals) {
    // Database declarations and engine references stay for an Access data project.
    EXPECT_EQ(ApplyPlainSubstitutions("Dim db As Database, rs As Recordset", true),
              "Dim db As Database, rs As Recordset");
    // The match ends at the comma, so the space behind it stays: "dim " followed by " rs As
    // Recordset" gives two spaces. The lower-case "dim" comes from the replacement, not from the
    // line.
    EXPECT_EQ(ApplyPlainSubstitutions("Dim db As Database, rs As Recordset", false), "dim  rs As Recordset");
    EXPECT_EQ(ApplyPlainSubstitutions("Set d = DBEngine(0)(0)", true), "Set d = DBEngine(0)(0)");
    // " Form," is left alone in a Dim line.
    EXPECT_EQ(ApplyPlainSubstitutions("Dim f As Form, g", false), "Dim f As Form, g");
    // Text inside string literals is left alone; code beside it is replaced.
    EXPECT_EQ(ApplyPlainSubstitutions("MsgBox \"CurrentDb\" & CurrentDb.Name", false),
              "MsgBox \"CurrentDb\" & db.Name");
    // A doubled quote does not end the literal, so the first "Forms." is still text and only the
    // one after the & changes.
    EXPECT_EQ(ApplyPlainSubstitutions("s = \"a \"\"Forms.\"\" b\" & Forms.X.Caption", false),
              "s = \"a \"\"Forms.\"\" b\" & Forms!X.Caption");
    // An unclosed literal protects the rest of the line.
    EXPECT_EQ(ApplyPlainSubstitutions("x = CurrentDb & \"CurrentDb", false), "x = db & \"CurrentDb");
    // The entry with parentheses has to be applied before the plain "CurrentDb", or the line would
    // come out as "db().OpenRecordset".
    EXPECT_EQ(ApplyPlainSubstitutions("Set rs = CurrentDb().OpenRecordset(\"T\", DB_OPEN_DYNASET)", false),
              "Set rs = db.OpenRecordset(\"T\", DBOPENDYNASET)");
}

TEST(TextSet, FindsAnyTextWithoutRegardToCase) {
    // The search ignores word boundaries, so "zzab" holds "ab", but the characters must be
    // adjacent, so "a b" does not.
    const translate::text::TextSet set({"ab", "DoCmd."});
    struct Case {
        const char* line;
        bool holds;
    };
    const Case cases[] = {
        {"", false},          {"a", false},   {"AB", true}, {"x = docmd.Close", true},
        {"x = DoCmd", false},  // the text runs past the line's end
        {"c$", false},         // the same bucket as "ab", other characters
        {"a b", false},       {"zzab", true},
    };
    for (const Case& c : cases) EXPECT_EQ(set.anyIn(c.line), c.holds) << c.line;
}

TEST(Vb6Syntax, DeclarationsAndBangMembers) {
    EXPECT_EQ(
        RewriteForVb6Syntax("Private Declare PtrSafe Function F Lib \"x\" (ByVal h As LongPtr) As LongPtr"),
        "Private Declare Function F Lib \"x\" (ByVal h As Long) As Long");
    EXPECT_EQ(RewriteForVb6Syntax("s = \"LongPtr\" ' LongPtr"), "s = \"LongPtr\" ' LongPtr");
    // A bracketed name with a space becomes a quoted index. One that is a plain name, like
    // rs![Total] further down, keeps its bang and brackets.
    EXPECT_EQ(RewriteForVb6Syntax("Set t = db.TableDefs(rs![Table Name])"),
              "Set t = db.TableDefs(rs(\"Table Name\"))");
    EXPECT_EQ(RewriteForVb6Syntax("Forms![Main Menu]![Sub Form].Requery"),
              "Forms(\"Main Menu\")(\"Sub Form\").Requery");
    // The form's name after Forms becomes an index even without brackets, while the last member
    // keeps its bang.
    EXPECT_EQ(RewriteForVb6Syntax("Forms!Orders!Total = rs!Amount"), "Forms(\"Orders\")!Total = rs!Amount");
    EXPECT_EQ(RewriteForVb6Syntax("x = rs![Total]"), "x = rs![Total]");
    EXPECT_EQ(RewriteForVb6Syntax("MsgBox \"a!b!c\" & rs![A B] ' x![y z]"),
              "MsgBox \"a!b!c\" & rs(\"A B\") ' x![y z]");
    EXPECT_EQ(RewriteForVb6Syntax("'PORTA rs![A B]"), "'PORTA rs![A B]");
    // Neither "!" starts a member here: the first is a type suffix of a, and the bracket after the
    // second is never closed, so the line stays whole.
    EXPECT_EQ(RewriteForVb6Syntax("x = a! + ![Un closed"), "x = a! + ![Un closed");
    // After a dot the brackets go. On Me, characters that cannot stand in a name become
    // underscores, so [Order Date] gives Order_Date and [Event#] gives Event_; on y the name with
    // a space becomes an index instead.
    EXPECT_EQ(RewriteForVb6Syntax("If IsNull(Me.[Order Date]) Or x.[Total] Then y.[A B] = Me.[Event#]"),
              "If IsNull(Me.Order_Date) Or x.Total Then y(\"A B\") = Me.Event_");
    // A statement list ending in a separator loses it; labels and strings keep theirs.
    EXPECT_EQ(RewriteForVb6Syntax("GoSub Done:"), "GoSub Done");
    EXPECT_EQ(RewriteForVb6Syntax("Dim s As String: ' note:"), "Dim s As String ' note:");
    // The colon is what makes this a label; without it VB would read the line as a call of a
    // procedure named Done.
    EXPECT_EQ(RewriteForVb6Syntax("Done:"), "Done:");
    EXPECT_EQ(RewriteForVb6Syntax("s = \"a:\""), "s = \"a:\"");
}

}  // namespace
}  // namespace translate
