// Row-source look-ups for the list and combo writers: the name of a column of a row source (an
// SQL statement, a saved query or a table of the working copy), and whether a list fits the
// standard list control.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dao/Dao.h"
#include "vb/Diagnostics.h"
#include "vb/Result.h"

namespace platform::access {
class Control;
}

namespace engine {

// The temporary saved query an SQL row source is looked up through.
inline constexpr const char* kTempQueryName = "zelkoPORTA";

// The name of field Index (0-based) of the row source, or "" when the row source is neither
// readable SQL, nor a saved query, nor a table, or Index is past the last field. A row source is
// SQL when its first seven characters are "select " without regard to case. The temporary query
// is gone afterwards; one left over by an earlier failure is replaced rather than failing the
// call. A row source that cannot be read is reported to `diagnostics`.
// `place` names, in the warning, the file (the form) and what the row source belongs to
// ("list \"cboCustomer\": ").
struct RowSourcePlace {
    std::string file;
    std::string subject;
};
std::string GetSourceFieldName(platform::dao::Database& WorkDb, const std::string& Source, std::int16_t Index,
                               vb::DiagnosticSink* diagnostics = nullptr, const RowSourcePlace& place = {});

// What decides whether a list or combo box fits a standard control: its properties as read (or
// the error each read gave).
struct ListShape {
    bool IsComboBox = false;
    vb::Result<vb::Variant> ColumnCount = vb::Variant();
    vb::Result<vb::Variant> ControlSource = vb::Variant();
    vb::Result<vb::Variant> RowSourceType = vb::Variant();
    vb::Result<vb::Variant> ColumnWidths = vb::Variant();
    vb::Result<vb::Variant> BoundColumn = vb::Variant();
};

// True when the list or combo box fits a standard control: one with at most one column
// (ColumnCount 0 or 1), or a combo box of two columns bound to a field, filled from a table or
// query, whose bound column is hidden (width 0) - the data-bound combo that shows the other
// column and stores the key. Fails when its ColumnCount cannot be read as a number.
vb::Result<bool> IsKeyedList(const platform::access::Control& control);
vb::Result<bool> IsKeyedList(const ListShape& shape);
// The two-column combo box that IsKeyedList accepts.
bool IsKeyedDataCombo(const ListShape& shape);

}  // namespace engine
