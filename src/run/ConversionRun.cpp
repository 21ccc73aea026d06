// The run's frame: its stages in order, the two ways of starting Access, the early exits and
// the closing stages.
#include "run/ConversionRun.h"

#include "engine/FileResults.h"
#include "engine/Options.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "platform/registry/Registry.h"
#include "platform/ui/HostUi.h"
#include "resources/Resources.h"
#include "run/CompanionDatabases.h"
#include "run/ConversionLog.h"
#include "run/InitGlobals.h"
#include "run/Session.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace run {

using namespace engine;

namespace {

using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgKind;

void message(ConversionSession& s, int id, MsgKind kind, MsgButtons buttons, MsgAnswer def, int help = 0) {
    if (!s.ui) return;
    platform::ui::MessageBox b;
    b.text = std::string(resources::string(id));
    b.title = "Portavex";
    b.kind = kind;
    b.buttons = buttons;
    b.defaultAnswer = def;
    b.helpButton = help != 0;
    b.helpContext = help;
    (void)s.ui->message(b);
}

void warn(ConversionSession& s, const std::string& file, const std::string& text) {
    if (s.diagnostics) s.diagnostics->warning(file, 0, text);
}

int checkValue(const ConversionSession& s, int DialogChoices::*box, bool fallback) {
    if (s.settings.Dialog) return (*s.settings.Dialog).*box;
    return fallback ? 1 : 0;
}

// The working copy's StartupForm goes back to what it was.
void restoreStartupForm(ConversionSession& s) {
    if (!s.run.StartupFormChanged || !s.WorkDb) return;
    if (s.WorkDb->SetProperty("StartupForm", vb::Variant(s.run.SavedStartupForm)))
        s.run.StartupFormChanged = false;
}

// A folder or file as this machine names it; the run's own name when it has no host path.
std::string hostName(const ConversionSession& s, const std::string& path) {
    if (s.fs)
        if (auto h = s.fs->hostPath(path)) return h->string();
    return path;
}

// Totals of the statistics table for the summary.
void readTotals(ConversionSession& s) {
    if (!s.LogDb) return;
    auto rs = s.LogDb->OpenRecordset("tblStats", platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
    if (!rs) return;
    auto num = [&](const char* f) {
        auto v = (*rs)->Value(f);
        if (!v) return 0L;
        auto n = vb::CLng(*v);
        return n ? static_cast<long>(*n) : 0L;
    };
    while (!(*rs)->IsEOF()) {
        s.run.CodeLines += num("CodeLines");
        s.run.LinesNotTranslated += num("LinesNotTranslated");
        s.run.LinesDoubtful += num("LinesPotentiallyConverted");
        if (!(*rs)->MoveNext()) break;
    }
    (*rs)->Close();
}

// The end of every run, also after an early exit.
void closeSession(ConversionSession& s, RunServices& services) {
    restoreStartupForm(s);
    if (s.fs) {
        if (auto st = s.fs->flushAll(); !st) {
            warn(s, s.options.OutputFolder, "could not write every output file: " + st.error().description);
            s.run.Failed = true;
        }
    }
    if (s.LogDb) {
        CommitLogRows(s);
        s.LogDb->Close();
        s.LogDb.reset();
    }
    // The work database is open (and so locked against other processes) only while a run uses
    // it: a window that stays open with its result leaves the add-in folder to the next run,
    // whichever program starts it.
    if (s.CompanionDb) {
        s.CompanionDb->Close();
        s.CompanionDb.reset();
    }
    s.AccessApp.reset();
    if (services.closeSession) services.closeSession(s);
}

}  // namespace

int ObjectTotal(const ConversionSession& s) {
    return engine::upperBound(s.FormList) + engine::upperBound(s.ReportList) +
           engine::upperBound(s.ModuleList) + (s.run.MacroModuleWritten ? 1 : 0);
}

std::string ExecutableFromCommand(const std::string& command) {
    std::string t = command;
    auto cut = [&](char c) {
        auto p = t.find(c);
        if (p == std::string::npos) return;
        // Keep the characters before the character, less one more (the quote or blank before it).
        t = vb::Trim(p >= 1 ? t.substr(0, p - 1) : std::string());
    };
    cut('%');
    cut('/');
    // A registered path in quotes would be quoted twice on the command line.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    return t;
}

std::string AccessCommandLine(const std::string& executable, const std::string& workingCopy,
                              const std::string& workgroupFile, const std::string& user,
                              const std::string& password) {
    std::string cmd =
        "\"" + executable + "\" \"" + workingCopy + "\" /wrkgrp " + workgroupFile + " /user " + user;
    if (!password.empty()) cmd += " /pwd " + password;
    cmd += " /nostartup";
    return cmd;
}

bool InitGlobals(ConversionSession& s, const std::string& digits) {
    return InitGlobals(s, digits, s.options.OutputFolder);
}

void ConvertDatabase(ConversionSession& s, RunServices& services) {
    const std::string& out = s.options.OutputFolder;
    const bool isADP = s.settings.IsADP;
    const std::string copyPath = out + s.settings.DbBaseName + (isADP ? ".adp" : ".mdb");
    const std::atomic<bool>* cancelFlag = s.run.cancelFlag;
    s.run = RunState{};
    s.run.cancelFlag = cancelFlag;
    s.code = FormCodeState{};
    // The analysis pages place logged lines without reading the written files again.
    if (s.fs) s.fs->noteMarkedLines(std::string(kAnalysisMarker));

    // Stage 2: the source database chosen in the dialog is closed.
    if (s.WorkDb) {
        s.WorkDb->Close();
        s.WorkDb.reset();
    }

    // Stage 3: the log database; the per-run tables emptied. The report parts of earlier runs go
    // too: the analysis pages describe this run alone.
    if (EnsureLogDb(s)) {
        for (const char* q : {"qryRptOutputDel", "qryStatsDel", "DELETE tblLog.* FROM tblLog;"}) {
            if (auto st = s.LogDb->Execute(q); !st)
                warn(s, LogDbPath(s.AddinFolder), st.error().description);
            else if (std::string_view(q) == "qryStatsDel")
                s.run.StatsEmptied = true;
        }
    }

    // Stage 4: the working copy. A copy left by an earlier run is replaced whole (the new copy is
    // renamed over it), never reused nor deleted first: a copy that fails leaves it as it was. A
    // database that cannot be read is not copied: the project would open a damaged file as the
    // application's. An earlier run's copy then stays as it was, and the run says so.
    if (s.fs && !services.unreadDatabaseCause.empty()) {
        s.run.DatabaseNotCopied = services.unreadDatabaseCause;
        s.run.EarlierCopyKept = s.fs->exists(copyPath);
        s.run.TablesFromExport = services.exportHoldsTables;
        warn(s, s.settings.SourceDbPath,
             "the database cannot be read (" + services.unreadDatabaseCause + "): " +
                 (services.exportHoldsTables ? "tables and queries were read from the export"
                                             : "the export holds no tables or queries") +
                 ", and it was not copied as " + hostName(s, copyPath));
    } else if (s.fs && s.fs->exists(s.settings.SourceDbPath)) {
        if (auto st = s.fs->fileCopy(s.settings.SourceDbPath, copyPath); !st)
            warn(s, copyPath, "working copy not made: " + st.error().description);
    }
    if (!isADP && services.openWorkingCopy) {
        if (auto db = services.openWorkingCopy(copyPath))
            s.WorkDb = *db;
        else
            warn(s, copyPath, "working copy not opened: " + db.error().description);
    }

    // Stage 5: the start-up form is kept and switched off while the run works.
    if (!isADP && s.WorkDb) {
        if (auto v = s.WorkDb->Properties("StartupForm")) {
            std::string form = vb::textOf(*v);
            if (!form.empty()) {
                s.run.SavedStartupForm = form;
                if (s.WorkDb->SetProperty("StartupForm", vb::Variant(std::string("(none)"))))
                    s.run.StartupFormChanged = true;
            }
        }
    }

    // Stage 6: start Access, from its command line when the credentials are not the defaults.
    bool commandLineStart =
        !isADP && (s.settings.AccessUser != "Admin" || !s.settings.AccessPassword.empty());
    std::string commandLine;
    if (commandLineStart) {
        std::string command;
        if (services.registry) {
            services.registry->GetRegValue(platform::registry::kClassesRoot,
                                           "Access.Application.9\\Shell\\Open\\Command", "", command, true);
            if (command.empty())
                services.registry->GetRegValue(platform::registry::kClassesRoot,
                                               "Access.Application.10\\Shell\\Open\\Command", "", command,
                                               true);
        }
        std::string mdw = s.settings.Dialog ? s.settings.Dialog->txtMDW : std::string();
        // The password is never recorded in clear.
        commandLine = AccessCommandLine(ExecutableFromCommand(command), copyPath, mdw, s.settings.AccessUser,
                                        s.settings.AccessPassword.empty() ? "" : "****");
        message(s, 26, MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
    }
    vb::Result<std::shared_ptr<platform::access::AccessApp>> app =
        services.openAccess ? services.openAccess(copyPath)
                            : vb::Result<std::shared_ptr<platform::access::AccessApp>>(
                                  vb::makeError(vb::err::CannotOpenDatabase, "Access is not available"));

    // Stages 7 to 9.
    s.code.clearHelperWritten();
    if (!app) {
        // Stage 9 failed: Access cannot open the database.
        message(s, 41, MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
        warn(s, s.settings.SourceDbPath, app.error().description);
        s.run.Failed = true;
        closeSession(s, services);
        return;
    }
    s.AccessApp = *app;
    if (commandLineStart) s.AccessApp->doCmd().record("CommandLine " + commandLine);
    s.AccessApp->doCmd().setWarnings(false);

    // Stage 10: a database whose code is not compiled.
    if (!s.AccessApp->isCompiled()) {
        platform::ui::MessageBox b;
        b.text = std::string(resources::string(29));
        b.title = "Portavex";
        b.kind = MsgKind::Question;
        b.buttons = MsgButtons::YesNo;
        b.helpButton = true;
        b.helpContext = 300;
        b.defaultAnswer = MsgAnswer::No;
        if (s.ui && s.ui->message(b) == MsgAnswer::Yes) {
            closeSession(s, services);
            return;
        }
    }

    // Stage 11: progress.
    s.run.ProgressMax = upperBound(s.ReportList) + upperBound(s.ModuleList) + 3 * upperBound(s.FormList);
    s.run.ProgressValue = 0;
    if (s.ui) s.ui->progressStart(s.run.ProgressMax, std::string(resources::string(227)));

    // Stage 12: close the forms open in Access.
    std::vector<std::string> open;
    for (int i = 0; i < s.AccessApp->formsCount(); ++i)
        if (auto f = s.AccessApp->forms(i)) open.push_back((*f)->name());
    for (const auto& n : open) (void)s.AccessApp->doCmd().close(platform::access::obj::Form, n, 0);

    // Stage 13: the shared state.
    for (const auto& family : SheridanFamiliesForAdo(s.options)) {
        if (s.diagnostics)
            s.diagnostics->note("", 0,
                                family +
                                    " boxes written with Sheridan Data Widgets 3.0: Data Widgets 2.0 "
                                    "has no OLE DB " +
                                    (family == "list" ? "grid" : "combo") + " for ADO");
    }
    OptionDigitSources src;
    src.IsVB5 = s.options.IsVB5;
    src.ListTargetKind = s.options.ListTargetKind;
    src.ListBoxBound = s.options.ListBoxBound;
    src.ComboTargetKind = s.options.ComboTargetKind;
    src.ComboBound = s.options.ComboBound;
    src.chkStandardVB = checkValue(s, &DialogChoices::chkStandardVB, s.options.UseStandardVB);
    src.chkMDI = checkValue(s, &DialogChoices::chkMDI, s.options.IsMDI);
    src.chkRelativePaths = checkValue(s, &DialogChoices::chkRelativePaths, s.options.RelativePaths);
    src.chkSSOption = checkValue(s, &DialogChoices::chkSSOption, s.options.SSOption);
    src.UseADO = s.options.UseADO;
    src.chkDTPicker = checkValue(s, &DialogChoices::chkDTPicker, s.options.UseDTPicker);
    s.run.OptionDigits = BuildOptionDigits(src);
    bool initFailed = services.initGlobals ? services.initGlobals(s, s.run.OptionDigits)
                                           : InitGlobals(s, s.run.OptionDigits);
    if (initFailed) {
        const std::string connect = ";DATABASE=" + s.AddinFolder + "\\porta.mdb";
        if (services.relinkCompanionTables)
            services.relinkCompanionTables(s, connect);
        else
            RelinkCompanionTables(s, connect);
    }

    // Stages 14 to 17: the object passes.
    const Converters& c = services.converters;
    NameForms(s);
    MacrosPass(s, c);
    PlanTargetFormProperties(s);
    PlanRunSubforms(s, c);
    FormsPass(s, c);
    ReportsPass(s, c);
    ModulesPass(s, c);
    s.run.CurrentObject = "PortaConversionCode";  // the closing steps finish the project
    if (!s.cancelled()) AddTargetFormProperties(s);
    if (!s.cancelled()) ListFilesLeftFromEarlierRun(s);

    if (!s.cancelled()) {
        // Stages 18 to 20: support module, MDI parent, references.
        if (s.settings.WriteConversionCode) WriteSupportModule(s);
        AddConversionCodeModule(s);
        if (s.options.IsMDI) AddMDIParent(s);
        AddProjectReferences(s);
        CheckProcedureCalls(s);
    }

    // Stages 21 to 24.
    (void)s.AccessApp->doCmd().close(platform::access::obj::Form, "frmPorta", platform::access::save::No);
    s.AccessApp->doCmd().quit();
    if (s.ui) s.ui->progressEnd();
    restoreStartupForm(s);
    // Queries the converters created for the project at run time are kept beside the copy: once
    // every object is converted, so a run that stops leaves the earlier file whole.
    if (auto* wc = dynamic_cast<platform::dao::WorkingCopyDatabase*>(s.WorkDb.get()); wc && !s.cancelled()) {
        const std::string queries = out + s.settings.DbBaseName + "_queries.sql";
        engine::CheckFileResult(s.diagnostics,
                                platform::dao::WriteKeptQueries(*wc, *s.fs, queries, s.diagnostics),
                                "cannot write", queries);
    }
    if (s.WorkDb) {
        if (!s.options.UseADO) s.WorkDb->Close();
        s.WorkDb.reset();
    }

    // Every project the run created or changed is saved with its edited components. A run stopped
    // since the modules were converted writes none of them (see ModulesPass).
    if (!s.cancelled()) KeepProjectEdits(s);
    if (s.fs && s.cancelled()) s.fs->discardUnwritten();
    if (s.fs)
        engine::CheckFileResult(s.diagnostics, s.fs->flushAll(), "cannot write the files of",
                                hostName(s, s.options.OutputFolder));
    if (!s.cancelled()) s.run.ObjectsDone += s.run.ModulesUnwritten;
    if (s.VBInstance && !s.cancelled()) {
        if (auto st = s.VBInstance->saveAll(); !st) {
            warn(s, out, "project not saved: " + st.error().description);
            s.run.Failed = true;
        } else {
            s.run.ProjectSaved = true;
        }
    }
    readTotals(s);

    // Stages 26 to 30: the analysis reports chosen are written as HTML pages. They are read from
    // the log database: when its rows are not whole, no page is written and the earlier ones stay.
    if (!s.cancelled() && s.ui && !s.run.LogDbFailed) {
        const bool failedBefore = s.fs && s.fs->firstHostFailure();
        std::vector<std::string> chosen = s.ui->chooseReports(AnalysisReportNames(s));
        std::vector<std::string> written;
        for (const auto& r : chosen) {
            if (s.cancelled()) break;  // the pages written so far are listed, the earlier run's kept
            if (auto path = PrintAnalysisReport(s, r)) {
                s.run.AnalysisReports.push_back(*path);
                written.push_back(r);
            } else {
                warn(s, r, "analysis report not written: " + path.error().description);
                if (s.run.PagesFailure.empty()) s.run.PagesFailure = path.error().description;
            }
        }
        if (!written.empty() && !s.cancelled())
            if (auto st = WriteAnalysisIndex(s, written); !st)
                warn(s, "index.html", "analysis index not written");
        // The pages of an earlier run that this one did not write again would describe that run
        // (or another application) beside this one's: they go.
        if (!s.cancelled()) RemoveEarlierAnalysisPages(s, written);
        s.run.PagesDone = !s.cancelled() && written.size() == chosen.size();
        s.run.OnlyPagesFailed = s.run.ProjectSaved && !failedBefore && s.fs && s.fs->firstHostFailure();
    }

    // Stage 31.
    closeSession(s, services);
}

}  // namespace run
