#include <gtest/gtest.h>

#include "engine/Options.h"

using namespace engine;

TEST(OptionDigits, BuildTakesTheAbsoluteValueOfEachSource) {
    OptionDigitSources s;
    s.IsVB5 = false;
    s.ListTargetKind = 5;
    s.ListBoxBound = true;
    s.ComboTargetKind = 4;
    s.ComboBound = false;
    s.chkStandardVB = 2;  // grey
    s.chkMDI = 1;
    s.chkRelativePaths = 0;
    s.chkSSOption = 1;
    s.UseADO = true;
    s.chkDTPicker = 0;
    EXPECT_EQ(BuildOptionDigits(s), "05140210110");
    s.chkMDI = -1;  // a True read as a number
    EXPECT_EQ(BuildOptionDigits(s)[6], '1');
    EXPECT_EQ(BuildOptionDigits(ConversionOptions{}), "05041111011");
}

TEST(OptionDigits, ParseRoundTripsAndCountsTheLength) {
    const ConversionOptions o = ParseOptionDigits("05140210110", "C:\\Out\\");
    EXPECT_FALSE(o.IsVB5);
    EXPECT_EQ(o.ListTargetKind, 5);
    EXPECT_TRUE(o.ListBoxBound);
    EXPECT_EQ(o.ComboTargetKind, 4);
    EXPECT_FALSE(o.ComboBound);
    EXPECT_TRUE(o.UseStandardVB);  // "2" (grey) parses as True
    EXPECT_TRUE(o.IsMDI);
    EXPECT_FALSE(o.RelativePaths);
    EXPECT_TRUE(o.SSOption);
    EXPECT_TRUE(o.UseADO);
    EXPECT_FALSE(o.UseDTPicker);
    EXPECT_EQ(o.OptionCount, 11);
    EXPECT_TRUE(o.convertersActive());
    EXPECT_EQ(o.OutputFolder, "C:\\Out\\");
    EXPECT_EQ(BuildOptionDigits(o), "05140110110");
}

TEST(OptionDigits, TenDigitsKeepTheDatePickerAndSwitchConvertersOff) {
    ConversionOptions before;
    before.UseDTPicker = false;
    const ConversionOptions o = ParseOptionDigits("1312000001", "C:\\Out\\", before);
    EXPECT_TRUE(o.IsVB5);
    EXPECT_EQ(o.ListTargetKind, 3);
    EXPECT_EQ(o.ComboTargetKind, 2);
    EXPECT_TRUE(o.UseDTPicker);
    EXPECT_EQ(o.OptionCount, 10);
    EXPECT_FALSE(o.convertersActive());
    EXPECT_EQ(ParseOptionDigits("051401101100", "").OptionCount, 12);
    EXPECT_FALSE(ParseOptionDigits("", "").convertersActive());
}

TEST(Options, SheridanWidgets2BecomesWidgets3OnlyUnderAdo) {
    struct Case {
        bool ado;
        int list, combo;
        int listAfter, comboAfter;
        std::vector<std::string> changed;
    } const cases[] = {
        {true, 2, 2, 3, 3, {"list", "combo"}},
        {true, 2, 4, 3, 4, {"list"}},
        {true, 5, 2, 5, 3, {"combo"}},
        {true, 3, 3, 3, 3, {}},
        {false, 2, 2, 2, 2, {}},
    };
    for (const auto& c : cases) {
        engine::ConversionOptions o;
        o.UseADO = c.ado;
        o.ListTargetKind = c.list;
        o.ComboTargetKind = c.combo;
        EXPECT_EQ(engine::SheridanFamiliesForAdo(o), c.changed);
        EXPECT_EQ(o.ListTargetKind, c.listAfter);
        EXPECT_EQ(o.ComboTargetKind, c.comboAfter);
    }
}
