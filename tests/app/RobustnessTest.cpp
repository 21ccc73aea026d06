// Runs side by side, full disks, odd option values and a hostile update server, against the
// portavex binary: each ends with its cause named, and nothing half-done is kept.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "CommandRun.h"
#include "addin/TestHttpServer.h"
#include "platform/fs/SmallDisk.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class Robustness : public pvtest::CommandTest {
protected:
    std::string examples() const { return std::string(PV_SOURCE_DIR) + "/examples"; }
    // The update check with a private cache and short time-outs.
    std::string updateEnv() const {
        return "HOME=" + pvtest::quote(dir_.string()) +
               " XDG_CACHE_HOME=" + pvtest::quote((dir_ / "cache").string()) +
               " PORTAVEX_UPDATE_LIST_TIMEOUT_MS=400 PORTAVEX_UPDATE_STALL_MS=400";
    }
    std::vector<std::string> cacheFiles() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir_ / "cache", ec))
            if (!e.is_directory()) out.push_back(e.path().filename());
        return out;
    }
};

std::string updateList(const std::string& size, const std::string& url) {
    return "[Portavex45]\r\nProductDate=12/31/2099\r\nFileSize=" + size + "\r\nURLName=" + url + "\r\n";
}

}  // namespace

TEST_F(Robustness, ASecondRunIntoAFolderAnotherRunWritesIsRefused) {
    fs::create_directories(dir_ / "out");
    std::ofstream(dir_ / "out" / "portavex.log") << "the other run's log";
    // The other run holds the folder's lock.
    int held = ::open((dir_ / "out").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    RunResult r = run({"convert", examples(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "another run is writing into " + (dir_ / "out").string())) << r.err;
    EXPECT_EQ(readFile(dir_ / "out" / "portavex.log"), "the other run's log");
    EXPECT_FALSE(fs::exists(dir_ / "out" / "examples.vbp"));
    ::close(held);
    // Once it has ended, the folder is free.
    RunResult after = run({"convert", examples(), "--out", (dir_ / "out").string(), "--yes", "--quiet"});
    EXPECT_EQ(after.status, 0) << after.err;
}

TEST_F(Robustness, OptionValuesThatCannotBeUsedAreRefusedByName) {
    const std::string out = (dir_ / "out").string();
    std::ofstream(dir_ / "random.vbp", std::ios::binary) << std::string("\x7f\x01\xfe garbage\0Type", 17);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{"convert", examples(), "--out", ""}, 2, "--out: empty value"},
        {{"convert", examples(), "--out", out, "--codepage", ""}, 2, "--codepage: empty value"},
        {{"convert", examples(), "--out", out, "--project", ""}, 2, "--project: empty value"},
        {{"convert", examples(), "--out", out, "--db-name", ""}, 2, "--db-name: empty value"},
        {{"convert", examples(), "--out", out, "--yes", "--no-new-project", "--project",
          (dir_ / "random.vbp").string()},
         1,
         "random.vbp: not a VB6 project file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        RunResult r = run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
    }
    // The window's options as the command line's (a build without the window says so).
    for (const auto& [option, value, message] :
         {std::tuple{"--codepage", "FOO", "code page"},
          std::tuple{"--connect-mode", "abc", "the connect mode is 0 to 3"},
          std::tuple{"--connect-mode", "99", "the connect mode is 0 to 3"},
          std::tuple{"--codepage", "", "--codepage: empty value"}}) {
        SCOPED_TRACE(std::string(option) + " " + value);
        RunResult r = run({"gui", option, value}, "QT_QPA_PLATFORM=offscreen");
        if (contains(r.err, "no Qt window")) continue;
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, message)) << r.err;
    }
}

