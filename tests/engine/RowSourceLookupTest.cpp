#include <gtest/gtest.h>

#include "engine/RowSourceLookup.h"
#include "engine/SubformQueries.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "platform/dao/FakeCatalog.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "vb/Diagnostics.h"

namespace dao = platform::dao;
namespace pa = platform::access;

namespace {

std::shared_ptr<pvtest::FakeCatalog> catalog() {
    auto c = pvtest::shopCatalog();
    c->table("t", {{"a", 4, 4}, {"b", 10, 50}});
    c->table("Order Details", {{"OrderID", 4, 4}, {"Qty", 3, 2}, {"Customer", 10, 40}});
    c->query("qryUnreadable", "SELECT [x FROM t");
    return c;
}

TEST(GetSourceFieldName, SqlQueriesAndTables) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", catalog());
    vb::CollectingSink sink;
    struct Case {
        const char* source;
        int index;
        const char* name;
    };
    const Case cases[] = {
        {"SELECT a, b AS c FROM t", 1, "c"},
        {"SELECT a, b AS c FROM t", 0, "a"},
        {"SELECT a, b AS c FROM t", 2, ""},
        {"SELECT * FROM t", 1, "b"},
        {"t", 0, "a"},
        {"qryOrders", 1, "Buyer"},
        {" SELECT a FROM t", 0, ""},  // not taken as SQL: no query or table of that name
        {"nothing", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::GetSourceFieldName(db, c.source, static_cast<std::int16_t>(c.index), &sink), c.name)
            << c.source;
        EXPECT_EQ(db.QueryDefs(engine::kTempQueryName).errorNumber(), dao::errc::ItemNotFound) << c.source;
    }
    EXPECT_EQ(sink.size(), 0u);
}

TEST(GetSourceFieldName, LeftoverTemporaryQueryAndUnreadableSql) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", catalog());
    vb::CollectingSink sink;
    ASSERT_TRUE(db.CreateQueryDef(engine::kTempQueryName, "SELECT * FROM Orders").ok());
    EXPECT_EQ(engine::GetSourceFieldName(db, "SELECT b FROM t", 0, &sink), "b");
    EXPECT_EQ(db.QueryDefs(engine::kTempQueryName).errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(engine::GetSourceFieldName(db, "SELECT a FROM missing", 0, &sink), "");
    EXPECT_EQ(engine::GetSourceFieldName(db, "qryUnreadable", 0, &sink), "");
    EXPECT_EQ(sink.size(), 2u);
    EXPECT_EQ(db.QueryDefs(engine::kTempQueryName).errorNumber(), dao::errc::ItemNotFound);
    // The warning names the form and the list whose row source it is.
    EXPECT_EQ(
        engine::GetSourceFieldName(db, "SELECT a FROM missing", 0, &sink, {"frmOrders", "list \"cboX\": "}),
        "");
    ASSERT_EQ(sink.size(), 3u);
    EXPECT_EQ(sink.items().back().file, "frmOrders");
    EXPECT_EQ(
        sink.items().back().message.rfind("list \"cboX\": the row source \"SELECT a FROM missing\" cannot "
                                          "be read",
                                          0),
        0u)
        << sink.items().back().message;
}

const char* kForm =
    "Version =20\r\nBegin Form\r\n    RecordSource =\"Orders\"\r\n    Begin\r\n        Begin Section\r\n"
    "            Name =\"Detail\"\r\n            Begin\r\n"
    "                Begin ListBox\r\n                    Name =\"lstTwo\"\r\n                    "
    "ColumnCount =2\r\n                End\r\n"
    "                Begin ComboBox\r\n                    Name =\"cboOne\"\r\n                End\r\n"
    "                Begin Subform\r\n                    Name =\"sub\"\r\n                    SourceObject "
    "=\"Form.frmDetails\"\r\n"
    "                    LinkChildFields =\"OrderID\"\r\n                    LinkMasterFields "
    "=\"OrderID\"\r\n                End\r\n"
    "            End\r\n        End\r\n    End\r\nEnd\r\n";

