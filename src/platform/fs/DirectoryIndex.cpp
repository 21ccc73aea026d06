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

std::string DirectoryIndex::keyOf(const stdfs::path& dir) {
    return (dir / "").lexically_normal().string();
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

std::optional<std::string> DirectoryIndex::find(const CodePage& cp, const stdfs::path& dir,
                                                std::string_view cpName) {
    std::string key = keyOf(dir);
    Listing* l = current(key);
    if (!l) {
        // The stamp is taken before listing, so a change made while listing shows at the next look-up.
        auto stamp = stampOf(key);
        if (!stamp) return std::nullopt;
        std::error_code ec;
        stdfs::directory_iterator it(dir, ec), end;
        if (ec) return std::nullopt;
        ++listings_;
        Listing fresh;
        fresh.stamp = *stamp;
        for (; it != end; it.increment(ec)) {
            if (ec) break;
            std::string host = it->path().filename().string();
            if (auto asCp = cp.fromUtf8(host)) fresh.names[cp.fold(*asCp)].push_back(std::move(host));
        }
        if (ec) return std::nullopt;
        l = &(dirs_[key] = std::move(fresh));
    }
    auto hit = l->names.find(cp.fold(cpName));
    if (hit == l->names.end()) return std::nullopt;
    return hit->second.front();
}

void DirectoryIndex::prepare(const stdfs::path& dir) {
    (void)current(keyOf(dir));
}

void DirectoryIndex::added(const CodePage& cp, const stdfs::path& dir, const std::string& hostName) {
    std::string key = keyOf(dir);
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
    auto& names = it->second.names[cp.fold(*asCp)];
    if (std::find(names.begin(), names.end(), hostName) == names.end()) names.push_back(hostName);
}

void DirectoryIndex::removed(const CodePage& cp, const stdfs::path& dir, const std::string& hostName) {
    std::string key = keyOf(dir);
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
    if (hit->second.empty()) it->second.names.erase(hit);
}

void DirectoryIndex::forget(const stdfs::path& dir) {
    dirs_.erase(keyOf(dir));
}

}  // namespace platform::fs
