// The code page advised when text of the export is not in the application's code page: one the
// program takes, once for the run, each file's text named by its own script, and the files the
// advised page would not keep named.
#include <filesystem>
#include <fstream>

#include "CommandRun.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class CodePageAdvice : public pvtest::CommandTest {};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(CodePageAdvice, EachFileNamesItsScriptAndThePageIsAdvisedOnce) {
    const fs::path app = dir_ / "app";
    fs::copy(fixture(), app, fs::copy_options::recursive);
    const std::string form = readFile(app / "forms" / "Orders.bas");
    const std::string caption = "Caption =\"";
    ASSERT_TRUE(contains(form, caption));
    struct Case {
        const char* file;
        const char* text;  // put at the start of the form's caption
        const char* script;
    };
    const Case cases[] = {
        {"frmGreek.bas", "\xCE\xA9\xCE\xA8\xCE\xA6", "Greek"},
        {"frmRussian.bas", "\xD0\x96\xD0\x97\xD0\x98\xD0\x9A", "Cyrillic"},
        {"frmChinese.bas", "\xE6\xA8\xA1\xE5\x9D\x97",
         "Chinese, Japanese or Korean, which no single-byte code page holds"},
    };
    for (const Case& c : cases) {
        std::string text = form;
        text.insert(text.find(caption) + caption.size(), c.text);
        std::ofstream(app / "forms" / c.file, std::ios::binary) << text;
    }
    RunResult r = run({"convert", app.string(), "--out", (dir_ / "out").string(), "--yes"});
    EXPECT_EQ(r.status, 1);
    for (const Case& c : cases)
        EXPECT_TRUE(contains(
            r.err, std::string(c.file) + " are not in code page 1252; the text is " + c.script + "\n"))
            << c.file << "\n"
            << r.err;
    // Cyrillic keeps most of the text: that page, once, with the files it would not keep.
    EXPECT_EQ(count(r.err, "--codepage"), 1u) << r.err;
    EXPECT_TRUE(contains(
        r.err, "\nuse --codepage 1251; 1251 would not keep the text of frmChinese.bas, frmGreek.bas\n"))
        << r.err;
    EXPECT_FALSE(fs::exists(dir_ / "out" / "app.vbp"));
    // The page advised is taken.
    RunResult advised =
        run({"convert", app.string(), "--out", (dir_ / "out").string(), "--yes", "--codepage", "1251"});
    EXPECT_EQ(advised.status, 0) << advised.err;
}
