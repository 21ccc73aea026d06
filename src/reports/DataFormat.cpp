#include "reports/DataFormat.h"

#include <array>

#include "platform/access/AccessObjects.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

namespace reports {

namespace {

struct NamedFormat {
    const char* name;
    int type;          // 0 general, 1 format text, 5 Boolean
    const char* text;  // the format between the quotes; "#" marks where the decimals go
    int subFormatType;
    const char* trueValue = nullptr;
    const char* falseValue = nullptr;
};

const std::array<NamedFormat, 17>& namedFormats() {
    static const std::array<NamedFormat, 17> t = {{
        {"", 0, "", 0},
        {"General Number", 1, "0#", 1},
        {"Fixed", 1, "0#", 1},
        {"Standard", 1, "#,##0#", 1},
        {"Currency", 1, "\"\"$\"\"#,##0.00", 2},
        {"General Date", 1, "m/d/yy h:mm:ss AMPM", 3},
        {"Long Date", 1, "dddddd", 3},
        {"Medium Date", 1, "dd-mmm-yy", 3},
        {"Short Date", 1, "m/d/yy", 3},
        {"Long Time", 1, "h:mm:ss AMPM", 4},
        {"Medium Time", 1, "h:mm AMPM", 4},
        {"Short Time", 1, "hh:mm", 4},
        {"Percent", 1, "0#%", 5},
        {"Scientific", 1, "0.00E+00", 6},
        {"True/False", 5, "", 7, "True", "False"},
        {"Yes/No", 5, "", 7, "Yes", "No"},
        {"On/Off", 5, "", 7, "On", "Off"},
    }};
    return t;
}

}  // namespace

vb::Result<std::string> WriteDataFormat(const PropertyReader& control) {
    auto formatValue = control("Format");
    if (!formatValue) return formatValue.error();
    const std::string format = vb::textOf(*formatValue);
    const NamedFormat* named = nullptr;
    for (const auto& f : namedFormats())
        if (format == f.name) {
            named = &f;
            break;
        }
    std::string out;
    auto line = [&out](std::string_view l) {
        out += "\r\n";
        out += l;
    };
    if (named && named->type == 5) {
        line("Type = 5");
        line("Format = \"\"");
        line("HaveTrueFalseNull = 1");
        line(std::string("TrueValue = \"") + named->trueValue + "\"");
        line(std::string("FalseValue = \"") + named->falseValue + "\"");
        line("NullValue = \"\"");
        line("FirstDayOfWeek = 0");
        line("FirstWeekOfYear = 0");
        line("LCID = 1033");
        line("SubFormatType = 7");
        return out;
    }
    std::string text;
    int type = 1, subFormatType = 0;
    if (named) {
        type = named->type;
        subFormatType = named->subFormatType;
        text = named->text;
        if (const auto mark = text.find('#', text.size() > 1 ? text.size() - 2 : 0);
            mark != std::string::npos && (text.back() == '#' || text.back() == '%')) {
            auto places = control("DecimalPlaces");
            if (!places) return places.error();
            auto n = vb::CLng(*places);
            std::string decimals;
            // 255 is Access's "Auto": no fixed decimals.
            if (n && *n >= 1 && *n < 255) decimals = "." + std::string(static_cast<std::size_t>(*n), '0');
            text.replace(mark, 1, decimals);
        }
    } else {
        text = vb::Replace(format, "\"", "\"\"");
    }
    line("Type = " + std::to_string(type));
    line("Format = \"" + text + "\"");
    line("HaveTrueFalseNull = 0");
    line("FirstDayOfWeek = 0");
    line("FirstWeekOfYear = 0");
    line("LCID = 1033");
    line("SubFormatType = " + std::to_string(subFormatType));
    return out;
}

vb::Result<std::string> WriteDataFormat(const platform::access::AccessObject& control) {
    return WriteDataFormat([&control](std::string_view name) { return control.prop(name); });
}

}  // namespace reports
