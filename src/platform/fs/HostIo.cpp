#include "platform/fs/HostIo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#if defined(__linux__) && defined(SYS_openat2) && __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#define PORTAVEX_HAVE_OPENAT2 1
#endif

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace platform::fs {

namespace stdfs = std::filesystem;

namespace {

constexpr std::string_view kTempPrefix = ".pv-";
constexpr std::string_view kTempSuffix = ".tmp~";

std::atomic<unsigned> gTempCounter{0};

stdfs::path tempNameBeside(const stdfs::path& target) {
    // The process id is asked for once: it only keeps the names of two processes apart, and a
    // name that is taken all the same is passed over (the files are created with O_EXCL).
    static const long pid = static_cast<long>(::getpid());
    char name[64];
    std::snprintf(name, sizeof name, "%.*s%ld-%u%.*s", static_cast<int>(kTempPrefix.size()),
                  kTempPrefix.data(), pid, gTempCounter.fetch_add(1) + 1,
                  static_cast<int>(kTempSuffix.size()), kTempSuffix.data());
    return target.parent_path() / name;
}

int writeAllBytes(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

vb::Error readError(const stdfs::path& file, const std::string& why) {
    return vb::makeError(75, file.string() + ": " + why);
}

// Why a name the system refuses with ELOOP cannot be opened: its links come back to one already
// followed, or there are more of them than the system follows.
std::string tooManyLinks(const stdfs::path& file) {
    std::set<std::string> seen;
    stdfs::path at = stdfs::absolute(file);
    for (int i = 0; i < 1000; ++i) {
        std::error_code ec;
        if (!stdfs::is_symlink(stdfs::symlink_status(at, ec))) break;
        if (!seen.insert(at.lexically_normal().string()).second) return "a link that leads round in a loop";
        const stdfs::path target = stdfs::read_symlink(at, ec);
        if (ec) break;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    // A loop through a folder's link on the way is a loop too; only a chain that ends is not.
    std::error_code ec;
    const stdfs::file_status end = stdfs::symlink_status(at, ec);
    if (ec || stdfs::is_symlink(end) || !stdfs::exists(end)) return "a link that leads round in a loop";
    return "too many levels of links";
}

// The reason a name that could not be opened gives: what stands there when it is no regular file
// (a socket refuses to be opened at all).
std::string openFailure(const stdfs::path& file, int err) {
    if (err == ELOOP) return tooManyLinks(file);
    struct stat st {};
    if (err == ENXIO && ::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return "not a regular file";
    return std::strerror(err);
}

// The canonical form of a folder read from again and again (the export's): kept while the name
// still leads to the same folder (device and inode), so it is resolved once.
stdfs::path canonicalFolder(const stdfs::path& folder, std::error_code& ec) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return stdfs::weakly_canonical(stdfs::absolute(folder, ec), ec);
    struct Known {
        dev_t dev;
        ino_t ino;
        stdfs::path canonical;
    };
    static std::mutex mutex;
    static std::map<std::string, Known> known;
    const std::string key = stdfs::absolute(folder, ec).string();
    if (ec) return {};
    std::lock_guard lock(mutex);
    if (auto it = known.find(key);
        it != known.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino)
        return it->second.canonical;
    stdfs::path canonical = stdfs::weakly_canonical(key, ec);
    if (ec) return {};
    known[key] = Known{st.st_dev, st.st_ino, canonical};
    return canonical;
}

// Where an open descriptor leads, links resolved; empty when the system cannot tell.
std::string realPathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char buf[4096];
    const ssize_t n = ::readlink(link, buf, sizeof buf);
    if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buf || buf[0] != '/') return {};
    return std::string(buf, static_cast<std::size_t>(n));
}

// Opens the file a name leads to for reading when it lies inside `within`: the name is resolved
// once, through a descriptor that reads nothing (so a device outside is never opened), and the
// very file judged is then opened. -1 with `judged` false when this cannot be done here (the
// caller judges the name itself); an error when the file lies outside.
vb::Result<int> openInside(const stdfs::path& file, const stdfs::path& within, bool& judged) {
    judged = false;
    const int pathFd = ::open(file.c_str(), O_PATH | O_CLOEXEC);
    if (pathFd < 0) return -1;
    const std::string real = realPathOf(pathFd);
    std::error_code ec;
    const stdfs::path folder = real.empty() ? stdfs::path() : canonicalFolder(within, ec);
    if (real.empty() || ec || folder.empty()) {
        ::close(pathFd);
        return -1;
    }
    judged = true;
    if (!isWithinCanonical(real, folder.native())) {
        ::close(pathFd);
        return readError(file, "a link that leads out of " + within.string() + " (to " + real + ")");
    }
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", pathFd);
    const int fd = ::open(self, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    const int err = errno;
    ::close(pathFd);
    if (fd < 0) return readError(file, openFailure(file, err));
    return fd;
}

#ifdef PORTAVEX_HAVE_OPENAT2
// The part of `file` below `folder`, by the names alone: empty unless `file` starts with all of
// `folder`'s names and goes on downwards by plain names ("." skipped; no "..", no trailing "/").
std::string lexicallyBelow(const stdfs::path& file, const stdfs::path& folder) {
    auto f = file.begin();
    for (const auto& part : folder) {
        if (part.empty() || part == ".") continue;
        while (f != file.end() && *f == ".") ++f;
        if (f == file.end() || *f != part) return {};
        ++f;
    }
    std::string rest;
    for (; f != file.end(); ++f) {
        if (*f == ".") continue;
        if (f->empty() || *f == ".." || f->has_root_path()) return {};
        if (!rest.empty()) rest += '/';
        rest += f->native();
    }
    return rest;
}

// A descriptor of the folder read from again and again (the export's), kept while its name still
// leads to that very folder (device and inode; the open descriptor keeps the inode from being
// reused). Shared, so a reader on another thread never sees it closed under it.
struct FolderHandle {
    int fd = -1;
    dev_t dev = 0;
    ino_t ino = 0;
    FolderHandle() = default;
    FolderHandle(const FolderHandle&) = delete;
    FolderHandle& operator=(const FolderHandle&) = delete;
    ~FolderHandle() {
        if (fd >= 0) ::close(fd);
    }
};

std::atomic<bool> gNoOpenat2{false};  // the kernel does not know the call, or a filter refuses it

std::mutex gKeptFolderMutex;
std::shared_ptr<FolderHandle> gKeptFolder;

std::shared_ptr<FolderHandle> folderHandle(const stdfs::path& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
    {
        std::lock_guard lock(gKeptFolderMutex);
        if (gKeptFolder && gKeptFolder->dev == st.st_dev && gKeptFolder->ino == st.st_ino) return gKeptFolder;
    }
    auto handle = std::make_shared<FolderHandle>();
    handle->fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle->fd < 0 || ::fstat(handle->fd, &st) != 0) return {};
    handle->dev = st.st_dev;
    handle->ino = st.st_ino;
    std::lock_guard lock(gKeptFolderMutex);
    gKeptFolder = handle;
    return handle;
}

// Opens `file` when its name, resolved from the folder `within` downwards, never leaves that
// folder: the kernel refuses an absolute link, a ".." above the folder and /proc's descriptor
// links while it walks, before anything is opened. -1 whenever it refuses or fails for any reason:
// the caller then judges the file as before (a link that leads out and back in is still accepted),
// so each refusal keeps its own message.
int openBeneath(const stdfs::path& file, const stdfs::path& within) {
    if (gNoOpenat2.load(std::memory_order_relaxed)) return -1;
    const std::string rest = lexicallyBelow(file, within);
    if (rest.empty()) return -1;
    const auto folder = folderHandle(within);
    if (!folder) return -1;
    open_how how{};
    how.flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int fd = -1;
    do {
        fd = static_cast<int>(::syscall(SYS_openat2, folder->fd, rest.c_str(), &how, sizeof how));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && (errno == ENOSYS || errno == EPERM)) gNoOpenat2.store(true, std::memory_order_relaxed);
    return fd < 0 ? -1 : fd;
}
#else
int openBeneath(const stdfs::path&, const stdfs::path&) {
    return -1;
}
#endif

// Opens a regular file for reading without blocking on a FIFO; checks the kind of what was opened
// and gives its size.
vb::Result<int> openRegular(const stdfs::path& file, const stdfs::path& within, off_t& size) {
    std::error_code ec;
    int fd = -1;
    bool judged = false;
    if (!within.empty()) {
        fd = openBeneath(file, within);
        judged = fd >= 0;
    }
    if (!within.empty() && !judged) {
        auto inside = openInside(file, within, judged);
        if (!inside) return inside.error();
        fd = *inside;
    }
    if (!within.empty() && !judged && !isInsideFolder(file, within)) {
        // A link that leads back to itself leads nowhere, neither in nor out.
        if (const int probe = ::open(file.c_str(), O_PATH | O_CLOEXEC); probe >= 0)
            ::close(probe);
        else if (errno == ELOOP)
            return readError(file, tooManyLinks(file));
        stdfs::path target = stdfs::weakly_canonical(file, ec);
        return readError(file, "a link that leads out of " + within.string() +
                                   (ec ? std::string() : " (to " + target.string() + ")"));
    }
    if (!judged) fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return readError(file, openFailure(file, errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return readError(file, "not a regular file");
    }
    // Reads of a regular file never block: the no-wait flag changes nothing for them and stays.
    size = st.st_size;
    return fd;
}

}  // namespace

std::string describeHostFailure(const HostFailure& f) {
    switch (f.error) {
        case ENOSPC:
        case EDQUOT:
            return "no space left on the device while writing " + f.path.string();
        case ENAMETOOLONG:
            return "file name too long: " + f.path.string();
        case EFBIG:
            return "file too large: " + f.path.string();
        case EISDIR:
            return "cannot write " + f.path.string() + ": a folder is in the way";
        default:
            return "cannot write " + f.path.string() + ": " + std::strerror(f.error);
    }
}

bool isHostTempName(std::string_view n) {
    return n.size() > kTempPrefix.size() + kTempSuffix.size() && n.starts_with(kTempPrefix) &&
           n.ends_with(kTempSuffix);
}

int removeStaleHostTemps(const stdfs::path& folder) {
    int removed = 0;
    std::error_code ec;
    for (stdfs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isHostTempName(name)) continue;
        // ".pv-<pid>-<n>.tmp~"
        const std::string_view rest = std::string_view(name).substr(kTempPrefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos) continue;
        long pid = 0;
        bool digits = true;
        for (char c : rest.substr(0, dash)) {
            if (c < '0' || c > '9' || pid > 100000000) {
                digits = false;
                break;
            }
            pid = pid * 10 + (c - '0');
        }
        if (!digits || pid <= 0) continue;
        if (pid == static_cast<long>(::getpid())) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // still running
        std::error_code rm;
        if (it->is_regular_file(rm) && stdfs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

HostTemp makeHostTempFile(const stdfs::path& target) {
    for (int tries = 0; tries < 100; ++tries) {
        stdfs::path tmp = tempNameBeside(target);
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return {tmp, 0};
        }
        if (errno != EEXIST) return {tmp, errno};
    }
    return {{}, EEXIST};
}

int writeHostFileAtomically(const stdfs::path& target, std::string_view bytes, const HostWriteFault& fault) {
    stdfs::path tmp;
    int fd = -1;
    for (int tries = 0; tries < 100 && fd < 0; ++tries) {
        tmp = tempNameBeside(target);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return errno;
    }
    if (fd < 0) return EEXIST;
    int err = 0;
    if (int injected = fault ? fault(target) : 0) {
        (void)writeAllBytes(fd, bytes.substr(0, bytes.size() / 2));
        err = injected;
    } else {
        err = writeAllBytes(fd, bytes);
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(tmp.c_str());
    return err;
}

int copyHostFileInto(const stdfs::path& from, const stdfs::path& to) {
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (in < 0) return errno;
    int out = ::open(to.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (out < 0) {
        int e = errno;
        ::close(in);
        return e;
    }
    int err = 0;
    std::string buffer(1 << 20, '\0');
    for (;;) {
        ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        if ((err = writeAllBytes(out, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) != 0)
            break;
    }
    // The copy keeps the original's permission bits.
    struct stat st {};
    if (err == 0 && ::fstat(in, &st) == 0 && ::fchmod(out, st.st_mode & 07777) != 0) err = errno;
    ::close(in);
    if (::close(out) != 0 && err == 0) err = errno;
    return err;
}

int probeWritableFolder(const stdfs::path& folder) {
    HostTemp t = makeHostTempFile(folder / "probe");
    if (t.error != 0) return t.error;
    int fd = ::open(t.path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    int err = fd < 0 ? errno : writeAllBytes(fd, "x");
    if (fd >= 0 && ::close(fd) != 0 && err == 0) err = errno;
    ::unlink(t.path.c_str());
    return err;
}

bool isWithinCanonical(std::string_view path, std::string_view folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.remove_suffix(1);
    if (!path.starts_with(folder)) return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

bool isInsideFolder(const stdfs::path& path, const stdfs::path& folder) {
    std::error_code ec;
    stdfs::path p = stdfs::weakly_canonical(stdfs::absolute(path, ec), ec);
    if (ec) return false;
    stdfs::path f = stdfs::weakly_canonical(stdfs::absolute(folder, ec), ec);
    if (ec) return false;
    stdfs::path rel = p.lexically_relative(f);
    return !rel.empty() && *rel.begin() != "..";
}

void releaseReadFolder() {
#ifdef PORTAVEX_HAVE_OPENAT2
    std::lock_guard lock(gKeptFolderMutex);
    gKeptFolder.reset();  // closed once no read still uses it
#endif
}

vb::Result<std::string> readRegularFile(const stdfs::path& file, const stdfs::path& within,
                                        std::size_t maxBytes) {
    off_t size = 0;
    auto fd = openRegular(file, within, size);
    if (!fd) return fd.error();
    std::string out;
    if (size > 0) {
        if (maxBytes != 0 && static_cast<std::size_t>(size) > maxBytes) {
            ::close(*fd);
            return readError(file, "larger than " + std::to_string(maxBytes) + " bytes");
        }
        out.reserve(static_cast<std::size_t>(size));
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(*fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int e = errno;
            ::close(*fd);
            return readError(file, std::strerror(e));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        if (maxBytes != 0 && out.size() > maxBytes) {
            ::close(*fd);
            return readError(file, "larger than " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(*fd);
    return out;
}

vb::Result<std::string> readFirstLine(const stdfs::path& file, std::size_t maxBytes) {
    off_t size = 0;
    auto fd = openRegular(file, {}, size);
    if (!fd) return fd.error();
    std::string line;
    char c = 0;
    for (;;) {
        ssize_t n = ::read(*fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n' || c == '\r') break;
        if (line.size() >= maxBytes) {
            ::close(*fd);
            return readError(file, "the first line is longer than " + std::to_string(maxBytes) + " bytes");
        }
        line += c;
    }
    ::close(*fd);
    return line;
}

HostLock& HostLock::operator=(HostLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}

HostLock::~HostLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the flock
}

HostLock HostLock::take(const stdfs::path& path, bool folder, int waitMillis, int& error) {
    error = 0;
    const int fd = folder ? ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                          : ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return {};
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMillis);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A file system without locks shares nothing between runs: nothing to wait for.
        if (errno != EWOULDBLOCK && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            error = EWOULDBLOCK;
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return HostLock(fd);
}

}  // namespace platform::fs
