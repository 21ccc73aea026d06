/*
 * Holds the state behind the main dialog and turns it into a conversion run. load fills the fields
 * from the registry, the click and set methods apply the rules between options and mark
 * SettingsChanged, and closeSession may write the choices back. chooseSource, sourceTyped and
 * openRecent lead to openSource, which gets the catalogue from opener_ and fills the three lists.
 * translate checks the input, asks its questions through ui_, fills the session and calls
 * env.convert.
 */
#include "addin/MainDialog.h"

#include <algorithm>

#include "engine/CFormNames.h"
#include "engine/Options.h"
#include "engine/TextHelpers.h"
#include "platform/ide/Vbe.h"
#include "platform/registry/Registry.h"
#include "platform/ui/HostUi.h"
#include "resources/Resources.h"
#include "run/Session.h"
#include "vb/Text.h"

namespace addin {

using platform::registry::kClassesRoot;
using platform::registry::kLocalMachine;
using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgKind;

// The position of an item is its meaning: it is saved as one digit in ControlDefaults, tested by
// number in clickListboxType and passed on plus one as ListTargetKind. Reordering or inserting
// items would change what saved settings select, and one digit leaves room for ten items at most.
const std::vector<std::string> kListboxTypes = {"GreenTree DataList 1.0", "Sheridan Data Widgets 2.0",
                                                "Sheridan Data Widgets 3.0", "Tessaloft Listora",
                                                "Microsoft ListView"};
// Indexes 0 to 2 name the same products as in kListboxTypes, but 3 is a different control, so the
// rules for list box type 3 do not carry over.
const std::vector<std::string> kComboBoxTypes = {"GreenTree DataList 1.0", "Sheridan Data Widgets 2.0",
                                                 "Sheridan Data Widgets 3.0", "Microsoft Forms 2.0"};

namespace {

constexpr const char* kSettingsKey = "SOFTWARE\\Tessaloft\\Portavex";
constexpr const char* kMenuAddinKey = "SOFTWARE\\Microsoft\\Office\\9.0\\Access\\Menu Add-Ins\\&Converter";
constexpr const char* kAppTitle = "Portavex";

std::string str(int id) {
    return std::string(resources::string(id));
}

// def becomes the box's default answer. Callers here pass No where something would be replaced or
// saved, and Yes where a folder would only be created.
platform::ui::MessageBox box(std::string text, MsgKind kind, MsgButtons buttons, MsgAnswer def) {
    platform::ui::MessageBox b;
    b.text = std::move(text);
    b.title = kAppTitle;
    b.kind = kind;
    b.buttons = buttons;
    b.defaultAnswer = def;
    return b;
}

}  // namespace

// Marks the first item of that name and leaves the other marks alone; false means the name is not
// in the list. One index serves both vectors, so items and selected must keep equal length.
bool MultiList::select(const std::string& item) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) {
            selected[i] = true;
            return true;
        }
    return false;
}

MainDialog::MainDialog(platform::registry::Registry& registry, platform::ui::HostUi& ui)
    : registry_(registry), ui_(ui) {}

// ---------------------------------------------------------------------------- option rules

void MainDialog::clickListboxType(int i) {
    lstListboxType = i;
    // The Sheridan types, when bound, switch option sets on. Type 3 works unbound only, so the
    // bound mode is cleared and its group disabled; choosing another type later enables the group
    // again but does not bring the bound mode back.
    if ((i == 1 || i == 2) && optListboxModeBound)
        chkSSOption = kChecked;
    else if (i == 3)
        optListboxModeBound = false;
    grpoptListboxModeEnabled = i != 3;
    // Types 0 and 1 rule ADO out, so the choice is cleared and its group disabled. Type 2 is a
    // Sheridan control too but leaves the group enabled.
    if (i == 0 || i == 1) {
        optDataAccessADO = false;
        grpDataAccessEnabled = false;
    } else {
        grpDataAccessEnabled = true;
    }
    // The placeholder [%2] is filled here, [%1] in the branch that knows the product. A control
    // that is not registered brings a warning only; the type stays selected.
    std::string warning = engine::ReplaceText(str(25), "[%2]", "listbox");
    if (i == 0 && !GreenTreeRegistered)
        ui_.message(box(engine::ReplaceText(warning, "[%1]", "GreenTree DataList"), MsgKind::Information,
                        MsgButtons::Ok, MsgAnswer::Ok));
    if ((i == 1 || i == 2) && !SheridanRegistered)
        ui_.message(box(engine::ReplaceText(warning, "[%1]", "Sheridan Data Widget"), MsgKind::Information,
                        MsgButtons::Ok, MsgAnswer::Ok));
    SettingsChanged = true;
}

