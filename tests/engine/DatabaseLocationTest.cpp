#include <gtest/gtest.h>

#include "engine/DatabaseLocation.h"

namespace {

TEST(DatabaseLocation, FolderExpressionNamesTheFolderAsCurrentProjectPathDoes) {
    struct Case {
        bool relative;
        const char* folder;
        const char* expected;
    };
    const Case cases[] = {
        {true, "C:\\Shop\\", "App.Path"},
        {false, "C:\\Shop\\", "\"C:\\Shop\""},
        {false, "C:\\Shop", "\"C:\\Shop\""},
        {false, "C:\\", "\"C:\\\""},
        {false, "\\\\server\\share\\", "\"\\\\server\\share\""},
        {false, "C:\\A \"B\"\\", "\"C:\\A \"\"B\"\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::DatabaseFolderExpression(c.relative, c.folder), c.expected) << c.folder;
    // The file's path is the folder's expression with the file after it.
    EXPECT_EQ(engine::DatabasePathExpression(true, "C:\\Shop\\", "Shop.mdb"), "App.Path & \"\\Shop.mdb\"");
    EXPECT_EQ(engine::DatabasePathExpression(false, "C:\\Shop\\", "Shop.mdb"), "\"C:\\Shop\\Shop.mdb\"");
}

}  // namespace
