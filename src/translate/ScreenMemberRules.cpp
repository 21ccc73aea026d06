#include "translate/ScreenMemberRules.h"

#include <array>

#include "engine/VbaLexer.h"
#include "translate/KeywordScreen.h"
#include "translate/LineText.h"

namespace translate {

using namespace std::string_view_literals;
using namespace text;

namespace {

namespace vba = engine::vba;

// The members of VB's Screen object.
constexpr std::array kVbScreenMembers = {
    "ActiveControl"sv, "ActiveForm"sv,   "FontCount"sv,      "Fonts"sv,          "Height"sv,
    "MouseIcon"sv,     "MousePointer"sv, "TwipsPerPixelX"sv, "TwipsPerPixelY"sv, "Width"sv};

// The classes (the part after the library's dot) whose controls never take the focus.
constexpr std::array kNoFocusClasses = {"Label"sv, "Frame"sv, "Image"sv, "Timer"sv, "Menu"sv,
                                        "Shape"sv, "Line"sv,  "Data"sv,  "Adodc"sv, "ProgressBar"sv};

class ScreenMemberStage : public RuleStage {
public:
    std::string_view name() const override { return "Screen members"; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        if (!ContainsNoCase(line, "Screen")) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        std::vector<LineEdit> edits;
        for (std::size_t k = 0; k + 2 < t.size(); ++k) {
            if (!vba::IsWord(line, t[k], "Screen") || !vba::IsSymbol(line, t[k + 1], '.') ||
                t[k + 2].kind != vba::Tok::Name)
                continue;
            if (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!'))) continue;
            const std::string member(t[k + 2].text(line));
            if (InList(member, kVbScreenMembers)) continue;
            if (EqualsNoCase(member, "PreviousControl") && step.state().Kind == CodeKind::Form) {
                edits.push_back({t[k].pos, t[k + 2].end() - t[k].pos, std::string(kPreviousControl)});
                continue;
            }
            // A line the keyword screen comments out anyway (.ActiveReport) is left to it.
            bool attribute = false;
            if (ScreenLine(line, attribute, step.state()) != 0) return true;
            const std::string why = EqualsNoCase(member, "PreviousControl")
                                        ? "Screen.PreviousControl: only a form's own code keeps the control "
                                          "that had the focus before"
                                        : "Screen." + member + ": VB's Screen object has no " + member;
            step.markNotTranslated(1);
            if (!EndsWithContinuation(line)) line += "   ' " + why;
            return true;
        }
        if (edits.empty()) return true;
        line = ApplyEdits(line, edits);
        step.context().UsesPreviousControl = true;
        return true;
    }

    void atEnd(LineStep& step) override {
        TranslationContext& ctx = step.context();
        if (!ctx.UsesPreviousControl || step.state().Kind != CodeKind::Form) return;
        for (const auto& c : step.state().LayoutControls) {
            if (!HasFocusEvents(c.vbClass)) continue;
            bool listed = false;
            for (const auto& [name, indexed] : ctx.PreviousControlSetters)
                listed = listed || EqualsNoCase(name, c.name);
            if (!listed) ctx.PreviousControlSetters.emplace_back(c.name, c.indexed);
        }
    }
};

}  // namespace

bool HasFocusEvents(std::string_view vbClass) {
    const std::size_t dot = vbClass.rfind('.');
    const std::string_view kind = dot == std::string_view::npos ? vbClass : vbClass.substr(dot + 1);
    return !kind.empty() && !InList(kind, kNoFocusClasses);
}

std::unique_ptr<RuleStage> MakeScreenMemberStage() {
    return std::make_unique<ScreenMemberStage>();
}

}  // namespace translate
