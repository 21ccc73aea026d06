// The catalog readers: table definitions, an export folder (code page, properties, containers,
// broken files), the .mdb of the corpus, finding the export folder, and bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Corpus.h"
#include "platform/jet/Catalog.h"
#include "platform/jet/TableDefSql.h"

using namespace platform::jet;
namespace fs = std::filesystem;

namespace {

class TempDir {
public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("pv_jet_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path operator/(const std::string& s) const { return path_ / s; }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

TEST(TableDefSql, FieldTypesAndSizes) {
    vb::CollectingSink sink;
    auto t = parseCreateTable(
        "CREATE TABLE [Order Lines] (\r\n  [ID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  "
        "NOT NULL ,\r\n"
        "  [Name] VARCHAR (50) NOT NULL,\r\n  [Shipped] BIT ,\r\n  [Qty] SHORT ,\r\n  [Code] BYTE ,\r\n  "
        "[Total] LONG ,\r\n"
        "  [Price] CURRENCY ,\r\n  [Weight] SINGLE ,\r\n  [Rate] DOUBLE ,\r\n  [Ordered] DATETIME ,\r\n  "
        "[Notes] LONGTEXT ,\r\n"
        "  [Photo] LONGBINARY ,\r\n  [Key] GUID ,\r\n  [Odd] WIBBLE ,\r\n   CONSTRAINT \r\n)\r\n",
        "tbldef/Order Lines.sql", sink);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name, "Order Lines");
    struct Want {
        const char* name;
        int type, size;
    } want[] = {
        {"ID", dao_type::Long, 4},        {"Name", dao_type::Text, 50},    {"Shipped", dao_type::Boolean, 1},
        {"Qty", dao_type::Integer, 2},    {"Code", dao_type::Byte, 1},     {"Total", dao_type::Long, 4},
        {"Price", dao_type::Currency, 8}, {"Weight", dao_type::Single, 4}, {"Rate", dao_type::Double, 8},
        {"Ordered", dao_type::Date, 8},   {"Notes", dao_type::Memo, 0},    {"Photo", dao_type::LongBinary, 0},
        {"Key", dao_type::GUID, 16},      {"Odd", dao_type::Text, 255}};
    ASSERT_EQ(t->fields.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(t->fields[i].name, want[i].name);
        EXPECT_EQ(t->fields[i].type, want[i].type) << want[i].name;
        EXPECT_EQ(t->fields[i].size, want[i].size) << want[i].name;
    }
    EXPECT_EQ(t->primaryKey, std::vector<std::string>{"ID"});
    EXPECT_TRUE(t->fields[0].autoIncrement);
    EXPECT_TRUE(t->fields[1].required);
    EXPECT_FALSE(t->fields[2].required);
    ASSERT_EQ(sink.size(), 1u);  // the unknown type
    EXPECT_EQ(sink.items()[0].line, 15);

    auto composite = parseCreateTable(
        "CREATE TABLE Lines (\r\n  [OrderID] LONG,\r\n  [LineNo] SHORT,\r\n"
        "  CONSTRAINT [PrimaryKey] PRIMARY KEY ([OrderID], [LineNo])\r\n)\r\n",
        "tbldef/Lines.sql", sink);
    ASSERT_TRUE(composite);
    EXPECT_EQ(composite->name, "Lines");
    EXPECT_EQ(composite->fields.size(), 2u);
    EXPECT_EQ(composite->primaryKey, (std::vector<std::string>{"OrderID", "LineNo"}));

    vb::CollectingSink bad;
    EXPECT_FALSE(parseCreateTable("DROP TABLE x", "tbldef/x.sql", bad));
    EXPECT_EQ(bad.size(), 1u);
}

TEST(ExportCatalog, CodePageNamesPropertiesContainersAndBrokenFiles) {
    TempDir dir;
    fs::path root = dir / "Shop.src";
    // "Клиенты" (customers) in UTF-8 as file names and file text; CP1251 bytes in the catalog.
    const std::string cyrUtf8 = "\xD0\x9A\xD0\xBB\xD0\xB8\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B";
    const std::string cyr1251 = "\xCA\xEB\xE8\xE5\xED\xF2\xFB";
    writeFile(
        root / "tbldef" / (cyrUtf8 + ".sql"),
        "CREATE TABLE [" + cyrUtf8 + "] (\r\n  [ID] LONG ,\r\n  [" + cyrUtf8 + "] VARCHAR (40)\r\n)\r\n");
    writeFile(root / "tables" / "Lookup.txt",
              "\xEF\xBB\xBF"
              "Code\tText\r\n1\tOne\r\n");
    writeFile(root / "queries" / ("q" + cyrUtf8 + ".bas"),
              "\xEF\xBB\xBFOperation =1\r\nOption =0\r\nBegin InputTables\r\n    Name =\"" + cyrUtf8 +
                  "\"\r\nEnd\r\nBegin OutputColumns\r\n    Expression =\"[" + cyrUtf8 + "].ID\"\r\nEnd\r\n");
    writeFile(root / "queries" / "Broken.bas", "Operation =1\r\nBegin InputTables\r\n    Name =\"T\"\r\n");
    writeFile(
        root / "dbs-properties.json",
        "{\"Info\":{\"Class\":\"clsDbProperty\"},\"Items\":{\"StartUpForm\":{\"Value\":\"Form.frmMain\","
        "\"Type\":10},"
        "\"AppTitle\":{\"Value\":\"Shop\",\"Type\":10},\"AllowBypassKey\":{\"Value\":true,\"Type\":1}}}");
    writeFile(root / "forms" / "frmMain.bas", "Version =20\r\n");
    writeFile(root / "reports" / "rptOrders.bas", "Version =20\r\n");
    writeFile(root / "reports" / "rptOrders.pv", "x");
    writeFile(root / "macros" / "AutoExec.bas", "Version =196611\r\n");
    writeFile(root / "modules" / "basMain.bas", "Option Compare Database\r\n");

    CatalogOptions o;
    o.codePage = "1251";  // a number names the Windows code page
    auto loc = locateSource(root.string(), o);
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->kind, SourceKind::ExportFolder);
    EXPECT_EQ(loc->databaseName, "Shop.mdb");

