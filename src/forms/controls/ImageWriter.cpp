#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::layout;

void WriteImage(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    std::string b = BeginBlock("VB.PictureBox", st.gdefControlName);
    AddFontBlock(ctx, b, false);
    AddNumberLine(ctx, b, "Height = ", "Height");
    AddLeftLine(ctx, b);
    AddLine(b, "ScaleHeight = 6180");
    AddLine(b, "ScaleWidth = 7410");
    if (auto s = LongProp(c, "BorderStyle"); s && *s == 0) AddLine(b, "BorderStyle = 0");
    AddNumberLine(ctx, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(ctx, b, "TabStop", "TabStop = 0");
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    AddToolTipLine(ctx, b);
    AddTagLine(ctx, b);
    AddTopLine(ctx, b);
    AddNumberLine(ctx, b, "Width = ", "Width");
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    auto picture = c->property("PictureData");
    if (picture && picture->isBytes() && !picture->bytes().empty()) {
        auto name = TextProp(c, "Name");
        st.PictureOffset = AddPicture(ctx, c, st.CurrentFormName, name ? *name : std::string());
        if (!st.PictureOffset.empty()) {
            AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + st.PictureOffset);
        }
    } else {
        auto name = TextProp(c, "Name");
        if (!ReportPictureNotConverted(ctx, c, st.CurrentFormName, name ? *name : std::string()))
            Report(ctx, vb::Severity::Note, c,
                   "image " + st.CurrentFormName + "." + (name ? *name : std::string()) + " has no picture");
    }
    FinishControl(ctx, b);
    AddEventRecord(ctx, engine::HintKeyword::ImageCode);
    CountControl(ctx);
}

void WriteShape(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    std::string b = BeginBlock("VB.Shape", st.gdefControlName);
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    AddNumberLine(ctx, b, "Height = ", "Height");
    AddLeftLine(ctx, b);
    AddTopLine(ctx, b);
    AddNumberLine(ctx, b, "Width = ", "Width");
    AddColourLine(ctx, b, "FillColor = ", "BackColor");
    if (auto s = LongProp(c, "BackStyle")) AddLine(b, *s == 0 ? "FillStyle = 1" : "FillStyle = 0");
    AddNumberLine(ctx, b, "BorderStyle = ", "BorderStyle");
    AddColourLine(ctx, b, "BorderColor = ", "BorderColor");
    FinishControl(ctx, b);
    CountControl(ctx);
}

void WriteBoundObjectFrame(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    std::string b = "Begin  VB.OLE " + st.gdefControlName;
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    AddNumberLine(ctx, b, "Height = ", "Height");
    AddLeftLine(ctx, b);
    AddTopLine(ctx, b);
    AddNumberLine(ctx, b, "Width = ", "Width");
    AddNumberLine(ctx, b, "HelpContextID = ", "HelpContextID");
    // Bound only on a form with rows and only to a field: an unbound frame, an expression or a
    // form without a data control gets no binding lines.
    auto source = TextProp(c, "ControlSource");
    auto rows = TextProp(st.CurrentForm, "RecordSource");
    if (rows && !rows->empty() && source && !source->empty() && (*source)[0] != '=') {
        AddLine(b, "DataSource =", Quoted(FormDataControlName(ctx)));
        AddLine(b, "DataField =", Quoted(*source));
    }
    AddNumberLine(ctx, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(ctx, b, "TabStop", "TabStop = 0");
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    AddToolTipLine(ctx, b);
    AddTagLine(ctx, b);
    FinishControl(ctx, b);
    AddEventRecord(ctx, engine::HintKeyword::BoundObjectFrameCode);
    CountControl(ctx);
    ++st.PartialControlCount;
    engine::AddHint(st.HintBuffer,
                    engine::hint::AddToReport{st.CurrentFormName, 4, st.gdefControlName, 0, "", ""});
}

}  // namespace forms::controls
