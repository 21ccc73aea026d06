#include "vb/Conversions.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "vb/Text.h"

namespace vb {

namespace {

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

Error typeMismatch() {
    return makeError(err::TypeMismatch, "Type mismatch");
}
Error overflow() {
    return makeError(err::Overflow, "Overflow");
}
Error invalidUseOfNull() {
    return makeError(err::InvalidUseOfNull, "Invalid use of Null");
}

// Significant digits and decimal exponent of d rounded to `digits` significant digits, trailing
// zeros removed: d = 0.D1D2... x 10^(exponent+1).
void decompose(double d, int digits, std::string& mantissa, int& exponent) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(d));
    // buf: "d.ddddde+XX"
    mantissa.clear();
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa.push_back(*p);
    exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
}

std::string formatFloating(double d, int digits) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? "-Inf" : "Inf";
    if (d == 0) return "0";
    std::string m;
    int e = 0;
    decompose(d, digits, m, e);
    std::string out = d < 0 ? "-" : "";
    const int k = static_cast<int>(m.size());
    const bool fixed = e >= 0 ? e < digits : (-e - 1) + k <= digits;
    if (!fixed) {
        out += m[0];
        if (k > 1) {
            out += '.';
            out.append(m, 1, std::string::npos);
        }
        char eb[16];
        std::snprintf(eb, sizeof eb, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
        out += eb;
        return out;
    }
    if (e >= 0) {
        if (k <= e + 1) {
            out += m;
            out.append(static_cast<std::size_t>(e + 1 - k), '0');
        } else {
            out.append(m, 0, static_cast<std::size_t>(e + 1));
            out += '.';
            out.append(m, static_cast<std::size_t>(e + 1), std::string::npos);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-e - 1), '0');
        out += m;
    }
    return out;
}

// Days since 1899-12-30 to a civil date.
void civilFromSerial(long long days, int& y, unsigned& m, unsigned& d) {
    // days since 1970-01-01
    long long z = days - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yy + (m <= 2));
}

// The number a Variant holds for the numeric conversions (text parsed, Empty 0).
Result<double> numericValue(const Variant& v) {
    if (v.isNull()) return invalidUseOfNull();
    if (v.isEmpty()) return 0.0;
    if (v.isString()) return parseNumber(v.str());
    double d;
    if (v.asNumber(d)) return d;
    return typeMismatch();
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// "&H..." / "&O..." digits to VB's value: up to 16 bits as an Integer, up to 32 as a Long.
// Returns false on overflow.
bool radixValue(unsigned long long raw, double& out) {
    if (raw <= 0xFFFFull)
        out = static_cast<std::int16_t>(static_cast<std::uint16_t>(raw));
    else if (raw <= 0xFFFFFFFFull)
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
    else
        return false;
    return true;
}

}  // namespace

std::string numberText(double d) {
    return formatFloating(d, 15);
}
std::string numberText(float f) {
    return formatFloating(static_cast<double>(f), 7);
}
std::string numberText(std::int32_t n) {
    return std::to_string(n);
}
std::string numberText(std::int64_t n) {
    return std::to_string(n);
}

std::string currencyText(std::int64_t scaled) {
    const bool neg = scaled < 0;
    const unsigned long long a =
        neg ? 0ull - static_cast<unsigned long long>(scaled) : static_cast<unsigned long long>(scaled);
    std::string out = neg ? "-" : "";
    out += std::to_string(a / 10000);
    unsigned long long frac = a % 10000;
    if (frac) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04llu", frac);
        std::string f = buf;
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += '.';
        out += f;
    }
    return out;
}

std::string dateText(double serial) {
    if (!std::isfinite(serial)) return "";
    const double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    long long seconds = std::llround(frac * 86400.0);
    long long days = static_cast<long long>(whole);
    if (seconds >= 86400) {
        seconds -= 86400;
        days += serial < 0 ? -1 : 1;
    }
    std::string out;
    if (days != 0 || seconds == 0) {
        int y;
        unsigned m, d;
        civilFromSerial(days, y, m, d);
        out = std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y);
    }
    if (seconds != 0) {
        const long long h = seconds / 3600, mi = (seconds / 60) % 60, s = seconds % 60;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld %s", h % 12 == 0 ? 12 : h % 12, mi, s,
                      h < 12 ? "AM" : "PM");
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

