// `portavex convert` writes a DataReport designer for every report of the sample application and
// of the corpus, lists each in the project, and binds every designer to a command of the one
// Data Environment; controls left out are in tblLog and on the report-conversion page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Corpus.h"
#include "app/ConvertSupport.h"
#include "platform/dao/Dao.h"
#include "translate/GoldenSupport.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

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
    std::string vbp;
    for (const auto& e : fs::directory_iterator(out))
        if (e.path().extension() == ".vbp" && e.path().stem().string().find("_CF") == std::string::npos)
            vbp = read(e.path());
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

// One command of rptEnvironment.dsr: its name, its parent's, its fields.
struct Command {
    std::string parent;
    std::set<std::string> fields;
};

// The commands of the Data Environment by name.
std::map<std::string, Command> environmentCommands(const std::string& environment) {
    std::map<std::string, Command> commands;
    std::size_t at = 0;
    while ((at = environment.find("BeginProperty Recordset", at)) != std::string::npos) {
        const std::size_t end = environment.find("AggregateCount", at);
        const std::string block = environment.substr(at, end - at);
        const std::string name = *matches(block, "\n *CommandName = \"([^\"]*)\"").begin();
        const auto parent = matches(block, "ParentCommandName = \"([^\"]*)\"");
        commands[name].parent = parent.empty() ? "" : *parent.begin();
        commands[name].fields = matches(block.substr(0, block.find("NumGroups")), "\n *Name = \"([^\"]*)\"");
        // Columns the engine named itself hide which fields the source has: the list says nothing.
        for (const auto& f : commands[name].fields)
            if (std::regex_match(f, std::regex("Expr[0-9]+"))) {
                commands[name].fields.clear();
                break;
            }
        at = end;
    }
    return commands;
}

// Each group header and footer pair of a designer is a level of its command's hierarchy, from
// its DataMember down to the detail command; a bound item of a section reads that section's
// level and one of its fields, a report function the detail command.
void checkGroupLevels(const fs::path& out) {
    const auto commands = environmentCommands(read(out / "rptEnvironment.dsr"));
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".dsr" || e.path().filename() == "rptEnvironment.dsr") continue;
        const std::string file = e.path().filename().string();
        const std::string dsr = read(e.path());
        const std::string designer = dsr.substr(0, dsr.find("\r\nAttribute VB_Name"));
        // The report's own DataMember (an item's has no blank before its value).
        const std::size_t at = designer.find("DataMember = \"");
        if (at == std::string::npos) continue;
        const std::size_t from = at + std::string("DataMember = \"").size();
        // The levels, outermost first: from the designer's DataMember down the chain of children;
        // the last is the detail command.
        std::vector<std::string> levels;
        std::string detail = designer.substr(from, designer.find('"', from) - from);
        for (bool found = true; found;) {
            found = false;
            for (const auto& [name, c] : commands)
                if (c.parent == detail) {
                    levels.push_back(detail);
                    detail = name;
                    found = true;
                    break;
                }
        }
        ASSERT_TRUE(commands.count(detail)) << file;
        // Sections in designer order: a group header opens the next level, a group footer
        // closes the innermost open one. An item's binding lines come before its "_Version".
        std::size_t headerCount = 0;
        std::vector<std::string> stack;
        std::string member;  // the level of the section being read; empty for page and report sections
        struct Item {
            bool open = false, function = false;
            std::string member, field;
        } it;
        auto value = [](const std::string& line) {
            const std::size_t q = line.find('"');
            return q == std::string::npos ? std::string() : line.substr(q + 1, line.rfind('"') - q - 1);
        };
        std::istringstream lines(designer);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            line = line.substr(std::min(line.find_first_not_of(' '), line.size()));
            if (line.rfind("SectionCode", 0) == 0) {
                const int code = std::stoi(line.substr(line.find('=') + 1));
                if (code == 3) {
                    ASSERT_LT(headerCount, levels.size()) << file << ": more group headers than levels";
                    stack.push_back(levels[headerCount++]);
                    member = stack.back();
                } else if (code == 5) {
                    ASSERT_FALSE(stack.empty()) << file << ": a group footer without its header";
                    member = stack.back();
                    stack.pop_back();
                } else {
                    member = code == 4 ? detail : "";
                }
            } else if (line.rfind("ItemType", 0) == 0) {
                it = Item{true};
            } else if (it.open && line.rfind("FunctionType", 0) == 0) {
                it.function = true;
            } else if (it.open && line.rfind("DataMember", 0) == 0) {
                it.member = value(line);
            } else if (it.open && line.rfind("DataField", 0) == 0) {
                it.field = value(line);
            } else if (it.open && line.rfind("_Version", 0) == 0) {
                it.open = false;
                if (it.member.empty()) continue;
                if (it.function) {  // a report function reads the detail
                    EXPECT_EQ(it.member, detail) << file;
                    continue;
                }
                if (member.empty()) continue;
                EXPECT_EQ(it.member, member) << file << ": item bound outside its section's level";
                // A command whose record source could not be listed has no fields to check against.
                const auto& fields = commands.at(it.member).fields;
                EXPECT_TRUE(fields.empty() || fields.count(it.field))
                    << file << ": " << it.field << " is no field of " << it.member;
            }
        }
        EXPECT_EQ(headerCount, levels.size()) << file << ": group pairs and grouping levels differ";
        EXPECT_TRUE(stack.empty()) << file;
    }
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
    EXPECT_NE(page.find("<td>rptOrdersByCustomer</td><td>Report.srptOrderLines</td><td>True</td>"),
              std::string::npos);
    // The report footer's total is a report function, no longer left out.
    EXPECT_EQ(page.find("<td>txtFreightTotal</td>"), std::string::npos);
    EXPECT_NE(
        read(out / "rptOrdersByCustomer.dsr").find("FunctionType = 0\r\n         DataField =\"Freight\""),
        std::string::npos);
}

