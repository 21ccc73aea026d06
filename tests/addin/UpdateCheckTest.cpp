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
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "addin/TestHttpServer.h"
#include "addin/UpdateCheck.h"
#include "platform/fs/SmallDisk.h"
#include "platform/net/Http.h"
#include "platform/registry/Registry.h"
#include "platform/ui/HostUi.h"
#include "vb/Dates.h"

using namespace addin;
namespace stdfs = std::filesystem;
using platform::ui::MsgAnswer;

namespace {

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
    pvtest::TestServer server;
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
    // Each failure shows its cause; one of reaching the list shows message 401 before it.
    struct Case {
        const char* what;
        std::function<void(Check&)> serve;
        UpdateOutcome outcome;
        const char* message;  // start of the last message
        const char* cause;    // in the last message and in the result's detail
        MsgAnswer answer = MsgAnswer::Yes;
    };
    const char* unreached = "Couldn't open update web page. Verify that you can connect";
    const char* failed = "The update check failed: ";
    const std::vector<Case> cases = {
        {"same date",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("1/1/2018", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::Latest, "The latest version of your product is currently installed.", ""},
        {"declined",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("2019-03-15", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::Declined, "There is a newer version", "", MsgAnswer::No},
        {"garbage list",
         [](Check& c) {
             c.server.answers["/list"] = {200, "<html>\x01\x02 not a list"};
         },
         UpdateOutcome::ListFailed, failed, "the list has no readable ProductDate"},
        {"unreadable date",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("soon", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::ListFailed, failed, "the list has no readable ProductDate"},
        {"no size",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "")};
         },
         UpdateOutcome::ListFailed, failed, "the list's FileSize \"\" is not a number of bytes"},
        {"size not a number",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "25e2")};
         },
         UpdateOutcome::ListFailed, failed, "the list's FileSize \"25e2\" is not a number of bytes"},
        {"size of 30 nines",
         [](Check& c) {
             c.server.answers["/list"] = {200,
                                          list("3/15/2019", c.server.url("/s.exe"), std::string(30, '9'))};
         },
         UpdateOutcome::ListFailed, failed, "more than 1 GiB is refused"},
        {"size just above 1 GiB",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "1073741825")};
         },
         UpdateOutcome::ListFailed, failed, "setup program of 1073741825 bytes; more than 1 GiB is refused"},
        {"list 404", [](Check&) {}, UpdateOutcome::ListFailed, unreached, "the server answered 404"},
        {"list 500 with a list body",
         [](Check& c) {
             c.server.answers["/list"] = {500, list("3/15/2019", c.server.url("/s.exe"), "2500")};
         },
         UpdateOutcome::ListFailed, unreached, "the server answered 500"},
        {"list larger than 64 KB",
         [](Check& c) {
             c.server.answers["/list"] = {200, std::string(70000, ';')};
         },
         UpdateOutcome::ListFailed, failed, "the list is larger than 64 KB"},
        {"truncated download",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             c.server.answers["/s.exe"] = {200, kSetup.substr(0, 1000), 2500};
         },
         UpdateOutcome::DownloadFailed, failed, "transfer closed"},
        {"smaller than announced",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             c.server.answers["/s.exe"] = {200, kSetup.substr(0, 2000)};
         },
         UpdateOutcome::DownloadFailed, failed, "the download has 2000 bytes, the list announced 2500"},
        {"larger than announced",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             c.server.answers["/s.exe"] = {200, kSetup + kSetup};
         },
         UpdateOutcome::DownloadFailed, failed,
         "the server sent more than the 2500 bytes the list announced"},
        {"endless download",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "200000")};
             pvtest::TestServer::Answer endless;
             endless.endless = true;
             c.server.answers["/s.exe"] = endless;
         },
         UpdateOutcome::DownloadFailed, failed,
         "the server sent more than the 200000 bytes the list announced"},
        {"download 404",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/gone.exe"), "2500")};
         },
         UpdateOutcome::DownloadFailed, failed, "the server answered 404"},
        {"server never answers",
         [](Check& c) {
             c.server.answers["/list"] = {200, "", -1, true};
         },
         UpdateOutcome::ListFailed, unreached, "no complete answer from the server within 300 ms"},
        {"download stalls",
         [](Check& c) {
             c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
             pvtest::TestServer::Answer stall{200, kSetup.substr(0, 1000), 2500};
             stall.holdAfterBody = true;
             c.server.answers["/s.exe"] = stall;
         },
         UpdateOutcome::DownloadFailed, failed, "the server sent nothing for 300 ms"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Check c;
        c.ui.answer = k.answer;
        c.env.timeoutMillis = 300;  // the silent server gives up in a third of a second
        c.env.stallMillis = 300;
        k.serve(c);
        UpdateResult r = c.run("/list");
        EXPECT_EQ(r.outcome, k.outcome) << r.detail;
        EXPECT_EQ(c.lastMessage().substr(0, std::string(k.message).size()), k.message);
        EXPECT_NE(c.lastMessage().find(k.cause), std::string::npos) << c.lastMessage();
        EXPECT_NE(r.detail.find(k.cause), std::string::npos) << r.detail;
        EXPECT_TRUE(c.cacheFiles().empty());  // no partial file left
        EXPECT_FALSE(stdfs::exists(c.env.addinFolder / "productupdates.ini"));
        for (const auto& m : c.ui.messages) EXPECT_EQ(m.text.find("You should close"), std::string::npos);
    }
}

