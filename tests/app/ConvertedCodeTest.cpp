// Access code carried through a whole conversion run: a form's DoCmd, domain-function, recordset
// and form-collection code in the converted project, the properties its targets are given, and
// no DoCmd statement left in any generated file of the sample application or the corpus.
// With PORTAVEX_VB6CHECK=1 the VB6 syntax check also runs over the converted folders.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Corpus.h"
#include "Sanitizer.h"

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

// The same, where a test body hides Run.
ProcessRun RunShell(const std::string& cmd) {
    return Run(cmd);
}

// Converts an export folder into a fresh output folder, with an add-in folder of its own.
fs::path Convert(const fs::path& source, const std::string& name, const std::string& options = "") {
    const fs::path root = fs::path(PV_BINARY_DIR) / "test-output" / "converted-code" / name;
    fs::remove_all(root);
    fs::create_directories(root / "home");
    const ProcessRun r =
        Run("PORTAVEX_HOME='" + (root / "home").string() + "' '" + PV_PORTAVEX_EXE + "' convert '" +
            source.string() + "' --out '" + (root / "out").string() + "' --yes " + options);
    EXPECT_EQ(r.status, 0) << r.out;
    std::ofstream(root / "stdout.txt", std::ios::binary) << r.out;  // the run's summary
    return root / "out";
}

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i; (i = text.find("\r\n", start)) != std::string::npos; start = i + 2)
        lines.push_back(text.substr(start, i - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines)
        if (l == line) return true;
    return false;
}

bool HasText(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// The code part of a line: string literals and the trailing comment removed, lower case.
std::string CodeOf(const std::string& line) {
    std::string code;
    bool inString = false;
    for (char c : line) {
        if (c == '"') {
            inString = !inString;
            continue;
        }
        if (inString) continue;
        if (c == '\'') break;
        code += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return code;
}

// Generated code files whose code (outside strings and comments) still calls DoCmd.
std::vector<std::string> DoCmdLeft(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".frm" && ext != ".bas" && ext != ".dsr" && ext != ".cls" && ext != ".ctl") continue;
        int n = 0;
        for (const auto& l : Lines(e.path())) {
            ++n;
            if (CodeOf(l).find("docmd.") != std::string::npos)
                found.push_back(e.path().filename().string() + ":" + std::to_string(n) + ": " + l);
        }
    }
    return found;
}

void Vb6Check(const fs::path& folder) {
    const char* on = std::getenv("PORTAVEX_VB6CHECK");
    if (!on || std::string(on) != "1") return;
    const fs::path tool = fs::path(PV_SOURCE_DIR).parent_path() / "shared" / "tools" / "vb6check";
    const fs::path tool2 = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / "vb6check";
    const fs::path use = fs::exists(tool2) ? tool2 : tool;
    const ProcessRun r = Run("'" + use.string() + "' '" + folder.string() + "'");
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(ConvertedCode, FormCodeThroughTheWholeRun) {
    const fs::path out = Convert(fs::path(PV_TEST_DIR) / "wholeloop", "wholeloop");
    const auto customers = Lines(out / "Customers.frm");
    // The form opened with a where condition is handed its filter before it loads, then shown.
    // The filter reads the opening form's field through its data control, as the form's own
    // lines do.
    EXPECT_FALSE(HasLine(customers, "    Load Orders"));
    EXPECT_TRUE(HasLine(customers, "    Orders.OpenHandOver \"ID=\" & datCustomers.Recordset!ID, -1"));
    EXPECT_TRUE(HasLine(customers, "    Orders.Show\t'PORTA DoCmd.OpenForm \"Orders\", , , \"ID=\" & Me.ID"));
    // The domain function stays a call; the support module carries the routine, and only it.
    EXPECT_TRUE(HasLine(customers, "    x = DLookup(\"Total\", \"Orders\", \"ID=1\")"));
    const auto support = Lines(out / "PortaConversionCode.bas");
    EXPECT_TRUE(HasText(support, "Public Function DLookup(Expr As String, Domain As String"));
    EXPECT_FALSE(HasText(support, "Public Function DSum("));
    // The form's recordset clone is a clone of its data control's recordset, an ADO one, held
    // from the procedure's start: its FindFirst is ADO's Find from the first row.
    EXPECT_TRUE(HasLine(customers, "    Set rsFormClone = datCustomers.Recordset.Clone"));
    EXPECT_TRUE(HasLine(customers, "    rsFormClone.Find \"ID=5\", , adSearchForward, 1"));
    // A reference through the form collection reaches the converted form.
    EXPECT_TRUE(HasLine(customers, "    y = Orders!Total"));

    // The targets get the properties they are handed, though their own code never uses them:
    // Orders (converted after its opener) its filter, Orders2 its open arguments and, opened
    // with a filter by a module translated after it, its filter too.
    const auto orders = Lines(out / "Orders.frm");
    EXPECT_TRUE(HasLine(orders, "Property Let Filter(ByVal sNewFilter As String)"));
    EXPECT_TRUE(HasLine(orders, "Const RECORD_SOURCE as string= \"Select * From [Orders]\""));
    EXPECT_FALSE(HasText(orders, "OpenArgs"));
    const auto orders2 = Lines(out / "Orders2.frm");
    EXPECT_TRUE(HasLine(orders2, "Property Let OpenArgs(sOpenArgs as string)"));
    EXPECT_TRUE(HasLine(orders2, "Property Let Filter(ByVal sNewFilter As String)"));
    const auto module = Lines(out / "basOpen.bas");
    EXPECT_TRUE(HasLine(module, "    Orders2.OpenHandOver \"ID=1\", -1"));
    EXPECT_TRUE(
        HasLine(orders2, "Public Sub OpenHandOver(ByVal sFilter As String, ByVal iDataMode As Integer)"));
    EXPECT_TRUE(
        HasLine(orders2, "    If Len(msOpenFilter) > 0 Then Me.Filter = msOpenFilter: Me.FilterOn = True"));

    EXPECT_EQ(DoCmdLeft(out), std::vector<std::string>{});
    Vb6Check(out);
}

// The errors vb6load reports on a converted folder, one per line; empty when the tool is absent.
std::vector<std::string> Vb6LoadErrors(const fs::path& folder) {
    const fs::path tool = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / "vb6load";
    if (!fs::exists(tool)) return {};
    const ProcessRun r = Run("'" + tool.string() + "' '" + folder.string() + "'");
    std::vector<std::string> errors;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);)
        if (l.find(": error [") != std::string::npos) errors.push_back(l);
    return errors;
}

