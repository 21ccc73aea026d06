/*
 * Exercises the DAO layer against real SQLite files on disk, checking values, error numbers and
 * what ends up stored. For each test the fixture builds source.mdb, with tables, a saved query and
 * containers, and links.mdb, whose single link leads to tblSource in source.mdb. A test opens one
 * of them through the engine, works through recordsets, and then reads back through a new
 * recordset, a raw sqlite3 handle or a second process, so that cached state cannot pass for stored
 * state. tblSource starts with two rows, and the row counts expected later build on that number.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/dao/Dao.h"
#include "platform/dao/SqliteDatabase.h"
#include "vb/Conversions.h"

namespace dao = platform::dao;
namespace fs = std::filesystem;

namespace {

// A test gets its own directory, freshly built files and its own engine, so nothing one test
// writes can reach another.
class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes running at the same time
        // out of each other's directories.
        dir_ = fs::temp_directory_path() / ("pv_dao_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A leftover directory under the same name has to go first: createSqliteDatabase answers
        // DatabaseExists for a file that is already there, and set-up would fail.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The tests depend on these rows: alpha has Kind 1 and a Null Note, O'Brien has Kind 2 and
        // Note x. tblKeys has a key of two columns for Seek, and the Reports documents are
        // inserted out of alphabetical order on purpose for the sorting check.
        const std::string source = R"(
CREATE TABLE tblSource (Name VARCHAR(10), Kind SMALLINT DEFAULT 0, Flag BIT DEFAULT 0, Note LONGTEXT);
INSERT INTO tblSource VALUES ('alpha', 1, 1, NULL);
INSERT INTO tblSource VALUES ('O''Brien', 2, 0, 'x');
CREATE TABLE tblKeys (A INTEGER NOT NULL, B SMALLINT NOT NULL, Value VARCHAR(20), PRIMARY KEY (A, B));
INSERT INTO tblKeys VALUES (1, 0, 'one-zero');
INSERT INTO tblKeys VALUES (1, 1, 'one-one');
CREATE TABLE MSysQueryDefs (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, Type SMALLINT, SQL LONGTEXT);
INSERT INTO MSysQueryDefs VALUES ('qryDel', 32, 'DELETE tblSource.* FROM tblSource;');
CREATE TABLE MSysContainers (Container VARCHAR(64), Document VARCHAR(64));
INSERT INTO MSysContainers VALUES ('Reports', 'zeta');
INSERT INTO MSysContainers VALUES ('Reports', 'Alpha');
)";
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on
        // half-built files.
        ASSERT_TRUE(dao::createSqliteDatabase(path("source.mdb"), source).ok());
        // A link row holds the local name, a connect string of ";DATABASE=" followed by the file's
        // path, and the table's name in that file.
        const std::string links =
            "CREATE TABLE MSysLinkedTables (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, Connect "
            "VARCHAR(255), "
            "SourceTableName VARCHAR(64));\nINSERT INTO MSysLinkedTables VALUES ('tblLinked', ';DATABASE=" +
            path("source.mdb") + "', 'tblSource');\n";
        ASSERT_TRUE(dao::createSqliteDatabase(path("links.mdb"), links).ok());
    }
    // Runs before engine_ is destroyed, as members go after TearDown; POSIX lets a file be removed
    // while it is still open.
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
    dao::DBEngine engine_;
};

// Uses EXPECT because the ASSERT macros need a function returning void. A failed open is therefore
// recorded as a test failure and comes back as nullptr.
std::shared_ptr<dao::Database> open(dao::DBEngine& e, const std::string& p) {
    auto db = e.OpenDatabase(p);
    EXPECT_TRUE(db.ok()) << (db ? "" : db.error().description);
    return db ? *db : nullptr;
}

TEST_F(SqliteDatabaseTest, FieldsCarryDaoTypesAndSizes) {
    auto db = open(engine_, path("source.mdb"));
    // The upper-case name must find tblSource: table names are matched without regard to case.
    auto def = db->TableDefs("TBLSOURCE");
    ASSERT_TRUE(def.ok());
    ASSERT_EQ(def->Fields.size(), 4u);
    EXPECT_EQ(def->Fields[0].Type, dao::dbText);
    // The size comes from the declaration, VARCHAR(10).
    EXPECT_EQ(def->Fields[0].Size, 10);
    EXPECT_EQ(def->Fields[1].Type, dao::dbInteger);
    EXPECT_EQ(def->Fields[2].Type, dao::dbBoolean);
    EXPECT_EQ(def->Fields[3].Type, dao::dbMemo);
    // MSysQueryDefs does exist in the file, but it is answered like a table that does not. Of the
    // four tables created, the count below sees just tblSource and tblKeys.
    EXPECT_EQ(db->TableDefs("MSysQueryDefs").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db->TableDefs("nothing").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db->TableDefs().size(), 2u);
}

TEST_F(SqliteDatabaseTest, FindFirstWithPastedAndBoundCriteria) {
    auto db = open(engine_, path("source.mdb"));
    // Opened read-only: searching has to work all the same, and the Edit at the end of the test
    // has to be refused.
    auto rs = db->OpenRecordset("tblSource", dao::dbOpenDynaset, dao::dbReadOnly);
    ASSERT_TRUE(rs.ok());
    struct Case {
        const char* criteria;
        bool found;
        // Compared only when found is true; the 0 in the other cases is a filler.
        int kind;
    };
    const Case cases[] = {
        {"Name='ALPHA'", true, 1},
        {"Name = \"alpha\"", true, 1},
        {"[Name] = 'O''Brien'", true, 2},
        {"Name='O'Brien'", true, 2},  // a name pasted with its quote is still found
        {"Kind = 2", true, 2},
        {"Name = 'alpha' And Kind = 1", true, 1},
        {"Name = 'alpha' And Kind = 2", false, 0},
        {"Name='beta'", false, 0},
    };
    // One recordset serves all the cases, so each FindFirst must search from the first row again:
    // the fifth case stops on O'Brien, the second row, and the sixth must still find alpha, the
    // first.
    for (const Case& c : cases) {
        ASSERT_TRUE((*rs)->FindFirst(c.criteria).ok()) << c.criteria;
        // A search without a hit is no error: FindFirst returns ok and NoMatch alone tells the
        // result.
        EXPECT_EQ((*rs)->NoMatch(), !c.found) << c.criteria;
        if (c.found) {
            double kind = 0;
            ASSERT_TRUE((*rs)->Value("Kind")->asNumber(kind));
            EXPECT_EQ(kind, c.kind) << c.criteria;
        }
    }
    // Here field and value are passed apart, so the apostrophe needs no doubling. Case is ignored
    // as in the pasted form: o'brien finds O'Brien.
    ASSERT_TRUE((*rs)->FindFirst("Name", vb::Variant("o'brien")).ok());
    EXPECT_FALSE((*rs)->NoMatch());
    // Criteria without an operator are a syntax error. NoMatch turns true as well, although the
    // search just before had matched.
    EXPECT_EQ((*rs)->FindFirst("Name 'x'").errorNumber(), dao::errc::SyntaxErrorInCriteria);
    EXPECT_TRUE((*rs)->NoMatch());
    EXPECT_EQ((*rs)->Edit().errorNumber(), dao::errc::ReadOnly);
}

// "SELECT * FROM table WHERE ..." reads only the matching rows and can be edited, as a dynaset
// over one table is; other selects stay read-only.
TEST_F(SqliteDatabaseTest, SelectAllOfOneTableIsAnUpdatableFilteredDynaset) {
    auto db = open(engine_, path("source.mdb"));
    struct Case {
        const char* sql;
        long rows;
    };
    // With two rows in the table, a count of 1 shows that the filter ran and 2 that there was
    // none. 'alph' gives 0 because = compares the whole value, not a prefix.
    const Case cases[] = {
        {"SELECT * FROM tblSource WHERE Name = 'o''brien'", 1},  // case and a doubled quote
        {"select * from [tblSource] where Name='ALPHA' And Kind = 1", 1},
        {"SELECT * FROM tblSource WHERE Kind = 2", 1},
        {"SELECT * FROM tblSource WHERE Name = 'alph'", 0},
        {"SELECT * FROM tblSource;", 2},
    };
    for (const Case& c : cases) {
        auto rs = db->OpenRecordset(c.sql);
        ASSERT_TRUE(rs.ok()) << c.sql;
        EXPECT_EQ((*rs)->RecordCount(), c.rows) << c.sql;
    }
    {
        // The filter leaves O'Brien as the one row, and Edit works on it with no move before it.
        // The same recordset then adds gamma, which does not meet the filter and must be stored
        // nonetheless.
        auto rs = db->OpenRecordset("SELECT * FROM tblSource WHERE Name = 'O''Brien'");
        ASSERT_TRUE(rs.ok());
        ASSERT_TRUE((*rs)->Edit().ok());
        ASSERT_TRUE((*rs)->SetValue("Kind", vb::Variant(9)).ok());
        ASSERT_TRUE((*rs)->Update().ok());
        ASSERT_TRUE((*rs)->AddNew().ok());
        ASSERT_TRUE((*rs)->SetValue("Name", vb::Variant("gamma")).ok());
        ASSERT_TRUE((*rs)->Update().ok());
    }
    auto all = db->OpenRecordset("tblSource");
    ASSERT_TRUE(all.ok());
    // Two rows at the start plus gamma.
    EXPECT_EQ((*all)->RecordCount(), 3);
    // Looking up Kind 9 and reading the name shows that the edit reached O'Brien and not the
    // table's first row, alpha.
    ASSERT_TRUE((*all)->FindFirst("Kind", vb::Variant(9)).ok());
    EXPECT_EQ(*(*all)->Value("Name"), vb::Variant("O'Brien"));
    // Not one table's fields: read-only as before; an unknown field is no filter to run.
    auto columns = db->OpenRecordset("SELECT Name FROM tblSource WHERE Kind = 1");
    ASSERT_TRUE(columns.ok());
    EXPECT_EQ((*columns)->Edit().errorNumber(), dao::errc::ReadOnly);
    EXPECT_FALSE(db->OpenRecordset("SELECT * FROM tblSource WHERE Missing = 1").ok());
}

TEST_F(SqliteDatabaseTest, AddNewEditUpdateAndAppendOnly) {
    auto db = open(engine_, path("source.mdb"));
    {
        // Append-only shows none of the rows already there: it stands at the end with a count of 0
        // while the table holds two.
        auto rs = db->OpenRecordset("tblSource", dao::dbOpenDynaset, dao::dbAppendOnly);
        ASSERT_TRUE(rs.ok());
        EXPECT_TRUE((*rs)->IsEOF());
        EXPECT_EQ((*rs)->RecordCount(), 0);
        ASSERT_TRUE((*rs)->AddNew().ok());
        ASSERT_TRUE((*rs)->SetValue("Name", vb::Variant("gamma")).ok());
        // Thirteen characters do not fit VARCHAR(10). The refusal, like the one for the unknown
        // field below, leaves the pending row intact: Update still stores it with the name gamma,
        // which is found further down.
        EXPECT_EQ((*rs)->SetValue("Name", vb::Variant("much too long")).errorNumber(),
                  dao::errc::FieldTooSmall);
        EXPECT_EQ((*rs)->SetValue("Missing", vb::Variant(1)).errorNumber(), dao::errc::ItemNotFound);
        ASSERT_TRUE((*rs)->Update().ok());
        // The Update before ended the pending row, so a second one has nothing to write.
        EXPECT_EQ((*rs)->Update().errorNumber(), dao::errc::UpdateWithoutAddNew);
    }
    auto rs = db->OpenRecordset("tblSource");
    ASSERT_TRUE(rs.ok());
    EXPECT_EQ((*rs)->RecordCount(), 3);
    ASSERT_TRUE((*rs)->FindFirst("Name", vb::Variant("gamma")).ok());
    ASSERT_FALSE((*rs)->NoMatch());
    // Kind and Flag were never set on gamma, so their column defaults apply, and they come back in
    // the column's own type. Note has no default and stays Null.
    EXPECT_EQ((*rs)->Value("Kind")->type(), vb::VarType::Integer);  // the default, 0
    EXPECT_EQ((*rs)->Value("Flag")->type(), vb::VarType::Boolean);
    EXPECT_TRUE((*rs)->Value("Note")->isNull());
    ASSERT_TRUE((*rs)->Edit().ok());
    ASSERT_TRUE((*rs)->SetValue("Kind", vb::Variant(7)).ok());
    ASSERT_TRUE((*rs)->Update().ok());
    // Read from the same recordset without moving: after Update the current row already shows the
    // new value, as the 16-bit integer that a SMALLINT column gives.
    EXPECT_EQ(*(*rs)->Value("Kind"), vb::Variant(static_cast<std::int16_t>(7)));
    ASSERT_TRUE((*rs)->Delete().ok());
    auto again = db->OpenRecordset("tblSource");
    // Three rows less the deleted gamma.
    EXPECT_EQ((*again)->RecordCount(), 2);
    // MoveLast passes over deleted rows; with none left it says so and stands at the end.
    ASSERT_TRUE((*again)->MoveLast().ok());
    // Copied before the delete, since the current row changes. Comparing for inequality afterwards
    // shows that MoveLast reached the other row, without the test fixing which of the two comes
    // last.
    const vb::Variant last = *(*again)->Value("Name");
    ASSERT_TRUE((*again)->Delete().ok());
    ASSERT_TRUE((*again)->MoveLast().ok());
    EXPECT_NE(*(*again)->Value("Name"), last);
    ASSERT_TRUE((*again)->Delete().ok());
    EXPECT_EQ((*again)->MoveLast().errorNumber(), dao::errc::NoCurrentRecord);
    EXPECT_TRUE((*again)->IsEOF());
}

TEST_F(SqliteDatabaseTest, OneRecordsetAddsAndEditsRowsOfDifferentFields) {
    // Each Update sets the fields given since AddNew or Edit, whatever the one before set.
    auto db = open(engine_, path("source.mdb"));
    auto rs = db->OpenRecordset("tblSource", dao::dbOpenDynaset, 0);
    ASSERT_TRUE(rs.ok());
    // A single recordset makes all the changes; that is the point, since anything kept from one
    // Update to the next would show in the following row.
    dao::Recordset& r = **rs;
    struct Change {
        bool add;
        std::vector<std::pair<const char*, vb::Variant>> values;
    };
    // The order matters. "three" follows "two", which set Kind to 5; if that field carried over,
    // "three" would read 5 and not the default 0. The two edits of alpha likewise differ in their
    // fields and end at Kind 8 with Note n. The last entry sets nothing, and its row consists of
    // defaults.
    const Change changes[] = {
        {true, {{"Name", vb::Variant("one")}}},
        {true, {{"Name", vb::Variant("two")}, {"Kind", vb::Variant(5)}}},
        {true, {{"Name", vb::Variant("three")}}},
        {false, {{"Kind", vb::Variant(6)}}},                              // "alpha"
        {false, {{"Note", vb::Variant("n")}, {"Kind", vb::Variant(8)}}},  // "alpha" again
        {true, {}},
    };
    for (const Change& c : changes) {
        if (c.add) {
            ASSERT_TRUE(r.AddNew().ok());
        } else {
            // Edit works on the current row, so alpha has to be found again after the adds.
            ASSERT_TRUE(r.FindFirst("Name", vb::Variant("alpha")).ok());
            ASSERT_TRUE(r.Edit().ok());
        }
        for (const auto& [field, value] : c.values) ASSERT_TRUE(r.SetValue(field, value).ok());
        ASSERT_TRUE(r.Update().ok());
    }
    // Nothing was deleted, so ordering by rowid gives the rows in the order they were inserted,
    // the two from set-up first.
    auto back =
        db->OpenRecordset("SELECT Name, Kind, Note FROM tblSource ORDER BY rowid", dao::dbOpenSnapshot, 0);
    ASSERT_TRUE(back.ok());
    std::vector<std::string> rows;
    // The status ends the loop on a failed move, IsEOF after the last row.
    for (auto s = (*back)->MoveFirst(); s.ok() && !(*back)->IsEOF(); s = (*back)->MoveNext()) {
        std::string row;
        // A Null adds no text, only its bar: "one" with Kind 0 and no Note becomes one|0||, and
        // the row without any values |0||.
        for (const char* f : {"Name", "Kind", "Note"}) row += vb::textOf(*(*back)->Value(f)) + "|";
        rows.push_back(row);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"alpha|8|n|", "O'Brien|2|x|", "one|0||", "two|5||", "three|0||",
                                              "|0||"}));
}

TEST_F(SqliteDatabaseTest, SeekOnPrimaryKey) {
    auto db = open(engine_, path("source.mdb"));
    auto rs = db->OpenRecordset("tblKeys", dao::dbOpenTable);
    ASSERT_TRUE(rs.ok());
    // Seek needs an index chosen first, even though the table has just the one key.
    EXPECT_EQ((*rs)->Seek("=", {vb::Variant(1), vb::Variant(1)}).errorNumber(),
              dao::errc::OperationNotSupported);
    EXPECT_EQ((*rs)->SetIndex("ByName").errorNumber(), dao::errc::NoIndex);
    ASSERT_TRUE((*rs)->SetIndex("PrimaryKey").ok());
    // The values follow the key's column order, A then B, and may differ in integer width: (1, 1)
    // finds one-one.
    ASSERT_TRUE((*rs)->Seek("=", {vb::Variant(1), vb::Variant(static_cast<std::int16_t>(1))}).ok());
    ASSERT_FALSE((*rs)->NoMatch());
    EXPECT_EQ((*rs)->Value("Value")->str(), "one-one");
    // As with FindFirst, a key that is absent gives ok with NoMatch set, not an error.
    ASSERT_TRUE((*rs)->Seek("=", {vb::Variant(2), vb::Variant(0)}).ok());
    EXPECT_TRUE((*rs)->NoMatch());
    // The criteria search belongs to the other recordset types; one opened with dbOpenTable
    // refuses it.
    EXPECT_EQ((*rs)->FindFirst("A = 1").errorNumber(), dao::errc::OperationNotSupported);
}

TEST_F(SqliteDatabaseTest, LinkedTablesResolveByAttaching) {
    auto db = open(engine_, path("links.mdb"));
    // links.mdb stores no column list for the link, so these four fields can only come from
    // tblSource in source.mdb.
    auto def = db->TableDefs("tblLinked");
    ASSERT_TRUE(def.ok());
    EXPECT_EQ(def->SourceTableName, "tblSource");
    EXPECT_EQ(def->Fields.size(), 4u);
    {
        auto rs = db->OpenRecordset("tblLinked", dao::dbOpenDynaset, dao::dbAppendOnly);
        ASSERT_TRUE(rs.ok());
        ASSERT_TRUE((*rs)->AddNew().ok());
        ASSERT_TRUE((*rs)->SetValue("Name", vb::Variant("delta")).ok());
        ASSERT_TRUE((*rs)->Update().ok());
    }
    // Opening the source file directly shows that the append went through the link into the real
    // table: two rows plus delta.
    auto src = open(engine_, path("source.mdb"));
    auto rs = src->OpenRecordset("tblSource");
    EXPECT_EQ((*rs)->RecordCount(), 3);
    // "Delete *" is Access syntax that SQLite itself does not accept, so Execute has to translate
    // it as well as follow the link.
    ASSERT_TRUE(db->Execute("Delete * From tblLinked Where Name = 'delta'").ok());
    auto rs2 = src->OpenRecordset("tblSource");
    EXPECT_EQ((*rs2)->RecordCount(), 2);

    // A link to a missing file fails to open, and a new link is checked before it is stored.
    dao::TableDef broken{"tblBroken", ";DATABASE=" + path("missing.mdb"), "tblSource", {}};
    EXPECT_EQ(db->AppendTableDef(broken).errorNumber(), dao::errc::FileNotFound);
    // SQLite by default creates a file that it is asked to open and cannot find. Checking a link
    // must not leave such an empty file behind.
    EXPECT_FALSE(fs::exists(path("missing.mdb")));
    EXPECT_EQ(
        db->AppendTableDef({"tblLinked", ";DATABASE=" + path("source.mdb"), "tblSource", {}}).errorNumber(),
        dao::errc::ObjectExists);
    ASSERT_TRUE(db->AppendTableDef({"tblTwo", ";DATABASE=" + path("source.mdb"), "tblKeys", {}}).ok());
    // The old link goes first to free its name. tblLinked then leads to tblKeys, which shows that
    // the renamed link kept its own target.
    ASSERT_TRUE(db->DeleteTableDef("tblLinked").ok());
    ASSERT_TRUE(db->RenameTableDef("tblTwo", "tblLinked").ok());
    EXPECT_EQ(db->TableDefs("tblLinked")->SourceTableName, "tblKeys");
}

TEST_F(SqliteDatabaseTest, LinkedTablesFollowTheirLinkRowAndTheLinkedSchema) {
    auto db = open(engine_, path("links.mdb"));
    // Opens a new recordset on every call, since the question is what the next open sees. -1
    // stands for a failed open and can never equal a real field count.
    auto fieldCount = [&] {
        auto rs = db->OpenRecordset("tblLinked");
        return rs ? static_cast<int>((*rs)->Fields().size()) : -1;
    };
    EXPECT_EQ(fieldCount(), 4);
    // The link row changed by another connection: the next recordset reads the new table.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("links.mdb").c_str(), &other), SQLITE_OK);
    // No WHERE is needed, as the table holds one link. The count then falls from the four fields
    // of tblSource to the three of tblKeys: A, B and Value.
    ASSERT_EQ(sqlite3_exec(other, "UPDATE MSysLinkedTables SET SourceTableName = 'tblKeys'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(fieldCount(), 3);
    // The linked table's own columns changed.
    ASSERT_EQ(sqlite3_open(path("source.mdb").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE tblKeys ADD COLUMN Extra INTEGER", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(fieldCount(), 4);
    // Relinked through the database itself.
    ASSERT_TRUE(db->AppendTableDef({"tblTwo", ";DATABASE=" + path("source.mdb"), "tblSource", {}}).ok());
    ASSERT_TRUE(db->DeleteTableDef("tblLinked").ok());
    ASSERT_TRUE(db->RenameTableDef("tblTwo", "tblLinked").ok());
    auto rs = db->OpenRecordset("tblLinked");
    ASSERT_TRUE(rs.ok());
    EXPECT_EQ((*rs)->Fields().size(), 4u);
    // The count alone would prove nothing here, because tblKeys also has four fields since Extra
    // was added. The first row's name tells the two tables apart.
    EXPECT_EQ((*rs)->Value("Name")->str(), "alpha");
}

TEST_F(SqliteDatabaseTest, TransactionsCommitTogetherOrNotAtAll) {
    auto db = open(engine_, path("source.mdb"));
    // Each row gets its own recordset on db, so the transaction must cover whatever the database
    // opens, not one recordset. An ASSERT failing in here leaves only the lambda.
    auto addRow = [&](const char* name) {
        auto rs = db->OpenRecordset("tblSource", dao::dbOpenDynaset, dao::dbAppendOnly);
        ASSERT_TRUE(rs.ok());
        ASSERT_TRUE((*rs)->AddNew().ok());
        ASSERT_TRUE((*rs)->SetValue("Name", vb::Variant(name)).ok());
        ASSERT_TRUE((*rs)->Update().ok());
    };
    // A separate connection sees committed rows only. It is opened anew for each count, so no
    // earlier read can hold it to an old state; -1 means that the query gave no row.
    auto countSeenByAnother = [&] {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path("source.mdb").c_str(), &other, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "SELECT count(*) FROM tblSource", -1, &st, nullptr);
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(other);
        return n;
    };
    EXPECT_EQ(db->CommitTrans().errorNumber(), dao::errc::InvalidOperation);  // none begun
    ASSERT_TRUE(db->BeginTrans().ok());
    // Transactions do not nest: a second begin is refused, and the first stays open for the rows
    // below.
    EXPECT_EQ(db->BeginTrans().errorNumber(), dao::errc::InvalidOperation);
    addRow("one");
    addRow("two");
    // Still the two starting rows, as one and two are not committed yet; after CommitTrans the
    // other connection counts four.
    EXPECT_EQ(countSeenByAnother(), 2);
    ASSERT_TRUE(db->CommitTrans().ok());
    EXPECT_EQ(countSeenByAnother(), 4);
    ASSERT_TRUE(db->BeginTrans().ok());
    addRow("three");
    ASSERT_TRUE(db->Rollback().ok());
    // Read through the database that rolled back: three is gone, and the four committed rows
    // remain.
    EXPECT_EQ((*db->OpenRecordset("tblSource"))->RecordCount(), 4);
}

TEST_F(SqliteDatabaseTest, AKilledWriterKeepsWhatItCommitted) {
    // A process that committed two rows one at a time and was killed half-way through a third:
    // the next open has the two rows, and the file is sound.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens its own engine and connection, because an SQLite connection must not be
        // carried across a fork. The parent opens the file only after the child has ended.
        dao::DBEngine engine;
        auto db = engine.OpenDatabase(path("source.mdb"));
        // _exit leaves without running the parent's copied GoogleTest and exit handlers. Each
        // early way out has its own code, which the parent prints if the child was not killed by a
        // signal.
        if (!db) ::_exit(2);
        auto rs = (*db)->OpenRecordset("tblSource", dao::dbOpenDynaset, dao::dbAppendOnly);
        if (!rs) ::_exit(3);
        // No transaction is open here, so each Update commits by itself, and both rows must
        // outlive the kill.
        for (const char* name : {"one", "two"}) {
            (void)(*rs)->AddNew();
            (void)(*rs)->SetValue("Name", vb::Variant(name));
            if (!(*rs)->Update()) ::_exit(4);
        }
        // The third row is written inside an open transaction. SIGKILL cannot be caught, so no
        // destructor or handler gets to commit it or roll it back; the next open must cope with
        // what is on disk.
        if (!(*db)->BeginTrans()) ::_exit(5);
        (void)(*rs)->AddNew();
        (void)(*rs)->SetValue("Name", vb::Variant("three"));
        (void)(*rs)->Update();
        ::raise(SIGKILL);
        ::_exit(6);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A normal exit means that the child never reached the kill, and the checks below would then
    // say nothing about recovery.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped early: " << WEXITSTATUS(status);
    EXPECT_FALSE(dao::sqliteDamage(path("source.mdb")).has_value());
    auto db = open(engine_, path("source.mdb"));
    auto rs = db->OpenRecordset("tblSource");
    ASSERT_TRUE(rs.ok());
    // Two rows from set-up and the two committed ones; three must be absent, which the last search
    // confirms.
    EXPECT_EQ((*rs)->RecordCount(), 4);
    ASSERT_TRUE((*rs)->FindFirst("Name", vb::Variant("two")).ok());
    EXPECT_FALSE((*rs)->NoMatch());
    ASSERT_TRUE((*rs)->FindFirst("Name", vb::Variant("three")).ok());
    EXPECT_TRUE((*rs)->NoMatch());
}

TEST_F(SqliteDatabaseTest, ARecordsetThatOutlivesItsDatabaseLeavesTheFileClosed) {
    // The recordset keeps its insert prepared from row to row; closing the database still
    // closes the file (its write-ahead log is folded back and removed), and the recordset
    // refuses further rows.
    auto db = open(engine_, path("source.mdb"));
    auto rs = db->OpenRecordset("tblSource", dao::dbOpenDynaset, dao::dbAppendOnly);
    ASSERT_TRUE(rs.ok());
    for (const char* name : {"one", "two"}) {
        ASSERT_TRUE((*rs)->AddNew().ok());
        ASSERT_TRUE((*rs)->SetValue("Name", vb::Variant(name)).ok());
        ASSERT_TRUE((*rs)->Update().ok());
    }
    // SQLite keeps the -wal file beside the database while a connection is open, so its presence
    // shows that the removal checked next is a real change.
    EXPECT_TRUE(fs::exists(path("source.mdb-wal")));
    // SQLite removes the log when the last connection closes, and a statement still prepared would
    // hold the connection open. The file can only vanish if Close also releases the insert held by
    // rs, which is still alive here.
    db->Close();
    EXPECT_FALSE(fs::exists(path("source.mdb-wal")));
    // The recordset answers with an error instead of reaching for the closed connection.
    EXPECT_EQ((*rs)->AddNew().errorNumber(), dao::errc::InvalidOperation);
    auto again = open(engine_, path("source.mdb"));
    EXPECT_EQ((*again->OpenRecordset("tblSource"))->RecordCount(), 4);
}

TEST_F(SqliteDatabaseTest, SavedQueriesOfAFileThatHadNone) {
    // The first saved query makes the table that holds them: it is found at once.
    auto db = open(engine_, path("links.mdb"));
    EXPECT_EQ(db->QueryDefs("qryClear").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db->Execute("qryClear").errorNumber(), dao::errc::OperationNotSupported);
    ASSERT_TRUE(db->CreateQueryDef("qryClear", "DELETE * FROM tblLinked").ok());
    auto q = db->QueryDefs("QRYCLEAR");
    ASSERT_TRUE(q.ok());
    // No type was passed: it is worked out from the SQL text, here a DELETE.
    EXPECT_EQ(q->Type, dao::dbQDelete);
    // The saved query runs through the link, so both rows of tblSource in source.mdb go.
    ASSERT_TRUE(db->Execute("qryClear").ok());
    EXPECT_EQ((*db->OpenRecordset("tblLinked"))->RecordCount(), 0);
}

TEST_F(SqliteDatabaseTest, SchemaCheckLearnsTheTablesAScriptMakes) {
    // Comments and literals holding quotes and semicolons, rows, a trigger whose body holds
    // statements of its own: the tables the script makes are learnt all the same.
    const std::string tables = R"(
-- a comment's apostrophe (Access's) and semicolon; are no code
CREATE TABLE tblA (Name VARCHAR(10));
INSERT INTO tblA VALUES ('semi;colon'), ('it''s');
/* a block; comment */ CREATE TABLE "tbl;B" (X INTEGER, [odd;name] INTEGER);
UPDATE tblA SET Name = 'x;y' WHERE Name = '--';
CREATE TABLE tblC (Y INTEGER);
DELETE FROM tblA WHERE Name = '/*';
)";
    // The semicolons inside BEGIN ... END do not end the CREATE TRIGGER statement; cutting the
    // script at each semicolon would break it apart.
    const std::string trigger =
        "CREATE TRIGGER trgA AFTER INSERT ON tblA BEGIN INSERT INTO tblC VALUES (1); DELETE FROM tblC; "
        "END;\n";
    int n = 0;
    // Runs the script once without the trigger and once with it; SCOPED_TRACE prints the script of
    // the round that failed.
    for (const std::string& script : {tables, tables + trigger}) {
        SCOPED_TRACE(script);
        // The number gives each round new files, because creating over an existing one is refused.
        const std::string whole = path("whole" + std::to_string(++n) + ".mdb");
        ASSERT_TRUE(dao::createSqliteDatabase(whole, script).ok());
        EXPECT_EQ(dao::checkSqliteSchema(whole, script).state, dao::SchemaState::Complete);
        const std::string part = path("part" + std::to_string(n) + ".mdb");
        // This file has only the first of the script's three tables, so the check must name the
        // other two. The reason gives the names in lower case: tbl;B appears as tbl;b.
        ASSERT_TRUE(dao::createSqliteDatabase(part, "CREATE TABLE tblA (Name VARCHAR(10));").ok());
        const auto check = dao::checkSqliteSchema(part, script);
        EXPECT_EQ(check.state, dao::SchemaState::Incomplete);
        EXPECT_EQ(check.reason, "tables missing: tbl;b, tblc");
    }
}

