#include "formcode/ControlExpressions.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/FormCodeState.h"
#include "engine/FormReferences.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "vb/Keywords.h"
#include "vb/Text.h"

namespace formcode {

namespace vba = engine::vba;

namespace {

constexpr std::array<std::string_view, 5> kAggregates = {"Sum", "Avg", "Min", "Max", "Count"};
// In the order of their support flags, engine::kDSum to engine::kDLookup.
constexpr std::array<std::string_view, 12> kDomainFunctions = {"DSum",    "DCount", "DAvg",  "DFirst",
                                                               "DLast",   "DMin",   "DMax",  "DStDev",
                                                               "DStDevP", "DVar",   "DVarP", "DLookup"};
static_assert(engine::kDLookup - engine::kDSum + 1 == kDomainFunctions.size());
// Words of VB's expressions that stand as they are.
constexpr std::array<std::string_view, 14> kOperatorWords = {
    "And", "Or", "Not", "Xor", "Eqv", "Imp", "Mod", "Like", "Is", "Null", "True", "False", "Empty", "Me"};
// Functions called without parentheses.
constexpr std::array<std::string_view, 3> kBareFunctions = {"Date", "Now", "Time"};

template <std::size_t N>
const std::string_view* findWord(const std::array<std::string_view, N>& words, std::string_view w) {
    for (const auto& x : words)
        if (vb::equalsNoCase(x, w)) return &x;
    return nullptr;
}

// Access writes text in single quotes as well: each 'text' becomes "text" (a double quote inside
// doubled, '' inside one quote). Double-quoted strings and bracketed names pass unchanged.
std::string doubleQuoted(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 4);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '[') {
            const char close = c == '"' ? '"' : ']';
            std::size_t end = i + 1;
            for (; end < s.size(); ++end) {
                if (s[end] != close) continue;
                if (close == '"' && end + 1 < s.size() && s[end + 1] == '"') {
                    ++end;
                    continue;
                }
                break;
            }
            out.append(s.substr(i, std::min(end, s.size() - 1) - i + 1));
            i = end;
            continue;
        }
        if (c != '\'') {
            out += c;
            continue;
        }
        out += '"';
        std::size_t k = i + 1;
        for (; k < s.size(); ++k) {
            if (s[k] == '\'') {
                if (k + 1 < s.size() && s[k + 1] == '\'') {
                    out += '\'';
                    ++k;
                    continue;
                }
                break;
            }
            if (s[k] == '"') out += '"';
            out += s[k];
        }
        out += '"';
        i = k;
    }
    return out;
}

std::string nameOf(std::string_view line, const vba::Token& t) {
    std::string_view s = t.text(line);
    if (t.kind == vba::Tok::Bracket) {
        s.remove_prefix(1);
        if (!s.empty() && s.back() == ']') s.remove_suffix(1);
    }
    return std::string(s);
}

bool isPlainIdentifier(std::string_view s) {
    auto lead = engine::LeadingIdentifier(s);
    return lead && lead->size() == s.size();
}

class Translator {
public:
    Translator(std::string line, const ExpressionNames& names) : line_(std::move(line)), names_(names) {
        auto toks = vba::Tokenize(line_);
        t_ = std::move(toks.list);
        if (toks.codeEnd < line_.size()) fail("a comment or Rem inside the expression");
    }

    TranslatedExpression run() {
        findNullTests();
        std::size_t copied = 0;
        for (std::size_t i = 0; i < t_.size() && r_.Reason.empty();) {
            // "x Is Null" ends its test: IsNull(x), with nothing between x and the parenthesis.
            if (const std::size_t n = nullTestAt(i); n > 0) {
                out_ += ')';
                copied = t_[i + n - 1].end();
                i += n;
                continue;
            }
            out_.append(line_, copied, t_[i].pos - copied);
            for (const NullTest& test : nullTests_)
                if (test.operand == i) out_ += test.negated ? "Not IsNull(" : "IsNull(";
            const std::size_t next = token(i);
            copied = t_[next - 1].end();
            i = next;
        }
        if (!r_.Reason.empty()) return r_;
        out_.append(line_, std::min(copied, line_.size()));
        r_.Code = std::string(vb::TrimSpace(out_));
        r_.Translated = !r_.Code.empty();
        if (!r_.Translated) r_.Reason = "empty expression";
        return r_;
    }

private:
    // "x Is Null" and "x Is Not Null": Is compares object references in VB, so the test of an
    // empty value is IsNull(x). x is the operand right before Is: a name with its members, a
    // call, a parenthesised expression or a literal.
    struct NullTest {
        std::size_t operand;  // first token of x
        std::size_t is;       // the Is
        std::size_t count;    // tokens of "Is [Not] Null"
        bool negated;
    };