// Unlike clickListboxType, this leaves the bound mode and chkSSOption as they are for each type.
void MainDialog::clickComboBoxType(int i) {
    lstComboBoxType = i;
    if (i == 0 || i == 1) {
        optDataAccessADO = false;
        grpDataAccessEnabled = false;
    } else {
        grpDataAccessEnabled = true;
    }
    std::string warning = engine::ReplaceText(str(25), "[%2]", "combobox");
    if (i == 0 && !GreenTreeRegistered)
        ui_.message(box(engine::ReplaceText(warning, "[%1]", "GreenTree DataList"), MsgKind::Information,
                        MsgButtons::Ok, MsgAnswer::Ok));
    if ((i == 1 || i == 2) && !SheridanRegistered)
        ui_.message(box(engine::ReplaceText(warning, "[%1]", "Sheridan Data Widget"), MsgKind::Information,
                        MsgButtons::Ok, MsgAnswer::Ok));
    SettingsChanged = true;
}

void MainDialog::clickSecurity(int value) {
    chkSecurity = value;
    // FormLoaded is false while load restores a saved choice, which keeps this warning from
    // appearing at start-up.
    if (value == kChecked && FormLoaded) {
        auto b = box(str(16), MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok);
        b.helpButton = true;
        b.helpContext = 302;
        ui_.message(b);
    }
    SettingsChanged = true;
}

// boxValue refers to the check box field itself, so one method serves several boxes and marks the
// change for each. It applies no further rule; the security box has clickSecurity for its warning.
void MainDialog::setCheck(int& boxValue, int value) {
    boxValue = value;
    SettingsChanged = true;
}

void MainDialog::setListboxMode(bool bound) {
    optListboxModeBound = bound;
    SettingsChanged = true;
}

void MainDialog::setComboMode(bool bound) {
    optCBOModeBound = bound;
    SettingsChanged = true;
}

void MainDialog::setCodePage(const std::string& iconvName) {
    codePage = iconvName;
    SettingsChanged = true;
}

// Passing the text already held does nothing, so an unchanged workgroup file leaves the security
// choice alone.
void MainDialog::changeMDW(const std::string& text) {
    if (text == txtMDW) return;
    txtMDW = text;
    // Setting the box's value runs its Click handler when the value changes.
    if (chkSecurity != kUnchecked) clickSecurity(kUnchecked);
}

// ---------------------------------------------------------------------------- start-up and settings

