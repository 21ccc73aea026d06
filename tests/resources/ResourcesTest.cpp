#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "resources/Resources.h"

namespace {

namespace stdfs = std::filesystem;

std::string readBytes(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

// The numbers the program asks the table for, read from its sources: every one has an entry, so
// no message box or caption comes out empty.
TEST(StringTable, EveryNumberTheSourcesAskForHasAnEntry) {
    const std::regex use(R"((?:\bstr|resources::string|LoadResString|message\(s,)\(? ?([0-9]+)[,)])");
    std::set<int> asked;
    for (const auto& e : stdfs::recursive_directory_iterator(stdfs::path(PV_SOURCE_DIR) / "src")) {
        if (e.path().extension() != ".cpp") continue;
        const std::string text = readBytes(e.path());
        for (std::sregex_iterator m(text.begin(), text.end(), use), end; m != end; ++m)
            asked.insert(std::stoi((*m)[1].str()));
    }
    EXPECT_GT(asked.size(), 30u);  // the scan found the dialogs' and the run's numbers
    for (int id : asked) EXPECT_TRUE(resources::findString(id)) << id;
}

// An entry kept as a file is that file's bytes: line ends and code-page bytes as stored.
TEST(StringTable, FileEntriesAreTheFilesBytes) {
    const stdfs::path dir = stdfs::path(PV_SOURCE_DIR) / "src" / "resources" / "files" / "strings";
    int files = 0;
    for (const auto& e : stdfs::directory_iterator(dir)) {
        if (e.path().extension() != ".txt") continue;
        ++files;
        const int id = std::stoi(e.path().stem().string());
        ASSERT_TRUE(resources::findString(id)) << id;
        EXPECT_EQ(resources::string(id), readBytes(e.path())) << id;
        EXPECT_EQ(*resources::LoadResString(id), readBytes(e.path())) << id;
    }
    EXPECT_GT(files, 0);
}

TEST(StringTable, ANumberWithoutEntryIsEmptyOrError326) {
    EXPECT_FALSE(resources::findString(99999));
    EXPECT_EQ(resources::string(99999), "");
    auto missing = resources::LoadResString(99999);
    EXPECT_EQ(missing.errorNumber(), 326);
    EXPECT_NE(missing.error().description.find("99999"), std::string::npos);
}

TEST(EmbeddedFiles, LookUpByName) {
    auto readme = resources::file("README.txt");
    ASSERT_TRUE(readme);
    EXPECT_EQ(*readme, readBytes(stdfs::path(PV_SOURCE_DIR) / "src" / "resources" / "files" / "README.txt"));
    EXPECT_TRUE(resources::file("readme.TXT"));
    EXPECT_FALSE(resources::file("no such file"));
}
