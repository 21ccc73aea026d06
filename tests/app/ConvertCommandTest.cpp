// portavex convert, run as a program: the small fixture end to end, a second run into the same
// folder, --help, and the bad inputs that must end with a clear message and exit status 1 or 2.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CommandRun.h"
#include "Corpus.h"

namespace fs = std::filesystem;

namespace {

using ConvertCommand = pvtest::CommandTest;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

}  // namespace

TEST_F(ConvertCommand, ConvertsTheFixtureIntoAProjectAndKeepsTheUsersFiles) {
    fs::path out = dir_ / "Shop";
    fs::create_directories(out);
    std::ofstream(out / "notes.txt") << "my notes";

    RunResult r = run({"convert", fixture(), "--out", out.string()});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    // A run that did not ask about security checking is not told about it.
    EXPECT_FALSE(contains(r.out + r.err, "disable the translator's ability to open secured databases"));
    for (const char* f :
         {"Orders.frm", "Customers.frm", "My Module.bas", "MacroCode.bas", "PortaConversionCode.bas",
          "MDIParent.frm", "Shop.vbp", "portavex.log", "notes.txt"})
        EXPECT_TRUE(fs::exists(out / f)) << f;
    EXPECT_EQ(readFile(out / "notes.txt"), "my notes");
    EXPECT_FALSE(fs::exists(out / "MODU_My Module.txt"));
    EXPECT_FALSE(fs::exists(out / "form_Orders.frm"));

    std::string vbp = readFile(out / "Shop.vbp");
    EXPECT_TRUE(vbp.rfind("Type=Exe\r\n", 0) == 0) << vbp;
    for (const char* line : {"Form=Orders.frm\r\n", "Form=Customers.frm\r\n", "Form=MDIParent.frm\r\n",
                             "Module=MacroCode; MacroCode.bas\r\n", "; My Module.bas\r\n",
                             "Module=PortaConversionCode; PortaConversionCode.bas\r\n",
                             "Startup=\"Sub Main\"\r\n", "Name=\"Shop\"\r\n", "ExeName32=\"Shop.exe\"\r\n",
                             "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n",
                             "Reference=*\\G{00000205-0000-0010-8000-00AA006D2EA4}#2.5#0#"})
        EXPECT_TRUE(contains(vbp, line)) << line << "\n" << vbp;
    // Every file the project lists is there.
    std::istringstream lines(vbp);
    for (std::string l; std::getline(lines, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        std::string file;
        if (l.rfind("Form=", 0) == 0)
            file = l.substr(5);
        else if (l.rfind("Module=", 0) == 0)
            file = l.substr(l.find("; ") + 2);
        if (!file.empty()) {
            EXPECT_TRUE(fs::exists(out / file)) << file;
        }
    }

    std::string support = readFile(out / "PortaConversionCode.bas");
    EXPECT_TRUE(contains(support, "        Case \"Customers\": Set GetFormFromName = Customers\r\n"));
    EXPECT_TRUE(contains(support, "        Case \"Orders\": Set GetFormFromName = Orders\r\n"));
    EXPECT_TRUE(
        contains(support, "    MDIParent.Show\r\n    Call Autoexec\r\n    Customers.Show\r\nEnd Sub\r\n"))
        << support;
    EXPECT_TRUE(fs::exists(out / "analysis"));
    EXPECT_FALSE(fs::is_empty(out / "analysis"));
    EXPECT_TRUE(contains(r.out, "Converted Shop into")) << r.out;

    // A second run into the same folder replaces the earlier conversion's files only with
    // consent: without --yes (and no terminal to ask on) it ends before writing anything.
    std::ofstream(out / "My Module.bas", std::ios::binary) << "' my hand edits\r\n";
    const std::string earlierLog = readFile(out / "portavex.log");
    for (const char* answer : {"", "--no"}) {
        std::vector<std::string> args = {"convert", fixture(), "--out", out.string(), "--quiet"};
        if (*answer) args.push_back(answer);
        RunResult refused = run(args);
        EXPECT_EQ(refused.status, 1) << answer;
        EXPECT_TRUE(
            contains(refused.err, "files of an earlier conversion would be replaced; `--yes` replaces them"))
            << refused.err;
        EXPECT_EQ(readFile(out / "My Module.bas"), "' my hand edits\r\n");
        EXPECT_EQ(readFile(out / "portavex.log"), earlierLog);
    }
    // With --yes the project is replaced, the user's file kept, and ADO 2.5 referred to once.
    RunResult again = run({"convert", fixture(), "--out", out.string(), "--quiet", "--yes"});
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(readFile(out / "notes.txt"), "my notes");
    std::string vbp2 = readFile(out / "Shop.vbp");
    EXPECT_EQ(vbp2.find("{00000205-0000-0010-8000-00AA006D2EA4}"),
              vbp2.rfind("{00000205-0000-0010-8000-00AA006D2EA4}"));
    EXPECT_EQ(again.out, "");
}

TEST_F(ConvertCommand, ConvertsIntoAnExistingProjectKeepingWhatTheUserDeclines) {
    fs::path out = dir_ / "Shop";
    ASSERT_EQ(run({"convert", fixture(), "--out", out.string(), "--quiet"}).status, 0);
    // Into the project just written: forms already in it are kept on the default answer, the
    // support module is not rewritten.
    std::string before = readFile(out / "Orders.frm");
    RunResult r = run({"convert", fixture(), "--out", out.string(), "--project", (out / "Shop.vbp").string(),
                       "--no-new-project", "--forms", "Orders", "--modules", "", "--reports", ""});
    EXPECT_EQ(r.status, 1) << r.out << r.err;  // every chosen object declined: nothing to convert
    EXPECT_TRUE(contains(r.err, "The form \"Orders\" already exists in the project.")) << r.err;
    EXPECT_TRUE(contains(r.err, "nothing to convert")) << r.err;
    EXPECT_EQ(readFile(out / "Orders.frm"), before);
    // With --yes the form is replaced in the same project.
    RunResult y =
        run({"convert", fixture(), "--out", out.string(), "--project", (out / "Shop.vbp").string(),
             "--no-new-project", "--forms", "Orders", "--modules", "", "--reports", "", "--yes", "--quiet"});
    EXPECT_EQ(y.status, 0) << y.out << y.err;
    std::string vbp = readFile(out / "Shop.vbp");
    EXPECT_TRUE(contains(vbp, "Form=Orders.frm\r\n")) << vbp;
    EXPECT_TRUE(contains(vbp, "Form=Customers.frm\r\n")) << vbp;
    EXPECT_EQ(vbp.find("Form=Orders.frm"), vbp.rfind("Form=Orders.frm"));
}

TEST_F(ConvertCommand, ConvertsTheSportsAdminCorpus) {
    fs::path corpus = fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source";
    PV_NEED_CORPUS(corpus);
    fs::path out = dir_ / "Sports";
    fs::create_directories(out);
    std::ofstream(out / "notes.txt") << "keep me";
    RunResult r = run({"convert", corpus.string(), "--out", out.string(), "--quiet"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readFile(out / "notes.txt"), "keep me");
    // One file per chosen form and module.
    int forms = 0, modules = 0;
    for (const auto& e : fs::directory_iterator(corpus / "forms")) forms += e.is_regular_file();
    for (const auto& e : fs::directory_iterator(corpus / "modules")) modules += e.is_regular_file();
    int frm = 0, bas = 0;
    for (const auto& e : fs::directory_iterator(out)) {
        frm += e.path().extension() == ".frm";
        bas += e.path().extension() == ".bas";
    }
    EXPECT_EQ(frm, forms + 1);    // and MDIParent.frm
    EXPECT_EQ(bas, modules + 2);  // and MacroCode.bas, PortaConversionCode.bas
    // The untranslated-code page: each row's reason in words, and the line as the file holds it.
    const std::string page = readFile(out / "analysis" / "rptUntranslatedCode.html");
    EXPECT_TRUE(contains(page, "<td>Setup_Carnival.Show</td>"));
    EXPECT_FALSE(contains(page, "<td>Setup Carnival.Show</td>"));
    EXPECT_TRUE(contains(page, "<td>7: possibly converted: "));
    EXPECT_TRUE(contains(page,
                         "a DoCmd action with no translation, an Application member other than the two "
                         "translated, a GoToPage that names no page"));
}

// Data Widgets 2.0 has no OLE DB controls and a run always uses ADO: its lists and combos are
// written with Data Widgets 3.0, and the log says so.
TEST_F(ConvertCommand, SheridanWidgets2ListsBecomeWidgets3UnderAdo) {
    fs::path out = dir_ / "Sample";
    RunResult r =
        run({"convert", std::string(PV_SOURCE_DIR) + "/examples", "--out", out.string(), "--list-type",
             "sheridan2", "--combo-type", "sheridan2", "--no-standard-controls", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = readFile(out / "portavex.log");
    for (const char* note :
         {"list boxes written with Sheridan Data Widgets 3.0: Data Widgets 2.0 has no OLE DB grid",
          "combo boxes written with Sheridan Data Widgets 3.0: Data Widgets 2.0 has no OLE DB combo"})
        EXPECT_TRUE(contains(log, note)) << log;
    const std::string frm = readFile(out / "frmCustomers.frm");
    EXPECT_TRUE(contains(frm, "Object=\"{4A4AA691-3E6F-11D2-822F-00104B9E07A1}#3.0#0\"; \"ssdw3bo.ocx\""))
        << frm;
    EXPECT_FALSE(contains(frm, "SSDATB32")) << frm;
    EXPECT_TRUE(contains(frm, "Begin SSDataWidgets_B_OLEDB.SSOleDBCombo ")) << frm;
    EXPECT_TRUE(contains(frm, "Begin SSDataWidgets_B_OLEDB.SSOleDBGrid ")) << frm;
    EXPECT_FALSE(contains(frm, "Begin VB.ListBox ")) << frm;
    EXPECT_FALSE(contains(frm, "Begin VB.ComboBox ")) << frm;
}

TEST_F(ConvertCommand, HelpListsEveryOptionWithItsDefault) {
    RunResult r = run({"convert", "--help"});
    ASSERT_EQ(r.status, 0);
    for (const char* opt : {"--out",          "--list-type",   "--combo-type",     "--list-bound",
                            "--combo-bound",  "--mdi",         "--relative-paths", "--standard-controls",
                            "--date-pickers", "--option-sets", "--macros",         "--new-project",
                            "--security-off", "--workgroup",   "--user",           "--password-file",
                            "--password-env", "--ado-connect", "--forms",          "--reports",
                            "--modules",      "--analysis",    "--settings",       "--project",
                            "--target-path",  "--codepage",    "--db-name",        "--export",
                            "--yes",          "--no",          "--quiet"})
        EXPECT_TRUE(contains(r.out, opt)) << opt;
    EXPECT_TRUE(contains(r.out, "listview"));
    EXPECT_TRUE(contains(r.out, "default"));
}

TEST_F(ConvertCommand, BadInputEndsWithAClearMessage) {
    fs::path notExport = dir_ / "empty";
    fs::create_directories(notExport);
    fs::path noForms = dir_ / "NoForms.src";
    fs::create_directories(noForms / "modules");
    fs::copy_file(fixture() + "/modules/My Module.bas", noForms / "modules" / "My Module.bas");
    fs::path noObjects = dir_ / "Tables.src";
    fs::create_directories(noObjects / "tbldef");
    fs::copy_file(fixture() + "/tbldef/Orders.sql", noObjects / "tbldef" / "Orders.sql");
    std::ofstream(dir_ / "afile") << "x";
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const std::string out = (dir_ / "out").string();
    const Case cases[] = {
        {{"convert", (dir_ / "missing").string(), "--out", out}, 1, "does not exist"},
        {{"convert", notExport.string(), "--out", out}, 1, "cannot read"},
        {{"convert", fixture(), "--out", (dir_ / "afile" / "sub").string()}, 1, "output folder"},
        // An object the source lacks is a wrong argument, as an unknown analysis page.
        {{"convert", fixture(), "--out", out, "--forms", "Orders,Invoices"}, 2, "no form named \"Invoices\""},
        {{"convert", fixture(), "--out", out, "--modules", "Nope"}, 2, "no module named \"Nope\""},
        {{"convert", noObjects.string(), "--out", out}, 1, "holds no forms, reports or modules"},
        {{"convert", fixture(), "--list-type", "combo"}, 2, "list-type"},
        {{"convert", fixture(), "--bogus"}, 2, "bogus"},
        {{"convert"}, 2, "SOURCE"},
        {{"frobnicate"}, 2, "unknown command"},
    };
    for (const auto& c : cases) {
        RunResult r = run(c.args);
        std::string all = c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : "");
        EXPECT_EQ(r.status, c.status) << all << "\n" << r.out << r.err;
        EXPECT_TRUE(contains(r.err, c.message)) << all << "\n" << r.err;
    }
    // Nothing was passed off as a converted project.
    EXPECT_FALSE(fs::exists(dir_ / "out" / "Shop.vbp"));

    // A source of modules alone is converted.
    RunResult modulesOnly = run({"convert", noForms.string(), "--out", (dir_ / "modules-only").string()});
    EXPECT_EQ(modulesOnly.status, 0) << modulesOnly.out << modulesOnly.err;
    EXPECT_TRUE(fs::exists(dir_ / "modules-only" / "My Module.bas"));
    EXPECT_TRUE(fs::exists(dir_ / "modules-only" / "NoForms.vbp"));
}

// The files below `folder` with their bytes.
static std::map<std::string, std::string> filesWithBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = readFile(e.path());
    return files;
}

// A folder that holds another application's project is refused before anything is written,
// whatever the answers; a rerun of that application there still replaces with --yes.
TEST_F(ConvertCommand, RefusesAFolderThatHoldsAnotherApplicationsProject) {
    fs::path corpus = fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source";
    PV_NEED_CORPUS(corpus);
    const std::string sample = std::string(PV_SOURCE_DIR) + "/examples";
    fs::path out = dir_ / "Out";
    ASSERT_EQ(run({"convert", sample, "--out", out.string(), "--quiet"}).status, 0);
    const auto before = filesWithBytes(out);
    ASSERT_TRUE(before.count("examples.vbp"));

    for (const char* answer : {"--yes", "--no"}) {
        RunResult r = run({"convert", corpus.string(), "--out", out.string(), answer});
        EXPECT_EQ(r.status, 1) << answer << "\n" << r.err;
        EXPECT_TRUE(contains(r.err, "portavex: " + out.string() +
                                        " holds the project examples.vbp; converting sportsadmin there would "
                                        "replace "))
            << r.err;
        EXPECT_TRUE(contains(r.err, "MacroCode.bas")) << r.err;
        EXPECT_TRUE(contains(r.err, "PortaConversionCode.bas")) << r.err;
        EXPECT_TRUE(contains(r.err, " of it; choose another folder")) << r.err;
        EXPECT_EQ(filesWithBytes(out), before) << answer;  // the log included
    }
    // The same application again: asked as before, and --yes replaces.
    RunResult again = run({"convert", sample, "--out", out.string(), "--yes", "--quiet"});
    EXPECT_EQ(again.status, 0) << again.err;
    // A project that shares no file with the run is no obstacle.
    fs::path other = dir_ / "Other";
    fs::create_directories(other);
    std::ofstream(other / "Mine.vbp") << "Type=Exe\r\nForm=MyOwn.frm\r\nModule=Helpers; Helpers.bas\r\n";
    std::ofstream(other / "MyOwn.frm") << "VERSION 5.00\r\n";
    std::ofstream(other / "Helpers.bas") << "Attribute VB_Name = \"Helpers\"\r\n";
    RunResult beside = run({"convert", sample, "--out", other.string(), "--quiet"});
    EXPECT_EQ(beside.status, 0) << beside.err;
    EXPECT_EQ(readFile(other / "MyOwn.frm"), "VERSION 5.00\r\n");
}

// A file the run would write that no project file of the folder lists is the user's: refused
// before anything is written, --yes or not, naming it; the program's side files and files the
// run does not write are no obstacle, and stay as they were.
TEST_F(ConvertCommand, NeverReplacesAFileNoProjectOfTheFolderLists) {
    const std::string sample = std::string(PV_SOURCE_DIR) + "/examples";
    struct Case {
        std::vector<std::string> files;  // hand-written files in the folder
        const char* refused;             // the files the message names; "" when the run goes ahead
    } cases[] = {
        {{"basOrders.bas"},
         "a file that no project file there lists: basOrders.bas; converting examples "
         "there would replace it; choose another folder"},
        {{"MacroCode.bas", "frmCustomers.frm", "notes.txt"},
         "files that no project file there lists: frmCustomers.frm, MacroCode.bas; converting examples "
         "there would replace them"},
        // The report designers with their binary files, and a continuous subform's user control.
        {{"rptOrdersByCustomer.dsr", "srptOrderLines.dsx"},
         "files that no project file there lists: rptOrdersByCustomer.dsr, srptOrderLines.dsx; converting "
         "examples there would replace them"},
        {{"rptEnvironment.dsr"}, "a file that no project file there lists: rptEnvironment.dsr;"},
        {{"cfsfrmOrders.ctl", "cfsfrmOrderHistory.ctx"},
         "files that no project file there lists: cfsfrmOrderHistory.ctx, cfsfrmOrders.ctl;"},
        // Another project lists it: refused as that project's file.
        {{"Mine.vbp", "basOrders.bas"}, "holds the project Mine.vbp"},
        // The program's side files and other files of the folder.
        {{"portavex.log", "_Startup.txt", "examples_queries.sql", "README.md"}, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        fs::path out = dir_ / ("Foreign" + std::to_string(n++));
        fs::create_directories(out);
        for (const auto& f : c.files)
            std::ofstream(out / f) << (f == "Mine.vbp" ? "Type=Exe\r\nModule=basOrders; basOrders.bas\r\n"
                                                       : "mine\r\n");
        const auto before = filesWithBytes(out);
        RunResult r = run({"convert", sample, "--out", out.string(), "--yes", "--quiet"});
        SCOPED_TRACE(out.string() + "\n" + r.err);
        if (*c.refused) {
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(contains(r.err, c.refused));
            EXPECT_EQ(filesWithBytes(out), before);
        } else {
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(readFile(out / "README.md"), "mine\r\n");
            EXPECT_TRUE(fs::exists(out / "examples.vbp"));
        }
    }
}

// The earlier run's files of objects this run does not convert (removed from the source since,
// or not chosen) stay, and the summary names them as left from that run; the files of objects
// converted again, and the run's own components, are not named.
TEST_F(ConvertCommand, NamesTheFilesOfObjectsNotConvertedAgain) {
    struct Case {
        const char* name;
        std::vector<std::string> args;      // the second run's choice
        const char* removed;                // the form file deleted from the source, or ""
        std::vector<std::string> left;      // named as left
        std::vector<std::string> notNamed;  // converted again or the run's own
    } cases[] = {
        {"removed",
         {},
         "frmSwitchboard.bas",
         {"frmSwitchboard.frm"},
         {"frmCustomers.frm", "basOrders.bas", "PortaConversionCode.bas", "MDIParent.frm"}},
        {"not chosen",
         {"--forms", "frmCustomers", "--modules", "none", "--reports", "none"},
         "",
         {"frmSwitchboard.frm", "frmOrderMonitor.frm", "basOrders.bas", "clsOrder.cls",
          "rptOrdersByCustomer.dsr"},
         {"frmCustomers.frm", "PortaConversionCode.bas", "MDIParent.frm"}},
        // Into the earlier project itself: what it lists stays in it, nothing is left.
        {"into the project",
         {"--project", "@vbp", "--no-new-project", "--forms", "frmCustomers", "--modules", "none",
          "--reports", "none"},
         "",
         {},
         {"frmSwitchboard.frm", "frmOrderMonitor.frm", "basOrders.bas", "rptOrdersByCustomer.dsr"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path source = dir_ / c.name / "Shop" / "Source";
        fs::create_directories(source.parent_path());
        fs::copy(fs::path(PV_SOURCE_DIR) / "examples", source, fs::copy_options::recursive);
        const fs::path out = dir_ / c.name / "Out";
        RunResult first = run({"convert", source.string(), "--out", out.string(), "--quiet"});
        ASSERT_EQ(first.status, 0) << first.err;
        if (*c.removed) fs::remove(source / "forms" / c.removed);
        std::vector<std::string> args = {"convert", source.string(), "--out", out.string(), "--yes"};
        for (const auto& a : c.args) args.push_back(a == "@vbp" ? (out / "Shop.vbp").string() : a);
        RunResult again = run(args);
        ASSERT_EQ(again.status, 0) << again.err;
        std::string line;
        std::istringstream lines(again.out);
        for (std::string l; std::getline(lines, l);)
            if (l.find("left from an earlier run") != std::string::npos) line = l + " ";
        EXPECT_EQ(line.empty(), c.left.empty()) << again.out;
        for (const auto& f : c.left) {
            EXPECT_NE(line.find(" " + f + " "), std::string::npos) << f << "\n" << line;
            EXPECT_TRUE(fs::exists(out / f)) << f;  // kept
        }
        for (const auto& f : c.notNamed)
            EXPECT_EQ(line.find(" " + f + " "), std::string::npos) << f << "\n" << line;
    }
}

// A run that writes no analysis pages leaves none of an earlier run's; a partial run's pages
// name the objects they cover.
TEST_F(ConvertCommand, AnalysisPagesDescribeOnlyTheirOwnRun) {
    const std::string sample = std::string(PV_SOURCE_DIR) + "/examples";
    fs::path out = dir_ / "Out";
    ASSERT_EQ(run({"convert", sample, "--out", out.string(), "--quiet"}).status, 0);
    ASSERT_TRUE(fs::exists(out / "analysis" / "index.html"));
    ASSERT_TRUE(fs::exists(out / "analysis" / "rptUntranslatedCode.html"));

    // One page, for one form: the other pages go, and the run line names the form.
    RunResult one =
        run({"convert", sample, "--out", out.string(), "--yes", "--quiet", "--forms", "frmCustomers",
             "--reports", "none", "--modules", "none", "--analysis", "rptModuleStatistics"});
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_FALSE(fs::exists(out / "analysis" / "rptUntranslatedCode.html"));
    EXPECT_FALSE(fs::exists(out / "analysis" / "rptReportConversion.html"));
    const std::string page = readFile(out / "analysis" / "rptModuleStatistics.html");
    EXPECT_TRUE(contains(page, "1 of ")) << page.substr(0, 800);
    EXPECT_TRUE(contains(page, " forms (frmCustomers), 0 of ")) << page.substr(0, 800);
    EXPECT_TRUE(contains(readFile(out / "analysis" / "index.html"), "forms (frmCustomers)"));

    // None: no page of the earlier run is left; the user's own file there stays.
    std::ofstream(out / "analysis" / "notes.txt") << "mine";
    RunResult none =
        run({"convert", sample, "--out", out.string(), "--yes", "--quiet", "--analysis", "none"});
    ASSERT_EQ(none.status, 0) << none.err;
    for (const char* p :
         {"index.html", "rptModuleStatistics.html", "rptUntranslatedCode.html", "rptReportConversion.html"})
        EXPECT_FALSE(fs::exists(out / "analysis" / p)) << p;
    EXPECT_EQ(readFile(out / "analysis" / "notes.txt"), "mine");
    fs::remove(out / "analysis" / "notes.txt");
    RunResult empty =
        run({"convert", sample, "--out", out.string(), "--yes", "--quiet", "--analysis", "none"});
    ASSERT_EQ(empty.status, 0) << empty.err;
    EXPECT_FALSE(fs::exists(out / "analysis"));
    // The summary also ends the log.
    const std::string log = readFile(out / "portavex.log");
    EXPECT_TRUE(contains(log, "\nConverted examples into " + out.string())) << log;
}

// The messages of the command line: what went wrong, once, on standard error, starting with
// "portavex:".
TEST_F(ConvertCommand, MessagesSayWhatWentWrongOnce) {
    const std::string sample = std::string(PV_SOURCE_DIR) + "/examples";
    const std::string out = (dir_ / "out").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // the first line of standard error starts so
        std::string absent;
    };
    const std::string missing = (dir_ / "missing.mdb").string();
    std::ofstream(dir_ / "plain.txt") << "x";
    const std::string plain = (dir_ / "plain.txt").string();
    const Case cases[] = {
        {{"update-check"}, 1, "portavex: No update address is configured", ""},
        {{"convert", sample, "--bogus"}, 2, "portavex: ", "Run with --help"},
        {{"convert", sample, "--list-type", "combo"}, 2, "portavex: ", ""},
        {{"update-check", "--frob"}, 2, "portavex: ", ""},
        {{"convert", sample, "--out", out, "--forms", "nope"},
         2,
         "portavex: the source holds no form named \"nope\"",
         ""},
        {{"convert", sample, "--out", out, "--analysis", "foo"},
         2,
         "portavex: no analysis page named \"foo\"",
         ""},
        {{"convert", sample, "--out", out, "--analysis", "all,none"},
         2,
         "portavex: --analysis all,none: all and none stand alone",
         ""},
        {{"convert", sample, "--out", out, "--export", sample},
         2,
         "portavex: --export is for an .mdb or .adp SOURCE; " + sample + " is an export folder already",
         ""},
        {{"convert", sample, "--out", out, "--project", "/dev/zero", "--no-new-project"},
         2,
         "portavex: --project /dev/zero is not a regular file",
         ""},
        {{"convert", sample, "--out", out, "--forms", "nope"},
         2,
         "portavex: the source holds no form named \"nope\"; `portavex list " + sample +
             "` lists its objects",
         ""},
        {{"convert", plain, "--out", (dir_ / "other").string()},
         1,
         "portavex: cannot read " + plain + ": ",
         "Cannot open"},
    };
    for (const auto& c : cases) {
        RunResult r = run(c.args, "PORTAVEX_UPDATE_URL=");
        std::string all;
        for (const auto& a : c.args) all += a + " ";
        EXPECT_EQ(r.status, c.status) << all << "\n" << r.err;
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err) << all << "\n" << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << all << "\n" << r.err;
        if (!c.absent.empty()) EXPECT_FALSE(contains(r.err, c.absent)) << all << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << all << "\n" << r.out;
    }
    // A wrong name leaves no output folder behind.
    EXPECT_FALSE(fs::exists(out));

    // none works for every kind.
    RunResult modulesOnly =
        run({"convert", sample, "--out", out, "--forms", "none", "--reports", "none", "--quiet"});
    EXPECT_EQ(modulesOnly.status, 0) << modulesOnly.err;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "frmCustomers.frm"));
    RunResult formsOnly =
        run({"convert", sample, "--out", (dir_ / "forms").string(), "--modules", "none", "--quiet"});
    EXPECT_EQ(formsOnly.status, 0) << formsOnly.err;

    // list --help starts with its usage; --version gives the version the About box shows.
    EXPECT_EQ(run({"list", "--help"}).out.rfind("Usage: portavex list", 0), 0u);
    EXPECT_EQ(run({"--version"}).out.rfind("portavex 4.7 (commit ", 0), 0u);
}

// Where the project finds its database: with relative paths beside itself (App.Path), else in one
// fixed Windows folder, --target-path's or C:\<output folder name>\. Every OpenDatabase and every
// connect string of the project (Main's and the shared connection, each form's data controls, the
// Data Environment) names that same place; --target-path without --no-relative-paths is said
// and changes nothing; a ".." that stays on the drive is the folder it names, and a path that is
// not a Windows one, climbs above its drive or holds ";" (which ends a connect string's path) is
// refused, as an output folder whose name holds ";" is when it names the place.
TEST_F(ConvertCommand, EveryConnectStringAndOpenDatabaseNamesOneFolder) {
    struct Case {
        bool relative;
        const char* target;  // "" : not given
        const char* place;   // what each one names the database by
    };
    const Case cases[] = {{true, "", "App.Path & \"\\Shop.mdb\""},
                          {true, "D:\\Apps\\Orders", "App.Path & \"\\Shop.mdb\""},
                          {false, "", "C:\\out3\\Shop.mdb"},
                          {false, "D:\\Apps\\Orders", "D:\\Apps\\Orders\\Shop.mdb"},
                          {false, "\\\\server\\share\\Orders\\", "\\\\server\\share\\Orders\\Shop.mdb"},
                          {false, "C:\\Apps\\..\\Orders\\.", "C:\\Orders\\Shop.mdb"}};
    std::map<std::string, std::string> relativeOutput;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.relative ? "relative" : "fixed") + " " + c.target);
        const fs::path out = dir_ / ("out" + std::to_string(++n));
        std::vector<std::string> args = {"convert", fixture(), "--out", out.string(), "--quiet"};
        if (!c.relative) args.push_back("--no-relative-paths");
        if (*c.target) args.insert(args.end(), {"--target-path", c.target});
        RunResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(contains(r.err, "--target-path is not used without --no-relative-paths"),
                  c.relative && *c.target)
            << r.err;
        std::set<std::string> filesNaming;
        std::map<std::string, std::string> output;
        for (const auto& e : fs::directory_iterator(out)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name == "portavex.log") continue;
            const std::string text = readFile(e.path());
            output[name] = text;
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);) {
                const bool names = contains(line, "Data Source=") || contains(line, "OpenDatabase(");
                if (!names) continue;
                filesNaming.insert(name);
                // With relative paths a design value names the bare file, which the load code
                // replaces; every other line names the one place.
                if (c.relative && contains(line, "Data Source=Shop.mdb\"") && !contains(line, "App.Path")) {
                    EXPECT_TRUE(contains(text, ".ConnectionString = \"") ||
                                contains(text, "Connection1.ConnectionString"))
                        << name << ": " << line;
                    continue;
                }
                EXPECT_TRUE(contains(line, c.place)) << name << ": " << line;
            }
            if (!c.relative) EXPECT_FALSE(contains(text, "App.Path & \"\\Shop.mdb\"")) << name;
        }
        for (const char* file : {"PortaConversionCode.bas", "Customers.frm", "rptEnvironment.dsr"})
            EXPECT_TRUE(filesNaming.count(file)) << file;
        // The log's options name the fixed folder, the default one too.
        const std::string log = readFile(out / "portavex.log");
        if (!c.relative) {
            const std::string place = c.place;
            EXPECT_TRUE(
                contains(log, "no relative paths (fixed folder " + place.substr(0, place.size() - 8) + ")"))
                << log;
        } else {
            EXPECT_FALSE(contains(log, "fixed folder")) << log;
        }
        // The target path without --no-relative-paths changes no file of the project.
        if (c.relative && relativeOutput.empty()) relativeOutput = output;
        if (c.relative && *c.target) EXPECT_TRUE(output == relativeOutput);
    }
    for (const char* bad :
         {"/home/me/Orders", "Orders", "D:Orders", "\\\\server", "D:\\Or|ders", "D:\\a;Password=x",
          "C:\\..\\..\\Windows", "C:\\Apps\\..\\..", "\\\\server\\share\\..\\x"}) {
        SCOPED_TRACE(bad);
        RunResult r = run({"convert", fixture(), "--out", (dir_ / "refused").string(), "--no-relative-paths",
                           "--target-path", bad});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, std::string("--target-path ") + bad + " cannot be used")) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "refused"));
    }
    const fs::path named = dir_ / "out;Password=x";
    RunResult r = run({"convert", fixture(), "--out", named.string(), "--no-relative-paths"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(contains(r.err, "the output folder's name out;Password=x holds ';'")) << r.err;
    EXPECT_FALSE(fs::exists(named));
    // With relative paths the name is no part of any connect string.
    EXPECT_EQ(run({"convert", fixture(), "--out", named.string(), "--quiet"}).status, 0);
}
