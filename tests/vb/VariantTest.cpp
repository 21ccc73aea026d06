/*
 * Checks which type each way of building a Variant gives, how Variants of different types compare,
 * and how a Result holds either a value or an error.
 */
#include <gtest/gtest.h>

#include "vb/Result.h"
#include "vb/Variant.h"

using vb::Variant;
using vb::VarType;

TEST(Variant, TypesOfConstructedValues) {
    EXPECT_EQ(Variant().type(), VarType::Empty);
    EXPECT_EQ(Variant::null().type(), VarType::Null);
    EXPECT_EQ(Variant(true).type(), VarType::Boolean);
    EXPECT_EQ(Variant::integer(3).type(), VarType::Integer);
    EXPECT_EQ(Variant(3).type(), VarType::Long);
    EXPECT_EQ(Variant(1.5).type(), VarType::Double);
    EXPECT_EQ(Variant("a").type(), VarType::String);
    EXPECT_EQ(Variant(vb::Bytes{1, 2}).type(), VarType::ByteArray);
}

TEST(Variant, NumericEqualityAcrossTypes) {
    EXPECT_TRUE(Variant::integer(2) == Variant(2.0));
    // Null does not equal Null, so == cannot detect it; type() can.
    EXPECT_FALSE(Variant::null() == Variant::null());
    // True compares as -1, not as the 1 of C++.
    EXPECT_TRUE(Variant(true) == Variant(-1));
    EXPECT_FALSE(Variant("1") == Variant(1));
}

TEST(Result, ValueAndError) {
    vb::Result<int> ok = 5;
    vb::Result<int> bad = vb::makeError(vb::err::ItemNotFound, "Item not found in this collection.");
    // ASSERT ends the test here on failure, so *ok is not read from a Result without a value.
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 5);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.errorNumber(), 3265);
    EXPECT_EQ(bad.value_or(7), 7);
}
