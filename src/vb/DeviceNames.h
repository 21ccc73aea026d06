// Names Windows keeps for devices: no file of such a name, with any extension, can be made there.
#pragma once

#include <string_view>

#include "vb/Text.h"

namespace vb {

inline constexpr std::string_view kWindowsDeviceNames[] = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

// Windows takes COM and LPT with a superscript digit for devices too; UTF-8.
inline constexpr std::string_view kSuperscriptDigits[] = {"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

// True when a file named `name` would be a device on Windows: its part before the first dot,
// trailing blanks ignored, is a device name ("con", "NUL.mdb", "Aux .txt", "COM¹" in UTF-8).
inline bool isWindowsDeviceFileName(std::string_view name) {
    std::string_view base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (auto d : kWindowsDeviceNames)
        if (equalsNoCase(base, d)) return true;
    if (base.size() > 3 && (equalsNoCase(base.substr(0, 3), "COM") || equalsNoCase(base.substr(0, 3), "LPT")))
        for (auto digit : kSuperscriptDigits)
            if (base.substr(3) == digit) return true;
    return false;
}

}  // namespace vb
