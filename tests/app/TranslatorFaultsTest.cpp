// Code the translator reads whole and writes as VB6 has it, converted from the small export in
// translatorfaults/: row sources set over several lines, CurrentProject's members, a field's
// OldValue, DAO's field shorthand on an ADO clone and a data control whose form name is longer than
// 40 characters; each fragment and the lines it becomes, then the checkers (where present) on the
// whole output.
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

// Status stays -1 when the shell cannot be started or does not exit normally, so a status of 0
// means the command ran and succeeded.
struct ProcessRun {
    int status = -1;
    std::string out;
};

// Runs the command through the shell and blocks until it closes its output. The string is parsed
// by the shell, so callers put single quotes around the paths they insert.
ProcessRun Shell(const std::string& cmd) {
    ProcessRun r;
    // popen hands over standard output alone; the redirection adds the error messages, so a failed
    // test can print them.
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The export is converted once for the whole suite. The tests share the static results and only
// read the output folder, so they can run in any order.
class TranslatorFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::path(PV_BINARY_DIR) / "test-output" / "translator-faults";
        // Output left from an earlier run could satisfy a check that this conversion would fail.
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        const ProcessRun r = Shell("PORTAVEX_HOME='" + (root_ / "home").string() + "' '" + PV_PORTAVEX_EXE +
                                   "' convert '" + (fs::path(PV_TEST_DIR) / "translatorfaults").string() +
                                   "' --out '" + (root_ / "out").string() + "' --yes");
        // The status is stored, not asserted here: each test asserts it first and prints the
        // converter's output if it is not 0.
        status_ = r.status;
        summary_ = r.out;
    }

    // The file's lines without the blanks around them.
    static std::vector<std::string> Lines(const std::string& file) {
        // Binary mode keeps the carriage return of each CRLF line end on every platform; the trim
        // below takes it off. A file that cannot be opened gives no lines.
        std::ifstream in(root_ / "out" / file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) {
            // For "    Beep\r" a is 4 and b is 7, so substr(4, 4) gives "Beep".
            const std::size_t a = l.find_first_not_of(" \t");
            const std::size_t b = l.find_last_not_of(" \t\r");
            lines.push_back(a == std::string::npos ? std::string() : l.substr(a, b - a + 1));
        }
        return lines;
    }
    // Compares whole trimmed lines, not parts of them: "WHERE Qty > 1" inside a longer joined
    // statement does not count, only a line consisting of just that text.
    static bool Has(const std::string& file, const std::string& line) {
        for (const auto& l : Lines(file))
            if (l == line) return true;
        return false;
    }
    static std::vector<std::string> CheckerErrors(const char* tool) {
        const fs::path path = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / tool;
        // Without the tool the list is empty, so the test passes where the checkers are not
        // installed.
        if (!fs::exists(path)) return {};
        const ProcessRun r = Shell("'" + path.string() + "' '" + (root_ / "out").string() + "'");
        std::vector<std::string> errors;
        std::istringstream in(r.out);
        // Keeps the lines that report a problem. A tally such as "5 files, 0 failed" is passed
        // over, while "10 failed" is kept, because the space before the 0 must match too.
        for (std::string l; std::getline(in, l);)
            if (l.find(": error [") != std::string::npos || l.find(": warning [") != std::string::npos ||
                l.find("FAIL") != std::string::npos ||
                (l.find(" failed") != std::string::npos && l.find(" 0 failed") == std::string::npos))
                errors.push_back(l);
        return errors;
    }

    struct Row {
        std::string file;
        std::string line;
        bool present;
    };
    // Uses EXPECT, so one run reports every row that differs, whether a line is missing or is
    // there when present is false.
    static void Check(std::initializer_list<Row> rows) {
        for (const Row& r : rows) EXPECT_EQ(Has(r.file, r.line), r.present) << r.file << ": " << r.line;
    }

    static inline fs::path root_;
    static inline int status_ = -1;
    static inline std::string summary_;
};

