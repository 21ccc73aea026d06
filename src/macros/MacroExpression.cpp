#include "macros/MacroExpression.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "vb/Text.h"

namespace macros {
namespace {

namespace vba = engine::vba;

constexpr std::string_view kObjectRoots = "[Forms][Reports][Screen][Application]";
constexpr std::array<std::string_view, 6> kEvalMarkers = {"[Forms].",  "[Reports].", " In ",
                                                          " Between ", " Is ",       " Not Like "};
constexpr std::string_view kLineBreakInString = "\" & vbCrLf & \"";

// Length of the line break at text[i] (CR LF counts as one), 0 when there is none.
std::size_t lineBreakAt(std::string_view text, std::size_t i) {
    if (text[i] == '\r') return (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
    return text[i] == '\n' ? 1 : 0;
}

// Tabs and line breaks as blanks.
std::string flatten(std::string_view expr) {
    std::string out(expr);
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

// Tabs as blanks; a line break inside a double-quoted literal as a vbCrLf concatenation, one
// outside as a blank.
std::string breaksAsCode(std::string_view expr) {
    std::string out;
    out.reserve(expr.size());
    bool quoted = false;
    for (std::size_t i = 0; i < expr.size();) {
        if (std::size_t n = lineBreakAt(expr, i)) {
            out += quoted ? std::string(kLineBreakInString) : std::string(" ");
            i += n;
            continue;
        }
        char c = expr[i++];
        if (c == '"') quoted = !quoted;  // a doubled quote toggles twice
        out += c == '\t' ? ' ' : c;
    }
    return out;
}

// One piece of an expression as it is written out: a reference (names and bracketed names
// joined by "!" or "." with nothing between them, as [Forms]![frmMain]![txtID] or .Visible), or
// one other token of the VBA lexer (a string, number, date or symbol).
struct Unit {
    std::string text;
    bool reference = false;
    bool attached = false;  // nothing stood between it and the unit before it
    bool symbol = false;
};

bool isWordOperator(std::string_view t) {
    static constexpr std::string_view kWords[] = {"and", "or", "not", "xor", "mod",    "like",
                                                  "is",  "in", "eqv", "imp", "between"};
    for (std::string_view w : kWords)
        if (vb::equalsNoCase(t, w)) return true;
    return false;
}

// A string in single quotes, as Access expressions write them, as a VB string literal; n is set to
// the characters it took (to the closing quote, or the end of the text).
std::string singleQuoted(std::string_view text, std::size_t& n) {
    std::string inner;
    std::size_t i = 1;
    for (; i < text.size(); ++i) {
        if (text[i] == '\'') {
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                inner += '\'';
                ++i;
                continue;
            }
            ++i;
            break;
        }
        inner += text[i];
    }
    n = i;
    return "\"" + DoubleQuotes(inner) + "\"";
}

std::vector<Unit> Units(const std::string& text) {
    std::vector<Unit> units;
    std::size_t lastEnd = std::string::npos;
    auto add = [&](std::string piece, vba::Tok kind, std::size_t pos, std::size_t end) {
        const bool attached = lastEnd == pos;
        const bool member = kind == vba::Tok::Symbol && (piece == "!" || piece == ".");
        const bool name = kind == vba::Tok::Name || kind == vba::Tok::Bracket;
        if (!units.empty() && attached && (member || name) && units.back().reference &&
            (member || units.back().text.back() == '!' || units.back().text.back() == '.')) {
            units.back().text += piece;
        } else {
            Unit u;
            u.text = std::move(piece);
            u.reference = name || member;
            u.attached = attached;
            u.symbol = kind == vba::Tok::Symbol;
            units.push_back(std::move(u));
        }
        lastEnd = end;
    };
    for (std::size_t base = 0; base < text.size();) {
        const std::string_view rest = std::string_view(text).substr(base);
        const vba::Tokens tokens = vba::Tokenize(rest);
        std::size_t next = text.size();
        for (const vba::Token& t : tokens.list) {
            if (t.kind != vba::Tok::Comment) {
                add(std::string(t.text(rest)), t.kind, base + t.pos, base + t.end());
                continue;
            }
            // An apostrophe starts a string in an expression, never a comment.
            const std::string_view from = rest.substr(t.pos);
            if (from.front() == '\'') {
                std::size_t n = 0;
                add(singleQuoted(from, n), vba::Tok::String, base + t.pos, base + t.pos + n);
                next = base + t.pos + n;
            } else {
                add(std::string(from), vba::Tok::Name, base + t.pos, text.size());
            }
            break;
        }
        base = next;
    }
    return units;
}

// Units are written with one blank between them, except where code is written without one:
// after "(" and before ")" and ",", between a name and the "(" of its arguments, and around a
// "." or "!" that touched its neighbours in the expression.
bool joinsPrevious(const Unit& previous, const Unit& u) {
    if (previous.text == "(" || u.text == ")" || u.text == ",") return true;
    if (u.text == "(") return !previous.symbol && !isWordOperator(previous.text);
    if (u.attached && (u.text.front() == '.' || u.text.front() == '!')) return true;
    return false;
}

}  // namespace

std::string DoubleQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out;
}

std::string MacroStringLiteral(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t n = lineBreakAt(text, i)) {
            out += kLineBreakInString;
            i += n;
            continue;
        }
        char c = text[i++];
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string ReferenceText(std::string_view reference) {
    std::string out;
    out.reserve(reference.size());
    for (std::size_t i = 0; i < reference.size();) {
        if (reference[i] != '[') {
            out += reference[i++];
            continue;
        }
        const std::size_t close = reference.find(']', i);
        const std::size_t end = close == std::string_view::npos ? reference.size() : close;
        const std::string_view name = reference.substr(i + 1, end - i - 1);
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return engine::isIdentifierChar(static_cast<unsigned char>(c));
        }) && !engine::isDigit(static_cast<unsigned char>(name.front()));
        out += plain ? std::string(name) : engine::MakeIdentifier(name);
        i = close == std::string_view::npos ? reference.size() : close + 1;
    }
    return out;
}

