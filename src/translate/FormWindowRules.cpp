#include "translate/FormWindowRules.h"

#include <vector>

#include "engine/FormNames.h"
#include "engine/VbaLexer.h"
#include "translate/AccessMemberRules.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

bool Declared(const TranslationState& st, std::string_view name) {
    for (const auto& n : st.ModuleNames)
        if (EqualsNoCase(n, name)) return true;
    return false;
}

bool HasLayoutControl(const TranslationState& st, std::string_view name) {
    for (const auto& c : st.LayoutControls)
        if (EqualsNoCase(c.name, name)) return true;
    return false;
}

// The window members of an Access form and the member of VB's form that reads the same.
struct WindowMember {
    std::string_view access;
    std::string_view vb;
    std::string_view outer;  // the outer size an assignment sets, empty when none
};
constexpr WindowMember kWindowMembers[] = {{"InsideHeight", "ScaleHeight", "Height"},
                                           {"InsideWidth", "ScaleWidth", "Width"},
                                           {"WindowLeft", "Left", ""},
                                           {"WindowTop", "Top", ""}};

const WindowMember* FindWindowMember(std::string_view name) {
    for (const auto& m : kWindowMembers)
        if (EqualsNoCase(m.access, name)) return &m;
    return nullptr;
}

class Rewrite {
public:
    explicit Rewrite(const std::string& line) : line_(line), toks_(vba::Tokenize(line)) {
        for (const auto& t : toks_.list)
            if (t.kind != vba::Tok::Comment) ++n_;
    }

    const vba::Token& tok(std::size_t k) const { return toks_.list[k]; }
    std::size_t count() const { return n_; }
    std::size_t codeEnd() const { return toks_.codeEnd; }
    std::string_view text(std::size_t k) const { return tok(k).text(line_); }
    bool sym(std::size_t k, char c) const { return k < n_ && vba::IsSymbol(line_, tok(k), c); }
    bool nameAt(std::size_t k) const {
        return k < n_ && (tok(k).kind == vba::Tok::Name || tok(k).kind == vba::Tok::Bracket);
    }
    bool adjacent(std::size_t a, std::size_t b) const { return tok(a).end() == tok(b).pos; }
    // Token k is a member (right after "." or "!").
    bool member(std::size_t k) const {
        return k > 0 && (sym(k - 1, '.') || sym(k - 1, '!')) && adjacent(k - 1, k);
    }
    // A "." or "!" at k that starts a member of the With target: nothing it could belong to
    // stands right before it.
    bool withMember(std::size_t k) const {
        if (!(sym(k, '.') || sym(k, '!')) || !nameAt(k + 1) || !adjacent(k, k + 1)) return false;
        if (k == 0 || !adjacent(k - 1, k)) return true;
        const auto& p = tok(k - 1);
        return !(p.kind == vba::Tok::Name || p.kind == vba::Tok::Bracket || sym(k - 1, ')'));
    }

    void insert(std::size_t pos, std::string text) { edits_.push_back({pos, 0, std::move(text)}); }
    void replace(std::size_t k, std::string text) {
        edits_.push_back({tok(k).pos, tok(k).len, std::move(text)});
    }
    void replaceRange(std::size_t first, std::size_t last, std::string text) {
        edits_.push_back({tok(first).pos, tok(last).end() - tok(first).pos, std::move(text)});
    }
    bool changed() const { return !edits_.empty(); }

    // The line with the edits made (edits are added left to right).
    std::string result() const {
        std::string out;
        std::size_t copied = 0;
        for (const auto& e : edits_) {
            out.append(line_, copied, e.pos - copied);
            out += e.text;
            copied = e.pos + e.len;
        }
        out.append(line_, copied, std::string::npos);
        return out;
    }

private:
    struct Edit {
        std::size_t pos, len;
        std::string text;
    };
    const std::string& line_;
    vba::Tokens toks_;
    std::size_t n_ = 0;
    std::vector<Edit> edits_;
};

// Inside With Me: ".X" and "!X" as "Me.X" and "Me!X", except a member VB's form has under the
// same name, which stays as written.
std::string ExpandWithMe(const std::string& line) {
    Rewrite r(line);
    for (std::size_t k = 0; k < r.count(); ++k) {
        if (!r.withMember(k)) continue;
        const std::string_view m = r.text(k + 1);
        if (r.sym(k, '.') && IsVbFormMember(m) && !FindWindowMember(m)) continue;
        r.insert(r.tok(k).pos, "Me");
    }
    return r.changed() ? r.result() : line;
}

// Whether token k starts a statement: the line's first token, or the first after ":", Then or Else.
bool StartsStatement(const Rewrite& r, const std::string& line, std::size_t k) {
    if (k == 0) return true;
    const auto& p = r.tok(k - 1);
    return r.sym(k - 1, ':') || vba::IsWord(line, p, "Then") || vba::IsWord(line, p, "Else");
}

