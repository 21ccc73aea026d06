// Lists and combos as Sheridan Data Widgets grids and combos, through the whole form conversion:
// each list kind against each row source, bound and unbound, under DAO and ADO.
#include <gtest/gtest.h>

#include "forms/FormFixtures.h"
#include "forms/layout/FormFile.h"

using namespace forms::base;
using namespace forms::layout;
using namespace forms::test;

namespace {

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct SheridanRun {
    LayoutOptions options;
    MemSource source;
    MemServices services;
    vb::CollectingSink diag;

    SheridanRun() {
        options.OutputFolder = "C:\\Out\\";
        options.OptionCount = 11;
        options.UseStandardVB = false;
        options.ListTargetKind = options.ComboTargetKind = 3;
        options.UseADO = options.RelativePaths = options.IsMDI = options.UseDTPicker = false;
        services.sourceFields["qryCustomers"] = services.sourceFields["ptCustomers"] =
            services.sourceFields["Customers"] = {"ID", "Name", "City"};
        services.savedQueries.insert("qryCustomers");
        services.passThrough["ptCustomers"] =
            "SELECT ID, Name, City\r\nFROM dbo.Customers WHERE Name <> \"x\"";
    }
    std::string convert(MemForm& form) {
        source.forms["Sheet"] = &form;
        FormConversionEnv env{options, source, services, diag};
        (void)ConvertForm("Sheet", env);
        return services.files["C:\\Out\\Sheet.frm"];
    }
    std::string file(const char* name) { return services.files[std::string("C:\\Out\\") + name]; }
};

// The Access form: bound to Orders, one three-column list or combo whose first column is hidden
// and whose third has no width of its own.
MemObject& addPick(MemForm& form, bool isList, const char* rowSourceType, const char* rowSource) {
    form.props().set("RecordSource", "Orders");
    auto& c = form.add(isList ? 110 : 111, isList ? "lstPick" : "cboPick");
    c.set("ColumnCount", 3).set("ColumnWidths", "0;720").set("BoundColumn", 1);
    c.set("RowSourceType", rowSourceType).set("RowSource", rowSource).set("ControlSource", "CustomerID");
    return c;
}

TEST(SheridanLists, FamilyBlocksByBindingAndRowSource) {
    struct Source {
        const char* type;
        const char* rowSource;
        const char* tag;  // the Tag line, "" for none
    } const sources[] = {
        {"Table/Query", "qryCustomers", "\r\nTag=\"Jet  qryCustomers\"\r\n"},
        {"Table/Query", "ptCustomers",
         "\r\nTag=\"SQLPassthrough  ptCustomers ~ SELECT ID, Name, City FROM dbo.Customers WHERE Name <> "
         "\"\"x\"\"\"\r\n"},
        {"Table/Query", "Customers", ""},
        {"Value List", "1;a;x;2;b;y", ""},
    };
    for (bool ado : {false, true})
        for (bool isList : {true, false})
            for (bool boundOption : {true, false})
                for (const Source& s : sources) {
                    SheridanRun run;
                    run.options.UseADO = ado;
                    run.options.ListBoxBound = run.options.ComboBound = boundOption;
                    MemForm form("Sheet");
                    addPick(form, isList, s.type, s.rowSource);
                    const std::string frm = run.convert(form);
                    const std::string hints = run.file("Sheet.hnt");
                    const std::string name = isList ? "lstPick" : "cboPick";
                    const bool values = std::string(s.type) == "Value List";
                    const bool bound = boundOption && !values;
                    SCOPED_TRACE(std::string(ado ? "ADO " : "DAO ") + name +
                                 (boundOption ? " bound " : " unbound ") + s.rowSource + "\n" + frm);

                    const std::string cls =
                        std::string(ado ? "SSDataWidgets_B_OLEDB.SSOleDB" : "SSDataWidgets_B.SSDB") +
                        (isList ? "Grid " : "Combo ") + name;
                    EXPECT_TRUE(has(frm, "\r\nBegin " + cls + "\r\n"));
                    EXPECT_TRUE(has(frm, ado ? "\r\n_Version = 196616\r\n" : "\r\n_Version = 131078\r\n"));
                    EXPECT_TRUE(has(
                        frm,
                        ado ? "Object=\"{4A4AA691-3E6F-11D2-822F-00104B9E07A1}#3.0#0\"; \"ssdw3bo.ocx\""
                            : "Object=\"{8D650141-6025-11D1-BC40-0000C042AEC0}#3.0#0\"; \"SSDW3B32.OCX\""));
                    EXPECT_EQ(has(frm, "\r\nBindings = \"Sheet.frx\":0000\r\n"), bound);
                    EXPECT_EQ(has(run.file("Sheet.frx"), "dat" + name), bound);
                    EXPECT_TRUE(has(frm, bound ? "\r\nDataMode=0\r\n" : "\r\nDataMode=2\r\n"));

                    // Columns: the key hidden, Access's default width for the one without a width.
                    EXPECT_TRUE(has(frm, "\r\nColumns(0).Visible = 0\r\nColumns(0).Width = 0\r\n"));
                    EXPECT_TRUE(has(frm, "\r\nColumns(1).Width = 1269.72\r\n"));
                    EXPECT_TRUE(has(frm, "\r\nColumns(2).Width = 2539.44\r\n"));
                    const std::string caption = values ? "col2" : "Name";
                    EXPECT_TRUE(has(frm, "\r\nColumns(1).Caption = \"" + caption +
                                             "\"\r\nColumns(1).Name = \"" + caption +
                                             "\"\r\nColumns(1).DataField = \"" +
                                             (bound ? "Name" : "Column 1") + "\"\r\n"));
                    if (*s.tag) {
                        EXPECT_TRUE(has(frm, s.tag));
                    } else {
                        EXPECT_FALSE(has(frm, "Tag="));
                    }

                    // The hidden data control of its own, just below the control.
                    const std::string data = "\r\nEnd\r\nBegin " +
                                             std::string(ado ? "MSAdodcLib.Adodc dat" : "VB.Data dat") +
                                             name + "\r\n";
                    EXPECT_EQ(has(frm, data), bound);
                    if (bound) {
                        EXPECT_TRUE(has(frm, "\r\nVisible = 0\r\n"));
                    }

                    if (isList) {
                        EXPECT_TRUE(has(hints, "ListBoxCode\r\nSheet\r\nlstPick\r\nlstPick\r\n\r\n"));
                        EXPECT_EQ(has(hints, "AddListboxEntry\r\n"), !bound);
                    } else {
                        EXPECT_TRUE(has(hints, "ComboBoxCode\r\nSheet\r\ncboPick\r\ncboPick\r\n2\r\n\r\n"));
                        EXPECT_EQ(has(hints, "AddComboboxEntry\r\n"), !bound);
                        EXPECT_TRUE(has(
                            frm,
                            bound ? "\r\nDataFieldList =\"CustomerID\"\r\nDataSourceList =\"datcboPick\"\r\n"
                                  : "\r\nDataFieldList=\"Column 0\"\r\n"));
                        EXPECT_TRUE(has(frm, bound ? "\r\nDataFieldToDisplay=\"Name\"\r\n"
                                                   : "\r\nDataFieldToDisplay=\"Column 1\"\r\n"));
                        EXPECT_TRUE(
                            has(frm, "\r\nDataSource =\"datSheet\"\r\nDataField =\"CustomerID\"\r\n"));
                    }
                }
}

TEST(SheridanLists, DataWidgets2UnderDaoAndBooleansInFormNotation) {
    SheridanRun run;
    run.options.ListTargetKind = 2;
    MemForm form("Sheet");
    addPick(form, true, "Value List", "a;b;c").set("TabStop", false);
    const std::string frm = run.convert(form);
    EXPECT_TRUE(has(frm, "Object=\"{BC496AED-9B4E-11CE-A6D5-0000C0BE9395}#2.0#0\"; \"SSDATB32.OCX\"")) << frm;
    EXPECT_TRUE(has(frm, "\r\nTabStop = 0\r\n")) << frm;
    EXPECT_TRUE(has(frm, "\r\nTabStop =0\r\n")) << frm;
    EXPECT_FALSE(has(frm, "False")) << frm;
}

// A data control named after the combo never takes the name of a control of the form; a combo
// bound to an expression is not bound to the form's rows.
TEST(SheridanLists, OwnDataControlNameAndExpressionSource) {
    SheridanRun run;
    run.options.ComboBound = true;
    MemForm form("Sheet");
    form.add(109, "datcboPick");
    addPick(form, false, "Table/Query", "qryCustomers").set("ControlSource", "=[ID]");
    const std::string frm = run.convert(form);
    EXPECT_TRUE(has(frm, "\r\nBegin VB.TextBox datcboPick\r\n")) << frm;
    EXPECT_TRUE(has(frm, "\r\nBegin VB.Data datcboPickA\r\n")) << frm;
    EXPECT_TRUE(has(frm, "\r\nDataFieldList =\"ID\"\r\nDataSourceList =\"datcboPickA\"\r\n")) << frm;
    EXPECT_TRUE(has(run.file("Sheet.frx"), "datcboPickA")) << frm;
    EXPECT_FALSE(has(frm, "DataField =\"=")) << frm;

    // The control of that name comes after the combo: it keeps its name all the same.
    SheridanRun later;
    later.options.ComboBound = true;
    MemForm second("Sheet");
    addPick(second, false, "Table/Query", "qryCustomers");
    second.add(109, "datcboPick");
    const std::string frm2 = later.convert(second);
    EXPECT_TRUE(has(frm2, "\r\nBegin VB.TextBox datcboPick\r\n")) << frm2;
    EXPECT_TRUE(has(frm2, "\r\nBegin VB.Data datcboPickA\r\n")) << frm2;
    EXPECT_TRUE(has(frm2, "\r\nDataSourceList =\"datcboPickA\"\r\n")) << frm2;
}

// A pass-through query too long for a form-file line reaches the Tag through Form_Load.
TEST(SheridanLists, LongPassThroughTagIsSetWhenTheFormLoads) {
    SheridanRun run;
    run.services.passThrough["ptCustomers"] =
        "SELECT ID, Name, City FROM dbo.Customers WHERE " + std::string(1200, 'x');
    MemForm form("Sheet");
    addPick(form, true, "Table/Query", "ptCustomers");
    const std::string frm = run.convert(form);
    EXPECT_FALSE(has(frm, "Tag=")) << frm;
    EXPECT_TRUE(has(run.file("Sheet.hnt"), "FLS\r\nlstPick.Tag = \"SQLPassthrough  ptCustomers ~ SELECT ID"));
}

}  // namespace

// Whole form files: a bound ADO combo over a saved query with a font, a tip and an expression
// default; an unbound DAO grid over a value list.
TEST(SheridanLists, Golden) {
    {
        SheridanRun run;
        run.options.UseADO = run.options.ComboBound = true;
        MemForm form("Sheet");
        addPick(form, false, "Table/Query", "qryCustomers")
            .set("DefaultValue", "=Date()")
            .set("LimitToList", true)
            .set("FontWeight", 700)
            .set("FontItalic", true)
            .set("ControlTipText", "Pick \"one\"\r\nor two");
        expectGolden("sheridan_combo_ado.frm", run.convert(form));
        // A bound combo's default is written into new records only.
        EXPECT_TRUE(has(run.file("Sheet.hnt"),
                        "NewRecordExpr\r\nSheet\r\n\r\ndatSheet\r\ncboPick.Text\r\nDate()\r\n"));
    }
    {
        SheridanRun run;
        MemForm form("Sheet");
        addPick(form, true, "Value List", "1;a;x;2;b;y").set("MultiSelect", 2).set("ColumnHeads", true);
        expectGolden("sheridan_grid_dao.frm", run.convert(form));
    }
}
