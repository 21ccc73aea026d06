#include "forms/controls/ControlFrame.h"

#include <limits>

#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::base;

namespace {

std::optional<std::int64_t> fitLong(LayoutContext& ctx, const ControlInput& in, std::string_view name,
                                    std::int64_t v, std::string_view what) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        Report(ctx, vb::Severity::Warning, &in.Control,
               "control " + std::string(name) + ": " + std::string(what) + " out of range; line left out");
        return std::nullopt;
    }
    return v;
}

}  // namespace

void BeginControl(LayoutContext& ctx, const ControlInput& in, ControlOutput& out) {
    out.Name = MakeCtlName(ctx, in.Control);
}

std::optional<std::int64_t> LeftValue(LayoutContext& ctx, const ControlInput& in, std::string_view name) {
    auto left = LongProp(&in.Control, "Left");
    if (!left) return std::nullopt;
    return fitLong(ctx, in, name, std::int64_t{*left} + in.Place.PageLeftOffset + in.Place.OffsetX, "Left");
}

std::optional<std::int64_t> TopValue(LayoutContext& ctx, const ControlInput& in, std::string_view name) {
    auto top = LongProp(&in.Control, "Top");
    if (!top) return std::nullopt;
    const Placement& p = in.Place;
    const std::int64_t base = p.OnSectionBase ? p.SectionTop : 0;
    return fitLong(ctx, in, name, base + *top + p.OffsetY - p.PageTop - p.TopOffset, "Top");
}

void AddNumberLine(const ControlInput& in, std::string& block, std::string_view prefix,
                   std::string_view property) {
    auto v = NumberTextProp(&in.Control, property);
    if (v) AddLine(block, prefix, *v);
}

void AddLeftLine(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& block) {
    if (auto v = LeftValue(ctx, in, name)) AddLine(block, "Left = ", vb::numberText(*v));
}

void AddTopLine(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& block) {
    if (auto v = TopValue(ctx, in, name)) AddLine(block, "Top = ", vb::numberText(*v));
}

