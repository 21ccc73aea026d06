// The command line as a user meets it: --version, --help of every command within 80 columns,
// the summary alone on standard output, the exit statuses of usage errors and interrupts, and a
// run that leaves the window's saved settings and recent files alone.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandRun.h"
#include "Corpus.h"
#include "platform/registry/Registry.h"

namespace fs = std::filesystem;

namespace {

using CommandLine = pvtest::CommandTest;
using platform::registry::kLocalMachine;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

constexpr const char* kSettingsKey = "SOFTWARE\\Tessaloft\\Portavex";

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST_F(CommandLine, VersionAndHelpOfEveryCommandWithin80Columns) {
    RunResult v = run({"--version"});
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out.rfind("portavex ", 0), 0u) << v.out;
    EXPECT_TRUE(contains(v.out, "(commit ")) << v.out;

    for (const char* command : {"help", "convert", "list", "update-check", "gui"}) {
        SCOPED_TRACE(command);
        RunResult r = std::string(command) == "help" ? run({"help"}) : run({command, "--help"});
        if (std::string(command) == "gui" && contains(r.err, "no Qt window")) continue;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_FALSE(r.out.empty());
        EXPECT_FALSE(contains(r.out, "{false}")) << r.out;
        for (const auto& l : lines(r.out)) EXPECT_LE(l.size(), 80u) << l;
    }
    // The window's help names every option the screenshot script passes it.
    RunResult g = run({"gui", "--help"});
    if (!contains(g.err, "no Qt window")) {
        std::ifstream script(std::string(PV_SOURCE_DIR) + "/scripts/screenshots.sh");
        std::string line;
        int options = 0;
        while (std::getline(script, line)) {
            if (!contains(line, " gui ")) continue;
            for (std::size_t at = line.find(" --"); at != std::string::npos; at = line.find(" --", at + 1)) {
                const std::string option = line.substr(at + 1, line.find(' ', at + 1) - at - 1);
                ++options;
                EXPECT_TRUE(contains(g.out, option)) << option << "\n" << g.out;
            }
        }
        EXPECT_GE(options, 2);
    }
    // A pair of flags names its default.
    RunResult c = run({"convert", "--help"});
    EXPECT_TRUE(contains(c.out, "(default:\n                          --security-off)") ||
                contains(c.out, "(default: --security-off)"))
        << c.out;
}

TEST_F(CommandLine, TheSummaryAloneGoesToStandardOutput) {
    fs::path out = dir_ / "Shop";
    RunResult r = run({"convert", fixture(), "--out", out.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    auto summary = lines(r.out);
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary[0], "Converted Shop into " + out.string());
    for (const auto& l : summary) EXPECT_EQ(l.rfind("  ", 0) == 0 || l == summary[0], true) << l;
    // Progress counts objects, on standard error.
    EXPECT_TRUE(contains(r.err, "Converting...")) << r.err;
    EXPECT_FALSE(contains(r.out, "Converting...")) << r.out;
    // The log opens with a header that says which run it describes.
    std::string log = readFile(out / "portavex.log");
    EXPECT_EQ(log.rfind("Portavex ", 0), 0u) << log;
    for (const std::string& part :
         std::vector<std::string>{"source:  " + fixture(), "output:  " + out.string(), "options: "})
        EXPECT_TRUE(contains(log, part)) << part << "\n" << log;
}

TEST_F(CommandLine, UsageErrorsAndNoneForAnalysisAndReports) {
    const std::string out = (dir_ / "out").string();
    RunResult bad = run({"convert", fixture(), "--out", out, "--analysis", "rptModuleStatistics,Totals"});
    EXPECT_EQ(bad.status, 2) << bad.err;
    EXPECT_TRUE(contains(bad.err, "no analysis page named \"Totals\"")) << bad.err;
    EXPECT_TRUE(contains(bad.err, "rptModuleStatistics, rptUntranslatedCode, rptReportConversion"))
        << bad.err;
    EXPECT_FALSE(fs::exists(out));

    RunResult none = run({"convert", fixture(), "--out", out, "--reports", "none", "--analysis", "none"});
    ASSERT_EQ(none.status, 0) << none.err;
    EXPECT_TRUE(contains(none.out, "0 reports")) << none.out;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "analysis"));
}

