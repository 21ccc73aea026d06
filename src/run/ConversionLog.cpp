#include "run/ConversionLog.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/HostUi.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace run {

using platform::dao::Recordset;
namespace dao = platform::dao;

namespace {

// The text as the field can hold it: cut to the size of a text field.
vb::Variant fitted(const Recordset& rs, const char* field, const std::string& text) {
    for (const dao::Field& f : rs.Fields()) {
        if (dao::sameName(f.Name, field)) {
            if (f.Type == dao::dbText && f.Size > 0 && static_cast<std::int32_t>(text.size()) > f.Size)
                return vb::Variant(text.substr(0, static_cast<std::size_t>(f.Size)));
            break;
        }
    }
    return vb::Variant(text);
}

// Runs the steps of one writer, stopping at the first failure.
struct Steps {
    vb::Error error;
    bool ok() const { return error.number == 0; }
    void operator()(const vb::Status& s) {
        if (ok() && !s) error = s.error();
    }
};

void reportFailure(ConversionSession& session, const char* what, const vb::Error& e) {
    ++session.run.LogRowFailures;
    if (session.diagnostics) {
        // Named where the file is on this machine.
        std::string file = LogDbPath(session.AddinFolder);
        if (session.fs)
            if (auto h = session.fs->hostPath(file)) file = h->string();
        session.diagnostics->warning(file, 0, std::string(what) + " could not be written: " + e.description);
    }
    NoteLogDbFailure(session, std::string(what) + " could not be written: " + e.description, e.number);
}

// The failure of a log row, shown to the user once a run, on one line, with the log database's
// path on this machine.
void showLogFailure(ConversionSession& session, std::string file, const vb::Error& error) {
    if (!session.ui || session.run.StatsFailureShown) return;
    session.run.StatsFailureShown = true;
    if (session.fs)
        if (auto h = session.fs->hostPath(file)) file = h->string();
    platform::ui::MessageBox box;
    box.text = file + ": " + std::to_string(error.number) + " " + error.description;
    box.title = "Portavex";
    box.kind = platform::ui::MsgKind::Information;
    box.buttons = platform::ui::MsgButtons::Ok;
    session.ui->message(box);
}

// The table's append-only recordset, opened at its first row and kept for the run, so each row
// costs only its own insert (committed on its own, or with its objects' rows: see ObjectLogRows).
// Opened anew when the log database was; null, with the reason in error, when it cannot be opened.
Recordset* appender(ConversionSession& session, const char* table, vb::Error& error) {
    RunState& run = session.run;
    if (run.LogAppendersDb.lock() != session.LogDb) {
        run.LogAppenders.clear();
        run.LogAppendersDb = session.LogDb;
    }
    if (auto kept = run.LogAppenders.find(table); kept != run.LogAppenders.end()) return kept->second.get();
    auto rs = session.LogDb->OpenRecordset(table, dao::dbOpenDynaset, dao::dbAppendOnly);
    if (!rs) {
        error = rs.error();
        return nullptr;
    }
    return run.LogAppenders.emplace(table, std::move(*rs)).first->second.get();
}

// After a failed row the table's recordset is closed, and the next row opens it again.
void dropAppender(ConversionSession& session, const char* table) {
    if (auto kept = session.run.LogAppenders.find(table); kept != session.run.LogAppenders.end()) {
        kept->second->Close();
        session.run.LogAppenders.erase(kept);
    }
}

// The row the run's recordset of tblStats appended last, made its current row, when it holds
// exactly this module name; null otherwise. A module written twice in a row (a form's control
// counts, then its code's) reaches its row here instead of searching the table. The run's first
// row of a name is the only row a search by that name finds (a name written before is never
// appended again), so both reach the same row.
Recordset* lastAppendedStatsRow(ConversionSession& session, const std::string& ModuleName) {
    RunState& run = session.run;
    if (!run.StatsEmptied || run.LogAppendersDb.lock() != session.LogDb) return nullptr;
    const auto kept = run.LogAppenders.find("tblStats");
    if (kept == run.LogAppenders.end()) return nullptr;
    Recordset& rs = *kept->second;
    // The recordset shows only the rows it appended.
    if (!rs.MoveLast()) return nullptr;
    const auto name = rs.Value("ModuleName");
    if (!name || !name->isString() || name->str() != ModuleName) return nullptr;
    return &rs;
}

void appendRow(ConversionSession& session, const char* table,
               const std::function<void(Recordset&, Steps&)>& setFields) {
    if (!EnsureLogDb(session)) return;
    Steps step;
    Recordset* rs = appender(session, table, step.error);
    if (!rs) return reportFailure(session, table, step.error);
    step(rs->AddNew());
    if (step.ok()) setFields(*rs, step);
    step(rs->Update());
    if (step.ok()) return;
    dropAppender(session, table);
    reportFailure(session, table, step.error);
}

}  // namespace

void AddReportOutput(ConversionSession& session, const std::string& ModuleName, std::int32_t ReasonID,
                     const std::string& CodeLine, std::int32_t LineNumber, const std::string& TranslatedLine,
                     const std::string& Routine) {
    appendRow(session, "tblReportOutput", [&](Recordset& rs, Steps& step) {
        step(rs.SetValue("ModuleName", fitted(rs, "ModuleName", ModuleName)));
        step(rs.SetValue("ReasonID", vb::Variant::lng(ReasonID)));
        step(rs.SetValue("CodeLine", fitted(rs, "CodeLine", CodeLine)));
        step(rs.SetValue("LineNumber", vb::Variant::lng(LineNumber)));
        step(rs.SetValue("TranslatedLine", fitted(rs, "TranslatedLine", TranslatedLine)));
        step(rs.SetValue("Routine", fitted(rs, "Routine", Routine)));
    });
}

