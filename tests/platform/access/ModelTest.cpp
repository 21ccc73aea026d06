// The object model built from small fixtures: structure, value resolution, the mappings to what
// automation returned, reports' group levels and sections, macros, modules, DoCmd, references.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/access/AccessApp.h"
#include "platform/access/References.h"

using namespace platform::access;

namespace {

std::string fixture(const char* name) {
    std::ifstream in(std::string(PV_TEST_DIR) + "/fixtures/" + name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Sample {
    vb::CollectingSink sink;
    std::unique_ptr<AccessApp> app = AccessApp::empty();
    Sample() {
        EXPECT_TRUE(app->addObject(obj::Form, "Entry", fixture("Entry.form.txt"), "Entry.form.txt", sink));
        EXPECT_TRUE(app->addObject(obj::Report, "Summary", fixture("Summary.report.txt"),
                                   "Summary.report.txt", sink));
        EXPECT_TRUE(
            app->addObject(obj::Macro, "Startup", fixture("Startup.macro.txt"), "Startup.macro.txt", sink));
    }
    Form& entry() { return *app->findForm("Entry"); }
    Control& ctl(const char* name) { return **entry().control(name); }
};

std::string str(const vb::Result<vb::Variant>& r) {
    return r && r->isString() ? r->str() : "<not text>";
}
double num(const vb::Result<vb::Variant>& r) {
    double d = -99999;
    if (r) r->asNumber(d);
    return d;
}

}  // namespace

TEST(Model, FormStructureFollowsTheExport) {
    Sample s;
    EXPECT_EQ(s.sink.size(), 0u);
    Form& f = s.entry();
    std::vector<std::string> names;
    for (Control* c : f.controls()) names.push_back(c->name());
    EXPECT_EQ(names, (std::vector<std::string>{"OrderID", "OrderID_Label", "Ship", "ShipAir", "ShipSea",
                                               "Pages", "PageOne", "Paid", "PageTwo", "Lines", "Totals"}));
    EXPECT_EQ(s.ctl("OrderID").attachedLabel(), &s.ctl("OrderID_Label"));
    EXPECT_EQ(s.ctl("OrderID_Label").parentControl(), &s.ctl("OrderID"));
    EXPECT_EQ(s.ctl("ShipSea").parentControl(), &s.ctl("Ship"));
    EXPECT_EQ(s.ctl("ShipSea").controlType(), ctl::ToggleButton);
    EXPECT_EQ(s.ctl("Pages").controlType(), ctl::TabCtl);
    EXPECT_EQ(s.ctl("Pages").pages(), (std::vector<Control*>{&s.ctl("PageOne"), &s.ctl("PageTwo")}));
    EXPECT_EQ(s.ctl("Paid").parentControl(), &s.ctl("PageOne"));
    EXPECT_EQ(s.ctl("Pages").controls(),
              (std::vector<Control*>{&s.ctl("PageOne"), &s.ctl("Paid"), &s.ctl("PageTwo")}));
    EXPECT_EQ(s.ctl("PageOne").controls(), (std::vector<Control*>{&s.ctl("Paid")}));
    EXPECT_EQ(num(s.ctl("PageTwo").prop("PageIndex")), 1);
    EXPECT_EQ(num(s.ctl("Pages").prop("Value")), 0);  // run-time value
    EXPECT_EQ(num(s.ctl("Paid").prop("Section")), 0);
    EXPECT_EQ(num(s.ctl("Paid").prop("ControlType")), ctl::CheckBox);
    EXPECT_EQ(f.control("nosuch").errorNumber(), vb::err::UnknownControl);
    ASSERT_TRUE(f.section(1));
    EXPECT_EQ((*f.section(1))->name(), "FormHeader");
    EXPECT_EQ((*f.section(0))->controls().size(), 11u);
    EXPECT_EQ(f.section(3).errorNumber(), accerr::InvalidSection);
    EXPECT_EQ(num(f.prop("Count")), 11);
}

TEST(Model, FormPropertiesResolveAndMapAsAutomationReturnedThem) {
    Sample s;
    Form& f = s.entry();
    EXPECT_EQ(str(f.prop("Caption")), "Order \"Entry\"");
    EXPECT_EQ(str(f.prop("RecordSource")),
              "SELECT Orders.OrderID, Orders.Customer FROM Orders WHERE Orders.Note = \"a\\b\" ORDER BY "
              "Orders.OrderID;\r\n-- second line of the record source, which is long\"");
    EXPECT_EQ(num(f.prop("DefaultView")), 1);  // no DefaultView line
    EXPECT_EQ(f.prop("DefaultView")->type(), vb::VarType::Byte);
    EXPECT_EQ(num(f.prop("TimerInterval")), 1000);  // repeated key: the last wins
    EXPECT_EQ(f.prop("PictureData")->bytes().size(), 18u);
    EXPECT_EQ(num(f.prop("MinMaxButtons")), 3);
    EXPECT_TRUE(f.prop("HasModule")->boolValue());
    EXPECT_EQ(f.prop("NoSuchProperty").errorNumber(), vb::err::UnknownProperty);
    EXPECT_EQ(f.propSource("Caption"), PropertySource::Own);
    EXPECT_EQ(f.propSource("DefaultView"), PropertySource::BuiltIn);
}

TEST(Model, ControlValuesComeFromOwnLineThenDefaultBlockThenBuiltIn) {
    Sample s;
    Control& t = s.ctl("OrderID");
    EXPECT_EQ(num(t.prop("FontSize")), 9);  // own line
    EXPECT_EQ(t.propSource("FontSize"), PropertySource::Own);
    EXPECT_EQ(num(t.prop("BackColor")), 12632256);  // the form's TextBox block
    EXPECT_EQ(t.propSource("BackColor"), PropertySource::DefaultBlock);
    EXPECT_EQ(num(t.prop("ForeColor")), 0);  // built in
    EXPECT_EQ(t.propSource("ForeColor"), PropertySource::BuiltIn);
    EXPECT_EQ(num(t.prop("Top")), -15);
    EXPECT_EQ(num(s.ctl("OrderID_Label").prop("FontSize")), 10);  // the Label block
    EXPECT_FALSE(s.ctl("Paid").prop("Visible")->boolValue());
    EXPECT_EQ(str(s.ctl("OrderID_Label").prop("Caption")), "Order:");
}

TEST(Model, StoredFormsMapToAutomationValues) {
    Sample s;
    // BorderStyle from OldBorderStyle and BorderLineStyle.
    EXPECT_EQ(num(s.ctl("OrderID").prop("BorderStyle")), 0);  // OldBorderStyle 0 from the TextBox block
    EXPECT_EQ(num(s.ctl("Ship").prop("BorderStyle")), 3);     // solid border, short dashes
    EXPECT_EQ(num(s.ctl("Paid").prop("BorderStyle")), 1);
    EXPECT_EQ(s.ctl("Paid").prop("BorderStyle")->type(), vb::VarType::Byte);
    // SourceObject drops "Form." and keeps "Report.".
    EXPECT_EQ(str(s.ctl("Lines").prop("SourceObject")), "Entry");
    EXPECT_EQ(str(s.ctl("Totals").prop("SourceObject")), "Report.Summary");
    auto sub = s.ctl("Lines").form();
    ASSERT_TRUE(sub);
    EXPECT_EQ(*sub, &s.entry());
    auto rep = s.ctl("Totals").form();
    ASSERT_TRUE(rep);
    EXPECT_TRUE((*rep)->isReport());
    EXPECT_EQ(s.ctl("OrderID").form().errorNumber(), vb::err::UnknownProperty);
    // A subform control has no RowSourceType nor ColumnHeads; a list would.
    EXPECT_EQ(s.ctl("Lines").prop("RowSourceType").errorNumber(), vb::err::UnknownProperty);
    EXPECT_EQ(s.ctl("Lines").prop("ColumnHeads").errorNumber(), vb::err::UnknownProperty);
    EXPECT_EQ(str(s.ctl("Lines").prop("LinkChildFields")), "OrderID");
    // FontBold follows FontWeight; a label has no ControlSource.
    EXPECT_FALSE(s.ctl("OrderID").prop("FontBold")->boolValue());
    EXPECT_EQ(s.ctl("OrderID_Label").prop("ControlSource").errorNumber(), vb::err::UnknownProperty);
    EXPECT_EQ(num(s.ctl("ShipSea").prop("OptionValue")), 2);
}

TEST(Model, FormModuleHidesAttributeLines) {
    Sample s;
    auto m = s.entry().module();
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)->name(), "Form_Entry");
    EXPECT_EQ((*m)->type(), 1);
    EXPECT_EQ((*m)->countOfLines(), 9);
    EXPECT_EQ((*m)->line(1), "Option Compare Database");
    EXPECT_EQ((*m)->countOfDeclarationLines(), 2);  // blank lines and the comment go with Form_Load
    EXPECT_EQ((*m)->lines(7, 2), "Private Sub Form_Load()\r\n    mCount = 0");
}

