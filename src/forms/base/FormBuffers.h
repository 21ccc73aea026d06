// Where a finished control block goes: the form file's buffers of the form being laid out (its
// body, a section frame, a page of the paged detail or of an Access tab control). The layout and
// the control writers both file their blocks through these.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/base/LayoutContext.h"

namespace forms::base {

// Left offset of the controls of every page of the paged detail after the first.
inline constexpr std::int32_t HiddenTabLeftOffset = -75000;

// Where one control lands on the VB form, worked out once by the layout before it is written.
struct Placement {
    std::int32_t Section = 0;         // the Access section it stands in (0, the detail, when unread)
    bool OnSectionBase = true;        // its top counts from SectionTop (the detail, no section
                                      // frames, an Access tab page); else from its section's frame
    std::int32_t SectionTop = 0;      // top of its section on the VB form
    std::int32_t Page = 0;            // page of the paged detail it is listed on
    std::int32_t PageTop = 0;         // where that page starts in the Access detail
    std::int32_t PageLeftOffset = 0;  // -75000 on a hidden page
    std::int32_t OffsetX = 0;         // origin of the inlined subform that holds it
    std::int32_t OffsetY = 0;
    std::int32_t TopOffset = 0;  // top of the tab dialog whose page holds it
};

// What a control writer is given: the control, its placement and its attached label (the first
// label whose Parent is the control; nullptr when it has none).
struct ControlInput {
    const DesignObject& Control;
    Placement Place;
    const DesignObject* Label = nullptr;
};

// What a control writer gives back: the name the control takes on the form (set when the writer
// names it, BeginControl; its records and diagnostics use it), its block (the designer lines,
// without trailing CR LF; empty when the control is not written), its hint records and the
// ActiveX libraries it uses. The layout files them (FileControl).
struct ControlOutput {
    std::string Name;
    std::string Block;
    std::string Hints;
    engine::ObjectReferenceList References;
};

// The placement of `control` (nullptr: a block of the form's own, such as its data control) in
// the section whose top is `sectionTop`: on a paged detail the page whose break lies at or above
// the control's top, -75000 twips on every page after the first; the page of its subform control
// for the controls of a subform inlined on a page; on an Access tab page the page and offset the
// tab writer set; page 0 for every other control.
Placement PlaceControl(const FormLayoutState& st, const DesignObject* control, std::int32_t sectionTop);

// Files a finished control block in the buffer its control belongs to; `name` is the control's
// name, for the warning when its section has no frame.
void AddCtlToOutput(LayoutContext& ctx, const ControlInput& in, const std::string& block,
                    std::string_view name);

// Files what a writer gave back: its block (AddCtlToOutput), then its records.
void FileControl(LayoutContext& ctx, const ControlInput& in, ControlOutput&& out);
// Adds hint records and ActiveX libraries to the form's.
void FileRecords(LayoutContext& ctx, const ControlOutput& out);

// Appends a block to the form itself, wherever the control it belongs to stands: data controls,
// which are listed on no tab.
void AddBlockToBody(LayoutContext& ctx, const std::string& block);

// Lists a control block just filed on page `page` of "SSTab1" under `name`.
void RecordPageControl(LayoutContext& ctx, std::int32_t page, const std::string& name);

// The name a control block gives its control: the last word of its Begin line.
std::string BlockControlName(const std::string& block);

}  // namespace forms::base
