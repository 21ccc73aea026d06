// `portavex list`: the inventory of both corpora, JSON, and the exit status on bad input.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Corpus.h"

namespace {

// A status of -1 means no exit code was obtained: the pipe could not be opened, or the process did
// not end by exiting.
struct ProcessRun {
    int status = -1;
    std::string out;
};

// The command goes through the shell, so callers must quote paths inside args themselves. Standard
// error is discarded, which leaves only standard output in the result.
ProcessRun portavex(const std::string& args) {
    ProcessRun r;
    std::string cmd = std::string(PV_PORTAVEX_EXE) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    // Closing comes after the read loop has reached end of file; closing earlier could cut off a
    // program still writing and change its status.
    int st = pclose(p);
    // pclose returns a wait status, not the exit code: an exit with 2 arrives as 512 on Linux and
    // is unpacked to 2 here.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string corpus(const char* sub) {
    return std::string(PV_CORPUS_DIR) + "/" + sub;
}

}  // namespace

TEST(ListCommand, SportsAdminInventory) {
    PV_NEED_CORPUS(corpus("sportsadmin/Source"));
    ProcessRun r = portavex("list '" + corpus("sportsadmin/Source") + "'");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("74 forms, 42 reports, 24 macros, 23 modules"), std::string::npos)
        << r.out.substr(0, 300);
    EXPECT_NE(r.out.find("  EnterCompetitors [single form]: TextBox 16, Label 23, ComboBox 1,"),
              std::string::npos);
    EXPECT_NE(r.out.find("    subform EC_Subform -> Enter Competitors Subform1 (continuous forms)"),
              std::string::npos);
    EXPECT_NE(
        r.out.find("EnterCompetitors.bas:417: form EnterCompetitors: the ComboBox block \"FinalStatus\""),
        std::string::npos);

    ProcessRun j = portavex("list --json '" + corpus("sportsadmin/Source") + "'");
    ASSERT_EQ(j.status, 0);
    EXPECT_NE(j.out.find("\"counts\": {\"forms\": 74, \"reports\": 42, \"macros\": 24, \"modules\": 23"),
              std::string::npos);
    EXPECT_NE(j.out.find("{\"control\": \"EC_Subform\", \"sourceObject\": \"Enter Competitors Subform1\", "
                         "\"defaultView\": \"continuous forms\"}"),
              std::string::npos);
    EXPECT_NE(j.out.find("\"line\": 417"), std::string::npos);
}

TEST(ListCommand, StringsInventoryShowsCyrillicAsUtf8) {
    PV_NEED_CORPUS(corpus("strings/Strings.mdb"));
    ProcessRun r = portavex("list '" + corpus("strings/Strings.mdb") + "' --codepage 1251");
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("12 forms, 0 reports, 10 macros, 7 modules"), std::string::npos)
        << r.out.substr(0, 300);
    EXPECT_NE(r.out.find("  clsDebug (class)"), std::string::npos);
}

// Status 2 stands for a command line that is wrong in itself, status 1 for a well-formed one whose
// source does not exist.
TEST(ListCommand, BadUsageAndMissingSource) {
    EXPECT_EQ(portavex("list").status, 2);
    EXPECT_EQ(portavex("list a b").status, 2);
    EXPECT_EQ(portavex("list --bogus x").status, 2);
    EXPECT_EQ(portavex("list /nonexistent/App.mdb").status, 1);
}
