#include "engine/ConversionLog.h"

#include <functional>
#include <memory>

#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/HostUi.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace engine {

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
    if (session.diagnostics) {
        // Named where the file is on this machine.
        std::string file = LogDbPath(session.AddinFolder);
        if (session.fs)
            if (auto h = session.fs->hostPath(file)) file = h->string();
        session.diagnostics->warning(file, 0, std::string(what) + " could not be written: " + e.description);
    }
    NoteLogDbFailure(session, std::string(what) + " could not be written: " + e.description, e.number);
}

void appendRow(ConversionSession& session, const char* table,
               const std::function<void(Recordset&, Steps&)>& setFields) {
    if (!EnsureLogDb(session)) return;
    auto rs = session.LogDb->OpenRecordset(table, dao::dbOpenDynaset, dao::dbAppendOnly);
    if (!rs) return reportFailure(session, table, rs.error());
    Steps step;
    step((*rs)->AddNew());
    if (step.ok()) setFields(**rs, step);
    step((*rs)->Update());
    (*rs)->Close();
    if (!step.ok()) reportFailure(session, table, step.error);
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
    // with the rows of the other modules either.
    auto opened = appendOnly ? session.LogDb->OpenRecordset("tblStats", dao::dbOpenDynaset, dao::dbAppendOnly)
                             : session.LogDb->OpenRecordset("SELECT * FROM tblStats WHERE ModuleName = '" +
                                                                vb::Replace(ModuleName, "'", "''") + "'",
                                                            dao::dbOpenDynaset);
    if (!opened) {
        step.error = opened.error();
    } else {
        Recordset& rs = **opened;
        // The name is compared as a value, not pasted into a criterion, so a name with quotes
        // is found too.
        if (appendOnly) {
            step(rs.AddNew());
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
        rs.Close();
    }
    if (step.ok()) {
        session.run.StatsWritten.insert(key);
        return;
    }
    reportFailure(session, "tblStats", step.error);
    if (session.ui) {
        platform::ui::MessageBox box;
        box.text = session.LogDb->Name() + "\r\n" + std::to_string(step.error.number) + "\t" +
                   step.error.description + "\r\n" + dao::DefaultDBEngine().Errors().firstDescription();
        box.title = "Portavex";
        box.kind = platform::ui::MsgKind::Information;
        box.buttons = platform::ui::MsgButtons::Ok;
        session.ui->message(box);
    }
}

}  // namespace engine
