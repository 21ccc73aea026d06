// Code whose Access members the converted controls and forms spell otherwise, converted from the
// small export in codefaults/: each fragment and the lines it becomes, then vb6load and vb6check
// (where present) on the whole output.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Corpus.h"

namespace {

namespace fs = std::filesystem;

struct ProcessRun {
    int status = -1;
    std::string out;
};

ProcessRun Shell(const std::string& cmd) {
    ProcessRun r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class CodeFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::path(PV_BINARY_DIR) / "test-output" / "code-faults";
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        const ProcessRun r = Shell("PORTAVEX_HOME='" + (root_ / "home").string() + "' '" + PV_PORTAVEX_EXE +
                                   "' convert '" + (fs::path(PV_TEST_DIR) / "codefaults").string() +
                                   "' --out '" + (root_ / "out").string() + "' --yes");
        status_ = r.status;
        summary_ = r.out;
    }

    // The file's lines without the blanks around them.
    static std::vector<std::string> Lines(const std::string& file) {
        std::ifstream in(root_ / "out" / file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) {
            const std::size_t a = l.find_first_not_of(" \t");
            const std::size_t b = l.find_last_not_of(" \t\r");
            lines.push_back(a == std::string::npos ? std::string() : l.substr(a, b - a + 1));
        }
        return lines;
    }
    static bool Has(const std::string& file, const std::string& line) {
        for (const auto& l : Lines(file))
            if (l == line) return true;
        return false;
    }
    static std::vector<std::string> CheckerErrors(const char* tool) {
        const fs::path path = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / tool;
        if (!fs::exists(path)) return {};
        const ProcessRun r = Shell("'" + path.string() + "' '" + (root_ / "out").string() + "'");
        std::vector<std::string> errors;
        std::istringstream in(r.out);
        for (std::string l; std::getline(in, l);)
            if (l.find(": error [") != std::string::npos || l.find("FAIL") != std::string::npos ||
                (l.find(" failed") != std::string::npos && l.find(" 0 failed") == std::string::npos))
                errors.push_back(l);
        return errors;
    }

    struct Row {
        const char* file;
        const char* line;
        bool present;
    };
    static void Check(std::initializer_list<Row> rows) {
        for (const Row& r : rows) EXPECT_EQ(Has(r.file, r.line), r.present) << r.file << ": " << r.line;
    }

    static inline fs::path root_;
    static inline int status_ = -1;
    static inline std::string summary_;
};

TEST_F(CodeFaults, MembersTheVbControlsSpellOtherwise) {
    ASSERT_EQ(status_, 0) << summary_;
    Check({
        // The subform's own form file has no Parent, inside With Me as outside it.
        {"fsubKids.frm", "'PORTA If Me.Parent.Dirty Then Me.Parent!Qty = 3", true},
        {"fsubKids.frm", "'PORTA If Me.Parent.Dirty Then Me.Parent!Qty = 4", true},
        {"fsubKids.frm", "If .Parent.Dirty Then .Parent!Qty = 3", false},
        // The inlined copy reads the form holding it, inside With Me too.
        {"frmKids.frm", "If Me.Parent.Dirty Then Me.Parent!Qty = 3", false},
        // A tab control's pages are the SSTab's own tabs.
        {"frmB.frm", "Me.tabMain.TabVisible(2) = False", true},
        {"frmB.frm", "If Me.tabMain.TabVisible(1) Then Me.tabMain.TabVisible(0) = True", true},
        // A bound image loads its field's picture again; an unbound one shows no field.
        {"frmB.frm", "Set Me.imgPicture.Picture = LoadPicture(datfrmB.Recordset.Fields(\"Pic\") & \"\")",
         true},
        {"frmB.frm",
         "'PORTA Me.imgLogo.Requery   ' imgLogo.Requery: the picture box shows no field of the records",
         true},
        // Another form's inlined subform: the field of the data control that holds its records.
        {"frmB.frm", "txtQty.Text = frmOther.datfsubLines.Recordset.Fields(\"Qty\") & \"\"", true},
        // A procedure of a form shown through a repeater is no field of its records.
        {"frmOther.frm",
         "'PORTA Call Me.sfrStrip.Form.Form_Current   ' sfrStrip.Form.Form_Current: a procedure of a form "
         "shown "
         "through a repeater or grid cannot be called from the form holding it",
         true},
        {"frmOther.frm", "Call datsfrStrip.Recordset!Form_Current", false},
        {"frmOther.frm", "datsfrStrip.Recordset!Form_Current", false},
    });
}

TEST_F(CodeFaults, OldValueAndUndoReadTheValueKeptWhenTheControlGotTheFocus) {
    ASSERT_EQ(status_, 0) << summary_;
    Check({
        {"frmB.frm", "Private PortaOld_cboKind As Variant", true},
        {"frmB.frm", "Private PortaOld_txtQty As Variant", true},
        // A Forms 2.0 combo's OldValue.
        {"frmB.frm", "If PortaOld_cboKind <> Me.cboKind Then MsgBox \"changed\"", true},
        // Undo before the update restores it.
        {"frmB.frm", "Me.cboKind.Value = PortaOld_cboKind", true},
        {"frmB.frm", "Me.txtQty.Text = PortaOld_txtQty", true},
        {"frmB.frm", "'PORTA Me.txtQty.Undo", false},
        // The GotFocus keeps it.
        {"frmB.frm", "Private Sub cboKind_GotFocus()", true},
        {"frmB.frm", "PortaOld_cboKind = cboKind.Value", true},
        {"frmB.frm", "PortaOld_txtQty = txtQty.Text", true},
    });
}

TEST_F(CodeFaults, RowSourcesSetInCodeAndDataCombosFields) {
    ASSERT_EQ(status_, 0) << summary_;
    Check({
        // A standard combo, a list view and a data combo, each filled again from the new rows
        // (the list keeps them for its Requery; the data combo's data control holds them).
        {"frmB.frm",
         "PortaRowSource_cboState = \"SELECT CustName FROM tblOrder WHERE Colour = 'blue'\": "
         "Call AddItemsMS(CStr(PortaRowSource_cboState), me!cboState, \"Jet\")",
         true},
        {"frmB.frm",
         "PortaRowSource_lstColour = s: Call AddItemsLV(CStr(PortaRowSource_lstColour), me!lstColour, "
         "\"Jet\")",
         true},
        {"frmB.frm", "datcboCust.RecordSource = \"SELECT CustID, CustName FROM tblCust\": datcboCust.Refresh",
         true},
        // The SELECT list names the fields: an alias, a name without its table.
        {"frmB.frm", "ListField = \"CustName\"", true},
        {"frmB.frm", "BoundColumn = \"Code\"", true},
        // SELECT * from a table the export does not define: read at load, by position.
        {"frmB.frm", "cboAll.ListField = datcboAll.Recordset.Fields(0).Name", true},
        {"frmB.frm", "cboAll.BoundColumn = datcboAll.Recordset.Fields(1).Name", true},
    });
}

TEST_F(CodeFaults, TheCheckersFindNothing) {
    ASSERT_EQ(status_, 0) << summary_;
    EXPECT_EQ(CheckerErrors("vb6load"), std::vector<std::string>{});
    EXPECT_EQ(CheckerErrors("vb6check"), std::vector<std::string>{});
}

}  // namespace
