// Access objects the converted project has in another shape: the project itself, and the fields
// of an ADO recordset that Access code reaches as DAO reaches them.
//
//   MsgBox CurrentProject.Path                    MsgBox App.Path   (the folder that holds the database)
//   f = CurrentProject.Name                 ->    f = "Shop.mdb"
//   rs.Open s, CurrentProject.Connection          rs.Open s, pconn
//   n = CurrentProject.AllForms.Count             'PORTA n = CurrentProject.AllForms.Count   '
//   CurrentProject.AllForms: ...
//
// The folder is the one Sub Main opens the database from (App.Path with relative paths, else the
// folder the project was converted for); the name is the database file's; the connection is the
// support module's pconn. Every other use of CurrentProject (also as Application.CurrentProject)
// has no counterpart: its statement is commented out with the reason. Every kind of code.
//
// In a form's code, a record-source field read through an ADO data control keeps the value it had
// before the record's edit as ADO names it (datX.Recordset!Qty.OldValue becomes
// datX.Recordset.Fields("Qty").OriginalValue; a DAO data control keeps none: the statement is
// commented out), and the field shorthand of DAO on a variable that holds an ADO recordset clone
// names the field (rsClone.ItemID becomes rsClone.Fields("ItemID")).
#pragma once

#include <memory>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeCurrentProjectStage();

// Runs after the form-object rules have read the record-source fields through the data control.
std::unique_ptr<RuleStage> MakeAdoFieldStage();

}  // namespace translate