// Where the statement that holds token k ends: the next ":" or Else outside parentheses, or the
// end of the code.
std::size_t StatementEnd(const Rewrite& r, const std::string& line, std::size_t k) {
    int depth = 0;
    for (; k < r.count(); ++k) {
        if (r.sym(k, '(')) ++depth;
        if (r.sym(k, ')')) --depth;
        if (depth == 0 && (r.sym(k, ':') || vba::IsWord(line, r.tok(k), "Else"))) return k;
    }
    return r.count();
}

}  // namespace

std::string RewriteWindowMembers(const std::string& line) {
    Rewrite r(line);
    const std::size_t n = r.count();
    for (std::size_t k = 0; k + 2 < n; ++k) {
        if (r.member(k) || !vba::IsWord(line, r.tok(k), "Me") || !r.sym(k + 1, '.') ||
            !r.adjacent(k, k + 1) || !r.adjacent(k + 1, k + 2))
            continue;
        const WindowMember* w = FindWindowMember(r.text(k + 2));
        if (!w) continue;
        // "Me.X(" or "Me.X.Y" is no window member of the form.
        if (r.sym(k + 3, '(') || r.sym(k + 3, '.') || r.sym(k + 3, '!')) continue;
        const std::string me(r.text(k));
        if (!w->outer.empty() && r.sym(k + 3, '=') && StartsStatement(r, line, k)) {
            // Setting the client area sets the outer size that gives it.
            const std::size_t end = StatementEnd(r, line, k + 4);
            if (end == k + 4) continue;
            const std::size_t from = r.tok(k + 4).pos;
            const std::string value = line.substr(from, r.tok(end - 1).end() - from);
            const std::string outer = me + "." + std::string(w->outer);
            r.replaceRange(k, end - 1,
                           outer + " = " + outer + " - " + me + "." + std::string(w->vb) + " + (" +
                               RewriteWindowMembers(value) + ")");
            k = end - 1;
            continue;
        }
        r.replace(k + 2, std::string(w->vb));
    }
    return r.changed() ? r.result() : line;
}

namespace {

class FormWindowStage : public RuleStage {
public:
    std::string_view name() const override { return "form window members"; }

    void onHeader(LineStep&, bool) override { withIsMe_.clear(); }
    void atEnd(LineStep&) override { withIsMe_.clear(); }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        TranslationState& st = step.state();
        if (st.Kind == CodeKind::Form) {
            const bool insideMe = !withIsMe_.empty() && withIsMe_.back();
            const std::string_view code = TrimBlanks(std::string_view(line).substr(0, CommentStart(line)));
            if (StartsWithNoCase(code, "End With")) {
                if (!withIsMe_.empty()) withIsMe_.pop_back();
                return true;
            }
            const bool opens = StartsWithNoCase(code, "With ");
            // The With line's own target belongs to the block outside it ("With .txtName").
            if (insideMe && line.find_first_of(".!") != std::string::npos) line = ExpandWithMe(line);
            if (opens) withIsMe_.push_back(EqualsNoCase(TrimBlanks(code.substr(5)), "Me"));
            if (ContainsNoCase(line, "TimerInterval")) timerInterval(step);
        }
        if (ContainsNoCase(line, "Form_")) formClassNames(step);
        return true;
    }

private:
    // An unqualified TimerInterval is the form's, in a form that has its timer.
    static void timerInterval(LineStep& step) {
        const TranslationState& st = step.state();
        if (!HasLayoutControl(st, "Timer1") || Declared(st, "TimerInterval")) return;
        const std::string& line = step.line();
        Rewrite r(line);
        for (std::size_t k = 0; k < r.count(); ++k)
            if (vba::IsWord(line, r.tok(k), "TimerInterval") && !r.member(k)) r.insert(r.tok(k).pos, "Me.");
        if (r.changed()) step.line() = r.result();
    }

    // Form_frmOther.DoThing, New Form_frmOther, As Form_frmOther: the converted form frmOther.
    static void formClassNames(LineStep& step) {
        const std::string& line = step.line();
        const engine::FormNames& forms = step.context().FormVbNames();
        Rewrite r(line);
        for (std::size_t k = 0; k < r.count(); ++k) {
            const auto& t = r.tok(k);
            if (t.kind != vba::Tok::Name || t.len <= 5 || !StartsWithNoCase(r.text(k), "Form_") ||
                r.member(k))
                continue;
            const bool classUse =
                (r.sym(k + 1, '.') && r.adjacent(k, k + 1)) ||
                (k > 0 && (vba::IsWord(line, r.tok(k - 1), "New") || vba::IsWord(line, r.tok(k - 1), "As")));
            if (!classUse || Declared(step.state(), r.text(k))) continue;
            const std::string vbName = forms.vbNameOfIdentifier(r.text(k).substr(5));
            if (!vbName.empty()) r.replace(k, vbName);
        }
        if (r.changed()) step.line() = r.result();
    }

    std::vector<bool> withIsMe_;  // per open With block: whether its target is the form itself
};

}  // namespace

std::unique_ptr<RuleStage> MakeFormWindowStage() {
    return std::make_unique<FormWindowStage>();
}

}  // namespace translate
