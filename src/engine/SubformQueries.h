// The re-query of a subform's data control when its parent's data control moves: the text
// that follows `datSub.RecordSource="` in the generated code, and the query definitions in the
// working copy that it names ("qrydat" & form, & "1" for the subform's SQL record source, & "2"
// for the parent's).
#pragma once

#include <string>

#include "platform/dao/Dao.h"

namespace platform::access {
class Control;
}

namespace engine {

// The values BuildSubformSQL reads from Access.
struct SubformLink {
    std::string FormName;            // CurrentFormName: the parent form being converted
    std::string ParentRecordSource;  // that form's RecordSource
    std::string RecordSource;        // the record source of the subform's shown form
    std::string LinkChildFields;     // the subform control's link fields ("A" or "A;B")
    std::string LinkMasterFields;
};

// The statement fragment: the subform's columns of the join of its rows with the parent's,
// restricted to the parent data control's current key values (when both show one table or one
// statement, its rows whose link fields hold those values, without a join); text and date keys
// are quoted. Link fields with several names give one condition per pair; "]" in a name is
// doubled inside brackets and a double quote doubled inside the generated string literal. A
// query name that is already taken by a different statement (a second subform of the same form)
// gets a "_2", "_3", ... suffix.
std::string BuildSubformSQL(platform::dao::Database& WorkDb, const SubformLink& link);

}  // namespace engine
