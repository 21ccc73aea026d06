#include "addin/qt/HostWindow.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstring>
#include <iostream>

#include "addin/UpdateCheck.h"
#include "addin/qt/Dialogs.h"
#include "addin/qt/MainDialogWidget.h"
#include "addin/qt/QtHostUi.h"
#include "addin/qt/UpdateCheckRunner.h"
#include "platform/access/ExportReader.h"
#include "platform/fs/CodePage.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "platform/registry/Registry.h"
#include "run/AddinInstallation.h"
#include "run/CompanionDatabases.h"

namespace addin::qt {

namespace {

// Whether a Wayland compositor listens on `display` (WAYLAND_DISPLAY: a socket name under
// XDG_RUNTIME_DIR, or an absolute path), as the Wayland client library would look for it.
bool waylandReachable(const std::string& display) {
    std::string path = display;
    if (path.front() != '/') {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return false;
        path = std::string(runtime) + "/" + display;
    }
    sockaddr_un addr{};
    if (path.size() >= sizeof addr.sun_path) return false;
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

// Whether Qt has a Wayland platform plug-in to load.
bool waylandPluginPresent() {
    QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
    return !platforms.entryList({"libqwayland*"}, QDir::Files).isEmpty();
}

// Whether the X display Qt's xcb platform would open can be reached: Qt aborts when it cannot (and
// advises reinstalling), so the window asks first. libxcb is what that platform loads anyway; when
// it cannot be loaded here the question is left to Qt.
bool xDisplayReachable(const char* display) {
    void* lib = dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return true;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    auto connect = reinterpret_cast<Connect>(dlsym(lib, "xcb_connect"));
    auto hasError = reinterpret_cast<HasError>(dlsym(lib, "xcb_connection_has_error"));
    auto disconnect = reinterpret_cast<Disconnect>(dlsym(lib, "xcb_disconnect"));
    bool reachable = true;
    if (connect && hasError && disconnect) {
        // xcb_connect never returns null: a failed connection is an object in the error state.
        void* c = connect(display, nullptr);
        reachable = hasError(c) == 0;
        disconnect(c);
    }
    dlclose(lib);
    return reachable;
}

// The display Qt would open and cannot, by the name the user set; empty when it can (or the
// platform is one that needs none). Without QT_QPA_PLATFORM Qt tries Wayland first when
// WAYLAND_DISPLAY is set and its plug-in is there, then X: the window names the X display when
// one is set, else the Wayland one.
std::string unreachableDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool hasX = display && *display, hasWayland = wayland && *wayland;
    const std::string chosen = platform ? platform : "";
    if (chosen.rfind("wayland", 0) == 0) return hasWayland && !waylandReachable(wayland) ? wayland : "";
    if (!chosen.empty() && chosen.rfind("xcb", 0) != 0) return {};
    if (chosen.empty() && hasWayland && waylandReachable(wayland) && waylandPluginPresent()) return {};
    if (hasX) return xDisplayReachable(display) ? "" : display;
    return hasWayland ? wayland : "";
}
const char* typeName(platform::ide::ComponentType t) {
    using platform::ide::ComponentType;
    switch (t) {
        case ComponentType::StdModule:
            return "Module";
        case ComponentType::ClassModule:
            return "Class Module";
        case ComponentType::VBForm:
            return "Form";
        case ComponentType::VBMDIForm:
            return "MDI Form";
        case ComponentType::UserControl:
            return "User Control";
        case ComponentType::ActiveXDesigner:
            return "Designer";
        default:
            return "Component";
    }
}
}  // namespace

HostWindow::HostWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("VBInstance");
    setWindowTitle("Portavex - Visual Basic environment");
    addinsMenu = menuBar()->addMenu("&Add-Ins");
    addinsMenu->setObjectName("Add-Ins");
    auto* split = new QSplitter(this);
    projectExplorer = new QTreeWidget(split);
    projectExplorer->setObjectName("projectExplorer");
    projectExplorer->setHeaderLabels({"Project", "Type", "File"});
    // The name and type columns are as wide as their widest entry, over every row (not only the
    // rows in view); the file column takes the rest.
    projectExplorer->header()->setResizeContentsPrecision(-1);
    codeWindow = new QPlainTextEdit(split);
    codeWindow->setObjectName("codeWindow");
    codeWindow->setReadOnly(true);
    codeWindow->setLineWrapMode(QPlainTextEdit::NoWrap);
    codeWindow->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    split->setStretchFactor(1, 3);
    setCentralWidget(split);
    resize(900, 560);
    split->setSizes({340, 560});
    split_ = split;
    QObject::connect(projectExplorer, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        codeWindow->clear();
        if (!item || !shown_ || !item->parent()) return;
        int p = projectExplorer->indexOfTopLevelItem(item->parent());
        int c = item->parent()->indexOfChild(item);
        const auto& projects = shown_->projects();
        if (p < 0 || p >= static_cast<int>(projects.size())) return;
        const auto& comps = projects[static_cast<std::size_t>(p)]->components();
        if (c < 0 || c >= static_cast<int>(comps.size())) return;
        codeWindow->setPlainText(fromCodePage(comps[static_cast<std::size_t>(c)]->fileText()));
    });
}