TEST_F(TranslatorFaults, RowSourcesSetOverSeveralLinesPassTheWholeExpression) {
    ASSERT_EQ(status_, 0) << summary_;
    Check({
        {"frmLines.frm",
         "PortaRowSource_cboCust = \"SELECT CustName FROM tblOrder \" & \"WHERE Qty > 1\": "
         "Call AddItemsMS(CStr(PortaRowSource_cboCust), me!cboCust, \"Jet\")",
         true},
        {"frmLines.frm",
         "PortaRowSource_cboCust = \"SELECT CustName\" & \" FROM tblOrder\" & \" WHERE ID = \" & "
         "frmLines!txtQty: Call AddItemsMS(CStr(PortaRowSource_cboCust), me!cboCust, \"Jet\")",
         true},
        // No rest of the statement is left behind on a line of its own.
        {"frmLines.frm", "\"WHERE Qty > 1\"", false},
        {"frmLines.frm", "& \" FROM tblOrder\" _", false},
    });
}

// The closing loop relies on Lines having trimmed the indentation: rfind at position 0 gives 0
// only if the line itself begins with the 'PORTA mark.
TEST_F(TranslatorFaults, AccessMembersVb6Lacks) {
    ASSERT_EQ(status_, 0) << summary_;
    Check({
        // CurrentProject: the database's folder and file, the project's connection.
        {"modProject.bas", "NotesFile = App.Path & \"\\Notes.txt\"", true},
        {"frmLines.frm", "MsgBox App.Path & \"\\\" & \"translatorfaults.mdb\"", true},
        {"frmOrdersFoundByTheSearchOfThisCustomerD.frm", "Me.Caption = \"translatorfaults.mdb\"", true},
        {"modProject.bas", "rs.Open \"SELECT * FROM tblOrder\", pconn", true},
        {"modProject.bas",
         "'PORTA If CurrentProject.AllForms(\"frmLines\").IsLoaded Then   ' CurrentProject.AllForms: the "
         "converted project has no counterpart of it",
         true},
        {"modProject.bas", "'PORTA End If", true},
        // A field's OldValue and DAO's field shorthand on the ADO clone.
        {"frmLines.frm",
         "If datfrmLines.Recordset.Fields(\"Status\").OriginalValue <> datfrmLines.Recordset!Status Then "
         "Beep",
         true},
        {"frmLines.frm", "MsgBox rsClone.Fields(\"Select\") & rsClone.Fields(\"ItemID\")", true},
    });
    // No live line names CurrentProject.
    for (const char* file :
         {"frmLines.frm", "frmOrdersFoundByTheSearchOfThisCustomerD.frm", "modProject.bas"})
        for (const std::string& l : Lines(file))
            if (l.find("CurrentProject") != std::string::npos) EXPECT_EQ(l.rfind("'PORTA ", 0), 0u) << l;
}

TEST_F(TranslatorFaults, TheFilterRoutineNamesTheDataControlAsItIsWritten) {
    ASSERT_EQ(status_, 0) << summary_;
    // VB6 limits a control name to 40 characters. The form name already has 40, so with "dat" in
    // front the last three, "erD", are cut; the declaration and the code must use the same
    // shortened name.
    const std::string data = "datfrmOrdersFoundByTheSearchOfThisCustom";
    Check({
        {"frmOrdersFoundByTheSearchOfThisCustomerD.frm", "Begin MSAdodcLib.Adodc " + data, true},
        {"frmOrdersFoundByTheSearchOfThisCustomerD.frm", data + ".RecordSource = sSource", true},
        {"frmOrdersFoundByTheSearchOfThisCustomerD.frm", data + ".Refresh", true},
    });
}

TEST_F(TranslatorFaults, TheCheckersFindNothing) {
    ASSERT_EQ(status_, 0) << summary_;
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // checker's lines.
    EXPECT_EQ(CheckerErrors("vb6load"), std::vector<std::string>{});
    EXPECT_EQ(CheckerErrors("vb6check"), std::vector<std::string>{});
}

}  // namespace
