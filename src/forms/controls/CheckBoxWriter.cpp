#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::base;

ControlOutput WriteCheckBox(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    if (!ParentIsForm(ctx, in)) {
        // A check box inside an option group is written by the group; one whose parent cannot be
        // told is left out with it.
        auto kind = LongProp(c->parent(), "ControlType");
        if (!kind || *kind == platform::access::ctl::OptionGroup) return out;
    }

    std::string b = BeginBlock("VB.CheckBox", out.Name);
    if (auto caption = TextProp(c, "Caption")) AddLine(b, "Caption =  ", Quoted(*caption));
    auto defaultValue = TextProp(c, "DefaultValue");
    if (defaultValue && !defaultValue->empty()) {
        if ((*defaultValue)[0] == '=') {
            AddDefaultExpressionRecord(ctx, in, out, "Value", defaultValue->substr(1));
        } else if (auto v = vb::CBool(vb::Variant(*defaultValue))) {
            AddLine(b, *v ? "Value = 1" : "Value = 0");
            if (BoundToField(ctx, in))
                engine::AddHint(
                    out.Hints, engine::hint::NewRecordDefault{ctx.state.FormDataControl,
                                                              out.Name + (*v ? ".Value = 1" : ".Value = 0")});
        }
    } else if (defaultValue) {
        auto triple = BoolProp(c, "TripleState");
        AddLine(b, (triple && *triple) ? "Value = 2" : "Value = 0");
    }
    AddFontBlock(in, b, false);
    AddPlacementLines(ctx, in, out.Name, b);
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddBinding(ctx, in, out, b, "value");
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::CheckBoxCode);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
