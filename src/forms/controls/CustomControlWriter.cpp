#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::layout;

namespace {

// Reasons of the conversion report's rows.
constexpr const char* kPartlyConverted = "4";
constexpr const char* kNotConverted = "10";

}  // namespace

void WriteCustomControl(LayoutContext& ctx) {
    // Named and placed before the mapping is known: an unmapped control's name stays taken.
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    const std::string accessClass = TextProp(c, "Class").value_or(std::string());
    const std::string vbType = accessClass.empty()
                                   ? std::string()
                                   : ctx.services.customControlType(accessClass, st.ObjectReferences);
    engine::AddHintLines(
        st.HintBuffer, {"AddToReport", st.CurrentFormName, vbType.empty() ? kNotConverted : kPartlyConverted,
                        st.gdefControlName, "0", "", ""});
    if (vbType.empty()) {
        ++st.ControlsNotWritten;
        const std::string name = TextProp(c, "Name").value_or(std::string());
        Report(ctx, vb::Severity::Warning, c,
               "custom control \"" + name + "\" not converted: no VB control is mapped to its class \"" +
                   accessClass + "\"");
        return;
    }
    // Placement and the common properties; the control's own properties are not carried over.
    std::string b = "Begin " + vbType + " " + st.gdefControlName;
    AddNumberLine(ctx, b, "Height = ", "Height");
    AddLeftLine(ctx, b);
    AddNumberLine(ctx, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(ctx, b, "TabStop", "TabStop = 0");
    AddTopLine(ctx, b);
    AddNumberLine(ctx, b, "Width = ", "Width");
    // The form file's own notation for a Boolean.
    if (auto visible = BoolProp(c, "Visible")) AddLine(b, *visible ? "Visible = -1" : "Visible = 0");
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    AddNumberLine(ctx, b, "HelpContextID = ", "HelpContextID");
    AddToolTipLine(ctx, b);
    AddTagLine(ctx, b);
    FinishControl(ctx, b);
    CountControl(ctx);
    ++st.PartialControlCount;
}

}  // namespace forms::controls
