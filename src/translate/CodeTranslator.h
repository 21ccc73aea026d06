// The code translator's entry points for the conversion run:
//   WriteClassModule            an object's Access code into the form file, the report designer
//                               file or the module's intermediate text file;
//   TranslateCode               an intermediate file into the translated .frm, .bas or .dsr;
//   TranslateFormText           a form's text into its translated text;
//   ProcessDeclarationsSection  declaration blocks of an added component moved into place;
//   TranslateExpression         a computed control's expression, for code that sets its value.
// Each takes what it works with (TranslateEnv) and the form code state it reads, and hands back
// what it found; the run binds the environment to its session (run/Converters.cpp).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/FormCodeState.h"
#include "engine/SubformPlan.h"
#include "translate/TranslationTypes.h"

namespace engine {
struct ConversionOptions;
class FormNames;
}  // namespace engine
namespace platform::access {
class AccessApp;
}
namespace platform::dao {
class Database;
}
namespace platform::fs {
class FileSystem;
class MemFile;
}  // namespace platform::fs
namespace platform::ide {
class VBComponent;
}
namespace vb {
class DiagnosticSink;
}

namespace translate {

// The run's forms by VB name, for the rules that ask whether a converted form has records: made
// on the first question and kept from one translation to the next while the run's forms and
// their names stay those it was made from.
struct FormsByVbName {
    bool made = false;
    std::vector<std::string> forms;                       // the forms it was made from
    std::vector<std::string> names;                       // and their VB names, as the run's names gave them
    std::unordered_map<std::string, std::string> formOf;  // folded VB name -> Access name
};

// What the translator works with: the run's options and files, the Access application the code
// is read from, the run's forms and names, the working copy, and where its rows go.
struct TranslateEnv {
    TranslateEnv(const engine::ConversionOptions& o, platform::fs::FileSystem& f) : options(o), files(f) {}

    const engine::ConversionOptions& options;  // OutputFolder, IsVB5, UseADO, IsMDI, list kinds
    platform::fs::FileSystem& files;
    vb::DiagnosticSink* sink = nullptr;
    platform::access::AccessApp* access = nullptr;    // the objects' code modules and forms
    std::shared_ptr<platform::dao::Database> WorkDb;  // the working copy's saved queries
    bool IsADP = false;
    std::string DatabaseFile;  // the name of the application's database file ("Shop.mdb")
    const engine::SelectionList* FormList = nullptr;     // the forms of the run (entry 0 empty)
    const engine::FormNames* FormVbNames = nullptr;      // their VB names, once the run has named them
    const engine::FormNames* ReportVbNames = nullptr;    // the report designers' names
    std::vector<std::string>* ComponentNames = nullptr;  // a module's component name is added here
    std::shared_ptr<TranslationLog> log;                 // report rows and log entries; none keeps them out
    // The record-source fields of the run's forms, read on the first look-up.
    struct FieldRow {
        std::string name;
        std::string form;
        int type = 0;  // DAO type code, 0 when unknown
    };
    std::function<std::vector<FieldRow>()> FieldTable;
    // Kept by the run from one translation to the next; a translation without it makes its own.
    std::shared_ptr<FormsByVbName> formsByVbName;
    // The forms (VB names) the run gives the OpenHandOver procedure (a filter or data mode
    // handed over before their Form_Load), as read ahead of the passes.
    const std::vector<std::string>* OpenHandOverForms = nullptr;
    // What each subform control of the run's forms becomes, as read ahead of the passes.
    const engine::SubformPlan* SubformPlan = nullptr;
};

// What one translation hands back.
struct TranslationResult {
    std::string baseName;    // base name of the final file (a taken module name gets "A"s)
    std::string outputPath;  // OutputFolder & baseName & extension; empty for an unknown kind
    bool written = false;    // the final file was written
    // The support routines after this code: those passed in and those it needs.
    engine::SupportCodeFlags supportFlags;
    // The form properties the code uses.
    FormPropertyFlags formFlags;
    // Converted forms (VB names) the code opens with open arguments or with a where condition.
    std::vector<std::string> OpenArgsTargets;
    std::vector<std::string> FilterTargets;
    // The code hands a filter or data mode to a form named at run time (OpenFormHandOver).
    bool UsesOpenFormHandOver = false;
    // The code uses the support module's routines for another form's record (PortaSaveFormRecord).
    bool UsesFormRecordRoutines = false;
    // Statements dropped, their procedure left (line, statement and why).
    std::vector<std::pair<long, std::string>> DroppedWrites;
    std::optional<ModuleStats> stats;  // the module's statistics row, when its code was translated
    std::string text;                  // TranslateFormText: the translated text
};

// Form and report code append to outputFile (the form or designer file
// being built); a module's writes OutputFolder & "MODU_" & SafeFileName(Name) & ".txt" and adds the
// module's component name to env.ComponentNames.
void WriteClassModule(TranslateEnv& env, const std::string& outputFile, const std::string& Name,
                      CodeKind Kind);
// The same for a form's text the run holds: a form's code is appended to formText (a module's
// still goes to its intermediate file).
void WriteClassModule(TranslateEnv& env, platform::fs::MemFile& formText, const std::string& Name,
                      CodeKind Kind);
// What WriteClassModule appends, for a writer that appends it itself: the code's text, and
// whether the Option Explicit lines of the text it goes after must go first (the code declares
// nothing). Nothing for a module (its text goes to its intermediate file here) or an object
// without code to write.
struct ClassModuleCode {
    std::string text;
    bool dropOptionExplicit = false;
};
std::optional<ClassModuleCode> ClassModuleText(TranslateEnv& env, const std::string& Name, CodeKind Kind);

// intermediatePath: the Windows path of the intermediate file ("form_", "MODU_", "REPT_" or
// "Modu_" prefix, base name, four-character extension). The final file is OutputFolder &
// baseName & ".frm", ".bas", ".cls" or ".dsr". A module whose base name is already taken by a
// module translated in this run gets "A" appended until the name is free, so no module file is
// overwritten. `code` is the form code state the closing additions and the rules read.
TranslationResult TranslateCode(const TranslateEnv& env, const engine::FormCodeState& code,
                                const engine::SupportCodeFlags& supportFlags,
                                const std::string& intermediatePath, CodeKind Kind);

// A form's text as the steps before left it (designer part and code), translated: the text is
// read in place and the translated text handed back in `text` (outputPath names the file it is
// meant for); no file is read, written or deleted.
TranslationResult TranslateFormText(const TranslateEnv& env, const engine::FormCodeState& code,
                                    const engine::SupportCodeFlags& supportFlags, const std::string& baseName,
                                    platform::fs::MemFile& input);

// An Access expression of a computed control (without its leading "="), translated by the rules
// the run's code goes through; no text when they leave it untranslated, and then the flags are
// those passed in.
struct ExpressionResult {
    std::optional<std::string> text;
    engine::SupportCodeFlags supportFlags;  // with the support routines the expression needs
};
ExpressionResult TranslateExpression(const TranslateEnv& env, const engine::FormCodeState& code,
                                     const engine::SupportCodeFlags& supportFlags,
                                     const std::string& expression);

// Works on the component's code module; nothing without one.
void ProcessDeclarationsSection(platform::ide::VBComponent* component);

}  // namespace translate
