#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::layout;

void WriteCheckBox(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    if (!ParentIsForm(ctx)) {
        // A check box inside an option group is written by the group; one whose parent cannot be
        // told is left out with it.
        auto kind = LongProp(c->parent(), "ControlType");
        if (!kind || *kind == platform::access::ctl::OptionGroup) return;
    }

    std::string b = BeginBlock("VB.CheckBox", st.gdefControlName);
    if (auto caption = TextProp(c, "Caption")) AddLine(b, "Caption =  ", Quoted(*caption));
    auto defaultValue = TextProp(c, "DefaultValue");
    if (defaultValue && !defaultValue->empty()) {
        if ((*defaultValue)[0] == '=') {
            AddExpressionRecord(ctx, "Value", defaultValue->substr(1), false);
        } else if (auto v = vb::CBool(vb::Variant(*defaultValue))) {
            AddLine(b, *v ? "Value = 1" : "Value = 0");
        }
    } else if (defaultValue) {
        auto triple = BoolProp(c, "TripleState");
        AddLine(b, (triple && *triple) ? "Value = 2" : "Value = 0");
    }
    AddFontBlock(ctx, b, false);
    AddPlacementLines(ctx, b);
    AddNumberLine(ctx, b, "HelpContextID = ", "HelpContextID");
    AddToolTipLine(ctx, b);
    AddTagLine(ctx, b);
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    AddBinding(ctx, b, "value");
    FinishControl(ctx, b);
    AddEventRecord(ctx, engine::HintKeyword::CheckBoxCode);
    CountControl(ctx);
}

}  // namespace forms::controls