    void findNullTests() {
        for (std::size_t k = 1; k + 1 < t_.size(); ++k) {
            if (!word(k, "Is")) continue;
            const bool negated = word(k + 1, "Not");
            const std::size_t null = negated ? k + 2 : k + 1;
            if (!word(null, "Null")) continue;
            const std::size_t operand = operandStart(k - 1);
            if (operand == npos) continue;
            nullTests_.push_back({operand, k, null - k + 1, negated});
        }
    }

    std::size_t nullTestAt(std::size_t i) const {
        for (const NullTest& test : nullTests_)
            if (test.is == i) return test.count;
        return 0;
    }

    bool word(std::size_t i, std::string_view w) const {
        return i < t_.size() && t_[i].kind == vba::Tok::Name && vb::equalsNoCase(t_[i].text(line_), w);
    }

    // The first token of the operand that ends at token last; npos when there is none.
    std::size_t operandStart(std::size_t last) const {
        std::size_t k = last;
        for (;;) {
            if (symbol(k, ')')) {
                const std::size_t open = opening(k);
                if (open == npos) return npos;
                k = open;
                // A call or an indexed member: the name right before the parenthesis.
                if (k > 0 && isName(k - 1) && t_[k - 1].end() == t_[k].pos) --k;
            } else if (isName(k)) {
                if (findWord(kOperatorWords, t_[k].text(line_)) && t_[k].kind == vba::Tok::Name &&
                    !word(k, "Me") && !word(k, "Null") && !word(k, "True") && !word(k, "False") &&
                    !word(k, "Empty"))
                    return npos;
            } else if (t_[k].kind != vba::Tok::Number && t_[k].kind != vba::Tok::String) {
                return npos;
            }
            // Members: "a.b", "a!b", "f(x).b" continue to the left.
            if (k >= 2 && (symbol(k - 1, '.') || symbol(k - 1, '!')) && t_[k - 1].end() == t_[k].pos &&
                t_[k - 2].end() == t_[k - 1].pos && (isName(k - 2) || symbol(k - 2, ')'))) {
                k -= 2;
                continue;
            }
            return k;
        }
    }

    // Index of the "(" that the ")" at close closes, or npos.
    std::size_t opening(std::size_t close) const {
        int depth = 0;
        for (std::size_t k = close + 1; k-- > 0;) {
            if (symbol(k, ')')) ++depth;
            if (symbol(k, '(') && --depth == 0) return k;
        }
        return npos;
    }

    static constexpr std::size_t npos = std::string::npos;

    void fail(std::string why) {
        if (r_.Reason.empty()) r_.Reason = std::move(why);
    }
    bool symbol(std::size_t i, char c) const { return i < t_.size() && vba::IsSymbol(line_, t_[i], c); }
    bool isName(std::size_t i) const {
        return i < t_.size() && (t_[i].kind == vba::Tok::Name || t_[i].kind == vba::Tok::Bracket);
    }
    // Index of the ")" that closes the "(" at open, or t_.size().
    std::size_t closing(std::size_t open) const {
        int depth = 0;
        for (std::size_t k = open; k < t_.size(); ++k) {
            if (symbol(k, '(')) ++depth;
            if (symbol(k, ')') && --depth == 0) return k;
        }
        return t_.size();
    }

    std::string field(const std::string& name) const {
        return names_.DataControl + ".Recordset!" + (isPlainIdentifier(name) ? name : "[" + name + "]");
    }

    // Writes the translation of the token at i (and of what belongs to it); returns the next index.
    std::size_t token(std::size_t i) {
        const vba::Token& tk = t_[i];
        if (!isName(i)) {
            out_ += tk.text(line_);
            return i + 1;
        }
        const std::string name = nameOf(line_, tk);
        const bool bracket = tk.kind == vba::Tok::Bracket;
        if (!bracket && symbol(i + 1, '(')) return call(i, name);
        if (vb::equalsNoCase(name, "Forms") && (symbol(i + 1, '!') || symbol(i + 1, '.')))
            return formReference(i);
        if (symbol(i + 1, '!') || symbol(i + 1, '.')) {
            fail("a member of " + name + " (" + std::string(tk.text(line_)) + ")");
            return i + 1;
        }
        if (!bracket) {
            if (vb::equalsNoCase(name, "Yes") || vb::equalsNoCase(name, "On")) {
                out_ += "True";
                return i + 1;
            }
            if (vb::equalsNoCase(name, "No") || vb::equalsNoCase(name, "Off")) {
                out_ += "False";
                return i + 1;
            }
            if (findWord(kOperatorWords, name) || findWord(kBareFunctions, name)) {
                out_ += name;
                return i + 1;
            }
        }
        if (names_.ControlName)
            if (auto vbName = names_.ControlName(name)) {
                out_ += *vbName;
                return i + 1;
            }
        if (names_.DataControl.empty()) {
            fail(name + " is no control of the form, which has no records");
            return i + 1;
        }
        out_ += field(name);
        return i + 1;
    }

