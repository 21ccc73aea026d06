// DoCmd.OpenQuery and DoCmd.RunSQL: an action query (or statement) runs on the application's
// database through Execute; a make-table one drops its table first, as Access replaces it. A
// query named through a variable is read through the variable's one literal assignment in the
// procedure; where neither the name nor the statement is known before run time, a support
// routine looks at it then.
//
//   DoCmd.OpenQuery "qryMake"          PortaDropTable "tblCboCust"
//                                      db.Execute "qryMake"
//   (INTO tblCopy IN 'C:\x\other.mdb')  PortaDropTable "tblCopy", "C:\x\other.mdb"
//   DoCmd.OpenQuery stDocName          db.Execute stDocName      (stDocName = "qryAppend")
//   DoCmd.OpenQuery Me.cboQuery        PortaOpenQuery Me.cboQuery
//   DoCmd.RunSQL s                     PortaRunSQL s             (s built at run time)
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

// The table a make-table statement (SELECT ... INTO table ... FROM) makes, and the database it
// makes it in: `database` is the file of INTO t IN 'file', empty for the application's own.
// None for another statement, or a table made in a database of another kind (a connect text
// after the file, IN '' [dBASE IV;...]).
struct MakeTableInto {
    std::string table;
    std::string database;
    bool operator==(const MakeTableInto&) const = default;
};
std::optional<MakeTableInto> MakeTableTarget(std::string_view sql);

// The string literal a variable holds where the current line reads it: the procedure's only
// assignment of the variable, a literal, made before the line in the line's block or one around
// it, in a variable that no other procedure of the text can set.
std::optional<std::string> LiteralValue(const TranslationState& st, std::string_view variable);
// The same for any value: the expression of that assignment, where the line is a DoCmd action or
// a find; empty where there is none.
std::string AssignedValue(const TranslationState& st, std::string_view variable);

// The translations; `arguments` is the action's argument text.
void TranslateOpenQuery(LineStep& step, const std::string& arguments);
void TranslateRunSQL(LineStep& step, const std::string& arguments);

}  // namespace translate
