#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::base;

namespace {

// A label attached to an option group becomes the group's frame caption; a label whose parent
// cannot be told is left out as well.
bool leftToOptionGroup(LayoutContext& ctx, const ControlInput& in) {
    if (ParentIsForm(ctx, in)) return false;
    const DesignObject* parent = in.Control.parent();
    auto kind = LongProp(parent, "ControlType");
    return !kind || *kind == platform::access::ctl::OptionGroup;
}

// The caption as the body of a string literal in generated code: quotes doubled, each CR LF
// turned into a vbCrLf concatenation.
std::string captionCode(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '"') {
            out += "\"\"";
        } else if (caption[i] == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') {
            out += "\" & vbCrLf & \"";
            ++i;
        } else {
            out += caption[i];
        }
    }
    return out;
}

}  // namespace

ControlOutput WriteLabel(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    if (leftToOptionGroup(ctx, in)) return out;

    std::string b = BeginBlock("VB.Label", out.Name);
    AddColourLine(in, b, "BackColor= ", "BackColor");
    if (auto s = LongProp(&in.Control, "BackStyle"); s && *s == 0) AddLine(b, "BackStyle=0");
    if (auto s = LongProp(&in.Control, "BorderStyle"))
        AddLine(b, *s == 0 ? "BorderStyle=0" : "BorderStyle=1");
    if (auto caption = TextProp(&in.Control, "Caption")) {
        if (caption->find("\r\n") != std::string::npos) {
            engine::AddHint(out.Hints, engine::hint::LabelCaptionFromCode{out.Name, captionCode(*caption)});
            AddLine(b, "Caption=\"Caption set in Form_Load event\"");
        } else {
            AddLine(b, "Caption=", Quoted(*caption));
        }
    }
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddFontBlock(in, b, false);
    AddAlignmentLine(ctx, in, b);
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    FinishControl(out, b);
    if (ParentIsForm(ctx, in)) AddEventRecord(ctx, in, out, engine::HintKeyword::ImageCode);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
