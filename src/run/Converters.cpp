// The converters the run calls, bound to the session.
#include "run/Converters.h"

#include <memory>

#include "cforms/ContinuousForms.h"
#include "engine/ConversionLog.h"
#include "engine/FileResults.h"
#include "engine/ObjectLists.h"
#include "engine/Session.h"
#include "engine/TextHelpers.h"
#include "formcode/DBGridColumns.h"
#include "formcode/FormCode.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "macros/MacroModule.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "platform/ui/HostUi.h"
#include "platform/lineedit/LineEdit.h"
#include "translate/CodeTranslator.h"
#include "vb/Diagnostics.h"

namespace run {

using namespace engine;

namespace {

// The form layout converter on the session: its Access application, working copy and work
// database, the run's options and ADO connect text, files through the run's file system.
forms::layout::FormLayoutState convertForm(ConversionSession& s, const std::string& formName) {
    vb::NullSink quiet;
    vb::DiagnosticSink& diag = s.diagnostics ? *s.diagnostics : quiet;
    if (!s.AccessApp) {
        diag.leftOut(vb::Severity::Error, formName, 0, "form \"" + formName + "\" not converted: Access is not open",
                     formName, "Access is not open");
        return {};
    }
    forms::layout::LayoutOptions layoutOptions;
    static_cast<engine::ConversionOptions&>(layoutOptions) = s.options;
    layoutOptions.AdoConnectString = s.settings.AdoConnectString;
    layoutOptions.FormNames = &s.FormVbNames;
    forms::layout::AccessFormSource source(*s.AccessApp);
    forms::layout::RunLayoutServices services(*s.fs, s.WorkDb.get(), s.CompanionDb.get(), &diag);
    forms::layout::FormConversionEnv env{layoutOptions, source, services, diag};
    return forms::layout::ConvertForm(formName, env);
}

// The macro converter on the session: the working copy's macros, its mapping tables and the
// start-up form the run put aside.
void convertMacros(ConversionSession& s, const std::string& out, macros::MacroProcedureMap& map, bool writeModule) {
    if (!s.AccessApp || !s.fs) {
        map.clear();
        return;
    }
    macros::MacroEnv env(*s.AccessApp, *s.fs);
    env.sink = s.diagnostics;
    env.OptionCount = s.options.OptionCount;
    env.MacroNames = engine::MacroNames(s);
    env.CompanionDb = s.CompanionDb.get();
    env.WorkDb = s.WorkDb.get();
    if (s.run.StartupFormChanged) env.SavedStartupForm = s.run.SavedStartupForm;
    env.LogUntranslated = [&s](const std::string& line, const std::string& routine) {
        AddReportOutput(s, "MacroCode", static_cast<std::int32_t>(formcode::kReasonNotTranslated), line, 0, "", routine);
    };
    macros::ConvertMacros(env, out, map, writeModule);
}

// The form code generator on the session: its neighbours are the log, the code translator's
// class-module writer and the macro converter's procedures.
void processFormHints(ConversionSession& s, const std::string& formName, const macros::MacroProcedureMap& macroProcs,
                      std::string& usedProgIds) {
    if (!s.AccessApp || !s.fs || !s.diagnostics) return;
    formcode::FormCodeEnv env(s.options, *s.AccessApp, *s.fs, *s.diagnostics);
    env.DbBaseName = s.settings.DbBaseName;
    env.FormNames = &s.FormVbNames;
    env.services.AddReportOutput = [&s](const formcode::ReportOutputRow& r) {
        AddReportOutput(s, r.ModuleName, static_cast<std::int32_t>(r.ReasonID), r.CodeLine,
                        static_cast<std::int32_t>(r.LineNumber), r.TranslatedLine, r.Routine);
    };
    env.services.WriteClassModule = [&s](const std::string& name, int kind) {
        translate::WriteClassModule(s, *s.fs, s.options, name, kind);
    };
    if (s.ui) env.services.Message = [&s](const platform::ui::MessageBox& box) { return s.ui->message(box); };
    env.services.ConvertMacroCalls = [&macroProcs](const std::string& ref) {
        formcode::MacroCall call{ref, false};
        call.UsesCodeContext = macros::ConvertMacroCalls(macroProcs, call.ProcName);
        return call;
    };
    env.services.ConvertContinuousSubform = [&s, &env, &usedProgIds](const std::string& holder, const std::string& ctl) {
        cforms::CFormEnv cf(s.options, *s.AccessApp, *s.fs, *s.diagnostics);
        cf.vbe = s.VBInstance.get();
        cf.DbBaseName = s.settings.DbBaseName;
        cf.UsedCFormProgIDs = &usedProgIds;
        cf.hintBaseName = [&env](const std::string& name) { return env.formVbName(name); };
        cf.showMessage = [&s](const std::string& message) {
            if (s.ui) s.ui->message(platform::ui::MessageBox{message, "", platform::ui::MsgKind::Information});
        };
        cf.projectsCreated = &s.run.ControlProjects;
        cforms::ConvertContinuousSubform(cf, holder, ctl);
    };
    formcode::ProcessFormHints(env, s.code, s.supportFlags, formName);
}

// The datasheet grids of a DAO form, added in the designer to the form just put into the project.
void configureGrids(ConversionSession& s, const std::string& formName) {
    if (!s.AccessApp || !s.CurrentComponent) return;
    vb::Status st = formcode::ConfigureDBGridColumns(*s.AccessApp, *s.CurrentComponent, s.code.DBGridPlaces, formName);
    if (!st && s.diagnostics)
        s.diagnostics->warning(formName, 0, "datasheet grid not set up: " + st.error().description);
}

}  // namespace

Converters defaultConverters() {
    Converters c;
    c.ConvertForm = [](ConversionSession& s, const std::string& name) {
        forms::layout::FormLayoutState st = convertForm(s, name);
        if (st.ControlsNotWritten > 0) s.run.ControlsNotWritten.emplace_back(name, st.ControlsNotWritten);
        return FormResult{st.FormFileWritten, st.ControlCount, st.PartialControlCount,
                          std::move(st.ControlRenames), std::move(st.FormsShownByButtons), std::move(st.LaidOutForms)};
    };
    c.WriteClassModule = [](ConversionSession& s, const std::string& name, int kind) {
        translate::WriteClassModule(s, *s.fs, s.options, name, kind);
    };
    c.TranslateCode = [](ConversionSession& s, std::string& path, int kind) {
        translate::TranslateCode(s, *s.fs, s.options, path, kind);
    };
    c.ProcessDeclarationsSection = [](ConversionSession& s) { translate::ProcessDeclarationsSection(s); };
    c.SilentIndent = [](ConversionSession& s, const std::string& path) {
        // A file that is not there was reported by the step that should have written it.
        if (s.fs->exists(path)) engine::CheckFileResult(s.diagnostics, platform::lineedit::SilentIndent(*s.fs, path), "cannot indent", path);
    };

    c.ConfigureDBGridColumns = configureGrids;
    BindReportConverters(c);
    // The procedures of the run's macros, recorded by the macros pass and read by the form code.
    auto procedures = std::make_shared<macros::MacroProcedureMap>();
    c.ConvertMacros = [procedures](ConversionSession& s, const std::string& out) {
        convertMacros(s, out, *procedures, true);
    };
    c.RecordMacroProcedures = [procedures](ConversionSession& s, const std::string& out) {
        convertMacros(s, out, *procedures, false);
    };
    c.ConvertMacroCalls = [procedures](ConversionSession&, std::string& ref) {
        return macros::ConvertMacroCalls(*procedures, ref);
    };
    // The ProgIDs of the user controls, kept for as long as the converters are.
    auto progIds = std::make_shared<std::string>();
    c.ProcessFormHints = [procedures, progIds](ConversionSession& s, const std::string& name) {
        processFormHints(s, name, *procedures, *progIds);
    };
    return c;
}

}  // namespace run
