// Runs a hostile or unlucky user makes: odd code pages, text the code page lacks, deep nesting,
// links, FIFOs. Each ends as a failure named on stderr, or converts what can be converted; none
// loses a file or reports a failure as success.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "CommandRun.h"
#include "Corpus.h"
#include "vb/DeviceNames.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class Reliability : public pvtest::CommandTest {
protected:
    // Permissions bind only a user other than root: as root a run is made as "nobody". The
    // test's own folder (and the build's) may sit where nobody cannot enter (a clone in a
    // mode-700 home, TMPDIR such a folder), so nobody gets a folder made for it under /tmp, which
    // then is dir_, with a copy of the program and a TMPDIR it can write. Returns the command's
    // prefix, or why the run cannot be made (the test then skips saying so).
    struct OtherUser {
        std::string env;
        std::string program = PV_PORTAVEX_EXE;
        std::string why;  // not empty: cannot be made
    };
    OtherUser asOtherUser() {
        OtherUser u;
        if (::geteuid() != 0) return u;
        if (std::system("command -v setpriv >/dev/null") != 0) return {"", "", "setpriv is missing"};
        const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups env";
        char base[] = "/tmp/pv_nobody_XXXXXX";
        if (!::mkdtemp(base)) return {"", "", "cannot make a folder for nobody under /tmp"};
        own_ = dir_;
        dir_ = base;
        fs::create_directories(dir_ / "home");
        fs::create_directories(dir_ / "tmp");
        fs::copy_file(PV_PORTAVEX_EXE, dir_ / "portavex");
        u.program = (dir_ / "portavex").string();
        u.env = asNobody + " TMPDIR=" + pvtest::quote((dir_ / "tmp").string());
        fs::permissions(dir_, fs::perms::all);
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            fs::permissions(e.path(), fs::perms::all);
        if (std::system((asNobody + " " + pvtest::quote(u.program) + " --version >/dev/null 2>&1").c_str()) !=
            0)
            u.why = "nobody cannot run a copy of the program in /tmp (its libraries, or /tmp itself)";
        return u;
    }
    // Opens everything under dir_ to the other user.
    void openToOthers() {
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            fs::permissions(e.path(),
                            e.is_directory() ? fs::perms::all : fs::perms::owner_all | fs::perms::others_all);
    }
    void TearDown() override {
        if (!own_.empty()) {
            std::error_code ec;
            fs::remove_all(dir_, ec);
            dir_ = own_;
        }
        pvtest::CommandTest::TearDown();
    }
    fs::path own_;  // the test's folder while dir_ is the other user's
    // A copy of the fixture export to change.
    fs::path app() {
        fs::path a = dir_ / "app";
        if (!fs::exists(a)) fs::copy(fixture(), a, fs::copy_options::recursive);
        return a;
    }
};

}  // namespace

TEST_F(Reliability, CodePagesThatCannotHoldTheTextAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* codepage;
        const char* message;
    };
    const Case cases[] = {
        {"WINDOWS-125", "unknown code page 'WINDOWS-125'"},
        {"UTF-16", "is a multibyte code page"},
        {"UTF-8", "is a multibyte code page"},
        {"CP932", "is a multibyte code page"},
        {"65001", "code page 65001 is UTF-8, a multibyte code page"},
        {"EBCDIC-US", "does not hold ASCII as single bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codepage);
        RunResult r =
            run({"convert", fixture(), "--out", (dir_ / "out").string(), "--yes", "--codepage", c.codepage});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "out"));
        EXPECT_FALSE(contains(r.out, "Converted"));
    }
}

TEST_F(Reliability, TextTheCodePageLacksEndsTheRunNamingTheCodePageThatHoldsIt) {
    // UTF-8 Cyrillic in a module: not in 1252, so the run ends naming 1251; with 1251 the letters
    // arrive as its bytes.
    std::ofstream(app() / "modules" / "basRu.bas", std::ios::binary)
        << "Attribute VB_Name = \"basRu\"\r\nPublic Const Hello = "
           "\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\"\r\n";
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err,
                         "6 characters of basRu.bas are not in code page 1252; the text is Cyrillic: use "
                         "--codepage 1251"))
        << r.err;
    EXPECT_FALSE(contains(r.out, "Converted"));
    EXPECT_FALSE(fs::exists(dir_ / "out")) << "written before the refusal";
    // The parents made for the output folder go with it.
    RunResult nested =
        run({"convert", app().string(), "--out", (dir_ / "new" / "deeper" / "out").string(), "--yes"});
    EXPECT_EQ(nested.status, 1);
    EXPECT_FALSE(fs::exists(dir_ / "new")) << "a folder made for the refused run is left";
    RunResult ok = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--quiet",
                        "--codepage", "1251"});
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "basRu.bas"), "\"\xCF\xF0\xE8\xE2\xE5\xF2\""));
}

