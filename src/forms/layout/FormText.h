// Text of form files: quoted values, numbers and colours, typed property reads, hint records and
// ActiveX references of the form being written.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "forms/layout/DesignModel.h"
#include "forms/layout/LayoutContext.h"

namespace forms::layout {

// A value between double quotes as a form file holds it: every quote doubled, and CR LF, a lone
// CR and a lone LF each turned into one blank (a line break would end the property line).
std::string Quoted(std::string_view value);

// Decimal text of a whole number.
std::string NumberText(std::int64_t value);
// A Double in VB's default text form (up to 15 significant digits, no exponent for ordinary
// sizes): 1440 * 1.7635 gives "2539.44".
std::string NumberText(double value);
// A colour as form files write it after "&H": upper-case hexadecimal of the 32-bit value.
std::string HexText(std::int32_t value);
// Offset of an .frx record: upper-case hexadecimal padded to four digits; empty when it needs
// more than four (the record starts at 65,536 or later).
std::string OffsetText(std::int64_t offset);

// Property reads with VB's conversions. Each fails when the property cannot be read or the value
// does not convert (Null text reads as "").
vb::Result<std::string> TextProp(const DesignObject* o, std::string_view name);
vb::Result<std::int32_t> LongProp(const DesignObject* o, std::string_view name);
vb::Result<double> NumberProp(const DesignObject* o, std::string_view name);
vb::Result<bool> BoolProp(const DesignObject* o, std::string_view name);
// The number of a numeric property as VB's CStr writes it ("8", "8.25").
vb::Result<std::string> NumberTextProp(const DesignObject* o, std::string_view name);

// VB's CBool of a text ("True", "-1", "0", "yes" fails); empty when it does not convert.
std::optional<bool> TextToBool(std::string_view text);

// Case-insensitive equality and prefix tests (code-page case folding of ASCII letters).
bool SameText(std::string_view a, std::string_view b);
bool StartsWithText(std::string_view text, std::string_view prefix);

// Text with every character outside a-z, A-Z, 0-9 and below code 129 made "_", leading "_"
// removed.
std::string MakeIdentifier(std::string_view text);

// One hint record: the keyword and its argument lines, each followed by CR LF.
void AddHintLines(FormLayoutState& st, std::initializer_list<std::string_view> items);

// Registers an ActiveX control file for the form's "Object=" lines (first registration of a
// file wins; files compared exactly).
void AddObjectReference(FormLayoutState& st, std::string_view classRef, std::string_view file);

// Appends CR LF and the line to a block of form-file text.
inline void AddLine(std::string& block, std::string_view line) {
    block += "\r\n";
    block += line;
}

}  // namespace forms::layout
