#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "UnixSocket.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/HostIo.h"
#include "platform/fs/SmallDisk.h"

namespace fs = platform::fs;
namespace stdfs = std::filesystem;

namespace {

std::string slurp(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void spit(const stdfs::path& p, const std::string& s) {
    std::ofstream out(p, std::ios::binary);
    out << s;
}

class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            stdfs::temp_directory_path() / ("pv-fs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        stdfs::remove_all(root_);
        out_ = root_ / "out";
        src_ = root_ / "src";
        stdfs::create_directories(out_);
        stdfs::create_directories(src_);
        ASSERT_TRUE(fs_.addMount({"C:\\Shop\\", out_}));
        ASSERT_TRUE(fs_.addMount({"D:\\Data", src_, true}));
    }
    void TearDown() override { stdfs::remove_all(root_); }

    stdfs::path root_, out_, src_;
    fs::FileSystem fs_;
};

TEST_F(FileSystemTest, PathsMapOntoMountsAndNothingElse) {
    struct Case {
        const char* win;
        int error;         // 0: maps
        const char* host;  // relative to root_
    };
    const Case cases[] = {
        {"C:\\Shop\\Orders.frm", 0, "out/Orders.frm"},
        {"c:/shop/sub/../Orders.frm", 0, "out/Orders.frm"},
        {"C:\\Shop\\.\\a.txt", 0, "out/a.txt"},
        {"C:\\Shop\\..\\Windows\\win.ini", 76, ""},
        {"C:\\Shop\\sub\\..\\..\\x", 76, ""},
        {"C:\\Other\\x.txt", 76, ""},
        {"E:\\x.txt", 76, ""},
        {"relative.txt", 76, ""},
        {"C:\\Shop\\bad|name", 52, ""},
        {"C:\\Shop\\stream:x", 52, ""},
    };
    for (const auto& c : cases) {
        auto r = fs_.hostPath(c.win);
        if (c.error) {
            ASSERT_FALSE(r) << c.win;
            EXPECT_EQ(r.errorNumber(), c.error) << c.win;
        } else {
            ASSERT_TRUE(r) << c.win;
            EXPECT_EQ(*r, root_ / c.host) << c.win;
        }
    }
    // Nothing outside a mount is ever written, not even through a symbolic link inside it.
    EXPECT_EQ(fs_.writeAll("C:\\Shop\\..\\evil.txt", "x").errorNumber(), 76);
    EXPECT_FALSE(stdfs::exists(root_ / "evil.txt"));
    spit(src_ / "x", "source");
    stdfs::create_directory_symlink(root_, out_ / "link");
    EXPECT_EQ(fs_.writeAll("C:\\Shop\\link\\evil.txt", "x").errorNumber(), 76);
    EXPECT_EQ(fs_.readAll("C:\\Shop\\LINK\\src\\x").errorNumber(), 76);
    EXPECT_FALSE(stdfs::exists(root_ / "evil.txt"));
}

TEST_F(FileSystemTest, NamesResolveWithoutRegardToCaseAndConvertTheCodePage) {
    spit(out_ / "Orders.frm", "host text");
    EXPECT_EQ(*fs_.readAll("C:\\SHOP\\ORDERS.FRM"), "host text");
    EXPECT_TRUE(fs_.exists("c:\\shop\\orders.frm"));
    // "Café.frm" in Windows-1252 is a UTF-8 name on the host.
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\Caf\xE9.frm", "x"));
    ASSERT_TRUE(fs_.flushAll());
    EXPECT_TRUE(stdfs::exists(out_ / "Caf\xC3\xA9.frm"));
    // The same name in other case is the same file (code-page folding of accented letters).
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\CAF\xC9.FRM"), "x");
    auto names = fs_.dir("C:\\Shop\\*.frm");
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"Caf\xE9.frm", "Orders.frm"}));
}

TEST_F(FileSystemTest, CacheHoldsChangesUntilFlushed) {
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\a.frm", "Begin\r\n"));
    ASSERT_TRUE(fs_.append("C:\\Shop\\A.FRM", "End\r\n"));
    EXPECT_FALSE(stdfs::exists(out_ / "a.frm"));
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\a.frm"), "Begin\r\nEnd\r\n");
    EXPECT_EQ(*fs_.fileLen("C:\\Shop\\a.frm"), 12);
    auto names = fs_.dir("C:\\Shop\\*.*");
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, std::vector<std::string>{"a.frm"});
    ASSERT_TRUE(fs_.flush("C:\\Shop\\a.frm"));
    EXPECT_EQ(slurp(out_ / "a.frm"), "Begin\r\nEnd\r\n");
}