Result<std::string> CStr(const Variant& v) {
    using R = Result<std::string>;
    return std::visit(Overloaded{
                          [](const Variant::EmptyTag&) -> R { return std::string(); },
                          [](const Variant::NullTag&) -> R { return invalidUseOfNull(); },
                          [](bool b) -> R { return boolText(b); },
                          [](std::uint8_t x) -> R { return std::to_string(x); },
                          [](std::int16_t x) -> R { return std::to_string(x); },
                          [](std::int32_t x) -> R { return std::to_string(x); },
                          [](float x) -> R { return numberText(x); },
                          [](double x) -> R { return numberText(x); },
                          [](const Variant::CurrencyValue& c) -> R { return currencyText(c.scaled); },
                          [](const Variant::DateValue& d) -> R { return dateText(d.serial); },
                          [](const std::string& s) -> R { return s; },
                          [](const Bytes& b) -> R { return std::string(b.begin(), b.end()); },
                          [](const std::shared_ptr<Object>&) -> R { return typeMismatch(); },
                      },
                      v.storage());
}

std::string textOf(const Variant& v) {
    if (v.isNull() || v.isEmpty()) return {};
    auto r = CStr(v);
    return r ? *r : std::string();
}

Result<double> parseNumber(std::string_view text) {
    std::size_t i = 0, n = text.size();
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (i < n && isBlank(text[i])) ++i;
    while (n > i && isBlank(text[n - 1])) --n;
    if (i == n) return typeMismatch();
    if (text[i] == '&' && i + 1 < n) {
        const char r = text[i + 1];
        unsigned long long raw = 0;
        std::size_t j = i + 2, count = 0;
        if (r == 'H' || r == 'h') {
            for (; j < n && isHexDigit(text[j]); ++j, ++count) {
                raw = raw * 16 + static_cast<unsigned>(hexValue(text[j]));
                if (raw > 0xFFFFFFFFull) return overflow();
            }
        } else if (r == 'O' || r == 'o') {
            for (; j < n && text[j] >= '0' && text[j] <= '7'; ++j, ++count) {
                raw = raw * 8 + static_cast<unsigned>(text[j] - '0');
                if (raw > 0xFFFFFFFFull) return overflow();
            }
        } else {
            return typeMismatch();
        }
        if (count == 0 || j != n) return typeMismatch();
        double out;
        if (!radixValue(raw, out)) return overflow();
        return out;
    }
    std::string clean;
    std::size_t j = i;
    if (j < n && text[j] == '$') ++j;
    if (j < n && (text[j] == '+' || text[j] == '-')) clean.push_back(text[j++]);
    if (j < n && text[j] == '$') ++j;
    bool digits = false, point = false;
    for (; j < n; ++j) {
        const char c = text[j];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            digits = true;
        } else if (c == ',' && digits && !point) {
            // thousands separator
        } else if (c == '.' && !point) {
            clean.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return typeMismatch();
    if (j < n && (text[j] == 'e' || text[j] == 'E' || text[j] == 'd' || text[j] == 'D')) {
        std::size_t k = j + 1;
        std::string ex = "e";
        if (k < n && (text[k] == '+' || text[k] == '-')) ex.push_back(text[k++]);
        std::size_t start = k;
        while (k < n && text[k] >= '0' && text[k] <= '9') ex.push_back(text[k++]);
        if (k == start) return typeMismatch();
        clean += ex;
        j = k;
    }
    if (j < n && text[j] == '$') ++j;
    if (j != n) return typeMismatch();
    const double d = std::strtod(clean.c_str(), nullptr);
    if (!std::isfinite(d)) return overflow();
    return d;
}

Result<bool> CBool(const Variant& v) {
    if (v.isNull()) return invalidUseOfNull();
    if (v.isEmpty()) return false;
    if (v.isString()) {
        const std::string t = Trim(v.str());
        if (equalsNoCase(t, "True")) return true;
        if (equalsNoCase(t, "False")) return false;
        auto d = parseNumber(t);
        if (!d) return typeMismatch();
        return *d != 0;
    }
    double d;
    if (v.asNumber(d)) return d != 0;
    return typeMismatch();
}

double roundHalfEven(double d) {
    return std::nearbyint(d);
}

Result<std::int16_t> CInt(const Variant& v) {
    auto d = numericValue(v);
    if (!d) return d.error();
    const double r = roundHalfEven(*d);
    if (!(r >= -32768.0 && r <= 32767.0)) return overflow();
    return static_cast<std::int16_t>(r);
}

Result<std::int32_t> CLng(const Variant& v) {
    auto d = numericValue(v);
    if (!d) return d.error();
    const double r = roundHalfEven(*d);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return overflow();
    return static_cast<std::int32_t>(r);
}

Result<double> CDbl(const Variant& v) {
    return numericValue(v);
}

double Val(std::string_view text) {
    // Blanks, tabs and line feeds are skipped wherever they stand.
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (n >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const bool hex = s[1] == 'H' || s[1] == 'h';
        unsigned long long raw = 0;
        for (i = 2; i < n; ++i) {
            if (hex ? !isHexDigit(s[i]) : !(s[i] >= '0' && s[i] <= '7')) break;
            raw = raw * (hex ? 16 : 8) + static_cast<unsigned>(hex ? hexValue(s[i]) : s[i] - '0');
            if (raw > 0xFFFFFFFFull) break;
        }
        double out = 0;
        if (!radixValue(raw, out)) return 0;
        return out;
    }
    std::string clean;
    if (i < n && (s[i] == '+' || s[i] == '-')) clean.push_back(s[i++]);
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            clean.push_back(s[i]);
            digits = true;
        } else if (s[i] == '.' && !point) {
            clean.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < n && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::string ex = "e";
        std::size_t k = i + 1;
        if (k < n && (s[k] == '+' || s[k] == '-')) ex.push_back(s[k++]);
        const std::size_t start = k;
        while (k < n && s[k] >= '0' && s[k] <= '9') ex.push_back(s[k++]);
        if (k > start) clean += ex;
    }
    const double d = std::strtod(clean.c_str(), nullptr);
    return std::isfinite(d) ? d : 0;
}

