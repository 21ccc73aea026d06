#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

namespace {

// Reasons of the conversion report's rows.
constexpr const char* kPartlyConverted = "4";
constexpr const char* kNotConverted = "10";

}  // namespace

ControlOutput WriteCustomControl(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    // Named and placed before the mapping is known: an unmapped control's name stays taken.
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    const std::string accessClass = TextProp(c, "Class").value_or(std::string());
    const std::string vbType =
        accessClass.empty() ? std::string() : ctx.services.customControlType(accessClass, out.References);
    engine::AddHintLines(
        out.Hints, {"AddToReport", st.CurrentFormName, vbType.empty() ? kNotConverted : kPartlyConverted,
                    out.Name, "0", "", ""});
    if (vbType.empty()) {
        ++st.ControlsNotWritten;
        const std::string name = TextProp(c, "Name").value_or(std::string());
        Report(ctx, vb::Severity::Warning, c,
               "custom control \"" + name + "\" not converted: no VB control is mapped to its class \"" +
                   accessClass + "\"");
        return out;
    }
    // Placement and the common properties; the control's own properties are not carried over.
    std::string b = "Begin " + vbType + " " + out.Name;
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(in, b, "TabStop", "TabStop = 0");
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    // The form file's own notation for a Boolean.
    if (auto visible = BoolProp(c, "Visible")) AddLine(b, *visible ? "Visible = -1" : "Visible = 0");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    FinishControl(out, b);
    CountControl(ctx);
    ++st.PartialControlCount;
    return out;
}

}  // namespace forms::controls
