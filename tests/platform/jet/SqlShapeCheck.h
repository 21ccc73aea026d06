// A small checker of rebuilt Access SQL: the statement's shape and balanced brackets, parentheses
// and quotes. Returns an empty string when the statement passes, else what is wrong.
#pragma once

#include <cctype>
#include <string>

#include "platform/jet/Catalog.h"

namespace jettest {

inline std::string upperWord(const std::string& s, std::size_t p) {
    std::string w;
    while (p < s.size() && (std::isalpha(static_cast<unsigned char>(s[p]))))
        w += static_cast<char>(std::toupper(static_cast<unsigned char>(s[p++])));
    return w;
}

inline std::string checkSqlShape(const std::string& sql, int type) {
    std::size_t p = 0;
    auto skipSpace = [&] {
        while (p < sql.size() && std::isspace(static_cast<unsigned char>(sql[p]))) ++p;
    };
    skipSpace();
    if (upperWord(sql, p) == "PARAMETERS") {
        std::size_t semi = sql.find(';', p);
        if (semi == std::string::npos) return "PARAMETERS without ';'";
        p = semi + 1;
        skipSpace();
    }
    while (p < sql.size() && sql[p] == '(') ++p;
    std::string first = upperWord(sql, p);
    using namespace platform::jet;
    std::string want;
    switch (type) {
        case query_type::Select:
            want = "SELECT";
            break;
        case query_type::MakeTable:
            want = "SELECT";
            break;
        case query_type::Union:
            want = "SELECT";
            break;
        case query_type::Crosstab:
            want = "TRANSFORM";
            break;
        case query_type::Append:
            want = "INSERT";
            break;
        case query_type::Update:
            want = "UPDATE";
            break;
        case query_type::Delete:
            want = "DELETE";
            break;
        default:
            return "unexpected query type " + std::to_string(type);
    }
    if (first != want) return "statement starts with '" + first + "', expected " + want;
    int paren = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (c == '[') {
            std::size_t e = sql.find(']', i);
            if (e == std::string::npos) return "unclosed '['";
            if (sql.find('[', i + 1) < e) return "'[' inside brackets";
            i = e;
        } else if (c == ']') {
            return "']' without '['";
        } else if (c == '"' || c == '\'') {
            std::size_t e = i + 1;
            for (;; ++e) {
                if (e >= sql.size()) return std::string("unclosed ") + c;
                if (sql[e] == c) {
                    if (e + 1 < sql.size() && sql[e + 1] == c) {
                        ++e;
                        continue;
                    }
                    break;
                }
            }
            i = e;
        } else if (c == '(') {
            ++paren;
        } else if (c == ')') {
            if (--paren < 0) return "')' without '('";
        }
    }
    if (paren != 0) return "unbalanced parentheses";
    std::string u;
    for (char c : sql) u += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (type == query_type::Crosstab && u.find("PIVOT") == std::string::npos) return "crosstab without PIVOT";
    if (type == query_type::Union && u.find("UNION") == std::string::npos) return "union without UNION";
    if (type == query_type::MakeTable && u.find(" INTO ") == std::string::npos)
        return "make-table without INTO";
    if ((type == query_type::Select || type == query_type::Crosstab) && u.find("FROM") == std::string::npos)
        return "no FROM";
    return {};
}

}  // namespace jettest
