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
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::access {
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

// Reads the record source and levels of a report (failed reads give an empty source or end the
// levels).
ReportSource ReadReportSource(const platform::access::Form& report);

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
// given (with or without "_Grouping") gets "_2", "_3", ... appended.
ReportCommandPlan PlanReportCommands(const platform::access::AccessApp& app,
                                     const std::vector<std::string>& reportNames);

}  // namespace reports
