// Access list boxes as Sheridan Data Widgets grids: read-only, whole rows selected, one column
// per Access column. Bound over a table or query to a hidden data control of their own; else
// filled by code in add-item mode (rows of "~"-separated values).
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/SheridanWidgets.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

SheridanClass RegisterSheridanClass(LayoutContext& ctx, ControlOutput& out, int family, bool combo) {
    auto& refs = out.References;
    const bool ado = ctx.options.UseADO;
    if (family == engine::list_kind::Sheridan2) {
        engine::AddObjectReference(refs, engine::activex::SheridanDataWidgets2);
    } else if (family == engine::list_kind::Sheridan3) {
        engine::AddObjectReference(
            refs, ado ? engine::activex::SheridanDataWidgets3OleDb : engine::activex::SheridanDataWidgets3);
    }
    const std::string kind = combo ? "Combo " : "Grid ";
    if (ado) return {"Begin SSDataWidgets_B_OLEDB.SSOleDB" + kind, "_Version = 196616"};
    return {"Begin SSDataWidgets_B.SSDB" + kind, "_Version = 131078"};
}

SheridanOpening OpenSheridanBlock(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                                  const std::string& formName, bool combo) {
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    CheckValueList(ctx, in, out);
    const auto& o = ctx.options;
    const SheridanClass cls =
        RegisterSheridanClass(ctx, out, combo ? o.ComboTargetKind : o.ListTargetKind, combo);
    SheridanOpening open;
    open.TableOrQuery = IsTableOrQuery(c);
    open.Bound = (combo ? o.ComboBound : o.ListBoxBound) && open.TableOrQuery;
    open.RowSource = TextProp(c, "RowSource").value_or(std::string());
    open.Columns = ListColumnCount(ctx, in, out);
    open.FieldNames = ListColumnFields(ctx, in, out, open.Columns);
    open.Block = cls.Begin + out.Name;
    open.Version = cls.Version;
    if (open.Bound) {
        open.DataName = RegisterOwnDataControl(ctx, out);
        AddBindingsLine(ctx, &in.Control, open.Block, open.DataName, formName, combo);
    }
    return open;
}

std::string SheridanOpening::columnName(int index) const {
    if (TableOrQuery)
        return static_cast<std::size_t>(index) < FieldNames.size() ? FieldNames[index] : std::string();
    return "col" + std::to_string(index + 1);
}

void FinishSheridanBlock(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                         SheridanOpening& open) {
    AddLine(open.Block, "End");
    if (open.Bound) {
        open.Block += "\r\n";
        open.Block += OwnDataControlBlock(ctx, in, out, open.DataName);
    }
    out.Block = std::move(open.Block);
    CountControl(ctx);
}

void AddSheridanColumn(std::string& b, int index, double twips, const std::string& name,
                       const std::string& dataField) {
    const std::string k = "Columns(" + std::to_string(index) + ").";
    if (twips == 0) AddLine(b, k + "Visible = 0");
    AddLine(b, k + "Width = " + HimetricText(twips));
    AddLine(b, k + "Caption = " + Quoted(name));
    AddLine(b, k + "Name = " + Quoted(name));
    AddLine(b, k + "DataField = " + Quoted(dataField));
    AddLine(b, k + "DataType = 8");
    AddLine(b, k + "FieldLen = 4096");
}

ControlOutput WriteSSDBGridList(LayoutContext& ctx, const ControlInput& in, const std::string& formName,
                                const std::string& rowSourceName) {
    ControlOutput out;
    SheridanOpening open = OpenSheridanBlock(ctx, in, out, formName, false);
    const DesignObject* c = &in.Control;
    const bool bound = open.Bound;
    std::string& b = open.Block;
    AddActiveXPlacementLines(ctx, in, out.Name, b);
    AddLine(b, open.Version);
    AddLine(b, bound ? "DataMode=0" : "DataMode=2");
    AddLine(b, "BeginProperty HeadFont ", std::string(ActiveXFontClass));
    for (const char* line :
         {"Name = \" Arial\"", "charset = 0", "weight = 400", "Size = 8", "underline = 0", "italic = 0",
          "strikethrough = 0", "EndProperty", "RecordSelectors = 0", "GroupHeaders = 0"}) {
        AddLine(b, line);
    }
    AddLineWhenFalse(in, b, "ColumnHeads", "ColumnHeaders = 0");
    AddLine(b, "FieldSeparator = \"~\"");
    AddLine(b, "DividerType = 1");
    AddLine(b, "RowSelectionStyle = 1");
    if (auto multi = LongProp(c, "MultiSelect"); multi && *multi >= 0 && *multi <= 2)
        AddLine(b, "SelectTypeRow = " + std::to_string(*multi + 1));
    for (const char* line : {"AllowUpdate = 0", "SelectByCell = -1", "MaxSelectedRows = 1",
                             "ForeColorEven = 0", "BackColorOdd = 16777215", "RowHeight = 450"}) {
        AddLine(b, line);
    }
    const int n = open.Columns;
    AddLine(b, "Columns.count = ", std::to_string(n));
    for (int i = 0; i < n; ++i) {
        const std::string name = open.columnName(i);
        AddSheridanColumn(b, i, ListColumnWidth(in, i, n), name,
                          bound ? name : "Column " + std::to_string(i));
    }
    if (auto width = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", HimetricText(*width));
    if (auto height = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", HimetricText(*height));
    AddLine(b, "_StockProps = 79");
    AddFontBlock(in, b, true);
    if (auto tabStop = BoolProp(c, "TabStop")) AddLine(b, *tabStop ? "TabStop =-1" : "TabStop =0");
    AddColourLine(in, b, "BackColor= ", "BackColor");
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddRowSourceTag(ctx, out, b, rowSourceName);
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    FinishSheridanBlock(ctx, in, out, open);
    return out;
}

}  // namespace forms::controls
