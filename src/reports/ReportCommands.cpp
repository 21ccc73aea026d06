#include "reports/ReportCommands.h"

#include <map>
#include <set>
#include <utility>

#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/dao/SelectListResolver.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

namespace reports {

namespace {

namespace dao = platform::dao;
namespace ctl = platform::access::ctl;

// The fields of a saved query, or else of a table, of that name.
vb::Result<std::vector<dao::Field>> sourceFields(const dao::Database& db, std::string_view name) {
    if (auto q = db.QueryDefs(name)) {
        if (!q->fieldsKnown()) return q->FieldsError;
        return q->Fields;
    }
    auto t = db.TableDefs(name);
    if (!t) return t.error();
    return t->Fields;
}

// A field name without the brackets around it.
std::string_view unbracketed(std::string_view name) {
    name = vb::TrimSpace(name);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']' && name.find(']') == name.size() - 1)
        return name.substr(1, name.size() - 2);
    return name;
}

// A source that names one field (an expression, or a qualified or bracketed name inside a longer
// text, is none).
bool isFieldName(std::string_view name) {
    return !name.empty() && name.find_first_of("[]\"&+-*/()!.,=<>") == std::string_view::npos;
}

bool containsNoCase(const std::vector<std::string>& names, std::string_view name) {
    for (const auto& n : names)
        if (vb::equalsNoCase(n, name)) return true;
    return false;
}

// A name the level already gives one of its fields.
bool namedIn(const GroupingLevel& g, std::string_view name) {
    if (g.hasKey(name)) return true;
    for (const auto& f : g.Firsts)
        if (vb::equalsNoCase(f.Name, name)) return true;
    return false;
}

// A control that shows a field of the record source: a text box, check box or object frame whose
// ControlSource is not an expression.
std::optional<std::string> boundField(const platform::access::Control& c) {
    const int type = c.controlType();
    if (type != ctl::TextBox && type != ctl::CheckBox && type != ctl::BoundObjectFrame) return std::nullopt;
    auto cs = c.prop("ControlSource");
    if (!cs) return std::nullopt;
    const std::string source = vb::textOf(*cs);
    if (source.empty() || source[0] == '=') return std::nullopt;
    return std::string(unbracketed(source));  // may be no field name: it then gets no field
}

bool flagOf(const platform::access::AccessObject& o, std::string_view name) {
    auto v = o.prop(name);
    if (!v) return false;
    auto b = vb::CBool(*v);
    return b && *b;
}

// A level that sorts on a field (not on an expression).
bool sortsOnField(const ReportLevel& l) {
    return !l.isExpression() && !vb::TrimSpace(l.ControlSource).empty();
}

std::string bracketed(std::string_view name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return std::string(name);
    return "[" + std::string(name) + "]";
}

// The statement without blanks and semicolons at its end.
std::string withoutTrailingSemicolon(std::string_view sql) {
    std::size_t end = sql.size();
    while (end > 0 && std::string_view("; \t\r\n").find(sql[end - 1]) != std::string_view::npos) --end;
    return std::string(sql.substr(0, end));
}

// Whether the group's rows start on a page of their own: its header's ForceNewPage is Before
// Section, After Section (a header of no height, as reports put it, then the rows) or both.
bool headerStartsPage(const platform::access::Form& report, const ReportLevel& l) {
    if (!l.Header) return false;
    auto section = report.section(5 + 2 * l.index);
    if (!section) return false;
    auto v = (*section)->prop("ForceNewPage");
    if (!v) return false;
    auto n = vb::CLng(*v);
    return n && *n >= 1 && *n <= 3;
}

// A text box or check box of the page header or footer bound to a field name.
std::optional<std::string> pageBoxField(const platform::access::Control& c) {
    if (c.sectionNumber() != 3 && c.sectionNumber() != 4) return std::nullopt;
    if (c.controlType() != ctl::TextBox && c.controlType() != ctl::CheckBox) return std::nullopt;
    auto field = boundField(c);
    if (!field || !isFieldName(*field)) return std::nullopt;
    return field;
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

vb::Result<std::vector<dao::Field>> RecordSourceFields(const dao::Database& db, const ReportSource& src) {
    if (!src.isStatement()) return sourceFields(db, src.RecordSource);
    return dao::resolveSelectFields(src.RecordSource,
                                    [&db](std::string_view name) { return sourceFields(db, name); });
}

std::optional<std::vector<std::string>> KnownFieldNames(const std::vector<dao::Field>& fields) {
    std::vector<std::string> names;
    for (const auto& f : fields) {
        // "Expr1000", ...: a column named by the engine, maybe one whose source could not be read.
        const std::string& n = f.Name;
        if (n.size() > 4 && vb::equalsNoCase(n.substr(0, 4), "Expr") &&
            n.find_first_not_of("0123456789", 4) == std::string::npos)
            return std::nullopt;
        names.push_back(n);
    }
    return names;
}

std::optional<std::vector<std::string>> KnownFieldNames(const dao::Database& db, const ReportSource& src) {
    auto fields = RecordSourceFields(db, src);
    if (!fields) return std::nullopt;
    return KnownFieldNames(*fields);
}

std::vector<std::string> DropLevelsOnMissingFields(ReportSource& src,
                                                   const std::vector<std::string>& fields) {
    std::vector<std::string> dropped;
    std::vector<ReportLevel> kept;
    for (ReportLevel& l : src.Levels) {
        if (sortsOnField(l) && !containsNoCase(fields, unbracketed(l.ControlSource)))
            dropped.push_back(l.ControlSource);
        else
            kept.push_back(std::move(l));
    }
    src.Levels = std::move(kept);
    return dropped;
}

std::string OneLine(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

std::string DetailStatement(const ReportSource& src) {
    if (src.isStatement() && src.Levels.empty()) return OneLine(withoutTrailingSemicolon(src.RecordSource));
    std::string order;
    for (const ReportLevel& l : src.Levels) {
        if (!sortsOnField(l)) continue;
        if (!order.empty()) order += ", ";
        order += bracketed(l.ControlSource) + (l.Descending ? " DESC" : " ASC");
    }
    return "Select * From " + SourceClause(src) + (order.empty() ? std::string() : " Order By " + order);
}

std::string SourceClause(const ReportSource& src) {
    if (src.isStatement()) return "(" + OneLine(withoutTrailingSemicolon(src.RecordSource)) + ")";
    return bracketed(src.RecordSource);
}

bool GroupingLevel::hasKey(std::string_view field) const {
    field = unbracketed(field);
    for (const auto& k : Keys)
        if (vb::equalsNoCase(k.Name, field)) return true;
    return false;
}

std::vector<std::string> GroupingLevel::keyNames() const {
    std::vector<std::string> names;
    for (const auto& k : Keys) names.push_back(k.Name);
    return names;
}

std::optional<std::string> GroupingLevel::fieldFor(std::string_view source) const {
    source = unbracketed(source);
    for (const auto& k : Keys)
        if (vb::equalsNoCase(k.Name, source)) return k.Name;
    for (const auto& f : Firsts)
        if (vb::equalsNoCase(f.Source, source)) return f.Name;
    return std::nullopt;
}

std::string GroupingCommandName(std::string_view command, int k) {
    std::string name = std::string(command) + std::string(kGroupingSuffix);
    if (k > 1) name += std::to_string(k);
    return name;
}

std::vector<GroupingLevel> ReportGroupingLevels(const platform::access::Form& report, const ReportSource& src,
                                                const std::string& command,
                                                const std::vector<std::string>* sourceFields) {
    std::vector<GroupingLevel> levels;
    std::vector<GroupKey> keys;
    // The fields a level shows besides its keys hold the group's first row.
    auto addFirst = [sourceFields](GroupingLevel& g, const std::string& field) {
        if (g.fieldFor(field)) return;
        if (sourceFields && !containsNoCase(*sourceFields, field)) return;
        std::string name = "FirstOf" + field;
        for (int n = 2; namedIn(g, name); ++n) name = "FirstOf" + field + std::to_string(n);
        g.Firsts.push_back({name, field});
    };
    for (const ReportLevel& l : src.Levels) {
        if (sortsOnField(l)) {
            const std::string field(unbracketed(l.ControlSource));
            bool known = false;
            for (const GroupKey& k : keys) known = known || vb::equalsNoCase(k.Name, field);
            if (!known) keys.push_back({field, l.Descending});
        }
        if (!l.groups()) continue;
        GroupingLevel g;
        g.AccessLevel = l.index;
        g.Command = GroupingCommandName(command, static_cast<int>(levels.size()) + 1);
        g.Field = std::string(unbracketed(l.ControlSource));
        g.Descending = l.Descending;
        g.NewPage = headerStartsPage(report, l);
        g.Keys = keys;
        const int header = 5 + 2 * l.index, footer = header + 1;
        for (const platform::access::Control* c : report.controls()) {
            if (c->sectionNumber() != header && c->sectionNumber() != footer) continue;
            auto field = boundField(*c);
            if (field && isFieldName(*field)) addFirst(g, *field);
        }
        levels.push_back(std::move(g));
    }
    // A page box on a field that is no key shows in the header of the innermost level that
    // starts a new page, from the group's first row.
    for (const platform::access::Control* c : report.controls()) {
        auto field = pageBoxField(*c);
        if (!field) continue;
        if (PageBoxLevel(levels, *field) || levels.empty()) continue;
        for (auto g = levels.rbegin(); g != levels.rend(); ++g)
            if (g->NewPage) {
                addFirst(*g, *field);
                break;
            }
    }
    return levels;
}

const GroupingLevel* PageBoxLevel(const std::vector<GroupingLevel>& levels, std::string_view field) {
    for (auto g = levels.rbegin(); g != levels.rend(); ++g)
        if (g->hasKey(field)) return &*g;
    for (auto g = levels.rbegin(); g != levels.rend(); ++g)
        if (g->NewPage) return g->fieldFor(field) ? &*g : nullptr;
    return nullptr;
}

const GroupingLevel* PageBoxLevel(const std::vector<GroupingLevel>& levels,
                                  const platform::access::Control& c) {
    auto field = pageBoxField(c);
    return field ? PageBoxLevel(levels, *field) : nullptr;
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
    // For each base name and count of grouping levels, the number the next such report tries
    // first: the names before it were taken, and taken names stay taken, so reports of one base
    // do not try them all again.
    std::map<std::pair<std::string, int>, int> nextNumber;
    for (const auto& name : reportNames) {
        if (name.empty()) continue;
        const platform::access::Form* report = app.findReport(name);
        if (!report) continue;
        const ReportSource src = ReadReportSource(*report);
        const std::string base = BaseCommandName(name, src);
        if (base.empty()) continue;
        int groups = 0;
        for (const ReportLevel& l : src.Levels)
            if (l.groups()) ++groups;
        auto names = [groups](const std::string& command) {
            std::vector<std::string> all{vb::LCase(command)};
            for (int k = 1; k <= groups; ++k) all.push_back(vb::LCase(GroupingCommandName(command, k)));
            return all;
        };
        int& next = nextNumber[{base, groups}];
        if (next == 0) next = 1;  // 1: the base name itself
        std::string command;
        for (;; ++next) {
            command = next == 1 ? base : base + "_" + std::to_string(next);
            bool free = true;
            for (const auto& taken_name : names(command)) free = free && !taken.count(taken_name);
            if (free) break;
        }
        ++next;
        for (auto& used : names(command)) taken.insert(std::move(used));
        plan.set(name, command);
    }
    return plan;
}

}  // namespace reports
