#include "forms/base/LayoutContext.h"

namespace forms::base {

std::string FormVbName(const LayoutContext& ctx, std::string_view accessName) {
    return ctx.options.FormNames ? ctx.options.FormNames->vbName(accessName)
                                 : engine::FormVbNameBase(accessName);
}

std::string FormDataControl(const LayoutContext& ctx, std::string_view accessName) {
    return engine::DataControlNameOf(FormVbName(ctx, accessName));
}

std::string FrxFileName(const LayoutContext& ctx) {
    return FormVbName(ctx, ctx.state.CurrentFormName) + ".frx";
}

}  // namespace forms::base
