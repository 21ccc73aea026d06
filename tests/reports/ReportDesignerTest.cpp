// Report designers from small export texts read through the real reader: each case's designer
// text is compared with its golden file (PORTAVEX_ACCEPT=1 rewrites the goldens), and the
// controls left out with the tblLog rows they give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/FileSystem.h"
#include "reports/ReportCommands.h"
#include "reports/ReportDesigner.h"
#include "vb/Diagnostics.h"

namespace {

namespace fs = std::filesystem;
namespace access = platform::access;

using pv::test::ExpectGolden;
std::string readFile(const fs::path& p) {
    return pv::test::ReadGoldenBytes(p);
}

struct LogRow {
    int errorId;
    std::string location;
    bool operator==(const LogRow&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LogRow& r) {
    return os << r.errorId << " " << r.location;
}

// An application with the case's report, and the environment that converts it.
struct ReportCase {
    std::unique_ptr<access::AccessApp> app = access::AccessApp::empty();
    vb::CollectingSink sink;
    std::vector<LogRow> log;
    reports::ReportConversionEnv env;

    explicit ReportCase(const std::string& name, const std::string& text) {
        auto st = app->addObject(access::obj::Report, name, text, name + ".bas", sink);
        EXPECT_TRUE(st.ok()) << st.error().description;
        env.OptionCount = 11;
        env.OutputFolder = "C:\\Out\\";
        env.app = app.get();
        env.logIssue = [this](std::int16_t id, const std::string& report, const std::string& location) {
            EXPECT_FALSE(report.empty());
            log.push_back({id, location});
        };
        env.addPicture = [](const access::Control& c) {
            return c.pictureData().empty() ? std::string() : "000C";
        };
        // Marks what the code translator is given.
        env.translateExpression = [](const std::string& e) -> std::optional<std::string> {
            return "<" + e + ">";
        };
    }
    reports::ReportDesignerText build(const std::string& name) {
        return reports::BuildReportDesigner(env, *app->findReport(name), name);
    }
};

std::string caseText(const std::string& name) {
    return readFile(fs::path(PV_TEST_DIR) / "cases" / (name + ".bas"));
}

void expectGolden(const std::string& name, const std::string& actual) {
    ExpectGolden(fs::path(PV_TEST_DIR) / "golden" / (name + ".dsr"), actual);
}

struct GoldenCase {
    const char* name;
    std::vector<LogRow> log;
    const char* runTimeCode;
};

class ReportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ReportGolden, DesignerTextLogAndRunTimeCode) {
    const GoldenCase& gc = GetParam();
    ReportCase rc(gc.name, caseText(gc.name));
    const auto designer = rc.build(gc.name);
    expectGolden(gc.name, designer.text + "\r\n");
    EXPECT_EQ(rc.log, gc.log);
    EXPECT_EQ(designer.runTimeCode, gc.runTimeCode);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportGolden,
    ::testing::Values(
        GoldenCase{"LabelsAndLines", {}, ""}, GoldenCase{"TextBoxFormats", {}, ""},
        // =F([field]) and =Count(*) in the report footer are report functions, in the report
        // header labels whose captions one aggregate query sets first; two aggregates in one
        // expression are left out; a computed footer box that reads a field has no row at the
        // report's start: its expression stays a comment; one that reads none is a label whose
        // caption the start-up code sets.
        GoldenCase{
            "Functions",
            {{3, "txtTwoSums"}, {3, "txtProduct"}, {2, "txtLine"}},
            "\r\nDim rsPortaRows As ADODB.Recordset"
            "\r\nOn Error Resume Next"
            "\r\nIf rptEnvironment.Connection1.State = adStateClosed Then "
            "rptEnvironment.Connection1.Open"
            "\r\nSet rsPortaRows = New ADODB.Recordset"
            "\r\nrsPortaRows.Open \"SELECT Sum([Freight]), Avg([Unit Price]), Count(*), Min([Freight]), "
            "Max([Freight]), StDev([Freight]) FROM (SELECT * FROM Orders)\", rptEnvironment.Connection1, "
            "adOpenForwardOnly, adLockReadOnly, adCmdText"
            "\r\nIf Not rsPortaRows.EOF Then"
            "\r\nIf Not IsNull(rsPortaRows.Fields(0).Value) Then "
            "Me.Sections(\"ReportHeader\").Controls(\"txtSum\").Caption = "
            "Format$(rsPortaRows.Fields(0).Value, \"Currency\")"
            "\r\nIf Not IsNull(rsPortaRows.Fields(1).Value) Then "
            "Me.Sections(\"ReportHeader\").Controls(\"txtAvg\").Caption = CStr(rsPortaRows.Fields(1).Value)"
            "\r\nIf Not IsNull(rsPortaRows.Fields(2).Value) Then "
            "Me.Sections(\"ReportHeader\").Controls(\"txtCount\").Caption = "
            "CStr(rsPortaRows.Fields(2).Value)"
            "\r\nIf Not IsNull(rsPortaRows.Fields(3).Value) Then "
            "Me.Sections(\"ReportHeader\").Controls(\"txtMin\").Caption = CStr(rsPortaRows.Fields(3).Value)"
            "\r\nIf Not IsNull(rsPortaRows.Fields(4).Value) Then "
            "Me.Sections(\"ReportHeader\").Controls(\"txtMax\").Caption = CStr(rsPortaRows.Fields(4).Value)"
            "\r\nIf Not IsNull(rsPortaRows.Fields(5).Value) Then "
            "Me.Sections(\"ReportHeader\").Controls(\"txtStDev\").Caption = "
            "CStr(rsPortaRows.Fields(5).Value)"
            "\r\nEnd If\r\nrsPortaRows.Close\r\nSet rsPortaRows = Nothing\r\nOn Error GoTo 0"
            "\r\n'PORTA txtNote =\"Printed for \" & [Customer]"
            "\r\nMe.Sections(\"ReportFooter\").Controls(\"txtStamp\").Caption = <UCase(\"total "
            "for \") & Forms!frmMain!txtUser & [Forms]![frmMain]![txtYear]>"},
        GoldenCase{"PageFields", {{2, "txtOther"}, {2, "txtAdded"}}, ""},
        GoldenCase{"Groups", {{2, "txtCalc"}, {1, "cboPick"}}, ""},
        GoldenCase{"CheckAndImage", {{5, "chkLoose"}, {5, "oleCalc"}}, ""}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// A report with a tenth group level: its sections get no block, its controls are logged, a
// tenth level that only sorts is not.
TEST(ReportDesigner, TenthGroupLevelHasNoSections) {
    std::string text = "Version =20\r\nBegin Report\r\n    RecordSource =\"T\"\r\n    Begin\r\n";
    for (int i = 0; i < 10; ++i)
        text +=
            "        Begin BreakLevel\r\n            GroupHeader = NotDefault\r\n            ControlSource "
            "=\"F" +
            std::to_string(i) + "\"\r\n        End\r\n";
    for (int i = 0; i < 10; ++i)
        text += "        Begin BreakHeader\r\n            Height =200\r\n            Name =\"GroupHeader" +
                std::to_string(i) + "\"\r\n            Begin\r\n                Begin Label\r\n" +
                "                    Name =\"lbl" + std::to_string(i) + "\"\r\n                End\r\n" +
                "            End\r\n        End\r\n";
    text +=
        "        Begin Section\r\n            Height =300\r\n            Name =\"Detail\"\r\n        End\r\n";
    text += "    End\r\nEnd\r\n";
    ReportCase rc("Deep", text);
    const auto designer = rc.build("Deep");
    // Nine headers, their nine synthesized footers and the detail.
    EXPECT_NE(designer.text.find("\r\nNumSections = 19\r\n"), std::string::npos);
    EXPECT_EQ(designer.text.find("lbl9"), std::string::npos);
    EXPECT_EQ(rc.log, (std::vector<LogRow>{{1, "lbl9"}}));

    // The same report whose tenth level only sorts.
    std::string sorting = text;
    const std::string tenth = "            GroupHeader = NotDefault\r\n            ControlSource =\"F9\"";
    sorting.replace(sorting.find(tenth), tenth.size(), "            ControlSource =\"F9\"");
    const std::string lastHeader = sorting.substr(sorting.find(
        "        Begin BreakHeader\r\n            Height =200\r\n            Name =\"GroupHeader9\""));
    sorting.erase(sorting.find(lastHeader.substr(0, lastHeader.find("        Begin Section"))),
                  lastHeader.find("        Begin Section"));
    ReportCase sorted("Deep", sorting);
    (void)sorted.build("Deep");
    EXPECT_TRUE(sorted.log.empty());
}

TEST(ReportDesigner, DataMemberFollowsTheCommandPlan) {
    const std::string text = caseText("Groups");
    ReportCase rc("Groups", text);
    ASSERT_TRUE(rc.app->addObject(access::obj::Report, "Other", text, "Other.bas", rc.sink).ok());
    auto plan = reports::PlanReportCommands(*rc.app, {"Other", "Groups"});
    EXPECT_EQ(plan.commandName("Other"), "qryOrders");
    EXPECT_EQ(plan.commandName("groups"), "qryOrders_2");
    rc.env.commands = &plan;
    // Every grouping level's command is taken: a source named like the second one is renamed.
    std::string second = text;
    second.replace(second.find("RecordSource =\"qryOrders\""), 25, "RecordSource =\"qryOrders_Grouping2\"");
    ASSERT_TRUE(rc.app->addObject(access::obj::Report, "Second", second, "Second.bas", rc.sink).ok());
    EXPECT_EQ(reports::PlanReportCommands(*rc.app, {"Groups", "Second"}).commandName("Second"),
              "qryOrders_Grouping2_2");
    const auto designer = rc.build("Groups");
    EXPECT_NE(designer.text.find("\r\nDataMember = \"qryOrders_2_Grouping\"\r\n"), std::string::npos);
    EXPECT_NE(designer.text.find("\r\nDataMember =\"qryOrders_2_Grouping2\"\r\nDataField =\"OrderID\""),
              std::string::npos);
    EXPECT_NE(designer.text.find("\r\nDataMember =\"qryOrders_2\"\r\nDataField =\"Buyer\""),
              std::string::npos);
}

TEST(ReportDesigner, GroupingRuleAndCommandNames) {
    using reports::ReportLevel;
    using reports::ReportSource;
    EXPECT_TRUE((ReportLevel{0, "A", false, true, false}).groups());
    EXPECT_TRUE((ReportLevel{8, "A", false, false, true}).groups());
    EXPECT_FALSE((ReportLevel{9, "A", false, true, true}).groups());  // a tenth level
    EXPECT_FALSE((ReportLevel{0, "=Year([D])", false, true, true}).groups());
    EXPECT_FALSE((ReportLevel{0, "A", true, false, false}).groups());  // sorts only

    struct Row {
        const char* source;
        bool statement;
        const char* command;
    };
    for (const Row& r :
         {Row{"Order Details", false, "Order_Details"}, Row{"SELECT * FROM T", true, "My_Report"},
          Row{"select\r\n* from T", true, "My_Report"}, Row{"  Select a FROM T", true, "My_Report"},
          Row{"TRANSFORM Count(x) SELECT a FROM T PIVOT b", true, "My_Report"},
          Row{"Selections", false, "Selections"}, Row{"", false, ""}}) {
        ReportSource src;
        src.RecordSource = r.source;
        EXPECT_EQ(src.isStatement(), r.statement) << r.source;
        EXPECT_EQ(reports::BaseCommandName("My Report", src), r.command) << r.source;
    }
    EXPECT_EQ(reports::IdentifierPrefix("Sum([Amount])"), "Sum");
    EXPECT_EQ(reports::IdentifierPrefix("[Amount]"), "");
    EXPECT_EQ(reports::IdentifierPrefix(""), "");
}

TEST(ReportDesigner, ConvertReportWritesTheFileOnlyWithElevenOptions) {
    ReportCase rc("TextBoxFormats", caseText("TextBoxFormats"));
    const fs::path out = fs::temp_directory_path() / ("pv_reports_" + std::to_string(::getpid()));
    fs::remove_all(out);
    platform::fs::FileSystem files;
    ASSERT_TRUE(files.addMount({"C:\\Out\\", out}).ok());
    rc.env.fs = &files;
    rc.env.OptionCount = 10;
    EXPECT_EQ(reports::ConvertReport(rc.env, "TextBoxFormats").runTimeCode, "");
    EXPECT_FALSE(files.exists("C:\\Out\\TextBoxFormats.dsr"));
    EXPECT_TRUE(rc.app->doCmd().journal().empty());

    rc.env.OptionCount = 11;
    (void)reports::ConvertReport(rc.env, "TextBoxFormats");
    auto written = files.readAll("C:\\Out\\TextBoxFormats.dsr");
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(*written, rc.build("TextBoxFormats").text + "\r\n");
    EXPECT_FALSE(rc.app->findReport("TextBoxFormats")->isOpen());
    EXPECT_TRUE(rc.app->doCmd().echoOn());
    fs::remove_all(out);
}

}  // namespace

namespace {

TEST(ReportDesigner, DesignerNameIsAVbName) {
    const std::string text = caseText("LabelsAndLines");
    ReportCase rc("2nd Report", text);
    EXPECT_NE(rc.build("2nd Report")
                  .text.find("\r\nBegin {78E93846-85FD-11D0-8487-00A0C90DC8A9} a2nd_Report\r\n"
                             "Bindings = \"2nd_Report.dsx\":0000\r\n"),
              std::string::npos);
    rc.env.DesignerName = "Orders_2";
    EXPECT_NE(rc.build("2nd Report").text.find("} Orders_2\r\n"), std::string::npos);
}

}  // namespace

namespace {

// A computed box of the report footer: an expression that reads no field (texts, functions,
// form and report references, dates) is handed to the code translator and sets the box's
// caption; one that reads a field (bracketed or bare) stays a comment; one the translator cannot
// take stays a comment too; several aggregates are left out.
TEST(ReportDesigner, ComputedFooterBoxes) {
    struct Row {
        const char* source;  // the ControlSource as the export writes it
        const char* code;    // the start-up line; "" when the box is left out
    };
    const Row rows[] = {
        {"=\\\"Total \\\" & \\\"[Qty]\\\"",
         "Me.Sections(\"ReportFooter\").Controls(\"txtBox\").Caption = <\"Total \" & \"[Qty]\">"},
        {"=Nz(Null,0) + Len(\\\"a\\\")",
         "Me.Sections(\"ReportFooter\").Controls(\"txtBox\").Caption = <Nz(Null,0) + Len(\"a\")>"},
        {"=Forms!frmMain!txtUser",
         "Me.Sections(\"ReportFooter\").Controls(\"txtBox\").Caption = <Forms!frmMain!txtUser>"},
        {"=[Reports]![rptA].[txtB] Like \\\"x*\\\"",
         "Me.Sections(\"ReportFooter\").Controls(\"txtBox\").Caption = <[Reports]![rptA].[txtB] Like "
         "\"x*\">"},
        {"=#1/2/2000# + 1E5",
         "Me.Sections(\"ReportFooter\").Controls(\"txtBox\").Caption = <#1/2/2000# + 1E5>"},
        {"=[Qty]*2", "'PORTA txtBox =[Qty]*2"},
        {"=Qty + 1", "'PORTA txtBox =Qty + 1"},
        {"=Format([Placed],\\\"yyyy\\\")", "'PORTA txtBox =Format([Placed],\"yyyy\")"},
        {"=Untranslatable(1)", "'PORTA txtBox =Untranslatable(1)"},
        {"=Sum([A])+Sum([B])", ""},
        {"=Var([A])", ""},
        {"=[A] +\\015\\012 1", "'PORTA txtBox =[A] +   1"},  // a line break, as the export writes it
    };
    for (const Row& r : rows) {
        const std::string text =
            "Version =20\r\nBegin Report\r\n    RecordSource =\"T\"\r\n    Begin\r\n"
            "        Begin Section\r\n            Height =300\r\n            Name =\"Detail\"\r\n        "
            "End\r\n"
            "        Begin FormFooter\r\n            Height =300\r\n            Name =\"ReportFooter\"\r\n"
            "            Begin\r\n                Begin TextBox\r\n                    Name =\"txtBox\"\r\n"
            "                    ControlSource =\"" +
            std::string(r.source) +
            "\"\r\n                End\r\n            End\r\n        End\r\n    End\r\nEnd\r\n";
        ReportCase rc("Footer", text);
        rc.env.translateExpression = [](const std::string& e) -> std::optional<std::string> {
            if (e.rfind("Untranslatable", 0) == 0) return std::nullopt;
            return "<" + e + ">";
        };
        const auto designer = rc.build("Footer");
        EXPECT_EQ(designer.runTimeCode, std::string(r.code).empty() ? "" : "\r\n" + std::string(r.code))
            << r.source;
        EXPECT_EQ(rc.log.empty(), !std::string(r.code).empty()) << r.source;
    }
}

}  // namespace

namespace {

// Every kind of field box in every kind of Access section of a report grouped on Region: no item
// stands in a section the DataReport run time refuses it in (a text box only in group headers, the
// detail and group footers, a function only in group footers and the report footer); what each
// box became, where, its log rows and the start-up lines that set a label's caption.
TEST(ReportDesigner, EveryBoxInEverySectionOpens) {
    struct Place {
        const char* begin;  // the export's section block
        const char* name;
    };
    const Place places[] = {{"FormHeader", "ReportHeader"},  {"PageHeader", "PageHeader"},
                            {"BreakHeader", "GroupHeader0"}, {"Section", "Detail"},
                            {"BreakFooter", "GroupFooter0"}, {"PageFooter", "PageFooter"},
                            {"FormFooter", "ReportFooter"}};
    struct Kind {
        const char* name;
        const char* control;  // the export's lines of the control named ctl
    };
    const Kind kinds[] = {
        {"bound box", "Begin TextBox\r\nName =\"ctl\"\r\nControlSource =\"Customer\"\r\nFormat =\"@@\"\r\n"},
        {"group field box", "Begin TextBox\r\nName =\"ctl\"\r\nControlSource =\"Region\"\r\n"},
        {"unbound box", "Begin TextBox\r\nName =\"ctl\"\r\n"},
        {"aggregate box", "Begin TextBox\r\nName =\"ctl\"\r\nControlSource =\"=Sum([Freight])\"\r\n"},
        {"check box", "Begin CheckBox\r\nName =\"ctl\"\r\nControlSource =\"Paid\"\r\n"},
        {"object frame", "Begin BoundObjectFrame\r\nName =\"ctl\"\r\nControlSource =\"Photo\"\r\n"},
    };
    // What the box became: its item type and designer section code (0 0: left out), the ErrorID
    // of its log row (0: none) and a start-up line (or none).
    struct Outcome {
        int type, code, errorId;
        const char* line;
    };
    const char* const first =
        "If Not IsNull(rsPortaRows.Fields(\"Customer\").Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"ctl\").Caption = "
        "Format$(rsPortaRows.Fields(\"Customer\").Value, \"@@\")";
    const char* const last =
        "If Not IsNull(rsPortaRows.Fields(\"Customer\").Value) Then "
        "Me.Sections(\"ReportFooter\").Controls(\"ctl\").Caption = "
        "Format$(rsPortaRows.Fields(\"Customer\").Value, \"@@\")";
    const char* const firstRegion =
        "If Not IsNull(rsPortaRows.Fields(\"Region\").Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"ctl\").Caption = "
        "CStr(rsPortaRows.Fields(\"Region\").Value)";
    const char* const lastRegion =
        "If Not IsNull(rsPortaRows.Fields(\"Region\").Value) Then "
        "Me.Sections(\"ReportFooter\").Controls(\"ctl\").Caption = "
        "CStr(rsPortaRows.Fields(\"Region\").Value)";
    const char* const sum =
        "If Not IsNull(rsPortaRows.Fields(0).Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"ctl\").Caption = "
        "CStr(rsPortaRows.Fields(0).Value)";
    const char* const firstPaid =
        "If Not IsNull(rsPortaRows.Fields(\"Paid\").Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"ctl\").Caption = "
        "IIf(CBool(rsPortaRows.Fields(\"Paid\").Value), \"X\", \"\")";
    const char* const lastPaid =
        "If Not IsNull(rsPortaRows.Fields(\"Paid\").Value) Then "
        "Me.Sections(\"ReportFooter\").Controls(\"ctl\").Caption = "
        "IIf(CBool(rsPortaRows.Fields(\"Paid\").Value), \"X\", \"\")";
    // Rows: the kinds; columns: the places.
    const Outcome outcomes[6][7] = {
        {{3, 1, 0, first},
         {3, 2, 7, ""},
         {4, 3, 0, ""},
         {4, 4, 0, ""},
         {4, 5, 0, ""},
         {3, 7, 7, ""},
         {3, 8, 0, last}},
        {{3, 1, 0, firstRegion},
         {4, 3, 0, ""},  // moved into the group's header
         {4, 3, 0, ""},
         {4, 4, 0, ""},
         {4, 5, 0, ""},
         {4, 3, 0, ""},
         {3, 8, 0, lastRegion}},
        {{3, 1, 0, ""},
         {3, 2, 0, ""},
         {4, 3, 0, ""},
         {4, 4, 0, ""},
         {4, 5, 0, ""},
         {3, 7, 0, ""},
         {3, 8, 0, ""}},
        {{3, 1, 0, sum},
         {0, 0, 2, ""},
         {0, 0, 2, ""},
         {0, 0, 2, ""},
         {13, 5, 0, ""},
         {0, 0, 2, ""},
         {13, 8, 0, ""}},
        {{3, 1, 0, firstPaid},
         {3, 2, 7, ""},
         {4, 3, 0, ""},
         {4, 4, 0, ""},
         {4, 5, 0, ""},
         {3, 7, 7, ""},
         {3, 8, 0, lastPaid}},
        {{0, 0, 8, ""},
         {0, 0, 8, ""},
         {4, 3, 0, ""},
         {4, 4, 0, ""},
         {4, 5, 0, ""},
         {0, 0, 8, ""},
         {0, 0, 8, ""}},
    };
    // What the DataReport run time refuses: a text box outside codes 3 to 5, a function outside 5 and 8.
    auto refused = [](int code, int type) {
        return (type == 4 && (code < 3 || code > 5)) || (type == 13 && code != 5 && code != 8);
    };
    for (std::size_t k = 0; k < std::size(kinds); ++k)
        for (std::size_t p = 0; p < std::size(places); ++p) {
            std::string text =
                "Version =20\r\nBegin Report\r\nRecordSource =\"Orders\"\r\nBegin\r\n"
                "Begin BreakLevel\r\nGroupHeader = NotDefault\r\nGroupFooter = NotDefault\r\n"
                "ControlSource =\"Region\"\r\nEnd\r\n";
            for (const Place& place : places) {
                text += std::string("Begin ") + place.begin + "\r\nHeight =300\r\nName =\"" + place.name +
                        "\"\r\n";
                if (&place == &places[p])
                    text += std::string("Begin\r\n") + kinds[k].control +
                            "Top =100\r\nHeight =400\r\nEnd\r\nEnd\r\n";
                text += "End\r\n";
            }
            text += "End\r\nEnd\r\n";
            const std::string where = std::string(kinds[k].name) + " in " + places[p].name;
            ReportCase rc("Sections", text);
            const auto designer = rc.build("Sections");
            // Each item with its section's code, read from the designer text.
            std::istringstream lines(designer.text);
            int code = 0, type = 0, foundType = 0, foundCode = 0, height = 0;
            for (std::string l; std::getline(lines, l);) {
                if (!l.empty() && l.back() == '\r') l.pop_back();
                if (l.rfind("SectionCode", 0) == 0) code = std::stoi(l.substr(l.find('=') + 1));
                if (l.rfind("Object.Height = ", 0) == 0 && type == 0) height = std::stoi(l.substr(16));
                if (l.rfind("ItemType", 0) == 0) {
                    type = std::stoi(l.substr(l.find('=') + 1));
                    EXPECT_FALSE(refused(code, type))
                        << where << ": item type " << type << " in section " << code;
                }
                if (l == "Name = \"ctl\"") {
                    foundType = type;
                    foundCode = code;
                    // A box moved into the group header: the section grows to hold it.
                    if (code == 3 && places[p].name[0] == 'P') EXPECT_GE(height, 500) << where;
                }
                if (l.rfind("BeginProperty Section", 0) == 0) type = 0;
            }
            const Outcome& o = outcomes[k][p];
            EXPECT_EQ(foundType, o.type) << where;
            EXPECT_EQ(foundCode, o.code) << where;
            std::vector<LogRow> rows;
            if (o.errorId) rows.push_back({o.errorId, "ctl"});
            EXPECT_EQ(rc.log, rows) << where;
            if (*o.line)
                EXPECT_NE(designer.runTimeCode.find("\r\n" + std::string(o.line) + "\r\n"), std::string::npos)
                    << where << ":" << designer.runTimeCode;
            else
                EXPECT_EQ(designer.runTimeCode, "") << where;
        }
}

}  // namespace
