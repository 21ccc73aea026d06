// Tables of single code lines through the whole rule pipeline: the Application and DoCmd rules,
// the form-object rules, domain functions and form references, and whole-file cases for the
// closing additions and the post-processing pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/VbaLexer.h"
#include "translate/ActionQueryRules.h"
#include "translate/FindCriteria.h"
#include "translate/PostProcessing.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

// Splits at CR LF and drops the text after the last one, so two terminated lines give two entries
// while an unterminated tail is lost. Empty lines stay as empty strings, which matters because
// some rules replace a statement with an empty line. After a match the search resumes two
// characters on, past both line-end characters.
std::vector<std::string> SplitCrLf(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i; (i = s.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(s.substr(start, i - start));
    return out;
}

// Ends each line with CR LF, the last one too, which makes it the inverse of SplitCrLf for lines
// that hold no line end themselves. An empty list gives empty text.
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) (s += l) += "\r\n";
    return s;
}

// Describes the surroundings of the code under test. Left empty, it means the form Orders with no
// controls, no known forms and no lookups. The hook in more runs after the options, the log and
// the form list are set, so it can add to them or replace them.
struct RunSetup {
    CodeKind kind = CodeKind::Form;
    TranslationOptions options;
    std::vector<std::string> formList;
    std::function<void(TranslationContext&)> more;
    std::vector<std::string> layout;  // control blocks of the form Orders
};

struct LineResult {
    std::vector<std::string> lines;  // what the procedure body became
    RecordingTranslationLog log;
    TranslationContext ctx;
};

// Translates `body` inside a procedure of the form (or module) Orders.
LineResult RunBody(const std::vector<std::string>& body, const RunSetup& setup = {}) {
    LineResult r;
    r.ctx.options = setup.options;
    r.ctx.log = &r.log;
    r.ctx.FormList = setup.formList;
    if (setup.more) setup.more(r.ctx);
    std::vector<std::string> in;
    // A form gets a designer block with its layout lines before the procedure, because rules look
    // there for controls and data controls. For a module the layout is left out of the text, even
    // when the setup has one.
    if (setup.kind == CodeKind::Form) {
        in = {"VERSION 5.00", "Begin VB.Form Orders"};
        in.insert(in.end(), setup.layout.begin(), setup.layout.end());
        in.push_back("End");
    }
    in.push_back("Private Sub Work()");
    in.insert(in.end(), body.begin(), body.end());
    in.push_back("End Sub");
    // Built once and shared by the calls of this helper; the context is new for each call, so
    // flags, log rows and declarations from one body do not reach the next.
    static const RulePipeline pipeline = MakeStandardPipeline();
    const auto out = SplitCrLf(TranslateText(Join(in), setup.kind, "Orders", pipeline, r.ctx));
    // Keeps just the lines between the unchanged procedure header and End Sub. Text the translator
    // puts before or after the procedure is left out, and a body that itself holds End Sub closes
    // the collection there.
    bool inside = false;
    for (const auto& l : out) {
        if (l == "Private Sub Work()")
            inside = true;
        else if (l == "End Sub")
            inside = false;
        else if (inside)
            r.lines.push_back(l);
    }
    return r;
}

// One line of Access code with the lines expected in its place. The list may hold one line,
// several, or a single empty string where the statement disappears; translated is compared only
// when reason is not 0.
struct Row {
    const char* in;
    std::vector<std::string> out;
    int reason;              // 0: no report row
    const char* translated;  // TranslatedLine of the row
};

// Translates each row in a procedure of its own and compares the body, then the report. A reason
// of 0 demands an empty report, another value exactly one report row with that reason, text and
// routine. The input line is attached to the messages because a table holds many rows.
void CheckRows(const std::vector<Row>& rows, const RunSetup& setup) {
    for (const Row& row : rows) {
        LineResult r = RunBody({row.in}, setup);
        EXPECT_EQ(r.lines, row.out) << row.in;
        if (row.reason == 0) {
            EXPECT_TRUE(r.log.reportRows.empty()) << row.in;
        } else {
            EXPECT_EQ(r.log.reportRows.size(), 1u) << row.in;
            // The count check above does not stop the test, so the row is skipped here before
            // element 0 is read from an empty report.
            if (r.log.reportRows.size() != 1) continue;
            EXPECT_EQ(r.log.reportRows[0].ReasonID, row.reason) << row.in;
            EXPECT_EQ(r.log.reportRows[0].TranslatedLine, row.translated) << row.in;
            // The routine is recorded as the header up to and including the opening bracket, so
            // Private Sub Work() is expected without its closing one.
            EXPECT_EQ(r.log.reportRows[0].Routine, "Private Sub Work(") << row.in;
        }
    }
}

const char* kTab = "\t'PORTA ";

std::string B(const std::string& translation, const std::string& line) {
    return translation + kTab + line;
}

// Covers one-line actions in a form named Orders. In this table reason 7 goes with a working
// translation that keeps the Access text behind it, 2 and 6 with a line that is commented out, and
// 5 with the Cancel variable that DoCmd.CancelEvent needs. Rows with 0 are replaced or left alone
// without a report.
TEST(ApplicationAndDoCmd, TableOfActions) {
    RunSetup setup;
    // Close names a listed form directly, as in Unload Customers; Other is not listed, so its
    // reference goes through GetFormFromName at run time.
    setup.formList = {"Orders", "Customers"};
    setup.more = [](TranslationContext& ctx) {
        // Stands in for the application's queries with DAO's type values: 32 is a delete query,
        // which can be executed, 0 a select query, which would show rows. An unknown name such as
        // qryMissing gives no value, and both it and the select are expected to be commented out.
        ctx.QueryType = [](const std::string& q) -> std::optional<int> {
            if (q == "qryDeleteOld") return 32;
            if (q == "qrySelect") return 0;
            return std::nullopt;
        };
    };
    // The arguments decide the shape of several rows. GoToPage 2 becomes Tab = 2 - 1 because
    // Access counts pages from 1 and SSTab from 0. RunMacro with a repeat count becomes a For
    // loop, with a repeat expression a Do loop, and with an empty expression a plain call.
    // Hourglass takes the word True but not -1, and a DoCmd name inside a string stays text. After
    // If x Then, the replaced Close is written as a block.
    CheckRows(
        {
            {"x = Application.hWndAccessApp", {"x = App.hInstance"}, 0, ""},
            {"Application.Quit", {"End"}, 0, ""},
            {"Application.Echo False", {"'PORTA Application.Echo False"}, 2, ""},
            {"DoCmd.Hourglass True", {"Screen.MousePointer = vbHourglass"}, 0, ""},
            {"DoCmd.Hourglass -1", {"'PORTA DoCmd.Hourglass -1"}, 2, ""},
            {"DoCmd.Hourglass False", {"Screen.MousePointer = vbDefault"}, 0, ""},
            {"DoCmd.CancelEvent",
             {"Dim Cancel As Integer", B("Cancel = True", "DoCmd.CancelEvent")},
             5,
             "Cancel = True"},
            {"DoCmd.Beep", {"Beep"}, 0, ""},
            {"DoCmd.Close", {"Unload Screen.ActiveForm"}, 0, ""},
            {"DoCmd.Close , , acSaveNo", {"Unload Screen.ActiveForm"}, 0, ""},
            {"DoCmd.Close acQuery, \"q\"", {"'PORTA DoCmd.Close acQuery, \"q\""}, 6, ""},
            {"DoCmd.Close acForm, Me.Name",
             {B("Unload Orders", "DoCmd.Close acForm, Me.Name")},
             7,
             "Unload Orders"},
            {"DoCmd.Close acForm, \"Customers\"",
             {B("Unload Customers", "DoCmd.Close acForm, \"Customers\"")},
             7,
             "Unload Customers"},
            {"DoCmd.Close acForm, \"Other\"",
             {B("Unload GetFormFromName(\"Other\")", "DoCmd.Close acForm, \"Other\"")},
             7,
             "Unload GetFormFromName(\"Other\")"},
            {"DoCmd.Maximize", {"Screen.ActiveForm.Windowstate = 2"}, 0, ""},
            {"DoCmd.Minimize", {"Screen.ActiveForm.Windowstate = 1"}, 0, ""},
            {"DoCmd.MoveSize 100, 200",
             {"'me.move new left,new top,width,height 'PORTA 'PORTA DoCmd.MoveSize 100, 200"},
             6,
             ""},
            {"DoCmd.Quit", {"End"}, 0, ""},
            {"DoCmd.Requery \"lstItems\"",
             {B("lstItems.requery", "DoCmd.Requery \"lstItems\"")},
             7,
             "lstItems.requery"},
            {"DoCmd.Requery", {B("Me.datOrders.Refresh", "DoCmd.Requery")}, 7, "Me.datOrders.Refresh"},
            {"DoCmd.Restore",
             {B("Screen.ActiveForm.Windowstate = 0", "DoCmd.Restore")},
             7,
             "Me.Windowstate = 0"},
            {"DoCmd.RunSQL \"DELETE FROM t\"",
             {B("DB.Execute \"DELETE FROM t\"", "DoCmd.RunSQL \"DELETE FROM t\"")},
             7,
             "DB.Execute \"DELETE FROM t\""},
            {"DoCmd.GoToControl \"txtName\"",
             {B("Screen.ActiveForm.Controls( \"txtName\").SetFocus", "DoCmd.GoToControl \"txtName\"")},
             7,
             "Controls( \"txtName\").SetFocus"},
            {"DoCmd.PrintOut",
             {B("Screen.ActiveForm.PrintForm", "DoCmd.PrintOut")},
             7,
             "Screen.ActiveForm.PrintForm"},
            // The substitutions reach the Access text behind the marker as well (".Repaint").
            {"DoCmd.RepaintObject",
             {B("Screen.ActiveForm.Refresh", "DoCmd.RepaintObject")},
             7,
             "Screen.ActiveForm.Refresh"},
            {"DoCmd.OpenQuery \"qryDeleteOld\"",
             {B("db.Execute \"qryDeleteOld\"", "DoCmd.OpenQuery \"qryDeleteOld\"")},
             7,
             "db.Execute \"qryDeleteOld\""},
            {"DoCmd.OpenQuery \"qrySelect\"", {"'PORTA DoCmd.OpenQuery \"qrySelect\""}, 6, ""},
            {"DoCmd.OpenQuery \"qryMissing\"", {"'PORTA DoCmd.OpenQuery \"qryMissing\""}, 6, ""},
            {"DoCmd.RunMacro \"mcrMenu.Open\"", {"Call mcrMenu_Open"}, 0, ""},
            {"DoCmd.RunMacro \"mcrMenu\", , \"\"", {"Call mcrMenu"}, 0, ""},
            {"DoCmd.RunMacro \"mcrMenu\", 3",
             {"Dim iRunMacroCount as Integer", "For iRunMacroCount = 1 to  3", "Call mcrMenu",
              B("Next", "DoCmd.RunMacro \"mcrMenu\", 3")},
             7,
             "For..Next Loop"},
            {"DoCmd.RunMacro \"mcrMenu\", , \"[x]>1\"",
             {"Do Until [x]>1", "Call mcrMenu", B("Loop", "DoCmd.RunMacro \"mcrMenu\", , \"[x]>1\"")},
             7,
             "Do..Loop"},
            {"DoCmd.GoToPage 2", {"Screen.ActiveForm.SSTab1.Tab =  2 - 1"}, 0, ""},
            {"DoCmd.GoToPage 2, 10, 10",
             {B("Screen.ActiveForm.SSTab1.Tab =  2 - 1", "DoCmd.GoToPage 2, 10, 10")},
             7,
             "Screen.ActiveForm.SSTab1.Tab =  2 - 1"},
            {"DoCmd.GoToPage , 2", {"'PORTA DoCmd.GoToPage , 2"}, 2, ""},
            {"DoCmd.GoToPage", {"'PORTA DoCmd.GoToPage"}, 2, ""},
            {"DoCmd.SetWarnings False", {"'PORTA DoCmd.SetWarnings False"}, 2, ""},
            {"Call DoCmd.OpenForm(\"Orders\")", {"'PORTA Call DoCmd.OpenForm(\"Orders\")"}, 2, ""},
            {"If x Then DoCmd.Close", {"If x Then", "Unload Screen.ActiveForm", "End If"}, 0, ""},
            {"MsgBox \"DoCmd.Close\"", {"MsgBox \"DoCmd.Close\""}, 0, ""},
            {"Option Compare Database", {"Option Compare Text"}, 0, ""},
            {"Set db = CurrentDb()", {""}, 0, ""},
            {"Me.REQUERY", {"Me.datOrders.Recordset.Requery", "Me.datOrders.Refresh"}, 0, ""},
            {"Me!lstX.REQUERY",
             {B("Call InitializeComboBoxes", "Me.lstX.REQUERY")},
             7,
             "Call InitializeComboBoxes()"},
            {"x.Requery", {"x.Requery"}, 0, ""},
            {"MsgBox \"lst.REQUERY\"", {"MsgBox \"lst.REQUERY\""}, 0, ""},
        },
        setup);
}

// Record moves: on the form's own records the data control moves; a move on other records, or
// in code without a data control, is commented out and the procedure is left.
TEST(ApplicationAndDoCmd, RecordMoves) {
    RunSetup setup;
    setup.formList = {"Orders", "Customers"};
    const std::string rs = "datOrders.Recordset";
    // Past the last record a form that takes additions goes to a new record; before the first
    // one the form stays, and without an error handler the procedure is left.
    const std::vector<std::string> next = {"If Not " + rs + ".EOF Then " + rs + ".MoveNext",
                                           "If " + rs + ".EOF Then", rs + ".AddNew", "End If"};
    // No arguments, acNext, A_NEXT, the form's own name, Me.Name or the number 1 all give the same
    // lines. The test of EOF comes first because MoveNext fails once the end is passed. An offset
    // of 5 turns MoveNext into Move 5. acGoTo needs its offset: n + 1 becomes AbsolutePosition,
    // while without one the line is commented out. The Exit Sub after a refused move keeps the
    // following statements from working on the wrong record.
    CheckRows(
        {
            {"DoCmd.GoToRecord , , acNext", next, 0, ""},
            {"DoCmd.GoToRecord", next, 0, ""},
            {"DoCmd.GoToRecord , , A_NEXT", next, 0, ""},
            {"DoCmd.GoToRecord acDataForm, \"Orders\", acNext", next, 0, ""},
            {"DoCmd.GoToRecord acDataForm, Me.Name, 1", next, 0, ""},
            {"DoCmd.GoToRecord , , acPrevious",
             {"If Not " + rs + ".BOF Then " + rs + ".MovePrevious", "If " + rs + ".BOF Then",
              "If Not " + rs + ".EOF Then " + rs + ".MoveFirst", "Exit Sub", "End If"},
             0,
             ""},
            {"DoCmd.GoToRecord , , acNext, 5",
             {"If Not " + rs + ".EOF Then " + rs + ".Move 5", "If " + rs + ".EOF Then", rs + ".AddNew",
              "End If"},
             0,
             ""},
            {"DoCmd.GoToRecord , , acFirst", {rs + ".MoveFirst"}, 0, ""},
            {"DoCmd.GoToRecord Record:=acLast", {rs + ".MoveLast"}, 0, ""},
            {"DoCmd.GoToRecord , , acNewRec ' blank", {rs + ".AddNew ' blank"}, 0, ""},
            {"DoCmd.GoToRecord , , acGoTo, n + 1", {rs + ".AbsolutePosition = n + 1"}, 0, ""},
            {"DoCmd.GoToRecord acDataForm, \"Customers\", acNext",
             {"'PORTA DoCmd.GoToRecord acDataForm, \"Customers\", acNext", "Exit Sub"},
             2,
             ""},
            {"DoCmd.GoToRecord acDataForm, strForm, acNext",
             {"'PORTA DoCmd.GoToRecord acDataForm, strForm, acNext", "Exit Sub"},
             2,
             ""},
            {"DoCmd.GoToRecord acDataTable, \"tblOrder\", acFirst",
             {"'PORTA DoCmd.GoToRecord acDataTable, \"tblOrder\", acFirst", "Exit Sub"},
             2,
             ""},
            {"DoCmd.GoToRecord , , acGoTo", {"'PORTA DoCmd.GoToRecord , , acGoTo", "Exit Sub"}, 2, ""},
        },
        setup);
    // A module has no data control: the move is left out and the procedure left, to its exit
    // label when it has one; a single-line If keeps the jump inside its block.
    RunSetup module;
    module.kind = CodeKind::Module;
    LineResult r =
        RunBody({"If x Then DoCmd.GoToRecord , , acNewRec", "x = 1", "Exit_Work:", "Exit Sub"}, module);
    // GoTo Exit_Work stands before End If. With x False the move and the jump are both passed over
    // and x = 1 runs, as in the Access code.
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{"If x Then", "'PORTA DoCmd.GoToRecord , , acNewRec", "GoTo Exit_Work",
                                        "End If", "x = 1", "Exit_Work:", "Exit Sub"}));
    ASSERT_EQ(r.log.reportRows.size(), 1u);
    EXPECT_EQ(r.log.reportRows[0].ReasonID, 2);
    // A property procedure is left as one; the exit label of a later procedure is not an
    // earlier one's.
    TranslationContext ctx;
    static const RulePipeline pipeline = MakeStandardPipeline();
    const std::string out = TranslateText(
        "Sub A()\r\nDoCmd.GoToRecord , , acNext\r\nEnd Sub\r\nProperty Get P() As Long\r\nDoCmd.GoToRecord , "
        ", "
        "acNext\r\nExit_P:\r\nEnd Property\r\n",
        CodeKind::Module, "basA", pipeline, ctx);
    // Sub A is left with Exit Sub even though Exit_P stands further down, since a jump cannot
    // cross procedures. The property gets Exit Property; Exit Sub there would not compile.
    EXPECT_EQ(out,
              "Sub A()\r\n'PORTA DoCmd.GoToRecord , , acNext\r\nExit Sub\r\nEnd Sub\r\nProperty Get P() As "
              "Long\r\n'PORTA DoCmd.GoToRecord , , acNext\r\nExit Property\r\nExit_P:\r\nEnd Property\r\n");
}

