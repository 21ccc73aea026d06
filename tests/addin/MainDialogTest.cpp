// The main dialog model: design values and saved settings, the option rules, the source
// selection and the Translate command's checks and questions.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "addin/MainDialog.h"
#include "platform/ide/Vbe.h"
#include "platform/registry/Registry.h"
#include "platform/ui/HostUi.h"
#include "run/Session.h"
#include "vb/Text.h"

using namespace addin;
using platform::registry::kLocalMachine;
using platform::ui::MsgAnswer;

namespace {

class MemoryFiles : public platform::ide::FileStore {
public:
    std::map<std::string, std::string> files;
    vb::Result<std::string> readFile(const std::string& p) override {
        auto it = files.find(p);
        if (it == files.end()) return vb::makeError(vb::err::FileNotFound, "File not found");
        return it->second;
    }
    vb::Status writeFile(const std::string& p, const std::string& b) override {
        files[p] = b;
        return {};
    }
};

// Answers every question with a fixed answer.
class AnsweringUi : public platform::ui::RecordingUi {
public:
    MsgAnswer answer = MsgAnswer::No;
    MsgAnswer message(const platform::ui::MessageBox& box) override {
        messages.push_back(box);
        return box.buttons == platform::ui::MsgButtons::Ok ? MsgAnswer::Ok : answer;
    }
};

struct Fixture {
    platform::registry::Registry registry;
    AnsweringUi ui;
    MemoryFiles files;
    platform::ide::VBInstance vbe{&files};
    run::ConversionSession session;
    MainDialog dlg{registry, ui};
    bool converted = false;
    std::set<std::string> folders{"C:\\Out\\"};

    Fixture() {
        dlg.setSourceOpener(
            [](const std::string& path, const SecurityInfo&) -> vb::Result<SourceCatalogInfo> {
                if (path.find("Bad") != std::string::npos)
                    return vb::makeError(3343, "Unrecognized database format");
                return SourceCatalogInfo{false, {"Orders", "Order Details"}, {"My Module"}, {"Sales"}};
            });
    }
    MainDialog::TranslateEnv env() {
        MainDialog::TranslateEnv e;
        e.vbe = &vbe;
        e.session = &session;
        e.folderExists = [this](const std::string& p) { return folders.count(p) > 0; };
        e.createFolder = [this](const std::string& p) {
            folders.insert(p);
            return true;
        };
        e.convert = [this] { converted = true; };
        return e;
    }
};

}  // namespace

TEST(MainDialog, DesignValuesAndSavedSettings) {
    Fixture f;
    f.dlg.load(false);
    EXPECT_EQ(f.dlg.lstListboxType, 4);
    EXPECT_EQ(f.dlg.lstComboBoxType, 3);
    EXPECT_EQ(f.dlg.txtUser, "Admin");
    EXPECT_FALSE(f.dlg.SettingsChanged);
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.dlg.controlDefaults(), "104031001111111");
    EXPECT_EQ(
        f.dlg.choicesText(),
        "list boxes Microsoft ListView unbound, combo boxes Microsoft Forms 2.0 bound, MDI, standard "
        "controls, date pickers, no option sets, macros, new project, relative paths, security checking "
        "off");

    // Saved settings are used only when asked for.
    std::string saved = "004130011000010";
    f.registry.SetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "ControlDefaults", saved, false);
    Fixture g;
    g.dlg.load(false);
    EXPECT_EQ(g.dlg.controlDefaults(), "104031001111111");
    MainDialog restored(f.registry, f.ui);
    restored.load(true);
    EXPECT_EQ(restored.controlDefaults(), saved);
    EXPECT_FALSE(restored.SettingsChanged);

    // A single blank (left by a settings move): index 0 in both lists, every box clear but the
    // date pickers, unbound modes, DAO.
    MainDialog blank(f.registry, f.ui);
    blank.applyControlDefaults(" ");
    EXPECT_EQ(blank.controlDefaults(), "000000000000001");
}

