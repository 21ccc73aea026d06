#include <gtest/gtest.h>

#include "resources/Resources.h"

TEST(StringTable, MessagesAndCaptionsByNumber) {
    struct Case {
        int id;
        const char* text;
    };
    const Case cases[] = {
        {26, "Access security information initialized.  Click 'OK' to proceed with conversion process."},
        {15, "Save session settings?"},
        {19, "Nothing to convert!"},
        {18, "The specified directory does not exist.  Do you want to create it?"},
        {30, "The form \""},
        {36, "\" already exists in the project. Do you want to replace it with a newly converted version?"},
        {102, "Start &Translation"},
        {107, "&About"},
        {201, "[LANGUAGE] translation performed by [COMPANY]"},
        {204, "&Security Information"},
        {239, "Security &Information"},
        {205, "&Location of Access MD&W:"},
        {224, "Select All"},
        {228, "Time Elapsed:"},
        {404, "Downloading..."},
    };
    for (const auto& c : cases) EXPECT_EQ(resources::string(c.id), c.text) << c.id;
    EXPECT_NE(resources::string(232).find("that you  want to print out, and press OK.  Press Cancel"),
              std::string_view::npos);
    EXPECT_NE(resources::string(41).find("before using Portavex 4.7."), std::string_view::npos);
    EXPECT_TRUE(
        resources::string(20).ends_with("convert it to an Access 2000 database and then run Portavex."));
}

TEST(StringTable, EveryNumberTheDialogsAndTheRunUse) {
    const int ids[] = {12,  14,  15,  16,  17,  18,  19,  20,  25,  26,  29,  30,  36,  37,  38,
                       40,  41,  100, 101, 102, 103, 104, 105, 107, 201, 204, 205, 206, 207, 208,
                       209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,
                       224, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239,
                       241, 242, 243, 244, 245, 246, 247, 400, 401, 402, 403, 404, 405, 406};
    for (int id : ids) EXPECT_TRUE(resources::findString(id)) << id;
    EXPECT_FALSE(resources::findString(99999));
    EXPECT_EQ(resources::string(99999), "");
    auto missing = resources::LoadResString(99999);
    EXPECT_EQ(missing.errorNumber(), 326);
    EXPECT_EQ(*resources::LoadResString(227), "Converting...");
    const auto all = resources::stringIds();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

TEST(EmbeddedFiles, LookUpByName) {
    auto readme = resources::file("README.txt");
    ASSERT_TRUE(readme);
    EXPECT_NE(readme->find("Embedded files"), std::string_view::npos);
    EXPECT_TRUE(resources::file("readme.TXT"));
    EXPECT_FALSE(resources::file("no such file"));
    const auto names = resources::fileNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "README.txt"), names.end());
}
