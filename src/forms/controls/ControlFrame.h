// What every control writer shares: placement lines, the font block, tool tip and tag, the data
// binding rule and the per-control event record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/base/FormBuffers.h"
#include "forms/base/FormText.h"
#include "forms/base/LayoutContext.h"

namespace forms::controls {

using forms::base::ControlInput;
using forms::base::ControlOutput;
using forms::base::DesignObject;
using forms::base::LayoutContext;

inline constexpr std::string_view ActiveXFontClass = "{0BE35203-8F91-11CE-9DE3-00AA004BB851}";

// What a writer is given for `control` of the form being laid out: its placement in the section
// being dispatched (`state.SectionTop`) and its attached label.
ControlInput MakeControlInput(LayoutContext& ctx, const DesignObject& control);

// Frame steps before a writer's own tests: names the control (`out.Name`).
void BeginControl(LayoutContext& ctx, const ControlInput& in, ControlOutput& out);

// The placement lines below take the control's name (`name`) for the warning when a sum does not
// fit a Long.
// Left + PageLeftOffset + OffsetX, or nothing when Left cannot be read or the sum does not fit a
// Long.
std::optional<std::int64_t> LeftValue(LayoutContext& ctx, const ControlInput& in, std::string_view name);
// Base + Top + OffsetY - PageTop - TopOffset; Base is SectionTop for a control on its section's
// base (OnSectionBase), else 0.
std::optional<std::int64_t> TopValue(LayoutContext& ctx, const ControlInput& in, std::string_view name);

// "Name = value" lines of the control, left out when the property cannot be read.
void AddNumberLine(const ControlInput& in, std::string& block, std::string_view prefix,
                   std::string_view property);
void AddLeftLine(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& block);
void AddTopLine(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& block);
// Height, Left, TabIndex, "TabStop = 0" when it is off, Top and Width, in this order.
void AddPlacementLines(LayoutContext& ctx, const ControlInput& in, std::string_view name, std::string& block);
// Height, Left, "TabIndex =", "TabStop = 0" and "Enabled = 0" when off, Top, Width and
// HelpContextID: how the ActiveX list and combo blocks open.
void AddActiveXPlacementLines(LayoutContext& ctx, const ControlInput& in, std::string_view name,
                              std::string& block);
// prefix + "&H" + Hex(colour) + "&"
void AddColourLine(const ControlInput& in, std::string& block, std::string_view prefix,
                   std::string_view property);
// `line` when the Boolean property reads False; nothing when it is True or cannot be read.
void AddLineWhenFalse(const ControlInput& in, std::string& block, std::string_view property,
                      std::string_view line);

// The nine-line font block; none at all when FontName cannot be read.
void AddFontBlock(const ControlInput& in, std::string& block, bool activeX);
// "Alignment =" + AlignmentMap(TextAlign) for TextAlign 1 to 3.
void AddAlignmentLine(LayoutContext& ctx, const ControlInput& in, std::string& block);
// ToolTipText line when ControlTipText is not empty; Tag line when Tag is not empty.
void AddToolTipLine(const ControlInput& in, std::string& block);
void AddTagLine(const ControlInput& in, std::string& block);

// The default value of a combo: an expression is set when the form loads (AddExpressionRecord),
// a value is the "Text" line without its quotes.
void AddComboDefault(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& block);

// The Tag line of a list or combo of the DataList and Data Widgets families, naming the saved
// query of its rows: "Jet  " + name, or "SQLPassthrough  " + name + " ~ " + SQL for a
// pass-through query; nothing for a table, an SQL statement or an empty row source. A line too
// long for a form file is set by a Form_Load statement instead.
void AddRowSourceTag(LayoutContext& ctx, ControlOutput& out, std::string& block,
                     const std::string& rowSourceName);

// The name of a list's or combo's own data control, "dat" + its name (`out.Name`), registered
// among the form's control names (RegisterDerivedName: apart from every control of the form,
// written before or after).
std::string RegisterOwnDataControl(LayoutContext& ctx, const ControlOutput& out);
// The hidden data control `dataName` over the control's row source, just below it.
std::string OwnDataControlBlock(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                                const std::string& dataName);

// The binding of a control to the form's data control from its ControlSource: DataSource and
// DataField lines for a field; for an expression ("=...") a calculated value instead
// (AddExpressionRecord, on every record); nothing when empty.
void AddBinding(LayoutContext& ctx, const ControlInput& in, ControlOutput& out, std::string& block,
                std::string_view valueProperty);

// The data control of the form holding the control: as it was written, else "dat" +
// MakeIdentifier(CurrentForm.Name).
std::string FormDataControlName(LayoutContext& ctx);

// The "CalcExpr" record that sets the control (`out.Name`) + "." + property from an Access expression
// (given without its "="): on every record of the form's data control when `onEveryRecord` and
// the form has one, else once when the form loads. The form code stage translates it.
// A control's default value given by an expression: for a control bound to a field, written into
// each new record after its AddNew ("NewRecordExpr"); for any other, set when the form loads.
void AddDefaultExpressionRecord(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                                std::string_view property, std::string_view expression);
// Whether the control shows a field of the form's data control (a ControlSource without "=").
bool BoundToField(const LayoutContext& ctx, const ControlInput& in);
void AddExpressionRecord(LayoutContext& ctx, ControlOutput& out, std::string_view property,
                         std::string_view expression, bool onEveryRecord);

// Per-control event record: keyword, CurrentFormName, the control's Access Name, its name on the
// form (`out.Name`), SubformCtlName.
void AddEventRecord(LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                    engine::HintKeyword keyword);

// Ends the block with "End" and hands it over as the writer's block (without trailing CR LF).
void FinishControl(ControlOutput& out, std::string& block);

// ControlCount + n (it stops at 32767, as a 16-bit count does).
void CountControl(LayoutContext& ctx, int n = 1);

// The first label on the form whose Parent is the control named `ownerName` (its attached
// label), or nullptr.
const DesignObject* FindAttachedLabel(LayoutContext& ctx, std::string_view ownerName);

// The form's controls whose Parent is the control named `ownerName`, in collection order.
std::vector<const DesignObject*> ChildControls(LayoutContext& ctx, std::string_view ownerName);

// The i-th width of a ColumnWidths list (1-based) in twips; nothing when the entry is missing or
// not a number.
std::optional<double> ColumnWidth(std::string_view columnWidths, int i);

// Width of a column without a width of its own, as Access shows it: one inch.
inline constexpr double DefaultColumnWidth = 1440;

// Twips to the HIMETRIC extents of ActiveX controls.
inline constexpr double HimetricPerTwip = 1.7635;
// A length in twips as the HIMETRIC text of an ActiveX control's extents.
inline std::string HimetricText(double twips) {
    return vb::numberText(twips * HimetricPerTwip);
}

// Whether the control's Parent is the form being laid out (by name).
bool ParentIsForm(LayoutContext& ctx, const ControlInput& in);

}  // namespace forms::controls