TEST(MainDialog, ListTypeRules) {
    Fixture f;
    f.dlg.load(false);
    f.dlg.clickListboxType(3);  // Tessaloft Listora: unbound, mode frame off
    EXPECT_FALSE(f.dlg.optListboxModeBound);
    EXPECT_FALSE(f.dlg.grpoptListboxModeEnabled);
    f.dlg.setListboxMode(true);
    f.dlg.clickListboxType(1);  // Sheridan 2.0 while bound: option sets on, DAO, a warning
    EXPECT_TRUE(f.dlg.grpoptListboxModeEnabled);
    EXPECT_EQ(f.dlg.chkSSOption, kChecked);
    EXPECT_FALSE(f.dlg.optDataAccessADO);
    EXPECT_FALSE(f.dlg.grpDataAccessEnabled);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages[0].text.substr(0, 42), "The Sheridan Data Widget controls are not ");
    EXPECT_NE(f.ui.messages[0].text.find("has a listbox containing"), std::string::npos);
    f.dlg.clickComboBoxType(2);  // Sheridan 3.0: data-access frame back on, ADO choice kept
    EXPECT_TRUE(f.dlg.grpDataAccessEnabled);
    EXPECT_FALSE(f.dlg.optDataAccessADO);
    EXPECT_NE(f.ui.messages.back().text.find("combobox"), std::string::npos);
    // The security warning shows only after the load, and only when checking the box.
    f.dlg.clickSecurity(kUnchecked);
    f.dlg.clickSecurity(kChecked);
    EXPECT_EQ(f.ui.messages.back().helpContext, 302);
    EXPECT_TRUE(f.dlg.SettingsChanged);
}

TEST(MainDialog, SourceSelectionAndRecentFiles) {
    Fixture f;
    f.dlg.load(false);
    ASSERT_TRUE(f.dlg.chooseSource("D:\\db\\x.mdb\\x.mdb"));
    // Cut at the last separator: the folder holding the database, also when a folder above it
    // bears the file's name.
    EXPECT_EQ(f.dlg.txtPath, "D:\\db\\x.mdb\\Porta");
    EXPECT_EQ(MainDialog::proposedOutputFolder("/home/u/Shop.mdb"), "/home/u/Porta");
    EXPECT_EQ(MainDialog::proposedOutputFolder("Shop.mdb"), "Porta");
    EXPECT_EQ(f.dlg.txtADOConnect,
              "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=x.mdb");
    EXPECT_EQ(f.dlg.lstForms.items, (std::vector<std::string>{"Orders", "Order Details"}));
    ASSERT_TRUE(f.dlg.chooseSource("C:\\b.mdb"));
    ASSERT_TRUE(f.dlg.chooseSource("C:\\c.mdb"));
    ASSERT_TRUE(f.dlg.chooseSource("D:\\db\\x.mdb\\x.mdb"));  // the third entry moves to the front
    auto get = [&](int k) {
        std::string v;
        f.registry.GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile" + std::to_string(k),
                               v, true);
        return v;
    };
    EXPECT_EQ(get(1), "D:\\db\\x.mdb\\x.mdb");
    EXPECT_EQ(get(2), "C:\\c.mdb");
    EXPECT_EQ(get(3), "C:\\b.mdb");
    // A database that cannot be opened: the reader's reason, both fields kept as typed.
    EXPECT_FALSE(f.dlg.chooseSource("C:\\Bad.mdb"));
    EXPECT_EQ(f.dlg.txtMDB, "C:\\Bad.mdb");
    EXPECT_EQ(f.dlg.txtPath, "C:\\Porta");
    EXPECT_EQ(f.dlg.lstForms.count(), 0);
    EXPECT_EQ(f.ui.messages.back().text, "Unrecognized database format");
    EXPECT_EQ(get(1), "D:\\db\\x.mdb\\x.mdb");
    // The command line leaves the recent files alone.
    f.dlg.recordRecentFiles = false;
    ASSERT_TRUE(f.dlg.chooseSource("C:\\b.mdb"));
    EXPECT_EQ(get(1), "D:\\db\\x.mdb\\x.mdb");
}

