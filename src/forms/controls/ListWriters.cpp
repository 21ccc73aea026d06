#include <algorithm>
#include <tuple>

#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/ListChecks.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

ControlOutput WriteStdListCombo(LayoutContext& ctx, const ControlInput& in, bool isListBox) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    auto& st = ctx.state;
    const DesignObject* c = &in.Control;
    CheckValueList(ctx, in, out);
    const bool dataCombo = IsDataCombo(ctx, in, isListBox);

    std::string b;
    if (isListBox) {
        b = BeginBlock("VB.ListBox", out.Name);
    } else if (dataCombo) {
        const auto& library =
            ctx.options.UseADO ? engine::activex::DataListAdo : engine::activex::DataListDao;
        engine::AddObjectReference(out.References, library);
        b = std::string(ctx.options.UseADO ? "Begin MSDataListLib.DataCombo " : "Begin MSDBCtls.DBCombo ") +
            out.Name;
    } else {
        b = BeginBlock("VB.ComboBox", out.Name);
    }
    auto rowSource = TextProp(c, "RowSource");
    std::string dataName;
    if (dataCombo) {
        dataName = RegisterOwnDataControl(ctx, out);
        AddBindingsLine(ctx, &in.Control, b, dataName, st.CurrentFormName, true);
        auto bound = LongProp(c, "BoundColumn");
        const bool keyFirst = bound && *bound == 1;
        const std::string rows = rowSource ? *rowSource : std::string();
        // The names of the SELECT list, else of the row source as the database gives it; else
        // they are read at load from the data control's records, by position.
        const std::vector<std::string> listed = SelectListNames(rows);
        for (const auto& [line, member, index] :
             {std::tuple{"ListField = ", "ListField", keyFirst ? 1 : 0},
              std::tuple{"BoundColumn = ", "BoundColumn", keyFirst ? 0 : 1}}) {
            std::string field = static_cast<std::size_t>(index) < listed.size()
                                    ? listed[static_cast<std::size_t>(index)]
                                    : std::string();
            if (field.empty())
                field = ctx.services.sourceFieldName(rows, index, st.CurrentFormName, out.Name);
            if (field.empty()) {
                engine::AddHint(out.Hints,
                                engine::hint::FLS{out.Name + "." + member + " = " + dataName +
                                                  ".Recordset.Fields(" + std::to_string(index) + ").Name"});
                ctx.diag.note(st.CurrentFormName, 0,
                              "list \"" + out.Name + "\": the row source \"" + rows + "\" names no field " +
                                  std::to_string(index) + "; its " + member +
                                  " is read from its data control's records at load");
            }
            AddLine(b, line, Quoted(field));
        }
        auto limit = BoolProp(c, "LimitToList");
        auto expand = BoolProp(c, "AutoExpand");
        if ((limit && *limit) || (expand && *expand)) AddLine(b, "MatchEntry = -1");
    }
    if (!isListBox) {
        AddComboDefault(ctx, in, out, b);
        if (auto locked = BoolProp(c, "Locked"); locked && *locked) AddLine(b, "Locked = -1");
    }
    AddPlacementLines(ctx, in, out.Name, b);
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddToolTipLine(in, b);
    AddTagLine(in, b);
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddColourLine(in, b, "BackColor= ", "BackColor");
    // The data combo is an ActiveX control: its font names the font class.
    AddFontBlock(in, b, dataCombo);
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    // An expression sets the member the written class has: a standard combo's text, a data
    // combo's bound value.
    AddBinding(ctx, in, out, b, isListBox ? "value" : dataCombo ? "BoundText" : "Text");
    if (!isListBox) {
        if (auto limit = BoolProp(c, "LimitToList"); limit && *limit) AddLine(b, "Style = 2");
    }
    AddLine(b, "End");
    if (dataCombo) {
        b += "\r\n";
        b += OwnDataControlBlock(ctx, in, out, dataName);
    }
    out.Block = std::move(b);
    CountControl(ctx);
    return out;
}

