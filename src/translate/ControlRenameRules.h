// Controls of a form that were renamed on the generated form (a keyword such as "Date", the name
// of a form, a name taken on the form): the form's code follows the new names, in event
// procedure headers ("Private Sub Date_AfterUpdate()") and in references ("Me!Date", "Me.[Date]",
// "[Date]", and a bare name that is no keyword), also through the form's own name ("frmA.Date",
// "Forms![frmA]![Date]").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "translate/RuleStage.h"

namespace translate {

using ControlRenames = std::vector<std::pair<std::string, std::string>>;  // Access name, VB name

// The line with every reference to a renamed control rewritten (strings and comments untouched).
// `self` tells the names that reach the form itself besides Me (its VB and Access names).
using SelfName = std::function<bool(std::string_view name)>;
std::string RenameControlReferences(std::string_view line, const ControlRenames& renames,
                                    const SelfName& self = {});
// Whether a name reaches the form of this VB name: the VB name, or the Access name of a form of
// the run that has it.
SelfName FormSelfName(const TranslationContext& ctx, const std::string& vbName);
// The header with its event procedure's control part renamed.
std::string RenameEventHeader(std::string_view header, const ControlRenames& renames);

std::unique_ptr<RuleStage> MakeControlRenameStage();

}  // namespace translate
