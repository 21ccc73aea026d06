// Access combo boxes as Sheridan Data Widgets drop-down combos: one column group per Access
// column, the first visible column displayed. Bound over a table or query to a hidden data
// control of their own; else filled by code in add-item mode.
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/SheridanWidgets.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

namespace {

// A ControlSource that names a field: not empty and not an expression.
std::optional<std::string> fieldSource(const DesignObject* c) {
    auto source = TextProp(c, "ControlSource");
    if (!source || source->empty() || (*source)[0] == '=') return std::nullopt;
    return *source;
}

}  // namespace

ControlOutput WriteSSDBCombo(LayoutContext& ctx, const ControlInput& in, const std::string& formName,
                             const std::string& rowSourceName) {
    ControlOutput out;
    SheridanOpening open = OpenSheridanBlock(ctx, in, out, formName, true);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    const bool bound = open.Bound;
    std::string& b = open.Block;
    const auto field = fieldSource(c);
    if (bound) {
        // The list's field whose value goes to the form's field: the form's field itself when the
        // combo is bound to one, else the bound column's field of the row source.
        std::string listField;
        if (field) {
            listField = *field;
        } else {
            const int boundColumn = LongProp(c, "BoundColumn").value_or(1);
            const int index = boundColumn > 0 ? boundColumn - 1 : 0;
            listField = index < open.Columns ? open.FieldNames[static_cast<std::size_t>(index)]
                                             : ListFieldName(ctx, in, out, open.RowSource, index);
        }
        AddLine(b, "DataFieldList =", Quoted(listField));
        AddLine(b, "DataSourceList =", Quoted(open.DataName));
    } else {
        AddLine(b, "DataFieldList=\"Column 0\"");
    }
    AddActiveXPlacementLines(ctx, in, out.Name, b);
    AddComboDefault(ctx, in, out, b);
    AddLine(b, open.Version);
    AddLine(b, bound ? "DataMode=0" : "DataMode=2");
    const int n = open.Columns;
    AddLine(b, "Cols=", std::to_string(n));
    AddLine(b, "Rows=8");
    if (auto limit = BoolProp(c, "LimitToList")) AddLine(b, *limit ? "AllowInput=0" : "AllowInput=1");
    // Bound to the form's rows only through a field.
    if (auto formSource = TextProp(st.CurrentForm, "RecordSource");
        formSource && !formSource->empty() && field) {
        AddLine(b, "DataSource =", Quoted(FormDataControlName(ctx)));
        AddLine(b, "DataField =", Quoted(*field));
    }
    AddLine(b, "BeginProperty HeadFont ", std::string(ActiveXFontClass));
    for (const char* line : {"Name = \"Arial\"", "charset = 0", "weight = 400", "Size = 8", "underline = 0",
                             "italic = 0", "strikethrough = 0", "EndProperty", "GroupHeaders = 0",
                             "ColumnHeaders = 0", "FieldSeparator = \"~\"", "DividerType = 1",
                             "RowHeight= 400", "ForeColorEven = 0", "BackColorOdd = 16777215"}) {
        AddLine(b, line);
    }
    AddLine(b, "Columns.count = ", std::to_string(n));
    // The first column shown is the one displayed.
    std::string display;
    for (int i = 0; i < n; ++i) {
        const std::string columnText = "Column " + std::to_string(i);
        const double w = ListColumnWidth(in, i, n);
        const std::string name = open.columnName(i);
        if (w != 0 && display.empty()) display = bound ? name : columnText;
        AddSheridanColumn(b, i, w, name, bound ? name : columnText);
    }
    if (auto width = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", HimetricText(*width));
    if (auto height = NumberProp(c, "Height")) AddLine(b, "_ExtentY=", HimetricText(*height));
    AddLine(b, "_StockProps = 93");
    AddColourLine(in, b, "BackColor= ", "BackColor");
    AddFontBlock(in, b, true);
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddRowSourceTag(ctx, out, b, rowSourceName);
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddLine(b, "DataFieldToDisplay=", Quoted(display));
    FinishSheridanBlock(ctx, in, out, open);
    return out;
}

}  // namespace forms::controls
