#include "platform/fs/FileSystem.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

vb::Error vbError(int number) {
    switch (number) {
        case vb::err::FileNotFound:
            return vb::makeError(number, "File not found");
        case vb::err::BadFileNameOrNumber:
            return vb::makeError(number, "Bad file name or number");
        case vb::err::FileAlreadyExists:
            return vb::makeError(number, "File already exists");
        case vb::err::PermissionDenied:
            return vb::makeError(number, "Permission denied");
        case PathFileAccessError:
            return vb::makeError(number, "Path/File access error");
        case vb::err::PathNotFound:
            return vb::makeError(number, "Path not found");
        case DiskFull:
            return vb::makeError(number, "Disk full");
        default:
            return vb::makeError(number, "Application-defined or object-defined error");
    }
}

// Splits a Windows path on "\" and "/", dropping empty and "." components.
template <typename Part = std::string>
std::vector<Part> splitWin(std::string_view p) {
    std::vector<Part> out;
    std::size_t i = 0;
    while (i <= p.size()) {
        std::size_t j = i;
        while (j < p.size() && p[j] != '\\' && p[j] != '/') ++j;
        std::string_view c = p.substr(i, j - i);
        if (!c.empty() && c != ".") out.emplace_back(c);
        i = j + 1;
    }
    return out;
}

bool hasWildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

// A name Windows would refuse (or one that could reach outside the folder on the host).
bool badComponent(std::string_view c, bool allowWildcards) {
    for (unsigned char ch : c) {
        if (ch < 32 || ch == ':' || ch == '"' || ch == '<' || ch == '>' || ch == '|') return true;
        if (!allowWildcards && (ch == '*' || ch == '?')) return true;
    }
    return false;
}

std::string joinWin(const std::vector<std::string>& parts) {
    std::string s;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) s += '\\';
        s += parts[i];
    }
    return s;
}

// The longest file name the host file systems take (NAME_MAX), in bytes.
constexpr std::size_t kHostNameMax = 255;
constexpr const char* kNameTooLong = "File name too long";
constexpr const char* kFolderInTheWay = "a folder is in the way";

// The VB error of a failed host write.
int vbNumberOfErrno(int e) {
    switch (e) {
        case ENOSPC:
        case EDQUOT:
            return DiskFull;
        case ENAMETOOLONG:
            return vb::err::BadFileNameOrNumber;
        case EACCES:
        case EPERM:
        case EROFS:
            return vb::err::PermissionDenied;
        case ENOENT:
        case ENOTDIR:
            return vb::err::PathNotFound;
        default:
            return PathFileAccessError;
    }
}

}  // namespace

struct FileSystem::Resolved {
    std::size_t mount = 0;
    std::vector<std::string> rel;  // components below the mount root, code-page bytes
    std::string winPath;           // normalised Windows path
    std::string key;               // folded winPath
};

FileSystem::FileSystem(CodePage codePage) : codePage_(std::move(codePage)) {}

FileSystem::~FileSystem() {
    // The last chance for what was not flushed; a destructor cannot report. The run flushes, and
    // checks, before it lets go of its files.
    (void)flushAll();
    if (!ownedTemp_.empty()) {
        std::error_code ec;
        stdfs::remove_all(ownedTemp_, ec);
    }
}

stdfs::path FileSystem::defaultAddinHome() {
    if (const char* h = std::getenv("PORTAVEX_HOME"); h && *h) return stdfs::path(h);
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return stdfs::path(x) / "portavex";
    const char* home = std::getenv("HOME");
    return stdfs::path(home && *home ? home : ".") / ".local" / "share" / "portavex";
}

std::string FileSystem::defaultTargetPath(const stdfs::path& outDir) const {
    stdfs::path abs = stdfs::absolute(outDir).lexically_normal();
    std::string name = abs.filename().string();
    if (name.empty()) name = abs.parent_path().filename().string();
    auto cp = codePage_.fromUtf8(name);
    std::string n = cp ? *cp : std::string();
    // A name that is not a valid Windows folder name (or cannot be spelled) gives a neutral one.
    if (n.empty() || badComponent(n, false) || n == "..") n = "Output";
    return "C:\\" + n + "\\";
}

vb::Status FileSystem::addRunMounts(const RunMounts& m) {
    if (vb::Status s = addMount({m.outputFolder, m.outputHost, false}); !s) return s;
    describeMount(m.outputFolder, "the output folder");
    if (vb::Status s = addMount({AddinFolder, m.addinHome.empty() ? defaultAddinHome() : m.addinHome, false});
        !s)
        return s;
    if (!m.sourceFolder.empty()) {
        if (vb::Status s = addMount({m.sourceFolder, m.sourceHost, true}); !s) return s;
    }
    if (m.tempFolder) {
        auto t = addTempMount();
        if (!t) return t.error();
    }
    return {};
}

