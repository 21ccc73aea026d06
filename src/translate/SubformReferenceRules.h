// References that reach a subform through the form collection, `Forms![frm]![sub].Form![x]`: the
// record of the form the subform shows, as the form file holding it carries it (the data control
// an inlined subform, a repeater or a grid brings onto that form). A subform nothing stands for in
// the project drops the statement and leaves the procedure.
#pragma once

#include <memory>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeSubformReferenceStage();

}  // namespace translate
