// The inner lines of a "BeginProperty DataFormat" block: how a bound value is shown, from the
// Access control's Format (and DecimalPlaces for the number formats).
//
//   block += "BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}";
//   if (auto lines = engine::WriteDataFormat(control)) block += *lines;
//   block += "\r\nEndProperty";
//
// Every line of the result is preceded by CR LF: the text begins with a line break and ends
// without one. The named formats of Access ("Fixed", "Short Date", "Yes/No", ...) are compared
// exactly, letter case included; any other text is a custom format, copied between double quotes
// with each double quote inside doubled. Decimals are written with "." (in a VB format "," is the
// thousands separator): "Fixed" with two decimal places gives "0.00", with one "0.0".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "vb/Result.h"
#include "vb/Variant.h"

namespace platform::access {
class AccessObject;
}

namespace engine {

inline constexpr std::string_view DataFormatClass = "{6D835690-900B-11D0-9484-00A0C91110ED}";

// Reads one property of the control by name, as automation does.
using PropertyReader = std::function<vb::Result<vb::Variant>(std::string_view name)>;

// Fails with the read's error when the control has no Format, or a number format's control has
// no DecimalPlaces; the caller then writes the block without inner lines.
vb::Result<std::string> WriteDataFormat(const PropertyReader& control);
vb::Result<std::string> WriteDataFormat(const platform::access::AccessObject& control);

}  // namespace engine
