#include "vb/Dates.h"

#include <cctype>
#include <string>
#include <vector>

namespace vb {
namespace {

constexpr int kTypeMismatch = 13;

bool leap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int daysIn(int y, int m) {
    static const int d[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leap(y) ? 29 : d[m - 1];
}

// Days from 0001-01-01 (proleptic Gregorian) to y-m-d.
long long civilDays(int y, int m, int d) {
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

int monthByName(const std::string& word) {
    static const char* names[] = {"january", "february", "march",     "april",   "may",      "june",
                                  "july",    "august",   "september", "october", "november", "december"};
    if (word.size() < 3) return 0;
    for (int i = 0; i < 12; ++i) {
        std::string n = names[i];
        if (word == n || word == n.substr(0, 3) || (word.size() > 3 && n.rfind(word, 0) == 0)) return i + 1;
    }
    return 0;
}

struct Token {
    enum Kind { Number, Word, Sep } kind;
    std::string text;
};

std::vector<Token> tokens(std::string_view s) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c) || c == ',') {
            ++i;
            continue;
        }
        std::string t;
        if (std::isdigit(c)) {
            while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) t += s[i++];
            out.push_back({Token::Number, t});
        } else if (std::isalpha(c)) {
            while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
                t += static_cast<char>(std::tolower(static_cast<unsigned char>(s[i++])));
            out.push_back({Token::Word, t});
        } else {
            out.push_back({Token::Sep, std::string(1, s[i++])});
        }
    }
    return out;
}

int fullYear(const std::string& digits) {
    int y = std::stoi(digits);
    if (digits.size() <= 2) y += y < 30 ? 2000 : 1900;
    return y;
}

}  // namespace

double dateSerial(int year, int month, int day) {
    return static_cast<double>(civilDays(year, month, day) - civilDays(1899, 12, 30));
}

Result<double> parseDateUS(std::string_view text) {
    auto fail = [] { return Result<double>(makeError(kTypeMismatch, "Type mismatch")); };
    std::vector<Token> t = tokens(text);
    if (t.empty() || t.size() > 16) return fail();
    // Split off the time: the first number followed by ":".
    std::size_t timeAt = t.size();
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (t[i].kind == Token::Number && t[i + 1].kind == Token::Sep && t[i + 1].text == ":") {
            timeAt = i;
            break;
        }
    double fraction = 0;
    if (timeAt < t.size()) {
        std::vector<int> parts;
        std::size_t i = timeAt;
        for (;;) {
            if (i >= t.size() || t[i].kind != Token::Number || t[i].text.size() > 2) return fail();
            parts.push_back(std::stoi(t[i].text));
            ++i;
            if (i < t.size() && t[i].kind == Token::Sep && t[i].text == ":") {
                ++i;
                continue;
            }
            break;
        }
        if (parts.size() > 3) return fail();
        int h = parts[0], mi = parts[1], se = parts.size() > 2 ? parts[2] : 0;
        if (i < t.size() && t[i].kind == Token::Word && (t[i].text == "am" || t[i].text == "pm")) {
            if (h < 1 || h > 12) return fail();
            if (t[i].text == "am" && h == 12) h = 0;
            if (t[i].text == "pm" && h != 12) h += 12;
            ++i;
        }
        if (i != t.size() || h > 23 || mi > 59 || se > 59) return fail();
        fraction = (h * 3600 + mi * 60 + se) / 86400.0;
        t.resize(timeAt);
        if (t.empty()) return fraction;
    }
    int y = 0, m = 0, d = 0;
    std::vector<std::string> nums;
    std::vector<std::string> seps;
    int month = 0;
    std::size_t monthPos = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Token::Number)
            nums.push_back(t[i].text);
        else if (t[i].kind == Token::Sep)
            seps.push_back(t[i].text);
        else if ((month = monthByName(t[i].text)) != 0 && !m) {
            m = month;
            monthPos = nums.size();
        } else
            return fail();
    }
    for (const auto& s : seps)
        if (s != "/" && s != "-" && s != ".") return fail();
    for (const auto& n : nums)
        if (n.size() > 4) return fail();
    if (m) {
        // "Month d, yyyy" or "d Month yyyy".
        if (nums.size() != 2 || !seps.empty()) return fail();
        (void)monthPos;
        d = std::stoi(nums[0]);
        y = fullYear(nums[1]);
    } else {
        if (nums.size() != 3 || seps.size() != 2 || seps[0] != seps[1]) return fail();
        if (nums[0].size() > 2) {  // yyyy-mm-dd
            y = fullYear(nums[0]);
            m = std::stoi(nums[1]);
            d = std::stoi(nums[2]);
        } else {  // m/d/yyyy
            m = std::stoi(nums[0]);
            d = std::stoi(nums[1]);
            y = fullYear(nums[2]);
        }
    }
    if (y < 100 || y > 9999 || m < 1 || m > 12 || d < 1 || d > daysIn(y, m)) return fail();
    double serial = dateSerial(y, m, d);
    return serial + (serial < 0 ? -fraction : fraction);
}

}  // namespace vb
