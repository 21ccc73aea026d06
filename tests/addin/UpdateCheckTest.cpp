// The update check against a server on 127.0.0.1 that the test starts: a newer list, the same
// date, a garbage list, 404, a truncated download, a wrong size, a hostile file name and a
// server that never answers; and ReadIniValue's reading of profile files.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "addin/UpdateCheck.h"
#include "platform/net/Http.h"
#include "platform/registry/Registry.h"
#include "platform/ui/HostUi.h"
#include "vb/Dates.h"

using namespace addin;
namespace stdfs = std::filesystem;
using platform::ui::MsgAnswer;

namespace {

// A tiny HTTP/1.0 server: one answer per path, or a connection that is never answered.
class TestServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        long declaredLength = -1;  // Content-Length sent; -1: the body's
        bool hang = false;         // read the request, then say nothing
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
            if (a.hang) {
                held_.push_back(c);
                continue;
            }
            long length = a.declaredLength >= 0 ? a.declaredLength : static_cast<long>(a.body.size());
            std::string head = "HTTP/1.0 " + std::to_string(a.status) +
                               " X\r\nContent-Length: " + std::to_string(length) +
                               "\r\nConnection: close\r\n\r\n";
            std::string all = head + a.body;
            ::send(c, all.data(), all.size(), MSG_NOSIGNAL);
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

class AnsweringUi : public platform::ui::RecordingUi {
public:
    MsgAnswer answer = MsgAnswer::Yes;
    std::vector<int> progress;
    MsgAnswer message(const platform::ui::MessageBox& box) override {
        messages.push_back(box);
        return box.buttons == platform::ui::MsgButtons::YesNo ? answer : MsgAnswer::Ok;
    }
    void progressUpdate(int value, const std::string&) override { progress.push_back(value); }
};

std::string list(const std::string& date, const std::string& url, const std::string& size) {
    return "[Portavex45]\r\nProductDate=" + date + "\r\nFileSize=" + size + "\r\nURLName=" + url + "\r\n";
}

struct Check {
    TestServer server;
    platform::registry::Registry registry;
    AnsweringUi ui;
    stdfs::path root;
    UpdateEnv env;

    Check() {
        root = stdfs::temp_directory_path() / ("pv_update_" + std::to_string(::getpid()));
        stdfs::remove_all(root);
        env.registry = &registry;
        env.ui = &ui;
        env.addinFolder = root / "addin";
        env.cacheFolder = root / "cache";
        env.connectTimeoutMillis = 2000;
        env.timeoutMillis = 3000;
        std::string installed = "43101";  // 1/1/2018
        registry.SetRegValue(platform::registry::kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex",
                             "ProductDate", installed, false);
    }
    UpdateResult run(const std::string& path) {
        server.start();
        env.address = server.url(path);
        return CheckForUpdates(env);
    }
    std::vector<std::string> cacheFiles() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : stdfs::directory_iterator(env.cacheFolder, ec))
            out.push_back(e.path().filename());
        return out;
    }
    std::string lastMessage() const { return ui.messages.empty() ? "" : ui.messages.back().text; }
};

const std::string kSetup(2500, 'x');

}  // namespace

TEST(UpdateCheck, NewerListDownloadsTheSetupIntoTheCacheAndNeverRunsIt) {
    Check c;
    c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/files/PortavexSetup.exe"), "2500")};
    c.server.answers["/files/PortavexSetup.exe"] = {200, kSetup};
    UpdateResult r = c.run("/list");
    ASSERT_EQ(r.outcome, UpdateOutcome::Downloaded) << r.detail;
    EXPECT_EQ(r.saved, c.env.cacheFolder / "PortavexSetup.exe");
    EXPECT_EQ(stdfs::file_size(r.saved), 2500u);
    EXPECT_EQ(c.ui.messages[0].text.substr(0, 38), "There is a newer version of Portavex 4");
    EXPECT_NE(c.lastMessage().find(r.saved.string()), std::string::npos);  // 405 names the saved file
    EXPECT_EQ(c.lastMessage().substr(0, 40), "You should close all sessions of Visual ");
    ASSERT_FALSE(c.ui.progress.empty());
    EXPECT_EQ(c.ui.progress.back(), 100);
    EXPECT_FALSE(stdfs::exists(c.env.addinFolder / "productupdates.ini"));
    EXPECT_EQ(c.cacheFiles(), std::vector<std::string>{"PortavexSetup.exe"});
}

