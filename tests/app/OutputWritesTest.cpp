// Writes the run cannot make (a file-size limit, a full disk, a folder where a file goes, a log
// database another program reads) and names it cannot use: each ends with the host file named,
// its cause, an exit status that is not 0 and a true account of the output folder; every file
// in the folder is the earlier run's or the new one's.
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "CommandRun.h"
#include "UnixSocket.h"
#include "platform/fs/SmallDisk.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class OutputWrites : public pvtest::CommandTest {
protected:
    std::string examples() const { return std::string(PV_SOURCE_DIR) + "/examples"; }
    RunResult convert(const fs::path& source, const fs::path& out, std::vector<std::string> extra = {},
                      const std::string& env = "") {
        std::vector<std::string> args = {"convert", source.string(), "--out", out.string(), "--yes"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args, env);
    }
};

}  // namespace

// A designer whose new text cannot be written (here: larger than the file-size limit, which every
// file written before it is under) leaves the earlier one, which the earlier project lists, and
// ends the run as any failed write does.
TEST_F(OutputWrites, ADesignerThatCannotBeWrittenLeavesTheEarlierOne) {
    struct Case {
        const char* name;
        int fields;    // fields of the report's table: the Data Environment lists each
        int controls;  // text boxes of the report: its designer holds each
        bool environment;
    };
    const Case cases[] = {{"the Data Environment", 2000, 1, true}, {"a report designer", 3, 400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path app = dir_ / c.name / "Shop.src", out = dir_ / c.name / "out";
        fs::create_directories(app.parent_path());
        fs::copy(fixture(), app, fs::copy_options::recursive);
        {
            std::ofstream table(app / "tbldef" / "Orders.sql", std::ios::binary | std::ios::trunc);
            table
                << "CREATE TABLE [Orders] (\r\n  [OrderID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY "
                   " UNIQUE  NOT NULL ,\r\n  [CustomerID] LONG ,\r\n  [Shipped] BIT ";
            for (int i = 3; i < c.fields; ++i) table << ",\r\n  [Field" << i << "] LONG ";
            table << "\r\n)\r\n";
            std::ofstream report(app / "reports" / "Sales.bas", std::ios::binary | std::ios::trunc);
            report << "Version =20\r\nVersionRequired =20\r\nBegin Report\r\n    Width =4000\r\n    "
                      "RecordSource =\"Orders\"\r\n    Begin\r\n        Begin Section\r\n            "
                      "Height =300\r\n            Name =\"Detail\"\r\n            Begin\r\n";
            for (int i = 0; i < c.controls; ++i)
                report << "                Begin TextBox\r\n                    Left =" << (i % 4) * 1000
                       << "\r\n                    Top =" << (i / 4) * 300
                       << "\r\n                    Width =1000\r\n                    Height =255\r\n"
                          "                    Name =\"txtOrderID"
                       << i
                       << "\"\r\n                    ControlSource =\"OrderID\"\r\n                End\r\n";
            report << "            End\r\n        End\r\n    End\r\nEnd\r\n";
        }
        ASSERT_EQ(convert(app, out, {"--quiet"}).status, 0);
        // The designer in question is larger than the limit; every file written before it, and the
        // log database, are under it.
        constexpr std::uintmax_t limitKb = 256;
        const fs::path designer = out / (c.environment ? "rptEnvironment.dsr" : "Sales.dsr");
        ASSERT_GT(fs::file_size(designer), limitKb * 1024);
        const std::string earlier = readFile(designer);
        RunResult r =
            convert(app, out, {"--quiet", "--no-mdi"}, "ulimit -f " + std::to_string(limitKb) + ";");
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(r.err.starts_with("portavex: file too large: " + designer.string() + "\n")) << r.err;
        EXPECT_TRUE(contains(r.err, "convert again")) << r.err;
        EXPECT_EQ(readFile(designer), earlier);
        EXPECT_TRUE(contains(readFile(out / "Shop.vbp"), "Designer=" + designer.filename().string()));
    }
}

// A folder where the run must write a file: the write fails as any other, by the host path.
TEST_F(OutputWrites, AFolderInTheWayOfAFileEndsTheRunNamingIt) {
    for (const char* name : {"frmCustomers.frm", "basOrders.bas", "frmCustomers.frx", "examples.vbp",
                             "PortaConversionCode.bas", "portavex.log"}) {
        SCOPED_TRACE(name);
        const fs::path out = dir_ / name;
        ASSERT_EQ(convert(examples(), out, {"--quiet"}).status, 0);
        const fs::path inTheWay = out / name;
        fs::remove(inTheWay);
        fs::create_directories(inTheWay);
        std::ofstream(inTheWay / "keep.txt") << "the user's";
        RunResult r = convert(examples(), out, {"--no-mdi"});
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(
            contains(r.err, "portavex: cannot write " + inTheWay.string() + ": a folder is in the way\n"))
            << r.err;
        EXPECT_FALSE(contains(r.err, "C:\\")) << r.err;
        if (std::string(name) != "portavex.log") {
            EXPECT_TRUE(contains(r.err, "the earlier conversion is now partly replaced: convert again"))
                << r.err;
            // The log names the files by their host paths too.
            const std::string log = readFile(out / "portavex.log");
            EXPECT_TRUE(contains(log, ": a folder is in the way")) << log;
            EXPECT_FALSE(contains(log, "C:\\")) << log;
        }
        EXPECT_EQ(readFile(inTheWay / "keep.txt"), "the user's");
    }
}

// Names the run takes for the project and its database from the folder or --db-name: a name
// Windows cannot hold becomes "Database" (with a warning), a --db-name it cannot hold is refused
// before anything is written.
TEST_F(OutputWrites, NamesWindowsCannotHoldGiveDatabaseOrAreRefused) {
    struct Case {
        std::string folder;  // the export folder's name
        std::string dbName;  // --db-name, "" none
        int status;
        std::string project;  // the .vbp written; "" none
        std::string message;  // on stderr
    };
    const Case cases[] = {
        {"tab\tin", "", 0, "Database.vbp", ""},
        {"new\nline", "", 0, "Database.vbp", ""},
        {"x\x01y", "", 0, "Database.vbp", ""},
        {"a:b", "", 0, "Database.vbp", ""},
        {"COM\xC2\xB9", "", 0, "Database.vbp", ""},
        {"Orders", "", 0, "Orders.vbp", ""},
        {"export", "COM\xC2\xB9", 0, "Database.vbp", ""},
        {"export", "tab\tin", 2, "", "which a Windows file name cannot"},
        {"export", std::string(244, 'n'), 2, "", "--db-name is 244 bytes long"},
        {"export", std::string(243, 'n'), 0, std::string(243, 'n') + ".vbp", ""},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + c.dbName.substr(0, 20));
        const fs::path source = dir_ / ("s" + std::to_string(++i)) / c.folder;
        fs::create_directories(source.parent_path());
        fs::copy(examples(), source, fs::copy_options::recursive);
        const fs::path out = dir_ / ("o" + std::to_string(i));
        std::vector<std::string> extra = {"--quiet"};
        if (!c.dbName.empty()) extra.insert(extra.end(), {"--db-name", c.dbName});
        RunResult r = convert(source, out, extra);
        EXPECT_EQ(r.status, c.status) << r.err;
        if (!c.message.empty()) EXPECT_TRUE(contains(r.err, c.message)) << r.err;
        if (c.project.empty()) {
            EXPECT_FALSE(fs::exists(out)) << "nothing is written";
        } else {
            EXPECT_TRUE(fs::exists(out / c.project)) << r.err;
        }
    }
}