TEST_F(Robustness, RefusalsBeforeTheOutputFolderIsSetUpWriteNoLog) {
    // No output folder to write the log in: the reason alone, with no word about the log.
    fs::create_directories(dir_ / "ro");
    fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    std::ofstream(dir_ / "afile") << "x";
    const std::string out = (dir_ / "out").string();
    struct Case {
        std::vector<std::string> args;
        const char* message;
        bool asUser;  // permissions bind only a user other than root
    };
    const Case cases[] = {
        {{"convert", "/nonexistent", "--out", out, "--yes"}, "/nonexistent", false},
        {{"convert", "", "--out", out, "--yes"}, "", false},
        {{"convert", examples(), "--out", (dir_ / "afile").string(), "--yes"}, "afile", false},
        {{"convert", examples(), "--out", examples(), "--yes"}, "examples", false},
        {{"convert", examples(), "--out", (dir_ / "home").string(), "--yes"}, "home", false},
        {{"convert", examples(), "--out", (dir_ / "ro").string(), "--yes"}, "ro", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + " " + c.args[3]);
        if (c.asUser && ::geteuid() == 0) continue;
        RunResult r = run(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        EXPECT_FALSE(contains(r.err, "cannot write the log")) << r.err;
    }
    fs::permissions(dir_ / "ro", fs::perms::owner_all);
}

TEST_F(Robustness, AChosenFormWhoseFileCannotBeReadIsNamedSo) {
    fs::copy(examples(), dir_ / "ex", fs::copy_options::recursive);
    const fs::path form = dir_ / "ex" / "forms" / "frmCustomers.bas";
    const std::string text = readFile(form);
    std::ofstream(form, std::ios::binary | std::ios::trunc) << text.substr(0, 3000);
    RunResult r = run({"convert", (dir_ / "ex").string(), "--out", (dir_ / "out").string(), "--yes",
                       "--forms", "frmCustomers"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "frmCustomers.bas")) << r.err;  // the reader's reason first
    EXPECT_TRUE(contains(r.err, "the form frmCustomers cannot be read (see above)")) << r.err;
    EXPECT_FALSE(contains(r.err, "holds no form")) << r.err;
}

TEST_F(Robustness, ALinkInTheOutputFolderIsNamedAsALink) {
    fs::create_directories(dir_ / "out");
    fs::create_directories(dir_ / "elsewhere");
    fs::create_symlink(dir_ / "elsewhere", dir_ / "out" / "frmCustomers.frm");
    RunResult r = run({"convert", examples(), "--out", (dir_ / "out").string(), "--yes"});
    const std::string named =
        (dir_ / "out" / "frmCustomers.frm").string() + " is a link that leads out of the output folder";
    EXPECT_TRUE(contains(r.out, named)) << r.out;
    EXPECT_TRUE(contains(readFile(dir_ / "out" / "portavex.log"), named));
    EXPECT_FALSE(contains(readFile(dir_ / "out" / "portavex.log"), "Path not found"));
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
}

TEST_F(Robustness, AFullDiskUnderTheAddinFolderIsNamedWithoutAdviceToDelete) {
    // Only on a real small file system (root with the right to mount); the same calls are shown
    // failing by injection in the engine's tests.
    pvtest::SmallDisk disk(dir_ / "disk", 4096);
    if (!disk.real()) GTEST_SKIP() << "no small file system can be mounted here";
    // The add-in folder the runs get (dir_/home) leads onto the small disk.
    fs::remove_all(dir_ / "home");
    fs::create_directories(disk.dir() / "home");
    fs::create_directory_symlink(disk.dir() / "home", dir_ / "home");
    const std::string home;
    RunResult first = run({"convert", examples(), "--out", (dir_ / "a").string(), "--yes", "--quiet"}, home);
    ASSERT_EQ(first.status, 0) << first.err;
    for (std::size_t left : {64u, 16u, 0u}) {
        SCOPED_TRACE(left);
        disk.fill(left);
        RunResult r = run({"convert", examples(), "--out", (dir_ / "b").string(), "--yes", "--quiet"}, home);
        disk.unfill();
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(
            r.err, "no space left on the device under the add-in folder " + (dir_ / "home").string()))
            << r.err;
        EXPECT_FALSE(contains(r.err, "delete it")) << r.err;
        EXPECT_FALSE(contains(r.err, "C:\\")) << r.err;
        EXPECT_FALSE(contains(r.err, "INSERT")) << r.err;
        // The log names the failed writes by the host path, the message once.
        const std::string log = readFile(dir_ / "b" / "portavex.log");
        EXPECT_FALSE(contains(log, "C:\\")) << log;
        const std::string shown = "information: " + (dir_ / "home").string();
        EXPECT_EQ(log.find(shown), log.rfind(shown)) << log;
    }
    RunResult again = run({"convert", examples(), "--out", (dir_ / "c").string(), "--yes", "--quiet"}, home);
    EXPECT_EQ(again.status, 0) << again.err;
    // Full when the objects' rows are written, the run finishes: the project is written, and the
    // message says so and what was not; the earlier pages stay as they were.
    const std::string earlierPage = readFile(dir_ / "c" / "analysis" / "index.html");
    ASSERT_FALSE(earlierPage.empty());
    disk.fill(64);
    RunResult mid = run({"convert", examples(), "--out", (dir_ / "c").string(), "--yes"}, home);
    disk.unfill();
    EXPECT_EQ(mid.status, 1);
    EXPECT_TRUE(contains(mid.err,
                         "the project was written; the analysis pages were not: no space left on the "
                         "device under the add-in folder " +
                             (dir_ / "home").string()))
        << mid.err;
    EXPECT_TRUE(contains(mid.out, "Converted examples into")) << mid.out;
    EXPECT_FALSE(contains(mid.out, "0 lines translated")) << mid.out;
    EXPECT_EQ(readFile(dir_ / "c" / "analysis" / "index.html"), earlierPage);
    const std::string log = readFile(dir_ / "c" / "portavex.log");
    EXPECT_FALSE(contains(log, "C:\\")) << log;
}

