// ConvertReport: one Access report into a DataReport designer, OutputFolder & MakeIdentifier(name)
// & ".dsr", with one section block per report section the designer can hold and one report item
// per control an item writer can express. What cannot be expressed is logged (tblLog, through
// ReportConversionEnv::logIssue) and left out. Returns the run-time code the text boxes need, each
// line preceded by CR LF, for the report's DataReport_Initialize, and the boxes written as labels.
//
//   reports::ReportConversionEnv env{...};
//   std::string initCode = reports::ConvertReport(env, "rptOrders").runTimeCode;
//
// Section slots, in the designer's order (slot: Access section -> designer code):
//   0: 1 report header -> 1      1: 3 page header -> 2      2..10: group headers 1..9 -> 3
//   11: 0 detail -> 4            12..20: group footers 9..1 -> 5   21: 4 page footer -> 7
//   22: 2 report footer -> 8
// A group level with only a header or only a footer gets the missing one as an empty section,
// so every group keeps its pair. Controls of a tenth level's sections are logged (ErrorID 1).
//
// The designer's binary properties are in the report's .dsx, a copy of the template
// "rptEnvironment.dsx" (12 bytes: the length 8, then a bindings record of version 1 with no
// bindings), which "Bindings = ...:0000" names; the report's pictures are appended after it, so
// the first is at offset 000C.
//
// A grouped report's designer reads the top of its command's hierarchy (ReportCommands.h); the
// k-th group header and footer pair is grouping level k, and a bound control there reads that
// level's command. Report functions (Sum, Avg, Min, Max, StDev, Count of one field, Count(*)) in
// the report footer and in group footers read the detail command; the section sets the rows they
// total. Another computed box of a report or group footer is a label whose caption the start-up
// code sets from the translated expression (a comment when it reads a field).
//
// Which section takes which item is one rule (SectionTakes, ReportItems.h): the DataReport
// refuses a text box outside the group headers, the detail and the group footers, and a function
// outside the group footers and the report footer, with a run-time error before the first page.
// So a box of the report header or footer becomes a label whose caption the start-up code sets,
// first of all: a bound box the value of the first (header) or last (footer) row of the report's
// command, a report function of the header the aggregate over the record source, an unbound box
// nothing (the report's code may set it); the start-up code reads written-out statements under
// On Error Resume Next, so a failure leaves the labels empty and the report open. A bound box of
// a page section moves, with its attached label, into the header of the grouping level that
// shows its field (PageBoxLevel, ReportCommands.h); any other is an empty label.
//
// tblLog ErrorIDs: 1 a control no writer handles (also in the sections of a level grouping on an
// expression), 2 a computed text box that cannot be shown (detail, page sections, group headers;
// a page or date box that is not a plain chain of texts and page codes) or a group section's
// control bound to a field its level cannot show, 3 an aggregate that cannot be a report
// function, 4 a subreport, 5 a check box or object frame that is unbound or bound to an
// expression, 7 a bound box of a page section that no group header shows (an empty label stands
// in its place: the only row whose control is kept), 8 a bound object frame or an image
// bound to a field in the report or page header or footer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/FormCodeState.h"

namespace platform::access {
class AccessApp;
class Control;
class Form;
}  // namespace platform::access
namespace platform::fs {
class FileSystem;
}
namespace platform::dao {
class Database;
}
namespace vb {
class DiagnosticSink;
}

namespace reports {

class ReportCommandPlan;

inline constexpr std::string_view kReportItemClass = "{1C13A8E0-A0B6-11D0-848E-00A0C90DC8A9}";
inline constexpr std::string_view kFunctionItemClass = "{49FF6930-2B8C-11D1-8DA9-00A0C90FFFC2}";
inline constexpr std::string_view kFontClass = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}";

enum ReportIssue : std::int16_t {
    kIssueUnsupportedControl = 1,
    kIssueComputedTextBox = 2,
    kIssueAggregate = 3,
    kIssueSubreport = 4,
    kIssueUnboundField = 5,
    // 6 is the code translator's (a report procedure not carried over).
    kIssuePageField = 7,       // a bound box of a page section: an empty label stands in its place
    kIssueSectionPicture = 8,  // an object frame or bound image a report or page section cannot show
};

// What converting a report needs of the run.
struct ReportConversionEnv {
    int OptionCount = 0;
    std::string OutputFolder;  // Windows path ending in "\"
    // The designer's VB name; empty: the report's own (its identifier, a letter first, 40
    // characters at most). Its files are named after the whole identifier.
    std::string DesignerName;
    platform::access::AccessApp* app = nullptr;
    platform::fs::FileSystem* fs = nullptr;
    // The planned command names; without a plan a report's command is its base name.
    const ReportCommandPlan* commands = nullptr;
    // The working copy, for the fields a grouped report's record source returns; without it
    // every field a group section shows is taken to be one.
    const platform::dao::Database* workDb = nullptr;
    // One tblLog row for a control left out of the designer (ControlDeleted True).
    std::function<void(std::int16_t errorId, const std::string& report, const std::string& location)>
        logIssue;
    // Appends the control's picture to the report's .dsx; the entry's offset text, or "".
    std::function<std::string(const platform::access::Control& control)> addPicture;
    // A computed box's Access expression (without "=") translated for the report's code; nullopt
    // when it cannot be. Without it such a box's code is a comment.
    std::function<std::optional<std::string>(const std::string& expression)> translateExpression;
    vb::DiagnosticSink* diagnostics = nullptr;
};

// The report's start-up code (each line preceded by CR LF) and its boxes written as labels.
struct ReportStart {
    std::string runTimeCode;
    std::vector<engine::FormCodeState::ReportLabelBox> labelBoxes;
};
ReportStart ConvertReport(const ReportConversionEnv& env, const std::string& reportName);

// The designer text of a report opened in design view, without the final CR LF, and its run-time
// code (for tests and ConvertReport).
struct ReportDesignerText {
    std::string text;
    std::string runTimeCode;
    // The boxes written as labels whose caption holds their value, for the report's code that
    // reaches them.
    std::vector<engine::FormCodeState::ReportLabelBox> labelBoxes;
};
ReportDesignerText BuildReportDesigner(const ReportConversionEnv& env, const platform::access::Form& report,
                                       const std::string& reportName);

// The leading run of identifier characters (A-Z, a-z, 0-9, "_", codes above 128).
std::string IdentifierPrefix(std::string_view name);

}  // namespace reports
