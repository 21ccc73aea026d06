// A tiny HTTP/1.0 server on 127.0.0.1 for the update check's tests: one answer per path, a
// connection that is never answered, a body that never ends, a body cut short on a connection
// held open, and a hook run before an answer is sent.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace pvtest {

// A tiny HTTP/1.0 server: one answer per path, or a connection that is never answered.
class TestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        long declaredLength = -1;      // Content-Length sent; -1: the body's
        bool hang = false;             // read the request, then say nothing
        bool endless = false;          // no length, and a body that runs until the client stops
        bool holdAfterBody = false;    // the body sent, the connection kept open and silent
        std::function<void()> before;  // runs before the answer is sent
    };
    std::map<std::string, Answer> answers;

    TestServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    void start() {
        thread_ = std::thread([this] { loop(); });
    }
    ~TestServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int c : held_) ::close(c);
        ::close(fd_);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_.load(); }

private:
    void loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            ++requests_;
            std::string req;
            char buf[2048];
            while (req.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 1000) <= 0) break;
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, static_cast<std::size_t>(n));
            }
            std::string path = req.substr(4, req.find(' ', 4) - 4);
            auto it = answers.find(path);
            Answer a = it == answers.end() ? Answer{404, "not here"} : it->second;
            if (a.before) a.before();
            if (a.hang) {
                held_.push_back(c);
                continue;
            }
            if (a.endless) {
                std::string head = "HTTP/1.0 200 X\r\nConnection: close\r\n\r\n";
                ::send(c, head.data(), head.size(), MSG_NOSIGNAL);
                const std::string chunk(65536, 'Z');
                while (!stop_ && ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL) > 0) {
                }
                ::close(c);
                continue;
            }
            long length = a.declaredLength >= 0 ? a.declaredLength : static_cast<long>(a.body.size());
            std::string head = "HTTP/1.0 " + std::to_string(a.status) +
                               " X\r\nContent-Length: " + std::to_string(length) +
                               "\r\nConnection: close\r\n\r\n";
            std::string all = head + a.body;
            ::send(c, all.data(), all.size(), MSG_NOSIGNAL);
            if (a.holdAfterBody)
                held_.push_back(c);
            else
                ::close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;
};

}  // namespace pvtest
