// Datasheet subforms shown as DBGrid controls under DAO: the grids are added to the converted form
// in the designer once the form is in the project, one column per control of the subform's detail
// section in tab order, and saved into the form file with the project.
#pragma once

#include <string>
#include <vector>

#include "engine/FormCodeState.h"
#include "platform/access/AccessApp.h"
#include "platform/ide/Vbe.h"
#include "vb/Result.h"

namespace formcode {

// formName is the Access form, open in design view. Fails (adding nothing for that grid and none
// after it) when a subform control is missing; the source forms it opens are closed again.
vb::Status ConfigureDBGridColumns(platform::access::AccessApp& access, platform::ide::VBComponent& form,
                                  const std::vector<engine::DBGridPlace>& grids, const std::string& formName);

}  // namespace formcode
