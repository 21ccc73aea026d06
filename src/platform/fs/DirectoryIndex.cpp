#include "platform/fs/DirectoryIndex.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace platform::fs {

namespace stdfs = std::filesystem;

bool DirectoryIndex::Stamp::operator==(const Stamp& o) const {
    return mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
}

const std::string& DirectoryIndex::keyOf(const std::string& dir) {
    auto it = keys_.find(dir);
    if (it == keys_.end()) it = keys_.emplace(dir, (stdfs::path(dir) / "").lexically_normal().string()).first;
    return it->second;
}

std::optional<DirectoryIndex::Stamp> DirectoryIndex::stampOf(const std::string& key) {
    struct stat st {};
    if (::stat(key.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return Stamp{st.st_mtim, st.st_ctim};
}

DirectoryIndex::Listing* DirectoryIndex::current(const std::string& key) {
    auto it = dirs_.find(key);
    if (it == dirs_.end()) return nullptr;
    if (it->second.checkedIn == operation_) return &it->second;
    auto stamp = stampOf(key);
    if (stamp && *stamp == it->second.stamp) {
        it->second.checkedIn = operation_;
        return &it->second;
    }
    dirs_.erase(it);
    return nullptr;
}

namespace {

// The kind the listing itself reports (no look at each name).
DirectoryIndex::Kind kindOf(unsigned char type) {
    switch (type) {
        case DT_REG:
            return DirectoryIndex::Kind::File;
        case DT_DIR:
            return DirectoryIndex::Kind::Folder;
        case DT_LNK:
            return DirectoryIndex::Kind::Link;
        default:
            return DirectoryIndex::Kind::Unknown;
    }
}

// The host names in a directory with their kinds; nothing when it cannot be listed.
std::optional<std::vector<std::pair<std::string, DirectoryIndex::Kind>>> listDirectory(
    const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::vector<std::pair<std::string, DirectoryIndex::Kind>> out;
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) break;
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        out.emplace_back(std::string(name), kindOf(e->d_type));
    }
    const int err = errno;
    ::closedir(d);
    if (err != 0) return std::nullopt;
    return out;
}

}  // namespace

DirectoryIndex::Found DirectoryIndex::lookup(const CodePage& cp, const std::string& dir,
                                             std::string_view cpName, std::string_view exact) {
    const std::string& key = keyOf(dir);
    Listing* l = current(key);
    if (!l) {
        // The stamp is taken before listing, so a change made while listing shows at the next look-up.
        auto stamp = stampOf(key);
        if (!stamp) return {};
        auto entries = listDirectory(key);
        if (!entries) return {};
        ++listings_;
        Listing fresh;
        fresh.stamp = *stamp;
        fresh.checkedIn = operation_;
        for (auto& [host, kind] : *entries) {
            if (auto asCp = cp.fromUtf8(host)) {
                fresh.kinds[host] = kind;
                fresh.names[cp.fold(*asCp)].push_back(std::move(host));
            }
        }
        l = &(dirs_[key] = std::move(fresh));
    }
    Found found;
    found.listed = true;
    auto hit = l->names.find(cp.fold(cpName));
    if (hit == l->names.end()) return found;
    const std::vector<std::string>& names = hit->second;
    auto chosen = std::find(names.begin(), names.end(), exact);
    found.name = chosen != names.end() ? *chosen : names.front();
    auto kind = l->kinds.find(*found.name);
    found.kind = kind != l->kinds.end() ? kind->second : Kind::Unknown;
    return found;
}

std::optional<DirectoryIndex::Kind> DirectoryIndex::known(const stdfs::path& dir,
                                                          const std::string& hostName) {
    auto it = dirs_.find(keyOf(dir));
    if (it == dirs_.end()) return std::nullopt;
    auto kind = it->second.kinds.find(hostName);
    return kind != it->second.kinds.end() ? kind->second : Kind::Absent;
}

void DirectoryIndex::prepare(const stdfs::path& dir) {
    (void)current(keyOf(dir));
}

void DirectoryIndex::added(const CodePage& cp, const stdfs::path& dir, const std::string& hostName,
                           Kind kind) {
    const std::string& key = keyOf(dir);
    auto it = dirs_.find(key);
    if (it == dirs_.end()) return;
    auto stamp = stampOf(key);
    auto asCp = cp.fromUtf8(hostName);
    if (!stamp) {
        dirs_.erase(it);
        return;
    }
    it->second.stamp = *stamp;
    it->second.checkedIn = operation_;
    if (!asCp) return;
    it->second.kinds[hostName] = kind;
    auto& names = it->second.names[cp.fold(*asCp)];
    if (std::find(names.begin(), names.end(), hostName) == names.end()) names.push_back(hostName);
}

void DirectoryIndex::removed(const CodePage& cp, const stdfs::path& dir, const std::string& hostName) {
    const std::string& key = keyOf(dir);
    auto it = dirs_.find(key);
    if (it == dirs_.end()) return;
    auto stamp = stampOf(key);
    if (!stamp) {
        dirs_.erase(it);
        return;
    }
    it->second.stamp = *stamp;
    it->second.checkedIn = operation_;
    auto asCp = cp.fromUtf8(hostName);
    if (!asCp) return;
    auto hit = it->second.names.find(cp.fold(*asCp));
    if (hit == it->second.names.end()) return;
    std::erase(hit->second, hostName);
    it->second.kinds.erase(hostName);
    if (hit->second.empty()) it->second.names.erase(hit);
}

void DirectoryIndex::forget(const stdfs::path& dir) {
    dirs_.erase(keyOf(dir));
}

}  // namespace platform::fs
