// Converted code that moves, filters and sources a form's records acts on the records the Access
// code meant: the export ../datafaults converted once, and the lines its forms become.
//   frmNav, frmNavFree   record moves on the form's own data control, and moves with no
//                        counterpart (another form's records, no data control)
//   frmDash, fsubList    an inlined subform filtering and sorting its own rows; sfrList a
//                        subform whose procedure the host calls
//   frmHead, fsubLine    an inlined subform whose renamed procedures its own code calls, and a
//                        host filtering its subform
//   frmRS                a record source set by the form's code
//   frmKids              a host reaching the form its inlined subform shows
//   frmSortFilter        a form filtered and sorted by its code, over SQL with its own clauses
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ConvertedExport.h"

namespace {

namespace fs = std::filesystem;

// The export converted once for all the tests, into a fresh folder with its own add-in folder.
class DataMoves : public pvtest::ConvertedExport<DataMoves> {
public:
    static constexpr const char* kExport = "datafaults";
    static constexpr const char* kOutput = "data-moves";

protected:
};

TEST_F(DataMoves, ConvertsAndLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    // VB6 loads and compiles the project by name, and its grammar reads every file.
    const pvtest::ShellOutput load =
        pvtest::Shell("'" + (tools / "vb6load").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(load.text.find(": error ["), std::string::npos) << load.text;
    const pvtest::ShellOutput check =
        pvtest::Shell("'" + (tools / "vb6check").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
}

// Item by item: the moves on the form's own records, and the moves with no counterpart, which
// leave the procedure before the statements meant for another record.
TEST_F(DataMoves, RecordMovesOnTheDataControl) {
    const auto nav = Lines("frmNav.frm");
    const std::string rs = "datfrmNav.Recordset";
    struct Case {
        const char* procedure;
        std::vector<std::string> body;
    };
    const Case cases[] = {
        {"Private Sub cmdNext_Click()",
         {"Dim n As Long", "n = Me.Qty", "If Not " + rs + ".EOF Then " + rs + ".MoveNext",
          "If " + rs + ".EOF Then", rs + ".AddNew", "End If", "Me.Qty = n + 1", "End Sub"}},
        {"Private Sub cmdNew_Click()", {rs + ".AddNew", "Me.Qty = 1", "End Sub"}},
        // The form named by itself is its own records.
        {"Private Sub cmdPrev_Click()",
         {"If Not " + rs + ".BOF Then " + rs + ".MovePrevious", "If " + rs + ".BOF Then",
          "If Not " + rs + ".EOF Then " + rs + ".MoveFirst", "Exit Sub", "End If", "End Sub"}},
        {"Private Sub cmdFirst_Click()", {rs + ".MoveFirst", "End Sub"}},
        {"Private Sub cmdLast_Click()", {rs + ".MoveLast", "End Sub"}},
        {"Private Sub cmdGo_Click()", {rs + ".AbsolutePosition = 3", "End Sub"}},
        // Another form's records: to the exit label; a form named at run time: out of the function.
        {"Private Sub cmdOther_Click()",
         {"On Error GoTo Exit_cmdOther", "'PORTA DoCmd.GoToRecord acDataForm, \"frmDash\", acNext",
          "GoTo Exit_cmdOther", "Me.Qty = 2", "Exit_cmdOther:"}},
        {"Private Function NextOf(ByVal f As String) As Boolean",
         {"'PORTA DoCmd.GoToRecord acDataForm, f, acNext", "Exit Function", "Me.Qty = 3"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected{c.procedure};
        expected.insert(expected.end(), c.body.begin(), c.body.end());
        EXPECT_TRUE(HasLines(nav, expected)) << c.procedure << "\n" << Dump(nav);
    }
    // A form without a data control has no records to move.
    EXPECT_TRUE(HasLines(Lines("frmNavFree.frm"),
                         {"Private Sub cmdNext_Click()", "'PORTA DoCmd.GoToRecord , , acNext", "Exit Sub",
                          "MsgBox \"moved\""}));
    // The three moves left out are counted as not translated (beside frmKids' form property), and
    // logged with their form.
    EXPECT_NE(summary_.find(", 4 not translated"), std::string::npos) << summary_;
    const pvtest::ShellOutput rows =
        pvtest::Shell("sqlite3 '" + (root_ / "home" / "porta.mdb").string() +
                      "' \"SELECT ModuleName || ': ' || CodeLine FROM tblReportOutput WHERE CodeLine LIKE "
                      "'%GoToRecord%' ORDER BY ModuleName, CodeLine\"");
    EXPECT_EQ(rows.text,
              "frmNav: DoCmd.GoToRecord acDataForm, \"frmDash\", acNext\n"
              "frmNav: DoCmd.GoToRecord acDataForm, f, acNext\n"
              "frmNavFree: DoCmd.GoToRecord , , acNext\n");
}

// The code of an inlined subform filters, sorts and re-reads its own rows (those of its link to
// the host's record), and its renamed procedures are called by their new names; the host reaches
// its subform's filter and procedures the same way.
TEST_F(DataMoves, InlinedSubformCodeActsOnTheSubform) {
    const auto dash = Lines("frmDash.frm");
    const auto head = Lines("frmHead.frm");
    struct Case {
        const char* what;
        const std::vector<std::string>* file;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Filter",
         &dash,
         {"Private Sub cmdMine_Click()", "datfsubList.Recordset.Filter = \"Colour = 'red'\"",
          "' FilterOn = True: the filter of datfsubList applies when it is set", "End Sub"}},
        {"OrderBy",
         &dash,
         {"Private Sub cmdSort_Click()", "datfsubList.Recordset.Sort = \"Price DESC\"",
          "' OrderByOn = True: the sort order of datfsubList applies when it is set", "End Sub"}},
        {"Requery and a field read",
         &dash,
         {"Private Sub cmdAgain_Click()", "datfsubList.Refresh", "MsgBox datfsubList.Recordset!Colour"}},
        {"a renamed Sub and a renamed Function",
         &head,
         {"Private Sub cmdRedo_Click()", "Call fsubLine_Subform_Current", "MsgBox fsubLine_Total",
          "End Sub"}},
        {"a renamed Function inside the subform",
         &head,
         {"Private Sub fsubLine_Subform_Current()", "Me.Qty.Enabled = fsubLine_Total > 0"}},
        {"the host filters its subform",
         &head,
         {"Private Sub cmdRed_Click()", "datfsubLine.Recordset.Filter = \"Colour = 'red'\"",
          "' FilterOn = True: the filter of datfsubLine applies when it is set", "MsgBox Total"}},
        {"the host calls its subform's procedure", &dash, {"Private Sub cmdAll_Click()", "Call RefreshMe"}},
    };
    for (const Case& c : cases) EXPECT_TRUE(HasLines(*c.file, c.lines)) << c.what << "\n" << Dump(*c.file);
    // The host's own Current procedure keeps its name and its data control its records: no
    // form property stands for the subform's filter.
    EXPECT_TRUE(HasLines(head, {"Private Sub Form_Current()", "Me.Caption = \"Order \" & Me.ID"}));
    for (const auto* file : {&dash, &head}) {
        EXPECT_FALSE(HasText(*file, "Property Let Filter")) << Dump(*file);
        EXPECT_FALSE(HasText(*file, "Recordset!Filter")) << Dump(*file);
        EXPECT_FALSE(HasText(*file, ".Form.")) << Dump(*file);
    }
}

// The host reaches the form its inlined subform shows: the form's members act on the subform's
// data control, a property without a counterpart is commented out, never a field of that name;
// a control's tip is its ToolTipText. The subform follows its link to the host's record: a new
// record source becomes its base source, still linked, and the host's record moves keep it.
TEST_F(DataMoves, HostReachesItsSubformsFormMembers) {
    const auto head = Lines("frmKids.frm");
    // The base source: the design's table until code sets a name or a statement in the Tag.
    const std::string base =
        "IIf(datfsubLine.Tag = \"\", \"[tblOrder]\", IIf(UCase(Left(LTrim(datfsubLine.Tag), 6)) = "
        "\"SELECT\", \"(\" & datfsubLine.Tag & \")\", \"[\" & datfsubLine.Tag & \"]\") & \" As [tblOrder]\")";
    const std::string link = "\" Where [tblOrder].[Parent_ID]=\" & datfrmKids.Recordset.Fields(\"ID\")";
    EXPECT_TRUE(HasLines(
        head, {"Private Sub cmdKids_Click()", "If (datfsubLine.Recordset.EditMode <> adEditNone) Then",
               "If datfsubLine.Recordset.EditMode <> adEditNone Then datfsubLine.Recordset.Update", "End If",
               "If (datfsubLine.Recordset.EditMode = adEditAdd) Then MsgBox \"new\"",
               "'PORTA Me.fsubLine.Form.AllowAdditions = Me.ID > 0",
               "Me.cmdKids.ToolTipText = \"Kids of \" & Me.ID", "datfsubLine.Refresh",
               "datfsubLine.Tag = \"SELECT * FROM tblOrder WHERE Qty > 1\"",
               "If datfrmKids.Recordset.BOF Or datfrmKids.Recordset.EOF Then",
               "datfsubLine.RecordSource = \"Select * from \" & " + base + " & \" Where False\"", "Else",
               "datfsubLine.RecordSource = \"Select * from \" & " + base + " & " + link, "End If",
               "datfsubLine.Refresh", "End Sub"}))
        << Dump(head);
    EXPECT_FALSE(HasText(head, "Recordset!AllowAdditions")) << Dump(head);
    // The host's record moves link the current base source.
    EXPECT_TRUE(HasLines(head, {"datfsubLine.RecordSource=\"Select * from \" & " + base + " & " + link,
                                "datfsubLine.refresh"}))
        << Dump(head);
    EXPECT_FALSE(HasText(head, "datfsubLine.RecordSource=\"Select * from [tblOrder]")) << Dump(head);
    // The line left out is listed with its form.
    const pvtest::ShellOutput rows =
        pvtest::Shell("sqlite3 '" + (root_ / "home" / "porta.mdb").string() +
                      "' \"SELECT ModuleName || ': ' || ReasonID || ': ' || CodeLine FROM tblReportOutput "
                      "WHERE ModuleName = 'frmKids' ORDER BY CodeLine\"");
    EXPECT_EQ(rows.text, "frmKids: 1: Me.fsubLine.Form.AllowAdditions = Me.ID > 0\n");
}

// Filter and sort order build the record source in one place: each keeps the other, and the
// record source's own WHERE and ORDER BY stay inside it.
TEST_F(DataMoves, FilterAndSortKeepEachOther) {
    const auto f = Lines("frmSortFilter.frm");
    for (const std::vector<std::string>& lines : std::vector<std::vector<std::string>>{
             {"Const RECORD_SOURCE as string= \"Select * From (SELECT * FROM tblOrder WHERE Qty > 0 ORDER BY "
              "ID) "
              "As RecordSourceRows\""},
             // A filter set while the filter is off is kept until FilterOn applies it.
             {"Property Let Filter(ByVal sNewFilter As String)", "msFilter=sNewFilter",
              "If mbFilterOn Then ApplyFilterAndSort", "End Property"},
             {"Property Let FilterOn(bNewValue as boolean)", "mbFilterOn=bNewValue", "ApplyFilterAndSort",
              "End Property"},
             {"Property Let OrderBy(ByVal sNewOrderBy As String)", "msOrderBy=sNewOrderBy",
              "mbOrderByOn=True", "ApplyFilterAndSort", "End Property"},
             {"Property Let OrderByOn(bNewValue as boolean)", "mbOrderByOn=bNewValue", "ApplyFilterAndSort",
              "End Property"},
             {"Private Sub ApplyFilterAndSort()", "Dim sSource As String", "sSource = RECORD_SOURCE",
              "If mbFilterOn And Len(msFilter) > 0 Then sSource = sSource & \" Where \" & msFilter",
              "If mbOrderByOn And Len(msOrderBy) > 0 Then sSource = sSource & \" Order By \" & msOrderBy",
              "datfrmSortFilter.RecordSource = sSource", "datfrmSortFilter.Refresh", "End Sub"},
         })
        EXPECT_TRUE(HasLines(f, lines)) << lines.front() << "\n" << Dump(f);
    // No property sets the record source by itself.
    EXPECT_FALSE(HasText(f, "RecordSource = RECORD_SOURCE")) << Dump(f);
}

// A form whose record source its code sets: its data control is written for its bound controls
// and takes the source from the code, then reads its records.
TEST_F(DataMoves, RecordSourceSetInCode) {
    const auto rs = Lines("frmRS.frm");
    EXPECT_TRUE(HasLines(rs, {"Begin MSAdodcLib.Adodc datfrmRS"})) << Dump(rs);
    EXPECT_TRUE(HasLines(rs, {"CommandType = 8"})) << Dump(rs);
    EXPECT_TRUE(HasLines(rs, {"DataSource =\"datfrmRS\"", "DataField =\"Qty\""})) << Dump(rs);
    // The data control finds the database beside the project first.
    EXPECT_TRUE(HasLines(rs, {"Private Sub Form_Load()"})) << Dump(rs);
    EXPECT_TRUE(HasText(rs, "datfrmRS.ConnectionString = \"Provider=")) << Dump(rs);
    EXPECT_TRUE(HasLines(rs, {"datfrmRS.RecordSource = \"SELECT * FROM tblOrder WHERE Qty > 0\"",
                              "datfrmRS.Refresh", "End Sub"}))
        << Dump(rs);
}

}  // namespace
