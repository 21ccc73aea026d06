#include "translate/EventHeaderRules.h"

#include "translate/LineText.h"
#include "engine/TextHelpers.h"

namespace translate {

using namespace text;

std::string RewriteEventHeader(std::string& line, const std::string& routine, bool useADO) {
    line = ReplaceNoCase(line, "_DblClick(Cancel As Integer)", "_DblClick()");
    std::string name = engine::TrailingIdentifier(routine).value_or("");
    const std::size_t us = name.rfind('_');
    if (us == std::string::npos) return {};
    const std::string event = name.substr(us + 1);
    if (EqualsNoCase(event, "Open") || EqualsNoCase(event, "Exit") || EqualsNoCase(event, "BeforeInsert") ||
        EqualsNoCase(event, "Delete") || EndsWithNoCase(name, "Form_BeforeUpdate")) {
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
        if (!isSub) return;
        TranslationState& st = step.state();
        st.EventFunctionName = RewriteEventHeader(step.line(), st.CurrentRoutine, step.options().UseADO);
    }

    bool onCodeLine(LineStep& step) override {
        const std::string& fn = step.state().EventFunctionName;
        if (fn.empty()) return true;
        std::string& line = step.line();
        if (ContainsNoCase(line, "Exit Sub")) line = ReplaceInCode(line, "Exit Sub", "Exit Function");
        if (ContainsNoCase(line, "Cancel = True")) line = ReplaceInCode(line, "Cancel = True", fn + " = True");
        if (EndsWithNoCase(fn, "Form_Error") && ContainsNoCase(line, "Response = "))
            line = ReplaceInCode(line, "Response = ", "Form_Error = ");
        if (EqualsNoCase(line, "End Sub") || StartsWithNoCase(line, "End Sub "))
            line = "End Function" + line.substr(7);
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeEventHeaderStage() { return std::make_unique<EventHeaderStage>(); }

}  // namespace translate
