// GreenTree DataList lists ("DataList.GTList"). The opening (Begin line, binding, placement, the
// fixed grid appearance and its four fonts) is shared with datasheet subforms shown as GTList
// grids; a list box continues it with one column definition per column, its list-level lines,
// and, when bound over a table or query, a hidden data control of its own below it.
#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

void AddGTListFontBody(std::string& block) {
    for (const char* line : {"Name = \"MS Sans Serif\"", "charset = 0", "weight = 400", "Size = 8.25",
                             "underline = 0", "italic = 0", "strikethrough = 0", "EndProperty"}) {
        AddLine(block, line);
    }
}

void AddGTFixedFonts(std::string& block) {
    for (const char* font : {"DefColCaptionFont", "DefFont", "ScrollTipFont", "ExtendTipFont"}) {
        AddLine(block, "BeginProperty " + std::string(font) + " " + std::string(ActiveXFontClass));
        AddGTListFontBody(block);
    }
}

std::string WriteGTListProps(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                             const GTListOpening& opening) {
    const DesignObject* c = &in.Control;
    if (opening.ControlName.empty()) {
        BeginControl(ctx, in, out);
    } else {
        out.Name = opening.ControlName;
    }
    engine::AddObjectReference(out.References, engine::activex::GreenTreeDataList);
    std::string b = BeginBlock("DataList.GTList", out.Name);
    if (!opening.BoundDataControl.empty())
        AddBindingsLine(ctx, &in.Control, b, opening.BoundDataControl, opening.FormName, false);
    AddPlacementLines(ctx, in, out.Name, b);
    AddLine(b, "_Version =   65536");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddLine(b, "AllowColumnDragDrop = 0");
    AddLine(b, "DefColCaptionBorderStyle = 3");
    AddNumberLine(in, b, "MultiSelect = ", "MultiSelect");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    if (auto heads = BoolProp(c, "ColumnHeads"))
        AddLine(b, *heads ? "ColumnCaptions =-1" : "ColumnCaptions =0");
    AddGTFixedFonts(b);
    return b;
}

void AddGTColumnDefinitions(const ControlInput& in, std::string& b, const std::vector<std::string>& fields,
                            int columns, bool combo, bool bindFields) {
    const bool tableOrQuery = IsTableOrQuery(&in.Control);
    for (int i = 0; i < columns; ++i) {
        const std::string cd = "CDs.CD(" + std::to_string(i) + ").";
        // Field names come from a table or query; the columns of a value or field list have none
        // to show or bind.
        auto captions = [&] {
            if (!tableOrQuery) {
                AddLine(b, cd + "Caption = \"Col " + std::to_string(i) + "\"");
                return;
            }
            const std::string field = Quoted(fields[static_cast<std::size_t>(i)]);
            if (combo) {
                AddLine(b, cd + "Caption = " + field);
                if (bindFields) AddLine(b, cd + "DataField = " + field);
            } else {
                if (bindFields) AddLine(b, cd + "DataField=" + field);
                AddLine(b, cd + "Caption=" + field);
            }
        };
        AddLine(b, cd + "SubItemSource = " + std::to_string(i));
        if (i != 0) AddLine(b, cd + "SubColumn = " + std::to_string(i));
        AddLine(b, cd + "WordWrap = 0");
        AddLine(b, cd + "CaptionWordWrap = 0");
        AddLine(b, cd + "FontDefined = -1");
        if (!combo) captions();
        AddLine(b, "BeginProperty " + cd + "Font " + std::string(ActiveXFontClass));
        AddGTListFontBody(b);
        AddLine(b, cd + "CaptionFontDefined = -1");
        AddLine(b, "BeginProperty " + cd + "CaptionFont " + std::string(ActiveXFontClass));
        AddGTListFontBody(b);
        const double w = ListColumnWidth(in, i, columns);
        AddLine(b, cd + "Width = " + HimetricText(w));
        if (w == 0) AddLine(b, cd + "Visible = 0");
        if (combo) captions();
        AddLine(b, cd + "KEY = \"\"");
    }
}

ControlOutput WriteGTListBox(LayoutContext& ctx, const ControlInput& in, const std::string& rowSourceName) {
    ControlOutput out;
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    out.Name = MakeCtlName(ctx, in.Control);
    const bool tableOrQuery = IsTableOrQuery(c);
    const bool bound = ctx.options.ListBoxBound && tableOrQuery;
    GTListOpening opening;
    opening.FormName = st.CurrentFormName;
    if (bound) opening.BoundDataControl = RegisterOwnDataControl(ctx, out);
    opening.ControlName = out.Name;
    std::string b = WriteGTListProps(ctx, in, out, opening);

    CheckValueList(ctx, in, out);
    const int n = ListColumnCount(ctx, in, out);
    AddLine(b, "CDs.Count = ", std::to_string(n));
    AddGTColumnDefinitions(in, b, ListColumnFields(ctx, in, out, n), n, false, ctx.options.ListBoxBound);
    AddLine(b, "LImgs.Count = 1");
    AddLine(b, "GridLineType = 2");
    if (auto w = NumberProp(c, "Width")) AddLine(b, "_ExtentX = ", HimetricText(*w));
    if (auto h = NumberProp(c, "Height")) AddLine(b, "_ExtentY = ", HimetricText(*h));
    AddLine(b, "_StockProps = 81");
    // One line per property: the list's own back colour replaces the window colour, and a tab
    // stop that is off was written with the placement.
    if (!LongProp(c, "BackColor")) AddLine(b, "BackColor = -2147483643");
    if (auto tabStop = BoolProp(c, "TabStop"); tabStop && *tabStop) AddLine(b, "TabStop =-1");
    AddColourLine(in, b, "BackColor= ", "BackColor");
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    AddRowSourceTag(ctx, out, b, rowSourceName);
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddLine(b, "End");
    if (bound) {
        b += "\r\n";
        b += OwnDataControlBlock(ctx, in, out, opening.BoundDataControl);
    }
    out.Block = std::move(b);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
