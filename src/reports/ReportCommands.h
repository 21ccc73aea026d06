// The commands of the Data Environment that feed the report designers, planned once before the
// reports are converted, so a report's DataMember and its command in rptEnvironment.dsr always
// carry the same name.
//
//   auto plan = reports::PlanReportCommands(app, {"rptOrders", "rptCustomers"});
//   plan.commandName("rptOrders");       // "qryOrders", or "qryOrders_2" when taken
//
// A report's source: its RecordSource (a table, a saved query or an SQL statement) and its
// sorting and grouping levels. A level groups when its ControlSource is a field (not an
// expression beginning with "=") and it has a group header or a group footer; only the first
// nine levels can group, as the designer holds no sections for a tenth. A report groups when one
// of its levels groups; its designer is then bound to the command's grouping ("_Grouping").
//
// A grouped report reads a hierarchy of commands, one per grouping level and the detail innermost:
//   <cmd>_Grouping      the first grouping level's keys (and the fields its sections show)
//   <cmd>_Grouping2     the second level's, child of the first, related on the first's keys
//   ...
//   <cmd>               the report's rows, child of the last grouping level, related on its keys
// The keys of a grouping level are the fields of every level up to it, sorting ones included, in
// level order and each in its level's direction: Access starts a new group whenever the group's
// field or a level before it changes, so a sort level in front of a group splits its groups.
// A control of a group header or footer reads its level's command: one of its keys, or a field
// the level adds for it holding the group's first row's value ("FirstOf" & the field, as Access
// names a First() column). A level whose header starts a new page also adds the fields of the
// page header's and footer's boxes that are no keys: each page then shows one group.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/Dao.h"
#include "vb/Result.h"

namespace platform::access {
class Control;
class Form;
class AccessApp;
}  // namespace platform::access

namespace reports {

// The designer holds sections for nine group levels.
inline constexpr int kMaxGroupLevels = 9;
inline constexpr std::string_view kGroupingSuffix = "_Grouping";

struct ReportLevel {
    int index = 0;
    std::string ControlSource;
    bool Descending = false;
    bool Header = false;
    bool Footer = false;

    bool isExpression() const { return !ControlSource.empty() && ControlSource[0] == '='; }
    // The one grouping rule the designer and the Data Environment share.
    bool groups() const { return index < kMaxGroupLevels && !isExpression() && (Header || Footer); }
};

struct ReportSource {
    std::string RecordSource;
    std::vector<ReportLevel> Levels;  // GroupLevel(0) on, until a read fails

    // The record source is an SQL statement: its first word, after blanks and line breaks, is
    // SELECT, TRANSFORM or PARAMETERS (any case).
    bool isStatement() const;
    bool grouped() const;
};

// A field a grouping level groups and sorts on.
struct GroupKey {
    std::string Name;
    bool Descending = false;
};

// A grouping level of a report's command hierarchy.
struct GroupingLevel {
    struct Added {
        std::string Name;    // the level's field
        std::string Source;  // the record source's field whose first row it holds
    };
    int AccessLevel = 0;  // the Access group level (its sections)
    std::string Command;  // "<cmd>_Grouping", "<cmd>_Grouping2", ...
    std::string Field;    // the group field
    bool Descending = false;
    bool NewPage = false;        // its header starts a new page
    std::vector<GroupKey> Keys;  // the fields of the levels up to this one, each once
    std::vector<Added> Firsts;

    bool hasKey(std::string_view field) const;
    std::vector<std::string> keyNames() const;

    // The level's field that shows `source` (a field of the record source, brackets allowed);
    // nullopt when the level has none for it.
    std::optional<std::string> fieldFor(std::string_view source) const;
};

// The name of grouping level k, counted from 1.
std::string GroupingCommandName(std::string_view command, int k);

// The grouping levels, outermost first, of a report whose command is `command`. `sourceFields`,
// when known, lists the record source's fields: a control bound to another name gets no field.
std::vector<GroupingLevel> ReportGroupingLevels(const platform::access::Form& report, const ReportSource& src,
                                                const std::string& command,
                                                const std::vector<std::string>* sourceFields);

// The level whose header shows a box of the page header or footer bound to `field`: the
// innermost level with the field among its keys, else the innermost level whose header starts
// a new page when it holds the field (as a group's first row); nullptr for none.
const GroupingLevel* PageBoxLevel(const std::vector<GroupingLevel>& levels, std::string_view field);
// The same for a control: nullptr too for one that is no bound text box or check box of a page
// section.
const GroupingLevel* PageBoxLevel(const std::vector<GroupingLevel>& levels,
                                  const platform::access::Control& c);

// The fields the record source returns (a saved query's or table's, or an SQL statement's), from
// the working copy.
vb::Result<std::vector<platform::dao::Field>> RecordSourceFields(const platform::dao::Database& db,
                                                                 const ReportSource& src);

// The names of the record source's fields, when they are known for sure: nullopt when they
// cannot be listed or a column has a name the engine makes up ("Expr1000"), which tells
// nothing of the fields behind it.
std::optional<std::vector<std::string>> KnownFieldNames(const platform::dao::Database& db,
                                                        const ReportSource& src);
// The same for fields already listed.
std::optional<std::vector<std::string>> KnownFieldNames(const std::vector<platform::dao::Field>& fields);

// Reads the record source and levels of a report (failed reads give an empty source or end the
// levels).
ReportSource ReadReportSource(const platform::access::Form& report);

// Leaves out the levels on a field the record source has not (a command sorting or grouping on
// it would ask for a parameter and fail); returns their fields. Expression levels stay.
std::vector<std::string> DropLevelsOnMissingFields(ReportSource& src, const std::vector<std::string>& fields);

// The text on one line: each line break (CR LF, CR or LF) becomes a blank.
std::string OneLine(std::string_view text);

// The record source as a FROM clause names it: "(" statement ")" on one line without its
// closing semicolon, or the bracketed table or query name.
std::string SourceClause(const ReportSource& src);

// The statement that reads the report's rows in its sort order: the record source as it is when
// it is a statement without levels, else "Select * From" the source and "Order By" its field
// levels; one line, without a closing semicolon.
std::string DetailStatement(const ReportSource& src);

// The command's name before collisions are resolved: the report's identifier for a statement,
// else the identifier of the table or query.
std::string BaseCommandName(std::string_view reportName, const ReportSource& source);

class ReportCommandPlan {
public:
    // The command of the report; the base name when the report was not planned. Empty for a
    // report without a record source.
    std::string commandName(std::string_view reportName) const;
    void set(std::string_view reportName, std::string command);
    bool empty() const { return names_.empty(); }

private:
    std::map<std::string, std::string> names_;  // folded report name -> command
};

// One command per report of `reportNames` (in order) that has a record source; a name already
// given (alone or with its grouping levels' suffixes) gets "_2", "_3", ... appended.
ReportCommandPlan PlanReportCommands(const platform::access::AccessApp& app,
                                     const std::vector<std::string>& reportNames);

}  // namespace reports
