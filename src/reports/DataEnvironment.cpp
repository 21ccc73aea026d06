#include "reports/DataEnvironment.h"

#include <algorithm>
#include <optional>

#include "engine/DatabaseLocation.h"
#include "engine/FileResults.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/dao/SelectListResolver.h"
#include "platform/fs/FileSystem.h"
#include "platform/lineedit/LineEdit.h"
#include "reports/ReportCommands.h"
#include "reports/ReportItems.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace reports {

namespace dao = platform::dao;

namespace {

std::string bracketed(const std::string& name) {
    if (!name.empty() && name.front() == '[' && name.back() == ']') return name;
    return "[" + name + "]";
}

void warn(const DataEnvironmentEnv& env, const std::string& where, const std::string& what);

// The command's text as the designer line holds it, between double quotes: a table or query
// without levels by its name, a statement without levels as it is.
std::string CommandText(const ReportSource& src) {
    if (src.Levels.empty()) return Quoted(OneLine(src.RecordSource));
    return Quoted(DetailStatement(src));
}

void fieldBlock(std::string& text, const char* kind, int number, const std::string& name,
                const dao::Field* type) {
    Line(text, std::string("BeginProperty ") + kind + std::to_string(number));
    if (type) text += WriteDEFieldType(*type);
    Line(text, "Scale = 0");
    Line(text, "Name = ", Quoted(name));
    Line(text, "Caption = ", Quoted(name));
    Line(text, "EndProperty");
}

void warn(const DataEnvironmentEnv& env, const std::string& where, const std::string& what) {
    if (env.diagnostics) env.diagnostics->warning(where, 0, what);
}

// The longest command text a designer line holds (VB6 reads lines of up to 1023 characters;
// the indentation and the key take the rest).
constexpr std::size_t kMaxCommandText = 980;

// A statement too long for one designer line is saved as a query of the working copy
// ("qryrpt" & the report's identifier), which the command then reads; nullopt when it cannot be.
std::optional<std::string> saveStatement(const DataEnvironmentEnv& env, const std::string& reportName,
                                         const std::string& sql) {
    if (!env.workDb) return std::nullopt;
    const std::string base = "qryrpt" + engine::MakeIdentifier(reportName);
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? base : base + std::to_string(n);
        if (auto existing = env.workDb->QueryDefs(name)) {
            if (existing->SQL == sql) return name;
            continue;
        }
        if (env.workDb->CreateQueryDef(name, sql)) {
            warn(env, reportName,
                 "the record source is too long for the Data Environment; it is saved as the query " + name);
            return name;
        }
    }
    return std::nullopt;
}

std::string directionOf(bool descending) {
    return descending ? " DESC" : " ASC";
}

// The text of grouping level k (from 0): one row per group, its keys and the first row's values
// of the fields its sections show.
std::string GroupingText(const ReportSource& src, const std::vector<GroupingLevel>& levels, std::size_t k) {
    const GroupingLevel& g = levels[k];
    std::string select, groupBy, orderBy;
    for (const GroupKey& key : g.Keys) {
        select += (select.empty() ? "" : ", ") + bracketed(key.Name);
        groupBy += (groupBy.empty() ? "" : ", ") + bracketed(key.Name);
        orderBy += (orderBy.empty() ? "" : ", ") + bracketed(key.Name) + directionOf(key.Descending);
    }
    for (const auto& f : g.Firsts) select += ", First(" + bracketed(f.Source) + ") As " + bracketed(f.Name);
    return Quoted("Select " + select + " From " + SourceClause(src) + " Group By " + groupBy + " Order By " +
                  orderBy);
}

struct CommandBlock {
    std::string name;
    std::string text;  // quoted
    bool textCommand = true;
    std::string parent;                  // the parent command, empty for a top command
    std::vector<std::string> relations;  // fields shared with the parent
    std::vector<std::pair<std::string, const dao::Field*>> fields;  // name, type (nullptr: unknown)
};