void FileSystem::describeMount(std::string_view windowsRoot, std::string description) {
    const std::vector<std::string> root = splitWin(windowsRoot);
    for (std::size_t i = 0; i < mounts_.size(); ++i) {
        std::vector<std::string> other = splitWin(mounts_[i].windowsRoot);
        bool same = other.size() == root.size();
        for (std::size_t k = 0; same && k < root.size(); ++k) same = codePage_.equalNoCase(root[k], other[k]);
        if (same) mountDescriptions_[i] = description;
    }
}

vb::Status FileSystem::addMount(Mount m) {
    std::vector<std::string> parts = splitWin(m.windowsRoot);
    if (parts.empty()) return vbError(vb::err::PathNotFound);
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == ".." || (i > 0 && badComponent(parts[i], false)))
            return vbError(vb::err::PathNotFound);
    std::error_code ec;
    stdfs::create_directories(m.hostRoot, ec);
    if (!stdfs::is_directory(m.hostRoot, ec)) return vbError(vb::err::PathNotFound);
    m.windowsRoot = joinWin(parts);
    mounts_.push_back(std::move(m));
    mountParts_.push_back(std::move(parts));
    return {};
}

vb::Result<stdfs::path> FileSystem::addTempMount() {
    std::string tmpl = (stdfs::temp_directory_path() / "portavex-XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return vbError(PathFileAccessError);
    ownedTemp_ = stdfs::path(buf.data());
    vb::Status s = addMount({TempFolder, ownedTemp_, false});
    if (!s) return s.error();
    return ownedTemp_;
}

// ---- path resolution ----

vb::Result<FileSystem::Resolved> FileSystem::resolve(std::string_view winPath) const {
    // Each operation on a path starts here: what the host folders held is checked afresh.
    dirs_.nextOperation();
    const std::vector<std::string_view> parts = splitWin<std::string_view>(winPath);
    // The mount is chosen by the path as written, before any ".." is applied, so ".." can never
    // climb from one mount into another or out of all of them.
    std::size_t best = mounts_.size(), bestLen = 0;
    for (std::size_t i = 0; i < mounts_.size(); ++i) {
        const std::vector<std::string>& root = mountParts_[i];
        if (root.size() > parts.size() || root.size() <= bestLen) continue;
        bool match = true;
        for (std::size_t k = 0; k < root.size() && match; ++k)
            match = codePage_.equalNoCase(root[k], parts[k]);
        if (match) {
            best = i;
            bestLen = root.size();
        }
    }
    if (best == mounts_.size()) return vbError(vb::err::PathNotFound);
    Resolved r;
    r.mount = best;
    r.rel.reserve(parts.size() - bestLen);
    for (std::size_t k = bestLen; k < parts.size(); ++k) {
        const std::string_view c = parts[k];
        if (c == "..") {
            if (r.rel.empty()) return vbError(vb::err::PathNotFound);
            r.rel.pop_back();
            continue;
        }
        // A trailing-dot or trailing-blank name is the same file on Windows; so is it here.
        std::string_view name = c;
        while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
        if (name.empty() || badComponent(name, k + 1 == parts.size()))
            return vbError(vb::err::BadFileNameOrNumber);
        r.rel.emplace_back(name);
    }
    r.winPath = mounts_[best].windowsRoot;
    for (const auto& c : r.rel) {
        r.winPath += '\\';
        r.winPath += c;
    }
    r.key = codePage_.fold(r.winPath);
    return r;
}

vb::Result<FileSystem::Resolved> FileSystem::resolveForWrite(std::string_view winPath) const {
    auto r = resolve(winPath);
    if (!r) return r;
    if (mounts_[r->mount].readOnly) return vbError(vb::err::PermissionDenied);
    if (r->rel.empty()) return vbError(vb::err::BadFileNameOrNumber);
    return r;
}

vb::Result<stdfs::path> FileSystem::hostPath(std::string_view winPath) const {
    auto r = resolve(winPath);
    if (!r) return r.error();
    if (auto it = cache_.find(r->key); it != cache_.end()) return it->second.host;
    return hostOf(*r);
}

vb::Result<stdfs::path> FileSystem::hostOf(const Resolved& r) const {
    auto f = locate(r);
    if (!f) return f.error();
    return std::move(f->host);
}

vb::Result<FileSystem::HostFile> FileSystem::locate(const Resolved& r) const {
    HostFile out;
    // The host path is built as text and made a path once.
    std::string p = mounts_[r.mount].hostRoot.native();
    auto append = [&p](const std::string& name) {
        if (!p.empty() && p.back() != '/') p += '/';
        p += name;
    };
    // Each name is looked for in its folder's listing (exact spelling preferred); a folder that
    // cannot be listed is asked for the name as given.
    bool exists = true;
    out.folderExists = true;
    out.kind = Kind::Folder;
    for (std::size_t i = 0; i < r.rel.size(); ++i) {
        const std::string& c = r.rel[i];
        auto utf8 = codePage_.toUtf8(c);
        if (!utf8) return vbError(vb::err::BadFileNameOrNumber);
        if (utf8->size() > kHostNameMax)  // the host file system cannot hold the name
            return vb::makeError(vb::err::BadFileNameOrNumber, kNameTooLong);
        const bool last = i + 1 == r.rel.size();
        if (last) out.folderExists = exists && out.kind == Kind::Folder;
        if (exists) {
            auto found = dirs_.lookup(codePage_, p, c, *utf8);
            if (found.name) {
                append(*found.name);
                out.kind = found.kind;
                continue;
            }
            std::error_code ec;
            if (!found.listed && stdfs::exists(stdfs::path(p) / *utf8, ec)) {
                append(*utf8);
                out.kind = Kind::Unknown;
                continue;
            }
            exists = false;
            out.kind = found.listed ? Kind::Absent : Kind::Unknown;
            if (last && !found.listed) out.folderExists = false;
        }
        append(*utf8);
    }
    out.host = stdfs::path(std::move(p));
    if (r.rel.empty()) out.kind = Kind::Unknown;
    // A symbolic link inside a mount must not lead outside it.
    std::error_code ec;
    const std::string real = realPath(out.host, ec, out.kind);
    if (ec) return vbError(vb::err::PathNotFound);
    const std::string& root = realFolder(mounts_[r.mount].hostRoot.native(), ec);
    if (ec) return vbError(vb::err::PathNotFound);
    if (!isWithinCanonical(real, root) &&
        std::find(linkTargets_.begin(), linkTargets_.end(), real) == linkTargets_.end()) {
        auto named = mountDescriptions_.find(r.mount);
        return vb::makeError(
            vb::err::PathNotFound,
            out.host.string() + " is a link that leads out of " +
                (named != mountDescriptions_.end() ? named->second
                                                   : "the folder " + mounts_[r.mount].hostRoot.string()));
    }
    return out;
}

const std::string& FileSystem::realFolder(const std::string& folder, std::error_code& ec) const {
    if (auto it = realFolders_.find(folder); it != realFolders_.end()) return it->second;
    lastRealFolder_ = stdfs::weakly_canonical(folder, ec).string();
    if (ec) return lastRealFolder_;
    std::error_code dirEc;
    // A folder not made yet is resolved again once it exists.
    if (stdfs::is_directory(folder, dirEc))
        return realFolders_.emplace(folder, lastRealFolder_).first->second;
    return lastRealFolder_;
}

std::string FileSystem::realPath(const stdfs::path& p, std::error_code& ec, Kind kind) const {
    // A plain "folder/name" is split as text; anything else ("name", "folder/", "a//b", "x/..")
    // is left to the path library.
    const std::string& s = p.native();
    const std::size_t slash = s.rfind('/');
    const std::string_view name =
        slash == std::string::npos ? std::string_view() : std::string_view(s).substr(slash + 1);
    if (slash == std::string::npos || name.empty() || name == "." || name == ".." ||
        (slash > 0 && s[slash - 1] == '/'))
        return realPathOfOther(p, ec, kind);
    const std::string& realParent = realFolder(slash == 0 ? std::string("/") : s.substr(0, slash), ec);
    if (ec) return {};
    // The last name is looked at every time (unless the folder's listing, checked against the
    // host just now, knows it is no link): a link planted there is followed and judged.
    std::string q = realParent;
    if (q.empty() || q.back() != '/') q += '/';
    q += name;
    if (kind == Kind::Absent || kind == Kind::File || kind == Kind::Folder) return q;
    std::error_code linkEc;
    if (stdfs::is_symlink(stdfs::symlink_status(q, linkEc))) return stdfs::weakly_canonical(q, ec).string();
    return q;
}

std::string FileSystem::realPathOfOther(const stdfs::path& p, std::error_code& ec, Kind kind) const {
    const stdfs::path name = p.filename();
    if (name.empty() || name == "." || name == ".." || !p.has_parent_path())
        return stdfs::weakly_canonical(p, ec).string();
    const std::string& realParent = realFolder(p.parent_path().native(), ec);
    if (ec) return {};
    stdfs::path q = stdfs::path(realParent) / name;
    if (kind == Kind::Absent || kind == Kind::File || kind == Kind::Folder) return q.string();
    std::error_code linkEc;
    if (stdfs::is_symlink(stdfs::symlink_status(q, linkEc))) return stdfs::weakly_canonical(q, ec).string();
    return q.string();
}

vb::Result<std::string> FileSystem::windowsPath(const stdfs::path& host) const {
    stdfs::path h = host.lexically_normal();
    for (const auto& m : mounts_) {
        stdfs::path rel = h.lexically_relative(m.hostRoot.lexically_normal());
        if (rel.empty() || *rel.begin() == "..") continue;
        std::string out = m.windowsRoot;
        for (const auto& c : rel) {
            if (c == ".") continue;
            auto cp = codePage_.fromUtf8(c.string());
            if (!cp) return vbError(vb::err::BadFileNameOrNumber);
            out += "\\" + *cp;
        }
        return out;
    }
    return vbError(vb::err::PathNotFound);
}

// ---- marked lines ----

std::vector<MarkedLine> markedLines(std::string_view t, std::string_view marker) {
    std::vector<MarkedLine> lines;
    if (marker.empty()) return lines;
    int number = 1;
    std::size_t counted = 0;  // the line ends before here are in number
    for (std::size_t at = t.find(marker); at != std::string_view::npos;) {
        const std::size_t lineEnd = t.rfind('\n', at);
        const std::size_t start = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
        for (std::size_t lf = t.find('\n', counted); lf < start; lf = t.find('\n', lf + 1)) ++number;
        counted = start;
        const std::size_t lf = t.find('\n', at);
        if (lf == std::string_view::npos) {
            lines.push_back({number, std::string(t.substr(start))});
            break;
        }
        const std::size_t end = lf > start && t[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({number, std::string(t.substr(start, end - start))});
        at = t.find(marker, lf + 1);
    }
    return lines;
}

void FileSystem::noteMarkedLines(std::string marker) {
    if (marker != marker_) marked_.clear();
    marker_ = std::move(marker);
}

const std::vector<MarkedLine>* FileSystem::notedMarkedLines(std::string_view winPath) const {
    if (marked_.empty()) return nullptr;
    auto r = resolve(winPath);
    if (!r || cache_.count(r->key)) return nullptr;
    auto it = marked_.find(r->key);
    return it == marked_.end() ? nullptr : &it->second;
}

// ---- cache ----

vb::Result<MemFile*> FileSystem::load(const Resolved& r, bool create) {
    if (auto it = cache_.find(r.key); it != cache_.end()) return it->second.file.get();
    if (r.rel.empty()) return vbError(vb::err::BadFileNameOrNumber);
    auto located = locate(r);
    if (!located) {
        if (create) noteNameTooLong(r, located.error());
        return located.error();
    }
    const stdfs::path* host = &located->host;
    std::error_code ec;
    // What the folder's listing knows needs no look at the host.
    stdfs::file_status st;
    switch (located->kind) {
        case Kind::Absent:
            st = stdfs::file_status(stdfs::file_type::not_found);
            break;
        case Kind::File:
            st = stdfs::file_status(stdfs::file_type::regular);
            break;
        case Kind::Folder:
            st = stdfs::file_status(stdfs::file_type::directory);
            break;
        default:
            st = stdfs::status(*host, ec);
    }
    if (stdfs::is_directory(st)) {
        // A folder where a file must be written: a failed write like any other, named so.
        if (!create) return vbError(PathFileAccessError);
        noteFailure(*host, EISDIR);
        return vb::makeError(PathFileAccessError, kFolderInTheWay);
    }
    if (stdfs::is_regular_file(st)) {
        std::ifstream in(*host, std::ios::binary | std::ios::ate);
        if (!in) return vbError(vb::err::PermissionDenied);
        // One read of the file's size, not a string grown a character at a time.
        std::string data;
        if (const std::streamoff size = in.tellg(); size > 0) {
            data.resize(static_cast<std::size_t>(size));
            in.seekg(0);
            in.read(data.data(), size);
            data.resize(static_cast<std::size_t>(in.gcount()));
        }
        if (in.bad()) return vbError(PathFileAccessError);
        auto& e = cache_[r.key];
        e.host = *host;
        e.file = std::make_unique<MemFile>(std::move(data));
        e.file->reportChangesTo(&changed_, r.key);
        return e.file.get();
    }
    if (!create) return vbError(vb::err::FileNotFound);
    if (mounts_[r.mount].readOnly) return vbError(vb::err::PermissionDenied);
    if (!located->folderExists && !stdfs::is_directory(host->parent_path(), ec))
        return vbError(vb::err::PathNotFound);
    auto& e = cache_[r.key];
    e.host = *host;
    e.file = std::make_unique<MemFile>();
    e.file->reportChangesTo(&changed_, r.key);
    e.file->setDirty(true);
    return e.file.get();
}

vb::Result<MemFile*> FileSystem::file(std::string_view winPath, bool create) {
    auto r = create ? resolveForWrite(winPath) : resolve(winPath);
    if (!r) return r.error();
    auto f = load(*r, create);
    if (f && create) markWritten(r->key);
    return f;
}

void FileSystem::markWritten(const std::string& key) {
    written_.insert(key);
}

bool FileSystem::writtenByRun(std::string_view winPath) const {
    auto r = resolve(winPath);
    if (!r) return false;
    if (written_.count(r->key)) return true;
    auto it = cache_.find(r->key);
    return it != cache_.end() && it->second.file->dirty();
}

vb::Status FileSystem::flushEntry(Entry& e, const std::string& key) {
    if (!e.file->dirty()) return {};
    markWritten(key);
    const stdfs::path folder = e.host.parent_path();
    const std::string name = e.host.filename().string();
    // The folder's listing, checked against the host, says what stands at the name now.
    dirs_.prepare(folder);
    if (isProtected(e.host, dirs_.known(folder, name).value_or(Kind::Unknown)))
        return vbError(vb::err::PermissionDenied);
    if (faultInjector_) {
        if (int n = faultInjector_(e.host)) {
            noteFailure(e.host, n == DiskFull ? ENOSPC : EIO);
            return vbError(n);
        }
    }
    // Written beside the target and renamed over it, so a failed write never leaves half a file.
    if (int err = writeHostFileAtomically(e.host, e.file->bytes(), hostWriteFault_); err != 0) {
        noteFailure(e.host, err);
        return vbError(vbNumberOfErrno(err));
    }
    dirs_.added(codePage_, folder, name, Kind::File);
    ++hostChanges_;
    e.file->setDirty(false);
    if (!marker_.empty()) marked_[key] = markedLines(e.file->bytes(), marker_);
    return {};
}

void FileSystem::noteNameTooLong(const Resolved& r, const vb::Error& e) const {
    if (e.description != kNameTooLong) return;
    stdfs::path p = mounts_[r.mount].hostRoot;
    for (const auto& c : r.rel) {
        auto utf8 = codePage_.toUtf8(c);
        p /= utf8 ? *utf8 : c;
    }
    noteFailure(p, ENAMETOOLONG);
}

void FileSystem::noteFailure(const stdfs::path& host, int error) const {
    if (!firstFailure_) firstFailure_ = HostFailure{host, error};
}

void FileSystem::protectHostPath(const stdfs::path& host) {
    std::error_code ec;
    std::string canonical = stdfs::weakly_canonical(stdfs::absolute(host, ec), ec).string();
    if (canonical.size() > 1 && canonical.back() == '/') canonical.pop_back();
    protected_.push_back(std::move(canonical));
}

void FileSystem::allowLinkTarget(const stdfs::path& host) {
    std::error_code ec;
    linkTargets_.push_back(stdfs::weakly_canonical(stdfs::absolute(host, ec), ec).string());
}

bool FileSystem::isProtected(const stdfs::path& host, Kind kind) const {
    if (protected_.empty()) return false;
    std::error_code ec;
    const std::string p = realPath(host, ec, kind);
    for (const std::string& q : protected_)
        if (isWithinCanonical(p, q)) return true;
    return false;
}

vb::Status FileSystem::probeWritable(std::string_view winFolder) {
    auto r = resolve(winFolder);
    if (!r) return r.error();
    if (mounts_[r->mount].readOnly) return vbError(vb::err::PermissionDenied);
    auto host = hostOf(*r);
    if (!host) return host.error();
    if (int err = probeWritableFolder(*host); err != 0) {
        noteFailure(*host, err);
        return vbError(vbNumberOfErrno(err));
    }
    return {};
}

vb::Status FileSystem::flush(std::string_view winPath) {
    auto r = resolve(winPath);
    if (!r) return r.error();
    auto it = cache_.find(r->key);
    if (it == cache_.end()) return {};
    return flushEntry(it->second, it->first);
}

vb::Status FileSystem::flushAll() {
    // One operation: each folder's change times are read once for all its files, and the
    // listing follows the files written meanwhile.
    dirs_.nextOperation();
    // Only the files changed since they were last written, in the cache's order; one that
    // could not be written stays on the list for the next time.
    std::vector<std::string> keys;
    keys.swap(changed_);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    vb::Status first;
    for (const std::string& key : keys) {
        auto it = cache_.find(key);
        if (it == cache_.end() || !it->second.file->dirty()) continue;
        vb::Status s = flushEntry(it->second, it->first);
        if (!s) {
            changed_.push_back(key);
            if (first) first = s;
        }
    }
    return first;
}

void FileSystem::trim() {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.file->dirty())
            it = cache_.erase(it);
        else
            ++it;
    }
}

