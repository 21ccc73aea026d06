// Labels, rectangles and lines; check boxes, bound object frames and images; and what every
// report item writer shares.
#include "reports/ReportItems.h"

#include <utility>

#include "engine/TextHelpers.h"
#include "platform/access/AccessObjects.h"
#include "reports/ReportCommands.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace reports {

// Turns Access controls into the text of designer report items. A writer reads the control's
// properties, builds one item string line by line and hands it to the ReportWriter, which collects
// the items of the section; a control that cannot be shown is logged and left out instead. Section
// rules steer the choice: the Access section number is first mapped to the designer's code, and
// that code decides whether a bound control becomes a text box or a label. Labels that stand in
// for bound fields are also queued on the writer, so that start-up code can fill their captions.
// The writer's section fields must therefore be set before an item is written.
int DesignerSectionCode(int accessSection) {
    switch (accessSection) {
        case 0:
            return 4;
        case 1:
            return 1;
        case 2:
            return 8;
        case 3:
            return 2;
        case 4:
            return 7;
        default:
            return accessSection % 2 == 1 ? 3 : 5;
    }
}

// Expects the designer's code, not the Access section number. Access section 2, the report footer,
// is code 8: it takes a function (13) but no text box (4). Access section 6, a group footer, is
// code 5 and takes both.
bool SectionTakes(int sectionCode, int itemType) {
    switch (itemType) {
        case 4:
            return sectionCode == 3 || sectionCode == 4 || sectionCode == 5;
        case 13:
            return sectionCode == 5 || sectionCode == 8;
        default:
            return true;
    }
}

void ReportWriter::log(ReportIssue id, const std::string& location) const {
    if (env.logIssue) env.logIssue(static_cast<std::int16_t>(id), ReportName, location);
}

// Each call reserves a new name, so an item's writer calls this once and passes the result on.
// Names are compared in lower case: with "Total" in use, a control "total" becomes "total_2", then
// "total_3". A name that leaves no identifier falls back to "Control".
std::string ReportWriter::itemName(const platform::access::Control& c) {
    std::string base = engine::MakeIdentifier(c.name());
    if (base.empty()) base = "Control";
    std::string name = base;
    for (int n = 2; UsedItemNames.count(vb::LCase(name)); ++n) name = base + "_" + std::to_string(n);
    UsedItemNames.insert(vb::LCase(name));
    return name;
}

bool ReportWriter::hasField(std::string_view field) const {
    // Without a sure field list the field is taken to exist, so a caption is still attempted
    // rather than dropped on a guess.
    if (!SourceFields) return true;
    for (const std::string& f : *SourceFields)
        if (vb::equalsNoCase(f, field)) return true;
    return false;
}

void ReportWriter::unknownField(const platform::access::Control& c, const std::string& field) const {
    if (env.diagnostics)
        env.diagnostics->warning(
            ReportName, 0,
            c.name() + ": the record source has no field " + field + "; its label stays empty");
}

const GroupingLevel* ReportWriter::sectionLevel() const {
    if (AccessSection < 5) return nullptr;
    // Headers and footers come in pairs from section 5 on: 5 and 6 give level 0, 7 and 8 give
    // level 1.
    const int level = (AccessSection - 5) / 2;
    for (const GroupingLevel& g : Levels)
        if (g.AccessLevel == level) return &g;
    return nullptr;
}

std::optional<ReportWriter::Binding> ReportWriter::bind(const std::string& field) const {
    // Without a command both parts stay empty. Callers test for an empty member and then write the
    // control source itself as the field.
    if (CommandName.empty()) return Binding{};
    const GroupingLevel* level = sectionLevel();
    if (!level) return Binding{CommandName, field};
    auto levelField = level->fieldFor(field);
    // nullopt is kept apart from an empty binding: here the level does not offer the field, and
    // callers log the control and leave it out.
    if (!levelField) return std::nullopt;
    return Binding{level->Command, *levelField};
}

std::optional<std::string> textProp(const platform::access::Control& c, std::string_view name) {
    auto v = c.prop(name);
    if (!v) return std::nullopt;
    return vb::textOf(*v);
}

std::optional<std::int64_t> numberProp(const platform::access::Control& c, std::string_view name) {
    auto v = c.prop(name);
    if (!v) return std::nullopt;
    // A value that is there but does not convert to a number counts as unread, so callers simply
    // leave its line out.
    auto n = vb::CLng(*v);
    if (!n) return std::nullopt;
    return *n;
}

