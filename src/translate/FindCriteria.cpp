#include "translate/FindCriteria.h"

#include <vector>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

// Stands for a part of the criterion that is known at run time only.
constexpr char kValue = '\x01';

// The criterion's text as its string literals give it, with kValue for each other part of the
// concatenation; empty when no part is a literal.
std::string CriterionText(std::string_view expression) {
    const vba::Tokens toks = vba::Tokenize(expression);
    const auto& t = toks.list;
    std::string text;
    bool anyLiteral = false;
    int depth = 0;
    std::size_t partStart = 0;  // first token of the part being read
    auto endPart = [&](std::size_t end) {
        if (end == partStart + 1 && t[partStart].kind == vba::Tok::String) {
            const std::string_view s = t[partStart].text(expression);
            for (std::size_t i = 1; i + 1 < s.size(); ++i) {
                text += s[i];
                if (s[i] == '"') ++i;
            }
            anyLiteral = true;
        } else if (end > partStart) {
            text += kValue;
        }
    };
    for (std::size_t k = 0; k < t.size(); ++k) {
        if (t[k].kind == vba::Tok::Comment) break;
        if (vba::IsSymbol(expression, t[k], '(')) ++depth;
        if (vba::IsSymbol(expression, t[k], ')')) --depth;
        if (depth == 0 && vba::IsSymbol(expression, t[k], '&')) {
            endPart(k);
            partStart = k + 1;
        }
    }
    std::size_t end = t.size();
    if (end > 0 && t[end - 1].kind == vba::Tok::Comment) --end;
    endPart(end);
    return anyLiteral ? text : std::string();
}

struct Piece {
    enum class Kind { Word, Name, Value, Open, Close, Compare } kind;
    std::string text;
};

// The criterion's text as the pieces of a condition: names (plain, bracketed, dotted), values
// (quoted texts, numbers, dates, run-time parts), comparisons, parentheses and other words.
std::vector<Piece> Pieces(std::string_view c) {
    std::vector<Piece> out;
    for (std::size_t i = 0; i < c.size();) {
        const char ch = c[i];
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            ++i;
        } else if (ch == '\'' || ch == '"' || ch == '#') {
            std::size_t j = i + 1;
            for (; j < c.size(); ++j) {
                if (c[j] != ch) continue;
                if (ch != '#' && j + 1 < c.size() && c[j + 1] == ch) {
                    ++j;
                    continue;
                }
                break;
            }
            out.push_back({Piece::Kind::Value, std::string(c.substr(i, j + 1 - i))});
            i = j + 1;
        } else if (ch == kValue || std::isdigit(static_cast<unsigned char>(ch)) ||
                   ((ch == '-' || ch == '.') && i + 1 < c.size() &&
                    (std::isdigit(static_cast<unsigned char>(c[i + 1])) || c[i + 1] == kValue))) {
            std::size_t j = i + 1;
            while (j < c.size() &&
                   (std::isalnum(static_cast<unsigned char>(c[j])) || c[j] == '.' || c[j] == kValue))
                ++j;
            out.push_back({Piece::Kind::Value, std::string(c.substr(i, j - i))});
            i = j;
        } else if (ch == '(' || ch == ')') {
            out.push_back({ch == '(' ? Piece::Kind::Open : Piece::Kind::Close, std::string(1, ch)});
            ++i;
        } else if (ch == '<' || ch == '>' || ch == '=') {
            std::size_t j = i + 1;
            if (j < c.size() && (c[j] == '=' || c[j] == '>')) ++j;
            out.push_back({Piece::Kind::Compare, std::string(c.substr(i, j - i))});
            i = j;
        } else if (ch == '[' || engine::isIdentifierChar(static_cast<unsigned char>(ch))) {
            // A name, with its table: [Order Details].[Qty], Orders.ID.
            std::size_t j = i;
            bool bare = true;
            for (;;) {
                if (j < c.size() && c[j] == '[') {
                    const std::size_t close = c.find(']', j);
                    j = close == npos ? c.size() : close + 1;
                    bare = false;
                } else {
                    while (j < c.size() && engine::isIdentifierChar(static_cast<unsigned char>(c[j]))) ++j;
                }
                if (j + 1 < c.size() && (c[j] == '.' || c[j] == '!') &&
                    (c[j + 1] == '[' || engine::isIdentifierChar(static_cast<unsigned char>(c[j + 1])))) {
                    ++j;
                    bare = false;
                    continue;
                }
                break;
            }
            const std::string word(c.substr(i, j - i));
            bool isWord = false;
            for (std::string_view w :
                 {"AND", "OR", "NOT", "LIKE", "IS", "NULL", "IN", "BETWEEN", "TRUE", "FALSE"})
                isWord = isWord || (bare && EqualsNoCase(word, w));
            if (bare && EqualsNoCase(word, "LIKE"))
                out.push_back({Piece::Kind::Compare, word});
            else if (bare && (EqualsNoCase(word, "TRUE") || EqualsNoCase(word, "FALSE") ||
                              EqualsNoCase(word, "NULL")))
                out.push_back({Piece::Kind::Value, word});
            else
                out.push_back({isWord ? Piece::Kind::Word : Piece::Kind::Name, word});
            i = j;
        } else {
            out.push_back({Piece::Kind::Word, std::string(1, ch)});
            ++i;
        }
    }
    return out;
}

