#include "forms/controls/ControlFrame.h"

#include <limits>

#include "forms/base/ControlNaming.h"
#include "forms/base/DataControl.h"
#include "forms/base/FormBuffers.h"
#include "platform/access/ControlKinds.h"

namespace forms::controls {

using namespace forms::layout;

namespace {

std::optional<std::int64_t> fitLong(LayoutContext& ctx, std::int64_t v, std::string_view what) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        Report(ctx, vb::Severity::Warning, ctx.state.CurrentControl,
               "control " + ctx.state.gdefControlName + ": " + std::string(what) +
                   " out of range; line left out");
        return std::nullopt;
    }
    return v;
}

}  // namespace

void BeginControl(LayoutContext& ctx) {
    MakeCtlName(ctx);
    SetTabPageOffset(ctx);
}

std::optional<std::int64_t> LeftValue(LayoutContext& ctx) {
    auto& st = ctx.state;
    auto left = LongProp(st.CurrentControl, "Left");
    if (!left) return std::nullopt;
    return fitLong(ctx, std::int64_t{*left} + st.PageLeftOffset + st.SubformOffsetX, "Left");
}

std::optional<std::int64_t> TopValue(LayoutContext& ctx) {
    auto& st = ctx.state;
    auto top = LongProp(st.CurrentControl, "Top");
    if (!top) return std::nullopt;
    auto section = LongProp(st.CurrentControl, "Section");
    bool onBase = !section || *section == 0 || st.NoSectionFrames || st.InTabPage;
    std::int64_t base = onBase ? st.SectionTop : 0;
    std::int64_t pageTop = 0;
    if (st.CurrentPage >= 0 && static_cast<std::size_t>(st.CurrentPage) < st.PageBreakTops.size()) {
        pageTop = st.PageBreakTops[static_cast<std::size_t>(st.CurrentPage)];
    }
    return fitLong(ctx, base + *top + st.SubformOffsetY - pageTop - st.PageTopOffset, "Top");
}

void AddNumberLine(LayoutContext& ctx, std::string& block, std::string_view prefix,
                   std::string_view property) {
    auto v = NumberTextProp(ctx.state.CurrentControl, property);
    if (v) AddLine(block, prefix, *v);
}

void AddLeftLine(LayoutContext& ctx, std::string& block) {
    if (auto v = LeftValue(ctx)) AddLine(block, "Left = ", vb::numberText(*v));
}

void AddTopLine(LayoutContext& ctx, std::string& block) {
    if (auto v = TopValue(ctx)) AddLine(block, "Top = ", vb::numberText(*v));
}

void AddPlacementLines(LayoutContext& ctx, std::string& block) {
    AddNumberLine(ctx, block, "Height = ", "Height");
    AddLeftLine(ctx, block);
    AddNumberLine(ctx, block, "TabIndex = ", "TabIndex");
    AddLineWhenFalse(ctx, block, "TabStop", "TabStop = 0");
    AddTopLine(ctx, block);
    AddNumberLine(ctx, block, "Width = ", "Width");
}

void AddActiveXPlacementLines(LayoutContext& ctx, std::string& block) {
    AddNumberLine(ctx, block, "Height = ", "Height");
    AddLeftLine(ctx, block);
    AddNumberLine(ctx, block, "TabIndex =", "TabIndex");
    AddLineWhenFalse(ctx, block, "TabStop", "TabStop = 0");
    AddLineWhenFalse(ctx, block, "Enabled", "Enabled = 0");
    AddTopLine(ctx, block);
    AddNumberLine(ctx, block, "Width = ", "Width");
    AddNumberLine(ctx, block, "HelpContextID = ", "HelpContextID");
}

void AddColourLine(LayoutContext& ctx, std::string& block, std::string_view prefix,
                   std::string_view property) {
    auto v = LongProp(ctx.state.CurrentControl, property);
    if (v)
        AddLine(block, prefix, ColourText(*v, property == "BackColor" ? ColourRole::Back : ColourRole::Fore));
}

void AddLineWhenFalse(LayoutContext& ctx, std::string& block, std::string_view property,
                      std::string_view line) {
    auto v = BoolProp(ctx.state.CurrentControl, property);
    if (v && !*v) AddLine(block, line);
}

void AddFontBlock(LayoutContext& ctx, std::string& block, bool activeX) {
    const DesignObject* c = ctx.state.CurrentControl;
    auto fontName = TextProp(c, "FontName");
    if (!fontName) return;
    AddLine(block, activeX ? "BeginProperty Font " + std::string(ActiveXFontClass)
                           : std::string("BeginProperty Font "));
    AddLine(block, "Name = ", Quoted(*fontName));
    AddLine(block, "charset = 0");
    AddNumberLine(ctx, block, "weight = ", "FontWeight");
    AddNumberLine(ctx, block, "Size = ", "FontSize");
    if (auto u = BoolProp(c, "FontUnderline")) AddLine(block, *u ? "underline = -1" : "underline = 0");
    if (auto i = BoolProp(c, "FontItalic")) AddLine(block, *i ? "italic = -1" : "italic = 0");
    AddLine(block, "strikethrough = 0");
    AddLine(block, "EndProperty");
}

