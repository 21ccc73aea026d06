/*
 * Runs the start of a session against real database files and checks what it reports when links or
 * the work database cannot be used. A true result from init() means that something is wrong, such
 * as a broken link or an unusable file; false means the session is ready. RelinkCompanionTables
 * then repairs the links, and a second init() confirms it. The sql and count helpers go to the
 * files directly, so their answers do not depend on the session under test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "CompanionTestSupport.h"
#include "platform/dao/Dao.h"
#include "run/InitGlobals.h"

namespace dao = platform::dao;

namespace {

class InitGlobalsTest : public pvtest::CompanionFixture {
protected:
    void sql(const char* file, const std::string& statement) { pvtest::SqlExec(hostFile(file), statement); }
    long long count(const char* file, const std::string& query) {
        return pvtest::SqlCount(hostFile(file), query);
    }
    bool init() { return run::InitGlobals(session_, "15141110101", "C:\\Out\\"); }

    const engine::ConversionOptions& options_ = session_.options;
};

TEST_F(InitGlobalsTest, FreshFolderOpensAndParsesTheDigits) {
    EXPECT_FALSE(init());
    EXPECT_TRUE(session_.CompanionDb != nullptr);
    EXPECT_EQ(options_.OptionCount, 11);
    EXPECT_EQ(options_.ListTargetKind, 5);
    EXPECT_EQ(options_.ComboTargetKind, 4);
    EXPECT_EQ(options_.OutputFolder, "C:\\Out\\");
    EXPECT_EQ(sink_.size(), 0u);
}

TEST_F(InitGlobalsTest, BrokenLinksAreRepairedAndOtherTablesKept) {
    // Points the stored links at gone/porta.mdb and adds rows to two other tables, so a repair
    // that rebuilt the file instead of its links would show in the counts below.
    sql("Portavex.mdb", "UPDATE MSysLinkedTables SET Connect = ';DATABASE=" + hostFile("gone/porta.mdb") +
                            "';"
                            "INSERT INTO tblPict VALUES (1, x'0102');"
                            "INSERT INTO mtm_tblActions VALUES ('Beep', 22, 0, 'Beep');");
    const long long actions = count("Portavex.mdb", "SELECT count(*) FROM mtm_tblActions");
    EXPECT_TRUE(init());
    EXPECT_EQ(sink_.size(), 1u);
    run::RelinkCompanionTables(session_, run::LogDbConnect(session_.AddinFolder));
    EXPECT_FALSE(init());
    for (const char* name : {"tblFields", "tblLog", "CustomControlMapping"}) {
        auto def = session_.CompanionDb->TableDefs(name);
        ASSERT_TRUE(def.ok()) << name;
        EXPECT_EQ(def->Connect, run::LogDbConnect(session_.AddinFolder));
        EXPECT_EQ(def->SourceTableName, name);
    }
    EXPECT_EQ(count("Portavex.mdb", "SELECT count(*) FROM MSysLinkedTables"), 3);
    EXPECT_EQ(count("Portavex.mdb", "SELECT count(*) FROM tblPict"), 1);
    EXPECT_EQ(count("Portavex.mdb", "SELECT count(*) FROM mtm_tblActions"), actions);
}

TEST_F(InitGlobalsTest, FailedRelinkKeepsTheOldLink) {
    ASSERT_FALSE(init());
    run::RelinkCompanionTables(session_, ";DATABASE=" + hostFile("nowhere/porta.mdb"));
    // Three diagnostics match the three linked tables, and the links that worked before must
    // survive the failed attempt.
    EXPECT_EQ(sink_.size(), 3u);
    EXPECT_FALSE(init());
    EXPECT_EQ(session_.CompanionDb->TableDefs("tblLog")->Connect, run::LogDbConnect(session_.AddinFolder));
}

TEST_F(InitGlobalsTest, UnusableWorkDatabaseIsReportedAndLeftAlone) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const std::string original = hostFile("Portavex.mdb");
    // Each case spoils the work database, so a copy is kept to restore it from.
    std::filesystem::copy_file(original, hostFile("keep.mdb"));
    sqlite3* locker = nullptr;
    const Case cases[] = {
        {"locked by another process",
         [&] {
             ASSERT_EQ(sqlite3_open(original.c_str(), &locker), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         }},
        {"missing", [&] { std::filesystem::remove(original); }},
        {"not a database", [&] { std::ofstream(original) << "garbage"; }},
        {"read-only",
         [&] {
             std::filesystem::permissions(original, std::filesystem::perms::owner_read,
                                          std::filesystem::perm_options::replace);
         }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(original);
        std::filesystem::copy_file(hostFile("keep.mdb"), original);
        c.spoil();
        if (std::string(c.what) == "read-only" && ::access(original.c_str(), W_OK) == 0)
            continue;  // running as root
        std::error_code ec;
        const auto before = std::filesystem::exists(original) ? std::filesystem::file_size(original) : 0;
        // Dropping the handle first makes the null check after init() prove that this call opened
        // nothing.
        session_.CompanionDb.reset();
        const auto sinkBefore = sink_.size();
        EXPECT_TRUE(init()) << c.what;
        EXPECT_EQ(session_.CompanionDb, nullptr) << c.what;
        EXPECT_EQ(sink_.size(), sinkBefore + 1) << c.what;
        // A relink on an unusable file must not create or change it in size; a missing file counts
        // as size 0 before and after.
        run::RelinkCompanionTables(session_, run::LogDbConnect(session_.AddinFolder));
        EXPECT_EQ(std::filesystem::exists(original) ? std::filesystem::file_size(original) : 0, before)
            << c.what;
        // The error code overload keeps the missing-file case from throwing here.
        std::filesystem::permissions(original, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
        // Only the locked case sets this handle; it is released and cleared so that later cases
        // meet no lock.
        if (locker) {
            sqlite3_exec(locker, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(locker);
            locker = nullptr;
        }
    }
}

}  // namespace
