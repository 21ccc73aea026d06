/*
 * Checks how the companion databases are installed and how log, report and statistics rows reach
 * the log database, in a folder set up afresh for the running test. Rows are written through the
 * session, whose LogDb handle may hold a transaction open, and are read back either with DAO or
 * over a SQLite connection of its own, which sees committed rows only. Rows written under an
 * ObjectLogRows scope therefore need CommitLogRows, or enough finished objects, before they are
 * read. Failures are provoked by damaging the file or by a second connection that holds an
 * exclusive lock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CompanionTestSupport.h"
#include "platform/dao/Dao.h"
#include "platform/dao/SqliteDatabase.h"
#include "run/ConversionLog.h"

namespace dao = platform::dao;

namespace {

class ConversionLogTest : public pvtest::CompanionFixture {
protected:
    // Opens the log database anew on each call and replaces db_, so a test finishes with one
    // recordset before it asks for the next.
    std::unique_ptr<dao::Recordset> table(const char* name) {
        auto db = dao::DefaultDBEngine().OpenDatabase(run::LogDbPath(session_.AddinFolder));
        EXPECT_TRUE(db.ok());
        db_ = *db;
        auto rs = db_->OpenRecordset(name, dao::dbOpenDynaset, dao::dbReadOnly);
        EXPECT_TRUE(rs.ok());
        return std::move(*rs);
    }
    // Keeps the database of the last table() call referenced while the test works with the
    // returned recordset.
    std::shared_ptr<dao::Database> db_;
};

// The first column of a query's rows, read through a handle of its own (read-only).
std::vector<std::string> column(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::vector<std::string> out;
    // The text is copied into the vector at once, because SQLite may reuse its buffer at the next
    // step. The query's first column must not be NULL, as a string cannot be built from a null
    // pointer.
    while (sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    // The statement goes first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Gives "type name" strings in sorted order, so tables come before views and, in SQLite's default
// byte order, capitals before small letters: "table CustomControlMapping" precedes "table
// tblFields". Indexes and the MSys catalog tables are filtered out.
std::vector<std::string> schemaNames(const std::string& file) {
    return column(file,
                  "SELECT type || ' ' || name FROM sqlite_master WHERE type IN ('table','view') AND "
                  "name NOT LIKE 'MSys%' ORDER BY 1");
}

TEST_F(ConversionLogTest, SeedsHoldTheTablesAndQueries) {
    EXPECT_EQ(schemaNames(hostFile("porta.mdb")),
              (std::vector<std::string>{"table CustomControlMapping", "table tblFields", "table tblLog",
                                        "table tblReportOutput", "table tblStats", "view qryRptOutputDel",
                                        "view qryStatsDel"}));
    EXPECT_EQ(schemaNames(hostFile("Portavex.mdb")),
              (std::vector<std::string>{"table mtm_tblActionArgs", "table mtm_tblActions",
                                        "table mtm_tblLookups", "table tblPict"}));
    auto db = dao::DefaultDBEngine().OpenDatabase(run::WorkDbPath(session_.AddinFolder));
    ASSERT_TRUE(db.ok());
    // The list above has none of these three names, so the links are not tables or views of the
    // SQLite file itself; TableDefs must still find them, with the connect string the fixture
    // installed and with their fields.
    for (const char* linked : {"tblFields", "tblLog", "CustomControlMapping"}) {
        auto def = (*db)->TableDefs(linked);
        ASSERT_TRUE(def.ok()) << linked;
        EXPECT_EQ(def->Connect, run::LogDbConnect(session_.AddinFolder));
        EXPECT_FALSE(def->Fields.empty()) << linked;
    }
    auto reports = dao::DefaultDBEngine().OpenDatabase(run::LogDbPath(session_.AddinFolder));
    EXPECT_EQ((*reports)->Containers("Reports")->Documents.size(), 3u);
}

TEST_F(ConversionLogTest, InstallRefusesADamagedDatabaseAndLeavesItAlone) {
    std::filesystem::remove(hostFile("porta.mdb"));
    { std::ofstream(hostFile("porta.mdb")) << "mine"; }
    // Four bytes of text are neither a database nor an empty file, so the install must fail
    // instead of making the file afresh.
    auto st = run::InstallCompanionDatabases(folder_.string(), "");
    ASSERT_FALSE(st.ok());
    EXPECT_THAT(st.error().description,
                testing::HasSubstr("the log database " + hostFile("porta.mdb") + " is damaged"));
    EXPECT_THAT(st.error().description, testing::HasSubstr("delete it to have it rebuilt"));
    // Reading the text back shows that the refusal did not overwrite the file.
    std::ifstream in(hostFile("porta.mdb"));
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "mine");
    run::AddLogEntry(session_, 1, "rpt", "loc");  // cannot open: writes nothing, says why
    EXPECT_EQ(sink_.size(), 1u);
    // A failed log entry goes to the diagnostics sink only; it is WriteModuleStats that shows the
    // user a message.
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ConversionLogTest, InstallRebuildsADatabaseWithoutTables) {
    // An empty file (a creation cut short) and a database without tables are made afresh; a
    // database that lacks only some of its tables is damaged.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        // False: the install must fail with "tables missing".
        bool rebuilt;
    };
    const Case cases[] = {
        {"empty file", [](const std::string& p) { std::ofstream{p}; }, true},
        {"no tables",
         [](const std::string& p) { ASSERT_TRUE(dao::createSqliteDatabase(p, "SELECT 1;").ok()); }, true},
        {"one table only",
         [](const std::string& p) {
             ASSERT_TRUE(dao::createSqliteDatabase(p, "CREATE TABLE tblLog (x INTEGER);").ok());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left, so that make starts without a file.
        std::filesystem::remove(hostFile("porta.mdb"));
        c.make(hostFile("porta.mdb"));
        auto st = run::InstallCompanionDatabases(folder_.string(), "");
        EXPECT_EQ(st.ok(), c.rebuilt);
        if (c.rebuilt) {
            // Success alone would not show a rebuild; the file must also match the whole seed
            // schema.
            EXPECT_EQ(dao::checkSqliteSchema(hostFile("porta.mdb"), run::LogDbSeed()).state,
                      dao::SchemaState::Complete);
        } else {
            EXPECT_THAT(st.error().description, testing::HasSubstr("tables missing"));
        }
    }
}

TEST_F(ConversionLogTest, WriteModuleStatsKeepsOneRowAndEarlierCounts) {
    // Both ways of writing give the same rows: searching the table, and, in a run that emptied
    // it, appending the names not written yet.
    // Inside an object's transaction the rows reach the same end.
    for (auto [emptiedByRun, heldRows] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(emptiedByRun ? "emptied by the run" : "searched") +
                     (heldRows ? ", held" : ""));
        ASSERT_TRUE(run::EnsureLogDb(session_));
        // Empties the table for every round, including those that search it, so the count of four
        // rows holds each time.
        ASSERT_TRUE(session_.LogDb->Execute("qryStatsDel").ok());
        // A new run state drops what the previous round noted about names already written;
        // StatsEmptied is then set for this round.
        session_.run = run::RunState{};
        session_.run.StatsEmptied = emptiedByRun;
        std::optional<run::ObjectLogRows> held;
        // The optional lets the scope start only in the held rounds and end at the reset below,
        // ahead of the commit.
        if (heldRows) held.emplace(session_);
        run::ModuleStats first;
        first.TotalLines = 10;
        first.CommentLines = 2;
        run::WriteModuleStats(session_, "frmOrders", first);
        run::ModuleStats second;
        second.CtlCount = 12;
        second.TotalLines = 0;
        // Same module in other letter case: the row is found, takes the new spelling and gets
        // CtlCount 12, while the zero TotalLines leaves the earlier 10 in place.
        run::WriteModuleStats(session_, "FRMORDERS", second);
        run::WriteModuleStats(session_, "it's \"quoted\"", first);
        // A form's control counts and then its code's, at once and after another module.
        run::ModuleStats controls;
        controls.CtlCount = 3;
        controls.CtlsPartiallyConverted = 1;
        run::ModuleStats code;
        code.TotalLines = 7;
        run::WriteModuleStats(session_, "frmItems", controls);
        run::WriteModuleStats(session_, "frmItems", code);
        run::WriteModuleStats(session_, "basLast", first);
        // By now basLast was written in between, so the row must be found again though it is not
        // the latest one.
        run::WriteModuleStats(session_, "frmItems", second);
        held.reset();
        // Must follow the end of the scope and precede the read, since table() does not go through
        // the session's handle.
        run::CommitLogRows(session_);
        auto rs = table("tblStats");
        EXPECT_EQ(rs->RecordCount(), 4);
        std::vector<std::string> names;
        for (auto moved = rs->MoveFirst(); moved.ok() && !rs->IsEOF(); moved = rs->MoveNext())
            names.push_back(rs->Value("ModuleName")->str());
        EXPECT_THAT(names, ::testing::ElementsAre("FRMORDERS", "it's \"quoted\"", "frmItems", "basLast"));
        ASSERT_TRUE(rs->FindFirst("ModuleName", vb::Variant("frmItems")).ok());
        // The three writes merge field by field: 7 lines from the code, CtlCount 3 replaced by 12
        // and not summed to 15, and the partial count 1 kept because the last write had zero
        // there.
        EXPECT_EQ(*rs->Value("TotalLines"), vb::Variant::lng(7));
        EXPECT_EQ(*rs->Value("CtlCount"), vb::Variant::lng(12));
        EXPECT_EQ(*rs->Value("CtlsPartiallyConverted"), vb::Variant::lng(1));
        // The row is now spelled FRMORDERS, so this search also relies on names matching without
        // regard to case.
        ASSERT_TRUE(rs->FindFirst("ModuleName", vb::Variant("frmOrders")).ok());
        ASSERT_FALSE(rs->NoMatch());
        EXPECT_EQ(*rs->Value("TotalLines"), vb::Variant::lng(10));
        EXPECT_EQ(*rs->Value("CommentLines"), vb::Variant::lng(2));
        EXPECT_EQ(*rs->Value("CtlCount"), vb::Variant::lng(12));
        // A count that no write set is stored as 0, not as Null.
        EXPECT_EQ(*rs->Value("BlankLines"), vb::Variant::lng(0));
        EXPECT_TRUE(ui_.messages.empty());
    }
}

TEST_F(ConversionLogTest, RowsKeepZeroLineNumbersAndCutLongTexts) {
    const std::string longName(300, 'm');
    run::AddReportOutput(session_, longName, 4, "Text1", 0, "", "");
    run::AddLogEntry(session_, 2, "rptSales", "Detail");
    auto rs = table("tblReportOutput");
    ASSERT_EQ(rs->RecordCount(), 1);
    // The 300 characters are cut to 255 and the row is still written, not refused.
    EXPECT_EQ(rs->Value("ModuleName")->str(), std::string(255, 'm'));
    // Zero is a real value here and must not turn into Null.
    EXPECT_EQ(*rs->Value("LineNumber"), vb::Variant::lng(0));
    EXPECT_EQ(*rs->Value("ReasonID"), vb::Variant::lng(4));
    auto log = table("tblLog");
    ASSERT_EQ(log->RecordCount(), 1);
    EXPECT_EQ(*log->Value("ControlDeleted"), vb::Variant(false));
    EXPECT_EQ(*log->Value("ErrorID"), vb::Variant(static_cast<std::int16_t>(2)));

    // The run's start empties the two per-run tables through the saved queries; tblLog stays.
    ASSERT_TRUE(run::EnsureLogDb(session_));
    ASSERT_TRUE(session_.LogDb->Execute("qryRptOutputDel").ok());
    ASSERT_TRUE(session_.LogDb->Execute("qryStatsDel").ok());
    EXPECT_EQ(table("tblReportOutput")->RecordCount(), 0);
    EXPECT_EQ(table("tblLog")->RecordCount(), 1);
}

TEST_F(ConversionLogTest, WriteModuleStatsFailureShowsOneMessage) {
    // Opens the log database before the lock is taken, so that it is the write that fails and not
    // the opening.
    ASSERT_TRUE(run::EnsureLogDb(session_));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(hostFile("porta.mdb").c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection makes the session's writes fail until the
    // rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    run::ModuleStats s;
    s.TotalLines = 1;
    run::WriteModuleStats(session_, "basMain", s);
    run::AddReportOutput(session_, "basMain", 1, "x", 1, "", "");  // silent
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // One line, naming the log database by its path on this machine.
    ASSERT_EQ(ui_.messages.size(), 1u);
    // rfind with start 0 matches only at the beginning, so this tests that the text starts with
    // the path.
    EXPECT_EQ(ui_.messages[0].text.rfind(hostFile("porta.mdb") + ": ", 0), 0u);
    EXPECT_EQ(ui_.messages[0].text.find("\r\n"), std::string::npos);
}

TEST_F(ConversionLogTest, RowsAfterAFailedRowOrAReopenedDatabaseAreWritten) {
    // The writers keep a table's recordset between rows: a row that failed, and a log database
    // closed and opened again, must not cost the rows that follow.
    run::AddReportOutput(session_, "basMain", 1, "first", 1, "", "");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(hostFile("porta.mdb").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    run::AddReportOutput(session_, "basMain", 1, "refused", 2, "", "");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    run::AddReportOutput(session_, "basMain", 1, "after the failure", 3, "", "");
    // The session still holds the handle, now closed; the next writer has to notice this, open the
    // database again and drop the recordset it kept.
    session_.LogDb->Close();
    run::AddReportOutput(session_, "basMain", 1, "after the reopening", 4, "", "");
    run::AddLogEntry(session_, 2, "rptSales", "Detail");
    auto rs = table("tblReportOutput");
    std::vector<std::string> lines;
    for (auto s = rs->MoveFirst(); s.ok() && !rs->IsEOF(); s = rs->MoveNext())
        lines.push_back(rs->Value("CodeLine")->str());
    // "refused" is missing for good: a failed row is not kept back and written later.
    EXPECT_THAT(lines, ::testing::ElementsAre("first", "after the failure", "after the reopening"));
    EXPECT_EQ(table("tblLog")->RecordCount(), 1);
}

TEST_F(ConversionLogTest, ObjectsRowsAreCommittedTogether) {
    ASSERT_TRUE(run::EnsureLogDb(session_));
    // The scope lasts for one row, so each call counts as one finished object.
    auto object = [&](const std::string& line) {
        run::ObjectLogRows rows(session_);
        run::AddReportOutput(session_, "basMain", 1, line, 1, "", "");
    };
    // What another reader of the file sees (the run's handle holds the transaction open).
    auto readLog = [&](const char* sql) { return column(hostFile("porta.mdb"), sql); };
    auto lines = [&] { return readLog("SELECT CodeLine FROM tblReportOutput ORDER BY rowid"); };
    object("first");
    {
        run::ObjectLogRows rows(session_);
        run::AddLogEntry(session_, 2, "rptSales", "Detail");
        run::ObjectLogRows inner(session_);  // joins the open transaction
        run::AddReportOutput(session_, "basMain", 1, "second", 2, "", "");
    }
    // Even "first", whose scope ended long ago, is still invisible to the other connection: the
    // end of an object does not commit by itself, nor does the end of the inner scope.
    EXPECT_TRUE(lines().empty());  // not committed yet
    run::CommitLogRows(session_);  // the end of a pass
    EXPECT_THAT(lines(), ::testing::ElementsAre("first", "second"));
    EXPECT_EQ(readLog("SELECT Location FROM tblLog").size(), 1u);
    // A transaction holds a few dozen objects at most.
    for (int i = 0; i < run::kObjectsPerLogCommit; ++i) object("o" + std::to_string(i));
    // No CommitLogRows was called here; finishing the last of the kObjectsPerLogCommit objects has
    // committed the batch, on top of the two earlier rows.
    EXPECT_EQ(lines().size(), 2u + run::kObjectsPerLogCommit);

    // Rows that cannot be written fail at once, as they would on their own: the run learns why,
    // the user is shown it once, and the next objects' rows are written.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(hostFile("porta.mdb").c_str(), &other), SQLITE_OK);
    // This lock can be had only because the batch above was committed and the session holds no
    // transaction open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        run::ObjectLogRows rows(session_);
        run::ModuleStats s;
        s.TotalLines = 1;
        run::WriteModuleStats(session_, "basMain", s);
        run::AddReportOutput(session_, "basMain", 1, "refused", 3, "", "");
    }
    // Called while the lock is still held, so the refused rows get no chance to slip in after the
    // rollback.
    run::CommitLogRows(session_);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(session_.run.Failed);
    // Two rows failed, yet the user sees a single message.
    EXPECT_EQ(ui_.messages.size(), 1u);
    // The run is already marked as failed, but later objects must still be logged.
    object("after");
    run::CommitLogRows(session_);
    const auto written = lines();
    EXPECT_EQ(written.back(), "after");
    EXPECT_EQ(std::count(written.begin(), written.end(), "refused"), 0);
}

TEST_F(ConversionLogTest, SecondRunOnTheFolderIsRefusedWithAMessage) {
    auto first = run::AddinFolderLock::acquire(folder_.string(), 0);
    ASSERT_TRUE(first.ok());
    // The first lock is still alive in its result, so this attempt must end in an error.
    auto second = run::AddinFolderLock::acquire(folder_.string(), 100);
    ASSERT_FALSE(second.ok());
    EXPECT_NE(second.error().description.find("Another Portavex run"), std::string::npos);
    *first = run::AddinFolderLock();
    // Succeeds because assigning an empty lock over the first one has released the folder.
    EXPECT_TRUE(run::AddinFolderLock::acquire(folder_.string(), 0).ok());
}

}  // namespace