TEST(MainDialog, TranslateChecksAndSettings) {
    Fixture f;
    f.dlg.load(false);
    ASSERT_TRUE(f.dlg.chooseSource("C:\\Data\\Orders.mdb"));

    f.dlg.txtPath = "";
    EXPECT_EQ(f.dlg.translate(f.env()), TranslateOutcome::NoOutputPath);
    EXPECT_EQ(f.ui.messages.back().text, "The output path must be specified.");

    f.dlg.txtPath = "C:\\Out";
    EXPECT_EQ(f.dlg.translate(f.env()), TranslateOutcome::NothingToConvert);
    EXPECT_EQ(f.ui.messages.back().text, "Nothing to convert!");
    // Nothing chosen is said before a missing output folder is asked about (and made).
    f.ui.messages.clear();
    f.dlg.txtPath = "C:\\Missing";
    EXPECT_EQ(f.dlg.translate(f.env()), TranslateOutcome::NothingToConvert);
    ASSERT_EQ(f.ui.messages.size(), 1u);
    EXPECT_EQ(f.ui.messages.back().text, "Nothing to convert!");

    f.dlg.txtPath = "C:\\New";  // missing; the question is answered No
    f.dlg.lstForms.selectAll();
    EXPECT_EQ(f.dlg.translate(f.env()), TranslateOutcome::FolderNotCreated);
    EXPECT_EQ(f.ui.messages.back().text, "The folder C:\\New does not exist.  Do you want to create it?");
    EXPECT_FALSE(f.converted);

    f.dlg.txtPath = "C:\\Out\\";
    f.dlg.lstModules.selectAll();
    f.dlg.chkSSOption = kChecked;
    f.dlg.chkDTPicker = kUnchecked;
    f.dlg.chkSecurity = kUnchecked;
    f.dlg.txtMDW = "C:\\Data\\System.mdw";
    ASSERT_EQ(f.dlg.translate(f.env()), TranslateOutcome::Ran);
    EXPECT_TRUE(f.converted);
    const auto& s = f.session;
    EXPECT_EQ(s.options.OutputFolder, "C:\\Out\\");
    EXPECT_EQ(s.FormList, (engine::SelectionList{"", "Orders", "Order Details"}));
    EXPECT_EQ(s.ModuleList, (engine::SelectionList{"", "My Module"}));
    EXPECT_EQ(s.ReportList, engine::emptySelection());
    EXPECT_EQ(s.settings.ProjectFileName, "Orders.vbp");
    EXPECT_EQ(s.settings.DbBaseName, "Orders");
    EXPECT_EQ(s.settings.ExeName, "Orders.exe");
    EXPECT_TRUE(s.options.UseADO);
    EXPECT_EQ(s.options.ListTargetKind, 5);
    EXPECT_EQ(s.options.ComboTargetKind, 4);
    EXPECT_TRUE(s.settings.WriteConversionCode);
    // The run reads the dialog's check boxes and workgroup file from a copy, not from the dialog.
    ASSERT_TRUE(s.settings.Dialog);
    const run::DialogChoices& d = *s.settings.Dialog;
    EXPECT_EQ((std::vector<int>{d.chkStandardVB, d.chkMDI, d.chkRelativePaths, d.chkSSOption, d.chkDTPicker,
                                d.chkSecurity}),
              (std::vector<int>{f.dlg.chkStandardVB, f.dlg.chkMDI, f.dlg.chkRelativePaths, kChecked,
                                kUnchecked, kUnchecked}));
    EXPECT_EQ(d.txtMDW, "C:\\Data\\System.mdw");
    ASSERT_TRUE(s.TargetProject);
    EXPECT_EQ(s.TargetProject->Name(), "Orders");
    // The project is named now and saved once, at the end of the run: nothing is written yet.
    EXPECT_EQ(s.TargetProject->FileName(), "C:\\Out\\Orders.vbp");
    EXPECT_FALSE(f.files.files.count("C:\\Out\\Orders.vbp"));
}

