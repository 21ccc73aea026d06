#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CFormNames.h"
#include "engine/FormNames.h"

using namespace engine;

TEST(FormNames, BaseNameStartsWithALetterAndKeepsFortyCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"Order Details", "Order_Details"},
        {"2nd Form", "a2nd_Form"},
        {"_frmB", "afrmB"},
        {"###", "a"},
        {std::string(50, 'x'), std::string(40, 'x')},
        {"9" + std::string(50, 'x'), "a9" + std::string(38, 'x')},
    };
    for (const auto& c : cases) EXPECT_EQ(FormVbNameBase(c.in), c.out) << c.in;
}

TEST(FormNames, EveryFormOfARunGetsItsOwnName) {
    const std::vector<std::string> list{"", "frmB", "_frmB", "frm B", "frm_B", "FRM-B", "MDIParent", "frmB"};
    const FormNames names = RunFormNames(list);
    EXPECT_EQ(names.vbName("frmB"), "frmB");
    EXPECT_EQ(names.vbName("FRMB"), "frmB");  // Access names compare without regard to case
    EXPECT_EQ(names.vbName("_frmB"), "afrmB");
    EXPECT_EQ(names.vbName("frm B"), "frm_B");
    EXPECT_EQ(names.vbName("frm_B"), "frm_B_2");
    EXPECT_EQ(names.vbName("FRM-B"), "FRM_B_3");
    EXPECT_EQ(names.vbName("MDIParent"), "MDIParent_2");  // the run's own component keeps its name
    EXPECT_EQ(names.names().size(), 6u);
    EXPECT_EQ(names.dataControlName("2nd Form"), "data2nd_Form");  // not in the list: its base name
    EXPECT_FALSE(names.contains("2nd Form"));
}

TEST(FormNames, SuffixAndDataControlStayWithinFortyCharacters) {
    const std::string long1 = std::string(45, 'y') + "1", long2 = std::string(45, 'y') + "2";
    const FormNames names(std::vector<std::string>{long1, long2});
    EXPECT_EQ(names.vbName(long1), std::string(40, 'y'));
    EXPECT_EQ(names.vbName(long2), std::string(38, 'y') + "_2");
    EXPECT_EQ(names.dataControlName(long1), "dat" + std::string(37, 'y'));
}

TEST(FormNames, NoFormOrModuleTakesADeviceNameOrAGeneratedComponentsName) {
    const std::vector<std::string> list{
        "", "CON", "nul", "Com1", "LPT9", "MacroCode", "MDIParent", "PortaConversionCode", "CONSOLE"};
    const FormNames names = RunFormNames(list);
    struct Case {
        const char* access;
        const char* vb;
    };
    const Case cases[] = {
        {"CON", "CON_2"},
        {"nul", "nul_2"},
        {"Com1", "Com1_2"},
        {"LPT9", "LPT9_2"},
        {"MacroCode", "MacroCode_2"},
        {"MDIParent", "MDIParent_2"},
        {"PortaConversionCode", "PortaConversionCode_2"},
        {"CONSOLE", "CONSOLE"},
    };
    for (const Case& c : cases) EXPECT_EQ(names.vbName(c.access), c.vb) << c.access;
    for (const char* reserved : {"con", "AUX", "prn", "COM9", "rptEnvironment", "portaconversioncode"})
        EXPECT_TRUE(IsReservedComponentName(reserved)) << reserved;
    for (const char* free : {"CONSOLE", "COM10", "Orders", ""})
        EXPECT_FALSE(IsReservedComponentName(free)) << free;
}

TEST(FormNames, ProjectAndReportFileNamesAreValidAndOwnTheirFiles) {
    struct Case {
        const char* dbBaseName;
        const char* project;
    };
    const Case projects[] = {
        {"Sales 2024", "Sales_2024"},
        {"my-app", "my_app"},
        {"v1.2", "v1_2"},
        {"2024", "a2024"},
        {"Orders", "Orders"},
        {"x234567890123456789012345678901234", "x23456789012345678901234567890"},
    };
    for (const Case& c : projects) EXPECT_EQ(ProjectName(c.dbBaseName), c.project) << c.dbBaseName;

    // Files keep MakeIdentifier of the Access name unless the designer was renamed to be unique.
    struct FileCase {
        const char* access;
        const char* designer;
        const char* file;
    };
    const FileCase files[] = {
        {"rptOrders", "rptOrders", "rptOrders"},
        {"2024 Sales", "a2024_Sales", "2024_Sales"},
        {"rptEnvironment", "rptEnvironment_2", "rptEnvironment_2"},
        {"rptX", "", "rptX"},
    };
    for (const FileCase& c : files) EXPECT_EQ(ReportFileBase(c.access, c.designer), c.file) << c.access;
}
