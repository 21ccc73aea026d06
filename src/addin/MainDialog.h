// The main dialog as a headless model: the values of its controls, the rules that tie them
// together, the saved settings, the source selection and the Translate command. The command line
// sets the controls from its options and "clicks" Translate; a window binds widgets to the same
// model. No rule of the dialog lives in a front end.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vb/Result.h"

namespace platform::registry {
class Registry;
}
namespace platform::ui {
class HostUi;
}
namespace platform::ide {
class VBInstance;
}
namespace run {
struct ConversionSession;
struct RunSettings;
}  // namespace run

namespace addin {

// Check box values: 0 clear, 1 checked, 2 grey.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;

// A list box whose items may be selected several at a time.
struct MultiList {
    std::vector<std::string> items;
    std::vector<bool> selected;

    void clear() {
        items.clear();
        selected.clear();
    }
    void add(const std::string& item) {
        items.push_back(item);
        selected.push_back(false);
    }
    void selectAll() { selected.assign(items.size(), true); }
    int count() const { return static_cast<int>(items.size()); }
    // Selects the item of this text (exact); false when there is none.
    bool select(const std::string& item);
};

// The items of the two list-type boxes, in list order.
extern const std::vector<std::string> kListboxTypes;   // "GreenTree DataList 1.0" ... "Microsoft ListView"
extern const std::vector<std::string> kComboBoxTypes;  // "GreenTree DataList 1.0" ... "Microsoft Forms 2.0"

// What opening a source gives the dialog: the catalogue's object names in the order to list.
struct SourceCatalogInfo {
    bool isADP = false;
    std::vector<std::string> forms;
    std::vector<std::string> modules;
    std::vector<std::string> reports;
    // The database's file name as the run names it ("sportsadmin.mdb" for an export folder
    // ".../sportsadmin/Source"); empty: the last part of the path opened.
    std::string databaseName;
};

struct SecurityInfo {
    bool securityChecking = true;  // chkSecurity clear
    std::string workgroupFile;
    std::string user;
    std::string password;
};

// Opens the database at a (Windows) path; an error means it could not be opened.
using SourceOpener =
    std::function<vb::Result<SourceCatalogInfo>(const std::string& path, const SecurityInfo& security)>;

// What the session close does with changed settings: asks (the window), saves them or keeps
// the saved ones (the command line, as --save-settings says).
enum class SettingsOnClose { Ask, Save, Keep };

// Why the Translate command stopped before the run.
enum class TranslateOutcome {
    Ran,
    NoOutputPath,
    FolderNotCreated,
    NothingToConvert,
    SetupFailed,
    SourceNotOpened
};

class MainDialog {
public:
    MainDialog(platform::registry::Registry& registry, platform::ui::HostUi& ui);

    // ---- controls (names as on the dialog) ----
    // Page 1
    std::string txtMDB;
    std::string txtPath;
    MultiList lstForms, lstModules, lstReports;
    // Page 2
    int lstListboxType = -1;  // list index, -1 none
    int lstComboBoxType = -1;
    bool optListboxModeBound = false;  // optListboxMode(1) selected; else optListboxMode(2)
    bool optCBOModeBound = true;       // optCBOMode(1) selected
    bool optDataAccessADO = true;      // optDataAccess(1) selected; else optDataAccess(0) (DAO)
    bool grpDataAccessEnabled = true;
    bool grpoptListboxModeEnabled = true;
    int chkDTPicker = kChecked;
    int chkSSOption = kUnchecked;
    int chkMDI = kChecked;
    int chkStandardVB = kChecked;
    int chkRelativePaths = kChecked;
    int chkCreateProject = kChecked;
    int chkConvertMacros = kChecked;
    // The application's ANSI code page (an iconv name, "WINDOWS-1251"), a setting of the window
    // saved as CodePage beside ControlDefaults; empty where the front end has none of its own.
    std::string codePage;
    // Page 3
    std::string txtADOConnect;
    int chkSecurity = kChecked;
    std::string txtPassword;
    std::string txtUser;
    std::string txtMDW;

    // ---- dialog state ----
    bool SettingsChanged = false;
    // A source opened is put first among the recent files (the window's); the command line
    // leaves them alone.
    bool recordRecentFiles = true;
    bool GreenTreeRegistered = false;
    bool SheridanRegistered = false;
    bool FormLoaded = false;
    // The recent-files entries mnuMain(4) to mnuMain(7), one per LastFile1..4 in its own place:
    // a gap hides its entry and does not renumber the others. With LastFile1 empty after
    // trimming, the first entry reads "(no files)", disabled, and the others are hidden.
    struct RecentEntry {
        std::string caption;  // "&2 " & path
        bool visible = false;
        bool enabled = true;
    };
    std::array<RecentEntry, 4> recentMenu;

    // ---- handlers ----
    void clickListboxType(int index);
    void clickComboBoxType(int index);
    void clickSecurity(int value);
    void setCheck(int& box, int value);  // the plain check boxes: sets SettingsChanged
    void setListboxMode(bool bound);
    void setComboMode(bool bound);
    void setCodePage(const std::string& iconvName);  // sets SettingsChanged
    // txtMDW_Change: clears chkSecurity; clearing a checked box runs its Click rule.
    void changeMDW(const std::string& text);

