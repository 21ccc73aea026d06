// A form with one control at a time under the control writers.
#pragma once

#include <string>

#include "forms/FormFixtures.h"
#include "forms/base/FormBuffers.h"
#include "forms/base/LayoutContext.h"
#include "forms/controls/ControlFrame.h"

namespace forms::test {

using forms::base::ControlInput;
using forms::base::ControlOutput;
using forms::base::LayoutContext;
using forms::base::LayoutOptions;

struct Bench {
    LayoutOptions options;
    MemServices services;
    vb::CollectingSink diag;
    MemForm form{"Orders"};
    LayoutContext ctx{options, services, diag, {}};

    Bench() {
        options.OutputFolder = "C:\\Out\\";
        options.OptionCount = 11;
        options.UseADO = options.RelativePaths = options.IsMDI = options.UseDTPicker = false;
        ctx.state.CurrentForm = &form;
        ctx.state.CurrentFormName = "Orders";
        ctx.state.FormDataControl = "datOrders";  // the bound form's data control, as the layout writes it
    }
    // Writes one control, files what the writer gives back as the layout does, and returns what
    // reached the form body (without the leading CR LF).
    template <class Writer>
    std::string write(MemObject& ctl, Writer writer) {
        ctx.state.FormBodyText.clear();
        const forms::base::ControlInput in = forms::controls::MakeControlInput(ctx, ctl);
        forms::base::FileControl(ctx, in, writer(ctx, in));
        return ctx.state.FormBodyText.empty() ? std::string() : ctx.state.FormBodyText.substr(2);
    }
    template <class Writer>
    std::string writeWith(MemObject& ctl, Writer writer) {
        return write(ctl, writer);
    }
    const std::string& hints() const { return ctx.state.HintBuffer; }
};

// The position lines an export writes for a control at a known place.
inline MemObject& placed(MemObject& c) {
    return c.set("Left", 100).set("Top", 200).set("Width", 1000).set("Height", 300);
}

inline bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace forms::test
