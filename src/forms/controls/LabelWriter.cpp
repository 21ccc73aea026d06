#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::layout;

namespace {

// A label attached to an option group becomes the group's frame caption; a label whose parent
// cannot be told is left out as well.
bool leftToOptionGroup(LayoutContext& ctx) {
    if (ParentIsForm(ctx)) return false;
    const DesignObject* parent = ctx.state.CurrentControl->parent();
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

void WriteLabel(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    if (leftToOptionGroup(ctx)) return;

    std::string b = BeginBlock("VB.Label", st.gdefControlName);
    AddColourLine(ctx, b, "BackColor= ", "BackColor");
    if (auto s = LongProp(st.CurrentControl, "BackStyle"); s && *s == 0) AddLine(b, "BackStyle=0");
    if (auto s = LongProp(st.CurrentControl, "BorderStyle"))
        AddLine(b, *s == 0 ? "BorderStyle=0" : "BorderStyle=1");
    if (auto caption = TextProp(st.CurrentControl, "Caption")) {
        if (caption->find("\r\n") != std::string::npos) {
            engine::AddHint(st.HintBuffer,
                            engine::hint::LabelCaptionFromCode{st.gdefControlName, captionCode(*caption)});
            AddLine(b, "Caption=\"Caption set in Form_Load event\"");
        } else {
            AddLine(b, "Caption=", Quoted(*caption));
        }
    }
    AddColourLine(ctx, b, "ForeColor= ", "ForeColor");
    AddFontBlock(ctx, b, false);
    AddAlignmentLine(ctx, b);
    AddNumberLine(ctx, b, "Height = ", "Height");
    AddLeftLine(ctx, b);
    AddTopLine(ctx, b);
    AddNumberLine(ctx, b, "Width = ", "Width");
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    AddToolTipLine(ctx, b);
    AddTagLine(ctx, b);
    FinishControl(ctx, b);
    if (ParentIsForm(ctx)) AddEventRecord(ctx, engine::HintKeyword::ImageCode);
    CountControl(ctx);
}

}  // namespace forms::controls
