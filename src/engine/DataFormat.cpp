#include "engine/DataFormat.h"

#include <array>

#include "platform/access/AccessObjects.h"
#include "vb/Conversions.h"

namespace engine {

namespace {

// One named format: its lines between the Type line and the fixed tail.
struct NamedFormat {
    std::string_view name;
    int type;                  // 0 general, 1 formatted, 5 Boolean
    std::string_view pattern;  // the format text; for number formats the part before the decimals
    std::string_view suffix;   // after the decimals ("%")
    bool decimals;             // the pattern takes DecimalPlaces
    int subFormatType;
    std::string_view trueValue, falseValue;  // Boolean formats only
};

constexpr std::array<NamedFormat, 17> kFormats{{
    {"", 0, "", "", false, 0, "", ""},
    {"General Number", 1, "0", "", true, 1, "", ""},
    {"Fixed", 1, "0", "", true, 1, "", ""},
    {"Standard", 1, "#,##0", "", true, 1, "", ""},
    {"Currency", 1, "\"$\"#,##0.00", "", false, 2, "", ""},
    {"General Date", 1, "m/d/yy h:mm:ss AMPM", "", false, 3, "", ""},
    {"Long Date", 1, "dddddd", "", false, 3, "", ""},
    {"Medium Date", 1, "dd-mmm-yy", "", false, 3, "", ""},
    {"Short Date", 1, "m/d/yy", "", false, 3, "", ""},
    {"Long Time", 1, "h:mm:ss AMPM", "", false, 4, "", ""},
    {"Medium Time", 1, "h:mm AMPM", "", false, 4, "", ""},
    {"Short Time", 1, "hh:mm", "", false, 4, "", ""},
    {"Percent", 1, "0", "%", true, 5, "", ""},
    {"Scientific", 1, "0.00E+00", "", false, 6, "", ""},
    {"True/False", 5, "", "", false, 7, "True", "False"},
    {"Yes/No", 5, "", "", false, 7, "Yes", "No"},
    {"On/Off", 5, "", "", false, 7, "On", "Off"},
}};

// A value between double quotes, each double quote inside doubled.
std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
    return out;
}

void line(std::string& out, std::string_view text) {
    out += "\r\n";
    out += text;
}

// The decimal part of a number format: "." and one "0" per decimal place; nothing for 0 and for
// 255 (automatic).
vb::Result<std::string> decimalPart(const PropertyReader& control) {
    auto places = control("DecimalPlaces");
    if (!places) return places.error();
    auto n = vb::CLng(*places);
    if (!n) return n.error();
    if (*n < 1 || *n >= 255) return std::string();
    return "." + std::string(static_cast<std::size_t>(*n), '0');
}

}  // namespace

vb::Result<std::string> WriteDataFormat(const PropertyReader& control) {
    auto value = control("Format");
    if (!value) return value.error();
    const std::string format = vb::textOf(*value);

    const NamedFormat* named = nullptr;
    for (const auto& f : kFormats) {
        if (f.name == format) {
            named = &f;
            break;
        }
    }

    std::string out;
    if (named && named->type == 5) {
        line(out, "Type = 5");
        line(out, "Format = \"\"");
        line(out, "HaveTrueFalseNull = 1");
        line(out, "TrueValue = " + quoted(named->trueValue));
        line(out, "FalseValue = " + quoted(named->falseValue));
        line(out, "NullValue = \"\"");
        line(out, "FirstDayOfWeek = 0");
        line(out, "FirstWeekOfYear = 0");
        line(out, "LCID = 1033");
        line(out, "SubFormatType = 7");
        return out;
    }

    std::string pattern;
    int type = 1;
    int subFormatType = 0;
    if (named) {
        type = named->type;
        subFormatType = named->subFormatType;
        pattern = named->pattern;
        if (named->decimals) {
            auto decimals = decimalPart(control);
            if (!decimals) return decimals.error();
            pattern += *decimals;
        }
        pattern += named->suffix;
    } else {
        pattern = format;
    }
    line(out, "Type = " + std::to_string(type));
    line(out, "Format = " + quoted(pattern));
    line(out, "HaveTrueFalseNull = 0");
    line(out, "FirstDayOfWeek = 0");
    line(out, "FirstWeekOfYear = 0");
    line(out, "LCID = 1033");
    line(out, "SubFormatType = " + std::to_string(subFormatType));
    return out;
}

vb::Result<std::string> WriteDataFormat(const platform::access::AccessObject& control) {
    return WriteDataFormat([&control](std::string_view name) { return control.prop(name); });
}

}  // namespace engine