TEST(ApplicationAndDoCmd, OpenFormAndOptions) {
    RunSetup setup;
    setup.formList = {"Orders"};
    // The order of the added lines matters: the condition and the OpenArgs value are handed over
    // before Show, because showing or loading the form runs its load code. acDialog adds vbModal,
    // and acHidden gives Load in place of Show, with or without a condition. In the row with Beep
    // and Else the trailing comment moves up to the If line. Customers is not in the form list, so
    // it goes through GetFormFromName.
    CheckRows(
        {
            {"DoCmd.OpenForm \"Orders\"", {B("Orders.Show", "DoCmd.OpenForm \"Orders\"")}, 7, "Orders.Show"},
            {"DoCmd.OpenForm \"Orders\", , , , , acDialog",
             {B("Orders.Show vbModal ", "DoCmd.OpenForm \"Orders\", , , , , acDialog")},
             7,
             "Orders.Show vbModal "},
            {"DoCmd.OpenForm \"Orders\", , , \"ID=\" & Me.ID",
             {"OpenFormHandOver \"Orders\", \"ID=\" & Me.ID, -1",
              B("Orders.Show", "DoCmd.OpenForm \"Orders\", , , \"ID=\" & Me.ID")},
             7,
             "Orders.Show"},
            // Design view has no counterpart; a hidden form is loaded, not shown.
            {"DoCmd.OpenForm \"Orders\", acDesign", {"'PORTA DoCmd.OpenForm \"Orders\", acDesign"}, 2, ""},
            {"DoCmd.OpenForm FormName:=\"Orders\", View:=acDesign",
             {"'PORTA DoCmd.OpenForm \"Orders\", View:=acDesign"},
             2,
             ""},
            {"DoCmd.OpenForm \"Orders\", , , , , acHidden",
             {B("Load Orders", "DoCmd.OpenForm \"Orders\", , , , , acHidden")},
             7,
             "Load Orders"},
            {"DoCmd.OpenForm \"Orders\", , , \"ID=1\", , acHidden",
             {"OpenFormHandOver \"Orders\", \"ID=1\", -1",
              B("Load Orders", "DoCmd.OpenForm \"Orders\", , , \"ID=1\", , acHidden")},
             7,
             "Load Orders"},
            // A single-line If with an action is written as a block with its End If.
            {"If n > 0 Then DoCmd.OpenForm \"Orders\", , , \"ID=\" & n: Beep Else DoCmd.Beep ' go",
             {"If n > 0 Then ' go", "OpenFormHandOver \"Orders\", \"ID=\" & n, -1",
              B("Orders.Show", "DoCmd.OpenForm \"Orders\", , , \"ID=\" & n"), "Beep", "Else", "Beep",
              "End If"},
             7,
             "Orders.Show"},
            {"DoCmd.OpenForm \"Customers\", , , , , , \"a,b\"",
             {"CallByName GetFormFromName(\"Customers\"), \"OpenArgs\", VbLet, \"a,b\"",
              B("GetFormFromName(\"Customers\").Show", "DoCmd.OpenForm \"Customers\", , , , , , \"a,b\"")},
             7,
             "Customers.Show"},
        },
        setup);
    // Bound list boxes refresh their data controls; an Access project keeps its queries.
    RunSetup bound;
    // A bound list is refreshed through a data control named after it: lstX gives datlstX, and lst
    // X gives datlst_X because the blank first becomes an underscore. No QueryType lookup is set
    // here, and with IsADP the delete query stays commented out.
    bound.options.ListBoxBound = true;
    bound.options.IsADP = true;
    CheckRows(
        {{"Me!lstX.REQUERY", {B("Me.datlstX.Refresh", "Me.lstX.REQUERY")}, 7, "Me.datlstX.Refresh"},
         {"Me![lst X].REQUERY", {B("Me.datlst_X.Refresh", "Me.lst_X.REQUERY")}, 7, "Me.datlst_X.Refresh"},
         {"DoCmd.OpenQuery \"qryDeleteOld\"", {"'PORTA DoCmd.OpenQuery \"qryDeleteOld\""}, 6, ""}},
        bound);
}

// Action queries run on the application's database, by a name known now (a literal, or a
// variable's one literal assignment that runs whenever the call does) or, else, by a support
// routine at run time; a make-table query drops its table first.
TEST(ApplicationAndDoCmd, ActionQueries) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    setup.more = [](TranslationContext& ctx) {
        // 64 and 80 are DAO's types for an append and a make-table query; both can be executed,
        // but the second also needs its target table dropped. qryMissing gets no value and counts
        // as a query the application lacks.
        ctx.QueryType = [](const std::string& q) -> std::optional<int> {
            if (q == "qryAppend") return 64;
            if (q == "qryMake" || q == "qryMakeExt") return 80;
            if (q == "qrySelect") return 0;
            return std::nullopt;
        };
        // The SQL serves to find the table that has to be dropped. qryMake checks that [tbl Cust]
        // loses its brackets, and qryMakeExt that the target and its IN file are found although a
        // line break stands before FROM.
        ctx.QuerySQL = [](const std::string& q) -> std::optional<std::string> {
            if (q == "qryMake") return std::string("SELECT DISTINCT CustName INTO [tbl Cust] FROM tblOrder;");
            if (q == "qryMakeExt")
                return std::string(
                    "SELECT * INTO tblShipCopy IN 'C:\\data\\other.mdb'\r\nFROM Shippers;\r\n");
            return std::nullopt;
        };
    };
    // A variable counts as known when its one literal assignment surely runs: s = "qryAppend"
    // directly before the call gives db.Execute s. The same assignment after If x Then might be
    // skipped, so PortaOpenQuery s decides at run time. For RunSQL the start of the text can be
    // enough: a DELETE goes to DB.Execute even with n appended, while SELECT * INTO followed by
    // the variable t leaves the table unknown and goes to PortaRunSQL.
    struct Case {
        std::vector<std::string> in, out;
        int rows;
    } cases[] = {
        {{"s = \"qryAppend\"", "DoCmd.OpenQuery s, acNormal, acEdit"},
         {"s = \"qryAppend\"", B("db.Execute s", "DoCmd.OpenQuery s, acNormal, acEdit")},
         1},
        {{"DoCmd.OpenQuery (\"qryAppend\")"},
         {B("db.Execute \"qryAppend\"", "DoCmd.OpenQuery (\"qryAppend\")")},
         1},
        {{"DoCmd.OpenQuery \"qryMake\""},
         {"PortaDropTable \"tbl Cust\"", B("db.Execute \"qryMake\"", "DoCmd.OpenQuery \"qryMake\"")},
         1},
        // A table made in another database is dropped there, never in the application's own.
        {{"DoCmd.OpenQuery \"qryMakeExt\""},
         {"PortaDropTable \"tblShipCopy\", \"C:\\data\\other.mdb\"",
          B("db.Execute \"qryMakeExt\"", "DoCmd.OpenQuery \"qryMakeExt\"")},
         1},
        {{"DoCmd.RunSQL \"SELECT * INTO [tbl 2] IN 'D:\\x.mdb' FROM t\""},
         {"PortaDropTable \"tbl 2\", \"D:\\x.mdb\"",
          B("DB.Execute \"SELECT * INTO [tbl 2] IN 'D:\\x.mdb' FROM t\"",
            "DoCmd.RunSQL \"SELECT * INTO [tbl 2] IN 'D:\\x.mdb' FROM t\"")},
         1},
        {{"If x Then", "s = \"qryMake\"", "DoCmd.OpenQuery QueryName:=s", "End If"},
         {"If x Then", "s = \"qryMake\"", "PortaDropTable \"tbl Cust\"",
          B("db.Execute s", "DoCmd.OpenQuery QueryName:=s"), "End If"},
         1},
        // Not known before run time: a value given in a branch, given twice, or an expression.
        {{"If x Then s = \"qryAppend\"", "DoCmd.OpenQuery s"},
         {"If x Then s = \"qryAppend\"", B("PortaOpenQuery s", "DoCmd.OpenQuery s")},
         1},
        {{"s = \"qryAppend\"", "If x Then", "s = \"qryMake\"", "Else", "DoCmd.OpenQuery s", "End If"},
         {"s = \"qryAppend\"", "If x Then", "s = \"qryMake\"", "Else",
          B("PortaOpenQuery s", "DoCmd.OpenQuery s"), "End If"},
         1},
        {{"DoCmd.OpenQuery Me.Tag"}, {B("PortaOpenQuery Me.Tag", "DoCmd.OpenQuery Me.Tag")}, 1},
        // A query that shows rows, one the application lacks, or another view: as before.
        {{"DoCmd.OpenQuery \"qrySelect\""}, {"'PORTA DoCmd.OpenQuery \"qrySelect\""}, 1},
        {{"s = \"qryMissing\"", "DoCmd.OpenQuery s"}, {"s = \"qryMissing\"", "'PORTA DoCmd.OpenQuery s"}, 1},
        {{"DoCmd.OpenQuery \"qryAppend\", acViewDesign"},
         {"'PORTA DoCmd.OpenQuery \"qryAppend\", acViewDesign"},
         1},
        // RunSQL: the statement known now, or by the value the procedure gives its variable.
        {{"DoCmd.RunSQL \"SELECT * INTO tblCopy FROM tblOrder\""},
         {"PortaDropTable \"tblCopy\"", B("DB.Execute \"SELECT * INTO tblCopy FROM tblOrder\"",
                                          "DoCmd.RunSQL \"SELECT * INTO tblCopy FROM tblOrder\"")},
         1},
        {{"q = \"DELETE FROM t WHERE ID = \" & n", "q = q & \" AND x = 1\"", "DoCmd.RunSQL q, True"},
         {"q = \"DELETE FROM t WHERE ID = \" & n", "q = q & \" AND x = 1\"",
          B("DB.Execute q", "DoCmd.RunSQL q, True")},
         1},
        {{"q = \"SELECT * INTO \" & t & \" FROM x\"", "DoCmd.RunSQL q"},
         {"q = \"SELECT * INTO \" & t & \" FROM x\"", B("PortaRunSQL q", "DoCmd.RunSQL q")},
         1},
        {{"DoCmd.RunSQL \"UPDATE t SET a = \" & n"},
         {B("DB.Execute \"UPDATE t SET a = \" & n", "DoCmd.RunSQL \"UPDATE t SET a = \" & n")},
         1},
    };
    for (const Case& c : cases) {
        LineResult r = RunBody(c.in, setup);
        EXPECT_EQ(r.lines, c.out) << c.in.back();
        EXPECT_EQ(static_cast<int>(r.log.reportRows.size()), c.rows) << c.in.back();
    }
    // The make-table target, bracketed or not, with the database it is made in: the application's
    // own, or the file of IN; none in a database of another kind.
    const struct {
        // An absent value covers two outcomes: a statement that makes no table, such as INSERT
        // INTO x, and one with a connect string after IN, such as [dBASE IV;]. The quoted 'INTO'
        // in a WHERE clause has to be read as text and not as the keyword.
        const char* sql;
        std::optional<MakeTableInto> into;
    } targets[] = {
        {"SELECT a INTO [x y] FROM t", MakeTableInto{"x y", ""}},
        {"select a into x from t", MakeTableInto{"x", ""}},
        {"SELECT a INTO x IN 'c:\\o.mdb' FROM t", MakeTableInto{"x", "c:\\o.mdb"}},
        {"SELECT a INTO [x y] in \"c:\\o.mdb\"\r\nFROM t", MakeTableInto{"x y", "c:\\o.mdb"}},
        {"SELECT a INTO Inventory FROM t", MakeTableInto{"Inventory", ""}},
        {"SELECT a INTO x IN '' [;DATABASE=c:\\o.mdb] FROM t", std::nullopt},
        {"SELECT a INTO x IN 'c:\\dbf' [dBASE IV;] FROM t", std::nullopt},
        {"SELECT a FROM t WHERE b = 'INTO'", std::nullopt},
        {"INSERT INTO x SELECT a FROM t", std::nullopt},
        // Quoted texts in the field list or after INTO are read past, however they are quoted.
        {"SELECT Shippers.ShipperID, 'a' AS T INTO tblV3 FROM Shippers;", MakeTableInto{"tblV3", ""}},
        {"SELECT a, '' AS T, 'it''s' AS U INTO [tbl V] FROM t WHERE b = 'INTO'", MakeTableInto{"tbl V", ""}},
        {"SELECT \"x='\" + F + \"'\" AS K INTO x FROM t", MakeTableInto{"x", ""}},
        {"SELECT a INTO x FROM t WHERE b = 'don''t'", MakeTableInto{"x", ""}},
        {"SELECT 'FROM' AS a, [INTO] INTO y FROM t", MakeTableInto{"y", ""}},
    };
    for (const auto& t : targets) {
        const auto into = MakeTableTarget(t.sql);
        EXPECT_EQ(into.has_value(), t.into.has_value()) << t.sql;
        if (into && t.into)
            EXPECT_TRUE(*into == *t.into) << t.sql << ": " << into->table << " " << into->database;
    }
}

TEST(ApplicationAndDoCmd, RunMacroLoopsDeclareTheirCounterOncePerProcedure) {
    // Both actions loop with iRunMacroCount, and a second Dim of it in one procedure would not
    // compile in VB, so the declaration is expected once, before the first loop. The counts 2 and
    // 3 become the upper bounds. With a condition as well as a count, the test of x stands inside
    // the For loop, ahead of the call.
    LineResult r = RunBody({"DoCmd.RunMacro \"a\", 2", "DoCmd.RunMacro \"b\", 3, \"x\""});
    EXPECT_EQ(r.lines, (std::vector<std::string>{
                           "Dim iRunMacroCount as Integer", "For iRunMacroCount = 1 to  2", "Call a",
                           B("Next", "DoCmd.RunMacro \"a\", 2"), "For iRunMacroCount = 1 to  3",
                           "If Not x Then Exit For", "Call b", B("Next", "DoCmd.RunMacro \"b\", 3, \"x\"")}));
}

