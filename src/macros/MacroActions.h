// One macro row's action as code lines, through the mapping tables of the work database:
//   mtm_tblActions     Action (name), ActionID, NumArgs, MapsTo (code template, |n = argument n)
//   mtm_tblActionArgs  (ActionID, ArgPosition from 0): AutoExpression, ArgumentType (4 = text),
//                      LookupBase (> 0: a list choice, code in mtm_tblLookups)
//   mtm_tblLookups     LookupID = LookupBase + stored value: Value (the code of the choice)
//
//   MappingTables tables(companionDb);
//   ActionContext cx{tables, procedures, usesFormContext, diagnostics, "mcrOrders"};
//   ConvertMacroAction(row, cx)  -> {"DoCmd.OpenForm \"Orders\", acNormal, \"\", \"\", , acWindowNormal"}
//
// Action names are looked up with the name bound, never pasted into a criterion. An action
// without a row, or whose MapsTo is empty, comes out as a "'PORTA " comment with its stored
// arguments, is reported to the diagnostics and logged as a line not translated. Rules of their own: MsgBox
// (22) has a "Beep" line first unless its Beep argument is 0; RunCode (33) drops "Call " and "()" when the
// call has no arguments left; StopMacro (45) gets " Function"; RunCommand's stored acCmd number passes
// through unchanged and names its constant through the lookups (a number without a row stays a number, as
// does any list value without a row); RunMacro names the procedure of a macro of this run. A DoCmd line ends
// at its last argument that is not empty.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dao {
class Database;
class Recordset;
}  // namespace platform::dao
namespace vb {
class DiagnosticSink;
}
namespace macros {

class MacroProcedureMap;

// One Begin/End block of a macro's exported text, values decoded.
struct MacroRow {
    std::string macroName;  // the MacroName line's value
    bool named = false;     // the block has a MacroName line
    std::string condition;  // the Condition line's value, raw
    bool hasCondition = false;
    std::string action;
    std::vector<std::string> comments;
    std::vector<std::string> args;
    int line = 0;  // line of "Begin" in the exported text
    int row = 0;   // the row's number in its macro, as the macro's design view numbers it (1 first)
    bool empty() const {
        return !named && !hasCondition && action.empty() && comments.empty() && args.empty();
    }
};

class MappingTables {
public:
    // Opens the three tables in the work database; a table that cannot be opened leaves every
    // action unmapped (each is then written as a comment).
    explicit MappingTables(platform::dao::Database* db);
    ~MappingTables();
    MappingTables(const MappingTables&) = delete;
    MappingTables& operator=(const MappingTables&) = delete;

    struct Action {
        int id = 0;
        int numArgs = 0;
        std::string mapsTo;
    };
    struct Arg {
        bool autoExpression = false;
        int type = 0;
        long lookupBase = 0;
    };
    bool open() const { return actions_ != nullptr; }
    // nullptr when the action has no row.
    const Action* action(const std::string& name);
    std::optional<Arg> arg(int actionId, int position);
    std::optional<std::string> lookup(long key);

private:
    std::unique_ptr<platform::dao::Recordset> actions_, args_, lookups_;
    std::map<std::string, std::optional<Action>> actionCache_;  // by folded name
};

struct ActionContext {
    MappingTables& tables;
    const MacroProcedureMap& procedures;
    bool& usesFormContext;
    vb::DiagnosticSink* diagnostics = nullptr;
    std::string macroName;  // for diagnostics
    // Where an action without code is logged (tblReportOutput of the module "MacroCode", reason
    // 2, the procedure as routine, the action's row in its macro); none when only the procedure map is built.
    const std::function<void(const std::string& line, const std::string& routine, int row)>* logUntranslated =
        nullptr;
    std::string procedureName;
};

inline constexpr int kArgumentTypeText = 4;
inline constexpr int kActionMsgBox = 22;
inline constexpr int kActionRunCode = 33;
inline constexpr int kActionRunMacro = 34;
inline constexpr int kActionStopMacro = 45;

// The code lines of the row's action (the condition block is the caller's).
std::vector<std::string> ConvertMacroAction(const MacroRow& row, ActionContext& cx);

// One argument converted by its description (position from 0).
std::string ConvertActionArg(int actionId, int position, const std::string& arg, ActionContext& cx);

// The template with "|n" replaced by args[n-1] for n from 1 to numArgs; the whole number after
// "|" is read, so "|10" is argument 10, never "|1" and "0". Other placeholders stay.
std::string FillTemplate(std::string_view tmpl, const std::vector<std::string>& args, int numArgs);

// A DoCmd line without the empty arguments at its end (blanks, commas and "" literals): an empty
// text argument at the end means the same as none, and the shorter call is the one the
// translator knows ("DoCmd.Close , """ closes the active object as "DoCmd.Close" does).
std::string WithoutTrailingEmptyArguments(std::string line);

// Stands in for Access's conversion of a RunCommand row's arguments: the stored acCmd number,
// rounded half to even, unchanged; 0 for a text without a leading number.
long RunCommandNumber(const std::string& storedCommand);

// A stored number (leading blanks allowed, then an optional sign and digits with an optional
// fraction); nullopt when the text does not start with one.
std::optional<double> LeadingNumber(std::string_view text);

}  // namespace macros
