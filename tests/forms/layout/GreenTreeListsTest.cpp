// GreenTree DataList lists and combos written through the control dispatch: the block, its own
// data control, the form's ActiveX reference and the records that fill the rows.
#include <gtest/gtest.h>

#include "engine/FormNames.h"
#include "forms/FormFixtures.h"
#include "forms/layout/FormFile.h"

using namespace forms::base;
using namespace forms::layout;
using namespace forms::test;

namespace {

// Like the runner for whole form files, but with GreenTree chosen for lists and combos and with
// three row sources known to the services. The returned state is kept because the tests also check
// how many controls it counted.
struct GreenTreeRun {
    LayoutOptions options;
    MemSource source;
    MemServices services;
    vb::CollectingSink diag;
    FormLayoutState state;

    GreenTreeRun() {
        options.OutputFolder = "C:\\Out\\";
        options.OptionCount = 11;
        options.UseADO = options.RelativePaths = options.IsMDI = options.UseDTPicker = false;
        // Goes together with the two kinds below: the GreenTree controls are expected with
        // standard VB controls switched off.
        options.UseStandardVB = false;
        options.ListTargetKind = engine::list_kind::GreenTree;
        options.ComboTargetKind = engine::combo_kind::GreenTree;
        // The two lists tell the kinds of source apart. qryShippers is a saved query and gets a
        // Jet tag, ptShippers is a pass-through query and gets its SQL in the tag, and Shippers is
        // in neither, so it counts as a table and gets no tag.
        services.savedQueries = {"qryShippers"};
        // Holds quotes and a line break on purpose: in the tag the quotes must come out doubled
        // and the line break as one blank.
        services.passThrough["ptShippers"] = "SELECT \"x\" AS Code,\r\nName FROM Shippers";
        // Field order matters, since columns are matched to fields by position: ID is the first
        // column and Name the second.
        for (const char* source : {"qryShippers", "ptShippers", "Shippers"})
            services.sourceFields[source] = {"ID", "Name"};
    }
    std::string convert(MemForm& form) {
        auto name = form.props().property("Name")->str();
        source.forms[name] = &form;
        FormConversionEnv env{options, source, services, diag};
        state = ConvertForm(name, env);
        // A missing file reads as empty text and is added to the map by the lookup, so the failure
        // shows in the checks that follow.
        return services.files[options.OutputFolder + engine::FormVbNameBase(name) + ".frm"];
    }
    std::string hints(const std::string& ident) {
        return services.files[options.OutputFolder + ident + ".hnt"];
    }
};

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The block that starts with `begin`, with its "End" line.
std::string blockOf(const std::string& frm, const std::string& begin) {
    auto at = frm.find(begin);
    if (at == std::string::npos) return {};
    // Cuts at the first line that is exactly "End". An EndProperty line does not match, so
    // property groups inside the block do not end it early. The 7 is the length of the searched
    // text: two line breaks of two characters each and the three letters.
    return frm.substr(at, frm.find("\r\nEnd\r\n", at) + 7 - at);
}

TEST(GreenTreeLists, FamilyByBindingAndRowSource) {
    struct Case {
        bool list;
        bool bound;
        const char* rowSourceType;
        const char* rowSource;
        const char* tag;  // "" for none
    } cases[] = {
        {true, false, "Table/Query", "qryShippers", "Tag=\"Jet  qryShippers\""},
        {true, true, "Table/Query", "qryShippers", "Tag=\"Jet  qryShippers\""},
        {true, true, "Table/Query", "ptShippers",
         "Tag=\"SQLPassthrough  ptShippers ~ SELECT \"\"x\"\" AS Code, Name FROM Shippers\""},
        {true, true, "Table/Query", "Shippers", ""},
        {true, true, "Value List", "1;\"UPS\";2;\"Post\"", ""},
        {false, false, "Table/Query", "qryShippers", "Tag=\"Jet  qryShippers\""},
        {false, true, "Table/Query", "qryShippers", "Tag=\"Jet  qryShippers\""},
        {false, true, "Table/Query", "ptShippers",
         "Tag=\"SQLPassthrough  ptShippers ~ SELECT \"\"x\"\" AS Code, Name FROM Shippers\""},
        {false, false, "Table/Query", "Shippers", ""},
        {false, true, "Value List", "1;\"UPS\";2;\"Post\"", ""},
    };
    for (const auto& c : cases) {
        const std::string what =
            std::string(c.list ? "list " : "combo ") + (c.bound ? "bound " : "unbound ") + c.rowSource;
        GreenTreeRun run;
        run.options.ListBoxBound = run.options.ComboBound = c.bound;
        MemForm form("Orders");
        form.props().set("RecordSource", "Orders");
        auto& ctl = form.add(c.list ? 110 : 111, "Shipper");
        ctl.set("ColumnCount", 2)
            .set("ColumnWidths", "0;1440")
            .set("BoundColumn", 1)
            .set("ControlSource", "ShipVia");
        ctl.set("RowSourceType", c.rowSourceType)
            .set("RowSource", c.rowSource)
            .set("Left", 100)
            .set("Top", 200);
        ctl.set("Width", 2000).set("Height", 300);
        const std::string frm = run.convert(form);
        const std::string block = blockOf(frm, "Begin DataList.");
        // Only a bound control over a table or query gets a data control of its own. A value list
        // has no records to bind to, and an unbound control is filled by code. Most checks below
        // hang on this flag.
        const bool own = c.bound && std::string(c.rowSourceType) == "Table/Query";

        EXPECT_TRUE(has(frm, "Object=\"{98460712-9149-11CF-BADB-00201802BB87}#1.1#0\"; \"GTLIST32.OCX\"\r\n"))
            << what;
        EXPECT_TRUE(
            has(block, c.list ? "Begin DataList.GTList Shipper\r\n" : "Begin DataList.GTCombo Shipper\r\n"))
            << what;
        // The list and the combo space this line differently, and the comparison is literal, so
        // the expected text depends on which one it is.
        EXPECT_TRUE(has(block, c.list ? "\r\n_Version =   65536\r\n" : "\r\n_Version = 65536\r\n")) << what;
        EXPECT_EQ(has(block, "Bindings = \"Orders.frx\":"), own) << what;
        EXPECT_EQ(has(block, c.list ? "CDs.CD(1).DataField=\"Name\"" : "CDs.CD(1).DataField = \"Name\""), own)
            << what;
        EXPECT_EQ(has(block, "CDs.CD(1).Caption"), true) << what;
        // A value list has no field names to use as captions, so its columns are numbered instead.
        EXPECT_EQ(has(block, "\"Col 1\""), std::string(c.rowSourceType) != "Table/Query") << what;
        EXPECT_TRUE(has(block, "CDs.CD(0).Width = 0\r\nCDs.CD(0).Visible = 0\r\n")) << what;
        // 1440 twips come out as 2539.44, a factor of 1.7635.
        EXPECT_TRUE(has(block, "CDs.CD(1).Width = 2539.44\r\n")) << what;
        // An empty tag in the table means that no Tag line may be written at all.
        if (*c.tag) {
            EXPECT_TRUE(has(block, std::string("\r\n") + c.tag + "\r\n")) << what << "\n" << block;
        } else {
            EXPECT_FALSE(has(block, "Tag=")) << what;
        }
        // The combo's value follows the form's rows; the list's selection does not.
        EXPECT_EQ(has(block, "DataSource =\"datOrders\"\r\nDataField =\"ShipVia\""), !c.list) << what;
        if (!c.list) {
            // The value comes from the bound column, ID, and the text shown from the first visible
            // one, Name.
            EXPECT_EQ(has(block, "DataFieldList=\"ID\"\r\nDataFieldDisplay=\"Name\"\r\n"), own) << what;
        }
        // The hidden data control of its own, just below it, named as the Bindings record says.
        EXPECT_EQ(has(frm, "End\r\nBegin VB.Data datShipper\r\n"), own) << what;
        if (own) {
            EXPECT_TRUE(has(frm, "RecordSource = \"" + std::string(c.rowSource) + "\"")) << what;
            // The hidden control sits directly under its owner: Top 200 plus Height 300 gives 500.
            EXPECT_TRUE(has(frm, "Top = 500\r\nWidth = 1215\r\nVisible = 0\r\n")) << what;
            // The binding record in the .frx file refers to the data control by name, so both
            // files have to agree on it.
            EXPECT_TRUE(has(run.services.files["C:\\Out\\Orders.frx"], "datShipper")) << what;
        }
        // The form's names: its data control, the list, and the list's own data control.
        EXPECT_EQ(run.state.ControlCount, own ? 3 : 2) << what;

        // Its records, as for every family: the rows filled by code unless its data control does it.
        const std::string hints = run.hints("Orders");
        const std::string entry = c.list ? "AddListboxEntry\r\nOrders\r\n" : "AddComboboxEntry\r\nOrders\r\n";
        EXPECT_EQ(has(hints, entry), !own) << what << "\n" << hints;
        // The event-code record is written whether or not the rows are filled by code. A GreenTree
        // combo has kind 1 in it in all ten cases.
        EXPECT_TRUE(has(hints, c.list ? "ListBoxCode\r\nOrders\r\nShipper\r\nShipper\r\n\r\n"
                                      : "ComboBoxCode\r\nOrders\r\nShipper\r\nShipper\r\n1\r\n\r\n"))
            << what << "\n"
            << hints;
    }
}

TEST(GreenTreeLists, WidthsNamesAndOneLinePerProperty) {
    GreenTreeRun run;
    run.options.ListBoxBound = run.options.ComboBound = true;
    run.options.UseADO = true;
    MemForm form("Orders");
    form.props().set("RecordSource", "Orders");
    // A control of the form already has the name the list's data control would take.
    form.add(109, "datlstShip").set("ControlSource", "ShipName");
    auto& list = form.add(110, "lstShip");
    // Covers three kinds of width in one list: 0 hides its column, while an empty entry and one
    // that is no number both fall back to one inch.
    list.set("ColumnCount", 3).set("ColumnWidths", "0;;abc").set("RowSourceType", "Table/Query");
    list.set("RowSource", "Shippers").set("TabStop", false).set("BackColor", 255);
    auto& combo = form.add(111, "cboShip");
    // With no widths given at all, both columns of the combo get the one-inch default.
    combo.set("ColumnCount", 2).set("ColumnWidths", "").set("RowSourceType", "Value List");
    combo.set("RowSource", "a;b")
        .set("ControlSource", "=[A]+1")
        .set("DefaultValue", "=Date()")
        .set("LimitToList", true);
    const std::string frm = run.convert(form);
    const std::string listBlock = blockOf(frm, "Begin DataList.GTList lstShip");
    const std::string comboBlock = blockOf(frm, "Begin DataList.GTCombo cboShip");

    // A column without a width of its own shows at one inch.
    EXPECT_TRUE(has(listBlock, "CDs.CD(1).Width = 2539.44\r\n"));
    EXPECT_TRUE(has(listBlock, "CDs.CD(2).Width = 2539.44\r\n"));
    // Only a hidden column gets a Visible line. One without a width stays visible and needs none.
    EXPECT_FALSE(has(listBlock, "CDs.CD(1).Visible"));
    EXPECT_TRUE(has(comboBlock, "CDs.CD(0).Width = 2539.44\r\n"));
    EXPECT_TRUE(has(comboBlock, "CDs.CD(1).Width = 2539.44\r\n"));
    // The derived data-control name is made unique against the form's controls.
    EXPECT_TRUE(has(frm, "Begin VB.TextBox datlstShip\r\n"));
    // "dat" plus lstShip is taken by the text box, so the data control gets an A. Under ADO it is
    // an Adodc and not a VB.Data control.
    EXPECT_TRUE(has(frm, "Begin MSAdodcLib.Adodc datlstShipA\r\n"));
    EXPECT_TRUE(has(run.services.files["C:\\Out\\Orders.frx"], "datlstShipA"));
    // Booleans as the form file writes them, and each property once.
    EXPECT_EQ(listBlock.find("TabStop"), listBlock.rfind("TabStop"));
    EXPECT_TRUE(has(listBlock, "TabStop = 0\r\n"));
    EXPECT_EQ(listBlock.find("BackColor"), listBlock.rfind("BackColor"));
    // 255 is &HFF& as a VB colour.
    EXPECT_TRUE(has(listBlock, "BackColor= &HFF&\r\n"));
    for (const std::string* block : {&listBlock, &comboBlock})
        EXPECT_FALSE(has(*block, "True") || has(*block, "False")) << *block;
    // An expression is no field to bind: the form's data control sets it.
    EXPECT_FALSE(has(comboBlock, "DataField =\""));
    // LimitToList turns into style 2, and a combo of that style is written without a Text
    // property.
    EXPECT_TRUE(has(comboBlock, "ComboStyle = 2\r\n"));
    EXPECT_FALSE(has(comboBlock, "Text ="));
    const std::string hints = run.hints("Orders");
    // The default value's record leaves the data control line empty, while the record for the
    // control source names datOrders. In both, the leading equals sign of the Access expression is
    // gone.
    EXPECT_TRUE(has(hints, "CalcExpr\r\nOrders\r\n\r\n\r\ncboShip.Text\r\nDate()\r\n"));
    EXPECT_TRUE(has(hints, "CalcExpr\r\nOrders\r\n\r\ndatOrders\r\ncboShip.Text\r\n[A]+1\r\n"));
}

TEST(GreenTreeLists, LongPassThroughTagIsSetWhenTheFormLoads) {
    GreenTreeRun run;
    std::string sql = "SELECT ID, Name FROM Shippers WHERE Name IN (";
    // Makes the statement roughly 1,700 characters long. The names are in single quotes, so
    // nothing in it has to be doubled when it is written as VB code.
    for (int i = 0; i < 120; ++i) sql += "'Shipper " + std::to_string(i) + "', ";
    sql += "'x')";
    run.services.passThrough["ptLong"] = sql;
    MemForm form("Orders");
    form.add(111, "cboLong")
        .set("ColumnCount", 2)
        .set("RowSourceType", "Table/Query")
        .set("RowSource", "ptLong");
    const std::string frm = run.convert(form);
    EXPECT_FALSE(has(frm, "Tag="));
    // The tag moves out of the form file into an FLS record as an assignment, with the same text a
    // short tag would have: kind, query name, then the SQL after the tilde.
    EXPECT_TRUE(
        has(run.hints("Orders"), "FLS\r\ncboLong.Tag = \"SQLPassthrough  ptLong ~ " + sql + "\"\r\n"));
}

}  // namespace
