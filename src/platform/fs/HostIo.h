// HostIo: the few host-file operations every writer and reader of the program shares.
//
// Writing. A file is written to a temporary name of its own beside the target (unique per
// process and call, short enough for any target name) and renamed over the target, so a reader
// sees the old file or the new one, never half a file, and a failed write leaves the old file as
// it was. The temporary file is created with O_EXCL and O_NOFOLLOW: a link planted under that
// name is never followed. A failure carries the host errno (ENOSPC, ENAMETOOLONG, ...) so the
// message can name the cause:
//
//     if (int e = platform::fs::writeHostFileAtomically(path, bytes); e != 0)
//         std::cerr << platform::fs::describeHostFailure({path, e}) << "\n";
//         // "no space left on the device while writing /out/Orders.frm"
//
// Reading. readRegularFile() reads only a regular file (a FIFO or a device would block or never
// end), optionally only when the file, after following links, lies inside a given folder, and
// with an optional size bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "vb/Result.h"

namespace platform::fs {

// A host operation that failed: the file and the errno.
struct HostFailure {
    std::filesystem::path path;
    int error = 0;
};

// "no space left on the device while writing X", "file name too long: X", "file too large: X",
// "cannot write X: a folder is in the way" (EISDIR), or "cannot write X: <strerror>".
std::string describeHostFailure(const HostFailure& f);

// Test seam: consulted before each host write with the target path; a non-zero errno makes the
// write fail as write(2) would after half the bytes (ENOSPC: the disk filled up).
using HostWriteFault = std::function<int(const std::filesystem::path&)>;

// Writes `bytes` to `target` through a temporary file renamed over it. Returns 0 or the errno of
// the step that failed (the temporary file is removed again; the target is unchanged).
int writeHostFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                            const HostWriteFault& fault = {});

// A new, uniquely named, empty temporary file beside `target` (O_EXCL): the name, or an errno.
struct HostTemp {
    std::filesystem::path path;
    int error = 0;
};
HostTemp makeHostTempFile(const std::filesystem::path& target);

// Copies the regular file `from` into the file `to` (made before, e.g. by makeHostTempFile),
// replacing its contents and giving it the original's permission bits. Returns 0 or the errno of the read or
// write that failed, so a full disk is told as such (ENOSPC), not as a generic I/O error.
int copyHostFileInto(const std::filesystem::path& from, const std::filesystem::path& to);

// True for the names writeHostFileAtomically() uses for its temporary files (hidden from Dir).
bool isHostTempName(std::string_view fileName);

// Removes the temporary files (isHostTempName) in `folder` that processes which no longer run
// left behind (killed while they wrote a file): the process id in the name is asked for. Returns
// how many were removed. Call it while holding the folder's lock, so no live writer loses one.
int removeStaleHostTemps(const std::filesystem::path& folder);

// Creates and removes a uniquely named file in `folder`: 0 when the folder takes new files, else
// the errno.
int probeWritableFolder(const std::filesystem::path& folder);

// Reads a regular file. Fails with a description ("not a regular file", "a link that leads out of
// <within>", "larger than N bytes", the system's reason) when it is anything else. `within`
// empty: no folder rule; `maxBytes` 0: no size bound.
vb::Result<std::string> readRegularFile(const std::filesystem::path& file,
                                        const std::filesystem::path& within = {}, std::size_t maxBytes = 0);

// readRegularFile() keeps a descriptor of the last `within` folder, so a folder read from again and
// again is opened once (it is used only while the folder's name still leads to it). This closes
// it: a long-lived process calls it when done reading, so the folder's disk can be unmounted.
void releaseReadFolder();

// The first line of a regular file (CR LF, LF or CR end not kept), read without going past
// `maxBytes`; a longer first line fails.
vb::Result<std::string> readFirstLine(const std::filesystem::path& file, std::size_t maxBytes);

// An exclusive flock held for the life of the object; the system drops it when the process
// ends, however it ends. Of a file (created when missing) or of a folder itself.
class HostLock {
public:
    HostLock() = default;
    HostLock(HostLock&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    HostLock& operator=(HostLock&& o) noexcept;
    HostLock(const HostLock&) = delete;
    HostLock& operator=(const HostLock&) = delete;
    ~HostLock();

    // Takes the lock, waiting up to waitMillis while another holds it. On failure the lock is
    // not held and `error` is the errno (EWOULDBLOCK: another still holds it).
    static HostLock take(const std::filesystem::path& path, bool folder, int waitMillis, int& error);
    bool held() const { return fd_ >= 0; }

private:
    explicit HostLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// True when `path` (after following links) is `folder` or lies inside it. Both need not exist.
bool isInsideFolder(const std::filesystem::path& path, const std::filesystem::path& folder);
// The same for two canonical paths (absolute, links resolved, no "." or ".."), compared as text.
bool isWithinCanonical(std::string_view path, std::string_view folder);

}  // namespace platform::fs