TEST(Model, ReportGroupLevelsAndSectionNumbers) {
    Sample s;
    Report* r = s.app->findReport("Summary");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->groupLevelCount(), 2);
    auto g = r->groupLevel(1);
    ASSERT_TRUE(g);
    EXPECT_EQ(str((*g)->prop("ControlSource")), "OrderDate");
    EXPECT_TRUE((*g)->prop("SortOrder")->boolValue());
    EXPECT_TRUE((*g)->prop("GroupFooter")->boolValue());
    EXPECT_EQ(num((*g)->prop("GroupOn")), 3);
    EXPECT_EQ(r->groupLevel(2).errorNumber(), accerr::InvalidGroupLevel);
    auto h = r->section(7);
    ASSERT_TRUE(h);
    EXPECT_EQ((*h)->name(), "GroupHeader1");
    EXPECT_EQ(num((**r->control("OrderDate")).prop("Section")), 7);
    EXPECT_EQ((*r->section(5))->name(), "GroupHeader0");
    EXPECT_EQ((*r->section(8))->name(), "GroupFooter1");
    EXPECT_EQ((*r->section(3))->name(), "PageHeaderSection");
    EXPECT_EQ(r->prop("PrtMip")->bytes().size(), 16u);
    EXPECT_EQ(r->prop("DefaultView").errorNumber(), vb::err::UnknownProperty);
}

