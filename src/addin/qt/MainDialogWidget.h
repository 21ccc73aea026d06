// frmPorta1 in Qt: three pages on a tab strip, the menus, and the widgets bound to the headless
// dialog model. Every rule is the model's: a widget event calls the model's handler and the
// widgets are then refreshed from the model. After a run a fourth page, "Result", shows what
// the command line prints, with buttons that open the output folder and the analysis pages; the
// dialog stays open (the session close, with its question about the settings, comes when the
// user closes it). The dialog can be resized: the object lists grow with it.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "addin/MainDialog.h"
#include "run/OutputFolder.h"
#include "run/Session.h"
#include "vb/Diagnostics.h"

class QAction;
class QPlainTextEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform::ide {
class VBInstance;
}
namespace platform::registry {
class Registry;
}
namespace run {
class RunAssembly;
}

namespace addin::qt {

class QtHostUi;

class MainDialogWidget : public QWidget {
public:
    struct Env {
        platform::registry::Registry* registry = nullptr;
        std::filesystem::path addinHome;
        // The code page the window starts with; `codePageGiven` when the user named it on the
        // command line (then it wins over the saved setting).
        std::string codePage = "WINDOWS-1252";
        bool codePageGiven = false;
        // The session close's last step (the add-in's CloseConnection).
        std::function<void()> closeConnection;
        // A run's environment, after the run (the host window shows its projects).
        std::function<void(std::shared_ptr<platform::ide::VBInstance>)> ranInto;
        std::function<void()> checkForUpdates;  // Help > Check for Updates
    };
    explicit MainDialogWidget(Env env, QWidget* parent = nullptr);
    ~MainDialogWidget() override;

    // The load (start-up work anew on every load); false when the installation check failed.
    bool loadDialog();
    // Unload from code: no session close.
    void unloadDialog();
    bool loaded() const { return loaded_; }
    // The Translate command (button, menu, F3).
    void startTranslation();
    // Exit and the close box.
    void closeSession();

    MainDialog& model() { return *model_; }
    QtHostUi& ui() { return *ui_; }
    bool busy() const { return busy_; }
    const run::ConversionSession* lastSession() const { return session_.get(); }
    // The code page the next run reads and writes the application in (an iconv name).
    const std::string& codePage() const { return codePage_; }

    // Picks a source: an export folder (`folder`) or an .mdb/.adp file; empty when cancelled.
    // Shows a file dialog unless replaced (tests).
    std::function<QString(bool folder)> pickSource;
    // Opens a folder or a page with the desktop's opener unless replaced (tests); false when it
    // could not (the dialog then says so, with the path).
    std::function<bool(const QString& path)> openPath;
    // The host's path of a Windows path in the last run's output folder (UTF-8); others as
    // they are.
    std::string hostName(const std::string& windowsPath) const;
    // The result page's text, one line each (empty before the first run).
    const std::vector<std::string>& resultLines() const { return resultLines_; }

    // Widgets by their design names (also their object names).
    QTabWidget* tsMain;
    QLineEdit *txtMDB, *txtPath, *txtMDW, *txtUser, *txtPassword, *txtADOConnect;
    QListWidget *lstForms, *lstModules, *lstReports, *lstListboxType, *lstComboBoxType;
    QPushButton *cmdOpen, *cmdOpenMDW, *cmdTranslate, *cmdSelForms, *cmdSelMods, *cmdSelRpts;
    QCheckBox *chkDTPicker, *chkSSOption, *chkMDI, *chkStandardVB, *chkRelativePaths, *chkCreateProject,
        *chkConvertMacros, *chkSecurity;
    QRadioButton *optListboxModeBound, *optListboxModeUnbound, *optCBOModeBound, *optCBOModeUnbound,
        *optDataAccessDAO, *optDataAccessADO;
    QGroupBox *grpoptListboxMode, *Frame5, *grpDataAccess;
    // The application's code page (page 1), a setting of the window: choosing another reads the
    // source's object names anew in it.
    QComboBox* cboCodePage;
    QMenuBar* menuBar;
    QMenu *mnu1, *mnu2;
    QAction* mnuMain[8];
    QAction *mnuHelpTopics, *mnuWhatsThis, *mnuCheckUpdates, *mnuAbout;
    // cmdOpen's two entries: an export folder, an .mdb/.adp file.
    QAction *actOpenFolder, *actOpenDatabase;
    // The result page.
    QWidget* grpResult;
    QPlainTextEdit* txtResult;
    QPushButton *cmdOpenOutput, *cmdOpenAnalysis;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPage1(QWidget* page);
    void buildPage2(QWidget* page);
    void buildPage3(QWidget* page);
    void buildMenus();
    void buildResultPage();
    void showResult();
    void openResultPath(const QString& path);
    void layoutPage1();
    void pickAndOpen(bool folder);
    void loadCaptions();
    void refresh();
    void readLists();
    void setBusy(bool on);
    void openTyped();
    // Makes `iconvName` the window's code page: the texts of the dialog are kept as shown, the
    // source is read anew.
    void applyCodePage(const std::string& iconvName);
    void fillCodePages();
    MainDialog::Prepared prepareRun(const std::string& outputFolder);
    void convert();
    vb::Result<SourceCatalogInfo> openCatalog(const std::string& path);

    Env env_;
    std::unique_ptr<QtHostUi> ui_;
    std::unique_ptr<MainDialog> model_;
    std::unique_ptr<run::ConversionSession> session_;
    std::unique_ptr<run::RunAssembly> assembly_;
    std::unique_ptr<vb::CollectingSink> sink_ = std::make_unique<vb::CollectingSink>();
    bool refreshing_ = false;
    bool loaded_ = false;
    bool busy_ = false;
    bool closePending_ = false;
    bool closingFromCode_ = false;
    std::string codePage_;
    // The user chose the code page (in the dialog, or on the command line): text it lacks is
    // written as "?" rather than the run refused.
    bool codePageChosen_ = false;
    // The result of the last run.
    std::vector<std::string> resultLines_;
    std::filesystem::path resultFolder_;
    run::MadeFolders madeFolders_;  // made by the command under way; removed when it ends unrun
    std::string resultFolderWin_;   // the same folder as the run named it
    std::string consent_;           // the answer to the question whether to replace, for the log
    std::vector<std::filesystem::path> resultPages_;
    // Page 1's widgets at the design size, moved and grown from there when the dialog grows.
    QWidget* page1_ = nullptr;
    QSize page1Base_;
    std::map<QWidget*, QRect> base_;
};

}  // namespace addin::qt
