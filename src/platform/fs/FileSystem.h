// FileSystem: Windows paths onto host files, through one in-memory file cache.
//
// The engine builds Windows paths exactly as the generated project holds them ("C:\Out\Orders.frm",
// "\" separators, names compared without regard to case), as code-page bytes. A FileSystem maps
// them onto host directories through mounts:
//
//     platform::fs::FileSystem fs;                       // code page Windows-1252
//     fs.addMount({"C:\\Northwind\\", "/home/me/out"});   // the output folder
//     fs.addMount({"C:\\Program Files\\Portavex", FileSystem::defaultAddinHome()});
//     fs.addTempMount();                                  // "C:\Temp\" on a fresh host folder
//     fs.writeAll("C:\\Northwind\\Orders.frm", text);
//
// A path under no mount, or one whose ".." climbs out of its mount, fails with error 76 (path not
// found) and never touches the host. Each path component is looked up without regard to case in
// the host directory, so "orders.FRM" finds "Orders.frm"; new names are created as given, with
// code-page bytes converted to UTF-8. A name not found as given is looked for in a listing of the
// host directory, made once and kept up to date with this FileSystem's own changes (a change made
// from outside shows through the directory's change time, read once per operation; forget() drops
// it), so a look-up costs the same in a folder of ten files or of ten thousand, and what the
// listing knows of a name (missing, a plain file, a folder, a link) is not asked of the host again.
//
// File cache. Every read, write, append, rename and line edit of one path goes through one
// in-memory object (MemFile): an edit sees what was just appended, a rename moves the object, and
// a line edit costs time in proportion to the file. Changes reach the host when the file is
// flushed: flush(path) before a file is added to a project, flushAll() at the end of each
// converted object and at the end of the run. Deleting or renaming acts on the host at once.
//
// Files the run wrote. The cache records every file this FileSystem created, wrote, appended to,
// copied or renamed into. A delete with wildcards ("C:\Out\*.txt") removes only such files, so a
// user's own files in the output folder are never deleted by a pattern; an exact name is deleted
// whoever wrote it (the engine only names files it writes). See kill().
//
// Marked lines. With noteMarkedLines(marker), each file written to the host keeps the lines that
// carry the marker, with their numbers, as the written text holds them (only those lines): a
// later look at them (notedMarkedLines) needs no read of the file. A file deleted, copied over,
// forgotten or changed in the cache since is not noted.
//
// Errors are VB's run-time errors: 53 file not found, 52 bad file name or number (also a host
// name too long), 58 file already exists, 61 disk full, 70 permission denied (read-only mount, protected path
// or host failure), 75 path/file access error (also a folder where a file is to be written: "a folder
// is in the way"), 76 path not found. The first failed host write is kept with its errno
// (firstHostFailure()).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/fs/CodePage.h"
#include "platform/fs/DirectoryIndex.h"
#include "platform/fs/HostIo.h"
#include "platform/fs/MemFile.h"
#include "vb/Result.h"

namespace platform::fs {

// VB run-time errors of file operations not listed in vb::err.
inline constexpr int DiskFull = 61;
inline constexpr int PathFileAccessError = 75;

// The add-in folder as the engine names it (no trailing "\": the engine adds it).
inline constexpr const char* AddinFolder = "C:\\Program Files\\Portavex";
// The temp folder GetTempPath returns (trailing "\").
inline constexpr const char* TempFolder = "C:\\Temp\\";

// A line that carries a marker: its 1-based number and its text without the line end.
struct MarkedLine {
    int number = 0;
    std::string text;
    bool operator==(const MarkedLine&) const = default;
};
// The lines of `text` that carry `marker`. Lines end at LF (a CR before it is dropped); a last
// line without one counts.
std::vector<MarkedLine> markedLines(std::string_view text, std::string_view marker);

struct Mount {
    std::string windowsRoot;         // code-page bytes, e.g. "C:\Northwind\" (trailing "\" optional)
    std::filesystem::path hostRoot;  // existing or creatable host directory
    bool readOnly = false;           // writes, deletes and renames fail with error 70
};

// The mounts of one conversion run: output, add-in, source and temp folders.
struct RunMounts {
    std::string outputFolder;          // e.g. "C:\Northwind\" (--target-path)
    std::filesystem::path outputHost;  // --out
    std::string sourceFolder;          // Windows folder of the source database, e.g. "C:\Source\"
    std::filesystem::path sourceHost;  // host folder of the source (mounted read-only)
    std::filesystem::path addinHome;   // empty: FileSystem::defaultAddinHome()
    bool tempFolder = true;            // mount TempFolder on a fresh host directory
};

class FileSystem {
public:
    explicit FileSystem(CodePage codePage = CodePage());
    ~FileSystem();  // flushes what is still dirty (failures are lost: call flushAll() first)
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // ---- configuration ----
    // The add-in folder's host directory: $PORTAVEX_HOME, else $XDG_DATA_HOME/portavex, else
    // ~/.local/share/portavex.
    static std::filesystem::path defaultAddinHome();
    // "C:\" & the host directory's name & "\": the default Windows path of an output folder.
    std::string defaultTargetPath(const std::filesystem::path& outDir) const;
    // Mounts the run's folders: output, add-in (AddinFolder), source (read-only; left out when
    // sourceFolder is empty) and temp.
    vb::Status addRunMounts(const RunMounts& m);
    // Adds a mount. The host directory is created when missing. Longer roots win over shorter ones.
    vb::Status addMount(Mount m);
    // How messages name the mount at `windowsRoot` ("the output folder"); unnamed ones are named
    // by their host folder.
    void describeMount(std::string_view windowsRoot, std::string description);
    // Mounts TempFolder on a fresh host directory under the system temp folder, removed again
    // when this FileSystem is destroyed. Returns that host directory.
    vb::Result<std::filesystem::path> addTempMount();
    const std::vector<Mount>& mounts() const { return mounts_; }
    const CodePage& codePage() const { return codePage_; }
    void setCodePage(CodePage cp) {
        codePage_ = std::move(cp);
        dirs_.clear();
        marked_.clear();
    }

