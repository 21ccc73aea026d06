#include "translate/SubformReferenceRules.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/FormNames.h"
#include "engine/SubformPlan.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/AccessMemberRules.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

// A name as the code writes it: bare, or between brackets.
std::string_view nameOf(std::string_view line, const vba::Token& t) {
    std::string_view s = t.text(line);
    if (t.kind == vba::Tok::Bracket && s.size() >= 2) s = s.substr(1, s.size() - 2);
    return s;
}

bool isName(const vba::Token& t) {
    return t.kind == vba::Tok::Name || t.kind == vba::Tok::Bracket;
}

std::string fieldMember(const std::string& field) {
    return engine::MakeIdentifier(field) == field ? "!" + field : "![" + field + "]";
}

// After Forms!frm!sub.Form!, where sub's form is shown by a button: "inner.Form!x" (or .x) from
// token x, inner a subform of that form written onto its form file, read as that data control's
// field on it; nothing for any other reference.
std::optional<std::string> buttonFormSubform(const TranslationContext& ctx, const engine::PlannedSubform& p,
                                             std::string_view line, const std::vector<vba::Token>& t,
                                             std::size_t n, std::size_t x) {
    auto sym = [&](std::size_t i, char c) { return i < n && vba::IsSymbol(line, t[i], c); };
    auto joined = [&](std::size_t i) { return i < n && t[i - 1].end() == t[i].pos; };
    if (!sym(x + 1, '.') || !joined(x + 1) || x + 2 >= n || !vba::IsWord(line, t[x + 2], "Form") ||
        !joined(x + 2) || !(sym(x + 3, '!') || sym(x + 3, '.')) || !joined(x + 3) || x + 4 >= n ||
        !isName(t[x + 4]) || !joined(x + 4))
        return std::nullopt;
    const engine::PlannedSubform* q =
        engine::FindPlannedSubform(*ctx.SubformPlan, p.Shown, nameOf(line, t[x]));
    using Kind = engine::PlannedSubform::Kind;
    if (!q || q->DataControl.empty() ||
        (q->kind != Kind::Inline && q->kind != Kind::Repeater && q->kind != Kind::Grid))
        return std::nullopt;
    const std::string member(nameOf(line, t[x + 4]));
    if (sym(x + 3, '.') && t[x + 4].kind == vba::Tok::Name && IsFormObjectMember(member)) return std::nullopt;
    const std::optional<std::string> field = engine::PlannedSubformField(*q, member);
    if (!field) return std::nullopt;
    return ctx.FormVbNames().vbName(p.Shown) + "." + q->DataControl + ".Recordset" + fieldMember(*field);
}

class SubformReferenceStage : public RuleStage {
public:
    std::string_view name() const override { return "subforms through the form collection"; }

    bool onCodeLine(LineStep& step) override {
        TranslationContext& ctx = step.context();
        std::string& line = step.line();
        if (!ctx.SubformPlan || !ContainsNoCase(line, "Forms")) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        std::size_t n = t.size();
        if (n > 0 && t.back().kind == vba::Tok::Comment) --n;
        auto sym = [&](std::size_t i, char c) { return i < n && vba::IsSymbol(line, t[i], c); };
        auto joined = [&](std::size_t i) { return i < n && i > 0 && t[i - 1].end() == t[i].pos; };
        auto nameAt = [&](std::size_t i) { return i < n && isName(t[i]) && joined(i); };
        std::string out;
        std::size_t done = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (!vba::IsWord(line, t[k], "Forms") || (k > 0 && (sym(k - 1, '.') || sym(k - 1, '!'))))
                continue;
            // Forms!frm!sub.Form!x, Forms!frm!sub.Form.x, Forms!frm!sub!x.
            if (!sym(k + 1, '!') || !joined(k + 1) || !nameAt(k + 2)) continue;
            if (!(sym(k + 3, '!') || sym(k + 3, '.')) || !joined(k + 3) || !nameAt(k + 4)) continue;
            const std::string form(nameOf(line, t[k + 2]));
            const std::string control(nameOf(line, t[k + 4]));
            const engine::PlannedSubform* p = engine::FindPlannedSubform(*ctx.SubformPlan, form, control);
            std::size_t x = 0;
            if (sym(k + 5, '.') && joined(k + 5) && nameAt(k + 6) && vba::IsWord(line, t[k + 6], "Form") &&
                (sym(k + 7, '!') || sym(k + 7, '.')) && joined(k + 7) && nameAt(k + 8))
                x = k + 8;
            else if (p && sym(k + 5, '!') && joined(k + 5) && nameAt(k + 6))
                x = k + 6;
            if (x == 0) continue;
            const std::string member(nameOf(line, t[x]));
            // Forms!frm!sub.Form.X: a member of the subform's form unless a control bears the name
            // (else a field of its records); its Requery reads the records again, any other is left
            // to the rules after.
            bool requery = false;
            if (x == k + 8 && sym(k + 7, '.') && t[x].kind == vba::Tok::Name) {
                bool control = false;
                if (p)
                    for (const auto& c : p->ShownControls)
                        control = control || EqualsNoCase(c.first, member) ||
                                  EqualsNoCase(engine::MakeIdentifier(c.first), member);
                requery = !control && (EqualsNoCase(member, "Requery") || EqualsNoCase(member, "Refresh"));
                if (!control && (requery ? !p || p->DataControl.empty() : IsFormObjectMember(member)))
                    continue;
            }
            if (!p) {
                // A form this run does not convert: what its subform became is not known here.
                if (ctx.FormVbNames().contains(form)) continue;
                step.dropStatement("form \"" + form + "\" is not converted in this run");
                return true;
            }
            using Kind = engine::PlannedSubform::Kind;
            const std::string what = "subform \"" + control + "\" of form \"" + form + "\"";
            if (p->kind == Kind::NotWritten) {
                step.dropStatement(what + " is not in the project (" + p->Why + ")");
                return true;
            }
            if (p->kind == Kind::Button && x == k + 8) {
                // Forms!frm!sub.Form!inner.Form!x: the inner subform stands on the form the button
                // shows, with the data control that carries its records there.
                if (const std::optional<std::string> inner = buttonFormSubform(ctx, *p, line, t, n, x)) {
                    out.append(line, done, t[k].pos - done);
                    out += *inner;
                    done = t[x + 4].end();
                    k = x + 4;
                    continue;
                }
            }
            if (p->kind == Kind::Button) {
                step.dropStatement(what + " is a form of its own, shown by a button: it holds the rows of " +
                                   "the form's record only while it is open");
                return true;
            }
            if (p->DataControl.empty()) {
                step.dropStatement(what + " shows no records");
                return true;
            }
            out.append(line, done, t[k].pos - done);
            const std::string data = ctx.FormVbNames().vbName(form) + "." + p->DataControl;
            if (requery) {
                out += data + ".Refresh";
                done = t[x].end();
                k = x;
                continue;
            }
            const std::optional<std::string> field = engine::PlannedSubformField(*p, member);
            if (!field) {
                step.dropStatement(what + ": its control \"" + member + "\" shows no field");
                return true;
            }
            out += data + ".Recordset" + fieldMember(*field);
            done = t[x].end();
            k = x;
        }
        if (done == 0) return true;
        out.append(line, done, std::string::npos);
        line = std::move(out);
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeSubformReferenceStage() {
    return std::make_unique<SubformReferenceStage>();
}

}  // namespace translate
