// The shared state of one conversion session: the objects of a run (environment, project,
// Access, databases), the run settings the Translate command fills in, the selection lists,
// the support-code flags that the translators set and the per-object code state of the form
// being converted.
//
// One ConversionSession lives for one opening of the main dialog and is passed by reference to
// every converter; nothing here is a global.
#pragma once

#include <array>
#include <cstdint>
#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/FormNames.h"
#include "engine/Options.h"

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

namespace engine {

// A list of chosen object names: entry 0 stays empty, names from entry 1 on, so the last index
// is the number of names (FormList, ModuleList, ReportList, DBGridList, ...).
using SelectionList = std::vector<std::string>;

inline SelectionList emptySelection() { return SelectionList{std::string()}; }
// Number of names in a selection list (its upper bound).
inline int upperBound(const SelectionList& list) {
    return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// Support routines of the support module "PortaConversionCode.bas": flag i selects code
// template 700 + i.
enum SupportRoutine : int {
    kAddItemsSS = 0,      // Sheridan Data Widgets list, add-item mode
    kAddItems = 1,        // Tessaloft Listora list
    kAddItemsGT = 2,      // GreenTree DataList
    kAddItemsLV = 3,      // Microsoft ListView
    kAddItemsMS = 4,      // standard list or combo box, keys in ItemData
    kAddItemsMSF = 5,     // Microsoft Forms 2.0 combo box
    kSysCmdVBMdi = 6,     // SysCmdVB with the MDI parent's status meter
    kSysCmdVB = 7,        // SysCmdVB without the meter
    kOptionGroupValue = 8,
    kDSum = 9,
    kDCount = 10,
    kDAvg = 11,
    kDFirst = 12,
    kDLast = 13,
    kDMin = 14,
    kDMax = 15,
    kDStDev = 16,
    kDStDevP = 17,
    kDVar = 18,
    kDVarP = 19,
    kDLookup = 20,
    kPortaAggregate = 21,  // Sum, Avg, Min, Max, Count over a form's records
    kPortaInList = 22,     // whether a standard or Forms 2.0 combo's text is one of its items
};
inline constexpr int kSupportFlagCount = 23;
inline constexpr int kSupportTemplateBase = 700;

// 23 Booleans, index 0 to 22; set by the code translator and the form code generator, never
// cleared during a run, read when the support module is finished.
struct SupportCodeFlags {
    std::array<bool, kSupportFlagCount> flags{};

    bool& operator[](int i) { return flags.at(static_cast<std::size_t>(i)); }
    bool operator[](int i) const { return flags.at(static_cast<std::size_t>(i)); }
    void clear() { flags.fill(false); }
    bool any() const {
        for (bool f : flags)
            if (f) return true;
        return false;
    }
};

// Elements of HelperWritten (1-based as the converters name them; element 0 is unused).
enum HelperFunction : int {
    kHelperListBoxes = 1,        // InitializeListBoxes stands in the form file
    kHelperComboBoxes = 2,       // InitializeComboBoxes
    kHelperButtons = 3,          // never set
    kHelperDataCtlCaptions = 4,  // InitialDataCtlCaptions
    kHelperCentring = 5,         // never set
};

// Per-object code state: reset by the run before each form (and partly before each report and
// module), filled by the form code generator and the code translator, read by the run.
// Where the form layout placed a datasheet grid left for the designer ("DBGrid" record): the
// subform control's Access name, the grid's name on the form, its place with the section, subform
// and tab-page offsets, and the data control it shows.
struct DBGridPlace {
    std::string Control;
    std::string Name;
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::string DataSource;
};

struct FormCodeState {
    std::string CurrentOutputFile;          // target of every append and in-place line edit
    SelectionList DBGridList = emptySelection();  // subform controls shown as grids
    std::vector<DBGridPlace> DBGridPlaces;        // one per "DBGrid" record, in replay order
    std::array<bool, 6> HelperWritten{};    // index 1 to 5, see HelperFunction
    bool FormPictureTile = false;
    bool FormPictureStretch = false;
    bool UsesOpenArgs = false;
    bool UsesFilter = false;
    bool UsesFilterOn = false;
    bool UsesOrderBy = false;
    bool UsesOrderByOn = false;
    int FormRefused = 0;                    // non-zero keeps the form out of the project
    std::string FormLoadStatements;         // each statement preceded by CR LF
    std::string LabelCaptionCode;
    int FormCtlCount = 0;                   // the form's "CtlCounts" record, as replayed
    int FormCtlsPartial = 0;                // of those, the controls converted in part
    bool CurrentListKeyed = false;          // the list being filled keeps a hidden key per row
    std::string ReportInitCode;             // run-time code of the report being finished
    // Calls of the report's event macros, by the DataReport procedure that makes them (its
    // header, e.g. "Private Sub DataReport_Activate()"), and the call lines: written into the
    // report's procedure of that name, or as that procedure when its code has none.
    std::vector<std::pair<std::string, std::string>> ReportEventCalls;
    // Controls of the form renamed on the generated form: Access name, VB name.
    std::vector<std::pair<std::string, std::string>> ControlRenames;
    // The Access form's controls and named sections, as its code can name them (Me.X): kind
    // ("TextBox", "Chart", "Subform", "Section", ...) and, for a subform control, the form shown.
    struct AccessControl {
        std::string name;
        std::string kind;
        std::string sourceObject;
    };
    std::vector<AccessControl> AccessControls;
    // The forms whose code the form file holds, outermost first: each one's code block follows
    // its own renames, and an inlined form's Parent is the form holding it.
    std::vector<LaidOutForm> LaidOutForms;

    void clearHelperWritten() { HelperWritten.fill(false); }

    // The reset at the top of every form iteration.
    void resetForForm() {
        DBGridList = emptySelection();
        DBGridPlaces.clear();
        clearHelperWritten();
        FormPictureTile = FormPictureStretch = false;
        UsesOpenArgs = UsesFilter = UsesFilterOn = UsesOrderBy = UsesOrderByOn = false;
        FormRefused = 0;
        FormLoadStatements.clear();
        LabelCaptionCode.clear();
        FormCtlCount = FormCtlsPartial = 0;
        ControlRenames.clear();
        AccessControls.clear();
        LaidOutForms.clear();
    }
};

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
    std::string SourceDbPath;        // Windows path of the chosen database
    bool IsADP = false;
    std::string ProjectFileName;     // e.g. "Orders.vbp"
    std::string DbBaseName;          // e.g. "Orders"
    std::string ExeName;             // e.g. "Orders.exe"
    std::string AccessUser = "Admin";
    std::string AccessPassword;
    std::string AdoConnectString;
    bool DoConvertMacros = false;
    bool WriteConversionCode = true;
};

// State the run keeps between its stages, and what it reports at the end.
struct RunState {
    const std::atomic<bool>* cancelFlag = nullptr;  // set when the user interrupts the run
    // tblStats was emptied at the start of this run, and the module names (folded) written to it
    // since: a name not in the set has no row yet, so its statistics are appended without a search.
    bool StatsEmptied = false;
    std::set<std::string> StatsWritten;
    std::string SavedStartupForm;    // StartupForm of the working copy before the run changed it
    bool StartupFormChanged = false; // the property was set to "(none)" and must be put back
    std::string OptionDigits;        // the eleven option digits handed to InitGlobals
    int ProgressMax = 0;
    int ProgressValue = 0;
    bool Failed = false;             // something the user must know went wrong (see diagnostics)
    std::string FailureCause;        // the first such thing, for the run's message ("" unknown)
    int ComponentsAdded = 0;
    int ObjectsDone = 0;                      // forms, reports and modules the passes have finished
    std::vector<std::string> FilesAdded;      // Windows paths of the files added to the project
    struct LeftOut {
        std::string name;    // the object's Access name
        std::string reason;  // why it was not converted
    };
    std::vector<LeftOut> NotConverted;  // objects the run could not convert
    // Windows paths of files an earlier run wrote for forms this run did not convert.
    std::vector<std::string> LeftFromEarlierRun;
    // Forms with controls that could not be written (each logged), and how many.
    std::vector<std::pair<std::string, int>> ControlsNotWritten;
    long CodeLines = 0;
    long LinesNotTranslated = 0;
    long LinesDoubtful = 0;
    // Converted forms (VB names) that translated code opens with open arguments or with a where
    // condition: after the passes each gets the OpenArgs or the Filter property, whatever its own
    // code uses, so the opening statement finds it.
    std::vector<std::string> OpenArgsTargets;
    std::vector<std::string> FilterTargets;
    std::vector<std::string> AnalysisReports;  // Windows paths of the analysis pages written
    std::vector<std::string> ControlProjects;  // user-control projects created (Windows paths), not compiled
    // Procedures the code calls that no module of the source declares, with their number of calls.
    std::vector<std::pair<std::string, int>> MissingProcedures;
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
    SelectionList FormList = emptySelection();
    SelectionList ModuleList = emptySelection();
    SelectionList ReportList = emptySelection();
    std::vector<std::string> ComponentNames;  // VB names of the forms converted in this run
    FormNames FormVbNames;                    // the VB name of every form of FormList
    FormNames ReportVbNames;                  // the VB name of every report designer of ReportList

    ConversionOptions options;  // the eleven options, OptionCount and OutputFolder
    RunSettings settings;
    SupportCodeFlags supportFlags;
    FormCodeState code;
    RunState run;

    // Where messages and diagnostics go; never null during a run.
    platform::ui::HostUi* ui = nullptr;
    vb::DiagnosticSink* diagnostics = nullptr;

    // Add-in folder as the engine sees it (Windows path, no trailing "\").
    std::string AddinFolder = "C:\\Program Files\\Portavex";

    bool cancelled() const { return run.cancelFlag && run.cancelFlag->load(); }
};

}  // namespace engine
