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

    struct Lost {
        std::vector<std::string> chars;
        int codePage;  // 0: none
        const char* script;
    };
    const Lost lost[] = {
        {{"\xD0\x96", "\xD1\x8F"}, 1251, "Cyrillic"},          // Ж я
        {{"\xCE\xA9"}, 1253, "Greek"},                         // Ω
        {{"\xC5\x81", "\xC5\xBB"}, 1250, "Central European"},  // Ł Ż
        {{"\xD7\x90"}, 1255, "Hebrew"},
        {{"\xE8\xA1\xA8"}, 0, ""},          // 表
        {{"\xD0\x96", "\xCE\xA9"}, 0, ""},  // two scripts, half each
        // One entry per place: nine Cyrillic letters and a sort arrow are 90 % Cyrillic; eight are not.
        {{"\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96",
          "\xD1\x8F", "\xE2\x96\xB2"},
         1251,
         "Cyrillic"},
        {{"\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD0\x96", "\xD1\x8F",
          "\xE2\x96\xB2"},
         0,
         ""},
        {{"\xE2\x96\xB2", "\xE2\x96\xBC"}, 0, ""},  // sort arrows: in no Windows code page
    };
    for (const Lost& l : lost) {
        auto s = fs::CodePage::holding(l.chars);
        EXPECT_EQ(s ? s->windowsCodePage : 0, l.codePage) << l.chars[0];
        if (s) {
            EXPECT_EQ(s->script, l.script);
        }
    }
}