TEST(IsKeyedList, OneColumnListsOnly) {
    auto app = pa::AccessApp::empty();
    vb::CollectingSink sink;
    ASSERT_TRUE(app->addObject(pa::obj::Form, "frmOrders", kForm, "frmOrders.txt", sink).ok());
    pa::Form* form = app->findForm("frmOrders");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(engine::IsKeyedList(**form->control("lstTwo")).value_or(true), false);
    EXPECT_EQ(engine::IsKeyedList(**form->control("cboOne")).value_or(false), true);
    EXPECT_FALSE(engine::IsKeyedList(**form->control("sub")).ok());  // a subform has no ColumnCount
}

TEST(IsKeyedList, TwoColumnComboBoundToAFieldWithItsKeyHidden) {
    struct Case {
        const char* what;
        bool combo;
        int columns;
        const char* source;
        const char* type;
        const char* widths;
        int bound;
        bool keyed;
    } cases[] = {
        {"hidden key, bound column 1", true, 2, "CustomerID", "Table/Query", "0;1440", 1, true},
        {"hidden key, bound column 2", true, 2, "CustomerID", "Table/Query", "1440;0", 2, true},
        {"key shown", true, 2, "CustomerID", "Table/Query", "720;1440", 1, false},
        {"key without a width (default width)", true, 2, "CustomerID", "Table/Query", "", 1, false},
        {"not bound", true, 2, "", "Table/Query", "0;1440", 1, false},
        {"bound to an expression", true, 2, "=[A]", "Table/Query", "0;1440", 1, false},
        {"value list", true, 2, "CustomerID", "Value List", "0;1440", 1, false},
        {"list box", false, 2, "CustomerID", "Table/Query", "0;1440", 1, false},
        {"three columns", true, 3, "CustomerID", "Table/Query", "0;1440;1440", 1, false},
        {"bound column 0", true, 2, "CustomerID", "Table/Query", "0;1440", 0, false},
        {"one column", false, 1, "", "Value List", "", 1, true},
        {"no column count", true, 0, "CustomerID", "Table/Query", "", 1, true},
    };
    for (const auto& c : cases) {
        engine::ListShape shape;
        shape.IsComboBox = c.combo;
        shape.ColumnCount = vb::Variant(c.columns);
        shape.ControlSource = vb::Variant(std::string(c.source));
        shape.RowSourceType = vb::Variant(std::string(c.type));
        shape.ColumnWidths = vb::Variant(std::string(c.widths));
        shape.BoundColumn = vb::Variant(c.bound);
        EXPECT_EQ(engine::IsKeyedList(shape).value_or(!c.keyed), c.keyed) << c.what;
    }
    engine::ListShape unreadable;
    unreadable.ColumnCount = vb::makeError(2455, "no such property");
    EXPECT_FALSE(engine::IsKeyedList(unreadable).ok());
}

TEST(BuildSubformSQL, NumericAndTextKeysOverTables) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", catalog());
    engine::SubformLink numeric{"frmOrders", "Orders", "Order Details", "OrderID", "OrderID"};
    EXPECT_EQ(
        engine::BuildSubformSQL(db, numeric),
        "Select [Order Details].* from [Order Details] INNER JOIN [Orders] ON [Order Details].[OrderID] = "
        "[Orders].[OrderID] Where [Orders].[OrderID]=\" & datfrmOrders.Recordset.Fields(\"OrderID\")");
    EXPECT_EQ(db.QueryDefs("qrydatfrmOrders1").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(db.QueryDefs("qrydatfrmOrders2").errorNumber(), dao::errc::ItemNotFound);
    EXPECT_EQ(
        db.QueryDefs("qrydatfrmOrders")->SQL,
        "Select [Order Details].* from [Order Details] INNER JOIN [Orders] ON [Order Details].[OrderID] = "
        "[Orders].[OrderID]");
    // The columns both tables have come out under their bare names, as the subform's controls
    // name them.
    const auto join = db.QueryDefs("qrydatfrmOrders");
    ASSERT_TRUE(join.ok());
    std::vector<std::string> columns;
    for (const auto& f : join->Fields) columns.push_back(f.Name);
    EXPECT_EQ(columns, (std::vector<std::string>{"OrderID", "Qty", "Customer"}));

    engine::SubformLink text{"Customer Form", "Customers", "Orders", "Customer", "CustomerID"};
    EXPECT_EQ(engine::BuildSubformSQL(db, text),
              "Select [Orders].* from [Orders] INNER JOIN [Customers] ON [Orders].[Customer] = "
              "[Customers].[CustomerID]"
              " Where [Customers].[CustomerID]=\"\"\" & datCustomer_Form.Recordset.Fields(\"CustomerID\") & "
              "\"\"\"\"");
}