// The report items vb6load finds in sections the DataReport run time refuses them in, one per line.
std::vector<std::string> ReportSectionWarnings(const fs::path& folder) {
    const fs::path tool = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / "vb6load";
    if (!fs::exists(tool)) return {};
    const ProcessRun r = Run("'" + tool.string() + "' '" + folder.string() + "'");
    std::vector<std::string> found;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);)
        if (l.find("[report-section]") != std::string::npos) found.push_back(l);
    return found;
}

// The sample and the two corpus applications as VB6 loads and compiles them: the only errors
// left are calls of procedures the export defines nowhere, each named in the run's summary,
// every file parses, and every report opens (no item in a section that refuses it).
TEST(ConvertedCode, ApplicationsCompileButForCallsTheSourceLacks) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP()
            << "the checkers judge the written text, which the release build's run of this test checks";
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no VB6 checkers beside the corpus";
    struct App {
        fs::path source;
        std::string name, options;
    };
    const App apps[] = {
        {fs::path(PV_SOURCE_DIR) / "examples", "sample-loads", ""},
        {fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source", "sportsadmin-loads", ""},
        {fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source", "sportsadmin-option-sets-loads",
         "--option-sets"},
        {fs::path(PV_CORPUS_DIR) / "strings" / "Strings.mdb", "strings-loads", "--codepage 1251"}};
    for (const App& app : apps) {
        if (!fs::exists(app.source)) continue;
        const fs::path out = Convert(app.source, app.name, app.options);
        std::string missing;
        for (const auto& l : Lines(out.parent_path() / "stdout.txt"))
            if (l.find("calls of procedures that are not in the source:") != std::string::npos) missing = l;
        for (const std::string& e : Vb6LoadErrors(out)) {
            const std::size_t at = e.find("[undefined-call] ");
            ASSERT_NE(at, std::string::npos) << app.name << ": " << e;
            const std::size_t from = at + 17;
            const std::string called = e.substr(from, e.find('(', from) - from);
            EXPECT_NE(missing.find(" " + called + " ("), std::string::npos) << app.name << ": " << e;
        }
        EXPECT_EQ(ReportSectionWarnings(out), std::vector<std::string>{}) << app.name;
        const ProcessRun check = RunShell("'" + (tools / "vb6check").string() + "' '" + out.string() + "'");
        EXPECT_EQ(check.status, 0) << app.name << ": " << check.out;
    }
}

// A run that leaves the start-up form out shows the first form it converts, or none, and says so.
TEST(ConvertedCode, SubMainShowsAConvertedFormOrNone) {
    struct Case {
        const char* forms;
        const char* shown;  // the line of Sub Main, empty for none
        const char* warning;
    };
    for (const Case& c :
         {Case{"frmUnbound,frmBound", "    frmBound.Show", "Sub Main shows the form frmBound instead"},
          Case{"none", "", "Sub Main shows no form instead"}}) {
        const fs::path out =
            Convert(fs::path(PV_TEST_DIR) / "members", "members-start", std::string("--forms ") + c.forms);
        const auto main = Lines(out / "PortaConversionCode.bas");
        EXPECT_FALSE(HasText(main, "aStart.Show")) << c.forms;
        EXPECT_EQ(HasText(main, "frmBound.Show"), *c.shown != 0) << c.forms;
        if (*c.shown) EXPECT_TRUE(HasLine(main, c.shown)) << c.forms;
        EXPECT_TRUE(HasText(
            Lines(out / "portavex.log"),
            std::string("warning: the start-up form ~Start is not converted by this run: ") + c.warning))
            << c.forms;
    }
}

