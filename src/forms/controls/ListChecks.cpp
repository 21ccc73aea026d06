#include "forms/controls/ListChecks.h"

#include <algorithm>
#include <optional>

#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"

namespace forms::controls {

using namespace forms::base;

namespace {

std::string controlName(const ControlInput& in, const ControlOutput& out) {
    auto name = TextProp(&in.Control, "Name");
    return name ? *name : out.Name;
}

}  // namespace

int ListColumnCount(LayoutContext& ctx, const ControlInput& in, const ControlOutput& out) {
    auto count = LongProp(&in.Control, "ColumnCount");
    if (!count) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(in, out) +
                             "\": its column count cannot be read; written without columns");
        return 0;
    }
    if (*count < 1 || *count > MaxListColumns) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(in, out) + "\": column count " + std::to_string(*count) +
                             " outside 1 to 255");
    }
    return static_cast<int>(std::clamp<std::int32_t>(*count, 0, MaxListColumns));
}

void CheckValueList(LayoutContext& ctx, const ControlInput& in, const ControlOutput& out) {
    const DesignObject* c = &in.Control;
    auto type = TextProp(c, "RowSourceType");
    if (!type || !vb::equalsNoCase(*type, "Value List")) return;
    auto rows = TextProp(c, "RowSource");
    if (!rows) return;
    if (std::count(rows->begin(), rows->end(), '"') % 2 != 0) {
        ctx.diag.warning(
            ctx.state.CurrentFormName, 0,
            "list \"" + controlName(in, out) + "\": the quotes of its value list do not pair up");
    }
}

bool IsDataCombo(LayoutContext& ctx, const ControlInput& in, bool isListBox) {
    if (isListBox || !ctx.state.CurrentListKeyed) return false;
    const DesignObject* c = &in.Control;
    auto columns = LongProp(c, "ColumnCount");
    auto source = TextProp(c, "ControlSource");
    // Bound to a field: an expression has no field to store the key in.
    return columns && *columns == 2 && source && !source->empty() && (*source)[0] != '=';
}

std::string ListFieldName(LayoutContext& ctx, const ControlInput& in, const ControlOutput& out,
                          const std::string& rowSource, int index) {
    std::string name =
        ctx.services.sourceFieldName(rowSource, index, ctx.state.CurrentFormName, controlName(in, out));
    // One warning per list: its other columns lack their fields for the same cause.
    const std::string list = ctx.state.CurrentFormName + '\n' + controlName(in, out) + '\n' + rowSource;
    if (name.empty() && ctx.state.ListWithoutFieldWarned != list) {
        ctx.state.ListWithoutFieldWarned = list;
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(in, out) + "\": the row source \"" + rowSource +
                             "\" has no field " + std::to_string(index) +
                             " (the first column without one); the names of such columns are left empty");
    }
    return name;
}

bool IsTableOrQuery(const DesignObject* control) {
    auto type = TextProp(control, "RowSourceType");
    return type && *type == "Table/Query";
}

std::vector<std::string> ListColumnFields(LayoutContext& ctx, const ControlInput& in,
                                          const ControlOutput& out, int columns) {
    const DesignObject* c = &in.Control;
    std::vector<std::string> fields;
    if (!IsTableOrQuery(c)) return fields;
    const std::string rowSource = TextProp(c, "RowSource").value_or(std::string());
    for (int i = 0; i < columns; ++i) fields.push_back(ListFieldName(ctx, in, out, rowSource, i));
    return fields;
}

double ListColumnWidth(const ControlInput& in, int column, int columns) {
    const DesignObject* c = &in.Control;
    std::optional<double> w;
    if (columns != 1) {
        w = ColumnWidth(TextProp(c, "ColumnWidths").value_or(std::string()), column + 1);
    } else if (auto width = NumberProp(c, "Width")) {
        w = *width;
    }
    return w ? static_cast<double>(static_cast<float>(*w)) : DefaultColumnWidth;
}

}  // namespace forms::controls
