#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::layout;

void WriteLine(LayoutContext& ctx) {
    BeginControl(ctx);
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    std::string b = BeginBlock("VB.Line", st.gdefControlName);
    AddColourLine(ctx, b, "BorderColor =  ", "BorderColor");
    if (auto w = LongProp(c, "BorderWidth"); w && *w > 0)
        AddLine(b, "BorderWidth = ", vb::numberText(std::int64_t{*w}));

    auto slant = BoolProp(c, "LineSlant");
    auto left = LongProp(c, "Left");
    auto width = LongProp(c, "Width");
    auto top = LongProp(c, "Top");
    auto height = LongProp(c, "Height");
    const std::int64_t dx = std::int64_t{st.SubformOffsetX} + st.PageLeftOffset;
    std::int64_t pageTop = 0;
    if (st.CurrentPage >= 0 && static_cast<std::size_t>(st.CurrentPage) < st.PageBreakTops.size()) {
        pageTop = st.PageBreakTops[static_cast<std::size_t>(st.CurrentPage)];
    }
    // Like every other control, a line in a header, footer or page section stands in that
    // section's frame, so its section's top is not added.
    auto section = LongProp(c, "Section");
    const bool onBase = !section || *section == 0 || st.NoSectionFrames || st.InTabPage;
    const std::int64_t base = onBase ? st.SectionTop : 0;
    const std::int64_t dy = base + st.SubformOffsetY - pageTop - st.PageTopOffset;
    const bool slanted = slant && *slant;
    if (left) AddLine(b, std::string(slanted ? "X2" : "X1") + " =" + vb::numberText(*left + dx));
    if (left && width)
        AddLine(
            b, std::string(slanted ? "X1" : "X2") + " =" + vb::numberText(std::int64_t{*left} + *width + dx));
    if (top) AddLine(b, "Y1 =" + vb::numberText(*top + dy));
    if (top && height) AddLine(b, "Y2 =" + vb::numberText(std::int64_t{*top} + *height + dy));
    AddLineWhenFalse(ctx, b, "Visible", "Visible = 0");
    FinishControl(ctx, b);
    CountControl(ctx);
}

}  // namespace forms::controls
