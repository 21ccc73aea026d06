/*
 * Lists macro names from the first source that answers; a Scripts container without documents
 * counts as an answer, so Access is then not asked.
 */
#include "run/ObjectLists.h"

#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "run/Session.h"

namespace run {

std::vector<std::string> MacroNames(const ConversionSession& s) {
    if (s.WorkDb)
        if (auto c = s.WorkDb->Containers("Scripts")) {
            std::vector<std::string> names;
            for (const auto& d : c->Documents) names.push_back(d.Name);
            return names;
        }
    if (s.AccessApp) return s.AccessApp->currentProject().allMacros;
    return {};
}

}  // namespace run