TEST(BuildSubformSQL, SqlSourcesSecondSubformMultiFieldLinksAndBrackets) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", catalog());
    engine::SubformLink first{"frmOrders", "select * from qryOrders",
                              "SELECT * FROM [Order Details] WHERE Qty > 1", "OrderID", "OrderID"};
    EXPECT_EQ(engine::BuildSubformSQL(db, first),
              "Select [qrydatfrmOrders1].* from [qrydatfrmOrders1] INNER JOIN [qrydatfrmOrders2] ON "
              "[qrydatfrmOrders1].[OrderID] = "
              "[qrydatfrmOrders2].[OrderID] Where [qrydatfrmOrders2].[OrderID]=\" & "
              "datfrmOrders.Recordset.Fields(\"OrderID\")");
    engine::SubformLink second = first;
    second.RecordSource = "SELECT * FROM [Order Details] WHERE Qty > 5";
    const std::string sql = engine::BuildSubformSQL(db, second);
    EXPECT_EQ(
        sql.rfind("Select [qrydatfrmOrders1_2].* from [qrydatfrmOrders1_2] INNER JOIN [qrydatfrmOrders2] ON",
                  0),
        0u)
        << sql;
    EXPECT_EQ(db.QueryDefs("qrydatfrmOrders1")->SQL, first.RecordSource);
    EXPECT_EQ(db.QueryDefs("qrydatfrmOrders1_2")->SQL, second.RecordSource);
    EXPECT_TRUE(db.QueryDefs("qrydatfrmOrders_2").ok());

    engine::SubformLink pair{"frmX", "Orders", "Order Details", "OrderID;Customer", "OrderID; Customer"};
    EXPECT_EQ(
        engine::BuildSubformSQL(db, pair),
        "Select [Order Details].* from [Order Details] INNER JOIN [Orders] ON [Order Details].[OrderID] = "
        "[Orders].[OrderID] AND "
        "[Order Details].[Customer] = [Orders].[Customer] Where [Orders].[OrderID]=\" & "
        "datfrmX.Recordset.Fields(\"OrderID\") & \" AND [Orders].[Customer]=\"\"\" & "
        "datfrmX.Recordset.Fields(\"Customer\") & \"\"\"\"");

    engine::SubformLink odd{"frmY", "Odd]Name", "Orders", "OrderID", "OrderID"};
    EXPECT_EQ(engine::BuildSubformSQL(db, odd).rfind(
                  "Select [Orders].* from [Orders] INNER JOIN [Odd]]Name] ON", 0),
              0u);
}

// Subform and parent over one table or one statement: no table joined to itself (Jet refuses
// it), the subform's link field compared with the parent's current value.
TEST(BuildSubformSQL, OneSourceForSubformAndParent) {
    dao::WorkingCopyDatabase db("C:\\Out\\Shop.mdb", catalog());
    struct Case {
        engine::SubformLink link;
        const char* result;
        const char* query;  // the definition "qrydat" & form
    };
    const Case cases[] = {
        {{"frmA", "Customers", "customers", "CustomerID", "CustomerID"},
         "Select * from [customers] Where [customers].[CustomerID]=\"\"\" & "
         "datfrmA.Recordset.Fields(\"CustomerID\") "
         "& \"\"\"\"",
         "Select * from [customers]"},
        {{"frmB", "Orders", "Orders", "Customer", "Customer"},
         "Select * from [Orders] Where [Orders].[Customer]=\"\"\" & datfrmB.Recordset.Fields(\"Customer\") & "
         "\"\"\"\"",
         "Select * from [Orders]"},
        {{"frmC", "SELECT * FROM Orders", "select * from Orders", "OrderID", "OrderID"},
         "Select * from [qrydatfrmC1] Where [qrydatfrmC1].[OrderID]=\" & "
         "datfrmC.Recordset.Fields(\"OrderID\")",
         "Select * from [qrydatfrmC1]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::BuildSubformSQL(db, c.link), c.result) << c.link.FormName;
        const std::string form = c.link.FormName;
        EXPECT_EQ(db.QueryDefs("qrydat" + form)->SQL, c.query) << form;
        EXPECT_EQ(db.QueryDefs("qrydat" + form + "2").errorNumber(), dao::errc::ItemNotFound) << form;
    }
}

}  // namespace