ControlOutput WriteFormsComboBox(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    engine::AddObjectReference(out.References, engine::activex::Forms20);
    std::string b = BeginBlock("MSForms.ComboBox", out.Name);
    // Bound only to a field (DataField first in this control's block); an expression fills the
    // text through the data control's code.
    if (auto source = TextProp(c, "ControlSource"); source && !source->empty() && (*source)[0] != '=') {
        AddLine(b, "DataField =", Quoted(*source));
        AddLine(b, "DataSource =", Quoted(FormDataControlName(ctx)));
    } else {
        AddBinding(ctx, in, out, b, "Text");
    }
    AddActiveXPlacementLines(ctx, in, out.Name, b);
    AddComboDefault(ctx, in, out, b);
    auto width = NumberProp(c, "Width");
    auto height = NumberProp(c, "Height");
    if (width && height) AddLine(b, "Size = \"" + HimetricText(*width) + ";" + HimetricText(*height) + "\"");
    AddNumberLine(in, b, "BoundColumn = ", "BoundColumn");

    CheckValueList(ctx, in, out);
    auto columnCount = LongProp(c, "ColumnCount");
    const int n = ListColumnCount(ctx, in, out);
    const std::string widths = TextProp(c, "ColumnWidths").value_or(std::string());
    // A column without a width of its own shows at Access's default width; the last one takes
    // what is left of the control.
    auto widthOf = [&](int i) -> double {
        if (n == 1) return width ? *width : DefaultColumnWidth;
        if (auto w = ColumnWidth(widths, i)) return *w;
        if (i == n && engine::GetPiece(widths, i, ";").empty() && width) return *width;
        return DefaultColumnWidth;
    };
    if (n == 1) {
        AddLine(b, "TextColumn = 1");
    } else {
        for (int i = 1; i <= n; ++i) {
            if (widthOf(i) > 0) {
                AddLine(b, "TextColumn = ", std::to_string(i));
                break;
            }
        }
    }
    if (columnCount) AddLine(b, "ColumnCount = ", vb::numberText(*columnCount));
    if (auto limit = BoolProp(c, "LimitToList")) AddLine(b, *limit ? "DisplayStyle = 7" : "DisplayStyle = 3");
    if (auto expand = BoolProp(c, "AutoExpand")) AddLine(b, *expand ? "MatchEntry = 1" : "MatchEntry = 2");
    AddLine(b, "ShowDropButtonWhen = 2");
    AddNumberLine(in, b, "BorderColor = ", "BorderColor");
    if (auto s = LongProp(c, "BorderStyle")) AddLine(b, *s == 0 ? "BorderStyle = 0" : "BorderStyle = 1");
    if (auto e = LongProp(c, "SpecialEffect"))
        AddLine(b, "SpecialEffect = ", vb::numberText(*e > 3 ? 2 : *e));
    AddColourLine(in, b, "BackColor= ", "BackColor");
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    if (auto tag = TextProp(c, "Tag"); tag && !tag->empty()) AddLine(b, "Tag=", Quoted(*tag));
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    AddLine(b, "cColumnInfo = 2");
    std::string list;
    for (int i = 1; i <= n; ++i) {
        const double w = widthOf(i);
        list += w == 0 ? std::string("0")
                       : vb::numberText(static_cast<double>(static_cast<float>(w)) * HimetricPerTwip - 150);
        if (i < n) list += ";";
    }
    AddLine(b, "Object.Width = \"" + list + "\"");
    FinishControl(out, b);
    CountControl(ctx);
    return out;
}

ControlOutput WriteListView(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    engine::AddObjectReference(out.References, engine::activex::ListView);
    std::string b = BeginBlock("MSComctlLib.ListView", out.Name);
    AddNumberLine(in, b, "Height = ", "Height");
    AddLeftLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "TabIndex =", "TabIndex");
    AddLineWhenFalse(in, b, "TabStop", "TabStop = 0");
    AddLineWhenFalse(in, b, "Enabled", "Enabled = 0");
    AddTopLine(ctx, in, out.Name, b);
    AddNumberLine(in, b, "Width = ", "Width");
    auto width = NumberProp(c, "Width");
    auto height = NumberProp(c, "Height");
    if (width) AddLine(b, "_ExtentX = ", HimetricText(*width));
    if (height) AddLine(b, "_ExtentY=", HimetricText(*height));
    AddLine(b, "View = 3");
    AddFontBlock(in, b, true);
    for (const char* line : {"LabelEdit = 1", "LabelWrap = -1", "HideSelection = 0", "FullRowSelect = -1",
                             "_Version = 393217", "Appearance = 1"}) {
        AddLine(b, line);
    }
    if (auto m = LongProp(c, "MultiSelect")) AddLine(b, *m != 0 ? "MultiSelect = -1" : "MultiSelect = 0");
    AddNumberLine(in, b, "HelpContextID = ", "HelpContextID");
    AddNumberLine(in, b, "BorderColor = ", "BorderColor");
    if (auto s = LongProp(c, "BorderStyle")) AddLine(b, *s == 0 ? "BorderStyle = 0" : "BorderStyle = 1");
    AddColourLine(in, b, "BackColor= ", "BackColor");
    AddColourLine(in, b, "ForeColor= ", "ForeColor");
    if (auto tag = TextProp(c, "Tag"); tag && !tag->empty()) AddLine(b, "Tag=", Quoted(*tag));
    AddToolTipLine(in, b);
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    CheckValueList(ctx, in, out);
    auto columnCount = LongProp(c, "ColumnCount");
    const int n = ListColumnCount(ctx, in, out);
    if (columnCount) AddLine(b, "NumItems = ", std::to_string(n));
    const std::string widths = TextProp(c, "ColumnWidths").value_or(std::string());
    auto rowSourceType = TextProp(c, "RowSourceType");
    const bool tableOrQuery = !rowSourceType || *rowSourceType == "Table/Query";
    const std::string rowSource = TextProp(c, "RowSource").value_or(std::string());
    for (int i = 1; i <= n; ++i) {
        AddLine(b, "BeginProperty ColumnHeader(" + std::to_string(i) +
                       ") {BDD1F052-858B-11D1-B16A-00C0F0283628}");
        // A column without a width entry (or with one that is not a number) is shown at Access's
        // default width, never hidden.
        std::optional<double> w;
        if (n == 1) {
            if (width) w = *width;
        } else {
            w = ColumnWidth(widths, i).value_or(DefaultColumnWidth);
        }
        if (i > 1) AddLine(b, "SubItemIndex = ", std::to_string(i - 1));
        const std::string caption =
            tableOrQuery ? ListFieldName(ctx, in, out, rowSource, i - 1) : "Column " + std::to_string(i);
        AddLine(b, "Key = ", Quoted(caption));
        AddLine(b, "Text = ", Quoted(caption));
        if (w) AddLine(b, "Object.Width = ", HimetricText(*w));
        AddLine(b, "EndProperty");
    }
    FinishControl(out, b);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
