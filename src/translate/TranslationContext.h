// What a translation reads and sets outside its own text: the options, the log, and the shared
// per-run state that the conversion run keeps (form list, support flags, per-form flags).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/FormCodeState.h"
#include "engine/FormNames.h"
#include "engine/SubformPlan.h"
#include "translate/AccessLineMap.h"
#include "translate/TranslationTypes.h"

namespace translate {

struct TranslationContext {
    TranslationOptions options;
    TranslationLog* log = nullptr;
    // Access names of the forms converted in this run, for naming them when the run has not.
    std::vector<std::string> FormList;
    // Their VB names: the run's (RunNames, when the run has named its forms), else made from
    // FormList on first use and again when the list has grown or shrunk.
    const engine::FormNames* RunNames = nullptr;
    const engine::FormNames& FormVbNames() const {
        if (RunNames) return *RunNames;
        if (!formVbNames_ || formVbNamesOf_ != FormList.size()) {
            formVbNames_ = std::make_shared<const engine::FormNames>(engine::RunFormNames(FormList));
            formVbNamesOf_ = FormList.size();
        }
        return *formVbNames_;
    }
    // Support routines the generated support module must carry (template 700 + index).
    engine::SupportCodeFlags SupportCodeFlags;
    // The per-object code state of the form or report being translated, as its caller holds it
    // (renames, Access controls, the collected code the closing additions write); read only. An
    // empty state when the caller gives none.
    const engine::FormCodeState* form = &NoFormCode();
    // The form properties the rules find the code using, handed back with the result.
    FormPropertyFlags formFlags;
    // Converted forms (VB names) this code opens with open arguments or with a where condition:
    // the run gives them the OpenArgs or Filter property.
    std::vector<std::string> OpenArgsTargets;
    std::vector<std::string> FilterTargets;
    // Whether the converted form of this VB name takes a filter and data mode through its
    // OpenHandOver procedure before its Form_Load runs; and whether this code hands them to a form
    // named at run time (through the support module's OpenFormHandOver).
    std::function<bool(const std::string& vbFormName)> FormTakesOpenHandOver;
    bool UsesOpenFormHandOver = false;
    // This code saves, or reads the edit state of, a form's record through the support module's
    // routines (a form reached as Screen.ActiveForm or through a form variable).
    bool UsesFormRecordRoutines = false;
    // The module name of the report rows the passes over the finished text write (the
    // translation's base name).
    std::string ModuleName;
    // Form field lookup: the form (behind "dat") whose data control carries a field; the
    // preferred form is tried first.
    std::function<std::optional<std::string>(const std::string& field, const std::string& preferredForm)>
        FindFieldForm;
    // The DAO type of a record-source field of the form (the VB name behind "dat"), when known.
    std::function<std::optional<int>(const std::string& field, const std::string& form)> FindFieldType;
    // Whether the converted form of this VB name has no record source (so no data control to
    // filter); false for any name that is no form of the run.
    std::function<bool(const std::string& vbFormName)> FormHasNoRecords;
    // Controls whose value when they got the focus the code reads (OldValue, Undo): the control,
    // what its value is read as (grpX.Value, or OptionGroupValue(grpX) for an option group
    // written as an array of buttons) and the parameters of its GotFocus. Each gets a store the
    // control's GotFocus fills.
    struct OldValueStore {
        std::string control;
        std::string value;
        std::string gotFocusParams;
    };
    std::vector<OldValueStore> OldValueStores;
    // The form's code reads Screen.PreviousControl: the controls whose LostFocus keeps
    // themselves as the previous control (name, element of a control array).
    bool UsesPreviousControl = false;
    std::vector<std::pair<std::string, bool>> PreviousControlSetters;
    // Lists that keep the row source the code last gave them, in a variable of the module.
    std::vector<std::string> RowSourceStores;
    // What each subform control of the run's forms becomes, read ahead by the run (none outside
    // a run).
    const engine::SubformPlan* SubformPlan = nullptr;
    // Statements dropped, their procedure left, because what they reach is not written: the line
    // (as its report row numbers it) and the statement with why, for the run's log and summary.
    std::vector<std::pair<long, std::string>> DroppedWrites;
    // Type of a saved query of the working copy, when it has one of that name.
    std::function<std::optional<int>(const std::string& queryName)> QueryType;
    // SQL of a saved query of the working copy, when it has one of that name.
    std::function<std::optional<std::string>(const std::string& queryName)> QuerySQL;
    // The code of an Access form as Access numbers its lines: report rows on a form's code name
    // the line Access shows.
    AccessCodeLinesFn FormCodeLines;

    static const engine::FormCodeState& NoFormCode() {
        static const engine::FormCodeState none;
        return none;
    }

    mutable std::shared_ptr<const engine::FormNames> formVbNames_;
    mutable std::size_t formVbNamesOf_ = 0;
};

}  // namespace translate