TEST(Model, MacroRowsAndNormalisedText) {
    Sample s;
    const Macro* m = s.app->findMacro("startup");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->rows().size(), 3u);
    EXPECT_EQ(m->rows()[0].macroName, "Open");
    EXPECT_EQ(m->rows()[0].arguments, (std::vector<std::string>{"Entry", "0", ""}));
    EXPECT_TRUE(m->rows()[1].action.empty());  // an empty grid row
    EXPECT_EQ(m->rows()[2].condition, "...");
    EXPECT_EQ(m->rows()[2].arguments[0],
              "This message is long enough to be cut into two pieces by the export, with a \"quote\" in it");
    EXPECT_EQ(m->normalisedText(),
              "Version =0\r\nColumnsShown =3\r\n"
              "Begin\r\n    MacroName =\"Open\"\r\n    Condition =\"[Forms]![Entry]![Paid]=True\"\r\n"
              "    Action =\"OpenForm\"\r\n    Argument =\"Entry\"\r\n    Argument =\"0\"\r\n    Argument "
              "=\"\"\r\nEnd\r\n"
              "Begin\r\nEnd\r\n"
              "Begin\r\n    Condition =\"...\"\r\n    Action =\"MsgBox\"\r\n"
              "    Argument =\"This message is long enough to be cut into two pieces by the export, with a "
              "\\\"quote\\\" in it\"\r\nEnd\r\n");
    std::string written;
    s.app->setFileWriter([&](const std::string& path, std::string_view bytes) -> vb::Status {
        EXPECT_EQ(path, "C:\\Out\\macro.txt");
        written = std::string(bytes);
        return {};
    });
    EXPECT_TRUE(s.app->exportMacroText("Startup", "C:\\Out\\macro.txt"));
    EXPECT_EQ(written, m->normalisedText());
    EXPECT_EQ(s.app->exportMacroText("Nothing", "x").errorNumber(), accerr::NoSuchObject);
}

