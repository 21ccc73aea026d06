/*
 * Splits a line of VBA into tokens and builds line tools on them: finding or replacing code,
 * masking literals, splitting statements, taking a single-line If apart and joining continued
 * lines. Tokenize does the scanning; the others rely on it so that a quote, colon or underscore
 * inside a literal or comment is not taken for code. A token holds a position and a length, not
 * text, so it must be read together with the very line it came from. Several functions first look
 * for a telling character and skip the tokenizing when it is absent.
 */
#include "engine/VbaLexer.h"

#include <algorithm>

#include "engine/TextHelpers.h"
#include "vb/Text.h"

namespace engine::vba {

namespace {

constexpr std::size_t npos = std::string_view::npos;

inline bool NameChar(char c) {
    return isIdentifierChar(static_cast<unsigned char>(c));
}
inline bool Digit(char c) {
    return c >= '0' && c <= '9';
}
inline bool Blank(char c) {
    return c == ' ' || c == '\t';
}

inline bool HexDigit(char c) {
    return Digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The end of a date literal that starts with "#" at i, or npos when the "#" is something else
// (a file number: Print #1, x). A date holds digits, letters, blanks and / - : . only.
std::size_t DateEnd(std::string_view s, std::size_t i) {
    // At least one digit is demanded before the closing "#": "#1/2/2020#" is a date, "#abc#" is
    // not.
    bool digit = false;
    for (std::size_t j = i + 1; j < s.size(); ++j) {
        const char c = s[j];
        if (c == '#') return digit ? j + 1 : npos;
        if (Digit(c))
            digit = true;
        else if (!(NameChar(c) || Blank(c) || c == '/' || c == '-' || c == ':' || c == '.'))
            return npos;
    }
    return npos;
}

// Whether an operand may start here: at the line's start or after a symbol other than ")".
bool OperandExpected(std::string_view s, const std::vector<Token>& toks) {
    if (toks.empty()) return true;
    const Token& t = toks.back();
    if (t.kind != Tok::Symbol) {
        // After a keyword that takes an expression (x = Is, If, Then, And ...) a date may stand;
        // after any other name a "#" is a file number or a type suffix.
        if (t.kind != Tok::Name) return false;
        static constexpr std::string_view kWords[] = {"If",     "Then", "ElseIf", "And",  "Or",
                                                      "Not",    "Xor",  "Is",     "Case", "To",
                                                      "Return", "Mod",  "Like",   "Eqv",  "Imp"};
        for (std::string_view w : kWords)
            if (vb::equalsNoCase(t.text(s), w)) return true;
        return false;
    }
    // After "=", "," or "(" an operand is due; after ")" one has just ended. In "f(1)&HA" the "&"
    // therefore stays an operator and HA becomes a name, while in "x = &HA" the same characters
    // form a hex number.
    return s[t.pos] != ')';
}

// Precondition: a number starts at i, that is a digit, a "." before a digit, or "&H" or "&O"
// before a hex digit. Tokenize checks this first, which is why the two prefix characters can be
// stepped over untested.
std::size_t NumberEnd(std::string_view s, std::size_t i) {
    std::size_t j = i;
    if (s[j] == '&') {
        ++j;  // &H.. or &O..
        ++j;
        while (j < s.size() && HexDigit(s[j])) ++j;
    } else {
        while (j < s.size() && Digit(s[j])) ++j;
        // The point belongs to the number when a digit follows ("1.5") or when no name character
        // does; in "1.x" it is left for the next token.
        if (j < s.size() && s[j] == '.' && j + 1 < s.size() && Digit(s[j + 1])) {
            ++j;
            while (j < s.size() && Digit(s[j])) ++j;
        } else if (j < s.size() && s[j] == '.' && (j + 1 == s.size() || !NameChar(s[j + 1]))) {
            ++j;  // "1." is a number
        }
        if (j < s.size() && (s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd')) {
            // k looks ahead and j moves once a digit is certain: "2E+3" is taken whole, while
            // "2Ex" ends after the 2 and leaves "Ex" to be a name.
            std::size_t k = j + 1;
            if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
            if (k < s.size() && Digit(s[k])) {
                j = k;
                while (j < s.size() && Digit(s[j])) ++j;
            }
        }
    }
    // A type suffix counts when no name character follows. "5&" is one number, but in "5&x" the
    // "&" is left over as the concatenation operator.
    if (j < s.size() && (s[j] == '%' || s[j] == '&' || s[j] == '!' || s[j] == '#' || s[j] == '@') &&
        (j + 1 == s.size() || !NameChar(s[j + 1])))
        ++j;
    return j;
}

}  // namespace

// The caller's Tokens is emptied and refilled, so one object passed again for line after line
// reuses its storage. Tokens come out in ascending order without overlap, blanks belong to none of
// them, and each is at least one character long, which guarantees that the loop advances.
void Tokenize(std::string_view s, Tokens& out) {
    out.list.clear();
    out.codeEnd = 0;
    out.continued = false;
    auto& toks = out.list;
    // One allocation for a line of ordinary length instead of one at each doubling.
    toks.reserve(std::min<std::size_t>(s.size() / 2 + 1, 24));
    std::size_t i = 0;
    // True until the first token and again right after a ":" separator; blanks leave it as it is,
    // so an indented Rem is still recognized.
    bool statementStart = true;
    while (i < s.size()) {
        const char c = s[i];
        if (Blank(c)) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i;
        if (c == '\'') {
            t.kind = Tok::Comment;
            t.len = s.size() - i;
        } else if (c == '"') {
            std::size_t j = i + 1;
            for (;;) {
                const std::size_t q = s.find('"', j);
                if (q == npos) {
                    j = s.size();
                    break;
                }
                // A doubled quote stands for one quote inside the literal. In "a""b" the quote at
                // 2 is followed by another, the search resumes at 4, and the quote at 5 closes a
                // token of length 6.
                if (q + 1 < s.size() && s[q + 1] == '"') {
                    j = q + 2;
                    continue;
                }
                j = q + 1;
                break;
            }
            t.kind = Tok::String;
            t.len = j - i;
        } else if (c == '[') {
            // The first "]" closes the name; without one the token runs to the end of the line.
            const std::size_t close = s.find(']', i + 1);
            t.kind = Tok::Bracket;
            t.len = (close == npos ? s.size() : close + 1) - i;
        } else if (c == '#' && OperandExpected(s, toks) && DateEnd(s, i) != npos) {
            t.kind = Tok::Date;
            t.len = DateEnd(s, i) - i;
        } else if (Digit(c) ||
                   (c == '.' && i + 1 < s.size() && Digit(s[i + 1]) && OperandExpected(s, toks)) ||
                   (c == '&' && i + 2 < s.size() &&
                    (s[i + 1] == 'H' || s[i + 1] == 'h' || s[i + 1] == 'O' || s[i + 1] == 'o') &&
                    HexDigit(s[i + 2]) && OperandExpected(s, toks))) {
            t.kind = Tok::Number;
            t.len = NumberEnd(s, i) - i;
        } else if (NameChar(c)) {
            std::size_t j = i;
            while (j < s.size() && NameChar(s[j])) ++j;
            // "Left$(" gives the one name "Left$". "!" and "&" are not taken as suffixes here,
            // since they also stand for member access and concatenation.
            if (j < s.size() && (s[j] == '$' || s[j] == '%' || s[j] == '@') &&
                (j + 1 == s.size() || !NameChar(s[j + 1])))
                ++j;
            t.kind = Tok::Name;
            t.len = j - i;
            // Rem begins a comment where a statement begins.
            if (statementStart && t.len == 3 && vb::equalsNoCase(s.substr(i, 3), "Rem")) {
                t.kind = Tok::Comment;
                t.len = s.size() - i;
            }
        } else {
            t.kind = Tok::Symbol;
            t.len = 1;
            if (i + 1 < s.size()) {
                const char n = s[i + 1];
                if ((c == '<' && (n == '=' || n == '>')) || (c == '>' && n == '=') || (c == ':' && n == '='))
                    t.len = 2;
            }
        }
        // The length test keeps the ":=" of a named argument from counting as a statement
        // separator.
        statementStart = t.kind == Tok::Symbol && t.len == 1 && c == ':';
        toks.push_back(t);
        i = t.end();
        if (t.kind == Tok::Comment) break;
    }
    out.codeEnd = s.size();
    if (!toks.empty() && toks.back().kind == Tok::Comment) out.codeEnd = toks.back().pos;
    // A final "_" after a blank continues the statement on the next line.
    for (std::size_t k = toks.size(); k-- > 0;) {
        const Token& t = toks[k];
        if (t.kind == Tok::Comment) continue;
        // The "_" must be a token of its own after a blank, with no comment behind it, so neither
        // "my_" nor an underscore in a comment continues the line. The token is removed from the
        // list, but codeEnd still covers its character.
        if (t.kind == Tok::Name && t.len == 1 && s[t.pos] == '_' && t.pos > 0 && Blank(s[t.pos - 1]) &&
            out.codeEnd == s.size()) {
            out.continued = true;
            toks.erase(toks.begin() + static_cast<std::ptrdiff_t>(k));
        }
        break;
    }
}

Tokens Tokenize(std::string_view s) {
    Tokens out;
    Tokenize(s, out);
    return out;
}

namespace {

// Whether a Rem statement may stand in the line: Rem begins a comment only where a statement
// begins, at the line's start or after a ":".
bool MayHoldRem(std::string_view line) {
    // A cheap filter that may say yes for nothing, as for "Remove x"; that costs one tokenizing,
    // and Tokenize makes the real decision.
    return line.find(':') != npos || vb::startsWithNoCase(vb::TrimSpace(line), "Rem");
}

}  // namespace

std::size_t CommentStart(std::string_view line) {
    if (line.find('\'') == npos && !MayHoldRem(line)) return line.size();
    return Tokenize(line).codeEnd;
}

// The result has the same length as the line, so a position found in the mask can be used in the
// line itself. The opening quote of a literal stays and its text turns to blanks, while a comment
// is blanked from its first character.
std::string CodeMask(std::string_view line) {
    std::string out(line);
    // Only string literals and the comment are blanked.
    if (line.find('"') == npos && line.find('\'') == npos && !MayHoldRem(line)) return out;
    for (const Token& t : Tokenize(line).list) {
        if (t.kind == Tok::String) {
            for (std::size_t k = t.pos + 1; k + 1 < t.end(); ++k) out[k] = ' ';
        } else if (t.kind == Tok::Comment) {
            for (std::size_t k = t.pos; k < t.end(); ++k) out[k] = ' ';
        }
    }
    return out;
}

namespace {

// Case-folded search of needle in line[from, to).
std::size_t FindFolded(std::string_view line, std::string_view needle, std::size_t from, std::size_t to) {
    if (needle.empty() || to < needle.size()) return npos;
    // Cutting the line at its end and not at its start keeps the positions those of the whole
    // line, and no match can run past to.
    return vb::findNoCase(line.substr(0, to), needle, from);
}

// The occurrences of needle in the line's code, on name boundaries, not overlapping.
std::vector<std::size_t> CodeMatches(std::string_view line, std::string_view needle, std::size_t from,
                                     bool firstOnly, Place place) {
    std::vector<std::size_t> hits;
    // Most of the cost lies in tokenizing, so a line without the needle anywhere leaves before it.
    if (needle.empty() || FindFolded(line, needle, from, line.size()) == npos) return hits;
    const Tokens toks = Tokenize(line);
    // Bracketed names are skipped like literals unless the needle itself holds a "[", as when "[My
    // Field]" is looked for.
    const bool inBrackets = needle.find('[') != npos;
    // A boundary is demanded at an end of the needle that is a name character. "Me" is found in
    // "Me.Name" but not in "Menu", while ".Name" may directly follow a name.
    const bool boundStart = NameChar(needle.front());
    const bool boundEnd = NameChar(needle.back());
    // Search between the tokens that are not code.
    std::size_t start = 0;
    auto searchRange = [&](std::size_t a, std::size_t b) {
        for (std::size_t p = FindFolded(line, needle, std::max(a, from), b); p != npos;
             p = FindFolded(line, needle, p + 1, b)) {
            if (boundStart && p > 0 && NameChar(line[p - 1])) continue;
            // With NotMember, "Name" is passed over in "Me.Name" and "Me!Name" but found in "Name
            // = 1".
            if (place == Place::NotMember && p > 0 && (line[p - 1] == '.' || line[p - 1] == '!')) continue;
            const std::size_t e = p + needle.size();
            if (boundEnd && e < line.size() && NameChar(line[e])) continue;
            // The search restarts one character further on, so overlapping finds turn up here:
            // ".." in "..." is kept at 0 and refused at 1. ReplaceCode needs this to copy the gaps
            // between hits.
            if (!hits.empty() && p < hits.back() + needle.size()) continue;
            hits.push_back(p);
            if (firstOnly) return;
        }
    };
    for (const Token& t : toks.list) {
        const bool code = t.kind == Tok::Name || t.kind == Tok::Number || t.kind == Tok::Symbol ||
                          (t.kind == Tok::Bracket && inBrackets);
        if (code) continue;
        // The stretch between two skipped tokens is searched by itself, so a match cannot reach
        // across a literal.
        if (t.pos > start) searchRange(start, t.pos);
        if (firstOnly && !hits.empty()) return hits;
        start = t.end();
    }
    if (start < line.size()) searchRange(start, toks.codeEnd > start ? toks.codeEnd : start);
    return hits;
}

}  // namespace

std::size_t FindCode(std::string_view line, std::string_view needle, std::size_t from, Place place) {
    const auto hits = CodeMatches(line, needle, from, true, place);
    return hits.empty() ? npos : hits.front();
}

std::string ReplaceCode(std::string_view line, std::string_view needle, std::string_view replacement,
                        Place place) {
    const auto hits = CodeMatches(line, needle, 0, false, place);
    if (hits.empty()) return std::string(line);
    std::string out;
    out.reserve(line.size() + hits.size() * replacement.size());
    std::size_t at = 0;
    // The hits are ascending and were found in the original line, so replacement text that
    // contains the needle is not replaced again.
    for (std::size_t p : hits) {
        out.append(line.substr(at, p - at));
        out.append(replacement);
        at = p + needle.size();
    }
    out.append(line.substr(at));
    return out;
}

std::vector<std::string> SplitStatements(std::string_view line) {
    std::vector<std::string> out;
    // Without a colon there is nothing to split, and the line is returned as it stands, blanks
    // included.
    if (line.find(':') == npos) {
        out.emplace_back(line);
        return out;
    }
    const Tokens toks = Tokenize(line);
    const auto& l = toks.list;
    std::size_t stmtStart = 0;  // position in line where the current statement begins
    std::size_t firstTok = 0;   // its first token
    int depth = 0;
    auto push = [&](std::size_t to) {
        const std::string_view piece = vb::TrimSpace(line.substr(stmtStart, to - stmtStart));
        if (!piece.empty()) out.emplace_back(piece);
    };
    for (std::size_t k = 0; k < l.size(); ++k) {
        const Token& t = l[k];
        if (t.kind == Tok::Comment) break;
        if (IsSymbol(line, t, '(')) ++depth;
        // A stray ")" must not take depth below zero, or later colons would no longer be seen at
        // depth 0.
        if (IsSymbol(line, t, ')') && depth > 0) --depth;
        // A single-line If takes the rest of the line with it.
        if (k == firstTok && IsWord(line, t, "If")) {
            std::size_t then = npos;
            int d = 0;
            for (std::size_t m = k + 1; m < l.size() && l[m].kind != Tok::Comment; ++m) {
                if (IsSymbol(line, l[m], '(')) ++d;
                if (IsSymbol(line, l[m], ')') && d > 0) --d;
                if (d == 0 && IsWord(line, l[m], "Then")) {
                    then = m;
                    break;
                }
            }
            // Nothing but a comment after Then means a block If, whose line goes on being split
            // normally.
            if (then != npos && then + 1 < l.size() && l[then + 1].kind != Tok::Comment) {
                out.emplace_back(vb::TrimSpace(line.substr(stmtStart)));
                return out;
            }
        }
        if (depth == 0 && IsSymbol(line, t, ':')) {
            // "Done:" at the start is a label: it keeps its colon.
            if (k == 1 && firstTok == 0 && l[0].kind == Tok::Name)
                push(t.end());
            else
                push(t.pos);
            stmtStart = t.end();
            firstTok = k + 1;
        }
    }
    push(line.size());
    // A line made of separators alone would leave nothing, so callers get at least one element:
    // ":" comes back as ":".
    if (out.empty()) out.emplace_back(vb::TrimSpace(line));
    return out;
}

// "If a Then b: c Else d ' x" gives the header "If a Then", the then part "b" and "c", the else
// part "d" and the comment "' x". On false, out keeps its former content, since it is reset after
// the last check.
bool SplitSingleLineIf(std::string_view s, SingleLineIf& out) {
    const Tokens toks = Tokenize(s);
    const auto& t = toks.list;
    std::size_t n = t.size();
    // The comment is left out of the count, so "If a Then ' x" is refused as a block If.
    if (n > 0 && t.back().kind == Tok::Comment) --n;
    if (n < 3 || !IsWord(s, t[0], "If")) return false;
    std::size_t then = npos, elseAt = npos;
    int depth = 0;
    for (std::size_t k = 1; k < n; ++k) {
        if (IsSymbol(s, t[k], '(')) ++depth;
        if (IsSymbol(s, t[k], ')') && depth > 0) --depth;
        if (depth != 0) continue;
        if (then == npos) {
            if (IsWord(s, t[k], "Then")) then = k;
            continue;
        }
        // An If inside a branch is refused, because the flat then and else lists could not tell
        // which If an Else belongs to.
        if (IsWord(s, t[k], "If")) return false;
        if (IsWord(s, t[k], "Else") && elseAt == npos) elseAt = k;
    }
    if (then == npos || then + 1 >= n) return false;
    out = SingleLineIf{};
    out.header = std::string(vb::TrimSpace(s.substr(0, t[then].end())));
    // The statements of a branch: its text split at the ":" separators.
    auto statements = [&](std::size_t from, std::size_t to, std::vector<std::string>& into) {
        // With Else as the last token, from equals n and start falls on codeEnd: the branch stays
        // empty while hasElse is still set.
        std::size_t start = from < n ? t[from].pos : toks.codeEnd;
        const std::size_t end = to < n ? t[to].pos : toks.codeEnd;
        int d = 0;
        for (std::size_t k = from; k < to && k < n; ++k) {
            if (IsSymbol(s, t[k], '(')) ++d;
            if (IsSymbol(s, t[k], ')') && d > 0) --d;
            if (d == 0 && IsSymbol(s, t[k], ':')) {
                const std::string_view piece = vb::TrimSpace(s.substr(start, t[k].pos - start));
                if (!piece.empty()) into.emplace_back(piece);
                start = t[k].end();
            }
        }
        const std::string_view piece = vb::TrimSpace(s.substr(start, end > start ? end - start : 0));
        if (!piece.empty()) into.emplace_back(piece);
    };
    statements(then + 1, elseAt == npos ? n : elseAt, out.thenPart);
    if (elseAt != npos) {
        out.hasElse = true;
        statements(elseAt + 1, n, out.elsePart);
    }
    // codeEnd is the comment's start, or the line's end when there is none, which gives "".
    out.comment = std::string(s.substr(toks.codeEnd));
    return true;
}

// "x = 1 + _" followed by "2" gives "x = 1 + 2" with used at 2. The caller advances by used, which
// counts the last line joined as well.
std::string JoinContinued(const std::vector<std::string_view>& lines, std::size_t first, std::size_t& used) {
    used = 0;
    std::string joined;
    for (std::size_t i = first; i < lines.size(); ++i) {
        ++used;
        const std::string_view piece = vb::TrimSpace(lines[i]);
        // The character tests are a cheap filter; Tokenize then rules out a "_" that ends a
        // comment or an unclosed string.
        const bool more = piece.size() >= 2 && piece.back() == '_' && Blank(piece[piece.size() - 2]) &&
                          Tokenize(piece).continued;
        const std::string_view code = more ? vb::TrimSpace(piece.substr(0, piece.size() - 1)) : piece;
        if (!joined.empty() && !code.empty()) joined += ' ';
        joined.append(code);
        if (!more) break;
    }
    return joined;
}

}  // namespace engine::vba
