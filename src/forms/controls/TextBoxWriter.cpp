#include <array>
#include <cmath>
#include <string_view>

#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

namespace {

constexpr std::array<std::string_view, 6> DateFormats = {"Short Date", "Medium Time", "Long Time",
                                                         "Long Date",  "m/d/yy",      "mm/dd/yy"};

bool isDateFormat(const std::string& format) {
    for (auto f : DateFormats) {
        if (format == f) return true;
    }
    return false;
}

std::string withoutQuotes(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != '"') out += c;
    }
    return out;
}

void datePicker(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& b,
                const std::string& format) {
    const DesignObject* c = &in.Control;
    engine::AddObjectReference(out.References, engine::activex::DatePicker);
    b = BeginBlock("MSComCtl2.DTPicker", out.Name);
    AddLeftLine(ctx, in, out.Name, b);
    AddTopLine(ctx, in, out.Name, b);
    AddLine(b, "_Version = 393216");
    AddNumberLine(in, b, "Width = ", "Width");
    // An ActiveX control's extent is in HIMETRIC (2540 to the inch), its Width in twips.
    auto himetric = [&](std::string_view prefix, std::string_view property) {
        if (auto v = NumberProp(c, property))
            AddLine(b, std::string(prefix) +
                           vb::numberText(static_cast<std::int32_t>(std::lround(*v * HimetricPerTwip))));
    };
    himetric("_ExtentX = ", "Width");
    AddNumberLine(in, b, "Height = ", "Height");
    himetric("_ExtentY = ", "Height");
    AddBinding(ctx, in, out, b, "text");
    if (format == "Short Date" || format == "m/d/yy" || format == "mm/dd/yy") {
        AddLine(b, "Format = 22937601");
    } else if (format == "Medium Time" || format == "Long Time") {
        AddLine(b, "Format = 22872066");
    } else {
        AddLine(b, "Format = 22937600");
    }
    // A default value is an expression (Date(), Now(), #1/1/2000#): it is set when the form
    // loads, never written as a design-time value the picker would refuse.
    auto def = TextProp(c, "DefaultValue");
    if (def && !def->empty() && def->find_first_of("\r\n") == std::string::npos) {
        AddDefaultExpressionRecord(ctx, in, out, "Value", (*def)[0] == '=' ? def->substr(1) : *def);
    }
}

void textBox(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& b) {
    const DesignObject* c = &in.Control;
    b = BeginBlock("VB.TextBox", out.Name);
    AddBinding(ctx, in, out, b, "text");
    auto effect = LongProp(c, "SpecialEffect");
    auto border = LongProp(c, "BorderStyle");
    const bool flat = effect && *effect == 0;
    AddLine(b, (flat && border && *border == 0) ? "BorderStyle=0" : "BorderStyle=1");
    if (flat) AddLine(b, "Appearance=0");
    AddAlignmentLine(ctx, in, b);
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    auto def = TextProp(c, "DefaultValue");
    if (def && !def->empty()) {
        if ((*def)[0] == '=') {
            AddDefaultExpressionRecord(ctx, in, out, "Text", def->substr(1));
        } else {
            AddLine(b, "Text = ", Quoted(withoutQuotes(*def)));
            if (BoundToField(ctx, in)) AddDefaultExpressionRecord(ctx, in, out, "Text", *def);
        }
    }
    auto height = NumberProp(c, "Height");
    auto fontSize = NumberProp(c, "FontSize");
    if (height && fontSize && *height > *fontSize * 60) AddLine(b, "MultiLine = -1");
    if (auto locked = BoolProp(c, "Locked")) AddLine(b, *locked ? "Locked =1" : "Locked =0");
    AddNumberLine(in, b, "ScrollBars = ", "ScrollBars");
}

}  // namespace

ControlOutput WriteTextBox(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    auto format = TextProp(c, "Format");
    std::string b;
    const bool picker = format && isDateFormat(*format) && !ctx.options.IsVB5 && ctx.options.UseDTPicker;
    if (picker) {
        datePicker(ctx, in, out, b, *format);
    } else {
        textBox(ctx, in, out, b);
    }
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddLineWhenFalse(in, b, "TabStop", "TabStop = 0");
    AddNumberLine(in, b, "TabIndex =", "TabIndex");
    auto backStyle = LongProp(c, "BackStyle");
    auto colour = (backStyle && *backStyle == 0)
                      ? LongProp(st.CurrentForm ? st.CurrentForm->section(0) : nullptr, "BackColor")
                      : LongProp(c, "BackColor");
    if (colour) AddLine(b, "BackColor= ", ColourText(*colour, ColourRole::Back));
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddFontBlock(in, b, picker);  // an ActiveX control's font names its class
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    FinishControl(out, b);
    AddEventRecord(ctx, in, out, engine::HintKeyword::TextBoxCode);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