TEST_F(FileSystemTest, RenameMovesTheCachedFile) {
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\Orders.frm", "one"));
    ASSERT_TRUE(fs_.rename("C:\\Shop\\Orders.frm", "C:\\Shop\\form_Orders.frm"));
    EXPECT_FALSE(fs_.exists("C:\\Shop\\Orders.frm"));
    ASSERT_TRUE(fs_.append("C:\\Shop\\form_orders.frm", " two"));
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\form_Orders.frm"), "one two");
    EXPECT_EQ(fs_.rename("C:\\Shop\\missing", "C:\\Shop\\x").errorNumber(), 53);
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\b", "b"));
    EXPECT_EQ(fs_.rename("C:\\Shop\\b", "C:\\Shop\\form_Orders.frm").errorNumber(), 58);
    // A flushed file moves on the host too.
    ASSERT_TRUE(fs_.flushAll());
    ASSERT_TRUE(fs_.rename("C:\\Shop\\b", "C:\\Shop\\c"));
    EXPECT_FALSE(stdfs::exists(out_ / "b"));
    EXPECT_EQ(slurp(out_ / "c"), "b");
}

TEST_F(FileSystemTest, WildcardKillRemovesOnlyFilesTheRunWrote) {
    spit(out_ / "notes.txt", "the user's");
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\MODU_a.txt", "1"));
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\MODU_b.txt", "2"));
    ASSERT_TRUE(fs_.flush("C:\\Shop\\MODU_b.txt"));
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\keep.bas", "3"));
    ASSERT_TRUE(fs_.kill("C:\\Shop\\*.TXT"));
    EXPECT_FALSE(fs_.exists("C:\\Shop\\MODU_a.txt"));
    EXPECT_FALSE(fs_.exists("C:\\Shop\\MODU_b.txt"));
    EXPECT_FALSE(stdfs::exists(out_ / "MODU_b.txt"));
    EXPECT_TRUE(stdfs::exists(out_ / "notes.txt"));
    EXPECT_TRUE(fs_.exists("C:\\Shop\\keep.bas"));
    // Nothing of the run's left to match: error 53, the user's file still there.
    EXPECT_EQ(fs_.kill("C:\\Shop\\*.txt").errorNumber(), 53);
    EXPECT_TRUE(stdfs::exists(out_ / "notes.txt"));
    // An exact name is deleted whoever wrote it.
    ASSERT_TRUE(fs_.kill("C:\\Shop\\NOTES.txt"));
    EXPECT_FALSE(stdfs::exists(out_ / "notes.txt"));
    EXPECT_EQ(fs_.kill("C:\\Shop\\notes.txt").errorNumber(), 53);
}

TEST_F(FileSystemTest, ReadOnlyMountRefusesChanges) {
    spit(src_ / "Shop.mdb", "db");
    EXPECT_EQ(*fs_.readAll("D:\\Data\\shop.MDB"), "db");
    EXPECT_EQ(fs_.writeAll("D:\\Data\\x", "x").errorNumber(), 70);
    EXPECT_EQ(fs_.kill("D:\\Data\\Shop.mdb").errorNumber(), 70);
    EXPECT_EQ(fs_.rename("D:\\Data\\Shop.mdb", "C:\\Shop\\Shop.mdb").errorNumber(), 70);
    ASSERT_TRUE(fs_.fileCopy("D:\\Data\\Shop.mdb", "C:\\Shop\\Shop.mdb"));
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\Shop.mdb"), "db");
    EXPECT_TRUE(stdfs::exists(src_ / "Shop.mdb"));
}

TEST_F(FileSystemTest, FailedFlushLeavesTheHostFileAndReportsTheError) {
    spit(out_ / "a.frm", "old");
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\a.frm", "new"));
    fs_.setFaultInjector([](const stdfs::path&) { return fs::DiskFull; });
    auto s = fs_.flushAll();
    EXPECT_EQ(s.errorNumber(), fs::DiskFull);
    EXPECT_EQ(slurp(out_ / "a.frm"), "old");
    fs_.setFaultInjector(nullptr);
    ASSERT_TRUE(fs_.flushAll());
    EXPECT_EQ(slurp(out_ / "a.frm"), "new");
}