void HostWindow::showEnvironment(const platform::ide::VBInstance* vbe,
                                 std::function<std::string(const std::string&)> hostName) {
    shown_ = vbe;
    projectExplorer->clear();
    codeWindow->clear();
    if (!vbe) return;
    auto host = [&](const std::string& winPath) {
        return hostName ? QString::fromStdString(hostName(winPath)) : fromCodePage(winPath);
    };
    for (const auto& p : vbe->projects()) {
        const QString file = host(p->FileName());
        auto* top = new QTreeWidgetItem(projectExplorer, {fromCodePage(p->Name()), "Project", file});
        top->setToolTip(2, file);
        for (const auto& c : p->components()) {
            const QString path = host(c->FileName());
            auto* item = new QTreeWidgetItem(
                top, {fromCodePage(c->Name()), typeName(c->Type()), QFileInfo(path).fileName()});
            item->setToolTip(2, path);
        }
        top->setExpanded(true);
    }
    // Name and type fit whole, and the pane shows both (up to half the window); the file column
    // takes what is left and scrolls.
    projectExplorer->resizeColumnToContents(0);
    projectExplorer->resizeColumnToContents(1);
    const int needed = projectExplorer->columnWidth(0) + projectExplorer->columnWidth(1) +
                       projectExplorer->frameWidth() * 2 + 24;
    const QList<int> sizes = split_->sizes();
    if (sizes.size() == 2 && needed > sizes[0]) {
        const int total = sizes[0] + sizes[1];
        const int left = std::min(needed, total / 2);
        split_->setSizes({left, total - left});
    }
}

// ---------------------------------------------------------------------------- GuiHost

GuiHost::GuiHost(GuiOptions options) : options_(std::move(options)) {
    if (options_.addinHome.empty()) options_.addinHome = platform::fs::FileSystem::defaultAddinHome();
    setTextCodePage(options_.codePage);
    std::error_code ec;
    std::filesystem::create_directories(options_.addinHome, ec);
    // Program start installs the add-in folder's files before the dialog loads.
    if (auto st = run::InstallAddinFiles(options_.addinHome, run::LogDbConnect(platform::fs::AddinFolder));
        !st)
        std::cerr << "portavex: cannot install the add-in files in " << options_.addinHome.string() << ": "
                  << st.error().description << "\n";
    registry_ =
        std::make_unique<platform::registry::Registry>((options_.addinHome / "registry.ini").string());
    files_ = std::make_unique<platform::ide::HostFileStore>();
    vbe_ = std::make_shared<platform::ide::VBInstance>(files_.get());
    window_ = std::make_unique<HostWindow>();
    Connect::DialogOps ops;
    ops.show = [this] { showDialog(); };
    ops.unload = [this] {
        if (dialog_) dialog_->unloadDialog();
    };
    ops.hide = [this] {
        if (dialog_) dialog_->hide();
    };
    ops.error = [this](const std::string& text) {
        QMessageBox::warning(window_.get(), "Portavex", fromCodePage(text));
    };
    connect_ = std::make_unique<Connect>(ops);
    QObject::connect(window_->addinsMenu, &QMenu::aboutToShow, window_.get(),
                     [this] { rebuildAddinsMenu(); });
    rebuildAddinsMenu();
}

GuiHost::~GuiHost() {
    updates_.reset();
    dialog_.reset();
}

void GuiHost::connect(ConnectMode mode) {
    if (connected_) return;
    RegisterAddin(*registry_);
    connected_ = true;
    connect_->OnConnection(vbe_.get(), mode);
    rebuildAddinsMenu();
}

void GuiHost::disconnect() {
    if (!connected_) return;
    connect_->OnDisconnection();
    updates_.reset();
    dialog_.reset();
    connected_ = false;
    rebuildAddinsMenu();
}

