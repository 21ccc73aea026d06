// Converted code that finds a record, or saves the record of a form it reaches at run time, acts
// on the record the Access code meant: the export ../findsaves converted once, and the lines its
// procedures become, in their order.
//   frmFind    a clone held in a variable (DAO, ADO, Object; Me.RecordsetClone and
//              Me.Recordset.Clone), finds on the form's own recordset, a clone taken again after
//              a requery, FindRecord with a variable or an expression
//   basSave    the active form's record and a form variable's: saved, and whether it is edited
//   mcrSave    the same in a macro
//   frmSmall   another form's field read into a text box, a filter set while it is off, a value
//              left out in a single-line If that a later line reads, a call that leaves out an
//              argument, and a form opened with a where condition
// and ../findnodefs, an export without table definitions: FindRecord in a field of unknown type.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ConvertedExport.h"

namespace {

namespace fs = std::filesystem;

class FindAndSave : public pvtest::ConvertedExport<FindAndSave> {
public:
    static constexpr const char* kExport = "findsaves";
    static constexpr const char* kOutput = "find-and-save";
};

// VB6 loads the converted folder, its grammar reads every file, and every call passes what its
// procedure takes.
void ExpectCheckersPass(const fs::path& folder) {
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    const std::string out = "'" + folder.string() + "'";
    const pvtest::ShellOutput load = pvtest::Shell("'" + (tools / "vb6load").string() + "' " + out);
    EXPECT_NE(load.text.find("load errors 0 in 0 files; warnings 0"), std::string::npos) << load.text;
    const pvtest::ShellOutput check = pvtest::Shell("'" + (tools / "vb6check").string() + "' " + out);
    EXPECT_EQ(check.status, 0) << check.text;
    const pvtest::ShellOutput calls = pvtest::Shell("'" + (tools / "vb6calls").string() + "' " + out);
    EXPECT_NE(calls.text.find("mismatches 0"), std::string::npos) << calls.text;
}

TEST_F(FindAndSave, ConvertsAndLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    ExpectCheckersPass(root_ / "out");
}

struct Case {
    const char* what;
    const char* file;
    std::vector<std::string> lines;
};

// Each fragment converts to these lines, in this order.
TEST_F(FindAndSave, FindsBecomeTheseLines) {
    const std::string rs = "datfrmFind.Recordset";
    const std::string bookmark = "Me.datfrmFind.recordset.Bookmark";
    auto found = [&](const std::string& criterion) {
        return std::vector<std::string>{"With " + rs + ".Clone",
                                        ".Find " + criterion + ", , adSearchForward, 1",
                                        "If Not .EOF Then " + rs + ".Bookmark = .Bookmark", "End With"};
    };
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const Case cases[] = {
        // A clone held in a variable finds as the form's clone does: Find from the first row,
        // NoMatch the end it stopped at, the bookmark moves the form.
        {"Me.RecordsetClone in a DAO variable",
         "frmFind.frm",
         {"Private Sub cmdFindA_Click()", "Dim rs As ADODB.Recordset", "Set rs = Me." + rs + ".Clone",
          "rs.Find \"[ID] = \" & Me.ID, , adSearchForward, 1", "If rs.EOF Then", "MsgBox \"Not found\"",
          "Else", bookmark + " = rs.Bookmark", "End If", "Set rs = Nothing", "Me.Status = 1", "End Sub"}},
        {"Me.Recordset.Clone in an Object",
         "frmFind.frm",
         {"Private Sub cmdFindC_Click()", "Dim rs As Object", "Set rs = " + rs + ".Clone",
          "rs.Find \"[ID] = \" & Str(Nz(Me.ID, 0)), , adSearchForward, 1",
          "If Not rs.EOF Then " + bookmark + " = rs.Bookmark", "End Sub"}},
        {"FindLast searches backwards from the last row: NoMatch is BOF",
         "frmFind.frm",
         {"Private Sub cmdFindL_Click()", "Dim rst As ADODB.Recordset", "Set rst = Me." + rs + ".Clone",
          "rst.Find \"[Status] = 2\", , adSearchBackward, 2",
          "If Not rst.BOF Then " + bookmark + " = rst.Bookmark", "End Sub"}},
        {"FindNext on the form's own records: from the form's record, on the procedure's clone",
         "frmFind.frm",
         {"Private Sub cmdFindN_Click()", "Dim rsFormClone As ADODB.Recordset",
          "Set rsFormClone = " + rs + ".Clone", "rsFormClone.Bookmark = " + rs + ".Bookmark",
          "rsFormClone.Find \"[Status] = 2\", 1, adSearchForward",
          "If Not rsFormClone.EOF Then " + rs + ".Bookmark = rsFormClone.Bookmark",
          "If rsFormClone.EOF Then MsgBox \"No more\"", "End Sub"}},
        {"after a requery the clone is taken again",
         "frmFind.frm",
         {"Private Sub cmdFindR_Click()", "Dim rs As ADODB.Recordset", "Set rs = Me." + rs + ".Clone",
          "Me.Status = 3", "datfrmFind.Refresh", "Set rs = " + rs + ".Clone",
          "rs.Find \"[ID] = 7\", , adSearchForward, 1", "If Not rs.EOF Then " + bookmark + " = rs.Bookmark",
          "End Sub"}},
        // FindRecord with a value known at run time: joined by the field's type.
        {"FindRecord of a number variable in a single-line If", "frmFind.frm",
         join({{"Me.ID.SetFocus", "If x > 0 Then"}, found("\"[ID] = \" & x"), {"End If", "Me.Status = 4"}})},
        {"FindRecord of a text variable", "frmFind.frm",
         join({found("\"[CustName] = '\" & Replace(s, \"'\", \"''\") & \"'\""),
               {"Me.Status = 5", "End Sub"}})},
        {"FindRecord of a date expression", "frmFind.frm",
         join({{"Me.OrderDate.SetFocus"},
               found("\"[OrderDate] = #\" & Format$(Date - 1, \"mm\\/dd\\/yyyy hh\\:nn\\:ss\") & \"#\""),
               {"Me.Status = 6", "End Sub"}})},
    };
    for (const Case& c : cases) {
        const auto lines = Lines(c.file);
        EXPECT_TRUE(HasLines(lines, c.lines)) << c.what << "\n" << Dump(lines);
    }
    // Nothing is left out, and no procedure is left early.
    for (const auto& l : Lines("frmFind.frm")) {
        if (l.find("Form Code for ") == std::string::npos) EXPECT_NE(l.rfind("'PORTA", 0), 0u) << l;
        EXPECT_NE(l, "Exit Sub");
    }
}

// A save of the form the code reaches at run time goes through the form's data control, and
// Dirty is that form's edit state, in a module and in a macro.
TEST_F(FindAndSave, SavesOfAnotherForm) {
    const Case cases[] = {
        {"the active form in a module",
         "basSave.bas",
         {"Public Sub SaveActive()", "If PortaFormDirty(Screen.ActiveForm) Then",
          "PortaSaveFormRecord Screen.ActiveForm", "End If", "MsgBox \"saved\"", "End Sub"}},
        {"a form variable",
         "basSave.bas",
         {"Public Function SaveForm(frm As Form) As Boolean", "If PortaFormDirty(frm) Then", "frm.SetFocus",
          "PortaSaveFormRecord Screen.ActiveForm", "End If", "SaveForm = Not PortaFormDirty(frm)",
          "End Function"}},
        {"the menu's Save Record",
         "basSave.bas",
         {"Public Sub SaveByMenu()", "PortaSaveFormRecord Screen.ActiveForm", "MsgBox \"saved\"", "End Sub"}},
        {"a macro's condition and RunCommand",
         "MacroCode.bas",
         {"If (PortaFormDirty(Screen.ActiveForm)) Then", "PortaSaveFormRecord Screen.ActiveForm"}},
        {"a macro's DoMenuItem",
         "MacroCode.bas",
         {"On Error GoTo mcrSave_SaveMenu_Err", "", "PortaSaveFormRecord Screen.ActiveForm"}},
        // The support module finds the form's data control at run time.
        {"the routines",
         "PortaConversionCode.bas",
         {"Public Sub PortaSaveFormRecord(ByVal frm As Object)", "Dim dc As Object",
          "Set dc = PortaFormDataControl(frm)", "If dc Is Nothing Then Exit Sub",
          "If dc.Recordset.EditMode <> 0 Then dc.Recordset.Update", "End Sub"}},
    };
    for (const Case& c : cases) {
        const auto lines = Lines(c.file);
        EXPECT_TRUE(HasLines(lines, c.lines)) << c.what << "\n" << Dump(lines);
    }
    EXPECT_FALSE(HasText(Lines("basSave.bas"), "'PORTA"));
    EXPECT_FALSE(HasText(Lines("MacroCode.bas"), "'PORTA"));
}

// The smaller points: each fragment converts to these lines, in this order.
TEST_F(FindAndSave, SmallerPoints) {
    const Case cases[] = {
        // Another form's field may be Null when this form loads: the text box reads it as text.
        {"a default read from another form", "frmSmall.frm", {"txtDefault.Text = frmFind![Note] & \"\""}},
        // A filter set while it is off is kept, and applied when FilterOn switches it on.
        {"a filter alone",
         "frmSmall.frm",
         {"Private Sub cmdFilter_Click()", "Me.Filter = \"[Status] = 2\"", "End Sub"}},
        {"Property Let Filter applies only while the filter is on",
         "frmSmall.frm",
         {"Property Let Filter(ByVal sNewFilter As String)", "msFilter=sNewFilter",
          "If mbFilterOn Then ApplyFilterAndSort", "End Property"}},
        // The where condition of an OpenForm, handed over before the form loads, is applied.
        {"the handed-over filter switches the filter on",
         "frmFind.frm",
         {"If Len(msOpenFilter) > 0 Then Me.Filter = msOpenFilter: Me.FilterOn = True"}},
        {"a form given a filter has FilterOn",
         "frmFind.frm",
         {"Property Let FilterOn(bNewValue as boolean)", "mbFilterOn=bNewValue", "ApplyFilterAndSort",
          "End Property"}},
        // The value the single-line If should have set is read later: the procedure is left.
        {"a single-line If left out",
         "frmSmall.frm",
         {"Private Sub cmdOneLine_Click()", "Dim s As String",
          "'PORTA If Me.ID > 0 Then s = Me.Parent!CustName", "Exit Sub", "MsgBox s", "End Sub"}},
        // A missing argument filled with its type's empty value is marked and logged.
        {"a missing argument",
         "frmSmall.frm",
         {"Private Sub cmdCall_Click()", "Mark 3, \"\"\t'PORTA Mark 3", "End Sub"}},
    };
    for (const Case& c : cases) {
        const auto lines = Lines(c.file);
        EXPECT_TRUE(HasLines(lines, c.lines)) << c.what << "\n" << Dump(lines);
    }
    const pvtest::ShellOutput rows = pvtest::Shell(
        "sqlite3 '" + (root_ / "home" / "porta.mdb").string() +
        "' \"SELECT ModuleName || ':' || ReasonID || ': ' || CodeLine || ' -> ' || TranslatedLine FROM "
        "tblReportOutput WHERE ModuleName = 'frmSmall' AND CodeLine NOT LIKE 'DoCmd.%' ORDER BY CodeLine\"");
    EXPECT_EQ(rows.text,
              "frmSmall:1: If Me.ID > 0 Then s = Me.Parent!CustName -> \n"
              "frmSmall:7: Mark 3 -> Mark 3, \"\"\n");
}

// ../findnodefs: an export without table definitions. FindRecord compares the field with the
// value written at run time by the recordset field's type.
class FindWithoutDefinitions : public pvtest::ConvertedExport<FindWithoutDefinitions> {
public:
    static constexpr const char* kExport = "findnodefs";
    static constexpr const char* kOutput = "find-without-definitions";
};

TEST_F(FindWithoutDefinitions, FindRecordQuotesByTheFieldsTypeAtRunTime) {
    ASSERT_EQ(status_, 0) << summary_;
    const std::string rs = "datfrmFindNoDef.Recordset";
    auto found = [&](const std::string& criterion) {
        return std::vector<std::string>{"With " + rs + ".Clone",
                                        ".Find " + criterion + ", , adSearchForward, 1",
                                        "If Not .EOF Then " + rs + ".Bookmark = .Bookmark", "End With"};
    };
    auto then = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> after = {"Me.txtWanted = Null", "End Sub"};
    const Case cases[] = {
        {"the control's name in parentheses", "frmFindNoDef.frm",
         then(found("\"[CustomerID] = \" & PortaFindValue(" + rs + ", \"CustomerID\", Me.txtWanted)"),
              after)},
        {"a variable", "frmFindNoDef.frm",
         then(found("\"[CustomerID] = \" & PortaFindValue(" + rs + ", \"CustomerID\", lngID)"), after)},
        {"a field its box names with its table", "frmFindNoDef.frm",
         then(found("\"[CompanyName] = \" & PortaFindValue(" + rs + ", \"CompanyName\", Me.txtWanted)"),
              after)},
        {"a literal", "frmFindNoDef.frm", then(found("\"[CustomerID] = 34\""), after)},
        // Two conditions: through the clone's filter, FindNext from the row found.
        {"a find of two conditions",
         "frmFindNoDef.frm",
         {"Set rs = Me." + rs + ".Clone",
          "PortaFindFiltered rs, \"CustomerID > 3 AND CompanyName Like 'A*'\", 1",
          "If Not rs.EOF Then PortaFindFiltered rs, \"CustomerID > 3 AND CompanyName Like 'A*'\", 3",
          "If Not rs.EOF Then Me.datfrmFindNoDef.recordset.Bookmark = rs.Bookmark", "End Sub"}},
        {"the routine",
         "PortaConversionCode.bas",
         {"Case adChar, adVarChar, adLongVarChar, adWChar, adVarWChar, adLongVarWChar, adBSTR",
          "PortaFindValue = \"'\" & Replace(varValue & \"\", \"'\", \"''\") & \"'\""}},
    };
    for (const Case& c : cases) {
        const auto lines = Lines(c.file);
        EXPECT_TRUE(HasLines(lines, c.lines)) << c.what << "\n" << Dump(lines);
    }
    for (const auto& l : Lines("frmFindNoDef.frm")) {
        if (l.find("Form Code for ") == std::string::npos) EXPECT_NE(l.rfind("'PORTA", 0), 0u) << l;
        EXPECT_NE(l, "Exit Sub");
    }
    ExpectCheckersPass(root_ / "out");
}

}  // namespace