    vb::CollectingSink sink;
    auto cat = openCatalog(root.string(), o, sink);
    ASSERT_TRUE(cat);
    const Catalog& c = **cat;
    ASSERT_EQ(c.tables().size(), 2u);
    EXPECT_EQ(c.tables()[0].name, "Lookup");
    EXPECT_EQ(c.tables()[0].fields.size(), 2u);
    EXPECT_EQ(c.tables()[1].name, cyr1251);
    EXPECT_EQ(c.tables()[1].fields[1].name, cyr1251);
    ASSERT_EQ(c.queries().size(), 1u);
    EXPECT_EQ(c.queries()[0].name, "q" + cyr1251);
    EXPECT_EQ(c.queries()[0].sql, "SELECT [" + cyr1251 + "].ID\r\nFROM " + cyr1251 + ";\r\n");
    EXPECT_EQ(c.property("StartupForm").value_or("?"), "frmMain");
    EXPECT_EQ(c.property("AllowBypassKey").value_or("?"), "True");
    EXPECT_EQ(c.property("Nope").errorNumber(), vb::err::ItemNotFound);
    auto docs = [&](const char* name) { return (*c.container(name))->documents; };
    EXPECT_EQ(docs("Forms"), std::vector<std::string>{"frmMain"});
    EXPECT_EQ(docs("Reports"), std::vector<std::string>{"rptOrders"});
    EXPECT_EQ(docs("Scripts"), std::vector<std::string>{"AutoExec"});
    EXPECT_EQ(docs("Modules"), std::vector<std::string>{"basMain"});
    ASSERT_EQ(sink.size(), 1u);
    EXPECT_NE(sink.items()[0].file.find("Broken.bas"), std::string::npos);
    EXPECT_EQ(sink.items()[0].line, 3);
}

TEST(ExportCatalog, QuerySqlBesideItsDesignIsReadQuietly) {
    // Newer version-control tools write queries/Name.bas and its SQL as queries/Name.sql.
    TempDir dir;
    fs::path root = dir / "Tool.src";
    writeFile(root / "forms" / "frmMain.bas", "Version =20\r\n");
    writeFile(root / "queries" / "qOrders.bas",
              "Operation =1\r\nOption =0\r\nBegin InputTables\r\n    Name =\"Orders\"\r\nEnd\r\n"
              "Begin OutputColumns\r\n    Expression =\"Orders.ID\"\r\nEnd\r\n");
    writeFile(root / "queries" / "qOrders.sql", "SELECT Orders.ID\r\nFROM Orders;\r\n");
    writeFile(root / "queries" / "qAlone.sql", "SELECT * FROM Orders WHERE ID > 1;\r\n");
    vb::CollectingSink sink;
    auto cat = openCatalog(root.string(), CatalogOptions{}, sink);
    ASSERT_TRUE(cat);
    const auto& q = (*cat)->queries();
    ASSERT_EQ(q.size(), 2u);
    EXPECT_EQ(q[0].name, "qAlone");
    EXPECT_EQ(q[0].sql, "SELECT * FROM Orders WHERE ID > 1;");
    EXPECT_EQ(q[1].name, "qOrders");
    EXPECT_EQ(sink.size(), 0u);
}

TEST(SourceLocation, DatabaseNameAndExportFolderBesideTheFile) {
    TempDir dir;
    fs::create_directories(dir / "Orders.mdb.src");
    fs::create_directories(dir / "Plain");
    CatalogOptions o;
    EXPECT_EQ(locateSource((dir / "Orders.mdb.src").string(), o)->databaseName, "Orders.mdb");
    EXPECT_EQ(locateSource((dir / "Plain").string(), o)->databaseName, "Plain.mdb");
    // The project is named after the database: the one database file in the folder, else for a
    // folder called "Source" the folder that holds it.
    fs::create_directories(dir / "Tracker" / "Source" / "forms");
    EXPECT_EQ(locateSource((dir / "Tracker" / "Source").string(), o)->databaseName, "Tracker.mdb");
    writeFile(dir / "Beside" / "Stock.mdb", "x");
    EXPECT_EQ(locateSource((dir / "Beside").string(), o)->databaseName, "Stock.mdb");
    o.dbName = "Named";
    EXPECT_EQ(locateSource((dir / "Plain").string(), o)->databaseName, "Named.mdb");
    EXPECT_EQ(locateSource((dir / "Beside").string(), o)->databaseName, "Named.mdb");

    // An .adp gives no tables: its catalog comes from the export folder named after it.
    writeFile(dir / "App.adp", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(64, '\0'));
    writeFile(dir / "App" / "queries" / "Q.bas", "dbMemo \"SQL\" =\"SELECT 1 FROM T;\"\r\n");
    vb::CollectingSink sink;
    auto cat = openCatalog((dir / "App.adp").string(), {}, sink);
    ASSERT_TRUE(cat);
    EXPECT_EQ((*cat)->kind(), SourceKind::Adp);
    EXPECT_EQ((*cat)->queries().size(), 1u);
}

TEST(MdbCatalog, BadFilesGiveErrorsNamingTheFile) {
    TempDir dir;
    vb::CollectingSink sink;
    std::string missing = (dir / "Missing.mdb").string();
    auto r = openCatalog(missing, {}, sink);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.errorNumber(), vb::err::CannotOpenDatabase);
    ASSERT_GE(sink.size(), 1u);
    EXPECT_EQ(sink.items()[0].file, missing);

