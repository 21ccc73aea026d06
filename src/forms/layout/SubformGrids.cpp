// Datasheet subforms as grids: a GreenTree, Sheridan or Microsoft DataGrid block (or, for DAO with the list
// families 4 and 5, a "DBGrid" record from which the form code stage makes the grid), bound to a
// data control of its own that follows the parent's current record.
#include "engine/DataFormat.h"
#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "forms/layout/FormFile.h"
#include "forms/layout/Subforms.h"

namespace forms::layout {

using namespace forms::base;

namespace {

std::string textOr(vb::Result<std::string> v) {
    return v ? *v : std::string();
}

std::string hm(double twips) {
    return vb::numberText(twips * controls::HimetricPerTwip);
}

const char* const kFontClass = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}";

// The grid's place: the subform control's, with the subform, page and tab offsets.
void addPlacement(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& b) {
    const DesignObject* ctl = &in.Control;
    if (auto v = LongProp(ctl, "Height")) AddLine(b, "Height = ", vb::numberText(std::int64_t{*v}));
    if (auto v = controls::LeftValue(ctx, in, name)) AddLine(b, "Left = ", vb::numberText(*v));
    if (auto v = LongProp(ctl, "TabIndex")) AddLine(b, "TabIndex =", vb::numberText(std::int64_t{*v}));
    if (auto v = controls::TopValue(ctx, in, name)) AddLine(b, "Top = ", vb::numberText(*v));
    if (auto v = LongProp(ctl, "Width")) AddLine(b, "Width = ", vb::numberText(std::int64_t{*v}));
}

void addExtents(const ControlInput& in, std::string& b) {
    const DesignObject* ctl = &in.Control;
    if (auto v = NumberProp(ctl, "Width")) AddLine(b, "_ExtentX = ", hm(*v));
    if (auto v = NumberProp(ctl, "Height")) AddLine(b, "_ExtentY = ", hm(*v));
}

void addPermissions(std::string& b, const FormDesign& shown) {
    // Only the value the form's permissions give.
    if (auto v = BoolProp(&shown, "AllowEdits"); !v || !*v) AddLine(b, "AllowUpdate = 0");
    if (auto v = BoolProp(&shown, "AllowAdditions"); !v || *v) AddLine(b, "AllowAddNew = -1");
    if (auto v = BoolProp(&shown, "AllowDeletions"); !v || *v) AddLine(b, "AllowDelete = -1");
}

std::string singleText(double twips) {
    return vb::numberText(static_cast<float>(twips));
}

void sheridanBlock(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& b,
                   const FormDesign& shown, const std::vector<const DesignObject*>& columns) {
    addPlacement(ctx, in, name, b);
    AddLine(b, "_Version = 131072");
    // A subform control has no row source type: the grid is bound unless lists are unbound.
    auto rowSourceType = TextProp(&in.Control, "RowSourceType");
    if (rowSourceType)
        AddLine(b,
                (ctx.options.ListBoxBound && *rowSourceType == "Table/Query") ? "DataMode=0" : "DataMode=2");
    addPermissions(b, shown);
    AddLine(b, std::string("BeginProperty HeadFont ") + kFontClass);
    for (const char* line :
         {"Name = \"Arial\"", "charset = 0", "weight = 400", "Size = 8", "underline = 0", "italic = 0",
          "strikethrough = 0", "EndProperty", "RecordSelectors = 1", "GroupHeaders = 0"}) {
        AddLine(b, line);
    }
    if (auto heads = BoolProp(&in.Control, "ColumnHeads"))
        AddLine(b, *heads ? "ColumnHeaders = -1" : "ColumnHeaders = 0");
    for (const char* line : {"FieldSeparator = \"~\"", "DividerType = 3", "RowSelectionStyle = 1",
                             "SelectTypeRow = 1", "SelectByCell = -1", "MaxSelectedRows = 1",
                             "ForeColorEven = 0", "BackColorOdd = 16777215", "RowHeight = 450"}) {
        AddLine(b, line);
    }
    AddLine(b, "Columns.count = ", std::to_string(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const DesignObject* col = columns[c];
        const std::string n = "Columns(" + std::to_string(c) + ").";
        auto width = NumberProp(col, "Width");
        if (!width || *width == 0) AddLine(b, n + "Visible = 0");
        if (width)
            AddLine(b, n + "Width = " +
                           vb::numberText(static_cast<double>(static_cast<float>(*width)) *
                                          controls::HimetricPerTwip));
        if (auto source = TextProp(col, "ControlSource")) {
            AddLine(b, n + "Caption = " + Quoted(*source));
            AddLine(b, n + "Name = " + Quoted(*source));
            AddLine(b, n + "DataField = " + Quoted(*source));
        }
        AddLine(b, n + "DataType = 8");
        AddLine(b, n + "FieldLen = 4096");
        if (auto align = LongProp(col, "TextAlign"); align && (*align == 2 || *align == 3)) {
            AddLine(b, n + (*align == 2 ? "Alignment = 2" : "Alignment = 1"));
        }
        if (auto format = TextProp(col, "Format"); format && !format->empty())
            AddLine(b, n + "NumberFormat = " + Quoted(*format));
    }
    addExtents(in, b);
    AddLine(b, "_StockProps = 79");
    AddLine(b, std::string("BeginProperty Font ") + kFontClass);
    for (const char* line : {"Name = \"Arial\"", "charset = 0", "weight = 400", "Size = 8.25",
                             "underline = 0", "italic = 0", "strikethrough = 0", "EndProperty"}) {
        AddLine(b, line);
    }
}

void dataGridFont(std::string& b, const char* property) {
    AddLine(b, std::string("BeginProperty ") + property + " " + kFontClass);
    for (const char* line : {"Name = \"MS Sans Serif\"", "Size = 8.25", "Charset = 0", "Weight = 400",
                             "Underline = 0", "Italic = 0", "Strikethrough = 0", "EndProperty"}) {
        AddLine(b, line);
    }
}

std::string twoDigits(std::size_t c) {
    return c < 10 ? "0" + std::to_string(c) : std::to_string(c);
}

void dataGridBlock(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& b,
                   const FormDesign& shown, const std::vector<const DesignObject*>& columns) {
    addPlacement(ctx, in, name, b);
    addExtents(in, b);
    for (const char* line : {"_Version = 393216", "HeadLines = 1", "RowHeight = 15", "FormatLocked = -1"})
        AddLine(b, line);
    addPermissions(b, shown);
    dataGridFont(b, "HeadFont");
    dataGridFont(b, "Font");
    AddLine(b, "ColumnCount = ", std::to_string(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const DesignObject* col = columns[c];
        AddLine(b, "BeginProperty Column", twoDigits(c));
        if (auto source = TextProp(col, "ControlSource")) {
            AddLine(b, "DataField = ", Quoted(*source));
            AddLine(b, "Caption = ", Quoted(*source));
        }
        AddLine(b, "BeginProperty DataFormat ", std::string(engine::DataFormatClass));
        if (auto lines = engine::WriteDataFormat([col](std::string_view p) { return col->property(p); }))
            b += *lines;
        AddLine(b, "EndProperty");
        AddLine(b, "EndProperty");
    }
    AddLine(b, "SplitCount = 1");
    AddLine(b, "BeginProperty Split0");
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const DesignObject* col = columns[c];
        AddLine(b, "BeginProperty Column", twoDigits(c));
        if (auto width = NumberProp(col, "Width")) AddLine(b, "ColumnWidth = ", singleText(*width));
        if (auto align = LongProp(col, "TextAlign"); align && *align >= 0 && *align <= 3) {
            AddLine(
                b, "Alignment = " + std::to_string(ctx.state.AlignmentMap[static_cast<std::size_t>(*align)]));
        }
        AddLine(b, "EndProperty");
    }
    AddLine(b, "EndProperty");
}

void gtListColumns(const ControlInput& in, std::string& b, const std::vector<const DesignObject*>& columns) {
    AddLine(b, "CDs.Count = ", std::to_string(columns.size()));
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const DesignObject* col = columns[c];
        const std::string n = "CDs.CD(" + std::to_string(c) + ").";
        AddLine(b, n + "SubItemSource = " + std::to_string(c));
        if (c != 0) AddLine(b, n + "SubColumn = " + std::to_string(c));
        AddLine(b, n + "WordWrap = 0");
        AddLine(b, n + "CaptionWordWrap = 0");
        AddLine(b, n + "FontDefined = -1");
        auto source = TextProp(col, "ControlSource");
        if (source) AddLine(b, n + "DataField=" + Quoted(*source));
        if (auto format = TextProp(col, "Format"); format && !format->empty())
            AddLine(b, n + "Format=" + Quoted(*format));
        if (source) AddLine(b, n + "Caption=" + Quoted(*source));
        AddLine(b, "BeginProperty " + n + "Font " + kFontClass);
        controls::AddGTListFontBody(b);
        AddLine(b, n + "CaptionFontDefined = -1");
        AddLine(b, "BeginProperty " + n + "CaptionFont " + kFontClass);
        controls::AddGTListFontBody(b);
        auto width = NumberProp(col, "Width");
        if (width) AddLine(b, n + "Width = " + hm(*width));
        if (!width || *width == 0) AddLine(b, n + "Visible = 0");
        AddLine(b, n + "KEY = \"\"");
    }
    AddLine(b, "LImgs.Count = 1");
    AddLine(b, "GridLineType = 3");
    addExtents(in, b);
    AddLine(b, "_StockProps = 81");
    AddLine(b, "BackColor = -2147483643");
}

// TabStop, colours, the Tag that carries the record source, visibility and "End".
void commonTail(LayoutContext& ctx, const ControlInput& in, std::string& b, const FormDesign& shown) {
    const DesignObject* ctl = &in.Control;
    if (auto v = BoolProp(ctl, "TabStop")) AddLine(b, *v ? "TabStop =-1" : "TabStop =0");
    if (auto v = LongProp(ctl, "BackColor")) AddLine(b, "BackColor= &H" + vb::Hex(*v) + "&");
    if (auto v = LongProp(ctl, "ForeColor")) AddLine(b, "ForeColor= &H" + vb::Hex(*v) + "&");
    const std::string tip = textOr(TextProp(ctl, "ControlTipText"));
    const std::string source = textOr(TextProp(&shown, "RecordSource"));
    auto passThrough = ctx.services.passThroughSQL(source);
    AddLine(b, "Tag=" + Quoted(passThrough ? tip + "~SQLPassthrough  " + source + " ~ " + *passThrough
                                           : tip + "~Jet  " + source));
    if (auto v = BoolProp(ctl, "Visible"); v && !*v) AddLine(b, "Visible = 0");
    AddLine(b, "End");
}

}  // namespace

