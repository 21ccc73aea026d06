/*
 * Finds, creates, opens and guards the two SQLite database files that sit beside the add-in. At
 * program start the caller takes the folder lock, and under it each file is checked against its
 * seed script and then kept, created or refused with a message naming the cause. During a run the
 * log database is opened on first need and its handle stays in the session, which the log writers
 * share. Failures to open or write it end in one place, which marks the run as failed and settles
 * on a single cause to show.
 */
#include "run/CompanionDatabases.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/dao/Dao.h"
#include "platform/dao/SqliteDatabase.h"
#include "platform/fs/FileSystem.h"
#include "vb/Diagnostics.h"

namespace run {

namespace {

// The separator the folder already uses: "\" for the engine's Windows paths, "/" for a host
// folder handed in directly.
std::string join(const std::string& folder, const char* file) {
    // A folder counts as a host path only if it has a "/" and no "\": "/home/u/addin" gives
    // "/home/u/addin/porta.mdb", while "C:\Addins", a mixed path or a bare "addin" gets "\". A
    // trailing separator is not stripped, so folders are expected without one.
    const bool host = folder.find('\\') == std::string::npos && folder.find('/') != std::string::npos;
    return folder + (host ? "/" : "\\") + file;
}

}  // namespace

std::string LogDbPath(const std::string& addinFolder) {
    return join(addinFolder, kLogDbFileName);
}
std::string WorkDbPath(const std::string& addinFolder) {
    return join(addinFolder, kWorkDbFileName);
}
// For "C:\Addins" this gives ";DATABASE=C:\Addins\porta.mdb". No quoting is needed here, because
// WorkDbSeed turns the text into an SQL literal when it puts it into the script.
std::string LogDbConnect(const std::string& addinFolder) {
    return ";DATABASE=" + LogDbPath(addinFolder);
}

std::string NoSpaceUnderAddinFolder(const std::string& hostFolder) {
    return "no space left on the device under the add-in folder " + hostFolder;
}

// Reached both from a failed open in EnsureLogDb and from failed rows in the conversion log, so it
// may run many times in one run.
void NoteLogDbFailure(ConversionSession& session, const std::string& why, int errorNumber) {
    session.run.Failed = true;
    session.run.LogDbFailed = true;
    // The first cause is kept, since later failures often follow from it. The two flags are set
    // before this test, so they hold whichever call comes first.
    if (!session.run.FailureCause.empty()) return;
    // Named by where the file is on this machine, not by the Windows path the run uses.
    std::string file = LogDbPath(session.AddinFolder);
    std::string folder = session.AddinFolder;
    if (session.fs) {
        // Without a file system or a mapping, the engine's own path stays in the message.
        if (auto h = session.fs->hostPath(file)) file = h->string();
        if (auto h = session.fs->hostPath(session.AddinFolder)) folder = h->string();
    }
    // Tested before the file is probed, because a full disk says nothing about the file itself.
    // The default error number 0 goes on to the probes below.
    if (errorNumber == platform::dao::errc::DiskFull) {
        session.run.FailureCause = NoSpaceUnderAddinFolder(folder);
        return;
    }
    // A file this user may not write says so, not what the database engine guesses at.
    if (std::error_code ec; std::filesystem::is_regular_file(file, ec) && ::access(file.c_str(), W_OK) != 0) {
        // The regular-file test comes first because access also fails for a missing file, which
        // would then be called read-only.
        session.run.FailureCause = "the log database " + file + " is read-only";
        return;
    }
    // Deleting the file loses its contents: advised only when the file is damaged indeed.
    if (auto damage = platform::dao::sqliteDamage(file))
        session.run.FailureCause =
            "the log database " + file + " is damaged (" + *damage + "); delete it to have it rebuilt";
    else
        session.run.FailureCause = "the log database " + file + " cannot be used (" + why + ")";
}

bool EnsureLogDb(ConversionSession& session) {
    // A handle that is present but closed does not count; it is replaced below.
    if (session.LogDb && session.LogDb->IsOpen()) return true;
    const std::string path = LogDbPath(session.AddinFolder);
    auto db = platform::dao::DefaultDBEngine().OpenDatabase(path);
    if (!db) {
        if (session.diagnostics)
            session.diagnostics->error(path, 0,
                                       "the log database cannot be opened: " + db.error().description);
        NoteLogDbFailure(session, db.error().description, db.error().number);
        return false;
    }
    // A new handle also makes the conversion log drop the recordsets it kept, since it compares
    // their database with this one.
    session.LogDb = *db;
    return true;
}

// Can run at each start: a complete database is kept, and only an empty mapping table is filled.
// The connect text reaches the work database through its seed.
vb::Status InstallCompanionDatabases(const std::string& hostFolder, const std::string& logDbConnect) {
    std::error_code ec;
    // The error_code overload does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(hostFolder, ec);
    const std::filesystem::path folder(hostFolder);
    struct Companion {
        std::string path;
        std::string seed;
        const char* what;
    };
    // The log database is handled first, and a failure returns at once, so the work database is
    // then left untouched.
    for (const Companion& c :
         {Companion{(folder / kLogDbFileName).string(), LogDbSeed(), "log database"},
          Companion{(folder / kWorkDbFileName).string(), WorkDbSeed(logDbConnect), "work database"}}) {
        if (std::filesystem::exists(c.path, ec)) {
            auto check = platform::dao::checkSqliteSchema(c.path, c.seed);
            if (check.state == platform::dao::SchemaState::Complete) {
                // The mapping rows go into an empty table only: rows a user edited stay as they
                // are (a work database installed before the mapping rows shipped gets them).
                if (c.what == std::string_view("work database"))
                    (void)platform::dao::fillSqliteTableWhenEmpty(c.path, "mtm_tblActions",
                                                                  MacroMappingSeed());
                continue;
            }
            using platform::dao::SchemaState;
            // The narrower causes are tested before the general Unusable case further down, which
            // would otherwise swallow them. None of these messages advises deletion, as the
            // contents may be intact.
            if (check.state == SchemaState::Unusable && check.noSpace)
                return vb::Error{platform::dao::errc::DiskFull, NoSpaceUnderAddinFolder(hostFolder)};
            if (check.state == SchemaState::Unusable && check.folder)
                return vb::Error{platform::dao::errc::CannotOpenFile,
                                 std::string("the ") + c.what + " " + c.path +
                                     " is a folder; a database file belongs there: move the folder away"};
            if (check.state == SchemaState::Unusable && check.tooLarge)
                return vb::Error{
                    platform::dao::errc::CannotOpenFile,
                    std::string("the ") + c.what + " " + c.path + " cannot be written: " + check.reason};
            if (check.state == SchemaState::Unusable)
                return vb::Error{
                    platform::dao::errc::CannotOpenFile,
                    std::string("the ") + c.what + " " + c.path + " cannot be read (" + check.reason + ")"};
            if (check.state == SchemaState::Damaged)
                return vb::Error{platform::dao::errc::CannotOpenFile,
                                 std::string("the ") + c.what + " " + c.path + " is damaged (" +
                                     check.reason + "); delete it to have it rebuilt"};
            // The last return before the removal below. Damaged and incomplete files must leave by
            // here, or their contents would be deleted without the user's consent.
            if (check.state == SchemaState::Incomplete)
                return vb::Error{platform::dao::errc::CannotOpenFile,
                                 std::string("the ") + c.what + " " + c.path + " is not a complete " +
                                     c.what + " (" + check.reason + "); delete it to have it rebuilt"};
            // Nothing in it (a creation cut short): made afresh.
            std::filesystem::remove(c.path, ec);
        }
        if (auto s = platform::dao::createSqliteDatabase(c.path, c.seed); !s) {
            if (s.errorNumber() == platform::dao::errc::DatabaseExists) continue;  // made meanwhile
            // Reworded to name the folder, so a full disk reads the same at start as during a run;
            // other errors pass through unchanged.
            if (s.errorNumber() == platform::dao::errc::DiskFull)
                return vb::Error{platform::dao::errc::DiskFull, NoSpaceUnderAddinFolder(hostFolder)};
            return s;
        }
    }
    return {};
}

vb::Result<AddinFolderLock> AddinFolderLock::acquire(const std::string& hostFolder, int waitMillis) {
    std::error_code ec;
    std::filesystem::create_directories(hostFolder, ec);
    // The lock file lies inside the folder, so the folder has to exist first, and runs on
    // different add-in folders do not block each other.
    const std::string path = (std::filesystem::path(hostFolder) / ".portavex.lock").string();
    int error = 0;
    AddinFolderLock l;
    l.lock_ = platform::fs::HostLock::take(path, false, waitMillis, error);
    // EWOULDBLOCK means another holder was still there when the wait ended; other nonzero codes
    // are reported as trouble with the lock file itself.
    if (error == EWOULDBLOCK)
        return vb::Error{platform::dao::errc::CouldNotLock,
                         "Another Portavex run is using the add-in folder " + hostFolder +
                             " and its companion databases. Wait until it has finished, then try again."};
    if (error != 0)
        return vb::Error{platform::dao::errc::CannotOpenFile, "Cannot create the lock file " + path + "."};
    // The lock passes to the caller inside the result, who must keep the object alive for as long
    // as the databases are in use.
    return l;
}

}  // namespace run