    for (const std::string& junk :
         {std::string(), std::string("Standard Jet DB garbage"),
          std::string("\0\1\0\0Standard Jet DB\0", 20) + std::string(5000, '\x7f')}) {
        std::string bad = (dir / "Bad.mdb").string();
        writeFile(bad, junk);
        vb::CollectingSink s2;
        auto r2 = openMdbCatalog(bad, {}, s2);
        EXPECT_FALSE(r2);
        ASSERT_GE(s2.size(), 1u);
        EXPECT_EQ(s2.items()[0].file, bad);
    }
    // With an export folder beside it, the catalog comes from there.
    writeFile(dir / "Bad" / "tbldef" / "T.sql", "CREATE TABLE [T] (\r\n  [A] LONG\r\n)\r\n");
    vb::CollectingSink s3;
    auto r3 = openCatalog((dir / "Bad.mdb").string(), {}, s3);
    ASSERT_TRUE(r3);
    EXPECT_EQ((*r3)->tables().size(), 1u);
    // The catalog says which database it stands in for, and why.
    EXPECT_EQ((*r3)->unreadDatabase(), (dir / "Bad.mdb").string());
    EXPECT_EQ((*r3)->unreadDatabaseCause(), "not an Access database: no Jet or ACE file header");
}

#ifdef PV_CORPUS_DIR
TEST(MdbCatalog, StringsMdb) {
    std::string mdb = std::string(PV_CORPUS_DIR) + "/strings/Strings.mdb";
    PV_NEED_CORPUS(mdb);
    CatalogOptions o;
    o.codePage = "CP1251";
    auto loc = locateSource(mdb, o);
    ASSERT_TRUE(loc);
    EXPECT_EQ(loc->kind, SourceKind::Mdb);
    EXPECT_EQ(fs::path(loc->exportFolder), fs::path(mdb).parent_path());
    EXPECT_EQ(loc->databaseName, "Strings.mdb");
    vb::CollectingSink sink;
    auto cat = openCatalog(mdb, o, sink);
    ASSERT_TRUE(cat);
    const Catalog& c = **cat;
    EXPECT_EQ(c.kind(), SourceKind::Mdb);
    EXPECT_EQ((*c.container("Forms"))->documents.size(), 12u);
    EXPECT_EQ((*c.container("Scripts"))->documents.size(), 10u);
    EXPECT_EQ((*c.container("Modules"))->documents.size(), 7u);
    EXPECT_EQ((*c.container("Reports"))->documents.size(), 0u);
    EXPECT_EQ((*c.container("Forms"))->documents.back(), "~RunMe");
    EXPECT_EQ(c.property("StartupForm").value_or("?"), "~RunMe");
    // Only system tables, with their fields' DAO types.
    for (const auto& t : c.tables()) EXPECT_TRUE(t.system) << t.name;
    auto objects = c.table("MSysObjects");
    ASSERT_TRUE(objects);
    EXPECT_EQ((*objects)->fields[2].name, "Name");
    EXPECT_EQ((*objects)->fields[2].type, dao_type::Text);
    EXPECT_EQ((*objects)->fields[2].size, 255);
    EXPECT_EQ((*objects)->fields[3].type, dao_type::Integer);
    EXPECT_EQ((*objects)->primaryKey, std::vector<std::string>{"Id"});
    EXPECT_EQ(sink.size(), 0u);
    EXPECT_EQ(c.unreadDatabaseCause(), "");
}

