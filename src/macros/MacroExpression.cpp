#include "macros/MacroExpression.h"

#include <algorithm>
#include <array>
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

std::string ConvertMacroExpr(std::string_view expr, bool& usesFormContext) {
    const std::string flat = flatten(expr);
    if (flat.find_first_not_of(' ') == std::string::npos) return {};
    for (std::string_view marker : kEvalMarkers)
        if (flat.find(marker) != std::string::npos) return "Eval(\"" + DoubleQuotes(flat) + "\")";

    const std::string text = breaksAsCode(expr);
    std::string result;
    const Unit* previous = nullptr;
    const std::vector<Unit> units = Units(text);
    for (const Unit& u : units) {
        std::string t = u.text;
        bool formName = false;
        if (u.reference && t.front() == '[') {
            const std::size_t close = t.find(']');
            const std::string_view leading =
                close == std::string::npos ? std::string_view() : std::string_view(t).substr(0, close + 1);
            if (!leading.empty() && kObjectRoots.find(leading) == std::string_view::npos) {
                formName = true;
                usesFormContext = true;
            }
        }
        if (u.reference) t = ReferenceText(t);
        if (u.reference && t == "No")
            t = "False";
        else if (u.reference && t == "Yes")
            t = "True";
        if (formName) t = "." + t;
        if (previous && !joinsPrevious(*previous, u)) result += ' ';
        result += t;
        previous = &u;
    }
    if (!result.empty()) result += ' ';
    return result;
}

}  // namespace macros
