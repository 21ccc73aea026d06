// Saved queries: the structured export form and MSysQueries rows rebuilt into SQL, and every query
// of the corpora re-parsed by the shape checker.
#include <gtest/gtest.h>

#include <filesystem>

#include "Corpus.h"
#include "platform/jet/Catalog.h"
#include "platform/jet/ExportQuery.h"
#include "platform/jet/QueryDesign.h"
#include "platform/jet/SqlShapeCheck.h"

using namespace platform::jet;
namespace fs = std::filesystem;

namespace {

struct StructuredCase {
    const char* what;
    const char* exportText;
    int type;
    const char* sql;
};

const StructuredCase kStructured[] = {
    {"joins: nested, two conditions between one pair, a left join",
     "Operation =1\nOption =8\nBegin InputTables\n    Name =\"Events\"\n    Name =\"CompEvents\"\n    Name "
     "=\"Heats\"\n"
     "    Name =\"Sex Sub\"\nEnd\nBegin OutputColumns\n    Expression =\"CompEvents.PIN\"\n    Alias "
     "=\"Sex\"\n"
     "    Expression =\"[Sex Sub].[Sex Sub]\"\nEnd\nBegin Joins\n    LeftTable =\"Events\"\n    RightTable "
     "=\"Heats\"\n"
     "    Expression =\"Events.E_Code = Heats.E_Code\"\n    Flag =1\n    LeftTable =\"Heats\"\n    "
     "RightTable =\"CompEvents\"\n"
     "    Expression =\"Heats.E_Code = CompEvents.E_Code\"\n    Flag =1\n    LeftTable =\"Heats\"\n    "
     "RightTable =\"CompEvents\"\n"
     "    Expression =\"Heats.Heat = CompEvents.Heat\"\n    Flag =1\n    LeftTable =\"Events\"\n    "
     "RightTable =\"Sex Sub\"\n"
     "    Expression =\"Events.Sex = [Sex Sub].Sex\"\n    Flag =2\nEnd\nBegin OrderBy\n    Expression "
     "=\"CompEvents.PIN\"\n"
     "    Flag =1\nEnd\n",
     query_type::Select,
     "SELECT DISTINCTROW CompEvents.PIN, [Sex Sub].[Sex Sub] AS Sex\r\n"
     "FROM ((Events INNER JOIN Heats ON Events.E_Code = Heats.E_Code) INNER JOIN CompEvents ON (Heats.E_Code "
     "= "
     "CompEvents.E_Code) AND (Heats.Heat = CompEvents.Heat)) LEFT JOIN [Sex Sub] ON Events.Sex = [Sex "
     "Sub].Sex\r\n"
     "ORDER BY CompEvents.PIN DESC;\r\n"},
    {"grouping with where, having and a sum",
     "Operation =1\nOption =0\nWhere =\"(((House.Flag)=True))\"\nHaving =\"(((Sum(CompEvents.Points))>0))\"\n"
     "Begin InputTables\n    Name =\"House\"\n    Name =\"CompEvents\"\nEnd\nBegin OutputColumns\n    "
     "Expression =\"House.H_Name\"\n"
     "    Alias =\"Total Points\"\n    Expression =\"Sum(CompEvents.Points)\"\nEnd\nBegin Joins\n    "
     "LeftTable =\"House\"\n"
     "    RightTable =\"CompEvents\"\n    Expression =\"House.H_ID = CompEvents.H_ID\"\n    Flag =3\nEnd\n"
     "Begin Groups\n    Expression =\"House.H_Name\"\n    GroupLevel =0\nEnd\n",
     query_type::Select,
     "SELECT House.H_Name, Sum(CompEvents.Points) AS [Total Points]\r\n"
     "FROM House RIGHT JOIN CompEvents ON House.H_ID = CompEvents.H_ID\r\n"
     "WHERE (((House.Flag)=True))\r\nGROUP BY House.H_Name\r\nHAVING (((Sum(CompEvents.Points))>0));\r\n"},
    {"append query with target fields",
     "Operation =3\nName =\"Archive\"\nOption =0\nBegin InputTables\n    Name =\"Orders\"\nEnd\nBegin "
     "OutputColumns\n"
     "    Name =\"OrderID\"\n    Expression =\"Orders.OrderID\"\n    Name =\"Total\"\n    Alias =\"Expr1\"\n"
     "    Expression =\"[Qty]*[Price]\"\nEnd\n",
     query_type::Append,
     "INSERT INTO Archive ( OrderID, Total )\r\nSELECT Orders.OrderID, [Qty]*[Price] AS Expr1\r\nFROM "
     "Orders;\r\n"},
    {"update query",
     "Operation =4\nOption =8\nWhere =\"(((Competitors.Age) Is Not Null))\"\nBegin InputTables\n    Name "
     "=\"Competitors\"\n"
     "End\nBegin OutputColumns\n    Name =\"Competitors.Age\"\n    Expression "
     "=\"Trim(Str(Val([Age])+1))\"\nEnd\n",
     query_type::Update,
     "UPDATE DISTINCTROW Competitors SET Competitors.Age = Trim(Str(Val([Age])+1))\r\n"
     "WHERE (((Competitors.Age) Is Not Null));\r\n"},
    {"delete query",
     "Operation =5\nOption =0\nWhere =\"(((Orders.Shipped)=True))\"\nBegin InputTables\n    Name "
     "=\"Orders\"\nEnd\n"
     "Begin OutputColumns\n    Expression =\"Orders.*\"\nEnd\n",
     query_type::Delete, "DELETE Orders.*\r\nFROM Orders\r\nWHERE (((Orders.Shipped)=True));\r\n"},
    {"make-table query",
     "Operation =2\nName =\"Order Copy\"\nOption =0\nBegin InputTables\n    Name =\"Orders\"\n    Alias "
     "=\"O\"\nEnd\n"
     "Begin OutputColumns\n    Expression =\"O.OrderID\"\nEnd\n",
     query_type::MakeTable, "SELECT O.OrderID INTO [Order Copy]\r\nFROM Orders AS O;\r\n"},
    {"make-table query into another database",
     "Operation =2\nName =\"tblShipCopy\"\nDatabase =\"C:\\\\data\\\\other.mdb\"\nOption =0\nBegin "
     "InputTables\n    Name =\"Shippers\"\nEnd\nBegin OutputColumns\n    Expression =\"Shippers.*\"\nEnd\n",
     query_type::MakeTable,
     "SELECT Shippers.* INTO tblShipCopy IN 'C:\\data\\other.mdb'\r\nFROM Shippers;\r\n"},
    {"crosstab: value, row heading, column heading",
     "Operation =6\nOption =0\nBegin InputTables\n    Name =\"Points\"\nEnd\nBegin OutputColumns\n    Alias "
     "=\"Event\"\n"
     "    Expression =\"Points.Event\"\n    GroupLevel =2\n    Expression =\"Points.House\"\n    GroupLevel "
     "=1\n"
     "    Alias =\"FirstOfPoints\"\n    Expression =\"First(Points.Points)\"\nEnd\nBegin OrderBy\n"
     "    Expression =\"Points.Event\"\n    Flag =0\nEnd\nBegin Groups\n    Expression =\"Points.Event\"\n   "
     " GroupLevel =2\n"
     "    Expression =\"Points.House\"\n    GroupLevel =1\nEnd\n",
     query_type::Crosstab,
     "TRANSFORM First(Points.Points) AS FirstOfPoints\r\nSELECT Points.Event AS Event\r\nFROM Points\r\n"
     "GROUP BY Points.Event\r\nORDER BY Points.Event\r\nPIVOT Points.House;\r\n"},
    {"parameters, TOP and all fields",
     "Operation =1\nOption =17\nTop =\"10\"\nWhere =\"(((Orders.OrderDate)>=[Start Date]))\"\nBegin "
     "Parameters\n"
     "    Name =\"Start Date\"\n    Flag =8\n    Name =\"Customer\"\n    Flag =10\n    Size =50\nEnd\n"
     "Begin InputTables\n    Name =\"Orders\"\nEnd\n",
     query_type::Select,
     "PARAMETERS [Start Date] DateTime, Customer Text ( 50 );\r\nSELECT TOP 10 *\r\nFROM Orders\r\n"
     "WHERE (((Orders.OrderDate)>=[Start Date]));\r\n"},
};

TEST(QuerySql, StructuredFormGivesExactSql) {
    for (const auto& c : kStructured) {
        vb::CollectingSink sink;
        auto r = parseQueryExport(c.exportText, "q", "q.bas", sink);
        ASSERT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.query.type, c.type) << c.what;
        EXPECT_EQ(r.query.sql, c.sql) << c.what;
        EXPECT_EQ(jettest::checkSqlShape(r.query.sql, r.query.type), "") << c.what;
        EXPECT_EQ(sink.size(), 0u) << c.what;
    }
}

