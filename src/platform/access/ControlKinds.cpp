#include "platform/access/ControlKinds.h"

#include "platform/access/TextUtil.h"

namespace platform::access {

namespace {
struct KindName {
    int type;
    std::string_view name;
};
constexpr KindName kKinds[] = {
    {ctl::Label, "Label"},
    {ctl::Rectangle, "Rectangle"},
    {ctl::Line, "Line"},
    {ctl::Image, "Image"},
    {ctl::CommandButton, "CommandButton"},
    {ctl::OptionButton, "OptionButton"},
    {ctl::CheckBox, "CheckBox"},
    {ctl::OptionGroup, "OptionGroup"},
    {ctl::BoundObjectFrame, "BoundObjectFrame"},
    {ctl::TextBox, "TextBox"},
    {ctl::ListBox, "ListBox"},
    {ctl::ComboBox, "ComboBox"},
    {ctl::Subform, "Subform"},
    {ctl::Subform, "Subreport"},
    {ctl::ObjectFrame, "UnboundObjectFrame"},
    {ctl::ObjectFrame, "ObjectFrame"},
    {ctl::PageBreak, "PageBreak"},
    {ctl::CustomControl, "CustomControl"},
    {ctl::ToggleButton, "ToggleButton"},
    {ctl::TabCtl, "Tab"},
    {ctl::TabCtl, "TabCtl"},
    {ctl::Page, "Page"},
    {ctl::Attachment, "Attachment"},
    {ctl::EmptyCell, "EmptyCell"},
    {ctl::WebBrowser, "WebBrowser"},
    {ctl::NavigationControl, "NavigationControl"},
    {ctl::NavigationButton, "NavigationButton"},
    {ctl::Chart, "Chart"},
};
}  // namespace

int controlTypeOfKind(std::string_view kindName) {
    for (const auto& k : kKinds)
        if (equalNoCase(k.name, kindName)) return k.type;
    return 0;
}

std::string_view kindNameOfControlType(int controlType) {
    for (const auto& k : kKinds)
        if (k.type == controlType) return k.name;
    return {};
}

bool isAccess2000ControlType(int controlType) {
    return controlType >= ctl::Label && controlType <= ctl::Page &&
           !kindNameOfControlType(controlType).empty();
}

}  // namespace platform::access
