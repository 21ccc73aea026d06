// The conversion log: rows of the log database that the analysis reports are printed from.
// AddReportOutput records an untranslated or doubtful code line, WriteModuleStats the counts of
// one converted module or form, AddLogEntry a part of a report that was not carried over.
//
// Each writer opens LogDb when it is not open and writes nothing when that fails. Texts longer
// than their field are cut to the field's size, so the row is kept.
#pragma once

#include <cstdint>
#include <string>

#include "run/CompanionDatabases.h"

namespace run {

void AddReportOutput(ConversionSession& session, const std::string& ModuleName, std::int32_t ReasonID,
                     const std::string& CodeLine, std::int32_t LineNumber, const std::string& TranslatedLine,
                     const std::string& Routine);

// Counts of one module or form; a zero count leaves the stored value as it was.
struct ModuleStats {
    std::int32_t TotalLines = 0;
    std::int32_t CommentLines = 0;
    std::int32_t LinesNotTranslated = 0;
    std::int32_t LinesPotentiallyConverted = 0;
    std::int32_t BlankLines = 0;
    std::int32_t SubCount = 0;
    std::int32_t ProcCount = 0;
    std::int32_t CtlCount = 0;
    std::int32_t CtlsPartiallyConverted = 0;
    std::int32_t CodeLines = 0;
};

// Adds or updates the tblStats row of ModuleName. On a failure it shows a message box (OK)
// with the log database's path, the error number and text, and the engine's first error.
void WriteModuleStats(ConversionSession& session, const std::string& ModuleName, const ModuleStats& stats);

// One tblLog row; ControlDeleted says the control was left out of the report's designer.
void AddLogEntry(ConversionSession& session, std::int16_t ErrorID, const std::string& Report,
                 const std::string& Location, bool ControlDeleted = false);

// The log rows of the objects of a pass reach the log database in transactions of a few dozen
// objects each, not one commit per row: one of these lives while an object converts and begins the
// transaction when none is open (the log database open), so the object's rows (the log tables
// and the form layout's field rows) join it; after every kObjectsPerLogCommit objects, at the end
// of each pass and of the run, CommitLogRows commits it. A row that fails is reported at once;
// a commit that fails after rows that did not is reported as the log's.
inline constexpr int kObjectsPerLogCommit = 32;
class ObjectLogRows {
public:
    explicit ObjectLogRows(ConversionSession& session);
    ObjectLogRows(const ObjectLogRows&) = delete;
    ObjectLogRows& operator=(const ObjectLogRows&) = delete;
    ~ObjectLogRows();

private:
    ConversionSession& session_;
};
void CommitLogRows(ConversionSession& session);

}  // namespace run
