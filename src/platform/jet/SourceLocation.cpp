// Detecting what SOURCE is and finding the export folder that belongs to an .mdb or .adp.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/jet/BasicCatalog.h"
#include "platform/jet/TextUtil.h"
#include "vb/DeviceNames.h"
#include "vb/Text.h"

namespace platform::jet {
namespace fs = std::filesystem;
namespace {

// The object folders of an export (any one of them marks a folder as an export).
const char* const kObjectFolders[] = {"forms",   "form",   "reports", "report", "macros", "macro",
                                      "modules", "module", "queries", "tbldef", "tbldefs"};

bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// A child of `dir` whose name equals `name` without regard to case.
fs::path childNoCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (equalsNoCase(it->path().filename().string(), name)) return it->path();
    return {};
}

bool holdsObjectFolders(const fs::path& dir) {
    for (const char* f : kObjectFolders) {
        fs::path c = childNoCase(dir, f);
        if (!c.empty() && isDir(c)) return true;
    }
    return false;
}

enum class FileKind { Mdb, Adp, Other };

FileKind detectFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    char head[32] = {};
    f.read(head, sizeof head);
    std::string h(head, static_cast<std::size_t>(f.gcount()));
    if (h.size() >= 19 &&
        (h.compare(4, 15, "Standard Jet DB") == 0 || h.compare(4, 15, "Standard ACE DB") == 0))
        return FileKind::Mdb;
    std::string ext = p.extension().string();
    if (h.size() >= 8 && h.compare(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1") == 0 &&
        equalsNoCase(ext, ".adp"))
        return FileKind::Adp;
    if (equalsNoCase(ext, ".adp")) return FileKind::Adp;
    if (equalsNoCase(ext, ".mdb") || equalsNoCase(ext, ".mde") || equalsNoCase(ext, ".accdb"))
        return FileKind::Mdb;
    return FileKind::Other;
}

std::string stripSuffixNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() > suffix.size() &&
        equalsNoCase(std::string_view(s).substr(s.size() - suffix.size()), suffix))
        return s.substr(0, s.size() - suffix.size());
    return {};
}

}  // namespace

vb::Result<SourceLocation> locateSource(const std::string& source, const CatalogOptions& options) {
    fs::path p(source);
    std::error_code ec;
    if (!fs::exists(p, ec))
        return vb::makeError(vb::err::CannotOpenDatabase,
                             "Cannot open " + source + ": no such file or folder");
    SourceLocation loc;
    if (isDir(p)) {
        loc.kind = SourceKind::ExportFolder;
        loc.exportFolder = p.string();
        std::string folderName = p.filename().string();
        if (folderName.empty() || folderName == ".")
            folderName = fs::absolute(p, ec).lexically_normal().filename().string();
        std::string name = stripSuffixNoCase(folderName, ".mdb.src");
        if (name.empty()) name = stripSuffixNoCase(folderName, ".src");
        if (name.empty() && !options.dbName.empty()) name = options.dbName;
        if (name.empty()) {
            // The database the folder was exported from: the one database file inside it, else
            // for a folder of the generic name "source" or "src" the folder that holds it.
            std::vector<fs::path> databases;
            for (fs::directory_iterator it(p, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string ext = it->path().extension().string();
                if (it->is_regular_file(ec) &&
                    (equalsNoCase(ext, ".mdb") || equalsNoCase(ext, ".adp") || equalsNoCase(ext, ".accdb")))
                    databases.push_back(it->path());
            }
            const fs::path parent = fs::absolute(p, ec).lexically_normal().parent_path();
            if (databases.size() == 1)
                name = databases.front().stem().string();
            else if ((equalsNoCase(folderName, "source") || equalsNoCase(folderName, "src")) &&
                     !parent.filename().empty())
                name = parent.filename().string();
            else
                name = folderName;
        }
        // "?" stands for what the code page lacks, and Windows refuses it and its like in a name,
        // control characters included.
        bool lossy = false;
        std::string spelled = utf8ToCodePage(name, options.codePage, &lossy);
        const bool control = std::any_of(spelled.begin(), spelled.end(),
                                         [](char c) { return static_cast<unsigned char>(c) < 32; });
        if (lossy || control || spelled.find_first_of("?*:<>|\"/\\") != std::string::npos ||
            vb::isWindowsDeviceFileName(spelled) || vb::isWindowsDeviceFileName(name)) {
            loc.unspelledName = name;
            spelled = "Database";
        }
        loc.databaseName = spelled + ".mdb";
        return loc;
    }
    if (!fs::is_regular_file(p, ec))
        return vb::makeError(vb::err::CannotOpenDatabase,
                             "Cannot open " + source + ": neither a folder nor a regular file");
    FileKind k = detectFile(p);
    if (k == FileKind::Other)
        return vb::makeError(vb::err::CannotOpenDatabase,
                             "Cannot open " + source + ": neither an export folder nor an .mdb or .adp file");
    loc.kind = k == FileKind::Adp ? SourceKind::Adp : SourceKind::Mdb;
    loc.databaseFile = p.string();
    loc.databaseName = utf8ToCodePage(p.filename().string(), options.codePage);
    if (!options.exportDir.empty()) {
        if (!fs::exists(options.exportDir, ec))
            return vb::makeError(vb::err::CannotOpenDatabase, "Cannot open the export folder " +
                                                                  options.exportDir + ": it does not exist");
        if (!isDir(options.exportDir))
            return vb::makeError(vb::err::CannotOpenDatabase, "Cannot open the export folder " +
                                                                  options.exportDir + ": it is not a folder");
        loc.exportFolder = options.exportDir;
        return loc;
    }
    fs::path dir = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    for (const std::string& candidate :
         {p.filename().string() + ".src", std::string("source"), p.stem().string()}) {
        fs::path c = childNoCase(dir, candidate);
        if (!c.empty() && isDir(c)) {
            loc.exportFolder = c.string();
            return loc;
        }
    }
    if (holdsObjectFolders(dir)) loc.exportFolder = dir.string();
    return loc;
}

vb::Result<std::unique_ptr<Catalog>> openCatalog(const std::string& source, const CatalogOptions& options,
                                                 vb::DiagnosticSink& sink) {
    if (!knownCodePage(options.codePage))
        sink.warning(source, 0,
                     "unknown code page \"" + options.codePage + "\": names are kept as they are read");
    auto loc = locateSource(source, options);
    if (!loc) {
        sink.error(source, 0, loc.error().description);
        return loc.error();
    }
    if (loc->kind == SourceKind::Mdb) {
        auto mdb = openMdbCatalog(loc->databaseFile, options, sink);
        if (mdb || loc->exportFolder.empty()) return mdb;
        sink.warning(loc->databaseFile, 0,
                     "tables and queries are read from the export folder " + loc->exportFolder);
        auto exported = openExportCatalog(loc->exportFolder, options, sink);
        if (exported) (*exported)->setUnreadDatabase(loc->databaseFile, mdb.error().description);
        return exported;
    }
    if (loc->kind == SourceKind::Adp && loc->exportFolder.empty()) {
        sink.error(source, 0,
                   "an .adp holds no tables that can be read here, and no export folder lies beside it");
        return vb::makeError(vb::err::CannotOpenDatabase,
                             "Cannot open " + source + ": no export folder found");
    }
    return readExportFolder(loc->exportFolder, loc->kind,
                            loc->kind == SourceKind::Adp ? loc->databaseFile : loc->exportFolder, options,
                            sink);
}

}  // namespace platform::jet