void GuiHost::showDialog() {
    if (!dialog_) {
        MainDialogWidget::Env env;
        env.registry = registry_.get();
        env.addinHome = options_.addinHome;
        env.codePage = options_.codePage;
        env.codePageGiven = options_.codePageGiven;
        env.closeConnection = [this] { connect_->CloseConnection(); };
        env.ranInto = [this](std::shared_ptr<platform::ide::VBInstance> vbe) {
            lastRun_ = std::move(vbe);
            window_->showEnvironment(
                lastRun_.get(), [this](const std::string& p) { return dialog_ ? dialog_->hostName(p) : p; });
        };
        env.checkForUpdates = [this] {
            // Off the window's thread, with a Cancel button; one check at a time.
            if (updates_ && updates_->running()) {
                if (updates_->progress()) updates_->progress()->raise();
                return;
            }
            updates_ = std::make_unique<UpdateCheckRunner>(dialog_.get(), dialog_->ui());
            UpdateEnv u;
            u.registry = registry_.get();
            u.addinFolder = options_.addinHome;
            TimeoutsFromEnvironment(u);
            updates_->start(u);
        };
        dialog_ = std::make_unique<MainDialogWidget>(env);
    }
    if (!dialog_->loaded() && !dialog_->loadDialog()) {
        connect_->CloseConnection();
        return;
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void GuiHost::rebuildAddinsMenu() {
    QMenu* m = window_->addinsMenu;
    m->clear();
    QMenu* manager = m->addMenu("Add-In &Manager");
    QAction* load = manager->addAction("&Load Portavex");
    load->setObjectName("loadAddin");
    load->setEnabled(!connected_);
    QObject::connect(load, &QAction::triggered, window_.get(),
                     [this] { connect(ConnectMode::AfterStartup); });
    QAction* unload = manager->addAction("&Unload Portavex");
    unload->setObjectName("unloadAddin");
    unload->setEnabled(connected_);
    QObject::connect(unload, &QAction::triggered, window_.get(), [this] { disconnect(); });
    m->addSeparator();
    for (const auto& b : vbe_->commandBar("Add-Ins").buttons) {
        QAction* a = m->addAction(fromCodePage(b->caption));
        a->setObjectName(fromCodePage(b->caption));
        std::weak_ptr<platform::ide::CommandBarButton> weak = b;
        QObject::connect(a, &QAction::triggered, window_.get(), [weak] {
            if (auto button = weak.lock())
                if (button->onClick) button->onClick();
        });
    }
}

bool GuiHost::clickAddinCommand() {
    rebuildAddinsMenu();
    for (QAction* a : window_->addinsMenu->actions())
        if (a->text() == "Portavex") {
            a->trigger();
            return true;
        }
    return false;
}

namespace {

bool save(QWidget* w, const std::filesystem::path& file) {
    QApplication::processEvents();
    QPixmap shot = w->grab();
    bool ok = shot.save(QString::fromStdString(file.string()), "PNG");
    std::cout << (ok ? "wrote " : "could not write ") << file.string() << "\n";
    return ok;
}

// Screenshots of the window, each page of the main dialog (with a source chosen) and the other
// dialogs, as PNG files in `dir`.
int TakeScreenshots(GuiHost& host, const std::filesystem::path& dir, const std::string& source) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    host.window().show();
    host.connect(ConnectMode::AfterStartup);
    host.window().showEnvironment(&host.environment());
    host.clickAddinCommand();
    MainDialogWidget* d = host.dialog();
    if (!d) return 1;
    d->ui().answerer = [](const platform::ui::MessageBox& b) -> std::optional<platform::ui::MsgAnswer> {
        return b.defaultAnswer;
    };
    if (!source.empty()) {
        d->model().chooseSource(toCodePage(QString::fromStdString(source)));
        d->model().lstForms.selectAll();
        d->model().lstModules.selectAll();
        d->model().lstReports.selectAll();
        d->loadDialog();  // the widgets show the model, the source among the recent files
        d->show();
    }
    const char* pages[] = {"main-dialog-project.png", "main-dialog-list-controls.png",
                           "main-dialog-security.png"};
    for (int i = 0; i < 3; ++i) {
        d->tsMain->setCurrentIndex(i);
        ok = save(d, dir / pages[i]) && ok;
    }
    d->tsMain->setCurrentIndex(0);
    if (!source.empty()) {
        // A conversion into a folder of the add-in's, so the environment shows a project.
        d->model().txtPath = toCodePage(QString::fromStdString((host.addinHome() / "Screenshot").string()));
        std::function<void()> accept = [&] {
            ReportsDialog* r = d->ui().reports();
            if (r->isVisible()) {
                r->lstReports->selectAll();
                r->accept();
            } else {
                QTimer::singleShot(20, accept);
            }
        };
        QTimer::singleShot(20, accept);
        d->startTranslation();
        // The result page: what the run did, and where it went.
        d->resize(d->width() + 160, d->height() + 40);
        ok = save(d, dir / "result.png") && ok;
        d->tsMain->setCurrentIndex(0);
        auto* tree = host.window().projectExplorer;
        if (tree->topLevelItemCount() > 0 && tree->topLevelItem(0)->childCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0)->child(0));
    }
    ok = save(&host.window(), dir / "environment.png") && ok;
    d->ui().progressStart(12, std::string("Converting..."));
    d->ui().progress()->setValue(7);
    d->ui().progress()->lblConvert->setText("Converting... frmOrders");
    d->ui().progress()->UpdateTime();
    ok = save(d->ui().progress(), dir / "progress.png") && ok;
    d->ui().progressEnd();
    ReportsDialog* r = d->ui().reports();
    r->fill({"rptModuleStatistics", "rptUntranslatedCode", "rptReportConversion"});
    r->lstReports->item(0)->setSelected(true);
    r->show();
    ok = save(r, dir / "report-selection.png") && ok;
    r->hide();
    AboutDialog about;
    about.show();
    ok = save(&about, dir / "about.png") && ok;
    about.hide();
    d->ui().help()->showTopic(22);
    ok = save(d->ui().help(), dir / "help.png") && ok;
    d->ui().help()->hide();
    return ok ? 0 : 1;
}

}  // namespace