TEST_F(SqliteDatabaseTest, SavedQueriesAndContainers) {
    auto db = open(engine_, path("source.mdb"));
    // Query names ignore case too. The type, stored as 32, comes back as dbQDelete.
    auto q = db->QueryDefs("QRYDEL");
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(q->Type, dao::dbQDelete);
    // "DELETE tblSource.* FROM" is again the Access form, translated on the way to SQLite; with no
    // WHERE it empties the table.
    ASSERT_TRUE(db->Execute("qryDel").ok());
    EXPECT_EQ((*db->OpenRecordset("tblSource"))->RecordCount(), 0);
    EXPECT_EQ(db->QueryDefs("nope").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db->CreateQueryDef("qryDel", "SELECT 1").errorNumber(), dao::errc::ObjectExists);
    auto reports = db->Containers("Reports");
    ASSERT_TRUE(reports.ok());
    ASSERT_EQ(reports->Documents.size(), 2u);
    // Alpha was inserted after zeta, so the documents are sorted by name and not listed in stored
    // order.
    EXPECT_EQ(reports->Documents[0].Name, "Alpha");
    // Forms has no rows in MSysContainers and yet counts as a container, just an empty one; an
    // unknown name is an error.
    EXPECT_TRUE(db->Containers("Forms")->Documents.empty());
    EXPECT_EQ(db->Containers("Nothing").errorNumber(), dao::errc::ItemNotFound);
}

