// The control writers: each writes the current control (`state.CurrentControl`) of the form
// being laid out into the form file's buffers, with its hint records and ActiveX references.
#pragma once

#include <string>

#include "forms/layout/LayoutContext.h"

namespace forms::controls {

void WriteLabel(forms::layout::LayoutContext& ctx);
void WriteLine(forms::layout::LayoutContext& ctx);
void WriteCommandButton(forms::layout::LayoutContext& ctx);
void WriteCheckBox(forms::layout::LayoutContext& ctx);
void WriteTextBox(forms::layout::LayoutContext& ctx);
void WriteImage(forms::layout::LayoutContext& ctx);
void WriteShape(forms::layout::LayoutContext& ctx);
void WriteBoundObjectFrame(forms::layout::LayoutContext& ctx);
// `formName`: the form whose controls are being written (an inlined subform's own name); the
// pictures of toggle buttons are read from it.
void WriteOptionGroup(forms::layout::LayoutContext& ctx, const std::string& formName);
void WriteOptionButton(forms::layout::LayoutContext& ctx, const std::string& formName);
// Standard VB list box (True) or combo box (False), or a data-bound combo for two columns.
void WriteStdListCombo(forms::layout::LayoutContext& ctx, bool isListBox);
void WriteFormsComboBox(forms::layout::LayoutContext& ctx);
void WriteListView(forms::layout::LayoutContext& ctx);
// The maker's list box "Listora.LOListBox", with its own hidden data control when lists are bound
// and it shows a table or query.
void WriteListoraList(forms::layout::LayoutContext& ctx);
// An Access ActiveX control as the VB control its class maps to; an unmapped class is reported
// and written as nothing.
void WriteCustomControl(forms::layout::LayoutContext& ctx);

// What opens a GreenTree DataList grid.
struct GTListOpening {
    std::string FormName;          // the form whose .frx takes the binding (CurrentFormName)
    std::string BoundDataControl;  // the data control a datasheet subform's grid is bound to
    std::string ControlName;       // the grid's name when the caller has made it; else MakeCtlName
};
// The Begin line to the four fonts, without "End".
std::string WriteGTListProps(forms::layout::LayoutContext& ctx, const GTListOpening& opening);
// The eight lines of the fixed MS Sans Serif 8.25 font body, ending in "EndProperty".
void AddGTListFontBody(std::string& block);

}  // namespace forms::controls