TEST(ConvertReports, SportsAdmin) {
    const std::string source = std::string(PV_CORPUS_DIR) + "/sportsadmin/Source";
    PV_NEED_CORPUS(source);
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-reports-sportsadmin";
    ASSERT_EQ(convert(source, out), 0);
    EXPECT_EQ(checkDesigners(out), 42);
    EXPECT_GT(deletedControls(out), 0);
    checkGroupLevels(out);
    // The report's OnClose macro runs when the report closes; report events a DataReport has
    // not are named in the log.
    const std::string list = read(out / "Competitor_List.dsr");
    EXPECT_NE(list.find("Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)\r\n"
                        "    Call ReportPopup_Update\r\n"),
              std::string::npos);
    const std::string log = read(out / "portavex.log");
    EXPECT_NE(
        log.find("Program of Events-3 Col: warning: report event OnNoData ([Event Procedure]) left out"),
        std::string::npos);
    // A heat sheet sorts by event, age, sex and final level before it groups on Heat, a page per
    // heat: a group per heat of each event, whose header shows the page header's event fields
    // (with their labels), the keys as they are and the others from the group's first row.
    const std::string environment = read(out / "rptEnvironment.dsr");
    EXPECT_NE(environment.find("CommandText = \"Select [E_Number], [ET_Des], [Age], [Sex], [F_Lev], [Heat], "
                               "First([record]) As [FirstOfrecord], First([FLevSub]) As [FirstOfFLevSub], "
                               "First([units]) As [FirstOfunits], First([RecHolder]) As [FirstOfRecHolder] "
                               "From [Field Events] Group By [E_Number], [ET_Des], [Age], [Sex], [F_Lev], "
                               "[Heat] Order By [E_Number] ASC, [ET_Des] ASC, [Age] ASC, [Sex] ASC, [F_Lev] "
                               "ASC, [Heat] ASC\""),
              std::string::npos);
    const std::string sheet = read(out / "Field__3_attempts_.dsr");
    const std::size_t header = sheet.find("Name = \"GroupHeader0\"");
    const std::size_t detail = sheet.find("Name = \"Detail1\"");
    ASSERT_NE(header, std::string::npos);
    ASSERT_NE(detail, std::string::npos);
    for (const char* field : {"E_Number", "Age", "ET_Des", "FirstOfrecord", "FirstOfFLevSub", "FirstOfunits",
                              "FirstOfRecHolder", "Heat"}) {
        const std::size_t at = sheet.find(std::string("DataField =\"") + field + "\"", header);
        EXPECT_LT(at, detail) << field;
    }
    for (const char* label : {"Event #:", "AGE:", "EVENT:", "Final Level:", "Heat:"}) {
        const std::size_t at = sheet.find(std::string("Object.Caption = \"") + label + "\"");
        EXPECT_GT(at, header) << label;
        EXPECT_LT(at, detail) << label;
    }
    // No page box of sportsadmin prints nothing any more: none is counted.
    EXPECT_EQ(log.find("a DataReport page section cannot show a field"), std::string::npos);
    EXPECT_EQ(log.find("report page boxes that print nothing"), std::string::npos);
}