TEST(MainDialog, ComponentsAlreadyInTheProjectAreKeptUnlessTheUserAgrees) {
    Fixture f;
    f.files.files["C:\\Out\\Orders.frm"] =
        "VERSION 5.00\r\nBegin VB.Form Orders\r\nEnd\r\nAttribute VB_Name = \"Orders\"\r\n";
    f.files.files["C:\\Out\\PortaConversionCode.bas"] = "Attribute VB_Name = \"PortaConversionCode\"\r\n";
    auto p = f.vbe.addProject(platform::ide::ProjectType::StdExe);
    ASSERT_TRUE(p->AddFile("C:\\Out\\Orders.frm"));
    ASSERT_TRUE(p->AddFile("C:\\Out\\PortaConversionCode.bas"));
    f.dlg.load(false);
    f.dlg.chkCreateProject = kUnchecked;
    ASSERT_TRUE(f.dlg.chooseSource("C:\\Data\\Orders.mdb"));
    f.dlg.txtPath = "C:\\Out";
    f.dlg.lstForms.select("Orders");
    // No (the answer that loses nothing): the form stays, nothing is left to convert.
    EXPECT_EQ(f.dlg.translate(f.env()), TranslateOutcome::NothingToConvert);
    EXPECT_EQ(
        f.ui.messages[f.ui.messages.size() - 2].text,
        "The form \"Orders\" already exists in the project. Do you want to replace it with a newly converted "
        "version?");
    EXPECT_EQ(f.ui.messages[f.ui.messages.size() - 2].defaultAnswer, MsgAnswer::No);
    EXPECT_TRUE(p->component("Orders"));
    // Yes: the component goes and the form is converted into the same project, without a new
    // support module.
    f.ui.answer = MsgAnswer::Yes;
    ASSERT_EQ(f.dlg.translate(f.env()), TranslateOutcome::Ran);
    EXPECT_FALSE(p->component("Orders"));
    EXPECT_EQ(f.session.TargetProject, p);
    EXPECT_FALSE(f.session.settings.WriteConversionCode);
    EXPECT_EQ(f.session.FormList, (engine::SelectionList{"", "Orders"}));
}

TEST(MainDialog, RecentEntriesKeepTheirPlaces) {
    struct Case {
        std::vector<std::string> files;  // LastFile1..4, "" absent
        std::vector<std::string> captions;
        std::vector<bool> visible;
    };
    for (const Case& c :
         {Case{{"", "C:\\b.mdb", "", ""}, {"(no files)", "", "", ""}, {true, false, false, false}},
          Case{{"   ", "", "", ""}, {"(no files)", "", "", ""}, {true, false, false, false}},
          Case{{"C:\\a.mdb", " ", "C:\\c.mdb", ""},
               {"&1 C:\\a.mdb", "", "&3 C:\\c.mdb", ""},
               {true, false, true, false}}}) {
        Fixture f;
        for (int k = 0; k < 4; ++k) {
            std::string v = c.files[static_cast<std::size_t>(k)];
            if (!v.empty())
                f.registry.SetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex",
                                       "LastFile" + std::to_string(k + 1), v, false);
        }
        f.dlg.load(false);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(f.dlg.recentMenu[k].visible, c.visible[k]) << k;
            if (c.visible[k]) {
                EXPECT_EQ(f.dlg.recentMenu[k].caption, c.captions[k]) << k;
            }
        }
        EXPECT_EQ(f.dlg.recentMenu[0].enabled, c.captions[0] != "(no files)");
        EXPECT_EQ(f.dlg.openRecent(2), c.visible[2]);
        if (c.visible[2]) {
            EXPECT_EQ(f.dlg.txtMDB, "C:\\c.mdb");
        }
    }
}