TEST(Model, DoCmdOpenStateAndJournal) {
    Sample s;
    AccessApp& a = *s.app;
    EXPECT_EQ(a.forms("Entry").errorNumber(), accerr::FormNotFound);
    EXPECT_TRUE(a.doCmd().openForm("entry", view::Design, "", "", -1, window::Hidden, "args"));
    ASSERT_TRUE(a.forms("Entry"));
    EXPECT_EQ(a.formsCount(), 1);
    EXPECT_EQ(str((*a.forms(0))->prop("OpenArgs")), "args");
    EXPECT_TRUE(a.modules("Form_Entry"));  // the module of an open form
    EXPECT_EQ(a.doCmd().openForm("Nope").errorNumber(), accerr::NoSuchForm);
    EXPECT_TRUE(a.doCmd().openReport("Summary", view::Design));
    EXPECT_TRUE(a.reports("summary"));
    EXPECT_TRUE(a.doCmd().close(obj::Form, "Entry", save::No));
    EXPECT_EQ(a.forms("Entry").errorNumber(), accerr::FormNotFound);
    EXPECT_TRUE((*a.reports(0))->isOpen());
    a.doCmd().setWarnings(false);
    a.doCmd().quit();
    EXPECT_TRUE(a.findForm("Entry"));  // still usable after Quit
    EXPECT_EQ(a.doCmd().journal(),
              (std::vector<std::string>{"OpenForm entry view=1 window=1 args=args",
                                        "OpenForm Nope view=0 window=0", "OpenReport Summary view=1",
                                        "Close 2 Entry save=2", "SetWarnings False", "Quit"}));
    EXPECT_TRUE(a.isCompiled());
}

TEST(Model, StandardAndClassModules) {
    vb::CollectingSink sink;
    auto a = AccessApp::empty();
    ASSERT_TRUE(a->addObject(
        obj::Module, "Util",
        "Attribute VB_Name = \"Util\"\r\nOption Compare Database\r\nOption Explicit\r\n\r\n"
        "Public Const X = 1\r\n\r\n' helper\r\nPublic Function F() As Long\r\n    F = X\r\nEnd Function\r\n",
        "Util.bas", sink));
    ASSERT_TRUE(a->addObject(
        obj::Module, "clsThing",
        "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"clsThing\"\r\n"
        "Option Explicit\r\nPrivate m As Long\r\n",
        "clsThing.cls", sink));
    const CodeModule* u = a->findModule("util");
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->type(), 0);
    EXPECT_EQ(u->countOfLines(), 9);
    EXPECT_EQ(u->countOfDeclarationLines(), 4);
    const CodeModule* c = a->findModule("clsThing");
    EXPECT_EQ(c->type(), 1);
    EXPECT_EQ(c->countOfLines(), 2);
    EXPECT_EQ(c->countOfDeclarationLines(), 2);
    EXPECT_EQ(a->modules("Util").errorNumber(), accerr::NoSuchModule);  // not opened yet
    EXPECT_TRUE(a->doCmd().openModule("Util"));
    EXPECT_EQ(*a->modules(0), u);
    EXPECT_EQ(a->currentProject().allModules, (std::vector<std::string>{"clsThing", "Util"}));
}

TEST(Model, ReferencesPutTheBuiltInLibrariesFirst) {
    vb::CollectingSink sink;
    auto a = AccessApp::empty();
    a->setReferencesCsv(
        "{00025E01-0000-0000-C000-000000000046},5,0\r\nnot a line\r\n"
        "{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07},9,0\r\n{11111111-2222-3333-4444-555555555555},1,2\r\n",
        "references.csv", sink);
    const auto& r = a->references();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].name, "VBA");
    EXPECT_TRUE(r[0].builtIn);
    EXPECT_EQ(r[1].name, "Access");
    EXPECT_EQ(r[1].major, 9);
    EXPECT_EQ(r[2].name, "DAO");
    EXPECT_EQ(r[2].description, "Microsoft DAO 3.6 Object Library");
    EXPECT_EQ(r[3].guid, "{11111111-2222-3333-4444-555555555555}");
    EXPECT_EQ(r[3].minor, 2);
    EXPECT_TRUE(r[3].fullPath.empty());
    ASSERT_EQ(sink.size(), 1u);
    EXPECT_EQ(sink.items()[0].line, 2);
    // A file cut in the middle of its only line: the reference is left out with a word.
    vb::CollectingSink cut;
    a->setReferencesCsv("{00025E01-0000-0000-C0", "references.csv", cut);
    EXPECT_EQ(a->references().size(), 2u);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut.items()[0].line, 1);
}