bool MainDialog::load(bool restoreSettings) {
    FormLoaded = false;
    std::string v;
    // Without a check installed the start goes on. When the check fails, load stops before it
    // touches the registry and FormLoaded stays false.
    if (logDbExists_ && !logDbExists_()) {
        ui_.message(box(str(14), MsgKind::Critical, MsgButtons::Ok, MsgAnswer::Ok));
        return false;
    }
    // Settings of an earlier installation move once; only values that exist there are copied,
    // so a missing one does not overwrite the current value with a blank.
    if (registry_.keyExists(kClassesRoot, "Tessaloft.Portavex")) {
        for (const char* name : {"ControlDefaults", "LastFile1", "LastFile2", "LastFile3", "LastFile4"}) {
            std::string old;
            if (registry_.GetRegValue(kClassesRoot, "Tessaloft.Portavex", name, old, false))
                registry_.SetRegValue(kLocalMachine, kSettingsKey, name, old, false);
        }
        // Deleting the old key is what keeps the move from being repeated. It has to follow the
        // loop, which still reads from that key.
        registry_.DeleteRegKey(kClassesRoot, "Tessaloft.Portavex");
    }
    // A class counts as registered when its default value can be read and is not empty. The flags
    // must be settled before the type clicks below, because those warn according to them.
    if (registry_.GetRegValue(kClassesRoot, "CLSID\\{98460700-9149-11CF-BADB-00201802BB87}", "", v, true) &&
        !v.empty())
        GreenTreeRegistered = true;
    // Either of the two classes is enough to count as registered.
    for (const char* clsid :
         {"CLSID\\{BC496AE0-9B4E-11CE-A6D5-0000C0BE9395}", "CLSID\\{C589DD00-0F28-11D1-B230-0000C08C00C4}"})
        if (registry_.GetRegValue(kClassesRoot, clsid, "", v, true) && !v.empty()) SheridanRegistered = true;

    txtUser = "Admin";
    std::string mdw;
    registry_.GetRegValue(kLocalMachine, "SOFTWARE\\Microsoft\\Office\\9.0\\Access\\Jet\\4.0\\Engines",
                          "SystemDB", mdw, true);
    // Runs before the saved choices are applied: a new path clears the security box, which would
    // otherwise undo the saved setting.
    changeMDW(mdw);

    std::string defaults;
    if (restoreSettings)
        registry_.GetRegValue(kLocalMachine, kSettingsKey, "ControlDefaults", defaults, false);
    if (!defaults.empty()) {
        applyControlDefaults(defaults);
    } else {
        // With no saved choices the start is "Microsoft ListView" and "Microsoft Forms 2.0". Going
        // through the handlers keeps the dependent options and groups in step.
        clickListboxType(4);
        clickComboBoxType(3);
    }
    // Reached with a negative index when a saved digit was out of range: a 7 selects nothing among
    // five list box types, so type 3 is taken.
    if (lstListboxType < 0) clickListboxType(3);
    if (lstComboBoxType < 0) clickComboBoxType(3);
    if (std::string saved; restoreSettings &&
                           registry_.GetRegValue(kLocalMachine, kSettingsKey, "CodePage", saved, false) &&
                           !vb::Trim(saved).empty())
        codePage = vb::Trim(saved);

    // This menu entry for Access lasts as long as the session; closeSession deletes the key again.
    std::string expr = "=LoadLib()";
    registry_.SetRegValue(kLocalMachine, kMenuAddinKey, "Expression", expr, true);
    std::string root;
    registry_.GetRegValue(kLocalMachine, "SOFTWARE\\Microsoft\\Office\\9.0\\Access\\InstallRoot", "Path",
                          root, false);
    std::string lib = root + "Portavex45.mde";
    registry_.SetRegValue(kLocalMachine, kMenuAddinKey, "Library", lib, true);

    recentMenu = {};
    std::string first;
    registry_.GetRegValue(kLocalMachine, kSettingsKey, "LastFile1", first, false);
    // LastFile1 decides for the whole menu: while it is blank the other three are not read. Each
    // file caption starts with "&", its digit and a blank, and openRecent relies on that form to
    // get the path back.
    if (vb::Trim(first).empty()) {
        recentMenu[0] = {"(no files)", true, false};
    } else {
        recentMenu[0] = {"&1 " + first, true, true};
        for (int k = 2; k <= 4; ++k) {
            std::string f;
            registry_.GetRegValue(kLocalMachine, kSettingsKey, "LastFile" + std::to_string(k), f, false);
            if (!vb::Trim(f).empty())
                recentMenu[static_cast<std::size_t>(k - 1)] = {"&" + std::to_string(k) + " " + f, true, true};
        }
    }
    // Restoring went through the handlers, which set this flag. Clearing it last means that
    // closeSession asks only about changes made after loading.
    SettingsChanged = false;
    FormLoaded = true;
    return true;
}

// Gives one line such as "list boxes Microsoft ListView unbound, combo boxes none bound, no MDI,
// ...". An index outside its list reads as "none", and the fixed folder is mentioned only when
// relative paths are off.
std::string MainDialog::choicesText(const std::string& fixedFolder) const {
    auto item = [](const std::vector<std::string>& items, int i) {
        return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)]
                                                            : std::string("none");
    };
    std::string t = "list boxes " + item(kListboxTypes, lstListboxType) +
                    (optListboxModeBound ? " bound" : " unbound") + ", combo boxes " +
                    item(kComboBoxTypes, lstComboBoxType) + (optCBOModeBound ? " bound" : " unbound");
    for (auto [box, words] :
         {std::pair{chkMDI, "MDI"}, std::pair{chkStandardVB, "standard controls"},
          std::pair{chkDTPicker, "date pickers"}, std::pair{chkSSOption, "option sets"},
          std::pair{chkConvertMacros, "macros"}, std::pair{chkCreateProject, "new project"},
          std::pair{chkRelativePaths, "relative paths"}})
        t += std::string(", ") + (box == kChecked ? "" : "no ") + words;
    if (chkRelativePaths != kChecked && !fixedFolder.empty()) t += " (fixed folder " + fixedFolder + ")";
    return t + (chkSecurity == kChecked ? ", security checking off" : ", security checking on");
}

