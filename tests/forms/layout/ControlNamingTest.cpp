// Unique control names on one generated form.
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "forms/base/ControlNaming.h"

using namespace forms::base;

namespace {

TEST(ControlNaming, CollisionsAppendLettersWithoutRegardToCase) {
    FormLayoutState st;
    EXPECT_EQ(UniqueControlName(st, "Text1"), "Text1");
    EXPECT_EQ(UniqueControlName(st, "Text1"), "Text1A");
    EXPECT_EQ(UniqueControlName(st, "Text1"), "Text1AB");
    EXPECT_EQ(UniqueControlName(st, "text1"), "text1ABC");
    EXPECT_EQ(UniqueControlName(st, "TEXT1a"), "TEXT1aA");
}

TEST(ControlNaming, CleaningAndLength) {
    struct Case {
        const char* access;
        const char* expected;
    } cases[] = {
        {"2nd Field", "A2nd_Field"},
        {"Order ID", "Order_ID"},
        {"!!!", "Control"},
        {"", "Control"},
        {"_x", "x"},
    };
    for (const auto& c : cases) {
        FormLayoutState st;
        EXPECT_EQ(UniqueControlName(st, c.access), c.expected) << c.access;
    }
    FormLayoutState st;
    const std::string longName(300, 'x');
    EXPECT_EQ(UniqueControlName(st, longName), std::string(40, 'x'));
    EXPECT_EQ(UniqueControlName(st, longName), std::string(39, 'x') + "A");
    EXPECT_EQ(UniqueControlName(st, "9" + longName), "A9" + std::string(38, 'x'));
}

TEST(ControlNaming, ManyCollisionsAlwaysEnd) {
    FormLayoutState st;
    std::vector<std::string> names;
    // Twenty thousand alike names: each search resumes where the last stopped (linear).
    for (int i = 0; i < 20000; ++i) names.push_back(UniqueControlName(st, "Field"));
    std::set<std::string> upper;
    for (const auto& n : names) {
        EXPECT_FALSE(n.empty());
        EXPECT_LE(n.size(), 40u);
        std::string k = n;
        for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(upper.insert(k).second) << n;
    }
    // Forty-character names that are all taken still get a free name.
    FormLayoutState full;
    const std::string base(40, 'q');
    for (int i = 0; i < 100; ++i) {
        auto n = UniqueControlName(full, base);
        EXPECT_EQ(n.size(), 40u);
    }
}

}  // namespace