// A log database another program reads (a shared lock, which stops the run's writes as surely
// as a writer's) is found at the start: nothing is written.
TEST_F(OutputWrites, ALogDatabaseAReaderHoldsStopsTheRunBeforeAnythingIsWritten) {
    const fs::path a = dir_ / "a";
    ASSERT_EQ(convert(examples(), a, {"--quiet"}).status, 0);
    const std::string earlierLog = readFile(a / "portavex.log");
    const fs::path logDb = dir_ / "home" / "porta.mdb";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(logDb.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN; SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    RunResult r = convert(examples(), a, {"--no-mdi"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "the log database " + logDb.string() + " is locked by another process"))
        << r.err;
    EXPECT_TRUE(contains(r.err, "nothing was written")) << r.err;
    EXPECT_FALSE(contains(r.err, "C:\\")) << r.err;
    EXPECT_EQ(readFile(a / "portavex.log"), earlierLog);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(convert(examples(), a, {"--quiet"}).status, 0);
}

// A full output disk: with no room at all nothing is written and the earlier conversion stays;
// with room for the project but not its pages, the message says the project was written.
TEST_F(OutputWrites, AFullOutputDiskSaysWhatTheFolderHolds) {
    pvtest::SmallDisk disk(dir_ / "disk", 2048);
    if (!disk.real()) GTEST_SKIP() << "no small file system can be mounted here";
    const fs::path out = disk.dir() / "o";
    ASSERT_EQ(convert(examples(), out, {"--quiet"}).status, 0);
    const std::string earlierProject = readFile(out / "examples.vbp");
    disk.fill(0);
    RunResult full = convert(examples(), out, {"--no-mdi"});
    disk.unfill();
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "portavex: no space left on the device in the output folder " + out.string() +
                            ": nothing was written; the earlier conversion was left as it was\n");
    EXPECT_EQ(readFile(out / "examples.vbp"), earlierProject);

    // Room for every file of the project, none for the pages: the pages' folder is a small disk
    // of its own, full.
    pvtest::SmallDisk pages(out / "analysis", 64);
    ASSERT_TRUE(pages.real());
    pages.fill(0);
    RunResult r = convert(examples(), out, {"--no-mdi"});
    pages.unfill();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "no space left on the device while writing " + (out / "analysis").string()))
        << r.err;
    EXPECT_TRUE(contains(
        r.err, "and the project file written; the analysis pages were not: convert again to have them"))
        << r.err;
    EXPECT_FALSE(contains(r.err, "partly replaced")) << r.err;
    EXPECT_NE(readFile(out / "examples.vbp"), earlierProject);  // --no-mdi: the new project
}