TEST(QuerySql, SqlLineWinsAndGivesTheType) {
    vb::CollectingSink sink;
    auto r = parseQueryExport(
        "dbMemo \"SQL\" =\"SELECT A FROM T\\015\\012UNION SELECT B FROM \"\n    \"U;\\015\\012\"\n"
        "dbMemo \"Connect\" =\"\"\n",
        "u", "u.bas", sink);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.query.sql, "SELECT A FROM T\r\nUNION SELECT B FROM U;\r\n");
    EXPECT_EQ(r.query.type, query_type::Union);
    EXPECT_EQ(queryTypeOfSql("PARAMETERS [x] Long;\r\nDELETE * FROM T WHERE a=[x];"), query_type::Delete);
    EXPECT_EQ(queryTypeOfSql("SELECT a INTO b FROM c"), query_type::MakeTable);
    EXPECT_EQ(queryTypeOfSql("SELECT [union] FROM c WHERE x='UNION'"), query_type::Select);
}

// Binary values (`name = Begin`, hex lines, `End`) are read wherever they stand: at the top, in a
// column block, in a block inside a column block; the query around them is read as if they were not there.
TEST(QuerySql, BinaryValuesAtAnyDepthAreReadNotSkipped) {
    const std::string guid = "dbBinary \"GUID\" = Begin\n    0x00112233445566778899aabbccddeeff\nEnd\n";
    const std::string sqlLines =
        "dbMemo \"SQL\" =\"SELECT ID, Qty FROM tblOrder;\\015\\012\"\ndbMemo \"Connect\" =\"\"\n"
        "dbBoolean \"ReturnsRecords\" =\"-1\"\n";
    const struct {
        const char* what;
        std::string text;
        const char* sql;
    } cases[] = {
        {"top level, between two properties", sqlLines + guid + "dbBoolean \"FilterOnLoad\" =\"0\"\n",
         "SELECT ID, Qty FROM tblOrder;\r\n"},
        {"in a column block, two hex lines with a comma",
         sqlLines + "Begin\n    Begin\n        dbText \"Name\" =\"ID\"\n        dbBinary \"GUID\" = Begin\n"
                    "            0x0011 ,\n            0xAABB\n        End\n    End\nEnd\n",
         "SELECT ID, Qty FROM tblOrder;\r\n"},
        {"in the structured form, beside the tables",
         "Operation =1\nOption =0\nBegin InputTables\n    Name =\"tblOrder\"\n    dbBinary \"GUID\" = Begin\n"
         "        0x01\n    End\nEnd\nBegin OutputColumns\n    Expression =\"tblOrder.ID\"\nEnd\n" +
             guid,
         "SELECT tblOrder.ID\r\nFROM tblOrder;\r\n"},
    };
    for (const auto& c : cases) {
        vb::CollectingSink sink;
        auto r = parseQueryExport(c.text, "qryOrders", "queries/qryOrders.bas", sink);
        ASSERT_TRUE(r.ok) << c.what;
        EXPECT_EQ(r.query.sql, c.sql) << c.what;
        EXPECT_EQ(r.query.type, query_type::Select) << c.what;
        for (const auto& d : sink.items()) ADD_FAILURE() << c.what << ": " << vb::formatDiagnostic(d);
    }
}

