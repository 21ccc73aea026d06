#include "macros/MacroExpression.h"

#include <array>
#include <cctype>

namespace macros {
namespace {

constexpr std::string_view kOperators = "=+-<>/*%^(), ";
constexpr std::string_view kObjectRoots = "[Forms][Reports][Screen][Application]";
constexpr std::array<std::string_view, 6> kEvalMarkers = {"[Forms].",  "[Reports].", " In ",
                                                          " Between ", " Is ",       " Not Like "};
constexpr std::string_view kLineBreakInString = "\" & vbCrLf & \"";

bool isOperator(char c) {
    return kOperators.find(c) != std::string_view::npos;
}
bool isWhite(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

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

bool isWordOperator(const std::string& t) {
    static constexpr std::string_view kWords[] = {"and", "or", "not", "xor", "mod",    "like",
                                                  "is",  "in", "eqv", "imp", "between"};
    std::string f(t);
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string_view w : kWords)
        if (f == w) return true;
    return false;
}

// Tokens are written with one blank between them, except where code is written without one: no
// blank after "(" or before ")" and ",", none between a name and the "(" of its arguments, and
// none inside the operators <>, <= and >=.
bool joinsPrevious(const std::string& previous, const std::string& t) {
    if (previous == "(" || t == ")" || t == ",") return true;
    if (t == "(") return !(previous.size() == 1 && isOperator(previous[0])) && !isWordOperator(previous);
    if (previous == "<" && (t == ">" || t == "=")) return true;
    if (previous == ">" && t == "=") return true;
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

bool IsQuotedText(std::string_view text) {
    if (text.empty()) return false;
    char q = text.front();
    return (q == '"' || q == '\'') && text.back() == q;
}

std::string StripBracketsQuotes(std::string_view token) {
    std::string out;
    out.reserve(token.size());
    bool quoted = false;
    for (char c : token) {
        if (c == '"' || c == '\'') quoted = !quoted;
        if (!quoted && (c == '[' || c == ']')) continue;
        out += c;
    }
    return out;
}

std::string NextExprToken(std::string_view expr, std::size_t& pos) {
    while (pos < expr.size() && isWhite(expr[pos])) ++pos;
    if (pos >= expr.size()) return {};
    if (isOperator(expr[pos])) return std::string(1, expr[pos++]);

    std::string token;
    if (expr[pos] == '#') {
        // A date literal runs to its closing "#", blanks and slashes included.
        const std::size_t close = expr.find('#', pos + 1);
        const std::size_t end = close == std::string_view::npos ? expr.size() : close + 1;
        token.assign(expr.substr(pos, end - pos));
        pos = end;
        return token;
    }
    const bool quoted = expr[pos] == '"';
    bool bracket = expr[pos] == '[';
    while (true) {
        token += expr[pos++];
        if (pos >= expr.size()) break;
        const char next = expr[pos];
        if (next == '"') {
            if (pos + 1 < expr.size() && expr[pos + 1] == '"') {
                token += "\"\"";
                pos += 2;
                if (pos >= expr.size()) break;
                continue;
            }
            token += '"';
            ++pos;
            break;
        }
        if (next == '[' && !bracket)
            bracket = true;
        else if (next == ']')
            bracket = false;
        else if (isOperator(next) && !quoted && !bracket)
            break;
    }
    return token;
}

std::string ConvertMacroExpr(std::string_view expr, bool& usesFormContext) {
    const std::string flat = flatten(expr);
    if (flat.find_first_not_of(' ') == std::string::npos) return {};
    for (std::string_view marker : kEvalMarkers)
        if (flat.find(marker) != std::string::npos) return "Eval(\"" + DoubleQuotes(flat) + "\")";

    const std::string text = breaksAsCode(expr);
    std::string result;
    std::string previous;
    std::size_t pos = 0;
    for (std::string t = NextExprToken(text, pos); !t.empty(); t = NextExprToken(text, pos)) {
        bool formName = false;
        if (t.front() == '[') {
            const std::size_t close = t.find(']');
            const std::string_view leading =
                close == std::string::npos ? std::string_view() : std::string_view(t).substr(0, close + 1);
            if (!leading.empty() && kObjectRoots.find(leading) == std::string_view::npos) {
                formName = true;
                usesFormContext = true;
            }
        }
        if (!IsQuotedText(t) && t.find('[') != std::string::npos && t.find(']') != std::string::npos)
            t = StripBracketsQuotes(t);
        if (t == "No")
            t = "False";
        else if (t == "Yes")
            t = "True";
        if (formName) t = "." + t;
        if (!result.empty() && !joinsPrevious(previous, t)) result += ' ';
        result += t;
        previous = t;
    }
    if (!result.empty()) result += ' ';
    return result;
}

}  // namespace macros
