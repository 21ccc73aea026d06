// Continuous subforms as user controls: the user-control file and its pictures, the control
// project, the names the host's data repeater shares with it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GoldenFile.h"
#include "cforms/ContinuousForms.h"
#include "engine/CFormNames.h"
#include "engine/HintFile.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/FsFileStore.h"
#include "platform/ide/Vbe.h"
#include "vb/Diagnostics.h"

namespace {

namespace stdfs = std::filesystem;
namespace acc = platform::access;

std::string readBytes(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void expectGolden(const std::string& name, const std::string& actual) {
    pv::test::ExpectGolden(stdfs::path(PV_TEST_DIR) / "golden" / name, actual);
}

// A control block of an export, its children (attached labels, group members) nested inside.
std::string ctl(const std::string& kind, const std::vector<std::string>& props,
                const std::string& children = "") {
    std::string t = "Begin " + kind + "\r\n";
    for (const auto& p : props) t += p + "\r\n";
    if (!children.empty()) t += "Begin\r\n" + children + "End\r\n";
    return t + "End\r\n";
}

std::string form(const std::vector<std::string>& props, const std::string& detailControls,
                 int detailHeight = 400) {
    std::string t = "Version =20\r\nVersionRequired =20\r\nBegin Form\r\n";
    for (const auto& p : props) t += p + "\r\n";
    t += "Begin\r\nBegin Section\r\nName =\"Detail\"\r\nHeight =" + std::to_string(detailHeight) + "\r\n";
    if (!detailControls.empty()) t += "Begin\r\n" + detailControls + "End\r\n";
    return t + "End\r\nEnd\r\nEnd\r\n";
}

std::string label(const std::string& name, const std::string& caption, int left = 0) {
    return ctl("Label", {"Name =\"" + name + "\"", "Caption =\"" + caption + "\"",
                         "Left =" + std::to_string(left), "Top =0", "Width =800", "Height =240"});
}

std::string holder(const std::vector<std::string>& subforms) {
    std::string controls;
    int n = 0;
    for (const auto& s : subforms)
        controls +=
            ctl("Subform", {"Name =\"sf" + std::to_string(n++) + "\"", "SourceObject =\"Form." + s + "\"",
                            "Left =100", "Top =100", "Width =5000", "Height =3000"});
    return form({"DefaultView =0", "Width =6000"}, controls, 4000);
}

class ContinuousForms : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            stdfs::temp_directory_path() / ("pv-cforms-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        stdfs::remove_all(root_);
        stdfs::create_directories(root_);
        ASSERT_TRUE(files_.addMount({"C:\\Out\\", root_}));
        app_ = acc::AccessApp::empty();
        options_.OutputFolder = "C:\\Out\\";
        options_.OptionCount = 11;
    }
    void TearDown() override { stdfs::remove_all(root_); }

    void add(const std::string& name, const std::string& text) {
        ASSERT_TRUE(app_->addObject(acc::obj::Form, name, text, name + ".txt", sink_)) << text;
    }
    cforms::CFormEnv env() {
        cforms::CFormEnv e(options_, *app_, files_, sink_);
        e.vbe = &vbe_;
        e.DbBaseName = "Shop Data";
        e.UsedCFormProgIDs = &progIds_;
        e.showMessage = [this](const std::string& m) { messages_.push_back(m); };
        e.projectsCreated = &created_;
        return e;
    }
    void convert(const std::string& holderName, const std::string& ctlName) {
        auto e = env();
        cforms::ConvertContinuousSubform(e, holderName, ctlName);
    }
    std::string file(const std::string& name) {
        (void)files_.flushAll();
        return readBytes(root_ / name);
    }

    stdfs::path root_;
    platform::fs::FileSystem files_;
    std::shared_ptr<acc::AccessApp> app_;
    engine::ConversionOptions options_;
    vb::CollectingSink sink_;
    platform::ide::FsFileStore store_{files_};
    platform::ide::VBInstance vbe_{&store_};
    std::string progIds_;
    std::vector<std::string> messages_;
    std::vector<std::string> created_;
};

// A 2x2 device-independent bitmap, 4 bits per pixel.
const std::string kPicture =
    "PictureData = Begin\r\n"
    "0x28000000020000000200000001000400000000001000000000000000000000000000000000000000 ,\r\n"
    "0x000000000000800000800000008080008000000080008000808000008080800000000000 ,\r\n"
    "0x00000000\r\n"
    "End";

std::string orderLines() {
    std::string c;
    c += label("lblQty", "Qty \"each\"");
    c += ctl("TextBox", {"Name =\"Qty\"", "ControlSource =\"Qty\"", "Left =0", "Top =0", "Width =800",
                         "Height =240", "TabIndex =0", "TextAlign =3"});
    c += ctl("TextBox", {"Name =\"Order Date\"", "ControlSource =\"Order Date\"", "Format =\"Short Date\"",
                         "Left =900", "Top =0", "Width =1200", "Height =240", "TabIndex =1"});
    c += ctl("TextBox", {"Name =\"txtName\"", "ControlSource =\"Name\"", "Left =2200", "Top =0",
                         "Width =1000", "Height =240", "TabIndex =2", "DefaultValue =\"\"\"n/a\"\"\""});
    c += ctl("TextBox", {"Name =\"Total\"", "ControlSource =\"=[Qty]*2\"", "Left =3300", "Top =0",
                         "Width =600", "Height =240", "TabIndex =3"});
    c += ctl("CheckBox", {"Name =\"Paid\"", "ControlSource =\"Paid\"", "Left =4000", "Top =0", "TabIndex =4"},
             label("lblPaid", "Paid", 4200));
    c += ctl("OptionGroup",
             {"Name =\"Ship\"", "ControlSource =\"Ship\"", "Left =100", "Top =300", "Width =2000",
              "Height =600", "TabIndex =5"},
             label("lblShip", "Shipping", 100) +
                 ctl("OptionButton", {"Name =\"optAir\"", "OptionValue =1", "Left =200", "Top =400"},
                     label("lblAir", "Air", 400)) +
                 ctl("OptionButton", {"Name =\"optSea\"", "OptionValue =1", "Left =1200", "Top =400"},
                     label("lblSea", "Sea", 1400)));
    c += ctl("OptionButton", {"Name =\"optRush\"", "Left =2500", "Top =400", "TabIndex =6"},
             label("lblRush", "Rush", 2700));
    c += ctl("CommandButton", {"Name =\"cmdShow\"", "Caption =\"Show\"", "Left =3500", "Top =400",
                               "Width =500", "Height =300", "TabIndex =7", kPicture});
    c += ctl("Line", {"Name =\"Line1\"", "Left =0", "Top =950", "Width =1440", "Height =0"});
    c += ctl("Rectangle", {"Name =\"Box1\"", "Left =0", "Top =0", "Width =100", "Height =100"});
    return form({"DefaultView =1", "Width =5000", "AllowEdits = NotDefault"}, c, 1000);
}

TEST_F(ContinuousForms, UserControlWithItsPicturesPropertiesAndProject) {
    add("Orders", holder({"Order Lines"}));
    add("Order Lines", orderLines());
    convert("Orders", "sf0");
    ASSERT_TRUE(vbe_.saveAll());

    const std::string text = file("cfOrder_Lines.ctl");
    expectGolden("cfOrder_Lines.ctl", text);
    expectGolden("cfOrder_Lines.ctx", file("cfOrder_Lines.ctx"));
    expectGolden("Shop_Data_CF.vbp", file("Shop_Data_CF.vbp"));
    EXPECT_EQ(file("Orders.frx"), "");  // the host's picture file is left alone
    EXPECT_FALSE(stdfs::exists(root_ / "UserControl1.ctl"));

    // "Name" is the extender's: the property is NameA, and the rename is logged.
    EXPECT_NE(text.find("Public Property Get NameA() As Variant"), std::string::npos);
    // The control named like its property gets the prefix.
    EXPECT_NE(text.find("Begin VB.TextBox txtQty\r\n"), std::string::npos);
    EXPECT_NE(text.find("Begin VB.CheckBox chkPaid\r\n"), std::string::npos);
    // The group's buttons keep distinct indices; a stand-alone button's label is its caption only.
    EXPECT_NE(text.find("Index = 1\r\n"), std::string::npos);
    EXPECT_NE(text.find("Index = 2\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Begin VB.Label lblRush"), std::string::npos);
    const std::string hints = file("Order_Lines.hnt");
    EXPECT_NE(hints.find("AddToReport\r\nOrder_Lines\r\n13\r\ntxtOrder_Date\r\n"), std::string::npos);
    EXPECT_NE(hints.find("AddToReport\r\nOrder_Lines\r\n13\r\ntxtName\r\n"), std::string::npos);

    ASSERT_EQ(vbe_.projects().size(), 1u);
    const auto& project = vbe_.projects()[0];
    EXPECT_EQ(project->Name(), "Shop_Data_CF");
    EXPECT_EQ(project->Type(), platform::ide::ProjectType::ActiveXControl);
    ASSERT_EQ(project->components().size(), 1u);
    EXPECT_EQ(project->components()[0]->Name(), "cfOrder_Lines");
    EXPECT_EQ(created_, std::vector<std::string>{"C:\\Out\\Shop_Data_CF.vbp"});
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ContinuousForms, OneProjectServesEverySubformAndASubformIsConvertedOnce) {
    const std::string lines =
        form({"DefaultView =1"}, ctl("TextBox", {"Name =\"A\"", "ControlSource =\"A\""}));
    add("Orders", holder({"Lines", "Notes"}));
    add("Customers", holder({"Lines"}));
    add("Lines", lines);
    add("Notes", lines);
    convert("Orders", "sf0");
    convert("Orders", "sf1");
    ASSERT_TRUE(files_.kill("C:\\Out\\cfLines.ctl"));
    convert("Customers", "sf0");  // found in the project: no file written again
    EXPECT_FALSE(files_.exists("C:\\Out\\cfLines.ctl"));
    ASSERT_EQ(vbe_.projects().size(), 1u);
    ASSERT_EQ(vbe_.projects()[0]->components().size(), 2u);
    EXPECT_EQ(vbe_.projects()[0]->components()[1]->Name(), "cfNotes");
    EXPECT_EQ(created_.size(), 1u);

    // An unreadable subform control is passed over.
    convert("Orders", "nothing");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ContinuousForms, OnlyDetailControlsOfTheSupportedKindsAreWritten) {
    add("Orders", holder({"Boxes"}));
    add("Boxes", form({"DefaultView =1", "Width =1000"},
                      ctl("Rectangle", {"Name =\"r\""}) + ctl("Image", {"Name =\"i\""})));
    convert("Orders", "sf0");
    EXPECT_EQ(file("cfBoxes.ctl"),
              "Version 5.00\r\nBegin VB.UserControl cfBoxes\r\nClientHeight = 400\r\nClientLeft = 0\r\n"
              "ClientTop = 0\r\nClientWidth = 1000\r\nScaleHeight = 400\r\nScaleWidth = 1000\r\nEnd\r\n"
              "Attribute VB_Name = \"cfBoxes\"\r\nAttribute VB_GlobalNameSpace = False\r\n"
              "Attribute VB_Creatable = True\r\nAttribute VB_PredeclaredId = False\r\n"
              "Attribute VB_Exposed = True\r\nOption Explicit\r\n\r\n");
    EXPECT_FALSE(files_.exists("C:\\Out\\Boxes.hnt"));

    options_.OptionCount = 10;  // not a full option set: nothing is done
    add("Other", holder({"Boxes"}));
    ASSERT_TRUE(files_.kill("C:\\Out\\cfBoxes.ctl"));
    ASSERT_TRUE(vbe_.projects()[0]->Remove(vbe_.projects()[0]->components()[0]));
    convert("Other", "sf0");
    EXPECT_FALSE(files_.exists("C:\\Out\\cfBoxes.ctl"));
}

TEST(CFormNames, ClassNamesFitTheProgIdAndStayUnique) {
    std::string used;
    std::string name = "cfOrder_Lines";
    const std::string project30(27, 'p');
    const std::string project = project30 + "_CF";
    EXPECT_EQ(cforms::MakeCFormClassName(name, project, used), "cfOrder_");  // 39 characters in all
    std::string again = "cfOrder_Lines";
    EXPECT_EQ(cforms::MakeCFormClassName(again, project, used), "cfOrderA");
    std::string upper = "CFORDER_LINES";
    EXPECT_EQ(cforms::MakeCFormClassName(upper, project, used), "CFORDERB");  // ProgIDs ignore case
    std::string digit = "1st";
    EXPECT_EQ(cforms::MakeCFormClassName(digit, "Shop_CF", used), "a1st");
    EXPECT_EQ(digit, "a1st");
    EXPECT_EQ(used, project + ".cfOrder_ " + project + ".cfOrderA " + project + ".CFORDERB Shop_CF.a1st ");

    // A long database name leaves room for the class.
    EXPECT_EQ(engine::CFormProjectName(std::string(60, 'x')), std::string(27, 'x') + "_CF");
    EXPECT_EQ(engine::CFormProjectName("2024 data"), "a2024_data_CF");
    EXPECT_EQ(engine::CFormBaseName("Order Lines"), "cfOrder_Lines");
}

TEST(CFormNames, PropertyNamesAreIdentifiersOfTheirOwn) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Order Date", "Order_Date"},  {"Name", "NameA"}, {"Date", "DateA"},    {"2nd", "a2nd"},
        {"order date", "order_dateA"}, {"Left", "LeftA"}, {"Amount", "Amount"},
    };
    std::vector<std::string> sources;
    for (const auto& c : cases) sources.push_back(c.first);
    const auto names = engine::CFormPropertyNames(sources);
    ASSERT_EQ(names.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(names[i], cases[i].second) << cases[i].first;

    EXPECT_TRUE(engine::CFormCarriesProperty(109, 0, false, "Qty"));
    EXPECT_TRUE(engine::CFormCarriesProperty(106, 0, false, "Paid"));
    EXPECT_FALSE(engine::CFormCarriesProperty(106, 0, true, "Paid"));  // a member of a group
    EXPECT_FALSE(engine::CFormCarriesProperty(109, 0, false, "=[Qty]"));
    EXPECT_FALSE(engine::CFormCarriesProperty(109, 1, false, "Qty"));  // not in the detail
    EXPECT_FALSE(engine::CFormCarriesProperty(107, 0, false, "Ship"));
}

}  // namespace
