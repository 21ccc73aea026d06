// The window that stands in for the VB6 environment: an "Add-Ins" menu made from the
// environment's "Add-Ins" command bar (with the add-in manager's Load and Unload), the projects
// and their components as runs add them, and the code of the component chosen. It hosts the
// add-in class and, through it, the main dialog.
//
//     addin::qt::GuiHost host({.addinHome = home});
//     host.window().show();
//     host.connect(addin::ConnectMode::Startup);   // "Portavex" on the Add-Ins menu
//     return QApplication::exec();
#pragma once

#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "addin/Connect.h"

class QMenu;
class QPlainTextEdit;
class QSplitter;
class QTreeWidget;

namespace platform::ide {
class FileStore;
class VBInstance;
}  // namespace platform::ide
namespace platform::registry {
class Registry;
}

namespace addin::qt {

class MainDialogWidget;
class UpdateCheckRunner;

class HostWindow : public QMainWindow {
public:
    explicit HostWindow(QWidget* parent = nullptr);
    // Shows the projects of an environment (refreshed on every call); `hostName` turns a
    // project's Windows path into the host's.
    void showEnvironment(const platform::ide::VBInstance* vbe,
                         std::function<std::string(const std::string&)> hostName = {});
    QMenu* addinsMenu;
    QTreeWidget* projectExplorer;
    QPlainTextEdit* codeWindow;
    // The project pane beside the code window.
    QSplitter* split() { return split_; }

private:
    const platform::ide::VBInstance* shown_ = nullptr;
    QSplitter* split_ = nullptr;
};

struct GuiOptions {
    std::filesystem::path addinHome;  // empty: the default add-in folder
    std::string codePage = "WINDOWS-1252";
    // Named by the user (`--codepage`): it wins over the dialog's saved code-page setting.
    bool codePageGiven = false;
};

class GuiHost {
public:
    explicit GuiHost(GuiOptions options);
    ~GuiHost();

    // The add-in's registration, then the connection in the given mode.
    void connect(ConnectMode mode);
    void disconnect();
    bool connected() const { return connected_; }

    HostWindow& window() { return *window_; }
    platform::ide::VBInstance& environment() { return *vbe_; }
    platform::registry::Registry& registry() { return *registry_; }
    const std::filesystem::path& addinHome() const { return options_.addinHome; }
    Connect& addin() { return *connect_; }
    // The main dialog; null until the add-in first shows it.
    MainDialogWidget* dialog() { return dialog_.get(); }
    // Clicks "Portavex" on the Add-Ins menu; false when the menu has no such entry.
    bool clickAddinCommand();
    // The update check of Help > Check for Updates; null before the first.
    UpdateCheckRunner* updateCheck() { return updates_.get(); }

private:
    void rebuildAddinsMenu();
    void showDialog();

    GuiOptions options_;
    std::unique_ptr<platform::registry::Registry> registry_;
    std::unique_ptr<platform::ide::FileStore> files_;
    std::shared_ptr<platform::ide::VBInstance> vbe_;
    std::shared_ptr<platform::ide::VBInstance> lastRun_;
    std::unique_ptr<HostWindow> window_;
    std::unique_ptr<Connect> connect_;
    std::unique_ptr<MainDialogWidget> dialog_;
    std::unique_ptr<UpdateCheckRunner> updates_;  // goes before the dialog whose UI it uses
    bool connected_ = false;
};

// `portavex gui` (the program portavex-gui): the window, the add-in connected at start-up. The
// options follow argv[0]. Returns the exit status.
int RunGui(int argc, char** argv);

}  // namespace addin::qt
