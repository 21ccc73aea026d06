// The translation loop's own rules: layout gate, counters, markers, event functions, the
// report procedure rule, continued statements, and odd input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string s;
    for (auto l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (auto l : lines) {
        s += l;
        s += "\r\n";
    }
    return s;
}

struct Outcome {
    std::string out;
    RecordingTranslationLog log;
    ModuleStats stats() const { return log.statsRows().at(0); }
};

Outcome Translate(const std::string& input, CodeKind kind = CodeKind::Module,
                  TranslationOptions options = {}) {
    Outcome r;
    TranslationContext ctx;
    ctx.options = options;
    ctx.log = &r.log;
    static const RulePipeline pipeline = MakeStandardPipeline();
    r.out = TranslateText(input, kind, "Mod", pipeline, ctx);
    return r;
}

TEST(TranslationDriver, BaseNameAndExtension) {
    EXPECT_EQ(BaseNameFromIntermediate("C:\\Out\\form_Orders.frm"), "Orders");
    EXPECT_EQ(BaseNameFromIntermediate("C:\\Out\\MODU_My Module.TXT"), "My Module");
    EXPECT_EQ(BaseNameFromIntermediate("C:\\Out\\Modu_MacroCode.txt"), "MacroCode");
    EXPECT_EQ(OutputExtension(CodeKind::Report), ".dsr");
}

TEST(TranslationDriver, ModuleCountsEveryLineAsCode) {
    Outcome r = Translate(Lines({"Option Explicit", "' note", "", "Sub A()", "x = 1", "End Sub"}));
    const ModuleStats s = r.stats();
    EXPECT_EQ(s.TotalLines, 6);
    EXPECT_EQ(s.CodeLines, 4);  // N - 2
    EXPECT_EQ(s.CommentLines, 1);
    EXPECT_EQ(s.BlankLines, 1);
    EXPECT_EQ(s.SubCount, 1);
}

TEST(TranslationDriver, FormLayoutIsCopiedAndCodeAfterItTranslated) {
    Outcome r = Translate(Lines({"VERSION 5.00", "Begin VB.Form F", "  Begin VB.TextBox t",
                                 "    Text = \"CurrentDb\"", "  End", "End", "Set x = CurrentDb"}),
                          CodeKind::Form);
    EXPECT_EQ(r.out, Lines({"VERSION 5.00", "Begin VB.Form F", "Begin VB.TextBox t", "Text = \"CurrentDb\"",
                            "End", "End", "Set x = db"}));
    EXPECT_EQ(r.stats().CodeLines, 0);  // the closing End and the one code line, from -2
}

TEST(TranslationDriver, MarkedLineIsNotScreenedOrRewrittenAgain) {
    Outcome r = Translate(Lines({"Sub A()", "x = CurrentDb.AllowEdits & Reports!R", "End Sub"}));
    EXPECT_EQ(r.out, Lines({"Sub A()", "'PORTA x = CurrentDb.AllowEdits & Reports!R", "End Sub"}));
    ASSERT_EQ(r.log.reportRows.size(), 1u);
    EXPECT_EQ(r.log.reportRows[0].ReasonID, 1);
    EXPECT_EQ(r.log.reportRows[0].LineNumber, 2);  // the module's second line
    EXPECT_EQ(r.log.reportRows[0].Routine, "Sub A(");
    EXPECT_EQ(r.stats().LinesNotTranslated, 1);
}

TEST(TranslationDriver, EventFunctionNameEndsWithItsProcedure) {
    Outcome m = Translate(
        Lines({"Private Sub Form_Open(Cancel As Integer)", "Cancel = True", "End Sub", "Function Other()",
               "Cancel = True", "Exit Sub", "End Function", "Private Sub Form_Delete(Cancel As Integer)",
               "Cancel = True", "End Sub", "Sub Tail()", "Cancel = True", "End Sub"}));
    // A procedure without a Cancel parameter gets a local Cancel.
    EXPECT_EQ(m.out,
              Lines({"Private Function Form_Open() as Integer", "Form_Open = True", "End Function",
                     "Function Other()", "Dim Cancel As Integer", "Cancel = True", "Exit Sub", "End Function",
                     "Private Function Form_Delete() as Integer", "Form_Delete = True", "End Function",
                     "Sub Tail()", "Dim Cancel As Integer", "Cancel = True", "End Sub"}));
}

