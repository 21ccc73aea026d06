// The one name of each form in the generated project.
//
// A form's VB name is used for its file (name & ".frm"), its "Begin VB.Form" line, its
// "Attribute VB_Name", its case in GetFormFromName, every code reference to the form, and (as
// "dat" & name) for its data control and every reference to that control. Deriving it in one place
// keeps all of these in agreement:
//
//     engine::FormNames names(session.FormList, {"PortaConversionCode", "MDIParent"});
//     names.vbName("2nd Form");            // "a2nd_Form"
//     names.dataControlName("2nd Form");   // "data2nd_Form"
//
// A name is at most 40 characters, starts with a letter and differs, without regard to case,
// from every other form's name and from the names given as taken.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vb/DeviceNames.h"

namespace engine {

inline constexpr std::size_t kMaxVbName = 40;

// A form laid out into a form file (the form itself or a subform inlined into it): its Access
// name, the Access name of the form that holds its subform control ("" for the form itself), its
// controls whose name on the generated form differs from their own (Access name, VB name), its
// data control as written ("" when it has none), and its controls bound to a field of its record
// source (field, VB name; the first control of each field).
struct LaidOutForm {
    std::string Form;
    std::string Parent;
    std::vector<std::pair<std::string, std::string>> Renames;
    std::string DataControl;
    std::vector<std::pair<std::string, std::string>> Bound;
    // Procedures of the form's code renamed in the form file (an inlined form's event procedures
    // and the names the host took first): old name, new name.
    std::vector<std::pair<std::string, std::string>> ProcedureRenames = {};
    // The form lets its records grow (AllowAdditions not No, records that are no snapshot).
    bool AllowsAdditions = true;
};

// The name a form gets on its own: MakeIdentifier of the Access name cut to 40 characters; a name
// that does not start with a letter, or that is a word VB reserves, gets an "a" in front
// ("2nd Form" -> "a2nd_Form", "_frmB" -> "afrmB", "###" -> "a", "If" -> "aIf"). The letter test
// is on the Access name's first character.
std::string FormVbNameBase(std::string_view accessName);

// The base of a report's designer files (.dsr, .dsx): MakeIdentifier of its Access name, or its
// designer name when that was made unique (a report named like a run component or another report).
std::string ReportFileBase(std::string_view accessName, std::string_view designerName);

// "dat" & the form's VB name, cut to 40 characters.
std::string DataControlNameOf(std::string_view vbName);

// The names of the components every run may add beside the forms.
inline constexpr std::string_view kRunComponentNames[] = {"PortaConversionCode", "MDIParent", "MacroCode",
                                                          "rptEnvironment"};

// Names Windows keeps for devices: a file "CON.frm" or "nul.bas" cannot be made there, so no
// component takes one (compared without regard to case).
inline constexpr const auto& kReservedDeviceNames = vb::kWindowsDeviceNames;

// True when a form or module may not take `name`: a device name, or the name of a component
// every run may add (its file would replace the generated one).
bool IsReservedComponentName(std::string_view name);

class FormNames;
// The names of a run's forms (FormList, entry 0 empty or not): unique among themselves and
// against the run's own components and the device names. The run and the translator both name
// forms through it.
FormNames RunFormNames(std::span<const std::string> formList);

class FormNames {
public:
    FormNames() = default;
    // Names the forms in list order (empty entries are skipped); a later form whose base name is
    // taken gets a suffix.
    explicit FormNames(std::span<const std::string> accessNames, std::span<const std::string> taken = {});

    // The VB name of a form of the list; a form not in the list gets its base name.
    std::string vbName(std::string_view accessName) const;
    // "dat" & vbName, within 40 characters.
    std::string dataControlName(std::string_view accessName) const;
    // True when `accessName` is a form of the list.
    bool contains(std::string_view accessName) const;
    // The VB name of the first form of the list whose MakeIdentifier is `identifier` (compared
    // without regard to case), or empty.
    std::string vbNameOfIdentifier(std::string_view identifier) const;
    // The VB names given, in list order.
    const std::vector<std::string>& names() const { return names_; }
    // True when `name` is one of the VB names given, the letters a-z taken as A-Z.
    bool hasVbName(std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> byAccessName_;  // folded Access name -> VB name
    std::unordered_map<std::string, std::string> byIdentifier_;  // folded MakeIdentifier -> VB name
    std::vector<std::string> names_;
    std::unordered_set<std::string> vbNameKeys_;  // names_ with a-z upper-cased
};

}  // namespace engine
