#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"

namespace forms::controls {

using namespace forms::base;

ControlOutput WriteLine(LayoutContext& ctx, const ControlInput& in) {
    ControlOutput out;
    BeginControl(ctx, in, out);
    const DesignObject* c = &in.Control;
    std::string b = BeginBlock("VB.Line", out.Name);
    AddColourLine(in, b, "BorderColor =  ", "BorderColor");
    if (auto w = LongProp(c, "BorderWidth"); w && *w > 0)
        AddLine(b, "BorderWidth = ", vb::numberText(std::int64_t{*w}));

    auto slant = BoolProp(c, "LineSlant");
    auto left = LongProp(c, "Left");
    auto width = LongProp(c, "Width");
    auto top = LongProp(c, "Top");
    auto height = LongProp(c, "Height");
    const Placement& p = in.Place;
    const std::int64_t dx = std::int64_t{p.OffsetX} + p.PageLeftOffset;
    // Like every other control, a line in a header, footer or page section stands in that
    // section's frame, so its section's top is not added.
    const std::int64_t base = p.OnSectionBase ? p.SectionTop : 0;
    const std::int64_t dy = base + p.OffsetY - p.PageTop - p.TopOffset;
    const bool slanted = slant && *slant;
    if (left) AddLine(b, std::string(slanted ? "X2" : "X1") + " =" + vb::numberText(*left + dx));
    if (left && width)
        AddLine(
            b, std::string(slanted ? "X1" : "X2") + " =" + vb::numberText(std::int64_t{*left} + *width + dx));
    if (top) AddLine(b, "Y1 =" + vb::numberText(*top + dy));
    if (top && height) AddLine(b, "Y2 =" + vb::numberText(std::int64_t{*top} + *height + dy));
    AddLineWhenFalse(in, b, "Visible", "Visible = 0");
    FinishControl(out, b);
    CountControl(ctx);
    return out;
}

}  // namespace forms::controls
