// The per-report state the item writers share, and the writers themselves. Each writer appends
// one report item (CR LF and the item's text) to SectionItemText and returns true, or leaves the
// control out, logs why and returns false. Lines are flush left; a property that cannot be read
// leaves its line out.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FormCodeState.h"
#include "reports/ReportCommands.h"
#include "reports/ReportDesigner.h"

namespace reports {

// The designer's code of an Access section: 1 report header, 2 page header, 3 group header,
// 4 detail, 5 group footer, 7 page footer, 8 report footer.
int DesignerSectionCode(int accessSection);

// Whether the DataReport run time takes an item of the type (3 label, 4 text box, 5 line,
// 6 shape, 7 image, 13 function) in a section of the designer code: a text box only in group
// headers, the detail and group footers, a function only in group footers and the report
// footer, the others anywhere. Any other item stops the report before its first page.
bool SectionTakes(int sectionCode, int itemType);

// A label of the report or a page section whose caption the start-up code sets.
struct CaptionBox {
    enum Kind { FirstRow, LastRow, Aggregate };
    Kind kind = FirstRow;
    std::string section;  // the designer section's name
    std::string item;     // the label's name
    std::string source;   // the field, or the aggregate call ("Sum([Freight])")
    std::string format;   // the box's Format; "" shows the value as text
    bool check = false;   // a check box: "X" for a true value
};

struct ReportWriter {
    ReportWriter(const ReportConversionEnv& e, const platform::access::Form& r) : env(e), report(r) {}

    const ReportConversionEnv& env;
    const platform::access::Form& report;
    std::string ReportName;   // the Access name
    std::string FileBase;     // of the designer's files: engine::ReportFileBase
    std::string CommandName;  // the report's command; empty without a record source
    bool Grouped = false;
    std::vector<GroupingLevel> Levels;  // the command's grouping levels, outermost first
    int SectionNumber = 0;              // the designer section being written, from 0
    int AccessSection = 0;              // its Access section number
    std::string SectionName;            // its designer name
    int SectionItemNumber = 0;
    std::string SectionItemText;
    std::string ReportRunTimeCode;
    std::set<std::string> UsedItemNames;  // folded
    std::string SourceFrom;               // the record source as a FROM clause names it
    std::string DetailSql;                // the statement that reads the report's rows in order
    std::vector<CaptionBox> CaptionBoxes;
    // The record source's fields, when the working copy lists them for sure.
    std::optional<std::vector<std::string>> SourceFields;
    // Whether the record source has the field (true when its fields are not known); a caption
    // read from a field it has not would stop the report.
    bool hasField(std::string_view field) const;
    // Warns that a label stays empty for want of its field.
    void unknownField(const platform::access::Control& c, const std::string& field) const;
    // The boxes written as labels whose caption holds their value (all but the empty labels of
    // bound page boxes), which the report's code reaches through their sections.
    std::vector<engine::FormCodeState::ReportLabelBox> LabelBoxes;

    void log(ReportIssue id, const std::string& location) const;
    // MakeIdentifier of the control's name, made unique in the report.
    std::string itemName(const platform::access::Control& c);
    void addItem(const std::string& itemText) { SectionItemText += "\r\n" + itemText; }
    // SectionTakes for the current section.
    bool takes(int itemType) const { return SectionTakes(DesignerSectionCode(AccessSection), itemType); }
    bool inPageSection() const { return AccessSection == 3 || AccessSection == 4; }
    // The grouping level whose header or footer is the current section; nullptr elsewhere.
    const GroupingLevel* sectionLevel() const;
    // What an item of the current section bound to `field` reads: in a group section its level's
    // command and the level's field for it (nullopt when the level has none), elsewhere the
    // report's command (empty without a record source) and the field as it stands.
    struct Binding {
        std::string member;
        std::string field;
    };
    std::optional<Binding> bind(const std::string& field) const;
};

// Reads of one control; nullopt when the read fails.
std::optional<std::string> textProp(const platform::access::Control& c, std::string_view name);
std::optional<std::int64_t> numberProp(const platform::access::Control& c, std::string_view name);
std::optional<bool> flagProp(const platform::access::Control& c, std::string_view name);

// The first lines of every item: ItemType and BeginProperty Item with the class.
std::string ItemStart(int n, int type, std::string_view itemClass = kReportItemClass);
// ItemStart, then the item's "_Version" and "Name" lines.
std::string ItemHead(ReportWriter& w, const platform::access::Control& c, int type);
// The same under a name already given.
std::string ItemHead(const ReportWriter& w, int type, const std::string& name);
// A label item (type 3) with the caption; no caption line when there is none.
bool WriteLabelItem(ReportWriter& w, const platform::access::Control& c,
                    const std::optional<std::string>& caption);
// The same under a name already given.
bool WriteLabelItem(ReportWriter& w, const platform::access::Control& c,
                    const std::optional<std::string>& caption, const std::string& name);
// "Object.Visible = 0" for a hidden control.
void VisibleLine(std::string& item, const platform::access::Control& c);
// Appends CR LF and the line.
void Line(std::string& item, std::string_view line);
// The same for a line made of a name part and its value ("Size = " and "10"), appended piece by
// piece.
void Line(std::string& item, std::string_view head, std::string_view value);
// "Object.BorderStyle = n" for the mapped Access border styles.
void BorderLine(std::string& item, const platform::access::Control& c);
// "Alignment =n" for TextAlign 0 to 3.
void AlignmentLine(std::string& item, const platform::access::Control& c);
// Object.Height, Left, Top, Width.
void PositionLines(std::string& item, const platform::access::Control& c);
// BackColor= and ForeColor= lines, then the font block (lower-case keys).
void ColourAndFontLines(std::string& item, const platform::access::Control& c);
// A text between double quotes, each double quote in it doubled.
std::string Quoted(std::string_view text);

// A bound box where no text box may stand: a label in the same frame, its caption set by the
// start-up code from the first (report header) or last (report footer) row; in a page section an
// empty label, logged.
bool WriteFieldLabel(ReportWriter& w, const platform::access::Control& c, const std::string& field,
                     bool check);

// The start-up lines (each preceded by CR LF) that set the captions of the writer's CaptionBoxes;
// "" without any.
std::string CaptionCode(const ReportWriter& w);

bool WriteRptLabel(ReportWriter& w, const platform::access::Control& c);
bool WriteRptShape(ReportWriter& w, const platform::access::Control& c);
bool WriteRptLine(ReportWriter& w, const platform::access::Control& c);
bool WriteRptCheckField(ReportWriter& w, const platform::access::Control& c);
bool WriteRptObjectField(ReportWriter& w, const platform::access::Control& c);
bool WriteRptImage(ReportWriter& w, const platform::access::Control& c);
bool WriteRptTextBox(ReportWriter& w, const platform::access::Control& c);

}  // namespace reports