void commandBlock(std::string& text, const CommandBlock& c, int number, int& dispatch) {
    Line(text, "BeginProperty Recordset", std::to_string(number));
    Line(text, "CommandName = ", Quoted(c.name));
    Line(text, "CommDispId = " + std::to_string(1000 + dispatch));
    dispatch += 2;
    Line(text, "RsDispId = " + std::to_string(1000 + dispatch));
    dispatch += 2;
    Line(text, "CommandText = ", c.text);
    Line(text, c.textCommand ? "CommandType = 1" : "CommandType = 2");
    Line(text, "ActiveConnectionName = \"Connection1\"");
    if (!c.parent.empty()) {
        Line(text, "RelateToParent = -1");
        Line(text, "ParentCommandName = ", Quoted(c.parent));
    }
    Line(text, "IsRSReturning = -1");
    Line(text, "NumFields = ", std::to_string(c.fields.size()));
    for (std::size_t j = 0; j < c.fields.size(); ++j)
        fieldBlock(text, "Field", static_cast<int>(j + 1), c.fields[j].first, c.fields[j].second);
    Line(text, "NumGroups = 0");
    Line(text, "ParamCount = 0");
    Line(text, "RelationCount = ", std::to_string(c.relations.size()));
    for (std::size_t j = 0; j < c.relations.size(); ++j) {
        Line(text, "BeginProperty Relation" + std::to_string(j + 1));
        Line(text, "ParentField = ", Quoted(c.relations[j]));
        Line(text, "ChildField = ", Quoted(c.relations[j]));
        Line(text, "ParentType = 0");
        Line(text, "ChildType = 0");
        Line(text, "EndProperty");
    }
    Line(text, "AggregateCount = 0");
    Line(text, "EndProperty");
}

// The recordset blocks of one report: for a grouped report one per grouping level, outermost
// first, each the child of the one before, then the report's own command innermost; else the
// report's command alone. The number of blocks written (none without a record source).
int recordsetBlocks(const DataEnvironmentEnv& env, std::string& text, const std::string& reportName,
                    const platform::access::Form& report, int number, int& dispatch) {
    ReportSource src = ReadReportSource(report);
    if (src.RecordSource.empty()) return 0;
    std::string command = env.commands ? env.commands->commandName(reportName) : std::string();
    if (command.empty()) command = BaseCommandName(reportName, src);

    std::vector<dao::Field> fields;
    std::optional<std::vector<std::string>> names;
    if (env.workDb) {
        auto found = RecordSourceFields(*env.workDb, src);
        if (found) {
            fields = std::move(*found);
            names = KnownFieldNames(fields);
        } else {
            warn(env, reportName,
                 (src.isStatement() ? std::string("fields of the record source's statement")
                                    : "fields of the record source " + src.RecordSource) +
                     " not listed: " + found.error().description);
        }
    }
    if (names)
        for (const std::string& field : DropLevelsOnMissingFields(src, *names))
            warn(env, reportName,
                 "the sorting and grouping level on " + field +
                     " is left out of the Data Environment: the record source has no such field");
    const ReportSource original = src;  // the fields are those the record source returns
    const std::vector<GroupingLevel> levels =
        ReportGroupingLevels(report, original, command, names ? &*names : nullptr);
    // A statement that makes a command too long for its line (the detail's or a grouping
    // level's, which selects the level's keys from it) is read through a saved query.
    auto longest = [&src, &levels] {
        std::size_t n = CommandText(src).size();
        for (std::size_t k = 0; k < levels.size(); ++k) n = std::max(n, GroupingText(src, levels, k).size());
        return n;
    };
    if (src.isStatement() && longest() > kMaxCommandText)
        if (auto query = saveStatement(env, reportName, src.RecordSource)) src.RecordSource = *query;
    const std::string commandText = CommandText(src);
    auto typeOf = [&fields](const std::string& name) -> const dao::Field* {
        for (const auto& f : fields)
            if (vb::equalsNoCase(f.Name, name)) return &f;
        return nullptr;
    };

    std::vector<CommandBlock> blocks;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        CommandBlock b;
        b.name = levels[k].Command;
        b.text = GroupingText(src, levels, k);
        if (k > 0) {
            b.parent = levels[k - 1].Command;
            b.relations = levels[k - 1].keyNames();
        }
        for (const auto& key : levels[k].Keys) b.fields.emplace_back(key.Name, typeOf(key.Name));
        for (const auto& f : levels[k].Firsts) b.fields.emplace_back(f.Name, typeOf(f.Source));
        blocks.push_back(std::move(b));
    }
    CommandBlock detail;
    detail.name = command;
    detail.text = commandText;
    detail.textCommand = src.isStatement() || !src.Levels.empty();
    if (!levels.empty()) {
        detail.parent = levels.back().Command;
        detail.relations = levels.back().keyNames();
    }
    for (const auto& f : fields) detail.fields.emplace_back(f.Name, &f);
    blocks.push_back(std::move(detail));
    for (const CommandBlock& b : blocks) commandBlock(text, b, number++, dispatch);
    return static_cast<int>(blocks.size());
}

}  // namespace