TEST(MainDialog, StartUpMendsSettingsMoveWorkgroupAndProjectName) {
    Fixture f;
    // The old key holds only ControlDefaults: only that value moves; LastFile1 is kept.
    f.registry.setValue(platform::registry::kClassesRoot, "Tessaloft.Portavex", "ControlDefaults",
                        {platform::registry::ValueType::String, "004130011000010", 0});
    std::string last = "C:\\kept.mdb";
    f.registry.SetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile1", last, false);
    ASSERT_TRUE(f.dlg.load(true));
    EXPECT_EQ(f.dlg.controlDefaults(), "004130011000010");
    EXPECT_EQ(f.dlg.recentMenu[0].caption, "&1 C:\\kept.mdb");
    EXPECT_FALSE(f.registry.keyExists(platform::registry::kClassesRoot, "Tessaloft.Portavex"));
    std::string v;
    EXPECT_FALSE(
        f.registry.GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "LastFile2", v, true));

    // Naming a workgroup file clears chkSecurity through its Click rule.
    f.dlg.clickSecurity(kChecked);
    f.dlg.SettingsChanged = false;
    f.dlg.changeMDW("C:\\System.mdw");
    EXPECT_EQ(f.dlg.chkSecurity, kUnchecked);
    EXPECT_TRUE(f.dlg.SettingsChanged);

    // The project takes the database's name less its real extension.
    for (auto [path, project] :
         {std::pair{"C:\\Data\\Orders.accdb", "Orders.vbp"}, std::pair{"/data/Shop.src", "Shop.vbp"},
          std::pair{"/data/Plain", "Plain.vbp"}}) {
        f.dlg.txtPath = "C:\\Out";
        ASSERT_TRUE(f.dlg.chooseSource(path));
        f.dlg.txtPath = "C:\\Out";
        f.dlg.lstForms.selectAll();
        ASSERT_EQ(f.dlg.translate(f.env()), TranslateOutcome::Ran);
        EXPECT_EQ(f.session.settings.ProjectFileName, project);
    }

    // Without the log database the load stops with message 14.
    Fixture g;
    g.dlg.setLogDatabaseCheck([] { return false; });
    EXPECT_FALSE(g.dlg.load(false));
    EXPECT_EQ(g.ui.messages.back().text.substr(0, 34), "Required file porta.mdb not found.");
}

// A source typed in txtMDB proposes the output folder as a pick does, unless the user has typed
// one; an export folder ".../Shop/Source" is named after the database the run sees, "Shop".
TEST(MainDialog, TypedSourcesProposeTheOutputFolderAndNameTheProjectAsTheRunDoes) {
    Fixture f;
    f.dlg.load(false);
    struct Case {
        const char* outputBefore;  // txtPath before the source is typed
        const char* typed;
        const char* outputAfter;
    };
    for (const Case& c :
         {Case{"", "/data/Shop/Source/", "/data/Shop/Porta"},
          Case{"/data/Shop/Porta", "/data/Sales/Source", "/data/Sales/Porta"},
          Case{"/my/own/folder", "/data/Shop/Source", "/my/own/folder"}, Case{"", "/data/Bad", ""}}) {
        SCOPED_TRACE(c.typed);
        f.dlg.txtPath = c.outputBefore;
        f.dlg.sourceTyped(c.typed);
        EXPECT_EQ(f.dlg.txtPath, c.outputAfter);
        EXPECT_EQ(f.dlg.txtMDB, c.typed);
    }
    ASSERT_TRUE(f.dlg.sourceTyped("/data/Shop/Source"));
    f.dlg.lstForms.selectAll();
    f.dlg.txtPath = "C:\\Out";
    MainDialog::TranslateEnv e = f.env();
    e.prepare = [&](const std::string& folder) {
        return MainDialog::Prepared{&f.vbe, folder, "C:\\Source\\Shop.mdb"};
    };
    ASSERT_EQ(f.dlg.translate(e), TranslateOutcome::Ran);
    EXPECT_EQ(f.session.settings.ProjectFileName, "Shop.vbp");
    EXPECT_EQ(f.session.settings.DbBaseName, "Shop");
}