TEST(FormObjects, TableOfReferences) {
    RunSetup setup;
    setup.more = [](TranslationContext& ctx) {
        // Answers by field and by preferred form. Freight belongs to Orders only when Orders is
        // passed as preferred, so the expected datOrders shows that the current form's name
        // reaches the lookup; otherwise datOther would appear. Total is found in Invoices and
        // therefore uses datInvoices, and names without an answer stay as they are.
        ctx.FindFieldForm = [](const std::string& field,
                               const std::string& preferred) -> std::optional<std::string> {
            if (field == "Freight") return preferred == "Orders" ? "Orders" : "Other";
            if (field == "Total") return std::string("Invoices");
            return std::nullopt;
        };
    };
    // Neighbouring rows show where a rule stops. Me.Bookmark is changed but me.Bookmark is not,
    // and Orders.Bookmark is changed while tblOrders.Bookmark, which merely ends in that name, is
    // not. Setting RecordSource gives two statements, so after If x Then they need a block;
    // otherwise the refresh would run without the condition. A method call on RecordsetClone goes
    // to the shared rsFormClone, because a clone made anew for each use would lose the position of
    // the find before it.
    CheckRows(
        {
            {"Me!txtName = 1", {"Me.txtName = 1"}, 0, ""},
            {"If Me!a = Me!b Then x = 1", {"If Me.a = Me.b Then x = 1"}, 0, ""},
            {"Call f(Me!a)", {"Call f(Me.a)"}, 0, ""},
            {"Me.Bookmark = varB", {"Me.datOrders.recordset.Bookmark = varB"}, 0, ""},
            {"me.Bookmark = varB", {"me.Bookmark = varB"}, 0, ""},
            {"x = Me.CurrentRecord", {"x = Me.datOrders.recordset.AbsolutePosition"}, 0, ""},
            // A new record source is read at once (the data control is refreshed after it).
            {"Me.RecordSource = s", {"datOrders.RecordSource = s", "datOrders.Refresh"}, 0, ""},
            {"If x Then Me.RecordSource = s ' new",
             {"If x Then ' new", "datOrders.RecordSource = s", "datOrders.Refresh", "End If"},
             0,
             ""},
            {"x = Me.RecordSource", {"x = Me.datOrders.RecordSource"}, 0, ""},
            {"Orders.Bookmark = b", {"Orders.datOrders.recordset.Bookmark = b"}, 0, ""},
            {"x = tblOrders.Bookmark", {"x = tblOrders.Bookmark"}, 0, ""},
            {"Me.Freight = 0", {"datOrders.Recordset!Freight = 0"}, 0, ""},
            {"Me.Total = 0", {"datInvoices.Recordset!Total = 0"}, 0, ""},
            {"Me.Caption = \"Me.Freight\"", {"Me.Caption = \"Me.Freight\""}, 0, ""},
            {"Me.GoToPage 3", {"Me.SSTab1.Tab =  3 - 1"}, 0, ""},
            {"If x Then Me.GoToPage 2", {"If x Then Me.SSTab1.Tab =  2 - 1"}, 0, ""},
            {"Me.GoToPage 2, 0, 1440",
             {B("Me.SSTab1.Tab =  2 - 1", "Me.GoToPage 2, 0, 1440")},
             7,
             "Me.SSTab1.Tab =  2 - 1"},
            {"Me.GoToPage , 0", {"'PORTA Me.GoToPage , 0"}, 2, ""},
            // The procedure's uses of the clone share one, set at its start.
            {"Me.RecordsetClone.FindFirst \"ID=\" & x",
             {"Dim rsFormClone As Object", "Set rsFormClone = datOrders.Recordset.Clone",
              "rsFormClone.FindFirst \"ID=\" & x"},
             0,
             ""},
            {"Set rs = Me.RecordsetClone", {"Set rs = Me.datOrders.Recordset.Clone"}, 0, ""},
            {"Set rs = Forms!Other.RecordsetClone", {"'PORTA Set rs = Forms!Other.RecordsetClone"}, 1, ""},
        },
        setup);
    // In this setup the line stays and a flag records that the form uses the property. RunBody
    // starts with a new context each time, so a count of exactly one shows that reading a member
    // does not set the flags of the others, for instance FilterOn that of Filter, with which its
    // name begins.
    for (const char* member : {"OpenArgs", "Filter", "FilterOn", "OrderBy", "OrderByOn"}) {
        LineResult r = RunBody({std::string("x = Me.") + member});
        const FormPropertyFlags& f = r.ctx.formFlags;
        const std::vector<bool> flags{f.UsesOpenArgs, f.UsesFilter, f.UsesFilterOn, f.UsesOrderBy,
                                      f.UsesOrderByOn};
        EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 1) << member;
        EXPECT_EQ(r.lines, (std::vector<std::string>{std::string("x = Me.") + member}));
    }
}

TEST(FormReferences, TableOfLines) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    // The list holds names that are not VB identifiers next to some that are. Order Details
    // becomes Order_Details, _frmB becomes afrmB and 2nd Form becomes a2nd_Form. The leading a
    // also keeps _frmB apart from frmB, which is in the list too.
    setup.formList = {"Orders", "Order Details", "_frmB", "frmB", "2nd Form"};
    // A listed form is written by its VB name; Customers is not listed and strForm is known at run
    // time only, so both go through GetFormFromName. Requery on the unlisted form is commented out
    // with a reason, while Caption and Name are let through. SysCmd actions with a counterpart get
    // their number, such as 4 for acSysCmdSetStatus; the runtime and folder queries are commented
    // out whole, trailing comment included. Empty brackets go from Call Refresh() but stay on the
    // array a() and in strings.
    CheckRows(
        {
            {"Forms!Orders.Caption = \"x\"", {"Orders.Caption = \"x\""}, 0, ""},
            {"Forms!frmB.Visible = False", {"frmB.Visible = False"}, 0, ""},
            {"Forms![_frmB].Visible = False", {"afrmB.Visible = False"}, 0, ""},
            {"Forms(\"2nd Form\").Visible = False", {"a2nd_Form.Visible = False"}, 0, ""},
            {"Forms![Order Details].Visible = False", {"Order_Details.Visible = False"}, 0, ""},
            {"Set f = Forms(\"Orders\")", {"Set f = Orders"}, 0, ""},
            {"Forms!Customers!Name = x", {"GetFormFromName(\"Customers\")!Name = x"}, 0, ""},
            {"Forms!Customers.Requery",
             {"'PORTA GetFormFromName(\"Customers\").Requery   ' Customers.Requery: the project holds no "
              "form "
              "Customers"},
             1,
             ""},
            {"x = Forms![Customers]!Name", {"x = GetFormFromName(\"Customers\")!Name"}, 0, ""},
            {"Forms(\"Customers\").Caption = s", {"GetFormFromName(\"Customers\").Caption = s"}, 0, ""},
            {"Set f = Forms(strForm)", {"Set f = GetFormFromName(strForm)"}, 0, ""},
            {"Set f = Forms(Names(1))", {"Set f = GetFormFromName(Names(1))"}, 0, ""},
            {"x = [Forms]![Orders]!Total", {"x = Orders!Total"}, 0, ""},
            {"x = Forms.Orders.Total", {"x = Orders.Total"}, 0, ""},
            {"x = Me.subforms!x", {"x = Me.subforms!x"}, 0, ""},
            {"s = \"Forms!Orders\"", {"s = \"Forms!Orders\""}, 0, ""},
            {"Call Refresh()", {"Call Refresh"}, 0, ""},
            {"Static a() As Long", {"Static a() As Long"}, 0, ""},
            {"MsgBox \"()\"", {"MsgBox \"()\""}, 0, ""},
            {"If rs.Fields(0).Attributes And 1 Then y = 1",
             {"If rs.Fields(0).Attributes And 1 Then y = 1"},
             0,
             ""},
            {"t.SourceTableName = s", {"t.SourceTableName = s"}, 0, ""},
            {"Quit", {"End"}, 0, ""},
            {"x = SysCmd(acSysCmdInitMeter, \"Load\", 10)", {"x = SysCmdVB(1, \"Load\", 10)"}, 0, ""},
            {"SysCmd acSysCmdSetStatus, \"Busy\"", {"SysCmdVB 4, \"Busy\""}, 0, ""},
            {"Call SysCmd(acSysCmdClearStatus)", {"Call SysCmdVB(5)"}, 0, ""},
            {"If SysCmd(acSysCmdRuntime) Then x = 1",
             {"'PORTA If SysCmd(acSysCmdRuntime) Then x = 1"},
             2,
             ""},
            {"x = SysCmd(SYSCMD_ACCESSDIR) ' dir", {"'PORTA x = SysCmd(SYSCMD_ACCESSDIR) ' dir"}, 2, ""},
            {"s = \"SysCmd\" & o.SysCmd", {"s = \"SysCmd\" & o.SysCmd"}, 0, ""},
            {"Me.TimerInterval = 0", {"Me.Timer1.Interval = 0"}, 0, ""},
            {"Set o = x.Object", {"Set o = x"}, 0, ""},
        },
        setup);
}

// A record member of a form reached through its name is its data control's, as on Me; a form
// without records or outside the project has none, and the statement is commented out.
TEST(FormReferences, RecordMembersThroughAFormsName) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    setup.options.UseADO = true;
    setup.formList = {"frmMonitor", "frmMenu"};
    setup.more = [](TranslationContext& ctx) {
        // Marks frmMenu as a form without records, which makes Requery on it a commented line with
        // a reason; its Caption still passes because it is a member of the VB form itself.
        ctx.FormHasNoRecords = [](const std::string& form) { return form == "frmMenu"; };
    };
    const std::string d = "frmMonitor.datfrmMonitor";
    // Dirty depends on its place. Inside a condition it is a comparison in brackets; set to False
    // it saves, as an Update guarded by the edit state, so a record that is not being edited is
    // left alone. After If b Then that guarded update is an If of its own, hence the block with
    // End If. NewRecord = True is commented out together with the x = 1 on its line. frmGone is
    // not listed and is refused with a different reason than frmMenu.
    CheckRows(
        {
            {"If IsLoaded(\"frmMonitor\") Then Forms(\"frmMonitor\").Requery",
             {"If IsLoaded(\"frmMonitor\") Then " + d + ".Refresh"},
             0,
             ""},
            {"Forms!frmMonitor.Bookmark = rs.Bookmark", {d + ".Recordset.Bookmark = rs.Bookmark"}, 0, ""},
            {"n = Forms![frmMonitor].Recordset.RecordCount", {"n = " + d + ".Recordset.RecordCount"}, 0, ""},
            {"If Forms!frmMonitor.Dirty Then Beep",
             {"If (" + d + ".Recordset.EditMode <> adEditNone) Then Beep"},
             0,
             ""},
            {"Forms!frmMonitor.Dirty = False",
             {"If " + d + ".Recordset.EditMode <> adEditNone Then " + d + ".Recordset.Update"},
             0,
             ""},
            {"Forms!frmMonitor.Refresh ' save",
             {"If " + d + ".Recordset.EditMode <> adEditNone Then " + d + ".Recordset.Update ' save"},
             0,
             ""},
            {"x = Forms!frmMonitor.NewRecord", {"x = (" + d + ".Recordset.EditMode = adEditAdd)"}, 0, ""},
            {"If b Then Forms!frmMonitor.Dirty = False",
             {"If b Then", "If " + d + ".Recordset.EditMode <> adEditNone Then " + d + ".Recordset.Update",
              "End If"},
             0,
             ""},
            {"If b Then x = 1: frmMonitor.NewRecord = True",
             {"'PORTA If b Then x = 1: frmMonitor.NewRecord = True   ' frmMonitor.NewRecord set outside a "
              "statement "
              "of its own"},
             1,
             ""},
            // Access's Repaint is VB's Refresh of the form.
            {"If Forms.frmMonitor.Visible Then Forms!frmMonitor.Repaint",
             {"If frmMonitor.Visible Then frmMonitor.Refresh"},
             0,
             ""},
            {"Forms!frmMenu.Requery",
             {"'PORTA frmMenu.Requery   ' frmMenu.Requery: the form has no data control"},
             1,
             ""},
            {"Forms!frmGone.Bookmark = b",
             {"'PORTA GetFormFromName(\"frmGone\").Bookmark = b   ' frmGone.Bookmark: the project holds no "
              "form "
              "frmGone"},
             1,
             ""},
            // VB's own members of the form stay.
            {"Forms!frmMenu.Caption = \"Menu\"", {"frmMenu.Caption = \"Menu\""}, 0, ""},
        },
        setup);
}

TEST(FormReferences, FlagsOfDomainFunctionsAndSysCmd) {
    struct FlagRow {
        const char* line;
        std::vector<int> flags;
        bool mdi;
    };
    // The domain functions in these rows have separate indexes, so DStDev, DVar and DVarP in one
    // line give 16, 18 and 19. DStDev must not also set 17, the index of DStDevP, whose name
    // begins the same way. The status text call gives 7, or 6 when the application is MDI, and it
    // counts as a statement as well as a function.
    for (const FlagRow& row : std::vector<FlagRow>{
             {"n = DCount(\"*\", \"Orders\")", {10}, false},
             {"x = DSum(\"Freight\", \"Orders\")", {9}, false},
             {"y = DStDevP(\"a\", \"t\")", {17}, false},
             {"y = DStDev(\"a\", \"t\") + DVar(\"a\", \"t\") + DVarP(\"a\", \"t\")", {16, 18, 19}, false},
             {"y = DAvg(a) + DFirst(a) + DLast(a) + DMin(a) + DMax(a) + DLookup(a)",
              {11, 12, 13, 14, 15, 20},
              false},
             {"x = SysCmd(acSysCmdSetStatus, \"x\")", {7}, false},
             {"x = SysCmd(acSysCmdSetStatus, \"x\")", {6}, true},
             {"SysCmd acSysCmdSetStatus, \"x\"", {7}, false},
         }) {
        RunSetup setup;
        setup.kind = CodeKind::Module;
        setup.options.IsMDI = row.mdi;
        LineResult r = RunBody({row.line}, setup);
        std::vector<int> set;
        // Collects the indexes from 0 to 20 that are set, in ascending order, so a flag that
        // should have stayed off fails the comparison just like a missing one.
        for (int i = 0; i < 21; ++i)
            if (r.ctx.SupportCodeFlags[static_cast<std::size_t>(i)]) set.push_back(i);
        EXPECT_EQ(set, row.flags) << row.line;
    }
}

TEST(ClosingAdditions, FormLoadAndActivate) {
    // Translates a small form or report whose generator state the caller fills through flags, and
    // returns the code lines with the first statistics row. The state is handed over as a pointer
    // in the context, so it has to live until TranslateText returns.
    auto run = [](std::vector<std::string> code, std::function<void(engine::FormCodeState&)> flags,
                  CodeKind kind = CodeKind::Form) {
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        engine::FormCodeState form;
        flags(form);
        ctx.form = &form;
        std::vector<std::string> in{"VERSION 5.00", "Begin VB.Form Orders", "End"};
        in.insert(in.end(), code.begin(), code.end());
        static const RulePipeline pipeline = MakeStandardPipeline();
        auto out = SplitCrLf(TranslateText(Join(in), kind, "Orders", pipeline, ctx));
        // Drops VERSION, Begin and End, the three designer lines put in above, so the expected
        // lists hold code only.
        out.erase(out.begin(), out.begin() + 3);
        return std::make_pair(out, log.statsRows().at(0));
    };
    // The form already has a Form_Load, so the call goes to its top, before x = 1, and no second
    // procedure is written. The result variable is declared there because the helper is called as
    // a function.
    auto [load, s1] = run({"Private Sub Form_Load()", "x = 1", "End Sub"},
                          [](engine::FormCodeState& f) { f.HelperWritten[2] = true; });
    EXPECT_EQ(load, (std::vector<std::string>{"Private Sub Form_Load()", "Dim vReturnValue as variant",
                                              "vReturnValue=InitializeComboBoxes()", "x = 1", "End Sub"}));
    // With no code in the form the whole procedure is added. Both picture flags are set, yet just
    // one statement is expected, the one that stretches the picture to the form's size. The added
    // procedure counts in the statistics as one Sub.
    auto [stretch, s2] =
        run({}, [](engine::FormCodeState& f) { f.FormPictureStretch = f.FormPictureTile = true; });
    EXPECT_EQ(stretch,
              (std::vector<std::string>{"Private Sub Form_Load()",
                                        "Me.PaintPicture Me.Picture, 0, 0, Me.Width, Me.Height", "End Sub"}));
    EXPECT_EQ(s2.SubCount, 1);
    EXPECT_EQ(s2.TotalLines, 5);
    auto [activate, s3] = run({}, [](engine::FormCodeState& f) { f.HelperWritten[4] = true; });
    EXPECT_EQ(activate,
              (std::vector<std::string>{"Private Sub Form_Activate()", "Dim vReturnValue as variant",
                                        "vReturnValue=InitialDataCtlCaptions()", "End Sub"}));
    // When a Form_Load is written anyway, it calls the caption helper too, and the activate
    // procedure is still added. The extra statements come last and are split at their CR LF; b = 2
    // has none behind it and still ends up on its own line before End Sub.
    auto [both, s4] = run({}, [](engine::FormCodeState& f) {
        f.HelperWritten[1] = f.HelperWritten[4] = true;
        f.FormLoadStatements = "a = 1\r\nb = 2";
    });
    EXPECT_EQ(both, (std::vector<std::string>{"Private Sub Form_Load()", "Call InitializeListBoxes()",
                                              "Call InitialDataCtlCaptions()", "a = 1", "b = 2", "End Sub",
                                              "Private Sub Form_Activate()", "Dim vReturnValue as variant",
                                              "vReturnValue=InitialDataCtlCaptions()", "End Sub"}));
    // Only a header named exactly Form_Load counts, also when continued; a comment does not.
    auto [named, s5] = run({"' see Sub Form_Load", "Private Sub Form_LoadData()", "End Sub",
                            "Private Sub Form_Load( _", ")", "End Sub"},
                           [](engine::FormCodeState& f) { f.HelperWritten[1] = true; });
    // Form_LoadData shares the beginning of the name and stays untouched, as does the comment. The
    // continued header is joined to Form_Load( ), keeping the blank between the brackets, and the
    // call goes right below it.
    EXPECT_EQ(named,
              (std::vector<std::string>{"' see Sub Form_Load", "Private Sub Form_LoadData()", "End Sub",
                                        "Private Sub Form_Load( )", "Dim vReturnValue as variant",
                                        "vReturnValue=InitializeListBoxes()", "End Sub"}));
    // A report gets its initialisation procedure.
    auto [report, s6] = run(
        {"Private Sub Report_Open(Cancel As Integer)", "End Sub"},
        [](engine::FormCodeState& f) { f.ReportInitCode = "Me.Caption = \"R\""; }, CodeKind::Report);
    // Report_Open(Cancel) turns into a function that returns an Integer, because the new
    // DataReport_Initialize calls it and unloads the report when the answer is not zero. The
    // initialisation code comes first, so the caption is set before the open code runs.
    EXPECT_EQ(report,
              (std::vector<std::string>{"Private Function DataReport_Open() as Integer", "End Function",
                                        "Private Sub DataReport_Initialize()", "Me.Caption = \"R\"",
                                        "If DataReport_Open() Then Unload Me", "End Sub"}));
    // Event macro calls: into the report's own procedure of that name (Report_Close becomes
    // DataReport_QueryClose), else in a procedure of their own.
    auto [events, s7] = run(
        {"Private Sub Report_Close()", "x = 1", "End Sub"},
        [](engine::FormCodeState& f) {
            // Pairs of a full procedure header and the call to place in it. The first header is
            // the one Report_Close is renamed to, so its call goes to the top of the existing
            // body, ahead of x = 1. No procedure answers to the second, so it is added with
            // header, call and End Sub.
            f.ReportEventCalls = {
                {"Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)",
                 "Call mcrClosed"},
                {"Private Sub DataReport_Activate()", "Call mcrShown"}};
        },
        CodeKind::Report);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)",
                          "Call mcrClosed", "x = 1", "End Sub", "Private Sub DataReport_Activate()",
                          "Call mcrShown", "End Sub"}));
}

