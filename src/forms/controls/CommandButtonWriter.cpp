#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::layout;

void WriteCommandButton(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;

    auto picture = c->property("PictureData");
    const bool hasPicture = picture && picture->isBytes() && !picture->bytes().empty();
    auto foreColor = LongProp(c, "ForeColor");
    const bool threeD = foreColor && *foreColor > 0 && !hasPicture;
    auto caption = TextProp(c, "Caption");
    auto name = TextProp(c, "Name");

    std::string b;
    if (threeD) {
        engine::AddObjectReference(st.ObjectReferences, engine::activex::ThreeDControls);
        b = BeginBlock("Threed.SSCommand", st.gdefControlName);
        AddLine(b, "_Version = 65536");
        AddLine(b, "_StockProps = 78");
        AddLine(b, "ForeColor= ", ColourText(*foreColor, ColourRole::Fore));
        if (caption) AddLine(b, "Caption = ", Quoted(*caption));
        if (auto w = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", vb::numberText(*w * 1.7635));
        if (auto h = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", vb::numberText(*h * 1.7635));
        AddFontBlock(ctx, b, true);
        AddLine(b, "AutoSize = 0");
    } else {
        b = BeginBlock("VB.CommandButton", st.gdefControlName);
        AddFontBlock(ctx, b, false);
    }

    st.PictureOffset.clear();
    if (hasPicture) {
        // The picture is read from the form that holds the button: the form itself, or an
        // inlined subform's form reached through the button's parent chain.
        st.PictureOffset = AddPicture(ctx, c, st.CurrentFormName, name ? *name : std::string());
    } else {
        ReportPictureNotConverted(ctx, c, st.CurrentFormName, name ? *name : std::string());
    }
    auto tag = TextProp(c, "Tag");
    if (hasPicture && !st.PictureOffset.empty()) {
        AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + st.PictureOffset);
        if (tag && tag->empty() && caption) AddLine(b, "Tag =", Quoted(*caption));
        if (tag && !tag->empty()) AddLine(b, "Tag =", Quoted(*tag));
        AddLine(b, "Style = 1");
    } else {
        if (tag && !tag->empty()) AddLine(b, "Tag =", Quoted(*tag));
        if (!threeD && caption) AddLine(b, "Caption = ", Quoted(*caption));
    }

    AddNumberLine(ctx, b, "Height = ", "Height");
    AddLeftLine(ctx, b);
    AddNumberLine(ctx, b, "TabIndex = ", "TabIndex");
    AddTopLine(ctx, b);
    AddNumberLine(ctx, b, "Width = ", "Width");
    AddNumberLine(ctx, b, "HelpContextID = ", "HelpContextID");
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    if (auto d = BoolProp(c, "Default"); d && *d) AddLine(b, "Default = -1");
    if (auto k = BoolProp(c, "Cancel"); k && *k) AddLine(b, "Cancel = -1");
    AddToolTipLine(ctx, b);
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    AddLineWhenFalse(ctx, b, "TabStop", "TabStop = 0");
    FinishControl(ctx, b);
    AddEventRecord(ctx, engine::HintKeyword::ButtonCode);
    CountControl(ctx);
}

}  // namespace forms::controls