// The window opens an export folder by its host path, the command line the database as the run
// names it: with the same choices, every setting of the run is the same.
TEST(MainDialog, TheWindowAndTheCommandLineGetTheSameRunSettings) {
    auto settingsOf = [](const std::string& opened) {
        Fixture f;
        f.dlg.load(false);
        f.dlg.setSourceOpener([](const std::string&, const SecurityInfo&) -> vb::Result<SourceCatalogInfo> {
            return SourceCatalogInfo{false, {"Orders"}, {}, {}, "sportsadmin.mdb"};
        });
        EXPECT_TRUE(f.dlg.chooseSource(opened));
        f.dlg.lstForms.selectAll();
        f.dlg.txtPath = "C:\\Out";
        MainDialog::TranslateEnv e = f.env();
        e.prepare = [&](const std::string& folder) {
            return MainDialog::Prepared{&f.vbe, folder, "C:\\Source\\sportsadmin.mdb"};
        };
        EXPECT_EQ(f.dlg.translate(e), TranslateOutcome::Ran);
        return f.session.settings;
    };
    const run::RunSettings window = settingsOf("/home/me/sportsadmin/Source");
    const run::RunSettings commandLine = settingsOf("C:\\Source\\sportsadmin.mdb");
    EXPECT_EQ(window.AdoConnectString,
              "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=sportsadmin.mdb");
    EXPECT_EQ(window.AdoConnectString, commandLine.AdoConnectString);
    EXPECT_EQ(window.ProjectFileName, "sportsadmin.vbp");
    EXPECT_EQ(window.ProjectFileName, commandLine.ProjectFileName);
    EXPECT_EQ(window.DbBaseName, commandLine.DbBaseName);
    EXPECT_EQ(window.ExeName, commandLine.ExeName);
    EXPECT_EQ(window.SourceDbPath, commandLine.SourceDbPath);
    EXPECT_EQ(window.IsADP, commandLine.IsADP);
    EXPECT_EQ(window.AccessUser, commandLine.AccessUser);
    EXPECT_EQ(window.AccessPassword, commandLine.AccessPassword);
    EXPECT_EQ(window.DoConvertMacros, commandLine.DoConvertMacros);
    EXPECT_EQ(window.WriteConversionCode, commandLine.WriteConversionCode);
    ASSERT_TRUE(window.Dialog && commandLine.Dialog);
    EXPECT_EQ(window.Dialog->chkStandardVB, commandLine.Dialog->chkStandardVB);
    EXPECT_EQ(window.Dialog->chkMDI, commandLine.Dialog->chkMDI);
    EXPECT_EQ(window.Dialog->chkRelativePaths, commandLine.Dialog->chkRelativePaths);
    EXPECT_EQ(window.Dialog->chkSSOption, commandLine.Dialog->chkSSOption);
    EXPECT_EQ(window.Dialog->chkDTPicker, commandLine.Dialog->chkDTPicker);
    EXPECT_EQ(window.Dialog->chkSecurity, commandLine.Dialog->chkSecurity);
    EXPECT_EQ(window.Dialog->txtMDW, commandLine.Dialog->txtMDW);
}