std::optional<bool> flagProp(const platform::access::Control& c, std::string_view name) {
    auto v = c.prop(name);
    if (!v) return std::nullopt;
    auto b = vb::CBool(*v);
    if (!b) return std::nullopt;
    return *b;
}

// The text starts without a line break, because addItem puts one before each item. Item 2 of type
// 3 gives "ItemType2 = 3" and then "BeginProperty Item2" with the class. That block stays open:
// the caller ends the item with "EndProperty".
std::string ItemStart(int n, int type, std::string_view itemClass) {
    // An item's text runs to several hundred characters: room for it is made at once.
    constexpr std::size_t kItemRoom = 1024;
    const std::string num = std::to_string(n);
    std::string item;
    item.reserve(kItemRoom);
    item += "ItemType";
    item += num;
    item += " = ";
    item += std::to_string(type);
    item += "\r\nBeginProperty Item";
    item += num;
    item += ' ';
    item += itemClass;
    return item;
}

void Line(std::string& item, std::string_view line) {
    item += "\r\n";
    item += line;
}

void Line(std::string& item, std::string_view head, std::string_view value) {
    item += "\r\n";
    item += head;
    item += value;
}

// The text say "hi" comes out as "say ""hi""". Only the two outer quotes are reserved for; doubled
// ones may make the string grow.
std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';  // doubled
        out += c;
    }
    out += '"';
    return out;
}

void BorderLine(std::string& item, const platform::access::Control& c) {
    auto style = numberProp(c, "BorderStyle");
    if (!style) return;
    // Access BorderStyle -> the designer's; the others have no counterpart.
    int mapped = 0;
    switch (*style) {
        case 1:
            mapped = 1;
            break;
        case 2:
            mapped = 2;
            break;
        case 4:
            mapped = 3;
            break;
        case 6:
            mapped = 4;
            break;
        case 7:
            mapped = 5;
            break;
        default:
            // A style without a counterpart writes no line at all, rather than a 0.
            return;
    }
    Line(item, "Object.BorderStyle = ", std::to_string(mapped));
}

void AlignmentLine(std::string& item, const platform::access::Control& c) {
    auto align = numberProp(c, "TextAlign");
    if (!align) return;
    // The two numberings differ: Access has 2 for centre and 3 for right, the designer 2 for
    // centre and 1 for right. General alignment (0) is written as left.
    switch (*align) {
        case 0:
        case 1:
            Line(item, "Alignment =0");
            break;
        case 2:
            Line(item, "Alignment =2");
            break;
        case 3:
            Line(item, "Alignment =1");
            break;
        default:
            break;
    }
}

void PositionLines(std::string& item, const platform::access::Control& c) {
    constexpr std::pair<const char*, const char*> kPlaces[] = {{"Height", "Object.Height = "},
                                                               {"Left", "Object.Left = "},
                                                               {"Top", "Object.Top = "},
                                                               {"Width", "Object.Width = "}};
    for (const auto& [property, head] : kPlaces)
        if (auto v = numberProp(c, property)) Line(item, head, std::to_string(*v));
}

namespace {

void colourLine(std::string& item, const platform::access::Control& c, const char* property,
                const char* key) {
    if (auto v = numberProp(c, property)) Line(item, key, vb::colourText(static_cast<std::int32_t>(*v)));
}

}  // namespace

void VisibleLine(std::string& item, const platform::access::Control& c) {
    // Only a value read as false writes a line; a visible control and a failed read both leave it
    // out.
    if (auto v = flagProp(c, "Visible"); v && !*v) Line(item, "Object.Visible = 0");
}

// Takes a fresh name from the writer. A caller that needs the name again afterwards gets it from
// itemName itself and uses the overload below.
std::string ItemHead(ReportWriter& w, const platform::access::Control& c, int type) {
    return ItemHead(w, type, w.itemName(c));
}

std::string ItemHead(const ReportWriter& w, int type, const std::string& name) {
    std::string item = ItemStart(w.SectionItemNumber, type);
    Line(item, "_Version = 393216");
    Line(item, "Name = ", Quoted(name));
    return item;
}

