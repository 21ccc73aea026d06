// The log's text: a header that says which run it describes, every line naming its object (the
// host's path for a file the run named by its Windows path), and repeated lines folded.
#include <gtest/gtest.h>

#include <algorithm>

#include "addin/RunSummary.h"
#include "platform/fs/FileSystem.h"
#include "run/Session.h"

using namespace addin;

TEST(RunLog, HeaderNamedLinesAndFoldedRepeats) {
    platform::fs::FileSystem fs{platform::fs::CodePage("WINDOWS-1252")};
    ASSERT_TRUE(fs.addMount({"C:\\Out\\", "/tmp/out", false}));
    std::vector<vb::Diagnostic> d = {
        {vb::Severity::Warning, "rptSales", 0, "txtTotal left out of the report"},
        {vb::Severity::Note, "C:\\Out\\Shop_queries.sql", 0, "3 saved queries written here"},
        {vb::Severity::Warning, "", 0, "project not saved"},
        {vb::Severity::Warning, "rptSales", 0, "txtTotal left out of the report"},
        {vb::Severity::Warning, "rptSales", 0, "txtTotal left out of the report"},
    };
    std::string log =
        RunLogText({"/data/Shop/Source", "/tmp/out", "--yes"}, {"question: Replace? [Yes]"}, d, &fs);
    EXPECT_EQ(log.rfind("Portavex ", 0), 0u) << log;
    for (const char* line :
         {"\nsource:  /data/Shop/Source\n", "\noutput:  /tmp/out\n", "\noptions: --yes\n",
          "\nquestion: Replace? [Yes]\n", "\nrptSales: warning: txtTotal left out of the report (3 times)\n",
          "\n/tmp/out/Shop_queries.sql: note: 3 saved queries written here\n",
          "\nconversion: warning: project not saved\n"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("txtTotal"), log.rfind("txtTotal")) << log;
    EXPECT_LT(log.find("rptSales: warning"), log.find("Shop_queries.sql")) << log;  // first-seen order
}

// A run that wrote no analysis page says so in its summary, and where the pages are chosen.
TEST(RunSummary, SaysWhereToChooseTheAnalysisPagesWhenNoneWasWritten) {
    platform::fs::FileSystem fs{platform::fs::CodePage("WINDOWS-1252")};
    run::ConversionSession s;
    s.settings.DbBaseName = "Shop";
    RunSummaryInput in{&s, nullptr, &fs, "/tmp/out", 0};
    in.choosePages = "choose them in the report selection";
    auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(RunSummary(in), "  analysis: no page written; choose them in the report selection"));
    s.run.AnalysisReports = {"/tmp/out/analysis/rptModuleStatistics.html"};
    const auto written = RunSummary(in);
    EXPECT_TRUE(has(written, "  analysis: /tmp/out/analysis/rptModuleStatistics.html"));
    for (const auto& l : written) EXPECT_EQ(l.find("no page written"), std::string::npos) << l;
}

// Subforms shown by buttons are named by their controls, the first ten of a form: 300 subforms
// that all show one form are not 300 copies of that form's name.
TEST(RunSummary, NamesTheSubformControlsOfAFormTheFirstTen) {
    platform::fs::FileSystem fs{platform::fs::CodePage("WINDOWS-1252")};
    run::ConversionSession s;
    s.settings.DbBaseName = "Shop";
    std::vector<std::string> controls;
    for (int i = 1; i <= 253; ++i) controls.push_back("sf" + std::to_string(i));
    s.run.SubformsAsButtons = {{"frmMany", controls}};
    s.run.SubformsLeftOut = {{"frmMany", {"sf254"}}};
    RunSummaryInput in{&s, nullptr, &fs, "/tmp/out", 0};
    const auto lines = RunSummary(in);
    auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(
        has("  subforms past 254 control names, each shown by a button of its form: \"frmMany\" "
            "(sf1, sf2, sf3, sf4, sf5, sf6, sf7, sf8, sf9, sf10 and 243 more)"));
    EXPECT_TRUE(has("  subforms left out, without room even for a button: \"frmMany\" (sf254)"));
}
