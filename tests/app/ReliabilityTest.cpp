// Runs a hostile or unlucky user makes: odd code pages, text the code page lacks, deep nesting,
// links, FIFOs. Each ends as a failure named on stderr, or converts what can be converted; none
// loses a file or reports a failure as success.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "CommandRun.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class Reliability : public pvtest::CommandTest {
protected:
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
    RunResult ok = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--quiet",
                        "--codepage", "1251"});
    ASSERT_EQ(ok.status, 0) << ok.err;
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "basRu.bas"), "\"\xCF\xF0\xE8\xE2\xE5\xF2\""));
}

TEST_F(Reliability, TheRussianCorpusConvertsOnlyWithItsCodePage) {
    fs::path corpus = fs::path(PV_CORPUS_DIR) / "strings";
    if (!fs::exists(corpus)) GTEST_SKIP() << "corpus not present";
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
    fs::remove(app() / "references.csv");
    ASSERT_EQ(::mkfifo((app() / "references.csv").c_str(), 0600), 0);
    RunResult r = run({"convert", app().string(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "basLink.bas"));
    std::string log = readFile(dir_ / "out" / "portavex.log");
    EXPECT_TRUE(contains(log, "basLink.bas: error: cannot read the file: a link that leads out of")) << log;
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
