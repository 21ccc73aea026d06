#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::base;

ControlOutput WriteOptionButton(LayoutContext& ctx, const ControlInput& in, const std::string& formName) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    std::string b = BeginBlock("VB.OptionButton", out.Name);
    AddLeftLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    AddTopLine(ctx, in, out.Name, b);
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    CountControl(ctx);

    auto kind = LongProp(c, "ControlType");
    const std::string name = TextProp(c, "Name").value_or(std::string());
    if (kind && *kind == platform::access::ctl::ToggleButton) {
        if (auto caption = TextProp(c, "Caption")) AddLine(b, "Caption =  ", Quoted(*caption));
        AddColourLine(in, b, "ForeColor= ", "ForeColor");
        AddNumberLine(in, b, "Width = ", "Width");
        AddNumberLine(in, b, "Height = ", "Height");
        AddLine(b, "Style = 1");
        auto picture = c->property("PictureData");
        if (picture && picture->isBytes() && !picture->bytes().empty()) {
            const std::string pictureOffset = AddPicture(ctx, c, formName, name);
            if (!pictureOffset.empty()) {
                AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + pictureOffset);
            }
        }
    } else {
        AddLine(b, "Height = 210");
        if (const DesignObject* label = in.Label) {
            if (auto caption = TextProp(label, "Caption")) AddLine(b, "Caption =  ", Quoted(*caption));
            if (auto w = LongProp(label, "Width"))
                AddLine(b, "Width = " + vb::numberText(std::int64_t{*w} + 270));
            if (auto col = LongProp(label, "BackColor"))
                AddLine(b, "BackColor= ", ColourText(*col, ColourRole::Back));
            if (auto col = LongProp(label, "ForeColor"))
                AddLine(b, "ForeColor= ", ColourText(*col, ColourRole::Fore));
        }
    }
    auto def = TextProp(c, "DefaultValue");
    if (def && !def->empty()) {
        if ((*def)[0] == '=') {
            AddDefaultExpressionRecord(ctx, in, out, "Value", def->substr(1));
        } else if (auto v = vb::CBool(vb::Variant(*def))) {
            AddLine(b, *v ? "Value = -1" : "Value = 0");
        }
    }
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::OptionGroupCode);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
