// `portavex convert` writes a form file with its controls for every form of the sample
// application and of the corpus.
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

#include "Corpus.h"
#include "app/ConvertSupport.h"
#include "platform/dao/Dao.h"

namespace {

namespace fs = std::filesystem;

using pvtest::convert;
using pvtest::read;

int formFiles(const fs::path& out) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".frm" || e.path().filename() == "MDIParent.frm") continue;
        const std::string frm = read(e.path());
        EXPECT_NE(frm.find("\r\nBegin VB.Form "), std::string::npos) << e.path();
        ++n;
    }
    return n;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The form code of a converted project: no hint file is left, no form file holds two procedures
// of one name, and every procedure call the form code makes ("Call X", "If X() Then", the
// results of a subform's Error procedure) names a procedure of the same form file or a public
// procedure of a module.
void checkFormCode(const fs::path& out) {
    static const std::regex header(
        R"(^\s*((?:(?:Public|Private|Friend|Static|Global)\s+)*)(Sub|Function|Property\s+(?:Get|Let|Set))\s+(\w+))",
        std::regex::icase);
    static const std::regex call(
        R"(^\s*(?:Call\s+(\w+)\s*(?:\(.*)?|If\s+(\w+)\(0?\)\s+Then|\w+ = (\w+_Sub[Ff]orm_Error)\(\w+\))\s*$)");
    static const std::set<std::string> runtime{"msgbox", "inputbox", "sendkeys", "shell", "beep", "doevents"};
    std::set<std::string> modules;
    for (const auto& e : fs::directory_iterator(out)) {
        EXPECT_NE(e.path().extension(), ".hnt") << "hint file left: " << e.path();
        if (e.path().extension() != ".bas") continue;
        std::istringstream in(read(e.path()));
        for (std::string l; std::getline(in, l);) {
            std::smatch m;
            if (std::regex_search(l, m, header) && lower(m[1]).find("private") == std::string::npos)
                modules.insert(lower(m[3]));
        }
    }
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".frm") continue;
        std::vector<std::string> lines;
        std::istringstream in(read(e.path()));
        for (std::string l; std::getline(in, l);)
            lines.push_back(l.ends_with('\r') ? l.substr(0, l.size() - 1) : l);
        std::map<std::string, int> procs;  // name and kind -> line
        std::set<std::string> names;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            if (!std::regex_search(lines[i], m, header)) continue;
            const std::string kind = lower(m[2]).rfind("property", 0) == 0 ? lower(m[2]) : "procedure";
            const std::string key = lower(m[3]) + " " + kind;
            EXPECT_EQ(procs.count(key), 0u) << e.path().filename() << ": two procedures " << m[3]
                                            << ", lines " << procs[key] << " and " << i + 1;
            procs[key] = static_cast<int>(i + 1);
            names.insert(lower(m[3]));
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::smatch m;
            if (!std::regex_match(lines[i], m, call)) continue;
            const std::string target = lower(m[1].matched ? m[1] : m[2].matched ? m[2] : m[3]);
            if (runtime.count(target)) continue;
            EXPECT_TRUE(names.count(target) || modules.count(target))
                << e.path().filename() << ":" << i + 1 << ": " << lines[i] << " names no procedure";
        }
    }
}

}  // namespace

TEST(ConvertForms, SampleApplication) {
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-forms-sample";
    ASSERT_EQ(convert(std::string(PV_SOURCE_DIR) + "/examples", out), 0);
    EXPECT_EQ(formFiles(out), 7);
    checkFormCode(out);
    const std::string customers = read(out / "frmCustomers.frm");
    EXPECT_NE(customers.find("Begin VB.TextBox "), std::string::npos);
    EXPECT_NE(customers.find("Begin MSAdodcLib.Adodc datfrmCustomers\r\n"), std::string::npos);
    // Its page break pages the detail; its tab control stands on the second page, with a subform
    // inlined, one shown as a grid and one inlined from a single form.
    EXPECT_NE(customers.find("Begin TabDlg.SSTab SSTab1\r\n"), std::string::npos);
    EXPECT_NE(customers.find("Tab(1).Control(0)=\"tabDetails\""), std::string::npos);
    EXPECT_NE(customers.find("Begin MSDataGridLib.DataGrid sfrLines\r\n"), std::string::npos);
    // The read-only continuous subform of the order monitor repeats a user control of the
    // database's control project.
    const std::string monitor = read(out / "frmOrderMonitor.frm");
    EXPECT_NE(monitor.find("Name = \"examples_CF.cfsfrmOrderHistory\"\r\n"), std::string::npos);
    EXPECT_NE(monitor.find("RepeaterBindings = 4\r\n"), std::string::npos);
    const std::string control = read(out / "cfsfrmOrderHistory.ctl");
    EXPECT_NE(control.find("Attribute VB_Name = \"cfsfrmOrderHistory\"\r\n"), std::string::npos);
    EXPECT_NE(control.find("Public Property Get OrderDate() As Variant\r\n"), std::string::npos);
    EXPECT_NE(read(out / "examples_CF.vbp").find("UserControl=cfsfrmOrderHistory.ctl\r\n"),
              std::string::npos);

    // The field table holds one row per field of the last converted form's record source.
    auto log = platform::dao::DefaultDBEngine().OpenDatabase(
        (fs::path(out.string() + "-home") / "porta.mdb").string(), true);
    ASSERT_TRUE(log) << log.error().description;
    auto rows = (*log)->OpenRecordset("tblFields", platform::dao::dbOpenDynaset);
    ASSERT_TRUE(rows) << rows.error().description;
    int count = 0;
    for (; !(*rows)->IsEOF(); (void)(*rows)->MoveNext()) {
        EXPECT_EQ((*rows)->Value("Form")->str(), "sfrmOrders");
        ++count;
    }
    EXPECT_EQ(count, 6);
    (*log)->Close();
}

