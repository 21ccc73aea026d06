// The DataFormat lines of every named Access format, of custom formats and of unreadable ones.
#include <gtest/gtest.h>

#include <map>

#include "engine/DataFormat.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"

using engine::WriteDataFormat;

namespace {

// The lines between the Type line and the tail of a Type 0/1 result.
std::string number(int type, const std::string& format, int sub) {
    return "\r\nType = " + std::to_string(type) + "\r\nFormat = " + format +
           "\r\nHaveTrueFalseNull = 0\r\nFirstDayOfWeek = 0\r\nFirstWeekOfYear = 0\r\nLCID = "
           "1033\r\nSubFormatType = " +
           std::to_string(sub);
}

std::string boolean(const char* t, const char* f) {
    return std::string("\r\nType = 5\r\nFormat = \"\"\r\nHaveTrueFalseNull = 1\r\nTrueValue = \"") + t +
           "\"\r\nFalseValue = \"" + f +
           "\"\r\nNullValue = \"\"\r\nFirstDayOfWeek = 0\r\nFirstWeekOfYear = 0\r\nLCID = "
           "1033\r\nSubFormatType = 7";
}

engine::PropertyReader props(std::map<std::string, vb::Variant> values) {
    return [values](std::string_view name) -> vb::Result<vb::Variant> {
        auto it = values.find(std::string(name));
        if (it == values.end()) return vb::makeError(vb::err::UnknownProperty, "no property");
        return it->second;
    };
}

}  // namespace

TEST(DataFormat, EveryNamedFormatAndCustomFormats) {
    struct Case {
        const char* format;
        int decimals;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"", 2, number(0, "\"\"", 0)},
        {"General Number", 255, number(1, "\"0\"", 1)},
        {"Fixed", 2, number(1, "\"0.00\"", 1)},
        {"Fixed", 1, number(1, "\"0.0\"", 1)},
        {"Fixed", 0, number(1, "\"0\"", 1)},
        {"Standard", 3, number(1, "\"#,##0.000\"", 1)},
        {"Currency", 2, number(1, "\"\"\"$\"\"#,##0.00\"", 2)},
        {"General Date", 255, number(1, "\"m/d/yy h:mm:ss AMPM\"", 3)},
        {"Long Date", 255, number(1, "\"dddddd\"", 3)},
        {"Medium Date", 255, number(1, "\"dd-mmm-yy\"", 3)},
        {"Short Date", 255, number(1, "\"m/d/yy\"", 3)},
        {"Long Time", 255, number(1, "\"h:mm:ss AMPM\"", 4)},
        {"Medium Time", 255, number(1, "\"h:mm AMPM\"", 4)},
        {"Short Time", 255, number(1, "\"hh:mm\"", 4)},
        {"Percent", 255, number(1, "\"0%\"", 5)},
        {"Percent", 2, number(1, "\"0.00%\"", 5)},
        {"Scientific", 2, number(1, "\"0.00E+00\"", 6)},
        {"True/False", 255, boolean("True", "False")},
        {"Yes/No", 255, boolean("Yes", "No")},
        {"On/Off", 255, boolean("On", "Off")},
        {"yes/no", 255, number(1, "\"yes/no\"", 0)},
        {"mm/yyyy", 255, number(1, "\"mm/yyyy\"", 0)},
        {"0.0 \"kg\"", 255, number(1, "\"0.0 \"\"kg\"\"\"", 0)},
    };
    for (const auto& c : cases) {
        auto r = WriteDataFormat(props({{"Format", std::string(c.format)}, {"DecimalPlaces", c.decimals}}));
        ASSERT_TRUE(r) << c.format;
        EXPECT_EQ(*r, c.expected) << c.format << " / " << c.decimals;
    }
}

TEST(DataFormat, UnreadablePropertiesFail) {
    EXPECT_FALSE(WriteDataFormat(props({})));
    // A number format needs DecimalPlaces; a date format does not.
    EXPECT_FALSE(WriteDataFormat(props({{"Format", std::string("Fixed")}})));
    EXPECT_TRUE(WriteDataFormat(props({{"Format", std::string("Short Date")}})));
}

TEST(DataFormat, ReadsAnAccessControl) {
    using namespace platform::access;
    auto app = AccessApp::empty();
    vb::CollectingSink sink;
    const std::string text =
        "Version =20\r\nBegin Form\r\n    Begin\r\n        Begin Section\r\n            Begin\r\n"
        "                Begin TextBox\r\n                    Name =\"Amount\"\r\n"
        "                    Format =\"Standard\"\r\n                    DecimalPlaces =2\r\n                "
        "End\r\n"
        "                Begin Label\r\n                    Name =\"Caption\"\r\n                End\r\n"
        "            End\r\n        End\r\n    End\r\nEnd\r\n";
    ASSERT_TRUE(app->addObject(obj::Form, "F", text, "F.txt", sink));
    const Form* form = app->findForm("F");
    ASSERT_NE(form, nullptr);
    const Control* amount = nullptr;
    const Control* label = nullptr;
    for (const Control* c : form->controls()) (c->name() == "Amount" ? amount : label) = c;
    ASSERT_TRUE(amount && label);
    EXPECT_EQ(*WriteDataFormat(*amount), number(1, "\"#,##0.00\"", 1));
    // A label has no Format: the caller writes the block without lines.
    EXPECT_FALSE(WriteDataFormat(*label));
}
