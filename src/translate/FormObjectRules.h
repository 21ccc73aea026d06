// References to the form object in a form's code: "Me!" becomes "Me.", record navigation and the
// record source go to the form's data control ("dat" & form), record-source fields are read
// through it, page moves set the tab control SSTab1, and the form properties OpenArgs, Filter,
// FilterOn, OrderBy and OrderByOn are noted for the run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeFormObjectStage();

// The form's own members written as VB reads them, before any other rule looks at the line:
// Me!X, Me![X] and Me.[X] become Me.X, and a bracketed name that is no plain name becomes the
// control's VB name (Me![Point Scale] is Me.Point_Scale). Forms and reports.
std::unique_ptr<RuleStage> MakeMemberNameStage();
std::string NormaliseMemberNames(std::string_view line);

// The form's RecordsetClone is its data control's recordset (runs before the keyword screen).
std::unique_ptr<RuleStage> MakeRecordsetCloneStage();

// The subform controls whose form's recordset clone the statement uses (Me.X.Form.RecordsetClone,
// also written Me!X or Me![X Y]), by the names Me.X gives them; a statement that only sets a
// variable to the clone (Set v = Me.X.Form.RecordsetClone) uses none.
std::vector<std::string> SubformClonesUsed(std::string_view statement);

// The variable of "Set v = Me.RecordsetClone" or "Set v = Me.Recordset.Clone": a clone of the
// form's records of its own; else empty.
std::string SetFromFormClone(std::string_view statement);

// Whether the statement finds on the form's own recordset (Me.Recordset.FindFirst ...), or reads
// whether such a find failed (Me.Recordset.NoMatch): both go through the procedure's clone.
bool FindsOnFormRecordset(std::string_view statement);

// The form-object rules on an expression of a form's code that another rule carries into lines
// of its own (the where condition and open arguments of an OpenForm): record-source fields read
// through the data control, "Me!" as "Me.". A member the VB control lacks leaves its reason in
// `leftOut` (see RewriteAccessMembers).
// An inlined subform's Filter, FilterOn, OrderBy or OrderByOn on its data control `data`: the
// filter and sort of the rows its link shows (so the link condition stays). With `assigned`, the
// statement that sets the member to that value; without, the expression that reads it.
std::string SubformRecordMember(const std::string& data, std::string_view member,
                                const std::string* assigned = nullptr);
bool IsFilterMember(std::string_view member);

std::string RewriteFormObjectExpression(std::string_view text, TranslationState& st, TranslationContext& ctx,
                                        std::string* leftOut = nullptr);

}  // namespace translate
