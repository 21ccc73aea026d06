#include "forms/base/PictureExtraction.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

ControlOutput WriteImage(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    std::string b = BeginBlock("VB.PictureBox", out.Name);
    AddFontBlock(in, b, false);
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddLine(b, "ScaleHeight = 6180");
    AddLine(b, "ScaleWidth = 7410");
    if (auto s = LongProp(c, "BorderStyle"); s && *s == 0) AddLine(b, "BorderStyle = 0");
    AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(in, b, "TabStop", "TabStop = 0");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    auto picture = c->property("PictureData");
    if (picture && picture->isBytes() && !picture->bytes().empty()) {
        auto name = TextProp(c, "Name");
        const std::string pictureOffset =
            AddPicture(ctx, c, st.CurrentFormName, name ? *name : std::string());
        if (!pictureOffset.empty()) {
            AddLine(b, "Picture = \"" + FrxFileName(ctx) + "\":" + pictureOffset);
        }
    } else {
        auto name = TextProp(c, "Name");
        if (!ReportPictureNotConverted(ctx, c, st.CurrentFormName, name ? *name : std::string()))
            Report(ctx, vb::Severity::Note, c,
                   "image " + st.CurrentFormName + "." + (name ? *name : std::string()) + " has no picture");
    }
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::ImageCode);
    CountControl(ctx);
    return out;
}

ControlOutput WriteShape(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    std::string b = BeginBlock("VB.Shape", out.Name);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    AddColourLine(in, b, "FillColor = ", "BackColor");
    if (auto s = LongProp(c, "BackStyle")) AddLine(b, *s == 0 ? "FillStyle = 1" : "FillStyle = 0");
    AddNumberLine(in, b, "BorderStyle = ", "BorderStyle");
    AddColourLine(in, b, "BorderColor = ", "BorderColor");
    FinishControl(out, b);
    CountControl(ctx);
    return out;
}

ControlOutput WriteBoundObjectFrame(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    std::string b = "Begin  VB.OLE " + out.Name;
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    // Bound only on a form with rows and only to a field: an unbound frame, an expression or a
    // form without a data control gets no binding lines.
    auto source = TextProp(c, "ControlSource");
    auto rows = TextProp(st.CurrentForm, "RecordSource");
    if (rows && !rows->empty() && source && !source->empty() && (*source)[0] != '=') {
        AddLine(b, "DataSource =", Quoted(FormDataControlName(ctx)));
        AddLine(b, "DataField =", Quoted(*source));
    }
    AddNumberLine(in, b, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(in, b, "TabStop", "TabStop = 0");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::BoundObjectFrameCode);
    CountControl(ctx);
    ++st.PartialControlCount;
    engine::AddHint(out.Hints, engine::hint::AddToReport{st.CurrentFormName, 4, out.Name, 0, "", ""});
    return out;
}

}  // namespace forms::controls