// Another program holding the log database is told at once, by its host path, and the run stops
// before it writes anything: an earlier conversion stays as it was, no new folder is left.
TEST_F(Robustness, ALogDatabaseAnotherProgramHoldsStopsTheRunBeforeAnythingIsWritten) {
    const fs::path a = dir_ / "a";
    ASSERT_EQ(run({"convert", examples(), "--out", a.string(), "--yes", "--quiet"}).status, 0);
    const std::string earlierLog = readFile(a / "portavex.log");
    const std::string earlierForm = readFile(a / "frmCustomers.frm");
    const fs::path logDb = dir_ / "home" / "porta.mdb";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(logDb.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    for (const fs::path& out : {a, dir_ / "new"}) {
        SCOPED_TRACE(out.string());
        const auto start = std::chrono::steady_clock::now();
        RunResult r =
            run({"convert", examples(), "--out", out.string(), "--yes", "--list-type", "greentree"});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.err, "the log database " + logDb.string() + " is locked by another process"))
            << r.err;
        EXPECT_TRUE(contains(r.err, "nothing was written")) << r.err;
        EXPECT_FALSE(contains(r.err, "C:\\")) << r.err;
        EXPECT_FALSE(contains(r.err, "Converting")) << r.err;
    }
    EXPECT_EQ(readFile(a / "portavex.log"), earlierLog);
    EXPECT_EQ(readFile(a / "frmCustomers.frm"), earlierForm);
    EXPECT_TRUE(fs::exists(a / "analysis" / "index.html"));
    EXPECT_FALSE(fs::exists(dir_ / "new"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(run({"convert", examples(), "--out", a.string(), "--yes", "--quiet"}).status, 0);
}

TEST_F(Robustness, AHostileUpdateServerIsRefusedOrBounded) {
    pvtest::TestServer server;
    server.answers["/nines"] = {200, updateList(std::string(30, '9'), server.url("/setup.exe"))};
    server.answers["/endless"] = {200, updateList("3000000", server.url("/setup.exe"))};
    pvtest::TestServer::Answer endless;
    endless.endless = true;
    server.answers["/setup.exe"] = endless;
    server.answers["/silent"] = {200, "", -1, true};
    server.answers["/stall"] = {200, updateList("2500", server.url("/stalled.exe"))};
    pvtest::TestServer::Answer stalled{200, std::string(1000, 's'), 2500};
    stalled.holdAfterBody = true;
    server.answers["/stalled.exe"] = stalled;
    server.start();
    struct Case {
        const char* path;
        const char* message;
    };
    for (const Case& c : {Case{"/nines", "more than 1 GiB is refused"},
                          Case{"/endless", "the server sent more than the 3000000 bytes the list announced"},
                          Case{"/silent", "no complete answer from the server within 400 ms"},
                          Case{"/stall", "the server sent nothing for 400 ms"}}) {
        SCOPED_TRACE(c.path);
        RunResult r = run({"update-check", "--yes", "--url", server.url(c.path)}, updateEnv());
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        EXPECT_TRUE(cacheFiles().empty());
        EXPECT_FALSE(fs::exists(dir_ / "home" / "productupdates.ini"));
    }
}

// The HTTP library is loaded by the first transfer: one that cannot be loaded ends the check with
// its cause, and nothing is fetched.
TEST_F(Robustness, AnHttpLibraryThatCannotBeLoadedIsNamed) {
    fs::create_directories(dir_ / "lib");
    std::ofstream(dir_ / "lib" / "libcurl.so.4") << "not a library\n";
    RunResult r = run({"update-check", "--yes", "--url", "http://127.0.0.1:9/list"},
                      updateEnv() + " LD_LIBRARY_PATH=" + pvtest::quote((dir_ / "lib").string()));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "portavex: update check failed: the HTTP library could not be started: " +
                                    (dir_ / "lib" / "libcurl.so.4").string()))
        << r.err;
    // Not the network: no advice to check the connection, the cause leads, once.
    EXPECT_FALSE(contains(r.err, "Verify that you can connect to the Internet")) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_TRUE(cacheFiles().empty());
}