    // ---- start-up and settings ----
    // The load: installation check, registrations, user, workgroup file; `restoreSettings`
    // applies the saved ControlDefaults (else the lists get their first-start indexes, as on a
    // clean machine). False when the installation check failed (message 14 shown): the dialog
    // is then not shown.
    bool load(bool restoreSettings);
    // Tells whether the log database lies in the add-in folder; unset counts as present (the
    // line-editing library is built in and always present).
    void setLogDatabaseCheck(std::function<bool()> exists) { logDbExists_ = std::move(exists); }
    // The choices of the controls in words, for the log of a run started from the window
    // ("list boxes Microsoft ListView unbound, combo boxes Microsoft Forms 2.0 bound, MDI, ...").
    // Without relative paths the folder the project's paths are fixed to is named after them
    // ("no relative paths (fixed folder C:\\Porta\\)") when `fixedFolder` is given.
    std::string choicesText(const std::string& fixedFolder = "") const;
    // The 15-character settings string of the current controls.
    std::string controlDefaults() const;
    void applyControlDefaults(const std::string& text);
    void saveSettings();
    // What a run started from the saved settings needs before the source is opened: the saved
    // code page (empty: none saved) and whether relative paths are on (design value: on).
    struct SavedStart {
        std::string codePage;
        bool relativePaths = true;
    };
    static SavedStart savedStart(platform::registry::Registry& registry);

    // ---- source selection ----
    void setSourceOpener(SourceOpener opener) { opener_ = std::move(opener); }
    // txtMDB_LostFocus: opens txtMDB, fills the lists, proposes the connect string, updates the
    // recent files. False when the source could not be opened (the message has been shown).
    bool openSource();
    // cmdOpen after a file or an export folder was picked: the proposed output folder, then
    // openSource().
    bool chooseSource(const std::string& path);
    // txtMDB typed and left: openSource(), the objects of the names chosen before staying chosen;
    // the output folder is proposed as for a pick when it is empty or still the one proposed for
    // an earlier source (a folder the user typed stays).
    bool sourceTyped(const std::string& path);
    // A recent-database entry (0 to 3) chosen from the menu: its path, the proposed output
    // folder, then openSource(). False for a hidden or disabled entry.
    bool openRecent(int entry);
    // The output folder proposed for a database path or an export folder: the folder holding it
    // (cut at the last "\" or "/", a final separator ignored) followed by "Porta".
    static std::string proposedOutputFolder(const std::string& path);
    // Tells whether a folder holds the project of another application than the one whose project
    // file is named (its own earlier conversion does not count). With it, a source whose "Porta"
    // holds another application's project (a sibling export folder converted first) is proposed
    // "Porta_<name>" beside it, named after the source.
    using OtherProjectCheck = std::function<bool(const std::string& folder, const std::string& projectFile)>;
    void setOtherProjectCheck(OtherProjectCheck check) { otherProject_ = std::move(check); }
    // The source catalogue of the last successful open.
    const std::string& sourceDbPath() const { return sourceDbPath_; }
    bool isADP() const { return isADP_; }

    // ---- the Translate command ----
    // First of all, a source typed in txtMDB that is not the one the lists came from (the box
    // not left before F3) is opened as on leaving the box (sourceTyped): the run converts the
    // application the box shows. Then it checks the output folder and the selection, settles components
    // already in the project, fills the session's options and settings, adds a new project when asked and
    // calls `convert`. `folderExists`/`createFolder` see the output folder (Windows path). `prepare`, when
    // set, runs once the folder and the selection are settled: it sets up the run for the output folder and
    // gives the environment to convert into, the folder's and the source's paths as the run sees them; a null
    // environment ends the command (the front end has told why).
    struct Prepared {
        platform::ide::VBInstance* vbe = nullptr;
        std::string outputFolder;
        std::string sourcePath;
    };
    struct TranslateEnv {
        platform::ide::VBInstance* vbe = nullptr;
        std::function<Prepared(const std::string& outputFolder)> prepare;
        run::ConversionSession* session = nullptr;
        std::function<bool(const std::string&)> folderExists;
        std::function<bool(const std::string&)> createFolder;
        std::function<void()> convert;  // ConvertDatabase
    };
    TranslateOutcome translate(const TranslateEnv& env);
    // The run's settings from the controls, for the database at `sourcePath` as the run sees it:
    // the project, base and executable names, the connect string, user, password and the
    // dialog's choices. Translate fills the session with these, so a run started from the window
    // and one from the command line with the same choices get the same values.
    run::RunSettings runSettings(const std::string& sourcePath) const;
    // "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" and the
    // database's file name.
    static std::string proposedConnectString(const std::string& databaseFileName);

    // The session close: remove the menu add-in key; changed settings as `settings` says.
    void closeSession(SettingsOnClose settings = SettingsOnClose::Ask);

private:
    platform::registry::Registry& registry_;
    platform::ui::HostUi& ui_;
    SourceOpener opener_;
    std::function<bool()> logDbExists_;
    std::string sourceDbPath_;
    std::string proposedPath_;  // the output folder last proposed
    OtherProjectCheck otherProject_;
    std::string sourceDbFile_;  // the database file of the source last opened ("Shop.mdb")
    // The folder proposed for the source just opened: proposedOutputFolder, or one named after
    // the source when that holds another application's project.
    std::string proposalFor(const std::string& path) const;
    bool isADP_ = false;
    // translate(): opens txtMDB when it is not the source the lists came from. False when it
    // could not be opened (the reason has been shown).
    bool openSourceShown();
};

}  // namespace addin