TEST(ConvertedCode, AccessMembersOnBoundAndUnboundForms) {
    // The combos are filled by code, so a requery has a fill statement to repeat.
    const fs::path out = Convert(fs::path(PV_TEST_DIR) / "members", "members", "--combo-unbound");
    const auto bound = Lines(out / "frmBound.frm");
    const std::string editing = "datfrmBound.Recordset.EditMode <> adEditNone";
    for (const std::string& line :
         {"    If (" + editing + ") Then", "        If " + editing + " Then datfrmBound.Recordset.Update",
          std::string("    datfrmBound.Refresh"),
          std::string("    If (datfrmBound.Recordset.EditMode = adEditAdd) Then Beep"),
          std::string("    datfrmBound.Recordset.MoveFirst"),
          std::string("    Call AddItemsMS(\"SELECT ID FROM tblOrder\", me!cboX, \"Jet\")"),
          std::string("    txtA.Text = 1"), std::string("    'PORTA Me.Painting = False"),
          std::string("    x = datfrmBound.Recordset!Qty"), std::string("    Call Refill(Me, 1)")})
        EXPECT_TRUE(HasLine(bound, line)) << line;
    // The same code on a form without a record source.
    const auto unbound = Lines(out / "frmUnbound.frm");
    for (const char* line :
         {"    'PORTA If Me.Dirty Then   ' Me.Dirty: the form has no data control",
          "    'PORTA Me.Dirty = False   ' Me.Dirty: the form has no data control", "    'PORTA End If",
          "    'PORTA Me.Requery   ' Me.Requery: the form has no data control",
          "    'PORTA If Me.NewRecord Then Beep   ' Me.NewRecord: the form has no data control",
          "    'PORTA Me.Recordset.MoveFirst   ' Me.Recordset: the form has no data control",
          "    'PORTA x = Me.Qty   ' Me.Qty: no control or field of this form", "    txtA.Text = 1",
          "    Call Refill(Me, 1)"})
        EXPECT_TRUE(HasLine(unbound, line)) << line;
    // The Private procedure another module calls is Public; what the source lacks is named.
    EXPECT_TRUE(HasLine(Lines(out / "modTidy.bas"), "Public Sub Tidy()"));
    std::ifstream summary(out.parent_path() / "stdout.txt");
    std::stringstream text;
    text << summary.rdbuf();
    EXPECT_NE(text.str().find("  calls of procedures that are not in the source: LostCheck (1 place), "
                              "LostHelper (1 place), LostStatement (1 place)\n"),
              std::string::npos)
        << text.str();
    // A control the form's file does not hold (a navigation button) is reached by no live line.
    const std::string nav =
        "   ' frmUnbound.NavButton01: the Access NavigationButton is not on the form frmUnbound";
    const auto navLines = Lines(out / "modNav.bas");
    for (const std::string& line : {"    'PORTA frmUnbound.NavButton01.SetFocus" + nav,
                                    "    'PORTA frmUnbound.NavButton01.Caption = \"Or\" & \"ders\"" + nav,
                                    std::string("    frmUnbound.txtA.SetFocus"),
                                    // A control its form's file renamed is reached under its new name.
                                    std::string("    frmUnbound.EventA.Visible = frmUnbound.txtA.Visible")})
        EXPECT_TRUE(HasLine(navLines, line)) << line;
    EXPECT_NE(
        text.str().find("  statements reaching controls their form does not have, commented out: 2 (see the "
                        "log): \"modNav\" 2\n"),
        std::string::npos);
    // The start-up form "~Start" is shown by its name in the project.
    EXPECT_TRUE(HasLine(Lines(out / "PortaConversionCode.bas"), "    aStart.Show"));
    // The types the code names bring their libraries in.
    const auto project = Lines(out / "members.vbp");
    EXPECT_TRUE(HasText(project, "Reference=*\\G{00000600-0000-0010-8000-00AA006D2EA4}#2.5#0#"));
    EXPECT_TRUE(HasText(project, "Reference=*\\G{420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#"));
    // Of the export's ADO 2.1 and 2.8 and the converter's 2.5, only the newest is referenced.
    EXPECT_TRUE(HasText(project, "Reference=*\\G{2A75196C-D9EB-4129-B803-931327F72D5C}#2.8#0#"));
    EXPECT_FALSE(HasText(project, "{00000201-0000-0010-8000-00AA006D2EA4}"));
    EXPECT_FALSE(HasText(project, "{00000205-0000-0010-8000-00AA006D2EA4}"));
    // What VB6 refuses is only the calls of the procedures the source lacks.
    for (const std::string& e : Vb6LoadErrors(out))
        EXPECT_TRUE(e.find("[undefined-call] Lost") != std::string::npos ||
                    e.find("[undefined-call] statement calls Lost") != std::string::npos)
            << e;
    Vb6Check(out);
}

