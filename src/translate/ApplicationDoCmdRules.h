// Access's Application object and DoCmd actions, the "Option Compare Database" line, the code's
// own "Set db =" line and requeries: translated into Visual Basic statements or marked.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage();

// Whether a statement is "Set db = <right side>"; the right side (without a comment) goes to
// `right`.
bool SetsDb(std::string_view statement, std::string& right);
// Whether an expression is the application's own database: CurrentDb, CurrentDb(),
// DBEngine(0)(0), [DBEngine.]Workspaces(0).Databases(0) and the like.
bool IsCurrentDatabase(std::string_view expression);

}  // namespace translate
