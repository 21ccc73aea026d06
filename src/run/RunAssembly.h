// The assembly of a run: what the command line, the window and the run's tests set up before
// Translate is clicked. From a source and an output folder it builds the file system with its
// mounts, installs the add-in folder's files and holds its lock, opens the registry, brings up
// "Access" on the source, reads its catalog for the working copy and starts the VB6 environment.
//
//     run::RunSetup setup;
//     setup.source = "/data/Shop.src";
//     setup.outputHost = "/tmp/Out";            // exists and takes new files
//     setup.outputFolder = "C:\\Out\\";
//     auto assembly = run::RunAssembly::assemble(setup, sink);
//     if (!assembly) fail(assembly.error().description);      // names the cause
//     (*assembly)->attach(session, ui);                      // fs, ui, sink, VB6 environment
//     run::RunServices services = (*assembly)->services();   // Access and the working copy
//
// While the assembly lives, DAO resolves Windows paths through its file system.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "run/CompanionDatabases.h"
#include "run/ConversionRun.h"
#include "run/OutputFolder.h"
#include "vb/Diagnostics.h"
#include "vb/Result.h"

namespace platform::fs {
class FileSystem;
}
namespace platform::ide {
class FileStore;
class VBInstance;
}  // namespace platform::ide
namespace platform::jet {
class Catalog;
}
namespace platform::ui {
class HostUi;
}

namespace run {

// What a run is set up from.
struct RunSetup {
    std::string source;     // host path: export folder, or .mdb/.adp
    std::string exportDir;  // export folder of an .mdb, optional
    std::string dbName;     // database name of an export folder, optional
    std::string codePage = "WINDOWS-1252";
    bool codePageNamed = false;  // the user chose the code page: text it lacks becomes "?"
    // How the user chooses another code page, "{}" standing for its number; empty: the command
    // line's "use --codepage {}".
    std::string codePageChoice;
    std::filesystem::path outputHost;  // the output folder; created and writable beforehand
    std::string outputFolder;          // its Windows path, ending in "\"
    std::filesystem::path addinHome;   // empty: FileSystem::defaultAddinHome()
    std::string project;               // an existing .vbp to convert into (host path), optional
    int lockWaitMillis = 60000;        // how long to wait for another run's lock on the add-in folder
    bool outputLocked = false;         // the caller holds the output folder's lock (OutputFolderLock)
};

// Text the code page lacks ends the run only when the code page itself is wrong: when another
// single-byte Windows code page keeps more characters of the whole text than this one does, and
// the user did not name this one (`named`). One line per file (the first ten), "71924 characters
// of modStrings.bas are not in code page 1252; the text is Cyrillic: use --codepage 1251";
// otherwise empty. `choice` says how to choose the page where the run was not started from the
// command line ("choose 1251 under Code page", "{}" standing for the number).
std::string LostTextMessage(const platform::access::AccessApp& app, const std::string& codePage,
                            bool named = false, const std::string& choice = {});
// The error number assemble() ends with for that message; nothing has been written then.
inline constexpr int kWrongCodePageError = vb::err::InvalidProcedureCall;
// Otherwise each place is a warning with file and line ("\"▲\" (U+25B2) is not in code page
// 1252; written as \"?\""); returns how many.
std::size_t ReportReplacedCharacters(const platform::access::AccessApp& app, const std::string& codePage,
                                     vb::DiagnosticSink& sink);
// Of the characters written as "?", the page that would have kept most of them: "1251 would keep
// 120 of these" ("1253 would keep it" for one); empty when no page holds any.
std::string ReplacedKeptBy(const platform::access::AccessApp& app);
// The summary's line: "3 characters are not in code page 1252 and were written as "?"; 1251 would
// keep 2 of these (see portavex.log)", the second part when `keptBy` is not empty.
std::string ReplacedCharactersLine(std::size_t count, const std::string& codePage,
                                   const std::string& keptBy = "");

// The error number assemble() ends with when another process holds the log or the work database
// locked: the run stops before the output folder is written to.
inline constexpr int kLogDbLockedError = vb::err::FileAlreadyOpen;
// "the log database /home/u/.local/share/portavex/porta.mdb is locked by another process ...".
std::string LogDbLockedMessage(const std::string& hostFile, const std::string& what = "log database");

class RunAssembly {
public:
    // Fails with a message that names the cause (folder, file, lock, or text the code page lacks).
    static vb::Result<std::unique_ptr<RunAssembly>> assemble(const RunSetup& setup, vb::DiagnosticSink& sink);
    ~RunAssembly();
    RunAssembly(const RunAssembly&) = delete;
    RunAssembly& operator=(const RunAssembly&) = delete;

    platform::fs::FileSystem& fs() const { return *fs_; }
    platform::registry::Registry& registry() { return *registry_; }
    const std::shared_ptr<platform::access::AccessApp>& app() const { return app_; }
    const std::shared_ptr<platform::ide::VBInstance>& vbe() const { return vbe_; }
    // The Windows path of the source database (under "C:\Source\").
    const std::string& sourcePath() const { return sourcePath_; }
    const std::filesystem::path& addinHome() const { return addinHome_; }
    // Characters of the source the code page lacks, written as "?" (each place reported).
    std::size_t replacedCharacters() const { return replacedCharacters_; }
    // ReplacedKeptBy of the source: the page that would have kept most of them, or empty.
    const std::string& replacedKeptBy() const { return replacedKeptBy_; }

    // Gives the session the file system, the host UI, the diagnostics sink, the add-in folder and
    // the VB6 environment.
    void attach(run::ConversionSession& session, platform::ui::HostUi& ui);
    // The run's services: Access is the opened source; the working copy is the source's catalog
    // as DAO shows it (error 3024 when the catalog could not be read). The registry is this one.
    RunServices services();

private:
    RunAssembly() = default;

    OutputFolderLock outputLock_;
    run::AddinFolderLock lock_;
    // The log database, opened (and so locked against other processes) before anything is
    // written; the session gets it.
    std::shared_ptr<platform::dao::Database> logDb_;
    std::unique_ptr<platform::fs::FileSystem> fs_;
    std::unique_ptr<platform::registry::Registry> registry_;
    std::shared_ptr<platform::access::AccessApp> app_;
    std::shared_ptr<const platform::jet::Catalog> catalog_;
    std::unique_ptr<platform::ide::FileStore> store_;
    std::shared_ptr<platform::ide::VBInstance> vbe_;
    vb::DiagnosticSink* sink_ = nullptr;
    std::string sourcePath_;
    std::filesystem::path addinHome_;
    std::size_t replacedCharacters_ = 0;
    std::string replacedKeptBy_;
};

}  // namespace run