// Every assignment to Cancel in an event function returns its value; DoCmd.CancelEvent too.
TEST(TranslationDriver, CancelKeepsItsValue) {
    Outcome m = Translate(Lines(
        {"Private Sub Form_BeforeUpdate(Cancel As Integer)", "Cancel = 1", "If x Then Cancel = False",
         "If y Then Cancel = Fn() Else Cancel = -1", "DoCmd.CancelEvent", "s = \"Cancel = 1\"", "End Sub",
         "Sub txt_BeforeUpdate(Cancel As Integer)", "Cancel = Not ok", "End Sub", "Sub cmd_Click()",
         "Dim Cancel As Boolean", "Cancel = True", "End Sub", "Private Sub Form_Dirty(Cancel As Integer)",
         "If x Then Cancel = True", "End Sub", "Private Sub txt_Dirty(Cancel As Integer)", "End Sub"}));
    EXPECT_EQ(m.out, Lines({"Private Function Form_BeforeUpdate() as Integer", "Form_BeforeUpdate = 1",
                            "If x Then Form_BeforeUpdate = False",
                            "If y Then Form_BeforeUpdate = Fn Else Form_BeforeUpdate = -1",
                            "Form_BeforeUpdate = True\t'PORTA DoCmd.CancelEvent", "s = \"Cancel = 1\"",
                            "End Function", "Sub txt_BeforeUpdate(Cancel As Integer)", "Cancel = Not ok",
                            "End Sub", "Sub cmd_Click()", "Dim Cancel As Boolean", "Cancel = True", "End Sub",
                            // the form's Dirty may cancel the change (a control's Dirty is no form event)
                            "Private Function Form_Dirty() as Integer", "If x Then Form_Dirty = True",
                            "End Function", "Private Sub txt_Dirty(Cancel As Integer)", "End Sub"}));
}

TEST(TranslationDriver, EventHeaders) {
    TranslationOptions ado;
    ado.UseADO = true;
    Outcome r = Translate(
        Lines({"Public Sub Form_Error(DataErr As Integer, Response As Integer)", "Response = 0",
               "End Sub ' done", "Sub datOrders_Error(DataErr As Integer, Response As Integer)",
               "Response = 0", "End Sub", "Sub Form_BeforeDelConfirm(Cancel As Integer, Response As Integer)",
               "End Sub", "Sub txt_BeforeUpdate(Cancel As Integer)", "End Sub",
               "Sub lst_DblClick(Cancel As Integer)", "End Sub", "Sub NoParen", "End Sub"}),
        CodeKind::Module, ado);
    EXPECT_EQ(r.out,
              Lines({"Private Function Form_Error(DataErr As Long) as Integer", "Form_Error = 0",
                     "End Function ' done", "Sub datOrders_Error(DataErr As Integer, Response As Integer)",
                     "Response = 0", "End Sub",
                     "Private Function Form_BeforeDelConfirm(Response As Integer) as Integer", "End Function",
                     "Sub txt_BeforeUpdate(Cancel As Integer)", "End Sub", "Sub lst_DblClick()", "End Sub",
                     "Sub NoParen", "End Sub"}));
}

TEST(TranslationDriver, ReportProcedureRuleReadsHeadersOnly) {
    Outcome r =
        Translate(Lines({"VERSION 5.00", "Begin X", "End", "Private Sub Report_Page()", "Exit Sub ' early",
                         "Call Sub_Helper", "x = Report_Page(1)", "y = (Report_Page)", "End Sub",
                         "Static Sub Report_Retreat()", "End Sub", "Static Sub Report_Close()", "End Sub"}),
                  CodeKind::Report);
    ASSERT_EQ(r.log.logEntries.size(), 2u);
    EXPECT_EQ(r.log.logEntries[0], (LogEntry{6, "Mod", "Report_Page"}));
    EXPECT_EQ(r.log.logEntries[1], (LogEntry{6, "Mod", "Report_Retreat"}));
    EXPECT_EQ(r.out, Lines({"VERSION 5.00", "Begin X", "End", "Private Sub DataReport_Page()",
                            "Exit Sub ' early", "Call Sub_Helper", "x = DataReport_Page(1)",
                            "y = (Report_Page)", "End Sub", "Static Sub DataReport_Retreat()", "End Sub",
                            "Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)",
                            "End Sub"}));
}

