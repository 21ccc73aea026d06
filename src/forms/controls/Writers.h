// The control writers: each writes one control of the form being laid out, as the layout placed
// it, and gives back its block, hint records and ActiveX references for the layout to file.
#pragma once

#include <string>
#include <vector>

#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"

namespace forms::controls {

using forms::base::ControlInput;
using forms::base::ControlOutput;

ControlOutput WriteLabel(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteLine(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteCommandButton(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteCheckBox(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteTextBox(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteImage(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteShape(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteBoundObjectFrame(forms::base::LayoutContext& ctx, const ControlInput& in);
// `formName`: the form whose controls are being written (an inlined subform's own name); the
// pictures of toggle buttons are read from it.
ControlOutput WriteOptionGroup(forms::base::LayoutContext& ctx, const ControlInput& in,
                               const std::string& formName);
ControlOutput WriteOptionButton(forms::base::LayoutContext& ctx, const ControlInput& in,
                                const std::string& formName);
// Standard VB list box (True) or combo box (False), or a data-bound combo for two columns.
ControlOutput WriteStdListCombo(forms::base::LayoutContext& ctx, const ControlInput& in, bool isListBox);
ControlOutput WriteFormsComboBox(forms::base::LayoutContext& ctx, const ControlInput& in);
ControlOutput WriteListView(forms::base::LayoutContext& ctx, const ControlInput& in);
// Sheridan Data Widgets grid list and drop-down combo (families 2 and 3). `formName`: the form
// whose .frx takes the binding (CurrentFormName); `rowSourceName`: the control's RowSource,
// which names the saved query the Tag carries.
ControlOutput WriteSSDBGridList(forms::base::LayoutContext& ctx, const ControlInput& in,
                                const std::string& formName, const std::string& rowSourceName);
ControlOutput WriteSSDBCombo(forms::base::LayoutContext& ctx, const ControlInput& in,
                             const std::string& formName, const std::string& rowSourceName);
// The maker's list box "Listora.LOListBox", with its own hidden data control when lists are bound
// and it shows a table or query.
ControlOutput WriteListoraList(forms::base::LayoutContext& ctx, const ControlInput& in);
// An Access ActiveX control as the VB control its class maps to; an unmapped class is reported
// and written as nothing.
ControlOutput WriteCustomControl(forms::base::LayoutContext& ctx, const ControlInput& in);

// GreenTree DataList list box and combo box. `rowSourceName` is the control's RowSource text,
// which names the saved query of the Tag line.
ControlOutput WriteGTListBox(forms::base::LayoutContext& ctx, const ControlInput& in,
                             const std::string& rowSourceName);
ControlOutput WriteGTCombo(forms::base::LayoutContext& ctx, const ControlInput& in,
                           const std::string& rowSourceName);

// What opens a GreenTree DataList grid.
struct GTListOpening {
    std::string FormName;          // the form whose .frx takes the binding (CurrentFormName)
    std::string BoundDataControl;  // the data control a datasheet subform's grid is bound to
    std::string ControlName;       // the grid's name when the caller has made it; else MakeCtlName
};
// The Begin line to the four fonts, without "End".
std::string WriteGTListProps(forms::base::LayoutContext& ctx, const ControlInput& in, ControlOutput& out,
                             const GTListOpening& opening);
// The eight lines of the fixed MS Sans Serif 8.25 font body, ending in "EndProperty".
void AddGTListFontBody(std::string& block);
// The four fixed font groups of the grid (column captions, cells, scroll and extended tips).
void AddGTFixedFonts(std::string& block);

// The column definitions ("CDs.CD(i)...") of a list (`combo` False) or combo: each column's
// fonts, width, caption and, with `bindFields`, the field of `fields` it shows.
void AddGTColumnDefinitions(const ControlInput& in, std::string& block,
                            const std::vector<std::string>& fields, int columns, bool combo, bool bindFields);

}  // namespace forms::controls