TEST_F(FileSystemTest, AFolderWhereAFileGoesIsAFailedWriteNamedSo) {
    // Written, appended to, copied over or renamed over: each fails, and the run's failure names
    // the folder by its host path.
    const std::string target = (out_ / "a.frm").string();
    stdfs::create_directories(out_ / "a.frm");
    spit(out_ / "b.frm", "b");
    using Write = std::function<vb::Status(fs::FileSystem&)>;
    const std::pair<const char*, Write> writes[] = {
        {"write", [](fs::FileSystem& f) { return f.writeAll("C:\\Shop\\a.frm", "x"); }},
        {"append", [](fs::FileSystem& f) { return f.append("C:\\Shop\\A.FRM", "x"); }},
        {"copy", [](fs::FileSystem& f) { return f.fileCopy("C:\\Shop\\b.frm", "C:\\Shop\\a.frm"); }},
        {"rename", [](fs::FileSystem& f) { return f.rename("C:\\Shop\\b.frm", "C:\\Shop\\a.frm"); }},
    };
    for (const auto& [what, write] : writes) {
        SCOPED_TRACE(what);
        fs::FileSystem fs;
        ASSERT_TRUE(fs.addMount({"C:\\Shop\\", out_}));
        EXPECT_FALSE(write(fs));
        ASSERT_TRUE(fs.firstHostFailure());
        EXPECT_EQ(fs::describeHostFailure(*fs.firstHostFailure()),
                  "cannot write " + target + ": a folder is in the way");
        EXPECT_TRUE(stdfs::is_directory(out_ / "a.frm"));
        EXPECT_EQ(slurp(out_ / "b.frm"), "b");
        EXPECT_EQ(fs.hostFilesChanged(), 0u);
    }
}

TEST_F(FileSystemTest, ADiscardedFileKeepsWhatTheHostHad) {
    spit(out_ / "a.frx", "earlier");
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\a.frx", ""));
    ASSERT_TRUE(fs_.append("C:\\Shop\\new.txt", "new"));
    fs_.discard("C:\\Shop\\a.frx");
    fs_.discard("C:\\Shop\\new.txt");
    EXPECT_FALSE(fs_.writtenByRun("C:\\Shop\\a.frx"));
    ASSERT_TRUE(fs_.flushAll());
    EXPECT_EQ(slurp(out_ / "a.frx"), "earlier");
    EXPECT_FALSE(stdfs::exists(out_ / "new.txt"));
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\a.frx"), "earlier");  // read from the host again
    EXPECT_EQ(fs_.hostFilesChanged(), 0u);
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\a.frx", "new"));
    ASSERT_TRUE(fs_.flushAll());
    EXPECT_EQ(fs_.hostFilesChanged(), 1u);
}

// No temporary file of the file layer is left in a folder.
bool noTempLeft(const stdfs::path& dir) {
    for (const auto& e : stdfs::directory_iterator(dir))
        if (fs::isHostTempName(e.path().filename().string())) return false;
    return true;
}

