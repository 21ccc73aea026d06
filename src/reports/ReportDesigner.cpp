#include "reports/ReportDesigner.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "engine/FileResults.h"
#include "engine/FormNames.h"
#include "engine/Options.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/FileSystem.h"
#include "reports/ReportCommands.h"
#include "reports/ReportItems.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace reports {

namespace {

namespace ctl = platform::access::ctl;

constexpr int kSlots = 23;
// Access section number of each designer slot, and the designer's section code.
constexpr std::array<int, kSlots> kSectionOrder = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19, 21, 0,
                                                   22, 20, 18, 16, 14, 12, 10, 8,  6,  4,  2};
constexpr std::array<int, kSlots> kSectionCodes = {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4,
                                                   5, 5, 5, 5, 5, 5, 5, 5, 5, 7, 8};

bool hasSlot(int accessSection) {
    for (int s : kSectionOrder)
        if (s == accessSection) return true;
    return false;
}

std::int32_t int32At(const vb::Bytes& b, std::size_t at) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
        static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// The margin lines from the report's print-margin setting (PrtMip): its first four fields are the
// left, top, right and bottom margins in twips, 32 bits each. Without the setting the designer
// keeps its own margins.
void marginLines(std::string& text, const platform::access::Form& report) {
    auto mip = report.prop("PrtMip");
    if (!mip || !mip->isBytes() || mip->bytes().size() < 16) return;
    const vb::Bytes& b = mip->bytes();
    Line(text, "LeftMargin = ", std::to_string(int32At(b, 0)));
    Line(text, "RightMargin = ", std::to_string(int32At(b, 8)));
    Line(text, "TopMargin = ", std::to_string(int32At(b, 4)));
    Line(text, "BottomMargin = ", std::to_string(int32At(b, 12)));
}

bool dispatch(ReportWriter& w, const platform::access::Control& c) {
    switch (c.controlType()) {
        case ctl::TextBox:
            return WriteRptTextBox(w, c);
        case ctl::Label:
            return WriteRptLabel(w, c);
        case ctl::Image:
            return WriteRptImage(w, c);
        case ctl::Rectangle:
            return WriteRptShape(w, c);
        case ctl::Line:
            return WriteRptLine(w, c);
        case ctl::BoundObjectFrame:
            return WriteRptObjectField(w, c);
        case ctl::CheckBox:
            return WriteRptCheckField(w, c);
        case ctl::Subform: {
            auto source = c.prop("SourceObject");
            w.log(kIssueSubreport, source ? vb::textOf(*source) : c.name());
            return false;
        }
        default:
            w.log(kIssueUnsupportedControl, c.name());
            return false;
    }
}

// The bound text boxes and check boxes of the page header and footer that a grouping level's
// header shows (PageBoxLevel), with their attached labels, each with the Access section of that
// header.
std::map<const platform::access::Control*, int> movedPageBoxes(const platform::access::Form& report,
                                                               const std::vector<GroupingLevel>& levels) {
    std::map<const platform::access::Control*, int> moved;
    for (const platform::access::Control* c : report.controls()) {
        const GroupingLevel* g = PageBoxLevel(levels, *c);
        if (!g) continue;
        moved[c] = 5 + 2 * g->AccessLevel;
        if (const platform::access::Control* label = c->attachedLabel()) moved[label] = moved[c];
    }
    return moved;
}

}  // namespace

std::string IdentifierPrefix(std::string_view name) {
    std::size_t n = 0;
    while (n < name.size()) {
        const unsigned char ch = static_cast<unsigned char>(name[n]);
        if (!(engine::isIdentifierChar(ch) || ch > 128)) break;
        ++n;
    }
    return std::string(name.substr(0, n));
}