TEST_F(Reliability, ACodePageIsRefusedOnlyWhenAnotherKeepsMoreOfTheWholeText) {
    // Each run weighs what each page keeps of the whole text, not only of what the chosen page
    // lacks; a page the user names is honoured, and the summary names the page that would have
    // kept most of the "?".
    const std::string western =
        "MsgBox \"Caf\xC3\xA9 cr\xC3\xA8me \xC3\xBC"
        "ber\"\r\n    ' Resistance (\xCE\xA9)";
    std::string russian = "MsgBox \"";
    for (int i = 0; i < 120; ++i) russian += "\xD0\x96";
    russian += "\"\r\n    ' ";
    for (int i = 0; i < 7; ++i) russian += "\xE2\x86\x91\xE2\x86\x93";  // arrows: in no page
    // A letter and a combining mark: only 1258 holds the mark, and it is a page the program takes.
    const std::string vietnamese = "Debug.Print \"Cafe\xCC\x81\"";
    struct Case {
        const std::string* text;
        const char* codepage;  // nullptr: not named
        int status;
        const char* said;  // on stdout when 0, else on stderr
    };
    const Case cases[] = {
        {&western, nullptr, 0,
         "1 character is not in code page 1252 and was written as \"?\"; 1253 would keep it (see "
         "portavex.log)"},
        {&western, "1253", 0,
         "3 characters are not in code page 1253 and were written as \"?\"; 1252 would keep 3 of these"},
        {&western, "1252", 0, "1 character is not in code page 1252"},
        {&russian, nullptr, 1,
         "134 characters of basCp.bas are not in code page 1252; the text is Cyrillic: use --codepage 1251"},
        {&russian, "1252", 0,
         "134 characters are not in code page 1252 and were written as \"?\"; 1251 would keep 120 of these"},
        {&russian, "1251", 0, "14 characters are not in code page 1251 and were written as \"?\" (see"},
        {&vietnamese, nullptr, 1,
         "1 character of basCp.bas is not in code page 1252; the text is Vietnamese: use --codepage 1258"},
        {&vietnamese, "1258", 0, "Converted app into"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.text + " " + (c.codepage ? c.codepage : "-"));
        std::ofstream(app() / "modules" / "basCp.bas", std::ios::binary)
            << "\xEF\xBB\xBFOption Compare Database\r\nPublic Sub Z()\r\n    " + *c.text + "\r\nEnd Sub\r\n";
        const std::string out = (dir_ / ("out" + std::to_string(n++))).string();
        std::vector<std::string> args{"convert", app().string(), "--out", out, "--yes"};
        if (c.codepage) args.insert(args.end(), {"--codepage", c.codepage});
        RunResult r = run(args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(contains(c.status == 0 ? r.out : r.err, c.said)) << r.out << r.err;
        EXPECT_EQ(fs::exists(fs::path(out) / "basCp.bas"), c.status == 0);
    }
}

TEST_F(Reliability, NamesTheCodePageCannotSpellBecomeNamesOfTheirOwnNeverQuestionMarks) {
    // A Cyrillic folder under 1252 gives a neutral database and project name; two Chinese module
    // names stay two modules, spelled by their code points, each logged with its U+ numbers.
    const fs::path folder = dir_ / "\xD0\x9F\xD1\x80\xD0\xBE\xD0\xB4\xD0\xB0\xD0\xB6\xD0\xB8";  // Продажи
    fs::copy(fixture(), folder, fs::copy_options::recursive);
    const std::string module = readFile(folder / "modules" / "My Module.bas");
    std::ofstream(folder / "modules" / "\xE6\xA8\xA1\xE5\x9D\x97.bas", std::ios::binary) << module;  // 模块
    std::ofstream(folder / "modules" / "\xE6\xA8\xA1\xE5\x9E\x8B.bas", std::ios::binary) << module;  // 模型
    const fs::path out = dir_ / "out";
    RunResult r = run({"convert", folder.string(), "--out", out.string(), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(out / "Database.vbp")) << r.out;
    for (const auto& e : fs::directory_iterator(out))
        EXPECT_EQ(e.path().filename().string().find('?'), std::string::npos) << e.path();
    EXPECT_TRUE(fs::exists(out / "U6A21U5757.bas"));
    EXPECT_TRUE(fs::exists(out / "U6A21U578B.bas"));
    EXPECT_TRUE(contains(readFile(out / "U6A21U578B.bas"), "Attribute VB_Name = \"U6A21U578B\""));
    EXPECT_FALSE(contains(r.out, "was read already")) << r.out;
    const std::string log = readFile(out / "portavex.log");
    EXPECT_TRUE(contains(log,
                         "cannot be spelled in code page 1252 or cannot stand in a Windows file name; the "
                         "project and database are named \"Database\""))
        << log;
    EXPECT_TRUE(contains(log, "cannot be spelled in code page 1252 (U+6A21, U+578B); read as \"U6A21U578B\""))
        << log;
    EXPECT_FALSE(contains(readFile(out / "PortaConversionCode.bas"), "?.mdb"));

    // A Windows device name cannot name a file either: as a folder's name or as --db-name.
    const fs::path device = dir_ / "PRN", plain = dir_ / "plain";
    fs::copy(fixture(), device, fs::copy_options::recursive);
    fs::copy(fixture(), plain, fs::copy_options::recursive);
    for (const auto& args :
         std::vector<std::vector<std::string>>{{device.string()}, {plain.string(), "--db-name", "con"}}) {
        const fs::path to = dir_ / ("out-" + args.back());
        std::vector<std::string> command = {"convert", "--out", to.string(), "--yes", "--quiet"};
        command.insert(command.begin() + 1, args.begin(), args.end());
        RunResult d = run(command);
        ASSERT_EQ(d.status, 0) << d.err;
        EXPECT_TRUE(fs::exists(to / "Database.vbp"));
        for (const auto& e : fs::directory_iterator(to))
            EXPECT_FALSE(vb::isWindowsDeviceFileName(e.path().filename().string())) << e.path();
        EXPECT_TRUE(contains(readFile(to / "portavex.log"),
                             "cannot stand in a Windows file name; the project and "
                             "database are named \"Database\""));
    }
}

TEST_F(Reliability, CharactersNoCodePageHoldsAreWrittenAsQuestionMarksEachPlaceLogged) {
    // A sort arrow in a label caption and U+1F600, written by the export as two 3-byte surrogate
    // sequences, in a button caption: no Windows code page holds them, so the run converts.
    fs::path form = app() / "forms" / "Customers.bas";
    std::string text = readFile(form);
    text.replace(text.rfind("Caption =\"Customers\""), 20, "Caption =\"Sort \xE2\x96\xB2\"");
    text.replace(text.find("            End\r\n        End\r\n    End\r\nEnd"), 0,
                 "                Begin CommandButton\r\n                    Top =500\r\n"
                 "                    Width =900\r\n                    Height =300\r\n"
                 "                    Name =\"cmdSmile\"\r\n"
                 "                    Caption =\"Hi \xED\xA0\xBD\xED\xB8\x80\"\r\n                End\r\n");
    std::ofstream(form, std::ios::binary) << text;
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(contains(
        r.out, "2 characters are not in code page 1252 and were written as \"?\" (see portavex.log)"))
        << r.out;
    std::string log = readFile(dir_ / "out" / "portavex.log");
    EXPECT_TRUE(contains(log,
                         "Customers.bas:19: warning: \"\xE2\x96\xB2\" (U+25B2) is not in code page 1252; "
                         "written as \"?\""))
        << log;
    EXPECT_TRUE(contains(log, "(U+1F600) is not in code page 1252")) << log;
    std::string frm = readFile(dir_ / "out" / "Customers.frm");
    EXPECT_TRUE(contains(frm, "\"Sort ?\"")) << frm;
    EXPECT_TRUE(contains(frm, "\"Hi ?\"")) << frm;
}

TEST_F(Reliability, DamagedBytesAreNamedAndNeverEndTheRun) {
    // Each is one damaged file among sound ones: named in the log, never counted as text the code
    // page lacks.
    struct Case {
        const char* file;
        std::string bytes;
        const char* logged;  // in portavex.log
    };
    const std::string bom = "\xEF\xBB\xBF";
    std::string utf16 = "\xFE\xFF";  // says big-endian, holds little-endian
    for (char c : readFile(app() / "forms" / "Orders.bas")) utf16 += std::string{c, '\0'};
    const Case cases[] = {
        {"modules/basCp.bas",
         bom + "Option Compare Database\r\nPublic Sub Z()\r\n    MsgBox \"r\xE9sum\xE9\"\r\nEnd Sub\r\n",
         "basCp.bas:3: warning: bytes that are not UTF-8 in a file that starts with a UTF-8 BOM; read in "
         "code page "
         "1252"},
        {"modules/basTwo.bas", bom + "Option Compare Database\r\n" + bom + "Public Sub X()\r\nEnd Sub\r\n",
         "basTwo.bas:2: note: a byte-order mark (U+FEFF) inside the file was dropped"},
        {"forms/frmBad.bas", utf16, "frmBad.bas:1: error: no \"Begin Form\" block"},
    };
    for (const Case& c : cases) std::ofstream(app() / c.file, std::ios::binary) << c.bytes;
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.out, "not in code page")) << r.out;
    EXPECT_TRUE(contains(r.out, "form \"frmBad\": no \"Begin Form\" block (frmBad.bas:1)")) << r.out;
    std::string log = readFile(dir_ / "out" / "portavex.log");
    for (const Case& c : cases)
        if (*c.logged) {
            EXPECT_TRUE(contains(log, c.logged)) << c.file << "\n" << log;
        }
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "basCp.bas"), "\"r\xE9sum\xE9\""));
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "basTwo.bas"), "\r\nPublic Sub X()"));
}

