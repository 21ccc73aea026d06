#include <gtest/gtest.h>

#include <string>

#include "platform/fs/CodePage.h"

namespace fs = platform::fs;

TEST(CodePage, WildcardsMatchWithoutRegardToCase) {
    fs::CodePage cp;
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    const Case cases[] = {
        {"*.txt", "MODU_Orders.TXT", true},
        {"*.txt", "a.txt.bak", false},
        {"*.txt", ".txt", true},
        {"MODU_?.txt", "modu_a.txt", true},
        {"MODU_?.txt", "MODU_ab.txt", false},
        {"*", "", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"\xC9*", "\xE9t\xE9", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp.wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
    // A long pattern against a long name stays fast (no backtracking blow-up).
    std::string name(20000, 'a');
    EXPECT_FALSE(cp.wildcardMatch("*a*a*a*a*a*a*a*b", name));
}

TEST(CodePage, NamesConvertBothWays) {
    fs::CodePage cp;
    EXPECT_EQ(*cp.toUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(*cp.fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"), "Caf\xE9 \x80");
    EXPECT_FALSE(cp.toUtf8("\x81"));            // undefined in Windows-1252
    EXPECT_FALSE(cp.fromUtf8("\xE4\xB8\xAD"));  // a character the code page lacks
    EXPECT_FALSE(cp.fromUtf8("\xC3"));          // broken UTF-8
    fs::CodePage greek("CP1253");
    ASSERT_TRUE(greek.valid());
    EXPECT_EQ(*greek.toUtf8("\xE1"), "\xCE\xB1");  // alpha
    EXPECT_FALSE(fs::CodePage("NO-SUCH-CODEPAGE").valid());
    EXPECT_FALSE(fs::CodePage("NO-SUCH-CODEPAGE").toUtf8("\xE9"));
}

TEST(CodePage, OneConverterStrictOrLossy) {
    using platform::fs::convertEncoding;
    // "caf\xC3\xA9 \xE2\x82\xAC \xD0\x96": café, the euro sign, a Cyrillic letter Windows-1252 lacks.
    const std::string utf8 = "caf\xC3\xA9 \xE2\x82\xAC \xD0\x96";
    EXPECT_FALSE(convertEncoding(utf8, "UTF-8", "WINDOWS-1252"));
    std::size_t replaced = 0;
    auto lossy = convertEncoding(utf8, "UTF-8", "WINDOWS-1252", &replaced);
    ASSERT_TRUE(lossy);
    EXPECT_EQ(*lossy, "caf\xE9 \x80 ?");
    EXPECT_EQ(replaced, 1u);
    // A broken UTF-8 sequence is one character; UTF-16 steps two bytes.
    replaced = 0;
    EXPECT_EQ(*convertEncoding("a\xC3(b", "UTF-8", "WINDOWS-1252", &replaced), "a?(b");
    EXPECT_EQ(replaced, 1u);
    replaced = 0;
    EXPECT_EQ(*convertEncoding(std::string("a\0\x16\x04"
                                           "b\0",
                                           6),
                               "UTF-16LE", "WINDOWS-1252", &replaced),
              "a?b");
    EXPECT_EQ(replaced, 1u);
    auto unknown = convertEncoding("x", "UTF-8", "NO-SUCH-CODEPAGE", &replaced);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().description, "Unknown code page NO-SUCH-CODEPAGE");
    EXPECT_TRUE(platform::fs::knownEncoding("CP1251"));
    EXPECT_FALSE(platform::fs::knownEncoding("NO-SUCH-CODEPAGE"));
}

TEST(CodePage, OnlySingleByteAsciiCodePagesAreUsableAndLostTextNamesItsCodePage) {
    struct Case {
        const char* name;
        const char* reason;  // "" usable
    };
    const Case cases[] = {
        {"WINDOWS-1252", ""},      {"WINDOWS-1251", ""},
        {"ISO-8859-1", ""},        {"NOPE-1", "unknown code page 'NOPE-1'"},
        {"UTF-16LE", "multibyte"}, {"UTF-32", "multibyte"},
        {"CP936", "multibyte"},    {"EBCDIC-US", "does not hold ASCII"},
    };
    for (const Case& c : cases)
        EXPECT_NE(fs::CodePage(c.name).unusableReason().find(c.reason), std::string::npos)
            << c.name << ": " << fs::CodePage(c.name).unusableReason();
    EXPECT_EQ(fs::CodePage("WINDOWS-1252").unusableReason(), "");
    EXPECT_EQ(fs::CodePage("WINDOWS-1251").shortName(), "1251");
    EXPECT_EQ(fs::CodePage("cp1250").shortName(), "1250");
    EXPECT_EQ(fs::CodePage("ISO-8859-1").shortName(), "ISO-8859-1");

    // Which page keeps most of a text's characters (each counted as often as it occurs).
    struct Text {
        fs::CodePage::CharacterCounts chars;
        int codePage;  // 0: none
        const char* script;
        std::size_t kept;
    };
    const Text texts[] = {
        {{{"\xD0\x96", 3}, {"\xD1\x8F", 1}}, 1251, "Cyrillic", 4},          // Ж я
        {{{"\xCE\xA9", 1}}, 1253, "Greek", 1},                              // Ω
        {{{"\xC5\x81", 1}, {"\xC5\xBB", 1}}, 1250, "Central European", 2},  // Ł Ż
        {{{"\xD7\x90", 1}}, 1255, "Hebrew", 1},
        {{{"\xE8\xA1\xA8", 5}}, 0, "", 0},                       // 表: in none
        {{{"\xE2\x96\xB2", 1}, {"\xE2\x96\xBC", 1}}, 0, "", 0},  // sort arrows: in none
        // é è ü and one Ω: the Western page keeps three, the Greek one only the Ω.
        {{{"\xC3\xA9", 1}, {"\xC3\xA8", 1}, {"\xC3\xBC", 1}, {"\xCE\xA9", 1}}, 1252, "Western European", 3},
        // 120 Cyrillic letters and 14 arrows: the Cyrillic page keeps the 120, whatever share they are.
        {{{"\xD0\x96", 120}, {"\xE2\x86\x91", 14}}, 1251, "Cyrillic", 120},
        // A tie goes to the page met first.
        {{{"\xD0\x96", 1}, {"\xCE\xA9", 1}}, 1251, "Cyrillic", 1},
    };
    for (const Text& t : texts) {
        auto s = fs::CodePage::keepingMost(t.chars);
        EXPECT_EQ(s ? s->windowsCodePage : 0, t.codePage) << t.chars.begin()->first;
        if (s) {
            EXPECT_EQ(s->script, t.script);
            EXPECT_EQ(s->kept, t.kept);
        }
    }
    // ASCII is kept by every page; what a page holds is counted as often as it occurs.
    EXPECT_EQ(fs::CodePage("WINDOWS-1252").keeps({{"a", 2}, {"\xC3\xA9", 3}, {"\xCE\xA9", 4}}), 5u);
    EXPECT_EQ(fs::CodePage("WINDOWS-1253").keeps({{"a", 2}, {"\xC3\xA9", 3}, {"\xCE\xA9", 4}}), 6u);
}