// The window's saved settings and recent files are the window's: a command-line run neither
// answers "Save session settings?" (not even with --yes) nor records its source; only
// --save-settings saves the options it ran with.
TEST_F(CommandLine, ARunLeavesTheWindowsSettingsAndRecentFilesAlone) {
    const fs::path ini = dir_ / "home" / "registry.ini";
    {
        platform::registry::Registry reg(ini.string());
        std::string defaults = "104031000111111", last = "/home/u/Orders.mdb";
        reg.SetRegValue(kLocalMachine, kSettingsKey, "ControlDefaults", defaults, false);
        reg.SetRegValue(kLocalMachine, kSettingsKey, "LastFile1", last, false);
    }
    auto value = [&](const char* name) {
        platform::registry::Registry reg(ini.string());
        std::string v;
        reg.GetRegValue(kLocalMachine, kSettingsKey, name, v, true);
        return v;
    };
    const fs::path out = dir_ / "Shop";
    RunResult r = run({"convert", fixture(), "--out", out.string(), "--yes", "--no-mdi"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(value("ControlDefaults"), "104031000111111");
    EXPECT_EQ(value("LastFile1"), "/home/u/Orders.mdb");
    EXPECT_EQ(value("LastFile2"), "");
    EXPECT_FALSE(contains(readFile(ini), "C:\\\\Source")) << readFile(ini);

    RunResult s = run({"convert", fixture(), "--out", out.string(), "--yes", "--no-mdi", "--save-settings"});
    ASSERT_EQ(s.status, 0) << s.err;
    EXPECT_EQ(value("ControlDefaults").substr(8, 1), "0");  // MDI off, as run
    EXPECT_EQ(value("LastFile1"), "/home/u/Orders.mdb");
}

TEST_F(CommandLine, GuiWithoutADisplayTellsWhatToDo) {
    RunResult r = run({"gui"}, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    if (contains(r.err, "no Qt window")) GTEST_SKIP() << "built without the window";
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "portavex: no display: set DISPLAY or use `portavex convert`\n");
}

TEST_F(CommandLine, GuiWithADisplayThatCannotBeOpenedSaysWhich) {
    // A stale DISPLAY (an ssh -X session that ended): no X server listens on display 7391 here;
    // no Wayland compositor on wayland-9 either, with or without DISPLAY. The time-out only
    // guards the suite should one answer after all.
    const std::string runtime = (dir_ / "runtime").string();
    fs::create_directories(runtime);
    struct Case {
        std::string env;
        const char* named;
    } cases[] = {
        {"-u WAYLAND_DISPLAY DISPLAY=:7391", ":7391"},
        {"-u DISPLAY WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=" + runtime, "wayland-9"},
        {"-u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-9", "wayland-9"},
        {"DISPLAY=:7391 WAYLAND_DISPLAY=wayland-9 XDG_RUNTIME_DIR=" + runtime, ":7391"},
        {"-u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=" + runtime + "/wayland-9", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env);
        const std::string named = c.named ? c.named : runtime + "/wayland-9";
        RunResult r = run({"gui"}, "timeout 30 env -u QT_QPA_PLATFORM " + c.env);
        if (contains(r.err, "no Qt window")) GTEST_SKIP() << "built without the window";
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err,
                  "portavex: cannot open the display " + named + "; set DISPLAY or use `portavex convert`\n");
    }
}

// The window is the program beside portavex: a copy of portavex without it, or beside a file it
// cannot run, names that file and why in one line.
TEST_F(CommandLine, GuiWithoutItsWindowProgramSaysSo) {
    const fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    fs::copy_file(PV_PORTAVEX_EXE, bin / "portavex");
    fs::permissions(bin / "portavex", fs::perms::owner_all);
    const fs::path window = fs::canonical(bin) / "portavex-gui";
    for (const auto& [present, why] :
         {std::pair{false, "No such file or directory"}, std::pair{true, "Permission denied"}}) {
        SCOPED_TRACE(why);
        if (present) std::ofstream(window) << "not a program\n";  // without the right to run it
        RunResult r = run({"gui", "--connect-mode", "2"}, "", (bin / "portavex").string());
        if (contains(r.err, "no Qt window")) GTEST_SKIP() << "built without the window";
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "portavex: cannot run the window program " + window.string() + ": " + why + "\n");
    }
}

