// Where a finished control block goes: the form file's buffers of the form being laid out (its
// body, a section frame, a page of the paged detail or of an Access tab control). The layout and
// the control writers both file their blocks through these.
#pragma once

#include <cstdint>
#include <string>

#include "forms/base/LayoutContext.h"

namespace forms::layout {

// Left offset of the controls of every page of the paged detail after the first.
inline constexpr std::int32_t HiddenTabLeftOffset = -75000;

// Files a finished control block in the buffer its control belongs to.
void AddCtlToOutput(LayoutContext& ctx, const std::string& block);

// Appends a block to the form itself, whatever the current control: data controls, which are
// listed on no tab.
void AddBlockToBody(LayoutContext& ctx, const std::string& block);

// Sets the page of the current control (`CurrentPage`) and its left offset: on a paged detail the
// page whose break lies at or above the control's top, -75000 twips on every page after the
// first; the page of its subform control for the controls of a subform inlined on a page; on an
// Access tab page the offsets stay as the tab writer set them; 0 for every other control.
void SetTabPageOffset(LayoutContext& ctx);

// Lists a control block just filed on page `page` of "SSTab1" under `name`.
void RecordPageControl(LayoutContext& ctx, std::int32_t page, const std::string& name);

// The name a control block gives its control: the last word of its Begin line.
std::string BlockControlName(const std::string& block);

}  // namespace forms::layout
