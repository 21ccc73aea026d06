// A file operation whose failure does not stop its step is reported, not thrown away.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/FileResults.h"
#include "platform/fs/FileSystem.h"

namespace {

namespace stdfs = std::filesystem;

TEST(FileResults, AFailedOperationIsAWarningNamingTheFile) {
    const stdfs::path root = stdfs::temp_directory_path() / ("pv-fileresults-" + std::to_string(::getpid()));
    stdfs::remove_all(root);
    stdfs::create_directories(root);
    platform::fs::FileSystem files;
    ASSERT_TRUE(files.addMount({"C:\\Out\\", root}));
    vb::CollectingSink sink;

    EXPECT_TRUE(engine::CheckFileResult(&sink, files.writeAll("C:\\Out\\a.txt", "x"), "cannot write",
                                        "C:\\Out\\a.txt"));
    EXPECT_TRUE(
        engine::CheckFileResult(&sink, files.readAll("C:\\Out\\a.txt"), "cannot read", "C:\\Out\\a.txt"));
    EXPECT_EQ(sink.size(), 0u);

    EXPECT_FALSE(engine::CheckFileResult(&sink, files.kill("C:\\Out\\none.txt"), "cannot delete",
                                         "C:\\Out\\none.txt"));
    EXPECT_FALSE(engine::CheckFileResult(&sink, files.readAll("C:\\Out\\none.txt"), "cannot read",
                                         "C:\\Out\\none.txt"));
    const auto items = sink.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].severity, vb::Severity::Warning);
    EXPECT_EQ(items[0].file, "C:\\Out\\none.txt");
    EXPECT_EQ(items[0].message.rfind("cannot delete C:\\Out\\none.txt: ", 0), 0u) << items[0].message;
    EXPECT_EQ(items[1].message.rfind("cannot read C:\\Out\\none.txt: ", 0), 0u) << items[1].message;

    // Without a sink the result is still told to the caller.
    EXPECT_FALSE(engine::CheckFileResult(nullptr, files.kill("C:\\Out\\none.txt"), "cannot delete",
                                         "C:\\Out\\none.txt"));
    stdfs::remove_all(root);
}

}  // namespace
