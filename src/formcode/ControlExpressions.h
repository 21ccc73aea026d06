// Access expressions of calculated controls and expression defaults turned into VB code.
//
//   ExpressionNames names;
//   names.DataControl = "datOrders";
//   names.ControlName = [&](std::string_view n) -> std::optional<std::string> { ... };
//   auto r = TranslateControlExpression("[Price]*[Qty]", names);
//   // r.Code == "datOrders.Recordset!Price*datOrders.Recordset!Qty"
//
// A name of the form's record source becomes a field of the data control's recordset, a control
// of the form keeps its (VB) name, "[Forms]![frmA]![x]" becomes the form reference the code
// translator makes, 'text' becomes "text", Date() and Now() are VB's Date and Now, Yes/No and
// On/Off are True/False, and a form-level aggregate (Sum, Avg, Min, Max, Count over a field or
// Count(*)) calls the support routine PortaAggregate over the data control's records. Domain
// functions, Nz, IIf and the application's own functions are called as they stand. What has no
// such translation leaves Translated false with the reason.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FormNames.h"

namespace formcode {

struct ExpressionNames {
    // The form's data control; empty on a form without records.
    std::string DataControl;
    // The VB name of a control of the form, by its Access name; nothing for any other name.
    std::function<std::optional<std::string>(std::string_view accessName)> ControlName;
    // The run's forms, for references through Forms; without it a form is named on its own.
    const engine::FormNames* Forms = nullptr;
    // The data control that holds, on the Access form `form`, the records its subform control
    // `control` shows; nothing when that is no subform control of the form.
    std::function<std::optional<std::string>(std::string_view form, std::string_view control)> SubformData;
};

struct TranslatedExpression {
    std::string Code;
    bool Translated = false;
    std::string Reason;                        // why not, when not translated
    bool UsesAggregate = false;                // calls PortaAggregate
    std::vector<std::string> DomainFunctions;  // DSum, DLookup, ... called, as spelt in the expression
};

TranslatedExpression TranslateControlExpression(std::string_view expression, const ExpressionNames& names);

// The support flag (engine::kDSum to engine::kDLookup) of a domain function named in
// DomainFunctions; -1 for any other name.
int DomainFunctionFlag(std::string_view name);

}  // namespace formcode
