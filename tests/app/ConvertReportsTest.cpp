// `portavex convert` writes a DataReport designer for every report of the sample application and
// of the corpus, lists each in the project, and binds every designer to a command of the one
// Data Environment; controls left out are in tblLog and on the report-conversion page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "Corpus.h"
#include "app/ConvertSupport.h"
#include "platform/dao/Dao.h"
#include "vb/Conversions.h"

namespace {

namespace fs = std::filesystem;

using pvtest::convert;
using pvtest::read;

std::set<std::string> matches(const std::string& text, const char* pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

// Checks every report designer of a converted project; returns how many there are.
int checkDesigners(const fs::path& out) {
    const std::string vbp =
        read(out / (out.filename().string() == "convert-reports-sample" ? "examples.vbp" : "sportsadmin.vbp"));
    const std::string environment = read(out / "rptEnvironment.dsr");
    EXPECT_NE(vbp.find("\r\nDesigner=rptEnvironment.dsr\r\n"), std::string::npos);
    std::set<std::string> commands = matches(environment, "CommandName = \"([^\"]*)\"");
    const std::set<std::string> groupings = matches(environment, "GroupingName = \"([^\"]*)\"");
    commands.insert(groupings.begin(), groupings.end());
    int designers = 0;
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".dsr" || e.path().filename() == "rptEnvironment.dsr") continue;
        ++designers;
        const std::string dsr = read(e.path());
        const std::string file = e.path().filename().string();
        EXPECT_NE(vbp.find("\r\nDesigner=" + file + "\r\n"), std::string::npos) << file;
        EXPECT_TRUE(fs::exists(e.path().parent_path() / (e.path().stem().string() + ".dsx"))) << file;
        for (const std::string& member : matches(dsr, "DataMember =\\s*\"([^\"]*)\""))
            EXPECT_TRUE(commands.count(member)) << file << " names no command: " << member;
        // Begin/BeginProperty and End/EndProperty balance in the designer part.
        int depth = 0;
        std::istringstream lines(dsr.substr(0, dsr.find("\r\nAttribute VB_Name")));
        for (std::string line; std::getline(lines, line);) {
            const auto at = line.find_first_not_of(' ');
            if (at == std::string::npos) continue;
            line = line.substr(at);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("Begin", 0) == 0) ++depth;
            if (line == "End" || line == "EndProperty") --depth;
            EXPECT_GE(depth, 0) << file;
        }
        EXPECT_EQ(depth, 0) << file;
    }
    return designers;
}

// The tblLog rows of controls left out of the designers.
int deletedControls(const fs::path& out) {
    auto log = platform::dao::DefaultDBEngine().OpenDatabase(
        (fs::path(out.string() + "-home") / "porta.mdb").string(), true);
    EXPECT_TRUE(log);
    if (!log) return 0;
    auto rows = (*log)->OpenRecordset("tblLog", platform::dao::dbOpenDynaset);
    EXPECT_TRUE(rows);
    int count = 0;
    for (; rows && !(*rows)->IsEOF(); (void)(*rows)->MoveNext())
        if (auto deleted = (*rows)->Value("ControlDeleted"); deleted && vb::CBool(*deleted).value_or(false))
            ++count;
    (*log)->Close();
    return count;
}

}  // namespace

TEST(ConvertReports, SampleApplication) {
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-reports-sample";
    ASSERT_EQ(convert(std::string(PV_SOURCE_DIR) + "/examples", out), 0);
    EXPECT_EQ(checkDesigners(out), 2);
    // The logo follows the 12 bytes of the designer template in the report's .dsx.
    EXPECT_NE(read(out / "rptOrdersByCustomer.dsr").find("Picture = \"rptOrdersByCustomer.dsx\":000C"),
              std::string::npos);
    EXPECT_GT(fs::file_size(out / "rptOrdersByCustomer.dsx"), 12u);
    const int deleted = deletedControls(out);
    EXPECT_GT(deleted, 0);
    const std::string page = read(out / "analysis" / "rptReportConversion.html");
    EXPECT_NE(page.find("<td>rptOrdersByCustomer</td><td>txtFreightTotal</td><td>True</td>"),
              std::string::npos);
}

TEST(ConvertReports, SportsAdmin) {
    const std::string source = std::string(PV_CORPUS_DIR) + "/sportsadmin/Source";
    PV_NEED_CORPUS(source);
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-reports-sportsadmin";
    ASSERT_EQ(convert(source, out), 0);
    EXPECT_EQ(checkDesigners(out), 42);
    EXPECT_GT(deletedControls(out), 0);
}
