// The control blocks of a user control: labels, lines, command buttons, option and toggle
// buttons, check boxes, option groups with their members, text boxes and date pickers.
#include "cforms/CFormWriters.h"

#include <cmath>

#include "engine/CFormNames.h"
#include "engine/PictureEntries.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/FileSystem.h"
#include "vb/Conversions.h"
#include "vb/Keywords.h"
#include "vb/Text.h"

namespace cforms {

namespace {

constexpr int kOptionButton = 105, kCheckBox = 106, kOptionGroup = 107, kToggle = 122, kPage = 124;
constexpr std::size_t kMaxName = 40;
constexpr double kHimetricPerTwip = 2540.0 / 1440.0;
constexpr int kAlignmentMap[4] = {3, 0, 2, 1};
constexpr std::string_view kDateFormats[] = {"Short Date", "Medium Time", "Long Time",
                                             "Long Date",  "m/d/yy",      "mm/dd/yy"};

void add(std::string& b, const std::string& line) {
    b += "\r\n";
    b += line;
}

std::string num(long v) {
    return vb::numberText(static_cast<std::int64_t>(v));
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

void addLong(std::string& b, const acc::Control* c, const char* property, const std::string& head) {
    if (auto v = Long(c, property)) add(b, head + num(*v));
}

void addColour(std::string& b, const acc::Control* c, const char* property, const std::string& head) {
    if (auto v = Long(c, property)) add(b, head + vb::Hex(static_cast<std::int32_t>(*v)) + "&");
}

// ToolTipText and Tag, their quotes doubled, when not empty.
void addTipAndTag(std::string& b, const acc::Control* c) {
    if (auto v = Text(c, "ControlTipText"); v && !v->empty())
        add(b, "ToolTipText =" + inQuotes(engine::ReplaceAll(*v, "\"", "\"\"")));
    if (auto v = Text(c, "Tag"); v && !v->empty())
        add(b, "Tag =" + inQuotes(engine::ReplaceAll(*v, "\"", "\"\"")));
}

void addHidden(std::string& b, const acc::Control* c) {
    if (auto v = Flag(c, "Visible"); v && !*v) add(b, "Visible = 0");
}

void addFont(std::string& b, const acc::Control* c) {
    auto name = Text(c, "FontName");
    auto weight = Long(c, "FontWeight");
    auto size = Long(c, "FontSize");
    auto underline = Flag(c, "FontUnderline");
    auto italic = Flag(c, "FontItalic");
    if (!name || !weight || !size || !underline || !italic) return;
    add(b, "BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}");
    add(b, "Name = " + inQuotes(*name));
    add(b, "charset = 0");
    add(b, "weight = " + num(*weight));
    add(b, "Size = " + num(*size));
    add(b, std::string("underline = ") + (*underline ? "-1" : "0"));
    add(b, std::string("italic = ") + (*italic ? "-1" : "0"));
    add(b, "strikethrough = 0");
    add(b, "EndProperty");
}

void addAlignment(std::string& b, const acc::Control* c) {
    auto a = Long(c, "TextAlign");
    if (a && *a > 0 && *a < 4) add(b, "Alignment =" + num(kAlignmentMap[*a]));
}

void addDataField(CFormState& st, std::string& b, const acc::Control* c) {
    auto source = Text(c, "ControlSource");
    if (!source || source->empty() || source->front() == '=') return;
    add(b, "DataField =" + inQuotes(engine::MakeIdentifier(*source)));
    st.CFormBoundControl = true;
}

// A caption with its line breaks as blanks; quotes doubled when `doubleQuotes`.
std::string caption(const std::string& text, bool doubleQuotes) {
    std::string c = engine::ReplaceText(text, "\r\n", " ");
    return doubleQuotes ? engine::ReplaceAll(c, "\"", "\"\"") : c;
}

// The control's picture appended to the user control's own .ctx; the offset, or "" when it has none.
std::string addPicture(CFormState& st, const acc::Control* c) {
    const vb::Bytes data = c->pictureData();
    if (data.empty() || !st.env.options.convertersActive()) return {};
    auto entry = engine::PictureEntry(engine::ContainerFamily::Form, engine::PictureKindOf(data), data);
    if (!entry) {
        st.env.sink.warning(c->sourceFile(), c->sourceLine(),
                            "picture of " + c->name() + " not written: " + entry.error().description);
        return {};
    }
    engine::FsContainerFiles files(st.env.files);
    auto at = engine::AppendEntry(files, st.env.options.OutputFolder + st.baseName + ".ctx", *entry);
    if (!at) return {};
    st.CFormPictureOffset = engine::OffsetText(*at);
    return st.CFormPictureOffset;
}

void addPictureLine(CFormState& st, std::string& b, const acc::Control* c) {
    std::string offset = addPicture(st, c);
    if (!offset.empty()) add(b, "Picture = \"" + st.baseName + ".ctx\":" + offset);
}

bool parentIs(const acc::Control* c, int type) {
    return c->parentControl() && c->parentControl()->controlType() == type;
}

// Caption, width and colours of an option button from its attached label.
void addLabelCaption(std::string& b, const acc::Control* c, bool withHeight) {
    if (withHeight) add(b, "Height = 210");
    const acc::Control* label = c->attachedLabel();
    if (!label) return;
    if (auto v = Text(label, "Caption")) add(b, "Caption =  " + inQuotes(caption(*v, false)));
    if (auto w = Long(label, "Width")) add(b, "Width = " + num(*w + 270));
    addColour(b, label, "BackColor", "BackColor= &H");
    addColour(b, label, "ForeColor", "ForeColor= &H");
}

void addDefaultValue(std::string& b, const acc::Control* c) {
    auto d = Text(c, "DefaultValue");
    if (!d || d->empty() || d->front() == '=') return;
    auto t = vb::CBool(vb::Variant(*d));
    add(b, std::string("Value = ") + (t && *t ? "-1" : "0"));
}

}  // namespace

std::optional<std::string> Text(const acc::Control* c, const char* property) {
    if (!c) return std::nullopt;
    auto v = c->prop(property);
    if (!v) return std::nullopt;
    auto s = vb::CStr(*v);
    if (!s) return std::nullopt;
    return *s;
}

std::optional<long> Long(const acc::Control* c, const char* property) {
    if (!c) return std::nullopt;
    auto v = c->prop(property);
    if (!v) return std::nullopt;
    auto n = vb::CLng(*v);
    if (!n) return std::nullopt;
    return *n;
}

std::optional<bool> Flag(const acc::Control* c, const char* property) {
    if (!c) return std::nullopt;
    auto v = c->prop(property);
    if (!v) return std::nullopt;
    auto b = vb::CBool(*v);
    if (!b) return std::nullopt;
    return *b;
}

bool IsDateTextBox(const CFormState& st, const acc::Control& c) {
    if (st.env.options.IsVB5) return false;
    auto f = Text(&c, "Format");
    if (!f) return false;
    for (auto d : kDateFormats)
        if (*f == d) return true;
    return false;
}

std::string UniqueCtlName(CFormState& st, std::string name) {
    if (name.size() > kMaxName) name.resize(kMaxName);
    int counter = 0;
    while (st.usedFolded.count(vb::UCase(name)) || vb::isReservedWord(name)) {
        if (counter > 25 || name.size() >= kMaxName) {
            name = vb::Left(name, kMaxName - 2) + "A";
            counter = 0;
        }
        name += static_cast<char>('A' + counter);
        ++counter;
    }
    st.UsedControlNames.push_back(name);
    st.usedFolded.insert(vb::UCase(name));
    return name;
}

std::string CtlName(CFormState& st, const acc::Control& c, const std::string& prefix) {
    std::string name = vb::Left(engine::MakeIdentifier(c.name()), kMaxName);
    if (name.empty() || name.front() == '_' || engine::isDigit(static_cast<unsigned char>(name.front())))
        name = "A" + name;
    if (!prefix.empty() && st.propertyFolded.count(vb::UCase(name))) name = prefix + name;
    st.gdefControlName = UniqueCtlName(st, name);
    return st.gdefControlName;
}

std::string WriteCtlLabel(CFormState& st) {
    const acc::Control* c = st.CFormControl;
    // The caption of a group, a page or an option button is written with that control.
    if (parentIs(c, kOptionGroup) || parentIs(c, kPage) || parentIs(c, kOptionButton)) return {};
    std::string b = "Begin VB.Label " + CtlName(st, *c);
    addColour(b, c, "BackColor", "BackColor= &H");
    if (auto v = Long(c, "BackStyle"); v && *v == 0) add(b, "BackStyle=0");
    if (auto v = Long(c, "BorderStyle")) add(b, *v == 0 ? "BorderStyle=0" : "BorderStyle=1");
    if (auto v = Text(c, "Caption")) add(b, "Caption=" + inQuotes(caption(*v, true)));
    addColour(b, c, "ForeColor", "ForeColor= &H");
    addFont(b, c);
    addAlignment(b, c);
    addLong(b, c, "Height", "Height = ");
    addLong(b, c, "Left", "Left = ");
    addLong(b, c, "Top", "Top = ");
    addLong(b, c, "Width", "Width = ");
    addHidden(b, c);
    addTipAndTag(b, c);
    add(b, "End");
    return b;
}

std::string WriteCtlLine(CFormState& st) {
    const acc::Control* c = st.CFormControl;
    std::string b = "Begin VB.Line " + CtlName(st, *c);
    addColour(b, c, "BorderColor", "BorderColor =  &H");
    if (auto v = Long(c, "BorderWidth"); v && *v > 0) add(b, "BorderWidth = " + num(*v));
    auto left = Long(c, "Left"), top = Long(c, "Top"), width = Long(c, "Width"), height = Long(c, "Height");
    if (left) add(b, "X1 =" + num(*left));
    if (left && width) add(b, "X2 =" + num(*left + *width));
    if (top) add(b, "Y1 =" + num(*top));
    if (top && height) add(b, "Y2 =" + num(*top + *height));
    addHidden(b, c);
    add(b, "End");
    return b;
}

std::string WriteCtlCommandButton(CFormState& st) {
    const acc::Control* c = st.CFormControl;
    std::string b = "Begin VB.CommandButton " + CtlName(st, *c);
    addFont(b, c);
    const auto cap = Text(c, "Caption");
    const auto tag = Text(c, "Tag");
    std::string offset = addPicture(st, c);
    if (!offset.empty()) {
        add(b, "Picture = \"" + st.baseName + ".ctx\":" + offset);
        if (tag && tag->empty() && cap) add(b, "Tag =" + inQuotes(caption(*cap, true)));
        add(b, "Style = 1");
    } else {
        if (tag && !tag->empty()) add(b, "Tag =" + inQuotes(engine::ReplaceAll(*tag, "\"", "\"\"")));
        if (cap) add(b, "Caption = " + inQuotes(caption(*cap, true)));
    }
    addLong(b, c, "Height", "Height = ");
    addLong(b, c, "Left", "Left = ");
    addLong(b, c, "TabIndex", "TabIndex = ");
    addLong(b, c, "Top", "Top = ");
    addLong(b, c, "Width", "Width = ");
    addLong(b, c, "HelpContextID", "HelpContextID = ");
    addHidden(b, c);
    if (auto v = Flag(c, "Default"); v && *v) add(b, "Default = -1");
    if (auto v = Flag(c, "Cancel"); v && *v) add(b, "Cancel = -1");
    if (auto v = Text(c, "ControlTipText"); v && !v->empty())
        add(b, "ToolTipText =" + inQuotes(engine::ReplaceAll(*v, "\"", "\"\"")));
    if (auto v = Flag(c, "Enabled"); v && !*v) add(b, "Enabled = 0");
    if (auto v = Flag(c, "TabStop"); v && !*v) add(b, "TabStop = 0");
    add(b, "End");
    return b;
}

std::string WriteCtlOptionButton(CFormState& st) {
    const acc::Control* c = st.CFormControl;
    std::string b = "Begin VB.OptionButton " + CtlName(st, *c);
    addLong(b, c, "Left", "Left = ");
    addLong(b, c, "TabIndex", "TabIndex = ");
    addLong(b, c, "Top", "Top = ");
    addTipAndTag(b, c);
    addHidden(b, c);
    if (c->controlType() == kOptionButton) {
        addLabelCaption(b, c, true);
    } else {
        if (auto v = Text(c, "Caption")) add(b, "Caption =  " + inQuotes(caption(*v, false)));
        addColour(b, c, "ForeColor", "ForeColor= &H");
        addLong(b, c, "Width", "Width = ");
        addLong(b, c, "Height", "Height = ");
        add(b, "Style = 1");
        addPictureLine(st, b, c);
    }
    addDefaultValue(b, c);
    add(b, "End");
    return b;
}

std::string WriteCtlCheckBox(CFormState& st) {
    const acc::Control* c = st.CFormControl;
    if (parentIs(c, kOptionGroup)) return {};
    std::string b = "Begin VB.CheckBox " + CtlName(st, *c, "chk");
    if (auto v = Text(c, "Caption")) add(b, "Caption =  " + inQuotes(*v));
    auto d = Text(c, "DefaultValue");
    if (d && !d->empty() && d->front() != '=') {
        auto t = vb::CBool(vb::Variant(*d));
        add(b, std::string("Value = ") + (t && *t ? "1" : "0"));
    } else if (auto triple = Flag(c, "TripleState"); triple && *triple) {
        add(b, "Value = 2");
    } else {
        add(b, "Value = 0");
    }
    addFont(b, c);
    addLong(b, c, "Height", "Height = ");
    addLong(b, c, "Left", "Left = ");
    addLong(b, c, "TabIndex", "TabIndex = ");
    if (auto v = Flag(c, "TabStop"); v && !*v) add(b, "TabStop = 0");
    addLong(b, c, "Top", "Top = ");
    addLong(b, c, "Width", "Width = ");
    addLong(b, c, "HelpContextID", "HelpContextID = ");
    addTipAndTag(b, c);
    if (auto v = Flag(c, "Enabled"); v && !*v) add(b, "Enabled = 0");
    addHidden(b, c);
    addDataField(st, b, c);
    add(b, "End");
    return b;
}

std::string WriteCtlOptionGroup(CFormState& st) {
    const acc::Control* g = st.CFormControl;
    const std::string name = CtlName(st, *g);
    std::string b = "Begin VB.Frame " + UniqueCtlName(st, "grp" + name);
    if (const acc::Control* label = g->attachedLabel()) {
        if (auto v = Text(label, "Caption")) add(b, "Caption =  " + inQuotes(caption(*v, false)));
        addColour(b, label, "BackColor", "BackColor= &H");
        addColour(b, label, "ForeColor", "ForeColor= &H");
    }
    if (auto h = Long(g, "Height")) add(b, "Height = " + num(*h + 150));
    addLong(b, g, "Left", "Left = ");
    addLong(b, g, "TabIndex", "TabIndex = ");
    if (auto v = Flag(g, "Enabled"); v && !*v) add(b, "Enabled = 0");
    addLong(b, g, "HelpContextID", "HelpContextID = ");
    addTipAndTag(b, g);
    addLong(b, g, "Top", "Top = ");
    addLong(b, g, "Width", "Width = ");
    addHidden(b, g);

    const long groupLeft = Long(g, "Left").value_or(0);
    const long groupTop = Long(g, "Top").value_or(0);
    std::set<long> indices;
    auto uniqueIndex = [&](const acc::Control* m) {
        long i = std::labs(Long(m, "OptionValue").value_or(0));
        while (indices.count(i) && i < 32767) ++i;
        indices.insert(i);
        return i;
    };
    for (const acc::Control* m : st.subform->controls()) {
        if (m->parentControl() != g) continue;
        const int type = m->controlType();
        if (type != kOptionButton && type != kCheckBox && type != kToggle) continue;
        const auto left = Long(m, "Left"), top = Long(m, "Top");
        std::string mb = "Begin VB.OptionButton " + name;
        if (type == kToggle) {
            if (auto v = Text(m, "Caption")) add(mb, "Caption =  " + inQuotes(caption(*v, false)));
            addColour(mb, m, "ForeColor", "ForeColor= &H");
            addLong(mb, m, "Width", "Width = ");
            addLong(mb, m, "Height", "Height = ");
            add(mb, "Style = 1");
            if (left) add(mb, "Left = " + num(*left - groupLeft + 50));
            addPictureLine(st, mb, m);
            add(mb, "Index = " + num(uniqueIndex(m)));
            add(mb, "TabIndex = 94");
            addTipAndTag(mb, m);
            if (top) add(mb, "Top = " + num(*top - groupTop + 150));
            addHidden(mb, m);
        } else {
            add(mb, "Height = 210");
            if (left) add(mb, "Left = " + num(*left - groupLeft + 50));
            add(mb, "Index = " + num(uniqueIndex(m)));
            add(mb, "TabIndex = 94");
            if (top) add(mb, "Top = " + num(*top - groupTop + 150));
            addTipAndTag(mb, m);
            addHidden(mb, m);
            addLabelCaption(mb, m, false);
        }
        add(mb, "End");
        add(b, mb);
    }
    add(b, "End");
    return b;
}

std::string WriteCtlTextBox(CFormState& st) {
    const acc::Control* c = st.CFormControl;
    const std::string name = CtlName(st, *c, "txt");
    std::string b;
    if (IsDateTextBox(st, *c)) {
        st.CFormUsesDatePicker = true;
        b = "Begin MSComCtl2.DTPicker " + name;
        addLong(b, c, "Left", "Left = ");
        addLong(b, c, "Top", "Top = ");
        add(b, "_Version = 393216");
        auto width = Long(c, "Width"), height = Long(c, "Height");
        if (width) add(b, "Width = " + num(*width));
        if (width) add(b, "_ExtentX = " + num(std::lround(*width * kHimetricPerTwip)));
        if (height) add(b, "Height = " + num(*height));
        if (height) add(b, "_ExtentY = " + num(std::lround(*height * kHimetricPerTwip)));
        addDataField(st, b, c);
        const std::string f = Text(c, "Format").value_or("");
        if (f == "Short Date" || f == "m/d/yy" || f == "mm/dd/yy")
            add(b, "Format = 22937601");
        else if (f == "Medium Time" || f == "Long Time")
            add(b, "Format = 22872066");
        else
            add(b, "Format = 22937600");
    } else {
        b = "Begin VB.TextBox " + name;
        addDataField(st, b, c);
        auto effect = Long(c, "SpecialEffect");
        auto border = Long(c, "BorderStyle");
        if (effect && border) add(b, *effect == 0 && *border == 0 ? "BorderStyle=0" : "BorderStyle=1");
        if (effect && *effect == 0) add(b, "Appearance=0");
        addAlignment(b, c);
        addLong(b, c, "Height", "Height = ");
        addLong(b, c, "Left", "Left = ");
        addLong(b, c, "Top", "Top = ");
        addLong(b, c, "Width", "Width = ");
        if (auto d = Text(c, "DefaultValue"); d && !d->empty() && d->front() != '=')
            add(b, "Text = " + inQuotes(engine::ReplaceAll(*d, "\"", "")));
        if (auto v = Flag(c, "EnterKeyBehavior"); v && *v) add(b, "MultiLine = -1");
        if (auto v = Flag(c, "Locked")) add(b, std::string("Locked =") + (*v ? "1" : "0"));
        addLong(b, c, "ScrollBars", "ScrollBars = ");
    }
    if (auto v = Flag(c, "Enabled"); v && !*v) add(b, "Enabled = 0");
    addLong(b, c, "HelpContextID", "HelpContextID = ");
    if (auto v = Flag(c, "TabStop"); v && !*v) add(b, "TabStop = 0");
    addLong(b, c, "TabIndex", "TabIndex =");
    auto backStyle = Long(c, "BackStyle");
    if (backStyle && *backStyle == 0) {
        // A transparent box shows the holder form's detail colour.
        if (st.holder)
            if (auto sec = st.holder->section(0))
                if (auto v = (*sec)->prop("BackColor"))
                    if (auto n = vb::CLng(*v)) add(b, "BackColor= &H" + vb::Hex(*n) + "&");
    } else {
        addColour(b, c, "BackColor", "BackColor= &H");
    }
    addColour(b, c, "ForeColor", "ForeColor= &H");
    addFont(b, c);
    addTipAndTag(b, c);
    addHidden(b, c);
    add(b, "End");
    return b;
}

}  // namespace cforms