    // ---- paths ----
    // Host path of a Windows path: each existing component matched without regard to case, the
    // rest converted from the code page as given. Fails (76) outside every mount or on escape.
    // Before another library opens the host file (SQLite, mdbtools), flush(winPath) first; after
    // it wrote the file, forget(winPath) so the cache reloads it.
    vb::Result<std::filesystem::path> hostPath(std::string_view winPath) const;
    // The Windows path of a host path under a mount (code-page bytes), or error 76.
    vb::Result<std::string> windowsPath(const std::filesystem::path& host) const;
    // GetTempPath: TempFolder (needs addTempMount or a mount on it).
    std::string tempPath() const { return TempFolder; }
    // GetTempFileName: creates a new empty file Folder & Prefix(first 3 chars) & hex & ".tmp" and
    // returns its Windows path.
    vb::Result<std::string> tempFileName(std::string_view folder, std::string_view prefix);

    // ---- whole files ----
    bool exists(std::string_view winPath);  // a file (not a folder)
    bool folderExists(std::string_view winPath);
    vb::Result<std::int64_t> fileLen(std::string_view winPath);             // FileLen
    vb::Result<std::string> readAll(std::string_view winPath);              // the bytes
    vb::Status writeAll(std::string_view winPath, std::string_view bytes);  // create or replace
    vb::Status append(std::string_view winPath, std::string_view bytes);    // create when missing
    // Kill. Without wildcards: deletes that file (53 when missing). With "*" or "?" in the last
    // component: deletes the matching files of that folder which this run wrote, and only those
    // (53 when none matched at all). User files that match are left alone.
    vb::Status kill(std::string_view winPattern);
    // Name old As new: 53 when old is missing, 58 when new exists. The cache object moves.
    vb::Status rename(std::string_view oldPath, std::string_view newPath);
    // FileCopy: replaces an existing destination. The bytes are copied on the host (a database
    // of any size never passes through memory); the destination leaves the cache.
    vb::Status fileCopy(std::string_view src, std::string_view dst);
    // Dir: the names (code-page bytes, no folder) of the files in the pattern's folder that match
    // its last component ("*", "?", without regard to case), sorted without regard to case.
    vb::Result<std::vector<std::string>> dir(std::string_view winPattern);
    vb::Status mkDir(std::string_view winPath);  // creates missing parents too

    // ---- the cache ----
    // The cache object of a file; loaded from the host when not yet cached. With create, a
    // missing file becomes a new empty object (not written to the host until flushed).
    vb::Result<MemFile*> file(std::string_view winPath, bool create = false);
    vb::Status flush(std::string_view winPath);  // writes this file to the host if it changed
    vb::Status flushAll();                       // every changed file; the first error is returned
    // Drops the cached objects that are flushed (memory stays bounded over a long
    // run); MemFile pointers taken before are invalid afterwards. Call it after flushAll().
    void trim();
    // Drops every cached change that has not reached the host, without writing it: the files of
    // an object a run could not finish stay as they were on the host (a run that ends inside an
    // object, out of memory).
    void discardUnwritten();
    // Drops the file's cached change that has not reached the host, without writing it: the host
    // file stays as it was, and the file no longer counts as written by this run (see kill()).
    // Nothing happens to a file whose cache object holds no such change.
    void discard(std::string_view winPath);
    // Flushes the file and drops its cache object (the host file changed or will change outside).
    vb::Status forget(std::string_view winPath);
    // True when this FileSystem wrote the file (see kill()).
    bool writtenByRun(std::string_view winPath) const;

    // ---- marked lines ----
    // From now on each file written to the host has its lines that carry `marker` noted (an
    // empty marker stops noting and forgets what was noted).
    void noteMarkedLines(std::string marker);
    // The lines of the file that carry the marker, noted when its text now on the host was
    // written; nullptr when not noted (written before or outside this FileSystem, copied, or
    // held in the cache: read the file then).
    const std::vector<MarkedLine>* notedMarkedLines(std::string_view winPath) const;

