#include "run/RunAssembly.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/access/AccessApp.h"
#include "platform/access/SourceLayout.h"
#include "platform/dao/Dao.h"
#include "platform/dao/SqliteDatabase.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "platform/fs/CodePage.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/HostIo.h"
#include "platform/ide/FsFileStore.h"
#include "platform/ide/Vbe.h"
#include "platform/jet/Catalog.h"
#include "platform/registry/Registry.h"
#include "run/AddinInstallation.h"
#include "run/Session.h"
#include "vb/Text.h"

namespace run {
namespace {

namespace stdfs = std::filesystem;

constexpr const char* kSourceRoot = "C:\\Source\\";
constexpr const char* kProjectRoot = "C:\\Project\\";

// The code point of one UTF-8 character (the bytes as they are when not well formed).
unsigned codePointOf(std::string_view ch) {
    auto b = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(ch[i])); };
    std::size_t n = platform::fs::utf8SequenceLength(ch, 0);
    if (n == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    if (n == 3) return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    if (n == 4) return (b(0) & 0x07) << 18 | (b(1) & 0x3F) << 12 | (b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    return ch.empty() ? 0 : b(0);
}

// The script of characters a code page lacks: the one the Windows page that keeps most of them
// is for, or CJK, which no single-byte page holds.
std::string ScriptOf(const platform::fs::CodePage::CharacterCounts& chars) {
    if (auto best = platform::fs::CodePage::keepingMost(chars)) return best->script;
    std::size_t cjk = 0, all = 0;
    for (const auto& [ch, n] : chars) {
        const unsigned c = codePointOf(ch);
        all += n;
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
            (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF))
            cjk += n;
    }
    return cjk * 2 > all ? "Chinese, Japanese or Korean, which no single-byte code page holds"
                         : "in no single-byte code page";
}

}  // namespace

std::string LostTextMessage(const platform::access::AccessApp& app, const std::string& codePage, bool named,
                            const std::string& choice) {
    const auto& lost = app.lostText();
    if (lost.empty() || named) return "";
    // The whole outcomes are compared: another page is named only when it keeps more of the
    // text than this one does, not merely more of what this one lacks.
    const auto all = app.textCharacters();
    platform::fs::CodePage cp(codePage);
    auto best = platform::fs::CodePage::keepingMost(all);
    if (!best || best->kept <= cp.keeps(all)) return "";
    const std::string number = std::to_string(best->windowsCodePage);
    std::string how = choice.empty() ? "use --codepage {}" : choice;
    if (auto at = how.find("{}"); at != std::string::npos) how.replace(at, 2, number);
    // Each file names the script of its own text; the page is advised once, with the files whose
    // text it would not keep either.
    const platform::fs::CodePage advised("WINDOWS-" + number);
    std::vector<std::string> lines, notKept;
    constexpr std::size_t kNamed = 10;
    for (std::size_t i = 0; i < lost.size(); ++i) {
        platform::fs::CodePage::CharacterCounts chars;
        for (const auto& p : lost[i].places) ++chars[p.character];
        const std::string file = stdfs::path(lost[i].file).filename().string();
        if (advised.keeps(chars) == 0) notKept.push_back(file);  // a page that keeps none of it
        if (i >= kNamed) continue;
        const std::size_t n = lost[i].places.size();
        lines.push_back(std::to_string(n) + (n == 1 ? " character of " : " characters of ") + file +
                        (n == 1 ? " is" : " are") + " not in code page " + cp.shortName() + "; the text is " +
                        ScriptOf(chars));
    }
    if (lost.size() > kNamed) lines.push_back("and " + std::to_string(lost.size() - kNamed) + " more files");
    std::string message;
    for (const auto& l : lines) message += (message.empty() ? "" : "\n") + l;
    if (lost.size() == 1 && notKept.empty()) return message + ": " + how;
    message += "\n" + how;
    if (!notKept.empty()) {
        message += "; " + number + " would not keep the text of ";
        for (std::size_t i = 0; i < notKept.size() && i < kNamed; ++i)
            message += (i == 0 ? "" : ", ") + notKept[i];
        if (notKept.size() > kNamed)
            message += " and " + std::to_string(notKept.size() - kNamed) + " more files";
    }
    return message;
}

std::string ReplacedKeptBy(const platform::access::AccessApp& app) {
    platform::fs::CodePage::CharacterCounts replaced;
    std::size_t count = 0;
    for (const auto& l : app.lostText())
        for (const auto& p : l.places) {
            ++replaced[p.character];
            ++count;
        }
    auto best = platform::fs::CodePage::keepingMost(replaced);
    if (!best) return "";
    if (count == 1) return std::to_string(best->windowsCodePage) + " would keep it";
    return std::to_string(best->windowsCodePage) + " would keep " + std::to_string(best->kept) + " of these";
}

