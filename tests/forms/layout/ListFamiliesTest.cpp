// Lists and combos through the control dispatch, one family at a time: the control each becomes,
// its data binding and hidden data control, and the records that fill it and write its events.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/FormNames.h"
#include "forms/FormFixtures.h"
#include "forms/layout/FormFile.h"

using namespace forms::base;
using namespace forms::layout;
using namespace forms::test;

namespace {

// Runs under ADO, so the hidden data controls expected in these tests are Adodc controls. Only
// qryRemote is registered as pass-through.
struct FormRun {
    LayoutOptions options;
    MemSource source;
    MemServices services;
    vb::CollectingSink diag;

    FormRun() {
        options.OutputFolder = "C:\\Out\\";
        options.OptionCount = 11;
        options.UseADO = true;
        options.RelativePaths = options.IsMDI = options.UseDTPicker = false;
        options.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Sample.mdb";
        // The sources share the same two fields in the same order, so the expected bindings do not
        // depend on the source: column 1 is CustomerID, the value, and column 2 is CompanyName,
        // the text shown.
        services.sourceFields["qryCustomers"] = {"CustomerID", "CompanyName"};
        services.sourceFields["qryRemote"] = {"CustomerID", "CompanyName"};
        services.sourceFields["Customers"] = {"CustomerID", "CompanyName"};
        services.passThrough["qryRemote"] = "SELECT id, name FROM remote";
    }
    std::string convert(MemForm& form) {
        auto name = form.props().property("Name")->str();
        source.forms[name] = &form;
        FormConversionEnv env{options, source, services, diag};
        (void)ConvertForm(name, env);
        return services.files[options.OutputFolder + engine::FormVbNameBase(name) + ".frm"];
    }
    // Takes the file name with its extension. A missing file reads as empty text.
    std::string file(const std::string& name) { return services.files[options.OutputFolder + name]; }
};

// The block that starts with `begin` up to its own End, and the block right after it ("" when
// the next line does not begin one).
std::pair<std::string, std::string> blockAt(const std::string& frm, const std::string& begin) {
    std::size_t at = frm.find(begin);
    if (at == std::string::npos) return {};
    // Counts the blocks still open, so a nested control's End does not finish the outer block. The
    // search is for "Begin " with its blank, which leaves out BeginProperty; EndProperty is not an
    // exact "End" either, so property groups do not disturb the count.
    int depth = 0;
    std::size_t pos = at;
    while (pos < frm.size()) {
        std::size_t end = frm.find("\r\n", pos);
        if (end == std::string::npos) end = frm.size();
        std::string line = frm.substr(pos, end - pos);
        line.erase(0, line.find_first_not_of(' '));
        if (line.rfind("Begin ", 0) == 0) ++depth;
        if (line == "End" && --depth == 0) {
            // The block ends with its End and without the line break behind it, so a check for a
            // line followed by a line break cannot match that last line.
            std::string block = frm.substr(at, end - at);
            std::string next;
            std::size_t after = end + 2;
            std::size_t nextEnd = frm.find("\r\n", after);
            std::string nextLine =
                frm.substr(after, nextEnd == std::string::npos ? std::string::npos : nextEnd - after);
            nextLine.erase(0, nextLine.find_first_not_of(' '));
            // Searches only the text behind the block just found, so an earlier block with the
            // same opening cannot be picked up. Of the pair that comes back only the first half is
            // used.
            if (nextLine.rfind("Begin ", 0) == 0) next = blockAt(frm.substr(after), nextLine).first;
            return {block, next};
        }
        pos = end + 2;
    }
    return {};
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The six outcomes the test expects by option and column count. KeyedCombo stands for a two-column
// combo under standard VB, which becomes one of two classes depending on its binding and row
// source.
enum class Family { Listora, ListView, Forms20, StdList, StdCombo, KeyedCombo };

// Goes through six families, bound and unbound, over four row sources: 48 conversions. The
// expected values are worked out from the same few flags, so a change in one rule shows up in the
// combinations it touches and in no others.
TEST(ListFamilies, FamilyByBindingByRowSource) {
    struct FamilyCase {
        const char* what;
        Family family;
        bool list;
        int columns;
    } families[] = {
        {"maker's list", Family::Listora, true, 2},
        {"list view", Family::ListView, true, 2},
        {"Forms 2.0 combo", Family::Forms20, false, 2},
        {"standard list", Family::StdList, true, 1},
        {"standard combo", Family::StdCombo, false, 1},
        {"keyed two-column combo", Family::KeyedCombo, false, 2},
    };
    struct SourceCase {
        const char* what;
        const char* type;
        const char* source;
    } sources[] = {
        {"saved query", "Table/Query", "qryCustomers"},
        {"pass-through query", "Table/Query", "qryRemote"},
        {"table", "Table/Query", "Customers"},
        {"value list", "Value List", "1;\"Alpha\";2;Beta"},
    };
    // Form files write booleans as 0 and -1, so a property line ending in True or False is wrong
    // whichever property it is.
    const std::regex boolValue("= *(True|False)\r\n");
    for (const auto& f : families) {
        for (bool bound : {false, true}) {
            for (const auto& s : sources) {
                // Names the combination in any failure below, since the assertions themselves are
                // shared by all of them.
                SCOPED_TRACE(std::string(f.what) + (bound ? ", bound, " : ", unbound, ") + s.what);
                FormRun run;
                const bool standard = f.family == Family::StdList || f.family == Family::StdCombo ||
                                      f.family == Family::KeyedCombo;
                run.options.UseStandardVB = standard;
                // Kind 4 is the Listora list and 5 the list view. The standard list also runs with
                // 5, but there UseStandardVB and its single column lead to a VB.ListBox.
                run.options.ListTargetKind = f.family == Family::Listora ? 4 : 5;
                run.options.ComboTargetKind = 4;
                run.options.ListBoxBound = run.options.ComboBound = bound;
                MemForm form("Orders");
                form.props().set("RecordSource", "Orders");
                auto& c = form.add(f.list ? 110 : 111, "ctlPick");
                c.set("Left", 100).set("Top", 200).set("Width", 2880).set("Height", 1440);
                // With two columns the first is hidden and carries the value; with one column the
                // only column is both value and text.
                c.set("ColumnCount", f.columns).set("ColumnWidths", f.columns == 2 ? "0;1440" : "1440");
                c.set("BoundColumn", 1).set("RowSourceType", s.type).set("RowSource", s.source);
                c.set("ControlSource", bound ? "CustomerID" : "")
                    .set("Tag", "pick \"one\"")
                    .set("TabStop", false);
                const std::string frm = run.convert(form);
                const std::string hints = run.file("Orders.hnt");

                const bool tableOrQuery = std::string(s.type) == "Table/Query";
                // A data combo needs a binding and records to read. Without either, the same combo
                // falls back to the Forms 2.0 one.
                const bool dataCombo = f.family == Family::KeyedCombo && bound && tableOrQuery;
                std::string cls;
                switch (f.family) {
                    case Family::Listora:
                        cls = "Listora.LOListBox";
                        break;
                    case Family::ListView:
                        cls = "MSComctlLib.ListView";
                        break;
                    case Family::StdList:
                        cls = "VB.ListBox";
                        break;
                    case Family::StdCombo:
                        cls = "VB.ComboBox";
                        break;
                    case Family::Forms20:
                        cls = "MSForms.ComboBox";
                        break;
                    case Family::KeyedCombo:
                        cls = dataCombo ? "MSDataListLib.DataCombo" : "MSForms.ComboBox";
                        break;
                }
                // The class is part of the searched text, so a control written as another class
                // gives an empty block and stops the test here instead of failing in every later
                // check.
                const auto [block, next] = blockAt(frm, "Begin " + cls + " ctlPick\r\n");
                ASSERT_FALSE(block.empty()) << frm;
                EXPECT_EQ(has(block, "_Version = 393217"), f.family == Family::ListView);
                EXPECT_FALSE(has(block, "_Version = 393216"));
                // The VB classes are built into VB6 and need no Object line, so no library is
                // expected for them.
                const char* library = cls == "Listora.LOListBox"         ? "\"Listora.ocx\""
                                      : cls == "MSComctlLib.ListView"    ? "\"MSCOMCTL.OCX\""
                                      : cls == "MSForms.ComboBox"        ? "\"FM20.DLL\""
                                      : cls == "MSDataListLib.DataCombo" ? "\"MSDATLST.OCX\""
                                                                         : nullptr;
                if (library) {
                    EXPECT_TRUE(has(frm, std::string("\r\nObject=\"{")) && has(frm, library)) << frm;
                }
                // The form may name only the library of the control it holds. DBLIST32.OCX is in
                // this list although no family here uses it, so it must be absent every time.
                for (const char* other :
                     {"Listora.ocx", "MSCOMCTL.OCX", "FM20.DLL", "MSDATLST.OCX", "DBLIST32.OCX"}) {
                    if (!library || std::string(library) != std::string("\"") + other + "\"") {
                        EXPECT_FALSE(has(frm, other)) << other;
                    }
                }
                EXPECT_EQ(has(block, "\r\nBindings = \"Orders.frx\":"), dataCombo);
                EXPECT_FALSE(has(block, "DataMode"));
                // Bound Listora and ListView lists get no DataField of their own; standard
                // controls and Forms 2.0 combos do.
                const bool dataField = bound && (standard || f.family == Family::Forms20);
                EXPECT_EQ(has(block, "DataField =\"CustomerID\""), dataField) << block;
                EXPECT_EQ(has(block, "DataSource =\"datOrders\""), dataField) << block;
                // The blank before the equals sign is optional because the writers differ in it.
                // The quotes around one have to be doubled.
                EXPECT_TRUE(std::regex_search(block, std::regex("\r\nTag ?=\"pick \"\"one\"\"\"\r\n")))
                    << block;
                EXPECT_FALSE(std::regex_search(block, boolValue)) << block;
                // Each property once: VB6 refuses a control that gives one twice.
                std::set<std::string> properties;
                // The control's own Begin raises this to 1, and only lines at that depth are its
                // properties. The test for "Begin" has no blank here, so that BeginProperty counts
                // too and a font's inner lines are passed over.
                int depth = 0;
                for (std::size_t at = 0; at < block.size();) {
                    std::size_t end = block.find("\r\n", at);
                    if (end == std::string::npos) end = block.size();
                    std::string line = block.substr(at, end - at);
                    line.erase(0, line.find_first_not_of(' '));
                    at = end + 2;
                    if (line.rfind("Begin", 0) == 0)
                        ++depth;
                    else if (line == "End" || line == "EndProperty")
                        --depth;
                    else if (depth == 1 && line.find('=') != std::string::npos) {
                        // The name ends at the first blank or equals sign, so "Tag=" and "Tag ="
                        // count as the same property.
                        std::string property = line.substr(0, line.find_first_of(" =", 0));
                        EXPECT_TRUE(properties.insert(property).second) << property << "\n" << block;
                    }
                }
                EXPECT_TRUE(has(block, "TabStop = 0") || has(block, "TabStop =0")) << block;
                // An ActiveX control's font names the font class.
                if (cls.rfind("VB.", 0) != 0) {
                    // For a control outside VB itself, a bare "BeginProperty Font" line is not
                    // enough; something has to follow the name on that line.
                    EXPECT_FALSE(std::regex_search(block, std::regex("BeginProperty Font *\r\n"))) << block;
                }
                // A hidden data control of its own: the bound maker's list over a table or query,
                // and the data combo.
                const bool ownData = (f.family == Family::Listora && bound && tableOrQuery) || dataCombo;
                EXPECT_EQ(has(next, "Begin MSAdodcLib.Adodc datctlPick\r\n"), ownData) << next;
                if (ownData) {
                    EXPECT_TRUE(has(next, "\r\nVisible = 0\r\n"));
                    // Accepts the bare source name as well as a longer statement that ends in it.
                    // The search stays within one line, and the word boundary keeps a longer name
                    // that merely ends the same from passing.
                    EXPECT_TRUE(std::regex_search(
                        next,
                        std::regex(std::string("\r\nRecordSource = \"[^\r]*\\b") + s.source + "\"\r\n")))
                        << next;
                }
                if (dataCombo) {
                    EXPECT_TRUE(
                        has(block, "\r\nListField = \"CompanyName\"\r\nBoundColumn = \"CustomerID\"\r\n"))
                        << block;
                }

                // Records: how it is filled, and the kind its events are written for.
                const std::string keyed = standard && (f.columns == 1 || dataCombo) ? "True" : "False";
                const std::string entry =
                    std::string(f.list ? "AddListboxEntry" : "AddComboboxEntry") + "\r\nOrders\r\n";
                // Every combo but the data combo is filled by code, bound or not.
                const bool filled = f.list ? (!tableOrQuery || !bound || keyed == "True") : !dataCombo;
                EXPECT_EQ(has(hints, entry), filled) << hints;
                if (filled) {
                    std::string listCode;
                    // Builds the row source the way the record holds it, with quotes doubled:
                    // 1;"Alpha";2;Beta becomes 1;""Alpha"";2;Beta.
                    for (char ch : std::string(s.source))
                        listCode += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                    EXPECT_TRUE(has(hints, entry + listCode + "\r\n")) << hints;
                    // The first flag tells a value list from a table or query, and the second is
                    // the keyed flag worked out above.
                    EXPECT_TRUE(has(hints, std::string("\r\nctlPick\r\n") +
                                               (tableOrQuery ? "False" : "True") + "\r\n" + keyed + "\r\n"))
                        << hints;
                }
                if (f.list) {
                    EXPECT_TRUE(has(hints, "ListBoxCode\r\nOrders\r\nctlPick\r\nctlPick\r\n\r\n")) << hints;
                } else {
                    // The data combo is asked for first because its keyed flag is True as well and
                    // would otherwise give 3.
                    const char* kind = dataCombo ? "4" : keyed == "True" ? "3" : "5";
                    EXPECT_TRUE(has(hints, std::string("ComboBoxCode\r\nOrders\r\nctlPick\r\nctlPick\r\n") +
                                               kind + "\r\n\r\n"))
                        << hints;
                }
            }
        }
    }
}

// Names the writers derive from a control's name are names of the form: a control that has one,
// written before or after, keeps it, and the derived control is named apart, with every
// reference following it.
TEST(ListFamilies, DerivedNamesNeverTakeAControlsName) {
    FormRun run;
    run.options.UseStandardVB = true;
    // Kind 4 makes the three-column list a Listora one, which brings its own data control once it
    // is bound.
    run.options.ListTargetKind = 4;
    run.options.ListBoxBound = true;
    MemForm form("Orders");
    form.props().set("RecordSource", "Orders");
    // Has the name the combo's data control would take, "dat" plus cboCustomer, and is added
    // before the combo.
    form.add(109, "datcboCustomer").set("ControlSource", "Notes");
    form.add(111, "cboCustomer")
        .set("ColumnCount", 2)
        .set("ColumnWidths", "0;1440")
        .set("BoundColumn", 1)
        .set("RowSourceType", "Table/Query")
        .set("RowSource", "Customers")
        .set("ControlSource", "CustomerID");
    form.add(110, "lstMany")
        .set("ColumnCount", 3)
        .set("RowSourceType", "Table/Query")
        .set("RowSource", "Customers");
    auto& group = form.add(107, "Status");
    group.set("Left", 0).set("Top", 0).set("Width", 2000).set("Height", 1000).set("ControlSource", "Status");
    form.add(105, "optOpen", &group).set("OptionValue", 1).set("Left", 100).set("Top", 100);
    // These two are added after the controls whose derived names they clash with, so the names of
    // the form have to be known before the first derived one is chosen.
    form.add(109, "datlstMany");
    form.add(109, "grpStatus");
    const std::string frm = run.convert(form);

    std::set<std::string> seen;
    std::regex begin("\r\n *Begin [A-Za-z0-9_.]+ ([A-Za-z0-9_]+)\r\n");
    for (auto it = std::sregex_iterator(frm.begin(), frm.end(), begin); it != std::sregex_iterator(); ++it) {
        // insert reports false for a name already seen, so a duplicate fails here and is printed
        // with the whole form.
        EXPECT_TRUE(seen.insert((*it)[1]).second) << (*it)[1] << "\n" << frm;
    }
    // The text boxes keep their Access names, and their code its references.
    for (const char* kept : {"datcboCustomer", "datlstMany", "grpStatus"})
        EXPECT_TRUE(has(frm, std::string("Begin VB.TextBox ") + kept + "\r\n")) << kept << "\n" << frm;
    // The data combo's own data control is named apart, and its binding record names it.
    const auto [combo, comboData] = blockAt(frm, "Begin MSDataListLib.DataCombo cboCustomer\r\n");
    ASSERT_FALSE(combo.empty()) << frm;
    EXPECT_TRUE(has(comboData, "Begin MSAdodcLib.Adodc datcboCustomerA\r\n")) << comboData;
    // The record stores the name behind a length byte: datcboCustomerA has 15 characters, hex 0F.
    // The literal is split after the byte because the letters d and a are hex digits and would be
    // read as part of the escape.
    EXPECT_TRUE(has(run.file("Orders.frx"),
                    "\x0F"
                    "datcboCustomerA"));
    const auto [list, listData] = blockAt(frm, "Begin Listora.LOListBox lstMany\r\n");
    EXPECT_TRUE(has(listData, "Begin MSAdodcLib.Adodc datlstManyA\r\n")) << listData;
    // The group's frame is "grp" & the buttons' name, both free; its records use that name.
    EXPECT_TRUE(has(frm, "Begin VB.Frame grpStatusA\r\n")) << frm;
    // grpStatus is taken by a text box, so Status cannot serve for the buttons either. Both move
    // on together, to StatusA and grpStatusA.
    EXPECT_TRUE(has(frm, "Begin VB.OptionButton StatusA\r\n")) << frm;
    // The record gives the Access name first and the new button name after it, so code written for
    // Status can be led to StatusA.
    EXPECT_TRUE(has(run.file("Orders.hnt"), "OptionGroupCode\r\nOrders\r\nStatus\r\nStatusA\r\n"));
}

}  // namespace
