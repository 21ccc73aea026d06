// The converters the run calls, bound to the session.
#include "run/Converters.h"

#include <memory>

#include "cforms/ContinuousForms.h"
#include "engine/FileResults.h"
#include "engine/TextHelpers.h"
#include "formcode/DBGridColumns.h"
#include "formcode/FormCode.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "macros/MacroModule.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "platform/lineedit/LineEdit.h"
#include "platform/ui/HostUi.h"
#include "run/CompanionDatabases.h"
#include "run/ConversionLog.h"
#include "run/ConversionRun.h"
#include "run/ObjectLists.h"
#include "run/Session.h"
#include "translate/CodeTranslator.h"
#include "translate/PostProcessing.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace run {

using namespace engine;

namespace {

// The layout's files through the run's file system, but for the form's own file: its text is kept
// for the run to carry on (the cache gets the form's file once, finished). A name the cache could
// not write to fails here as it would there.
class FormTextServices : public forms::layout::RunLayoutServices {
public:
    // The base class gets plain pointers to the databases and the address of the session's
    // FieldRowsEmpty, so the object is for one conversion within the session's life. s.fs is
    // dereferenced and must be set.
    FormTextServices(ConversionSession& s, std::string formFile)
        : RunLayoutServices(*s.fs, s.WorkDb.get(), s.CompanionDb.get(), s.diagnostics, &s.run.FieldRowsEmpty),
          fs_(*s.fs),
          formFile_(std::move(formFile)) {
        // The field rows go through the session's own log connection, and so join the transaction
        // that is open on it. A log database that is not open is not opened here.
        if (s.LogDb && s.LogDb->IsOpen()) setFieldRowsDatabase(s.LogDb.get());
    }
    // The form's own file is recognised by its path, compared without regard to case. Any other
    // path goes on to the run's file system unchanged.
    vb::Status writeFile(const std::string& path, std::string bytes) override {
        if (!vb::equalsNoCase(path, formFile_)) return RunLayoutServices::writeFile(path, std::move(bytes));
        // Only the error of this lookup matters: the file it returns is dropped and gets none of
        // the bytes.
        if (auto f = fs_.file(path, true); !f) return f.error();
        // A second write of the form's file replaces the text of the first, so the caller sees the
        // last one.
        text = std::move(bytes);
        return {};
    }
    std::string text;  // the form file's text, once written

private:
    platform::fs::FileSystem& fs_;
    // Must be the very path the layout writes the form to. If the two differed, the form would go
    // to the file system and text would stay empty.
    std::string formFile_;
};

// The form layout converter on the session: its Access application, working copy and work
// database, the run's options and ADO connect text, files through the run's file system (the
// form's own file's text comes back in `text`).
forms::base::FormLayoutState convertForm(ConversionSession& s, const std::string& formName,
                                         std::string& text) {
    // Stands in when the session has no diagnostics, so that diag can be a reference. It is
    // declared first because diag and env may refer to it until the function returns.
    vb::NullSink quiet;
    vb::DiagnosticSink& diag = s.diagnostics ? *s.diagnostics : quiet;
    if (!s.AccessApp) {
        diag.leftOut(vb::Severity::Error, formName, 0,
                     "form \"" + formName + "\" not converted: Access is not open", formName,
                     "Access is not open");
        return {};
    }
    forms::base::LayoutOptions layoutOptions;
    // Assigns only the ConversionOptions part of the object. What LayoutOptions adds to it keeps
    // its defaults until it is set below.
    static_cast<engine::ConversionOptions&>(layoutOptions) = s.options;
    layoutOptions.AdoConnectString = ProjectConnectString(s);
    // The form names and the subform plan are passed by address, so the layout reads the session's
    // own objects and not copies of them.
    layoutOptions.FormNames = &s.FormVbNames;
    layoutOptions.SubformPlan = &s.run.SubformPlan;
    forms::layout::AccessFormSource source(*s.AccessApp);
    // Built from the output folder, the form's VB name and ".frm": a form whose VB name is
    // frmOrders gives the folder followed by "frmOrders.frm". processFormHints builds the same
    // path for the form code.
    FormTextServices services(s, s.options.OutputFolder + s.FormVbNames.vbName(formName) + ".frm");
    forms::layout::FormConversionEnv env{layoutOptions, source, services, diag};
    forms::base::FormLayoutState st = forms::layout::ConvertForm(formName, env);
    // Empty when the layout never wrote the form's own file, for instance because it stopped
    // before that step.
    text = std::move(services.text);
    return st;
}

// The subform plan of one form, read from its design as its layout will read it.
engine::SubformPlan planSubforms(ConversionSession& s, const std::string& formName) {
    // Without Access or a file system there is no design to read, and the form adds nothing to the
    // plan.
    if (!s.AccessApp || !s.fs) return {};
    // The conversion reads the same design again later with the real sink. Messages of the
    // planning go nowhere, so they do not appear twice.
    vb::NullSink quiet;
    forms::base::LayoutOptions layoutOptions;
    static_cast<engine::ConversionOptions&>(layoutOptions) = s.options;
    layoutOptions.AdoConnectString = s.settings.AdoConnectString;
    layoutOptions.FormNames = &s.FormVbNames;
    forms::layout::AccessFormSource source(*s.AccessApp);
    // The plain services are enough here, as no form text has to be carried on. FieldRowsEmpty is
    // the same flag that convertForm passes, so planning and conversion share its state.
    forms::layout::RunLayoutServices services(*s.fs, s.WorkDb.get(), s.CompanionDb.get(), &quiet,
                                              &s.run.FieldRowsEmpty);
    forms::layout::FormConversionEnv env{layoutOptions, source, services, quiet};
    return forms::layout::PlanSubforms(formName, env);
}

// The run's log database behind the translator's rows.
class SessionLog : public translate::TranslationLog {
public:
    // Holds a reference to the session, so a TranslateEnv that carries this log must not outlive
    // it.
    explicit SessionLog(ConversionSession& s) : s_(s) {}
    void AddReportOutput(const translate::ReportRow& r) override {
        long line = r.LineNumber;
        // A line of the macro module is found in Access as the row of the macro it comes from.
        if (s_.run.TranslatingMacroModule) {
            const auto& rows = s_.run.MacroModuleRows;
            line = line >= 0 && static_cast<std::size_t>(line) < rows.size()
                       ? rows[static_cast<std::size_t>(line)]
                       : 0;
        }
        // The run:: prefix is needed: inside this class the plain name finds the member function,
        // which hides the free one. The same holds for the two methods below.
        run::AddReportOutput(s_, r.ModuleName, r.ReasonID, r.CodeLine, static_cast<std::int32_t>(line),
                             r.TranslatedLine, r.Routine);
        // The key uses the line number as it was just logged, after the macro mapping, and only
        // the first kInlinedRowKey characters of the code line. A lookup must build its key in the
        // same way, or it misses the row.
        if (!r.AccessModule.empty())
            s_.run.InlinedRows[{r.ModuleName, line, r.CodeLine.substr(0, kInlinedRowKey)}] = {r.AccessModule,
                                                                                              r.AccessText};
    }
    void AddLogEntry(const translate::LogEntry& e) override {
        // The ID is narrowed to 16 bits, the width of AddLogEntry's parameter. ControlDeleted
        // keeps its default of false, so a row from the translator never marks a control as left
        // out.
        run::AddLogEntry(s_, static_cast<std::int16_t>(e.ErrorID), e.Report, e.Location);
    }
    void WriteModuleStats(const translate::ModuleStats& m) override {
        // The counts are copied one by one between two separate types. A count added to both but
        // forgotten here would stay 0, which leaves the stored value as it was, so nothing would
        // show the omission.
        run::ModuleStats st;
        st.TotalLines = static_cast<std::int32_t>(m.TotalLines);
        st.CommentLines = static_cast<std::int32_t>(m.CommentLines);
        st.LinesNotTranslated = static_cast<std::int32_t>(m.LinesNotTranslated);
        st.LinesPotentiallyConverted = static_cast<std::int32_t>(m.LinesPotentiallyConverted);
        st.BlankLines = static_cast<std::int32_t>(m.BlankLines);
        st.SubCount = static_cast<std::int32_t>(m.SubCount);
        st.ProcCount = static_cast<std::int32_t>(m.ProcCount);
        st.CtlCount = static_cast<std::int32_t>(m.CtlCount);
        st.CtlsPartiallyConverted = static_cast<std::int32_t>(m.CtlsPartiallyConverted);
        st.CodeLines = static_cast<std::int32_t>(m.CodeLines);
        run::WriteModuleStats(s_, m.ModuleName, st);
    }

private:
    ConversionSession& s_;
};

// The macro converter on the session.
void convertMacros(ConversionSession& s, const std::string& out, macros::MacroProcedureMap& map,
                   bool writeModule) {
    // The map outlives a single call, so it is emptied here. Otherwise macro calls could still be
    // resolved to procedures recorded by an earlier call.
    if (!s.AccessApp || !s.fs) {
        map.clear();
        return;
    }
    macros::ConvertMacros(MacroEnvOf(s), out, map, writeModule);
}

// The form code generator on the session: its neighbours are the log, the code translator's
// class-module writer and the macro converter's procedures.
formcode::FormCodeResult processFormHints(ConversionSession& s, const std::string& formName,
                                          platform::fs::MemFile text, engine::FormCodeState code,
                                          const macros::MacroProcedureMap& macroProcs,
                                          std::string& usedProgIds) {
    // When a needed service is absent, the text and the code state go back as they came, with the
    // session's current support flags, so the caller can carry on with the form as its layout left
    // it.
    if (!s.AccessApp || !s.fs || !s.diagnostics) return {std::move(code), s.supportFlags, std::move(text)};
    const std::string formFile = s.options.OutputFolder + s.FormVbNames.vbName(formName) + ".frm";
    // Several callbacks below capture this local object or the function's parameters by reference.
    // They are valid only until ProcessFormHints returns and must not be stored beyond it.
    formcode::FormCodeEnv env(s.options, *s.AccessApp, *s.fs, *s.diagnostics);
    env.DbBaseName = s.settings.DbBaseName;
    env.FormNames = &s.FormVbNames;
    env.FormFile = formFile;
    // Picks the forms that buttons on more than one host show. The loop runs over plan entries,
    // not over forms, so a form with two button entries and two hosts is added twice.
    for (const auto& p : s.run.SubformPlan)
        if (p.kind == engine::PlannedSubform::Kind::Button &&
            engine::ButtonHostsOf(s.run.SubformPlan, p.Shown).size() > 1)
            env.ParentHandOverForms.push_back(s.FormVbNames.vbName(p.Shown));
    // The line number is passed on as it is. The mapping to macro rows belongs to SessionLog,
    // which the code translator uses and this callback does not.
    env.services.AddReportOutput = [&s](const formcode::ReportOutputRow& r) {
        AddReportOutput(s, r.ModuleName, static_cast<std::int32_t>(r.ReasonID), r.CodeLine,
                        static_cast<std::int32_t>(r.LineNumber), r.TranslatedLine, r.Routine);
    };
    env.services.WriteClassModule =
        [&s](const std::string& name,
             engine::CodeKind kind) -> std::optional<formcode::FormCodeServices::ModuleCode> {
        // A new environment is made for each class module, so it reflects the session at the time
        // of the call and not at the time the callback was set.
        translate::TranslateEnv translator = TranslateEnvOf(s);
        auto code = translate::ClassModuleText(translator, name, kind);
        // An empty result is passed on as such, which keeps a module without text apart from one
        // whose text is empty.
        if (!code) return std::nullopt;
        return formcode::FormCodeServices::ModuleCode{std::move(code->text), code->dropOptionExplicit};
    };
    // Without a user interface the callback stays empty. Calling an empty std::function throws, so
    // code that uses Message has to test it first.
    if (s.ui) env.services.Message = [&s](const platform::ui::MessageBox& box) { return s.ui->message(box); };
    env.services.ConvertMacroCalls = [&macroProcs](const std::string& ref) {
        // The call starts with the macro reference as its procedure name. ConvertMacroCalls works
        // on this copy, so the caller's reference keeps its text.
        formcode::MacroCall call{ref, false};
        call.UsesCodeContext = macros::ConvertMacroCalls(macroProcs, call.ProcName);
        return call;
    };
    env.services.ConvertContinuousSubform = [&s, &env, &usedProgIds](const std::string& holder,
                                                                     const std::string& ctl) {
        cforms::CFormEnv cf(s.options, *s.AccessApp, *s.fs, *s.diagnostics);
        cf.vbe = s.VBInstance.get();
        cf.DbBaseName = s.settings.DbBaseName;
        // The same string is handed over for every form converted with these converters, so
        // ProgIDs recorded for one form are still there when the next is converted.
        cf.UsedCFormProgIDs = &usedProgIds;
        cf.hintBaseName = [&env](const std::string& name) { return env.formVbName(name); };
        cf.showMessage = [&s](const std::string& message) {
            if (s.ui)
                s.ui->message(platform::ui::MessageBox{message, "", platform::ui::MsgKind::Information});
        };
        // Control projects made on the way are collected in the run's state, which lasts beyond
        // this callback's local environment.
        cf.projectsCreated = &s.run.ControlProjects;
        cforms::ConvertContinuousSubform(cf, holder, ctl);
    };
    // Text and code are moved in, so neither may be used after this call. The updated versions
    // come back in the result.
    return formcode::ProcessFormHints(env, std::move(text), std::move(code), s.supportFlags, formName);
}

// The datasheet grids of a DAO form, added in the designer to the form just put into the project.
void configureGrids(ConversionSession& s, const std::vector<engine::DBGridPlace>& grids,
                    const std::string& formName) {
    // The grids are set up on CurrentComponent, so the form must already have been added to the
    // project and no other component added since.
    if (!s.AccessApp || !s.CurrentComponent) return;
    vb::Status st = formcode::ConfigureDBGridColumns(*s.AccessApp, *s.CurrentComponent, grids, formName);
    // A failure is only a warning: the form stays in the project and the run goes on.
    if (!st && s.diagnostics)
        s.diagnostics->warning(formName, 0, "datasheet grid not set up: " + st.error().description);
}

}  // namespace

