// Lists and combos: Forms 2.0 combo, ListView, the standard controls and the data combo; images
// and shapes.
#include <gtest/gtest.h>

#include "forms/controls/Bench.h"
#include "forms/controls/Writers.h"

using namespace forms::base;
using namespace forms::test;

namespace {

TEST(FormsComboWriter, TextColumnAndWidths) {
    struct Case {
        int columns;
        const char* widths;
        const char* textColumn;  // "" for none
        const char* widthList;
    } cases[] = {
        {1, "", "TextColumn = 1", "4928.88"},
        {2, "0;1440", "TextColumn = 2", "0;2389.44"},
        {2, "", "TextColumn = 1", "2389.44;4928.88"},  // missing width: Access's default, not hidden
        {3, "1440;0", "TextColumn = 1", "2389.44;0;4928.88"},
        {2, "abc;0", "TextColumn = 1", "2389.44;0"},  // not a number: default width
        {0, "", "", ""},
        {2, "0;0", "", "0;0"},
    };
    for (const auto& c : cases) {
        Bench b;
        auto& combo = b.form.add(111, "cboPick");
        combo.set("ColumnCount", c.columns)
            .set("ColumnWidths", c.widths)
            .set("Width", 2880)
            .set("Height", 315);
        combo.set("BoundColumn", 1).set("LimitToList", true).set("AutoExpand", false).set("BorderColor", 0);
        combo.set("SpecialEffect", 4).set("ControlSource", "").set("DefaultValue", "");
        std::string block = b.write(combo, forms::controls::WriteFormsComboBox);
        EXPECT_EQ(has(block, "\r\nTextColumn = "), *c.textColumn != '\0') << c.widths;
        if (*c.textColumn) {
            EXPECT_TRUE(has(block, std::string("\r\n") + c.textColumn + "\r\n")) << c.widths;
        }
        EXPECT_TRUE(has(block, std::string("\r\nObject.Width = \"") + c.widthList + "\"\r\nEnd"))
            << c.widths << "\n"
            << block;
        EXPECT_TRUE(has(block, "\r\nSize = \"5078.88;555.5025\"\r\n"));
        EXPECT_TRUE(has(block, "\r\nDisplayStyle = 7\r\nMatchEntry = 2\r\n"));
        EXPECT_TRUE(has(block, "\r\nSpecialEffect = 2\r\n"));
    }
}

TEST(FormsComboWriter, Golden) {
    Bench b;
    auto& combo = b.form.add(111, "cboCustomer");
    combo.set("ColumnCount", 2).set("ColumnWidths", "0;1440").set("BoundColumn", 1).set("LimitToList", false);
    combo.set("AutoExpand", true).set("BorderColor", 8421504).set("ControlSource", "CustomerID");
    combo.set("DefaultValue", "\"ALFKI\"").set("Tag", "a\"b");
    expectGolden("forms_combo.txt", b.write(combo, forms::controls::WriteFormsComboBox));
    EXPECT_EQ(b.ctx.state.ObjectReferences.item(1).FileName, "FM20.DLL");
}

TEST(ListViewWriter, HeadersOverTableAndValueList) {
    Bench b;
    b.services.sourceFields["Customers"] = {"ID", "Name"};
    auto& table = b.form.add(110, "lstCustomers");
    table.set("ColumnCount", 2).set("ColumnWidths", "0;1440").set("RowSourceType", "Table/Query");
    table.set("RowSource", "Customers").set("MultiSelect", 1).set("BorderColor", 0);
    expectGolden("listview_table.txt", b.write(table, forms::controls::WriteListView));

    auto& values = b.form.add(110, "lstValues");
    values.set("ColumnCount", 3).set("ColumnWidths", "1440").set("RowSourceType", "Value List");
    values.set("RowSource", "a;b;c").set("MultiSelect", 0);
    std::string block = b.write(values, forms::controls::WriteListView);
    for (const char* col : {"Column 1", "Column 2", "Column 3"}) {
        EXPECT_TRUE(has(block, std::string("Key = \"") + col + "\"\r\nText = \"" + col + "\"\r\n")) << col;
    }
    EXPECT_TRUE(has(block, "\r\nMultiSelect = 0\r\n"));
    EXPECT_TRUE(has(block, "\r\nNumItems = 3\r\n"));
}

TEST(ListoraListWriter, ColumnsRowSourceAndOwnDataControl) {
    Bench b;
    b.options.UseADO = true;
    b.options.ListBoxBound = true;
    auto& list = b.form.add(110, "lstOrders");
    list.set("Width", 2880).set("Height", 1440).set("ColumnCount", 3).set("ColumnWidths", "0;1440;1440");
    list.set("ColumnHeads", true)
        .set("MultiSelect", 2)
        .set("BoundColumn", 1)
        .set("RowSourceType", "Table/Query");
    list.set("RowSource", "SELECT ID, Name, \"x\"\r\nFROM Orders");
    std::string block = b.write(list, forms::controls::WriteListoraList);
    EXPECT_TRUE(has(block, "Begin Listora.LOListBox lstOrders\r\n"));
    EXPECT_TRUE(has(block, "\r\nCols = 3\r\nColumnWidths = \"0;1440;1440\"\r\nFixedCols = 1\r\n"));
    EXPECT_TRUE(has(block, "\r\n_ExtentX = 5078.88\r\n_ExtentY = 2539.44\r\n"));
    // The row source on one line with its quotes doubled, so the form file reads it back whole.
    EXPECT_TRUE(has(block, "\r\nRowSource = \"SELECT ID, Name, \"\"x\"\" FROM Orders\"\r\n")) << block;
    EXPECT_TRUE(has(
        block,
        "\r\nMultiSelect = \"2\"\r\nBoundColumn = \"1\"\r\nEnd\r\nBegin MSAdodcLib.Adodc datlstOrders\r\n"));
    EXPECT_EQ(b.ctx.state.ObjectReferences.item(1).FileName, "Listora.ocx");

    // A value list: no data control; columns without a width of their own at the default width.
    auto& values = b.form.add(110, "lstSizes");
    values.set("ColumnCount", 3)
        .set("ColumnWidths", "720")
        .set("RowSourceType", "Value List")
        .set("RowSource", "S;M;L");
    block = b.write(values, forms::controls::WriteListoraList);
    EXPECT_TRUE(has(block, "\r\nColumnWidths = \"720;1440;1440\"\r\n"));
    EXPECT_TRUE(has(block, "\r\nRowSourceType = \"Value List\"\r\nRowSource = \"S;M;L\"\r\n"));
    EXPECT_EQ(block.substr(block.size() - 5), "\r\nEnd");
    EXPECT_FALSE(has(block, "Adodc"));

    // A row source too long for a form-file line is set when the form loads.
    auto& wide = b.form.add(110, "lstWide");
    wide.set("RowSourceType", "Value List").set("RowSource", std::string(1200, 'a'));
    block = b.write(wide, forms::controls::WriteListoraList);
    EXPECT_FALSE(has(block, "RowSource ="));
    EXPECT_TRUE(has(b.hints(), "FLS\r\nlstWide.RowSource = \"aaa"));
}

TEST(StdListComboWriter, ListComboAndDataCombo) {
    Bench b;
    auto& list = placed(b.form.add(110, "lstOne"));
    list.set("ColumnCount", 1).set("ControlSource", "City").set("LimitToList", true).set("Locked", true);
    std::string block = b.write(list, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteStdListCombo(c, in, true);
    });
    EXPECT_TRUE(has(block, "Begin VB.ListBox lstOne\r\nHeight = 300\r\n"));
    EXPECT_FALSE(has(block, "Style") || has(block, "Locked") || has(block, "Text ="));
    EXPECT_TRUE(has(block, "DataSource =\"datOrders\"\r\nDataField =\"City\"\r\nEnd"));

