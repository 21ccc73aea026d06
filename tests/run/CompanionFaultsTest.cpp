// The companion databases after a kill, on a full disk and under a folder of their name: each
// ends with its own cause, and "delete it to have it rebuilt" only for a file that is damaged.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <functional>

#include "CompanionTestSupport.h"
#include "platform/dao/SqliteDatabase.h"
#include "platform/fs/SmallDisk.h"
#include "run/ConversionLog.h"

namespace dao = platform::dao;
using testing::HasSubstr;

namespace {

class CompanionFaults : public pvtest::CompanionFixture {};

// A process that dies by kill -9 in the middle of a write transaction, leaving a hot journal.
void KilledMidTransaction(const std::string& file) {
    pvtest::SqlExec(file, "PRAGMA journal_mode=DELETE");
    pid_t child = ::fork();
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA cache_size=1; BEGIN IMMEDIATE; CREATE TABLE zz(x); "
                     "INSERT INTO zz VALUES (zeroblob(200000));",
                     nullptr, nullptr, nullptr);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(std::filesystem::exists(file + "-journal"));
}

}  // namespace

TEST_F(CompanionFaults, EachFaultIsNamedByItsCause) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;  // on the work database's path
        const char* message;                           // empty: the install succeeds
        bool deleteAdvice;
    };
    const Case cases[] = {
        {"a journal left by kill -9 is rolled back", KilledMidTransaction, "", false},
        {"a folder of the database's name",
         [](const std::string& p) {
             std::filesystem::remove(p);
             std::filesystem::create_directories(p + "/x");
         },
         "is a folder; a database file belongs there", false},
        {"not a database",
         [](const std::string& p) { std::ofstream(p, std::ios::trunc) << std::string(4096, 'x'); },
         "is damaged (it is not a SQLite database)", true},
        {"a page of the catalog overwritten",
         [](const std::string& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(100);
             f << std::string(300, '\xff');
         },
         "is damaged (", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(hostFile("Portavex.mdb"));
        ASSERT_TRUE(run::InstallCompanionDatabases(folder_.string(), "").ok());
        c.make(hostFile("Portavex.mdb"));
        auto st = run::InstallCompanionDatabases(folder_.string(), "");
        if (!*c.message) {
            EXPECT_TRUE(st.ok()) << st.error().description;
            EXPECT_FALSE(std::filesystem::exists(hostFile("Portavex.mdb-journal")));
            EXPECT_EQ(pvtest::SqlCount(hostFile("Portavex.mdb"),
                                       "SELECT count(*) FROM sqlite_master WHERE name='zz'"),
                      0);
            EXPECT_FALSE(dao::sqliteDamage(hostFile("Portavex.mdb")));
            continue;
        }
        ASSERT_FALSE(st.ok());
        EXPECT_THAT(st.error().description,
                    HasSubstr("the work database " + hostFile("Portavex.mdb") + " " + c.message));
        EXPECT_EQ(st.error().description.find("delete it") != std::string::npos, c.deleteAdvice)
            << st.error().description;
    }
}

TEST_F(CompanionFaults, AFullDiskUnderTheAddinFolderIsNamedAsSuch) {
    // A real small file system when the test may mount one; else SQLite's writes under the folder
    // fail with SQLITE_FULL at the same call.
    pvtest::SmallDisk disk(folder_ / "disk", 4096);
    const std::filesystem::path home = disk.dir() / "home";
    if (!disk.real()) pvtest::SqliteFullVfs::instance();  // in place before any file is opened
    ASSERT_TRUE(run::InstallCompanionDatabases(home.string(), "").ok());
    auto full = [&] {
        if (disk.real())
            disk.fill(0);
        else
            pvtest::SqliteFullVfs::instance().arm(home);
    };
    auto room = [&] {
        if (disk.real())
            disk.unfill();
        else
            pvtest::SqliteFullVfs::instance().disarm();
    };
    const std::string expected = "no space left on the device under the add-in folder " + home.string();

    // While a run writes its log rows.
    run::ConversionSession s;
    s.AddinFolder = home.string();
    s.diagnostics = &sink_;
    ASSERT_TRUE(run::EnsureLogDb(s));
    run::AddLogEntry(s, 1, "rpt", "before");
    ASSERT_FALSE(s.run.Failed);
    full();
    for (int i = 0; i < 2000 && !s.run.Failed; ++i) run::AddLogEntry(s, 1, "rpt", std::string(200, 'r'));
    room();
    EXPECT_TRUE(s.run.Failed);
    EXPECT_EQ(s.run.FailureCause, expected);
    s.LogDb.reset();

    // While a missing database is made at program start.
    std::filesystem::remove(home / "porta.mdb");
    full();
    auto st = run::InstallCompanionDatabases(home.string(), "");
    room();
    ASSERT_FALSE(st.ok());
    EXPECT_EQ(st.error().description, expected);
    // Nothing was damaged: with room again the next start goes on.
    EXPECT_TRUE(run::InstallCompanionDatabases(home.string(), "").ok());
    EXPECT_FALSE(dao::sqliteDamage((home / "porta.mdb").string()));
}

TEST_F(CompanionFaults, ALogFailureAdvisesDeletingOnlyADamagedFile) {
    run::ConversionSession s;
    s.AddinFolder = folder_.string();
    run::NoteLogDbFailure(s, "tblLog could not be written: Could not update; currently locked.");
    EXPECT_EQ(s.run.FailureCause,
              "the log database " + hostFile("porta.mdb") +
                  " cannot be used (tblLog could not be written: Could not update; currently locked.)");
    run::ConversionSession d;
    d.AddinFolder = folder_.string();
    {
        std::fstream f(hostFile("porta.mdb"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);
        f << std::string(2000, '\xee');
    }
    run::NoteLogDbFailure(d, "tblLog could not be written: ...");
    EXPECT_THAT(d.run.FailureCause, HasSubstr("the log database " + hostFile("porta.mdb") + " is damaged ("));
    EXPECT_THAT(d.run.FailureCause, HasSubstr("; delete it to have it rebuilt"));
}
