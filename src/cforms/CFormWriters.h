// The state of one user control being written and the writers of its control blocks.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "cforms/ContinuousForms.h"

namespace platform::access {
class Control;
class Form;
}  // namespace platform::access

namespace cforms {

namespace acc = platform::access;

struct CFormState {
    explicit CFormState(CFormEnv& e) : env(e) {}
    CFormEnv& env;
    acc::Form* subform = nullptr;
    acc::Form* holder = nullptr;
    std::string formIdent;  // MakeIdentifier(subform's name)
    std::string baseName;   // "cf" & formIdent: .ctl, .ctx, Picture lines
    std::string HintBuffer;
    std::vector<std::string> UsedControlNames;
    std::set<std::string> usedFolded;                       // the same names and the properties, upper case
    std::map<const acc::Control*, std::string> properties;  // bound control -> property name
    std::set<std::string> propertyFolded;
    std::string gdefControlName;
    const acc::Control* CFormControl = nullptr;
    bool CFormBoundControl = false;
    bool CFormUsesDatePicker = false;
    std::string CFormPictureOffset;
};

// Property reads; an empty optional when the read fails.
std::optional<std::string> Text(const acc::Control* c, const char* property);
std::optional<long> Long(const acc::Control* c, const char* property);
std::optional<bool> Flag(const acc::Control* c, const char* property);

// A text box or check box carries a property; text boxes with a date format become date pickers.
bool IsDateTextBox(const CFormState& st, const acc::Control& c);

// Names the control: the first 40 characters of MakeIdentifier(Name) ("A" in front of a digit),
// `prefix` in front when that is one of the control's own property names, then letters appended
// until it differs from every name used (controls and properties, without regard to case) and
// from reserved words. Registers the name and sets gdefControlName.
std::string CtlName(CFormState& st, const acc::Control& c, const std::string& prefix = "");
// Registers a further name made unique the same way (the frame of an option group).
std::string UniqueCtlName(CFormState& st, std::string name);

std::string WriteCtlLabel(CFormState& st);
std::string WriteCtlLine(CFormState& st);
std::string WriteCtlCommandButton(CFormState& st);
std::string WriteCtlOptionButton(CFormState& st);
std::string WriteCtlCheckBox(CFormState& st);
std::string WriteCtlOptionGroup(CFormState& st);
std::string WriteCtlTextBox(CFormState& st);

}  // namespace cforms
