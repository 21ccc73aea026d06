// Date text read as CDate reads it under US regional settings, to a date serial (whole days
// since 30 December 1899, the fraction the time of day).
#pragma once

#include <string_view>

#include "vb/Result.h"

namespace vb {

// Accepts "m/d/yyyy" (or "-" and "." as separators), "yyyy-mm-dd", "Month d, yyyy",
// "d Month yyyy" (month names in full or their first three letters, any case), each optionally
// followed by a time "h:nn[:ss] [AM|PM]", or a time alone; two-digit years 0-29 are 2000-2029 and
// 30-99 are 1930-1999. Anything else, or a day the month does not have, fails with error 13.
Result<double> parseDateUS(std::string_view text);

// The date serial of a calendar day (year 100 to 9999).
double dateSerial(int year, int month, int day);

}  // namespace vb
