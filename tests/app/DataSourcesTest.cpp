// Where converted forms get their rows: a saved query with binary properties, a subform shown by
// a button on the host's current record, a record source naming another form's control. The
// export folder datafaults is converted once; each test reads the files it wrote, which VB6's
// load and syntax checks accept.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Output {
    int status = -1;
    std::string text;
};

Output run(const std::string& cmd) {
    Output r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) r.text.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class DataSources : public ::testing::Test {
protected:
    static fs::path root() { return fs::path(PV_BINARY_DIR) / "test-output" / "data-sources"; }
    static fs::path out() { return root() / "out"; }

    static void SetUpTestSuite() {
        fs::remove_all(root());
        fs::create_directories(root() / "home");
        summary_ =
            run("PORTAVEX_HOME='" + (root() / "home").string() + "' '" + PV_PORTAVEX_EXE + "' convert '" +
                std::string(PV_TEST_DIR) + "/datafaults' --out '" + out().string() + "' --yes");
    }

    // The text holds the lines, one after the other.
    static void expectLines(const std::string& text, const std::vector<std::string>& lines) {
        std::string block;
        for (const auto& l : lines) block += l + "\r\n";
        EXPECT_NE(text.find(block), std::string::npos) << block;
    }

    static Output summary_;
};

Output DataSources::summary_;

