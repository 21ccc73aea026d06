// The opening of a GreenTree DataList grid ("DataList.GTList"): Begin line, binding, placement,
// the fixed grid appearance and its four fonts. List boxes of family 1 and datasheet subforms
// shown as GTList grids continue it with their column definitions.
#include "forms/controls/ControlFrame.h"
#include "forms/controls/Writers.h"
#include "forms/layout/DataControl.h"
#include "forms/layout/FormFile.h"

namespace forms::controls {

using namespace forms::layout;

void AddGTListFontBody(std::string& block) {
    for (const char* line : {"Name = \"MS Sans Serif\"", "charset = 0", "weight = 400", "Size = 8.25",
                             "underline = 0", "italic = 0", "strikethrough = 0", "EndProperty"}) {
        AddLine(block, line);
    }
}

std::string WriteGTListProps(LayoutContext& ctx, const GTListOpening& opening) {
    auto& st = ctx.state;
    const DesignObject* c = st.CurrentControl;
    if (opening.ControlName.empty()) {
        BeginControl(ctx);
    } else {
        st.gdefControlName = opening.ControlName;
        SetTabPageOffset(ctx);
    }
    engine::AddObjectReference(st.ObjectReferences, engine::activex::GreenTreeDataList);
    std::string b = "Begin DataList.GTList " + st.gdefControlName;
    std::string binding;
    if (!opening.BoundDataControl.empty()) {
        binding = opening.BoundDataControl;
    } else if (auto type = TextProp(c, "RowSourceType");
               ctx.options.ListBoxBound && type && *type == "Table/Query") {
        binding = "dat" + st.gdefControlName;
    }
    if (!binding.empty()) {
        const std::string offset = WriteFrxData(ctx, binding, opening.FormName, false);
        if (!offset.empty())
            AddLine(b, "Bindings = \"" + FormVbName(ctx, opening.FormName) + ".frx\":" + offset);
    }
    AddPlacementLines(ctx, b);
    AddLine(b, "_Version =   65536");
    AddNumberLine(ctx, b, "HelpContextID = ", "HelpContextID");
    AddLine(b, "AllowColumnDragDrop = 0");
    AddLine(b, "DefColCaptionBorderStyle = 3");
    AddNumberLine(ctx, b, "MultiSelect = ", "MultiSelect");
    AddLineWhenFalse(ctx, b, "Enabled", "Enabled = 0");
    if (auto heads = BoolProp(c, "ColumnHeads"))
        AddLine(b, *heads ? "ColumnCaptions =-1" : "ColumnCaptions =0");
    for (const char* font : {"DefColCaptionFont", "DefFont", "ScrollTipFont", "ExtendTipFont"}) {
        AddLine(b, "BeginProperty " + std::string(font) + " " + std::string(ActiveXFontClass));
        AddGTListFontBody(b);
    }
    return b;
}

}  // namespace forms::controls
