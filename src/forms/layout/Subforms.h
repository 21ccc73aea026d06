// Access subform controls: a single-form subform is inlined (its controls written into the
// parent's form file, shifted by the subform control's place, with a data control of its own that
// follows the parent's current record); a read-only continuous subform becomes a data repeater of
// a user control built from its detail; a datasheet subform becomes a grid.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/SubformPlan.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"
#include "forms/layout/FormLayout.h"

namespace forms::layout {

using forms::base::ControlInput;

// Subforms nest at most this deep (Access allows seven levels).
inline constexpr std::size_t MaxSubformDepth = 7;

// How a subform control is shown.
enum class SubformKind { Skipped, Inline, Repeater, Grid };

// The kind of the subform control `ctl` showing `shown`: a datasheet gives a grid, a continuous
// form that allows no change a repeater, every other form is inlined.
SubformKind ChooseSubformKind(const DesignObject& ctl, const FormDesign& shown);

// Decides, before a main form is laid out, which of its inlined subforms fit: the names the form
// writes of its own (every control that is not a subform, an option group's frame, a list's own
// data control, its data control, timer, section frames and tab dialogs) and those of its
// subforms in Controls order stay within 254; a subform that would pass it is put in
// `state.SubformsAsButtons`, one without room even for its button in `state.SubformsLeftOut`
// (every inlined subform keeps room for a button before any is inlined). The counts are upper
// bounds, so a form that fits is never refused.
void PlanSubformFit(LayoutContext& ctx, const FormDesign& form);
// What each subform control of the main form `form` becomes, as its layout will write it (the
// fit of PlanSubformFit, the kind of each, what leaves one out), with the data controls that
// carry the shown forms' records on the form file and the controls of both forms.
engine::SubformPlan PlanFormSubforms(LayoutContext& ctx, const FormDesign& form);
// The names `shown` adds to a form that inlines it (an upper bound): each control, an option
// group's frame, a list's data control, its own data control, and its subforms' names.
int InlinedNameEstimate(const FormDesign& shown, std::size_t depth = 0);
// The names of the controls a form file holds (its "Begin" lines, the form's own excepted; a
// control array counts once): what VB6 counts against its limit of 254.
int CountControlNames(std::string_view formText);
// The same over a form file's text in parts, each holding whole lines.
int CountControlNames(std::span<const std::string_view> parts);

// The subform control `in` of the form being laid out (`formName`).
void ConvertSubform(LayoutContext& ctx, const ControlInput& in, const std::string& formName);

// The data control of an inlined subform and the records that re-query it when the parent's data
// control moves (called by the subform's layout, `state.SubformControl` the subform control).
void WriteSubformDataControl(LayoutContext& ctx, const FormDesign& shown, const SectionTops& tops);

// The detail controls of `shown` with a tab index: column c is the one whose TabIndex is c; a
// tab index no control holds gives no column.
std::vector<const DesignObject*> SubformColumns(const FormDesign& shown);
// The detail controls of a continuous subform that its user control carries as properties, with
// the property names (engine::CFormPropertyNames, in the order of the form's controls).
std::map<const DesignObject*, std::string> CFormProperties(const FormDesign& shown);

// The name of the grid or data repeater that stands for the subform control: the control's own
// name, made unique; `prefix` goes in front when that is the source form's name (Access names a
// subform control after its form, and no control may be named after a form of the project).
std::string SubformControlName(LayoutContext& ctx, const DesignObject& control, const FormDesign& shown,
                               const std::string& prefix);

// The grid of a datasheet subform (the subform control `in`) in the family the list options
// choose, with its data control and records.
void WriteSubformGrid(LayoutContext& ctx, const ControlInput& in, const FormDesign& shown);

// The four records that re-query the data control `dataName` of a subform showing
// `recordSource` when the parent's data control moves; none when the subform control `ctl` has no
// link fields.
void AddRequeryRecords(LayoutContext& ctx, const DesignObject* ctl, const std::string& dataName,
                       const std::string& recordSource);

}  // namespace forms::layout