// A report's code reaches a box written as a label (the DataReport takes no text box in its
// report and page headers and footers) through its section: the box's value is the caption, its
// other members stay; other names, and the same name of another object, are left as they stand.
TEST(ReportProcedures, BoxesWrittenAsLabels) {
    // An Access line and its translation, in which @ stands for the full path to txtNote and # for
    // the one to txt_Sum.
    struct Row {
        const char* access;
        const char* vb;
    };
    const std::string note = "Me.Sections(\"ReportHeader\").Controls(\"txtNote\")";
    const std::string total = "Me.Sections(\"PageFooter\").Controls(\"txt_Sum\")";
    // A bare reference or .Value means the text and becomes .Caption; Visible is a member labels
    // have and stays. The name is matched without regard to case, as me.TXTNOTE shows, and the
    // path takes its spelling from the list of boxes. txtOther is not in that list and merely
    // loses its bang, and frmA.txtNote belongs to another object.
    const Row rows[] = {
        {"Me!txtNote = \"a\"", "@.Caption = \"a\""},
        {"Me!txtNote.Value = UCase(Me![txtNote])", "@.Caption = UCase(@.Caption)"},
        {"me.TXTNOTE.Visible = False", "@.Visible = False"},
        {"Me![txt Sum] = 1", "#.Caption = 1"},
        {"If Me!txtNote = \"\" Then Me!txtOther = 2", "If @.Caption = \"\" Then Me.txtOther = 2"},
        {"x = frmA.txtNote + Me.txtOther", "x = frmA.txtNote + Me.txtOther"},
        {"x = \"Me!txtNote\" ' Me!txtNote", "x = \"Me!txtNote\" ' Me!txtNote"},
    };
    for (const Row& r : rows) {
        TranslationContext ctx;
        engine::FormCodeState form;
        // Access name, section and VB name of a box. For txt Sum the two names differ, so Me![txt
        // Sum] has to be found by the first and written as txt_Sum.
        form.ReportLabelBoxes = {{"txtNote", "ReportHeader", "txtNote"},
                                 {"txt Sum", "PageFooter", "txt_Sum"}};
        ctx.form = &form;
        const std::vector<std::string> in{
            "VERSION 5.00", "Begin VB.Form Orders", "End", "Private Sub Report_Page()", r.access, "End Sub"};
        static const RulePipeline pipeline = MakeStandardPipeline();
        const auto out = SplitCrLf(TranslateText(Join(in), CodeKind::Report, "Orders", pipeline, ctx));
        std::string expected = r.vb;
        // Replaces the marks one at a time, searching from the start each time. This loop and the
        // next end because neither path contains the mark it replaces.
        for (std::size_t at; (at = expected.find('@')) != std::string::npos;) expected.replace(at, 1, note);
        for (std::size_t at; (at = expected.find('#')) != std::string::npos;) expected.replace(at, 1, total);
        ASSERT_GT(out.size(), 4u);
        EXPECT_EQ(out[4], expected) << r.access;
    }
}

TEST(PostProcessing, RecordsetsAndOptionGroups) {
    TranslationContext ctx;
    // fraSize carries an Index and is therefore an option group kept as a control array, while
    // optFree has none and is a single button. rs is declared for the module, prs only inside A,
    // and mrs nowhere, which decides below where a dot becomes a bang.
    const std::string in = Join({"Begin VB.Form F",
                                 "Begin VB.OptionButton fraSize",
                                 "Index = 0",
                                 "End",
                                 "Begin VB.OptionButton optFree",
                                 "End",
                                 "End",
                                 "Dim rs As Recordset, rs2 As Recordset",
                                 "Private Sub fraSize_Click()",
                                 "End Sub",
                                 "Private Sub optFree_Click()",
                                 "End Sub",
                                 "Sub A()",
                                 "Dim prs As Recordset",
                                 "x = rs.CustomerName + rs.Name + mrs.Total",
                                 "rs.[Order Date] = prs.Qty",
                                 "rs.Requery",
                                 "Set f = rs.CreateField(\"a\")",
                                 "s = \"rs.Total\"",
                                 "fraSize = 2",
                                 "fraSize = 2 ' big",
                                 "x = Me.fraSize",
                                 "If Me.fraSize.Value = 2 Then y = 1",
                                 "Me.fraSize.Enabled = False",
                                 "End Sub",
                                 "Sub B()",
                                 "x = prs.Qty",
                                 "End Sub"});
    // rs.CustomerName becomes rs!CustomerName because it is not a recordset member; rs.Name and
    // rs.Requery are, and stay. A field name with a blank is written rs("Order Date"). In B
    // prs.Qty stays, as the declaration ended with A. Setting the group selects a button,
    // fraSize(2).Value = True; reading it asks OptionGroupValue for the chosen one. Enabled
    // concerns the group as a whole and goes to grpfraSize. The click procedure gains Index
    // because VB passes it for a control array.
    EXPECT_EQ(PostProcessCode(in, ctx), Join({"Begin VB.Form F",
                                              "Begin VB.OptionButton fraSize",
                                              "Index = 0",
                                              "End",
                                              "Begin VB.OptionButton optFree",
                                              "End",
                                              "End",
                                              "Dim rs As Recordset, rs2 As Recordset",
                                              "Private Sub fraSize_Click(Index as Integer)",
                                              "End Sub",
                                              "Private Sub optFree_Click()",
                                              "End Sub",
                                              "Sub A()",
                                              "Dim prs As Recordset",
                                              "x = rs!CustomerName + rs.Name + mrs.Total",
                                              "rs(\"Order Date\") = prs!Qty",
                                              "rs.Requery",
                                              "Set f = rs.CreateField(\"a\")",
                                              "s = \"rs.Total\"",
                                              "fraSize(2).Value = True",
                                              "fraSize(2).Value = True ' big",
                                              "x = Me.fraSize(OptionGroupValue(Me.fraSize)).Index",
                                              "If Me.fraSize(2) Then y = 1",
                                              "Me.grpfraSize.Enabled = False",
                                              "End Sub",
                                              "Sub B()",
                                              "x = prs.Qty",
                                              "End Sub"}));
    EXPECT_TRUE(ctx.SupportCodeFlags[8]);
    EXPECT_TRUE(IsRecordsetMember("movenext"));
}

TEST(PostProcessing, OptionGroupReadingComparisonAndAssignment) {
    // The same text Me.fraKind = 2 means two things. Inside brackets or a condition it asks
    // whether button 2 is chosen, giving Me.fraKind(2); as a statement it chooses that button,
    // giving Me.fraKind(2).Value = True. After Then a statement begins, so the second form applies
    // again.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        // A name after "!" is the recordset's field; only the right side is the group.
        {"rs!fraKind = Me.fraKind", "rs!fraKind = Me.fraKind(OptionGroupValue(Me.fraKind)).Index"},
        // A comparison inside an expression stays an expression.
        {"b = (Me.fraKind = 2)", "b = (Me.fraKind(2))"},
        {"If Me.fraKind.Value = 2 Then y = 1", "If Me.fraKind(2) Then y = 1"},
        // An assignment keeps its assignment, also with a trailing comment or after Then.
        {"Me.fraKind = 2 ' second", "Me.fraKind(2).Value = True ' second"},
        {"Me.fraKind.Value = n", "Me.fraKind(n).Value = True"},
        {"If x Then Me.fraKind = 1", "If x Then Me.fraKind(1).Value = True"},
        {"Call Show(Me.fraKind, 1)", "Call Show(Me.fraKind(OptionGroupValue(Me.fraKind)).Index, 1)"},
        {"x = fraKinds + Me.fraKindX", "x = fraKinds + Me.fraKindX"},
        // OptionGroupValue already reads the group: its argument stays the group.
        {"If OptionGroupValue(Me.fraKind) <> 0 Then Me.fraKind(OptionGroupValue(Me.fraKind)).Value = False",
         "If OptionGroupValue(Me.fraKind) <> 0 Then Me.fraKind(OptionGroupValue(Me.fraKind)).Value = False"},
        {"k = OptionGroupValue(fraKind)", "k = OptionGroupValue(fraKind)"},
        {"s = \"Me.fraKind = 2\" ' Me.fraKind", "s = \"Me.fraKind = 2\" ' Me.fraKind"},
    };
    for (const Case& c : cases) {
        TranslationContext ctx;
        const std::string in =
            Join({"Begin VB.OptionButton fraKind", "Index = 0", "End", "Sub A()", c.in, "End Sub"});
        const std::string out =
            Join({"Begin VB.OptionButton fraKind", "Index = 0", "End", "Sub A()", c.out, "End Sub"});
        EXPECT_EQ(PostProcessCode(in, ctx), out) << c.in;
    }
    EXPECT_FALSE(IsRecordsetMember(""));
}

// The layout holds no code: an option group named like a property (Size) leaves the property
// lines of the controls after it as they are; the code still gets the group's forms.
TEST(PostProcessing, LayoutStaysAsItIs) {
    TranslationContext ctx;
    // The font's Size = 8 is the critical line: read as code it would set the group and become
    // Size(8).Value = True, which would break the designer block. The group itself is declared
    // above it, so its name is already known when that line is reached.
    const std::vector<std::string> layout = {"VERSION 5.00",
                                             "Begin VB.Form F",
                                             "   Begin VB.OptionButton Size",
                                             "      Index = 0",
                                             "   End",
                                             "   Begin VB.TextBox txtName",
                                             "      BeginProperty Font",
                                             "         Size = 8",
                                             "      EndProperty",
                                             "      Left = 120",
                                             "   End",
                                             "End"};
    std::vector<std::string> in = layout;
    std::vector<std::string> out = layout;
    in.insert(in.end(), {"Attribute VB_Name = \"F\"", "Sub A()", "Size = 2", "End Sub"});
    out.insert(out.end(), {"Attribute VB_Name = \"F\"", "Sub A()", "Size(2).Value = True", "End Sub"});
    EXPECT_EQ(PostProcessCode(Join(in), ctx), Join(out));
}

// Only the code's lines are laid out again within VB's line length: a long property line of the
// layout stays whole.
TEST(LineLengths, LayoutLinesStayWhole) {
    // With its quotes the caption is 1102 characters, so both lines that use it are longer than
    // the 1023 checked below. The code line is one assignment of a single literal, so it can only
    // fit when the literal itself is divided.
    const std::string caption = "\"" + std::string(1100, 'a') + "\"";
    const std::string layoutLine = "   Caption = " + caption;
    const std::string codeLine = "s = " + caption;
    const std::string in = Join({"Begin VB.Form F", layoutLine, "End", "Sub A()", codeLine, "End Sub"});
    const std::vector<std::string> out = SplitCrLf(LimitLineLengths(in, CodeKind::Form));
    ASSERT_GT(out.size(), 6u);
    EXPECT_EQ(out[1], layoutLine);
    EXPECT_EQ(out[2], "End");
    EXPECT_NE(out[4], codeLine);
    // Starts after the three designer lines, since the long Caption line among them is meant to
    // exceed the limit.
    for (const std::string& l : std::vector<std::string>(out.begin() + 3, out.end()))
        EXPECT_LE(l.size(), 1023u);
}

// A code line over VB's length is found wherever it stands: first, last, after any number of
// short lines (some kilobytes of them too), one character over the limit or far over it; lines
// at the limit stay as they are.
TEST(LineLengths, LongLineFoundWhereverItStands) {
    auto code = [](std::size_t size) {  // a statement of `size` characters that VB can continue
        // Adds terms of four characters while they fit and fills the rest with digits. For 1024
        // the text grows from 5 to 1021 characters with 254 terms, and three more digits complete
        // it; the blanks between the terms are places where the line can be broken.
        std::string s = "s = 1";
        while (s.size() + 4 <= size) s += " + 1";
        return s + std::string(size - s.size(), '1');
    };
    auto shortLines = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "x = " + std::to_string(i) + "\r\n";
        return s;
    };
    // The long line is tried at the start of the text, after one line, and after 37 or 300; three
    // hundred short lines come to 2590 characters, so the search has to go on well past the first
    // stretch. Size 1024 is one over the limit, and 5000 needs several breaks.
    for (int before : {0, 1, 37, 300})
        for (int after : {0, 5})
            for (std::size_t size : {std::size_t{1024}, std::size_t{5000}}) {
                const std::string in = shortLines(before) + code(size) + "\r\n" + shortLines(after);
                const std::string out = LimitLineLengths(in, CodeKind::Module);
                EXPECT_NE(out, in) << before << " " << after << " " << size;
                for (const std::string& l : SplitCrLf(out)) EXPECT_LE(l.size(), 1023u);
            }
    const std::string atLimit = code(1023);
    ASSERT_EQ(atLimit.size(), 1023u);
    // Text without a line over the limit must come back unchanged to the character, including bare
    // LF line ends, a last line without a line end, and empty text.
    for (const std::string& in : {shortLines(300) + atLimit + "\r\n" + atLimit + "\r\n" + shortLines(3),
                                  shortLines(300) + atLimit + "\n" + atLimit, shortLines(300), std::string()})
        EXPECT_EQ(LimitLineLengths(in, CodeKind::Module), in);
}

// Rules read the code of a line only: strings and the trailing comment pass as they stand, and a
// name inside a longer name is not another name.
TEST(CodeOnly, StringsCommentsAndLongerNamesStay) {
    RunSetup setup;
    // Where code and a comment hold the same name, only the code changes: Me.Repaint ' Me.Repaint
    // becomes Me.Refresh ' Me.Repaint. MyCurrentDbName contains CurrentDb but is a different
    // identifier. When a statement is commented out, its own comment stays behind it on the line.
    CheckRows(
        {
            {"MsgBox \"Restart the application.\"", {"MsgBox \"Restart the application.\""}, 0, ""},
            {"s = \"See Reports!\"", {"s = \"See Reports!\""}, 0, ""},
            {"x = 1 ' see Application.Echo", {"x = 1 ' see Application.Echo"}, 0, ""},
            {"x = 1 ' Me.AllowEdits = False", {"x = 1 ' Me.AllowEdits = False"}, 0, ""},
            {"Me.Repaint ' Me.Repaint", {"Me.Refresh ' Me.Repaint"}, 0, ""},
            {"x = MyCurrentDbName", {"x = MyCurrentDbName"}, 0, ""},
            {"DoCmd.RepaintObject",
             {B("Screen.ActiveForm.Refresh", "DoCmd.RepaintObject")},
             7,
             "Screen.ActiveForm.Refresh"},
            {"x = Application.Name ' why", {"'PORTA x = Application.Name ' why"}, 2, ""},
        },
        setup);
}

