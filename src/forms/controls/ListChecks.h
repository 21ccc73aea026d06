// What the list and combo writers share about a control's rows and columns. The checks change
// nothing that is written; each reports an oddity of the Access design to the diagnostics, so
// that a block written from doubtful settings is not passed over in silence. A report names the
// list by its Access name, or by the name it was given (`out.Name`) when that cannot be read.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"

namespace forms::controls {

// Highest ColumnCount Access allows.
inline constexpr int MaxListColumns = 255;

// The control's ColumnCount as the number of columns to write: 0 when it cannot be read,
// and kept within 0 to 255. A count that cannot be read, is below 1 or above 255 is reported.
int ListColumnCount(forms::base::LayoutContext& ctx, const forms::base::ControlInput& in,
                    const forms::base::ControlOutput& out);

// Reports a value list (RowSourceType "Value List") whose double quotes do not pair up: its rows
// will not split as Access splits them.
void CheckValueList(forms::base::LayoutContext& ctx, const forms::base::ControlInput& in,
                    const forms::base::ControlOutput& out);

// Whether the control, written as a standard control, becomes the data-bound combo
// (a two-column combo box bound to a field, taken as keyed): the writer then gives it its own
// data control, and its code and fill records follow that control's kind.
bool IsDataCombo(forms::base::LayoutContext& ctx, const forms::base::ControlInput& in, bool isListBox);

// The name of field `index` (from 0) of the row source through the run's look-up; reports a row
// source that gives no name (a missing query or table, or fewer fields than columns).
std::string ListFieldName(forms::base::LayoutContext& ctx, const forms::base::ControlInput& in,
                          const forms::base::ControlOutput& out, const std::string& rowSource, int index);

// The names of the columns of an SQL row source's SELECT list, by position: an alias is the
// name, a qualified name loses its table, brackets go; an empty name for a column that names no
// field (*, an expression). Empty for a row source that is no SELECT.
std::vector<std::string> SelectListNames(std::string_view rowSource);

// Whether the control's RowSourceType is "Table/Query".
bool IsTableOrQuery(const forms::base::DesignObject* control);

// The names of the first `columns` fields of the control's table or query row source,
// looked up once per control (through ListFieldName); none for a value or field list.
std::vector<std::string> ListColumnFields(forms::base::LayoutContext& ctx,
                                          const forms::base::ControlInput& in,
                                          const forms::base::ControlOutput& out, int columns);

// Width in twips, as a Single, of column `column` (from 0) of `columns`: the control's width for
// a single column, else its ColumnWidths entry; a column without a width of its own, or with one
// that is not a number, takes Access's default of one inch.
double ListColumnWidth(const forms::base::ControlInput& in, int column, int columns);

}  // namespace forms::controls
