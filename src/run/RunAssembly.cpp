#include "run/RunAssembly.h"

#include "engine/AddinInstallation.h"
#include "engine/Session.h"
#include "platform/access/AccessApp.h"
#include "platform/access/SourceLayout.h"
#include "platform/dao/Dao.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/FsFileStore.h"
#include "platform/ide/Vbe.h"
#include "platform/jet/Catalog.h"
#include "platform/registry/Registry.h"
#include "vb/Text.h"

namespace run {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kSourceRoot = "C:\\Source\\";
constexpr const char* kProjectRoot = "C:\\Project\\";

}  // namespace

std::string LostTextMessage(const platform::access::AccessApp& app, const std::string& codePage) {
    std::string message;
    platform::fs::CodePage cp(codePage);
    for (const auto& l : app.lostText()) {
        if (!message.empty()) message += "\n";
        message += std::to_string(l.count) + " characters of " + stdfs::path(l.file).filename().string() +
                   " are not in code page " + cp.shortName();
        if (auto s = platform::fs::CodePage::holding(l.samples))
            message += "; the text is " + s->script + ": use --codepage " + std::to_string(s->windowsCodePage);
        else
            message += "; no single-byte Windows code page holds them all";
    }
    return message;
}

vb::Result<std::unique_ptr<RunAssembly>> RunAssembly::assemble(const RunSetup& setup, vb::DiagnosticSink& sink) {
    std::unique_ptr<RunAssembly> a(new RunAssembly());
    a->sink_ = &sink;
    // Case-insensitive comparisons everywhere fold letters as the application's code page does.
    vb::setCodePageByName(setup.codePage);
    a->fs_ = std::make_unique<platform::fs::FileSystem>(platform::fs::CodePage(setup.codePage));
    auto& fs = *a->fs_;
    if (auto st = fs.addMount({setup.outputFolder, setup.outputHost, false}); !st)
        return vb::makeError(st.error().number, "cannot use the output folder: " + st.error().description);
    fs.describeMount(setup.outputFolder, "the output folder");
    a->addinHome_ = setup.addinHome.empty() ? platform::fs::FileSystem::defaultAddinHome() : setup.addinHome;
    const stdfs::path& home = a->addinHome_;
    if (auto st = fs.addMount({platform::fs::AddinFolder, home, false}); !st)
        return vb::makeError(st.error().number,
                       "cannot use the add-in folder " + home.string() + ": " + st.error().description);
    (void)fs.addTempMount();

    // One run at a time writes into an output folder; its lock is taken before the add-in
    // folder's, always in that order.
    if (!setup.outputLocked) {
        auto held = OutputFolderLock::acquire(setup.outputHost);
        if (!held) return held.error();
        a->outputLock_ = std::move(*held);
    }
    // Program start: the add-in folder's files, before the dialog model loads. The folder's lock
    // comes first, so two first runs never install into one folder at once.
    auto lock = engine::AddinFolderLock::acquire(home.string(), setup.lockWaitMillis);
    if (!lock) return lock.error();
    a->lock_ = std::move(*lock);
    if (auto st = engine::InstallAddinFiles(home, engine::LogDbConnect(platform::fs::AddinFolder)); !st) {
        if (st.errorNumber() == platform::dao::errc::DiskFull) return st.error();  // names the folder
        return vb::makeError(st.error().number,
                       "cannot install the add-in files in " + home.string() + ": " + st.error().description);
    }
    a->registry_ = std::make_unique<platform::registry::Registry>((home / "registry.ini").string());

    // The source, as Access would open it, and its folder read only under "C:\Source\": the
    // .mdb's folder, or the folder that holds the export.
    platform::access::OpenOptions oo{setup.source, setup.exportDir, setup.dbName, setup.codePage};
    auto opened = platform::access::AccessApp::open(oo, sink);
    if (!opened)
        return vb::makeError(opened.error().number, "cannot read " + setup.source + ": " + opened.error().description);
    a->app_ = std::shared_ptr<platform::access::AccessApp>(std::move(*opened));
    const auto& app = *a->app_;
    if (std::string lost = LostTextMessage(app, setup.codePage); !lost.empty())
        return vb::makeError(vb::err::InvalidProcedureCall, lost);
    stdfs::path folder = !app.mdbPath().empty() ? stdfs::absolute(app.mdbPath()).parent_path()
                                                : stdfs::absolute(app.exportFolder()).parent_path();
    if (auto st = fs.addMount({kSourceRoot, folder, true}); !st)
        return vb::makeError(st.error().number,
                       "cannot read the source folder " + folder.string() + ": " + st.error().description);
    // The .mdb's Windows path is taken from the source mount (its folder is that mount's root),
    // whatever other mount also reaches the file.
    std::string name = app.databaseName();
    if (!app.mdbPath().empty()) {
        if (auto cp = fs.codePage().fromUtf8(stdfs::path(app.mdbPath()).filename().string())) name = *cp;
    }
    a->sourcePath_ = kSourceRoot + name;
    // What the run reads is never written, deleted or renamed, whichever mount reaches it.
    if (!app.mdbPath().empty()) fs.protectHostPath(app.mdbPath());
    if (auto layout = platform::access::locateSource(oo)) {
        for (const auto& f : layout->objectFolders) fs.protectHostPath(f.path);
        if (!layout->referencesFile.empty()) fs.protectHostPath(layout->referencesFile);
    }

    platform::fs::FileSystem* files = a->fs_.get();
    platform::dao::SetDefaultPathResolver([files](const std::string& p) {
        auto h = files->hostPath(p);
        return h ? h->string() : p;
    });

    // The VB6 environment, with the project to convert into when one is given.
    a->store_ = std::make_unique<platform::ide::FsFileStore>(fs);
    a->vbe_ = std::make_shared<platform::ide::VBInstance>(a->store_.get());
    if (!setup.project.empty()) {
        stdfs::path p = stdfs::absolute(setup.project);
        std::error_code ec;
        // Checked before its folder is mounted, as a mount creates a missing folder.
        if (!stdfs::is_regular_file(p, ec))
            return vb::makeError(vb::err::FileNotFound, "cannot load the project " + setup.project + ": File not found");
        std::string win;
        if (auto w = fs.windowsPath(p)) {
            win = *w;
        } else {
            if (auto st = fs.addMount({kProjectRoot, p.parent_path(), false}); !st)
                return vb::makeError(st.error().number, "cannot read the project " + setup.project);
            win = kProjectRoot + p.filename().string();
        }
        auto project = a->vbe_->openProject(win);
        if (!project)
            return vb::makeError(project.error().number,
                           "cannot load the project " + setup.project + ": " + project.error().description);
    }

    // The working copy as DAO shows it: the catalog of the .mdb or of the export folder. A
    // source without one still converts; opening the copy then fails in the run.
    platform::jet::CatalogOptions co;
    co.codePage = setup.codePage;
    co.exportDir = setup.exportDir;
    co.dbName = setup.dbName;
    if (auto catalog = platform::jet::openCatalog(setup.source, co, sink))
        a->catalog_ = std::shared_ptr<const platform::jet::Catalog>(std::move(*catalog));
    return a;
}

RunAssembly::~RunAssembly() {
    platform::dao::SetDefaultPathResolver({});
}

void RunAssembly::attach(engine::ConversionSession& session, platform::ui::HostUi& ui) {
    session.fs = fs_.get();
    session.ui = &ui;
    session.diagnostics = sink_;
    session.AddinFolder = platform::fs::AddinFolder;
    session.VBInstance = vbe_;
}

RunServices RunAssembly::services() {
    RunServices services;
    services.registry = registry_.get();
    services.openAccess = [app = app_](const std::string&) -> vb::Result<std::shared_ptr<platform::access::AccessApp>> {
        return app;
    };
    services.openWorkingCopy =
        [catalog = catalog_](const std::string& path) -> vb::Result<std::shared_ptr<platform::dao::Database>> {
        if (!catalog) return vb::makeError(3024, "Could not find file '" + path + "'.");
        return std::shared_ptr<platform::dao::Database>(
            std::make_shared<platform::dao::WorkingCopyDatabase>(path, catalog));
    };
    return services;
}

}  // namespace run
