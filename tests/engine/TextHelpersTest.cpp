/*
 * Pins down the text helpers with literal inputs and exact expected outputs: cleaning names,
 * replacing text, cutting out fields and reading references. The tests call the functions directly
 * and share no state, so they can run in any order. The scanners return a result that holds either
 * a text or an error number, so the checks dereference it or ask for the number. A last test
 * repeats some calls on texts of 100,000 characters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/TextHelpers.h"

using namespace engine;

// Replacement comes first, then leading underscores are dropped: "  lead" turns into "__lead" and
// then "lead". Trailing ones stay, as in "a_b_c_d_", and a name made up of replaced characters
// ends up empty.
TEST(TextHelpers, MakeIdentifierCleansEveryGeneratedName) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Order Details", "Order_Details"},
        {"__x", "x"},
        {"  lead", "lead"},
        {"2nd Field", "2nd_Field"},
        {"a_b", "a_b"},
        {"a.b-c(d)", "a_b_c_d_"},
        {"Caf\xE9", "Caf\xE9"},  // code 233 stays
        {"\x80x", "x"},          // code 128 becomes "_" (leading, so removed)
        {"x\x80", "x_"},
        {"x\x81", "x\x81"},  // code 129 kept
        {"!?* ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeIdentifier(c.in), c.out) << c.in;
}

TEST(TextHelpers, ReplaceAllAndReplaceText) {
    // Doubling quotes in one pass, adjacent ones included.
    EXPECT_EQ(ReplaceAll("say \"\"hi\"", "\"", "\"\""), "say \"\"\"\"hi\"\"");
    EXPECT_EQ(ReplaceAll("\"", "\"", "\"\""), "\"\"");
    // The replacement contains the search text, so inserted text must not be searched again.
    EXPECT_EQ(ReplaceAll("Report_Open: Report_Close", "Report_", "DataReport_"),
              "DataReport_Open: DataReport_Close");
    // Matching ignores case, and the replacement goes in with its own case.
    EXPECT_EQ(ReplaceAll("x REPORT_y", " Report_", " DataReport_"), "x DataReport_y");
    EXPECT_EQ(ReplaceAll("", "a", "b"), "");
    // An empty search text leaves the input unchanged.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceText("A;b;a", "A", "z"), "z;b;z");
    EXPECT_EQ(ReplaceText("The [%1] controls", "[%1]", "GreenTree DataList"),
              "The GreenTree DataList controls");
    EXPECT_EQ(ReplaceText("", "a", "b"), "");
}

TEST(TextHelpers, FileNames) {
    EXPECT_EQ(SafeFileName("a:b/c\\d*e?f\"g<h>i|j.k l"), "a_b_c_d_e_f_g_h_i_j.k l");
    EXPECT_EQ(SafeFileName("Orders 2.bas"), "Orders 2.bas");
    EXPECT_EQ(SafeFileName(""), "");
    EXPECT_EQ(FileNameFromPath("C:\\Data\\Orders.mdb"), "Orders.mdb");
    EXPECT_EQ(FileNameFromPath("Orders.mdb"), "Orders.mdb");
    EXPECT_EQ(FileNameFromPath("C:\\Data\\"), "");
    EXPECT_EQ(FileNameFromPath(""), "");
}

TEST(TextHelpers, GetPieceSplitsExactly) {
    // Fields count from 1. Position 0, a negative one or one past the last field gives an empty
    // text, the same as a field that is really empty.
    EXPECT_EQ(GetPiece("0;1", 1, ";"), "0");
    EXPECT_EQ(GetPiece("0;1", 2, ";"), "1");
    EXPECT_EQ(GetPiece("0;1", 3, ";"), "");
    EXPECT_EQ(GetPiece("a;;c", 2, ";"), "");
    EXPECT_EQ(GetPiece("a;;c", 3, ";"), "c");
    EXPECT_EQ(GetPiece("a;b", 0, ";"), "");
    EXPECT_EQ(GetPiece("a;b", -1, ";"), "");
    EXPECT_EQ(GetPiece("", 1, ";"), "");
    EXPECT_EQ(GetPiece("abc", 1, ";"), "abc");
    EXPECT_EQ(GetPiece("a,b,c", 3, ","), "c");
    EXPECT_EQ(GetPiece("a;", 2, ";"), "");
    // A longer delimiter: the following field keeps the delimiter's other characters.
    EXPECT_EQ(GetPiece("a;:b", 2, ";:"), ":b");
}

TEST(TextHelpers, IdentifierAndReferenceScanners) {
    EXPECT_EQ(*LeadingIdentifier("Me.Text1"), "Me");
    EXPECT_EQ(*LeadingIdentifier("x_1\xE9 = 2"), "x_1\xE9");
    // No identifier at the start is an empty value, while an empty text is error 5.
    EXPECT_EQ(*LeadingIdentifier("(a)"), "");
    EXPECT_EQ(LeadingIdentifier("").errorNumber(), 5);

    EXPECT_EQ(*TrailingIdentifier("x = Total("), "Total");
    EXPECT_EQ(*TrailingIdentifier("abc)"), "abc");
    EXPECT_EQ(*TrailingIdentifier("a b "), "");
    EXPECT_EQ(*TrailingIdentifier(" "), "");
    EXPECT_EQ(*TrailingIdentifier("a+"), "a");
    EXPECT_EQ(TrailingIdentifier("a").errorNumber(), 5);
    EXPECT_EQ(TrailingIdentifier("").errorNumber(), 5);

    EXPECT_EQ(*LeadingReference("Forms(\"Orders\").Visible = True"), "Forms(\"Orders\")");
    EXPECT_EQ(*LeadingReference("Me.Sub1.Form!x"), "Me.Sub1.Form");
    EXPECT_EQ(*LeadingReference("Forms(\"Order Details\")"), "Forms(\"Order");
    // The first closing parenthesis ends the reference, without counting nested ones. A space ends
    // it too, even inside quotes.
    EXPECT_EQ(*LeadingReference("a(b(c))"), "a(b(c)");
    EXPECT_EQ(*LeadingReference("\"x\""), "");
    EXPECT_EQ(LeadingReference("").errorNumber(), 5);

    EXPECT_TRUE(StartsWithLetter("a1"));
    EXPECT_FALSE(StartsWithLetter("1a"));
    EXPECT_FALSE(StartsWithLetter("_a"));
    // Accented letters do not count here, though LeadingIdentifier accepts byte E9 inside a name.
    EXPECT_FALSE(StartsWithLetter("\xC9t\xE9"));
    EXPECT_FALSE(StartsWithLetter(""));
}

TEST(TextHelpers, TextsOfAnyLengthWork) {
    // Far past the 32,767 characters that 16-bit positions would allow.
    std::string name;
    // Every tenth character is a blank, the last one included, which makes 10,000 underscores. The
    // text starts with "a", so nothing is stripped and the length stays 100,000.
    for (int i = 0; i < 100000; ++i) name.push_back(i % 10 == 9 ? ' ' : static_cast<char>('a' + i % 9));
    const std::string id = MakeIdentifier(name);
    ASSERT_EQ(id.size(), 100000u);
    EXPECT_EQ(id[9], '_');
    EXPECT_EQ(id[99999], '_');
    EXPECT_EQ(std::count(id.begin(), id.end(), '_'), 10000);

    std::string quotes(100000, '"');
    EXPECT_EQ(ReplaceAll(quotes, "\"", "\"\"").size(), 200000u);

    std::string fields = std::string(60000, 'x') + ";" + std::string(39999, 'y');
    EXPECT_EQ(GetPiece(fields, 2, ";"), std::string(39999, 'y'));
    EXPECT_EQ(LeadingIdentifier(std::string(100000, 'z'))->size(), 100000u);
}
