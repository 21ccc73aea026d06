/*
 * Finds the name of a row source's column and decides whether a list or combo box fits a standard
 * control. GetSourceFieldName asks the database, through a temporary saved query for SQL and by
 * name for a query or table. IsKeyedList first copies the control's properties into a ListShape,
 * errors included, and then judges that copy alone. Most failures give an empty name or false; an
 * unreadable ColumnCount is passed back as an error.
 */
#include "engine/RowSourceLookup.h"

#include "engine/TextHelpers.h"
#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace engine {

namespace dao = platform::dao;

std::string GetSourceFieldName(dao::Database& WorkDb, const std::string& Source, std::int16_t Index,
                               vb::DiagnosticSink* diagnostics, const RowSourcePlace& place) {
    const bool isSql = dao::isSelectStatement(Source);
    // Starts as an error, so a path that never reaches a field returns "".
    vb::Result<dao::Field> field = vb::Error{dao::errc::ItemNotFound, ""};
    if (isSql) {
        auto q = WorkDb.CreateQueryDef(kTempQueryName, Source);
        if (!q && q.errorNumber() == dao::errc::ObjectExists) {
            (void)WorkDb.DeleteQueryDef(kTempQueryName);  // left over from an earlier failure
            q = WorkDb.CreateQueryDef(kTempQueryName, Source);
        }
        // The field has to be taken before the temporary query is deleted below.
        if (q) field = q->field(Index);
        // An Index past the last field gives no warning, since the query itself was readable.
        if (!q || !q->fieldsKnown()) {
            if (diagnostics)
                diagnostics->warning(place.file, 0,
                                     place.subject + "the row source \"" + Source + "\" cannot be read: " +
                                         (q ? q->FieldsError.description : q.error().description));
        }
        (void)WorkDb.DeleteQueryDef(kTempQueryName);
    } else {
        auto q = WorkDb.QueryDefs(Source);
        if (q) {
            field = q->field(Index);
            if (!q->fieldsKnown() && diagnostics)
                diagnostics->warning(place.file, 0,
                                     place.subject + "the query \"" + Source +
                                         "\" cannot be read: " + q->FieldsError.description);
        } else if (q.errorNumber() == dao::errc::ItemNotFound) {
            if (auto t = WorkDb.TableDefs(Source)) field = t->field(Index);
        }
    }
    return field ? field->Name : std::string();
}

vb::Result<bool> IsKeyedList(const platform::access::Control& control) {
    ListShape shape;
    auto type = control.prop("ControlType");
    // A ControlType that cannot be read leaves IsComboBox false.
    shape.IsComboBox = type && vb::CLng(*type).value_or(0) == platform::access::ctl::ComboBox;
    shape.ColumnCount = control.prop("ColumnCount");
    shape.ControlSource = control.prop("ControlSource");
    shape.RowSourceType = control.prop("RowSourceType");
    shape.ColumnWidths = control.prop("ColumnWidths");
    shape.BoundColumn = control.prop("BoundColumn");
    return IsKeyedList(shape);
}

namespace {

// A failed read, Null and Empty all become "", so the tests below need only one check.
std::string textOf(const vb::Result<vb::Variant>& v) {
    if (!v || v->isNull() || v->isEmpty()) return {};
    return vb::textOf(*v);
}

}  // namespace

// With ColumnCount 2, ControlSource "CustomerID", a "Table/Query" source and ColumnWidths
// "0;2880", a combo box passes for BoundColumn 1 (width 0) and fails for 2 (width 2880).
bool IsKeyedDataCombo(const ListShape& shape) {
    if (!shape.IsComboBox || !shape.ColumnCount) return false;
    auto n = vb::CInt(*shape.ColumnCount);
    if (!n || *n != 2) return false;
    const std::string source = textOf(shape.ControlSource);
    // A leading "=" marks an expression, which is not bound to a field.
    if (source.empty() || source[0] == '=') return false;
    if (!vb::equalsNoCase(textOf(shape.RowSourceType), "Table/Query")) return false;
    if (!shape.BoundColumn) return false;
    auto bound = vb::CInt(*shape.BoundColumn);
    // Columns count from 1 here, so 0 names no column and has no width to test.
    if (!bound || *bound < 1 || *bound > 2) return false;
    const std::string width = GetPiece(textOf(shape.ColumnWidths), *bound, ";");
    if (width.empty()) return false;  // no width of its own: shown at the default width
    auto w = vb::CDbl(vb::Variant(width));
    return w && *w == 0;
}

vb::Result<bool> IsKeyedList(const ListShape& shape) {
    if (!shape.ColumnCount) return shape.ColumnCount.error();
    auto n = vb::CInt(*shape.ColumnCount);
    if (!n) return n.error();
    // Reached with 2 or more columns, of which only the two-column combo box can still pass.
    return *n <= 1 || IsKeyedDataCombo(shape);
}

}  // namespace engine
