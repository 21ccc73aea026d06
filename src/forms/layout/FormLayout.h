// Layout of one Access form (or inlined subform) into the buffers of the form file.
#pragma once

#include <string>

#include "forms/base/LayoutContext.h"

namespace forms::layout {

using forms::base::DesignObject;
using forms::base::FormDesign;
using forms::base::FormLayoutState;
using forms::base::LayoutContext;

// Section positions measured on the Access form, in twips.
struct SectionTops {
    std::int64_t PageHeaderTop = 0;
    std::int64_t DetailTop = 0;
    std::int64_t PageFooterTop = 0;
    std::int64_t FormFooterTop = 0;
    std::int64_t TotalHeight = 0;
    std::int64_t DetailHeight = 0;
};

SectionTops MeasureSections(const FormDesign& form);

// The form's client height: its sections, the detail taking the first page and the tab strip
// when it is paged.
std::int64_t ClientHeight(const FormLayoutState& st, const SectionTops& tops, bool paged);

// Lays out `ctx.state.CurrentForm` (already bound) under the name `formName`. `isSubform` marks
// an inlined subform; layoutMode 1 is a main form; headerFooterOnly lays out only the form header
// and footer.
void ConvertFormLayout(LayoutContext& ctx, const std::string& formName, bool isSubform, int layoutMode,
                       bool headerFooterOnly);

// The tab-control pass: every Access tab control of the form with the controls of its pages.
void ConvertTabControls(LayoutContext& ctx, const std::string& formName, const SectionTops& tops,
                        bool headerFooterOnly);

// Writes `control`, of the given kind, placed in the section being dispatched (`state.SectionTop`)
// with its attached label, and files what its writer gives back; `tabPass` for a control on an
// Access tab page.
void DispatchControl(LayoutContext& ctx, const std::string& formName, const DesignObject& control, int kind,
                     bool tabPass);

// The control passes of a layout: main pass, then rectangles.
void DispatchControls(LayoutContext& ctx, const std::string& formName, const SectionTops& tops,
                      bool headerFooterOnly);

}  // namespace forms::layout
