// Access's Application object and DoCmd actions, the "Option Compare Database" line, the code's
// own "Set db =" line and requeries: translated into Visual Basic statements or marked.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "translate/RuleStage.h"

namespace engine {
struct FormCodeState;
}

namespace engine {
class FormNames;
}

namespace translate {

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage();

// The statement that raises Access's error for a record move past the first or last record.
inline constexpr std::string_view kCannotGoToRecord =
    "Err.Raise 2105, , \"You can't go to the specified record.\"";

// The statement that leaves the current procedure where a statement that cannot be translated
// stood: a GoTo to its exit label, else Exit Sub, Exit Function or Exit Property.
std::string LeaveProcedureStatement(const TranslationState& st);

// The lines that start a new record on the recordset of a form's data control `dataControl`
// (dat<form>): AddNew, then the default values of the controls bound to it.
std::vector<std::string> NewRecordLines(const engine::FormCodeState& form, const std::string& dataControl);

// The statement that saves the current record of a form's data control, as Access saves it
// (Me.Dirty = False, the record-save command, Refresh): only a record being edited or added.
std::string SaveRecordStatement(const std::string& dataControl, bool ado);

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
// A form handed a filter or a data mode gets the OpenHandOver procedure too (HandOverTargets).
// A form named through a local variable is found through the literal the procedure assigns it.
struct OpenFormHandOvers {
    std::vector<std::string> FilterTargets;
    std::vector<std::string> OpenArgsTargets;
    std::vector<std::string> HandOverTargets;
};
void CollectOpenFormHandOvers(const std::vector<std::string>& lines, const engine::FormNames& forms,
                              const std::function<bool(const std::string& vbFormName)>& formHasNoRecords,
                              OpenFormHandOvers& out);

// A statement of a procedure noted among its local texts: "x = "literal"" (or "Let x = ...") makes
// the literal x's text; any other assignment of x, or another literal, leaves x without one.
void NoteLocalText(std::string_view statement, std::vector<TranslationState::LocalText>& texts);
// The literal (with its quotes) a variable holds by the notes so far; empty when none is known.
std::string KnownLocalText(const std::vector<TranslationState::LocalText>& texts, std::string_view name);

// The data mode of an OpenForm argument as the OpenHandOver procedure takes it: empty for none
// (the form's own settings, acFormPropertySettings), "0" for acFormAdd, "1" acFormEdit, "2"
// acFormReadOnly (Access 2's A_ADD ... too), or the expression as written.
std::string OpenFormDataMode(std::string_view argument);

}  // namespace translate
