// The value a control held when it got the focus, as the generated form code keeps it: what the
// value is read as for each VB control class, the module variable that keeps it (filled first
// thing in the control's GotFocus by the code translator, its one writer), and the test that the
// value has changed since. Shared by the code translator (OldValue, Undo) and the form code
// generator (update events that run only when the value changed).
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The member a control of the VB class is read through to keep its value ("Text", "Value",
// "BoundText"); empty for a class that keeps none.
std::string FocusValueMember(std::string_view vbClass);

// The module variable that keeps the control's value.
std::string FocusValueStore(std::string_view control);

// The expression that is True when the control's value differs from the one kept, Null on either
// side counted as a value of its own; empty for a class that keeps none.
std::string FocusValueChanged(std::string_view control, std::string_view vbClass);

}  // namespace engine
