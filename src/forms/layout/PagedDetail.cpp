#include "forms/layout/PagedDetail.h"

#include <algorithm>

#include "forms/base/DataControl.h"
#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"
#include "forms/layout/FormFile.h"
#include "platform/access/ControlKinds.h"

namespace forms::layout {

using namespace forms::base;

namespace ctl = platform::access::ctl;

std::vector<std::int32_t> ScanPageBreaks(const FormDesign& form) {
    std::vector<std::int32_t> tops{0};
    for (std::size_t i = 0; i < form.controlCount(); ++i) {
        const DesignObject& c = form.control(i);
        auto kind = LongProp(&c, "ControlType");
        auto section = LongProp(&c, "Section");
        if (!kind || *kind != ctl::PageBreak || !section || *section != 0) continue;
        auto top = LongProp(&c, "Top");
        tops.push_back(top ? *top : 0);
    }
    return tops;
}

std::int64_t PagedDetailHeight(const FormLayoutState& st) {
    const std::int64_t first = st.PageBreakTops.size() > 1 ? st.PageBreakTops[1] : 0;
    return first + PagedDetailTabHeight;
}

void WritePagedDetailBlock(LayoutContext& ctx, const FormDesign& form, const SectionTops& tops) {
    auto& st = ctx.state;
    std::sort(st.PageBreakTops.begin() + 1, st.PageBreakTops.end());
    engine::AddObjectReference(st.ObjectReferences, engine::activex::TabbedDialog);
    const std::size_t pages = st.PageBreakTops.size();
    const double height = static_cast<double>(PagedDetailHeight(st));
    auto width = LongProp(&form, "Width");
    const std::int64_t w = width ? *width : 0;

    std::string& b = st.PageTabsText;
    b = "Begin TabDlg.SSTab SSTab1";
    AddLine(b, "Height = ", vb::numberText(PagedDetailHeight(st)));
    AddLine(b, "Left = 0");
    AddLine(b, "TabIndex = 0");
    AddLine(b, "Top = ", vb::numberText(tops.DetailTop));
    AddLine(b, "Width = ", vb::numberText(w));
    AddLine(b, "_ExtentX =", vb::numberText(static_cast<double>(w) * controls::HimetricPerTwip));
    AddLine(b, "_ExtentY = ", vb::numberText(height * controls::HimetricPerTwip));
    AddLine(b, "Style = 1");
    AddLine(b, ctx.options.IsVB5 ? " _Version = 327681" : " _Version = 393216");
    AddLine(b, "Tabs = ", std::to_string(pages));
    AddLine(b, "TabHeight = 1");
    const std::string frx = FrxFileName(ctx);
    for (std::size_t i = 0; i < pages; ++i) {
        const std::string n = std::to_string(i);
        AddLine(b, "TabCaption(" + n + ") = \"i\"");
        const std::string offset = WriteEmptyPicture(ctx, nullptr, st.CurrentFormName);
        if (!offset.empty()) AddLine(b, "TabPicture(" + n + ")  = \"" + frx + "\":" + offset);
        AddLine(b, i == 0 ? "Tab(0).ControlEnabled =-1" : "Tab(" + n + ").ControlEnabled =0");
    }
    st.PageControlCounts.assign(pages, 0);
    st.PageControlNames.assign(pages, {});
    st.DetailPaged = true;
    st.PageControlsText.clear();
}

void ClosePagedDetail(LayoutContext& ctx) {
    auto& st = ctx.state;
    for (std::size_t p = 0; p < st.PageControlNames.size(); ++p) {
        const auto& names = st.PageControlNames[p];
        for (std::size_t k = 0; k < names.size(); ++k) {
            AddLine(st.PageTabsText,
                    "Tab(" + std::to_string(p) + ").Control(" + std::to_string(k) + ")=" + Quoted(names[k]));
        }
    }
    for (std::size_t p = 0; p < st.PageControlCounts.size(); ++p) {
        AddLine(st.PageTabsText,
                "Tab(" + std::to_string(p) + ").ControlCount= " + std::to_string(st.PageControlCounts[p]));
    }
}

}  // namespace forms::layout
