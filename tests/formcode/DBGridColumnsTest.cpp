// Datasheet grids added in the designer: the form file saved with them is a golden.
#include "ReplayFixture.h"
#include "formcode/DBGridColumns.h"

namespace formcode::test {
namespace {

class DBGridColumns : public ReplayFixture {};

const char* const kFormFile =
    "VERSION 5.00\r\nObject = \"{00028C01-0000-0000-0000-000000000046}#1.0#0\"; \"DBGRID32.OCX\"\r\n"
    "Begin VB.Form Orders\r\n   Caption = \"Orders\"\r\n   Begin VB.Data datLines\r\n      Visible = 0   "
    "'False\r\n"
    "   End\r\nEnd\r\nAttribute VB_Name = \"Orders\"\r\nOption Explicit\r\n";

TEST_F(DBGridColumns, GridPlacedAsTheLayoutPlacesItWithColumnsInTabOrder) {
    addForm(
        "Orders",
        exportForm({}, {{"Subform", "Name =\"sfrLines\"", "SourceObject =\"Form.OrderLines\"", "Left =100",
                         "Top =200", "Width =5000", "Height =2000", "TabIndex =0"},
                        {"Subform", "Name =\"sfrGone\"", "SourceObject =\"Form.Missing\"", "TabIndex =1"}}));
    // Tab order differs from file order; a label and a zero-width box; a Currency format.
    addForm("OrderLines",
            exportForm(
                {"RecordSource =\"Lines\""},
                {{"TextBox", "Name =\"txtPrice\"", "ControlSource =\"Price\"", "Width =1200", "TabIndex =2",
                  "Format =\"Currency\""},
                 {"Label", "Name =\"lblNote\"", "Caption =\"Note\"", "Width =900"},
                 {"TextBox", "Name =\"txtID\"", "ControlSource =\"LineID\"", "Width =0", "TabIndex =0"},
                 {"TextBox", "Name =\"txtItem\"", "ControlSource =\"Item\"", "Width =2000", "TabIndex =1"}}));
    openForm("Orders");
    auto form = platform::ide::VBComponent::fromFile("C:\\Out\\Orders.frm", kFormFile);
    // The layout's place: the section, subform and tab-page offsets already added.
    std::vector<engine::DBGridPlace> grids{{"sfrLines", "grdOrderLines", 100, 1400, "datLines"}};
    ASSERT_TRUE(ConfigureDBGridColumns(*app_, *form, grids, "Orders"));
    expectGolden(stdfs::path(PV_TEST_DIR) / "golden" / "dbgrid_columns.txt", form->fileText());
    // The source form was opened for its controls and closed again; the converted form stays open.
    EXPECT_EQ(app_->formsCount(), 1);
    EXPECT_TRUE(app_->forms("Orders"));

    // A subform control the form lacks fails, with no grid added for it.
    auto other = platform::ide::VBComponent::fromFile("C:\\Out\\Orders.frm", kFormFile);
    grids = {{"sfrNone", "grdNone", 0, 0, ""}};
    EXPECT_FALSE(ConfigureDBGridColumns(*app_, *other, grids, "Orders"));
    EXPECT_TRUE(other->designerControls().empty());
}

}  // namespace
}  // namespace formcode::test
