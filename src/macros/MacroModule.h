// The macro converter's driver: every macro of the application becomes one or more Functions of
// the module "MacroCode", written to OutputFolder & "macro.txt" (the run translates it into
// MacroCode.bas).
//
//   MacroEnv env{app, files};  env.OptionCount = 11;  env.MacroNames = {...};
//   MacroProcedureMap map;
//   ConvertMacros(env, "C:\\Out\\", map);                            // writes macro.txt
//   std::string ref = "mcrNav.Open";
//   bool withForm = ConvertMacroCalls(map, ref);                       // ref == "mcrNav_Open"
//
// A plain macro gives one procedure named after it; a macro group one procedure per macro name
// ("Group_Name"), and one named after the group for rows before its first macro name. Names are
// made per run: cleaned to identifiers of at most 30 characters that start with a letter, unique
// without regard to case among themselves and against the public procedures of the
// application's standard modules (a macro CloseAll whose RunCode calls the module's CloseAll()
// must not call itself). The map records each procedure's name and whether it works on the
// calling form through CodeContextObject; calls from event properties answer from it.
//
// Each grid row becomes its lines through the mapping tables of the work database
// (MacroActions.h). A row whose condition is "..." runs under the condition of the row above;
// a blank condition is no condition; an empty row is no row. Comments become "'" lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::access {
class AccessApp;
}
namespace platform::dao {
class Database;
}
namespace platform::fs {
class FileSystem;
}
namespace vb {
class DiagnosticSink;
}

namespace macros {

// What the macro converter works with: the Access application the macros are exported from, the
// run's files, the macros in container order and the databases it reads.
struct MacroEnv {
    MacroEnv(platform::access::AccessApp& a, platform::fs::FileSystem& f) : access(a), files(f) {}

    platform::access::AccessApp& access;
    platform::fs::FileSystem& files;
    vb::DiagnosticSink* sink = nullptr;
    int OptionCount = 0;                             // the converter does nothing unless it is 11
    std::vector<std::string> MacroNames;             // the working copy's "Scripts" container, in order
    platform::dao::Database* CompanionDb = nullptr;  // the macro-mapping tables
    platform::dao::Database* WorkDb = nullptr;       // the working copy (its StartupForm property)
    // The start-up form the application had before the run set the copy's property to "(none)";
    // empty when the run left the property alone.
    std::string SavedStartupForm;
    // Logs an action written as a comment (tblReportOutput of "MacroCode", reason 2): the line,
    // the procedure it stands in and the action's row in its macro.
    std::function<void(const std::string& line, const std::string& routine, int row)> LogUntranslated;
    // Filled, when given, with the macro row that each line of the written module comes from, by
    // the line's number after the module's Attribute line (0: a line of no row).
    std::vector<int>* ModuleLineRows = nullptr;
};

struct MacroProcedure {
    std::string name;
    bool usesFormContext = false;
};

// The procedures of one run's macro module, by macro reference ("Macro" or "Group.Macro",
// compared without regard to case).
class MacroProcedureMap {
public:
    void clear() { byRef_.clear(); }
    bool empty() const { return byRef_.empty(); }
    // Records a procedure; the first one recorded for a reference wins.
    void add(std::string_view macroRef, const MacroProcedure& p);
    // The procedure of a reference; a group's name alone gives its first procedure.
    const MacroProcedure* find(std::string_view macroRef) const;
    MacroProcedure* findMutable(std::string_view macroRef);

private:
    std::unordered_map<std::string, MacroProcedure> byRef_;
};

// Converts every macro of the working copy's "Scripts" container (Access's own list when there
// is none), in container order, into `map` (cleared first). Writes outputFolder & "macro.txt"
// when writeModule is set; without it only the map is built, the same way. Does nothing unless
// OptionCount is 11.
void ConvertMacros(const MacroEnv& env, const std::string& outputFolder, MacroProcedureMap& map,
                   bool writeModule = true);

// Replaces macroRef by the name of its procedure and returns true when that procedure works on
// the calling form (the caller sets CodeContextObject around the call). A reference the map
// does not hold gets the name the naming rules give it, and false.
bool ConvertMacroCalls(const MacroProcedureMap& map, std::string& macroRef);

// ---- naming ----
bool IsValidIdentifier(std::string_view text);
std::string CleanIdentifier(std::string_view text, std::string_view fallback, int maxLen);
// The cleaned, cut name of a macro (subName empty) or of a macro of a group, before it is made
// unique: an identifier that starts with a letter and is not a Visual Basic keyword.
std::string MacroProcBaseName(std::string_view macroName, std::string_view subName);

// Unique names, without regard to case; a taken name gets a counter after its first 28
// characters (mcrA_B, mcrA_B1, mcrA_B2).
class ProcNameRegistry {
public:
    void reserve(std::string_view name);
    std::string unique(const std::string& name);

private:
    std::unordered_map<std::string, bool> used_;
};

}  // namespace macros