struct RowsCase {
    const char* what;
    std::vector<QueryRow> rows;
    int type;
    const char* sql;
};

TEST(QuerySql, MSysQueriesRowsGiveExactSql) {
    const RowsCase cases[] = {
        {"union of two selects, without ALL",
         {{1, "", "", "", 9},
          {3, "", "", "", 2},
          {5, "", "X7YZ_____1", "SELECT A FROM T", 0},
          {5, "", "X7YZ_____2", "SELECT B FROM U;\r\n", 0},
          {11, "", "", "A", 0}},
         query_type::Union,
         "SELECT A FROM T\r\nUNION SELECT B FROM U\r\nORDER BY A;\r\n"},
        {"union ALL",
         {{1, "", "", "", 9},
          {3, "", "", "", 0},
          {5, "", "X7YZ_____1", "SELECT A FROM T", 0},
          {5, "", "X7YZ_____2", "SELECT B FROM U", 0}},
         query_type::Union,
         "SELECT A FROM T\r\nUNION ALL SELECT B FROM U;\r\n"},
        {"select with join, grouping, having, descending order and a parameter",
         {{0, "", "", "", 0},
          {1, "", "", "", 1},
          {2, "Min Total", "", "", 7},
          {3, "", "", "", 0},
          {5, "Orders", "", "", 0},
          {5, "Customers", "C", "", 0},
          {6, "", "", "C.Name", 0},
          {6, "Total", "", "Sum(Orders.Amount)", 0},
          {7, "C", "Orders", "C.ID = Orders.CustID", 2},
          {9, "", "", "C.Name", 0},
          {10, "", "", "(((Sum(Orders.Amount))>[Min Total]))", 0},
          {11, "D", "", "Sum(Orders.Amount)", 0},
          {255, "", "", "", 0}},
         query_type::Select,
         "PARAMETERS [Min Total] IEEEDouble;\r\nSELECT C.Name, Sum(Orders.Amount) AS Total\r\n"
         "FROM Customers AS C LEFT JOIN Orders ON C.ID = Orders.CustID\r\nGROUP BY C.Name\r\n"
         "HAVING (((Sum(Orders.Amount))>[Min Total]))\r\nORDER BY Sum(Orders.Amount) DESC;\r\n"},
        {"append with target fields and a target database",
         {{1, "Archive", "C:\\Data\\Old.mdb", "", 3},
          {5, "Orders", "", "", 0},
          {6, "", "OrderID", "Orders.ID", 0}},
         query_type::Append,
         "INSERT INTO Archive IN 'C:\\Data\\Old.mdb' ( OrderID )\r\nSELECT Orders.ID\r\nFROM Orders;\r\n"},
        {"crosstab flags",
         {{1, "", "", "", 6},
          {5, "P", "", "", 0},
          {6, "", "", "P.Row", 2},
          {6, "", "", "P.Col", 1},
          {6, "Val", "", "Sum(P.X)", 0},
          {9, "", "", "P.Row", 2},
          {9, "", "", "P.Col", 1}},
         query_type::Crosstab,
         "TRANSFORM Sum(P.X) AS Val\r\nSELECT P.Row\r\nFROM P\r\nGROUP BY P.Row\r\nPIVOT P.Col;\r\n"},
        {"delete with owner access",
         {{1, "", "", "", 5}, {3, "", "", "", 4}, {5, "T", "", "", 0}, {8, "", "", "T.A=1", 0}},
         query_type::Delete,
         "DELETE *\r\nFROM T\r\nWHERE T.A=1\r\nWITH OWNERACCESS OPTION;\r\n"},
        {"pass-through keeps its text",
         {{1, "ODBC;DSN=x", "", "exec sp_who", 8}},
         query_type::PassThrough,
         "exec sp_who"},
    };
    for (const auto& c : cases) {
        QueryDesign d = designFromRows(c.rows);
        EXPECT_EQ(queryTypeOf(d.operation), c.type) << c.what;
        EXPECT_EQ(buildQuerySql(d), c.sql) << c.what;
        if (c.type != query_type::PassThrough) {
            EXPECT_EQ(jettest::checkSqlShape(buildQuerySql(d), c.type), "") << c.what;
        }
    }
}

