/*
 * Replaces uses of Dirty on Screen.ActiveForm, or on a variable declared as a form, with calls to
 * the support module's routines. A procedure header starts a new list of local form variables from
 * its parameters, and declaration lines extend that list or the module's. Other code lines are
 * tokenized and checked against both lists, so a declaration has to pass through the stage before
 * the lines that use its variable. Each rewrite also sets UsesFormRecordRoutines in the context.
 */
#include "translate/ActiveFormRules.h"

#include <algorithm>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;

namespace {

namespace vba = engine::vba;

// The names a declaration or a procedure header gives the type Form (Form, Access.Form, VB.Form):
// "frm As Form", "ByVal f As Access.Form".
std::vector<std::string> DeclaredForms(std::string_view line) {
    std::vector<std::string> names;
    if (!ContainsNoCase(line, "Form")) return names;
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    for (std::size_t k = 1; k + 1 < t.size(); ++k) {
        // The token before As must be the name itself, so "Dim a, b As Form" yields b alone, and
        // "f() As Form" yields nothing.
        if (!vba::IsWord(line, t[k], "As") || t[k - 1].kind != vba::Tok::Name) continue;
        std::size_t j = k + 1;
        if (j + 2 < t.size() && (vba::IsWord(line, t[j], "Access") || vba::IsWord(line, t[j], "VB")) &&
            vba::IsSymbol(line, t[j + 1], '.'))
            j += 2;
        if (!vba::IsWord(line, t[j], "Form")) continue;
        if (j + 1 < t.size() && vba::IsSymbol(line, t[j + 1], '.')) continue;
        names.emplace_back(t[k - 1].text(line));
    }
    return names;
}

bool StartsDeclaration(std::string_view line) {
    // The blank after each word keeps out identifiers that merely begin with it, such as Dimmed.
    for (std::string_view w : {"Dim ", "Static ", "Private ", "Public ", "Global "})
        if (StartsWithNoCase(line, w)) return true;
    return false;
}

class ActiveFormStage : public RuleStage {
public:
    std::string_view name() const override { return "active form records"; }

    void onHeader(LineStep& step, bool) override {
        inProcedure_ = true;
        // Assigning, not appending, drops the previous procedure's variables.
        local_ = DeclaredForms(step.line());
    }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        if (StartsDeclaration(line)) {
            for (std::string& n : DeclaredForms(line))
                (inProcedure_ ? local_ : module_).push_back(std::move(n));
            return true;
        }
        if (!ContainsNoCase(line, "Dirty")) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        std::string out;
        std::size_t copied = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (!vba::IsWord(line, t[k], "Dirty") || k < 2 || !vba::IsSymbol(line, t[k - 1], '.')) continue;
            if (k + 1 < t.size() && vba::IsSymbol(line, t[k + 1], '.')) continue;
            // The form: Screen.ActiveForm, or a variable declared as a form.
            std::size_t first = k - 2;
            std::string form;
            if (vba::IsWord(line, t[k - 2], "ActiveForm") && k >= 4 && vba::IsSymbol(line, t[k - 3], '.') &&
                vba::IsWord(line, t[k - 4], "Screen")) {
                first = k - 4;
                form = "Screen.ActiveForm";
            } else if (t[k - 2].kind == vba::Tok::Name && isFormVariable(t[k - 2].text(line))) {
                form = std::string(t[k - 2].text(line));
            } else {
                continue;
            }
            // A name behind a dot or ! is a member of some other object, not the variable itself.
            if (first > 0 &&
                (vba::IsSymbol(line, t[first - 1], '.') || vba::IsSymbol(line, t[first - 1], '!')))
                continue;
            // "form.Dirty = False" as a statement of its own saves the record.
            if (first == 0 && k + 2 < t.size() && vba::IsSymbol(line, t[k + 1], '=') &&
                vba::IsWord(line, t[k + 2], "False") &&
                (k + 3 == t.size() || t[k + 3].kind == vba::Tok::Comment)) {
                const std::size_t c = CommentStart(line);
                line =
                    std::string(kSaveFormRecord) + " " + form + (c < line.size() ? " " + line.substr(c) : "");
                step.context().UsesFormRecordRoutines = true;
                return true;
            }
            // Other assignments that open the line, such as "frm.Dirty = True", stay as written,
            // because the call cannot stand left of the equals sign.
            if (k + 1 < t.size() && vba::IsSymbol(line, t[k + 1], '=') && first == 0) continue;
            // Token positions refer to the unchanged line, so the result is built in out and line
            // is replaced only after the loop. In "If frm.Dirty Then" the first 3 characters are
            // copied, the call is added, and copied becomes 12, which leaves " Then" for the final
            // append.
            out.append(line, copied, t[first].pos - copied);
            out += std::string(kFormDirty) + "(" + form + ")";
            copied = t[k].end();
        }
        if (copied == 0) return true;
        out.append(line, copied, std::string::npos);
        line = std::move(out);
        step.context().UsesFormRecordRoutines = true;
        return true;
    }

private:
    // Stays true after the first header, so later declarations count as local.
    bool inProcedure_ = false;
    std::vector<std::string> module_;  // form variables of the declarations
    std::vector<std::string> local_;   // of the current procedure (its parameters included)

    bool isFormVariable(std::string_view name) const {
        auto is = [&](const std::string& n) { return EqualsNoCase(n, name); };
        return std::any_of(local_.begin(), local_.end(), is) ||
               std::any_of(module_.begin(), module_.end(), is);
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeActiveFormStage() {
    return std::make_unique<ActiveFormStage>();
}

}  // namespace translate
