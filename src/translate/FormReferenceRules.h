// Domain functions, references into the Access form collection, late substitutions, SysCmd and
// the form timer: the second part of the last rule group.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FormNames.h"
#include "engine/FormReferences.h"
#include "translate/RuleStage.h"

namespace translate {

// The form reference rewrites the run's other code shares (engine/FormReferences.h).
using engine::RewriteFormReference;
using engine::RewriteFormReferences;

std::unique_ptr<RuleStage> MakeFormReferenceStage();

// A record member of a form reached through its name (Forms!frmX.Requery, Forms("frmX").Dirty):
// the same member of that form's data control; commented out, with the reason, for a form
// without records or one the project does not hold.
std::unique_ptr<RuleStage> MakeFormRecordMemberStage();

}  // namespace translate