// Only the window program loads Qt, and only a transfer loads libcurl: the commands that convert
// start without either.
TEST_F(CommandLine, TheCommandLineStartsWithoutQtOrCurl) {
    RunResult r = run({"--version"}, "LD_TRACE_LOADED_OBJECTS=1");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(contains(r.out, "libc.so")) << r.out;  // the loader listed what it loads
    EXPECT_FALSE(contains(r.out, "libQt")) << r.out;
    EXPECT_FALSE(contains(r.out, "libcurl")) << r.out;
}

// SIGINT and SIGTERM end a run with 128 + the signal, after the "interrupted" line. The signal
// is sent while the run is stopped just after its first progress line, so it always arrives
// during the conversion.
TEST_F(CommandLine, InterruptsEndWith130And143) {
    fs::path corpus = fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source";
    std::string source = fs::exists(corpus) ? corpus.string() : std::string(PV_SOURCE_DIR) + "/examples";
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        fs::path out = dir_ / ("out" + std::to_string(sig));
        int errPipe[2];
        ASSERT_EQ(::pipe(errPipe), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::dup2(errPipe[1], 2);
            ::close(errPipe[0]);
            ::close(errPipe[1]);
            std::freopen("/dev/null", "w", stdout);
            ::setenv("PORTAVEX_HOME", (dir_ / "home").c_str(), 1);
            ::execl(PV_PORTAVEX_EXE, "portavex", "convert", source.c_str(), "--out", out.c_str(), "--yes",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(errPipe[1]);
        FILE* err = ::fdopen(errPipe[0], "r");
        std::string seen;
        char buf[4096];
        bool signalled = false;
        while (std::fgets(buf, sizeof buf, err)) {
            seen += buf;
            if (!signalled && std::string(buf).rfind("[1/", 0) == 0) {
                ::kill(pid, SIGSTOP);
                ::kill(pid, sig);
                ::kill(pid, SIGCONT);
                signalled = true;
            }
        }
        std::fclose(err);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(signalled) << seen;
        ASSERT_TRUE(WIFEXITED(status)) << seen;
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig) << seen;
        EXPECT_TRUE(contains(seen, "portavex: interrupted: ")) << seen;
    }
}