TEST(UpdateCheck, OutcomesThatDownloadNothing) {
    struct Case {
        const char* what;
        std::function<void(Check&)> serve;
        UpdateOutcome outcome;
        const char* message;  // start of the last message
        MsgAnswer answer = MsgAnswer::Yes;
    };
    const std::string failed = "Couldn't open update web page.";
    const std::vector<Case> cases = {
        {"same date",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("1/1/2018", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::Latest, "The latest version of your product is currently installed."},
        {"declined",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("2019-03-15", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::Declined, "There is a newer version", MsgAnswer::No},
        {"garbage list",
         [](Check& c) {
             c.server.answers["/list"] = {200, "<html>\x01\x02 not a list"};
         },
         UpdateOutcome::ListFailed, failed.c_str()},
        {"unreadable date",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("soon", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::ListFailed, failed.c_str()},
        {"no size",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "")};
         },
         UpdateOutcome::ListFailed, failed.c_str()},
        {"list 404", [](Check&) {}, UpdateOutcome::ListFailed, failed.c_str()},
        {"list 500 with a list body",
         [](Check& c) {
             c.server.answers["/list"] = {500, list("3/15/2019", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::ListFailed, failed.c_str()},
        {"truncated download",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             c.server.answers["/s.exe"] = {200, kSetup.substr(0, 1000), 2500};
         },
         UpdateOutcome::DownloadFailed, failed.c_str()},
        {"smaller than announced",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             c.server.answers["/s.exe"] = {200, kSetup.substr(0, 2000)};
         },
         UpdateOutcome::DownloadFailed, failed.c_str()},
        {"larger than announced",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             c.server.answers["/s.exe"] = {200, kSetup + kSetup};
         },
         UpdateOutcome::DownloadFailed, failed.c_str()},
        {"download 404",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/gone.exe"), "2500")};
         },
         UpdateOutcome::DownloadFailed, failed.c_str()},
        {"server never answers",
         [](Check& c) {
             c.server.answers["/list"] = {200, "", -1, true};
         },
         UpdateOutcome::ListFailed, failed.c_str()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Check c;
        c.ui.answer = k.answer;
        c.env.timeoutMillis = 500;  // the silent server gives up in half a second
        k.serve(c);
        UpdateResult r = c.run("/list");
        EXPECT_EQ(r.outcome, k.outcome) << r.detail;
        EXPECT_EQ(c.lastMessage().substr(0, std::string(k.message).size()), k.message);
        EXPECT_TRUE(c.cacheFiles().empty());  // no partial file left
        EXPECT_FALSE(stdfs::exists(c.env.addinFolder / "productupdates.ini"));
        for (const auto& m : c.ui.messages) EXPECT_EQ(m.text.find("You should close"), std::string::npos);
    }
}

TEST(UpdateCheck, HostileNamesStayInTheCacheFolder) {
    Check c;
    c.server.answers["/list"] = {
        200, list("3/15/2019", c.server.url("/x/..%2F..%2Fevil%20name.exe?x=/y"), "2500")};
    c.server.answers["/x/..%2F..%2Fevil%20name.exe?x=/y"] = {200, kSetup};
    UpdateResult r = c.run("/list");
    ASSERT_EQ(r.outcome, UpdateOutcome::Downloaded) << r.detail;
    EXPECT_EQ(r.saved.parent_path(), c.env.cacheFolder);
    EXPECT_EQ(r.saved.filename(), "_2F.._2Fevil_20name.exe");
    for (auto [url, name] :
         {std::pair{"http://h/a/..", "portavex-setup"}, std::pair{"http://h/.bashrc", "bashrc"},
          std::pair{"setup.exe", "setup.exe"}, std::pair{"http://h/", "portavex-setup"}})
        EXPECT_EQ(SafeDownloadName(url), name) << url;
}