namespace {

// One unit as code: a reference without its brackets, with "." before a name of the calling
// form, Yes and No as True and False; any other unit as it stands.
std::string unitCode(const Unit& u, bool& usesFormContext) {
    if (!u.reference) return u.text;
    // Form, alone or as the root of a reference, is the form that runs the macro.
    const std::string_view text = u.text;
    const bool bracketed = vb::startsWith(text, "[Form]", vb::Compare::Text);
    const std::size_t rootEnd = bracketed ? 6 : (vb::startsWith(text, "Form", vb::Compare::Text) ? 4 : 0);
    if (rootEnd && (rootEnd == text.size() || text[rootEnd] == '.' || text[rootEnd] == '!')) {
        usesFormContext = true;
        if (rootEnd == text.size()) return "CodeContextObject";
        return "." + ReferenceText(text.substr(rootEnd + 1));
    }
    bool formName = false;
    if (u.text.front() == '[') {
        const std::size_t close = u.text.find(']');
        const std::string_view leading =
            close == std::string::npos ? std::string_view() : std::string_view(u.text).substr(0, close + 1);
        if (!leading.empty() && kObjectRoots.find(leading) == std::string_view::npos) {
            formName = true;
            usesFormContext = true;
        }
    }
    std::string t = ReferenceText(u.text);
    if (t == "No")
        t = "False";
    else if (t == "Yes")
        t = "True";
    return formName ? "." + t : t;
}

bool isWord(const std::vector<Unit>& units, std::size_t i, std::string_view word) {
    return i < units.size() && units[i].reference && vb::equalsNoCase(units[i].text, word);
}

// A single value: a reference, string, number or date literal, not a keyword.
bool isValue(const std::vector<Unit>& units, std::size_t i) {
    return i < units.size() && !units[i].symbol && !isWordOperator(units[i].text) &&
           !vb::equalsNoCase(units[i].text, "Null");
}

// The Eval shapes that have a Visual Basic form, when the whole expression is one of them:
//   A Is [Not] Null      -> [Not ]IsNull(A)
//   A Between x And y    -> (A >= x And A <= y)
//   A In (x, y, ...)     -> (A = x Or A = y ...)
//   A Not Like p         -> Not (A Like p)
// with A a reference and x, y, p single values. Anything else stays with Eval.
std::optional<std::string> vbForm(const std::vector<Unit>& units, bool& usesFormContext) {
    const std::size_t n = units.size();
    const bool formsDot =
        units.empty() || units[0].text.rfind("[Forms].", 0) == 0 || units[0].text.rfind("[Reports].", 0) == 0;
    if (n < 3 || !units[0].reference || !isValue(units, 0) || formsDot) return std::nullopt;
    bool ctx = false;
    auto code = [&](std::size_t i) { return unitCode(units[i], ctx); };
    std::optional<std::string> r;
    const std::string a = code(0);
    if (n == 3 && isWord(units, 1, "Is") && isWord(units, 2, "Null")) {
        r = "IsNull(" + a + ")";
    } else if (n == 4 && isWord(units, 1, "Is") && isWord(units, 2, "Not") && isWord(units, 3, "Null")) {
        r = "Not IsNull(" + a + ")";
    } else if (n == 5 && isWord(units, 1, "Between") && isValue(units, 2) && isWord(units, 3, "And") &&
               isValue(units, 4)) {
        r = "(" + a + " >= " + code(2) + " And " + a + " <= " + code(4) + ")";
    } else if (n == 4 && isWord(units, 1, "Not") && isWord(units, 2, "Like") && isValue(units, 3)) {
        r = "Not (" + a + " Like " + code(3) + ")";
    } else if (n >= 5 && isWord(units, 1, "In") && units[2].text == "(" && units[n - 1].text == ")" &&
               n % 2 == 1) {
        std::string list;
        for (std::size_t i = 3; i < n - 1; i += 2) {
            if (!isValue(units, i) || (i + 1 < n - 1 && units[i + 1].text != ",")) return std::nullopt;
            list += (list.empty() ? "(" : " Or ") + a + " = " + code(i);
        }
        r = list + ")";
    }
    if (r && ctx) usesFormContext = true;
    return r;
}

}  // namespace

std::string ConvertMacroExpr(std::string_view expr, bool& usesFormContext) {
    const std::string flat = flatten(expr);
    if (flat.find_first_not_of(' ') == std::string::npos) return {};
    const std::string text = breaksAsCode(expr);
    const std::vector<Unit> units = Units(text);
    for (std::string_view marker : kEvalMarkers)
        if (flat.find(marker) != std::string::npos) {
            if (auto vb = vbForm(units, usesFormContext)) return *vb + " ";
            return "Eval(\"" + DoubleQuotes(flat) + "\")";
        }

    std::string result;
    const Unit* previous = nullptr;
    for (const Unit& u : units) {
        if (previous && !joinsPrevious(*previous, u)) result += ' ';
        result += unitCode(u, usesFormContext);
        previous = &u;
    }
    if (!result.empty()) result += ' ';
    return result;
}

}  // namespace macros