TEST(ConvertForms, SportsAdmin) {
    const std::string source = std::string(PV_CORPUS_DIR) + "/sportsadmin/Source";
    PV_NEED_CORPUS(source);
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-forms-sportsadmin";
    ASSERT_EQ(convert(source, out), 0);
    EXPECT_EQ(formFiles(out), 74);
    checkFormCode(out);
    // The footer of the repeated "Competitors Subform" stands below the repeater, at the bottom
    // of the subform control: its top 2664 and height 3779, less the footer's 453, and TotFld's
    // own 113.
    const std::string competitors = read(out / "Competitors.frm");
    const auto total = competitors.find("Begin VB.TextBox TotFld\r\n");
    ASSERT_NE(total, std::string::npos);
    EXPECT_EQ(competitors.find("Top = 6103\r\n", total), competitors.find("Top = ", total));
    // No form's code reads a Parent VB's forms do not have.
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".frm") continue;
        std::istringstream in(read(e.path()));
        for (std::string l; std::getline(in, l);) {
            const std::string code = l.substr(0, l.find('\''));
            EXPECT_EQ(lower(code).find("me.parent"), std::string::npos) << e.path().filename() << ": " << l;
        }
    }
}

// An inlined subform behaves as it did: its code follows its renamed controls and reaches its
// Parent on the host, its Load runs where the host's Load ends, and its query selects its own
// columns, so its controls bind to the bare column names.
TEST(ConvertForms, InlinedSubformCodeAndQuery) {
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-forms-subforms";
    ASSERT_EQ(convert(std::string(PV_TEST_DIR) + "/subforms", out), 0);
    checkFormCode(out);
    const std::string head = read(out / "frmHead.frm");
    EXPECT_NE(
        head.find("Private Sub ColourA_Validate(Cancel As Boolean)\r\n    If Not (ColourA.DataChanged And "
                  "(PortaOld_ColourA <> ColourA.Text)) Then Exit Sub\r\n    If Me.ColourA = Me.ID Then\r\n"),
        std::string::npos)
        << head;
    EXPECT_NE(head.find("    Me.Colour = \"Red\"\r\n    Call fsubLine_SubForm_Load\r\nExit_Handler:\r\n"),
              std::string::npos)
        << head;
    EXPECT_NE(head.find("Begin VB.TextBox ColourA\r\n      DataSource =\"datfsubLine\"\r\n      DataField "
                        "=\"Colour\"\r\n"),
              std::string::npos);
    EXPECT_NE(
        head.find(
            "datfsubLine.RecordSource=\"Select [tblLine].* from \" & "
            "IIf(datfsubLine.Tag = \"\", \"[tblLine]\", IIf(UCase(Left(LTrim(datfsubLine.Tag), 6)) = "
            "\"SELECT\", \"(\" & datfsubLine.Tag & \")\", \"[\" & datfsubLine.Tag & \"]\") & \" As "
            "[tblLine]\") & "
            "\" INNER JOIN [tblHead] ON [tblLine].[Parent_ID] = [tblHead].[ID] Where [tblHead].[ID]=\" & "
            "datfrmHead.Recordset.Fields(\"ID\")\r\n"),
        std::string::npos);
    EXPECT_NE(read(out / "subforms_queries.sql")
                  .find("Select [tblLine].* from [tblLine] INNER JOIN [tblHead] ON [tblLine].[Parent_ID] = "
                        "[tblHead].[ID];"),
              std::string::npos);
    // Converted as a form of its own, the subform has no Parent: the test is commented out.
    const std::string line = read(out / "fsubLine.frm");
    EXPECT_NE(line.find("'PORTA If Me.Colour = Me.Parent!ID Then\r\n"), std::string::npos) << line;

    // The sample's subforms over their parent's own table: no table joined to itself.
    const fs::path sample = fs::path(PV_BINARY_DIR) / "convert-forms-sample-queries";
    ASSERT_EQ(convert(std::string(PV_SOURCE_DIR) + "/examples", sample), 0);
    const std::string queries = read(sample / "examples_queries.sql");
    static const std::regex selfJoin(R"(\[([^\]]+)\] INNER JOIN \[\1\])", std::regex::icase);
    EXPECT_FALSE(std::regex_search(queries, selfJoin)) << queries;
    EXPECT_NE(queries.find("Select * from [Customers];"), std::string::npos) << queries;
}