std::size_t ReportReplacedCharacters(const platform::access::AccessApp& app, const std::string& codePage,
                                     vb::DiagnosticSink& sink) {
    const std::string cp = platform::fs::CodePage(codePage).shortName();
    std::size_t n = 0;
    for (const auto& l : app.lostText())
        for (const auto& p : l.places) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", codePointOf(p.character));
            sink.warning(
                l.file, p.line,
                "\"" + p.character + "\" (" + code + ") is not in code page " + cp + "; written as \"?\"");
            ++n;
        }
    return n;
}

std::string ReplacedCharactersLine(std::size_t count, const std::string& codePage,
                                   const std::string& keptBy) {
    return std::to_string(count) + (count == 1 ? " character is" : " characters are") + " not in code page " +
           platform::fs::CodePage(codePage).shortName() + (count == 1 ? " and was" : " and were") +
           " written as \"?\"" + (keptBy.empty() ? "" : "; " + keptBy) + " (see portavex.log)";
}

std::string LogDbLockedMessage(const std::string& hostFile, const std::string& what) {
    return "the " + what + " " + hostFile +
           " is locked by another process (a Portavex window or a database tool that has it open): close "
           "the program that holds it, then convert again; nothing was written";
}

vb::Result<std::unique_ptr<RunAssembly>> RunAssembly::assemble(const RunSetup& setup,
                                                               vb::DiagnosticSink& sink) {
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
    if (auto st = fs.addTempMount(); !st)
        return vb::makeError(st.error().number, "cannot make a temporary folder: " + st.error().description);

    // One run at a time writes into an output folder; its lock is taken before the add-in
    // folder's, always in that order.
    if (!setup.outputLocked) {
        auto held = OutputFolderLock::acquire(setup.outputHost);
        if (!held) return held.error();
        a->outputLock_ = std::move(*held);
    }
    // Program start: the add-in folder's files, before the dialog model loads. The folder's lock
    // comes first, so two first runs never install into one folder at once.
    // A folder this user may not write is named as such, before any of its databases is opened.
    if (std::error_code ec; stdfs::is_directory(home, ec) && ::access(home.c_str(), W_OK | X_OK) != 0) {
        const int e = errno;
        return vb::makeError(vb::err::PermissionDenied, "the add-in folder " + home.string() +
                                                            " cannot be written: " + std::strerror(e));
    }
    auto lock = run::AddinFolderLock::acquire(home.string(), setup.lockWaitMillis);
    if (!lock) return lock.error();
    a->lock_ = std::move(*lock);
    // Another program holding the log database is found before either folder is written to.
    const std::string logDbHost = (home / kLogDbFileName).string();
    if (platform::dao::sqliteLockedElsewhere(logDbHost))
        return vb::makeError(kLogDbLockedError, LogDbLockedMessage(logDbHost));
    // So is one holding the work database, which the add-in files' installation opens first.
    if (const std::string workDbHost = (home / kWorkDbFileName).string();
        platform::dao::sqliteLockedElsewhere(workDbHost))
        return vb::makeError(kLogDbLockedError, LogDbLockedMessage(workDbHost, "work database"));
    // Both folders are this run's now: what a killed run left half-written goes.
    for (const stdfs::path& folder : {setup.outputHost, setup.outputHost / "analysis", home})
        (void)platform::fs::removeStaleHostTemps(folder);
    if (auto st = run::InstallAddinFiles(home, run::LogDbConnect(platform::fs::AddinFolder)); !st) {
        if (st.errorNumber() == platform::dao::errc::DiskFull) return st.error();  // names the folder
        return vb::makeError(st.error().number, "cannot install the add-in files in " + home.string() + ": " +
                                                    st.error().description);
    }
    a->registry_ = std::make_unique<platform::registry::Registry>((home / "registry.ini").string());

    // The source, as Access would open it, and its folder read only under "C:\Source\": the
    // .mdb's folder, or the folder that holds the export.
    platform::access::OpenOptions oo{setup.source, setup.exportDir, setup.dbName, setup.codePage};
    auto opened = platform::access::AccessApp::open(oo, sink);
    if (!opened) {
        // A reason that names the source itself ("Cannot open X: no such file or folder") is
        // given after the source's name once: "cannot read X: no such file or folder".
        std::string why = opened.error().description;
        if (auto at = why.find(setup.source); !setup.source.empty() && at != std::string::npos) {
            std::size_t rest = at + setup.source.size();
            if (rest < why.size() && why[rest] == '\'') ++rest;
            if (why.compare(rest, 2, ": ") == 0) why = why.substr(rest + 2);
        }
        return vb::makeError(opened.error().number, "cannot read " + setup.source + ": " + why);
    }
    a->app_ = std::shared_ptr<platform::access::AccessApp>(std::move(*opened));
    const auto& app = *a->app_;
    if (std::string lost = LostTextMessage(app, setup.codePage, setup.codePageNamed, setup.codePageChoice);
        !lost.empty())
        return vb::makeError(kWrongCodePageError, lost);
    a->replacedCharacters_ = ReportReplacedCharacters(app, setup.codePage, sink);
    a->replacedKeptBy_ = ReplacedKeptBy(app);
    stdfs::path folder = !app.mdbPath().empty() ? stdfs::absolute(app.mdbPath()).parent_path()
                                                : stdfs::absolute(app.exportFolder()).parent_path();
    if (auto st = fs.addMount({kSourceRoot, folder, true}); !st)
        return vb::makeError(st.error().number, "cannot read the source folder " + folder.string() + ": " +
                                                    st.error().description);
    // The .mdb's Windows path is taken from the source mount (its folder is that mount's root),
    // whatever other mount also reaches the file.
    std::string name = app.databaseName();
    if (!app.mdbPath().empty()) {
        if (auto cp = fs.codePage().fromUtf8(stdfs::path(app.mdbPath()).filename().string())) name = *cp;
    }
    a->sourcePath_ = kSourceRoot + name;
    // What the run reads is never written, deleted or renamed, whichever mount reaches it.
    if (!app.mdbPath().empty()) {
        fs.protectHostPath(app.mdbPath());
        // The database the user named is read wherever a link in its place leads.
        fs.allowLinkTarget(app.mdbPath());
    }
    if (auto layout = platform::access::locateSource(oo)) {
        for (const auto& f : layout->objectFolders) fs.protectHostPath(f.path);
        if (!layout->referencesFile.empty()) fs.protectHostPath(layout->referencesFile);
    }

    platform::fs::FileSystem* files = a->fs_.get();
    platform::dao::SetDefaultPathResolver([files](const std::string& p) {
        auto h = files->hostPath(p);
        return h ? h->string() : p;
    });

    // The run's handle on the log database: open, it keeps other processes out until the run ends.
    // One that cannot be opened for another cause is reported by the run, as it goes on.
    if (auto logDb = platform::dao::DefaultDBEngine().OpenDatabase(LogDbPath(platform::fs::AddinFolder)))
        a->logDb_ = *logDb;
    else if (platform::dao::sqliteLockedElsewhere(logDbHost))
        return vb::makeError(kLogDbLockedError, LogDbLockedMessage(logDbHost));

    // The VB6 environment, with the project to convert into when one is given.
    a->store_ = std::make_unique<platform::ide::FsFileStore>(fs);
    a->vbe_ = std::make_shared<platform::ide::VBInstance>(a->store_.get());
    if (!setup.project.empty()) {
        stdfs::path p = stdfs::absolute(setup.project);
        std::error_code ec;
        // Checked before its folder is mounted, as a mount creates a missing folder.
        if (!stdfs::is_regular_file(p, ec))
            return vb::makeError(vb::err::FileNotFound,
                                 "cannot load the project " + setup.project + ": File not found");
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
            return vb::makeError(project.error().number, "cannot load the project " + setup.project + ": " +
                                                             project.error().description);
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

void RunAssembly::attach(run::ConversionSession& session, platform::ui::HostUi& ui) {
    session.fs = fs_.get();
    session.ui = &ui;
    session.diagnostics = sink_;
    session.AddinFolder = platform::fs::AddinFolder;
    if (!session.LogDb && logDb_ && logDb_->IsOpen()) session.LogDb = logDb_;
    session.VBInstance = vbe_;
}

RunServices RunAssembly::services() {
    RunServices services;
    services.registry = registry_.get();
    if (catalog_) services.unreadDatabaseCause = catalog_->unreadDatabaseCause();
    services.exportHoldsTables = app_ && !app_->exportFolder().empty() &&
                                 !platform::access::dataFoldersOf(app_->exportFolder()).empty();
    services.openAccess =
        [app = app_](const std::string&) -> vb::Result<std::shared_ptr<platform::access::AccessApp>> {
        return app;
    };
    services.openWorkingCopy =
        [catalog =
             catalog_](const std::string& path) -> vb::Result<std::shared_ptr<platform::dao::Database>> {
        if (!catalog) return vb::makeError(3024, "Could not find file '" + path + "'.");
        return std::shared_ptr<platform::dao::Database>(
            std::make_shared<platform::dao::WorkingCopyDatabase>(path, catalog));
    };
    return services;
}

}  // namespace run
