// References to the form object in a form's code: "Me!" becomes "Me.", record navigation and the
// record source go to the form's data control ("dat" & form), record-source fields are read
// through it, page moves set the tab control SSTab1, and the form properties OpenArgs, Filter,
// FilterOn, OrderBy and OrderByOn are noted for the run.
#pragma once

#include <memory>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeFormObjectStage();

// The form's RecordsetClone is its data control's recordset (runs before the keyword screen).
std::unique_ptr<RuleStage> MakeRecordsetCloneStage();

}  // namespace translate
