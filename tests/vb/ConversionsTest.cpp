/*
 * Checks conversions between Variant values, text and numbers, comparing each result with a
 * literal. Conversions that can fail return a result object: a test dereferences it for the value
 * or reads errorNumber() for the failure, while numberText, textOf, Hex, colourText, Oct and Val
 * give their value directly. The two tables run many inputs through one function and print the
 * input when a row fails. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "vb/Conversions.h"

using vb::Variant;

TEST(NumberText, DoubleAndSingleAsCStrWritesThem) {
    struct Case {
        double d;
        const char* text;
    };
    // A Double gets at most 15 significant digits, so 0.1 + 0.2, stored as 0.30000000000000004,
    // comes out as 0.3. 999999999999999 still fits and stays plain, while 1e15 takes an exponent.
    // Size alone does not decide for small values: 0.0001 stays plain, but 1/30 is larger and
    // takes an exponent, as its 15 digits would need 16 decimals.
    const Case cases[] = {
        {1440 * 1.7635, "2539.44"},
        {4321 * 1.7635, "7620.0835"},
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-3, "-3"},
        {0.5, "0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {1.0 / 30, "3.33333333333333E-02"},
        {0.0001, "0.0001"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {-2.5e-20, "-2.5E-20"},
        {1e100, "1E+100"},
        {100, "100"},
        {2147483648.0, "2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::numberText(c.d), c.text) << c.d;

    // The f suffix keeps these Single, which is cut at seven digits: 1234567 stays plain and the
    // eight-digit 10000000 takes an exponent.
    EXPECT_EQ(vb::numberText(1.0f / 3), "0.3333333");
    EXPECT_EQ(vb::numberText(1.1f), "1.1");
    EXPECT_EQ(vb::numberText(10000000.0f), "1E+07");
    EXPECT_EQ(vb::numberText(1234567.0f), "1234567");
}

TEST(CStr, EachVariantKind) {
    EXPECT_EQ(*vb::CStr(Variant()), "");
    EXPECT_EQ(vb::CStr(Variant::null()).errorNumber(), vb::err::InvalidUseOfNull);
    EXPECT_EQ(*vb::CStr(Variant(true)), "True");
    EXPECT_EQ(*vb::CStr(Variant(false)), "False");
    EXPECT_EQ(*vb::CStr(Variant::integer(-12)), "-12");
    EXPECT_EQ(*vb::CStr(Variant(70000)), "70000");
    EXPECT_EQ(*vb::CStr(Variant(2.5)), "2.5");
    EXPECT_EQ(*vb::CStr(Variant::sng(0.1f)), "0.1");
    // The argument counts ten-thousandths, so 12345 is 1.2345 and -20000 is -2, without trailing
    // zeros.
    EXPECT_EQ(*vb::CStr(Variant::currency(12345)), "1.2345");
    EXPECT_EQ(*vb::CStr(Variant::currency(-20000)), "-2");
    // Whole days give the date and the fraction the time: .75 is 18 hours, or 6 PM. A midnight
    // time is left out, and so is the date for day 0.
    EXPECT_EQ(*vb::CStr(Variant::date(36526)), "1/1/2000");
    EXPECT_EQ(*vb::CStr(Variant::date(36526.75)), "1/1/2000 6:00:00 PM");
    EXPECT_EQ(*vb::CStr(Variant::date(0.5)), "12:00:00 PM");
    EXPECT_EQ(*vb::CStr(Variant("abc")), "abc");
    // Unlike CStr, textOf turns Null into empty text instead of an error.
    EXPECT_EQ(vb::textOf(Variant::null()), "");
    EXPECT_EQ(vb::textOf(Variant(12)), "12");
}

TEST(Conversions, TextToNumbersWithVbFailures) {
    EXPECT_EQ(*vb::CBool(Variant("True")), true);
    EXPECT_EQ(*vb::CBool(Variant("false")), false);
    EXPECT_EQ(*vb::CBool(Variant(" TRUE ")), true);
    EXPECT_EQ(*vb::CBool(Variant("0")), false);
    EXPECT_EQ(*vb::CBool(Variant("-1")), true);
    EXPECT_EQ(*vb::CBool(Variant("2.5")), true);
    EXPECT_EQ(vb::CBool(Variant("Maybe")).errorNumber(), vb::err::TypeMismatch);
    EXPECT_EQ(vb::CBool(Variant("")).errorNumber(), vb::err::TypeMismatch);
    EXPECT_EQ(vb::CBool(Variant::null()).errorNumber(), vb::err::InvalidUseOfNull);
    EXPECT_EQ(*vb::CBool(Variant()), false);

    EXPECT_EQ(*vb::CInt(Variant("12")), 12);
    EXPECT_EQ(*vb::CInt(Variant(" -7 ")), -7);
    EXPECT_EQ(*vb::CInt(Variant("2.5")), 2);  // half to even
    EXPECT_EQ(*vb::CInt(Variant("3.5")), 4);
    EXPECT_EQ(*vb::CInt(Variant("1,000")), 1000);
    EXPECT_EQ(*vb::CInt(Variant("&HFF")), 255);
    // Four hex digits are read as a signed 16-bit number: 65535 - 65536 = -1.
    EXPECT_EQ(*vb::CInt(Variant("&HFFFF")), -1);
    EXPECT_EQ(*vb::CInt(Variant(true)), -1);
    EXPECT_EQ(vb::CInt(Variant("32768")).errorNumber(), vb::err::Overflow);
    EXPECT_EQ(*vb::CInt(Variant("-32768")), -32768);
    EXPECT_EQ(vb::CInt(Variant("12abc")).errorNumber(), vb::err::TypeMismatch);
    // The Boolean True converts to -1, but the word does not count as a number.
    EXPECT_EQ(vb::CInt(Variant("True")).errorNumber(), vb::err::TypeMismatch);
    EXPECT_EQ(vb::CInt(Variant("1.2.3")).errorNumber(), vb::err::TypeMismatch);

    EXPECT_EQ(*vb::CLng(Variant("2147483647")), 2147483647);
    EXPECT_EQ(vb::CLng(Variant("2147483648")).errorNumber(), vb::err::Overflow);
    EXPECT_EQ(*vb::CLng(Variant("1E3")), 1000);
    EXPECT_EQ(*vb::CLng(Variant(-2.5)), -2);

    EXPECT_DOUBLE_EQ(*vb::CDbl(Variant("1.25D2")), 125.0);
    EXPECT_EQ(vb::CDbl(Variant("abc")).errorNumber(), vb::err::TypeMismatch);
}

TEST(Conversions, HexOfNegativeNumbersAndColourText) {
    // Negative numbers show their two's complement bits: 4294967296 - 2147483633 = 2147483663,
    // which is 8000000F.
    EXPECT_EQ(vb::Hex(std::int32_t{-2147483633}), "8000000F");
    EXPECT_EQ(vb::Hex(std::int32_t{255}), "FF");
    EXPECT_EQ(vb::Hex(std::int32_t{0}), "0");
    EXPECT_EQ(vb::Hex(std::int32_t{-1}), "FFFFFFFF");
    EXPECT_EQ(vb::Hex(std::int16_t{-1}), "FFFF");
    // The Variant's type sets the width: four digits for an Integer -2, eight for a Long.
    EXPECT_EQ(*vb::hexOf(Variant::integer(-2)), "FFFE");
    EXPECT_EQ(*vb::hexOf(Variant(-2)), "FFFFFFFE");
    // The fraction is rounded first, so 15.5 becomes 16, which is 10 in hex.
    EXPECT_EQ(*vb::hexOf(Variant(15.5)), "10");
    EXPECT_EQ(*vb::hexOf(Variant()), "0");
    EXPECT_EQ(vb::hexOf(Variant(1e12)).errorNumber(), vb::err::Overflow);
    EXPECT_EQ(vb::colourText(-2147483633), "&H8000000F&");
    EXPECT_EQ(vb::colourText(0xFFFFFF), "&HFFFFFF&");
    EXPECT_EQ(vb::colourText(0), "&H0&");
    EXPECT_EQ(vb::Oct(8), "10");
}

TEST(Conversions, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks between digits are skipped, so "1615 198th" reads as 1615198 up to the "t". A comma
    // ends the number, and an "e" without digits after it is ignored.
    const Case cases[] = {
        {"  1615 198th Street N.E.", 1615198},
        {"2457", 2457},
        {" 2 45 7", 2457},
        {"24 and 57", 24},
        {"-3.5e2x", -350},
        {"1,000", 1},
        {"&HFFFF", -1},
        {"&H10", 16},
        {"&O17", 15},
        {"abc", 0},
        {"", 0},
        {".5", 0.5},
        {"1e", 1},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vb::Val(c.text), c.value) << c.text;
}