bool IsWordPiece(const Piece& p, std::string_view w) {
    return p.kind == Piece::Kind::Word && EqualsNoCase(p.text, w);
}

}  // namespace

std::string_view WithoutOuterParentheses(std::string_view a) {
    a = TrimBlanks(a);
    while (a.size() >= 2 && a.front() == '(' && a.back() == ')') {
        // Only parentheses that close each other: ("a") & ("b") keeps its own.
        int depth = 0;
        std::size_t closes = npos;
        const vba::Tokens toks = vba::Tokenize(a);
        for (const vba::Token& t : toks.list) {
            if (vba::IsSymbol(a, t, '(')) ++depth;
            if (vba::IsSymbol(a, t, ')') && --depth == 0) {
                closes = t.pos;
                break;
            }
        }
        if (closes != a.size() - 1) break;
        a = TrimBlanks(a.substr(1, a.size() - 2));
    }
    return a;
}

FindCriterion ReadFindCriterion(std::string_view criterion, std::string_view assigned) {
    using Kind = FindCriterion::Kind;
    std::string text = CriterionText(WithoutOuterParentheses(criterion));
    if (text.empty() && !assigned.empty()) text = CriterionText(WithoutOuterParentheses(assigned));
    if (text.empty()) return {Kind::Unknown, {}};
    const std::vector<Piece> p = Pieces(text);
    // Each condition is a name, a comparison and a value; conditions are joined by AND or OR,
    // grouped by parentheses.
    bool joined = false, grouped = false, orInGroup = false, andOutside = false;
    int depth = 0;
    std::size_t conditions = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Piece& x = p[i];
        if (x.kind == Piece::Kind::Open) {
            ++depth;
            grouped = true;
            continue;
        }
        if (x.kind == Piece::Kind::Close) {
            --depth;
            continue;
        }
        if (IsWordPiece(x, "AND") || IsWordPiece(x, "OR")) {
            joined = true;
            if (IsWordPiece(x, "OR") && depth > 0) orInGroup = true;
            if (IsWordPiece(x, "AND") && depth == 0) andOutside = true;
            continue;
        }
        if (x.kind == Piece::Kind::Word)
            return {Kind::Unusable, "uses " + x.text + ", which neither ADO's Find nor its Filter takes"};
        if (x.kind == Piece::Kind::Value && x.text.size() == 1 && x.text[0] == kValue) {
            // A field named at run time, compared with a value.
            if (i + 2 < p.size() && p[i + 1].kind == Piece::Kind::Compare &&
                p[i + 2].kind == Piece::Kind::Value) {
                ++conditions;
                i += 2;
                continue;
            }
            // A part known at run time only that stands for a condition of its own: the filter
            // takes what the find cannot.
            joined = true;
            continue;
        }
        if (x.kind == Piece::Kind::Name && i + 1 < p.size() && p[i + 1].kind == Piece::Kind::Open)
            return {Kind::Unusable, "calls the function " + x.text};
        if (x.kind != Piece::Kind::Name || i + 2 >= p.size() || p[i + 1].kind != Piece::Kind::Compare)
            return {Kind::Unusable, "is not a field compared with a value"};
        if (p[i + 2].kind == Piece::Kind::Name)
            return {Kind::Unusable, "compares the field " + x.text + " with " + p[i + 2].text};
        if (p[i + 2].kind != Piece::Kind::Value)
            return {Kind::Unusable, "is not a field compared with a value"};
        ++conditions;
        i += 2;
    }
    // A filter cannot join a group of conditions joined by OR to another condition with AND.
    if (orInGroup && andOutside) return {Kind::Unusable, "joins conditions joined by OR to another with AND"};
    return {conditions == 1 && !joined && !grouped ? Kind::Single : Kind::Combined, {}};
}

}  // namespace translate
