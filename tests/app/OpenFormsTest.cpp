// Forms opened by code start on the record the Access code meant: the export ../openforms converted
// once, and the lines its forms become, in their order.
//   frmCaller   opens frmLine for adding (then writes into it; or modal, with open arguments), an
//               unbound form and a bound one through a variable holding the name, a form whose
//               name is known at run time only, and a form read-only
//   frmLine     reads its open arguments in Form_Load; a bound option group with a default value;
//               a new record by GoToRecord
//   frmList2    bound, opened with a where condition through a variable
//   frmAbout    unbound, opened with a where condition through a variable
//   frmEntry    DataEntry: opens on a new record; an unbound option group's default on loading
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

class OpenForms : public pvtest::ConvertedExport<OpenForms> {
public:
    static constexpr const char* kExport = "openforms";
    static constexpr const char* kOutput = "open-forms";

protected:
    // The body of a procedure, from the line after its header up to its end, in order.
    static std::vector<std::string> Body(const std::vector<std::string>& lines, const std::string& header) {
        std::vector<std::string> body;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] != header) continue;
            for (std::size_t k = i + 1; k < lines.size(); ++k) {
                if (lines[k] == "End Sub" || lines[k] == "End Function") break;
                body.push_back(lines[k]);
            }
            break;
        }
        return body;
    }
};