    std::size_t call(std::size_t i, const std::string& name) {
        const std::size_t close = closing(i + 1);
        if (close >= t_.size()) {
            fail("unbalanced parentheses");
            return t_.size();
        }
        if (const auto* agg = findWord(kAggregates, name)) return aggregate(i, close, *agg);
        if (const auto* bare = findWord(kBareFunctions, name); bare && close == i + 2) {
            out_ += *bare;
            return close + 1;
        }
        if (const auto* domain = findWord(kDomainFunctions, name)) r_.DomainFunctions.emplace_back(*domain);
        out_ += name;
        return i + 1;
    }

    // Sum([Qty]), Count(*): the form's own records, through the support routine.
    std::size_t aggregate(std::size_t i, std::size_t close, std::string_view function) {
        if (names_.DataControl.empty()) {
            fail(std::string(function) + " over the records of a form that has none");
            return close + 1;
        }
        std::string argument;
        if (close == i + 3 && symbol(i + 2, '*') && function == "Count") {
            argument = "*";
        } else if (close == i + 3 && isName(i + 2)) {
            argument = nameOf(line_, t_[i + 2]);
        } else {
            fail(std::string(function) + " over an expression, not a field");
            return close + 1;
        }
        std::string quoted = "\"";
        for (char c : argument) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += '"';
        out_ +=
            "PortaAggregate(" + names_.DataControl + ", \"" + std::string(function) + "\", " + quoted + ")";
        r_.UsesAggregate = true;
        return close + 1;
    }

    // Forms![frmA]![x]: the whole chain of members, as the code translator rewrites it.
    std::size_t formReference(std::size_t i) {
        std::string ref = "Forms";
        std::size_t k = i + 1;
        while ((symbol(k, '!') || symbol(k, '.')) && isName(k + 1) && t_[k].end() == t_[k + 1].pos) {
            ref += t_[k].text(line_);
            ref += t_[k + 1].text(line_);
            k += 2;
        }
        if (k == i + 1) {
            fail("a reference through Forms without a form");
            return k;
        }
        static const engine::FormNames none;
        const engine::FormNames& forms = names_.Forms ? *names_.Forms : none;
        // Forms![frmA]![sub]![x], Forms![frmA]![sub].Form![x]: a field of the records the subform
        // control of frmA shows, through the data control that holds them on frmA.
        std::vector<std::size_t> members;
        for (std::size_t m = i + 2; m < k; m += 2) members.push_back(m);
        std::size_t field =
            members.size() > 2 && vb::equalsNoCase(nameOf(line_, t_[members[2]]), "Form") ? 3 : 2;
        if (symbol(i + 1, '!') && members.size() == field + 1 && names_.SubformData) {
            const std::string form = nameOf(line_, t_[members[0]]);
            if (forms.contains(form)) {
                if (auto data = names_.SubformData(form, nameOf(line_, t_[members[1]]))) {
                    const std::string holder =
                        line_.substr(t_[i + 1].pos, t_[members[0]].end() - t_[i + 1].pos);
                    out_ += engine::RewriteFormReferences("Forms" + holder, forms) + "." + *data +
                            ".Recordset.Fields(\"" + nameOf(line_, t_[members[field]]) + "\")";
                    return k;
                }
            }
        }
        out_ += engine::RewriteFormReferences(ref, forms);
        return k;
    }

    std::string line_;
    const ExpressionNames& names_;
    std::vector<vba::Token> t_;
    std::string out_;
    TranslatedExpression r_;
    std::vector<NullTest> nullTests_;
};

}  // namespace

TranslatedExpression TranslateControlExpression(std::string_view expression, const ExpressionNames& names) {
    std::string_view e = vb::TrimSpace(expression);
    if (!e.empty() && e.front() == '=') e.remove_prefix(1);
    if (e.find_first_of("\r\n") != std::string_view::npos) {
        TranslatedExpression r;
        r.Reason = "an expression of more than one line";
        return r;
    }
    return Translator(doubleQuoted(e), names).run();
}

int DomainFunctionFlag(std::string_view name) {
    for (std::size_t i = 0; i < kDomainFunctions.size(); ++i)
        if (vb::equalsNoCase(kDomainFunctions[i], name)) return engine::kDSum + static_cast<int>(i);
    return -1;
}

}  // namespace formcode
