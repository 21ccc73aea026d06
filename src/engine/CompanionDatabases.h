// The two companion databases beside the add-in: the log database "porta.mdb" and the work
// database "Portavex.mdb". They are SQLite files created from seeds compiled into the program
// when missing; a run takes a lock on the add-in folder so two runs never share them.
#pragma once

#include <memory>
#include <string>

#include "platform/dao/Dao.h"
#include "vb/Diagnostics.h"
#include "vb/Result.h"

namespace platform::ui {
class HostUi;
}

namespace engine {

inline constexpr const char* kLogDbFileName = "porta.mdb";
inline constexpr const char* kWorkDbFileName = "Portavex.mdb";

// Handles of the companion databases (members of the conversion session) and what opening
// them needs. `LogDb` is opened on first use by the log writers; `CompanionDb` by InitGlobals.
struct CompanionDatabases {
    std::string addinFolder;  // as the engine builds paths: no trailing separator
    std::shared_ptr<platform::dao::DBEngine> engine;
    std::shared_ptr<platform::dao::Database> LogDb;
    std::shared_ptr<platform::dao::Database> CompanionDb;
    platform::ui::HostUi* ui = nullptr;            // message boxes (WriteModuleStats)
    vb::DiagnosticSink* diagnostics = nullptr;     // what this port adds: clear reasons of failures

    std::string logDbPath() const;   // addinFolder & "\porta.mdb" ("/" when the folder uses "/")
    std::string workDbPath() const;  // addinFolder & "\Portavex.mdb"
    // ";DATABASE=" & logDbPath(): the connect text of the work database's links.
    std::string logDbConnect() const;
};

// Opens LogDb when it is not open. False (with a diagnostic) when it cannot be opened.
bool EnsureLogDb(CompanionDatabases& dbs);

// Program start: creates whichever of the two databases is missing in the host folder, from
// the seeds. An existing file is never touched. The work database's links point at the log
// database through `logDbConnect` (the path the engine will use to find it).
vb::Status InstallCompanionDatabases(const std::string& hostFolder, const std::string& logDbConnect);

// The seeds: the SQL scripts the two databases are made from.
const std::string& LogDbSeed();
std::string WorkDbSeed(const std::string& logDbConnect);

// An exclusive lock on the add-in folder for the length of a run (a lock file held with
// flock, released when the object goes or the process ends).
class AddinFolderLock {
public:
    AddinFolderLock() = default;
    AddinFolderLock(AddinFolderLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    AddinFolderLock& operator=(AddinFolderLock&& o) noexcept;
    AddinFolderLock(const AddinFolderLock&) = delete;
    AddinFolderLock& operator=(const AddinFolderLock&) = delete;
    ~AddinFolderLock();

    // Takes the lock, waiting up to waitMillis for another run to finish; fails with a message
    // that says another run holds the folder.
    static vb::Result<AddinFolderLock> acquire(const std::string& hostFolder, int waitMillis);
    bool held() const { return fd_ >= 0; }

private:
    explicit AddinFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
