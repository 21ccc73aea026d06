// The Data Environment: one command per report with a record source, named as the plan names
// it, with its text, fields and grouping; compared with a golden file (PORTAVEX_ACCEPT=1
// rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GoldenFile.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/FakeCatalog.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "reports/DataEnvironment.h"
#include "reports/ReportCommands.h"
#include "vb/Diagnostics.h"

namespace {

namespace fs = std::filesystem;
namespace access = platform::access;
namespace dao = platform::dao;

using pv::test::ExpectGolden;

std::string report(const std::string& recordSource, const std::string& levels = "") {
    std::string quoted;
    for (char c : recordSource) quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return "Version =20\r\nBegin Report\r\n    RecordSource =\"" + quoted + "\"\r\n    Begin\r\n" + levels +
           "        Begin Section\r\n            Height =300\r\n            Name =\"Detail\"\r\n        "
           "End\r\n"
           "    End\r\nEnd\r\n";
}

std::string level(const std::string& source, bool header, bool footer, bool descending) {
    std::string t = "        Begin BreakLevel\r\n";
    if (header) t += "            GroupHeader = NotDefault\r\n";
    if (footer) t += "            GroupFooter = NotDefault\r\n";
    if (descending) t += "            SortOrder = NotDefault\r\n";
    return t + "            ControlSource =\"" + source + "\"\r\n        End\r\n";
}

struct Fixture {
    std::unique_ptr<access::AccessApp> app = access::AccessApp::empty();
    vb::CollectingSink sink;
    std::shared_ptr<pvtest::FakeCatalog> catalog = pvtest::shopCatalog();
    std::unique_ptr<dao::WorkingCopyDatabase> db;
    reports::ReportCommandPlan plan;
    reports::DataEnvironmentEnv env;

    Fixture() {
        catalog->table("Order Details",
                       {{"Unit Price", 5, 8}, {"Notes", 12, 0}, {"Ratio", 7, 8}, {"Tag", 10, 50}});
        db = std::make_unique<dao::WorkingCopyDatabase>("C:\\Out\\Shop.mdb", catalog);
        env.OutputFolder = "C:\\Out\\";
        env.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"C:\\Out\\Shop.mdb\"";
        env.app = app.get();
        env.workDb = db.get();
        env.commands = &plan;
        env.diagnostics = &sink;
    }
    void add(const std::string& name, const std::string& text) {
        ASSERT_TRUE(app->addObject(access::obj::Report, name, text, name + ".bas", sink).ok());
        env.ReportNames.push_back(name);
    }
    std::string text() {
        plan = reports::PlanReportCommands(*app, env.ReportNames);
        return reports::DataEnvironmentText(env);
    }
};

TEST(DataEnvironment, GoldenCommands) {
    Fixture f;
    // A grouped query with a sorting level and an expression level.
    f.add("rptByDate", report("qryOrders", level("Buyer", true, false, true) +
                                               level("=Year([Placed])", true, true, false) +
                                               level("OrderID", false, false, false)));
    // A table without levels, a name with a blank.
    f.add("rptDetails", report("Order Details"));
    // No record source: no command.
    f.add("rptCover", report(""));
    // The same table sorted: its command is made unique.
    f.add("rptDetails2", report("Order Details", level("Tag", false, false, false)));
    // An SQL statement, grouped: wrapped, its ";" dropped, its quotes doubled.
    f.add("rpt Sql", report("SELECT Customer, Placed FROM Orders WHERE Customer <> \"x\";",
                            level("Customer", false, true, false)));
    // Levels that only sort, on expressions only: no Order By at all.
    f.add("rptExpr", report("Orders", level("=Left([Customer],1)", false, false, false)));

    const std::string actual = f.text() + "\r\n";
    const fs::path golden = fs::path(PV_TEST_DIR) / "golden" / "rptEnvironment.dsr";
    ExpectGolden(golden, actual);
    EXPECT_EQ(f.plan.commandName("rptDetails2"), "Order_Details_2");
    EXPECT_EQ(f.plan.commandName("rptCover"), "");
    EXPECT_TRUE(f.app->doCmd().echoOn());
}

TEST(DataEnvironment, FieldTypes) {
    struct Row {
        std::int16_t type;
        std::int32_t size;
        const char* lines;
    };
    for (const Row& r : {Row{1, 1, "0 2 11"}, Row{2, 1, "3 1 17"}, Row{3, 2, "5 2 2"}, Row{4, 4, "10 4 3"},
                         Row{5, 8, "19 8 6"}, Row{6, 4, "7 4 4"}, Row{7, 8, "16 8 5"}, Row{8, 8, "0 8 7"},
                         Row{11, 0, "0 1073741824 205"}, Row{12, 0, "0 1073741824 201"},
                         Row{15, 16, "0 16 72"}, Row{10, 50, "0 50 200"}}) {
        dao::Field field{"F", r.type, r.size};
        std::istringstream expected(r.lines);
        std::string p, s, t;
        expected >> p >> s >> t;
        EXPECT_EQ(reports::WriteDEFieldType(field),
                  "\r\nPrecision = " + p + "\r\nSize = " + s + "\r\nType = " + t)
            << r.type;
    }
}

TEST(DataEnvironment, LongStatementIsSavedAsAQuery) {
    Fixture f;
    std::string sql = "SELECT OrderID, Customer, Placed FROM Orders WHERE ";
    while (sql.size() < 1200) sql += "Customer <> 'abcdefghij' AND ";
    sql += "True";
    f.add("rptLong", report(sql, level("Customer", true, true, false)));
    const std::string text = f.text();
    EXPECT_NE(text.find("CommandText = \"Select * From [qryrptrptLong] Order By [Customer] ASC\""),
              std::string::npos);
    EXPECT_NE(text.find("\r\nNumFields = 3\r\n"), std::string::npos);
    auto q = f.db->QueryDefs("qryrptrptLong");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->SQL, sql);
}

}  // namespace
