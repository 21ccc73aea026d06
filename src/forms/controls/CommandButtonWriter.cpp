#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

ControlOutput WriteCommandButton(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;

    auto picture = c->property("PictureData");
    const bool hasPicture = picture && picture->isBytes() && !picture->bytes().empty();
    auto foreColor = LongProp(c, "ForeColor");
    const bool threeD = foreColor && *foreColor > 0 && !hasPicture;
    auto caption = TextProp(c, "Caption");
    auto name = TextProp(c, "Name");

    std::string b;
    if (threeD) {
        engine::AddObjectReference(out.References, engine::activex::ThreeDControls);
        b = BeginBlock("Threed.SSCommand", out.Name);
        AddLine(b, "_Version = 65536");
        AddLine(b, "_StockProps = 78");
        AddLine(b, "ForeColor= ", ColourText(*foreColor, ColourRole::Fore));
        if (caption) AddLine(b, "Caption = ", Quoted(*caption));
        if (auto w = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", vb::numberText(*w * 1.7635));
        if (auto h = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", vb::numberText(*h * 1.7635));
        AddFontBlock(in, b, true);
        AddLine(b, "AutoSize = 0");
    } else {
        b = BeginBlock("VB.CommandButton", out.Name);
        AddFontBlock(in, b, false);
    }

    std::string pictureOffset;
    if (hasPicture) {
        // The picture is read from the form that holds the button: the form itself, or an
        // inlined subform's form reached through the button's parent chain.
        pictureOffset = AddPicture(ctx, c, st.CurrentFormName, name ? *name : std::string());
    } else {
        ReportPictureNotConverted(ctx, c, st.CurrentFormName, name ? *name : std::string());
    }
    auto tag = TextProp(c, "Tag");
    if (hasPicture && !pictureOffset.empty()) {
        AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + pictureOffset);
        if (tag && tag->empty() && caption) AddLine(b, "Tag =", Quoted(*caption));
        if (tag && !tag->empty()) AddLine(b, "Tag =", Quoted(*tag));
        AddLine(b, "Style = 1");
    } else {
        if (tag && !tag->empty()) AddLine(b, "Tag =", Quoted(*tag));
        if (!threeD && caption) AddLine(b, "Caption = ", Quoted(*caption));
    }

    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    if (auto d = BoolProp(c, "Default"); d && *d) AddLine(b, "Default = -1");
    if (auto k = BoolProp(c, "Cancel"); k && *k) AddLine(b, "Cancel = -1");
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddLineWhenFalse(in, b, "TabStop", "TabStop = 0");
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::ButtonCode);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
