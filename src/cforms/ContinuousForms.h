// Continuous subforms as user controls.
//
// The host form shows a read-only continuous subform through a data repeater that repeats a user
// control (ProgID CFormProjectName(DbBaseName) & "." & class). The form code generator's replay
// calls ConvertContinuousSubform for each "CForm" record; it finds or creates the database's
// ActiveX control project (saved as <OutputFolder><Project>.vbp, uncompiled), writes the user
// control <OutputFolder>cf<Form>.ctl with its pictures in cf<Form>.ctx, adds it to the project and
// leaves the subform's hint file ("RenameCFormProgID", "AddToReport") for the replay.
//
//   cforms::CFormEnv env{options, access, files, sink};
//   env.vbe = session.VBInstance.get();
//   env.DbBaseName = "Orders";
//   env.UsedCFormProgIDs = &progIds;          // lives as long as the add-in
//   cforms::ConvertContinuousSubform(env, "Orders", "sfrLines");
//
// Nothing is done unless OptionCount is 11. A holder form or subform control that cannot be read
// is skipped with a diagnostic; a project step that fails is shown as a message (showMessage) and
// ends the subform's conversion. Property reads that fail leave their line out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Options.h"

namespace platform::access {
class AccessApp;
}
namespace platform::fs {
class FileSystem;
}
namespace platform::ide {
class VBInstance;
}
namespace vb {
class DiagnosticSink;
}

namespace cforms {

struct CFormEnv {
    CFormEnv(const engine::ConversionOptions& o, platform::access::AccessApp& a, platform::fs::FileSystem& f,
             vb::DiagnosticSink& s)
        : options(o), access(a), files(f), sink(s) {}

    const engine::ConversionOptions& options;  // OptionCount, OutputFolder, IsVB5
    platform::access::AccessApp& access;
    platform::fs::FileSystem& files;
    vb::DiagnosticSink& sink;
    platform::ide::VBInstance* vbe = nullptr;  // without it the .ctl is written but joins no project
    std::string DbBaseName;
    // Every ProgID handed out, each followed by one blank; kept across runs by the caller.
    std::string* UsedCFormProgIDs = nullptr;
    // The base name of a form's hint file (the replay reads that file); MakeIdentifier when unset.
    std::function<std::string(const std::string& formName)> hintBaseName;
    // Shows a failure of a project step to the user.
    std::function<void(const std::string& message)> showMessage;
    // Project files created by this run (Windows paths), for the run's summary.
    std::vector<std::string>* projectsCreated = nullptr;
};

// What ConvertContinuousForm wrote.
struct CFormResult {
    bool written = false;
    std::string ClassName;  // the user control's class name
    std::string FileName;   // Windows path of the .ctl
};

void ConvertContinuousSubform(CFormEnv& env, const std::string& HolderFormName,
                              const std::string& SubformControlName);

// Writes the .ctl (and .ctx) of the subform shown in the holder's subform control and its hint file.
CFormResult ConvertContinuousForm(CFormEnv& env, const std::string& HolderFormName,
                                  const std::string& SubformControlName, const std::string& ProjectName);

// The class name for Name in ProjectName: Name becomes MakeIdentifier(Name) ("a" in front when it
// does not start with a letter); the ProgID ProjectName & "." & class keeps 39 characters and
// differs (without regard to case) from every ProgID in UsedCFormProgIDs, to which it is added.
std::string MakeCFormClassName(std::string& Name, const std::string& ProjectName,
                               std::string& UsedCFormProgIDs);

}  // namespace cforms
