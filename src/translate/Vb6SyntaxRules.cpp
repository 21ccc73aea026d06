#include "translate/Vb6SyntaxRules.h"

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;

namespace {

// Replaces whole words in the line's code (outside strings, brackets, dates and the comment).
std::string ReplaceWord(std::string_view s, std::string_view word, std::string_view replacement) {
    return engine::vba::ReplaceCode(s, word, replacement);
}

bool IsPlainIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!engine::isIdentifierChar(c)) return false;
    return true;
}

struct Member {
    std::size_t end = 0;  // one past the member
    std::string name;
    bool bracketed = false;
};

// The member after a "!" at position bang, when there is one.
bool ReadMember(std::string_view s, std::size_t bang, Member& m) {
    std::size_t i = bang + 1;
    if (i < s.size() && s[i] == '[') {
        const std::size_t close = s.find(']', i + 1);
        if (close == npos) return false;
        m.name = std::string(s.substr(i + 1, close - i - 1));
        m.end = close + 1;
        m.bracketed = true;
        return !m.name.empty();
    }
    std::size_t e = i;
    while (e < s.size() && engine::isIdentifierChar(s[e])) ++e;
    if (e == i) return false;
    m.name = std::string(s.substr(i, e - i));
    m.end = e;
    m.bracketed = false;
    return true;
}

// Bracketed member names after a dot: a plain name loses its brackets; on the form itself
// (Me.[Order Date]) the name becomes the control's VB name; elsewhere the member is read by name.
std::string RewriteBracketMembers(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    bool inString = false;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"') inString = !inString;
        if (!inString && c == '\'') {
            out.append(s.substr(i));
            break;
        }
        if (!inString && c == '.' && i > 0 && i + 1 < s.size() && s[i + 1] == '[' &&
            (engine::isIdentifierChar(s[i - 1]) || s[i - 1] == ')' || s[i - 1] == ']')) {
            const std::size_t close = s.find(']', i + 2);
            if (close != npos && close > i + 2) {
                const std::string name(s.substr(i + 2, close - i - 2));
                const bool onForm = out.size() >= 2 &&
                                    EqualsNoCase(std::string_view(out).substr(out.size() - 2), "Me") &&
                                    (out.size() == 2 || !engine::isIdentifierChar(out[out.size() - 3]));
                if (IsPlainIdentifier(name)) {
                    out += "." + name;
                } else if (onForm && !engine::MakeIdentifier(name).empty()) {
                    out += "." + engine::MakeIdentifier(name);
                } else {
                    out += "(\"" + ReplaceNoCase(name, "\"", "\"\"") + "\")";
                }
                i = close + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

std::string RewriteBangs(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 8);
    bool inString = false;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"') inString = !inString;
        if (!inString && c == '\'') {
            out.append(s.substr(i));
            break;
        }
        Member m;
        if (!inString && c == '!' && i > 0 &&
            (engine::isIdentifierChar(s[i - 1]) || s[i - 1] == ')' || s[i - 1] == ']') &&
            ReadMember(s, i, m)) {
            const bool chained = m.end < s.size() && s[m.end] == '!';
            if (chained || (m.bracketed && !IsPlainIdentifier(m.name))) {
                out += "(\"";
                out += ReplaceNoCase(m.name, "\"", "\"\"");
                out += "\")";
                i = m.end;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

// A statement list that ends in a separator ("GoSub Done:") loses the empty statement after it;
// a line label ("Done:") keeps its colon.
std::string DropTrailingSeparator(std::string_view s) {
    const engine::vba::Tokens toks = engine::vba::Tokenize(s);
    const std::size_t codeEnd = toks.codeEnd;
    std::size_t e = codeEnd;
    while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    // Only a ":" that is a token of its own ends a statement (not the end of an open string).
    if (e == 0 || s[e - 1] != ':') return std::string(s);
    const auto& t = toks.list;
    std::size_t k = t.size();
    if (k > 0 && t.back().kind == engine::vba::Tok::Comment) --k;
    if (k == 0 || t[k - 1].kind != engine::vba::Tok::Symbol || t[k - 1].end() != e) return std::string(s);
    const std::string_view head = TrimBlanks(s.substr(0, e - 1));
    bool label = !head.empty();
    for (char c : head) label = label && engine::isIdentifierChar(c);
    if (label) return std::string(s);
    std::string out(s.substr(0, e - 1));
    out.append(s.substr(e));
    return out;
}

// "If c Then: s" is "If c Then s": the empty statement after Then or Else of a single-line If
// goes (VB reads the colon there as the end of a statement that is not there).
std::string DropEmptyStatementAfterThen(std::string_view s) {
    namespace vba = engine::vba;
    const vba::Tokens toks = vba::Tokenize(s);
    const auto& t = toks.list;
    if (t.empty() || !vba::IsWord(s, t[0], "If")) return std::string(s);
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 1; k + 1 < t.size(); ++k) {
        if (!(vba::IsWord(s, t[k], "Then") || vba::IsWord(s, t[k], "Else")) ||
            !vba::IsSymbol(s, t[k + 1], ':'))
            continue;
        out.append(s.substr(copied, t[k].end() - copied));
        copied = t[k + 1].end();
        if (k + 2 < t.size()) {
            out += ' ';
            copied = t[k + 2].pos;
        }
    }
    out.append(s.substr(copied));
    return out;
}

}  // namespace

std::string RewriteForVb6Syntax(std::string_view line) {
    if (line.empty() || line[0] == '\'') return std::string(line);
    std::string s(line);
    // Both 64-bit words hold "Ptr": a line without it is searched for neither.
    if (ContainsNoCase(s, "Ptr")) {
        if (ContainsNoCase(s, "PtrSafe")) {
            s = ReplaceWord(s, "PtrSafe", "");
            s = ReplaceNoCase(s, "Declare  ", "Declare ");
        }
        if (ContainsNoCase(s, "LongPtr")) s = ReplaceWord(s, "LongPtr", "Long");
    }
    if (s.find('!') != std::string::npos) s = RewriteBangs(s);
    if (s.find(".[") != std::string::npos) s = RewriteBracketMembers(s);
    if (s.find(':') != std::string::npos) s = DropTrailingSeparator(s);
    if (s.find(':') != std::string::npos) s = DropEmptyStatementAfterThen(s);
    return s;
}

namespace {

class Vb6SyntaxStage : public RuleStage {
public:
    std::string_view name() const override { return "VB6 syntax"; }
    void onHeader(LineStep& step, bool) override { step.line() = RewriteForVb6Syntax(step.line()); }
    bool onCodeLine(LineStep& step) override {
        step.line() = RewriteForVb6Syntax(step.line());
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeVb6SyntaxStage() {
    return std::make_unique<Vb6SyntaxStage>();
}

}  // namespace translate
