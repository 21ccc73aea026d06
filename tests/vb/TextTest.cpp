#include <gtest/gtest.h>

#include "vb/Text.h"

using vb::Compare;

TEST(Text, TrimRemovesBlanksOnly) {
    EXPECT_EQ(vb::Trim("  a b  "), "a b");
    EXPECT_EQ(vb::Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(vb::Trim("\r\nx "), "\r\nx");
    EXPECT_EQ(vb::LTrim("  x "), "x ");
    EXPECT_EQ(vb::RTrim("  x "), "  x");
    EXPECT_EQ(vb::Trim("    "), "");
    EXPECT_EQ(vb::Trim(""), "");
}

TEST(Text, CaseFoldingOfTheCodePage) {
    EXPECT_EQ(vb::LCase("ABC\xC9\xD7\x8A"), "abc\xE9\xD7\x9A");  // É -> é, × stays, Š -> š
    EXPECT_EQ(vb::UCase("abc\xE9\xF7\xFF"), "ABC\xC9\xF7\x9F");  // ÷ stays, ÿ -> Ÿ
    EXPECT_TRUE(vb::equalsNoCase("Report_", "REPORT_"));
    EXPECT_TRUE(vb::equalsNoCase("\xC9t\xE9", "\xE9T\xC9"));
    EXPECT_FALSE(vb::equalsNoCase("a", "ab"));
    EXPECT_EQ(vb::StrComp("abc", "ABD", Compare::Text), -1);
    EXPECT_EQ(vb::StrComp("abc", "ABC", Compare::Binary), 1);
    EXPECT_EQ(vb::StrComp("ABC", "abc", Compare::Text), 0);
}

TEST(Text, CodePageSwitchChangesTheFold) {
    vb::setCodePage(1251);
    EXPECT_EQ(vb::foldCase(0xC0), 0xE0);  // Cyrillic А -> а
    EXPECT_EQ(vb::foldCase(0xDF), 0xFF);  // Я -> я (in 1252, ß has no capital: 0xDF stays)
    vb::setCodePage(1252);
    EXPECT_EQ(vb::foldCase(0xDF), 0xDF);
    EXPECT_EQ(vb::codePage(), 1252);
}

TEST(Text, InStr) {
    EXPECT_EQ(vb::InStr("Hello world", "o"), 5u);
    EXPECT_EQ(vb::InStr(6, "Hello world", "o"), 8u);
    EXPECT_EQ(vb::InStr("Hello", "L"), 0u);
    EXPECT_EQ(vb::InStr("Hello", "L", Compare::Text), 3u);
    EXPECT_EQ(vb::InStr("abc", ""), 1u);
    EXPECT_EQ(vb::InStr(4, "abc", ""), 4u);
    EXPECT_EQ(vb::InStr(5, "abc", ""), 0u);
    EXPECT_EQ(vb::InStr(10, "abc", "a"), 0u);
    EXPECT_EQ(vb::InStr("", "a"), 0u);
}

// Case-blind search finds the first place at or after the start, whether the sought text holds a
// character other than a letter (the places of that character are tried) or letters only.
TEST(Text, InStrWithoutRegardToCase) {
    const struct {
        std::size_t start;
        const char* text;
        const char* find;
        std::size_t at;
    } cases[] = {
        {1, "Me.Form.Requery", ".form", 3},
        {4, "Me.Form.Requery", ".REQUERY", 8},
        {4, "a.b.c.B.c", ".b.C", 6},  // the first "." after the start is not a match
        {1, "x = DSum(\"a\")", "dsum(", 5},
        {1, "DSum", "dsum(", 0},  // the sought text is longer than what is left
        {1, "abc.", "c.", 3},     // ends at the text's end
        {1, "abc.", "bc..", 0},
        {3, "..x..X", ".x", 5},
        {1, "total", "TAL", 3},                // letters only
        {1, "Me!\xC9t\xE9", "!\xE9T\xC9", 3},  // letters of the code page around the "!"
        {1, "aAaAab", "AB", 5},                // both forms of the first letter, in turn
        {1, "xyzAB", "ab", 4},                 // at the very end
        {1, "xyzAB", "abc", 0},
        {1, "  Caption = Set  x", "set ", 13},  // blanks are not what is looked for
        {1, "x as   Recordset", " AS ", 2},     // letters after a blank
        {1, "a  b", "  ", 2},                   // blanks only
        {1, "x\xC9\xE9", "\xE9\xC9", 2},        // code-page letters only
        {1, "\xC9\xC9t", "\xE9T", 2},           // a code-page letter before an ASCII one
        {1, "dOcAdOcMd", "DoCmd", 5},           // near misses in both cases
        {2, "RequERYrequery", "REQUERY", 8},    // past the first match, the other case
        {1, "Requer", "requery", 0},            // longer than the text
        {1, "\xC9X\xE9t", "\xE9T", 3},          // the ASCII letter sought after a code-page one
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::InStr(c.start, c.text, c.find, Compare::Text), c.at) << c.text << " / " << c.find;
    vb::setCodePage(1251);
    EXPECT_EQ(vb::InStr(1, "x.\xC0\xC1", ".\xE0\xE1", Compare::Text), 2u);  // Cyrillic АБ, аб
    vb::setCodePage(1252);
}

TEST(Text, ReplaceAndSubstrings) {
    EXPECT_EQ(vb::Replace("a\"b\"\"c", "\"", "\"\""), "a\"\"b\"\"\"\"c");
    EXPECT_EQ(vb::Replace("Report_A Report_b", "report_", "DataReport_", 1, -1, Compare::Text),
              "DataReport_A DataReport_b");
    EXPECT_EQ(vb::Replace("abcabc", "b", "X", 3), "caXc");
    EXPECT_EQ(vb::Replace("aaa", "a", "b", 1, 2), "bba");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(vb::Replace("abc", "b", "x", 9), "");
    EXPECT_EQ(vb::Mid("abcdef", 2, 3), "bcd");
    EXPECT_EQ(vb::Mid("abc", 5), "");
    EXPECT_EQ(vb::Mid("abc", 2, 100), "bc");
    EXPECT_EQ(vb::Left("abc", 10), "abc");
    EXPECT_EQ(vb::Right("abc", 2), "bc");
    EXPECT_EQ(vb::Right("abc", 9), "abc");
    EXPECT_TRUE(vb::startsWith("SELECT *", "select ", Compare::Text));
    EXPECT_EQ(vb::Chr(0xE9), "\xE9");
}

TEST(CodePage, ChosenByNameAsTheCommandLineGivesIt) {
    const int saved = vb::codePage();
    struct Case {
        const char* name;
        bool ok;
        int expected;
    };
    const Case cases[] = {{"1251", true, 1251},          {"CP1250", true, 1250}, {"WINDOWS-1252", true, 1252},
                          {"windows-1251 ", true, 1251}, {"UTF-8x", false, 0},   {"", false, 0}};
    for (const Case& c : cases) {
        vb::setCodePage(1252);
        EXPECT_EQ(vb::setCodePageByName(c.name), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(vb::codePage(), c.expected) << c.name;
        }
    }
    // Cyrillic capital A (0xC0) folds to its small letter (0xE0) under 1251.
    vb::setCodePageByName("WINDOWS-1251");
    EXPECT_EQ(vb::foldCase(0xC0), 0xE0);
    vb::setCodePage(saved);
}

TEST(Text, SplitLinesHasOneRuleForTheFinalLineEnd) {
    const struct {
        const char* text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc\r\n", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r", {"a"}},
        {"\r\ra", {"", "", "a"}},
        {"a\rb\r", {"a", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::SplitLines(c.text), c.lines) << c.text;
}

// Long texts, where the line breaks fall anywhere in the blocks the split reads at once: the
// same lines as a plain reading one character at a time.
TEST(Text, SplitLinesFindsEveryBreakInLongLines) {
    auto plain = [](std::string_view t) {
        std::vector<std::string_view> lines;
        std::size_t start = 0, i = 0;
        while (i < t.size()) {
            if (t[i] != '\r' && t[i] != '\n') {
                ++i;
                continue;
            }
            lines.push_back(t.substr(start, i - start));
            i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
            start = i;
        }
        if (start < t.size()) lines.push_back(t.substr(start));
        return lines;
    };
    const char* const breaks[] = {"\r\n", "\r", "\n", "\n\r", "\r\r\n"};
    unsigned seed = 7;
    for (int round = 0; round < 200; ++round) {
        std::string text;
        while (text.size() < 300) {
            seed = seed * 1103515245u + 12345u;
            text.append((seed >> 8) % 40, 'x');
            text += breaks[(seed >> 20) % 5];
        }
        text.resize(300 - round % 7);
        EXPECT_EQ(vb::SplitLines(text), plain(text)) << text;
    }
}