ReportDesignerText BuildReportDesigner(const ReportConversionEnv& env, const platform::access::Form& report,
                                       const std::string& reportName) {
    ReportSource source = ReadReportSource(report);
    ReportWriter w(env, report);
    w.ReportName = reportName;
    w.FileBase = engine::ReportFileBase(reportName, env.DesignerName);
    if (!source.RecordSource.empty()) {
        w.CommandName = env.commands ? env.commands->commandName(reportName) : std::string();
        if (w.CommandName.empty()) w.CommandName = BaseCommandName(reportName, source);
    }
    if (env.workDb && !w.CommandName.empty()) w.SourceFields = KnownFieldNames(*env.workDb, source);
    // A level on a field the record source has not is left out of the commands; its sections'
    // controls are logged as a level grouping on an expression's are.
    if (w.SourceFields) (void)DropLevelsOnMissingFields(source, *w.SourceFields);
    if (!source.RecordSource.empty()) {
        w.SourceFrom = SourceClause(source);
        w.DetailSql = DetailStatement(source);
    }
    w.Grouped = source.grouped();
    if (w.Grouped && !w.CommandName.empty())
        w.Levels =
            ReportGroupingLevels(report, source, w.CommandName, w.SourceFields ? &*w.SourceFields : nullptr);

    const std::string& id = w.FileBase;
    std::string text = "VERSION 5.00";
    Line(text, "Begin {78E93846-85FD-11D0-8487-00A0C90DC8A9} " +
                   (env.DesignerName.empty() ? engine::FormVbNameBase(reportName) : env.DesignerName));
    Line(text, "Bindings = " + Quoted(id + ".dsx") + ":0000");
    if (auto caption = report.prop("Caption")) Line(text, "Caption = ", Quoted(vb::textOf(*caption)));
    for (const char* l :
         {"ClientHeight = 4290", "ClientLeft = 1650", "ClientTop = 1545", "ClientWidth = 9015",
          "_ExtentX = 15901", "_ExtentY = 7567", "_Version = 393216", "_DesignerVersion =100684101",
          "BeginProperty Font {0BE35203-8F91-11CE-9DE3-00AA004BB851}", "Name = \"Arial\"", "Size = 8.25",
          "Charset = 0", "Weight = 400", "Underline = 0", "Italic = 0", "Strikethrough = 0", "EndProperty",
          "GridX = 10", "GridY = 10"})
        Line(text, l);
    if (auto width = report.prop("Width"))
        if (auto n = vb::CLng(*width)) Line(text, "ReportWidth = ", std::to_string(*n));
    marginLines(text, report);
    if (!w.CommandName.empty())
        Line(text, "DataMember = ", Quoted(w.Levels.empty() ? w.CommandName : w.Levels.front().Command));

    // Which slots get a block: the sections the report has, and the missing half of a group's
    // header and footer pair.
    std::array<bool, kSlots> present{};
    std::array<bool, kSlots> synthesized{};
    // A group's sections are those of a grouping level: a level grouping on an expression has
    // no level in the command, so its sections and their controls are left out.
    auto groupsAt = [&source](int level) {
        for (const ReportLevel& l : source.Levels)
            if (l.index == level) return l.groups();
        return false;
    };
    auto groupSlotLevel = [](int s) { return s >= 2 && s <= 10 ? s - 2 : s >= 12 && s <= 20 ? 20 - s : -1; };
    for (int s = 0; s < kSlots; ++s) {
        const int level = groupSlotLevel(s);
        present[static_cast<std::size_t>(s)] =
            static_cast<bool>(report.section(kSectionOrder[s])) && (level < 0 || groupsAt(level));
    }
    for (const ReportLevel& l : source.Levels) {
        if (l.index >= kMaxGroupLevels) break;
        if (!l.groups()) continue;
        if (l.Footer && !l.Header) synthesized[static_cast<std::size_t>(l.index + 2)] = true;
        if (l.Header && !l.Footer) synthesized[static_cast<std::size_t>(20 - l.index)] = true;
    }
    int count = 0;
    for (int s = 0; s < kSlots; ++s)
        if (present[static_cast<std::size_t>(s)] || synthesized[static_cast<std::size_t>(s)]) ++count;
    Line(text, "NumSections = ", std::to_string(count));

    // Section names, unique in the designer; a synthesized section is named after its group.
    std::set<std::string> sectionNames;
    auto uniqueSection = [&sectionNames](std::string base) {
        if (base.empty()) base = "Section";
        std::string name = base;
        for (int n = 2; sectionNames.count(vb::LCase(name)); ++n) name = base + "_" + std::to_string(n);
        sectionNames.insert(vb::LCase(name));
        return name;
    };

    // A bound box of a page section moves, with its label, into the header of the grouping level
    // that shows each group's value of its field; the page sections hold no row.
    const std::map<const platform::access::Control*, int> moved = movedPageBoxes(report, w.Levels);
    auto homeSection = [&moved](const platform::access::Control* c) {
        auto it = moved.find(c);
        return it == moved.end() ? c->sectionNumber() : it->second;
    };

    for (int s = 0; s < kSlots; ++s) {
        const auto slot = static_cast<std::size_t>(s);
        if (!present[slot] && !synthesized[slot]) continue;
        const int accessSection = kSectionOrder[slot];
        w.AccessSection = accessSection;
        w.SectionItemNumber = 0;
        w.SectionItemText.clear();
        std::optional<std::int64_t> height;
        if (present[slot]) {
            const platform::access::Section* section = *report.section(accessSection);
            auto name = section->prop("Name");
            w.SectionName = uniqueSection(engine::MakeIdentifier(name ? vb::textOf(*name) : std::string()));
            if (auto h = section->prop("Height"))
                if (auto n = vb::CLng(*h)) height = *n;
        } else {
            const int level = accessSection % 2 == 1 ? (accessSection - 5) / 2 : (accessSection - 6) / 2;
            w.SectionName = uniqueSection((accessSection % 2 == 1 ? "GroupHeader" : "GroupFooter") +
                                          std::to_string(level));
            height = 0;
        }
        std::int64_t bottom = 0;  // of the boxes moved here: the section grows to hold them
        for (const platform::access::Control* c : report.controls()) {
            if (homeSection(c) != accessSection) continue;
            if (dispatch(w, *c)) ++w.SectionItemNumber;
            if (c->sectionNumber() != accessSection)
                bottom = std::max(bottom,
                                  numberProp(*c, "Top").value_or(0) + numberProp(*c, "Height").value_or(0));
        }
        if (bottom > 0 && (!height || *height < bottom)) height = bottom;
        const std::string n = std::to_string(w.SectionNumber);
        Line(text, "SectionCode" + n + " = " + std::to_string(kSectionCodes[slot]));
        Line(text, "BeginProperty Section" + n + " {1C13A8E0-A0B6-11D0-848E-00A0C90DC8A9}");
        Line(text, "_Version = 393216");
        Line(text, "Name = ", Quoted(w.SectionName));
        if (height) Line(text, "Object.Height = ", std::to_string(*height));
        Line(text, "NumControls = ", std::to_string(w.SectionItemNumber));
        Line(text, w.SectionItemText);
        Line(text, "EndProperty");
        ++w.SectionNumber;
    }
    // Controls of sections the designer cannot hold (a tenth group level's header and footer, a
    // level grouping on an expression).
    for (const platform::access::Control* c : report.controls()) {
        const int section = c->sectionNumber();
        const bool heldGroup = section < 5 || groupsAt((section - 5) / 2);
        if (!hasSlot(section) || !heldGroup) w.log(kIssueUnsupportedControl, c->name());
    }
    Line(text, "End");
    // The captions first, then the boxes' own start-up lines.
    return {std::move(text), CaptionCode(w) + w.ReportRunTimeCode, std::move(w.LabelBoxes)};
}