// Me![X Y] and Me.[X] are control names before the screen and the field lookup see the line.
TEST(CodeOnly, BracketsAndBangsFirst) {
    RunSetup setup;
    setup.more = [](TranslationContext& ctx) {
        // Knows the field only as Order_Date, with the underscore. Finding it for Me![Order Date]
        // therefore shows that the bracketed name was turned into a VB name before the lookup ran.
        ctx.FindFieldForm = [](const std::string& field, const std::string&) -> std::optional<std::string> {
            if (field == "Order_Date") return std::string("Orders");
            return std::nullopt;
        };
    };
    // DefaultEditing and AllowEdits are refused although they are written in brackets, and the
    // expected lines show them without: the brackets are gone before the check sees the name. A
    // bracketed name among a call's arguments is handled as well, and two references in one
    // expression are both changed.
    CheckRows(
        {
            {"Me.[DefaultEditing] = 2", {"'PORTA Me.DefaultEditing = 2"}, 1, ""},
            {"Me![AllowEdits] = False", {"'PORTA Me.AllowEdits = False"}, 1, ""},
            {"Me![X Y] = 1", {"Me.X_Y = 1"}, 0, ""},
            {"Call Plot(Me![Point Scale], 2)", {"Call Plot(Me.Point_Scale, 2)"}, 0, ""},
            {"x = Me![Point Scale] + Me!a", {"x = Me.Point_Scale + Me.a"}, 0, ""},
            {"x = Me![Order Date]", {"x = datOrders.Recordset!Order_Date"}, 0, ""},
            {"s = \"Me![A B]\" ' Me![A B]", {"s = \"Me![A B]\" ' Me![A B]"}, 0, ""},
        },
        setup);
}

TEST(CodeOnly, FormsOnlyAsTheCollection) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    setup.formList = {"Orders"};
    // Forms counts as the collection of open forms only where it stands alone as a name. MyForms
    // is another identifier, and behind Containers the word names a DAO container. Forms(0) gives
    // a position and no name, so it cannot be tied to a form and stays.
    CheckRows(
        {
            {"colOpen.Remove \"x\"", {"colOpen.Remove \"x\""}, 0, ""},
            {"n = db.Containers!Forms.Documents.Count", {"n = db.Containers!Forms.Documents.Count"}, 0, ""},
            {"n = db.Containers(\"Forms\").Documents.Count",
             {"n = db.Containers(\"Forms\").Documents.Count"},
             0,
             ""},
            {"Set f = Forms(0)", {"Set f = Forms(0)"}, 0, ""},
            {"Set f = Forms(\"Orders\")", {"Set f = Orders"}, 0, ""},
            {"x = MyForms!a + MyForms(1)", {"x = MyForms!a + MyForms(1)"}, 0, ""},
            {"x = Forms!Orders!Total + Forms.Orders.Tag", {"x = Orders!Total + Orders.Tag"}, 0, ""},
        },
        setup);
    // One pass over the line, however many references it holds.
    std::string in = "x = 0", out = "x = 0";
    // Builds one line with 20000 references. Forms!Orders.Count shrinks to Orders.Count each time,
    // and a method that restarted from the beginning after each replacement would slow down with
    // the square of the count.
    for (int i = 0; i < 20000; ++i) {
        in += " + Forms!Orders.Count";
        out += " + Orders.Count";
    }
    const std::vector<std::string> lines = RunBody({in}, setup).lines;
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::size_t used = 0;
    // The long result comes back broken over several lines, so it is joined again before the
    // comparison. used reports how many physical lines the join consumed; when it matches the
    // number of lines, the whole output was one continued statement with nothing left over.
    EXPECT_TRUE(engine::vba::JoinContinued(views, 0, used) == out);
    EXPECT_EQ(used, lines.size());
}

TEST(CodeOnly, ListCallbackCasesKeepTheirSelect) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    // The callback constants become their numbers, 0, 3 and 9, and the names move into a comment
    // so that a reader still sees them; the line's own comment follows after that. Case lines
    // cannot simply be commented out, because the statements below would then fall under the case
    // before, or under none.
    LineResult r = RunBody({"Select Case code", "Case acLBInitialize", "x = True",
                            "Case LB_GETROWCOUNT, acLBEnd ' rows", "x = 3", "End Select"},
                           setup);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"Select Case code", "Case 0 ' acLBInitialize", "x = True",
                                                 "Case 3, 9 ' LB_GETROWCOUNT, acLBEnd ' rows", "x = 3",
                                                 "End Select"}));
    EXPECT_TRUE(r.log.reportRows.empty());
}

// Statements joined by ":" are translated one by one; a single-line If stays one statement.
TEST(CodeOnly, StatementsJoinedByColons) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    // Splitting at the colon lets one refused statement be commented out alone: in the Echo row x
    // = 1 and y = 2 stay active on lines of their own. A label is separated from the statement
    // behind it. The colon directly after Then is dropped, because the If remains a single-line
    // statement. Colons in strings and comments do not divide anything.
    CheckRows(
        {
            {"With Controls(\"cmd\" & n): .Top = y: End With",
             {"With Controls(\"cmd\" & n)", ".Top = y", "End With"},
             0,
             ""},
            {"If x Then: Err.Raise 5", {"If x Then Err.Raise 5"}, 0, ""},
            {"x = 1: Application.Echo False: y = 2",
             {"x = 1", "'PORTA Application.Echo False", "y = 2"},
             2,
             ""},
            {"Done: Exit Sub", {"Done:", "Exit Sub"}, 0, ""},
            {"MsgBox \"a: b\" ' c: d", {"MsgBox \"a: b\" ' c: d"}, 0, ""},
        },
        setup);
    RecordingTranslationLog log;
    TranslationContext ctx;
    ctx.log = &log;
    static const RulePipeline pipeline = MakeStandardPipeline();
    const std::string out =
        TranslateText(Join({"Private Sub frmData_Current(): ItemSelect frmData.txtIdx: End Sub",
                            "Private Sub B()", "End Sub"}),
                      CodeKind::Module, "M", pipeline, ctx);
    EXPECT_EQ(out, Join({"Private Sub frmData_Current()", "ItemSelect frmData.txtIdx", "End Sub",
                         "Private Sub B()", "End Sub"}));
    // The total matches the three lines that went in, not the five that came out; both procedures
    // are counted, the one-line one included.
    EXPECT_EQ(log.statsRows().at(0).TotalLines, 3);
    EXPECT_EQ(log.statsRows().at(0).SubCount, 2);
}

// A translation longer than VB6 reads is laid out within its limits; the Access text behind the
// marker follows on a comment line of its own.
TEST(CodeOnly, LongTranslationsStayWithinTheLineLimit) {
    const std::string sql = "DELETE FROM t WHERE " + std::string(700, 'x');
    LineResult r = RunBody({"DoCmd.RunSQL \"" + sql + "\""}, {});
    EXPECT_EQ(r.lines, (std::vector<std::string>{"DB.Execute \"" + sql + "\"",
                                                 "'PORTA DoCmd.RunSQL \"" + sql + "\""}));
    ASSERT_EQ(r.log.reportRows.size(), 1u);
    EXPECT_EQ(r.log.reportRows[0].ReasonID, 7);
}

TEST(CodeOnly, RunMacroWithAVariableIsNotTranslated) {
    // A call can be written only for a macro name known as a literal. With a variable or an
    // expression there is no procedure name to call, so the line is commented out, even where a
    // repeat count is given.
    CheckRows(
        {
            {"DoCmd.RunMacro trMacr", {"'PORTA DoCmd.RunMacro trMacr"}, 2, ""},
            {"DoCmd.RunMacro \"mcr\" & n, 2", {"'PORTA DoCmd.RunMacro \"mcr\" & n, 2"}, 2, ""},
            {"DoCmd.RunMacro \"mcrMenu\"", {"Call mcrMenu"}, 0, ""},
        },
        {});
}

TEST(CodeOnly, LockedStaysOnControlsThatHaveIt) {
    RunSetup setup;
    setup.layout = {"Begin VB.TextBox txtName",  "End", "Begin VB.ComboBox cboKind", "End",
                    "Begin VB.ListBox lstItems", "End"};
    // Text boxes and combo boxes have Locked in VB6; list boxes do not. The check covers reads as
    // well as assignments: txtName.Locked = lstItems.Locked is refused because of its right side,
    // though its left side would be valid. ctl has no designer entry, so its class is unknown and
    // the line is commented out too.
    CheckRows(
        {
            {"Me.txtName.Locked = True", {"Me.txtName.Locked = True"}, 0, ""},
            {"cboKind.Locked = Not txtName.Locked", {"cboKind.Locked = Not txtName.Locked"}, 0, ""},
            {"Me.lstItems.Locked = True", {"'PORTA Me.lstItems.Locked = True"}, 1, ""},
            {"ctl.Locked = True", {"'PORTA ctl.Locked = True"}, 1, ""},
            {"txtName.Locked = lstItems.Locked", {"'PORTA txtName.Locked = lstItems.Locked"}, 1, ""},
        },
        setup);
}

// A bracketed name standing alone names the form's control when the form has one; names that
// are valid identifiers, fields and members stay as they are.
TEST(CodeOnly, BareBracketedControlNamesBecomeVbNames) {
    RunSetup setup;
    // The controls stand here under their VB names, with the hyphen already replaced by an
    // underscore, so [txtDice-1] must be converted before it can be compared with txtDice_1.
    setup.layout = {"Begin VB.TextBox txtDice_1", "End", "Begin VB.TextBox txtDice_2", "End"};
    // Both sides of >= are replaced although no blank separates them from the operators. Unit
    // Price names no control here and keeps its brackets. Behind rs! the same bracketed text is a
    // field, so its hyphen is kept in rs("txtDice-1"); with an underscore it would be another
    // name.
    CheckRows(
        {
            {"txtDice_3.value =[txtDice-1]>=[txtDice-2]", {"txtDice_3.value =txtDice_1>=txtDice_2"}, 0, ""},
            {"x = [Unit Price] * 2", {"x = [Unit Price] * 2"}, 0, ""},
            {"x = rs![txtDice-1]", {"x = rs(\"txtDice-1\")"}, 0, ""},
            {"s = \"[txtDice-1]\" ' [txtDice-2]", {"s = \"[txtDice-1]\" ' [txtDice-2]"}, 0, ""},
        },
        setup);
}

// The shared db is the application's own database only: another database keeps its variable,
// and the shared one is never closed.
TEST(Meaning, AnotherDatabaseIsNotTheApplications) {
    RunSetup setup;
    setup.kind = CodeKind::Module;
    // What db means depends on where it was set. Set from OpenDatabase it is another file and its
    // Close is kept. Set from CurrentDb or DBEngine(0)(0) it is the shared database: the Dim and
    // the Set become empty lines, and Close is commented out, since closing it would take it away
    // from the rest of the application. In a list of declarations db alone is cut out, leaving rs
    // with its type.
    struct Case {
        std::vector<std::string> in, out;
        int rows;
    } cases[] = {
        {{"Dim db As Database", "Set db = DBEngine.Workspaces(0).OpenDatabase(f)", "db.Execute s",
          "db.Close"},
         {"Dim db As Database", "Set db = DBEngine.Workspaces(0).OpenDatabase(f)", "db.Execute s",
          "db.Close"},
         0},
        {{"Dim db As DAO.Database", "Set db = ws.OpenDatabase(x) ' other", "db.Close"},
         {"Dim db As DAO.Database", "Set db = ws.OpenDatabase(x) ' other", "db.Close"},
         0},
        {{"Dim db As Database, rs As Recordset", "Set db = CurrentDb()", "db.Close ' done"},
         {"dim  rs As Recordset", "", "'PORTA db.Close ' done"},
         1},
        {{"Dim db As Database", "Set db = DBEngine(0)(0)", "Set rs = db.OpenRecordset(\"t\")"},
         {"", "", "Set rs = db.OpenRecordset(\"t\")"},
         0},
        // A db this code never sets is the shared one.
        {{"db.Close"}, {"'PORTA db.Close"}, 1},
        {{"Dim db As Database", "db.Close"}, {"", "'PORTA db.Close"}, 1},
        // Beside a local db for another file, the application's database is the support module's.
        {{"Dim db As Database", "Set db = ws.OpenDatabase(f)", "Set rs = CurrentDb.OpenRecordset(\"t\")",
          "DoCmd.RunSQL \"DELETE FROM t\""},
         {"Dim db As Database", "Set db = ws.OpenDatabase(f)",
          "Set rs = PortaConversionCode.db.OpenRecordset(\"t\")",
          B("PortaConversionCode.db.Execute \"DELETE FROM t\"", "DoCmd.RunSQL \"DELETE FROM t\"")},
         1},
    };
    for (const Case& c : cases) {
        LineResult r = RunBody(c.in, setup);
        // A local db hides the shared variable of the same name, which is why the last case
        // expects PortaConversionCode.db for CurrentDb and for RunSQL. The remainder in the label
        // picks the second line, or the first where a case has just one.
        EXPECT_EQ(r.lines, c.out) << c.in[1 % c.in.size()];
        EXPECT_EQ(static_cast<int>(r.log.reportRows.size()), c.rows) << c.in[0];
    }
}

