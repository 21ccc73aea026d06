/*
 * Writes the VB test that tells whether a control's value changed since it got the focus. The
 * control's class selects the member to read, and that member selects the form of the comparison;
 * a class without a member yields no test.
 */
#include "engine/FocusValues.h"

#include "vb/Text.h"

namespace engine {

namespace {

bool Has(std::string_view s, std::string_view part) {
    return vb::findNoCase(s, part) != std::string_view::npos;
}

}  // namespace

std::string FocusValueMember(std::string_view vbClass) {
    using vb::equalsNoCase;
    if (equalsNoCase(vbClass, "VB.TextBox") || equalsNoCase(vbClass, "VB.ComboBox") ||
        equalsNoCase(vbClass, "MSMask.MaskEdBox") || equalsNoCase(vbClass, "RichTextLib.RichTextBox"))
        return "Text";
    if (equalsNoCase(vbClass, "VB.CheckBox") || equalsNoCase(vbClass, "VB.OptionButton") ||
        equalsNoCase(vbClass, "MSComCtl2.DTPicker"))
        return "Value";
    // Matched by substring, so text around the control's name in the class does not matter. A
    // Forms 2.0 option button falls through and keeps no value.
    if (vb::startsWithNoCase(vbClass, "MSForms.") && (Has(vbClass, "ComboBox") || Has(vbClass, "TextBox") ||
                                                      Has(vbClass, "CheckBox") || Has(vbClass, "ListBox")))
        return "Value";
    if (Has(vbClass, "DataCombo") || Has(vbClass, "DBCombo")) return "BoundText";
    return {};
}

std::string FocusValueStore(std::string_view control) {
    return "PortaOld_" + std::string(control);
}

std::string FocusValueChanged(std::string_view control, std::string_view vbClass) {
    const std::string member = FocusValueMember(vbClass);
    // Callers must expect the empty text and write no condition for it.
    if (member.empty()) return {};
    const std::string kept = FocusValueStore(control);
    const std::string now = std::string(control) + "." + member;
    // Text, and a standard check box's or option button's Value, is never Null.
    if (member != "Value" || vb::startsWithNoCase(vbClass, "VB.")) return kept + " <> " + now;
    // In VB a comparison with Null gives Null, not True. Appending "" turns Null into empty text,
    // and the IsNull pair still tells Null from an empty value.
    return "IsNull(" + kept + ") <> IsNull(" + now + ") Or " + kept + " & \"\" <> " + now + " & \"\"";
}

}  // namespace engine
