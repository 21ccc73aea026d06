#include "engine/RowSourceLookup.h"

#include "platform/access/AccessObjects.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"

namespace engine {

namespace dao = platform::dao;

std::string GetSourceFieldName(dao::Database& WorkDb, const std::string& Source, std::int16_t Index,
                               vb::DiagnosticSink* diagnostics) {
    const bool isSql = dao::isSelectStatement(Source);
    vb::Result<dao::Field> field = vb::Error{dao::errc::ItemNotFound, ""};
    if (isSql) {
        auto q = WorkDb.CreateQueryDef(kTempQueryName, Source);
        if (!q && q.errorNumber() == dao::errc::ObjectExists) {
            (void)WorkDb.DeleteQueryDef(kTempQueryName);  // left over from an earlier failure
            q = WorkDb.CreateQueryDef(kTempQueryName, Source);
        }
        if (q) field = q->field(Index);
        if (!q || !q->fieldsKnown()) {
            if (diagnostics)
                diagnostics->warning("", 0, "the row source \"" + Source + "\" cannot be read: " +
                                                (q ? q->FieldsError.description : q.error().description));
        }
        (void)WorkDb.DeleteQueryDef(kTempQueryName);
    } else {
        auto q = WorkDb.QueryDefs(Source);
        if (q) {
            field = q->field(Index);
            if (!q->fieldsKnown() && diagnostics)
                diagnostics->warning("", 0, "the query \"" + Source + "\" cannot be read: " + q->FieldsError.description);
        } else if (q.errorNumber() == dao::errc::ItemNotFound) {
            if (auto t = WorkDb.TableDefs(Source)) field = t->field(Index);
        }
    }
    return field ? field->Name : std::string();
}

std::string GetSourceFieldName(ConversionSession& session, const std::string& Source, std::int16_t Index) {
    if (!session.WorkDb) return {};
    return GetSourceFieldName(*session.WorkDb, Source, Index, session.diagnostics);
}

vb::Result<bool> IsKeyedList(const platform::access::Control& control) { return IsKeyedList(control.prop("ColumnCount")); }

vb::Result<bool> IsKeyedList(const vb::Result<vb::Variant>& ColumnCount) {
    if (!ColumnCount) return ColumnCount.error();
    auto n = vb::CInt(*ColumnCount);
    if (!n) return n.error();
    return *n <= 1;
}

}  // namespace engine
