// Where an application's export lies: an export folder in the layout of the Access
// version-control tools, or an .mdb/.adp with its export folder beside it. Folder and file names
// are matched without regard to case.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/access/AccessApp.h"

namespace platform::access {

struct ObjectFolder {
    int objectType = obj::Form;  // obj::Form, Report, Macro, Module
    std::filesystem::path path;
    // Why the folder cannot be opened ("a link that leads round in a loop", "not a folder", the
    // system's cause); empty when its files can be listed.
    std::string unreadable;
};

struct SourceLayout {
    std::filesystem::path exportFolder;
    std::filesystem::path mdbPath;  // empty for an export folder
    std::string databaseName;       // "<name>.mdb" in the code page
    std::string unspelledName;      // the folder's or --db-name's name the code page cannot spell
    std::vector<ObjectFolder> objectFolders;
    // The folders of tables and queries (queries/, tbldef/, tbldefs/, tables/); objectType unused.
    std::vector<ObjectFolder> dataFolders;
    std::filesystem::path referencesFile;  // references.csv, or a project file with [References]
};

// The object folders of a directory (forms/, Form/, reports/, macros/, scripts/, modules/, ...),
// also those of such a name that cannot be opened, with the cause.
std::vector<ObjectFolder> objectFoldersOf(const std::filesystem::path& dir);
// The folders of tables and queries of a directory, also those that cannot be opened, with the
// cause.
std::vector<ObjectFolder> dataFoldersOf(const std::filesystem::path& dir);
// An entry of `dir` whose name equals `name` without regard to case; empty when none.
std::filesystem::path findNoCase(const std::filesystem::path& dir, const std::string& name);
// Resolves the source of OpenOptions (as the catalog reader does); fails with 7866 and a message
// that names the path.
vb::Result<SourceLayout> locateSource(const OpenOptions& options);
// The object files of a folder, sorted by name (printer files and hidden files left out).
std::vector<std::filesystem::path> objectFilesOf(const std::filesystem::path& folder);
// The object name of a file: the file name without extension, with %XX escapes undone.
std::string objectNameOfFile(const std::filesystem::path& file);

}  // namespace platform::access
