// The shared state of one conversion session: the objects of a run (environment, project,
// Access, databases), the run settings the Translate command fills in, the selection lists,
// the support-code flags that the translators set and the per-object code state of the form
// being converted (FormCodeState.h).
//
// One ConversionSession lives for one opening of the main dialog and is passed by reference
// through the run, which hands each converter the narrow environment it takes (the converters
// never see the session); nothing here is a global.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FormCodeState.h"
#include "engine/FormNames.h"
#include "engine/Options.h"
#include "engine/SubformPlan.h"
#include "vb/Result.h"

namespace platform::ide {
class VBInstance;
class VBProject;
class VBComponent;
}  // namespace platform::ide
namespace platform::access {
class AccessApp;
}
namespace platform::dao {
class Database;
class Recordset;
}  // namespace platform::dao
namespace platform::fs {
class FileSystem;
}
namespace platform::ui {
class HostUi;
}
namespace vb {
class DiagnosticSink;
}

namespace run {

// The main dialog's controls the run reads, copied by Translate: check boxes (0 unchecked,
// 1 checked, 2 grayed) and the workgroup file.
struct DialogChoices {
    int chkStandardVB = 0;
    int chkMDI = 0;
    int chkRelativePaths = 0;
    int chkSSOption = 0;
    int chkDTPicker = 0;
    int chkSecurity = 0;
    std::string txtMDW;
};

// Settings of one run, set by the Translate command and read by the run and the converters.
struct RunSettings {
    // What Translate found in the dialog; unset when the run is driven without it (tests), and
    // the check boxes then follow the options.
    std::optional<DialogChoices> Dialog;
    std::string SourceDbPath;  // Windows path of the chosen database
    bool IsADP = false;
    std::string ProjectFileName;  // e.g. "Orders.vbp"
    std::string DbBaseName;       // e.g. "Orders"
    std::string ExeName;          // e.g. "Orders.exe"
    std::string AccessUser = "Admin";
    std::string AccessPassword;
    std::string AdoConnectString;
    bool DoConvertMacros = false;
    bool WriteConversionCode = true;
};

// State the run keeps between its stages, and what it reports at the end.
// How much of a logged code line keys RunState::InlinedRows: no more than the log's field keeps.
inline constexpr std::size_t kInlinedRowKey = 200;

struct RunState {
    const std::atomic<bool>* cancelFlag = nullptr;  // set when the user interrupts the run
    // tblStats was emptied at the start of this run, and the module names (folded) written to it
    // since: a name not in the set has no row yet, so its statistics are appended without a search.
    bool StatsEmptied = false;
    std::set<std::string> StatsWritten;
    bool StatsFailureShown = false;  // a failed tblStats row was shown to the user
    // The log tables' append-only recordsets (by table), opened at the first row of each and kept
    // for the run, and the log database they were opened on (see ConversionLog).
    std::map<std::string, std::shared_ptr<platform::dao::Recordset>, std::less<>> LogAppenders;
    std::weak_ptr<platform::dao::Database> LogAppendersDb;
    // The log database's open transaction that the objects' rows join (see ObjectLogRows), the
    // objects in it so far, and the rows that could not be written: in the run and before it began.
    std::weak_ptr<platform::dao::Database> LogTransactionDb;
    int ObjectsInLogTransaction = 0;
    int LogRowFailures = 0;
    int LogFailuresBeforeTransaction = 0;
    // The companion database's tblFields is empty: emptied by this run's form layout and no field
    // row added since, so the next form need not empty it again.
    bool FieldRowsEmpty = false;
    // The chosen database could not be read: why, and whether an earlier run's copy stays in its
    // place. No copy of it was made.
    std::string DatabaseNotCopied;
    bool EarlierCopyKept = false;
    bool TablesFromExport = false;    // the export had tables or queries to read in its place
    std::string SavedStartupForm;     // StartupForm of the working copy before the run changed it
    bool StartupFormChanged = false;  // the property was set to "(none)" and must be put back
    // The macro row of each line of the macro module (by its line after the Attribute line), and
    // whether the report rows now logged are the macro module's, which name those rows.
    std::vector<int> MacroModuleRows;
    bool TranslatingMacroModule = false;
    std::string OptionDigits;  // the eleven option digits handed to InitGlobals
    int ProgressMax = 0;
    int ProgressValue = 0;
    bool Failed = false;       // something the user must know went wrong (see diagnostics)
    std::string FailureCause;  // the first such thing, for the run's message ("" unknown)
    bool LogDbFailed = false;  // a read or write of the log database failed: its rows are not whole
    int ComponentsAdded = 0;
    int ObjectsDone = 0;  // forms, reports and modules the passes have finished, and the macro module
    bool MacroModuleWritten = false;  // MacroCode.bas reached the output folder
    int ModulesUnwritten = 0;         // modules converted whose files wait for the run's end
    bool ProjectSaved = false;        // the project file (and the projects the run changed) written
    bool PagesDone = false;           // the analysis pages chosen were written (or none was chosen)
    // The first write that failed on the disk was an analysis page's: the project's files were
    // all written before it.
    bool OnlyPagesFailed = false;
    std::string PagesFailure;  // why the first analysis page chosen was not written ("" none)
    // The add-in's report template ("rptEnvironment.dsx"), read at the first report, or why it
    // could not be read: each report's .dsx starts as a copy of it.
    std::optional<vb::Result<std::string>> ReportTemplate;
    // The object being converted (its Access name; "" between objects), for a run that ends
    // inside it (out of memory).
    std::string CurrentObject;
    std::vector<std::string> FilesAdded;  // Windows paths of the files added to the project
    // Untranslated-code rows of a host form that come from an inlined subform's code, by the
    // row's module, line and code as logged: the subform's module and the line as its Access
    // code holds it (the untranslated-code page shows these).
    struct InlinedOrigin {
        std::string module;
        std::string accessText;
    };
    std::map<std::tuple<std::string, long, std::string>, InlinedOrigin>
        InlinedRows;  // code: its first kInlinedRowKey bytes
    struct LeftOut {
        std::string name;    // the object's Access name
        std::string reason;  // why it was not converted
    };
    std::vector<LeftOut> NotConverted;  // objects the run could not convert
    // Windows paths of files an earlier run wrote for forms this run did not convert.
    std::vector<std::string> LeftFromEarlierRun;
    // Forms with controls that could not be written (each logged), and how many.
    std::vector<std::pair<std::string, int>> ControlsNotWritten;
    // Reports with controls left out of their designers (each logged), and how many.
    std::vector<std::pair<std::string, int>> ReportControlsLeftOut;
    // Reports with bound boxes of a page section that print nothing (empty labels, each logged).
    std::vector<std::pair<std::string, int>> ReportPageBoxesEmpty;
    // Forms whose subforms would take them past 254 control names: the subform controls shown
    // by buttons, and those left out without room even for a button.
    std::vector<std::pair<std::string, std::vector<std::string>>> SubformsAsButtons;
    std::vector<std::pair<std::string, std::vector<std::string>>> SubformsLeftOut;
    // What each subform control of the run's forms becomes, read ahead of the forms pass.
    engine::SubformPlan SubformPlan;
    // Objects with statements dropped, their procedure left, because what they write is not in
    // the project (each logged with its line), and how many.
    std::vector<std::pair<std::string, int>> WritesDropped;
    // Per module: statements commented out once every form was written, because they reach an
    // Access control that its form's file does not hold.
    std::vector<std::pair<std::string, int>> ControlReferencesLeftOut;
    // Per converted form (its VB name): its controls that took another name in its file, Access
    // name to VB name, for code that reaches them through the form's name.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> FormControlRenames;
    // Forms with record or row sources left out as untranslatable (each logged), and how many.
    std::vector<std::pair<std::string, int>> SourcesNotTranslated;
    long CodeLines = 0;
    long LinesNotTranslated = 0;
    long LinesDoubtful = 0;
    // Converted forms (VB names) that translated code opens with open arguments or with a where
    // condition: after the passes each gets the OpenArgs or the Filter property, whatever its own
    // code uses, so the opening statement finds it.
    std::vector<std::string> OpenArgsTargets;
    std::vector<std::string> FilterTargets;
    // The same read ahead of the passes from every object's code (PlanTargetFormProperties), so
    // that each form is written once, with the properties other code sets.
    std::vector<std::string> PlannedOpenArgsTargets;
    std::vector<std::string> PlannedFilterTargets;
    // Converted forms other code hands a filter or a data mode when it opens them: each gets the
    // OpenHandOver procedure, applied by its Form_Load before its own code (read ahead too).
    std::vector<std::string> PlannedHandOverTargets;
    // Some code hands them to a form named at run time: the support module gets OpenFormHandOver.
    bool UsesOpenFormHandOver = false;
    // Some code saves or reads the edit state of a form's record through the support module's
    // PortaSaveFormRecord and PortaFormDirty.
    bool UsesFormRecordRoutines = false;
    std::vector<std::string> AnalysisReports;  // Windows paths of the analysis pages written
    std::vector<std::string> ControlProjects;  // user-control projects created (Windows paths), not compiled
    // Procedures the code calls that no module of the source declares, with their number of calls.
    std::vector<std::pair<std::string, int>> MissingProcedures;
    // Procedures the code calls that an object of the source not converted in this run declares.
    std::vector<std::pair<std::string, int>> ProceduresNotConverted;
    // Names that lines the conversion wrote itself call, which nothing declares and the source's
    // code never names.
    std::vector<std::pair<std::string, int>> GeneratedCallsUndefined;
};

// The objects and state of a conversion session.
struct ConversionSession {
    // Environment and project.
    std::shared_ptr<platform::ide::VBInstance> VBInstance;
    std::shared_ptr<platform::ide::VBProject> TargetProject;
    std::shared_ptr<platform::ide::VBComponent> CurrentComponent;  // the last component added