// A local db set to the application's database is either gone with its declaration and its
// release, or set to the shared database: never left Nothing, and no release reaches the shared
// database.
TEST(Meaning, LocalDatabaseVariables) {
    struct Case {
        std::string header;  // the procedure's header, "Private Sub Work()" when empty
        // Three outcomes recur. A plain local db vanishes with its Dim, Set and release. Another
        // name such as dbs is set to db and may be released, since that clears just its own
        // reference. Where a db must stay, being Static, a module variable or a parameter, the
        // shared one is told apart from it by writing PortaConversionCode.db.
        std::vector<std::string> declarations, in, out;
    } cases[] = {
        {"", {}, {"Dim db As DAO.Database", "Set db = CurrentDb", "db.Execute s"}, {"", "", "db.Execute s"}},
        {"",
         {},
         {"Dim db As DAO.Database", "Set db = CurrentDb", "db.Execute s", "Set db = Nothing"},
         {"", "", "db.Execute s", ""}},
        {"",
         {},
         {"Dim db As Database, rs As Recordset", "Set db = DBEngine(0)(0)", "With db", ".Execute s",
          "End With", "Set db = Nothing"},
         {"dim  rs As Recordset", "", "With db", ".Execute s", "End With", ""}},
        {"",
         {},
         {"Dim db As Database", "Set db = CurrentDb()", "If Not db Is Nothing Then Set db = Nothing ' done"},
         {"", "", "If Not db Is Nothing Then ' done", "", "End If"}},
        // Another name holds the shared database: released as it stands, never closed.
        {"",
         {},
         {"Dim dbs As DAO.Database", "Set dbs = CurrentDb", "dbs.Execute s", "dbs.Close",
          "Set dbs = Nothing"},
         {"Dim dbs As DAO.Database", "Set dbs = db", "dbs.Execute s", "'PORTA dbs.Close",
          "Set dbs = Nothing"}},
        {"",
         {},
         {"Dim dbs As DAO.Database", "Set dbs = CurrentDb", "Set dbs = OpenDatabase(f)", "dbs.Close"},
         {"Dim dbs As DAO.Database", "Set dbs = db", "Set dbs = OpenDatabase(f)", "dbs.Close"}},
        // A parameter: the caller may hand the shared database over, so it is not released; the
        // application's database is the support module's.
        {"Private Sub Work(ByVal n As Long, Optional db As DAO.Database)",
         {},
         {"db.Execute s", "CurrentDb.Execute s", "Set db = Nothing"},
         {"db.Execute s", "PortaConversionCode.db.Execute s", ""}},
        // A declaration no substitution removes, of the procedure or of the module, stays: the
        // variable is set to the shared database and released as its own.
        {"",
         {},
         {"Static db As DAO.Database", "Set db = CurrentDb ' app", "Set rs = CurrentDb.OpenRecordset(\"t\")",
          "Set db = Nothing"},
         {"Static db As DAO.Database", "Set db = PortaConversionCode.db ' app",
          "Set rs = PortaConversionCode.db.OpenRecordset(\"t\")", "Set db = Nothing"}},
        {"",
         {"Private db As DAO.Database"},
         {"Dim db As DAO.Database", "Set db = CurrentDb", "db.Close", "Set db = Nothing"},
         {"Dim db As DAO.Database", "Set db = PortaConversionCode.db", "'PORTA db.Close",
          "Set db = Nothing"}},
        // A module's db beside another database stays: every procedure sets it, none leaves it
        // Nothing.
        {"",
         {"Dim db As Database", "Sub Other()", "Set db = OpenDatabase(f)", "End Sub"},
         {"Set db = CurrentDb", "db.Execute s", "Set db = Nothing"},
         {"Set db = PortaConversionCode.db", "db.Execute s", "Set db = Nothing"}},
        // A declaration continued onto a line that begins "Function" is no procedure: the
        // procedures after it keep their own db.
        {"Public Function fmtA(ByVal t As String) As String",
         {"Private Declare _", "Function GetTickCount Lib \"kernel32\" () As Long"},
         {"Dim db        As DAO.Database", "Set db = CurrentDb", "fmtA = db.TableDefs(t).Name"},
         {"", "", "fmtA = db.TableDefs(t).Name"}},
        // A declaration found as it stands keeps the blanks of the rest of its line.
        {"",
         {},
         {"Dim db As Database, rs  As Recordset   ' both", "Set db = CurrentDb", "db.Execute s"},
         {"dim  rs  As Recordset   ' both", "", "db.Execute s"}},
        {"Public Function fmtA(ByVal t As String) As String",
         {"Private Declare _", "Function GetTickCount Lib \"kernel32\" () As Long"},
         {"Static db   As DAO.Database", "Set db = CurrentDb", "fmtA = db.TableDefs(t).Name"},
         {"Static db   As DAO.Database", "Set db = PortaConversionCode.db", "fmtA = db.TableDefs(t).Name"}},
    };
    for (const Case& c : cases) {
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        // The text is declarations, header, body and closing line, in that order, so the header's
        // index equals the number of declarations; the search below relies on that.
        std::vector<std::string> in = c.declarations;
        in.push_back(c.header.empty() ? "Private Sub Work()" : c.header);
        in.insert(in.end(), c.in.begin(), c.in.end());
        in.push_back(c.header.find("Function") != std::string::npos ? "End Function" : "End Sub");
        static const RulePipeline pipeline = MakeStandardPipeline();
        const auto out = SplitCrLf(TranslateText(Join(in), CodeKind::Module, "basWork", pipeline, ctx));
        // Looks for the header as it was written, since the declarations before it may change in
        // number. Without a match there is no body to compare, so the assertion stops the test.
        const auto at = std::find(out.begin(), out.end(), in[c.declarations.size()]);
        ASSERT_NE(at, out.end()) << c.in[0];
        // The body runs from the line after the header to the first End Sub or End Function behind
        // it. In the case with Sub Other in the declarations, searching from the header keeps that
        // earlier End Sub out of the way.
        EXPECT_EQ(std::vector<std::string>(at + 1, std::find_if(at, out.end(),
                                                                [](const std::string& l) {
                                                                    return l == "End Sub" ||
                                                                           l == "End Function";
                                                                })),
                  c.out)
            << c.in[1];
    }
}

TEST(Meaning, TableDefsAndFieldLookups) {
    RunSetup module;
    module.kind = CodeKind::Module;
    // Attributes is a member of a TableDef and of other objects too, so the dot may turn into a
    // bang only for variables known as recordsets; t and n are not.
    CheckRows(
        {
            {"Dim t As TableDef", {"Dim t As TableDef"}, 0, ""},
            {"t.Attributes = t.Attributes Or dbAttachSavePWD",
             {"t.Attributes = t.Attributes Or dbAttachSavePWD"},
             0,
             ""},
            {"n.Attributes.getNamedItem(\"id\")", {"n.Attributes.getNamedItem(\"id\")"}, 0, ""},
        },
        module);
    // A recordset variable's fields are read with "!".
    EXPECT_EQ(RunBody({"Dim rs As Recordset", "x = rs.Attributes"}, module).lines,
              (std::vector<std::string>{"Dim rs As Recordset", "x = rs!Attributes"}));
    // Me.X is the control when the form has one of that name, else the record-source field.
    RunSetup form;
    form.layout = {"Begin VB.CommandButton WhichGraph", "End", "Begin MSAdodcLib.Adodc datOrders", "End"};
    form.more = [](TranslationContext& ctx) {
        // Claims that Orders has whatever field is asked for. WhichGraph can therefore stay a
        // control only when the form's own controls are checked before this lookup; Freight, which
        // no control bears, becomes a field.
        ctx.FindFieldForm = [](const std::string&, const std::string&) -> std::optional<std::string> {
            return std::string("Orders");
        };
    };
    CheckRows(
        {
            {"Me.WhichGraph.Visible = False", {"Me.WhichGraph.Visible = False"}, 0, ""},
            {"x = Me.Freight", {"x = datOrders.Recordset!Freight"}, 0, ""},
        },
        form);
}

// The data controls are ADO: a form without one is never given one, and a variable set from
// one is an ADODB.Recordset.
TEST(Meaning, DataControlRecordsets) {
    RunSetup unbound;
    unbound.layout = {"Begin VB.CommandButton cmdGo", "End"};
    unbound.more = [](TranslationContext& ctx) {
        // The lookup names Orders for every field, but the layout holds no data control. The
        // answer alone is not enough: without datOrders on the form the line that reads Freight
        // has nothing to go through and is commented out.
        ctx.FindFieldForm = [](const std::string&, const std::string&) -> std::optional<std::string> {
            return std::string("Orders");
        };
    };
    CheckRows(
        {
            {"Me.Bookmark = b", {"'PORTA Me.Bookmark = b"}, 1, ""},
            {"Set rs = Me.RecordsetClone", {"'PORTA Set rs = Me.RecordsetClone"}, 1, ""},
            // No data control carries it here: the read cannot compile, so it is left out.
            {"x = Me.Freight",
             {"'PORTA x = Me.Freight   ' Me.Freight: no control or field of this form"},
             1,
             ""},
            // no data control to filter or sort: the form gets no Filter or OrderBy property
            {"Me.Filter = \"ID=1\"", {"'PORTA Me.Filter = \"ID=1\""}, 1, ""},
            {"Me.FilterOn = True", {"'PORTA Me.FilterOn = True"}, 1, ""},
            {"Me.OrderBy = \"Name\"", {"'PORTA Me.OrderBy = \"Name\""}, 1, ""},
            {"Me.OrderByOn = True", {"'PORTA Me.OrderByOn = True"}, 1, ""},
        },
        unbound);
    // On an ADO data control's recordset the DAO-only members are marked.
    RunSetup ado;
    ado.layout = {"Begin MSAdodcLib.Adodc datOrders", "End"};
    // In this layout the clone variable is declared as ADODB.Recordset, not Object, since the data
    // control is known to be ADO. The declaration and the Set are expected even in the row where
    // Edit itself is commented out. In the translated find the 1 at the end starts the search at
    // the first row, and the empty argument is the number of rows to skip.
    CheckRows(
        {
            // FindFirst is ADO's Find from the first row, and NoMatch the end it stops at.
            {"Me.RecordsetClone.FindFirst \"ID=\" & x",
             {"Dim rsFormClone As ADODB.Recordset", "Set rsFormClone = datOrders.Recordset.Clone",
              "rsFormClone.Find \"ID=\" & x, , adSearchForward, 1"},
             0,
             ""},
            {"If Me.RecordsetClone.NoMatch Then Beep",
             {"Dim rsFormClone As ADODB.Recordset", "Set rsFormClone = datOrders.Recordset.Clone",
              "If rsFormClone.EOF Then Beep"},
             0,
             ""},
            {"Me.RecordsetClone.MoveFirst",
             {"Dim rsFormClone As ADODB.Recordset", "Set rsFormClone = datOrders.Recordset.Clone",
              "rsFormClone.MoveFirst"},
             0,
             ""},
            {"Me.RecordsetClone.Edit",
             {"Dim rsFormClone As ADODB.Recordset", "Set rsFormClone = datOrders.Recordset.Clone",
              "'PORTA Me.RecordsetClone.Edit"},
             1,
             ""},
        },
        ado);
    EXPECT_EQ(
        RunBody({"Set rs = Me.RecordsetClone", "rs.FindFirst s", "If rs.NoMatch Then", "Beep", "End If",
                 "x = rs!ID"},
                ado)
            .lines,
        // A variable that holds the clone finds as the clone itself does.
        (std::vector<std::string>{"Set rs = Me.datOrders.Recordset.Clone", "rs.Find s, , adSearchForward, 1",
                                  "If rs.EOF Then", "Beep", "End If", "x = rs!ID"}));
    TranslationContext ctx;
    // In this text only the variables set from the data control change type. mrs is declared for
    // the module and set inside A, so the assignment has to be traced back to the declaration; n
    // beside it is untouched. other is typed DAO.Recordset and set from the database, and stays as
    // it is.
    EXPECT_EQ(
        PostProcessCode(
            Join({"Begin MSAdodcLib.Adodc datOrders", "End", "Dim mrs As Recordset, n As Long", "Sub A()",
                  "Dim rs As Recordset, other As DAO.Recordset", "Set rs = Me.datOrders.Recordset.Clone",
                  "Set mrs = datOrders.Recordset", "Set other = db.OpenRecordset(\"t\")", "End Sub"}),
            ctx),
        Join({"Begin MSAdodcLib.Adodc datOrders", "End", "Dim mrs As ADODB.Recordset, n As Long", "Sub A()",
              "Dim rs As ADODB.Recordset, other As DAO.Recordset", "Set rs = Me.datOrders.Recordset.Clone",
              "Set mrs = datOrders.Recordset", "Set other = db.OpenRecordset(\"t\")", "End Sub"}));
}

// What ADO can do with a find's criterion: Find takes one field compared with one value, the
// clone's filter takes such conditions joined by AND and OR, and neither takes a function or a
// second field.
TEST(Meaning, FindCriteriaAdoCannotTake) {
    using Kind = FindCriterion::Kind;
    const struct {
        // The criterion is the VB expression as it stands in the code, quotes and concatenation
        // included, not the finished text. assigned is the expression that a criterion variable
        // was given, and empty where there is none to pass.
        const char* criterion;
        const char* assigned;
        Kind kind;
        const char* why;
    } reads[] = {
        {"\"ID=\" & x", "", Kind::Single, ""},
        {"\"[Order Date] = #\" & Format(d, \"mm/dd/yyyy\") & \"#\"", "", Kind::Single, ""},
        {"(\"[Name] Like 'A*'\")", "", Kind::Single, ""},
        {"\"CompanyName = '\" & Replace(s, \"'\", \"''\") & \"'\"", "", Kind::Single, ""},
        {"\"CompanyName = 'A' AND Active = True\"", "", Kind::Combined, ""},
        {"\"[A] = \" & x & \" OR [B] = \" & y", "", Kind::Combined, ""},
        {"\"(A = 1 OR A = 2) OR B = 'x'\"", "", Kind::Combined, ""},
        {"\"A = 1 AND \" & strMore", "", Kind::Combined, ""},
        {"strField & \" = 5\"", "", Kind::Single, ""},
        {"s", "\"A = 1 AND B = \" & x", Kind::Combined, ""},
        {"s", "", Kind::Unknown, ""},
        {"BuildCriteria(x)", "", Kind::Unknown, ""},
        {"(\"Nz([Qty],0) > 0\")", "", Kind::Unusable, "calls the function Nz"},
        {"\"A Like B\"", "", Kind::Unusable, "compares the field A with B"},
        {"\"[Ship Date] > [Order Date]\"", "", Kind::Unusable,
         "compares the field [Ship Date] with [Order Date]"},
        {"\"ID In (1, 2)\"", "", Kind::Unusable, "is not a field compared with a value"},
        {"\"NOT A = 1\"", "", Kind::Unusable, "uses NOT, which neither ADO's Find nor its Filter takes"},
        {"\"(A = 1 OR A = 2) AND B = 'x'\"", "", Kind::Unusable,
         "joins conditions joined by OR to another with AND"},
    };
    // An appended value does not hinder the reading: "ID=" & x is one field and one value. Joined
    // conditions are Combined, and so is "A = 1 AND " & strMore, whose rest is unknown. A bare
    // variable is Unknown until its assignment is given. (A = 1 OR A = 2) OR B = 'x' is usable,
    // but with AND before B it is not, because ADO's Filter cannot join a bracketed OR group to
    // another condition by AND.
    for (const auto& r : reads) {
        const FindCriterion read = ReadFindCriterion(r.criterion, r.assigned);
        EXPECT_EQ(read.kind, r.kind) << r.criterion;
        EXPECT_EQ(read.why, r.why) << r.criterion;
    }
    // The finds on the clone of an ADO data control, as written.
    RunSetup ado;
    ado.layout = {"Begin MSAdodcLib.Adodc datOrders", "End"};
    const std::vector<std::string> clone = {"Dim rsFormClone As ADODB.Recordset",
                                            "Set rsFormClone = datOrders.Recordset.Clone"};
    auto withClone = [&clone](std::vector<std::string> lines) {
        lines.insert(lines.begin(), clone.begin(), clone.end());
        return lines;
    };
    // The last argument of PortaFindFiltered follows the method: 1 for FindFirst, 2 for FindLast,
    // 3 for FindNext and 4 for FindPrevious. NoMatch is read as the end at which the latest search
    // runs out, EOF after a forward find and BOF after FindLast. Where the criterion is refused,
    // Exit Sub follows the commented line, so that a later Me.Bookmark = myRST.Bookmark does not
    // move the form to a row that was not searched for.
    const struct {
        std::vector<std::string> in, out;
        int rows;
        bool support;  // the support routine that finds through the filter is asked for
    } cases[] = {
        {{"Me.RecordsetClone.FindFirst \"ID=\" & x"},
         withClone({"rsFormClone.Find \"ID=\" & x, , adSearchForward, 1"}),
         0,
         false},
        {{"Me.RecordsetClone.FindFirst \"CompanyName = 'A' AND Active = True\"",
          "If Me.RecordsetClone.NoMatch Then Beep"},
         withClone({"PortaFindFiltered rsFormClone, \"CompanyName = 'A' AND Active = True\", 1",
                    "If rsFormClone.EOF Then Beep"}),
         0,
         true},
        {{"Set rs = Me.RecordsetClone", "rs.FindLast \"[A] = \" & x & \" OR [B] = \" & y ' last",
          "If rs.NoMatch Then Exit Sub"},
         {"Set rs = Me.datOrders.Recordset.Clone",
          "PortaFindFiltered rs, \"[A] = \" & x & \" OR [B] = \" & y, 2 ' last", "If rs.BOF Then Exit Sub"},
         0,
         true},
        // From the current row, forwards and backwards, after a filtered find.
        {{"Set rs = Me.RecordsetClone", "rs.FindFirst \"A = 1 OR B = 2\"", "rs.FindNext (\"A = 1 OR B = 2\")",
          "If Not rs.NoMatch Then rs.FindPrevious \"A = 1 OR B = 2\""},
         {"Set rs = Me.datOrders.Recordset.Clone", "PortaFindFiltered rs, \"A = 1 OR B = 2\", 1",
          "PortaFindFiltered rs, \"A = 1 OR B = 2\", 3",
          "If Not rs.EOF Then PortaFindFiltered rs, \"A = 1 OR B = 2\", 4"},
         0,
         true},
        // The criterion a variable was given.
        {{"Set rs = Me.RecordsetClone", "s = \"A = 1 AND B = \" & x", "rs.FindFirst s"},
         {"Set rs = Me.datOrders.Recordset.Clone", "s = \"A = 1 AND B = \" & x",
          "PortaFindFiltered rs, s, 1"},
         0,
         true},
        // Parentheses round a criterion Find takes.
        {{"Set myRST = Me.RecordsetClone", "myRST.FindFirst (\"[ID] = \" & x)"},
         {"Set myRST = Me.datOrders.Recordset.Clone", "myRST.Find (\"[ID] = \" & x), , adSearchForward, 1"},
         0,
         false},
        // Neither takes it: commented out with why, and the procedure is left.
        {{"Set myRST = Me.RecordsetClone", "myRST.FindFirst (\"Nz([Qty],0) > 0\")",
          "Me.Bookmark = myRST.Bookmark"},
         {"Set myRST = Me.datOrders.Recordset.Clone",
          "'PORTA myRST.FindFirst (\"Nz([Qty],0) > 0\")   ' the criterion calls the function Nz: ADO can "
          "neither "
          "find nor filter by it",
          "Exit Sub", "Me.datOrders.recordset.Bookmark = myRST.Bookmark"},
         1,
         false},
        {{"Me.RecordsetClone.FindFirst \"A Like B\""},
         withClone({"'PORTA Me.RecordsetClone.FindFirst \"A Like B\"   ' the criterion compares the field A "
                    "with B: "
                    "ADO can neither find nor filter by it",
                    "Exit Sub"}),
         1,
         false},
        {{"With Me.RecordsetClone", ".FindFirst \"A = 1 AND B = 2\"", "End With"},
         withClone(
             {"With rsFormClone",
              "'PORTA .FindFirst \"A = 1 AND B = 2\"   ' the criterion joins several conditions inside a "
              "With block: ADO can neither find nor filter by it",
              "Exit Sub", "End With"}),
         1,
         false},
    };
    for (const auto& c : cases) {
        LineResult r = RunBody(c.in, ado);
        EXPECT_EQ(r.lines, c.out) << c.in.back();
        EXPECT_EQ(static_cast<int>(r.log.reportRows.size()), c.rows) << c.in.back();
        // The support routine should be asked for exactly when a line uses PortaFindFiltered; the
        // plain Find and the refused criteria must leave the flag off.
        EXPECT_EQ(r.ctx.SupportCodeFlags[engine::kPortaFindFiltered], c.support) << c.in.back();
    }
}

