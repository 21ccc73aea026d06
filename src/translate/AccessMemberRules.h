// Access members that a VB form and VB controls lack, in a form's code.
//
// Me.Dirty, Me.NewRecord, Me.Recordset, Me.Requery, Me.Refresh and Me.Undo go to the form's data
// control; a name of the Access form that is no control, member or declaration of the VB form is
// a record-source field read through the data control, an inlined subform's control, or a
// control left out of the form (its statement is commented out). Members of intrinsic VB
// controls are checked against the class: Value becomes Text (Caption on a label), Requery of a
// list refills it, and a member the class lacks comments its statement out. Statements that are
// commented out carry the reason behind them and are listed with the untranslated code.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "translate/RuleStage.h"

namespace translate {

std::unique_ptr<RuleStage> MakeAccessMemberStage();

// The member that holds the value of a control of this VB class, as its value when it got the
// focus is kept (OldValue, Undo); empty for a class that keeps none.
std::string OldValueMember(std::string_view vbClass);
// The module variable that keeps that value for the control.
std::string OldValueStore(std::string_view control);
// The module variable that keeps the row source the code last gave a list.
std::string RowSourceStore(std::string_view control);
// Declares the stores the code reads and fills them in the controls' GotFocus.
std::unique_ptr<FilePass> MakeOldValueStorePass();

// Whether VB6's Form object has a member of this name (case ignored).
bool IsVbFormMember(std::string_view m);
// Whether an Access or VB6 form has a property or method of this name (never a record's field).
bool IsFormObjectMember(std::string_view m);

// Access globals written without their object (Echo, RunCommand, RefreshDatabaseWindow,
// FollowHyperlink, SetHiddenAttribute, Quit with arguments): qualified, so the Application and
// DoCmd rules see them. Every kind of code.
std::unique_ptr<RuleStage> MakeAccessGlobalStage();

// The same rewrite on an expression that another rule carries into a line of its own (an
// OpenForm's where condition): references are rewritten, nothing is commented out. A reference
// the statement would be commented out for leaves the text as it is and its reason in `leftOut`.
std::string RewriteAccessMembers(std::string_view text, TranslationState& st, TranslationContext& ctx,
                                 std::string* leftOut = nullptr);

// Whether a statement of a single-line If is translated into statements of its own (an
// assignment of Me.Dirty, Me.Undo): the If is then written as a block.
bool NeedsStatementOfItsOwn(std::string_view statement);

}  // namespace translate