// A source typed but not left (F3 or the menu entry keep the focus in the box) is opened before
// the run: the run converts the application the box shows, the objects of the same names still
// chosen; one that cannot be opened ends the command with its reason, nothing converted.
TEST(MainDialog, TranslateOpensTheSourceTheBoxShows) {
    struct Case {
        const char* typed;
        TranslateOutcome outcome;
        const char* source;  // the source the lists come from afterwards
    };
    for (const Case& c : {Case{"D:\\second\\b.mdb", TranslateOutcome::Ran, "D:\\second\\b.mdb"},
                          Case{"C:\\first\\a.mdb", TranslateOutcome::Ran, "C:\\first\\a.mdb"},
                          Case{"D:\\Bad.mdb", TranslateOutcome::SourceNotOpened, "C:\\first\\a.mdb"},
                          // An emptied box converts nothing, though the lists still show a source.
                          Case{"", TranslateOutcome::SourceNotOpened, "C:\\first\\a.mdb"},
                          Case{"  ", TranslateOutcome::SourceNotOpened, "C:\\first\\a.mdb"}}) {
        SCOPED_TRACE(c.typed);
        Fixture f;
        f.dlg.load(false);
        std::vector<std::string> opened;
        f.dlg.setSourceOpener(
            [&](const std::string& path, const SecurityInfo&) -> vb::Result<SourceCatalogInfo> {
                opened.push_back(path);
                if (path.find("Bad") != std::string::npos)
                    return vb::makeError(3343, "Unrecognized database format");
                return SourceCatalogInfo{false, {"Orders", "Order Details"}, {"My Module"}, {}};
            });
        ASSERT_TRUE(f.dlg.sourceTyped("C:\\first\\a.mdb"));
        ASSERT_TRUE(f.dlg.lstForms.select("Orders"));
        f.folders.insert("C:\\first\\Porta\\");
        f.folders.insert("D:\\second\\Porta\\");
        f.dlg.txtMDB = c.typed;
        std::string runSource;
        MainDialog::TranslateEnv e = f.env();
        e.prepare = [&](const std::string& folder) {
            runSource = f.dlg.sourceDbPath();
            return MainDialog::Prepared{&f.vbe, folder, f.dlg.sourceDbPath()};
        };
        EXPECT_EQ(f.dlg.translate(e), c.outcome);
        EXPECT_EQ(f.dlg.sourceDbPath(), c.source);
        const bool emptied = vb::Trim(c.typed).empty();
        EXPECT_EQ(opened.size(), std::string(c.typed) == "C:\\first\\a.mdb" || emptied ? 1u : 2u);
        EXPECT_EQ(f.converted, c.outcome == TranslateOutcome::Ran);
        if (c.outcome != TranslateOutcome::Ran) {
            EXPECT_EQ(f.ui.messages.back().text,
                      emptied ? "Choose the Access application to convert." : "Unrecognized database format");
            continue;
        }
        EXPECT_EQ(runSource, c.typed);
        EXPECT_EQ(f.session.settings.SourceDbPath, c.typed);
        EXPECT_EQ(f.session.FormList, (engine::SelectionList{"", "Orders"}));
        // The output folder proposed for the first source follows the second.
        EXPECT_EQ(f.session.options.OutputFolder, MainDialog::proposedOutputFolder(c.typed) + "\\");
    }
}

// Two applications in one folder: the second is proposed a folder of its own, named after it,
// when "Porta" beside it holds the first one's project; its own earlier project keeps "Porta".
// A proposal follows the source typed next while the output folder still holds it.
TEST(MainDialog, ASecondApplicationInTheFolderIsProposedItsOwnOutputFolder) {
    Fixture f;
    f.dlg.load(false);
    f.dlg.setSourceOpener([](const std::string&, const SecurityInfo&) -> vb::Result<SourceCatalogInfo> {
        return SourceCatalogInfo{false, {"Orders"}, {}, {}};
    });
    std::map<std::string, std::string> projects{{"C:\\apps\\Porta", "First.vbp"}};
    f.dlg.setOtherProjectCheck([&](const std::string& folder, const std::string& project) {
        auto p = projects.find(folder);
        return p != projects.end() && p->second != project;
    });
    ASSERT_TRUE(f.dlg.chooseSource("C:\\apps\\First"));
    EXPECT_EQ(f.dlg.txtPath, "C:\\apps\\Porta");
    ASSERT_TRUE(f.dlg.chooseSource("C:\\apps\\Second"));
    EXPECT_EQ(f.dlg.txtPath, "C:\\apps\\Porta_Second");
    ASSERT_TRUE(f.dlg.sourceTyped("C:\\apps\\First"));
    EXPECT_EQ(f.dlg.txtPath, "C:\\apps\\Porta");
    ASSERT_TRUE(f.dlg.sourceTyped("C:\\apps\\Second"));
    EXPECT_EQ(f.dlg.txtPath, "C:\\apps\\Porta_Second");
    // A folder the user typed stays.
    f.dlg.txtPath = "C:\\mine";
    ASSERT_TRUE(f.dlg.sourceTyped("C:\\apps\\First"));
    EXPECT_EQ(f.dlg.txtPath, "C:\\mine");
}