void FileSystem::discardUnwritten() {
    for (auto it = cache_.begin(); it != cache_.end();)
        it = it->second.file->dirty() ? cache_.erase(it) : std::next(it);
    changed_.clear();
}

void FileSystem::discard(std::string_view winPath) {
    auto r = resolve(winPath);
    if (!r) return;
    if (auto it = cache_.find(r->key); it != cache_.end() && it->second.file->dirty()) {
        cache_.erase(it);
        written_.erase(r->key);
    }
}

vb::Status FileSystem::forget(std::string_view winPath) {
    auto r = resolve(winPath);
    if (!r) return r.error();
    auto it = cache_.find(r->key);
    if (it == cache_.end()) {
        dirs_.clear();  // the file was written outside: its folder is listed afresh
        marked_.erase(r->key);
        return {};
    }
    if (vb::Status s = flushEntry(it->second, it->first); !s) return s;
    marked_.erase(r->key);                        // what the host will hold is not known here
    dirs_.forget(it->second.host.parent_path());  // the file will change outside this cache
    cache_.erase(it);
    return {};
}

// ---- whole files ----

bool FileSystem::exists(std::string_view winPath) {
    auto r = resolve(winPath);
    if (!r || r->rel.empty()) return false;
    if (cache_.count(r->key)) return true;
    auto located = locate(*r);
    if (!located) return false;
    if (located->kind == Kind::Absent || located->kind == Kind::Folder) return false;
    if (located->kind == Kind::File) return true;
    std::error_code ec;
    return stdfs::is_regular_file(located->host, ec);
}