    // Test seam: called before each host write with the host path; a non-zero result fails the
    // write with that error number (e.g. DiskFull) and leaves the host file as it was.
    void setFaultInjector(std::function<int(const std::filesystem::path&)> f) {
        faultInjector_ = std::move(f);
    }
    // Test seam one level lower: a non-zero errno makes the host write itself fail after half
    // the bytes, as write(2) does on a full disk (ENOSPC).
    void setHostWriteFault(HostWriteFault f) { hostWriteFault_ = std::move(f); }
    // The first host write that failed in this FileSystem, with its errno: the run's message
    // names the cause ("no space left on the device while writing X").
    const std::optional<HostFailure>& firstHostFailure() const { return firstFailure_; }
    // How many host files this FileSystem has written, copied, renamed or deleted so far: 0 means
    // the host folders are as they were before it started.
    std::size_t hostFilesChanged() const { return hostChanges_; }

    // A host file or folder that is never written, deleted or renamed through this FileSystem,
    // whatever mount reaches it (the source database and export): error 70.
    void protectHostPath(const std::filesystem::path& host);
    // A host file that a link inside a mount may lead to though it lies outside the mount: the
    // source database the user named through such a link. Protect it as well.
    void allowLinkTarget(const std::filesystem::path& host);
    // The folder takes new files: a uniquely named file is made and removed again.
    vb::Status probeWritable(std::string_view winFolder);

    // Host directories listed so far to find names without regard to case. Each directory is
    // listed once and kept up to date with this FileSystem's own changes, so this stays small
    // however many files a run writes (a test seam for the cost of look-ups).
    std::size_t directoryListings() const { return dirs_.listings(); }

private:
    struct Resolved;
    struct Entry {
        std::filesystem::path host;
        std::unique_ptr<MemFile> file;
    };
    vb::Result<Resolved> resolve(std::string_view winPath) const;
    vb::Result<Resolved> resolveForWrite(std::string_view winPath) const;
    using Kind = DirectoryIndex::Kind;
    // A host path with what was learnt of it on the way: the kind of its last name (Unknown when
    // the host was not asked) and whether its folder exists.
    struct HostFile {
        std::filesystem::path host;
        Kind kind = Kind::Unknown;
        bool folderExists = false;
    };
    vb::Result<HostFile> locate(const Resolved& r) const;
    vb::Result<std::filesystem::path> hostOf(const Resolved& r) const;
    vb::Result<MemFile*> load(const Resolved& r, bool create);
    vb::Status flushEntry(Entry& e, const std::string& key);
    void markWritten(const std::string& key);
    // A host path under one of the protected paths. `kind` is the last name's kind when known.
    bool isProtected(const std::filesystem::path& host, Kind kind = Kind::Unknown) const;
    void noteFailure(const std::filesystem::path& host, int error) const;
    // A write whose name the host cannot hold ("File name too long" from hostOf) is kept as a failure.
    void noteNameTooLong(const Resolved& r, const vb::Error& e) const;

    CodePage codePage_;
    std::vector<Mount> mounts_;
    std::filesystem::path ownedTemp_;
    std::map<std::string, Entry> cache_;  // key: folded normalised Windows path
    std::vector<std::string> changed_;    // keys of entries changed since written (may repeat)
    std::set<std::string> written_;       // keys of the files this run wrote
    std::string marker_;                  // see noteMarkedLines
    std::map<std::string, std::vector<MarkedLine>> marked_;  // by key: the host text's marked lines
    mutable DirectoryIndex dirs_;                            // host names for look-ups without regard to case
    // Real paths (links resolved) of the folders looked at, by their host path: a folder of a
    // mount does not turn into a link during a run, so it is resolved once.
    mutable std::unordered_map<std::string, std::string> realFolders_;
    // The real path of p; `kind` is what is known of its last name (a name known not to be a
    // link is not looked at again).
    std::string realPath(const std::filesystem::path& p, std::error_code& ec,
                         Kind kind = Kind::Unknown) const;
    std::string realPathOfOther(const std::filesystem::path& p, std::error_code& ec, Kind kind) const;
    // The real path of a host folder, kept once the folder exists.
    const std::string& realFolder(const std::string& folder, std::error_code& ec) const;
    mutable std::string lastRealFolder_;  // realFolder's answer for a folder not kept
    // The windows roots of the mounts split into components, as resolve() compares them.
    std::vector<std::vector<std::string>> mountParts_;
    std::function<int(const std::filesystem::path&)> faultInjector_;
    std::map<std::size_t, std::string> mountDescriptions_;  // by mount index
    HostWriteFault hostWriteFault_;
    mutable std::optional<HostFailure> firstFailure_;  // kept by const look-ups too
    std::size_t hostChanges_ = 0;                      // see hostFilesChanged()
    std::vector<std::string> protected_;               // canonical host paths, no trailing "/"
    std::vector<std::string> linkTargets_;             // canonical host paths (allowLinkTarget)
};

}  // namespace platform::fs