TEST_F(Reliability, TheRussianCorpusConvertsOnlyWithItsCodePage) {
    fs::path corpus = fs::path(PV_CORPUS_DIR) / "strings";
    PV_NEED_CORPUS(corpus);
    RunResult r = run({"convert", corpus.string(), "--out", (dir_ / "a").string(), "--yes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err,
                         "characters of modStrings.bas are not in code page 1252; the text is Cyrillic: use "
                         "--codepage 1251"))
        << r.err;
    RunResult ok = run({"convert", corpus.string(), "--out", (dir_ / "b").string(), "--yes", "--quiet",
                        "--codepage", "1251"});
    ASSERT_EQ(ok.status, 0) << ok.err;
    // Every "?" of the converted module was a "?" of the source: no letter became one.
    auto count = [](const std::string& s) { return std::count(s.begin(), s.end(), '?'); };
    EXPECT_EQ(count(readFile(dir_ / "b" / "modStrings.bas")),
              count(readFile(corpus / "Module" / "modStrings.bas")));
}

TEST_F(Reliability, AFormNestedTooDeepIsLeftOutAndTheRestConverts) {
    std::string s = "Version =20\r\nBegin Form\r\n";
    for (int i = 0; i < 100000; ++i) s += "Begin\r\n";
    for (int i = 0; i < 100000; ++i) s += "End\r\n";
    std::ofstream(app() / "forms" / "frmNest.bas", std::ios::binary) << s + "End\r\n";
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "Orders.frm"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "frmNest.frm"));
    EXPECT_TRUE(
        contains(readFile(dir_ / "out" / "portavex.log"), "nesting deeper than 64 levels; form left out"));
}

TEST_F(Reliability, ExportReadsNeitherFifosNorLinksOutOfTheExport) {
    std::ofstream(dir_ / "secret.bas") << "Attribute VB_Name = \"secret\"\r\n' the host's secret\r\n";
    fs::create_symlink(dir_ / "secret.bas", app() / "modules" / "basLink.bas");
    fs::create_symlink("basLoop.bas", app() / "modules" / "basLoop.bas");
    // Links to folders, inside the export and out of it (a descriptor of the process).
    fs::create_symlink("../forms", app() / "modules" / "basDir.bas");
    fs::create_symlink("/proc/self/fd/0", app() / "modules" / "basFd.bas");
    fs::remove(app() / "references.csv");
    ASSERT_EQ(::mkfifo((app() / "references.csv").c_str(), 0600), 0);
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "basLink.bas"));
    std::string log = readFile(dir_ / "out" / "portavex.log");
    EXPECT_TRUE(contains(log, "basLink.bas: error: cannot read the file: a link that leads out of")) << log;
    EXPECT_TRUE(contains(log, "basLoop.bas: error: cannot read the file: a link that leads round in a loop"))
        << log;
    EXPECT_TRUE(contains(log, "basDir.bas: error: cannot read the file: not a regular file")) << log;
    EXPECT_TRUE(contains(log, "basFd.bas: error: cannot read the file: a link that leads out of")) << log;
    EXPECT_TRUE(contains(log, "references.csv: warning: cannot read the references file: not a regular file"))
        << log;
    // A FIFO as SOURCE, and as the password file.
    ASSERT_EQ(::mkfifo((dir_ / "x.mdb").c_str(), 0600), 0);
    RunResult f = run({"convert", (dir_ / "x.mdb").string(), "--out", (dir_ / "o2").string(), "--yes"});
    EXPECT_EQ(f.status, 1);
    EXPECT_TRUE(contains(f.err, "neither a folder nor a regular file")) << f.err;
    RunResult p = run({"convert", app().string(), "--out", (dir_ / "o3").string(), "--yes", "--password-file",
                       "/dev/zero"});
    EXPECT_EQ(p.status, 1);
    EXPECT_TRUE(contains(p.err, "password file")) << p.err;
}

TEST_F(Reliability, OutputFoldersThatHoldWhatTheRunReadsOrOwnsAreRefused) {
    // An .mdb whose export lies in its own folder, and an export folder.
    fs::path access = dir_ / "Access";
    fs::copy(fixture(), access, fs::copy_options::recursive);
    std::ofstream(access / "app.mdb") << "user data";
    const std::string exportCopy = app().string();
    struct Case {
        std::string source;
        fs::path out;
        const char* clash;
    };
    const Case cases[] = {
        {(access / "app.mdb").string(), access, "holds the source database"},
        {(access / "app.mdb").string(), access / "." / "", "holds the source database"},
        {exportCopy, exportCopy, "is the export folder the run reads"},
        {exportCopy, app() / "modules", "is the export's object folder"},
        {exportCopy, app() / "forms" / "sub", "lies in the export's object folder"},
        {exportCopy, dir_ / "home", "is the add-in folder"},
        {exportCopy, dir_ / "home" / "sub", "lies in the add-in folder"},
    };
    const std::string module = readFile(app() / "modules" / "My Module.bas");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out.string());
        RunResult r = run({"convert", c.source, "--out", c.out.string(), "--yes", "--quiet"});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.err, c.clash)) << r.err;
        EXPECT_TRUE(contains(r.err, "choose another folder")) << r.err;
    }
    EXPECT_EQ(readFile(access / "app.mdb"), "user data");
    EXPECT_EQ(readFile(app() / "modules" / "My Module.bas"), module);
    EXPECT_FALSE(fs::exists(app() / "forms" / "sub"));
    EXPECT_FALSE(fs::exists(dir_ / "home" / "sub"));
    // A folder above the source, and one below the .mdb's folder, are harmless: the source stays
    // (a file that is no database is not copied as the project's database: the run says so and
    // fails, the project being without its database).
    for (const fs::path& out : {dir_, access / "Porta"}) {
        SCOPED_TRACE(out.string());
        RunResult r =
            run({"convert", (access / "app.mdb").string(), "--out", out.string(), "--yes", "--quiet"});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(contains(r.err, "the project was written without its database")) << r.err;
        EXPECT_EQ(readFile(access / "app.mdb"), "user data");
        EXPECT_FALSE(fs::exists(out / "app.mdb"));
        EXPECT_TRUE(
            contains(readFile(out / "PortaConversionCode.bas"), "OpenDatabase(App.Path & \"\\app.mdb\")"));
    }
}

