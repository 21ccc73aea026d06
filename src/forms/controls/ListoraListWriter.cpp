// The maker's own list box, "Listora.LOListBox": it takes the Access list's columns, row source,
// multi-select and bound column nearly as they are, and fills itself; a bound list over a table
// or query gets a hidden data control of its own after it.
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

namespace {

// The Access column widths with every column that has no width of its own (a missing or empty
// entry, or one that is not a number) at Access's default width, so the list shows each column
// as Access did.
std::string columnWidthsText(const std::string& widths, int columns) {
    if (columns <= 0) return widths;
    std::string out;
    for (int i = 1; i <= columns; ++i) {
        auto w = ColumnWidth(widths, i);
        out += vb::numberText(w ? *w : DefaultColumnWidth);
        if (i < columns) out += ";";
    }
    return out;
}

}  // namespace

ControlOutput WriteListoraList(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    engine::AddObjectReference(out.References, engine::activex::Listora);
    std::string b = BeginBlock("Listora.LOListBox", out.Name);
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "TabIndex =", "TabIndex");
    // TabStop is written once, after the font (a property given twice is refused on load).
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    CheckValueList(ctx, in, out);
    auto columnCount = LongProp(c, "ColumnCount");
    const int n = ListColumnCount(ctx, in, out);
    if (columnCount) AddLine(b, "Cols = ", std::to_string(n));
    if (auto widths = TextProp(c, "ColumnWidths"))
        AddLine(b, "ColumnWidths = ", Quoted(columnWidthsText(*widths, n)));
    if (auto heads = BoolProp(c, "ColumnHeads"); heads && *heads) AddLine(b, "FixedCols = 1");
    if (auto width = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", HimetricText(*width));
    if (auto height = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", HimetricText(*height));
    AddFontBlock(in, b, true);
    // The form file's own notation for a Boolean.
    if (auto tabStop = BoolProp(c, "TabStop")) AddLine(b, *tabStop ? "TabStop =-1" : "TabStop =0");
    AddColourLine(in, b, "BackColor= ", "BackColor");
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    auto rowSourceType = TextProp(c, "RowSourceType");
    auto rowSource = TextProp(c, "RowSource");
    if (rowSourceType) AddLine(b, "RowSourceType = ", Quoted(*rowSourceType));
    if (rowSource) AddPropertyOrLoadLine(out.Hints, b, out.Name, "RowSource = " + Quoted(*rowSource));
    if (auto multi = LongProp(c, "MultiSelect")) AddLine(b, "MultiSelect = ", Quoted(vb::numberText(*multi)));
    if (auto bound = LongProp(c, "BoundColumn")) AddLine(b, "BoundColumn = ", Quoted(vb::numberText(*bound)));
    AddLine(b, "End");
    // A type that cannot be read counts as a table or query.
    if (ctx.options.ListBoxBound && (!rowSourceType || vb::equalsNoCase(*rowSourceType, "Table/Query"))) {
        const std::string dataName = RegisterOwnDataControl(ctx, out);
        b += "\r\n";
        b += OwnDataControlBlock(ctx, in, out, dataName);
    }
    out.Block = std::move(b);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
