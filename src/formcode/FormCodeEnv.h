// What the form code generator works with: the run's options and files, the Access application
// the forms are read from, the neighbouring converters it calls, and the per-form state it fills.
//
//   formcode::FormCodeEnv env{options, access, files, sink};
//   env.DbBaseName = "Orders";
//   env.FormFile = "C:\\Out\\Orders.frm";
//   env.services.AddReportOutput = [&](const formcode::ReportOutputRow& r) { ... };
//   formcode::FormCodeResult r =
//       formcode::ProcessFormHints(env, std::move(text), std::move(state), supportFlags, "Orders");
//
// Every neighbour is optional: without WriteClassModule an inlined subform's code is not added,
// without ConvertMacroCalls a macro is called by its identifier, without ConvertContinuousSubform
// a continuous subform is logged as not converted, without Message every question gets the
// answer that loses no data.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/CodeKind.h"
#include "engine/FormCodeState.h"
#include "engine/FormNames.h"
#include "engine/Options.h"
#include "platform/ui/HostUi.h"

namespace platform::access {
class AccessApp;
}
namespace platform::fs {
class FileSystem;
class MemFile;
}  // namespace platform::fs
namespace vb {
class DiagnosticSink;
}

namespace formcode {

// One row of tblReportOutput.
struct ReportOutputRow {
    std::string ModuleName;
    long ReasonID = 0;
    std::string CodeLine;
    long LineNumber = 0;
    std::string TranslatedLine;
    std::string Routine;
};

// ReasonID of a generated handler whose header already stood in the form file.
inline constexpr long kReasonDuplicateHeader = 11;
// ReasonID of a line left untranslated.
inline constexpr long kReasonNotTranslated = 2;

// What the macro converter answers for an event property that names a macro.
struct MacroCall {
    std::string ProcName;          // the procedure generated for the macro
    bool UsesCodeContext = false;  // it works on the form through CodeContextObject
};

struct FormCodeServices {
    std::function<void(const ReportOutputRow&)> AddReportOutput;
    // The code module of an Access form (kind 1) as the form's text takes it: its text, and
    // whether the text's Option Explicit lines go first (the code declares nothing). A module's
    // goes to a file of its own: nothing comes back.
    struct ModuleCode {
        std::string text;
        bool dropOptionExplicit = false;
    };
    std::function<std::optional<ModuleCode>(const std::string& name, engine::CodeKind kind)> WriteClassModule;
    // The procedure of a macro reference ("Macro" or "Group.Macro").
    std::function<MacroCall(const std::string& macroRef)> ConvertMacroCalls;
    // Turns a continuous subform into a user control and leaves its hint file.
    std::function<void(const std::string& formName, const std::string& subformCtlName)>
        ConvertContinuousSubform;
    // Shows a message box and returns the answer; without it every box gets its default answer
    // (the one that loses no data).
    std::function<platform::ui::MsgAnswer(const platform::ui::MessageBox&)> Message;
};

struct FormCodeEnv {
    FormCodeEnv(const engine::ConversionOptions& o, platform::access::AccessApp& a,
                platform::fs::FileSystem& f, vb::DiagnosticSink& s)
        : options(o), access(a), files(f), sink(s) {}

    const engine::ConversionOptions& options;  // UseADO, IsVB5, list and combo kinds, OutputFolder
    platform::access::AccessApp& access;       // the forms, open in design view
    platform::fs::FileSystem& files;           // the hint files, the user controls' files
    vb::DiagnosticSink& sink;
    std::string DbBaseName;  // base name of the source database
    // The VB names of the run's forms (file, hint file, data control); without it a form is
    // named on its own (engine::FormVbNameBase).
    const engine::FormNames* FormNames = nullptr;
    // The file the form's text becomes (OutputFolder & VB name & ".frm"), as messages name it.
    std::string FormFile;
    // The forms (VB names) shown by buttons of several forms: the button hands them its form and
    // data control (their ParentHandOver procedure) before it shows them, for their Parent.
    std::vector<std::string> ParentHandOverForms;

    std::string formVbName(const std::string& accessName) const;
    std::string dataControlName(const std::string& accessName) const;
    FormCodeServices services;
};

// The macro call without a macro converter: the procedure named after the macro (the part of
// the reference before its first "."), as the module of empty macro procedures defines it.
MacroCall StandInMacroCall(const std::string& macroRef);

}  // namespace formcode