bool FileSystem::folderExists(std::string_view winPath) {
    auto r = resolve(winPath);
    if (!r) return false;
    auto host = hostOf(*r);
    std::error_code ec;
    return host && stdfs::is_directory(*host, ec);
}

vb::Result<std::int64_t> FileSystem::fileLen(std::string_view winPath) {
    auto f = file(winPath);
    if (!f) return f.error();
    return (*f)->size();
}

vb::Result<std::string> FileSystem::readAll(std::string_view winPath) {
    auto f = file(winPath);
    if (!f) return f.error();
    return (*f)->bytes();
}

vb::Status FileSystem::writeAll(std::string_view winPath, std::string_view bytes) {
    auto r = resolveForWrite(winPath);
    if (!r) return r.error();
    auto f = load(*r, true);
    if (!f) return f.error();
    (*f)->assign(bytes);
    markWritten(r->key);
    return {};
}

vb::Status FileSystem::append(std::string_view winPath, std::string_view bytes) {
    auto r = resolveForWrite(winPath);
    if (!r) return r.error();
    auto f = load(*r, true);
    if (!f) return f.error();
    (*f)->appendBytes(bytes);
    markWritten(r->key);
    return {};
}

vb::Status FileSystem::kill(std::string_view winPattern) {
    auto r = resolveForWrite(winPattern);
    if (!r) return r.error();
    std::string last = r->rel.back();
    if (!hasWildcard(last)) {
        auto located = locate(*r);
        if (located && isProtected(located->host, located->kind)) return vbError(vb::err::PermissionDenied);
        bool removed = false;
        if (auto it = cache_.find(r->key); it != cache_.end()) {
            std::error_code ec;
            const stdfs::path& host = it->second.host;
            const stdfs::path folder = host.parent_path();
            const std::string name = host.filename().string();
            dirs_.prepare(folder);
            // A file never written to the host is only dropped from the cache.
            if (dirs_.known(folder, name) != Kind::Absent && stdfs::remove(host, ec)) {
                dirs_.removed(codePage_, folder, name);
                ++hostChanges_;
            }
            cache_.erase(it);
            removed = true;
        } else {
            const stdfs::path* host = located ? &located->host : nullptr;
            std::error_code ec;
            const bool isFile = located && (located->kind == Kind::File ||
                                            (located->kind != Kind::Absent && located->kind != Kind::Folder &&
                                             stdfs::is_regular_file(*host, ec)));
            if (isFile) {
                dirs_.prepare(host->parent_path());
                if (!stdfs::remove(*host, ec)) return vbError(vb::err::PermissionDenied);
                ++hostChanges_;
                dirs_.removed(codePage_, host->parent_path(), host->filename().string());
                removed = true;
            }
        }
        written_.erase(r->key);
        marked_.erase(r->key);
        return removed ? vb::Status() : vb::Status(vbError(vb::err::FileNotFound));
    }
    // Pattern: only files this run wrote are deleted.
    std::string folder = r->winPath.substr(0, r->winPath.size() - last.size() - 1);
    auto names = dir(winPattern);
    if (!names) return names.error();
    bool any = false;
    for (const auto& n : *names) {
        std::string path = folder + "\\" + n;
        if (!writtenByRun(path)) continue;
        vb::Status s = kill(path);
        if (!s && s.errorNumber() != vb::err::FileNotFound) return s;
        any = true;
    }
    return any ? vb::Status() : vb::Status(vbError(vb::err::FileNotFound));
}

