/*
 * Tests how the columns of a SELECT are worked out from its SQL text, and how a DAO-style database
 * built on a fake catalog answers lookups, edits and property changes. The resolver learns about
 * tables and queries through a callback, which the first test backs with the database itself. The
 * remaining tests call the database directly, each on a new instance, so edits in one cannot reach
 * another. Within the last test order matters, because the expected script reflects the creations
 * and deletions before it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FakeCatalog.h"
#include "platform/dao/SelectListResolver.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "platform/fs/FileSystem.h"

namespace dao = platform::dao;

namespace {

// Flattens a result into one string, so a single comparison covers both success and failure: two
// fields give "CustomerID:10/5 Name:10/40", a failure gives "error 3131".
std::string describe(const dao::Result<std::vector<dao::Field>>& r) {
    if (!r) return "error " + std::to_string(r.error().number);
    std::string out;
    for (const dao::Field& f : *r)
        out +=
            (out.empty() ? "" : " ") + f.Name + ":" + std::to_string(f.Type) + "/" + std::to_string(f.Size);
    return out;
}

TEST(SelectListResolver, ListsJoinsAliasesAndUnions) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", pvtest::shopCatalog());
    // Tables are tried before queries. A name that is neither becomes an error, which the case
    // reading from t expects as 3078.
    const auto sources = [&](std::string_view n) -> dao::Result<std::vector<dao::Field>> {
        if (auto t = db.TableDefs(n)) return t->Fields;
        if (auto q = db.QueryDefs(n)) {
            // Passes on the query's own error; returning its Fields here would hide why they are
            // unknown.
            if (!q->fieldsKnown()) return q->FieldsError;
            return q->Fields;
        }
        return dao::daoError(dao::errc::InputTableNotFound, n);
    };
    struct Case {
        const char* sql;
        const char* fields;
    };
    // Computed columns are expected as 10/255 whatever their operands: Placed is 8/8, yet Placed +
    // 1 gives Later:10/255. Year(Placed) has no alias and is named Expr1000. A UNION takes its
    // names from the first SELECT, hence Buyer.
    const Case cases[] = {
        {"SELECT * FROM Customers", "CustomerID:10/5 Name:10/40"},
        {"select c.*, o.OrderID from Customers c, Orders o", "CustomerID:10/5 Name:10/40 OrderID:4/4"},
        {"SELECT [Name], Orders.Placed FROM Orders INNER JOIN Customers ON Orders.Customer = "
         "Customers.CustomerID",
         "Name:10/40 Placed:8/8"},
        {"SELECT DISTINCT TOP 5 OrderID AS ID, Placed + 1 AS Later, Year(Placed) FROM Orders ORDER BY "
         "OrderID",
         "ID:4/4 Later:10/255 Expr1000:10/255"},
        {"SELECT a.Name FROM (Customers AS a LEFT JOIN Orders AS b ON a.CustomerID = b.Customer) WHERE "
         "b.OrderID Is Null",
         "Name:10/40"},
        {"SELECT Buyer FROM qryOrders UNION SELECT Name FROM Customers", "Buyer:10/40"},
        {"PARAMETERS [Which] Long; SELECT Customer FROM Orders WHERE OrderID = [Which];", "Customer:10/40"},
        {"SELECT q.* FROM (SELECT OrderID FROM Orders) AS q", "OrderID:4/4"},
        {"SELECT a, b AS c FROM t", "error 3078"},
        {"SELECT Name FROM", "error 3131"},
        {"SELECT [Name FROM Customers", "error 3075"},
        {"TRANSFORM Count(*) SELECT Name FROM Customers PIVOT Name", "error 3251"},
        {"UPDATE Orders SET Placed = Now()", "error 3131"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(dao::resolveSelectFields(c.sql, sources)), c.fields) << c.sql;
}

TEST(WorkingCopyDatabase, QueryDefsCarryTypeSqlAndFields) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", pvtest::shopCatalog());
    auto q = db.QueryDefs("QRYORDERS");
    ASSERT_TRUE(q.ok());
    EXPECT_EQ(q->Type, dao::dbQSelect);
    ASSERT_TRUE(q->fieldsKnown());
    EXPECT_EQ(q->field(1)->Name, "Buyer");
    EXPECT_EQ(q->field("buyer")->Size, 40);
    // Indexes start at 0, so with two fields 2 is the first one out of range.
    EXPECT_EQ(q->field(2).errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db.QueryDefs("qryDeleteOld")->Type, dao::dbQDelete);
    EXPECT_EQ(db.QueryDefs("nope").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db.TableDefs("orders")->Fields.size(), 3u);
    EXPECT_EQ(db.Containers("forms")->Documents.size(), 2u);
    EXPECT_EQ(db.Containers("Macros").errorNumber(), dao::errc::ItemNotFound);
    // Orders does exist, as the lookup above shows, so this error is about the operation and not
    // the name.
    EXPECT_EQ(db.OpenRecordset("Orders", dao::dbOpenDynaset, 0).errorNumber(),
              dao::errc::OperationNotSupported);
}

TEST(WorkingCopyDatabase, UnreadableAndCircularQueriesFailTheirFieldsOnly) {
    auto catalog = pvtest::shopCatalog();
    // Each star needs the other query's columns, so resolving must detect the cycle to end at all.
    catalog->query("qryLoopA", "SELECT * FROM qryLoopB").query("qryLoopB", "SELECT * FROM qryLoopA");
    catalog->query("qryBroken", "SELECT ((( FROM");
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", catalog);
    auto loop = db.QueryDefs("qryLoopA");
    ASSERT_TRUE(loop.ok());
    EXPECT_FALSE(loop->fieldsKnown());
    EXPECT_EQ(loop->field(0).errorNumber(), 3103);
    auto broken = db.QueryDefs("qryBroken");
    ASSERT_TRUE(broken.ok());
    EXPECT_FALSE(broken->field(0).ok());
    // Three queries added here plus two from the shop catalog; the unresolvable ones still count.
    EXPECT_EQ(db.QueryDefs().size(), 5u);
}

TEST(WorkingCopyDatabase, WritesHoldForTheRunAndKeptQueriesAreWritten) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", pvtest::shopCatalog());
    EXPECT_EQ(db.CreateQueryDef("qryOrders", "SELECT 1").errorNumber(), dao::errc::ObjectExists);
    // Orders is a table: queries and tables share one set of names.
    EXPECT_EQ(db.CreateQueryDef("Orders", "SELECT 1").errorNumber(), dao::errc::ObjectExists);
    ASSERT_TRUE(db.CreateQueryDef("zelkoPORTA", "SELECT * FROM Orders").ok());
    auto made = db.CreateQueryDef(
        "qrydatOrders",
        "Select * from [Orders] INNER JOIN [Customers] ON [Orders].[Customer] = [Customers].[CustomerID]");
    ASSERT_TRUE(made.ok());
    // The star spans both joined tables: three fields from Orders and two from Customers.
    EXPECT_EQ(made->Fields.size(), 5u);
    ASSERT_TRUE(db.DeleteQueryDef("zelkoPORTA").ok());
    EXPECT_EQ(db.DeleteQueryDef("zelkoPORTA").errorNumber(), dao::errc::ItemNotFound);

    EXPECT_EQ(db.Properties("StartupForm")->str(), "frmMain");
    ASSERT_TRUE(db.SetProperty("startupform", vb::Variant("(none)")).ok());
    EXPECT_EQ(db.Properties("StartupForm")->str(), "(none)");
    EXPECT_EQ(db.SetProperty("AppTitle", vb::Variant("x")).errorNumber(), dao::errc::PropertyNotFound);

    // Only the query created and not deleted appears: neither the catalog's qryOrders nor
    // zelkoPORTA. The closing semicolon is added, since the SQL passed in had none.
    EXPECT_EQ(
        db.KeptQueriesScript(),
        "-- Query: qrydatOrders\r\nSelect * from [Orders] INNER JOIN [Customers] ON [Orders].[Customer] = "
        "[Customers].[CustomerID];\r\n\r\n");
    // The process id keeps simultaneous runs apart.
    const auto out = std::filesystem::temp_directory_path() / ("pv_wc_" + std::to_string(::getpid()));
    std::filesystem::remove_all(out);
    platform::fs::FileSystem files;
    ASSERT_TRUE(files.addMount({"C:\\Out\\", out}).ok());
    vb::CollectingSink sink;
    ASSERT_TRUE(dao::WriteKeptQueries(db, files, "C:\\Out\\Shop_queries.sql", &sink).ok());
    // The test never flushes, so WriteKeptQueries itself must bring the file to the host.
    EXPECT_TRUE(std::filesystem::exists(out / "Shop_queries.sql"));
    EXPECT_EQ(sink.size(), 1u);
    std::filesystem::remove_all(out);
}

}  // namespace
