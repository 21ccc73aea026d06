// Subforms reached from code that is not their own form's. The export folder subformrefs is
// converted once; each test reads the files it wrote, which VB6's load, syntax and call checks
// accept.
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

class SubformReferences : public ::testing::Test {
protected:
    static fs::path root() { return fs::path(PV_BINARY_DIR) / "test-output" / "subform-references"; }
    static fs::path out() { return root() / "out"; }

    static void SetUpTestSuite() {
        fs::remove_all(root());
        fs::create_directories(root() / "home");
        summary_ =
            run("PORTAVEX_HOME='" + (root() / "home").string() + "' '" + PV_PORTAVEX_EXE + "' convert '" +
                std::string(PV_TEST_DIR) + "/subformrefs' --out '" + out().string() + "' --yes");
    }

    // The file holds the lines, one after the other.
    static void expectLines(const std::string& file, const std::vector<std::string>& lines) {
        std::string block;
        for (const auto& l : lines) block += l + "\r\n";
        EXPECT_NE(read(out() / file).find(block), std::string::npos) << file << ":\n" << block;
    }

    static Output summary_;
};

Output SubformReferences::summary_;

TEST_F(SubformReferences, TheFolderConvertsAndVb6AcceptsIt) {
    ASSERT_EQ(summary_.status, 0) << summary_.text;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no VB6 checkers beside the corpus";
    const Output load = run("'" + (tools / "vb6load").string() + "' '" + out().string() + "'");
    EXPECT_NE(load.text.find("load errors 0 in 0 files; warnings 0"), std::string::npos) << load.text;
    const Output check = run("'" + (tools / "vb6check").string() + "' '" + out().string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
    const Output calls = run("'" + (tools / "vb6calls").string() + "' '" + out().string() + "'");
    EXPECT_NE(calls.text.find("mismatches 0"), std::string::npos) << calls.text;
}

// Forms!frm!sub.Form!x reads and writes the field of the data control that carries the inlined
// subform's records on frm, from frm's own code and another form's, in SQL built in code and in
// a row source set by code; a subform nothing stands for drops the statement, leaves the
// procedure, and the run names it.
TEST_F(SubformReferences, ThroughTheFormCollection) {
    expectLines("frmMain.frm",
                {"Private Sub cmdCopy_Click()",
                 "    db.Execute \"UPDATE tblHead SET Note = '\" & frmMain.datfsubLines.Recordset!Freight & "
                 "\"' WHERE ID = \" & Me.ID",
                 "End Sub"});
    expectLines("frmOther.frm",
                {"Private Sub cmdGo_Click()", "    frmMain.datfsubLines.Recordset!Qty = 5",
                 "    frmMain.datfsubLines.Recordset!Freight = frmMain.datfsubLines.Recordset!Freight * 2",
                 "    PortaRowSource_cboLines = \"SELECT LineID FROM tblLine WHERE Parent_ID = \" & "
                 "frmMain.datfsubLines.Recordset!Parent_ID: Call AddItemsMS(CStr(PortaRowSource_cboLines), "
                 "me!cboLines, \"Jet\")",
                 "End Sub"});
    // A design-time row source naming the subform's field: filled from that field when the form loads.
    EXPECT_NE(read(out() / "frmOther.frm")
                  .find("Call AddItemsMS(\"SELECT LineID FROM tblLine WHERE Qty = \" & "
                        "frmMain.datfsubLines.Recordset.Fields(\"Qty\") & \"\", me!cboPick, \"Jet\")\r\n"),
              std::string::npos);
    expectLines("frmOther.frm",
                {"Private Sub cmdGone_Click()",
                 "    'PORTA Forms!frmMain!sfrGone.Form!Qty = 1   ' subform \"sfrGone\" of form "
                 "\"frmMain\" is not in the project (its form \"fsubMissing\" cannot be opened)",
                 "    Exit Sub", "    MsgBox \"written\"", "End Sub"});
    EXPECT_NE(
        read(out() / "portavex.log")
            .find("frmOther.frm:11: warning: write dropped, procedure left: Forms!frmMain!sfrGone.Form!Qty "
                  "= 1 (subform \"sfrGone\" of form \"frmMain\" is not in the project"),
        std::string::npos)
        << read(out() / "portavex.log");
    EXPECT_NE(summary_.text.find("  writes dropped, their procedure left: 1 (see the log): \"frmOther\" 1\n"),
              std::string::npos)
        << summary_.text;
    // Two levels down: a subform inlined into the form a button of frmHostA shows is read on that
    // form's file, through the data control that carries its records there.
    expectLines(
        "frmOther.frm",
        {"Private Sub cmdDeep_Click()", "    fsubSolo.datfsubInner.Recordset!Qty = 5",
         "    fsubSolo.datfsubInner.Recordset!Qty = fsubSolo.datfsubInner.Recordset!Qty + 1", "End Sub"});
}

// A form shown by a button reaches its Parent on the form whose button shows it; shown by buttons
// of two forms, on the form and data control the button hands over as it opens it. A form
// inlined into it reaches that form through Parent.Parent.
TEST_F(SubformReferences, ParentOfFormsShownByButtons) {
    expectLines("fsubSolo.frm",
                {"Private Sub Form_Current()", "    If IsNull(Me.txt001) Then Me.txt001 = frmHostA.txtSince",
                 "    Me.txt002 = frmHostA.datfrmHostA.Recordset.Fields(\"Note\") & "
                 "frmHostA.datfrmHostA.Recordset.Fields(\"ID\")",
                 "    frmHostA.txtSince = Date", "End Sub"});
    expectLines("fsubSolo.frm", {"Private Sub fsubInner_Subform_Current()",
                                 "    Me.txtNote = frmHostA.datfrmHostA.Recordset.Fields(\"Note\")",
                                 "    Me.Qty = Me.txt003", "End Sub"});
    expectLines("fsubWide.frm",
                {"Private Sub Form_Current()", "    Me.txt001 = mParentData.Recordset.Fields(\"Note\")",
                 "    Me.txt002 = mParentForm.txtSince",
                 "    Me.txt003 = mParentData.Recordset.Fields(\"ID\")", "End Sub"});
    expectLines("fsubWide.frm", {"Public Sub ParentHandOver(ByVal Host As Object, ByVal HostData As Object)",
                                 "    Set mParentForm = Host", "    Set mParentData = HostData", "End Sub"});
    for (const char* host : {"frmHostA", "frmHostB"})
        expectLines(std::string(host) + ".frm",
                    {"    If Not (Opening Or isOpen) Then Exit Sub",
                     "    If Opening Then fsubWide.ParentHandOver Me, dat" + std::string(host),
                     "    If dat" + std::string(host) + ".Recordset.BOF Or dat" + std::string(host) +
                         ".Recordset.EOF Then Exit Sub"});
    // A field of the host's record source that a control of another name shows, or none does.
    expectLines("fsubSolo.frm",
                {"Private Function Form_BeforeInsert() as Integer",
                 "    If IsNull(frmHostA.datfrmHostA.Recordset.Fields(\"Since\")) Then",
                 "        Form_BeforeInsert = True", "        Exit Function", "    End If",
                 "    Me.txt004 = frmHostA.datfrmHostA.Recordset.Fields(\"Since\")",
                 "    Me.txt005 = frmHostA.datfrmHostA.Recordset.Fields(\"Since\")", "End Function"});
    // fsubSolo has one form to show it: no hand-over.
    EXPECT_EQ(read(out() / "fsubSolo.frm").find("ParentHandOver"), std::string::npos);
    EXPECT_EQ(read(out() / "frmHostA.frm").find("fsubSolo.ParentHandOver"), std::string::npos);
    // Converted on its own, the inlined form has no Parent.
    expectLines("fsubInner.frm",
                {"Private Sub Form_Current()", "    'PORTA Me!txtNote = Me.Parent.Parent!Note",
                 "    'PORTA Me!Qty = Me.Parent!txt003", "End Sub"});
}

}  // namespace