// Writes 15 characters, one per position, which applyControlDefaults and savedStart read by
// number. Security checking on, list type 4 bound and combo type 3 unbound begin "004130".
// Positions 2 and 7 are a fixed '0' and hold the later ones in place; a new option belongs at the
// end.
std::string MainDialog::controlDefaults() const {
    auto bit = [](bool b) { return b ? '1' : '0'; };
    std::string s;
    s += bit(chkSecurity == kChecked);
    s += '0';
    // A type not yet chosen is negative and is written as 0, so it comes back as the first item.
    s += static_cast<char>('0' + (lstListboxType < 0 ? 0 : lstListboxType));
    s += bit(optListboxModeBound);
    s += static_cast<char>('0' + (lstComboBoxType < 0 ? 0 : lstComboBoxType));
    s += bit(optCBOModeBound);
    s += '0';
    s += bit(chkSSOption == kChecked);
    s += bit(chkMDI == kChecked);
    s += bit(chkStandardVB == kChecked);
    s += bit(chkRelativePaths == kChecked);
    s += bit(chkCreateProject == kChecked);
    s += bit(chkConvertMacros == kChecked);
    s += bit(optDataAccessADO);
    s += bit(chkDTPicker == kChecked);
    return s;
}

void MainDialog::applyControlDefaults(const std::string& text) {
    // Positions count from 1, as in the saved layout. Past the end of a short text the result is
    // '\0', which reads as digit 0 or as unchecked.
    auto at = [&](std::size_t pos) -> char { return pos <= text.size() ? text[pos - 1] : '\0'; };
    auto digit = [&](std::size_t pos) {
        char c = at(pos);
        return c >= '0' && c <= '9' ? c - '0' : 0;
    };
    auto check = [&](std::size_t pos) { return at(pos) == '1' ? kChecked : kUnchecked; };
    clickSecurity(check(1));
    // A digit past the list's last item has no item to select; the load falls back as for none.
    int li = digit(3);
    // The types go first because their handlers alter other options: type 3 clears the bound mode,
    // and a bound type 1 or 2 checks chkSSOption. The saved values set afterwards then have the
    // last word.
    if (li < static_cast<int>(kListboxTypes.size())) clickListboxType(li);
    setListboxMode(at(4) == '1');
    int ci = digit(5);
    if (ci < static_cast<int>(kComboBoxTypes.size())) clickComboBoxType(ci);
    setComboMode(at(6) == '1');
    setCheck(chkSSOption, check(8));
    setCheck(chkMDI, check(9));
    setCheck(chkStandardVB, check(10));
    setCheck(chkRelativePaths, check(11));
    setCheck(chkCreateProject, check(12));
    setCheck(chkConvertMacros, check(13));
    // Must follow the type clicks, since types 0 and 1 clear this field.
    optDataAccessADO = at(14) == '1';
    // The test is turned round on purpose: a text of only 14 characters leaves date pickers on,
    // where the other boxes would be off.
    setCheck(chkDTPicker, at(15) == '0' ? kUnchecked : kChecked);
}

void MainDialog::saveSettings() {
    std::string s = controlDefaults();
    registry_.SetRegValue(kLocalMachine, kSettingsKey, "ControlDefaults", s, false);
    // An empty code page is not written, so a value saved earlier stays in the registry.
    if (!codePage.empty()) {
        std::string cp = codePage;
        registry_.SetRegValue(kLocalMachine, kSettingsKey, "CodePage", cp, false);
    }
}

