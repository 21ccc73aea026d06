// The two companion databases beside the add-in: the log database "porta.mdb" and the work
// database "Portavex.mdb". They are SQLite files created from seeds compiled into the program
// when missing; a run takes a lock on the add-in folder so two runs never share them.
// The handles live in the session (`LogDb`, `CompanionDb`); they are opened through DAO's
// default engine (platform::dao::DefaultDBEngine).
#pragma once

#include <string>

#include "platform/fs/HostIo.h"
#include "run/Session.h"
#include "vb/Result.h"

namespace run {

inline constexpr const char* kLogDbFileName = "porta.mdb";
inline constexpr const char* kWorkDbFileName = "Portavex.mdb";

// The add-in folder & "\porta.mdb" / "\Portavex.mdb" (with "/" when the folder is a host path).
std::string LogDbPath(const std::string& addinFolder);
std::string WorkDbPath(const std::string& addinFolder);
// ";DATABASE=" & LogDbPath: the connect text of the work database's links.
std::string LogDbConnect(const std::string& addinFolder);

// Opens the session's LogDb when it is not open. False (with a diagnostic naming the file and
// the reason) when it cannot be opened.
bool EnsureLogDb(ConversionSession& session);
// A read or write of the log database failed: the run fails, and its message names the file
// by its host path: "no space left on the device under the add-in folder X" for DAO's error
// 3026; "... is damaged (...); delete it to have it rebuilt" only when the integrity check finds
// faults; else "... cannot be used (why)".
void NoteLogDbFailure(ConversionSession& session, const std::string& why, int errorNumber = 0);
// "no space left on the device under the add-in folder X".
std::string NoSpaceUnderAddinFolder(const std::string& hostFolder);

// Program start: creates whichever of the two databases is missing in the host folder, from
// the seeds. An existing file that holds no tables (empty, or a creation cut short) is made
// afresh; one that is damaged or lacks some of the seed's tables is left as it is and the call
// fails naming it ("delete it to have it rebuilt"); one that cannot be read for another cause (no
// space left, a folder of that name) fails naming that cause, without the advice. A complete work database
// whose macro-mapping table "mtm_tblActions" is empty (installed before the mapping rows shipped) gets the
// rows of the three mapping tables. Call it holding the AddinFolderLock. The work database's links get the
// connect text `logDbConnect`.
vb::Status InstallCompanionDatabases(const std::string& hostFolder, const std::string& logDbConnect);

// The seeds: the SQL scripts the two databases are made from.
const std::string& LogDbSeed();
std::string WorkDbSeed(const std::string& logDbConnect);  // includes the mapping rows
const std::string& MacroMappingSeed();  // the rows of mtm_tblActions, mtm_tblActionArgs, mtm_tblLookups

// An exclusive lock on the add-in folder for the length of a run (a lock file held with
// flock, released when the object goes or the process ends).
class AddinFolderLock {
public:
    // Takes the lock, waiting up to waitMillis for another run to finish; fails with a message
    // that says another run holds the folder.
    static vb::Result<AddinFolderLock> acquire(const std::string& hostFolder, int waitMillis);
    bool held() const { return lock_.held(); }

private:
    platform::fs::HostLock lock_;
};

}  // namespace run