Result<std::int16_t> toInteger(std::int64_t value) {
    if (value < -32768 || value > 32767) return overflow();
    return static_cast<std::int16_t>(value);
}

namespace {

// Upper-case hexadecimal digits of an unsigned value, without leading zeros.
std::string upperHex(std::uint32_t n) {
    char buf[8];
    char* end = std::to_chars(buf, buf + sizeof buf, n, 16).ptr;
    for (char* p = buf; p != end; ++p)
        if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
    return std::string(buf, end);
}

}  // namespace

std::string Hex(std::int32_t n) {
    return upperHex(static_cast<std::uint32_t>(n));
}

std::string Hex(std::int16_t n) {
    return upperHex(static_cast<std::uint16_t>(n));
}

std::string Oct(std::int32_t n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%o", static_cast<unsigned>(static_cast<std::uint32_t>(n)));
    return buf;
}

Result<std::string> hexOf(const Variant& v) {
    if (v.isNull()) return invalidUseOfNull();
    if (v.isEmpty()) return std::string("0");
    const auto& s = v.storage();
    if (auto* i = std::get_if<std::int16_t>(&s)) return Hex(*i);
    if (auto* b = std::get_if<std::uint8_t>(&s)) return Hex(static_cast<std::int32_t>(*b));
    if (auto* b = std::get_if<bool>(&s)) return Hex(static_cast<std::int16_t>(*b ? -1 : 0));
    auto l = CLng(v);
    if (!l) return l.error();
    return Hex(*l);
}

std::string colourText(std::int32_t colour) {
    return "&H" + Hex(colour) + "&";
}

}  // namespace vb