// Cut where a page ends, or with a table's data page zeroed, the file opens in mdbtools but lacks
// what its catalog names: it is not read as a database.
TEST(MdbCatalog, StringsMdbDamagedAtAPageIsNotRead) {
    std::string mdb = std::string(PV_CORPUS_DIR) + "/strings/Strings.mdb";
    PV_NEED_CORPUS(mdb);
    std::ifstream in(mdb, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string zeroed = whole;
    zeroed.replace(5 * 4096, 4096, std::string(4096, '\0'));
    TempDir dir;
    const struct {
        std::string bytes;
        const char* cause;
    } cases[] = {
        {whole.substr(0, 65536), "the database is damaged (cut short)"},
        {whole.substr(0, whole.size() - 4096), "the database is damaged (cut short)"},
        {zeroed, "the database is damaged (a page of a table is overwritten)"},
    };
    for (const auto& c : cases) {
        const std::string file = (dir / "Damaged.mdb").string();
        writeFile(file, c.bytes);
        vb::CollectingSink sink;
        auto r = openMdbCatalog(file, {}, sink);
        ASSERT_FALSE(r) << c.cause;
        EXPECT_EQ(r.error().description, c.cause);
        ASSERT_EQ(sink.size(), 1u) << c.cause;
        EXPECT_EQ(sink.items()[0].message, c.cause);
    }
}
#endif

}  // namespace
