// GreenTree DataList combo boxes ("DataList.GTCombo"). The combo shares the list's column
// definitions, fonts and extents; bound over a table or query it binds its rows to a hidden data
// control of its own, written below it, and names its bound and displayed columns.
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::layout;

namespace {

// The combo's value bound to a field of the form's data control; an expression is set by the
// data control's code instead. Nothing when the form has no rows.
void addFormBinding(LayoutContext& ctx, std::string& b) {
    auto formSource = TextProp(ctx.state.CurrentForm, "RecordSource");
    if (!formSource || formSource->empty()) return;
    AddBinding(ctx, b, "Text");
}

}  // namespace

void WriteGTCombo(LayoutContext& ctx, const std::string& rowSourceName) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    engine::AddObjectReference(st.ObjectReferences, engine::activex::GreenTreeDataList);
    const bool tableOrQuery = IsTableOrQuery(c);
    const bool bound = ctx.options.ComboBound && tableOrQuery;
    const std::string dataName = bound ? RegisterOwnDataControl(ctx) : std::string();

    std::string b = BeginBlock("DataList.GTCombo", st.gdefControlName);
    if (bound) AddBindingsLine(ctx, b, dataName, st.CurrentFormName, false);
    AddPlacementLines(ctx, b);
    AddLine(b, "_Version = 65536");
    AddNumberLine(ctx, b, "HelpContextID = ", "HelpContextID");
    AddLine(b, "AllowColumnDragDrop = 0");
    AddLine(b, "DefColCaptionBorderStyle = 3");
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    addFormBinding(ctx, b);
    AddGTFixedFonts(b);

    CheckValueList(ctx);
    const int n = ListColumnCount(ctx);
    const std::vector<std::string> fields = ListColumnFields(ctx, n);
    AddLine(b, "CDs.Count = ", std::to_string(n));
    if (bound) {
        if (auto column = LongProp(c, "BoundColumn"); column && *column >= 1 && *column <= n)
            AddLine(b, "DataFieldList=", Quoted(fields[static_cast<std::size_t>(*column - 1)]));
        for (int i = 0; i < n; ++i) {
            if (ListColumnWidth(ctx, i, n) != 0) {
                AddLine(b, "DataFieldDisplay=", Quoted(fields[static_cast<std::size_t>(i)]));
                break;
            }
        }
    }
    AddGTColumnDefinitions(ctx, b, fields, n, true, ctx.options.ComboBound);
    AddLine(b, "LImgs.Count = 1");
    if (auto limit = BoolProp(c, "LimitToList")) AddLine(b, *limit ? "ComboStyle = 2" : "ComboStyle = 0");
    if (auto w = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", HimetricText(*w));
    if (auto h = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", HimetricText(*h));
    AddLine(b, "_StockProps = 81");
    AddLine(b, "BackColor = -2147483643");
    AddColourLine(ctx, b, "ForeColor= ", "ForeColor");
    AddRowSourceTag(ctx, b, rowSourceName);
    AddToolTipLine(ctx, b);
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    AddComboDefault(ctx, b);
    AddLine(b, "End");
    if (bound) {
        b += "\r\n";
        b += OwnDataControlBlock(ctx, dataName);
    }
    AddCtlToOutput(ctx, b);
    CountControl(ctx);
}

}  // namespace forms::controls
