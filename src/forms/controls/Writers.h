// The control writers: each writes the current control (`state.CurrentControl`) of the form
// being laid out into the form file's buffers, with its hint records and ActiveX references.
#pragma once

#include "forms/layout/LayoutContext.h"

namespace forms::controls {

void WriteLabel(forms::layout::LayoutContext& ctx);
void WriteLine(forms::layout::LayoutContext& ctx);
void WriteCommandButton(forms::layout::LayoutContext& ctx);
void WriteCheckBox(forms::layout::LayoutContext& ctx);
void WriteTextBox(forms::layout::LayoutContext& ctx);

}  // namespace forms::controls