TEST_F(FileSystemTest, HostWriteFailuresNameTheirCause) {
    // The host write itself fails (a full disk, a name past the file system's limit, ...): the
    // earlier file stays, no temporary file is left, and the first failure keeps its cause.
    struct Case {
        const char* what;
        int error;  // the errno of the host write
        int vbError;
        std::string message;
    };
    const std::string target = (out_ / "a.frm").string();
    const Case cases[] = {
        {"disk full", ENOSPC, fs::DiskFull, "no space left on the device while writing " + target},
        {"quota", EDQUOT, fs::DiskFull, "no space left on the device while writing " + target},
        {"other", EIO, fs::PathFileAccessError, "cannot write " + target + ": " + std::strerror(EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::FileSystem fs;
        ASSERT_TRUE(fs.addMount({"C:\\Shop\\", out_}));
        spit(out_ / "a.frm", "old");
        ASSERT_TRUE(fs.writeAll("C:\\Shop\\a.frm", std::string(10000, 'n')));
        fs.setHostWriteFault([&](const stdfs::path&) { return c.error; });
        EXPECT_EQ(fs.flushAll().errorNumber(), c.vbError);
        EXPECT_EQ(slurp(out_ / "a.frm"), "old");
        EXPECT_TRUE(noTempLeft(out_));
        ASSERT_TRUE(fs.firstHostFailure());
        EXPECT_EQ(fs::describeHostFailure(*fs.firstHostFailure()), c.message);
        fs.setHostWriteFault(nullptr);
        ASSERT_TRUE(fs.flushAll());
        EXPECT_EQ(slurp(out_ / "a.frm"), std::string(10000, 'n'));
    }
    // A name past the host's limit fails naming it; one of 254 bytes is written (its temporary
    // name stays short).
    std::string longName(260, 'f');
    EXPECT_EQ(fs_.writeAll("C:\\Shop\\" + longName + ".frm", "x").errorNumber(),
              vb::err::BadFileNameOrNumber);
    ASSERT_TRUE(fs_.firstHostFailure());
    EXPECT_EQ(fs::describeHostFailure(*fs_.firstHostFailure()),
              "file name too long: " + (out_ / (longName + ".frm")).string());
    EXPECT_TRUE(noTempLeft(out_));
    std::string shortEnough(250, 'g');
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\" + shortEnough + ".frm", "x"));
    ASSERT_TRUE(fs_.flush("C:\\Shop\\" + shortEnough + ".frm"));
}

TEST_F(FileSystemTest, ACopyOntoAFullDiskNamesTheFullDisk) {
    // A database copied into the output folder that fills the disk: the failure says so (the
    // copy's own errno, not a generic I/O error), the target is not made and no temporary is left.
    pvtest::SmallDisk disk(out_ / "disk", 256);
    if (!disk.real()) GTEST_SKIP() << "no small file system can be mounted here";
    spit(out_ / "big.mdb", std::string(600 * 1024, 'd'));
    ASSERT_TRUE(fs_.addMount({"D:\\Disk\\", disk.dir()}));
    EXPECT_EQ(fs_.fileCopy("C:\\Shop\\big.mdb", "D:\\Disk\\big.mdb").errorNumber(), fs::DiskFull);
    ASSERT_TRUE(fs_.firstHostFailure());
    EXPECT_EQ(fs::describeHostFailure(*fs_.firstHostFailure()),
              "no space left on the device while writing " + (disk.dir() / "big.mdb").string());
    EXPECT_FALSE(stdfs::exists(disk.dir() / "big.mdb"));
    EXPECT_TRUE(noTempLeft(disk.dir()));
}

TEST_F(FileSystemTest, ProtectedPathsAreNeverWrittenDeletedOrRenamed) {
    // The source database reached through the output folder's mount (an output folder above the
    // source's folder).
    stdfs::create_directories(out_ / "app");
    spit(out_ / "app" / "app.mdb", "user data");
    fs_.protectHostPath(out_ / "app" / "app.mdb");
    EXPECT_EQ(fs_.kill("C:\\Shop\\app\\APP.mdb").errorNumber(), vb::err::PermissionDenied);
    EXPECT_EQ(fs_.rename("C:\\Shop\\app\\app.mdb", "C:\\Shop\\x.mdb").errorNumber(),
              vb::err::PermissionDenied);
    spit(out_ / "other.mdb", "copy");
    EXPECT_EQ(fs_.fileCopy("C:\\Shop\\other.mdb", "C:\\Shop\\app\\app.mdb").errorNumber(),
              vb::err::PermissionDenied);
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\app\\app.mdb", "overwritten"));
    EXPECT_EQ(fs_.flushAll().errorNumber(), vb::err::PermissionDenied);
    EXPECT_EQ(slurp(out_ / "app" / "app.mdb"), "user data");
    // A protected folder covers what lies inside it.
    fs::FileSystem fs;
    ASSERT_TRUE(fs.addMount({"C:\\Shop\\", out_}));
    fs.protectHostPath(out_ / "app");
    EXPECT_EQ(fs.kill("C:\\Shop\\app\\app.mdb").errorNumber(), vb::err::PermissionDenied);
    ASSERT_TRUE(fs.writeAll("C:\\Shop\\ok.frm", "x"));
    EXPECT_TRUE(fs.flushAll());
}

TEST_F(FileSystemTest, WritesNeverFollowALinkOutOfTheFolder) {
    // A link planted under a name the run writes: the write is refused and the file outside
    // keeps its bytes; the folder's probe uses a name of its own.
    spit(root_ / "precious", "precious");
    stdfs::create_symlink(root_ / "precious", out_ / "portavex.log");
    EXPECT_FALSE(fs_.writeAll("C:\\Shop\\portavex.log", "log"));
    EXPECT_EQ(slurp(root_ / "precious"), "precious");
    ASSERT_TRUE(fs_.probeWritable("C:\\Shop\\"));
    EXPECT_EQ(slurp(root_ / "precious"), "precious");
    EXPECT_TRUE(noTempLeft(out_));
    EXPECT_EQ(fs_.probeWritable("D:\\Data\\").errorNumber(), vb::err::PermissionDenied);
}

TEST(HostIo, ReadsOnlyRegularFilesInsideTheirFolder) {
    stdfs::path root = stdfs::temp_directory_path() / ("pv-hostio-" + std::to_string(::getpid()));
    stdfs::remove_all(root);
    stdfs::create_directories(root / "export");
    spit(root / "export" / "a.bas", "text");
    spit(root / "outside", "secret");
    stdfs::create_symlink(root / "outside", root / "export" / "link.bas");
    stdfs::create_symlink(root / "export" / "a.bas", root / "export" / "inner.bas");
    ASSERT_EQ(::mkfifo((root / "export" / "fifo.csv").c_str(), 0600), 0);
    const int sock = BindUnixSocketAt(root / "export" / "sock.bas");
    ASSERT_GE(sock, 0) << std::strerror(errno);
    // More links one after another than the system follows, ending at a file; and a loop.
    for (int i = 0; i < 45; ++i)
        stdfs::create_symlink(i == 44 ? "a.bas" : "chain" + std::to_string(i + 1) + ".bas",
                              root / "export" / ("chain" + std::to_string(i) + ".bas"));
    stdfs::create_symlink("loop.bas", root / "export" / "loop.bas");
    struct Case {
        const char* name;
        const char* text;  // nullptr: refused
        const char* why;
    };
    const Case cases[] = {
        {"a.bas", "text", ""},
        {"inner.bas", "text", ""},
        {"link.bas", nullptr, "a link that leads out of "},
        {"fifo.csv", nullptr, "not a regular file"},
        {"sock.bas", nullptr, "not a regular file"},
        {"chain0.bas", nullptr, "too many levels of links"},
        {"loop.bas", nullptr, "a link that leads round in a loop"},
        {"missing.bas", nullptr, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = fs::readRegularFile(root / "export" / c.name, root / "export");
        ASSERT_EQ(r.ok(), c.text != nullptr);
        if (c.text)
            EXPECT_EQ(*r, c.text);
        else
            EXPECT_NE(r.error().description.find(c.why), std::string::npos) << r.error().description;
    }
    ::close(sock);
    EXPECT_FALSE(fs::readRegularFile(root / "export" / "a.bas", {}, 3));  // over the bound
    // The folder's name now leads elsewhere: its new bounds hold.
    stdfs::rename(root / "export", root / "before");
    stdfs::create_directories(root / "elsewhere");
    spit(root / "elsewhere" / "a.bas", "other");
    stdfs::create_symlink(root / "before" / "a.bas", root / "elsewhere" / "back.bas");
    stdfs::create_directory_symlink(root / "elsewhere", root / "export");
    EXPECT_EQ(*fs::readRegularFile(root / "export" / "a.bas", root / "export"), "other");
    EXPECT_FALSE(fs::readRegularFile(root / "export" / "back.bas", root / "export"));
    // The first line only, bounded: /dev/zero and a FIFO never hang it.
    spit(root / "pw", "secret\r\nmore");
    EXPECT_EQ(*fs::readFirstLine(root / "pw", 100), "secret");
    EXPECT_FALSE(fs::readFirstLine("/dev/zero", 100));
    EXPECT_FALSE(fs::readFirstLine(root / "export" / "fifo.csv", 100));
    spit(root / "long", std::string(200, 'p'));
    EXPECT_FALSE(fs::readFirstLine(root / "long", 100));
    stdfs::remove_all(root);
}

TEST(HostIo, TheFolderRuleHoldsHoweverANameResolves) {
    // Each way a name can lead to a file: links relative and absolute, inside and out, names with
    // ".." and "." in them, a folder named with a trailing slash.
    stdfs::path root = stdfs::temp_directory_path() / ("pv-hostio-res-" + std::to_string(::getpid()));
    stdfs::remove_all(root);
    const stdfs::path ex = root / "export";
    stdfs::create_directories(ex / "sub");
    spit(ex / "a.bas", "text");
    spit(root / "outside", "secret");
    stdfs::create_symlink("a.bas", ex / "rel.bas");               // relative, inside
    stdfs::create_symlink("../a.bas", ex / "sub" / "up.bas");     // up, still inside
    stdfs::create_symlink(ex / "a.bas", ex / "sub" / "abs.bas");  // absolute, back inside
    stdfs::create_symlink("sub", ex / "dir");                     // a folder link inside
    stdfs::create_symlink("../outside", ex / "out.bas");          // relative, out
    stdfs::create_symlink("../../outside", ex / "sub" / "out2.bas");
    stdfs::create_symlink(root, ex / "sub" / "root");            // a folder link out
    stdfs::create_symlink("/proc/self/fd/0", ex / "magic.bas");  // out, through /proc
    stdfs::create_symlink(stdfs::path("/dev/null").lexically_relative(ex), ex / "dev.bas");
    auto openDescriptors = [] {
        return std::distance(stdfs::directory_iterator("/proc/self/fd"), stdfs::directory_iterator());
    };
    fs::releaseReadFolder();  // what earlier reads kept
    const auto descriptorsBefore = openDescriptors();
    const std::string outMessage =
        "a link that leads out of " + ex.string() + " (to " + (root / "outside").string() + ")";
    struct Case {
        stdfs::path file;
        stdfs::path within;
        const char* text;  // nullptr: refused with `why`
        std::string why;
    };
    const Case cases[] = {
        {ex / "rel.bas", ex, "text", ""},
        {ex / "sub" / "up.bas", ex, "text", ""},
        {ex / "sub" / "abs.bas", ex, "text", ""},
        {ex / "dir" / "up.bas", ex, "text", ""},
        {ex / "sub" / ".." / "a.bas", ex, "text", ""},
        {ex / "." / "sub" / "up.bas", ex / ".", "text", ""},
        {ex / "a.bas", stdfs::path(ex.string() + "/"), "text", ""},
        {ex / "sub" / "root" / "outside", ex, nullptr, outMessage},
        {ex / "out.bas", ex, nullptr, outMessage},
        {ex / "sub" / "out2.bas", ex, nullptr, outMessage},
        {ex / ".." / "outside", ex, nullptr, outMessage},
        {ex / "magic.bas", ex, nullptr, "a link that leads out of " + ex.string()},
        {ex / "dev.bas", ex, nullptr, "a link that leads out of " + ex.string() + " (to /dev/null)"},
        {ex / "sub", ex, nullptr, "not a regular file"},
        {ex / "sub" / "missing.bas", ex, nullptr, std::strerror(ENOENT)},
        {ex / "dir" / "missing.bas", ex, nullptr, std::strerror(ENOENT)},
        {ex / "sub" / "up.bas", ex / "sub", nullptr, "a link that leads out of " + (ex / "sub").string()},
        {root / "outside", ex, nullptr, outMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string() + " within " + c.within.string());
        auto r = fs::readRegularFile(c.file, c.within);
        ASSERT_EQ(r.ok(), c.text != nullptr) << (r ? *r : r.error().description);
        if (c.text)
            EXPECT_EQ(*r, c.text);
        else
            EXPECT_NE(r.error().description.find(c.why), std::string::npos) << r.error().description;
    }
    // Nothing read stays open once the reader lets the folder go.
    fs::releaseReadFolder();
    EXPECT_EQ(openDescriptors(), descriptorsBefore);
    stdfs::remove_all(root);
}

TEST_F(FileSystemTest, TempFilesAreNewAndEmpty) {
    auto dir = fs_.addTempMount();
    ASSERT_TRUE(dir);
    std::string folder = fs_.tempPath();
    EXPECT_EQ(folder, "C:\\Temp\\");
    auto a = fs_.tempFileName(folder, "AUIx");
    auto b = fs_.tempFileName(folder, "AUI");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(a->rfind("C:\\Temp\\AUI", 0), 0u);
    EXPECT_EQ(*fs_.fileLen(*a), 0);
    EXPECT_TRUE(stdfs::exists(*fs_.hostPath(*a)));
}

TEST_F(FileSystemTest, CopyTrimAndForgetKeepCacheAndHostInStep) {
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\a.frm", "cached"));
    ASSERT_TRUE(fs_.fileCopy("C:\\Shop\\A.frm", "C:\\Shop\\b.frm"));  // the unflushed text is copied
    EXPECT_EQ(slurp(out_ / "b.frm"), "cached");
    EXPECT_TRUE(fs_.writtenByRun("C:\\Shop\\b.frm"));
    EXPECT_EQ(fs_.fileCopy("C:\\Shop\\none", "C:\\Shop\\c").errorNumber(), 53);
    // Another program changes the host file: forget() makes the cache read it again.
    ASSERT_TRUE(fs_.readAll("C:\\Shop\\b.frm"));
    spit(out_ / "b.frm", "changed outside");
    ASSERT_TRUE(fs_.forget("C:\\Shop\\b.frm"));
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\b.frm"), "changed outside");
    // trim() drops flushed objects only.
    ASSERT_TRUE(fs_.append("C:\\Shop\\a.frm", "+"));
    fs_.trim();
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\a.frm"), "cached+");
    ASSERT_TRUE(fs_.flushAll());
    fs_.trim();
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\a.frm"), "cached+");
    EXPECT_TRUE(fs_.writtenByRun("C:\\Shop\\a.frm"));
}

// The lines that carry a marker, noted as each file reaches the host, are those a read of the
// written file finds: a change made before the write is in them, a file changed in the cache is
// not noted until written again, and a rename, copy, deletion or forget() keeps them in step.
TEST_F(FileSystemTest, MarkedLinesAreNotedFromTheTextWritten) {
    struct Case {
        const char* text;
        std::vector<fs::MarkedLine> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"no marker\r\n", {}},
        {"a\r\n'M x\r\nb 'M y\nz\n'M", {{2, "'M x"}, {3, "b 'M y"}, {5, "'M"}}},
        {"'M a 'M b\r\n\r\n\n  'M c\r", {{1, "'M a 'M b"}, {4, "  'M c\r"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(fs::markedLines(c.text, "'M"), c.lines) << c.text;

    fs_.noteMarkedLines("'M");
    const std::string mod = "C:\\Shop\\Mod.bas", moved = "C:\\Shop\\Moved.bas";
    auto noted = [&](const std::string& win, const stdfs::path& host) {
        const auto* lines = fs_.notedMarkedLines(win);
        EXPECT_NE(lines, nullptr) << win;
        if (lines) {
            EXPECT_EQ(*lines, fs::markedLines(slurp(host), "'M")) << win;
        }
        return lines ? lines->size() : 0;
    };
    ASSERT_TRUE(fs_.writeAll(mod, "x\r\n'M one\r\n"));
    ASSERT_TRUE(fs_.append(mod, "y\r\n  'M two"));  // a later step, before the file is written
    EXPECT_EQ(fs_.notedMarkedLines(mod), nullptr);
    ASSERT_TRUE(fs_.flushAll());
    fs_.trim();
    EXPECT_EQ(noted(mod, out_ / "Mod.bas"), 2u);
    // Changed in the cache: not noted until written again, then as written.
    ASSERT_TRUE(fs_.writeAll(mod, "'M three\n\n'M four\n'M five\n"));
    EXPECT_EQ(fs_.notedMarkedLines(mod), nullptr);
    ASSERT_TRUE(fs_.flushAll());
    fs_.trim();
    EXPECT_EQ(noted(mod, out_ / "Mod.bas"), 3u);
    ASSERT_TRUE(fs_.rename(mod, moved));
    fs_.trim();
    EXPECT_EQ(fs_.notedMarkedLines(mod), nullptr);
    EXPECT_EQ(noted(moved, out_ / "Moved.bas"), 3u);
    // A copy over it, a deletion, a file another program will change: none is noted.
    spit(src_ / "other.bas", "'M other\n");
    ASSERT_TRUE(fs_.fileCopy("D:\\Data\\other.bas", moved));
    EXPECT_EQ(fs_.notedMarkedLines(moved), nullptr);
    for (int gone = 0; gone < 2; ++gone) {
        ASSERT_TRUE(fs_.writeAll(mod, "'M six\n"));
        ASSERT_TRUE(fs_.flushAll());
        fs_.trim();
        ASSERT_EQ(noted(mod, out_ / "Mod.bas"), 1u);
        ASSERT_TRUE(gone == 0 ? fs_.kill(mod) : fs_.forget(mod));
        EXPECT_EQ(fs_.notedMarkedLines(mod), nullptr) << gone;
    }
}

// A run writes thousands of files into one folder: finding a name without regard to case must not
// list the folder again for every file, or the run slows down with the square of its size.
TEST_F(FileSystemTest, LookupsListAFolderOnceWhateverTheNumberOfFiles) {
    const int n = 150;
    auto name = [](int i, bool upper) {
        return std::string(upper ? "C:\\SHOP\\SUB\\F" : "C:\\Shop\\Sub\\f") + std::to_string(i) +
               (upper ? ".TXT" : ".txt");
    };
    ASSERT_TRUE(fs_.mkDir("C:\\Shop\\Sub"));
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(fs_.writeAll(name(i, false), "a"));
        ASSERT_TRUE(fs_.flushAll());
        ASSERT_TRUE(fs_.append(name(i, true), "b"));  // found under another case
        if (i % 3 == 0) {
            ASSERT_TRUE(fs_.writeAll("C:\\Shop\\Sub\\Step.tmp", "x"));
            ASSERT_TRUE(fs_.flushAll());
            ASSERT_TRUE(fs_.kill("C:\\Shop\\Sub\\STEP.TMP"));
        }
    }
    ASSERT_TRUE(fs_.flushAll());
    ASSERT_TRUE(fs_.rename("C:\\Shop\\Sub\\F0.TXT", "C:\\Shop\\Sub\\Renamed.txt"));
    fs_.trim();  // the next reads go to the host
    for (int i = 1; i < n; ++i) ASSERT_EQ(*fs_.readAll(name(i, true)), "ab") << i;
    EXPECT_TRUE(fs_.exists("C:\\Shop\\Sub\\RENAMED.TXT"));
    EXPECT_FALSE(fs_.exists("C:\\Shop\\Sub\\f0.txt"));
    EXPECT_FALSE(fs_.exists("C:\\Shop\\Sub\\step.tmp"));
    EXPECT_LE(fs_.directoryListings(), 4u);
    // Making a folder that is there already (each analysis page does) changes no listing.
    const std::size_t listed = fs_.directoryListings();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(fs_.mkDir("C:\\Shop\\Sub"));
        EXPECT_TRUE(fs_.exists("C:\\Shop\\Sub\\f1.txt"));
    }
    EXPECT_EQ(fs_.directoryListings(), listed);
    ASSERT_TRUE(fs_.mkDir("C:\\Shop\\Sub\\New"));  // a new one does
    EXPECT_TRUE(fs_.exists("C:\\Shop\\Sub\\f1.txt"));
    EXPECT_TRUE(fs_.folderExists("C:\\Shop\\Sub\\new"));

    // A name made outside this FileSystem is still found: the folder's change time shows it.
    spit(out_ / "Sub" / "Extern.TXT", "outside");
    stdfs::last_write_time(out_ / "Sub", stdfs::last_write_time(out_ / "Sub") - std::chrono::hours(1));
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\Sub\\extern.txt"), "outside");
}

TEST(FileSystemRun, RunMountsCoverOutputAddinSourceAndTemp) {
    stdfs::path root = stdfs::temp_directory_path() / ("pv-fs-run-" + std::to_string(::getpid()));
    stdfs::remove_all(root);
    stdfs::create_directories(root / "My Out");
    stdfs::create_directories(root / "src");
    spit(root / "src" / "Shop.mdb", "db");
    {
        fs::FileSystem files;
        std::string target = files.defaultTargetPath(root / "My Out");
        EXPECT_EQ(target, "C:\\My Out\\");
        ASSERT_TRUE(
            files.addRunMounts({target, root / "My Out", "C:\\Source\\", root / "src", root / "home", true}));
        ASSERT_TRUE(files.writeAll("C:\\My Out\\x.bas", "x"));
        ASSERT_TRUE(files.writeAll(std::string(fs::AddinFolder) + "\\porta.mdb", "log"));
        EXPECT_EQ(*files.readAll("C:\\source\\SHOP.mdb"), "db");
        EXPECT_EQ(files.writeAll("C:\\Source\\Shop.mdb", "").errorNumber(), 70);
        auto tmp = files.tempFileName(files.tempPath(), "AUI");
        ASSERT_TRUE(tmp);
        ASSERT_TRUE(files.flushAll());
        EXPECT_EQ(slurp(root / "home" / "porta.mdb"), "log");
        EXPECT_EQ(slurp(root / "My Out" / "x.bas"), "x");
    }
    stdfs::remove_all(root);
}

TEST(FileSystemHome, AddinHomeFollowsTheEnvironment) {
    const char* saved[] = {std::getenv("PORTAVEX_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")};
    std::string keep[3];
    for (int i = 0; i < 3; ++i) keep[i] = saved[i] ? saved[i] : "";
    ::setenv("HOME", "/home/u", 1);
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    ::setenv("PORTAVEX_HOME", "/pv", 1);
    EXPECT_EQ(fs::FileSystem::defaultAddinHome(), stdfs::path("/pv"));
    ::unsetenv("PORTAVEX_HOME");
    EXPECT_EQ(fs::FileSystem::defaultAddinHome(), stdfs::path("/xdg/portavex"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(fs::FileSystem::defaultAddinHome(), stdfs::path("/home/u/.local/share/portavex"));
    const char* names[] = {"PORTAVEX_HOME", "XDG_DATA_HOME", "HOME"};
    for (int i = 0; i < 3; ++i) {
        if (saved[i])
            ::setenv(names[i], keep[i].c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

}  // namespace

// A run that ends inside an object drops that object's unwritten files: the host keeps what it had,
// and nothing is written when the FileSystem goes (its destructor flushes what is still dirty).
TEST_F(FileSystemTest, DiscardedChangesNeverReachTheHost) {
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\Done.bas", "done"));
    ASSERT_TRUE(fs_.flushAll());
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\Done.bas", "half"));
    ASSERT_TRUE(fs_.writeAll("C:\\Shop\\New.frm", "half"));
    fs_.discardUnwritten();
    ASSERT_TRUE(fs_.flushAll());
    EXPECT_EQ(*fs_.readAll("C:\\Shop\\Done.bas"), "done");
    EXPECT_FALSE(fs_.exists("C:\\Shop\\New.frm"));
    EXPECT_FALSE(stdfs::exists(out_ / "New.frm"));
}

// Temporary files of writers that no longer run are removed; a live writer's are kept.
TEST(HostIo, StaleTemporaryFilesOfEndedProcessesAreRemoved) {
    const stdfs::path dir = stdfs::temp_directory_path() / ("pv_stale_" + std::to_string(::getpid()));
    stdfs::remove_all(dir);
    stdfs::create_directories(dir);
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    const std::string dead = ".pv-" + std::to_string(child) + "-3.tmp~";
    const std::string live = ".pv-" + std::to_string(::getpid()) + "-3.tmp~";
    for (const std::string& n : {dead, live, std::string(".pv-x-1.tmp~"), std::string("user.tmp~")})
        std::ofstream(dir / n) << "x";
    EXPECT_EQ(fs::removeStaleHostTemps(dir), 1);
    EXPECT_FALSE(stdfs::exists(dir / dead));
    for (const char* kept : {".pv-x-1.tmp~", "user.tmp~"}) EXPECT_TRUE(stdfs::exists(dir / kept)) << kept;
    EXPECT_TRUE(stdfs::exists(dir / live));
    stdfs::remove_all(dir);
}