// Calculated controls, expression defaults, timers, form and control events and renamed controls
// of a small export (../calculated): the lines each becomes in the converted forms.
TEST(ConvertedCode, CalculatedControlsTimersEventsAndRenamedControls) {
    const fs::path out = Convert(fs::path(PV_TEST_DIR) / "calculated", "calculated");
    // A bound form: fields through its data control, the form's aggregate through the support
    // routine, a domain function as it stands; what has no translation is a 'PORTA line.
    const auto order = Lines(out / "Order.frm");
    EXPECT_TRUE(HasLine(order, "    txtTotal.text = datOrder.Recordset!Price*datOrder.Recordset!Qty"));
    EXPECT_TRUE(HasLine(order, "    txtSum.text = PortaAggregate(datOrder, \"Sum\", \"Qty\")"));
    EXPECT_TRUE(HasLine(
        order, "    txtCustomer.text = DLookUp(\"Name\",\"Customers\",\"ID=\" & datOrder.Recordset!ID)"));
    EXPECT_TRUE(HasLine(order, "    'PORTA txtOdd.text =Sum([Price]*[Qty])"));
    // Dirty runs on the first change of a record and may cancel it; a tab control's Change runs
    // from the tabbed dialog's Click; a rectangle's Click has no counterpart (logged).
    EXPECT_TRUE(HasLine(order, "Private Function Form_Dirty() as Integer"));
    EXPECT_TRUE(HasLine(order, "        Case adRsnFirstChange"));
    EXPECT_TRUE(HasLine(order, "            If Form_Dirty Then"));
    EXPECT_TRUE(HasLine(order, "Private Sub tabPages_Click(PreviousTab As Integer)"));
    EXPECT_TRUE(HasLine(order, "    Call tabPages_Change"));
    EXPECT_TRUE(HasText(Lines(out / "portavex.log"), "event Box1.OnClick not converted"));
    const auto support = Lines(out / "PortaConversionCode.bas");
    EXPECT_TRUE(HasText(support, "Public Function PortaAggregate(DataCtl As Object"));
    EXPECT_TRUE(HasText(support, "Public Function DLookup("));
    // An unbound form: the statements run when it loads; it has no data control and no filter.
    const auto today = Lines(out / "Today.frm");
    EXPECT_TRUE(HasLine(today, "    txtToday.text = Date"));
    EXPECT_TRUE(HasLine(today, "    txtShown.text = Order![txtTotal] & \"\""));
    EXPECT_FALSE(HasText(today, "datToday"));
    EXPECT_FALSE(HasText(today, "RECORD_SOURCE"));
    // Its Timer event without an interval: a timer of interval 0 that its code starts.
    EXPECT_TRUE(HasLine(today, "   Begin VB.Timer Timer1"));
    EXPECT_TRUE(HasLine(today, "      Interval = 0"));
    EXPECT_TRUE(HasLine(today, "    Me.Timer1.Interval = 1000"));
    // The button About, renamed beside the form About: its handler and its callers follow.
    EXPECT_TRUE(HasLine(today, "Private Sub AboutA_Click()"));
    EXPECT_TRUE(HasLine(today, "    AboutA_Click"));
    // An inlined subform's timer: its own timer control at its own interval.
    const auto host = Lines(out / "Host.frm");
    EXPECT_TRUE(HasLine(host, "   Begin VB.Timer tmrTicker"));
    EXPECT_TRUE(HasLine(host, "      Interval = 500"));
    EXPECT_TRUE(HasLine(host, "Private Sub tmrTicker_Timer()"));
    EXPECT_TRUE(HasLine(host, "    Call Ticker_SubForm_Timer"));
    EXPECT_FALSE(HasText(host, "Timer1"));
    Vb6Check(out);
}

TEST(ConvertedCode, NoDoCmdLeftInTheSampleApplication) {
    const fs::path out = Convert(fs::path(PV_SOURCE_DIR) / "examples", "examples");
    EXPECT_EQ(DoCmdLeft(out), std::vector<std::string>{});
    // The sample's module opens frmCustomers with a where condition.
    EXPECT_TRUE(HasLine(Lines(out / "frmCustomers.frm"), "Property Let Filter(ByVal sNewFilter As String)"));
    // The switchboard has no records: no filter, and AutoExec's empty where condition sets none.
    const auto switchboard = Lines(out / "frmSwitchboard.frm");
    EXPECT_FALSE(HasText(switchboard, "RECORD_SOURCE"));
    EXPECT_FALSE(HasText(switchboard, "Filter"));
    EXPECT_FALSE(HasText(Lines(out / "MacroCode.bas"), "CallByName frmSwitchboard"));
    // The tab control's Change runs from the tabbed dialog's Click.
    const auto customers = Lines(out / "frmCustomers.frm");
    EXPECT_TRUE(HasLine(customers, "Private Sub tabDetails_Click(PreviousTab As Integer)"));
    EXPECT_TRUE(HasLine(customers, "    Call tabDetails_Change"));
    Vb6Check(out);
}

TEST(ConvertedCode, NoDoCmdLeftInTheCorpusApplication) {
    const fs::path source = fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source";
    PV_NEED_CORPUS(source);
    const fs::path out = Convert(source, "sportsadmin");
    EXPECT_EQ(DoCmdLeft(out), std::vector<std::string>{});
    // The button About is AboutA beside the form About: the label's Click calls it by that name.
    EXPECT_TRUE(HasLine(Lines(out / "Main_Menu.frm"), "    AboutA_Click"));
    Vb6Check(out);
}

}  // namespace

