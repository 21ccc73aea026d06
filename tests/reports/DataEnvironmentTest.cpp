// The Data Environment: one command per report with a record source, named as the plan names
// it, with its text, fields and grouping; compared with a golden file (PORTAVEX_ACCEPT=1
// rewrites it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "GoldenFile.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/FakeCatalog.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "reports/DataEnvironment.h"
#include "reports/ReportCommands.h"
#include "reports/ReportDesigner.h"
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

namespace {

// One command of a Data Environment text.
struct EnvCommand {
    std::string text, parent;
    std::vector<std::string> relations;  // the parent's fields it is related on
};

std::map<std::string, EnvCommand> envCommands(const std::string& environment) {
    std::map<std::string, EnvCommand> commands;
    auto value = [](const std::string& block, const std::string& key) {
        const std::size_t at = block.find("\r\n" + key);
        if (at == std::string::npos) return std::string();
        const std::size_t from = block.find('"', at) + 1;
        std::size_t to = from;
        while (to < block.size() && !(block[to] == '"' && (to + 1 == block.size() || block[to + 1] != '"')))
            to += block[to] == '"' ? 2 : 1;
        return block.substr(from, to - from);
    };
    for (std::size_t at = 0; (at = environment.find("BeginProperty Recordset", at)) != std::string::npos;) {
        const std::size_t end = environment.find("AggregateCount", at);
        const std::string block = environment.substr(at, end - at);
        EnvCommand c{value(block, "CommandText = "), value(block, "ParentCommandName = "), {}};
        for (std::size_t r = 0; (r = block.find("\r\nParentField = ", r)) != std::string::npos; ++r)
            c.relations.push_back(value(block.substr(r), "ParentField = "));
        commands[value(block, "CommandName = ")] = c;
        at = end;
    }
    return commands;
}

// The designer section an item is in; "" when the designer has no item of that name.
std::string sectionOf(const std::string& designer, const std::string& item) {
    const std::size_t at = designer.find("\r\nName = \"" + item + "\"");
    if (at == std::string::npos) return {};
    const std::size_t section = designer.rfind("BeginProperty Section", at);
    const std::size_t name = designer.find("Name = \"", section) + 8;
    return designer.substr(name, designer.find('"', name) - name);
}

}  // namespace

