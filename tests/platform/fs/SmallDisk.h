// A full disk for tests. Run as root with the right to mount, it is a real one: a small tmpfs
// mounted on a folder, filled on demand. Otherwise the same failure is injected at the same call
// (`real()` tells which): the caller arms its fault hook for files, and SqliteFullVfs makes
// SQLite's writes under the folder fail with SQLITE_FULL.
#pragma once

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

namespace pvtest {

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& dir, std::size_t kilobytes) : dir_(dir) {
        std::filesystem::create_directories(dir_);
        const std::string opts = "size=" + std::to_string(kilobytes) + "k";
        if (::geteuid() == 0 && ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, opts.c_str()) == 0)
            mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool real() const { return mounted_; }
    const std::filesystem::path& dir() const { return dir_; }
    // A real disk: filled up but for about `leaveKilobytes`.
    void fill(std::size_t leaveKilobytes = 0) {
        const std::string f = (dir_ / ".fill").string();
        int fd = ::open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return;
        const std::string chunk(4096, '\0');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, chunk.data(), chunk.size())) > 0;) size += n;
        const off_t leave = static_cast<off_t>(leaveKilobytes) * 1024;
        if (::ftruncate(fd, size > leave ? size - leave : 0) != 0) (void)0;
        ::close(fd);
    }
    void unfill() { std::filesystem::remove(dir_ / ".fill"); }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

// SQLite's default file system with one change: while armed, a write to a file under the
// folder fails as the OS layer fails it on a full disk (SQLITE_FULL, errno ENOSPC).
class SqliteFullVfs {
public:
    static SqliteFullVfs& instance() {
        static SqliteFullVfs v;
        return v;
    }
    void arm(const std::filesystem::path& folder) {
        std::lock_guard<std::mutex> lock(mutex_);
        folder_ = folder.string();
        armed_ = true;
    }
    void disarm() { armed_ = false; }

private:
    SqliteFullVfs() {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "pvtest-full";
        vfs_.xOpen = &SqliteFullVfs::open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The file is the base file system's own: only its method table is swapped for one whose
    // xWrite can fail.
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        SqliteFullVfs& v = instance();
        int rc = v.base_->xOpen(v.base_, name, file, flags, outFlags);
        if (rc != SQLITE_OK || !file->pMethods || !name) return rc;
        std::lock_guard<std::mutex> lock(v.mutex_);
        const sqlite3_io_methods* original = file->pMethods;
        auto it = v.methods_.find(original);
        if (it == v.methods_.end()) {
            sqlite3_io_methods m = *original;
            m.xWrite = &SqliteFullVfs::write;
            it = v.methods_.emplace(original, m).first;
        }
        v.originals_[file] = {original, name};
        file->pMethods = &it->second;
        return rc;
    }
    static int write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        SqliteFullVfs& v = instance();
        const sqlite3_io_methods* original = nullptr;
        std::string path;
        {
            std::lock_guard<std::mutex> lock(v.mutex_);
            auto& o = v.originals_[file];
            original = o.first;
            path = o.second;
            if (v.armed_ && path.rfind(v.folder_, 0) == 0) {
                errno = ENOSPC;
                return SQLITE_FULL;
            }
        }
        return original->xWrite(file, data, amount, offset);
    }
    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    std::mutex mutex_;
    std::map<const sqlite3_io_methods*, sqlite3_io_methods> methods_;
    std::map<sqlite3_file*, std::pair<const sqlite3_io_methods*, std::string>> originals_;
    std::string folder_;
    std::atomic<bool> armed_{false};
};

}  // namespace pvtest