TEST(TranslationDriver, ReportProcedureNamesInCodeOnly) {
    Outcome r =
        Translate(Lines({"VERSION 5.00", "Begin X", "End", "Sub A()", "s = \" Report_Page\" ' Report_Page",
                         "Call MyReport_Page", "x = Report_Page(1)", "End Sub"}),
                  CodeKind::Report);
    EXPECT_EQ(r.out, Lines({"VERSION 5.00", "Begin X", "End", "Sub A()", "s = \" Report_Page\" ' Report_Page",
                            "Call MyReport_Page", "x = DataReport_Page(1)", "End Sub"}));
}

TEST(TranslationDriver, ContinuedStatementIsCommentedOutWhole) {
    Outcome r =
        Translate(Lines({"Sub A()", "x = 1 + _", "   Me.AllowEdits + _", "   2", "y = 2", "End Sub"}));
    EXPECT_EQ(r.out, Lines({"Sub A()", "'PORTA x = 1 + _", "'PORTA Me.AllowEdits + _", "'PORTA 2", "y = 2",
                            "End Sub"}));
    EXPECT_EQ(r.stats().LinesNotTranslated, 1);
}

TEST(TranslationDriver, CommentedOutBlockStatementsTakeTheirBlocks) {
    struct Case {
        std::vector<std::string> in;   // procedure body
        std::vector<std::string> out;  // what it becomes
        long notTranslated;
    } cases[] = {
        // A framing statement commented out takes its block with it; no stand-in takes a branch.
        {{"If IsNull(Me.RecordsetClone) Then ' check", "x = 1", "ElseIf Reports.Count = 0 Then",
          "Else ' no Reports!", "End If ' Reports!R", "Do Until Me.RecordsetClone.EOF", "Loop",
          "With Me.RecordsetClone", "End With", "If Me.Undo Then x = 1", "Select Case Reports!R.Tag",
          "End Select"},
         {"'PORTA If IsNull(Me.RecordsetClone) Then ' check", "'PORTA x = 1",
          "'PORTA ElseIf Reports.Count = 0 Then", "'PORTA Else ' no Reports!", "'PORTA End If ' Reports!R",
          "'PORTA Do Until Me.RecordsetClone.EOF", "'PORTA Loop", "'PORTA With Me.RecordsetClone",
          "'PORTA End With", "'PORTA If Me.Undo Then x = 1", "'PORTA Select Case Reports!R.Tag",
          "'PORTA End Select"},
         12},
        // A branch commented out takes the whole block from its If; what follows stays code.
        {{"If a Then", "x = 1", "ElseIf Me.AllowEdits Then", "y = 2", "End If", "z = 3"},
         {"'PORTA If a Then", "'PORTA x = 1", "'PORTA ElseIf Me.AllowEdits Then", "'PORTA y = 2",
          "'PORTA End If", "z = 3"},
         5},
        // Nested blocks inside a commented block; "Next i" closes the For.
        {{"For i = 1 To Me.RecordsetClone.RecordCount", "If i = 2 Then", "Exit For", "End If", "Next i",
          "k = 1"},
         {"'PORTA For i = 1 To Me.RecordsetClone.RecordCount", "'PORTA If i = 2 Then", "'PORTA Exit For",
          "'PORTA End If", "'PORTA Next i", "k = 1"},
         5},
        // A statement inside a block is commented out alone.
        {{"If a Then", "Me.AllowEdits = False", "End If"},
         {"If a Then", "'PORTA Me.AllowEdits = False", "End If"},
         1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> in = {"Sub A()"};
        in.insert(in.end(), c.in.begin(), c.in.end());
        in.push_back("End Sub");
        std::vector<std::string> out = {"Sub A()"};
        out.insert(out.end(), c.out.begin(), c.out.end());
        out.push_back("End Sub");
        Outcome r = Translate(Lines(in));
        EXPECT_EQ(r.out, Lines(out)) << c.in[0];
        EXPECT_EQ(r.stats().LinesNotTranslated, c.notTranslated) << c.in[0];
        EXPECT_EQ(static_cast<long>(r.log.reportRows.size()), c.notTranslated) << c.in[0];
    }
}

TEST(TranslationDriver, ContinuedHeaderIsReadAsOneLine) {
    Outcome r =
        Translate(Lines({"Private Sub Form_Open( _", "   Cancel As Integer)", "Cancel = True", "End Sub"}));
    EXPECT_EQ(r.out, Lines({"Private Function Form_Open() as Integer", "Form_Open = True", "End Function"}));
    EXPECT_EQ(r.stats().TotalLines, 4);
    EXPECT_EQ(r.stats().CodeLines, 2);
}

TEST(TranslationDriver, MarkersRenameTheFormAndAreComments) {
    Outcome r = Translate(Lines({"'PORTA Form Code for Order Details", "Call AddItemX(Me.AllowEdits)",
                                 "'porta end form code for Order Details"}),
                          CodeKind::Module);
    EXPECT_EQ(r.out, Lines({"'PORTA Form Code for Order Details", "Call AddItemX(Me.AllowEdits)",
                            "'porta end form code for Order Details"}));
    EXPECT_EQ(r.stats().CommentLines, 2);
}

TEST(TranslationDriver, OddInputNeverBreaksTheLoop) {
    // Empty text.
    Outcome empty = Translate("");
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.stats().TotalLines, 0);
    EXPECT_EQ(empty.stats().CodeLines, -2);
    // One line of 100,000 characters full of keywords and quotes.
    std::string longLine = "x = \"";
    while (longLine.size() < 100000) longLine += "CurrentDb Forms. \" & Me.Undo & \"";
    Outcome big = Translate(longLine);
    EXPECT_EQ(big.stats().LinesNotTranslated, 1);
    EXPECT_EQ(big.out.substr(0, 7), "'PORTA ");
    // A continuation at the end of the file, with and without a final line end.
    Outcome cont = Translate("Sub A()\r\nx = 1 + _");
    EXPECT_EQ(cont.out, Lines({"Sub A()", "x = 1 + _"}));
    Outcome header = Translate("Private Sub Form_Open(Cancel As Integer) _\r\n");
    EXPECT_EQ(header.out, Lines({"Private Function Form_Open() as Integer"}));
    // Unbalanced quotes and a procedure without its end line.
    Outcome quotes =
        Translate(Lines({"Sub Form_Open(Cancel As Integer)", "MsgBox \"CurrentDb", "x = \"\"\"CurrentDb"}));
    EXPECT_EQ(quotes.out, Lines({"Private Function Form_Open() as Integer", "MsgBox \"CurrentDb",
                                 "x = \"\"\"CurrentDb"}));
    // Identifiers with characters of the code page above 128.
    Outcome accents = Translate(Lines({"Sub Form\xE9_Open(Cancel As Integer)", "Cancel = True", "End Sub",
                                       "'PORTA Form Code for Re\xE7u Form"}));
    EXPECT_EQ(accents.out, Lines({"Private Function Form\xE9_Open() as Integer", "Form\xE9_Open = True",
                                  "End Function", "'PORTA Form Code for Re\xE7u Form"}));
    // Lone CR and LF line ends; a layout block that never closes keeps everything as layout.
    Outcome mixed = Translate("Sub A()\rx = CurrentDb\nEnd Sub");
    EXPECT_EQ(mixed.out, Lines({"Sub A()", "x = db", "End Sub"}));
    Outcome open = Translate(Lines({"Begin VB.Form F", "x = CurrentDb"}), CodeKind::Form);
    EXPECT_EQ(open.out, Lines({"Begin VB.Form F", "x = CurrentDb"}));
}

}  // namespace
}  // namespace translate