TEST(QuerySql, BrokenQueryFilesAreReportedWithLine) {
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"Operation =1\nWhere =\"(((A)=1)\n", 2},
        {"Operation =1\nBegin InputTables\n    Name =\"T\"\n", 3},
        {"Operation =1\nEnd\n", 2},
        {"dbBoolean \"ReturnsRecords\" =\"-1\"\n", 1},
        {"Operation =42\n", 1},
        {"garbage line\n", 1},
        {"Operation =1\ndbBinary \"GUID\" = Begin\n    0x0011\n", 2},
        {"Operation =1\ndbBinary \"GUID\" = Begin\n    0x0011\n    0xzz\nEnd\n", 4},
    };
    for (const auto& c : cases) {
        vb::CollectingSink sink;
        auto r = parseQueryExport(c.text, "Broken", "queries/Broken.bas", sink);
        EXPECT_FALSE(r.ok) << c.text;
        ASSERT_EQ(sink.size(), 1u) << c.text;
        EXPECT_EQ(sink.items()[0].file, "queries/Broken.bas");
        EXPECT_EQ(sink.items()[0].line, c.line) << c.text;
    }
}

#ifdef PV_CORPUS_DIR
TEST(QueryCorpus, EverySportsadminQueryReparses) {
    std::string dir = std::string(PV_CORPUS_DIR) + "/sportsadmin/Source";
    PV_NEED_CORPUS(dir);
    vb::CollectingSink sink;
    auto cat = openCatalog(dir, {}, sink);
    ASSERT_TRUE(cat);
    const auto& queries = (*cat)->queries();
    EXPECT_EQ(queries.size(), 100u);
    int actions = 0, crosstabs = 0, unions = 0;
    for (const auto& q : queries) {
        EXPECT_EQ(jettest::checkSqlShape(q.sql, q.type), "") << q.name << "\n" << q.sql;
        actions += q.type == query_type::Append || q.type == query_type::Update;
        crosstabs += q.type == query_type::Crosstab;
        unions += q.type == query_type::Union;
    }
    EXPECT_EQ(actions, 9);
    EXPECT_EQ(crosstabs, 3);
    EXPECT_EQ(unions, 1);
    for (const auto& d : sink.items()) ADD_FAILURE() << vb::formatDiagnostic(d);
}

TEST(QueryCorpus, StringsMdbQueriesReparse) {
    std::string mdb = std::string(PV_CORPUS_DIR) + "/strings/Strings.mdb";
    PV_NEED_CORPUS(mdb);
    vb::CollectingSink sink;
    auto cat = openCatalog(mdb, {}, sink);
    ASSERT_TRUE(cat);
    for (const auto& q : (*cat)->queries()) EXPECT_EQ(jettest::checkSqlShape(q.sql, q.type), "") << q.name;
}
#endif

}  // namespace
