#include "translate/EventHeaderRules.h"

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;

std::string RewriteEventHeader(std::string& line, const std::string& routine, bool useADO) {
    line = ReplaceNoCase(line, "_DblClick(Cancel As Integer)", "_DblClick()");
    std::string name = engine::TrailingIdentifier(routine).value_or("");
    const std::size_t us = name.rfind('_');
    if (us == std::string::npos) return {};
    const std::string event = name.substr(us + 1);
    if (EqualsNoCase(event, "Open") || EqualsNoCase(event, "Exit") || EqualsNoCase(event, "BeforeInsert") ||
        EqualsNoCase(event, "Delete") || EndsWithNoCase(name, "Form_BeforeUpdate") ||
        EndsWithNoCase(name, "Form_Dirty")) {
        line = "Private Function " + name + "() as Integer";
        return name;
    }
    if (EqualsNoCase(event, "BeforeDelConfirm")) {
        line = "Private Function " + name + "(Response As Integer) as Integer";
        return name;
    }
    if (EndsWithNoCase(name, "Form_Error") && !StartsWithNoCase(name, "dat")) {
        line = "Private Function " + name + "(DataErr As " + (useADO ? "Long" : "Integer") + ") as Integer";
        return name;
    }
    return {};
}

namespace {

class EventHeaderStage : public RuleStage {
public:
    std::string_view name() const override { return "event procedure headers"; }

    void onHeader(LineStep& step, bool isSub) override {
        TranslationState& st = step.state();
        if (isSub)
            st.EventFunctionName = RewriteEventHeader(step.line(), st.CurrentRoutine, step.options().UseADO);
        st.CancelDeclared = engine::vba::ContainsCode(step.line(), "Cancel");
    }

    bool onCodeLine(LineStep& step) override {
        if (ContainsNoCase(step.line(), "Cancel")) AssignCancel(step);
        const std::string& fn = step.state().EventFunctionName;
        if (fn.empty()) return true;
        std::string& line = step.line();
        if (ContainsNoCase(line, "Exit Sub")) line = ReplaceInCode(line, "Exit Sub", "Exit Function");

        if (EndsWithNoCase(fn, "Form_Error") && ContainsNoCase(line, "Response = "))
            line = ReplaceInCode(line, "Response = ", "Form_Error = ");
        if (EqualsNoCase(line, "End Sub") || StartsWithNoCase(line, "End Sub "))
            line = "End Function" + line.substr(7);
        return true;
    }
};

void DeclareCancel(LineStep& step) {
    TranslationState& st = step.state();
    if (st.CancelDeclared || !st.EventFunctionName.empty()) return;
    step.writeBefore("Dim Cancel As Integer");
    ++st.TotalLines;
    ++st.CodeLines;
    st.CancelDeclared = true;
}

}  // namespace

void AssignCancel(LineStep& step) {
    namespace vba = engine::vba;
    std::string& line = step.line();
    TranslationState& st = step.state();
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    if (!t.empty() && (vba::IsWord(line, t[0], "Dim") || vba::IsWord(line, t[0], "Static"))) {
        for (const auto& tok : t)
            if (vba::IsWord(line, tok, "Cancel")) st.CancelDeclared = true;
        return;
    }
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        if (!vba::IsWord(line, t[k], "Cancel") || !vba::IsSymbol(line, t[k + 1], '=')) continue;
        // Only where a statement begins: the line's start, or after Then, Else or ":".
        const bool starts = k == 0 || vba::IsWord(line, t[k - 1], "Then") ||
                            vba::IsWord(line, t[k - 1], "Else") || vba::IsSymbol(line, t[k - 1], ':');
        if (!starts) continue;
        if (st.EventFunctionName.empty()) {
            DeclareCancel(step);
            continue;
        }
        out.append(line, copied, t[k].pos - copied);
        out += st.EventFunctionName;
        copied = t[k].end();
    }
    if (copied == 0) return;
    out.append(line, copied);
    line = out;
}

std::string CancelStatement(LineStep& step) {
    const std::string& fn = step.state().EventFunctionName;
    if (!fn.empty()) return fn + " = True";
    DeclareCancel(step);
    return "Cancel = True";
}

std::unique_ptr<RuleStage> MakeEventHeaderStage() {
    return std::make_unique<EventHeaderStage>();
}

}  // namespace translate