void ColourAndFontLines(std::string& item, const platform::access::Control& c) {
    colourLine(item, c, "BackColor", "BackColor= ");
    colourLine(item, c, "ForeColor", "ForeColor= ");
    // Opens a block nested in the item; the "EndProperty" at the end of this function closes the
    // font only, and the item's own is still the caller's to write.
    Line(item, "BeginProperty Font ", kFontClass);
    if (auto v = textProp(c, "FontName")) Line(item, "Name = ", Quoted(*v));
    Line(item, "charset = 0");
    if (auto v = numberProp(c, "FontWeight")) Line(item, "weight = ", std::to_string(*v));
    if (auto v = numberProp(c, "FontSize")) Line(item, "Size = ", std::to_string(*v));
    if (auto v = flagProp(c, "FontUnderline")) Line(item, "underline = ", *v ? "-1" : "0");
    if (auto v = flagProp(c, "FontItalic")) Line(item, "italic = ", *v ? "-1" : "0");
    Line(item, "strikethrough = 0");
    Line(item, "EndProperty");
}

bool WriteLabelItem(ReportWriter& w, const platform::access::Control& c,
                    const std::optional<std::string>& caption) {
    // The name is used up here and not handed back, which suits labels that no later code has to
    // address.
    return WriteLabelItem(w, c, caption, w.itemName(c));
}

bool WriteLabelItem(ReportWriter& w, const platform::access::Control& c,
                    const std::optional<std::string>& caption, const std::string& name) {
    std::string item = ItemHead(w, 3, name);
    BorderLine(item, c);
    AlignmentLine(item, c);
    PositionLines(item, c);
    if (caption) Line(item, "Object.Caption = ", Quoted(*caption));
    ColourAndFontLines(item, c);
    VisibleLine(item, c);
    Line(item, "EndProperty");
    w.addItem(item);
    return true;
}

bool WriteRptLabel(ReportWriter& w, const platform::access::Control& c) {
    auto caption = textProp(c, "Caption");
    // One line; "%" starts the designer's page and date codes, so a plain one is written "%%".
    if (caption) caption = vb::Replace(engine::ReplaceText(*caption, "\r\n", " "), "%", "%%");
    return WriteLabelItem(w, c, caption);
}

bool WriteRptShape(ReportWriter& w, const platform::access::Control& c) {
    std::string item = ItemHead(w, c, 6);
    VisibleLine(item, c);
    PositionLines(item, c);
    colourLine(item, c, "BackColor", "BackColor = ");
    if (auto v = numberProp(c, "BackStyle")) Line(item, "BackStyle = ", std::to_string(*v));
    BorderLine(item, c);
    colourLine(item, c, "BorderColor", "BorderColor = ");
    Line(item, "EndProperty");
    w.addItem(item);
    return true;
}

bool WriteRptLine(ReportWriter& w, const platform::access::Control& c) {
    std::string item = ItemHead(w, c, 5);
    VisibleLine(item, c);
    PositionLines(item, c);
    BorderLine(item, c);
    colourLine(item, c, "BorderColor", "BorderColor = ");
    // A line is written only for a true LineSlant; false and unreadable values are treated alike.
    if (auto slant = flagProp(c, "LineSlant"); slant && *slant) Line(item, "Slant = 1");
    Line(item, "EndProperty");
    w.addItem(item);
    return true;
}

namespace {

// A check box or bound object frame: a bound text box whose fixed data format shows the value.
// Where no text box may stand, a check box is a label (showing "X" for a true value in the
// report header and footer, empty in a page section) and an object frame is left out.
bool writeFieldItem(ReportWriter& w, const platform::access::Control& c, int formatType, int subFormatType) {
    // A failed read counts as an empty source, so the control is logged as unbound.
    const std::string cs = textProp(c, "ControlSource").value_or("");
    if (cs.empty() || cs[0] == '=') {
        w.log(kIssueUnboundField, c.name());
        return false;
    }
    if (!w.takes(4)) {
        // Format type 4 is what the check box writer passes and 2 what the object frame writer
        // passes, so this number tells the two apart.
        const bool check = formatType == 4;
        if (!check) {
            w.log(kIssueSectionPicture, c.name());
            return false;
        }
        return WriteFieldLabel(w, c, cs, true);
    }
    // Bound like a text box, so a field of a grouped report's detail is found in its command.
    auto binding = w.bind(cs);
    // This test comes before itemName is called, so a control left out does not use up a name.
    if (!binding) {
        w.log(kIssueComputedTextBox, c.name());
        return false;
    }
    std::string item = ItemStart(w.SectionItemNumber, 4);
    if (!binding->member.empty()) Line(item, "DataMember =", Quoted(binding->member));
    // With no member there is no command to bind to, and the binding's field is empty too; the
    // control source is written as it stands.
    Line(item, "DataField =", Quoted(binding->member.empty() ? cs : binding->field));
    Line(item, "_Version = 393216");
    Line(item, "Name = ", Quoted(w.itemName(c)));
    BorderLine(item, c);
    PositionLines(item, c);
    VisibleLine(item, c);
    Line(item, "BeginProperty DataFormat {6D835690-900B-11D0-9484-00A0C91110ED}");
    Line(item, "Type = ", std::to_string(formatType));
    Line(item, "Format = \"\"");
    Line(item, "HaveTrueFalseNull = 0");
    Line(item, "FirstDayOfWeek = 0");
    Line(item, "FirstWeekOfYear = 0");
    Line(item, "LCID = 1033");
    Line(item, "SubFormatType = ", std::to_string(subFormatType));
    // The first of these closes the DataFormat block, the second the item.
    Line(item, "EndProperty");
    Line(item, "EndProperty");
    w.addItem(item);
    return true;
}

}  // namespace