// A failed check prints one message, on standard error: the connection message with its cause
// for a list that cannot be reached, the cause alone for an address the program refuses.
TEST_F(Robustness, AFailedUpdateCheckPrintsOneMessageThatNamesItsCause) {
    struct Case {
        std::string url, message;
    };
    const Case cases[] = {
        {"http://example.com/x.ini",
         "portavex: update check failed: the address http://example.com/x.ini is "
         "not allowed (https, or http to this machine only)\n"},
        {"http://127.0.0.1:9/list",
         "portavex: Couldn't open update web page. Verify that you can connect to "
         "the Internet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        RunResult r = run({"update-check", "--url", c.url}, updateEnv());
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_TRUE(r.err.starts_with(c.message)) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        if (c.url.starts_with("http://127")) {
            EXPECT_TRUE(contains(r.err, " The cause: ")) << r.err;
        }
    }
}

TEST_F(Robustness, SignalsDuringTheUpdateDownloadLeaveNothing) {
    pvtest::TestServer server;
    server.answers["/list"] = {200, updateList("2500", server.url("/stalled.exe"))};
    pvtest::TestServer::Answer stalled{200, std::string(1000, 's'), 2500};
    stalled.holdAfterBody = true;
    server.answers["/stalled.exe"] = stalled;
    server.start();
    for (int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        pid_t child = ::fork();
        if (child == 0) {
            ::setenv("HOME", dir_.c_str(), 1);
            ::setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
            ::setenv("PORTAVEX_HOME", (dir_ / "home").c_str(), 1);
            int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            const std::string url = server.url("/list");
            ::execl(PV_PORTAVEX_EXE, PV_PORTAVEX_EXE, "update-check", "--yes", "--url", url.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Signalled once the part file (stalled.exe.<pid>-<n>.part) holds the first bytes.
        auto partHoldsBytes = [&] {
            std::error_code ec;
            for (const auto& e : fs::directory_iterator(dir_ / "cache" / "portavex", ec))
                if (e.path().filename().string().starts_with("stalled.exe.") &&
                    e.path().extension() == ".part" && e.file_size(ec) > 0)
                    return true;
            return false;
        };
        bool started = false;
        for (int i = 0; i < 500 && !(started = partHoldsBytes()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(started);
        ::kill(child, sig);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        EXPECT_TRUE(cacheFiles().empty());
    }
}
