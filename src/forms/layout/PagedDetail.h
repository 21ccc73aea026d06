// A main form whose detail holds page breaks: its detail becomes the tabbed dialog "SSTab1" with
// one tab per page, each detail control placed on the tab of its page with its top measured from
// the page's start. Tab 0 shows the controls at their own Left; the controls of every other tab
// lie 75000 twips to the left, as the tabbed dialog keeps the controls of hidden tabs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"
#include "forms/layout/FormLayout.h"

namespace forms::layout {

// Twips above the first row of controls inside "SSTab1" (its tab strip), added to its height.
inline constexpr std::int32_t PagedDetailTabHeight = 520;

// 0, then the Top of every page break of the detail section, in collection order (unsorted).
std::vector<std::int32_t> ScanPageBreaks(const FormDesign& form);

// The height the paged detail takes on the generated form: the first page and the tab strip.
std::int64_t PagedDetailHeight(const FormLayoutState& st);

// Sorts `PageBreakTops`, registers the tab control library and opens "SSTab1" in PageTabsText;
// from then on detail controls go to its pages.
void WritePagedDetailBlock(LayoutContext& ctx, const FormDesign& form, const SectionTops& tops);

// The controls listed on each page, then one "Tab(p).ControlCount=" line per page, after every
// control pass.
void ClosePagedDetail(LayoutContext& ctx);

}  // namespace forms::layout