// A grouping level's keys are the fields of every level up to it, sort-only ones included, in
// level order and direction: its command selects, groups and orders on them and its child is
// related on them. A page box on a key shows in that level's header, one on another field in the
// header of a level that starts a new page (the group's first row); its label goes with it.
// Levels on expressions add no key; levels on a field the source lacks are left out.
TEST(DataEnvironment, GroupKeysAndPageBoxes) {
    struct Level {
        const char* source;
        bool header = false, descending = false, newPage = false;
    };
    struct Grouping {
        const char* groupAndOrder;  // "Group By ... Order By ..." of the level's command
        const char* childRelation;  // the fields its child (the next level or the detail) relates on
    };
    struct Row {
        const char* name;
        const char* source;  // the record source
        std::vector<Level> levels;
        std::vector<Grouping> groupings;
        const char* detailOrder;             // the detail command's text after the source
        std::vector<const char*> pageBoxes;  // fields of page header boxes txt<field>, labelled lbl<field>
        std::vector<std::pair<const char*, const char*>> boxSections;  // item, designer section
        std::vector<std::string> log;  // ErrorID and control of the designer's log rows
    };
    const Row rows[] = {
        {"sort A, group B",
         "Heats",
         {{"A"}, {"B", true}},
         {{"Group By [A], [B] Order By [A] ASC, [B] ASC", "A B"}},
         " Order By [A] ASC, [B] ASC",
         {},
         {},
         {}},
        // Rows with a Null A are read as they are: Jet groups them as one group, which prints.
        {"sort A with Nulls, group B",
         "SELECT * FROM Heats WHERE A Is Null Or B > 1",
         {{"A"}, {"B", true}},
         {{"Group By [A], [B] Order By [A] ASC, [B] ASC", "A B"}},
         " Order By [A] ASC, [B] ASC",
         {},
         {},
         {}},
        {"group A, sort B, group C",
         "Heats",
         {{"A", true}, {"B"}, {"C", true}},
         {{"Group By [A] Order By [A] ASC", "A"},
          {"Group By [A], [B], [C] Order By [A] ASC, [B] ASC, [C] ASC", "A B C"}},
         " Order By [A] ASC, [B] ASC, [C] ASC",
         {},
         {},
         {}},
        {"sort A descending, group B",
         "Heats",
         {{"A", false, true}, {"B", true}},
         {{"Group By [A], [B] Order By [A] DESC, [B] ASC", "A B"}},
         " Order By [A] DESC, [B] ASC",
         {},
         {},
         {}},
        {"expression, group B",
         "Heats",
         {{"=Left([A],1)"}, {"B", true}},
         {{"Group By [B] Order By [B] ASC", "B"}},
         " Order By [B] ASC",
         {},
         {},
         {}},
        {"group A alone",
         "Heats",
         {{"A", true}},
         {{"Group By [A] Order By [A] ASC", "A"}},
         " Order By [A] ASC",
         {"A", "B"},
         {{"txtA", "GroupHeader0"}, {"lblA", "GroupHeader0"}, {"txtB", "PageHeader"}, {"lblB", "PageHeader"}},
         {"7 txtB"}},
        {"sort A, sort B, group C on a new page",
         "Heats",
         {{"A"}, {"B"}, {"C", true, false, true}},
         {{"Group By [A], [B], [C] Order By [A] ASC, [B] ASC, [C] ASC", "A B C"}},
         " Order By [A] ASC, [B] ASC, [C] ASC",
         {"A", "B", "D", "Gone"},
         {{"txtA", "GroupHeader2"},
          {"lblA", "GroupHeader2"},
          {"txtB", "GroupHeader2"},
          {"lblB", "GroupHeader2"},
          {"txtD", "GroupHeader2"},
          {"lblD", "GroupHeader2"},
          {"txtGone", "PageHeader"},
          {"lblGone", "PageHeader"}},
         {"7 txtGone"}},
        // Bad input: a field twice, a group on a field the source lacks, a sort on one, sorting only.
        {"sort A, group A",
         "Heats",
         {{"A", false, true}, {"A", true}},
         {{"Group By [A] Order By [A] DESC", "A"}},
         " Order By [A] DESC, [A] ASC",
         {},
         {},
         {}},
        {"group on a missing field", "Heats", {{"Gone", true}}, {}, "", {}, {}, {}},
        {"sort on a missing field, group B",
         "Heats",
         {{"Gone"}, {"B", true}},
         {{"Group By [B] Order By [B] ASC", "B"}},
         " Order By [B] ASC",
         {},
         {},
         {}},
        {"sorting only", "Heats", {{"A"}, {"B", false, true}}, {}, " Order By [A] ASC, [B] DESC", {}, {}, {}},
    };
    for (const Row& r : rows) {
        Fixture f;
        f.catalog->table("Heats", {{"A", 10, 20}, {"B", 4, 4}, {"C", 10, 20}, {"D", 10, 20}});
        f.db = std::make_unique<dao::WorkingCopyDatabase>("C:\\Out\\Shop.mdb", f.catalog);
        f.env.workDb = f.db.get();
        std::string levels, boxes, headers;
        for (const Level& l : r.levels) {
            levels += level(l.source, l.header, false, l.descending);
            if (l.header)
                headers += std::string("        Begin BreakHeader\r\n            Height =300\r\n") +
                           (l.newPage ? "            ForceNewPage =2\r\n" : "") +
                           "            Name =\"GroupHeader" + std::to_string(&l - r.levels.data()) +
                           "\"\r\n        End\r\n";
        }
        for (const char* field : r.pageBoxes)
            boxes += std::string("Begin TextBox\r\nName =\"txt") + field + "\"\r\nControlSource =\"" + field +
                     "\"\r\nTop =100\r\nHeight =255\r\nBegin\r\nBegin Label\r\nName =\"lbl" + field +
                     "\"\r\nCaption =\"" + field + ":\"\r\nTop =100\r\nHeight =255\r\nEnd\r\nEnd\r\nEnd\r\n";
        if (!boxes.empty())
            levels +=
                "        Begin PageHeader\r\n            Height =400\r\n            Name =\"PageHeader\"\r\n"
                "            Begin\r\n" +
                boxes + "            End\r\n        End\r\n";
        f.add("rptHeats", report(r.source, levels + headers));
        const auto commands = envCommands(f.text());
        // A table's command is named after it, a statement's after the report.
        const bool table = std::string(r.source) == "Heats";
        const std::string from = table ? "[Heats]" : "(" + std::string(r.source) + ")";
        const std::string command = table ? "Heats" : "rptHeats";
        // Each grouping level's command, then the detail's.
        ASSERT_EQ(commands.size(), r.groupings.size() + 1) << r.name;
        std::string parent;
        for (std::size_t k = 0; k <= r.groupings.size(); ++k) {
            const std::string name =
                k < r.groupings.size() ? reports::GroupingCommandName(command, int(k) + 1) : command;
            ASSERT_TRUE(commands.count(name)) << r.name << ": " << name;
            const EnvCommand& c = commands.at(name);
            EXPECT_EQ(c.parent, parent) << r.name << ": " << name;
            if (k > 0) {
                std::string related;
                for (const auto& field : c.relations) related += (related.empty() ? "" : " ") + field;
                EXPECT_EQ(related, r.groupings[k - 1].childRelation) << r.name << ": " << name;
            }
            if (k < r.groupings.size()) {
                const std::string groupAndOrder = r.groupings[k].groupAndOrder;
                EXPECT_EQ(c.text.substr(c.text.find(" From " + from) + 6 + from.size()), " " + groupAndOrder)
                    << r.name << ": " << name;
                // The keys are selected in the same order as grouped.
                const std::string keys = groupAndOrder.substr(9, groupAndOrder.find(" Order By") - 9);
                EXPECT_EQ(c.text.rfind("Select " + keys, 0), 0u) << r.name << ": " << c.text;
            } else {
                // Without a level left, the table itself.
                EXPECT_EQ(c.text, *r.detailOrder ? "Select * From " + from + r.detailOrder : "Heats")
                    << r.name;
            }
            parent = name;
        }
        // The designer: where each page box and its label went, and the log rows.
        std::vector<std::string> log;
        reports::ReportConversionEnv env;
        env.OptionCount = 11;
        env.app = f.app.get();
        env.workDb = f.db.get();
        env.commands = &f.plan;
        env.logIssue = [&log](std::int16_t id, const std::string&, const std::string& location) {
            log.push_back(std::to_string(id) + " " + location);
        };
        const std::string designer =
            reports::BuildReportDesigner(env, *f.app->findReport("rptHeats"), "rptHeats").text;
        for (const auto& [item, section] : r.boxSections)
            EXPECT_EQ(sectionOf(designer, item), section) << r.name << ": " << item;
        EXPECT_EQ(log, r.log) << r.name;
        // A box on a field that is no key reads the group's first row; one the source lacks, nothing.
        if (r.groupings.size() == 1 && r.pageBoxes.size() == 4) {
            const std::string grouping = commands.at(command + "_Grouping").text;
            EXPECT_NE(grouping.find("[C], First([D]) As [FirstOfD] From"), std::string::npos) << grouping;
            EXPECT_EQ(grouping.find("Gone"), std::string::npos) << grouping;
            EXPECT_NE(designer.find("DataMember =\"Heats_Grouping\"\r\nDataField =\"FirstOfD\"\r\n"),
                      std::string::npos);
        }
    }
}
