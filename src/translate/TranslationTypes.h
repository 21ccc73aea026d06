// What the code translator hands to the conversion log, and the options it reads.
#pragma once

#include <string>
#include <vector>

#include "engine/CodeKind.h"

namespace translate {

// The kind of code text being translated.
using engine::CodeKind;

// One row of tblReportOutput: a line not translated (marking A) or translated with doubt (B).
struct ReportRow {
    std::string ModuleName;
    int ReasonID = 0;
    std::string CodeLine;
    long LineNumber = 0;
    std::string TranslatedLine;
    std::string Routine;
    // A line of an inlined subform's code: that form's module name and the line as its Access
    // code holds it (ModuleName, CodeLine and LineNumber stay the host form's row).
    std::string AccessModule;
    std::string AccessText;
    bool operator==(const ReportRow&) const = default;
};

// One row of tblLog written by the translator (ErrorID 6: a report procedure not kept).
struct LogEntry {
    int ErrorID = 0;
    std::string Report;
    std::string Location;
    bool operator==(const LogEntry&) const = default;
};

// The statistics row of one translated module (tblStats).
struct ModuleStats {
    std::string ModuleName;
    long TotalLines = 0;
    long CommentLines = 0;
    long LinesNotTranslated = 0;
    long LinesPotentiallyConverted = 0;
    long BlankLines = 0;
    long SubCount = 0;
    long ProcCount = 0;
    long CtlCount = 0;
    long CtlsPartiallyConverted = 0;
    long CodeLines = 0;
    bool operator==(const ModuleStats&) const = default;
};

// Where the translator's rows go. The conversion run connects this to the log database.
class TranslationLog {
public:
    virtual ~TranslationLog() = default;
    virtual void AddReportOutput(const ReportRow& row) = 0;
    virtual void AddLogEntry(const LogEntry& entry) = 0;
    virtual void WriteModuleStats(const ModuleStats& stats) = 0;
};

// Keeps every row in memory (tests, benchmarks, and text-only translation).
class RecordingTranslationLog : public TranslationLog {
public:
    void AddReportOutput(const ReportRow& row) override { reportRows.push_back(row); }
    void AddLogEntry(const LogEntry& entry) override { logEntries.push_back(entry); }
    void WriteModuleStats(const ModuleStats& stats) override { stats_.push_back(stats); }
    const std::vector<ModuleStats>& statsRows() const { return stats_; }

    std::vector<ReportRow> reportRows;
    std::vector<LogEntry> logEntries;

private:
    std::vector<ModuleStats> stats_;
};

// The form properties a form's code uses (Me.OpenArgs, Me.Filter, ...), as the rules find them:
// the run gives the form their property procedures.
struct FormPropertyFlags {
    bool UsesOpenArgs = false;
    bool UsesFilter = false;
    bool UsesFilterOn = false;
    bool UsesOrderBy = false;
    bool UsesOrderByOn = false;
    bool operator==(const FormPropertyFlags&) const = default;
};

// The conversion options and source facts the rule groups read.
struct TranslationOptions {
    bool UseADO = false;        // DataErr As Long in a form's Error function
    bool IsADP = false;         // the source is an Access data project: "db" declarations stay
    bool ListBoxBound = false;  // bound list boxes: requeries refresh their data controls
    bool IsMDI = false;         // the MDI variant of SysCmdVB
    // Where the converted project opens its database: beside the project (relative paths), else
    // in DatabaseFolder; DatabaseFile is the database file's name (CurrentProject.Path and .Name).
    bool RelativePaths = true;
    std::string DatabaseFolder;
    std::string DatabaseFile;
};

}  // namespace translate