// Smaller cases: what is said names the cause.
TEST_F(OutputWrites, AnalysisChoicesAndOddExportFilesAreNamedByTheirCause) {
    // No page named at all.
    for (const char* names : {"", ","}) {
        RunResult r = convert(examples(), dir_ / "o", {"--analysis", names});
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(contains(r.err, std::string("no analysis page named \"") + names + "\"")) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ / "o"));
    // The pages' folder a link out of the output folder: the summary gives the cause.
    const fs::path out = dir_ / "out";
    ASSERT_EQ(convert(examples(), out, {"--quiet"}).status, 0);
    fs::remove_all(out / "analysis");
    fs::create_directories(dir_ / "elsewhere");
    fs::create_directory_symlink(dir_ / "elsewhere", out / "analysis");
    RunResult linked = convert(examples(), out);
    EXPECT_TRUE(contains(linked.out, "analysis: no page written: " + (out / "analysis").string() +
                                         " is a link that leads out of the output folder"))
        << linked.out;
    EXPECT_FALSE(contains(linked.out, "--analysis all")) << linked.out;
    EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
    // A socket and a long chain of links (no loop) among the modules.
    const fs::path app = dir_ / "app";
    fs::copy(examples(), app, fs::copy_options::recursive);
    const fs::path socketPath = app / "modules" / "sock.bas";
    const int sock = BindUnixSocketAt(socketPath);
    ASSERT_GE(sock, 0) << std::strerror(errno);
    fs::copy_file(app / "modules" / "basOrders.bas", app / "modules" / "l45.bas");
    for (int i = 44; i >= 0; --i)
        fs::create_symlink("l" + std::to_string(i + 1) + ".bas",
                           app / "modules" / ("l" + std::to_string(i) + ".bas"));
    RunResult odd = convert(app, dir_ / "out2");
    ::close(sock);
    const std::string said = odd.out + readFile(dir_ / "out2" / "portavex.log");
    EXPECT_TRUE(contains(said, "cannot read the file: not a regular file (sock.bas)")) << said;
    EXPECT_TRUE(contains(said, "cannot read the file: too many levels of links (l0.bas)")) << said;
    EXPECT_FALSE(contains(said, "No such device or address")) << said;
    EXPECT_FALSE(contains(said, "leads round in a loop")) << said;
}

// A file-size limit below the log database's size: named as a limit on writing.
TEST_F(OutputWrites, AFileSizeLimitBelowTheLogDatabaseIsNamed) {
    ASSERT_EQ(convert(examples(), dir_ / "a", {"--quiet"}).status, 0);
    RunResult r = convert(examples(), dir_ / "a", {"--quiet"}, "ulimit -f 8;");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "the log database " + (dir_ / "home" / "porta.mdb").string() +
                                    " cannot be written: file too large (the limit of the shell)"))
        << r.err;
}