void AddAlignmentLine(LayoutContext& ctx, std::string& block) {
    auto align = LongProp(ctx.state.CurrentControl, "TextAlign");
    if (align && *align >= 1 && *align <= 3) {
        AddLine(block, "Alignment =" + vb::numberText(std::int64_t{
                                           ctx.state.AlignmentMap[static_cast<std::size_t>(*align)]}));
    }
}

void AddToolTipLine(LayoutContext& ctx, std::string& block) {
    auto tip = TextProp(ctx.state.CurrentControl, "ControlTipText");
    if (tip && !tip->empty()) AddLine(block, "ToolTipText =", Quoted(*tip));
}

void AddTagLine(LayoutContext& ctx, std::string& block) {
    auto tag = TextProp(ctx.state.CurrentControl, "Tag");
    if (tag && !tag->empty()) AddLine(block, "Tag =", Quoted(*tag));
}

void AddComboDefault(LayoutContext& ctx, std::string& block) {
    auto& st = ctx.state;
    auto def = TextProp(st.CurrentControl, "DefaultValue");
    if (!def || def->empty()) return;
    if ((*def)[0] == '=') {
        AddExpressionRecord(ctx, "Text", def->substr(1), false);
        return;
    }
    std::string text;
    for (char c : *def) {
        if (c != '"') text += c;
    }
    AddLine(block, "Text = ", Quoted(text));
}

void AddRowSourceTag(LayoutContext& ctx, std::string& block, const std::string& rowSourceName) {
    if (rowSourceName.empty() || !ctx.services.isSavedQuery(rowSourceName)) return;
    auto sql = ctx.services.passThroughSQL(rowSourceName);
    const std::string value =
        Quoted(sql ? "SQLPassthrough  " + rowSourceName + " ~ " + *sql : "Jet  " + rowSourceName);
    // VB6 reads form-file lines of at most 1,023 characters.
    if (value.size() + 4 <= 1000) {
        AddLine(block, "Tag=", value);
    } else {
        engine::AddHint(ctx.state.HintBuffer,
                        engine::hint::FLS{ctx.state.gdefControlName + ".Tag = " + value});
    }
}

std::string RegisterOwnDataControl(LayoutContext& ctx) {
    return RegisterDerivedName(ctx.state, "dat" + ctx.state.gdefControlName);
}

std::string OwnDataControlBlock(LayoutContext& ctx, const std::string& dataName) {
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    DataControlArgs args;
    args.Name = st.gdefControlName;
    args.ControlName = dataName;
    args.Left = LongProp(c, "Left").value_or(0);
    args.RecordsetType = 2;
    args.RecordSource = TextProp(c, "RowSource").value_or(std::string());
    args.Top =
        std::int64_t{LongProp(c, "Top").value_or(0)} + LongProp(c, "Height").value_or(0) + st.SectionTop;
    args.Visible = false;
    return ctx.options.UseADO ? WriteAdodc(ctx, args) : WriteDataControl(ctx, args);
}

std::string FormDataControlName(LayoutContext& ctx) {
    if (!ctx.state.FormDataControl.empty()) return ctx.state.FormDataControl;
    auto name = TextProp(ctx.state.CurrentForm, "Name");
    return FormDataControl(ctx, name ? *name : std::string());
}

void AddBinding(LayoutContext& ctx, std::string& block, std::string_view valueProperty) {
    auto source = TextProp(ctx.state.CurrentControl, "ControlSource");
    if (!source || source->empty()) return;
    if ((*source)[0] == '=') {
        AddExpressionRecord(ctx, valueProperty, source->substr(1), true);
        return;
    }
    AddLine(block, "DataSource =", Quoted(FormDataControlName(ctx)));
    AddLine(block, "DataField =", Quoted(*source));
}

void AddExpressionRecord(LayoutContext& ctx, std::string_view property, std::string_view expression,
                         bool onEveryRecord) {
    auto& st = ctx.state;
    const std::string data = onEveryRecord ? st.FormDataControl : std::string();
    engine::AddHint(st.HintBuffer, engine::hint::CalcExpr{st.CurrentFormName, st.SubformCtlName, data,
                                                          st.gdefControlName + "." + std::string(property),
                                                          std::string(expression)});
}

void AddEventRecord(LayoutContext& ctx, engine::HintKeyword keyword) {
    auto& st = ctx.state;
    auto name = TextProp(st.CurrentControl, "Name");
    engine::AddHint(st.HintBuffer,
                    engine::hint::ControlCode{keyword, st.CurrentFormName, name ? *name : std::string(),
                                              st.gdefControlName, st.SubformCtlName});
}

void FinishControl(LayoutContext& ctx, std::string& block) {
    AddLine(block, "End");
    AddCtlToOutput(ctx, block);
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

bool ParentIsForm(LayoutContext& ctx) {
    auto& st = ctx.state;
    const DesignObject* parent = st.CurrentControl ? st.CurrentControl->parent() : nullptr;
    auto parentName = TextProp(parent, "Name");
    auto formName = TextProp(st.CurrentForm, "Name");
    return parentName && formName && *parentName == *formName;
}

}  // namespace forms::controls
