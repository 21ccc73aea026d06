#include "platform/access/SourceLayout.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/access/ExportReader.h"
#include "platform/access/TextUtil.h"
#include "platform/jet/Catalog.h"

namespace platform::access {

namespace fs = std::filesystem;

namespace {

struct FolderName {
    const char* name;
    int type;
};
constexpr FolderName kFolders[] = {
    {"forms", obj::Form},    {"form", obj::Form},      {"reports", obj::Report},
    {"report", obj::Report}, {"macros", obj::Macro},   {"macro", obj::Macro},
    {"scripts", obj::Macro}, {"modules", obj::Module}, {"module", obj::Module},
};

vb::Error cannotOpen(const std::string& path, const std::string& why) {
    return vb::makeError(vb::err::CannotOpenDatabase, "Cannot open the database '" + path + "': " + why);
}

bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Why an entry named like an object folder cannot be listed; empty when it can.
std::string folderProblem(const fs::path& p) {
    std::error_code ec;
    const fs::file_status link = fs::symlink_status(p, ec);
    if (ec) return ec.message();
    if (fs::is_symlink(link)) {
        // A link that leads back to itself leads nowhere; one to nothing, the same.
        if (const int probe = ::open(p.c_str(), O_PATH | O_CLOEXEC); probe >= 0)
            ::close(probe);
        else if (errno == ELOOP)
            return "a link that leads round in a loop";
        else if (errno == ENOENT)
            return "a link to something that does not exist";
    }
    if (!isDir(p)) return "not a folder";
    fs::directory_iterator probe(p, ec);
    return ec ? ec.message() : std::string();
}

}  // namespace

fs::path findNoCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return dir / name;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (equalNoCase(it->path().filename().string(), name)) return it->path();
    return {};
}

namespace {

// The entries of `dir` named as one of `names`, sorted, each with why it cannot be opened.
template <typename Names, typename TypeOf>
std::vector<ObjectFolder> foldersNamed(const fs::path& dir, const Names& names, TypeOf typeOf) {
    std::vector<ObjectFolder> out;
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    for (const auto& e : entries)
        for (const auto& f : names)
            if (equalNoCase(e.filename().string(), f.name)) out.push_back({typeOf(f), e, folderProblem(e)});
    return out;
}

struct DataFolderName {
    const char* name;
};
constexpr DataFolderName kDataFolders[] = {{"queries"}, {"tbldef"}, {"tbldefs"}, {"tables"}};

}  // namespace

std::vector<ObjectFolder> objectFoldersOf(const fs::path& dir) {
    return foldersNamed(dir, kFolders, [](const FolderName& f) { return f.type; });
}

std::vector<ObjectFolder> dataFoldersOf(const fs::path& dir) {
    return foldersNamed(dir, kDataFolders, [](const DataFolderName&) { return 0; });
}

std::vector<fs::path> objectFilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string name = p.filename().string();
        if (name.empty() || name[0] == '.') continue;
        // Anything but a folder is listed: what is not a regular file is left out by the reader
        // with its reason, never read (a FIFO would block) and never passed over silently. A
        // link to a folder is such a thing: only a folder itself is passed over.
        if (it->is_directory(ec) && !it->is_symlink(ec)) continue;
        std::string ext = foldCase(p.extension().string());
        if (ext == ".pv" || ext == ".json") continue;  // printer settings beside reports
        files.push_back(p);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string objectNameOfFile(const fs::path& file) {
    std::string stem = file.stem().string();
    std::string out;
    out.reserve(stem.size());
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] == '%' && i + 2 < stem.size() && hex(stem[i + 1]) >= 0 && hex(stem[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hex(stem[i + 1]) * 16 + hex(stem[i + 2])));
            i += 2;
        } else {
            out.push_back(stem[i]);
        }
    }
    return out;
}

vb::Result<SourceLayout> locateSource(const OpenOptions& options) {
    platform::jet::CatalogOptions co;
    co.codePage = codePageIconvName(options.codePage);
    co.exportDir = options.exportDir;
    co.dbName = options.dbName;
    auto loc = platform::jet::locateSource(options.source, co);
    if (!loc) return loc.error();
    SourceLayout layout;
    layout.mdbPath = loc->databaseFile;
    layout.databaseName = loc->databaseName;
    layout.unspelledName = loc->unspelledName;
    if (loc->exportFolder.empty())
        return cannotOpen(options.source, "no export folder found beside it (give one with --export)");
    layout.exportFolder = loc->exportFolder;
    layout.objectFolders = objectFoldersOf(layout.exportFolder);
    layout.dataFolders = dataFoldersOf(layout.exportFolder);
    // An export with only tables and queries is one too.
    if (layout.objectFolders.empty() && layout.dataFolders.empty())
        return cannotOpen(layout.exportFolder.string(),
                          "the folder holds no forms, reports, macros or modules folder");
    fs::path refs = findNoCase(layout.exportFolder, "references.csv");
    if (refs.empty()) refs = findNoCase(layout.exportFolder, "vbe-references.json");
    std::error_code ec;
    if (refs.empty()) {
        for (fs::directory_iterator it(layout.exportFolder, ec), end; !ec && it != end; it.increment(ec))
            if (equalNoCase(it->path().extension().string(), ".accprj")) refs = it->path();
    }
    layout.referencesFile = refs;
    return layout;
}

}  // namespace platform::access
