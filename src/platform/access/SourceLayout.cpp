#include "platform/access/SourceLayout.h"

#include <algorithm>
#include <system_error>

#include "platform/access/TextUtil.h"

namespace platform::access {

namespace fs = std::filesystem;

namespace {

struct FolderName {
    const char* name;
    int type;
};
constexpr FolderName kFolders[] = {
    {"forms", obj::Form},     {"form", obj::Form},     {"reports", obj::Report}, {"report", obj::Report},
    {"macros", obj::Macro},   {"macro", obj::Macro},   {"scripts", obj::Macro},  {"modules", obj::Module},
    {"module", obj::Module},
};

vb::Error cannotOpen(const std::string& path, const std::string& why) {
    return vb::makeError(vb::err::CannotOpenDatabase, "Cannot open the database '" + path + "': " + why);
}

bool isDir(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

fs::path findNoCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return dir / name;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (equalNoCase(it->path().filename().string(), name)) return it->path();
    return {};
}

std::vector<ObjectFolder> objectFoldersOf(const fs::path& dir) {
    std::vector<ObjectFolder> out;
    std::error_code ec;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (isDir(it->path())) entries.push_back(it->path());
    std::sort(entries.begin(), entries.end());
    for (const auto& e : entries)
        for (const auto& f : kFolders)
            if (equalNoCase(e.filename().string(), f.name)) out.push_back({f.type, e});
    return out;
}

std::vector<fs::path> objectFilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::string name = p.filename().string();
        if (name.empty() || name[0] == '.') continue;
        if (!it->is_regular_file(ec)) continue;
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
    SourceLayout layout;
    fs::path src(options.source);
    std::error_code ec;
    if (options.source.empty() || !fs::exists(src, ec)) return cannotOpen(options.source, "no such file or folder");

    auto useFolder = [&](const fs::path& dir) -> bool {
        auto folders = objectFoldersOf(dir);
        if (folders.empty()) return false;
        layout.exportFolder = dir;
        layout.objectFolders = std::move(folders);
        return true;
    };

    if (isDir(src)) {
        if (!useFolder(src)) {
            // A checkout whose export lies one level down ("Source", "src").
            bool found = false;
            for (const char* sub : {"source", "src"}) {
                fs::path p = findNoCase(src, sub);
                if (!p.empty() && isDir(p) && useFolder(p)) {
                    found = true;
                    break;
                }
            }
            if (!found)
                return cannotOpen(options.source, "the folder holds no forms, reports, macros or modules folder");
        }
        // <name>.src or <name>.mdb.src names the database; else --db-name; else the folder's name.
        fs::path abs = fs::absolute(src, ec).lexically_normal();
        std::string base = abs.filename().string();
        if (base.empty()) base = abs.parent_path().filename().string();
        auto stripSuffix = [](std::string& b, std::string_view suffix) {
            if (b.size() > suffix.size() && equalNoCase(std::string_view(b).substr(b.size() - suffix.size()), suffix)) {
                b.resize(b.size() - suffix.size());
                return true;
            }
            return false;
        };
        if (stripSuffix(base, ".src")) {
            stripSuffix(base, ".mdb");
        } else if (!options.dbName.empty()) {
            base = options.dbName;
            stripSuffix(base, ".mdb");
        }
        layout.dbBaseName = base;
    } else {
        layout.mdbPath = src;
        layout.dbBaseName = src.stem().string();
        fs::path dir = src.parent_path().empty() ? fs::path(".") : src.parent_path();
        std::vector<fs::path> candidates;
        if (!options.exportDir.empty()) candidates.emplace_back(options.exportDir);
        for (const std::string& n : {src.filename().string() + ".src", layout.dbBaseName + ".src",
                                     std::string("source"), layout.dbBaseName}) {
            fs::path p = findNoCase(dir, n);
            if (!p.empty() && isDir(p)) candidates.push_back(p);
        }
        candidates.push_back(dir);
        bool found = false;
        for (const auto& c : candidates) {
            if (isDir(c) && useFolder(c)) {
                found = true;
                break;
            }
            if (!options.exportDir.empty() && c == fs::path(options.exportDir))
                return cannotOpen(options.exportDir, "the export folder holds no forms, reports, macros or modules folder");
        }
        if (!found) return cannotOpen(options.source, "no export folder found beside it (give one with --export)");
    }
    fs::path refs = findNoCase(layout.exportFolder, "references.csv");
    if (refs.empty()) {
        for (fs::directory_iterator it(layout.exportFolder, ec), end; !ec && it != end; it.increment(ec))
            if (equalNoCase(it->path().extension().string(), ".accprj")) refs = it->path();
    }
    layout.referencesFile = refs;
    return layout;
}

}  // namespace platform::access
