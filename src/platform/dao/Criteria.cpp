#include "platform/dao/Criteria.h"

#include <cstdlib>

#include "platform/dao/Dao.h"

namespace platform::dao {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits at " And " outside quotes. When the quotes do not balance, the whole text is one term.
std::vector<std::string_view> splitTerms(std::string_view text) {
    std::vector<std::string_view> terms;
    char quote = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) {
                if (i + 1 < text.size() && text[i + 1] == quote)
                    ++i;
                else
                    quote = 0;
            }
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
            continue;
        }
        if (i + 5 <= text.size() && isBlank(c) && sameName(text.substr(i + 1, 3), "and") &&
            isBlank(text[i + 4])) {
            terms.push_back(text.substr(start, i - start));
            start = i + 5;
            i += 4;
        }
    }
    if (quote) return {text};
    terms.push_back(text.substr(start));
    return terms;
}

// The text between the outer quotes; doubled quotes become one only when every inner quote is
// doubled (otherwise the text was pasted as it is and is taken verbatim).
std::string unquote(std::string_view inner, char q) {
    std::string out;
    bool allDoubled = true;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] != q) continue;
        if (i + 1 < inner.size() && inner[i + 1] == q) {
            ++i;
            continue;
        }
        allDoubled = false;
        break;
    }
    if (!allDoubled) return std::string(inner);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        out.push_back(inner[i]);
        if (inner[i] == q && i + 1 < inner.size() && inner[i + 1] == q) ++i;
    }
    return out;
}

vb::Result<vb::Variant> parseLiteral(std::string_view lit) {
    if (lit.size() >= 2 && (lit.front() == '\'' || lit.front() == '"') && lit.back() == lit.front())
        return vb::Variant(unquote(lit.substr(1, lit.size() - 2), lit.front()));
    if (sameName(lit, "true")) return vb::Variant(true);
    if (sameName(lit, "false")) return vb::Variant(false);
    if (sameName(lit, "null")) return vb::Variant::null();
    const std::string s(lit);
    char* end = nullptr;
    const double d = std::strtod(s.c_str(), &end);
    if (!s.empty() && end == s.c_str() + s.size()) return vb::Variant(d);
    return vb::Error{0, ""};
}

}  // namespace

vb::Result<std::vector<Condition>> parseCriteria(std::string_view criteria) {
    const auto bad = [&] { return daoError(errc::SyntaxErrorInCriteria, criteria); };
    std::vector<Condition> out;
    for (std::string_view term : splitTerms(criteria)) {
        term = trim(term);
        Condition c;
        std::size_t i = 0;
        if (!term.empty() && term[0] == '[') {
            const std::size_t close = term.find(']');
            if (close == std::string_view::npos) return bad();
            c.field = std::string(term.substr(1, close - 1));
            i = close + 1;
        } else {
            while (i < term.size() && !isBlank(term[i]) && term[i] != '=') ++i;
            c.field = std::string(term.substr(0, i));
        }
        while (i < term.size() && isBlank(term[i])) ++i;
        if (c.field.empty() || i >= term.size() || term[i] != '=') return bad();
        auto value = parseLiteral(trim(term.substr(i + 1)));
        if (!value) return bad();
        c.value = *value;
        out.push_back(std::move(c));
    }
    if (out.empty()) return bad();
    return out;
}

bool valuesEqual(const vb::Variant& stored, const vb::Variant& wanted) {
    if (stored.isNull() || wanted.isNull() || stored.isEmpty()) return false;
    double a = 0, b = 0;
    const bool an = stored.asNumber(a), bn = wanted.asNumber(b);
    if (an && bn) return a == b;
    if (stored.isString() && wanted.isString()) return sameName(stored.str(), wanted.str());
    // A number against text: compare as numbers when the text is one.
    const vb::Variant& text = an ? wanted : stored;
    const double num = an ? a : b;
    if (!(an || bn) || !text.isString()) return false;
    const std::string& s = text.str();
    char* end = nullptr;
    const double parsed = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && parsed == num;
}

}  // namespace platform::dao
