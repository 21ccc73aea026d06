// A Unix socket bound at a path of any length: a socket address holds about 100 bytes, less than
// a deep temporary folder's paths, so the socket is bound by its name from inside its folder.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

// The bound socket's descriptor, or -1 with errno set.
inline int BindUnixSocketAt(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    sockaddr_un addr{};
    if (name.size() >= sizeof addr.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, name.c_str(), name.size() + 1);
    const int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0) return -1;
    int sock = -1;
    if (::chdir(path.parent_path().c_str()) == 0) {
        sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (sock >= 0 && ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            const int e = errno;
            ::close(sock);
            sock = -1;
            errno = e;
        }
    }
    const int e = errno;
    if (::fchdir(here) != 0) {
        // The test cannot go on in another folder than it started in.
        std::abort();
    }
    ::close(here);
    errno = e;
    return sock;
}