// vbe-references.json of the newer version-control tools: named items with GUID and version.
TEST(Model, ReferencesFromJson) {
    vb::CollectingSink sink;
    const auto refs = parseReferencesJson(
        R"({"Info": {"Class": "clsDbVbeReference"}, "Items": {
            "DAO": {"GUID": "{00025E01-0000-0000-C000-000000000046}", "Version": "5.0"},
            "MyLib": {"GUID": "{11111111-2222-3333-4444-555555555555}", "Version": "1.2"},
            "Helpers": {"FullPath": "rel:Helpers.accda"}}})",
        "vbe-references.json", sink);
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].name, "DAO");
    EXPECT_EQ(refs[0].major, 5);
    EXPECT_EQ(refs[0].description, "Microsoft DAO 3.6 Object Library");
    EXPECT_EQ(refs[1].name, "MyLib");
    EXPECT_EQ(refs[1].minor, 2);
    EXPECT_EQ(sink.size(), 0u);
    EXPECT_TRUE(parseReferencesJson("not json", "vbe-references.json", sink).empty());
    EXPECT_EQ(sink.size(), 1u);
}

struct MappingCase {
    const char* what;
    const char* kind;   // control kind, or "" for the form itself
    const char* lines;  // its own lines
    const char* property;
    double expected;
};

TEST(Model, EachStoredFormMapsToTheAutomationValue) {
    const std::vector<MappingCase> cases = {
        {"transparent border", "TextBox", "OldBorderStyle =0\r\nBorderLineStyle =3\r\n", "BorderStyle", 0},
        {"solid border", "TextBox", "OldBorderStyle =1\r\n", "BorderStyle", 1},
        {"dashes", "Rectangle", "BorderLineStyle =2\r\n", "BorderStyle", 2},
        {"dash dot dot", "Line", "BorderLineStyle =7\r\n", "BorderStyle", 7},
        {"label default is transparent", "Label", "", "BorderStyle", 0},
        {"bold from FontWeight", "Label", "FontWeight =700\r\n", "FontBold", -1},
        {"not bold", "Label", "FontWeight =600\r\n", "FontBold", 0},
        {"control type of a toggle button", "ToggleButton", "", "ControlType", 122},
        {"no minimise button", "", "MinButton = NotDefault\r\n", "MinMaxButtons", 2},
        {"no maximise button", "", "MaxButton = NotDefault\r\n", "MinMaxButtons", 1},
        {"neither", "", "MinButton = NotDefault\r\nMaxButton = NotDefault\r\n", "MinMaxButtons", 0},
        {"DefaultView given", "", "DefaultView =2\r\n", "DefaultView", 2},
        {"list box rows from a table", "ListBox", "", "ColumnCount", 1},
        {"combo box list rows", "ComboBox", "", "ListRows", 8},
        {"text box auto decimals", "TextBox", "", "DecimalPlaces", 255},
    };
    for (const auto& c : cases) {
        std::string text = "Version =20\r\nBegin Form\r\n";
        if (std::string(c.kind).empty()) text += c.lines;
        text += "    Begin\r\n        Begin Section\r\n            Begin\r\n";
        if (!std::string(c.kind).empty())
            text += std::string("                Begin ") + c.kind +
                    "\r\n                    Name =\"C\"\r\n" + c.lines + "                End\r\n";
        text += "            End\r\n        End\r\n    End\r\nEnd\r\n";
        vb::CollectingSink sink;
        auto a = AccessApp::empty();
        ASSERT_TRUE(a->addObject(obj::Form, "F", text, "F.txt", sink)) << c.what;
        Form* f = a->findForm("F");
        auto v = std::string(c.kind).empty() ? f->prop(c.property) : (**f->control("C")).prop(c.property);
        ASSERT_TRUE(v) << c.what;
        EXPECT_EQ(num(v), c.expected) << c.what;
    }
}

