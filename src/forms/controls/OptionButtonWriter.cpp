#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::layout;

void WriteOptionButton(LayoutContext& ctx, const std::string& formName) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    std::string b = BeginBlock("VB.OptionButton", st.gdefControlName);
    AddLeftLine(ctx, b);
    AddNumberLine(ctx, b, "TabIndex = ", "TabIndex");
    AddTopLine(ctx, b);
    AddToolTipLine(ctx, b);
    AddTagLine(ctx, b);
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    CountControl(ctx);

    auto kind = LongProp(c, "ControlType");
    const std::string name = TextProp(c, "Name").value_or(std::string());
    if (kind && *kind == platform::access::ctl::ToggleButton) {
        if (auto caption = TextProp(c, "Caption")) AddLine(b, "Caption =  ", Quoted(*caption));
        AddColourLine(ctx, b, "ForeColor= ", "ForeColor");
        AddNumberLine(ctx, b, "Width = ", "Width");
        AddNumberLine(ctx, b, "Height = ", "Height");
        AddLine(b, "Style = 1");
        auto picture = c->property("PictureData");
        if (picture && picture->isBytes() && !picture->bytes().empty()) {
            st.PictureOffset = AddPicture(ctx, c, formName, name);
            if (!st.PictureOffset.empty()) {
                AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + st.PictureOffset);
            }
        }
    } else {
        AddLine(b, "Height = 210");
        if (const DesignObject* label = FindAttachedLabel(ctx, name)) {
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
            AddExpressionRecord(ctx, "Value", def->substr(1), false);
        } else if (auto v = vb::CBool(vb::Variant(*def))) {
            AddLine(b, *v ? "Value = -1" : "Value = 0");
        }
    }
    FinishControl(ctx, b);
    AddEventRecord(ctx, engine::HintKeyword::OptionGroupCode);
    CountControl(ctx);
}

}  // namespace forms::controls