void AddLogEntry(ConversionSession& session, std::int16_t ErrorID, const std::string& Report,
                 const std::string& Location, bool ControlDeleted) {
    appendRow(session, "tblLog", [&](Recordset& rs, Steps& step) {
        step(rs.SetValue("ErrorID", vb::Variant(ErrorID)));
        step(rs.SetValue("Report", fitted(rs, "Report", Report)));
        step(rs.SetValue("Location", fitted(rs, "Location", Location)));
        step(rs.SetValue("ControlDeleted", vb::Variant(ControlDeleted)));
    });
}

void WriteModuleStats(ConversionSession& session, const std::string& ModuleName, const ModuleStats& stats) {
    if (!EnsureLogDb(session)) return;
    Steps step;
    // In a run that emptied the table, a name not written yet has no row: append it without
    // reading the table, so each module costs the same however many came before.
    const std::string key = vb::LCase(ModuleName);
    const bool appendOnly = session.run.StatsEmptied && session.run.StatsWritten.count(key) == 0;
    // A name written before is looked up among its own rows only, so the cost does not grow
    // with the rows of the other modules either. Appended rows go through the table's recordset
    // kept for the run (see appender).
    std::unique_ptr<Recordset> searched;
    Recordset* opened = nullptr;
    Recordset* lastRow = appendOnly ? nullptr : lastAppendedStatsRow(session, ModuleName);
    if (appendOnly) {
        opened = appender(session, "tblStats", step.error);
    } else if (lastRow) {
        opened = lastRow;
    } else if (auto rs = session.LogDb->OpenRecordset(
                   "SELECT * FROM tblStats WHERE ModuleName = '" + vb::Replace(ModuleName, "'", "''") + "'",
                   dao::dbOpenDynaset)) {
        searched = std::move(*rs);
        opened = searched.get();
    } else {
        step.error = rs.error();
    }
    if (opened) {
        Recordset& rs = *opened;
        // The name is compared as a value, not pasted into a criterion, so a name with quotes
        // is found too.
        if (appendOnly) {
            step(rs.AddNew());
        } else if (lastRow) {
            step(rs.Edit());
        } else {
            step(rs.FindFirst("ModuleName", vb::Variant(ModuleName)));
            if (step.ok()) step(rs.NoMatch() ? rs.AddNew() : rs.Edit());
        }
        if (step.ok()) {
            step(rs.SetValue("ModuleName", fitted(rs, "ModuleName", ModuleName)));
            const std::pair<const char*, std::int32_t> counts[] = {
                {"TotalLines", stats.TotalLines},
                {"CommentLines", stats.CommentLines},
                {"LinesNotTranslated", stats.LinesNotTranslated},
                {"LinesPotentiallyConverted", stats.LinesPotentiallyConverted},
                {"BlankLines", stats.BlankLines},
                {"SubCount", stats.SubCount},
                {"ProcCount", stats.ProcCount},
                {"CtlCount", stats.CtlCount},
                {"CtlsPartiallyConverted", stats.CtlsPartiallyConverted},
                {"CodeLines", stats.CodeLines},
            };
            for (const auto& [field, value] : counts)
                if (value != 0) step(rs.SetValue(field, vb::Variant::lng(value)));
            step(rs.Update());
            if (!step.ok()) (void)rs.CancelUpdate();
        }
        if (searched)
            rs.Close();
        else if (!step.ok())
            dropAppender(session, "tblStats");
    }
    if (step.ok()) {
        session.run.StatsWritten.insert(key);
        return;
    }
    reportFailure(session, "tblStats", step.error);
    // Shown once a run, on one line: a full disk fails every module's row alike.
    showLogFailure(session, session.LogDb->Name(), step.error);
}

ObjectLogRows::ObjectLogRows(ConversionSession& session) : session_(session) {
    RunState& run = session.run;
    if (run.LogTransactionDb.lock() || !session.LogDb || !session.LogDb->IsOpen()) return;
    if (!session.LogDb->BeginTrans()) return;
    run.LogTransactionDb = session.LogDb;
    run.LogFailuresBeforeTransaction = run.LogRowFailures;
    run.ObjectsInLogTransaction = 0;
}

ObjectLogRows::~ObjectLogRows() {
    if (++session_.run.ObjectsInLogTransaction >= kObjectsPerLogCommit) CommitLogRows(session_);
}

void CommitLogRows(ConversionSession& session) {
    RunState& run = session.run;
    std::shared_ptr<dao::Database> db = run.LogTransactionDb.lock();
    run.LogTransactionDb.reset();
    run.ObjectsInLogTransaction = 0;
    if (!db || !db->IsOpen()) return;
    // After a failed row the engine may have ended the transaction itself: that failure is
    // reported already.
    if (auto st = db->CommitTrans(); !st && run.LogRowFailures == run.LogFailuresBeforeTransaction) {
        reportFailure(session, "the log", st.error());
        showLogFailure(session, db->Name(), st.error());
    }
}

}  // namespace run