TEST_F(SqliteDatabaseTest, BadFilesAreRefusedAndLeftAlone) {
    { std::ofstream(path("text.mdb")) << "this is not a database"; }
    EXPECT_EQ(engine_.OpenDatabase(path("text.mdb")).errorNumber(), dao::errc::UnrecognizedFormat);
    EXPECT_EQ(engine_.OpenDatabase(path("absent.mdb")).errorNumber(), dao::errc::FileNotFound);
    // Two opens have failed by now, yet the count is 1: a new failure replaces the errors of the
    // one before.
    EXPECT_EQ(engine_.Errors().count(), 1);
    EXPECT_EQ(dao::createSqliteDatabase(path("text.mdb"), "CREATE TABLE t (a INTEGER);").errorNumber(),
              dao::errc::DatabaseExists);
    std::ifstream in(path("text.mdb"));
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Neither the refused open nor the refused create may have changed a byte of the file.
    EXPECT_EQ(content, "this is not a database");

    // Locked by another connection: refused for writing.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path("source.mdb").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(engine_.OpenDatabase(path("source.mdb")).errorNumber(), dao::errc::CannotOpenFile);
    // The lock has to be gone before the next part, or it would be the cause of the refusal
    // expected there.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Read-only file.
    fs::permissions(path("source.mdb"), fs::perms::owner_read, fs::perm_options::replace);
    // Root may write whatever the permission bits say, so the refusal is expected only where
    // access() confirms that the file cannot be written.
    if (::access(path("source.mdb").c_str(), W_OK) != 0) {
        EXPECT_EQ(engine_.OpenDatabase(path("source.mdb")).errorNumber(), dao::errc::CannotOpenFile);
    }
    // With true as the second argument the file is opened read-only, which has to work whether or
    // not it could be written.
    EXPECT_TRUE(engine_.OpenDatabase(path("source.mdb"), true).ok());
    fs::permissions(path("source.mdb"), fs::perms::owner_all, fs::perm_options::replace);
}

}  // namespace