// Reads two of the saved choices straight from the registry, without a dialog or its handlers.
// With no ControlDefaults value relativePaths keeps its initial value; a text shorter than 11
// characters makes it false.
MainDialog::SavedStart MainDialog::savedStart(platform::registry::Registry& registry) {
    SavedStart start;
    std::string v;
    if (registry.GetRegValue(kLocalMachine, kSettingsKey, "CodePage", v, true)) start.codePage = vb::Trim(v);
    // Position 11 of ControlDefaults, as applyControlDefaults reads it.
    if (v.clear();
        registry.GetRegValue(kLocalMachine, kSettingsKey, "ControlDefaults", v, true) && !v.empty())
        start.relativePaths = v.size() >= 11 && v[10] == '1';
    return start;
}

void MainDialog::closeSession(SettingsOnClose settings) {
    // The menu entry goes whatever happens to the settings. Save writes without asking, Ask puts
    // the question only after a change, and any other value drops the changes silently.
    registry_.DeleteRegKey(kLocalMachine, kMenuAddinKey);
    if (settings == SettingsOnClose::Save) {
        saveSettings();
    } else if (settings == SettingsOnClose::Ask && SettingsChanged) {
        if (ui_.message(box(str(15), MsgKind::Question, MsgButtons::YesNo, MsgAnswer::No)) == MsgAnswer::Yes)
            saveSettings();
    }
}

// ---------------------------------------------------------------------------- source selection

std::string MainDialog::proposedOutputFolder(const std::string& path) {
    // Cut at the last separator: a folder named like the file ("D:\x.mdb\x.mdb") keeps its place;
    // an export folder given as "D:\db\Source\" is the folder "Source".
    std::string p = path;
    while (p.size() > 1 && (p.back() == '\\' || p.back() == '/')) p.pop_back();
    // For "D:\db\shop.mdb" the cut is at 5, so "D:\db\" is kept and the result is "D:\db\Porta". A
    // bare file name has no separator and gives the relative folder "Porta".
    auto cut = p.find_last_of("\\/");
    return (cut == std::string::npos ? std::string() : p.substr(0, cut + 1)) + "Porta";
}

// Needs a source that has been opened, because the project name comes from sourceDbFile_, which
// openSource sets.
std::string MainDialog::proposalFor(const std::string& path) const {
    const std::string folder = proposedOutputFolder(path);
    if (!otherProject_) return folder;
    const std::string project = runSettings(sourceDbFile_).ProjectFileName;
    if (!otherProject_(folder, project)) return folder;
    // Taking off four characters removes the ".vbp" that runSettings always appends: "shop.vbp"
    // turns "D:\db\Porta" into "D:\db\Porta_shop".
    return folder + "_" + project.substr(0, project.size() - 4);
}

bool MainDialog::chooseSource(const std::string& path) {
    txtMDB = path;
    // Set before opening so that a source that fails to open still has a folder beside it. Once it
    // is open the proposal is made again, now with the project name known. A folder the user typed
    // is replaced here, unlike in sourceTyped.
    txtPath = proposedPath_ = proposedOutputFolder(path);
    if (!openSource()) return false;
    txtPath = proposedPath_ = proposalFor(path);
    return true;
}

bool MainDialog::sourceTyped(const std::string& path) {
    txtMDB = path;
    // A folder that differs from the last proposal was typed by the user and is kept. This is
    // decided before proposedPath_ can change.
    const bool propose = txtPath.empty() || txtPath == proposedPath_;
    // A path typed anew is often the same application elsewhere: its objects of the names
    // chosen stay chosen.
    std::vector<std::vector<std::string>> chosen;
    for (const MultiList* l : {&lstForms, &lstModules, &lstReports}) {
        chosen.emplace_back();
        for (std::size_t i = 0; i < l->items.size(); ++i)
            if (l->selected[i]) chosen.back().push_back(l->items[i]);
    }
    if (!openSource()) return false;
    // Walks the lists in the order they were gathered in, so chosen[k] belongs to the right one.
    // Names the new source lacks are passed over.
    std::size_t k = 0;
    for (MultiList* l : {&lstForms, &lstModules, &lstReports})
        for (const std::string& name : chosen[k++]) (void)l->select(name);
    if (propose) txtPath = proposedPath_ = proposalFor(path);
    return true;
}