vb::Status FileSystem::rename(std::string_view oldPath, std::string_view newPath) {
    auto from = resolveForWrite(oldPath);
    if (!from) return from.error();
    auto to = resolveForWrite(newPath);
    if (!to) return to.error();
    if (hasWildcard(from->rel.back()) || hasWildcard(to->rel.back()))
        return vbError(vb::err::BadFileNameOrNumber);
    auto f = load(*from, false);
    if (!f) return f.error();
    // The folder's listing, checked against the host, tells what stands at the old name.
    const stdfs::path oldFolder = cache_[from->key].host.parent_path();
    dirs_.prepare(oldFolder);
    const Kind oldKind =
        dirs_.known(oldFolder, cache_[from->key].host.filename().string()).value_or(Kind::Unknown);
    if (isProtected(cache_[from->key].host, oldKind)) return vbError(vb::err::PermissionDenied);
    if (from->key == to->key) {  // a change of case only
        auto& e = cache_[from->key];
        auto newHost = e.host.parent_path() / *codePage_.toUtf8(to->rel.back());
        std::error_code ec;
        if (stdfs::exists(e.host, ec)) {
            dirs_.prepare(e.host.parent_path());
            stdfs::rename(e.host, newHost, ec);
            if (ec) return vbError(PathFileAccessError);
            ++hostChanges_;
            dirs_.removed(codePage_, e.host.parent_path(), e.host.filename().string());
            dirs_.added(codePage_, newHost.parent_path(), newHost.filename().string());
        }
        if (ec) return vbError(PathFileAccessError);
        e.host = newHost;
        return {};
    }
    if (cache_.count(to->key)) return vbError(vb::err::FileAlreadyExists);
    auto located = locate(*to);
    if (!located) {
        noteNameTooLong(*to, located.error());
        return located.error();
    }
    const stdfs::path* newHost = &located->host;
    std::error_code ec;
    const Kind newKind = located->kind;
    if (newKind == Kind::File ||
        (newKind != Kind::Absent && newKind != Kind::Folder && stdfs::is_regular_file(*newHost, ec)))
        return vbError(vb::err::FileAlreadyExists);
    if (isProtected(*newHost, newKind)) return vbError(vb::err::PermissionDenied);
    if (newKind == Kind::Folder) {
        noteFailure(*newHost, EISDIR);
        return vb::makeError(PathFileAccessError, kFolderInTheWay);
    }
    if (!located->folderExists && !stdfs::is_directory(newHost->parent_path(), ec))
        return vbError(vb::err::PathNotFound);
    auto node = cache_.extract(from->key);
    const stdfs::path& oldHost = node.mapped().host;
    const bool oldExists = oldKind == Kind::File || oldKind == Kind::Folder ||
                           (oldKind != Kind::Absent && stdfs::exists(oldHost, ec));
    if (oldExists) {
        dirs_.prepare(oldHost.parent_path());
        dirs_.prepare(newHost->parent_path());
        stdfs::rename(oldHost, *newHost, ec);
        if (ec) {
            cache_.insert(std::move(node));
            return vbError(PathFileAccessError);
        }
        ++hostChanges_;
        dirs_.removed(codePage_, oldHost.parent_path(), oldHost.filename().string());
        dirs_.added(codePage_, newHost->parent_path(), newHost->filename().string());
    }
    // The host text moved with its name.
    marked_.erase(to->key);
    if (auto noted = marked_.extract(from->key); noted && oldExists) {
        noted.key() = to->key;
        marked_.insert(std::move(noted));
    }
    node.key() = to->key;
    node.mapped().host = *newHost;
    node.mapped().file->reportChangesTo(&changed_, to->key);
    if (node.mapped().file->dirty()) changed_.push_back(to->key);
    cache_.insert(std::move(node));
    written_.erase(from->key);
    markWritten(to->key);
    return {};
}

