// A fresh add-in folder with the two companion databases, for the tests of the companion databases.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/ui/HostUi.h"
#include "run/CompanionDatabases.h"
#include "run/Session.h"
#include "vb/Diagnostics.h"

namespace pvtest {

// A statement run straight on a companion database file (behind DAO's back).
inline void SqlExec(const std::string& file, const std::string& statement) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* msg = nullptr;
    EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &msg), SQLITE_OK) << (msg ? msg : "");
    sqlite3_free(msg);
    sqlite3_close(db);
}

// The first column of the first row of a query; -1 when there is none.
inline long long SqlCount(const std::string& file, const std::string& query) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr);
    long long n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

class CompanionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("pv_companion_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(
            run::InstallCompanionDatabases(folder_.string(), run::LogDbConnect(folder_.string())).ok());
        session_.AddinFolder = folder_.string();
        session_.ui = &ui_;
        session_.diagnostics = &sink_;
    }
    void TearDown() override {
        session_.LogDb.reset();
        session_.CompanionDb.reset();
        session_.WorkDb.reset();
        std::filesystem::remove_all(folder_);
    }
    std::string hostFile(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
    run::ConversionSession session_;
    platform::ui::RecordingUi ui_;
    vb::CollectingSink sink_;
};

}  // namespace pvtest