    // Access and the databases.
    std::shared_ptr<platform::access::AccessApp> AccessApp;
    std::shared_ptr<platform::dao::Database> WorkDb;
    std::shared_ptr<platform::dao::Database> LogDb;        // "porta.mdb" beside the add-in
    std::shared_ptr<platform::dao::Database> CompanionDb;  // "Portavex.mdb" beside the add-in

    // The files of the run (Windows paths onto host folders, the file cache).
    platform::fs::FileSystem* fs = nullptr;

    // What to convert.
    engine::SelectionList FormList = engine::emptySelection();
    engine::SelectionList ModuleList = engine::emptySelection();
    engine::SelectionList ReportList = engine::emptySelection();
    std::vector<std::string> ComponentNames;  // VB names of the forms converted in this run
    engine::FormNames FormVbNames;            // the VB name of every form of FormList
    engine::FormNames ReportVbNames;          // the VB name of every report designer of ReportList

    engine::ConversionOptions options;  // the eleven options, OptionCount and OutputFolder
    RunSettings settings;
    engine::SupportCodeFlags supportFlags;
    engine::FormCodeState code;
    RunState run;

    // Where messages and diagnostics go; never null during a run.
    platform::ui::HostUi* ui = nullptr;
    vb::DiagnosticSink* diagnostics = nullptr;

    // Add-in folder as the engine sees it (Windows path, no trailing "\").
    std::string AddinFolder = "C:\\Program Files\\Portavex";

    bool cancelled() const { return run.cancelFlag && run.cancelFlag->load(); }
};

}  // namespace run