void AddPlacementLines(LayoutContext& ctx, const ControlInput& in, std::string_view name,
                       std::string& block) {
    AddNumberLine(in, block, "Height = ", "Height");
    AddLeftLine(ctx, in, name, block);
    AddNumberLine(in, block, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(in, block, "TabStop", "TabStop = 0");
    AddTopLine(ctx, in, name, block);
    AddNumberLine(in, block, "Width = ", "Width");
}

void AddActiveXPlacementLines(LayoutContext& ctx, const ControlInput& in, std::string_view name,
                              std::string& block) {
    AddNumberLine(in, block, "Height = ", "Height");
    AddLeftLine(ctx, in, name, block);
    AddNumberLine(in, block, "TabIndex =", "TabIndex");
    AddLineWhenFalse(in, block, "TabStop", "TabStop = 0");
    AddLineWhenFalse(in, block, "Enabled", "Enabled = 0");
    AddTopLine(ctx, in, name, block);
    AddNumberLine(in, block, "Width = ", "Width");
    AddNumberLine(in, block, "HelpContextID = ", "HelpContextID");
}

void AddColourLine(const ControlInput& in, std::string& block, std::string_view prefix,
                   std::string_view property) {
    auto v = LongProp(&in.Control, property);
    if (v)
        AddLine(block, prefix, ColourText(*v, property == "BackColor" ? ColourRole::Back : ColourRole::Fore));
}

void AddLineWhenFalse(const ControlInput& in, std::string& block, std::string_view property,
                      std::string_view line) {
    auto v = BoolProp(&in.Control, property);
    if (v && !*v) AddLine(block, line);
}

void AddFontBlock(const ControlInput& in, std::string& block, bool activeX) {
    const DesignObject* c = &in.Control;
    auto fontName = TextProp(c, "FontName");
    if (!fontName) return;
    AddLine(block, activeX ? "BeginProperty Font " + std::string(ActiveXFontClass)
                           : std::string("BeginProperty Font "));
    AddLine(block, "Name = ", Quoted(*fontName));
    AddLine(block, "charset = 0");
    AddNumberLine(in, block, "weight = ", "FontWeight");
    AddNumberLine(in, block, "Size = ", "FontSize");
    if (auto u = BoolProp(c, "FontUnderline")) AddLine(block, *u ? "underline = -1" : "underline = 0");
    if (auto i = BoolProp(c, "FontItalic")) AddLine(block, *i ? "italic = -1" : "italic = 0");
    AddLine(block, "strikethrough = 0");
    AddLine(block, "EndProperty");
}

void AddAlignmentLine(LayoutContext& ctx, const ControlInput& in, std::string& block) {
    auto align = LongProp(&in.Control, "TextAlign");
    if (align && *align >= 1 && *align <= 3) {
        AddLine(block, "Alignment =" + vb::numberText(std::int64_t{
                                           ctx.state.AlignmentMap[static_cast<std::size_t>(*align)]}));
    }
}

void AddToolTipLine(const ControlInput& in, std::string& block) {
    auto tip = TextProp(&in.Control, "ControlTipText");
    if (tip && !tip->empty()) AddLine(block, "ToolTipText =", Quoted(*tip));
}

void AddTagLine(const ControlInput& in, std::string& block) {
    auto tag = TextProp(&in.Control, "Tag");
    if (tag && !tag->empty()) AddLine(block, "Tag =", Quoted(*tag));
}

void AddComboDefault(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& block) {
    auto def = TextProp(&in.Control, "DefaultValue");
    if (!def || def->empty()) return;
    if ((*def)[0] == '=') {
        AddDefaultExpressionRecord(ctx, in, out, "Text", def->substr(1));
        return;
    }
    std::string text;
    for (char c : *def) {
        if (c != '"') text += c;
    }
    AddLine(block, "Text = ", Quoted(text));
    if (BoundToField(ctx, in)) AddDefaultExpressionRecord(ctx, in, out, "Text", *def);
}

void AddRowSourceTag(LayoutContext& ctx, ControlOutput& out, std::string& block,
                     const std::string& rowSourceName) {
    if (rowSourceName.empty() || !ctx.services.isSavedQuery(rowSourceName)) return;
    auto sql = ctx.services.passThroughSQL(rowSourceName);
    const std::string value =
        Quoted(sql ? "SQLPassthrough  " + rowSourceName + " ~ " + *sql : "Jet  " + rowSourceName);
    // VB6 reads form-file lines of at most 1,023 characters.
    if (value.size() + 4 <= 1000) {
        AddLine(block, "Tag=", value);
    } else {
        engine::AddHint(out.Hints, engine::hint::FLS{out.Name + ".Tag = " + value});
    }
}

std::string RegisterOwnDataControl(LayoutContext& ctx, const ControlOutput& out) {
    return RegisterDerivedName(ctx.state, "dat" + out.Name);
}

std::string OwnDataControlBlock(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                                const std::string& dataName) {
    const DesignObject* c = &in.Control;
    DataControlArgs args;
    args.Name = out.Name;
    args.ControlName = dataName;
    args.Control = c;
    args.Left = LongProp(c, "Left").value_or(0);
    args.PageLeftOffset = in.Place.PageLeftOffset;
    args.RecordsetType = 2;
    args.RecordSource = TextProp(c, "RowSource").value_or(std::string());
    args.Top = std::int64_t{LongProp(c, "Top").value_or(0)} + LongProp(c, "Height").value_or(0) +
               in.Place.SectionTop;
    args.Visible = false;
    return DataControlBlock(ctx, args, out);
}

std::string FormDataControlName(LayoutContext& ctx) {
    if (!ctx.state.FormDataControl.empty()) return ctx.state.FormDataControl;
    auto name = TextProp(ctx.state.CurrentForm, "Name");
    return FormDataControl(ctx, name ? *name : std::string());
}

void AddBinding(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& block,
                std::string_view valueProperty) {
    auto source = TextProp(&in.Control, "ControlSource");
    if (!source || source->empty()) return;
    if ((*source)[0] == '=') {
        AddExpressionRecord(ctx, out, valueProperty, source->substr(1), true);
        return;
    }
    AddLine(block, "DataSource =", Quoted(FormDataControlName(ctx)));
    AddLine(block, "DataField =", Quoted(*source));
}

bool BoundToField(const LayoutContext& ctx, const ControlInput& in) {
    auto source = TextProp(&in.Control, "ControlSource");
    return source && !source->empty() && (*source)[0] != '=' && !ctx.state.FormDataControl.empty();
}

void AddDefaultExpressionRecord(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                                std::string_view property, std::string_view expression) {
    if (!BoundToField(ctx, in)) {
        AddExpressionRecord(ctx, out, property, expression, false);
        return;
    }
    auto& st = ctx.state;
    engine::AddHint(out.Hints, engine::hint::NewRecordExpr{
                                   st.CurrentFormName, st.SubformCtlName, st.FormDataControl,
                                   out.Name + "." + std::string(property), std::string(expression)});
}

void AddExpressionRecord(LayoutContext& ctx, ControlOutput& out, std::string_view property,
                         std::string_view expression, bool onEveryRecord) {
    auto& st = ctx.state;
    const std::string data = onEveryRecord ? st.FormDataControl : std::string();
    engine::AddHint(out.Hints,
                    engine::hint::CalcExpr{st.CurrentFormName, st.SubformCtlName, data,
                                           out.Name + "." + std::string(property), std::string(expression)});
}

void AddEventRecord(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                    engine::HintKeyword keyword) {
    auto& st = ctx.state;
    auto name = TextProp(&in.Control, "Name");
    engine::AddHint(out.Hints,
                    engine::hint::ControlCode{keyword, st.CurrentFormName, name ? *name : std::string(),
                                              out.Name, st.SubformCtlName});
}

void FinishControl(ControlOutput& out, std::string& block) {
    AddLine(block, "End");
    out.Block = std::move(block);
}

void CountControl(LayoutContext& ctx, int n) {
    auto& count = ctx.state.ControlCount;
    count = count + n > 32767 ? 32767 : count + n;
}

namespace {

const ControlParentIndex* parentIndex(LayoutContext& ctx) {
    const FormDesign* form = ctx.state.CurrentForm;
    if (!form) return nullptr;
    ControlParentIndex& index = ctx.state.ParentIndexes[form];
    // A form only gains controls (a model built in a test grows between writes): the index takes
    // in those added since it was made.
    const std::size_t count = form->controlCount();
    if (count < index.IndexedControls) index = ControlParentIndex{};
    for (std::size_t i = index.IndexedControls; i < count; ++i) {
        const DesignObject& c = form->control(i);
        auto parentName = TextProp(c.parent(), "Name");
        if (!parentName) continue;
        index.Children[*parentName].push_back(&c);
        auto kind = LongProp(&c, "ControlType");
        if (kind && *kind == platform::access::ctl::Label) index.AttachedLabels.try_emplace(*parentName, &c);
    }
    index.IndexedControls = count;
    return &index;
}

}  // namespace

const DesignObject* FindAttachedLabel(LayoutContext& ctx, std::string_view ownerName) {
    const ControlParentIndex* index = parentIndex(ctx);
    if (!index) return nullptr;
    auto it = index->AttachedLabels.find(std::string(ownerName));
    return it == index->AttachedLabels.end() ? nullptr : it->second;
}

ControlInput MakeControlInput(LayoutContext& ctx, const DesignObject& control) {
    return ControlInput{control, PlaceControl(ctx.state, &control, ctx.state.SectionTop),
                        FindAttachedLabel(ctx, TextProp(&control, "Name").value_or(std::string()))};
}

std::vector<const DesignObject*> ChildControls(LayoutContext& ctx, std::string_view ownerName) {
    const ControlParentIndex* index = parentIndex(ctx);
    if (!index) return {};
    auto it = index->Children.find(std::string(ownerName));
    return it == index->Children.end() ? std::vector<const DesignObject*>{} : it->second;
}

std::optional<double> ColumnWidth(std::string_view columnWidths, int i) {
    std::string piece = engine::GetPiece(columnWidths, i, ";");
    if (piece.empty()) return std::nullopt;
    auto v = vb::CDbl(vb::Variant(piece));
    if (!v) return std::nullopt;
    return *v;
}

bool ParentIsForm(LayoutContext& ctx, const ControlInput& in) {
    auto& st = ctx.state;
    const DesignObject* parent = in.Control.parent();
    auto parentName = TextProp(parent, "Name");
    auto formName = TextProp(st.CurrentForm, "Name");
    return parentName && formName && *parentName == *formName;
}

}  // namespace forms::controls
