// What each subform control of the run's forms becomes, read ahead of the form passes: code that
// is translated before the form holding the subform (another form's code, or the code of the form
// a button shows) reaches the subform as that form's file will hold it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct PlannedSubform {
    enum class Kind {
        Inline,      // its controls and data control written into the host's form file
        Repeater,    // a data repeater with the shown form's data control on the host
        Grid,        // a grid with the shown form's data control on the host
        Button,      // converted as a form of its own, shown by a button of the host
        NotWritten,  // nothing stands for it (no room, no form to show, shows itself)
    };
    std::string Host;     // the Access name of the main form holding the subform control
    std::string Control;  // the subform control's Access name
    std::string Shown;    // the Access name of the form it shows ("" when none)
    Kind kind = Kind::NotWritten;
    std::string Why;  // NotWritten: why, for the log
    // The data control that carries the shown form's records on the host's form file ("" when the
    // shown form has no records, or for a button and for nothing written).
    std::string DataControl;
    // The host's data control ("" when it has none).
    std::string HostDataControl;
    // The shown form's controls and the host's (Access name, control source: a field, "=expr", or
    // "" for an unbound control).
    std::vector<std::pair<std::string, std::string>> ShownControls;
    std::vector<std::pair<std::string, std::string>> HostControls;
    // For a button: the fields of the host's record source, where it is a table or saved query.
    std::vector<std::string> HostFields;
};

using SubformPlan = std::vector<PlannedSubform>;

// The entry of `host`'s subform control `control` (without regard to case), null when none.
const PlannedSubform* FindPlannedSubform(const SubformPlan& plan, std::string_view host,
                                         std::string_view control);

// The field that the member `x` of the shown form's record names: the field of its control of that
// name bound to one, `x` itself when no control bears the name; nothing for a control that shows
// no field (unbound, or an expression).
std::optional<std::string> PlannedSubformField(const PlannedSubform& p, std::string_view x);

// The forms that show `shown` by a button, once each, in the plan's order.
std::vector<const PlannedSubform*> ButtonHostsOf(const SubformPlan& plan, std::string_view shown);

}  // namespace engine
