#include "engine/CompanionDatabases.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/dao/Dao.h"
#include "platform/dao/SqliteDatabase.h"
#include "vb/Diagnostics.h"

namespace engine {

namespace {

// The separator the folder already uses: "\" for the engine's Windows paths, "/" for a host
// folder handed in directly.
std::string join(const std::string& folder, const char* file) {
    const bool host = folder.find('\\') == std::string::npos && folder.find('/') != std::string::npos;
    return folder + (host ? "/" : "\\") + file;
}

}  // namespace

std::string LogDbPath(const std::string& addinFolder) { return join(addinFolder, kLogDbFileName); }
std::string WorkDbPath(const std::string& addinFolder) { return join(addinFolder, kWorkDbFileName); }
std::string LogDbConnect(const std::string& addinFolder) { return ";DATABASE=" + LogDbPath(addinFolder); }

bool EnsureLogDb(ConversionSession& session) {
    if (session.LogDb && session.LogDb->IsOpen()) return true;
    const std::string path = LogDbPath(session.AddinFolder);
    auto db = platform::dao::DefaultDBEngine().OpenDatabase(path);
    if (!db) {
        if (session.diagnostics)
            session.diagnostics->error(path, 0, "the log database cannot be opened: " + db.error().description);
        return false;
    }
    session.LogDb = *db;
    return true;
}

vb::Status InstallCompanionDatabases(const std::string& hostFolder, const std::string& logDbConnect) {
    std::error_code ec;
    std::filesystem::create_directories(hostFolder, ec);
    const std::filesystem::path folder(hostFolder);
    const auto logPath = (folder / kLogDbFileName).string();
    const auto workPath = (folder / kWorkDbFileName).string();
    if (!std::filesystem::exists(logPath, ec)) {
        if (auto s = platform::dao::createSqliteDatabase(logPath, LogDbSeed()); !s) return s;
    }
    if (!std::filesystem::exists(workPath, ec)) {
        if (auto s = platform::dao::createSqliteDatabase(workPath, WorkDbSeed(logDbConnect)); !s) return s;
    } else if (platform::dao::isSqliteFile(workPath)) {
        // The mapping rows go into an empty table only: rows a user edited stay as they are. A
        // database that cannot take them is reported when a run opens it, not here.
        (void)platform::dao::fillSqliteTableWhenEmpty(workPath, "mtm_tblActions", MacroMappingSeed());
    }
    return {};
}

AddinFolderLock& AddinFolderLock::operator=(AddinFolderLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

AddinFolderLock::~AddinFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the flock
}

vb::Result<AddinFolderLock> AddinFolderLock::acquire(const std::string& hostFolder, int waitMillis) {
    std::error_code ec;
    std::filesystem::create_directories(hostFolder, ec);
    const std::string path = (std::filesystem::path(hostFolder) / ".portavex.lock").string();
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return vb::Error{platform::dao::errc::CannotOpenFile, "Cannot create the lock file " + path + "."};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMillis);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return vb::Error{platform::dao::errc::CouldNotLock,
                             "Another Portavex run is using the add-in folder " + hostFolder +
                                 " and its companion databases. Wait until it has finished, then try again."};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return AddinFolderLock(fd);
}

}  // namespace engine