// A report grouped on Region (header), then Site (header and footer), sorted on RowDate: one
// command per grouping level, Region outside Site, the rows innermost; totals in the Site and
// report footers; the report's macros called from its DataReport events.
TEST(ConvertReports, GroupLevelsTotalsAndEvents) {
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-reports-rows";
    ASSERT_EQ(convert(std::string(PV_TEST_DIR) + "/fixtures/Rows.src", out), 0);
    EXPECT_EQ(checkDesigners(out), 1);
    checkGroupLevels(out);
    translate::testing::ExpectGolden(fs::path(PV_TEST_DIR) / "golden" / "rptEnvironment.dsr",
                                     read(out / "rptEnvironment.dsr"));
    const std::string dsr = read(out / "rptRows.dsr");
    auto item = [&dsr](const std::string& name) {
        const std::size_t at = dsr.find("Name = \"" + name + "\"");
        if (at == std::string::npos) return std::string();
        return dsr.substr(dsr.rfind("ItemType", at), at - dsr.rfind("ItemType", at));
    };
    EXPECT_NE(dsr.find("\r\n   DataMember = \"qryRows_Grouping\"\r\n"), std::string::npos);
    EXPECT_NE(item("txtRegion").find("DataMember =\"qryRows_Grouping\"\r\n         DataField =\"Region\""),
              std::string::npos);
    // A field that is no group field shows the group's first row; one the source has not is left out.
    EXPECT_NE(item("txtFirstDate").find("DataField =\"FirstOfRowDate\""), std::string::npos);
    EXPECT_EQ(item("txtMissing"), "");
    EXPECT_NE(
        item("txtSiteQty")
            .find("FunctionType = 0\r\n         DataField =\"Qty\"\r\n         DataMember =\"qryRows\""),
        std::string::npos);
    EXPECT_NE(item("txtSiteRows").find("FunctionType = 4\r\n         DataMember =\"qryRows\""),
              std::string::npos);
    EXPECT_EQ(item("txtSiteVar"), "");
    EXPECT_NE(item("txtTotalQty").find("FunctionType = 0\r\n         DataField =\"Qty\""), std::string::npos);
    // Start-up code: a computed box that reads no field gets its caption; one that reads a field
    // stays a comment; the OnOpen macro is called; OnClose has its procedure.
    for (const char* line : {"    'PORTA txtSiteNote =[Site] & \" done\"\r\n",
                             "    Me.Sections(\"ReportFooter\").Controls(\"txtPrinted\").Caption = "
                             "UCase(\"total\") & Space(2)\r\n",
                             "    Call mcrRowsOpened\r\nEnd Sub",
                             "Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)\r\n "
                             "   Call mcrRowsClosed\r\nEnd Sub"})
        EXPECT_NE(dsr.find(line), std::string::npos) << line;
    const std::string log = read(out / "portavex.log");
    for (const char* line :
         {"rptRows: warning: report event OnNoData ([Event Procedure]) left out",
          "rptRows: warning: report event OnPage (mcrRowsClosed) left out",
          "rptRows: warning: report event of section SiteHeader: OnFormat ([Event Procedure]) left out",
          "rptRows: warning: txtSiteNote: the expression =[Site] & \" done\" reads a field"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

namespace {

// What a checker beside the corpus prints for a folder; "" when the tool is absent.
std::string checkerOutput(const char* tool, const fs::path& folder, int* status = nullptr) {
    const fs::path exe = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / tool;
    if (!fs::exists(exe)) return {};
    std::string out;
    FILE* p = popen(("'" + exe.string() + "' '" + folder.string() + "' 2>&1").c_str(), "r");
    if (!p) return {};
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

}  // namespace

// Reports whose headers and footers hold boxes (../fixtures/Headers.src): they open, as no item
// stands in a section the DataReport refuses it in. The report header's and footer's boxes are
// labels whose captions DataReport_Initialize sets before the report's own Open code, from the
// statement of the report's rows written out (the grouped report's command is a child command
// nothing has run; a statement too long for a code line is built in pieces) and the header's
// aggregates by one query, all under On Error Resume Next, so a failure leaves them empty and
// the report open; a page header box of the group field shows in the group's header, another
// is an empty label with its log row, counted in the summary; the report's code reaches the
// header's boxes through their sections; the object frame is left out, logged and counted in the
// summary; a box of a field the record source lacks stays empty.
TEST(ConvertReports, HeaderAndFooterBoxesOpen) {
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-reports-headers";
    ASSERT_EQ(convert(std::string(PV_TEST_DIR) + "/fixtures/Headers.src", out), 0);
    EXPECT_EQ(checkDesigners(out), 2);
    checkGroupLevels(out);
    const std::string dsr = read(out / "rptHeats.dsr");
    const std::string code =
        "Private Sub DataReport_Initialize()\r\n\r\n"
        "    Dim rsPortaRows As ADODB.Recordset\r\n"
        "    On Error Resume Next\r\n"
        "    If rptEnvironment.Connection1.State = adStateClosed Then rptEnvironment.Connection1.Open\r\n"
        "    Set rsPortaRows = New ADODB.Recordset\r\n"
        "    rsPortaRows.Open \"Select * From (SELECT * FROM Entries ORDER BY Heat, Runner) Order By [Heat] "
        "ASC, [Runner] ASC\", rptEnvironment.Connection1, adOpenStatic, adLockReadOnly, adCmdText\r\n"
        "    If Not rsPortaRows.EOF Then\r\n"
        "        If Not IsNull(rsPortaRows.Fields(\"Runner\").Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"txtFirstRunner\").Caption = "
        "CStr(rsPortaRows.Fields(\"Runner\").Value)\r\n"
        "        If Not IsNull(rsPortaRows.Fields(\"Paid\").Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"chkFirstPaid\").Caption = "
        "IIf(CBool(rsPortaRows.Fields(\"Paid\").Value), \"X\", \"\")\r\n"
        "        rsPortaRows.MoveLast\r\n"
        "        If Not IsNull(rsPortaRows.Fields(\"Runner\").Value) Then "
        "Me.Sections(\"ReportFooter\").Controls(\"txtLastRunner\").Caption = "
        "Format$(rsPortaRows.Fields(\"Runner\").Value, \">\")\r\n"
        "    End If\r\n"
        "    rsPortaRows.Close\r\n"
        "    Set rsPortaRows = New ADODB.Recordset\r\n"
        "    rsPortaRows.Open \"SELECT Sum([Fee]), Count(*) FROM (SELECT * FROM Entries ORDER BY Heat, "
        "Runner)\", "
        "rptEnvironment.Connection1, adOpenForwardOnly, adLockReadOnly, adCmdText\r\n"
        "    If Not rsPortaRows.EOF Then\r\n"
        "        If Not IsNull(rsPortaRows.Fields(0).Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"txtFees\").Caption = "
        "Format$(rsPortaRows.Fields(0).Value, \"Currency\")\r\n"
        "        If Not IsNull(rsPortaRows.Fields(1).Value) Then "
        "Me.Sections(\"ReportHeader\").Controls(\"txtEntries\").Caption = "
        "CStr(rsPortaRows.Fields(1).Value)\r\n"
        "    End If\r\n"
        "    rsPortaRows.Close\r\n"
        "    Set rsPortaRows = Nothing\r\n"
        "    On Error GoTo 0\r\n"
        "    If DataReport_Open() Then Unload Me\r\n"
        "End Sub";
    EXPECT_NE(dsr.find(code), std::string::npos) << dsr.substr(dsr.find("Attribute VB_Name"));
    // The ungrouped report's statement, longer than a code line holds, in pieces that rebuild it.
    const std::string plain = read(out / "rptPlain.dsr");
    const std::size_t start = plain.find("Private Sub DataReport_Initialize()");
    ASSERT_NE(start, std::string::npos);
    std::istringstream lines(plain.substr(start, plain.find("End Sub", start) - start));
    std::string statement, last;
    int pieces = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        EXPECT_LT(line.size(), 1023u);
        const std::size_t q = line.find('"');
        if (line.rfind("    sPortaRowsSql = ", 0) == 0 && q != std::string::npos) {
            ++pieces;
            statement += vb::Replace(line.substr(q + 1, line.size() - q - 2), "\"\"", "\"");
        }
        if (!line.empty() && line != "End Sub") last = line;
    }
    EXPECT_GT(pieces, 1);
    const std::string source =
        read(fs::path(PV_TEST_DIR) / "fixtures" / "Headers.src" / "reports" / "rptPlain.bas");
    const std::size_t from = source.find("RecordSource =\"") + 15;
    EXPECT_EQ(statement + ";",
              vb::Replace(source.substr(from, source.find("\"\r\n", from) - from), "\\\"", "\""));
    for (const char* line :
         {"    On Error Resume Next\r\n",
          "    rsPortaRows.Open sPortaRowsSql, rptEnvironment.Connection1, adOpenStatic, adLockReadOnly, "
          "adCmdText\r\n",
          "        If Not IsNull(rsPortaRows.Fields(\"Runner\").Value) Then "
          "Me.Sections(\"ReportFooter\").Controls(\"txtLastRunner\").Caption = "
          "CStr(rsPortaRows.Fields(\"Runner\").Value)\r\n"})
        EXPECT_NE(plain.find(line, start), std::string::npos) << line;
    EXPECT_EQ(last, "    On Error GoTo 0");
    for (const char* line :
         {"    Me.Sections(\"ReportHeader\").Controls(\"txtNote\").Caption = \"Entries by heat\"\r\n",
          "    Me.Sections(\"ReportHeader\").Controls(\"txtNote\").Caption = "
          "UCase(Me.Sections(\"ReportHeader\").Controls(\"txtNote\").Caption)\r\n",
          "    Me.Sections(\"ReportHeader\").Controls(\"txtFees\").Visible = "
          "Me.Sections(\"ReportHeader\").Controls(\"txtNote\").Caption <> \"\"\r\n"})
        EXPECT_NE(dsr.find(line), std::string::npos) << line;
    // The page header's Heat box reads the group's level in the group's header, grown to hold it.
    const std::size_t heatHeader = dsr.find("Name = \"HeatHeader\"");
    ASSERT_NE(heatHeader, std::string::npos);
    const std::size_t pageHeat = dsr.find("Name = \"txtPageHeat\"");
    EXPECT_GT(pageHeat, heatHeader);
    EXPECT_NE(
        dsr.find("DataMember =\"rptHeats_Grouping\"\r\n         DataField =\"Heat\"\r\n         _Version = "
                 "393216\r\n         Name = \"txtPageHeat\""),
        std::string::npos);
    EXPECT_NE(dsr.find("Name = \"HeatHeader\"\r\n      Object.Height = 655\r\n"), std::string::npos);
    EXPECT_EQ(dsr.find("Name = \"oleFirstPhoto\""), std::string::npos);
    const std::string log = read(out / "portavex.log");
    for (const char* line :
         {"rptHeats: warning: txtPageRunner is an empty label: a DataReport page section cannot show a field",
          "rptHeats: warning: oleFirstPhoto left out of the report (a bound picture the report and page "
          "headers and footers cannot show)",
          "  report controls left out: 1 (see the log): \"rptHeats\" 1",
          "  report page boxes that print nothing: 1 (see the log): \"rptHeats\" 1",
          // A field the record source lacks: the label stays empty, the report still opens.
          "rptHeats: warning: txtGone: the record source has no field Gone; its label stays empty",
          "rptHeats: warning: txtGoneMax: the record source has no field Gone; its label stays empty"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // Nothing that VB6 refuses at loading or the DataReport at run time.
    const std::string load = checkerOutput("vb6load", out);
    EXPECT_EQ(load.find("error ["), std::string::npos) << load;
    EXPECT_EQ(load.find("[report-section]"), std::string::npos) << load;
    int status = 0;
    const std::string check = checkerOutput("vb6check", out, &status);
    if (!check.empty()) EXPECT_EQ(status, 0) << check;
}
