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
    EXPECT_EQ(*convertEncoding(std::string("a\0\x16\x04" "b\0", 6), "UTF-16LE", "WINDOWS-1252", &replaced), "a?b");
    EXPECT_EQ(replaced, 1u);
    auto unknown = convertEncoding("x", "UTF-8", "NO-SUCH-CODEPAGE", &replaced);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().description, "Unknown code page NO-SUCH-CODEPAGE");
    EXPECT_TRUE(platform::fs::knownEncoding("CP1251"));
    EXPECT_FALSE(platform::fs::knownEncoding("NO-SUCH-CODEPAGE"));
}
