// Small text helpers of the Access layer: case folding for names and keys (vb::foldCase, the
// code page's fold), numbers of export values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vb/Text.h"

namespace platform::access {

inline char foldChar(char c) {
    return static_cast<char>(vb::foldCase(static_cast<unsigned char>(c)));
}

inline std::string foldCase(std::string_view s) {
    return vb::LCase(s);
}

inline bool equalNoCase(std::string_view a, std::string_view b) {
    return vb::equalsNoCase(a, b);
}

inline bool lessNoCase(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto x = static_cast<unsigned char>(foldChar(a[i])), y = static_cast<unsigned char>(foldChar(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

inline bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && equalNoCase(s.substr(0, prefix.size()), prefix);
}

// An integer written in an export ("-19860", "0x00FF"); nullopt when the text is not one.
std::optional<std::int64_t> parseExportInteger(std::string_view s);
// A decimal number ("0.5", "-3"); nullopt when the text is not one.
std::optional<double> parseExportNumber(std::string_view s);

}  // namespace platform::access