bool MainDialog::openRecent(int entry) {
    if (entry < 0 || entry > 3) return false;
    const RecentEntry& e = recentMenu[static_cast<std::size_t>(entry)];
    if (!e.visible || !e.enabled || e.caption.size() < 3) return false;
    // Dropping two characters from "&1 D:\db\shop.mdb" leaves a leading blank, which Trim removes.
    // The "(no files)" entry has been refused above by its flags.
    return chooseSource(vb::Trim(e.caption.substr(2)));
}

bool MainDialog::openSource() {
    if (txtMDB.empty()) return false;
    ui_.busy(true);
    SecurityInfo sec{chkSecurity == kUnchecked, txtMDW, txtUser, txtPassword};
    // The last three characters stand for the extension, lowered so that "SHOP.ADP" counts as a
    // data project too.
    std::string ext = txtMDB.size() >= 3 ? txtMDB.substr(txtMDB.size() - 3) : txtMDB;
    for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool adp = ext == "adp";
    vb::Result<SourceCatalogInfo> cat =
        opener_
            ? opener_(txtMDB, sec)
            : vb::Result<SourceCatalogInfo>(vb::makeError(vb::err::CannotOpenDatabase, "no source reader"));
    if (!cat) {
        // The reader's own reason says what is wrong ("neither an export folder nor an .mdb or
        // .adp file"); both fields stay as typed so that a slip can be mended. The lists no
        // longer describe a source.
        std::string why = cat.error().description;
        // A fallback for a reader that gives no reason; the text depends on the kind of source.
        if (why.empty()) why = str(adp ? 40 : 20);
        ui_.message(box(why, MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok));
        if (!adp) {
            lstForms.clear();
            lstModules.clear();
            lstReports.clear();
        }
        ui_.busy(false);
        return false;
    }
    isADP_ = adp;
    sourceDbPath_ = txtMDB;
    lstForms.clear();
    lstModules.clear();
    lstReports.clear();
    for (const auto& n : cat->forms) lstForms.add(n);
    for (const auto& n : cat->modules) lstModules.add(n);
    for (const auto& n : cat->reports) lstReports.add(n);
    // The database as the run names it: an export folder ".../Shop/Source" is the database
    // Shop.mdb, the file the converted project opens.
    std::string fileName = cat->databaseName;
    if (fileName.empty()) {
        // The file name alone; a host path typed in the window has "/" separators.
        fileName = engine::FileNameFromPath(txtMDB);
        if (auto slash = fileName.find_last_of('/'); slash != std::string::npos)
            fileName = fileName.substr(slash + 1);
    }
    // Each successful opening replaces the connect string, including one the user has edited.
    txtADOConnect = proposedConnectString(fileName);
    sourceDbFile_ = fileName;

    // Recent files: the chosen path moves to the front.
    if (!recordRecentFiles) {
        ui_.busy(false);
        return true;
    }
    // Slot 0 stays unused so that the index equals the number in the value's name.
    std::string last[5];
    for (int k = 1; k <= 4; ++k)
        registry_.GetRegValue(kLocalMachine, kSettingsKey, "LastFile" + std::to_string(k), last[k], false);
    auto put = [&](int k, std::string v) {
        registry_.SetRegValue(kLocalMachine, kSettingsKey, "LastFile" + std::to_string(k), v, false);
    };
    const std::string& p = txtMDB;
    if (p != last[1]) {
        // Entries move down only as far as the old place of the chosen path. With A, B, C, D
        // saved, choosing C gives C, A, B, D, while a new E gives E, A, B, C and D drops out. A
        // path already in front writes nothing.
        int upto = p == last[2] ? 2 : p == last[3] ? 3 : 4;
        for (int k = upto; k >= 2; --k) put(k, last[k - 1]);
        put(1, sourceDbPath_);
    }
    ui_.busy(false);
    return true;
}

// ---------------------------------------------------------------------------- Translate

std::string MainDialog::proposedConnectString(const std::string& databaseFileName) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" + databaseFileName;
}