TEST(Meaning, AccessOnlyFormMembers) {
    // A bare Section belongs to the Access form and its statement is commented out. The same word
    // behind rpt. is a member of another object, and mySection is another name. The type
    // Access.Form loses its library name and becomes VB's Form.
    CheckRows(
        {
            {"InsideHeight = Section(acDetail).Height",
             {"'PORTA InsideHeight = Section(acDetail).Height"},
             1,
             ""},
            // The client area of the form's window is VB's ScaleWidth.
            {"w = Me.InsideWidth", {"w = Me.ScaleWidth"}, 0, ""},
            {"x = rpt.Section(0).Height + mySection", {"x = rpt.Section(0).Height + mySection"}, 0, ""},
            {"Private frm As Access.Form", {"Private frm As Form"}, 0, ""},
        },
        {});
}

TEST(AccessRules, OddLinesAreTranslatedOrMarked) {
    RunSetup setup;
    setup.formList = {"Orders"};
    // Unfinished calls, open quotes, missing arguments and lone prefixes. The translator has to
    // return from each of them: an argument list that ends too early or a quote without a partner
    // must not send a search past the end of the line.
    for (const char* odd : {"DoCmd.OpenForm",
                            "DoCmd.OpenForm \"",
                            "DoCmd.OpenForm \"Orders",
                            "DoCmd.OpenForm ,,,,,,,,",
                            "DoCmd.OpenForm \"Orders\", , , \"a,(b\"",
                            "DoCmd.RunMacro",
                            "DoCmd.RunMacro \"",
                            "DoCmd.RunMacro \"m\", 2, \"",
                            "DoCmd.Close acForm,",
                            "DoCmd.Close 2",
                            "DoCmd.GotoControl",
                            "DoCmd.OpenQuery",
                            "DoCmd.OpenQuery \"",
                            "DoCmd.GoToPage ,",
                            ".REQUERY",
                            "x.REQUERY",
                            "[.REQUERY",
                            "x = Forms!",
                            "x = Forms(",
                            "x = Forms(\"",
                            "x = Forms![Orders",
                            "x = Forms!!a",
                            "Me.GoToPage",
                            "Me.GoToPage ,",
                            "Me.",
                            "Me!",
                            "x = SysCmd(",
                            "fraSize =",
                            "Application.",
                            "DoCmd."}) {
        LineResult r = RunBody({odd}, setup);
        // A result line that still holds DoCmd. must also hold an apostrophe, the comment mark,
        // since VB6 has no DoCmd object and an active call would not compile. Lines without DoCmd.
        // pass, whatever they became.
        for (const std::string& l : r.lines) {
            const std::size_t at = l.find("DoCmd.");
            if (at != std::string::npos) {
                EXPECT_NE(l.find('\''), std::string::npos) << odd << " -> " << l;
            }
        }
    }
}

// Access members of the form and of its controls: what VB6 has the meaning of is written through
// the form's data control or the control's own member; the rest is commented out with its reason.
TEST(AccessMembers, TableOfMembers) {
    RunSetup bound;
    // The classes steer the rows below: Value becomes Text on a text box and Caption on a label
    // but stays on a check box. The two list boxes differ in their source: lstOwn has the data
    // control datlstOwn, and lstItems has nothing that fills it. The AddItems calls at the end
    // count as the code that fills cboX and lvwA.
    bound.layout = {"Begin MSAdodcLib.Adodc datOrders", "End", "Begin VB.TextBox txtA", "End",
                    "Begin VB.ComboBox cboX", "End", "Begin VB.ListBox lstItems", "End",
                    "Begin VB.Label lblNote", "End", "Begin VB.CheckBox chkDone", "End",
                    "Begin MSDataListLib.DataCombo dcbCust", "End", "Begin VB.ListBox lstOwn", "End",
                    "Begin MSAdodcLib.Adodc datlstOwn", "End",
                    // The fill function the form code generator wrote for cboX.
                    "Begin MSComctlLib.ListView lvwA", "End", "Begin SSDataWidgets_B.SSDBGrid grdA", "End",
                    "Call AddItemsMS(\"SELECT ID FROM T\", me!cboX, \"Jet\")",
                    "Call AddItemsLV(\"SELECT ID, Name FROM T\", me!lvwA, \"Jet\")"};
    const std::string none = "datOrders.Recordset.EditMode <> adEditNone";
    // A requery repeats whatever fills the control: cboX and lvwA repeat their AddItems call,
    // lstOwn refreshes datlstOwn, dcbCust calls ReFill, and lstItems is commented out. Column
    // indexes differ by class. In the list view Column(0) is the item's Text and Column(2) is
    // SubItems(2), since sub-items start at 1; the grid uses Columns(1).Text. ListIndex starts at
    // 0 and the list view's Index at 1, hence the - 1.
    CheckRows(
        {
            {"If Me.Dirty Then Beep", {"If (" + none + ") Then Beep"}, 0, ""},
            {"Me.Dirty = False", {"If " + none + " Then datOrders.Recordset.Update"}, 0, ""},
            {"Me.Dirty = True",
             {"'PORTA Me.Dirty = True   ' Me.Dirty: only saving the record (Me.Dirty = False) has a "
              "counterpart"},
             1,
             ""},
            {"x = Me.NewRecord", {"x = (datOrders.Recordset.EditMode = adEditAdd)"}, 0, ""},
            {"Me.Requery", {"datOrders.Refresh"}, 0, ""},
            // Access's Refresh saves the record and stays on it.
            {"Me.Refresh",
             {"If datOrders.Recordset.EditMode <> adEditNone Then datOrders.Recordset.Update"},
             0,
             ""},
            {"Me.Undo", {"If " + none + " Then datOrders.Recordset.CancelUpdate"}, 0, ""},
            {"Me.Recordset.MoveFirst", {"datOrders.Recordset.MoveFirst"}, 0, ""},
            {"Set rs = Me.Recordset", {"Set rs = datOrders.Recordset"}, 0, ""},
            {"x = Me.CurrentRecord", {"x = Me.datOrders.recordset.AbsolutePosition"}, 0, ""},
            {"Me.Painting = False", {"'PORTA Me.Painting = False"}, 1, ""},
            {"Me.painting = False",
             {"'PORTA Me.painting = False   ' Me.painting: an Access form property without a counterpart"},
             1,
             ""},
            // A field of the record source, named through the form, with no control of that name.
            {"x = Me!Qty", {"x = datOrders.Recordset!Qty"}, 0, ""},
            {"Me.Caption = s", {"Me.Caption = s"}, 0, ""},
            // Access form properties are no fields; Repaint is VB's Refresh, by a later rule.
            {"Me.Modal = True",
             {"'PORTA Me.Modal = True   ' Me.Modal: an Access form property without a counterpart"},
             1,
             ""},
            {"Me.Repaint", {"Me.Refresh"}, 0, ""},
            {"x = Me.Work", {"x = Me.Work"}, 0, ""},
            {"txtA.Value = 1", {"txtA.Text = 1"}, 0, ""},
            {"x = Me!txtA.Value", {"x = Me.txtA.Text"}, 0, ""},
            {"lblNote.Value = s", {"lblNote.Caption = s"}, 0, ""},
            {"x = chkDone.Value + cboX.ListIndex", {"x = chkDone.Value + cboX.ListIndex"}, 0, ""},
            {"Me.cboX.Requery", {"Call AddItemsMS(\"SELECT ID FROM T\", me!cboX, \"Jet\")"}, 0, ""},
            {"lstOwn.Requery", {"datlstOwn.Refresh"}, 0, ""},
            {"lvwA.Requery", {"Call AddItemsLV(\"SELECT ID, Name FROM T\", me!lvwA, \"Jet\")"}, 0, ""},
            {"x = lvwA.Column(0) & lvwA.Column(2)",
             {"x = lvwA.SelectedItem.Text & lvwA.SelectedItem.SubItems(2)"},
             0,
             ""},
            {"If Me.lvwA.ListIndex = 0 Then Beep",
             {"If (Me.lvwA.SelectedItem.Index - 1) = 0 Then Beep"},
             0,
             ""},
            {"n = lvwA.ItemsSelected.Count",
             {"'PORTA n = lvwA.ItemsSelected.Count   ' lvwA.ItemsSelected: a ListView has no member "
              "ItemsSelected"},
             1,
             ""},
            {"x = grdA.Column(1)", {"x = grdA.Columns(1).Text"}, 0, ""},
            {"dcbCust.Requery", {"dcbCust.ReFill"}, 0, ""},
            {"lstItems.Requery",
             {"'PORTA lstItems.Requery   ' lstItems.Requery: the list is filled by no code of this form"},
             1,
             ""},
            {"lblNote.HyperlinkAddress = s",
             {"'PORTA lblNote.HyperlinkAddress = s   ' lblNote.HyperlinkAddress: a VB.Label has no member "
              "HyperlinkAddress"},
             1,
             ""},
            {"x = txtA.Controls(0).Caption",
             {"'PORTA x = txtA.Controls(0).Caption   ' txtA.Controls: a VB.TextBox has no member Controls"},
             1,
             ""},
        },
        bound);
    // An Access control's tip, read or set, is the VB control's ToolTipText.
    RunSetup tips = bound;
    tips.layout.insert(tips.layout.end(),
                       {"Begin VB.CommandButton cmdGo", "End", "Begin VB.Line linSep", "End"});
    CheckRows(
        {
            {"Me.txtA.ControlTipText = \"Name\"", {"Me.txtA.ToolTipText = \"Name\""}, 0, ""},
            {"s = Me!lblNote.ControlTipText", {"s = Me.lblNote.ToolTipText"}, 0, ""},
            {"cmdGo.ControlTipText = s & Me.cboX.ControlTipText",
             {"cmdGo.ToolTipText = s & Me.cboX.ToolTipText"},
             0,
             ""},
            {"Me.lvwA.ControlTipText = s", {"Me.lvwA.ToolTipText = s"}, 0, ""},
            {"Me.linSep.ControlTipText = s",
             {"'PORTA Me.linSep.ControlTipText = s   ' linSep.ControlTipText: a VB.Line shows no tip"},
             1,
             ""},
        },
        tips);
    // Within With the member has no name before the dot, so its control has to come from the With
    // line.
    EXPECT_EQ(RunBody({"With Me.chkDone", ".ControlTipText = \"Done\"", "End With"}, tips).lines,
              (std::vector<std::string>{"With Me.chkDone", ".ToolTipText = \"Done\"", "End With"}));

    // Inside a With block on a control, and a single-line If whose branch becomes a statement.
    EXPECT_EQ(RunBody({"With Me.txtA", ".Value = 1", ".SetFocus", "End With"}, bound).lines,
              (std::vector<std::string>{"With Me.txtA", ".Text = 1", ".SetFocus", "End With"}));
    // Me.Dirty = False becomes an If statement itself, and after Then that would leave two Ifs on
    // one line. The outer If is therefore opened into a block closed by its own End If.
    EXPECT_EQ(RunBody({"If Me.Dirty Then Me.Dirty = False"}, bound).lines,
              (std::vector<std::string>{"If (" + none + ") Then",
                                        "If " + none + " Then datOrders.Recordset.Update", "End If"}));

    // A form without a data control: the record members have nothing to act on.
    RunSetup unbound;
    unbound.layout = {"Begin VB.TextBox txtA", "End", "Begin VB.CommandButton cmdGo", "End"};
    // Statements that save, requery or move records have no data control to act on and are
    // commented out. Me.Refresh is different: without records it is read as the VB form's own
    // method and stays, while on the bound form it saved the record. txtA.Value depends on the
    // text box alone and is translated as before.
    CheckRows(
        {
            {"Me.Dirty = False",
             {"'PORTA Me.Dirty = False   ' Me.Dirty: the form has no data control"},
             1,
             ""},
            {"Me.Requery", {"'PORTA Me.Requery   ' Me.Requery: the form has no data control"}, 1, ""},
            {"x = Me.NewRecord",
             {"'PORTA x = Me.NewRecord   ' Me.NewRecord: the form has no data control"},
             1,
             ""},
            {"Me.Recordset.MoveFirst",
             {"'PORTA Me.Recordset.MoveFirst   ' Me.Recordset: the form has no data control"},
             1,
             ""},
            {"Me.Undo", {"'PORTA Me.Undo"}, 1, ""},
            {"x = Me!Qty", {"'PORTA x = Me.Qty   ' Me.Qty: no control or field of this form"}, 1, ""},
            // VB's own form member.
            {"Me.Refresh", {"Me.Refresh"}, 0, ""},
            {"txtA.Value = 1", {"txtA.Text = 1"}, 0, ""},
        },
        unbound);
}

// References to what the Access form holds but the VB form does not: an inlined subform is
// reached through its data control and its controls, a control left out comments its statement
// out; Access globals written bare go through the rules of their qualified form.
// A list's own data control is named "dat" & the list's name within VB6's 40 characters; the
// statements that refill the list name it so.
TEST(AccessMembers, ListDataControlsNamedWithinFortyCharacters) {
    // The list name already fills VB6's 40 characters. With dat in front it would have 43, so the
    // last three, YZ1, are cut, which gives the name below.
    const std::string list = "lstTheOrdersOfTheCustomerChosenAboveXYZ1";  // 40 characters
    const std::string data = "datlstTheOrdersOfTheCustomerChosenAboveX";  // 40 characters
    RunSetup setup;
    setup.layout = {"Begin MSAdodcLib.Adodc datOrders", "End", "Begin VB.ListBox " + list, "End",
                    "Begin MSAdodcLib.Adodc " + data,   "End"};
    const std::string rowSource = "Me!" + list + ".RowSource = \"SELECT ID FROM T\"";
    const std::string requery = list + ".Requery";
    // Setting RowSource has to set the data control's RecordSource and refresh it, both in one
    // line joined by a colon; requery needs the refresh alone. If the rules shortened the name
    // differently from the layout, both rows would name a control that is not there.
    CheckRows(
        {{rowSource.c_str(), {data + ".RecordSource = \"SELECT ID FROM T\": " + data + ".Refresh"}, 0, ""},
         {requery.c_str(), {data + ".Refresh"}, 0, ""}},
        setup);
}

