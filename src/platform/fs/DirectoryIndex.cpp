#include "platform/fs/DirectoryIndex.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

namespace platform::fs {

namespace stdfs = std::filesystem;

bool DirectoryIndex::Stamp::operator==(const Stamp& o) const {
    return mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
           ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
}

const std::string& DirectoryIndex::keyOf(const stdfs::path& dir) {
    auto it = keys_.find(dir.native());
    if (it == keys_.end()) it = keys_.emplace(dir.native(), (dir / "").lexically_normal().string()).first;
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
    auto stamp = stampOf(key);
    if (stamp && *stamp == it->second.stamp) return &it->second;
    dirs_.erase(it);
    return nullptr;
}

namespace {

DirectoryIndex::Kind kindOf(const stdfs::directory_entry& e) {
    std::error_code ec;
    // The type the listing reported; a host that reports none is asked for it.
    const stdfs::file_status st = e.symlink_status(ec);
    if (ec) return DirectoryIndex::Kind::Unknown;
    switch (st.type()) {
        case stdfs::file_type::symlink:
            return DirectoryIndex::Kind::Link;
        case stdfs::file_type::directory:
            return DirectoryIndex::Kind::Folder;
        case stdfs::file_type::regular:
            return DirectoryIndex::Kind::File;
        default:
            return DirectoryIndex::Kind::Unknown;
    }
}

}  // namespace

DirectoryIndex::Found DirectoryIndex::lookup(const CodePage& cp, const stdfs::path& dir,
                                             std::string_view cpName, std::string_view exact) {
    const std::string& key = keyOf(dir);
    Listing* l = current(key);
    if (!l) {
        // The stamp is taken before listing, so a change made while listing shows at the next look-up.
        auto stamp = stampOf(key);
        if (!stamp) return {};
        std::error_code ec;
        stdfs::directory_iterator it(dir, ec), end;
        if (ec) return {};
        ++listings_;
        Listing fresh;
        fresh.stamp = *stamp;
        for (; it != end; it.increment(ec)) {
            if (ec) break;
            std::string host = it->path().filename().string();
            if (auto asCp = cp.fromUtf8(host)) {
                fresh.kinds[host] = kindOf(*it);
                fresh.names[cp.fold(*asCp)].push_back(std::move(host));
            }
        }
        if (ec) return {};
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