vb::Status FileSystem::fileCopy(std::string_view src, std::string_view dst) {
    auto from = resolve(src);
    if (!from) return from.error();
    auto to = resolveForWrite(dst);
    if (!to) return to.error();
    if (hasWildcard(from->rel.empty() ? std::string() : from->rel.back()) || hasWildcard(to->rel.back()))
        return vbError(vb::err::BadFileNameOrNumber);
    if (from->key == to->key) return vbError(PathFileAccessError);
    // The source as it stands in the cache reaches the host first.
    // What locate() learnt of a name on the way spares asking the host again.
    stdfs::path fromHost;
    Kind fromKind = Kind::Unknown;
    if (auto it = cache_.find(from->key); it != cache_.end()) {
        if (vb::Status s = flushEntry(it->second, it->first); !s) return s;
        fromHost = it->second.host;
    } else {
        auto h = locate(*from);
        if (!h) return h.error();
        fromHost = std::move(h->host);
        fromKind = h->kind;
    }
    std::error_code ec;
    const bool fromIsFile = fromKind == Kind::File || (fromKind != Kind::Absent && fromKind != Kind::Folder &&
                                                       stdfs::is_regular_file(fromHost, ec));
    if (from->rel.empty() || !fromIsFile) return vbError(vb::err::FileNotFound);
    stdfs::path toHost;
    Kind toKind = Kind::Unknown;
    bool toFolderExists = false;
    marked_.erase(to->key);  // the copy's lines are not looked at
    if (auto it = cache_.find(to->key); it != cache_.end()) {
        toHost = it->second.host;
        cache_.erase(it);
    } else {
        auto h = locate(*to);
        if (!h) {
            noteNameTooLong(*to, h.error());
            return h.error();
        }
        toHost = std::move(h->host);
        toKind = h->kind;
        toFolderExists = h->folderExists;
    }
    if (!toFolderExists && !stdfs::is_directory(toHost.parent_path(), ec))
        return vbError(vb::err::PathNotFound);
    if (isProtected(toHost, toKind)) return vbError(vb::err::PermissionDenied);
    if (faultInjector_) {
        if (int n = faultInjector_(toHost)) {
            noteFailure(toHost, n == DiskFull ? ENOSPC : EIO);
            return vbError(n);
        }
    }
    dirs_.prepare(toHost.parent_path());
    HostTemp tmp = makeHostTempFile(toHost);
    if (tmp.error != 0) {
        noteFailure(toHost, tmp.error);
        return vbError(vbNumberOfErrno(tmp.error));
    }
    int err = hostWriteFault_ ? hostWriteFault_(toHost) : 0;
    if (err == 0) err = copyHostFileInto(fromHost, tmp.path);
    if (err == 0 && ::rename(tmp.path.c_str(), toHost.c_str()) != 0) err = errno;
    if (err != 0) {
        std::error_code ignore;
        stdfs::remove(tmp.path, ignore);
        noteFailure(toHost, err);
        return vbError(vbNumberOfErrno(err));
    }
    dirs_.added(codePage_, toHost.parent_path(), toHost.filename().string(), Kind::File);
    ++hostChanges_;
    markWritten(to->key);
    return {};
}