TEST_F(Reliability, NoLinkInTheOutputFolderIsFollowedOut) {
    fs::create_directories(dir_ / "out");
    std::ofstream(dir_ / "v1") << "precious";
    std::ofstream(dir_ / "v2") << "precious";
    fs::create_symlink(dir_ / "v1", dir_ / "out" / "portavex.log");
    fs::create_symlink(dir_ / "v2", dir_ / "out" / ".portavex-write-test");
    RunResult r = run({"convert", fixture(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "portavex.log: it is a link that leads out of the output folder")) << r.err;
    EXPECT_FALSE(contains(r.out, "Converted"));
    EXPECT_EQ(readFile(dir_ / "v1"), "precious");
    EXPECT_EQ(readFile(dir_ / "v2"), "precious");
}

TEST_F(Reliability, PathsAreNormalisedBeforeNamesAreTaken) {
    fs::path src = app();
    struct Case {
        std::string source;
        std::string out;
        const char* project;  // the project file written
        const char* target;   // the output folder as the project knows it
    };
    const Case cases[] = {
        {src.string() + "/", (dir_ / "o1").string() + "/", "app.vbp", "C:\\o1\\"},
        {(src / "forms" / "..").string(), (dir_ / "x" / ".." / "o2" / ".").string(), "app.vbp", "C:\\o2\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source + " " + c.out);
        // The fixed Windows folder is the one the project names its database by.
        RunResult r = run({"convert", c.source, "--out", c.out, "--yes", "--quiet", "--no-relative-paths"});
        ASSERT_EQ(r.status, 0) << r.err;
        fs::path out = fs::path(c.out).lexically_normal();
        if (!out.has_filename()) out = out.parent_path();
        EXPECT_TRUE(fs::exists(out / c.project));
        EXPECT_TRUE(contains(readFile(out / "PortaConversionCode.bas"), std::string(c.target) + "app.mdb"));
    }
    RunResult empty = run({"convert", "", "--out", (dir_ / "o3").string()});
    EXPECT_EQ(empty.status, 1);
    EXPECT_TRUE(contains(empty.err, "no source given")) << empty.err;
}

TEST_F(Reliability, ARerunStartsEachFrxAfresh) {
    fs::path corpusForm = fs::path(PV_SOURCE_DIR) / "examples";
    std::vector<std::uintmax_t> sizes;
    for (int i = 0; i < 3; ++i) {
        RunResult r =
            run({"convert", corpusForm.string(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
        ASSERT_EQ(r.status, 0) << r.err;
        sizes.push_back(fs::file_size(dir_ / "out" / "frmSwitchboard.frx"));
    }
    EXPECT_GT(sizes[0], 0u);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
}

TEST_F(Reliability, TwoFirstRunsAtOnceBothSucceedAndLeaveAUsableAddinFolder) {
    // Twenty fresh add-in folders, each set up by two runs of a one-form export started together.
    fs::create_directories(dir_ / "tiny" / "forms");
    std::ofstream(dir_ / "tiny" / "forms" / "Tiny.bas", std::ios::binary)
        << "Version =20\r\nBegin Form\r\n    Caption =\"Tiny\"\r\nEnd\r\n";
    const std::string tiny = (dir_ / "tiny").string();
    for (int t = 0; t < 20; ++t) {
        SCOPED_TRACE(t);
        fs::path home = dir_ / ("h" + std::to_string(t));
        std::string cmd;
        for (int k = 0; k < 2; ++k) {
            fs::path out = dir_ / ("o" + std::to_string(t) + std::to_string(k));
            cmd += "PORTAVEX_HOME=" + pvtest::quote(home.string()) + " " + pvtest::quote(PV_PORTAVEX_EXE) +
                   " convert " + pvtest::quote(tiny) + " --out " + pvtest::quote(out.string()) +
                   " --yes --quiet >/dev/null 2>" + pvtest::quote(out.string() + ".err") + " </dev/null & ";
        }
        cmd += "wait";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        for (int k = 0; k < 2; ++k) {
            fs::path out = dir_ / ("o" + std::to_string(t) + std::to_string(k));
            EXPECT_EQ(readFile(out.string() + ".err"), "");
            EXPECT_TRUE(fs::exists(out / "tiny.vbp"));
            EXPECT_TRUE(fs::exists(out / "analysis"));
        }
        for (const auto& e : fs::directory_iterator(home))
            EXPECT_FALSE(contains(e.path().filename().string(), ".new")) << e.path();
    }
    // A later run in the last folder still finds complete companion databases.
    RunResult r = run({"convert", fixture(), "--out", (dir_ / "later").string(), "--yes"},
                      "PORTAVEX_HOME=" + pvtest::quote((dir_ / "h19").string()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(contains(r.out, " 0 lines translated")) << r.out;
}

TEST_F(Reliability, ADamagedLogDatabaseEndsTheRun) {
    std::ofstream(dir_ / "home" / "porta.mdb") << "not a database";
    RunResult r = run({"convert", fixture(), "--out", (dir_ / "out").string(), "--yes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "the log database " + (dir_ / "home" / "porta.mdb").string() + " is damaged"))
        << r.err;
    EXPECT_TRUE(contains(r.err, "delete it to have it rebuilt")) << r.err;
    EXPECT_FALSE(contains(r.out, "Converted"));
    // An empty one (a first run cut short) is rebuilt.
    std::ofstream(dir_ / "home" / "porta.mdb", std::ios::trunc);
    RunResult again = run({"convert", fixture(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(again.status, 0) << again.err;
}

TEST_F(Reliability, DiagnosticsCollectedBeforeAnEarlyEndAreStillTold) {
    fs::create_directories(dir_ / "bin" / "forms");
    std::ofstream(dir_ / "bin" / "forms" / "frmOnly.bas", std::ios::binary)
        << std::string("Version =20\r\nBegin Form\r\n    Caption =\"a\0b\"\r\nEnd\r\n", 41);
    RunResult r = run({"convert", (dir_ / "bin").string(), "--out", (dir_ / "out").string(), "--yes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "frmOnly.bas:1: error: not an export text file (binary data)")) << r.err;
    // Nothing to convert is known before anything is written: no output folder is left for it.
    EXPECT_TRUE(contains(r.err, "there is nothing to convert")) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "out"));
}

TEST_F(Reliability, ObjectsWhoseNamesCollideAreAllWrittenUnderNamesOfTheirOwn) {
    // Names that clean to the same identifier, device names and the generated files' names: every
    // object gets a file of its own and no generated file replaces a user's object.
    const fs::path forms = app() / "forms", modules = app() / "modules";
    for (const char* name : {"Order Entry", "Order_Entry", "MDIParent", "CON", "%2E%2E"})
        fs::copy_file(forms / "Customers.bas", forms / (std::string(name) + ".bas"));
    std::ofstream(modules / "PortaConversionCode.bas", std::ios::binary)
        << "Attribute VB_Name = \"PortaConversionCode\"\r\nPublic Sub Mine()\r\nEnd Sub\r\n";
    std::ofstream(modules / "NUL.bas", std::ios::binary) << "Option Explicit\r\n";
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path out = dir_ / "out";
    for (const char* file : {"Order_Entry.frm", "Order_Entry_2.frm", "MDIParent_2.frm", "CON_2.frm", "a.frm",
                             "PortaConversionCodeA.bas", "NULA.bas"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
    EXPECT_FALSE(fs::exists(out / "CON.frm"));
    EXPECT_FALSE(fs::exists(out / "NUL.bas"));
    EXPECT_TRUE(contains(readFile(out / "MDIParent.frm"), "Begin VB.MDIForm MDIParent"));
    EXPECT_TRUE(contains(readFile(out / "PortaConversionCodeA.bas"), "Public Sub Mine()"));
    EXPECT_FALSE(contains(readFile(out / "PortaConversionCode.bas"), "Public Sub Mine()"));
    const std::string vbp = readFile(out / "app.vbp");
    for (const char* line : {"Form=Order_Entry_2.frm", "Form=CON_2.frm", "Module=NULA; NULA.bas",
                             "Module=PortaConversionCodeA; PortaConversionCodeA.bas"})
        EXPECT_TRUE(contains(vbp, line)) << line << "\n" << vbp;
}

TEST_F(Reliability, TheSummaryNamesEveryObjectLeftOutWithItsReason) {
    std::ofstream(app() / "forms" / "Binary.bas", std::ios::binary) << std::string("Version =20\r\n\0\0", 15);
    std::ofstream(app() / "modules" / "basCut.bas", std::ios::binary)
        << "Option Explicit\r\nPublic Function F() As Long\r\n    F = 1\r\n";
    std::ofstream(app() / "modules" / "basEmpty.bas", std::ios::binary) << "";
    // A damaged last End line is no file cut short; a class cut inside its header is.
    std::ofstream(app() / "modules" / "basEnd.bas", std::ios::binary)
        << "Option Explicit\r\nPublic Function F() As Long\r\n    F = 1\r\nEnd Functi\r\n";
    const std::string header = "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n";
    std::ofstream(app() / "modules" / "clsCut.cls", std::ios::binary)
        << header + "Attribute VB_Name = \"clsCut\"\r\nAttri";
    std::ofstream(app() / "modules" / "clsHead.cls", std::ios::binary)
        << "VERSION 1.0 CLASS\r\nBEGIN\r\n  Multi";
    // Declarations cut inside their last line, which has no line end; a whole one is converted.
    for (const auto& [name, last] :
         std::vector<std::pair<std::string, std::string>>{{"basPublic", "Public"},
                                                          {"basPr", "Pr"},
                                                          {"basConst", "Public Const APP_TITLE As S"},
                                                          {"basAs", "Dim x As"},
                                                          {"basOption", "Option Compare"},
                                                          {"basWhole", "Public x As Long"}})
        std::ofstream(app() / "modules" / (name + ".bas"), std::ios::binary) << "Option Explicit\r\n" + last;
    std::ofstream(app() / "modules" / "basType.bas", std::ios::binary)
        << "Option Explicit\r\nPublic Type T\r\n    a As Long\r\nEnd Tpye\r\n";
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* line :
         {"form \"Binary\": not an export text file (binary data) (Binary.bas:1)",
          "module \"basCut\": the file ends inside the procedure of line 2 (cut short); "
          "module left out (basCut.bas:2)",
          "module \"basEmpty\": empty file (basEmpty.bas:1)",
          "module \"basEnd\": no End Function for the Function of line 2; module left out",
          "module \"clsCut\": the file ends inside the Attribute line of line 6 (cut short)",
          "module \"clsHead\": the file ends inside the class header of line 1 (cut short)",
          "module \"basPublic\": the file ends inside the declaration of line 2 (cut short); module left out",
          "module \"basPr\": the file ends inside the declaration of line 2 (cut short)",
          "module \"basConst\": the file ends inside the declaration of line 2 (cut short)",
          "module \"basAs\": the file ends inside the declaration of line 2 (cut short)",
          "module \"basOption\": the file ends inside the declaration of line 2 (cut short)",
          "module \"basType\": no End Type for the Type of line 2; module left out"})
        EXPECT_TRUE(contains(r.out, line)) << line << "\n" << r.out;
    for (const char* file : {"basCut.bas", "basEnd.bas", "clsCut.cls", "clsHead.cls", "basPublic.bas",
                             "basPr.bas", "basConst.bas", "basAs.bas", "basOption.bas", "basType.bas"})
        EXPECT_FALSE(fs::exists(dir_ / "out" / file)) << file;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "basWhole.bas"));
    EXPECT_FALSE(contains(r.out, "Attri (1 place)")) << r.out;
    EXPECT_FALSE(contains(r.out, "Pr (1 place)")) << r.out;
}

TEST_F(Reliability, FilesOfEveryKindLeftFromAnEarlierRunAreListed) {
    const std::string out = (dir_ / "out").string();
    RunResult first = run({"convert", app().string(), "--out", out, "--yes", "--quiet"});
    ASSERT_EQ(first.status, 0) << first.err;
    for (const char* f : {"Orders.frm", "Sales.dsr", "Sales.dsx", "My Module.bas"})
        ASSERT_TRUE(fs::exists(dir_ / "out" / f)) << f;
    // The next run cannot read the form, the report or the module: their old files stay, named.
    for (const char* f : {"forms/Orders.bas", "reports/Sales.bas"})
        std::ofstream(app() / f, std::ios::binary | std::ios::trunc) << "Version =20\r\nBegin Form\r\n";
    std::ofstream(app() / "modules" / "My Module.bas", std::ios::binary | std::ios::trunc)
        << "Public Sub S()\r\n";
    RunResult again = run({"convert", app().string(), "--out", out, "--yes"});
    ASSERT_EQ(again.status, 0) << again.err;
    for (const char* f : {"Orders.frm", "Sales.dsr", "Sales.dsx", "My Module.bas"}) {
        EXPECT_TRUE(contains(again.out, std::string(" ") + f)) << f << "\n" << again.out;
        EXPECT_TRUE(fs::exists(dir_ / "out" / f)) << f;
    }
    EXPECT_TRUE(contains(again.out, "left from an earlier run (not converted this time, kept):"))
        << again.out;
}

TEST_F(Reliability, ATruncatedDatabaseGivesOneWarningAndNoLibraryText) {
    fs::path mdb = fs::path(PV_CORPUS_DIR) / "strings" / "Strings.mdb";
    PV_NEED_CORPUS(mdb);
    fs::path src = dir_ / "src";
    fs::create_directories(src);
    fs::copy(fs::path(PV_CORPUS_DIR) / "strings" / "Form", src / "Form", fs::copy_options::recursive);
    std::string bytes = readFile(mdb).substr(0, 100000);
    std::ofstream(src / "cut.mdb", std::ios::binary) << bytes;
    RunResult r = run({"convert", (src / "cut.mdb").string(), "--export", src.string(), "--out",
                       (dir_ / "out").string(), "--yes", "--quiet", "--codepage", "1251"});
    // One line says it (the project is without its database), none comes from the library.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "portavex: the project was written without its database: " + (src / "cut.mdb").string() +
                         " cannot be read: the database is damaged (cut short); see " +
                         (dir_ / "out" / "portavex.log").string() + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "portavex.log"),
                         "cut.mdb: warning: the database is damaged (cut short)"));
}

// A database beside the export that cannot be read (nothing, no database, cut short) is said in
// the summary with what the run did instead, and the run fails: the project lacks its database.
// It never becomes the project's database, and the start-up form comes from the export rather
// than being lost with the database's properties. A sound one reached through a link is copied.
TEST_F(Reliability, ADatabaseThatCannotBeReadIsSaidAndNotCopiedIntoTheProject) {
    const fs::path corpus = fs::path(PV_CORPUS_DIR) / "strings";
    PV_NEED_CORPUS(corpus / "Strings.mdb");
    const std::string whole = readFile(corpus / "Strings.mdb");
    ASSERT_GT(whole.size(), 65536u);
    std::string random(whole.size(), '\0');
    std::mt19937 bytes(59);
    for (char& c : random) c = static_cast<char>(bytes() & 0xFF);
    std::string badHeader = whole;
    badHeader.replace(4, 15, "Standard XYZ DB");
    const std::string cutShort = "the database is damaged (cut short)";
    const struct {
        const char* name;
        std::string content;
        const char* cause;  // nullptr: read and copied
    } cases[] = {
        {"empty", "", "not an Access database: the file is empty"},
        {"random bytes", random, "not an Access database: no Jet or ACE file header"},
        {"a bad header", badHeader, "not an Access database: no Jet or ACE file header"},
        {"cut at 100 bytes", whole.substr(0, 100), cutShort.c_str()},
        {"cut at 64 KB", whole.substr(0, 65536), cutShort.c_str()},
        {"one page short", whole.substr(0, whole.size() - 4096), cutShort.c_str()},
        {"whole", whole, nullptr},
        {"whole, through a link out of its folder", whole, nullptr},
        // An export with a tables folder has its tables read in the database's place.
        {"cut, tables in the export", whole.substr(0, 65536), cutShort.c_str()},
    };
    const fs::path src = dir_ / "src";
    fs::create_directories(src);
    for (const char* part : {"Form", "Macro", "Module", "Project.accprj"})
        fs::copy(corpus / part, src / part, fs::copy_options::recursive);
    const fs::path mdb = src / "Strings.mdb";
    for (const auto& c : cases) {
        const std::string name = c.name;
        fs::remove(mdb);
        if (name.find("link") != std::string::npos) {
            fs::create_directories(dir_ / "data");
            std::ofstream(dir_ / "data" / "real.mdb", std::ios::binary) << c.content;
            fs::create_symlink("../data/real.mdb", mdb);
        } else {
            std::ofstream(mdb, std::ios::binary | std::ios::trunc) << c.content;
        }
        const bool tables = name.find("tables") != std::string::npos;
        if (tables) {
            fs::create_directories(src / "tables");
            std::ofstream(src / "tables" / "tblWords.txt") << "ID\tWord\r\n1\tone\r\n";
        }
        const fs::path out = dir_ / "out" / c.name;
        RunResult r = run({"convert", mdb.string(), "--out", out.string(), "--yes", "--codepage", "1251"});
        EXPECT_TRUE(contains(r.out, "Converted Strings into")) << c.name << "\n" << r.out;
        EXPECT_TRUE(fs::exists(out / "_Startup.txt")) << c.name;
        if (!c.cause) {
            EXPECT_EQ(r.status, 0) << c.name << "\n" << r.err;
            EXPECT_EQ(readFile(out / "Strings.mdb"), whole) << c.name;
            EXPECT_FALSE(contains(r.out, "database:")) << r.out;
            continue;
        }
        EXPECT_EQ(r.status, 1) << c.name << "\n" << r.err;
        EXPECT_TRUE(contains(r.err, "portavex: the project was written without its database: " +
                                        mdb.string() + " cannot be read: " + c.cause))
            << c.name << "\n"
            << r.err;
        EXPECT_TRUE(contains(r.out, "  database: " + mdb.string() + " cannot be read: " + c.cause +
                                        (tables ? "; tables and queries were read from the export"
                                                : "; the export holds no tables or queries") +
                                        ", and it was not copied: put the application's database beside the "
                                        "project as Strings.mdb"))
            << c.name << "\n"
            << r.out;
        EXPECT_FALSE(fs::exists(out / "Strings.mdb")) << c.name;
        EXPECT_TRUE(
            contains(readFile(out / "portavex.log"), "tables and queries are read from the export folder"))
            << c.name;
        if (tables) fs::remove_all(src / "tables");
    }
    // Over an earlier conversion, that run's copy stays as it was, and the summary says so.
    std::ofstream(mdb, std::ios::binary | std::ios::trunc) << whole.substr(0, 65536);
    const fs::path earlier = dir_ / "out" / "whole";
    RunResult again =
        run({"convert", mdb.string(), "--out", earlier.string(), "--yes", "--codepage", "1251"});
    EXPECT_EQ(again.status, 1) << again.err;
    EXPECT_TRUE(contains(again.out, "the earlier run's Strings.mdb is left as it was")) << again.out;
    EXPECT_EQ(readFile(earlier / "Strings.mdb"), whole);
    // A copy that fails on the way (the file too large for the process) leaves the earlier copy
    // whole: the new one replaces it only once it is complete.
    std::ofstream(mdb, std::ios::binary | std::ios::trunc) << whole;
    RunResult tooLarge =
        run({"convert", mdb.string(), "--out", earlier.string(), "--yes", "--codepage", "1251"},
            "ulimit -f " + std::to_string(whole.size() / 4 / 512) + ";");
    EXPECT_EQ(tooLarge.status, 1) << tooLarge.err;
    EXPECT_TRUE(contains(tooLarge.err, "file too large: " + (earlier / "Strings.mdb").string()))
        << tooLarge.err;
    EXPECT_EQ(readFile(earlier / "Strings.mdb"), whole);
}

// A folder of the export that cannot be opened ends the run naming it, as one without permission
// does: converting without its objects, or without the tables and queries they are built from,
// would lose them without a word.
TEST_F(Reliability, AnObjectFolderThatCannotBeOpenedEndsTheRunNamingIt) {
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* cause;
    } cases[] = {
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         "a link that leads round in a loop"},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, "not a folder"},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("gone", p); },
         "a link to something that does not exist"},
    };
    const std::string modules = readFile(app() / "modules" / "My Module.bas");
    for (const char* kind : {"modules", "queries", "tbldef", "tables"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind) + ": " + c.name);
            const fs::path folder = app() / kind;
            fs::remove_all(folder);
            c.make(folder);
            const fs::path out = dir_ / "out";
            RunResult r = run({"convert", app().string(), "--out", out.string(), "--yes"});
            EXPECT_EQ(r.status, 1) << r.out << r.err;
            EXPECT_TRUE(contains(r.err, "cannot read the folder " + folder.string() + ": " + c.cause))
                << r.err;
            EXPECT_FALSE(contains(r.out, "Converted")) << r.out;
            EXPECT_FALSE(fs::exists(out / "app.vbp"));
            fs::remove_all(out);
            fs::remove(folder);
            if (std::string(kind) == "modules") {
                fs::create_directories(folder);
                std::ofstream(folder / "My Module.bas", std::ios::binary) << modules;
            }
        }
}

// A module whose last line (without its line end) stops where VB6 would refuse it is left out and
// named; one that ends with a whole statement converts, line end or not.
TEST_F(Reliability, AModuleCutInsideItsLastDeclarationIsLeftOut) {
    const std::string head = "Option Compare Database\r\nOption Explicit\r\n\r\n";
    const std::string classHead =
        "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"clsCut\"\r\n";
    const struct {
        const char* file;
        std::string text;
        int cutLine;  // 0: converted
    } cases[] = {
        {"basWord.bas", head + "Private mlngOpened A", 4},
        {"basDim.bas", head + "Dim x A", 4},
        {"clsCut.cls", classHead + head + "Private mcurFreight A", 9},
        {"basString.bas", head + "Public Const X = \"abc", 4},
        {"basParen.bas", head + "Public a(1 To", 4},
        {"basType.bas", head + "Private mlngOpened As Lo", 4},
        {"basNew.bas", head + "Private mcol As New", 4},
        {"basComma.bas", head + "Public a As Long,", 4},
        {"basPlus.bas", head + "Public Const X = 1 +", 4},
        {"basHex.bas", head + "Public Const X = &H", 4},
        {"basFixed.bas", head + "Public y As String *", 4},
        {"basDate.bas", head + "Public Const X = #1/1/20", 4},
        {"basAnd.bas", head + "Private Const M = 4 And", 4},
        {"basDated.bas", head + "Public Const D = #1/1/2020# + 1", 0},
        {"basDouble.bas", head + "Public Const F = 1# * 2, H = &HFF, S = \"a +\" ' ends with +", 0},
        {"basName.bas", head + "Public gstrLastCu", 0},
        {"basList.bas", head + "Public a(1 To 5) As Long, s As String * 8, c As DAO.Recordset", 0},
        {"basQuote.bas", head + "Public Const Q = \"it's \"\"x\"\"\" ' a (note", 0},
        {"basEnd.bas", head + "Public Function F() As Long\r\n    F = 1\r\nEnd Function", 0},
    };
    for (const auto& c : cases) std::ofstream(app() / "modules" / c.file, std::ios::binary) << c.text;
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    for (const auto& c : cases) {
        const std::string name = fs::path(c.file).stem().string();
        if (c.cutLine == 0) {
            EXPECT_TRUE(fs::exists(dir_ / "out" / c.file)) << c.file << "\n" << r.out;
            EXPECT_FALSE(contains(r.out, "module \"" + name + "\"")) << r.out;
            continue;
        }
        EXPECT_TRUE(contains(r.out, "module \"" + name + "\": the file ends inside the declaration of line " +
                                        std::to_string(c.cutLine) + " (cut short); module left out"))
            << c.file << "\n"
            << r.out;
        EXPECT_FALSE(fs::exists(dir_ / "out" / c.file)) << c.file;
    }
}

TEST_F(Reliability, NamesTakenFromTheSourceMakeAProjectVb6Loads) {
    // A folder name that is no identifier names the files, not the project.
    fs::path sales = dir_ / "Sales 2024";
    fs::copy(fixture(), sales, fs::copy_options::recursive);
    // A report named like the Data Environment keeps its own designer file.
    fs::copy_file(sales / "reports" / "Sales.bas", sales / "reports" / "rptEnvironment.bas");
    RunResult r = run({"convert", sales.string(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string vbp = readFile(dir_ / "out" / "Sales 2024.vbp");
    EXPECT_TRUE(contains(vbp, "\r\nName=\"Sales_2024\"\r\n")) << vbp;
    EXPECT_TRUE(contains(vbp, "Designer=rptEnvironment_2.dsr\r\n")) << vbp;
    EXPECT_TRUE(contains(vbp, "Designer=rptEnvironment.dsr\r\n")) << vbp;
    EXPECT_TRUE(
        contains(readFile(dir_ / "out" / "rptEnvironment_2.dsr"), "Bindings = \"rptEnvironment_2.dsx\""));
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "rptEnvironment.dsr"),
                         "{C0E45035-5775-11D0-B388-00A0C9055D8E} rptEnvironment\r\n"));

    struct Case {
        const char* dbName;
        const char* message;
    };
    const Case cases[] = {
        {".", "--db-name '.' is not a file name"},
        {"..", "--db-name '..' is not a file name"},
        {"q\"x", "--db-name 'q\"x' holds '\"', which a Windows file name cannot"},
        {"a/b", "holds '/'"},
        {"", "--db-name: empty value"},
    };
    for (const Case& c : cases) {
        RunResult bad =
            run({"convert", fixture(), "--out", (dir_ / "bad").string(), "--yes", "--db-name", c.dbName});
        EXPECT_EQ(bad.status, 2) << c.dbName;
        EXPECT_TRUE(contains(bad.err, c.message)) << bad.err;
        EXPECT_FALSE(fs::exists(dir_ / "bad")) << c.dbName;
    }
}

TEST_F(Reliability, AnObjectFolderThatCannotBeListedEndsTheRunNamingIt) {
    const OtherUser user = asOtherUser();
    if (!user.why.empty()) GTEST_SKIP() << user.why;
    fs::create_directories(app() / "queries");
    fs::permissions(dir_, fs::perms::all);
    openToOthers();
    for (const char* kind : {"forms", "tbldef", "queries"}) {
        const fs::path folder = app() / kind;
        fs::permissions(folder, fs::perms::none);
        RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes"}, user.env,
                          user.program);
        fs::permissions(folder, fs::perms::all);
        EXPECT_EQ(r.status, 1) << kind << "\n" << r.out << r.err;
        EXPECT_TRUE(contains(r.err, "cannot read the folder " + folder.string() + ": Permission denied"))
            << r.err;
        EXPECT_FALSE(contains(r.out, "Converted")) << r.out;
    }
}

TEST_F(Reliability, AnAddinFolderOrLogDatabaseTheUserCannotWriteIsNamedSo) {
    const OtherUser user = asOtherUser();
    if (!user.why.empty()) GTEST_SKIP() << user.why;
    app();
    openToOthers();
    const std::string out = (dir_ / "out").string();
    // A first run fills the add-in folder.
    RunResult first =
        run({"convert", app().string(), "--out", out, "--yes", "--quiet"}, user.env, user.program);
    ASSERT_EQ(first.status, 0) << first.err;
    const fs::path logDb = dir_ / "home" / "porta.mdb";
    ASSERT_TRUE(fs::exists(logDb));
    fs::permissions(logDb, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RunResult ro = run({"convert", app().string(), "--out", out, "--yes", "--quiet"}, user.env, user.program);
    EXPECT_EQ(ro.status, 1);
    EXPECT_TRUE(contains(ro.err, "the log database " + logDb.string() + " is read-only")) << ro.err;
    fs::permissions(logDb, fs::perms::all);
    fs::permissions(dir_ / "home", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    RunResult folder =
        run({"convert", app().string(), "--out", out, "--yes", "--quiet"}, user.env, user.program);
    fs::permissions(dir_ / "home", fs::perms::all);
    EXPECT_EQ(folder.status, 1);
    EXPECT_TRUE(contains(folder.err, "the add-in folder " + (dir_ / "home").string() +
                                         " cannot be written: Permission denied"))
        << folder.err;
    EXPECT_FALSE(contains(folder.err, "journal")) << folder.err;
}

namespace {

// A form of `boxes` text boxes (bound to F0, F1, ... when `recordSource` is given) and the
// subform controls given as (control name, form name).
std::string boxesForm(int boxes, const std::string& recordSource,
                      const std::vector<std::pair<std::string, std::string>>& subforms = {}) {
    std::string s = "Version =20\r\nBegin Form\r\n    DefaultView =0\r\n    Width =8000\r\n";
    if (!recordSource.empty()) s += "    RecordSource =\"" + recordSource + "\"\r\n";
    s += "    Begin\r\n        Begin Section\r\n            Height =9000\r\n            Name =\"Detail\"\r\n"
         "            Begin\r\n";
    for (int i = 0; i < boxes; ++i) {
        s += "                Begin TextBox\r\n                    Left =100\r\n                    Top =" +
             std::to_string(100 + i * 20) +
             "\r\n                    Width =500\r\n                    Height =255\r\n"
             "                    Name =\"t" +
             std::to_string(i) + "\"\r\n";
        if (!recordSource.empty())
            s += "                    ControlSource =\"F" + std::to_string(i) + "\"\r\n";
        s += "                End\r\n";
    }
    for (const auto& [ctl, form] : subforms)
        s += "                Begin Subform\r\n                    Left =200\r\n                    Top "
             "=6000\r\n"
             "                    Width =5000\r\n                    Height =2000\r\n                    "
             "Name =\"" +
             ctl + "\"\r\n                    SourceObject =\"Form." + form + "\"\r\n                End\r\n";
    return s + "            End\r\n        End\r\n    End\r\nEnd\r\n";
}

}  // namespace

TEST_F(Reliability, HostsStayWithinVb6sLimitsAndFormsNotConvertedLeaveNoFiles) {
    // 60 boxes and two subforms of 200: each subform is its own form, reached by a button. 300
    // boxes of its own (no labels to fold): the form is refused and leaves no file.
    std::ofstream(app() / "forms" / "frmHost.bas", std::ios::binary)
        << boxesForm(60, "", {{"ctlBig", "sfrmBig"}, {"ctlAgain", "sfrmBig"}});
    std::ofstream(app() / "forms" / "sfrmBig.bas", std::ios::binary) << boxesForm(200, "Orders");
    std::ofstream(app() / "forms" / "frmHuge.bas", std::ios::binary) << boxesForm(300, "");
    // 254 boxes of its own leave no room for a subform, not even as a button.
    std::ofstream(app() / "forms" / "frmFull.bas", std::ios::binary)
        << boxesForm(254, "", {{"ctlSmall", "sfrmSmall"}});
    std::ofstream(app() / "forms" / "sfrmSmall.bas", std::ios::binary) << boxesForm(1, "Orders");
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--forms",
                       "frmHost,frmHuge,frmFull"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string vbp = readFile(dir_ / "out" / "app.vbp");
    EXPECT_TRUE(contains(vbp, "Form=frmHost.frm\r\n")) << vbp;
    EXPECT_TRUE(contains(vbp, "Form=sfrmBig.frm\r\n")) << vbp;  // not chosen, shown by the button
    EXPECT_FALSE(contains(vbp, "frmHuge")) << vbp;
    std::string host = readFile(dir_ / "out" / "frmHost.frm");
    EXPECT_TRUE(contains(host, "Begin VB.CommandButton ctlBig\r\n")) << host;
    EXPECT_TRUE(contains(host, "Private Sub ctlBig_Click()\r\n")) << host;
    EXPECT_TRUE(contains(host, "    sfrmBig.Show\r\n")) << host;
    EXPECT_FALSE(contains(host, "Begin VB.TextBox t199\r\n"));
    EXPECT_TRUE(contains(r.out, "\"frmHuge\": it holds more controls than a form can take")) << r.out;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "frmHuge.frm"));
    EXPECT_FALSE(fs::exists(dir_ / "out" / "frmHuge.frx"));
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "portavex.log"),
                         "subform \"ctlBig\" would take the form past 254 control names"));
    // The summary names both kinds of subform by their hosts and their own control names (two
    // subforms that show one form are told apart).
    EXPECT_TRUE(contains(r.out,
                         "  subforms past 254 control names, each shown by a button of its form: "
                         "\"frmHost\" (ctlBig, ctlAgain)\n"))
        << r.out;
    EXPECT_TRUE(
        contains(r.out, "  subforms left out, without room even for a button: \"frmFull\" (ctlSmall)\n"))
        << r.out;

    // A second run that no longer converts the host (its file damaged) lists the host's old file.
    std::ofstream(app() / "forms" / "frmHost.bas", std::ios::binary) << "Version =20\r\nBegin Form\r\n";
    RunResult again =
        run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--forms", "frmHuge"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_TRUE(contains(again.out, "left from an earlier run (not converted this time, kept): frmHost.frm"))
        << again.out;
    EXPECT_TRUE(fs::exists(dir_ / "out" / "frmHost.frm"));
}