bool WriteFieldLabel(ReportWriter& w, const platform::access::Control& c, const std::string& field,
                     bool check) {
    // Taken once and shared by the label item, LabelBoxes and CaptionBoxes. A second itemName call
    // would return another name, such as "Paid_2" for "Paid", and the start-up code would address
    // a label that is not in the report.
    const std::string name = w.itemName(c);
    WriteLabelItem(w, c, std::nullopt, name);
    if (w.inPageSection()) {
        // The first row's value would be wrong on every later page. The label stays empty, so
        // the report's code gets no value from it either.
        w.log(kIssuePageField, c.name());
        return true;
    }
    // Recorded before the checks on the command and the field, so the report's code can reach the
    // label even when no caption is queued for it.
    w.LabelBoxes.push_back({c.name(), w.SectionName, name});
    if (w.CommandName.empty()) return true;
    // One outer pair of brackets is removed, "[Freight]" to "Freight", since the field list is
    // searched by bare name. The size test comes first because front and back need a text that is
    // not empty.
    const std::string source = field.size() >= 2 && field.front() == '[' && field.back() == ']'
                                   ? field.substr(1, field.size() - 2)
                                   : field;
    if (!w.hasField(source)) {
        w.unknownField(c, source);
        return true;
    }
    CaptionBox box;
    // Page sections have returned above, and detail and group sections take text boxes, so from
    // this file's callers only the report header (1) and the report footer (2) get here.
    box.kind = w.AccessSection == 1 ? CaptionBox::FirstRow : CaptionBox::LastRow;
    box.section = w.SectionName;
    box.item = name;
    box.source = source;
    if (!check) box.format = textProp(c, "Format").value_or("");
    box.check = check;
    w.CaptionBoxes.push_back(std::move(box));
    return true;
}

bool WriteRptCheckField(ReportWriter& w, const platform::access::Control& c) {
    return writeFieldItem(w, c, 4, 8);
}

bool WriteRptObjectField(ReportWriter& w, const platform::access::Control& c) {
    return writeFieldItem(w, c, 2, 9);
}

bool WriteRptImage(ReportWriter& w, const platform::access::Control& c) {
    // An image item shows a fixed picture: one bound to a field shows nothing in the report and
    // page headers and footers, which hold no row of their own.
    if (const int code = DesignerSectionCode(w.AccessSection);
        code == 1 || code == 2 || code == 7 || code == 8)
        if (auto cs = textProp(c, "ControlSource"); cs && !cs->empty() && (*cs)[0] != '=') {
            // Logged and left before ItemHead, so neither a name nor an item is used up. An image
            // with a "=" source, or none, goes on as a fixed picture.
            w.log(kIssueSectionPicture, c.name());
            return false;
        }
    std::string item = ItemHead(w, c, 7);
    PositionLines(item, c);
    if (auto v = numberProp(c, "SizeMode")) Line(item, "SizeMode = ", std::to_string(*v));
    // The picture store is optional, and an empty offset means there is no picture data to point
    // to. In both cases the image item is still written, without its Picture line. Otherwise the
    // line holds the quoted .dsx file name, a colon and the offset.
    if (w.env.addPicture) {
        const std::string offset = w.env.addPicture(c);
        if (!offset.empty()) Line(item, "Picture = " + Quoted(w.FileBase + ".dsx") + ":" + offset);
    }
    Line(item, "EndProperty");
    w.addItem(item);
    return true;
}

}  // namespace reports