vb::Result<std::vector<std::string>> FileSystem::dir(std::string_view winPattern) {
    auto r = resolve(winPattern);
    if (!r) return r.error();
    std::string pattern = "*";
    Resolved folder = *r;
    if (!r->rel.empty() && hasWildcard(r->rel.back())) {
        pattern = r->rel.back();
        folder.rel.pop_back();
    } else if (!r->rel.empty() && !folderExists(winPattern)) {
        pattern = r->rel.back();  // Dir of one file name: that name when the file exists
        folder.rel.pop_back();
    }
    if (pattern == "*.*") pattern = "*";
    std::string folderKey = codePage_.fold(mounts_[folder.mount].windowsRoot);
    for (const auto& c : folder.rel) folderKey += "\\" + codePage_.fold(c);

    std::map<std::string, std::string> found;  // folded name -> name
    auto host = hostOf(folder);
    std::error_code ec;
    if (host && stdfs::is_directory(*host, ec)) {
        for (stdfs::directory_iterator it(*host, ec), end; !ec && it != end; it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string n = it->path().filename().string();
            if (isHostTempName(n)) continue;
            auto cp = codePage_.fromUtf8(n);
            if (!cp) continue;  // a host name the code page cannot spell is not visible
            if (codePage_.wildcardMatch(pattern, *cp)) found.emplace(codePage_.fold(*cp), *cp);
        }
    }
    // The cached files of the folder: the keys that start with the folder's key and a "\\" sort
    // together, so only they are visited.
    folderKey += '\\';
    for (auto it = cache_.lower_bound(folderKey); it != cache_.end() && it->first.starts_with(folderKey);
         ++it) {
        const auto& [key, e] = *it;
        if (key.size() == folderKey.size() || key.find('\\', folderKey.size()) != std::string::npos) continue;
        auto cp = codePage_.fromUtf8(e.host.filename().string());
        if (cp && codePage_.wildcardMatch(pattern, *cp)) found.emplace(codePage_.fold(*cp), *cp);
    }
    std::vector<std::string> out;
    for (auto& [k, n] : found) out.push_back(std::move(n));
    return out;
}