TEST(AccessMembers, TableOfReferences) {
    RunSetup host;
    host.formList = {"Orders", "Order Lines"};
    // datOrder_Lines is the data control of the form Order Lines, with the blank turned into an
    // underscore. Its presence tells the rules that this form's records are shown here, and txtQty
    // is the subform's control standing on the host.
    host.layout = {"Begin MSAdodcLib.Adodc datOrders", "End", "Begin MSAdodcLib.Adodc datOrder_Lines", "End",
                   "Begin VB.TextBox txtQty",          "End"};
    host.more = [](TranslationContext& ctx) {
        static engine::FormCodeState form;
        // Static, because the context keeps a pointer to it after this function has returned; the
        // list is assigned anew in each run. The entries give the Access name, the kind and, for a
        // subform, the form it shows: sfrLines shows Order Lines, which has a data control here,
        // and sfrGone shows Gone, which has none.
        form.AccessControls = {{"sfrLines", "Subform", "Order Lines"},
                               {"sfrGone", "Subform", "Gone"},
                               {"cht Sales", "Chart", ""},
                               {"Detail", "Section", ""}};
        ctx.form = &form;
    };
    // A name behind the subform can mean two things: txtQty is a control on this form and becomes
    // Me.txtQty, while Unit Price is none and is read as a field of datOrder_Lines, in brackets
    // and quotes because of its blank. Requery works on the data control, but Visible has no
    // single control to act on and is commented out. Form as an argument means the form itself, so
    // it becomes Me.
    CheckRows(
        {
            {"Me.sfrLines.Requery", {"datOrder_Lines.Refresh"}, 0, ""},
            {"x = Me.sfrLines.Form!txtQty", {"x = Me.txtQty"}, 0, ""},
            {"x = Me!sfrLines!txtQty + 1", {"x = Me.txtQty + 1"}, 0, ""},
            {"x = Me.sfrLines.Form![Unit Price]", {"x = datOrder_Lines.Recordset(\"Unit Price\")"}, 0, ""},
            {"Me.sfrLines.Visible = False",
             {"'PORTA Me.sfrLines.Visible = False   ' sfrLines: the subform is inlined, its controls stand "
              "on this form"},
             1,
             ""},
            // A subform shown by no data control of this form, a chart, a section: not on the VB form.
            {"Me.sfrGone.Requery",
             {"'PORTA Me.sfrGone.Requery   ' sfrGone: the Access Subform is not on this form"},
             1,
             ""},
            {"Me![cht Sales].Requery",
             {"'PORTA Me.cht_Sales.Requery   ' cht Sales: the Access Chart is not on this form"},
             1,
             ""},
            {"Me.Detail.Visible = False",
             {"'PORTA Me.Detail.Visible = False   ' Detail: the Access Section is not on this form"},
             1,
             ""},
            {"Call Refill(Form, 1)", {"Call Refill(Me, 1)"}, 0, ""},
        },
        host);

    // A subform written as a grid: its requery and refresh show its data control's records again;
    // the grid's own members stay.
    RunSetup grid = host;
    // A control with the subform's own name now exists, which changes Visible from a commented
    // line to a valid one. Requery still goes to the data control, with or without Form in
    // between, and so does Refresh.
    grid.layout.insert(grid.layout.end(), {"Begin MSDataGridLib.DataGrid sfrLines", "End"});
    CheckRows(
        {
            {"Me.sfrLines.Requery", {"datOrder_Lines.Refresh"}, 0, ""},
            {"If b Then Me!sfrLines.Form.Requery", {"If b Then", "datOrder_Lines.Refresh", "End If"}, 0, ""},
            {"sfrLines.Refresh", {"datOrder_Lines.Refresh"}, 0, ""},
            {"Me.sfrLines.Visible = False", {"Me.sfrLines.Visible = False"}, 0, ""},
        },
        grid);

    // Properties and methods of the form an inlined subform shows: the member rules of the
    // subform's own code, on its data control; a property without a counterpart is commented out
    // with its reason, never written as a field of that name.
    const std::string none = "datOrder_Lines.Recordset.EditMode <> adEditNone";
    // Dirty, NewRecord, Requery and Undo follow the patterns of Me's members, with datOrder_Lines
    // in place of datOrders. Filter goes to the recordset of the data control. AllowEdits and the
    // like are known Access properties and are commented out, while Price, neither a control nor a
    // known property, is taken as a field. The properties have to be checked before the fields, or
    // AllowEdits would turn into Recordset!AllowEdits.
    CheckRows(
        {
            {"If Me.sfrLines.Form.Dirty Then Beep", {"If (" + none + ") Then Beep"}, 0, ""},
            {"Me!sfrLines.Form.Dirty = False",
             {"If " + none + " Then datOrder_Lines.Recordset.Update"},
             0,
             ""},
            {"If Me.sfrLines.Form.NewRecord Then MsgBox \"new\"",
             {"If (datOrder_Lines.Recordset.EditMode = adEditAdd) Then MsgBox \"new\""},
             0,
             ""},
            {"Me!sfrLines.Form.Requery", {"datOrder_Lines.Refresh"}, 0, ""},
            {"Me.sfrLines.Form.Undo", {"If " + none + " Then datOrder_Lines.Recordset.CancelUpdate"}, 0, ""},
            {"Me.sfrLines.Form.RecordSource = s",
             {"datOrder_Lines.RecordSource = s", "datOrder_Lines.Refresh"},
             0,
             ""},
            {"x = Me.sfrLines.Form.RecordSource", {"x = datOrder_Lines.RecordSource"}, 0, ""},
            {"Me.sfrLines.Form.Filter = \"Qty > 5\"",
             {"datOrder_Lines.Recordset.Filter = \"Qty > 5\""},
             0,
             ""},
            {"Me!sfrLines.Form.AllowAdditions = Me!chkActive",
             {"'PORTA Me.sfrLines.Form.AllowAdditions = Me.chkActive"},
             1,
             ""},
            {"Me.sfrLines.Form.AllowEdits = False", {"'PORTA Me.sfrLines.Form.AllowEdits = False"}, 1, ""},
            {"Me.sfrLines.Form.AllowDeletions = False",
             {"'PORTA Me.sfrLines.Form.AllowDeletions = False"},
             1,
             ""},
            {"Me.sfrLines.Form.Visible = True", {"'PORTA Me.sfrLines.Form.Visible = True"}, 1, ""},
            // A control and a field of the subform keep their meaning.
            {"x = Me.sfrLines.Form.txtQty", {"x = Me.txtQty"}, 0, ""},
            {"x = Me.sfrLines.Form.Price", {"x = datOrder_Lines.Recordset!Price"}, 0, ""},
        },
        host);
    // A subform that follows its link to the host's record keeps its link: the new source is its
    // base source (its Tag), and the statement of the host's record moves shows its linked rows.
    RunSetup linked = host;
    // The statement is VB code that builds SQL at run time. With Tag empty it selects from [Order
    // Lines]. With Tag set to qryByName and a host ID of 7 it gives Select * from qryByName As
    // [Order Lines] Where [Order Lines].[OrderID]=7; the alias lets the same condition serve for
    // both sources.
    const std::string moves =
        "\"Select * from \" & IIf(datOrder_Lines.Tag = \"\", \"[Order Lines]\", datOrder_Lines.Tag & \" As "
        "[Order Lines]\") & \" Where [Order Lines].[OrderID]=\" & datOrders.Recordset.Fields(\"ID\")";
    // Where False returns no rows, for the time when the host has no current record and reading
    // its ID would fail.
    const std::string noRecord = "\"Select * from [Order Lines] Where False\"";
    // These two statements in the form's text mark the subform as linked; without them, as in
    // host, the new source is simply assigned and refreshed.
    linked.layout.push_back("datOrder_Lines.RecordSource=" + noRecord);
    linked.layout.push_back("datOrder_Lines.RecordSource=" + moves);
    // Builds the lines expected for a new source: first the Tag, because the linked statement
    // reads it, then the choice between the empty and the linked statement, and the refresh last,
    // so that it loads what was just set.
    const auto relinked = [&](const std::string& value) {
        return std::vector<std::string>{"datOrder_Lines.Tag = " + value,
                                        "If datOrders.Recordset.BOF Or datOrders.Recordset.EOF Then",
                                        "    datOrder_Lines.RecordSource = " + noRecord,
                                        "Else",
                                        "    datOrder_Lines.RecordSource = " + moves,
                                        "End If",
                                        "datOrder_Lines.Refresh"};
    };
    CheckRows(
        {
            {"Me.sfrLines.Form.RecordSource = s", relinked("s"), 0, ""},
            {"Me!sfrLines.Form.RecordSource = \"qryByName\"", relinked("\"qryByName\""), 0, ""},
            {"If Me.sfrLines.Form.Dirty Then Beep", {"If (" + none + ") Then Beep"}, 0, ""},
        },
        linked);
    // A single-line If whose branch saves the subform's record becomes a block.
    EXPECT_EQ(RunBody({"If Me.sfrLines.Form.Dirty Then Me.sfrLines.Form.Dirty = False"}, host).lines,
              (std::vector<std::string>{"If (" + none + ") Then",
                                        "If " + none + " Then datOrder_Lines.Recordset.Update", "End If"}));

    RunSetup module;
    module.kind = CodeKind::Module;
    // Bare Echo and FollowHyperlink are read as members of Application, so the commented lines
    // show them with that prefix. Quit alone becomes End, but with acQuitSaveAll it asks for
    // something End does not do and is commented out. Echo = 1 is an assignment and hence a
    // variable, not the method.
    CheckRows(
        {
            {"Echo False", {"'PORTA Application.Echo False"}, 2, ""},
            {"RefreshDatabaseWindow", {"'PORTA Application.RefreshDatabaseWindow"}, 2, ""},
            {"Call FollowHyperlink(s)", {"'PORTA Call Application.FollowHyperlink(s)"}, 2, ""},
            // Outside a form the record saved is the active form's.
            {"RunCommand acCmdSaveRecord", {"PortaSaveFormRecord Screen.ActiveForm"}, 0, ""},
            {"Quit", {"End"}, 0, ""},
            {"Quit acQuitSaveAll", {"'PORTA Application.Quit acQuitSaveAll"}, 2, ""},
            {"x = SysCmd(acSysCmdClearStatus)", {"x = SysCmdVB(5)"}, 0, ""},
            {"Echo = 1", {"Echo = 1"}, 0, ""},
        },
        module);
    // A procedure of the module's own that bears the name is called as written.
    EXPECT_EQ(RunBody({"Echo", "End Sub", "Sub Echo()"}, module).lines, (std::vector<std::string>{"Echo"}));
}

}  // namespace
}  // namespace translate

namespace translate {
namespace {

// A bound form whose record source is a linked table without a definition: the fields are read
// through the data control by name, in an OpenForm's arguments as in any statement.
TEST(OpenFormArguments, FieldsOfTheFormAsInAnyStatement) {
    RunSetup linked;
    linked.formList = {"Orders", "frmDetail"};
    // Price is a text box and ID is not, so Me.Price stays a control reference while Me.ID is read
    // from the data control. No FindFieldForm lookup is set, so the missing control is what makes
    // ID a field.
    linked.layout = {"Begin MSAdodcLib.Adodc datOrders", "End", "Begin VB.TextBox Price", "End"};
    const char* show = "frmDetail.Show";
    // The conversion of Me.ID has to reach text that was moved out of the call into
    // OpenFormHandOver or CallByName; the copy behind the marker keeps Me.ID. With named arguments
    // both values are picked out by name, and the OpenArgs line comes first although the call
    // lists the condition before it. Show remains the last statement.
    CheckRows(
        {
            {"MsgBox \"Order \" & Me.ID", {"MsgBox \"Order \" & datOrders.Recordset!ID"}, 0, ""},
            {"DoCmd.OpenForm \"frmDetail\", , , \"ID = \" & Me.ID",
             {"OpenFormHandOver \"frmDetail\", \"ID = \" & datOrders.Recordset!ID, -1",
              B(show, "DoCmd.OpenForm \"frmDetail\", , , \"ID = \" & Me.ID")},
             7,
             show},
            {"DoCmd.OpenForm \"frmDetail\", , , , , , Me.ID",
             {"CallByName frmDetail, \"OpenArgs\", VbLet, datOrders.Recordset!ID",
              B(show, "DoCmd.OpenForm \"frmDetail\", , , , , , Me.ID")},
             7,
             show},
            // Named arguments, a bang reference and a control of the form.
            {"DoCmd.OpenForm \"frmDetail\", WhereCondition:=\"ID = \" & Me!ID, OpenArgs:=Me.Price",
             {"CallByName frmDetail, \"OpenArgs\", VbLet, Me.Price",
              "OpenFormHandOver \"frmDetail\", \"ID = \" & datOrders.Recordset!ID, -1",
              B(show, "DoCmd.OpenForm \"frmDetail\", WhereCondition:=\"ID = \" & Me.ID, OpenArgs:=Me.Price")},
             7,
             show},
        },
        linked);
}

// Inside With Me a member is read as Me's: the window's size and position as VB's form has them,
// a section or an Access-only property as for Me.X; an inner With of a control ends that.
TEST(FormWindow, WithMeMembersFollowTheMeRules) {
    RunSetup form;
    form.layout = {"Begin MSAdodcLib.Adodc datOrders", "End", "Begin VB.TextBox txtQty", "End"};
    form.more = [](TranslationContext& ctx) {
        // The context stores a pointer to this state, so it has to outlast the lambda; being
        // static it does. Detail is entered as a section, which makes .Detail.Height a refused
        // statement.
        static engine::FormCodeState state;
        state.AccessControls = {{"Detail", "Section", ""}};
        ctx.form = &state;
    };
    const LineResult r =
        RunBody({"With Me", ".InsideHeight = .InsideHeight - 100", ".InsideWidth = 4000 ' wide",
                 "l = .WindowLeft + .WindowTop", ".Detail.Height = 2000", ".Painting = False",
                 ".Caption = \"Orders \" & !Qty", "With .txtQty", ".Left = 100", ".Value = 1", "End With",
                 ".txtQty.Value = .InsideWidth", "End With", "If Me.InsideHeight > 0 Then x = Me.WindowTop"},
                form);
    // The inner height is set through the outer one: what the frame takes, Height less
    // ScaleHeight, is kept and the new inner size added. With Height 5000, ScaleHeight 4600 and a
    // wish for 4500 that gives 5000 - 4600 + 4500 = 4900. Reading needs ScaleHeight alone. .Left
    // inside the inner With belongs to txtQty and stays, and after its End With the dots mean the
    // form again.
    EXPECT_EQ(r.lines,
              (std::vector<std::string>{
                  "With Me", "Me.Height = Me.Height - Me.ScaleHeight + (Me.ScaleHeight - 100)",
                  "Me.Width = Me.Width - Me.ScaleWidth + (4000) ' wide", "l = Me.Left + Me.Top",
                  "'PORTA Me.Detail.Height = 2000   ' Detail: the Access Section is not on this form",
                  "'PORTA Me.Painting = False", ".Caption = \"Orders \" & datOrders.Recordset!Qty",
                  "With Me.txtQty", ".Left = 100", ".Text = 1", "End With", "Me.txtQty.Text = Me.ScaleWidth",
                  "End With", "If Me.ScaleHeight > 0 Then x = Me.Top"}));
}

// An unqualified TimerInterval is the form's timer in a form that has one; an Access form's class
// name is the converted form in form and module code.
TEST(FormWindow, TimerIntervalAndFormClassNames) {
    RunSetup timer;
    timer.formList = {"Orders", "frmOther"};
    timer.layout = {"Begin VB.Timer Timer1", "End"};
    RunSetup module = timer;
    module.kind = CodeKind::Module;
    RunSetup noTimer = timer;
    noTimer.layout = {"Begin VB.TextBox txtA", "End"};
    // Form_frmOther is a listed form's class name and loses its prefix, with Call or without;
    // Form_frmGone is not listed and stays. TimerInterval is replaced on both sides of Then, once
    // read and once set, but not inside a string.
    CheckRows(
        {
            {"TimerInterval = 500", {"Me.Timer1.Interval = 500"}, 0, ""},
            {"If TimerInterval > 0 Then TimerInterval = 0",
             {"If Me.Timer1.Interval > 0 Then Me.Timer1.Interval = 0"},
             0,
             ""},
            {"x = \"TimerInterval\"", {"x = \"TimerInterval\""}, 0, ""},
            {"Form_frmOther.DoThing", {"frmOther.DoThing"}, 0, ""},
            {"Call Form_frmOther.DoThing(1)", {"Call frmOther.DoThing(1)"}, 0, ""},
            {"Form_frmGone.DoThing", {"Form_frmGone.DoThing"}, 0, ""},
        },
        timer);
    // Form class names are handled in modules as well, also behind New, where the result has to be
    // a type name and not a run-time lookup.
    CheckRows({{"Form_frmOther.DoThing", {"frmOther.DoThing"}, 0, ""},
               {"Set f = New Form_frmOther", {"Set f = New frmOther"}, 0, ""}},
              module);
    // Without the timer the name is left as written.
    EXPECT_EQ(RunBody({"TimerInterval = 500"}, noTimer).lines,
              std::vector<std::string>{"TimerInterval = 500"});
}

}  // namespace
}  // namespace translate
