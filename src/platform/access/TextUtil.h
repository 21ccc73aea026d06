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

// Hash and equality of names without regard to case, so that a map keyed by names is looked up
// with a string_view and no folded copy. Every code page's fold pairs A-Z with a-z and bytes from
// 0x80 up among themselves, so the hash folds ASCII letters and counts any byte from 0x80 up as
// one value; the equality then applies the code page's fold. The hash reads the length and the
// first, middle and last bytes only: the names of a map differ there nearly always, and the map
// tells the rest apart by the equality. (Not noexcept: the standard maps then keep each key's
// hash and compare hashes before names.)
struct NoCaseHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const {
        auto folded = [](char ch) -> std::size_t {
            auto c = static_cast<unsigned char>(ch);
            if (c >= 'A' && c <= 'Z') return c + 32u;
            return c >= 0x80 ? 0x80u : c;
        };
        std::size_t h = s.size();
        if (!s.empty()) h ^= folded(s.front()) << 8 | folded(s[s.size() / 2]) << 16 | folded(s.back()) << 24;
        return h * 0x9E3779B97F4A7C15ull;
    }
};
struct NoCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) return false;
        if (a == b) return true;
        for (std::size_t i = 0; i < a.size(); ++i) {
            auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
            if (x == y) continue;
            if (x >= 0x80 || y >= 0x80) return equalNoCase(a, b);  // the code page decides
            if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
            if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
            if (x != y) return false;
        }
        return true;
    }
};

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