TEST(Model, HiddenDesignViewIsNotVisible) {
    Sample s;
    EXPECT_TRUE(s.entry().prop("Visible")->boolValue());
    ASSERT_TRUE(s.app->doCmd().openForm("Entry", view::Design, "", "", -1, window::Hidden));
    EXPECT_FALSE(s.entry().prop("Visible")->boolValue());
    EXPECT_EQ(num(s.entry().prop("CurrentView")), 0);
}

TEST(Model, SizesLeftOutComeFromDefaultBlockThenLayoutThenTheKindsSize) {
    // Access leaves out every size that equals its default; newer exports carry the laid-out
    // extent (LayoutCachedWidth = Left + Width) on every control.
    const std::string form =
        "Version =21\r\nVersionRequired =20\r\nBegin Form\r\n    Width =6000\r\n    Begin\r\n"
        "        Begin TextBox\r\n            Width =1701\r\n        End\r\n"
        "        Begin Section\r\n            Height =3000\r\n            Name =\"Detail\"\r\n            "
        "Begin\r\n"
        "                Begin TextBox\r\n                    Left =100\r\n                    Top =200\r\n"
        "                    Name =\"Own\"\r\n                    Width =900\r\n                    Height "
        "=300\r\n"
        "                End\r\n"
        "                Begin TextBox\r\n                    Left =100\r\n                    Top =600\r\n"
        "                    Name =\"FromBlock\"\r\n                End\r\n"
        "                Begin Label\r\n                    Left =500\r\n                    Top =1000\r\n"
        "                    Name =\"FromLayout\"\r\n                    LayoutCachedLeft =500\r\n"
        "                    LayoutCachedTop =1000\r\n                    LayoutCachedWidth =2500\r\n"
        "                    LayoutCachedHeight =1315\r\n                End\r\n"
        "                Begin CommandButton\r\n                    Name =\"BuiltIn\"\r\n                "
        "End\r\n"
        "                Begin CheckBox\r\n                    Name =\"Box\"\r\n                End\r\n"
        "                Begin Line\r\n                    Name =\"Flat\"\r\n                    Height "
        "=0\r\n"
        "                End\r\n"
        "            End\r\n        End\r\n    End\r\nEnd\r\n";
    vb::CollectingSink sink;
    auto app = AccessApp::empty();
    ASSERT_TRUE(app->addObject(obj::Form, "Sizes", form, "Sizes.form.txt", sink));
    Form& f = *app->findForm("Sizes");
    struct Case {
        const char* control;
        double width, height;
        PropertySource widthFrom;
    };
    for (const Case& c :
         {Case{"Own", 900, 300, PropertySource::Own},
          Case{"FromBlock", 1701, 240, PropertySource::DefaultBlock},
          Case{"FromLayout", 2000, 315, PropertySource::BuiltIn},
          Case{"BuiltIn", 1440, 360, PropertySource::BuiltIn}, Case{"Box", 260, 240, PropertySource::BuiltIn},
          Case{"Flat", 1440, 0, PropertySource::BuiltIn}}) {
        SCOPED_TRACE(c.control);
        Control& ctl = **f.control(c.control);
        EXPECT_EQ(num(ctl.prop("Width")), c.width);
        EXPECT_EQ(num(ctl.prop("Height")), c.height);
        EXPECT_EQ(ctl.propSource("Width"), c.widthFrom);
    }
}