TEST_F(OpenForms, ConvertsAndLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    const pvtest::ShellOutput load =
        pvtest::Shell("'" + (tools / "vb6load").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(load.text.find(": error ["), std::string::npos) << load.text;
    const pvtest::ShellOutput check =
        pvtest::Shell("'" + (tools / "vb6check").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
}

// The opening lines, whole procedures in order: what the opened form's load code reads is handed
// over before the Show that loads it.
TEST_F(OpenForms, HandOverComesBeforeTheFormLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    const auto caller = Lines("frmCaller.frm");
    struct Case {
        const char* procedure;
        std::vector<std::string> body;
    };
    const Case cases[] = {
        // For adding: the data mode goes over, then the form shows; the caller's writes follow.
        {"Private Sub cmdAdd_Click()",
         {"frmLine.OpenHandOver \"\", 0", "frmLine.Show\t'PORTA DoCmd.OpenForm \"frmLine\", , , , acFormAdd",
          "With frmLine", ".Parent_ID = Me.ID", "End With"}},
        // Modal, with open arguments: both before the Show.
        {"Private Sub cmdAddDialog_Click()",
         {"CallByName frmLine, \"OpenArgs\", VbLet, \"Parent_ID|\" & Me.ID", "frmLine.OpenHandOver \"\", 0",
          "frmLine.Show vbModal \t'PORTA DoCmd.OpenForm \"frmLine\", , , , acFormAdd, acDialog, "
          "\"Parent_ID|\" & "
          "Me.ID"}},
        // Named through a variable: an unbound form gets no filter, a bound one its filter.
        {"Private Sub cmdAbout_Click()",
         {"Dim stDocName As String", "Dim stLinkCriteria As String", "stDocName = \"frmAbout\"",
          "stLinkCriteria = \"ID=\" & Me.ID",
          "frmAbout.Show\t'PORTA DoCmd.OpenForm stDocName, , , stLinkCriteria"}},
        {"Private Sub cmdList_Click()",
         {"Dim stDocName As String", "stDocName = \"frmList2\"", "frmList2.OpenHandOver \"ID=\" & Me.ID, -1",
          "frmList2.Show\t'PORTA DoCmd.OpenForm stDocName, , , \"ID=\" & Me.ID"}},
        // Known at run time only: the support routine hands over to a form that takes it.
        {"Private Sub cmdAny_Click()",
         {"Dim stDocName As String", "stDocName = Me.txtForm",
          "OpenFormHandOver stDocName, \"ID=\" & Me.ID, 0",
          "GetFormFromName(stDocName).Show\t'PORTA DoCmd.OpenForm stDocName, , , \"ID=\" & Me.ID, "
          "acFormAdd"}},
        // Read-only has no counterpart: nothing handed over (logged).
        {"Private Sub cmdReadOnly_Click()",
         {"frmList2.Show\t'PORTA DoCmd.OpenForm \"frmList2\", , , , acFormReadOnly"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Body(caller, c.procedure), c.body) << c.procedure << "\n" << Dump(caller);
    // Never a property call by name on a form that lacks it.
    for (const auto& l : caller) EXPECT_EQ(l.find("\"Filter\""), std::string::npos) << l;

    // The support routine asks by name: only the forms given OpenHandOver are called.
    const auto support = Lines("PortaConversionCode.bas");
    const std::vector<std::string> expected = {"Select Case FormName",
                                               "Case \"frmLine\": frmLine.OpenHandOver sFilter, iDataMode",
                                               "Case \"frmList2\": frmList2.OpenHandOver sFilter, iDataMode",
                                               "Case Else",
                                               "' The form takes no filter or data mode: it opens as it is.",
                                               "End Select"};
    EXPECT_EQ(Body(support,
                   "Public Sub OpenFormHandOver(ByVal FormName As String, ByVal sFilter As String, "
                   "ByVal iDataMode As Integer)"),
              expected)
        << Dump(support);

    // What cannot be handed over is logged against its line.
    std::ifstream in(root_ / "out" / "analysis" / "rptUntranslatedCode.html", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    for (const char* line : {"DoCmd.OpenForm stDocName, , , stLinkCriteria",
                             "DoCmd.OpenForm &quot;frmList2&quot;, , , , acFormReadOnly"})
        EXPECT_NE(ss.str().find(line), std::string::npos) << line;
}

// The opened form applies the hand-over first: the filter, then a new record with its bound
// controls' defaults, and only then its own load code.
TEST_F(OpenForms, OpenedFormStartsItsNewRecordBeforeItsLoadCode) {
    ASSERT_EQ(status_, 0) << summary_;
    const auto line = Lines("frmLine.frm");
    // The unbound text box shows its default on loading; the bound controls' defaults go into
    // the new record.
    const std::vector<std::string> load = {
        "",
        // The database beside the project, before the data control's records are read.
        "datfrmLine.ConnectionString = \"Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data "
        "Source=\" & App.Path & \"\\openforms.mdb\"",
        "txtNote.Text = 10*3", "If mbOpenHandedOver And miOpenDataMode = 0 Then",
        "datfrmLine.Recordset.AddNew", "Price.Text = 10*2", "CustName.Text = \"new\"", "Shipped.Value = 1",
        "datfrmLine.Recordset.Fields(\"Status\") = 2", "Status(2).Value = True", "End If",
        "If Len(Me.OpenArgs) > 0 Then Me.Parent_ID = Split(Me.OpenArgs, \"|\")(1)"};
    EXPECT_EQ(Body(line, "Private Sub Form_Load()"), load) << Dump(line);
    EXPECT_EQ(Body(line, "Public Sub OpenHandOver(ByVal sFilter As String, ByVal iDataMode As Integer)"),
              (std::vector<std::string>{"msOpenFilter = sFilter", "miOpenDataMode = iDataMode",
                                        "mbOpenHandedOver = True"}));

    const auto list = Lines("frmList2.frm");
    const auto listLoad = Body(list, "Private Sub Form_Load()");
    ASSERT_GE(listLoad.size(), 4u) << Dump(list);
    EXPECT_EQ(listLoad[3], "If Len(msOpenFilter) > 0 Then Me.Filter = msOpenFilter: Me.FilterOn = True")
        << Dump(list);

    // DataEntry: a new record always, before the form's own code; an unbound group keeps its
    // default on loading.
    const auto entry = Lines("frmEntry.frm");
    EXPECT_EQ(
        Body(entry, "Private Sub Form_Load()"),
        (std::vector<std::string>{"",
                                  "datfrmEntry.ConnectionString = \"Provider=Microsoft.Jet.OLEDB.4.0;Persist "
                                  "Security Info=False;Data Source=\" & App.Path & \"\\openforms.mdb\"",
                                  "grpPick(3).Value = True", "datfrmEntry.Recordset.AddNew", "Me.Qty = 5"}))
        << Dump(entry);
}

// A bound control's default goes into new records only: after the AddNew the code makes, never
// when the form loads on an existing record.
TEST_F(OpenForms, DefaultsFollowEveryAddNew) {
    ASSERT_EQ(status_, 0) << summary_;
    const auto line = Lines("frmLine.frm");
    // The text boxes (an expression, a literal), the check box, the option group's field and
    // its button, then the procedure's own write.
    EXPECT_EQ(Body(line, "Private Sub cmdNew_Click()"),
              (std::vector<std::string>{"datfrmLine.Recordset.AddNew", "Price.Text = 10*2",
                                        "CustName.Text = \"new\"", "Shipped.Value = 1",
                                        "datfrmLine.Recordset.Fields(\"Status\") = 2",
                                        "Status(2).Value = True", "Me.Qty = 1"}))
        << Dump(line);
    // Outside the new-record lines, nothing writes a bound control's default.
    for (const char* statement : {"Status(2).Value = True", "Price.Text = 10*2", "Shipped.Value = 1"}) {
        int set = 0;
        for (const auto& l : line) set += l == statement;
        EXPECT_EQ(set, 2) << statement << "\n" << Dump(line);
    }
}

}  // namespace