ReportStart ConvertReport(const ReportConversionEnv& env, const std::string& reportName) {
    if (!engine::convertersActive(env.OptionCount) || !env.app || !env.fs) return {};
    auto& doCmd = env.app->doCmd();
    doCmd.echo(false);
    if (auto opened = doCmd.openReport(reportName, platform::access::view::Design); !opened) {
        if (env.diagnostics)
            env.diagnostics->warning(reportName, 0, "report not converted: " + opened.error().description);
        doCmd.echo(true);
        return {};
    }
    ReportDesignerText designer;
    if (auto report = env.app->reports(reportName)) designer = BuildReportDesigner(env, **report, reportName);
    (void)doCmd.close(platform::access::obj::Report, reportName, platform::access::save::No);
    if (!designer.text.empty()) {
        const std::string path =
            env.OutputFolder + engine::ReportFileBase(reportName, env.DesignerName) + ".dsr";
        // The earlier designer stays on the disk until the new one replaces it whole.
        designer.text += "\r\n";
        if (auto st = env.fs->writeAll(path, designer.text); !st && env.diagnostics)
            env.diagnostics->error(path, 0, "cannot write the report designer: " + st.error().description);
    }
    doCmd.echo(true);
    return {std::move(designer.runTimeCode), std::move(designer.labelBoxes)};
}

}  // namespace reports