// The untranslated-code page names the written file of every module, whatever its name (a blank,
// a leading "_" or "~"), and declares the run's code page, in which it is written.
TEST(ConvertedCode, TheUntranslatedCodePageNamesEveryModulesFileInTheRunsCodePage) {
    const fs::path out = Convert(fs::path(PV_TEST_DIR) / "pages", "pages", "--codepage 1251");
    std::ifstream in(out / "analysis" / "rptUntranslatedCode.html", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string page = ss.str();
    EXPECT_NE(page.find("<meta charset=\"windows-1251\">"), std::string::npos) << page.substr(0, 300);
    for (const char* module : {"_Startup", "Event Routines", "~Tools"}) {
        SCOPED_TRACE(module);
        const std::string file = std::string(module) + ".bas";
        ASSERT_TRUE(fs::exists(out / file));
        // The row names the file and the line there, which holds the marked Access line.
        const std::string row = "<tr><td>" + std::string(module) + "</td><td>" + file + "</td><td>";
        const auto at = page.find(row);
        ASSERT_NE(at, std::string::npos) << page;
        const int line = std::atoi(page.c_str() + at + row.size());
        const auto lines = Lines(out / file);
        ASSERT_GT(line, 0);
        ASSERT_LE(line, static_cast<int>(lines.size()));
        EXPECT_NE(lines[static_cast<std::size_t>(line - 1)].find("DoCmd.SetWarnings False"),
                  std::string::npos);
    }
    // Cyrillic text stands in the page as code page 1251 bytes ("тихо"), as it declares.
    EXPECT_NE(page.find("\xF2\xE8\xF5\xEE"), std::string::npos);
}

// The cells of the untranslated-code page's rows for one module, as text (entities decoded).
static std::vector<std::vector<std::string>> PageRows(const std::string& page, const std::string& module) {
    std::vector<std::vector<std::string>> rows;
    const std::string start = "<tr><td>" + module + "</td>";
    for (auto at = page.find(start); at != std::string::npos; at = page.find(start, at + 1)) {
        const auto end = page.find("</tr>", at);
        std::vector<std::string> cells;
        for (auto c = page.find("<td>", at); c != std::string::npos && c < end;
             c = page.find("<td>", c + 1)) {
            std::string cell = page.substr(c + 4, page.find("</td>", c) - c - 4);
            for (const auto& [entity, ch] : std::vector<std::pair<std::string, std::string>>{
                     {"&quot;", "\""}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
                for (auto e = cell.find(entity); e != std::string::npos; e = cell.find(entity, e + 1))
                    cell.replace(e, entity.size(), ch);
            cells.push_back(cell);
        }
        rows.push_back(cells);
    }
    return rows;
}

// "Line in the Access module" of a module's row is the line of the module as Access numbers it
// (the first line of a statement continued over several), whatever lines the translation added.
TEST(ConvertedCode, TheUntranslatedCodePageGivesTheModulesOwnLineNumbers) {
    const fs::path src = fs::path(PV_TEST_DIR) / "pages";
    const fs::path out = Convert(src, "pages-lines", "--codepage 1251");
    std::ifstream in(out / "analysis" / "rptUntranslatedCode.html", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The column's head says what each kind of object counts.
    EXPECT_NE(
        ss.str().find(
            "<th>Line in Access (module: its line; macro: its row; form, report: line of its code)</th>"),
        std::string::npos);
    const auto rows = PageRows(ss.str(), "basLines");
    const auto access = Lines(src / "modules" / "basLines.bas");
    struct Case {
        const char* code;
        int line;
    };
    for (const Case& c :
         {Case{"DoCmd.OpenForm \"frmA\", acNormal, , \"ID=1\"", 5}, Case{"DoCmd.SetWarnings False", 6},
          Case{"DoCmd.SetWarnings True", 9}, Case{"DoCmd.OpenReport \"rptA\", acViewPreview", 10}}) {
        SCOPED_TRACE(c.code);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const auto& r) { return r.size() > 5 && r[4] == c.code; });
        ASSERT_NE(row, rows.end()) << ss.str();
        EXPECT_EQ((*row)[5], std::to_string(c.line));
    }
    // A row of the macro module names the row of the macro its line comes from, whether the
    // macro converter or the translator logged it.
    const auto macroRows = PageRows(ss.str(), "MacroCode");
    for (const Case& c : {Case{"DoCmd.OpenForm \"frmA\"", 2}, Case{"AddMenu \"Main\"", 3},
                          Case{"DoCmd.SetWarnings False", 4}}) {
        SCOPED_TRACE(c.code);
        const auto row = std::find_if(macroRows.begin(), macroRows.end(), [&](const auto& r) {
            return r.size() > 5 && r[4].rfind(c.code, 0) == 0;
        });
        ASSERT_NE(row, macroRows.end()) << ss.str();
        EXPECT_EQ((*row)[5], std::to_string(c.line));
    }
    // "Written as" is what the written line holds ahead of its marker: nothing for a line that a
    // later rule commented out whole (the If around the OpenForm).
    const auto written = Lines(out / "basLines.bas");
    for (const auto& r : rows) {
        ASSERT_GT(r.size(), 6u);
        SCOPED_TRACE(r[4]);
        const int there = std::atoi(r[2].c_str());
        ASSERT_GT(there, 0);
        ASSERT_LE(there, static_cast<int>(written.size()));
        std::string code = written[static_cast<std::size_t>(there - 1)];
        code = code.substr(0, code.find("'PORTA "));
        code.erase(0, code.find_first_not_of(" \t"));
        code.erase(code.find_last_not_of(" \t") + 1);
        EXPECT_EQ(r[6], code);
    }
    // A continued statement commented out names the written line where it starts.
    const auto continued = std::find_if(rows.begin(), rows.end(), [](const auto& r) {
        return r.size() > 5 && r[4].rfind("s = \"Access \" & Format(Application.Version", 0) == 0;
    });
    ASSERT_NE(continued, rows.end()) << ss.str();
    const int start = std::atoi((*continued)[2].c_str());
    ASSERT_GT(start, 0);
    ASSERT_LT(start, static_cast<int>(written.size()));
    EXPECT_NE(written[static_cast<std::size_t>(start - 1)].find(
                  "'PORTA s = \"Access \" & Format(Application.Version, \"0.0\") & _"),
              std::string::npos)
        << written[static_cast<std::size_t>(start - 1)];
    // Every row of the module, the continued statement too, names a line that its text holds.
    for (const auto& r : rows) {
        ASSERT_GT(r.size(), 5u);
        SCOPED_TRACE(r[4]);
        const int line = std::atoi(r[5].c_str());
        ASSERT_GT(line, 0);
        ASSERT_LE(line, static_cast<int>(access.size()));
        std::string text = access[static_cast<std::size_t>(line - 1)];
        text.erase(0, text.find_first_not_of(' '));
        while (!text.empty() && (text.back() == '_' || text.back() == ' ' || text.back() == '\r'))
            text.pop_back();
        EXPECT_NE(r[4].find(text), std::string::npos);
    }
}

// A form's row names the line of the form's code as Access shows it (line 1: the first line after
// the export's Attribute lines), though the form file holds the layout and lines the conversion
// added; a subform's code inlined in its host's file names the subform's line.
// The summary's project line counts what the saved project lists, line by line of the .vbp:
// "(15 components: 8 forms, 3 modules, 1 class, 3 designers)".
TEST(ConvertedCode, TheSummaryCountsTheComponentsTheProjectLists) {
    struct App {
        fs::path source;
        std::string name, options;
    };
    const App apps[] = {
        {fs::path(PV_SOURCE_DIR) / "examples", "sample-counts", ""},
        {fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source", "sportsadmin-counts", ""},
        {fs::path(PV_CORPUS_DIR) / "strings" / "Strings.mdb", "strings-counts", "--codepage 1251"}};
    for (const App& app : apps) {
        if (!fs::exists(app.source)) continue;
        SCOPED_TRACE(app.name);
        const fs::path out = Convert(app.source, app.name, app.options);
        std::string line;
        std::ifstream summary(out.parent_path() / "stdout.txt");
        for (std::string l; std::getline(summary, l);)
            if (l.rfind("  project:  ", 0) == 0) line = l;
        const std::size_t open = line.find(" (");
        ASSERT_NE(open, std::string::npos) << line;
        const std::string vbp = line.substr(12, open - 12);
        int forms = 0, modules = 0, classes = 0, designers = 0;
        for (const auto& l : Lines(out / vbp)) {
            forms += l.rfind("Form=", 0) == 0;
            modules += l.rfind("Module=", 0) == 0;
            classes += l.rfind("Class=", 0) == 0;
            designers += l.rfind("Designer=", 0) == 0;
        }
        auto counted = [](int n, const std::string& one, const std::string& many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        };
        EXPECT_EQ(line.substr(open),
                  " (" + counted(forms + modules + classes + designers, "component", "components") + ": " +
                      counted(forms, "form", "forms") + ", " + counted(modules, "module", "modules") + ", " +
                      counted(classes, "class", "classes") + ", " +
                      counted(designers, "designer", "designers") + ")");
        EXPECT_GT(forms, 0);
    }
}

TEST(ConvertedCode, TheUntranslatedCodePageGivesTheFormsOwnLineNumbers) {
    const fs::path src = fs::path(PV_SOURCE_DIR) / "examples";
    const fs::path out = Convert(src, "examples-lines");
    std::ifstream in(out / "analysis" / "rptUntranslatedCode.html", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The code of a form's export, numbered as Access numbers it.
    auto accessCode = [&](const std::string& form) {
        const auto all = Lines(src / "forms" / (form + ".bas"));
        std::vector<std::string> code;
        auto at = std::find(all.begin(), all.end(), "CodeBehindForm");
        if (at != all.end()) ++at;
        while (at != all.end() && at->rfind("Attribute VB_", 0) == 0) ++at;
        code.assign(at, all.end());
        return code;
    };
    struct Case {
        const char* module;  // the row's module
        const char* code;    // the start of the row's code line
        const char* form;    // the form whose code holds the line
        int line;
        const char* held;      // what that line of the export holds
        const char* lineCell;  // the line's cell: the line, and the inlined subform's module
    };
    for (const Case& c :
         {Case{"frmSwitchboard", "Me.Caption = ", "frmSwitchboard", 5, "Me.Caption = ", "5"},
          Case{"frmSwitchboard", "DoCmd.OpenForm \"frmOrderMonitor\"", "frmSwitchboard", 11,
               "DoCmd.OpenForm \"frmOrderMonitor\"", "11"},
          Case{"frmCustomers", "Me.sfrOrders.Form.AllowAdditions", "frmCustomers", 15,
               ".Form.AllowAdditions =", "15"},
          // The subform's code inlined into its host: its own text and line, the subform named.
          Case{"frmCustomers", "Me.Parent!sfrLines.Form.Filter =", "sfrmOrders", 5,
               "sfrLines.Form.Filter =", "5 (sfrmOrders)"},
          Case{"frmCustomers", "Me.Parent!sfrLines.Form.FilterOn", "sfrmOrders", 6,
               "sfrLines.Form.FilterOn =", "6 (sfrmOrders)"},
          Case{"sfrmOrders", "Me.Parent!sfrLines.Form.Filter =", "sfrmOrders", 5,
               "sfrLines.Form.Filter =", "5"},
          Case{"sfrmOrders", "Me.Parent!sfrLines.Form.FilterOn", "sfrmOrders", 6,
               "sfrLines.Form.FilterOn =", "6"}}) {
        SCOPED_TRACE(std::string(c.module) + ": " + c.code);
        const auto rows = PageRows(ss.str(), c.module);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
            return r.size() > 5 && r[4].rfind(c.code, 0) == 0;
        });
        ASSERT_NE(row, rows.end()) << ss.str();
        EXPECT_EQ((*row)[5], c.lineCell);
        const auto code = accessCode(c.form);
        ASSERT_LE(c.line, static_cast<int>(code.size()));
        EXPECT_NE(code[static_cast<std::size_t>(c.line - 1)].find(c.held), std::string::npos);
    }
    // Every row of an inlined subform's line holds the text found at that line of that form's code.
    int inlined = 0;
    for (const auto& entry : fs::directory_iterator(src / "forms")) {
        const std::string form = entry.path().stem().string();
        for (const auto& r : PageRows(ss.str(), form)) {
            const auto open = r.size() > 5 ? r[5].find(" (") : std::string::npos;
            if (open == std::string::npos) continue;
            ++inlined;
            const std::string named = r[5].substr(open + 2, r[5].size() - open - 3);
            const auto code = accessCode(named);
            const std::size_t line = std::stoul(r[5].substr(0, open));
            ASSERT_LE(line, code.size()) << form << ": " << r[5];
            const std::string held = code[line - 1].substr(code[line - 1].find_first_not_of(' '));
            EXPECT_EQ(held.rfind(r[4].substr(0, 20), 0), 0u) << form << ": " << r[4] << " / " << held;
        }
    }
    EXPECT_GE(inlined, 2);
}

TEST(ConvertedCode, OneNamePerFormAcrossItsFiles) {
    // "_frmB" and "frmB" clean to one identifier; "2nd Form" starts with a digit.
    const fs::path out = Convert(fs::path(PV_TEST_DIR) / "names", "names");
    struct Case {
        const char* file;
        const char* name;
    };
    for (const Case& c :
         {Case{"frmB.frm", "frmB"}, Case{"afrmB.frm", "afrmB"}, Case{"a2nd_Form.frm", "a2nd_Form"}}) {
        SCOPED_TRACE(c.file);
        const auto lines = Lines(out / c.file);
        EXPECT_TRUE(HasLine(lines, std::string("Begin VB.Form ") + c.name));
        EXPECT_TRUE(HasLine(lines, std::string("Attribute VB_Name = \"") + c.name + "\""));
    }
    // One statistics row per form, under its VB name: the controls and the code together.
    const ProcessRun stats =
        RunShell("sqlite3 '" + (out.parent_path() / "home" / "porta.mdb").string() +
                 "' \"SELECT ModuleName || ' ' || (CtlCount > 0) || ' ' || (TotalLines > 0) FROM tblStats "
                 "WHERE ModuleName LIKE '%frmB' OR ModuleName LIKE '%2nd%' ORDER BY ModuleName\"");
    EXPECT_EQ(stats.out, "a2nd_Form 1 1\nafrmB 1 1\nfrmB 1 1\n");
    EXPECT_TRUE(HasText(Lines(out / "afrmB.frm"), "underscore B"));
    EXPECT_TRUE(HasText(Lines(out / "frmB.frm"), "plain B"));
    const auto support = Lines(out / "PortaConversionCode.bas");
    EXPECT_TRUE(HasLine(support, "        Case \"2nd Form\": Set GetFormFromName = a2nd_Form"));
    EXPECT_TRUE(HasLine(support, "        Case \"_frmB\": Set GetFormFromName = afrmB"));
    EXPECT_TRUE(HasLine(support, "        Case \"frmB\": Set GetFormFromName = frmB"));
    // The data control, the bound control and the filter procedures agree on one name.
    const auto second = Lines(out / "a2nd_Form.frm");
    EXPECT_TRUE(HasText(second, "Begin MSAdodcLib.Adodc data2nd_Form"));
    EXPECT_TRUE(HasText(second, "DataSource =\"data2nd_Form\""));
    EXPECT_TRUE(HasLine(second, "    data2nd_Form.RecordSource = sSource"));
    EXPECT_TRUE(HasLine(second, "    afrmB.Caption = \"x\""));
    // A control named like a keyword is renamed, and its code follows.
    EXPECT_TRUE(HasText(second, "Begin VB.TextBox DateA"));
    EXPECT_TRUE(HasText(second, "Private Sub DateA_AfterUpdate()"));
    EXPECT_TRUE(HasText(second, "If IsNull(Me.DateA) Then Me.DateA = Date"));
    const auto module = Lines(out / "basNames.bas");
    EXPECT_TRUE(HasText(module, "a2nd_Form.Show"));
    EXPECT_TRUE(HasLine(module, "    frmB.Caption = \"y\""));
    // The database references ADO 2.8: the project references that one ADO library only.
    int ado = 0;
    for (const auto& l : Lines(out / "names.vbp"))
        if (l.find("ActiveX Data Objects") != std::string::npos) ++ado;
    EXPECT_EQ(ado, 1);
    EXPECT_TRUE(HasText(Lines(out / "names.vbp"), "{2A75196C-D9EB-4129-B803-931327F72D5C}#2.8#0"));
    // A custom control of a mapped class is written as its VB control; an unmapped one is
    // counted as not carried over.
    EXPECT_TRUE(HasText(Lines(out / "frmB.frm"), "Begin MSACAL.Calendar ocxCalendar"));
    EXPECT_TRUE(
        HasText(Lines(out / "names.vbp"), "Object={8E27C92E-1264-101C-8A2F-040224009C02}#7.0#0; MSCAL.OCX"));
    // The summary counts the controls a form file lacks, by form.
    EXPECT_TRUE(HasText(Lines(out.parent_path() / "stdout.txt"),
                        "controls not written: 1 (see the log): \"frmB\" 1"));
    Vb6Check(out);
}

namespace {

// Expressions and members of a small export (../exprfaults) that the converted code must keep
// compilable: the lines each becomes, no line longer than VB reads, and one ADO reference.
TEST(ConvertedCode, ExpressionsWithMeTimersAndLongCaptions) {
    const fs::path out = Convert(fs::path(PV_TEST_DIR) / "exprfaults", "exprfaults");
    // A form bound to a linked table: its fields in an OpenForm's arguments as in any statement.
    const auto order = Lines(out / "frmOrder.frm");
    EXPECT_TRUE(HasLine(order, "    MsgBox \"Order \" & datfrmOrder.Recordset!ID"));
    EXPECT_TRUE(HasLine(order, "    frmDetail.OpenHandOver \"ID = \" & datfrmOrder.Recordset!ID, -1"));
    EXPECT_TRUE(HasLine(order, "    CallByName frmDetail, \"OpenArgs\", VbLet, datfrmOrder.Recordset!ID"));
    EXPECT_TRUE(HasLine(order, "    CallByName frmDetail, \"OpenArgs\", VbLet, Me.Price"));
    // Calculated controls: IsNull, the renamed box by its new name, a standard combo's Text.
    const auto calc = Lines(out / "frmCalc.frm");
    struct Row {
        const char* line;
    };
    for (const Row& row : {
             Row{"    txtReq.text = IIf(IsNull(CustName),\"*\",\"\")"},
             Row{"    txtHave.text = IIf(Not IsNull(Trim(CustName)) And A2wkQty>0,\"yes\",\"no\")"},
             Row{"    txtRatio.text = IIf(A2wkQty<>0,datfrmCalc.Recordset!Price/A2wkQty,0)"},
             Row{"    cboLine.Text = \"____\""},
         })
        EXPECT_TRUE(HasLine(calc, row.line)) << row.line;
    // With Me: the members as Me's.
    const auto with = Lines(out / "frmWith.frm");
    for (const Row& row : {
             Row{"        Me.Height = Me.Height - Me.ScaleHeight + (Me.ScaleHeight - 100)"},
             Row{"        Me.Width = Me.Width - Me.ScaleWidth + (4000) ' wide enough"},
             Row{"        l = Me.Left + Me.Top"},
             Row{"        .Caption = \"Orders \" & datfrmWith.Recordset!Qty"},
             Row{"        With Me.txtQty"},
             Row{"            .Left = 100"},
             Row{"        Me.txtQty.Text = Me.ScaleWidth"},
             Row{"    If Me.ScaleHeight > 0 Then Me.Caption = \"x\""},
         })
        EXPECT_TRUE(HasLine(with, row.line)) << row.line;
    EXPECT_TRUE(HasText(with, "'PORTA Me.Detail.Height = 2000"));
    // The timer, another form's class name, in form and module code.
    const auto timer = Lines(out / "frmTimer.frm");
    EXPECT_TRUE(HasLine(timer, "    Me.Timer1.Interval = 500"));
    EXPECT_TRUE(HasLine(timer, "    Me.Timer1.Interval = 0"));
    EXPECT_TRUE(HasLine(timer, "    frmOther.DoThing"));
    EXPECT_TRUE(HasLine(timer, "    Call frmOther.DoThing"));
    const auto calls = Lines(out / "basCalls.bas");
    EXPECT_TRUE(HasLine(calls, "    frmOther.DoThing"));
    EXPECT_TRUE(HasLine(calls, "    Dim f As frmOther"));
    EXPECT_TRUE(HasLine(calls, "    Set f = New frmOther"));
    // Captions of 960 to 1,020 characters before a line break: every line within VB's limit,
    // each caption set whole.
    for (const auto& entry : fs::directory_iterator(out)) {
        if (entry.path().extension() != ".frm" && entry.path().extension() != ".bas") continue;
        for (const auto& l : Lines(entry.path()))
            EXPECT_LE(l.size(), 1023u) << entry.path().filename() << ": " << l.substr(0, 60);
    }
    for (int n : {960, 980, 1000, 1010, 1020}) {
        const std::string label = "Me.lblNote" + std::to_string(n) + ".Caption = ";
        std::string joined;
        bool inside = false;
        for (const auto& l : timer) {
            if (!inside && l.find(label) == std::string::npos) continue;
            inside = true;
            joined += l;
            if (l.size() < 2 || l.compare(l.size() - 2, 2, " _") != 0) break;
        }
        EXPECT_TRUE(joined.find("last line\"") != std::string::npos) << n;
        // One "w" a word, wherever the statement's pieces are cut.
        EXPECT_EQ(std::count(joined.begin(), joined.end(), 'w'), n / 5) << n;
    }
    // ADO 2.7 named by the export: the one ADODB reference of the project.
    std::size_t ado = 0;
    for (const auto& l : Lines(out / "exprfaults.vbp"))
        if (l.find("ActiveX Data Objects") != std::string::npos) ++ado;
    EXPECT_EQ(ado, 1u);
    EXPECT_TRUE(HasText(Lines(out / "exprfaults.vbp"),
                        "Reference=*\\G{EF53050B-882E-4776-B643-EDA472E8E3F2}#2.7#0#"));
    EXPECT_EQ(Vb6LoadErrors(out), std::vector<std::string>{});
    Vb6Check(out);
}

}  // namespace
