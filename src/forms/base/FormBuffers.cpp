#include "forms/base/FormBuffers.h"

#include "forms/base/FormText.h"

namespace forms::layout {

void AddCtlToOutput(LayoutContext& ctx, const std::string& block) {
    auto& st = ctx.state;
    if (st.InTabPage) {
        // Collected with the Access tab control's other page controls; listed on its page.
        st.TabPageText += "\r\n";
        st.TabPageText += block;
        if (st.TabPage < st.TabPageNames.size())
            st.TabPageNames[st.TabPage].push_back(BlockControlName(block));
        return;
    }
    auto section = LongProp(st.CurrentControl, "Section");
    std::int32_t sec = section ? *section : 0;
    if (st.ForcedPage >= 0 || (sec == 0 && st.DetailPaged)) {
        st.PageControlsText += block;
        st.PageControlsText += "\r\n";
        RecordPageControl(ctx, st.ForcedPage >= 0 ? st.ForcedPage : st.CurrentPage, BlockControlName(block));
        return;
    }
    st.CurrentPage = 0;
    st.PageLeftOffset = 0;
    if (sec > 0 && !st.NoSectionFrames) {
        if (sec <= 4 && !st.SectionFrameText[static_cast<std::size_t>(sec)].empty()) {
            st.SectionFrameText[static_cast<std::size_t>(sec)] += block;
            st.SectionFrameText[static_cast<std::size_t>(sec)] += "\r\n";
            return;
        }
        // A section without its frame would lose the control: keep it on the form itself.
        Report(ctx, vb::Severity::Warning, st.CurrentControl,
               "control " + st.gdefControlName + " is in section " + std::to_string(sec) +
                   ", which has no frame; placed on the form");
    }
    st.FormBodyText += "\r\n";
    st.FormBodyText += block;
}

void AddBlockToBody(LayoutContext& ctx, const std::string& block) {
    ctx.state.FormBodyText += "\r\n";
    ctx.state.FormBodyText += block;
}

void RecordPageControl(LayoutContext& ctx, std::int32_t page, const std::string& name) {
    auto& st = ctx.state;
    if (page < 0 || static_cast<std::size_t>(page) >= st.PageControlCounts.size()) page = 0;
    if (st.PageControlCounts.empty()) return;
    ++st.PageControlCounts[static_cast<std::size_t>(page)];
    st.PageControlNames[static_cast<std::size_t>(page)].push_back(name);
}

std::string BlockControlName(const std::string& block) {
    const std::string first = block.substr(0, block.find_first_of("\r\n"));
    const auto blank = first.find_last_of(' ');
    return blank == std::string::npos ? std::string() : first.substr(blank + 1);
}

void SetTabPageOffset(LayoutContext& ctx) {
    auto& st = ctx.state;
    // On an Access tab page the tab writer has set the page's offset; the control keeps it.
    if (st.InTabPage) return;
    if (st.ForcedPage >= 0) {
        // The subform's offset already holds its page's top.
        st.CurrentPage = 0;
        st.PageLeftOffset = st.ForcedPage > 0 ? HiddenTabLeftOffset : 0;
        return;
    }
    auto section = LongProp(st.CurrentControl, "Section");
    if (!st.DetailPaged || (section && *section != 0)) {
        st.CurrentPage = 0;
        st.PageLeftOffset = 0;
        return;
    }
    // A control belongs to the page whose break lies at or above its top.
    auto top = LongProp(st.CurrentControl, "Top");
    std::int32_t page = 0;
    for (std::size_t i = st.PageBreakTops.size(); top && i-- > 1;) {
        if (st.PageBreakTops[i] <= *top) {
            page = static_cast<std::int32_t>(i);
            break;
        }
    }
    st.CurrentPage = page;
    st.PageLeftOffset = page > 0 ? HiddenTabLeftOffset : 0;
}

}  // namespace forms::layout
