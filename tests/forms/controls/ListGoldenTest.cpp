// Whole blocks of the default list family over a value list and of the standard list with a
// hidden key column; the data combo's own data control.
#include <gtest/gtest.h>

#include "forms/controls/Bench.h"
#include "forms/controls/Writers.h"

using namespace forms::base;
using namespace forms::test;

namespace {

TEST(ListGolden, ListViewOverAValueList) {
    Bench b;
    auto& list = b.form.add(110, "lstSizes");
    list.set("ColumnCount", 3).set("ColumnWidths", "720;abc").set("RowSourceType", "Value List");
    list.set("RowSource", "S;Small;1;M;Medium;2").set("MultiSelect", 2).set("BorderColor", 12632256);
    list.set("Tag", "size \"list\"").set("ControlTipText", "Pick\r\na size").set("Visible", false);
    // Column 1 keeps its width; 2 (not a number) and 3 (missing) take Access's default width.
    expectGolden("listview_values.txt", b.write(list, forms::controls::WriteListView));
    EXPECT_EQ(b.ctx.state.ObjectReferences.item(1).FileName, "MSCOMCTL.OCX");
    EXPECT_EQ(b.hints(), "");
}

TEST(ListGolden, StandardListWithAHiddenKeyColumn) {
    Bench b;
    b.form.props().set("RecordSource", "Orders");
    auto& list = b.form.add(110, "lstShipper");
    list.set("ColumnCount", 2).set("ColumnWidths", "0;1440").set("BoundColumn", 1);
    list.set("RowSourceType", "Table/Query").set("RowSource", "SELECT ShipperID, CompanyName FROM Shippers");
    list.set("ControlSource", "ShipVia")
        .set("DefaultValue", "1")
        .set("LimitToList", true)
        .set("Locked", true);
    b.ctx.state.CurrentListKeyed = true;
    expectGolden("std_list_hidden_key.txt", b.write(list, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteStdListCombo(c, in, true);
    }));
    EXPECT_EQ(b.ctx.state.ObjectReferences.size(), 0u);
    EXPECT_EQ(b.ctx.state.ControlCount, 1);
}

TEST(DataCombo, OwnDataControlAndOneReferencePerForm) {
    for (bool ado : {false, true}) {
        Bench b;
        b.options.UseADO = ado;
        b.ctx.state.CurrentListKeyed = true;
        std::string block;
        for (const char* name : {"cboOne", "cboTwo"}) {
            auto& combo = b.form.add(111, name);
            combo.set("ColumnCount", 2).set("ColumnWidths", "0;1440").set("ControlSource", "CustomerID");
            combo.set("BoundColumn", 2)
                .set("LimitToList", false)
                .set("AutoExpand", false)
                .set("Locked", false);
            combo.set("DefaultValue", "")
                .set("RowSource", "SELECT ID, Name\r\nFROM Customers WHERE Name <> \"x\"");
            block = b.write(combo, [](LayoutContext& c, const ControlInput& in) {
                return forms::controls::WriteStdListCombo(c, in, false);
            });
        }
        SCOPED_TRACE(block);
        EXPECT_TRUE(has(
            block, ado ? "Begin MSDataListLib.DataCombo cboTwo\r\n" : "Begin MSDBCtls.DBCombo cboTwo\r\n"));
        EXPECT_TRUE(has(block, ado ? "\r\nEnd\r\nBegin MSAdodcLib.Adodc datcboTwo\r\n"
                                   : "\r\nEnd\r\nBegin VB.Data datcboTwo\r\n"));
        EXPECT_TRUE(
            has(block, "RecordSource = \"SELECT ID, Name FROM Customers WHERE Name <> \"\"x\"\"\"\r\n"));
        EXPECT_FALSE(has(block, "MatchEntry"));
        // One combo library per form, and the ADO data control's own.
        EXPECT_EQ(b.ctx.state.ObjectReferences.size(), ado ? 2u : 1u);
    }
}

}  // namespace
