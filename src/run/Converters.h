// The converters the run drives, as entry points it calls in its passes. Each converter's
// subsystem installs its own functions in defaultConverters() (Converters.cpp).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/CodeKind.h"
#include "engine/FormCodeState.h"
#include "engine/FormNames.h"
#include "engine/SubformPlan.h"
#include "formcode/FormCode.h"
#include "macros/MacroModule.h"
#include "platform/lineedit/LineEdit.h"
#include "translate/CodeTranslator.h"

namespace run {

struct ConversionSession;

// Code kinds of TranslateCode and WriteClassModule.
inline constexpr engine::CodeKind kCodeForm = engine::CodeKind::Form;
inline constexpr engine::CodeKind kCodeModule = engine::CodeKind::Module;
inline constexpr engine::CodeKind kCodeReport = engine::CodeKind::Report;

// What the form layout converter hands back for one form.
struct FormResult {
    bool written = false;  // the form file was written: `text` holds it
    // The form file's text as the layout made it (its designer part): the run carries it on.
    std::string text;
    // Controls renamed on the generated form: Access name, VB name.
    std::vector<std::pair<std::string, std::string>> controlRenames;
    // Subforms too large to inline, shown by a button instead: their forms must be converted too.
    std::vector<std::string> formsShownByButtons;
    // The form and its inlined subforms, with their renamed controls.
    std::vector<engine::LaidOutForm> laidOutForms;
};

struct Converters {
    // Macro converter: writes OutputFolder & "macro.txt" and records the run's macro procedures.
    std::function<void(ConversionSession&, const std::string& outputFolder)> ConvertMacros;
    // Records the run's macro procedures the same way without writing the module (the macros
    // pass when macros are not converted).
    std::function<void(ConversionSession&, const std::string& outputFolder)> RecordMacroProcedures;
    // A macro named by an event property ("Macro" or "Group.Macro"): macroRef becomes the name
    // of its procedure in MacroCode; true when that procedure works on the calling form through
    // CodeContextObject (the caller sets it around the call).
    std::function<bool(ConversionSession&, std::string& macroRef)> ConvertMacroCalls;
    // Form layout converter: makes the text of OutputFolder & MakeIdentifier(name) & ".frm" (handed
    // back, the file is not written) and writes its hint file.
    std::function<FormResult(ConversionSession&, const std::string& formName)> ConvertForm;
    // What each subform control of the form becomes, read ahead of the layout (none without one).
    std::function<engine::SubformPlan(ConversionSession&, const std::string& formName)> PlanSubforms;
    // Code translator. WriteClassModule appends a form's or report's code to outputFile (a module's
    // goes to its intermediate file); TranslateCode records in the session the support routines,
    // the forms opened with arguments or filters and the module's statistics, and hands back the
    // rest of its result.
    std::function<void(ConversionSession&, const std::string& objectName, const std::string& outputFile,
                       engine::CodeKind kind)>
        WriteClassModule;
    // A form's code appended to the form's text, the text handed back.
    std::function<platform::fs::MemFile(ConversionSession&, const std::string& formName,
                                        platform::fs::MemFile text)>
        WriteFormModule;
    std::function<translate::TranslationResult(ConversionSession&, const engine::FormCodeState& code,
                                               const std::string& intermediatePath, engine::CodeKind kind)>
        TranslateCode;
    // A form's text (designer part and code) translated: the translated text comes back in the
    // result's `text`, with the same records in the session as TranslateCode makes.
    std::function<translate::TranslationResult(ConversionSession&, const engine::FormCodeState& code,
                                               const std::string& baseName, platform::fs::MemFile& input)>
        TranslateFormText;
    std::function<void(ConversionSession&)> ProcessDeclarationsSection;
    // Form code generator: the replay of a form's hint file on the form's text and code state,
    // handing back the text, state and support flags it leaves; the grids it recorded set up in
    // the added component.
    std::function<formcode::FormCodeResult(ConversionSession&, const std::string& formName,
                                           platform::fs::MemFile text, engine::FormCodeState code)>
        ProcessFormHints;
    std::function<void(ConversionSession&, const std::vector<engine::DBGridPlace>& grids,
                       const std::string& formName)>
        ConfigureDBGridColumns;
    // Report converter. PlanReports names the designers and the Data Environment's commands once before the
    // reports pass; ConvertReport and WriteDataEnvironment both use those names.
    std::function<void(ConversionSession&)> PlanReports;
    // The report's start-up code and the boxes written as labels, into the report's code state.
    std::function<void(ConversionSession&, const std::string& reportName, engine::FormCodeState& code)>
        ConvertReport;
    std::function<void(ConversionSession&)> WriteDataEnvironment;
    // Line-editing library: re-indents the text of the file `path` into `out` (the text and its
    // lines, for the project to read); the caller then hands out.text to the file cache once it
    // has read the lines.
    std::function<void(ConversionSession&, const std::string& path, std::string_view text,
                       platform::lineedit::IndentedText& out)>
        SilentIndent;
};

// The converters of every subsystem, bound to the session.
Converters defaultConverters();

// The code translator's environment on the session: its options, files, Access application, forms
// and names, working copy, and the log database for rows and the forms' fields.
translate::TranslateEnv TranslateEnvOf(ConversionSession& s);

// A translation on the session: TranslateCode with the given form code state and the session's
// support flags; what it found for the run (support flags, targets, statistics row) goes into the
// session.
translate::TranslationResult TranslateOnSession(ConversionSession& s, const engine::FormCodeState& code,
                                                const std::string& intermediatePath, engine::CodeKind kind);

// The macro converter's environment on the session (Access application and files must be set).
macros::MacroEnv MacroEnvOf(ConversionSession& s);

// Installs the report converter's entry points (ReportConverters.cpp).
void BindReportConverters(Converters& c);

}  // namespace run