TEST(UpdateCheck, ChecksAtOnceReadTheListEachInMemory) {
    // Six checks in one add-in folder at once: none trips over another's list.
    pvtest::TestServer server;
    server.answers["/list"] = {200, list("1/1/2018", server.url("/s.exe"), "2500")};
    server.start();
    const stdfs::path home = stdfs::temp_directory_path() / ("pv_update_many_" + std::to_string(::getpid()));
    std::vector<UpdateOutcome> outcomes(6, UpdateOutcome::ListFailed);
    std::vector<std::thread> checks;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        checks.emplace_back([&, i] {
            UpdateEnv env;
            env.addinFolder = home;
            env.cacheFolder = home / "cache";
            env.address = server.url("/list");
            env.installedProductDate = "43101";
            outcomes[i] = CheckForUpdates(env).outcome;
        });
    for (auto& t : checks) t.join();
    for (UpdateOutcome o : outcomes) EXPECT_EQ(o, UpdateOutcome::Latest);
    EXPECT_FALSE(stdfs::exists(home / "productupdates.ini"));
    stdfs::remove_all(home);
}

TEST(UpdateCheck, DownloadsAtOnceEachSaveACompleteFile) {
    // Six checks download the same setup program into one cache folder at once: each writes a
    // part file of its own and renames it over the target, so every check that says it saved the
    // file leaves it there, complete, and no part file is left.
    pvtest::TestServer server;
    server.answers["/list"] = {200, list("3/15/2019", server.url("/s.exe"), "2500")};
    server.answers["/s.exe"] = {200, kSetup};
    server.start();
    const stdfs::path home = stdfs::temp_directory_path() / ("pv_update_dl_" + std::to_string(::getpid()));
    stdfs::remove_all(home);
    std::vector<UpdateResult> results(6);
    std::vector<std::thread> checks;
    for (std::size_t i = 0; i < results.size(); ++i)
        checks.emplace_back([&, i] {
            AnsweringUi ui;
            UpdateEnv env;
            env.ui = &ui;
            env.addinFolder = home;
            env.cacheFolder = home / "cache";
            env.address = server.url("/list");
            env.installedProductDate = "43101";
            results[i] = CheckForUpdates(env);
        });
    for (auto& t : checks) t.join();
    for (const UpdateResult& r : results) {
        EXPECT_EQ(r.outcome, UpdateOutcome::Downloaded) << r.detail;
        EXPECT_EQ(r.saved, home / "cache" / "s.exe");
    }
    std::vector<std::string> left;
    for (const auto& e : stdfs::directory_iterator(home / "cache")) left.push_back(e.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"s.exe"});
    EXPECT_EQ(stdfs::file_size(home / "cache" / "s.exe"), 2500u);
    stdfs::remove_all(home);
}

TEST(UpdateCheck, ATargetThatCannotBeReplacedIsNamedWithItsCause) {
    Check c;
    c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
    c.server.answers["/s.exe"] = {200, kSetup};
    stdfs::create_directories(c.env.cacheFolder / "s.exe" / "inside");
    UpdateResult r = c.run("/list");
    EXPECT_EQ(r.outcome, UpdateOutcome::DownloadFailed);
    const std::string target = (c.env.cacheFolder / "s.exe").string();
    EXPECT_EQ(r.detail.substr(0, 12 + target.size() + 2), "cannot save " + target + ": ") << r.detail;
    EXPECT_GT(r.detail.size(), 12 + target.size() + 2) << r.detail;  // the system's reason follows
    EXPECT_EQ(c.cacheFiles(), std::vector<std::string>{"s.exe"});    // no part file left
}

