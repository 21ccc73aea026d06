#include "forms/base/FormBuffers.h"

#include "forms/base/FormText.h"

namespace forms::base {

Placement PlaceControl(const FormLayoutState& st, const DesignObject* control, std::int32_t sectionTop) {
    Placement p;
    auto section = LongProp(control, "Section");
    p.Section = section ? *section : 0;
    p.OnSectionBase = p.Section == 0 || st.NoSectionFrames || st.InTabPage;
    p.SectionTop = sectionTop;
    p.OffsetX = st.SubformOffsetX;
    p.OffsetY = st.SubformOffsetY;
    p.TopOffset = st.PageTopOffset;
    if (st.InTabPage) {
        // On an Access tab page the tab writer has set the page's offset; the control keeps it.
        p.Page = st.TabDialogPage;
        p.PageLeftOffset = st.TabPageLeftOffset;
    } else if (st.ForcedPage >= 0) {
        // The subform's offset already holds its page's top.
        p.PageLeftOffset = st.ForcedPage > 0 ? HiddenTabLeftOffset : 0;
    } else if (st.DetailPaged && p.Section == 0) {
        // A control belongs to the page whose break lies at or above its top.
        auto top = LongProp(control, "Top");
        for (std::size_t i = st.PageBreakTops.size(); top && i-- > 1;) {
            if (st.PageBreakTops[i] <= *top) {
                p.Page = static_cast<std::int32_t>(i);
                break;
            }
        }
        p.PageLeftOffset = p.Page > 0 ? HiddenTabLeftOffset : 0;
    }
    if (p.Page >= 0 && static_cast<std::size_t>(p.Page) < st.PageBreakTops.size())
        p.PageTop = st.PageBreakTops[static_cast<std::size_t>(p.Page)];
    return p;
}

void AddCtlToOutput(LayoutContext& ctx, const ControlInput& in, const std::string& block,
                    std::string_view name) {
    auto& st = ctx.state;
    if (st.InTabPage) {
        // Collected with the Access tab control's other page controls; listed on its page.
        st.TabPageText += "\r\n";
        st.TabPageText += block;
        if (st.TabPage < st.TabPageNames.size())
            st.TabPageNames[st.TabPage].push_back(BlockControlName(block));
        return;
    }
    const std::int32_t sec = in.Place.Section;
    if (st.ForcedPage >= 0 || (sec == 0 && st.DetailPaged)) {
        st.PageControlsText += block;
        st.PageControlsText += "\r\n";
        RecordPageControl(ctx, st.ForcedPage >= 0 ? st.ForcedPage : in.Place.Page, BlockControlName(block));
        return;
    }
    if (sec > 0 && !st.NoSectionFrames) {
        if (sec <= 4 && !st.SectionFrameText[static_cast<std::size_t>(sec)].empty()) {
            st.SectionFrameText[static_cast<std::size_t>(sec)] += block;
            st.SectionFrameText[static_cast<std::size_t>(sec)] += "\r\n";
            return;
        }
        // A section without its frame would lose the control: keep it on the form itself.
        Report(ctx, vb::Severity::Warning, &in.Control,
               "control " + std::string(name) + " is in section " + std::to_string(sec) +
                   ", which has no frame; placed on the form");
    }
    st.FormBodyText += "\r\n";
    st.FormBodyText += block;
}

void FileRecords(LayoutContext& ctx, const ControlOutput& out) {
    ctx.state.HintBuffer += out.Hints;
    for (const auto& ref : out.References.items())
        ctx.state.ObjectReferences.AddObjectReference(ref.ClassRef, ref.FileName);
}

void FileControl(LayoutContext& ctx, const ControlInput& in, ControlOutput&& out) {
    if (!out.Block.empty()) AddCtlToOutput(ctx, in, out.Block, out.Name);
    FileRecords(ctx, out);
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

}  // namespace forms::base
