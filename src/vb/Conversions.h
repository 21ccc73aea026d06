// VB conversions with VB's rules: number text, CStr, CBool, CInt, CLng, CDbl, Val, Hex and the
// 16-bit Integer that overflows with error 6.
//
// Failures are VB's: text that is not a number is error 13 (type mismatch), Null is error 94
// (invalid use of Null), a value outside the target type is error 6 (overflow). They come back
// as vb::Result, never as exceptions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vb/Result.h"
#include "vb/Variant.h"

namespace vb {

namespace err {
inline constexpr int InvalidUseOfNull = 94;
}

// Number text as CStr/Str$ write it, without the leading blank of Str: a Double with up to 15
// significant digits, a Single with up to 7, no trailing zeros, no exponent for ordinary sizes
// ("2539.44", "7620.0835", "0.5", "-3", "1E+15", "3.33333333333333E-02").
std::string numberText(double d);
std::string numberText(float f);
std::string numberText(std::int32_t n);
std::string numberText(std::int64_t n);
inline std::string numberText(std::int16_t n) {
    return numberText(static_cast<std::int32_t>(n));
}
// Currency: up to four decimals, no trailing zeros.
std::string currencyText(std::int64_t scaled);
// A Date as CStr writes it with US settings: "m/d/yyyy", "h:nn:ss AM" or both; the time part
// is left out at midnight and the date part on day 0 (1899-12-30).
std::string dateText(double serial);

// CStr: Empty gives "", Boolean "True"/"False", numbers their number text, Null fails (94).
Result<std::string> CStr(const Variant& v);
// The text that VB's & operator and Print use: as CStr, with Null and Empty giving "".
std::string textOf(const Variant& v);

// Parses VB number text as the conversions accept it: blanks around, a sign, digits with
// thousands separators (","), one decimal point, an exponent (E or D), "&H"/"&O" prefixes,
// a trailing or leading "$"... and nothing else. Fails with error 13.
Result<double> parseNumber(std::string_view text);

Result<bool> CBool(const Variant& v);         // "True"/"False" (any case) or a number
Result<std::int16_t> CInt(const Variant& v);  // -32768..32767, banker's rounding
Result<std::int32_t> CLng(const Variant& v);  // banker's rounding
Result<double> CDbl(const Variant& v);

// Val: the number at the start of the text; blanks, tabs and line feeds are skipped anywhere,
// "&H"/"&O" prefixes are read, reading stops at the first other character; 0 when none.
double Val(std::string_view text);

// Round half to even, as CInt and CLng round.
double roundHalfEven(double d);

// A whole number as a 16-bit Integer, with VB's overflow (error 6).
Result<std::int16_t> toInteger(std::int64_t value);

// Hex of a Long: upper-case digits without leading zeros; a negative Long gives its 32-bit
// two's complement (-2147483633 gives "8000000F"). Hex of an Integer uses 16 bits ("FFFF").
std::string Hex(std::int32_t n);
std::string Hex(std::int16_t n);
// Hex of any value: Integer and Byte as 16 bits, other numbers rounded to a Long (overflow 6),
// text converted first (13), Null fails (94), Empty gives "0".
Result<std::string> hexOf(const Variant& v);
// Oct of a Long, two's complement for negatives.
std::string Oct(std::int32_t n);

// A colour as form and designer files write it: "&H" & Hex(colour) & "&".
std::string colourText(std::int32_t colour);

// VB's Boolean as text ("True"/"False") and as an Integer (-1/0).
inline std::string boolText(bool b) {
    return b ? "True" : "False";
}

}  // namespace vb