    // Two columns with the key hidden, bound to a field: the data combo with its own data control.
    b.services.sourceFields["SELECT ID, Name FROM Customers"] = {"ID", "Name"};
    auto& combo = b.form.add(111, "cboCustomer");
    combo.set("ColumnCount", 2)
        .set("ColumnWidths", "0;1440")
        .set("ControlSource", "CustomerID")
        .set("BoundColumn", 1);
    combo.set("RowSource", "SELECT ID, Name FROM Customers")
        .set("LimitToList", true)
        .set("AutoExpand", false);
    combo.set("DefaultValue", "=1").set("Locked", false);
    b.ctx.state.CurrentListKeyed = true;
    expectGolden("data_combo.txt", b.write(combo, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteStdListCombo(c, in, false);
    }));
    EXPECT_EQ(b.services.files["C:\\Out\\Orders.frx"].size(), 9u + 14);
    // Bound: its default goes to new records.
    EXPECT_TRUE(has(b.hints(), "NewRecordExpr\r\nOrders\r\n\r\ndatOrders\r\ncboCustomer.Text\r\n1\r\n"));

    auto& plain = b.form.add(111, "cboPlain");
    plain.set("ColumnCount", 3).set("ControlSource", "=[A]+[B]").set("DefaultValue", "\"x\"");
    block = b.write(plain, [](LayoutContext& c, const ControlInput& in) {
        return forms::controls::WriteStdListCombo(c, in, false);
    });
    EXPECT_TRUE(has(block, "Begin VB.ComboBox cboPlain\r\nText = \"x\"\r\n"));
    EXPECT_FALSE(has(block, "DataSource"));
    // A standard combo has no Value: an expression sets its Text.
    EXPECT_TRUE(has(b.hints(), "CalcExpr\r\nOrders\r\n\r\ndatOrders\r\ncboPlain.Text\r\n[A]+[B]\r\n"));
}