vb::Status FileSystem::mkDir(std::string_view winPath) {
    auto r = resolveForWrite(winPath);
    if (!r) return r.error();
    auto host = hostOf(*r);
    if (!host) return host.error();
    std::error_code ec;
    // Folders made at any depth: every listing is made afresh. A folder that was there already
    // changes no listing.
    if (stdfs::create_directories(*host, ec) || ec) dirs_.clear();
    if (ec) return vbError(vb::err::PermissionDenied);
    return {};
}

vb::Result<std::string> FileSystem::tempFileName(std::string_view folder, std::string_view prefix) {
    std::string base(folder);
    if (base.empty() || (base.back() != '\\' && base.back() != '/')) base += '\\';
    base += prefix.substr(0, 3);
    static unsigned counter = static_cast<unsigned>(getpid()) & 0xFFFF;
    for (int tries = 0; tries < 0x10000; ++tries) {
        counter = (counter + 1) & 0xFFFF;
        if (counter == 0) counter = 1;
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", counter);
        std::string path = base + hex + ".tmp";
        if (exists(path)) continue;
        vb::Status s = writeAll(path, "");
        if (!s) return s.error();
        s = flush(path);  // the name is taken on the host at once, as the platform call does
        if (!s) return s.error();
        return path;
    }
    return vbError(PathFileAccessError);
}

}  // namespace platform::fs
