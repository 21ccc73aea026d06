#include "forms/controls/ListChecks.h"

#include <algorithm>

#include "forms/layout/FormText.h"

namespace forms::controls {

using namespace forms::layout;

namespace {

std::string controlName(LayoutContext& ctx) {
    auto name = TextProp(ctx.state.CurrentControl, "Name");
    return name ? *name : ctx.state.gdefControlName;
}

}  // namespace

int ListColumnCount(LayoutContext& ctx) {
    auto count = LongProp(ctx.state.CurrentControl, "ColumnCount");
    if (!count) {
        ctx.diag.warning(
            ctx.state.CurrentFormName, 0,
            "list \"" + controlName(ctx) + "\": its column count cannot be read; written without columns");
        return 0;
    }
    if (*count < 1 || *count > MaxListColumns) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(ctx) + "\": column count " + std::to_string(*count) +
                             " outside 1 to 255");
    }
    return static_cast<int>(std::clamp<std::int32_t>(*count, 0, MaxListColumns));
}

void CheckValueList(LayoutContext& ctx) {
    const DesignObject* c = ctx.state.CurrentControl;
    auto type = TextProp(c, "RowSourceType");
    if (!type || !vb::equalsNoCase(*type, "Value List")) return;
    auto rows = TextProp(c, "RowSource");
    if (!rows) return;
    if (std::count(rows->begin(), rows->end(), '"') % 2 != 0) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(ctx) + "\": the quotes of its value list do not pair up");
    }
}

bool IsDataCombo(LayoutContext& ctx, bool isListBox) {
    if (isListBox || !ctx.state.CurrentListKeyed) return false;
    const DesignObject* c = ctx.state.CurrentControl;
    auto columns = LongProp(c, "ColumnCount");
    auto source = TextProp(c, "ControlSource");
    // Bound to a field: an expression has no field to store the key in.
    return columns && *columns == 2 && source && !source->empty() && (*source)[0] != '=';
}

std::string ListFieldName(LayoutContext& ctx, const std::string& rowSource, int index) {
    std::string name = ctx.services.sourceFieldName(rowSource, index);
    if (name.empty()) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(ctx) + "\": the row source \"" + rowSource +
                             "\" has no field " + std::to_string(index) + "; its name is left empty");
    }
    return name;
}

}  // namespace forms::controls
