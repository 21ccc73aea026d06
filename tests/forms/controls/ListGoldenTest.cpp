// Whole blocks of the default list family over a value list and of the standard list with a
// hidden key column.
#include <gtest/gtest.h>

#include "forms/controls/Bench.h"
#include "forms/controls/Writers.h"

using namespace forms::layout;
using namespace forms::test;

namespace {

TEST(ListGolden, ListViewOverAValueList) {
    Bench b;
    auto& list = b.form.add(110, "lstSizes");
    list.set("ColumnCount", 3).set("ColumnWidths", "720;abc").set("RowSourceType", "Value List");
    list.set("RowSource", "S;Small;1;M;Medium;2").set("MultiSelect", 2).set("BorderColor", 12632256);
    list.set("Tag", "size \"list\"").set("ControlTipText", "Pick\r\na size").set("Visible", false);
    // Column 1 keeps its width; 2 (not a number) and 3 (missing) keep the header's own width.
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
    expectGolden("std_list_hidden_key.txt",
                 b.write(list, [](LayoutContext& c) { forms::controls::WriteStdListCombo(c, true); }));
    EXPECT_EQ(b.ctx.state.ObjectReferences.size(), 0u);
    EXPECT_EQ(b.ctx.state.ControlCount, 1);
}

}  // namespace