// The analysis pages in words: an index linking them, titles and column heads a user reads, the
// totals first, a legend of every reason code, and each code line with its place in the file as
// written.
TEST_F(CommandLine, AnalysisPagesInWordsWithAnIndex) {
    const fs::path out = dir_ / "Sample";
    RunResult r = run({"convert", std::string(PV_SOURCE_DIR) + "/examples", "--out", out.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string index = readFile(out / "analysis" / "index.html");
    for (const char* link : {"<a href=\"rptModuleStatistics.html\">Module statistics</a>",
                             "<a href=\"rptUntranslatedCode.html\">Untranslated code</a>",
                             "<a href=\"rptReportConversion.html\">Report conversion</a>"})
        EXPECT_TRUE(contains(index, link)) << link << "\n" << index;
    EXPECT_TRUE(contains(index, "Conversion of examples into " + out.string())) << index;

    const std::string stats = readFile(out / "analysis" / "rptModuleStatistics.html");
    EXPECT_TRUE(contains(stats, "<h1>Module statistics</h1>")) << stats;
    EXPECT_TRUE(contains(stats, "<th>Lines possibly converted</th>")) << stats;
    EXPECT_LT(stats.find("Totals over"), stats.find("<h3>Rows</h3>")) << stats;

    const std::string code = readFile(out / "analysis" / "rptUntranslatedCode.html");
    for (int reason : {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
        EXPECT_TRUE(contains(code, "<tr><td>" + std::to_string(reason) + "</td><td>")) << reason;
    // Each row names the written file and the line there, which carries the Access line after
    // the 'PORTA marker.
    const std::string head = "<tr><td>basOrders</td><td>basOrders.bas</td><td>";
    auto at = code.find(head);
    ASSERT_NE(at, std::string::npos) << code;
    int line = std::atoi(code.c_str() + at + head.size());
    ASSERT_GT(line, 0);
    auto written = lines(readFile(out / "basOrders.bas"));
    ASSERT_LE(static_cast<std::size_t>(line), written.size());
    EXPECT_TRUE(contains(written[static_cast<std::size_t>(line - 1)], "'PORTA")) << written[line - 1];

    const std::string parts = readFile(out / "analysis" / "rptReportConversion.html");
    EXPECT_TRUE(contains(parts, "<td>4</td><td>a subreport</td>")) << parts;

    // A second run describes itself alone: no row of the first is left on its pages.
    RunResult again =
        run({"convert", std::string(PV_SOURCE_DIR) + "/examples", "--out", out.string(), "--yes"});
    ASSERT_EQ(again.status, 0) << again.err;
    const std::string partsAgain = readFile(out / "analysis" / "rptReportConversion.html");
    const std::string row = "<td>rptOrdersByCustomer</td><td>Report.srptOrderLines</td>";
    EXPECT_EQ(partsAgain.find(row), partsAgain.rfind(row)) << partsAgain;
    EXPECT_EQ(readFile(out / "analysis" / "rptUntranslatedCode.html").size(), code.size());
}

// A few objects converted again into the folder of a whole conversion: the summary says how to
// keep the project's other components.
TEST_F(CommandLine, AFewObjectsIntoAnEarlierConversionPointToProject) {
    const fs::path out = dir_ / "Shop";
    ASSERT_EQ(run({"convert", fixture(), "--out", out.string(), "--quiet"}).status, 0);
    RunResult r = run({"convert", fixture(), "--out", out.string(), "--forms", "Orders", "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "  note: Shop.vbp now lists only this run's objects;")) << r.out;
    EXPECT_TRUE(contains(r.out, "--project " + (out / "Shop.vbp").string() + " --no-new-project")) << r.out;
    RunResult whole = run({"convert", fixture(), "--out", out.string(), "--yes"});
    EXPECT_FALSE(contains(whole.out, "note:")) << whole.out;
}

// `help convert` is `convert --help`; object names match in any case, as Access names do, and
// an unknown one points to `portavex list`; counts of one are singular; the log records the
// options that took effect, saved settings included, as the window's log does.
TEST_F(CommandLine, HelpOfACommandNamesCaseAndCountsAndTheLogsOptions) {
    EXPECT_EQ(run({"help", "convert"}).out, run({"convert", "--help"}).out);

    const fs::path app = dir_ / "Shop.src";
    fs::copy(fixture(), app, fs::copy_options::recursive);
    std::ofstream(app / "modules" / "basCalls.bas", std::ios::binary)
        << "Option Compare Database\r\n\r\nPublic Sub Go()\r\n    NotThere 1\r\nEnd Sub\r\n";
    const fs::path out = dir_ / "out";
    RunResult saved = run({"convert", app.string(), "--out", (dir_ / "first").string(), "--yes", "--quiet",
                           "--list-type", "greentree", "--save-settings"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    RunResult r = run({"convert", app.string(), "--out", out.string(), "--settings", "--forms", "CUSTOMERS",
                       "--reports", "none", "--modules", "bascalls"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(r.out, "\n  chosen:   1 form, 0 reports, 1 module\n")) << r.out;
    EXPECT_TRUE(contains(r.out, "NotThere (1 place)")) << r.out;
    const std::string log = readFile(out / "portavex.log");
    EXPECT_TRUE(contains(log, "NotThere: warning: called once, but no module of the source declares it"))
        << log;
    EXPECT_TRUE(contains(log, "\noptions: list boxes GreenTree DataList 1.0 unbound, ")) << log;
    EXPECT_TRUE(contains(log, "; typed: " + app.string() + " --out ")) << log;

    RunResult unknown = run({"convert", app.string(), "--out", out.string(), "--forms", "frmNope"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, "portavex: the source holds no form named \"frmNope\"; `portavex list " +
                               app.string() + "` lists its objects\n");
}

// The code page is one of the window's settings: --save-settings saves it, --settings reads it
// (the one the window saved too), and the log's options name it as the window's do.
TEST_F(CommandLine, TheCodePageIsSavedAndReadWithTheSettings) {
    const fs::path ini = dir_ / "home" / "registry.ini";
    auto codePage = [&] {
        platform::registry::Registry reg(ini.string());
        std::string v;
        reg.GetRegValue(kLocalMachine, kSettingsKey, "CodePage", v, true);
        return v;
    };
    RunResult saved = run({"convert", fixture(), "--out", (dir_ / "a").string(), "--quiet", "--codepage",
                           "1251", "--save-settings"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(codePage(), "WINDOWS-1251");
    EXPECT_TRUE(contains(readFile(dir_ / "a" / "portavex.log"), ", code page 1251; typed: "));
    RunResult again = run({"convert", fixture(), "--out", (dir_ / "b").string(), "--quiet", "--settings"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(contains(readFile(dir_ / "b" / "portavex.log"), ", code page 1251; typed: "));
    RunResult design = run({"convert", fixture(), "--out", (dir_ / "c").string(), "--quiet"});
    ASSERT_EQ(design.status, 0) << design.err;
    EXPECT_TRUE(contains(readFile(dir_ / "c" / "portavex.log"), ", code page 1252; typed: "));

    // An application in Cyrillic, with the page the window saved: converted from the settings.
    const fs::path strings = fs::path(PV_CORPUS_DIR) / "strings";
    PV_NEED_CORPUS(strings);
    {
        platform::registry::Registry reg(ini.string());
        std::string western = "WINDOWS-1252";
        reg.SetRegValue(kLocalMachine, kSettingsKey, "CodePage", western, false);
    }
    RunResult refused =
        run({"convert", strings.string(), "--out", (dir_ / "d").string(), "--quiet", "--settings"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(contains(refused.err, "use --codepage 1251")) << refused.err;
    {
        platform::registry::Registry reg(ini.string());
        std::string cyrillic = "WINDOWS-1251";
        reg.SetRegValue(kLocalMachine, kSettingsKey, "CodePage", cyrillic, false);
    }
    RunResult ok =
        run({"convert", strings.string(), "--out", (dir_ / "e").string(), "--quiet", "--settings"});
    EXPECT_EQ(ok.status, 0) << ok.err;
}

// The sample's summary in the README is the one the program prints for it.
TEST_F(CommandLine, TheReadmeShowsTheSamplesSummary) {
    const std::string readme = readFile(fs::path(PV_SOURCE_DIR) / "README.md");
    const std::string start = "    Converted examples into /tmp/OrderEntry\n";
    const auto at = readme.find(start);
    ASSERT_NE(at, std::string::npos);
    std::string shown;
    for (const auto& l : lines(readme.substr(at, readme.find("\n\n", at) - at))) shown += l.substr(4) + "\n";
    const fs::path out = dir_ / "OrderEntry";
    RunResult r = run({"convert", std::string(PV_SOURCE_DIR) + "/examples", "--out", out.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string printed = r.out;
    for (auto p = printed.find(out.string()); p != std::string::npos; p = printed.find(out.string(), p))
        printed.replace(p, out.string().size(), "/tmp/OrderEntry");
    EXPECT_EQ(shown, printed);
}

// Names separated by commas may have blanks after the commas; `--` ends the options, in `list`
// too; an argument that fits no option is named as typed; `list` refuses a code page as
// `convert` does.
TEST_F(CommandLine, NamesListsArgumentsAndCodePagesAsTyped) {
    RunResult blanks = run({"convert", fixture(), "--out", (dir_ / "a").string(), "--quiet", "--forms",
                            "Customers, Orders", "--modules", " My Module ,", "--reports", "none"});
    ASSERT_EQ(blanks.status, 0) << blanks.err;
    EXPECT_TRUE(fs::exists(dir_ / "a" / "Orders.frm"));
    RunResult dashes = run({"convert", "--out", (dir_ / "b").string(), "--quiet", "--", fixture()});
    EXPECT_EQ(dashes.status, 0) << dashes.err;
    RunResult listed = run({"list", "--", fixture()});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_TRUE(contains(listed.out, "Customers")) << listed.out;
    RunResult extra = run({"convert", fixture(), "X"});
    EXPECT_EQ(extra.status, 2);
    EXPECT_EQ(extra.err, "portavex: not expected: X; see portavex convert --help\n");
    // A word that looks like an option is named as an unknown one, with the nearest option when
    // a slip of a letter or two makes the difference; it is the cause, whatever else is missing.
    struct Unknown {
        std::vector<std::string> args;
        const char* said;
    };
    const std::string out = (dir_ / "d").string();
    for (const Unknown& u :
         {Unknown{{"convert", fixture(), "-o", "X"}, "unknown option -o; see portavex convert --help"},
          Unknown{{"convert", fixture(), "--outt", "f8"},
                  "unknown option --outt (did you mean --out?); see portavex convert --help"},
          Unknown{
              {"convert", fixture(), "--no-relative-path"},
              "unknown option --no-relative-path (did you mean --no-relative-paths?); see portavex convert "
              "--help"},
          Unknown{{"convert", "--out", out, "-dash"}, "unknown option -dash; see portavex convert --help"},
          Unknown{
              {"convert", "--version"},
              "--version is not an option of portavex convert: `portavex --version` shows the version"}}) {
        SCOPED_TRACE(u.args.back());
        RunResult r = run(u.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "portavex: " + std::string(u.said) + "\n");
        EXPECT_FALSE(fs::exists(out));
    }
    for (const char* command : {"convert", "list"}) {
        SCOPED_TRACE(command);
        RunResult page = run({command, fixture(), "--codepage", "99999", "--out", (dir_ / "c").string()});
        if (std::string(command) == "list") page = run({command, fixture(), "--codepage", "99999"});
        EXPECT_EQ(page.status, 2);
        EXPECT_TRUE(contains(page.err, "unknown code page")) << page.err;
        EXPECT_TRUE(page.out.empty()) << page.out;
    }
}

// A source that cannot be read at all is refused before anything is written, as a missing one
// is: no output folder, no log. A run that ends later says why in its log as well.
TEST_F(CommandLine, ARefusedSourceLeavesNoOutputFolderAndALogSaysWhy) {
    std::ofstream(dir_ / "notes.txt") << "not an application";
    fs::copy_file(fixture() + "/tbldef/Orders.sql", dir_ / "Shop.mdb");  // no export beside it
    for (const fs::path& source : {dir_ / "notes.txt", dir_ / "Shop.mdb"}) {
        SCOPED_TRACE(source.string());
        const fs::path out = dir_ / "out" / "Porta";
        RunResult r = run({"convert", source.string(), "--out", out.string()});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.err, "cannot read " + source.string())) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "out"));
    }
    // A link in place of the source that leads round in a loop or to nothing is named so.
    fs::create_symlink("Loop.mdb", dir_ / "Loop.mdb");
    fs::create_symlink(dir_ / "gone" / "Gone.mdb", dir_ / "Gone.mdb");
    for (const auto& [link, why] :
         {std::pair{dir_ / "Loop.mdb", "a link that leads round in a loop"},
          std::pair{dir_ / "Gone.mdb", "a link to something that does not exist"}}) {
        RunResult linked = run({"convert", link.string(), "--out", (dir_ / "link-out").string()});
        EXPECT_EQ(linked.status, 1);
        EXPECT_EQ(linked.err, "portavex: the source " + link.string() + " is " + why + "\n");
        EXPECT_FALSE(fs::exists(dir_ / "link-out"));
    }
    fs::create_directories(dir_ / "Bad" / "forms");
    std::ofstream(dir_ / "Bad" / "forms" / "frmX.bas", std::ios::binary) << std::string("\0\xff\xfe", 3);
    // Its only form unreadable, the source holds nothing to convert: said with the form's reason,
    // before the output folder is made.
    RunResult r = run({"convert", (dir_ / "Bad").string(), "--out", (dir_ / "bad-out").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "portavex: the source " + (dir_ / "Bad").string() +
                                    " holds no forms, reports or modules: there is nothing to convert"))
        << r.err;
    EXPECT_TRUE(contains(r.err, "frmX.bas")) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "bad-out"));
}
