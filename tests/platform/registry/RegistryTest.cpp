#include <gtest/gtest.h>

#include <filesystem>

#include "platform/registry/Registry.h"

using namespace platform::registry;

TEST(Registry, ReadWriteRulesAndFileStore) {
    auto dir = std::filesystem::temp_directory_path() / ("pv_reg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string file = (dir / "registry.ini").string();
    {
        Registry r(file);
        std::string v = "";
        ASSERT_TRUE(r.SetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile1", v, false));
        EXPECT_EQ(v, " ");  // an empty text is stored as one blank
        std::string d = "C:\\Data\\\"Orders\".mdb";
        ASSERT_TRUE(r.SetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile2", d, false));
        std::string vol = "=LoadLib()";
        ASSERT_TRUE(r.SetRegValue(kLocalMachine,
                                  "SOFTWARE\\Microsoft\\Office\\9.0\\Access\\Menu Add-Ins\\&Converter",
                                  "Expression", vol, true));
        r.setValue(kLocalMachine, "SOFTWARE\\X", "Count", RegValue{ValueType::Dword, "", 261});
        r.setValue(kLocalMachine, "SOFTWARE\\X", "Bin", RegValue{ValueType::Binary, "\x01\x02", 0});
        r.setValue(kLocalMachine, "SOFTWARE\\X", "Term",
                   RegValue{ValueType::String, std::string("abc\0", 4), 0});
        r.setValue(kLocalMachine, "SOFTWARE\\X", "Long",
                   RegValue{ValueType::String, std::string(1025, 'a'), 0});
        r.setValue(kLocalMachine, "SOFTWARE\\X", "Full",
                   RegValue{ValueType::String, std::string(1024, 'a'), 0});
        std::string out = "keep";
        EXPECT_TRUE(r.GetRegValue(kLocalMachine, "software\\x", "count", out, true));
        EXPECT_EQ(out, "261");
        out = "keep";
        EXPECT_TRUE(r.GetRegValue(kLocalMachine, "SOFTWARE\\X", "Bin", out, true));
        EXPECT_EQ(out, "keep");
        EXPECT_TRUE(r.GetRegValue(kLocalMachine, "SOFTWARE\\X", "Term", out, false));
        EXPECT_EQ(out, "abc");
        EXPECT_FALSE(r.GetRegValue(kLocalMachine, "SOFTWARE\\X", "Long", out, true));
        EXPECT_EQ(out, "");
        EXPECT_TRUE(r.GetRegValue(kLocalMachine, "SOFTWARE\\X", "Full", out, true));
        EXPECT_EQ(out.size(), 1024u);
        EXPECT_FALSE(r.GetRegValue(kLocalMachine, "SOFTWARE\\Nothing", "A", out, true));
        EXPECT_FALSE(r.DeleteRegKey(kLocalMachine, "SOFTWARE\\Tessaloft"));  // has a subkey
        // A store that cannot be written still reads, also with read-write access asked for.
        r.setWritable(false);
        EXPECT_TRUE(r.GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile2", out, false));
        EXPECT_EQ(out, d);
        std::string w = "x";
        EXPECT_FALSE(r.SetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile3", w, false));
    }
    Registry again(file);
    std::string out;
    EXPECT_TRUE(again.GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile2", out, true));
    EXPECT_EQ(out, "C:\\Data\\\"Orders\".mdb");
    EXPECT_TRUE(again.GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile1", out, true));
    EXPECT_EQ(out, " ");
    // Volatile keys are not kept.
    EXPECT_FALSE(
        again.keyExists(kLocalMachine, "SOFTWARE\\Microsoft\\Office\\9.0\\Access\\Menu Add-Ins\\&Converter"));
    EXPECT_TRUE(again.DeleteRegKey(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex"));
    EXPECT_FALSE(again.DeleteRegKey(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex"));
    std::filesystem::remove_all(dir);
}