// The templates in the add-in folder are the program's own: a damaged, replaced or unreadable one
// is installed again before the run, so the project never lacks the MDI parent form or the
// support module's header; one that cannot be replaced ends the run naming it.
TEST_F(Reliability, DamagedTemplatesAreReinstalledOrEndTheRunNamingThem) {
    const fs::path home = dir_ / "home";
    const fs::path ref = dir_ / "ref";
    // One Windows path for every output folder: the support module names it.
    RunResult first =
        run({"convert", fixture(), "--out", ref.string(), "--yes", "--quiet", "--target-path", "C:\\Shop\\"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string mdi = readFile(ref / "MDIParent.frm");
    const std::string support = readFile(ref / "PortaConversionCode.bas");
    ASSERT_FALSE(mdi.empty());
    struct Case {
        const char* what;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"cut short", [&] { fs::resize_file(home / "MDIParent.frm", 100); }},
        {"another text",
         [&] { std::ofstream(home / "PortaConversionCode.bas") << "Attribute VB_Name = \"X\"\r\n"; }},
        {"empty", [&] { std::ofstream(home / "rptEnvironment.dsx", std::ios::trunc); }},
        {"unreadable",
         [&] {
             fs::permissions(home / "MDIParent.frm", fs::perms::none);
         }},  // as root: still read, and equal
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        const fs::path out = dir_ / ("out" + std::to_string(++n));
        RunResult r = run(
            {"convert", fixture(), "--out", out.string(), "--yes", "--quiet", "--target-path", "C:\\Shop\\"});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(readFile(out / "MDIParent.frm"), mdi);
        EXPECT_EQ(readFile(out / "PortaConversionCode.bas"), support);
    }
    // A folder in the template's place cannot be replaced: the run ends and names it.
    fs::remove(home / "MDIParent.frm");
    fs::create_directories(home / "MDIParent.frm" / "inside");
    RunResult r = run({"convert", fixture(), "--out", (dir_ / "outdir").string(), "--yes", "--quiet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, (home / "MDIParent.frm").string())) << r.err;
}
