// The code translator's entry points for the conversion run:
//   WriteClassModule            an object's Access code into the form file, the report designer
//                               file or the module's intermediate text file;
//   TranslateCode               an intermediate file into the translated .frm, .bas or .dsr;
//   ProcessDeclarationsSection  declaration blocks of the last added component moved into place;
//   TranslateExpression         a computed control's expression, for code that sets its value.
// The run passes its session, the file layer and the conversion options.
#pragma once

#include <optional>
#include <string>

namespace engine {
struct ConversionSession;
struct ConversionOptions;
}  // namespace engine
namespace platform::fs {
class FileSystem;
}

namespace translate {

// Kind 1 form, 2 module, 3 report. Kinds 1 and 3 append to session.code.CurrentOutputFile; kind 2
// writes OutputFolder & "MODU_" & SafeFileName(Name) & ".txt" and adds the module's component
// name to session.ComponentNames.
void WriteClassModule(engine::ConversionSession& session, platform::fs::FileSystem& files,
                      const engine::ConversionOptions& options, const std::string& Name, int Kind);

// Name: on entry the Windows path of the intermediate file ("form_", "MODU_", "REPT_" or "Modu_"
// prefix, base name, four-character extension); on return the base name of the file written,
// OutputFolder & Name & ".frm", ".bas" or ".dsr". A module whose base name is already taken by a
// module translated in this run gets "A" appended until the name is free, so no module file is
// overwritten: the run takes the final name from Name.
void TranslateCode(engine::ConversionSession& session, platform::fs::FileSystem& files,
                   const engine::ConversionOptions& options, std::string& Name, int Kind);

// An Access expression of a computed control (without its leading "="), translated by the rules
// the session's code goes through; nullopt when they leave it untranslated. The support routines
// it needs are added to the session's flags.
std::optional<std::string> TranslateExpression(engine::ConversionSession& session,
                                               const engine::ConversionOptions& options,
                                               const std::string& expression);

// Works on session.CurrentComponent's code module.
void ProcessDeclarationsSection(engine::ConversionSession& session);

}  // namespace translate