// Collects what the translator needs from the session. Much of it is held by address, and s.fs is
// dereferenced, so it must be set. Make a new environment for each use and do not keep one past
// the close of the session, which releases Access and the databases.
translate::TranslateEnv TranslateEnvOf(ConversionSession& s) {
    translate::TranslateEnv env(s.options, *s.fs);
    env.sink = s.diagnostics;
    env.access = s.AccessApp.get();
    env.WorkDb = s.WorkDb;
    env.IsADP = s.settings.IsADP;
    // The file Sub Main opens (an .adp project has its connection only).
    env.DatabaseFile = s.settings.DbBaseName + (s.settings.IsADP ? ".adp" : ".mdb");
    env.FormList = &s.FormList;
    env.FormVbNames = &s.FormVbNames;
    env.OpenHandOverForms = &s.run.PlannedHandOverTargets;
    env.SubformPlan = &s.run.SubformPlan;
    env.ReportVbNames = &s.ReportVbNames;
    env.ComponentNames = &s.ComponentNames;
    // Each environment has its own SessionLog, but all of them write to the one log database of
    // the session.
    env.log = std::make_shared<SessionLog>(s);
    // The table is read when the translator asks for it and not when the environment is made, so
    // it includes field rows that layouts have added in between. When the log database or the
    // table cannot be opened, the list is empty.
    env.FieldTable = [&s] {
        std::vector<translate::TranslateEnv::FieldRow> rows;
        if (!run::EnsureLogDb(s) || !s.LogDb) return rows;
        auto rs =
            s.LogDb->OpenRecordset("tblFields", platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
        if (!rs) return rows;
        for (; !(*rs)->IsEOF(); (void)(*rs)->MoveNext()) {
            auto name = (*rs)->Value("FieldName");
            auto form = (*rs)->Value("Form");
            // A row is usable only with both a field and a form name, so one that lacks either is
            // passed over. A missing, null or unreadable type does not drop the row: it counts as
            // 0.
            if (!name || !form || name->isNull() || form->isNull()) continue;
            auto type = (*rs)->Value("Type");
            rows.push_back(
                {name->str(), form->str(), type && !type->isNull() ? vb::CLng(*type).value_or(0) : 0});
        }
        return rows;
    };
    return env;
}

namespace {

// What a translation found for the run goes into the session.
void recordTranslation(ConversionSession& s, const translate::TranslateEnv& env,
                       const translate::TranslationResult& r) {
    // The session's flags went into the translation and come back with it, so they are replaced
    // here and not merged. The next translation starts from this value, which is why each result
    // must be recorded before another translation begins.
    s.supportFlags = r.supportFlags;
    // Targets are appended without a check for duplicates: a form opened from two modules can be
    // listed twice.
    for (const auto& f : r.OpenArgsTargets) s.run.OpenArgsTargets.push_back(f);
    for (const auto& f : r.FilterTargets) s.run.FilterTargets.push_back(f);
    // Once a translation has set one of these flags it stays set for the run, even if later
    // modules do not need the routines.
    s.run.UsesOpenFormHandOver = s.run.UsesOpenFormHandOver || r.UsesOpenFormHandOver;
    s.run.UsesFormRecordRoutines = s.run.UsesFormRecordRoutines || r.UsesFormRecordRoutines;
    if (!r.DroppedWrites.empty()) {
        // A translation without an output path is named by its base name. Otherwise the file name
        // alone is used, without its folder.
        const std::string file = r.outputPath.empty() ? r.baseName : engine::FileNameFromPath(r.outputPath);
        for (const auto& [line, what] : r.DroppedWrites)
            if (s.diagnostics)
                s.diagnostics->warning(file, static_cast<int>(line),
                                       "write dropped, procedure left: " + what);
        // The count is recorded even when there are no diagnostics to warn through. A module
        // without dropped writes gets no entry, so each number here is at least 1.
        s.run.WritesDropped.emplace_back(r.baseName, static_cast<int>(r.DroppedWrites.size()));
    }
    // Goes through SessionLog to the tblStats row of the module. A translation without statistics
    // leaves the table untouched.
    if (r.stats) env.log->WriteModuleStats(*r.stats);
}

translate::TranslationResult translateOnSession(ConversionSession& s, const engine::FormCodeState& code,
                                                const std::string& intermediatePath, engine::CodeKind kind,
                                                std::shared_ptr<translate::FormsByVbName> formsByVbName) {
    translate::TranslateEnv env = TranslateEnvOf(s);
    // Only the pointer is moved: the map itself is shared with the converters, so forms found in
    // one translation are there for the next.
    env.formsByVbName = std::move(formsByVbName);
    translate::TranslationResult r =
        translate::TranslateCode(env, code, s.supportFlags, intermediatePath, kind);
    recordTranslation(s, env, r);
    return r;
}

translate::TranslationResult translateFormOnSession(ConversionSession& s, const engine::FormCodeState& code,
                                                    const std::string& baseName, platform::fs::MemFile& input,
                                                    std::shared_ptr<translate::FormsByVbName> formsByVbName) {
    translate::TranslateEnv env = TranslateEnvOf(s);
    env.formsByVbName = std::move(formsByVbName);
    // Works on the form's text in memory where translateOnSession takes a path. The caller's input
    // is passed by reference, not as a copy.
    translate::TranslationResult r = translate::TranslateFormText(env, code, s.supportFlags, baseName, input);
    recordTranslation(s, env, r);
    return r;
}

}  // namespace

translate::TranslationResult TranslateOnSession(ConversionSession& s, const engine::FormCodeState& code,
                                                const std::string& intermediatePath, engine::CodeKind kind) {
    // No map of forms is passed, so a call by this way neither uses nor fills the one that
    // defaultConverters shares between its translations.
    return translateOnSession(s, code, intermediatePath, kind, nullptr);
}

macros::MacroEnv MacroEnvOf(ConversionSession& s) {
    // Both pointers are dereferenced, so the caller must have checked them, as convertMacros does.
    macros::MacroEnv env(*s.AccessApp, *s.fs);
    env.sink = s.diagnostics;
    env.OptionCount = s.options.OptionCount;
    env.MacroNames = run::MacroNames(s);
    env.CompanionDb = s.CompanionDb.get();
    env.WorkDb = s.WorkDb.get();
    // While the run works, the working copy's StartupForm property reads "(none)". The macro
    // converter is given the saved name, since the property would not tell it the real form.
    if (s.run.StartupFormChanged) env.SavedStartupForm = s.run.SavedStartupForm;
    // The row is already that of the macro in Access, so it is logged directly and does not pass
    // through SessionLog's mapping.
    env.LogUntranslated = [&s](const std::string& line, const std::string& routine, int row) {
        AddReportOutput(s, "MacroCode", static_cast<std::int32_t>(formcode::kReasonNotTranslated), line, row,
                        "", routine);
    };
    // This is the vector in which SessionLog looks up the lines of the macro module, so its
    // entries must stay in step with the lines of the module as written.
    env.ModuleLineRows = &s.run.MacroModuleRows;
    return env;
}

// State that has to last from one object to the next sits in shared pointers captured by the
// callbacks: the forms by VB name, the macro procedures and the ProgIDs. Copies of the returned
// Converters share that state, while another call of this function starts with fresh state.
Converters defaultConverters() {
    Converters c;
    c.ConvertForm = [](ConversionSession& s, const std::string& name) {
        std::string text;
        forms::base::FormLayoutState st = convertForm(s, name, text);
        // The run's lists name only forms with something to report, so a form that is missing from
        // them had none of these losses.
        if (st.ControlsNotWritten > 0) s.run.ControlsNotWritten.emplace_back(name, st.ControlsNotWritten);
        if (st.SourcesNotTranslated > 0)
            s.run.SourcesNotTranslated.emplace_back(name, st.SourcesNotTranslated);
        if (!st.SubformButtonControls.empty())
            s.run.SubformsAsButtons.emplace_back(name, std::move(st.SubformButtonControls));
        if (!st.SubformsLeftOutControls.empty())
            s.run.SubformsLeftOut.emplace_back(name, std::move(st.SubformsLeftOutControls));
        // The form's text travels in the result because the file cache does not hold it yet. The
        // lists are moved out of st, so this must remain its last use.
        return FormResult{st.FormFileWritten, std::move(text), std::move(st.ControlRenames),
                          std::move(st.FormsShownByButtons), std::move(st.LaidOutForms)};
    };
    c.PlanSubforms = planSubforms;
    c.WriteClassModule = [](ConversionSession& s, const std::string& name, const std::string& outputFile,
                            engine::CodeKind kind) {
        translate::TranslateEnv env = TranslateEnvOf(s);
        translate::WriteClassModule(env, outputFile, name, kind);
    };
    // The text comes in by value, gets the module's code added in place and is returned, so the
    // caller has to go on with the returned file.
    c.WriteFormModule = [](ConversionSession& s, const std::string& name, platform::fs::MemFile text) {
        translate::TranslateEnv env = TranslateEnvOf(s);
        translate::WriteClassModule(env, text, name, engine::CodeKind::Form);
        return text;
    };
    // The run's forms by VB name, kept from one translation to the next.
    auto formsByVbName = std::make_shared<translate::FormsByVbName>();
    c.TranslateCode = [formsByVbName](ConversionSession& s, const engine::FormCodeState& code,
                                      const std::string& intermediatePath, engine::CodeKind kind) {
        return translateOnSession(s, code, intermediatePath, kind, formsByVbName);
    };
    c.TranslateFormText = [formsByVbName](ConversionSession& s, const engine::FormCodeState& code,
                                          const std::string& baseName, platform::fs::MemFile& input) {
        return translateFormOnSession(s, code, baseName, input, formsByVbName);
    };
    c.ProcessDeclarationsSection = [](ConversionSession& s) {
        translate::ProcessDeclarationsSection(s.CurrentComponent.get());
    };
    c.SilentIndent = [](ConversionSession&, const std::string& path, std::string_view text,
                        platform::lineedit::IndentedText& out) {
        platform::lineedit::SilentIndentText(text, out);
        // The blanks before a statement count in its line: a line the indentation made longer
        // than VB reads is laid out again where it stands.
        const bool module =
            path.size() >= 4 && vb::equalsNoCase(std::string_view(path).substr(path.size() - 4), ".bas");
        // The kind follows from the extension: ".bas" in either case is a module, anything else a
        // form. When no line is too long there is no new text and the first indentation stands.
        // Otherwise the shortened text is indented again, replacing the first result.
        if (const auto limited = translate::LimitIndentedLineLengths(
                out.text, module ? translate::CodeKind::Module : translate::CodeKind::Form))
            platform::lineedit::SilentIndentText(*limited, out);
    };

    c.ConfigureDBGridColumns = configureGrids;
    BindReportConverters(c);
    // The procedures of the run's macros, recorded by the macros pass and read by the form code.
    auto procedures = std::make_shared<macros::MacroProcedureMap>();
    // Writes the macro module and fills the procedure map. RecordMacroProcedures below fills the
    // same map without writing the module, so that form code can still resolve macro calls.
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
    // Reads the procedure map, so one of the two macro callbacks has to run first. ConvertDatabase
    // sees to that by running the macros pass before the forms pass.
    c.ProcessFormHints = [procedures, progIds](ConversionSession& s, const std::string& name,
                                               platform::fs::MemFile text, engine::FormCodeState code) {
        return processFormHints(s, name, std::move(text), std::move(code), *procedures, *progIds);
    };
    return c;
}

}  // namespace run
