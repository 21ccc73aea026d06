// Report procedures carried over to the report designer ("Report_" becomes "DataReport_"), and
// the plain substitutions that move data-access constants, recordset calls, database
// declarations and a few form members to their Visual Basic spellings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "translate/RuleStage.h"

namespace translate {

struct Substitution {
    std::string_view find;
    std::string_view replacement;
    enum class When { Always, NotADP, NotDim, DropsDb } when;
    // Only where the text stands as a name of its own, not as a member (x.Forms, x!Forms).
    bool standalone = false;
};

// The substitutions in the order they are applied.
const std::vector<Substitution>& PlainSubstitutions();

// Applies the substitutions to one line; text inside string literals is left alone. A
// declaration of db is dropped (DropsDb rows) unless the code sets db to another database.
std::string ApplyPlainSubstitutions(std::string_view line, bool isADP, bool keepDbDeclaration = false);

// Whether a line is a procedure header: Sub, Function or Property Get/Let/Set, with any of Public,
// Private, Friend, Static before it.
bool IsProcedureHeader(std::string_view line);

std::unique_ptr<RuleStage> MakeReportProcedureStage();
std::unique_ptr<RuleStage> MakePlainSubstitutionStage();

}  // namespace translate
