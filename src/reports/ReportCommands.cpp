#include "reports/ReportCommands.h"

#include <set>

#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

namespace reports {

namespace {

bool flagOf(const platform::access::AccessObject& o, std::string_view name) {
    auto v = o.prop(name);
    if (!v) return false;
    auto b = vb::CBool(*v);
    return b && *b;
}

}  // namespace

bool ReportSource::isStatement() const {
    // SELECT, a crosstab's TRANSFORM or a PARAMETERS clause, after any blanks and line breaks.
    const std::size_t start = RecordSource.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return false;
    std::size_t end = start;
    while (end < RecordSource.size() && engine::isLetter(static_cast<unsigned char>(RecordSource[end])))
        ++end;
    if (end >= RecordSource.size() ||
        std::string_view(" \t\r\n*[(").find(RecordSource[end]) == std::string_view::npos)
        return false;
    const std::string word = vb::LCase(std::string_view(RecordSource).substr(start, end - start));
    return word == "select" || word == "transform" || word == "parameters";
}

bool ReportSource::grouped() const {
    for (const auto& l : Levels)
        if (l.groups()) return true;
    return false;
}

ReportSource ReadReportSource(const platform::access::Form& report) {
    ReportSource src;
    if (auto rs = report.prop("RecordSource")) src.RecordSource = vb::textOf(*rs);
    for (int i = 0;; ++i) {
        auto level = report.groupLevel(i);
        if (!level) break;
        ReportLevel l;
        l.index = i;
        if (auto cs = (*level)->prop("ControlSource")) l.ControlSource = vb::textOf(*cs);
        l.Descending = flagOf(**level, "SortOrder");
        l.Header = flagOf(**level, "GroupHeader");
        l.Footer = flagOf(**level, "GroupFooter");
        src.Levels.push_back(std::move(l));
    }
    return src;
}

std::string BaseCommandName(std::string_view reportName, const ReportSource& source) {
    if (source.RecordSource.empty()) return {};
    return engine::MakeIdentifier(source.isStatement() ? reportName : std::string_view(source.RecordSource));
}

std::string ReportCommandPlan::commandName(std::string_view reportName) const {
    auto it = names_.find(vb::LCase(reportName));
    return it == names_.end() ? std::string() : it->second;
}

void ReportCommandPlan::set(std::string_view reportName, std::string command) {
    names_[vb::LCase(reportName)] = std::move(command);
}

ReportCommandPlan PlanReportCommands(const platform::access::AccessApp& app,
                                     const std::vector<std::string>& reportNames) {
    ReportCommandPlan plan;
    std::set<std::string> taken;  // folded command and grouping names
    const std::string suffix(kGroupingSuffix);
    for (const auto& name : reportNames) {
        if (name.empty()) continue;
        const platform::access::Form* report = app.findReport(name);
        if (!report) continue;
        const ReportSource src = ReadReportSource(*report);
        const std::string base = BaseCommandName(name, src);
        if (base.empty()) continue;
        const bool grouped = src.grouped();
        std::string command = base;
        for (int n = 2;; ++n) {
            const bool free =
                !taken.count(vb::LCase(command)) && !(grouped && taken.count(vb::LCase(command + suffix)));
            if (free) break;
            command = base + "_" + std::to_string(n);
        }
        taken.insert(vb::LCase(command));
        if (grouped) taken.insert(vb::LCase(command + suffix));
        plan.set(name, command);
    }
    return plan;
}

}  // namespace reports