TEST(UpdateCheck, AddressRules) {
    Check c;
    // No address configured: message 401, nothing requested.
    unsetenv("PORTAVEX_UPDATE_URL");
    c.server.start();
    EXPECT_EQ(CheckForUpdates(c.env).outcome, UpdateOutcome::NoAddress);
    EXPECT_EQ(c.server.requests(), 0);
    EXPECT_EQ(c.lastMessage().substr(0, 30), "Couldn't open update web page.");
    // The registry value, then the environment variable, name the address.
    std::string v = "https://updates.example/ProductVersions.ini.htm";
    c.registry.SetRegValue(platform::registry::kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "UpdateURL", v,
                           false);
    EXPECT_EQ(UpdateListAddress(c.registry), v);
    setenv("PORTAVEX_UPDATE_URL", "https://other.example/list", 1);
    EXPECT_EQ(UpdateListAddress(c.registry), "https://other.example/list");
    unsetenv("PORTAVEX_UPDATE_URL");
    // Plain http only to this machine.
    EXPECT_TRUE(platform::net::addressAllowed("http://127.0.0.1:8080/x"));
    EXPECT_TRUE(platform::net::addressAllowed("http://localhost/x"));
    EXPECT_TRUE(platform::net::addressAllowed("https://updates.example/x"));
    EXPECT_FALSE(platform::net::addressAllowed("http://updates.example/x"));
    EXPECT_FALSE(platform::net::addressAllowed("http://127.0.0.1.evil.example/x"));
    EXPECT_FALSE(platform::net::addressAllowed("ftp://127.0.0.1/x"));
    EXPECT_FALSE(platform::net::addressAllowed("file:///etc/passwd"));
}

TEST(UpdateCheck, ReadIniValueFollowsProfileRules) {
    stdfs::path dir = stdfs::temp_directory_path() / ("pv_ini_" + std::to_string(::getpid()));
    stdfs::create_directories(dir);
    stdfs::path f = dir / "list.ini";
    std::ofstream(f, std::ios::binary) << "; comment\r\n[Other]\r\nProductDate=1/1/2000\r\n"
                                          "[portavex45]\r\n  productdate =  3/15/2019  \r\nQuoted=\"a b\"\r\n"
                                          "Long="
                                       << std::string(1500, 'z') << "\r\n[Portavex45]\r\nLate=1\r\n";
    EXPECT_EQ(ReadIniValue(f, "Portavex45", "ProductDate"), "3/15/2019");
    EXPECT_EQ(ReadIniValue(f, "PORTAVEX45", "quoted"), "a b");
    EXPECT_EQ(ReadIniValue(f, "Portavex45", "Long").size(), 1023u);
    EXPECT_EQ(ReadIniValue(f, "Portavex45", "Missing"), "");
    EXPECT_EQ(ReadIniValue(f, "Nowhere", "ProductDate"), "");
    EXPECT_EQ(ReadIniValue(dir / "absent.ini", "Portavex45", "ProductDate"), "");
    stdfs::remove_all(dir);

    // ProductDate as CDate reads it with US settings.
    struct D {
        const char* text;
        double serial;
    };
    for (const D& d :
         {D{"3/15/2019", 43539}, D{"2019-03-15", 43539}, D{"March 15, 2019", 43539}, D{"15 Mar 2019", 43539},
          D{"12/30/1899", 0}, D{"1/1/30", 10959}, D{"1/1/29", 47119}, D{"3/15/2019 6:00 PM", 43539.75}})
        EXPECT_DOUBLE_EQ(*vb::parseDateUS(d.text), d.serial) << d.text;
    for (const char* bad : {"", "soon", "2/30/2019", "13/1/2019", "1/2", "3/15/2019 25:00", "1/2/3/4"})
        EXPECT_FALSE(vb::parseDateUS(bad)) << bad;
}