TEST(ImageWriter, BitmapGoesToFrx) {
    Bench b;
    vb::Bytes dib(40 + 8, 0);
    dib[0] = 40;
    dib[20] = 8;
    auto& image = b.form.add(103, "imgLogo");
    image.set("PictureData", dib).set("BorderStyle", 0);
    expectGolden("image.txt", b.write(image, forms::controls::WriteImage));
    expectGolden("image.frx", b.services.files["C:\\Out\\Orders.frx"]);
    EXPECT_TRUE(has(b.hints(), "ImageCode\r\nOrders\r\nimgLogo\r\nimgLogo\r\n\r\n"));

    auto& notPicture = b.form.add(103, "imgBad");
    notPicture.set("PictureData", vb::Bytes{'G', 'I', 'F'});
    EXPECT_FALSE(has(b.write(notPicture, forms::controls::WriteImage), "Picture ="));
    EXPECT_EQ(b.diag.size(), 1u);
}

TEST(ShapeAndObjectFrame, Blocks) {
    Bench b;
    auto& rect = placed(b.form.add(101, "Box"));
    rect.set("BackStyle", 0).set("BorderStyle", 1).set("BorderColor", 255);
    EXPECT_EQ(b.write(rect, forms::controls::WriteShape),
              "Begin VB.Shape Box\r\nHeight = 300\r\nLeft = 100\r\nTop = 200\r\nWidth = 1000\r\nFillColor = "
              "&HFFFFFF&\r\n"
              "FillStyle = 1\r\nBorderStyle = 1\r\nBorderColor = &HFF&\r\nEnd");
    auto& frame = b.form.add(108, "oleFrame");
    frame.set("ControlSource", "");
    b.form.props().set("RecordSource", "Orders");
    std::string block = b.write(frame, forms::controls::WriteBoundObjectFrame);
    EXPECT_TRUE(has(block, "Begin  VB.OLE oleFrame\r\n"));
    EXPECT_FALSE(has(block, "DataField"));
    EXPECT_TRUE(has(b.hints(),
                    "BoundObjectFrameCode\r\nOrders\r\noleFrame\r\noleFrame\r\n\r\nAddToReport\r\nOrders\r\n4"
                    "\r\noleFrame\r\n0\r\n\r\n\r\n"));
    EXPECT_EQ(b.ctx.state.PartialControlCount, 1);
}

}  // namespace