run::RunSettings MainDialog::runSettings(const std::string& sourcePath) const {
    run::RunSettings r;
    // The project is named after the database less its real extension (".mdb", ".adp", or one
    // of another length), not less a fixed four characters; the database as the run sees it
    // names it, so an export folder ".../sportsadmin/Source" gives "sportsadmin.vbp" in the
    // window as on the command line.
    std::string file = engine::FileNameFromPath(sourcePath);
    auto slash = file.find_last_of('/');
    if (slash != std::string::npos) file = file.substr(slash + 1);
    auto dot = file.find_last_of('.');
    // "shop.v2.mdb" becomes "shop.v2.vbp", since only the last dot counts. A name without a dot,
    // or with its only dot in front, is kept whole.
    r.ProjectFileName = (dot == std::string::npos || dot == 0 ? file : file.substr(0, dot)) + ".vbp";
    r.DbBaseName = r.ProjectFileName.substr(0, r.ProjectFileName.size() - 4);
    r.ExeName = r.DbBaseName + ".exe";
    r.SourceDbPath = sourcePath;
    r.IsADP = isADP_;
    r.AccessUser = txtUser;
    r.AccessPassword = txtPassword;
    r.AdoConnectString = txtADOConnect;
    r.DoConvertMacros = chkConvertMacros == kChecked;
    // The values are matched by position and most are plain check box numbers, so two of them
    // swapped would still compile.
    r.Dialog = run::DialogChoices{chkStandardVB, chkMDI, chkRelativePaths, chkSSOption, chkDTPicker,
                                  chkSecurity,   txtMDW};
    return r;
}

bool MainDialog::openSourceShown() {
    // A path typed but not yet opened is opened now through sourceTyped, which keeps the
    // selections of the same names. An empty box counts as nothing to do here; translate turns it
    // away beforehand.
    return txtMDB.empty() || txtMDB == sourceDbPath_ || sourceTyped(txtMDB);
}