TEST(UpdateCheck, CancelEndsTheCheckAndLeavesNothing) {
    // Cancelled while the list is awaited from a silent server, and while the download stalls.
    for (bool duringDownload : {false, true}) {
        SCOPED_TRACE(duringDownload);
        Check c;
        std::atomic<bool> cancel{false};
        c.env.cancel = &cancel;
        c.env.timeoutMillis = 60000;  // only the cancel can end it in time
        c.env.stallMillis = 60000;
        if (duringDownload) {
            c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2500")};
            pvtest::TestServer::Answer stall{200, kSetup.substr(0, 1000), 2500};
            stall.holdAfterBody = true;
            c.server.answers["/s.exe"] = stall;
        } else {
            c.server.answers["/list"] = {200, "", -1, true};
        }
        std::thread stopper([&] {
            while (c.server.requests() < (duringDownload ? 2 : 1))
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            cancel = true;
        });
        UpdateResult r = c.run("/list");
        stopper.join();
        EXPECT_EQ(r.outcome, UpdateOutcome::Cancelled) << r.detail;
        EXPECT_TRUE(c.cacheFiles().empty());
        EXPECT_EQ(c.lastMessage().find("failed"), std::string::npos) << c.lastMessage();
    }
}

TEST(UpdateCheck, AFullCacheFolderIsNamedNotCancelled) {
    // A real small file system when the test may mount one (filled as the download starts),
    // else the file layer's fault hook fails the part file's writes with ENOSPC.
    Check c;
    pvtest::SmallDisk disk(stdfs::temp_directory_path() / ("pv_update_disk_" + std::to_string(::getpid())),
                           1024);
    c.env.cacheFolder = disk.dir() / "cache";
    const std::string size = "600000";
    c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), size)};
    pvtest::TestServer::Answer setup{200, std::string(600000, 's')};
    if (disk.real())
        setup.before = [&] { disk.fill(0); };
    else
        c.env.writeFault = [](const stdfs::path&) { return ENOSPC; };
    c.server.answers["/s.exe"] = setup;
    UpdateResult r = c.run("/list");
    disk.unfill();
    EXPECT_EQ(r.outcome, UpdateOutcome::DownloadFailed);
    // The part file's name is the target's, the process and a number, and ".part".
    const std::string part = (c.env.cacheFolder / ("s.exe." + std::to_string(::getpid()) + "-")).string();
    EXPECT_EQ(r.detail.substr(0, 13 + part.size()), "cannot write " + part) << r.detail;
    EXPECT_TRUE(r.detail.ends_with(".part: no space left on the device")) << r.detail;
    EXPECT_EQ(c.lastMessage(), "The update check failed: " + r.detail + ".");
    EXPECT_TRUE(c.cacheFiles().empty());
    if (disk.real()) {
        // A size above the free space is refused before anything is fetched.
        const int before = c.server.requests();
        c.server.answers["/list"] = {200, list("3/15/2019", c.server.url("/s.exe"), "2000000")};
        UpdateResult b = CheckForUpdates(c.env);
        EXPECT_EQ(b.outcome, UpdateOutcome::DownloadFailed);
        EXPECT_NE(b.detail.find("the setup program has 2000000 bytes, and the cache folder"),
                  std::string::npos)
            << b.detail;
        EXPECT_EQ(c.server.requests(), before + 1);  // the list only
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
    EXPECT_EQ(c.lastMessage(),
              "No update address is configured (PORTAVEX_UPDATE_URL or the UpdateURL registry value)");
    // Nobody listens at the address: message 401 with the cause.
    c.env.address = "http://127.0.0.1:1/list";
    UpdateResult unreachable = CheckForUpdates(c.env);
    EXPECT_EQ(unreachable.outcome, UpdateOutcome::ListFailed);
    EXPECT_EQ(c.lastMessage().rfind("Couldn't open update web page.", 0), 0u);
    EXPECT_NE(c.lastMessage().find("The cause: the server cannot be reached"), std::string::npos)
        << c.lastMessage();
    c.env.address.clear();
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
