// The shipped rows of the macro-mapping tables: consistent with each other, written into a new
// work database and into an existing one whose tables are empty, never over rows already there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dao/SqliteDatabase.h"
#include "run/CompanionDatabases.h"
#include "run/CompanionTestSupport.h"

namespace {

namespace stdfs = std::filesystem;

class MappingTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ =
            stdfs::temp_directory_path() / ("pv_mapping_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        stdfs::remove_all(folder_);
        stdfs::create_directories(folder_);
    }
    void TearDown() override { stdfs::remove_all(folder_); }
    std::string work() const { return (folder_ / run::kWorkDbFileName).string(); }
    void install() {
        ASSERT_TRUE(
            run::InstallCompanionDatabases(folder_.string(), run::LogDbConnect(folder_.string())).ok());
    }
    void sql(const std::string& statement) { pvtest::SqlExec(work(), statement); }
    long long count(const std::string& query) { return pvtest::SqlCount(work(), query); }
    stdfs::path folder_;
};

TEST_F(MappingTablesTest, ShippedRowsAgreeWithEachOther) {
    install();
    // The 56 actions of Access 2000/2002 and DoMenuItem, kept from older versions.
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions"), 57);
    EXPECT_EQ(count("SELECT count(DISTINCT Action) FROM mtm_tblActions"), 57);
    // One argument row per argument the template may use, numbered from 0.
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions a WHERE a.NumArgs <> "
                    "(SELECT count(*) FROM mtm_tblActionArgs g WHERE g.ActionID = a.ActionID)"),
              0);
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActionArgs g WHERE g.ArgPosition >= "
                    "(SELECT a.NumArgs FROM mtm_tblActions a WHERE a.ActionID = g.ActionID)"),
              0);
    // Templates name no argument beyond NumArgs; "|1" of the templates with ten arguments too.
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions WHERE MapsTo LIKE '%|' || (NumArgs + 1) || '%'"), 0);
    // Every list argument has codes, and the blank choice of an object type leaves it empty.
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActionArgs g WHERE g.LookupBase > 0 AND NOT EXISTS "
                    "(SELECT 1 FROM mtm_tblLookups l WHERE l.LookupID BETWEEN g.LookupBase - 1 AND "
                    "g.LookupBase + 999)"),
              0);
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblLookups WHERE LookupID = 10058 AND Value = 'acCmdClose'"),
              1);
    // Text arguments: the export's text codes and file names are written as strings.
    EXPECT_EQ(count("SELECT ArgumentType FROM mtm_tblActionArgs WHERE ActionID = 51 AND ArgPosition = 2"), 4);
}

TEST_F(MappingTablesTest, AnEarlierWorkDatabaseGetsTheRowsOnce) {
    install();
    sql("DELETE FROM mtm_tblActions; DELETE FROM mtm_tblActionArgs; DELETE FROM mtm_tblLookups;");
    install();  // the next program start
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions"), 57);
    const long long args = count("SELECT count(*) FROM mtm_tblActionArgs");
    EXPECT_GT(args, 150);

    // Rows that are there stay as they are; nothing is added twice.
    sql("UPDATE mtm_tblActions SET MapsTo = 'Beep ''mine' WHERE Action = 'Beep'");
    install();
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions"), 57);
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions WHERE MapsTo = 'Beep ''mine'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActionArgs"), args);

    // Argument rows kept where only the actions were emptied.
    sql("DELETE FROM mtm_tblActions; UPDATE mtm_tblLookups SET Value = 'acMine' WHERE LookupID = 10004");
    install();
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblActions"), 57);
    EXPECT_EQ(count("SELECT count(*) FROM mtm_tblLookups WHERE Value = 'acMine'"), 1);
}

TEST_F(MappingTablesTest, FillingNeedsTheTable) {
    install();
    auto r = platform::dao::fillSqliteTableWhenEmpty(work(), "tblMissing", "SELECT 1;");
    EXPECT_FALSE(r.ok());
    auto bad = platform::dao::fillSqliteTableWhenEmpty(work(), "tblPict", "INSERT INTO nowhere VALUES (1);");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(count("SELECT count(*) FROM tblPict"), 0);
}

}  // namespace
