// Code that VB6 would refuse, converted from the small export in compilefaults/: members of the
// Access controls kept on the VB6 controls that replace them, a report that cancels its opening
// inside a block, the list box events of the control actually written, CurrentDb.Close, and what
// the run's summary names as calls of procedures the source lacks. The written lines are read
// (vb6load counts no arguments), and vb6load, where present, finds nothing in the output.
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

ProcessRun Run(const std::string& cmd) {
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

struct Converted {
    fs::path out;
    std::string summary;
};

// Converts compilefaults/ into a fresh folder with an add-in folder of its own.
Converted Convert(const std::string& name, const std::string& options) {
    const fs::path root = fs::path(PV_BINARY_DIR) / "test-output" / "compile-faults" / name;
    fs::remove_all(root);
    fs::create_directories(root / "home");
    const ProcessRun r = Run("PORTAVEX_HOME='" + (root / "home").string() + "' '" + PV_PORTAVEX_EXE +
                             "' convert '" + (fs::path(PV_TEST_DIR) / "compilefaults").string() +
                             "' --out '" + (root / "out").string() + "' --yes " + options);
    EXPECT_EQ(r.status, 0) << r.out;
    return {root / "out", r.out};
}

// The file's lines without the blanks around them.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        const std::size_t a = l.find_first_not_of(" \t");
        const std::size_t b = l.find_last_not_of(" \t\r");
        lines.push_back(a == std::string::npos ? std::string() : l.substr(a, b - a + 1));
    }
    return lines;
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

// The line of the summary that starts with title, "" when there is none.
std::string SummaryLine(const std::string& summary, const std::string& title) {
    std::istringstream in(summary);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(title, 0) == 0) return l;
    return {};
}

std::vector<std::string> Vb6LoadErrors(const fs::path& folder) {
    const fs::path tool = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / "vb6load";
    if (!fs::exists(tool)) return {};
    const ProcessRun r = Run("'" + tool.string() + "' '" + folder.string() + "'");
    std::vector<std::string> errors;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);)
        if (l.find(": error [") != std::string::npos) errors.push_back(l);
    return errors;
}

struct Row {
    const char* file;
    const char* line;
    bool present;
};

void Check(const fs::path& out, std::initializer_list<Row> rows) {
    for (const Row& r : rows)
        EXPECT_EQ(Has(Lines(out / r.file), r.line), r.present) << r.file << ": " << r.line;
}

TEST(CompileFaults, MembersReportsListsAndTheSharedDatabase) {
    const Converted c = Convert("default", "");
    Check(c.out,
          {
              // A line's box becomes its end points.
              {"frmFaults.frm", "Me.lnBar.X2 = Me.lnBar.X1 + 1000", true},
              {"frmFaults.frm", "Me.lnBar.X2 = Me.lnBar.X2 - Me.lnBar.X1 + 100", true},
              {"frmFaults.frm", "Me.lnBar.X1 = 100", true},
              {"frmFaults.frm", "Me.lnBar.Y2 = Me.lnBar.Y2 - Me.lnBar.Y1 + 50", true},
              {"frmFaults.frm", "Me.lnBar.Y1 = 50", true},
              {"frmFaults.frm", "Me.lnBar.Y2 = Me.lnBar.Y1 + 10", true},
              {"frmFaults.frm", "w = (Me.lnBar.X2 - Me.lnBar.X1)", true},
              // The tab control's current page is its Tab.
              {"frmFaults.frm", "If Me.tabMain.Tab = 1 Then Me.Qty = 0", true},
              {"frmFaults.frm", "Me.tabMain.Tab = 0", true},
              // The Forms 2.0 combo: the row's value, its attached label on its own.
              {"frmFaults.frm", "Debug.Print Me.cboPick.List(0)", true},
              {"frmFaults.frm", "With Me.lblPick", true},
              {"frmFaults.frm", ".Left = cboPick.Left - .Width", true},
              // OpenForm's open arguments go through the same member rules: the design-time row
              // source, or, where the combo has none, the hand-over left out with its reason.
              {"frmFaults.frm", "CallByName frmFaults, \"OpenArgs\", VbLet, \"SELECT ID, Qty FROM tblOrder\"",
               true},
              {"frmFaults.frm",
               "'PORTA CallByName frmFaults, \"OpenArgs\", VbLet, Me.cboName.RowSource   "
               "' cboName.RowSource: a MSForms.ComboBox has no member RowSource",
               true},
              {"frmFaults.frm", "CallByName frmFaults, \"OpenArgs\", VbLet, Me.cboName.RowSource", false},
              // A report's cancel inside a block If.
              {"rptCancel.dsr", "DataReport_Open = True", true},
              {"rptCancel.dsr", "Report_Open = True", false},
              // A list box's AfterUpdate runs from its Click with the argument the procedure
              // takes; the list not named lst… keeps a procedure without one.
              {"frmFaults.frm", "Private Sub lstContactBy_AfterUpdate(RtnDispErrMsg As Integer)", true},
              {"frmFaults.frm", "Call lstContactBy_AfterUpdate(0)", true},
              {"frmFaults.frm", "Private Sub PtScale_AfterUpdate()", true},
              {"frmFaults.frm", "Call PtScale_AfterUpdate", true},
              // The application's database stays open.
              {"modClose.bas", "'PORTA CurrentDb.Close", true},
              {"modClose.bas", "'PORTA CurrentDb().Close", true},
              {"modClose.bas", "db.Close", false},
          });
    // A raised event and VB6's Printers are no calls of missing procedures; the call the
    // conversion wrote for a macro the source lacks is named under its own cause.
    EXPECT_EQ(SummaryLine(c.summary, "  calls of procedures that are not in the source:"), "");
    EXPECT_EQ(
        SummaryLine(c.summary, "  calls the conversion wrote"),
        "  calls the conversion wrote of procedures it did not write (see the log): mcrMissing (1 place)");
    std::vector<std::string> errors;
    for (const auto& e : Vb6LoadErrors(c.out))
        if (e.find("mcrMissing") == std::string::npos) errors.push_back(e);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(CompileFaults, OneColumnListOfTheGridFamilyAndACodeFilledCombo) {
    const Converted c = Convert("sheridan", "--list-type sheridan2 --combo-unbound");
    const auto form = Lines(c.out / "frmFaults.frm");
    EXPECT_TRUE(Has(form, "Begin VB.ListBox PtScale"));
    // The list box's events: Click runs AfterUpdate, which keeps its own signature.
    Check(c.out, {
                     {"frmFaults.frm", "Private Sub PtScale_Click()", true},
                     {"frmFaults.frm", "Call PtScale_AfterUpdate", true},
                     {"frmFaults.frm", "Private Sub PtScale_AfterUpdate()", true},
                     {"frmFaults.frm", "Call lstContactBy_AfterUpdate(0)", true},
                     // A combo filled by code: its row source is the text it is filled from.
                     {"frmFaults.frm", "Debug.Print \"SELECT ID, Qty FROM tblOrder\"", true},
                 });
    std::vector<std::string> errors;
    for (const auto& e : Vb6LoadErrors(c.out))
        if (e.find("mcrMissing") == std::string::npos) errors.push_back(e);
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST(CompileFaults, ProcedureOfAModuleNotChosenIsNotMissing) {
    const Converted c = Convert("chosen", "--modules modOther");
    EXPECT_EQ(SummaryLine(c.summary, "  calls of procedures that are not in the source:"), "");
    EXPECT_EQ(SummaryLine(c.summary, "  calls of procedures of objects not converted"),
              "  calls of procedures of objects not converted this time: Tidy (1 place)");
}

}  // namespace
