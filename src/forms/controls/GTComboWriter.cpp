// GreenTree DataList combo boxes ("DataList.GTCombo"). The combo shares the list's column
// definitions, fonts and extents; bound over a table or query it binds its rows to a hidden data
// control of its own, written below it, and names its bound and displayed columns.
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

namespace {

// The combo's value bound to a field of the form's data control; an expression is set by the
// data control's code instead. Nothing when the form has no rows.
void addFormBinding(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& b) {
    auto formSource = TextProp(ctx.state.CurrentForm, "RecordSource");
    if (!formSource || formSource->empty()) return;
    AddBinding(ctx, in, out, b, "Text");
}

}  // namespace

ControlOutput WriteGTCombo(LayoutContext& ctx, const ControlInput& in, const std::string& rowSourceName) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    engine::AddObjectReference(out.References, engine::activex::GreenTreeDataList);
    const bool tableOrQuery = IsTableOrQuery(c);
    const bool bound = ctx.options.ComboBound && tableOrQuery;
    const std::string dataName = bound ? RegisterOwnDataControl(ctx, out) : std::string();

    std::string b = BeginBlock("DataList.GTCombo", out.Name);
    if (bound) AddBindingsLine(ctx, &in.Control, b, dataName, st.CurrentFormName, false);
    AddPlacementLines(ctx, in, out.Name, b);
    AddLine(b, "_Version = 65536");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddLine(b, "AllowColumnDragDrop = 0");
    AddLine(b, "DefColCaptionBorderStyle = 3");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    addFormBinding(ctx, in, out, b);
    AddGTFixedFonts(b);

    CheckValueList(ctx, in, out);
    const int n = ListColumnCount(ctx, in, out);
    const std::vector<std::string> fields = ListColumnFields(ctx, in, out, n);
    AddLine(b, "CDs.Count = ", std::to_string(n));
    if (bound) {
        if (auto column = LongProp(c, "BoundColumn"); column && *column >= 1 && *column <= n)
            AddLine(b, "DataFieldList=", Quoted(fields[static_cast<std::size_t>(*column - 1)]));
        for (int i = 0; i < n; ++i) {
            if (ListColumnWidth(in, i, n) != 0) {
                AddLine(b, "DataFieldDisplay=", Quoted(fields[static_cast<std::size_t>(i)]));
                break;
            }
        }
    }
    AddGTColumnDefinitions(in, b, fields, n, true, ctx.options.ComboBound);
    AddLine(b, "LImgs.Count = 1");
    if (auto limit = BoolProp(c, "LimitToList")) AddLine(b, *limit ? "ComboStyle = 2" : "ComboStyle = 0");
    if (auto w = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", HimetricText(*w));
    if (auto h = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", HimetricText(*h));
    AddLine(b, "_StockProps = 81");
    AddLine(b, "BackColor = -2147483643");
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddRowSourceTag(ctx, out, b, rowSourceName);
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddComboDefault(ctx, in, out, b);
    AddLine(b, "End");
    if (bound) {
        b += "\r\n";
        b += OwnDataControlBlock(ctx, in, out, dataName);
    }
    out.Block = std::move(b);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
