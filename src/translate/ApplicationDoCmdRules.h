// Access's Application object and DoCmd actions, the "Option Compare Database" line, the code's
// own "Set db =" line and requeries: translated into Visual Basic statements or marked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translate/RuleStage.h"

namespace engine {
class FormNames;
}

namespace translate {

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage();

// Whether a statement is "Set db = <right side>"; the right side (without a comment) goes to
// `right`.
bool SetsDb(std::string_view statement, std::string& right);
// Whether a statement is "Set <name> = <right side>", with the name and the right side.
bool SetsObject(std::string_view statement, std::string& name, std::string& right);
// Whether a declaration (Dim, Static, Private, Public, Global) declares a variable named db.
bool DeclaresDb(std::string_view statement);
// Whether a procedure header has a parameter named db.
bool HasDbParameter(std::string_view header);
// Whether an expression is the application's own database: CurrentDb, CurrentDb(),
// DBEngine(0)(0), [DBEngine.]Workspaces(0).Databases(0) and the like.
bool IsCurrentDatabase(std::string_view expression);

// The forms that the OpenForm statements of a code text hand a filter (a where condition) or open
// arguments to, by VB name, as translating the text records them (OpenForm above): read ahead,
// before the forms are written, so a form's file holds the properties other code sets when it is
// first written. Continued lines are joined; comments and other statements are passed over.
struct OpenFormHandOvers {
    std::vector<std::string> FilterTargets;
    std::vector<std::string> OpenArgsTargets;
};
void CollectOpenFormHandOvers(const std::vector<std::string>& lines, const engine::FormNames& forms,
                              const std::function<bool(const std::string& vbFormName)>& formHasNoRecords,
                              OpenFormHandOvers& out);

}  // namespace translate