TranslateOutcome MainDialog::translate(const TranslateEnv& env) {
    using platform::ide::ProjectType;
    // An emptied source box converts nothing, whatever the lists still show of the last source.
    if (vb::Trim(txtMDB).empty()) {
        ui_.message(box("Choose the Access application to convert.", MsgKind::Exclamation, MsgButtons::Ok,
                        MsgAnswer::Ok));
        return TranslateOutcome::SourceNotOpened;
    }
    if (!openSourceShown()) return TranslateOutcome::SourceNotOpened;
    if (txtPath.empty()) {
        ui_.message(box(str(17), MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok));
        return TranslateOutcome::NoOutputPath;
    }
    std::string outputFolder = txtPath;
    // File names are appended directly to this folder later on, so it has to end in a separator.
    if (outputFolder.back() != '\\') outputFolder += '\\';
    // Nothing chosen: said before the output folder is asked about and made, so that a slip
    // leaves no empty folder behind.
    auto anySelected = [](const MultiList& l) {
        return std::find(l.selected.begin(), l.selected.end(), true) != l.selected.end();
    };
    if (!anySelected(lstForms) && !anySelected(lstModules) && !anySelected(lstReports)) {
        ui_.message(box(str(19), MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok));
        return TranslateOutcome::NothingToConvert;
    }
    // With no folderExists callback the question is skipped and the folder taken as present. Once
    // the user agrees to create it, a missing createFolder counts as a failure.
    if (env.folderExists && !env.folderExists(outputFolder)) {
        // Creating the folder asked for loses nothing, so that is the unattended answer.
        // The folder is named: a slip in the path shows here.
        const std::string question =
            engine::ReplaceText(str(18), "The specified directory", "The folder " + txtPath);
        if (ui_.message(box(question, MsgKind::Question, MsgButtons::YesNo, MsgAnswer::Yes)) !=
            MsgAnswer::Yes)
            return TranslateOutcome::FolderNotCreated;
        if (!env.createFolder || !env.createFolder(outputFolder)) return TranslateOutcome::FolderNotCreated;
    }

    platform::ide::VBInstance* vbe = env.vbe;
    std::string sourcePath = sourceDbPath_;
    // Runs after the questions about source and folder. It may replace the environment, the output
    // folder and the source path; without it env.vbe must be set, because it is used below with no
    // null test.
    if (env.prepare) {
        Prepared p = env.prepare(outputFolder);
        if (!p.vbe) return TranslateOutcome::SetupFailed;
        vbe = p.vbe;
        outputFolder = p.outputFolder;
        sourcePath = p.sourcePath;
    }

    // The session is required: it is dereferenced without a test.
    run::ConversionSession& s = *env.session;
    engine::ConversionOptions& o = s.options;
    o.OutputFolder = outputFolder;
    s.FormList = engine::emptySelection();
    s.ModuleList = engine::emptySelection();
    s.ReportList = engine::emptySelection();
    s.settings.WriteConversionCode = true;

    // With no project open there is nothing to convert into, so a new one is made even if the box
    // is clear.
    bool newProjectWanted = chkCreateProject == kChecked || vbe->projects().empty();
    if (!newProjectWanted) {
        s.TargetProject = vbe->ActiveVBProject();
        // A project that already holds this module from an earlier conversion does not get it a
        // second time.
        if (s.TargetProject && s.TargetProject->component("PortaConversionCode"))
            s.settings.WriteConversionCode = false;
    }

    auto collect = [&](const MultiList& list, engine::SelectionList& out, int kindMessage) {
        for (int i = 0; i < list.count(); ++i) {
            if (!list.selected[static_cast<std::size_t>(i)]) continue;
            const std::string& n = list.items[static_cast<std::size_t>(i)];
            // newProjectWanted is tested first because TargetProject may still point to the
            // project of an earlier run, whose components do not matter for a new one.
            if (newProjectWanted || !s.TargetProject) {
                out.push_back(n);
                continue;
            }
            // The lookup uses the name in identifier form, while the list receives the original
            // name, which is how the source knows the object.
            auto existing = s.TargetProject->component(engine::MakeIdentifier(n));
            if (!existing) {
                out.push_back(n);
                continue;
            }
            // Declining keeps the existing component and leaves the object out of the run.
            // Agreeing removes the component at once, before the conversion starts.
            auto b = box(str(kindMessage) + n + str(36), MsgKind::Question, MsgButtons::YesNo, MsgAnswer::No);
            if (ui_.message(b) == MsgAnswer::Yes) {
                (void)s.TargetProject->Remove(existing);
                out.push_back(n);
            }
        }
    };
    collect(lstForms, s.FormList, 30);
    collect(lstModules, s.ModuleList, 38);
    collect(lstReports, s.ReportList, 37);
    // Checked a second time because declined replacements can empty a selection that was not empty
    // above. Nothing has been removed from the project in that case.
    if (engine::upperBound(s.FormList) == 0 && engine::upperBound(s.ModuleList) == 0 &&
        engine::upperBound(s.ReportList) == 0) {
        ui_.message(box(str(19), MsgKind::Information, MsgButtons::Ok, MsgAnswer::Ok));
        return TranslateOutcome::NothingToConvert;
    }

    ui_.busy(true);
    o.ListBoxBound = optListboxModeBound;
    // Kinds count from 1 and list indexes from 0, so "Microsoft ListView" at index 4 becomes kind
    // 5.
    o.ListTargetKind = lstListboxType + 1;
    o.ComboBound = optCBOModeBound;
    o.ComboTargetKind = lstComboBoxType + 1;
    s.supportFlags.clear();
    // Set whatever optDataAccessADO says; the converted project uses ADO in either case.
    o.UseADO = true;
    // runSettings builds a fresh structure and does not fill this flag, so the decision made above
    // is carried across the assignment.
    const bool writeConversionCode = s.settings.WriteConversionCode;
    s.settings = runSettings(sourcePath);
    s.settings.WriteConversionCode = writeConversionCode;
    o.IsMDI = chkMDI == kChecked;
    // Only the first character counts: "5.0" is VB5, "6.0" is not.
    o.IsVB5 = vbe->Version().substr(0, 1) == "5";
    o.UseStandardVB = chkStandardVB == kChecked;

    // Comes after the last question, so an abandoned run adds no project, and after runSettings,
    // which supplies the names used here.
    if (newProjectWanted) {
        s.TargetProject = vbe->addProject(ProjectType::StdExe);
        s.TargetProject->setName(engine::ProjectName(s.settings.DbBaseName));
        s.TargetProject->ExeName32 = s.settings.ExeName;
        // Saved once, at the end of the run: an interrupted run leaves an earlier project file
        // as it was.
        s.TargetProject->setFileName(outputFolder + s.settings.ProjectFileName);
    }
    // Ran means that this point was reached. convert returns nothing that is looked at here, so
    // its success has to be learned elsewhere.
    if (env.convert) env.convert();
    ui_.busy(false);
    return TranslateOutcome::Ran;
}

}  // namespace addin
