// Calls of event procedures whose headers the conversion changes, converted from the small
// export in callfaults/ with and without option sets: each call passes what its procedure's
// header declares, the option group's handlers follow the control written, and the unbound form
// runs its Current once when loaded. The written lines are read; the shared checkers, where
// present, find no argument-count mismatch and no load error.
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

fs::path Convert(const std::string& name, const std::string& options) {
    const fs::path root = fs::path(PV_BINARY_DIR) / "test-output" / "call-faults" / name;
    fs::remove_all(root);
    fs::create_directories(root / "home");
    const ProcessRun r = Run("PORTAVEX_HOME='" + (root / "home").string() + "' '" + PV_PORTAVEX_EXE +
                             "' convert '" + (fs::path(PV_TEST_DIR) / "callfaults").string() + "' --out '" +
                             (root / "out").string() + "' --yes --quiet " + options);
    EXPECT_EQ(r.status, 0) << r.out;
    return root / "out";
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

// What a shared checker prints on the folder; "" when the tool is not there.
std::string Checker(const std::string& tool, const fs::path& folder) {
    const fs::path path = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / tool;
    if (!fs::exists(path)) return {};
    return Run("'" + path.string() + "' '" + folder.string() + "'").out;
}

struct Row {
    const char* file;
    std::string line;
    bool present;
};

TEST(CallFaults, CallsPassWhatTheHeadersDeclare) {
    for (bool optionSets : {false, true}) {
        const fs::path out =
            Convert(optionSets ? "option-sets" : "default", optionSets ? "--option-sets" : "");
        // The bound form's group is an option set with option sets chosen (one control, no Index),
        // else an array; the unbound form's group is an array either way.
        const std::string index = optionSets ? "" : "Index As Integer";
        const std::string selected = optionSets ? "" : "(OptionGroupValue(grpSize))";
        const Row rows[] = {
            {"frmCalls.frm", "Private Sub grpSize_AfterUpdate(" + index + ")", true},
            {"frmCalls.frm", "Call grpSize_AfterUpdate" + selected, true},
            {"frmCalls.frm", "Private Sub grpSize_Click(" + index + ")", true},
            {"frmCalls.frm", "Call grpSize_AfterUpdate" + std::string(optionSets ? "" : "(Index)"), true},
            // The text box's DblClick lost the Access Cancel: its call passes nothing.
            {"frmCalls.frm", "Private Sub txtAmount_DblClick()", true},
            {"frmCalls.frm", "Call txtAmount_DblClick", true},
            {"frmCalls.frm", "Call txtAmount_DblClick(False)", false},
            // A combo box named lst… keeps its own AfterUpdate; the list box takes the list's argument.
            {"frmCalls.frm", "Private Sub lstKind_AfterUpdate()", true},
            {"frmCalls.frm", "Call lstKind_AfterUpdate", true},
            {"frmCalls.frm", "Private Sub lstParts_AfterUpdate(RtnDispErrMsg As Integer)", true},
            {"frmCalls.frm", "Call lstParts_AfterUpdate(0)", true},
            // The unbound form: Current at the end of a Form_Load written for it, no data control.
            {"frmMenu.frm", "Private Sub grpMode_AfterUpdate(Index As Integer)", true},
            {"frmMenu.frm", "Call grpMode_AfterUpdate(OptionGroupValue(grpMode))", true},
            {"frmMenu.frm", "Call Form_Current", true},
        };
        for (const Row& r : rows)
            EXPECT_EQ(Has(Lines(out / r.file), r.line), r.present)
                << optionSets << " " << r.file << ": " << r.line;
        const auto menu = Lines(out / "frmMenu.frm");
        for (std::size_t i = 0; i + 2 < menu.size(); ++i)
            if (menu[i] == "Private Sub Form_Load()") {
                EXPECT_EQ(menu[i + 1], "Call Form_Current") << optionSets;
                EXPECT_EQ(menu[i + 2], "End Sub") << optionSets;
            }
        for (const auto& l : menu) EXPECT_EQ(l.find("datfrmMenu"), std::string::npos) << l;
        const std::string calls = Checker("vb6calls", out);
        if (!calls.empty()) {
            EXPECT_NE(calls.find("mismatches 0"), std::string::npos) << calls;
        }
        const std::string load = Checker("vb6load", out);
        if (!load.empty()) {
            EXPECT_NE(load.find("load errors 0 in 0 files"), std::string::npos) << load;
        }
    }
}

}  // namespace
