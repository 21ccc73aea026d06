// The Qt window driven through Qt Test on the offscreen platform: the add-in's connect modes,
// the Add-Ins menu, the main dialog bound to its model, a conversion of the sample application
// with its progress and report-selection dialogs, and the saved settings.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>

#include "addin/Connect.h"
#include "addin/qt/Dialogs.h"
#include "addin/qt/HostWindow.h"
#include "addin/qt/MainDialogWidget.h"
#include "addin/qt/QtHostUi.h"
#include "addin/qt/UpdateCheckRunner.h"
#include "platform/dao/SqliteDatabase.h"
#include "platform/ide/Vbe.h"
#include "platform/registry/Registry.h"

using namespace addin;
using namespace addin::qt;
using platform::registry::kCurrentUser;
using platform::registry::kLocalMachine;
namespace stdfs = std::filesystem;

namespace {

QApplication& app() {
    static int argc = 1;
    static char name[] = "test_addin_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

stdfs::path freshFolder(const std::string& name) {
    stdfs::path p = stdfs::temp_directory_path() / ("pv_gui_" + std::to_string(::getpid())) / name;
    stdfs::remove_all(p);
    stdfs::create_directories(p);
    return p;
}

// Every message box gets its default answer; the texts are kept.
void autoAnswer(MainDialogWidget* d) {
    d->ui().answerer = [](const platform::ui::MessageBox& b) -> std::optional<platform::ui::MsgAnswer> {
        return b.defaultAnswer;
    };
}

// Buttons take clicks on their box and caption, at the left of their widget.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

void clickRow(QListWidget* list, int row) {
    QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

TEST(Gui, ConnectModes) {
    app();
    struct Case {
        ConnectMode mode;
        const char* displayOnConnect;
        bool button;
        bool dialogShown;
    };
    for (const Case& c :
         {Case{ConnectMode::AfterStartup, "", true, false}, Case{ConnectMode::AfterStartup, "1", true, true},
          Case{ConnectMode::AfterStartup, "0", true, false}, Case{ConnectMode::Startup, "1", true, false},
          Case{ConnectMode::External, "", false, true}, Case{ConnectMode::CommandLine, "1", true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SCOPED_TRACE(c.displayOnConnect);
        GuiHost host({freshFolder("connect"), "WINDOWS-1252"});
        if (*c.displayOnConnect) host.environment().saveSetting("DisplayOnConnect", c.displayOnConnect);
        host.connect(c.mode);
        EXPECT_EQ(host.environment().commandBar("Add-Ins").buttons.size(), c.button ? 1u : 0u);
        EXPECT_EQ(host.dialog() && host.dialog()->isVisible(), c.dialogShown);
        EXPECT_EQ(host.addin().FormDisplayed, c.dialogShown);
        // The registration for the environment is in the registry store.
        std::string v;
        EXPECT_TRUE(
            host.registry().GetRegValue(kCurrentUser, kAddinRegistrationKey, "FriendlyName", v, true));
        EXPECT_EQ(v, "Portavex 4.7 for VB 6");
        EXPECT_TRUE(
            host.registry().GetRegValue(kCurrentUser, kAddinRegistrationKey, "LoadBehavior", v, true));
        EXPECT_EQ(v, "5");
        if (c.button) {
            // "Portavex" on the Add-Ins menu shows the one dialog.
            ASSERT_TRUE(host.clickAddinCommand());
            ASSERT_TRUE(host.dialog());
            MainDialogWidget* first = host.dialog();
            EXPECT_TRUE(first->isVisible());
            ASSERT_TRUE(host.clickAddinCommand());
            EXPECT_EQ(host.dialog(), first);
        }
        host.disconnect();
        EXPECT_TRUE(host.environment().commandBar("Add-Ins").buttons.empty());
        EXPECT_FALSE(host.dialog());
        EXPECT_FALSE(host.clickAddinCommand());
    }
}

TEST(Gui, OptionRulesAsClicks) {
    app();
    GuiHost host({freshFolder("rules"), "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    d->tsMain->setCurrentIndex(1);
    EXPECT_EQ(d->lstListboxType->currentRow(), 4);   // a first start: Microsoft ListView
    EXPECT_EQ(d->lstComboBoxType->currentRow(), 3);  // Microsoft Forms 2.0
    EXPECT_FALSE(d->model().SettingsChanged);
    // Both type lists show every entry, one below the other.
    for (QListWidget* l : {d->lstListboxType, d->lstComboBoxType})
        EXPECT_LE(l->visualItemRect(l->item(l->count() - 1)).bottom(), l->viewport()->height())
            << l->objectName().toStdString();
    EXPECT_LE(d->lstListboxType->geometry().bottom(), d->lstComboBoxType->geometry().top());
    // The menus have the dialog's font size.
    EXPECT_EQ(d->mnu1->font().pointSize(), d->font().pointSize());

    // Each row: the click, then the states the widgets show.
    struct Row {
        const char* what;
        std::function<void()> click;
        bool listBound, listModeEnabled, ssOption, dataAccessEnabled, ado;
        std::size_t messages;
    };
    const std::vector<Row> rows = {
        {"Listora: unbound, mode frame off", [&] { clickRow(d->lstListboxType, 3); }, false, false, false,
         true, true, 0},
        {"ListView: frame back, mode kept", [&] { clickRow(d->lstListboxType, 4); }, false, true, false, true,
         true, 0},
        {"bound", [&] { click(d->optListboxModeBound); }, true, true, false, true, true, 0},
        {"Sheridan 2.0 while bound: option sets, DAO, warning", [&] { clickRow(d->lstListboxType, 1); }, true,
         true, true, false, false, 1},
        {"Sheridan 3.0 combo: data access back on, DAO kept", [&] { clickRow(d->lstComboBoxType, 2); }, true,
         true, true, true, false, 2},
        {"GreenTree combo: DAO, warning", [&] { clickRow(d->lstComboBoxType, 0); }, true, true, true, false,
         false, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.click();
        EXPECT_EQ(d->optListboxModeBound->isChecked(), r.listBound);
        EXPECT_EQ(d->grpoptListboxMode->isEnabled(), r.listModeEnabled);
        EXPECT_EQ(d->chkSSOption->isChecked(), r.ssOption);
        EXPECT_EQ(d->grpDataAccess->isEnabled(), r.dataAccessEnabled);
        EXPECT_EQ(d->optDataAccessADO->isChecked(), r.ado);
        EXPECT_EQ(d->ui().messages.size(), r.messages);
    }
    EXPECT_NE(d->ui().messages[0].text.find("Sheridan Data Widget"), std::string::npos);
    EXPECT_TRUE(d->model().SettingsChanged);

    // Security page: checking the box warns with help context 302; naming a workgroup file
    // clears it through its Click rule; the password is masked.
    d->tsMain->setCurrentIndex(2);
    d->chkSecurity->setChecked(false);
    click(d->chkSecurity);
    EXPECT_TRUE(d->chkSecurity->isChecked());
    EXPECT_EQ(d->ui().messages.back().helpContext, 302);
    d->txtMDW->setText("C:\\Data\\System.mdw");
    EXPECT_FALSE(d->chkSecurity->isChecked());
    EXPECT_EQ(d->txtPassword->echoMode(), QLineEdit::Password);
    // What's This carries the help text of the control's context; the help page has its title.
    EXPECT_FALSE(d->txtMDW->whatsThis().isEmpty());
    d->ui().help()->showTopic(19);
    EXPECT_TRUE(d->ui().help()->browser->toPlainText().contains("Location of Access MDW"));
    d->ui().help()->close();

    // Ctrl+X cuts in a text box with the focus; elsewhere it is Exit.
    QApplication::setActiveWindow(d);
    d->txtUser->setFocus();
    d->txtUser->selectAll();
    QTest::keyClick(d->txtUser, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(d->txtUser->text(), "");
    EXPECT_TRUE(d->isVisible());
    d->tsMain->setCurrentIndex(1);
    d->lstListboxType->setFocus();
    QTest::keyClick(d->lstListboxType, Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(host.addin().FormDisplayed);
}

TEST(Gui, ClosingTheProgressDialogStopsTheRun) {
    app();
    ProgressDialog p;
    std::atomic<bool> cancel{false};
    p.setCancelFlag(&cancel);
    p.load("Conversion Progress", "Converting...", 10);
    p.show();
    QTest::keyClick(&p, Qt::Key_Escape);
    EXPECT_TRUE(cancel.load());
    EXPECT_TRUE(p.isVisible());  // it stays up until the run has stopped
    cancel = false;
    p.close();
    EXPECT_TRUE(cancel.load());
    using std::chrono::milliseconds;
    for (auto [ms, line] : {std::pair{59600, "Time Elapsed: 1 minute 0 seconds"},
                            std::pair{400, "Time Elapsed: 0 minutes 0 seconds"},
                            std::pair{119000, "Time Elapsed: 1 minute 59 seconds"},
                            std::pair{721000, "Time Elapsed: 12 minutes 1 seconds"}})
        EXPECT_EQ(ProgressDialog::elapsedLine(milliseconds(ms)).toStdString(), line);
}

TEST(Gui, ConvertTheSampleWithProgressAndReportSelection) {
    app();
    stdfs::path home = freshFolder("home");
    stdfs::path out = freshFolder("out") / "deeper" / "Porta";  // created with its parents
    GuiHost host({home, "WINDOWS-1252"});
    host.window().show();  // the environment's panes at their size
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    EXPECT_EQ(d->mnuMain[4]->text(), "(no files)");
    EXPECT_FALSE(d->mnuMain[4]->isEnabled());
    // Help > Check for Updates without an address: the message says so, and the dialog is
    // usable again.
    unsetenv("PORTAVEX_UPDATE_URL");
    d->mnuCheckUpdates->trigger();
    ASSERT_EQ(d->ui().messages.size(), 1u);
    EXPECT_EQ(d->ui().messages[0].text,
              "No update address is configured (PORTAVEX_UPDATE_URL or the UpdateURL registry value)");
    EXPECT_TRUE(d->cmdTranslate->isEnabled());
    d->ui().messages.clear();

    // Choosing the sample fills the lists and proposes the output folder and connect string.
    d->txtMDB->setFocus();
    QTest::keyClicks(d->txtMDB, QString::fromStdString(std::string(PV_SOURCE_DIR) + "/examples"));
    QTest::keyClick(d->txtMDB, Qt::Key_Return);
    ASSERT_GT(d->lstForms->count(), 0);
    EXPECT_GT(d->lstReports->count(), 0);
    // The database the converted project opens is the run's examples.mdb, as on the command line.
    EXPECT_TRUE(d->txtADOConnect->text().endsWith("Data Source=examples.mdb"))
        << d->txtADOConnect->text().toStdString();

    d->txtPath->clear();
    QTest::keyClicks(d->txtPath, QString::fromStdString(out.string()));
    QTest::mouseClick(d->cmdSelForms, Qt::LeftButton);
    QTest::mouseClick(d->cmdSelRpts, Qt::LeftButton);
    QTest::mouseClick(d->cmdSelMods, Qt::LeftButton);
    EXPECT_TRUE(d->model().lstForms.selected[0]);

    // At the end of the run the report-selection dialog lists the analysis reports.
    int progressMax = -1, progressValue = -1;
    QStringList offered;
    bool guardedWhileRunning = false;
    std::function<void()> answerReports = [&] {
        ReportsDialog* r = d->ui().reports();
        if (!r->isVisible()) {
            QTimer::singleShot(20, answerReports);
            return;
        }
        for (int i = 0; i < r->lstReports->count(); ++i) offered << r->lstReports->item(i)->text();
        guardedWhileRunning = !d->cmdTranslate->isEnabled() && !d->cmdOpen->isEnabled();
        if (ProgressDialog* p = d->ui().progress()) {
            progressMax = p->prog1->maximum();
            progressValue = p->prog1->value();
        }
        // Select All, then Enter: OK, though Select All has the focus.
        r->cmdSelForms->setFocus();
        QTest::mouseClick(r->cmdSelForms, Qt::LeftButton);
        QTest::keyClick(r->cmdSelForms, Qt::Key_Return);
    };
    QTimer::singleShot(20, answerReports);
    QApplication::setActiveWindow(d);
    QTest::keyClick(d->lstForms, Qt::Key_F3);  // Start Translation
    ASSERT_FALSE(d->ui().messages.empty());
    EXPECT_EQ(d->ui().messages[0].text,
              "The folder " + out.string() + " does not exist.  Do you want to create it?");

    EXPECT_FALSE(offered.isEmpty());
    EXPECT_TRUE(guardedWhileRunning);
    EXPECT_GT(progressMax, 0);
    EXPECT_EQ(progressValue, progressMax);
    EXPECT_TRUE(d->ui().progress()->lblTime->text().startsWith("Time Elapsed:"));
    EXPECT_TRUE(stdfs::exists(out / "examples.vbp"));
    EXPECT_TRUE(stdfs::exists(out / "analysis"));
    EXPECT_FALSE(d->ui().reports()->bCancel);
    // The dialog stays with the result: what the command line prints, with the output folder
    // and the analysis pages a click away. The environment shows the project with its
    // components and their code.
    EXPECT_TRUE(d->isVisible());
    ASSERT_EQ(d->tsMain->currentWidget(), d->grpResult);
    const QString result = d->txtResult->toPlainText();
    EXPECT_TRUE(result.startsWith(QString::fromStdString("Converted examples into " + out.string())))
        << result.toStdString();
    for (const char* part : {"  project:  examples.vbp", "examples_CF.vbp must be compiled in VB6",
                             "  analysis: ", "portavex.log"})
        EXPECT_TRUE(result.contains(part)) << part << "\n" << result.toStdString();
    EXPECT_FALSE(result.contains("C:\\")) << result.toStdString();
    QStringList opened;
    d->openPath = [&](const QString& path) {
        opened << path;
        return true;
    };
    click(d->cmdOpenOutput);
    click(d->cmdOpenAnalysis);
    ASSERT_EQ(opened.size(), 2);
    // When the desktop cannot open it, the path is shown to open by hand.
    d->ui().messages.clear();
    d->openPath = [](const QString&) { return false; };
    click(d->cmdOpenOutput);
    ASSERT_EQ(d->ui().messages.size(), 1u);
    EXPECT_NE(d->ui().messages[0].text.find("Cannot open " + out.string()), std::string::npos)
        << d->ui().messages[0].text;
    d->ui().messages.clear();
    EXPECT_EQ(opened[0].toStdString(), out.string());
    EXPECT_TRUE(opened[1].startsWith(QString::fromStdString((out / "analysis").string())))
        << opened[1].toStdString();
    // The log says which run it describes.
    std::ifstream logFile(out / "portavex.log");
    std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.rfind("Portavex ", 0), 0u) << log;
    EXPECT_NE(log.find("\noptions: list boxes Microsoft ListView unbound"), std::string::npos) << log;
    // The report selection showed the reports' titles.
    EXPECT_TRUE(offered.contains("Module statistics")) << offered.join(", ").toStdString();
    auto* tree = host.window().projectExplorer;
    // Beside it, the user-control project of the sample's continuous subform.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "examples");
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "examples_CF");
    EXPECT_EQ(tree->topLevelItem(0)->text(1), "Project");
    EXPECT_EQ(tree->topLevelItem(0)->text(2).toStdString(),
              (out / "examples.vbp").string());  // the host's path
    ASSERT_GT(tree->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(2), "MacroCode.bas");
    // Every name and type fits its column, and both columns are in view in the pane.
    const QFontMetrics fm = tree->fontMetrics();
    for (int p = 0; p < tree->topLevelItemCount(); ++p)
        for (int c = 0; c < tree->topLevelItem(p)->childCount(); ++c) {
            const QTreeWidgetItem* item = tree->topLevelItem(p)->child(c);
            EXPECT_GE(tree->columnWidth(1), fm.horizontalAdvance(item->text(1)))
                << item->text(1).toStdString();
            EXPECT_GE(tree->columnWidth(0), tree->indentation() + fm.horizontalAdvance(item->text(0)))
                << item->text(0).toStdString();
        }
    EXPECT_LE(tree->columnWidth(0) + tree->columnWidth(1), tree->viewport()->width());
    tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    EXPECT_FALSE(host.window().codeWindow->toPlainText().isEmpty());

    // Exit closes the session; the next click loads the dialog anew: the database is the first
    // recent entry.
    d->mnuMain[2]->trigger();
    EXPECT_FALSE(d->isVisible());
    EXPECT_FALSE(host.addin().FormDisplayed);
    ASSERT_TRUE(host.clickAddinCommand());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->mnuMain[4]->text().toStdString(), "&1 " + std::string(PV_SOURCE_DIR) + "/examples");
    EXPECT_TRUE(d->mnuMain[4]->isEnabled());
    EXPECT_FALSE(d->mnuMain[5]->isVisible());
}

// The times of every file below `folder`: what a run that wrote nothing leaves as it was.
static std::map<std::string, stdfs::file_time_type> filesBelow(const stdfs::path& folder) {
    std::map<std::string, stdfs::file_time_type> files;
    for (const auto& e : stdfs::recursive_directory_iterator(folder))
        files[e.path().string()] = stdfs::last_write_time(e.path());
    return files;
}

// A user's first steps: the export folder picked (a copy of the sample in ".../Shop/Source"),
// the output folder proposed, a run named after the database, and a second run into the same
// folder that asks before replacing anything: No writes nothing, Yes replaces.
TEST(Gui, PickAnExportFolderAndAskBeforeReplacing) {
    app();
    stdfs::path shop = freshFolder("pick") / "Shop";
    stdfs::create_directories(shop);
    stdfs::copy(stdfs::path(PV_SOURCE_DIR) / "examples", shop / "Source", stdfs::copy_options::recursive);
    GuiHost host({freshFolder("pick-home"), "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    std::vector<platform::ui::MsgAnswer> answers;  // what the next questions are answered
    d->ui().answerer = [&](const platform::ui::MessageBox& b) -> std::optional<platform::ui::MsgAnswer> {
        if (b.buttons == platform::ui::MsgButtons::YesNo && !answers.empty()) {
            auto a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        return b.defaultAnswer;
    };
    std::function<void()> acceptReports = [&] {
        ReportsDialog* r = d->ui().reports();
        if (r->isVisible())
            QTest::mouseClick(r->cmdOK, Qt::LeftButton);
        else
            QTimer::singleShot(20, acceptReports);
    };

    // "..." offers the export folder.
    bool askedForFolder = false;
    d->pickSource = [&](bool folder) {
        askedForFolder = folder;
        return QString::fromStdString((shop / "Source").string());
    };
    d->actOpenFolder->trigger();
    EXPECT_TRUE(askedForFolder);
    EXPECT_EQ(d->txtMDB->text().toStdString(), (shop / "Source").string());
    EXPECT_EQ(d->txtPath->text().toStdString(), (shop / "Porta").string());
    ASSERT_GT(d->lstForms->count(), 0);
    QTest::mouseClick(d->cmdSelForms, Qt::LeftButton);

    answers = {platform::ui::MsgAnswer::Yes};  // create the output folder
    QTimer::singleShot(20, acceptReports);
    d->startTranslation();
    EXPECT_TRUE(stdfs::exists(shop / "Porta" / "Shop.vbp"));  // named after the database
    EXPECT_FALSE(stdfs::exists(shop / "Porta" / "Source.vbp"));

    // A hand edit, then a second run into the same folder: the question, No the default.
    std::ofstream(shop / "Porta" / "frmCustomers.frm", std::ios::app) << "' my edit\r\n";
    auto before = filesBelow(shop / "Porta");
    d->ui().messages.clear();
    d->tsMain->setCurrentIndex(0);
    d->startTranslation();
    ASSERT_FALSE(d->ui().messages.empty());
    const auto& q = d->ui().messages.back();
    EXPECT_TRUE(q.text.find("files of an earlier conversion in " + (shop / "Porta").string() +
                            " would be replaced. Replace them?") != std::string::npos)
        << q.text;
    EXPECT_EQ(q.defaultAnswer, platform::ui::MsgAnswer::No);
    EXPECT_EQ(filesBelow(shop / "Porta"), before);  // nothing written, not even the log
    EXPECT_NE(d->tsMain->currentWidget(), d->grpResult);

    answers = {platform::ui::MsgAnswer::Yes};
    QTimer::singleShot(20, acceptReports);
    d->startTranslation();
    EXPECT_EQ(d->tsMain->currentWidget(), d->grpResult);
    std::ifstream in(shop / "Porta" / "frmCustomers.frm");
    std::string frm((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(frm.find("' my edit"), std::string::npos);
}

// A start refused before anything is written (text the code page lacks) leaves no folder the
// command made: neither the output folder nor the parents made for it.
TEST(Gui, ARefusedStartLeavesNoFolderItMade) {
    app();
    stdfs::path base = freshFolder("refused");
    stdfs::copy(stdfs::path(PV_SOURCE_DIR) / "examples", base / "Source", stdfs::copy_options::recursive);
    std::ofstream(base / "Source" / "modules" / "basRu.bas", std::ios::binary)
        << "Attribute VB_Name = \"basRu\"\r\nPublic Const Hello = "
           "\"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\"\r\n";
    GuiHost host({base / "home", "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);  // Yes to "create it?"
    d->txtMDB->setFocus();
    QTest::keyClicks(d->txtMDB, QString::fromStdString((base / "Source").string()));
    QTest::keyClick(d->txtMDB, Qt::Key_Return);
    ASSERT_GT(d->lstForms->count(), 0);
    d->txtPath->clear();
    QTest::keyClicks(d->txtPath, QString::fromStdString((base / "new" / "Porta").string()));
    QTest::mouseClick(d->cmdSelMods, Qt::LeftButton);
    d->ui().messages.clear();
    d->startTranslation();
    ASSERT_FALSE(d->ui().messages.empty());
    EXPECT_TRUE(d->ui().messages.back().text.find("not in code page 1252") != std::string::npos)
        << d->ui().messages.back().text;
    EXPECT_FALSE(stdfs::exists(base / "new")) << "a folder made for the refused start is left";
    EXPECT_NE(d->tsMain->currentWidget(), d->grpResult);
}

// Without relative paths the output folder's name goes into every connect string: a ';' there is
// refused before any folder is made, as the command line refuses it.
TEST(Gui, AnOutputFolderThatWouldBreakTheConnectStringsIsRefused) {
    app();
    stdfs::path base = freshFolder("semicolon");
    stdfs::copy(stdfs::path(PV_SOURCE_DIR) / "examples", base / "Source", stdfs::copy_options::recursive);
    GuiHost host({base / "home", "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    d->txtMDB->setFocus();
    QTest::keyClicks(d->txtMDB, QString::fromStdString((base / "Source").string()));
    QTest::keyClick(d->txtMDB, Qt::Key_Return);
    ASSERT_GT(d->lstForms->count(), 0);
    d->chkRelativePaths->setChecked(false);
    d->txtPath->clear();
    QTest::keyClicks(d->txtPath, QString::fromStdString((base / "new" / "a;Password=x").string()));
    QTest::mouseClick(d->cmdSelMods, Qt::LeftButton);
    d->ui().messages.clear();
    d->startTranslation();
    ASSERT_FALSE(d->ui().messages.empty());
    EXPECT_NE(d->ui().messages.back().text.find("it holds ';'"), std::string::npos)
        << d->ui().messages.back().text;
    EXPECT_EQ(d->ui().messages.back().kind, platform::ui::MsgKind::Exclamation);
    EXPECT_FALSE(stdfs::exists(base / "new")) << "a folder made for the refused start is left";
    EXPECT_NE(d->tsMain->currentWidget(), d->grpResult);
}

// The code page is a setting of the window: the message about text the page lacks names that
// setting, not a command-line flag; choosing another page there reads the object names anew
// (the chosen objects stay chosen) and the run writes the text in it; the choice is saved with
// the other settings, and a page named with --codepage wins over the saved one.
TEST(Gui, TheCodePageIsASettingOfTheWindow) {
    app();
    stdfs::path base = freshFolder("codepage");
    stdfs::copy(stdfs::path(PV_SOURCE_DIR) / "examples", base / "Source", stdfs::copy_options::recursive);
    // "Привет" in a module whose file name is Cyrillic too (UTF-8 on the host).
    const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    std::ofstream(base / "Source" / "modules" / ("bas" + privet + ".bas"), std::ios::binary)
        << "Attribute VB_Name = \"bas" << privet << "\"\r\nPublic Const Hello = \"" << privet << "\"\r\n";
    {
        GuiHost host({base / "home", "WINDOWS-1252"});
        host.connect(ConnectMode::Startup);
        ASSERT_TRUE(host.clickAddinCommand());
        MainDialogWidget* d = host.dialog();
        autoAnswer(d);
        std::function<void()> acceptReports = [&] {
            ReportsDialog* r = d->ui().reports();
            if (r->isVisible())
                QTest::mouseClick(r->cmdOK, Qt::LeftButton);
            else
                QTimer::singleShot(20, acceptReports);
        };
        ASSERT_TRUE(d->cboCodePage);
        EXPECT_EQ(d->cboCodePage->currentData().toString(), "WINDOWS-1252");
        EXPECT_EQ(d->codePage(), "WINDOWS-1252");
        d->txtMDB->setFocus();
        QTest::keyClicks(d->txtMDB, QString::fromStdString((base / "Source").string()));
        QTest::keyClick(d->txtMDB, Qt::Key_Return);
        d->txtPath->clear();
        QTest::keyClicks(d->txtPath, QString::fromStdString((base / "Porta").string()));
        QTest::mouseClick(d->cmdSelMods, Qt::LeftButton);
        const int modules = d->lstModules->count();
        ASSERT_GT(modules, 0);
        d->ui().messages.clear();
        d->startTranslation();
        ASSERT_FALSE(d->ui().messages.empty());
        const std::string refused = d->ui().messages.back().text;
        EXPECT_NE(refused.find("the text is Cyrillic: choose 1251 under Code page on the Project page"),
                  std::string::npos)
            << refused;
        EXPECT_EQ(refused.find("--codepage"), std::string::npos) << refused;
        EXPECT_FALSE(stdfs::exists(base / "Porta" / "Shop.vbp"));

        // 1251 chosen in the dialog: the lists are read again in it, the modules stay chosen.
        const int at = d->cboCodePage->findData("WINDOWS-1251");
        ASSERT_GE(at, 0);
        EXPECT_EQ(d->cboCodePage->itemText(at), "1251 Cyrillic");
        d->cboCodePage->setCurrentIndex(at);
        emit d->cboCodePage->activated(at);
        EXPECT_EQ(d->codePage(), "WINDOWS-1251");
        EXPECT_TRUE(d->model().SettingsChanged);
        EXPECT_EQ(d->lstModules->count(), modules);
        EXPECT_EQ(d->lstModules->selectedItems().size(), modules);
        EXPECT_FALSE(
            d->lstModules->findItems(QString::fromStdString("bas" + privet), Qt::MatchExactly).isEmpty());
        EXPECT_EQ(d->txtMDB->text().toStdString(), (base / "Source").string());
        QTimer::singleShot(20, acceptReports);
        d->startTranslation();
        EXPECT_EQ(d->tsMain->currentWidget(), d->grpResult);
        // The text in cp1251, in the module's file (its host name is UTF-8).
        bool written = false;
        for (const auto& e : stdfs::directory_iterator(base / "Porta")) {
            if (e.path().extension() != ".bas") continue;
            std::ifstream in(e.path(), std::ios::binary);
            std::string bas((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            written = written || bas.find("\"\xCF\xF0\xE8\xE2\xE5\xF2\"") != std::string::npos;
        }
        EXPECT_TRUE(written);
        std::ifstream logIn(base / "Porta" / "portavex.log", std::ios::binary);
        std::string log((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("code page 1251"), std::string::npos);
        d->mnuMain[1]->trigger();  // Save Settings
        std::string saved;
        host.registry().GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "CodePage", saved, true);
        EXPECT_EQ(saved, "WINDOWS-1251");
    }
    for (const auto& [given, expected] :
         {std::pair{false, "WINDOWS-1251"}, std::pair{true, "WINDOWS-1253"}}) {
        GuiOptions options{base / "home", given ? "WINDOWS-1253" : "WINDOWS-1252", given};
        GuiHost again(options);
        again.connect(ConnectMode::Startup);
        ASSERT_TRUE(again.clickAddinCommand());
        MainDialogWidget* d = again.dialog();
        EXPECT_EQ(d->codePage(), expected);
        EXPECT_EQ(d->cboCodePage->currentData().toString().toStdString(), expected);
    }
}

// A source that is neither an export folder nor a database: the reader's reason, and both
// fields stay as typed. The dialog grows, and its lists with it.
TEST(Gui, ABadSourceKeepsTheFieldsAndTheDialogGrows) {
    app();
    stdfs::path folder = freshFolder("bad");
    std::ofstream(folder / "notes.txt") << "not a database";
    GuiHost host({freshFolder("bad-home"), "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    d->txtPath->setText("/tmp/my/output");
    d->model().txtPath = "/tmp/my/output";
    d->txtMDB->setFocus();
    QTest::keyClicks(d->txtMDB, QString::fromStdString((folder / "notes.txt").string()));
    QTest::keyClick(d->txtMDB, Qt::Key_Return);
    ASSERT_FALSE(d->ui().messages.empty());
    EXPECT_TRUE(d->ui().messages.back().text.find("neither an export folder nor an .mdb or .adp file") !=
                std::string::npos)
        << d->ui().messages.back().text;
    EXPECT_EQ(d->txtMDB->text().toStdString(), (folder / "notes.txt").string());
    EXPECT_EQ(d->txtPath->text(), "/tmp/my/output");

    EXPECT_FALSE(d->minimumSize() == d->maximumSize());
    // It opened larger than its least size: the lists show a dozen rows, within the screen.
    EXPECT_GT(d->height(), d->minimumHeight());
    EXPECT_GE(d->lstForms->height(), 12 * d->lstForms->fontMetrics().lineSpacing());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().size().expandedTo(d->size()) ==
                QGuiApplication::primaryScreen()->availableGeometry().size());
    const int listHeight = d->lstForms->height(), listWidth = d->lstReports->width();
    d->resize(d->width() + 300, d->height() + 200);
    QApplication::processEvents();
    EXPECT_GE(d->lstForms->height(), listHeight + 150);
    EXPECT_GE(d->lstReports->width(), listWidth + 80);
    EXPECT_GT(d->cmdTranslate->x() + d->cmdTranslate->width(), d->lstReports->x());
    // The code page and its label stay right of the source's frame.
    const QWidget* frame = d->findChild<QWidget*>("Frame3");
    ASSERT_TRUE(frame);
    for (const QWidget* w : {static_cast<QWidget*>(d->cboCodePage), d->findChild<QWidget*>("lblCodePage")})
        EXPECT_GE(w->mapTo(d, QPoint(0, 0)).x(), frame->mapTo(d, QPoint(frame->width(), 0)).x());

    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), "About Portavex");
}

TEST(Gui, ReportSelectionIsResetOnEveryShowAndTellsCancelFromOk) {
    app();
    ReportsDialog r;
    auto answer = [&](QPushButton* button, bool selectAll) {
        QTimer::singleShot(0, [&r, button, selectAll] {
            if (selectAll) QTest::mouseClick(r.cmdSelForms, Qt::LeftButton);
            QTest::mouseClick(button, Qt::LeftButton);
        });
    };
    r.fill({"rptA", "rptB"});
    answer(r.cmdCancel, true);
    r.exec();
    EXPECT_TRUE(r.bCancel);
    EXPECT_EQ(r.selectedNames().size(), 2u);  // Cancel after Select All keeps the selection
    r.fill({"rptC"});
    EXPECT_FALSE(r.bCancel);
    EXPECT_EQ(r.lstReports->count(), 1);
    answer(r.cmdOK, false);
    r.exec();
    EXPECT_FALSE(r.bCancel);  // OK with nothing selected
    EXPECT_TRUE(r.selectedNames().empty());
    r.fill({"rptD"});
    QTimer::singleShot(0, [&r] { QTest::keyClick(&r, Qt::Key_Escape); });
    r.exec();
    EXPECT_TRUE(r.bCancel);
}

TEST(Gui, SettingsSavedAndRestored) {
    app();
    stdfs::path home = freshFolder("settings");
    {
        GuiHost host({home, "WINDOWS-1252"});
        host.connect(ConnectMode::Startup);
        ASSERT_TRUE(host.clickAddinCommand());
        MainDialogWidget* d = host.dialog();
        autoAnswer(d);
        d->tsMain->setCurrentIndex(1);
        click(d->chkMDI);
        click(d->optCBOModeUnbound);
        d->mnuMain[1]->trigger();  // Save Settings
        std::string saved;
        host.registry().GetRegValue(kLocalMachine, "SOFTWARE\\Tessaloft\\Portavex", "ControlDefaults", saved,
                                    true);
        EXPECT_EQ(saved, "104030000111111");
        EXPECT_EQ(saved.size(), 15u);
        // Exit with a changed option asks to save (the default answer, No, saves nothing more).
        d->mnuMain[2]->trigger();
        EXPECT_EQ(d->ui().messages.back().text, "Save session settings?");
        EXPECT_FALSE(d->isVisible());
    }
    GuiHost again({home, "WINDOWS-1252"});
    again.connect(ConnectMode::Startup);
    ASSERT_TRUE(again.clickAddinCommand());
    MainDialogWidget* d = again.dialog();
    EXPECT_FALSE(d->chkMDI->isChecked());
    EXPECT_TRUE(d->optCBOModeUnbound->isChecked());
    EXPECT_FALSE(d->model().SettingsChanged);
}

TEST(Gui, TheUpdateCheckRunsBesideTheWindowAndCancelEndsIt) {
    app();
    // A silent server: the connection is accepted by the system and never answered.
    int server = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(server, 4), 0);
    socklen_t len = sizeof a;
    ::getsockname(server, reinterpret_cast<sockaddr*>(&a), &len);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/list";
    setenv("PORTAVEX_UPDATE_URL", url.c_str(), 1);

    GuiHost host({freshFolder("update"), "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    d->mnuCheckUpdates->trigger();  // returns at once
    ASSERT_TRUE(host.updateCheck());
    UpdateCheckRunner* check = host.updateCheck();
    EXPECT_TRUE(check->running());
    ASSERT_TRUE(check->progress());
    EXPECT_TRUE(check->progress()->isVisible());
    EXPECT_EQ(check->progress()->labelText().toStdString(), "Checking for updates...");
    QPushButton* cancel = nullptr;
    for (QPushButton* b : check->progress()->findChildren<QPushButton*>())
        if (b->text() == "Cancel") cancel = b;
    ASSERT_TRUE(cancel);

    // The window answers meanwhile: its events run and its widgets take input. How soon a timer
    // fires depends on the machine's load; that it fires at all while the check runs is the point,
    // so the wait is bounded generously.
    bool timerRan = false;
    QTimer::singleShot(50, [&] { timerRan = true; });
    QElapsedTimer waited;
    waited.start();
    while (!timerRan && waited.elapsed() < 30000) QTest::qWait(10);
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(check->running());
    d->txtPath->clear();
    QTest::keyClicks(d->txtPath, "typed");
    EXPECT_EQ(d->txtPath->text().toStdString(), "typed");
    // A second click while it runs starts no second check.
    d->mnuCheckUpdates->trigger();
    EXPECT_EQ(host.updateCheck(), check);

    // Cancel ends it within a second, with no message and nothing kept.
    QTest::mouseClick(cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!check->running(), 1000);
    ASSERT_TRUE(check->result());
    EXPECT_EQ(check->result()->outcome, UpdateOutcome::Cancelled);
    EXPECT_TRUE(d->ui().messages.empty());
    EXPECT_FALSE(check->progress()->isVisible());
    unsetenv("PORTAVEX_UPDATE_URL");
    ::close(server);
}

namespace {

std::string bytesOf(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a run wrote into `folder`, file by file, for comparing two runs: the log without its
// header (which names the run) and with the folder's path as "OUT", the analysis pages without
// their run line.
// `raw`: every byte as it is.
std::map<std::string, std::string> runOutput(const stdfs::path& folder, bool raw = false) {
    std::map<std::string, std::string> files;
    for (const auto& e : stdfs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        const std::string name = stdfs::relative(e.path(), folder).string();
        std::string text = bytesOf(e.path());
        if (raw) {
        } else if (name == "portavex.log") {
            // The header ends at the first blank line.
            auto end = text.find("\n\n");
            text = end == std::string::npos ? "" : text.substr(end + 2);
            for (std::size_t at; (at = text.find(folder.string())) != std::string::npos;)
                text.replace(at, folder.string().size(), "OUT");
        } else if (name.rfind("analysis/", 0) == 0) {
            auto at = text.find("<p>Conversion of ");
            if (at != std::string::npos) text.erase(at, text.find('\n', at) - at);
        }
        files[name] = text;
    }
    return files;
}

// OK on the report selection at the end of the run about to start.
void acceptReportsWhenShown(MainDialogWidget* d) {
    QTimer::singleShot(20, [d] {
        ReportsDialog* r = d->ui().reports();
        if (r->isVisible())
            QTest::mouseClick(r->cmdOK, Qt::LeftButton);
        else
            acceptReportsWhenShown(d);
    });
}

// The source typed and entered, the output folder typed, every object chosen.
void chooseEverything(MainDialogWidget* d, const std::string& source, const stdfs::path& out) {
    d->txtMDB->setFocus();
    QTest::keyClicks(d->txtMDB, QString::fromStdString(source));
    QTest::keyClick(d->txtMDB, Qt::Key_Return);
    d->txtPath->clear();
    QTest::keyClicks(d->txtPath, QString::fromStdString(out.string()));
    for (QPushButton* all : {d->cmdSelForms, d->cmdSelMods, d->cmdSelRpts})
        QTest::mouseClick(all, Qt::LeftButton);
}

}  // namespace

// The window's run of the sample writes what `portavex convert examples` writes with the same
// choices; then sportsadmin typed as the source, with the output folder left as it was, is
// refused: the folder holds the sample's project.
TEST(Gui, TheWindowConvertsAsTheCommandLineAndKeepsAnotherApplicationsProject) {
    app();
    stdfs::path base = freshFolder("same");
    stdfs::path cliOut = base / "cli" / "Porta", guiOut = base / "gui" / "Porta";
    const std::string sample = std::string(PV_SOURCE_DIR) + "/examples";
    const std::string cmd = "PORTAVEX_HOME='" + (base / "cli-home").string() +
                            "' '" PV_PORTAVEX_EXE "' convert '" + sample + "' --out '" + cliOut.string() +
                            "' --quiet";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

    GuiHost host({base / "gui-home", "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    chooseEverything(d, sample, guiOut);
    ASSERT_GT(d->lstForms->count(), 0);
    std::function<void()> allReports = [&] {
        ReportsDialog* r = d->ui().reports();
        if (!r->isVisible()) {
            QTimer::singleShot(20, allReports);
            return;
        }
        QTest::mouseClick(r->cmdSelForms, Qt::LeftButton);
        QTest::mouseClick(r->cmdOK, Qt::LeftButton);
    };
    QTimer::singleShot(20, allReports);
    d->startTranslation();
    ASSERT_EQ(d->tsMain->currentWidget(), d->grpResult);

    // The connect string names the database the project opens.
    ASSERT_TRUE(d->lastSession());
    EXPECT_EQ(d->lastSession()->settings.AdoConnectString,
              "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=examples.mdb");
    const auto cli = runOutput(cliOut), gui = runOutput(guiOut);
    std::vector<std::string> names, guiNames;
    for (const auto& [n, _] : cli) names.push_back(n);
    for (const auto& [n, _] : gui) guiNames.push_back(n);
    EXPECT_EQ(guiNames, names);
    for (const auto& [name, bytes] : cli) {
        auto g = gui.find(name);
        if (g == gui.end()) continue;
        EXPECT_TRUE(g->second == bytes) << name << " differs";
    }
    EXPECT_NE(bytesOf(guiOut / "frmCustomers.frm").find("Data Source=examples.mdb"), std::string::npos);
    // Both logs name the same options, the code page included.
    auto optionsOf = [](const stdfs::path& log) {
        const std::string text = bytesOf(log);
        const auto at = text.find("\noptions: ");
        if (at == std::string::npos) return std::string();
        const std::string line = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
        return line.substr(0, line.find("; typed: "));
    };
    EXPECT_EQ(optionsOf(guiOut / "portavex.log"), optionsOf(cliOut / "portavex.log"));
    EXPECT_NE(optionsOf(guiOut / "portavex.log").find(", code page 1252"), std::string::npos);

    // sportsadmin typed in, the output folder as it was: refused, nothing of the sample's
    // project touched, the log included.
    stdfs::path sports = stdfs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source";
    if (!stdfs::exists(sports)) return;
    const auto before = runOutput(guiOut, true);
    d->tsMain->setCurrentIndex(0);
    d->ui().messages.clear();
    d->txtMDB->clear();
    d->txtMDB->setFocus();
    QTest::keyClicks(d->txtMDB, QString::fromStdString(sports.string()));
    QTest::keyClick(d->txtMDB, Qt::Key_Return);
    EXPECT_EQ(d->txtPath->text().toStdString(), guiOut.string());
    for (QPushButton* all : {d->cmdSelForms, d->cmdSelMods, d->cmdSelRpts})
        QTest::mouseClick(all, Qt::LeftButton);
    d->startTranslation();
    ASSERT_FALSE(d->ui().messages.empty());
    EXPECT_EQ(
        d->ui().messages.back().text.rfind(guiOut.string() + " holds the project examples.vbp; converting "
                                                             "sportsadmin there would replace ",
                                           0),
        0u)
        << d->ui().messages.back().text;
    EXPECT_NE(d->tsMain->currentWidget(), d->grpResult);
    EXPECT_TRUE(runOutput(guiOut, true) == before);
}

// The host hides the dialog: it stays loaded with what was chosen, and shows again as it was.
TEST(Gui, HideFormKeepsTheDialogLoaded) {
    app();
    GuiHost host({freshFolder("hide-home"), "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    d->txtPath->setText("/tmp/kept");
    EXPECT_TRUE(host.addin().FormDisplayed);
    host.addin().HideForm();
    EXPECT_FALSE(host.addin().FormDisplayed);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(d->loaded());
    ASSERT_TRUE(host.clickAddinCommand());
    EXPECT_EQ(host.dialog(), d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(host.addin().FormDisplayed);
    EXPECT_EQ(d->txtPath->text(), "/tmp/kept");
}

// A source typed over the one the lists came from, then a start without leaving the box: F3,
// the menu's Start Translation and the button all convert the application the box shows, with
// the objects of the same names chosen, into the folder proposed for it.
TEST(Gui, EveryWayToStartConvertsTheSourceTheBoxShows) {
    app();
    struct Way {
        const char* name;
        std::function<void(MainDialogWidget*)> start;
    };
    const Way ways[] = {
        {"F3",
         [](MainDialogWidget* d) {
             QApplication::setActiveWindow(d);
             QTest::keyClick(d->txtMDB, Qt::Key_F3);
         }},
        {"menu", [](MainDialogWidget* d) { d->mnuMain[0]->trigger(); }},
        {"button", [](MainDialogWidget* d) { QTest::mouseClick(d->cmdTranslate, Qt::LeftButton); }}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const stdfs::path base = freshFolder(std::string("shown-") + way.name);
        for (const char* app : {"First", "Second"}) {
            stdfs::create_directories(base / app);
            stdfs::copy(stdfs::path(PV_SOURCE_DIR) / "examples", base / app / "Source",
                        stdfs::copy_options::recursive);
        }
        GuiHost host({base / "home", "WINDOWS-1252"});
        host.connect(ConnectMode::Startup);
        ASSERT_TRUE(host.clickAddinCommand());
        MainDialogWidget* d = host.dialog();
        autoAnswer(d);  // Yes to "create it?"
        d->txtMDB->setFocus();
        QTest::keyClicks(d->txtMDB, QString::fromStdString((base / "First" / "Source").string()));
        QTest::keyClick(d->txtMDB, Qt::Key_Return);
        ASSERT_GT(d->lstForms->count(), 0);
        clickRow(d->lstForms, 0);
        const std::string form = d->lstForms->item(0)->text().toStdString();

        d->txtMDB->setFocus();
        d->txtMDB->selectAll();
        QTest::keyClicks(d->txtMDB, QString::fromStdString((base / "Second" / "Source").string()));
        acceptReportsWhenShown(d);
        way.start(d);

        EXPECT_EQ(d->tsMain->currentWidget(), d->grpResult);
        EXPECT_EQ(d->model().sourceDbPath(), (base / "Second" / "Source").string());
        EXPECT_TRUE(stdfs::exists(base / "Second" / "Porta" / "Second.vbp"));
        EXPECT_FALSE(stdfs::exists(base / "First" / "Porta"));
        ASSERT_TRUE(d->lastSession());
        EXPECT_EQ(engine::upperBound(d->lastSession()->FormList), 1);
        EXPECT_EQ(d->lastSession()->FormList.back(), form);
        EXPECT_NE(
            bytesOf(base / "Second" / "Porta" / "portavex.log").find((base / "Second" / "Source").string()),
            std::string::npos);
    }
}

// The add-in folder is the window's only while a run uses it: after a conversion in the window,
// with the window and its dialog still open, the command line converts on the same add-in folder.
// A program that does hold the work database gets its refusal before the output folder is made.
TEST(Gui, TheCommandLineConvertsOnTheAddinFolderAfterTheWindowsRun) {
    app();
    const stdfs::path base = freshFolder("shared-home");
    const stdfs::path home = base / "home";
    const std::string sample = std::string(PV_SOURCE_DIR) + "/examples";
    GuiHost host({home, "WINDOWS-1252"});
    host.connect(ConnectMode::Startup);
    ASSERT_TRUE(host.clickAddinCommand());
    MainDialogWidget* d = host.dialog();
    autoAnswer(d);
    chooseEverything(d, sample, base / "gui");
    ASSERT_GT(d->lstForms->count(), 0);
    acceptReportsWhenShown(d);
    d->startTranslation();
    ASSERT_EQ(d->tsMain->currentWidget(), d->grpResult);
    ASSERT_TRUE(d->isVisible());

    auto convert = [&](const stdfs::path& out) {
        const std::string cmd = "PORTAVEX_HOME='" + home.string() + "' '" PV_PORTAVEX_EXE "' convert '" +
                                sample + "' --out '" + out.string() + "' --quiet 2>'" +
                                (base / "stderr.txt").string() + "'";
        const int st = std::system(cmd.c_str());
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    };
    EXPECT_EQ(convert(base / "cli"), 0) << bytesOf(base / "stderr.txt");
    EXPECT_TRUE(stdfs::exists(base / "cli" / "examples.vbp"));

    // Another program holding the work database open (as the window did until it closed).
    auto held =
        platform::dao::openSqliteDatabase("Portavex.mdb", (home / "Portavex.mdb").string(), false, {}, {});
    ASSERT_TRUE(held) << held.error().description;
    EXPECT_EQ(convert(base / "refused"), 1);
    EXPECT_NE(
        bytesOf(base / "stderr.txt")
            .find("the work database " + (home / "Portavex.mdb").string() + " is locked by another process"),
        std::string::npos)
        << bytesOf(base / "stderr.txt");
    EXPECT_FALSE(stdfs::exists(base / "refused"));
    (*held)->Close();
    // The window converts again on the same folder after the command line's run, replacing its
    // earlier conversion.
    d->ui().answerer = [](const platform::ui::MessageBox&) -> std::optional<platform::ui::MsgAnswer> {
        return platform::ui::MsgAnswer::Yes;
    };
    d->tsMain->setCurrentIndex(0);
    acceptReportsWhenShown(d);
    d->startTranslation();
    EXPECT_EQ(d->tsMain->currentWidget(), d->grpResult);
}