TEST_F(DataSources, TheFolderConvertsAndVb6AcceptsIt) {
    ASSERT_EQ(summary_.status, 0) << summary_.text;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no VB6 checkers beside the corpus";
    const Output load = run("'" + (tools / "vb6load").string() + "' '" + out().string() + "'");
    EXPECT_EQ(load.text.find(": error ["), std::string::npos) << load.text;
    const Output check = run("'" + (tools / "vb6check").string() + "' '" + out().string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
}

// The query whose properties and column blocks hold binary GUIDs is read and binds its form.
TEST_F(DataSources, SavedQueryWithBinaryPropertiesIsRead) {
    const std::string log = read(out() / "portavex.log");
    EXPECT_EQ(log.find("query \"qryOrders\" skipped"), std::string::npos) << log;
    EXPECT_NE(read(out() / "frmQryOrders.frm").find("RecordSource = \"qryOrders\""), std::string::npos);
}

// frmHub takes fsubA inline; fsubB and fsubC no longer fit and are shown by buttons on the
// host's current record; fsubBig, too big for any form, gets no button.
TEST_F(DataSources, SubformShownByButtonFollowsTheHost) {
    const std::string hub = read(out() / "frmHub.frm");
    expectLines(hub, {"Private WithEvents rowsfsubB As ADODB.Recordset"});
    expectLines(hub, {"Private Sub cmdfsubB_Click()", "", "    Call Follow_fsubB(True)", "End Sub"});
    expectLines(hub, {
                         "Private Sub Follow_fsubB(ByVal Opening As Boolean)",
                         "    Dim f As Object",
                         "    Dim isOpen As Boolean",
                         "    For Each f In VB.Forms",
                         "        If f.Name = \"fsubB\" Then isOpen = True",
                         "    Next",
                         "    If Not (Opening Or isOpen) Then Exit Sub",
                         "    If datfrmHub.Recordset.BOF Or datfrmHub.Recordset.EOF Then Exit Sub",
                         "    fsubB.datfsubB.CommandType = adCmdText",
                         "    fsubB.datfsubB.RecordSource = \"Select * from [tblOrder] Where "
                         "[tblOrder].[Parent_ID]=\" & datfrmHub.Recordset.Fields(\"ID\")",
                         "    fsubB.datfsubB.Refresh",
                         "    Set rowsfsubB = fsubB.datfsubB.Recordset",
                         "    If Opening Then fsubB.Show",
                         "End Sub",
                     });
    expectLines(hub,
                {
                    "Private Sub rowsfsubB_RecordChangeComplete(ByVal adReason As ADODB.EventReasonEnum, "
                    "ByVal cRecords As Long, ByVal pError As ADODB.Error, adStatus As "
                    "ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)",
                    "    If adReason <> adRsnAddNew Or adStatus <> adStatusOK Then Exit Sub",
                    "    If datfrmHub.Recordset.BOF Or datfrmHub.Recordset.EOF Then Exit Sub",
                    "    pRecordset.Fields(\"Parent_ID\").Value = datfrmHub.Recordset.Fields(\"ID\").Value",
                    "End Sub",
                });
    // The host's moves re-query both forms while they are open.
    for (const char* call : {"    Call Follow_fsubB(False)", "    Call Follow_fsubC(False)"})
        EXPECT_NE(hub.find(std::string(call) + "\r\n"), std::string::npos) << call;
    EXPECT_TRUE(fs::exists(out() / "fsubB.frm"));
    EXPECT_NE(read(out() / "fsubB.frm").find("Begin MSAdodcLib.Adodc datfsubB"), std::string::npos);

    // The form too big by itself: no button, no form, said in the log and counted in the summary.
    EXPECT_EQ(hub.find("fsubBig"), std::string::npos);
    EXPECT_FALSE(fs::exists(out() / "fsubBig.frm"));
    EXPECT_NE(read(out() / "portavex.log")
                  .find("subform \"fsubBig\" not converted: its form \"fsubBig\" takes 301 control names by "
                        "itself, more than a form can take; no button shows it"),
              std::string::npos);
    EXPECT_NE(summary_.text.find("  controls not written: 1 (see the log): \"frmHub\" 1\n"),
              std::string::npos)
        << summary_.text;
}

// A record source naming a control of another form is set when the form loads, from the
// control's value; one that reaches past the control is left out, logged with its form and line,
// and counted.
TEST_F(DataSources, FormReferencesInRecordSources) {
    const std::string sub = read(out() / "frmSub.frm");
    // The last statements of Form_Load.
    const std::string load =
        "    datfrmSub.RecordSource = \"SELECT Qty FROM tblOrder WHERE ID=\" & frmMain.lstPick\r\n"
        "    datfrmSub.Refresh\r\nEnd Sub\r\n";
    const std::size_t at = sub.find(load);
    ASSERT_NE(at, std::string::npos) << sub;
    const std::size_t header = sub.rfind("Private Sub ", at);
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(sub.compare(header, 24, "Private Sub Form_Load()\r"), 0) << sub.substr(header, 40);
    EXPECT_EQ(sub.find("[Forms]"), std::string::npos) << sub;

    // Values compared with text fields go in as text literals with their quotes doubled; a number
    // goes in as it is; the statement's own quotes stay as they were.
    const std::string find = read(out() / "frmFind.frm");
    EXPECT_NE(
        find.find(
            "    datfrmFind.RecordSource = \"SELECT * FROM tblOrder WHERE CustName Like '\" & "
            "Replace(frmMain.txtFind & \"\", \"'\", \"''\") & \"' & \"\"*\"\" AND Qty=\" & frmMain.txtQty & "
            "\" AND tblOrder.Colour <> '\" & Replace(frmMain.txtColour & \"\", \"'\", \"''\") & \"'\"\r\n"),
        std::string::npos)
        << find;

    // A date goes in as a date literal Jet reads whatever the machine's settings; an option group
    // as its chosen button's option value; a list written as a list view as its selected row.
    const std::string visits = read(out() / "frmVisits.frm");
    EXPECT_NE(
        visits.find("    datfrmVisits.RecordSource = \"SELECT * FROM tblVisit WHERE Seen >= #\" & "
                    "Format$(frmMain.txtSince & \"\", \"mm\\/dd\\/yyyy hh:nn:ss\") & \"# AND Kind = \" & "
                    "OptionGroupValue(frmMain.grpKind) & \" AND Note = '\" & "
                    "Replace(frmMain.lstNotes.SelectedItem.Text & \"\", \"'\", \"''\") & \"'\"\r\n"),
        std::string::npos)
        << visits;
    EXPECT_NE(read(out() / "PortaConversionCode.bas").find("Public Function OptionGroupValue("),
              std::string::npos);
    // A row source naming controls of open forms is filled from their values when the form
    // loads; one that names a form the run does not convert is left out, logged.
    EXPECT_NE(
        visits.find("(\"SELECT Note FROM tblVisit WHERE Note Like '\" & Replace(frmMain.txtFind & \"\", "
                    "\"'\", \"''\") & \"' & \"\"*\"\" ORDER BY Note\", me!cboNote, \"Jet\")"),
        std::string::npos)
        << visits;
    EXPECT_EQ(visits.find("me!lstLost"), std::string::npos) << visits;
    EXPECT_NE(
        read(out() / "portavex.log")
            .find("row source of lstLost left out: [Forms]![frmGone]![grpKind] names the form \"frmGone\", "
                  "which this run does not convert (Jet cannot resolve it)"),
        std::string::npos);
    // One that names a control the form does not hold has no value to read: left out, logged.
    EXPECT_EQ(visits.find("txtNowhere"), std::string::npos) << visits;
    EXPECT_NE(read(out() / "portavex.log")
                  .find("row source of lstNoBox left out: [Forms]![frmMain]![txtNowhere] names no control of "
                        "the form \"frmMain\" (Jet cannot resolve it)"),
              std::string::npos);

    const std::string deep = read(out() / "frmSubDeep.frm");
    EXPECT_EQ(deep.find("[Forms]"), std::string::npos) << deep;
    EXPECT_NE(deep.find("Begin MSAdodcLib.Adodc datfrmSubDeep"), std::string::npos);
    EXPECT_NE(
        read(out() / "portavex.log")
            .find(
                "frmSubDeep.bas:3: warning: form frmSubDeep: record source of datfrmSubDeep left out: "
                "[Forms]![frmMain]![fsubPick].[Form] reaches past a control of the form (Jet cannot resolve "
                "it): SELECT Qty FROM tblOrder WHERE ID=[Forms]![frmMain]![fsubPick].[Form]![ID]"),
        std::string::npos);
    EXPECT_NE(summary_.text.find(
                  "  record and row sources left out: 3 (see the log): \"frmSubDeep\" 1 \"frmVisits\" 2\n"),
              std::string::npos)
        << summary_.text;
}

}  // namespace