void WriteSubformGrid(LayoutContext& ctx, const ControlInput& in, const FormDesign& shown) {
    auto& st = ctx.state;
    const DesignObject* ctl = &in.Control;
    const std::string ctlName = textOr(TextProp(ctl, "Name"));
    const std::string shownName = textOr(TextProp(&shown, "Name"));
    const auto columns = SubformColumns(shown);
    const int family = ctx.options.ListTargetKind;
    const bool ado = ctx.options.UseADO;

    enum class Grid { GTList, Sheridan, DataGrid, DBGrid, None } grid = Grid::None;
    std::string begin;
    if (family == engine::list_kind::GreenTree) {
        grid = Grid::GTList;  // the opening registers its library
    } else if (family == engine::list_kind::Sheridan2 || family == engine::list_kind::Sheridan3) {
        // The grid class of the library registered: the OLE DB grid of Data Widgets 3 under ADO.
        grid = Grid::Sheridan;
        if (ado) {
            engine::AddObjectReference(st.ObjectReferences, engine::activex::SheridanDataWidgets3OleDb);
            begin = "Begin SSDataWidgets_B_OLEDB.SSOleDBGrid ";
        } else {
            engine::AddObjectReference(st.ObjectReferences, family == engine::list_kind::Sheridan2
                                                                ? engine::activex::SheridanDataWidgets2
                                                                : engine::activex::SheridanDataWidgets3);
            begin = "Begin SSDataWidgets_B.SSDBGrid ";
        }
    } else if (family == engine::list_kind::Listora || family == engine::list_kind::ListView) {
        grid = ado ? Grid::DataGrid : Grid::DBGrid;
        if (ado) {
            engine::AddObjectReference(st.ObjectReferences, engine::activex::DataGrid);
            begin = "Begin MSDataGridLib.DataGrid ";
        } else {
            engine::AddObjectReference(st.ObjectReferences, engine::activex::DBGrid);
        }
    }
    if (grid == Grid::None) {
        ++st.ControlsNotWritten;
        Report(ctx, vb::Severity::Warning, ctl,
               "subform \"" + ctlName + "\" not converted: no datasheet grid for list family " +
                   std::to_string(family));
        return;
    }

    auto recordSource = TextProp(&shown, "RecordSource");
    const bool bound = recordSource && !recordSource->empty();
    const std::string dataName =
        bound ? RegisterControlName(st, FormDataControl(ctx, shownName)) : FormDataControl(ctx, shownName);

    if (grid == Grid::DBGrid) {
        // The designer adds the grid once the form is in the project: where this grid would stand,
        // its name and its data control go with the record.
        const std::string name = SubformControlName(ctx, in.Control, shown, "grd");
        const auto left = controls::LeftValue(ctx, in, name);
        const auto top = controls::TopValue(ctx, in, name);
        engine::AddHint(st.HintBuffer, engine::hint::DBGrid{ctlName, name, left ? *left : 0, top ? *top : 0,
                                                            bound ? dataName : std::string()});
    } else if (grid == Grid::GTList) {
        controls::GTListOpening opening;
        opening.FormName = st.CurrentFormName;
        opening.BoundDataControl = dataName;
        opening.ControlName = SubformControlName(ctx, in.Control, shown, "grd");
        ControlOutput records;
        std::string b = controls::WriteGTListProps(ctx, in, records, opening);
        gtListColumns(in, b, columns);
        commonTail(ctx, in, b, shown);
        AddCtlToOutput(ctx, in, b, records.Name);
        FileRecords(ctx, records);
    } else {
        const std::string name = SubformControlName(ctx, in.Control, shown, "grd");
        std::string b = begin + name;
        AddBindingsLine(ctx, ctl, b, dataName, st.CurrentFormName, false);
        if (grid == Grid::Sheridan) {
            sheridanBlock(ctx, in, name, b, shown, columns);
        } else {
            dataGridBlock(ctx, in, name, b, shown, columns);
        }
        commonTail(ctx, in, b, shown);
        AddCtlToOutput(ctx, in, b, name);
    }
    if (!bound) return;

    auto recordsetType = LongProp(&shown, "RecordsetType");
    DataControlArgs args;
    args.Name = dataName.substr(3);
    auto left = LongProp(ctl, "Left");
    auto top = LongProp(ctl, "Top");
    auto height = LongProp(ctl, "Height");
    args.Left = std::int64_t{left ? *left : 0} + st.SubformOffsetX;
    args.PageLeftOffset = in.Place.PageLeftOffset;
    args.Control = ctl;
    args.RecordsetType = (recordsetType && *recordsetType == 2) ? 2 : 1;
    args.RecordSource = *recordSource;
    args.Top =
        std::int64_t{in.Place.SectionTop} + (top ? *top : 0) + (height ? *height : 0) + st.SubformOffsetY;
    args.Visible = false;
    args.Caption = shownName;
    const std::string saveParent = st.ParentDataControl;
    const FormDesign* saveHolder = st.SubformParentForm;
    st.ParentDataControl = st.FormDataControl;
    st.SubformParentForm = st.CurrentForm;
    ControlOutput records;
    AddBlockToBody(ctx, DataControlBlock(ctx, args, records));
    FileRecords(ctx, records);
    AddRequeryRecords(ctx, ctl, dataName, *recordSource);
    st.ParentDataControl = saveParent;
    st.SubformParentForm = saveHolder;
}

}  // namespace forms::layout
