// The output folder of a run, checked before anything is written: it must not be a folder the
// run reads (the source database's folder, the export folder, an object folder of the export or
// a folder inside one) nor the program's own add-in folder, and files of an earlier conversion
// in it are replaced only with the user's consent.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/access/SourceLayout.h"
#include "platform/fs/HostIo.h"
#include "vb/Result.h"

namespace run {

// SOURCE or --out as given, absolute, with ".", ".." and a trailing separator resolved
// ("examples/" and "examples/." give ".../examples"), so its last component is its name.
std::filesystem::path NormalisedPath(const std::string& given);

// Why `out` cannot be the output folder of a run on `source` with the add-in folder `addinHome`
// ("the output folder ... is the folder of the source database ...; choose another folder");
// empty when it can. Links are followed, so a folder reached another way is the same folder.
std::string OutputFolderClash(const std::filesystem::path& out, const platform::access::SourceLayout& source,
                              const std::filesystem::path& addinHome);

// What a run on `source` writes into the output folder, by file name (without regard to case):
// the object files of the chosen forms, reports and modules, and the files every run writes.
struct PlannedOutput {
    std::vector<std::string> forms;    // Access names of the chosen forms
    std::vector<std::string> modules;  // Access names of the chosen modules
    std::vector<std::string> reports;  // Access names of the chosen reports
    // The forms a chosen form may show as a continuous subform (the application's forms): each
    // such subform becomes a user control cf<form>.ctl (with its .ctx). Which ones do is known
    // only once the forms are laid out, so they count only where a file of the folder would be
    // lost: a file of that name is never the user's.
    std::vector<std::string> subformSources;
    std::string dbBaseName;    // the project's name (project file, queries file)
    bool workingCopy = false;  // the .mdb is copied into the folder
    std::string mdbFileName;   // its file name
};
// The files of `out` (host names, sorted) that the run would replace.
std::vector<std::string> EarlierConversionFiles(const std::filesystem::path& out, const PlannedOutput& plan);

// The lower-case names of the files the run would write (the object files, the report designers
// with their binary files and data environment, the files every run writes, the project's own).
std::vector<std::string> PlannedFileNames(const PlannedOutput& plan);

// The files in the project's own folder that a project file's text lists, in its order: forms,
// modules, classes, user controls, designers and the other components, each with the binary file
// beside it (.frx, .ctx, .pgx, .dsx). Components in other folders are left out: a run writes only
// into its own.
std::vector<std::string> ProjectFileEntries(std::string_view text);

// Why a run that writes `plan` cannot write into `out` ("" when it can): the folder holds a
// project other than this run's own (`<name>.vbp`, `<name>_CF.vbp`, and `ownProject` when given)
// and the run would replace files of it: "OUT holds the project examples.vbp; converting
// sportsadmin there would replace MDIParent.frm, MacroCode.bas of it; choose another folder".
// The files are those the project file lists (and the forms' and user controls' binary files
// beside them), in its order. A file the run would write that no project file of the folder
// lists and that is not one of the program's side files (the project and control project files,
// the queries file, _Startup.txt, portavex.log, the working copy) is the user's (a continuous
// subform's user control, which the run may write, counts too), and the run
// refuses it the same way: "OUT holds a file that no project file there lists: basOrders.bas;
// converting examples there would replace it; choose another folder".
std::string ForeignProjectClash(const std::filesystem::path& out, const PlannedOutput& plan,
                                const std::filesystem::path& ownProject = {});

// "N files of an earlier conversion would be replaced; `--yes` replaces them" and the first few
// names.
std::string ReplaceRefusal(const std::vector<std::string>& files);

// The output folder made for a run, with the parents it needed. A run refused before it writes
// removes them again (`removeIfEmpty`, innermost first, only folders still empty), so it leaves
// no folder behind that it made.
class MadeFolders {
public:
    // Makes `folder` and its missing parents, noting which it made.
    std::error_code make(const std::filesystem::path& folder);
    bool any() const { return !made_.empty(); }
    void removeIfEmpty();

private:
    std::vector<std::filesystem::path> made_;  // innermost first
};

// A lock on the output folder for the length of a run, so two runs (of one application or of
// two) never write into one folder at once. It is a flock on the folder itself: nothing is
// written into the folder, and the lock goes with the process.
class OutputFolderLock {
public:
    // Takes the lock on an existing folder, waiting up to waitMillis for another run to end;
    // fails with "another run is writing into X; ...".
    static vb::Result<OutputFolderLock> acquire(const std::filesystem::path& folder, int waitMillis = 0);
    bool held() const { return lock_.held(); }

private:
    platform::fs::HostLock lock_;
};

}  // namespace run