int RunGui(int argc, char** argv) {
    GuiOptions options;
    int mode = static_cast<int>(ConnectMode::Startup);
    std::string screenshots, source;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--connect-mode" && i + 1 < argc) {
            // Digits only: "abc" is refused as "99" is, never read as 0.
            std::string v = argv[++i];
            if (v.empty() || v.size() > 3 || v.find_first_not_of("0123456789") != std::string::npos) {
                std::cerr << "portavex gui: the connect mode is 0 to 3\n";
                return 2;
            }
            mode = std::stoi(v);
        } else if (a == "--screenshots" && i + 1 < argc) {
            screenshots = argv[++i];
        } else if (a == "--source" && i + 1 < argc) {
            source = argv[++i];
        } else if (a == "--codepage" && i + 1 < argc) {
            options.codePage = argv[++i];
            options.codePageGiven = true;
        } else if (a == "--help" || a == "-h") {
            std::cout << "Usage: portavex gui [--connect-mode 0-3] [--codepage NAME]\n"
                         "       portavex gui --screenshots DIR [--source SOURCE]\n"
                         "Opens the window that hosts the add-in; Add-Ins > Portavex opens the conversion\n"
                         "dialog.\n"
                         "Connect mode 2 opens the dialog at once; mode 0 opens it when the environment\n"
                         "setting DisplayOnConnect is \"1\" (PORTAVEX_DISPLAY_ON_CONNECT=1).\n"
                         "--codepage NAME   the application's ANSI code page (default: the dialog's\n"
                         "                  Code page setting, 1252 at first)\n"
                         "--screenshots DIR takes the README's pictures of the window into DIR, converting\n"
                         "                  SOURCE (--source) on the way, and exits\n";
            return 0;
        } else {
            std::cerr << "portavex gui: unknown option '" << a << "'\n";
            return 2;
        }
    }
    if (mode < 0 || mode > 3) {
        std::cerr << "portavex gui: the connect mode is 0 to 3\n";
        return 2;
    }
    // The code page as `convert` takes it: "1251" is Windows-1251; an unknown one is refused.
    if (options.codePage.empty()) {
        std::cerr << "portavex gui: --codepage: empty value\n";
        return 2;
    }
    options.codePage = platform::access::codePageIconvName(options.codePage);
    if (std::string why = platform::fs::CodePage(options.codePage).unusableReason(); !why.empty()) {
        std::cerr << "portavex gui: " << why << "\n";
        return 2;
    }
    // Without a display Qt would abort; the user is told in one line what to do instead.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        std::cerr << "portavex: no display: set DISPLAY or use `portavex convert`\n";
        return 1;
    }
    if (const std::string display = unreachableDisplay(); !display.empty()) {
        std::cerr << "portavex: cannot open the display " << display
                  << "; set DISPLAY or use `portavex convert`\n";
        return 1;
    }
    int qargc = 1;
    char* qargv[] = {argv[0], nullptr};
    QApplication app(qargc, qargv);
    GuiHost host(options);
    if (!screenshots.empty()) return TakeScreenshots(host, screenshots, source);
    if (const char* d = std::getenv("PORTAVEX_DISPLAY_ON_CONNECT"))
        host.environment().saveSetting("DisplayOnConnect", d);
    host.window().show();
    host.connect(static_cast<ConnectMode>(mode));
    return QApplication::exec();
}

}  // namespace addin::qt