std::string WriteDEFieldType(const dao::Field& field) {
    const char* precision = "0";
    std::string size;
    const char* type = "200";
    switch (field.Type) {
        case dao::dbBoolean:
            size = "2", type = "11";
            break;
        case dao::dbByte:
            precision = "3", size = "1", type = "17";
            break;
        case dao::dbInteger:
            precision = "5", size = "2", type = "2";
            break;
        case dao::dbLong:
            precision = "10", size = "4", type = "3";
            break;
        case dao::dbCurrency:
            precision = "19", size = "8", type = "6";
            break;
        case dao::dbSingle:
            precision = "7", size = "4", type = "4";
            break;
        case dao::dbDouble:
            precision = "16", size = "8", type = "5";
            break;
        case dao::dbDate:
            size = "8", type = "7";
            break;
        case dao::dbLongBinary:
            size = "1073741824", type = "205";
            break;
        case dao::dbMemo:
            size = "1073741824", type = "201";
            break;
        case dao::dbGUID:
            size = "16", type = "72";
            break;
        default:
            size = std::to_string(field.Size);
            break;
    }
    return std::string("\r\nPrecision = ") + precision + "\r\nSize = " + size + "\r\nType = " + type;
}

std::string DataEnvironmentText(const DataEnvironmentEnv& env) {
    std::string text = "VERSION 5.00";
    for (const char* l :
         {"Begin {C0E45035-5775-11D0-B388-00A0C9055D8E} rptEnvironment", "ClientHeight = 8595",
          "ClientLeft = 0", "ClientTop = 0", "ClientWidth = 10065", "_ExtentX = 17754", "_ExtentY = 15161",
          "FolderFlags = 1", "TypeLibGuid = \"{B2ECC8D9-48E1-11D2-B7DF-0060974FBBC9}\"",
          "TypeInfoGuid = \"{B2ECC8DA-48E1-11D2-B7DF-0060974FBBC9}\"", "TypeInfoCookie = 0", "Version = 4",
          "NumConnections = 1", "BeginProperty Connection1", "ConnectionName = \"Connection1\"",
          "ConnDispId = 1001", "SourceOfData = 3"})
        Line(text, l);
    Line(text, "ConnectionSource= ", Quoted(OneLine(env.AdoConnectString)));
    for (const char* l : {"Expanded = -1", "QuoteChar = 96", "SeparatorChar = 46", "EndProperty"})
        Line(text, l);

    std::string blocks;
    int count = 0;
    int dispatch = 2;
    if (env.app) {
        auto& doCmd = env.app->doCmd();
        for (const std::string& name : env.ReportNames) {
            if (name.empty()) continue;
            if (!doCmd.openReport(name, platform::access::view::Design)) {
                warn(env, name, "report not in the Data Environment: it cannot be opened");
                continue;
            }
            if (auto report = env.app->reports(name))
                count += recordsetBlocks(env, blocks, name, **report, count + 1, dispatch);
            (void)doCmd.close(platform::access::obj::Report, name, platform::access::save::No);
        }
        doCmd.echo(true);
    }
    Line(text, "NumRecordsets = ", std::to_string(count));
    text += blocks;
    for (const char* l : {"End", "Attribute VB_Name = \"rptEnvironment\"",
                          "Attribute VB_GlobalNameSpace = False", "Attribute VB_Creatable = True",
                          "Attribute VB_PredeclaredId = True", "Attribute VB_Exposed = False"})
        Line(text, l);
    if (auto beside = engine::ConnectAtAppPath(OneLine(env.AdoConnectString), env.DatabaseBesideProject)) {
        Line(text, "Private Sub DataEnvironment_Initialize()");
        Line(text, "    Connection1.ConnectionString = ", *beside);
        Line(text, "End Sub");
    }
    return text;
}

vb::Status WriteDataEnvironment(const DataEnvironmentEnv& env) {
    if (!env.fs) return vb::makeError(vb::err::PathNotFound, "no file system");
    const std::string text = DataEnvironmentText(env);
    const std::string path = env.OutputFolder + "rptEnvironment.dsr";
    // Indented before it is written: the file is written once, replacing an earlier one whole
    // (a failed write leaves the earlier designer, which the earlier project lists).
    platform::lineedit::IndentedText indented;
    platform::lineedit::SilentIndentText(text + "\r\n", indented);
    return env.fs->writeAll(path, indented.text);
}

}  // namespace reports