// A control's value: its own last line of the key, whatever the key's case; a line that does not
// read as the property's type gives way to the form's default block (its last line of the key).
TEST(Model, OwnAndDefaultLinesOfAKey) {
    struct Case {
        const char* what;
        const char* own;       // lines of the text box
        const char* defaults;  // lines of the form's TextBox block
        const char* property;  // as asked
        double expected;
        PropertySource from;
    };
    const std::vector<Case> cases = {
        {"the last of repeated own lines", "FontSize =9\r\nFontSize =11\r\n", "FontSize =14\r\n", "FontSize",
         11, PropertySource::Own},
        {"a key written in other case", "fontsize =12\r\n", "", "FontSize", 12, PropertySource::Own},
        {"a property asked in other case", "FontSize =9\r\n", "", "fONTsIZE", 9, PropertySource::Own},
        {"an unreadable own line", "FontSize =\"big\"\r\n", "FontSize =14\r\n", "FontSize", 14,
         PropertySource::DefaultBlock},
        {"the last of repeated default lines", "", "FontSize =8\r\nFontSize =10\r\n", "FontSize", 10,
         PropertySource::DefaultBlock},
        {"own and default lines of other keys", "FontWeight =700\r\n", "FontItalic =-1\r\nFontSize =13\r\n",
         "FontSize", 13, PropertySource::DefaultBlock},
    };
    for (const auto& c : cases) {
        const std::string text =
            std::string("Version =20\r\nBegin Form\r\n    Begin\r\n        Begin TextBox\r\n") + c.defaults +
            "        End\r\n        Begin Section\r\n            Begin\r\n"
            "                Begin TextBox\r\n                    Name =\"C\"\r\n" +
            c.own + "                End\r\n            End\r\n        End\r\n    End\r\nEnd\r\n";
        vb::CollectingSink sink;
        auto a = AccessApp::empty();
        ASSERT_TRUE(a->addObject(obj::Form, "F", text, "F.txt", sink)) << c.what;
        Control& ctl = **a->findForm("F")->control("C");
        EXPECT_EQ(ctl.propSource(c.property), c.from) << c.what;
        EXPECT_EQ(num(ctl.prop(c.property)), c.expected) << c.what;
        EXPECT_EQ(num(ctl.prop(c.property)), c.expected) << c.what << " (read again)";
        EXPECT_EQ(ctl.propSource(c.property), c.from) << c.what << " (after the read)";
    }
}

// The expression properties are what reading every property and keeping the texts that start
// with "=" finds: own lines, the default block's, an escaped "=", a value set at run time; a
// number, a blob, a NotDefault and a plain text are none.
TEST(Model, ExpressionPropertiesAreTheTextsThatStartWithAnEqualsSign) {
    const std::string text =
        "Version =20\r\nBegin Form\r\n    OnOpen =\"=StartUp()\"\r\n    Caption =\"Plain\"\r\n"
        "    PictureData = Begin\r\n        0x3d00\r\n    End\r\n    Begin\r\n"
        "        Begin TextBox\r\n            StatusBarText =\"=Hint([A])\"\r\n        End\r\n"
        "        Begin Section\r\n            Begin\r\n                Begin TextBox\r\n"
        "                    Name =\"C\"\r\n                    ControlSource =\"=Total([A]) * 2\"\r\n"
        "                    Format =\"\\075Escaped()\"\r\n                    Tag =\"a = b\"\r\n"
        "                    Locked = NotDefault\r\n                    Width =1000\r\n"
        "                End\r\n            End\r\n        End\r\n    End\r\nEnd\r\n";
    vb::CollectingSink sink;
    auto a = AccessApp::empty();
    ASSERT_TRUE(a->addObject(obj::Form, "F", text, "F.txt", sink));
    Form& f = *a->findForm("F");
    Control& c = **f.control("C");
    auto everyExpression = [](const AccessObject& o) {
        std::vector<std::string> all;
        for (const std::string& p : o.propertyNames())
            if (auto v = o.prop(p); v && v->isString() && !v->str().empty() && v->str()[0] == '=')
                all.push_back(v->str());
        return all;
    };
    const std::vector<std::string> form = f.expressionProperties();
    const std::vector<std::string> control = c.expressionProperties();
    EXPECT_EQ(form, std::vector<std::string>{"=StartUp()"});
    std::vector<std::string> sorted = control;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"=Escaped()", "=Hint([A])", "=Total([A]) * 2"}));
    EXPECT_EQ(form, everyExpression(f));
    EXPECT_EQ(control, everyExpression(c));
    // Asked again after every property was read (and kept): the same.
    EXPECT_EQ(c.expressionProperties(), control);
}
