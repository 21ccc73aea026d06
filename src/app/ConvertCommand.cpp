// portavex convert SOURCE [--out DIR] [options]: sets the main dialog's controls from the
// options, "clicks" Translate, and reports what the run did.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>
#include <set>
#include <sstream>

#include "addin/MainDialog.h"
#include "addin/ReplaceConsent.h"
#include "addin/RunSummary.h"
#include "app/Commands.h"
#include "app/HelpText.h"
#include "engine/DatabaseLocation.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/ExportReader.h"
#include "platform/access/SourceLayout.h"
#include "platform/dao/Dao.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "platform/fs/FileSystem.h"
#include "platform/fs/HostIo.h"
#include "platform/ide/FsFileStore.h"
#include "platform/jet/Catalog.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ConsoleUi.h"
#include "resources/Resources.h"
#include "run/AddinInstallation.h"
#include "run/CompanionDatabases.h"
#include "run/ConversionRun.h"
#include "run/OutputFolder.h"
#include "run/RunAssembly.h"
#include "run/Session.h"
#include "vb/Diagnostics.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace app {
namespace {

namespace stdfs = std::filesystem;

std::atomic<bool> gInterrupted{false};
std::atomic<int> gSignal{0};
extern "C" void onInterrupt(int sig) {
    gSignal.store(sig);
    gInterrupted.store(true);
}

struct Args {
    std::string source;
    std::string out;
    std::string listType = "listview";
    std::string comboType = "forms2";
    bool listBound = false;
    bool comboBound = true;
    bool mdi = true;
    bool relativePaths = true;
    bool standardControls = true;
    bool datePickers = true;
    bool optionSets = false;
    bool macros = true;
    bool newProject = true;
    bool securityOff = true;
    std::string workgroup;
    std::string user = "Admin";
    std::string passwordFile;
    std::string passwordEnv = "PORTAVEX_PASSWORD";
    std::string adoConnect;
    std::vector<std::string> forms, reports, modules;
    bool formsGiven = false, reportsGiven = false, modulesGiven = false;
    std::string analysis = "all";
    bool settings = false;
    bool saveSettings = false;
    std::string commandLine;  // the options as given, for the log's header
    std::string project;
    std::string targetPath;
    std::string codepage = "WINDOWS-1252";
    std::string dbName;
    std::string exportDir;
    bool yes = false, no = false, quiet = false;
    std::set<std::string> given;  // options named on the command line
    bool isGiven(const std::string& name) const { return given.count(name) > 0; }
};

const std::vector<std::pair<std::string, int>> kListTypes = {
    {"greentree", 0}, {"sheridan2", 1}, {"sheridan3", 2}, {"listora", 3}, {"listview", 4}};
const std::vector<std::pair<std::string, int>> kComboTypes = {
    {"greentree", 0}, {"sheridan2", 1}, {"sheridan3", 2}, {"forms2", 3}};

int indexOf(const std::vector<std::pair<std::string, int>>& table, const std::string& name) {
    for (const auto& [n, i] : table)
        if (n == name) return i;
    return -1;
}

// The names --analysis takes, comma-separated.
std::string analysisNames() {
    std::string names;
    for (const auto& r : run::ShippedAnalysisReports())
        names += (names.empty() ? "" : ", ") + std::string(r.name);
    return names;
}

// Names separated by commas; the blanks around each are not part of it (an Access name starts
// and ends with no blank), so "frmA, frmB" names frmB.
std::vector<std::string> splitNames(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string name = text.substr(start, end - start);
        const std::size_t first = name.find_first_not_of(" \t");
        if (first != std::string::npos)
            out.push_back(name.substr(first, name.find_last_not_of(" \t") - first + 1));
        start = end + 1;
    }
    return out;
}

// Why a --db-name cannot name the database's file in the output folder ("" when it can): it
// becomes <name>.vbp, <name>.mdb and the project's paths, so it must be a Windows file name
// that is not only dots.
std::string databaseNameProblem(const std::string& name) {
    if (name.empty()) return "--db-name: empty value";
    if (name.find_first_not_of(". ") == std::string::npos)
        return "--db-name '" + name + "' is not a file name";
    for (char c : name)
        if (std::string_view("\"\\/:*?<>|").find(c) != std::string_view::npos ||
            static_cast<unsigned char>(c) < 32)
            return std::string("--db-name '") + name + "' holds '" + c +
                   "', which a Windows file name cannot";
    // The longest name the run makes of it must fit in a file name of the disk.
    constexpr std::string_view kLongestSuffix = "_queries.sql";
    constexpr std::size_t kNameMax = 255;
    if (name.size() + kLongestSuffix.size() > kNameMax)
        return "--db-name is " + std::to_string(name.size()) + " bytes long: with \"" +
               std::string(kLongestSuffix) + "\", the longest name the run gives a file, it must fit in " +
               std::to_string(kNameMax) + " bytes, so it can be at most " +
               std::to_string(kNameMax - kLongestSuffix.size()) + " bytes long";
    return "";
}

// The console, and a hook for the tests of stopped runs: PORTAVEX_TEST_SIGNAL_AT_OBJECT=SIG:N sends
// the process signal SIG (9: as kill -9 does; 15: as SIGTERM does) once N objects are written;
// SIG:start once the output folder is ready, SIG:pages when the analysis pages are to be written,
// SIG:log once the run's files are written, before the log.
class StoppingUi : public platform::ui::ConsoleUi {
public:
    StoppingUi(std::ostream& out, Options o) : ConsoleUi(out, std::move(o)) {}
    void progressUpdate(int value, const std::string& objectName) override {
        ConsoleUi::progressUpdate(value, objectName);
        if (at_ > 0 && ++done_ == at_) raiseAt("");
    }
    std::vector<std::string> chooseReports(const std::vector<std::string>& names) override {
        raiseAt("pages");
        return ConsoleUi::chooseReports(names);
    }
    // Raises the signal when the hook names `stage`.
    static void raiseAt(const std::string& stage) {
        const char* v = std::getenv("PORTAVEX_TEST_SIGNAL_AT_OBJECT");
        if (!v || !std::strchr(v, ':')) return;
        const std::string at = std::strchr(v, ':') + 1;
        if (std::atoi(v) > 0 && (stage.empty() ? std::atoi(at.c_str()) > 0 : at == stage))
            std::raise(std::atoi(v));
    }

private:
    const int at_ = [] {
        const char* v = std::getenv("PORTAVEX_TEST_SIGNAL_AT_OBJECT");
        return v && std::strchr(v, ':') ? std::atoi(std::strchr(v, ':') + 1) : 0;
    }();
    int done_ = 0;
};

// The program's own error: printed, logged, exit status 1.
struct Failure {
    std::string message;
    bool logged = true;  // false: the run ends before anything is written, the log included
    int status = 1;      // 2: the command line named what the source does not hold
};

class Converter {
public:
    explicit Converter(Args a) : args_(std::move(a)) {}
    int run();

private:
    void prepareFolders();
    void setControls(addin::MainDialog& dlg);
    void selectObjects(addin::MainDialog& dlg);
    std::vector<std::string> summary(const run::ConversionSession& s);
    int convert();
    vb::Status writeLog();
    std::string writeFailure(const std::string& fallback) const;
    void confirmReplacing(const addin::MainDialog& dlg);
    std::string utf8(const std::string& bytes) const {
        auto r = fs().codePage().toUtf8(bytes);
        return r ? *r : bytes;
    }

    Args args_;
    stdfs::path outHost_;
    run::MadeFolders madeFolders_;  // the output folder and its parents, when the run made them
    std::string outWin_;
    platform::fs::FileSystem& fs() const { return assembly_->fs(); }
    vb::CollectingSink sink_;
    std::unique_ptr<run::RunAssembly> assembly_;
    std::vector<std::string> transcript_;
    std::string consent_;               // the answer to the question whether to replace an earlier conversion
    std::string failure_;               // why the run ended early
    std::vector<std::string> summary_;  // a finished run's summary, also at the end of the log
    std::string choices_;               // the options in effect, in the window's words, for the log
    stdfs::path home_;
    run::OutputFolderLock outputLock_;
    // The output folder alone, for the log: written through the file layer even when the run
    // ends before it is assembled.
    std::unique_ptr<platform::fs::FileSystem> logFs_;
};

void Converter::prepareFolders() {
    if (args_.source.empty()) throw Failure{"no source given"};
    // ".", ".." and a trailing separator resolved first: names are taken from the last component.
    stdfs::path src = run::NormalisedPath(args_.source);
    std::error_code ec;
    if (!stdfs::exists(src, ec)) {
        // A link standing in for the source is named as what it is.
        if (stdfs::is_symlink(stdfs::symlink_status(src, ec))) {
            const bool loop = ::access(src.c_str(), F_OK) != 0 && errno == ELOOP;
            throw Failure{
                "the source " + args_.source + " is " +
                (loop ? "a link that leads round in a loop" : "a link to something that does not exist")};
        }
        throw Failure{"the source " + args_.source + " does not exist"};
    }
    args_.source = src.string();
    outHost_ = args_.out.empty() ? src.parent_path() / "Porta" : run::NormalisedPath(args_.out);
    home_ = platform::fs::FileSystem::defaultAddinHome();
    if (stdfs::exists(home_, ec) && !stdfs::is_directory(home_, ec))
        throw Failure{"the add-in folder " + home_.string() + " is not a folder"};

    // Never into what the run reads or what the program owns: checked before anything is made.
    platform::access::OpenOptions oo{args_.source, args_.exportDir, args_.dbName, args_.codepage};
    if (auto layout = platform::access::locateSource(oo)) {
        if (std::string clash = run::OutputFolderClash(outHost_, *layout, home_); !clash.empty())
            throw Failure{clash};
    }

    ec = madeFolders_.make(outHost_);
    if (ec || !stdfs::is_directory(outHost_))
        throw Failure{"cannot create the output folder " + outHost_.string() +
                      (ec ? ": " + ec.message() : "")};
    // One run at a time writes into the folder; the other run's log is left alone.
    auto locked = run::OutputFolderLock::acquire(outHost_);
    if (!locked) throw Failure{locked.error().description, false};
    outputLock_ = std::move(*locked);
    logFs_ = std::make_unique<platform::fs::FileSystem>(platform::fs::CodePage(args_.codepage));
    // A folder name Windows would refuse ("a:b") or the code page cannot spell gives a neutral one.
    outWin_ = args_.targetPath.empty() ? logFs_->defaultTargetPath(outHost_) : args_.targetPath;
    if (outWin_.back() != '\\') outWin_ += '\\';
    if (auto st = logFs_->addMount({outWin_, outHost_, false}); !st) {
        logFs_.reset();
        throw Failure{"cannot use the output folder " + outHost_.string() + ": " + st.error().description};
    }
    logFs_->describeMount(outWin_, "the output folder");
    // The folder must take new files: a file of a name of its own is made and removed again.
    if (auto st = logFs_->probeWritable(outWin_); !st) {
        // Not even the log can be written: nothing is, and what the folder held stays.
        const auto& failed = logFs_->firstHostFailure();
        std::string why =
            failed && (failed->error == ENOSPC || failed->error == EDQUOT)
                ? "no space left on the device in the output folder " + outHost_.string()
                : writeFailure("the output folder " + outHost_.string() + " cannot be written to");
        const bool held = stdfs::exists(outHost_ / "portavex.log", ec);
        logFs_.reset();
        throw Failure{why + (held ? ": nothing was written; the earlier conversion was left as it was"
                                  : ": nothing was written"),
                      false};
    }
    StoppingUi::raiseAt("start");
}

void Converter::setControls(addin::MainDialog& dlg) {
    // Without --settings every control takes the option's value (the design values unless
    // given); with --settings only the options named on the command line change the saved ones.
    auto use = [&](const char* name) { return !args_.settings || args_.isGiven(name); };
    if (use("--list-type")) dlg.clickListboxType(indexOf(kListTypes, args_.listType));
    if (use("--combo-type")) dlg.clickComboBoxType(indexOf(kComboTypes, args_.comboType));
    if (use("--list-bound")) dlg.setListboxMode(args_.listBound);
    if (use("--combo-bound")) dlg.setComboMode(args_.comboBound);
    if (use("--mdi")) dlg.setCheck(dlg.chkMDI, args_.mdi);
    if (use("--relative-paths")) dlg.setCheck(dlg.chkRelativePaths, args_.relativePaths);
    if (use("--standard-controls")) dlg.setCheck(dlg.chkStandardVB, args_.standardControls);
    if (use("--date-pickers")) dlg.setCheck(dlg.chkDTPicker, args_.datePickers);
    if (use("--option-sets")) dlg.setCheck(dlg.chkSSOption, args_.optionSets);
    if (use("--macros")) dlg.setCheck(dlg.chkConvertMacros, args_.macros);
    if (use("--new-project")) dlg.setCheck(dlg.chkCreateProject, args_.newProject);
    int security = args_.securityOff ? addin::kChecked : addin::kUnchecked;
    if (use("--security-off") && dlg.chkSecurity != security) dlg.clickSecurity(security);
    if (!args_.workgroup.empty()) dlg.changeMDW(args_.workgroup);
    dlg.txtUser = args_.user;
    std::string password;
    if (!args_.passwordFile.empty()) {
        // One line of bounded length: a FIFO or /dev/zero never hangs the run or fills memory.
        auto line = platform::fs::readFirstLine(args_.passwordFile, 4096);
        if (!line) throw Failure{"cannot read the password file " + line.error().description};
        password = *line;
    } else if (const char* env = std::getenv(args_.passwordEnv.c_str())) {
        password = env;
    }
    dlg.txtPassword = password;
}

void Converter::selectObjects(addin::MainDialog& dlg) {
    // A source of modules or reports alone is converted as well.
    if (dlg.lstForms.count() == 0 && dlg.lstModules.count() == 0 && dlg.lstReports.count() == 0)
        throw Failure{
            "the source " + args_.source + " holds no forms, reports or modules: there is nothing to convert",
            false};
    struct Choice {
        addin::MultiList& list;
        const std::vector<std::string>& names;
        bool given;
        const char* kind;
        int objectType;
    };
    namespace obj = platform::access::obj;
    for (Choice c : {Choice{dlg.lstForms, args_.forms, args_.formsGiven, "form", obj::Form},
                     Choice{dlg.lstReports, args_.reports, args_.reportsGiven, "report", obj::Report},
                     Choice{dlg.lstModules, args_.modules, args_.modulesGiven, "module", obj::Module}}) {
        if (!c.given) {
            c.list.selectAll();
            continue;
        }
        for (const auto& n : c.names) {
            auto bytes = fs().codePage().fromUtf8(n);
            const std::string name = bytes ? *bytes : n;
            if (c.list.select(name)) continue;
            // Access names are the same in any case: "frmcustomers" is frmCustomers.
            bool found = false;
            for (const auto& item : c.list.items)
                if (vb::equalsNoCase(item, name)) found = c.list.select(item);
            if (found) continue;
            // An object the source holds but whose file could not be read: its reason was told.
            for (const auto& p : assembly_->app()->problems())
                if (p.skipped && p.objectType == c.objectType && vb::equalsNoCase(p.name, name))
                    throw Failure{std::string("the ") + c.kind + " " + n + " cannot be read (see above)"};
            // A name the source does not hold is a wrong argument, as an unknown analysis page.
            throw Failure{std::string("the source holds no ") + c.kind + " named \"" + n +
                              "\"; `portavex list " + args_.source + "` lists its objects",
                          false, 2};
        }
    }
}

std::vector<std::string> Converter::summary(const run::ConversionSession& s) {
    addin::RunSummaryInput in{&s, assembly_->app().get(), &fs(), outHost_, sink_.size()};
    in.replacedCharacters = assembly_->replacedCharacters();
    in.codePage = args_.codepage;
    in.replacedKeptBy = assembly_->replacedKeptBy();
    in.choosePages = "`--analysis all` writes them";
    return addin::RunSummary(in);
}

// The log goes through the file layer like every other file: no link out of the folder, the
// old log replaced in one step.
vb::Status Converter::writeLog() {
    // The options that took effect (saved settings included), as the window's log has them, and
    // the command line as typed.
    const std::string options = choices_.empty()            ? args_.commandLine
                                : args_.commandLine.empty() ? choices_
                                                            : choices_ + "; typed: " + args_.commandLine;
    std::vector<std::string> answered = transcript_;
    if (!consent_.empty()) answered.insert(answered.begin(), consent_);
    if (!failure_.empty()) answered.push_back("error: " + failure_);
    std::string text = addin::RunLogText({args_.source, outHost_.string(), options}, answered, sink_.items(),
                                         assembly_ ? &assembly_->fs() : nullptr, summary_);
    const std::string path = outWin_ + "portavex.log";
    if (!logFs_) return vb::makeError(vb::err::PathNotFound, "Path not found");
    if (auto st = logFs_->writeAll(path, text); !st) return st;
    return logFs_->flush(path);
}

// The cause of a failed write, named as the host gave it; `fallback` when no host write failed.
std::string Converter::writeFailure(const std::string& fallback) const {
    for (const platform::fs::FileSystem* f : {assembly_ ? &assembly_->fs() : nullptr, logFs_.get()})
        if (f && f->firstHostFailure()) return platform::fs::describeHostFailure(*f->firstHostFailure());
    return fallback;
}

// Files an earlier conversion left that this run would replace: replaced only with consent.
void Converter::confirmReplacing(const addin::MainDialog& dlg) {
    // Another application's project in the folder is never broken, whatever the answers.
    if (std::string clash = addin::ForeignProjectRefusal(
            dlg, *assembly_->app(), outHost_,
            args_.project.empty() ? stdfs::path() : run::NormalisedPath(args_.project));
        !clash.empty())
        throw Failure{clash, false};
    if (!args_.project.empty()) return;  // into an existing project the run asks per object
    auto files = addin::FilesToReplace(dlg, *assembly_->app(), outHost_);
    if (files.empty()) return;
    // The log says how the replacing was agreed to.
    const std::string question = "question: " + addin::ReplaceQuestion(files.size(), outHost_).text;
    if (args_.yes) {
        consent_ = question + " [Yes] (--yes)";
        return;
    }
    if (!args_.no && ::isatty(STDIN_FILENO) && ::isatty(STDERR_FILENO)) {
        std::cerr << addin::ReplaceQuestion(files.size(), outHost_).text << " [y/N] " << std::flush;
        std::string answer;
        // Ctrl-C at the question ends the program at once: nothing was written yet.
        std::signal(SIGINT, SIG_DFL);
        std::getline(std::cin, answer);
        std::signal(SIGINT, onInterrupt);
        if (!answer.empty() && (answer[0] == 'y' || answer[0] == 'Y')) {
            consent_ = question + " [Yes] (answered at the terminal)";
            return;
        }
    }
    throw Failure{run::ReplaceRefusal(files), false};
}

// What a run that stopped before its end left in the output folder. Each file written is complete,
// but a folder that held an earlier conversion now holds some objects of each.
std::string folderState(const run::ConversionSession& s, bool hadEarlier, bool pagesChosen) {
    const int total = run::ObjectTotal(s);
    const std::string objects = std::to_string(s.run.ObjectsDone) + " of " + std::to_string(total) +
                                (total == 1 ? " object" : " objects");
    if (s.run.ProjectSaved) {
        if (!pagesChosen) return objects + " and the project file written: the conversion is complete";
        if (s.run.PagesDone)
            return objects + ", the project file and the analysis pages written: the conversion is complete";
        return objects + " and the project file written; " +
               (s.run.AnalysisReports.empty() ? "the analysis pages were not"
                                              : "not all analysis pages were") +
               (hadEarlier ? " (those there are the earlier run's)" : "") + ": convert again to have them";
    }
    const std::string written = objects + " written; ";
    if (!hadEarlier) return written + "the project file was not written: convert again";
    if (s.run.ObjectsDone == 0) return written + "the earlier conversion was left as it was";
    return written + "the earlier conversion is now partly replaced: convert again";
}

int Converter::run() {
    // From the start: a stop asked for while the application is read ends the run at its first
    // object, with the log and a message that says what the folder holds.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    try {
        return convert();
    } catch (const Failure& f) {
        // What was found before the run ended is still told: errors on stderr, all in the log.
        int shown = 0;
        for (const auto& d : sink_.items())
            if (d.severity == vb::Severity::Error && ++shown <= 10)
                std::cerr << "portavex: " << vb::formatDiagnostic(d) << "\n";
        // Before the output folder is set up there is no folder to write the log in.
        if (f.logged && logFs_) {
            // The log says why the run ended, as the terminal did.
            failure_ = f.message;
            if (auto st = writeLog(); !st)
                std::cerr << "portavex: cannot write the log: " << st.error().description << "\n";
        } else if (madeFolders_.any()) {
            // Nothing was written: the folders the run made for itself go again.
            logFs_.reset();
            madeFolders_.removeIfEmpty();
        }
        throw;
    }
}

int Converter::convert() {
    prepareFolders();
    run::RunSetup setup;
    setup.source = args_.source;
    setup.exportDir = args_.exportDir;
    setup.dbName = args_.dbName;
    setup.codePage = args_.codepage;
    setup.codePageNamed = args_.isGiven("--codepage");
    setup.outputHost = outHost_;
    setup.outputFolder = outWin_;
    setup.project = args_.project;
    setup.addinHome = home_;
    setup.outputLocked = outputLock_.held();
    auto assembled = run::RunAssembly::assemble(setup, sink_);
    if (!assembled) {
        // A code page that is wrong for the text, or a log database another program holds, is
        // refused before anything is written: no log, and no output folder the run made for itself.
        // So is a source that cannot be read at all (a text file, an .mdb without its export).
        const bool unreadable =
            assembled.error().description.rfind("cannot read " + args_.source + ":", 0) == 0;
        // And so is an add-in folder another run or program holds (its lock, its databases).
        const bool nothingWritten = assembled.error().number == run::kWrongCodePageError ||
                                    assembled.error().number == run::kLogDbLockedError ||
                                    assembled.error().number == platform::dao::errc::CouldNotLock ||
                                    unreadable;
        if (nothingWritten && madeFolders_.any()) {
            logFs_.reset();
            madeFolders_.removeIfEmpty();
        }
        throw Failure{assembled.error().description, !nothingWritten};
    }
    assembly_ = std::move(*assembled);
    auto& registry = assembly_->registry();

    platform::ui::ConsoleUi::Options uo;
    uo.answers = args_.yes  ? platform::ui::AnswerPolicy::Yes
                 : args_.no ? platform::ui::AnswerPolicy::No
                            : platform::ui::AnswerPolicy::Default;
    uo.quiet = args_.quiet;
    uo.words = {std::string(resources::string(228)), std::string(resources::string(234)),
                std::string(resources::string(235)), std::string(resources::string(236))};
    uo.terminal = !args_.quiet && ::isatty(STDERR_FILENO);
    // Progress and questions go to standard error: standard output holds the summary alone.
    StoppingUi ui(std::cerr, uo);
    ui.setTextDecoder([this](const std::string& t) { return utf8(t); });
    if (args_.analysis == "none")
        ui.setReportChoice({}, false);
    else if (args_.analysis != "all")
        ui.setReportChoice(splitNames(args_.analysis), false);

    run::ConversionSession session;
    assembly_->attach(session, ui);
    session.run.cancelFlag = &gInterrupted;
    // A stop is honoured inside a long object too: its work ends there (see the catch below).
    vb::setStopFlag(&gInterrupted);

    addin::MainDialog dlg(registry, ui);
    // The recent files are the window's: a command-line run's source paths are not put there.
    dlg.recordRecentFiles = false;
    dlg.load(args_.settings);
    setControls(dlg);
    // The code page is one of the settings, saved with the others by --save-settings.
    dlg.codePage = args_.codepage;
    choices_ = dlg.choicesText(outWin_) + ", code page " + platform::fs::CodePage(args_.codepage).shortName();
    dlg.setSourceOpener(
        [this](const std::string&, const addin::SecurityInfo&) -> vb::Result<addin::SourceCatalogInfo> {
            addin::SourceCatalogInfo info;
            const auto& p = assembly_->app()->currentProject();
            info.isADP = false;
            info.forms = p.allForms;
            info.modules = p.allModules;
            info.reports = p.allReports;
            info.databaseName = assembly_->app()->databaseName();
            return info;
        });
    if (!dlg.chooseSource(assembly_->sourcePath())) throw Failure{"cannot open " + args_.source};
    dlg.txtPath = outWin_;
    if (!args_.adoConnect.empty()) dlg.txtADOConnect = args_.adoConnect;
    selectObjects(dlg);
    confirmReplacing(dlg);
    // A few objects converted into the folder of a whole earlier conversion: the new project
    // lists only these, so the summary tells how to keep the others.
    std::error_code ec;
    const std::string vbp = stdfs::path(utf8(assembly_->app()->databaseName())).stem().string() + ".vbp";
    const bool hadEarlier = stdfs::exists(outHost_ / vbp, ec);
    const bool pagesChosen = args_.analysis != "none";
    const bool partOfEarlier =
        args_.project.empty() && (args_.formsGiven || args_.reportsGiven || args_.modulesGiven) && hadEarlier;

    run::RunServices services = assembly_->services();
    // The question whether to save changed settings is the window's: the command line saves
    // them only when --save-settings says so.
    services.closeSession = [this, &dlg](run::ConversionSession&) {
        dlg.closeSession(args_.saveSettings ? addin::SettingsOnClose::Save : addin::SettingsOnClose::Keep);
    };

    addin::MainDialog::TranslateEnv env;
    env.vbe = assembly_->vbe().get();
    env.session = &session;
    env.folderExists = [this](const std::string& p) { return fs().folderExists(p); };
    env.createFolder = [this](const std::string& p) { return static_cast<bool>(fs().mkDir(p)); };
    env.convert = [&] {
        ui.setObjectTotal(engine::upperBound(session.FormList) + engine::upperBound(session.ReportList) +
                          engine::upperBound(session.ModuleList));
        run::ConvertDatabase(session, services);
    };
    addin::TranslateOutcome outcome = addin::TranslateOutcome::Ran;
    try {
        outcome = dlg.translate(env);
    } catch (const vb::StopRequested&) {
        // Stopped inside an object: its files that have not reached the disk are dropped, as
        // a stop between objects drops the unfinished pass's, and the run ends as a stopped run.
        fs().discardUnwritten();
    } catch (const std::bad_alloc&) {
        // The object being converted is left as an interrupt leaves it: its files that have not
        // reached the disk are dropped, the finished objects' files stay, the project is not saved.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        fs().discardUnwritten();
        transcript_ = ui.transcript();
        const std::string object =
            session.run.CurrentObject.empty() ? args_.source : utf8(session.run.CurrentObject);
        throw Failure{"out of memory while converting " + object +
                      "\nportavex: " + folderState(session, hadEarlier, pagesChosen)};
    }
    // The handlers stay until the log is written: a stop asked for now ends the run as it would
    // have ended, and the message says so.
    transcript_ = ui.transcript();
    vb::Status flushed = fs().flushAll();

    if (outcome != addin::TranslateOutcome::Ran) {
        // Nothing to convert is known before anything is written: no log, and no output folder
        // the run made for itself.
        if (outcome == addin::TranslateOutcome::NothingToConvert && fs().hostFilesChanged() == 0)
            throw Failure{"nothing to convert", false};
        throw Failure{outcome == addin::TranslateOutcome::NothingToConvert
                          ? "nothing to convert"
                          : "the output folder cannot be used"};
    }
    // A run that completed has its summary at the end of the log as well.
    const bool completed = !gInterrupted.load() && !session.run.Failed && writeFailure("").empty() && flushed;
    // A log database that failed on the way (a full add-in folder) leaves the project whole: its
    // summary is told, and what was not written.
    const bool projectOnly = !gInterrupted.load() && session.run.LogDbFailed && session.run.ProjectSaved &&
                             writeFailure("").empty() && flushed;
    if (completed || projectOnly) summary_ = summary(session);
    StoppingUi::raiseAt("log");
    vb::Status logged = writeLog();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const std::string logName = (outHost_ / "portavex.log").string();
    if (gInterrupted.load()) {
        std::cerr << "portavex: interrupted: " << folderState(session, hadEarlier, pagesChosen) << "\n";
        return 128 + (gSignal.load() ? gSignal.load() : SIGINT);
    }
    // A failed write anywhere (a full disk, a name too long) fails the run, naming the cause; a
    // file of the conversion not written leaves the folder as a stopped run does.
    const bool projectFileFailed = !flushed || fs().firstHostFailure();
    if (!flushed || !logged || writeFailure("") != "") {
        std::error_code ec;
        const bool linkOut = !logged && stdfs::is_symlink(outHost_ / "portavex.log", ec);
        std::cerr << "portavex: "
                  << writeFailure("cannot write " + logName +
                                  (linkOut ? ": it is a link that leads out of the output folder" : ""))
                  << "\n";
        if (projectFileFailed) {
            // What the folder holds now: the whole project without (some of) its pages, the
            // earlier conversion untouched, or a mix of the two.
            std::string state;
            if (flushed && session.run.OnlyPagesFailed)
                state = folderState(session, false, pagesChosen);
            else if (fs().hostFilesChanged() == 0)
                state = hadEarlier ? "nothing was written; the earlier conversion was left as it was"
                                   : "nothing was written: convert again";
            else
                state = hadEarlier ? "the earlier conversion is now partly replaced: convert again"
                                   : "the conversion is not complete: convert again";
            std::cerr << "portavex: " << state << "\n";
        }
        return 1;
    }
    if (projectOnly) {
        if (!args_.quiet)
            for (const auto& line : summary_) std::cout << line << "\n";
        std::cerr << "portavex: the project was written; "
                  << (pagesChosen ? "the analysis pages were not" : "the log database rows were not") << ": "
                  << session.run.FailureCause << "; see " << logName << "\n";
        return 1;
    }
    if (session.run.Failed) {
        std::cerr << "portavex: "
                  << (session.run.FailureCause.empty() ? "the conversion did not complete"
                                                       : session.run.FailureCause)
                  << "; see " << logName << "\n";
        return 1;
    }
    if (!args_.quiet) {
        for (const auto& line : summary_) std::cout << line << "\n";
        if (partOfEarlier)
            std::cout << "  note: " << vbp << " now lists only this run's objects; to convert a few objects "
                      << "again and keep the others, use --project " << (outHost_ / vbp).string()
                      << " --no-new-project\n";
    }
    // A project without its database is not the project asked for: the summary says what to do.
    if (!session.run.DatabaseNotCopied.empty()) {
        std::cerr << "portavex: the project was written without its database: " << args_.source
                  << " cannot be read: " << utf8(session.run.DatabaseNotCopied) << "; see " << logName
                  << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runConvert(int argc, char** argv) {
    Args a;
    const std::string intro =
        "Converts an Access application (its text export, or an .mdb/.adp with its export beside it) "
        "into a Visual Basic 6 project folder. The summary goes to standard output; progress, questions "
        "and errors to standard error.";
    CLI::App cli{intro, "portavex convert"};
    cli.set_help_flag("-h,--help", "show this text");
    cli.add_option("SOURCE", a.source, "export folder, or .mdb/.adp whose export folder lies beside it")
        ->required();
    // A value given empty ("--out \"\"") is refused rather than taken for the default.
    const CLI::Validator nonEmpty(
        [](std::string& v) { return v.empty() ? std::string("empty value") : std::string(); }, "",
        "non-empty");
    cli.add_option("--out", a.out, "output folder (default: Porta beside the source)")
        ->type_name("DIR")
        ->check(nonEmpty);
    cli.add_option(
           "--list-type", a.listType,
           "list boxes become: greentree, sheridan2, sheridan3, listora, listview (default: listview)")
        ->type_name("FAMILY")
        ->check(CLI::IsMember({"greentree", "sheridan2", "sheridan3", "listora", "listview"}));
    cli.add_option("--combo-type", a.comboType,
                   "combo boxes become: greentree, sheridan2, sheridan3, forms2 (default: forms2)")
        ->type_name("FAMILY")
        ->check(CLI::IsMember({"greentree", "sheridan2", "sheridan3", "forms2"}));
    // Each pair of flags says which of the two is the default.
    cli.add_flag("--list-bound,!--list-unbound", a.listBound,
                 "list boxes bound or not (default: --list-unbound)");
    cli.add_flag("--combo-bound,!--combo-unbound", a.comboBound,
                 "combo boxes bound or not (default: --combo-bound)");
    cli.add_flag("--mdi,!--no-mdi", a.mdi, "an MDI project with an MDI parent form (default: --mdi)");
    cli.add_flag("--relative-paths,!--no-relative-paths", a.relativePaths,
                 "data controls use paths relative to the application (default: --relative-paths)");
    cli.add_flag("--standard-controls,!--no-standard-controls", a.standardControls,
                 "standard list and combo boxes where possible (default: --standard-controls)");
    cli.add_flag("--date-pickers,!--no-date-pickers", a.datePickers,
                 "date-formatted text boxes become date pickers (default: --date-pickers)");
    cli.add_flag("--option-sets,!--no-option-sets", a.optionSets,
                 "option groups become Sheridan option sets (default: --no-option-sets)");
    cli.add_flag("--macros,!--no-macros", a.macros, "convert the macros (default: --macros)");
    cli.add_flag("--new-project,!--no-new-project", a.newProject,
                 "convert into a new project; --no-new-project with --project converts into that one "
                 "(default: --new-project)");
    cli.add_flag("--security-off,!--security-on", a.securityOff,
                 "--security-off opens the database without workgroup file and user; --security-on "
                 "with them (default: --security-off)");
    cli.add_option("--workgroup", a.workgroup,
                   "workgroup file (.mdw) as a Windows path; turns security checking on")
        ->type_name("FILE");
    cli.add_option("--user", a.user, "user name for a secured database (default: Admin)")->type_name("NAME");
    cli.add_option("--password-file", a.passwordFile, "file whose first line is the password (default: none)")
        ->type_name("FILE");
    cli.add_option("--password-env", a.passwordEnv,
                   "environment variable that holds the password (default: PORTAVEX_PASSWORD)")
        ->type_name("VAR");
    cli.add_option("--ado-connect", a.adoConnect,
                   "ADO connect string of the converted project (default: Jet 4.0 on "
                   "the database's file name)")
        ->type_name("TEXT");
    auto* fo = cli.add_option_function<std::string>(
        "--forms",
        [&](const std::string& v) {
            a.forms = v == "none" ? std::vector<std::string>{} : splitNames(v);
            a.formsGiven = true;
        },
        "forms to convert, comma-separated, or none (default: all)");
    auto* ro = cli.add_option_function<std::string>(
        "--reports",
        [&](const std::string& v) {
            a.reports = v == "none" ? std::vector<std::string>{} : splitNames(v);
            a.reportsGiven = true;
        },
        "reports to convert, comma-separated, or none (default: all)");
    auto* mo = cli.add_option_function<std::string>(
        "--modules",
        [&](const std::string& v) {
            a.modules = v == "none" ? std::vector<std::string>{} : splitNames(v);
            a.modulesGiven = true;
        },
        "modules to convert, comma-separated, or none (default: all)");
    for (CLI::Option* o : {fo, ro, mo}) o->type_name("NAMES");
    cli.add_option("--analysis", a.analysis,
                   "analysis pages to write: all, none, or names comma-separated (" + analysisNames() +
                       ") (default: all)")
        ->type_name("NAMES");
    cli.add_flag("--settings", a.settings,
                 "start from the window's saved settings instead of the design values");
    cli.add_flag("--save-settings", a.saveSettings, "save the options of this run as the window's settings");
    cli.add_option("--project", a.project,
                   "an existing .vbp to load; with --no-new-project the run converts into it and keeps "
                   "its other components, the way to convert a few objects again (default: none)")
        ->type_name("FILE")
        ->check(nonEmpty);
    cli.add_option(
           "--target-path", a.targetPath,
           "the output folder's Windows path in the generated project (default: C:\\<output folder name>\\)")
        ->type_name("PATH")
        ->check(nonEmpty);
    cli.add_option("--codepage", a.codepage, "the application's ANSI code page, such as 1251 (default: 1252)")
        ->type_name("NAME")
        ->check(nonEmpty);
    cli.add_option("--db-name", a.dbName,
                   "database name of an export folder (default: from the folder's name)")
        ->type_name("NAME")
        ->check(nonEmpty);
    cli.add_option("--export", a.exportDir, "export folder of an .mdb/.adp (default: found beside it)")
        ->type_name("DIR")
        ->check(nonEmpty);
    auto* yes =
        cli.add_flag("--yes", a.yes, "answer Yes to every question (default: the answer that loses no data)");
    auto* no = cli.add_flag("--no", a.no, "answer No to every question");
    yes->excludes(no);
    cli.add_flag("--quiet", a.quiet, "print only errors");
    // Arguments that fit no option are named as typed, in their order.
    cli.allow_extras();
    try {
        cli.parse(argc, argv);
        // "--" ends the options; it is kept among the extras, and is none.
        auto extra = cli.remaining();
        if (auto dashes = std::find(extra.begin(), extra.end(), "--"); dashes != extra.end())
            extra.erase(dashes);
        if (std::string unknown = UnknownOptionMessage(cli, extra, "portavex convert --help");
            !unknown.empty()) {
            std::cerr << "portavex: " << unknown << "\n";
            return 2;
        }
        if (!extra.empty()) {
            std::string words;
            for (const auto& w : extra) words += (words.empty() ? "" : " ") + w;
            std::cerr << "portavex: not expected: " << words << "; see portavex convert --help\n";
            return 2;
        }
    } catch (const CLI::CallForHelp&) {
        std::cout << HelpText(cli, intro, "portavex convert SOURCE [--out DIR] [options]");
        return 0;
    } catch (const CLI::ParseError& e) {
        // An option mistyped is the cause, whatever else is missing then ("SOURCE is required").
        if (std::string unknown = UnknownOptionMessage(cli, cli.remaining(), "portavex convert --help");
            !unknown.empty()) {
            std::cerr << "portavex: " << unknown << "\n";
            return 2;
        }
        return ParseFailure(e, "portavex convert --help");
    }
    for (const CLI::Option* o : cli.get_options())
        if (o->count() > 0 && !o->get_lnames().empty()) a.given.insert("--" + o->get_lnames().front());
    for (int i = 1; i < argc; ++i) a.commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    if (a.analysis != "all" && a.analysis != "none") {
        const std::vector<std::string> names = splitNames(a.analysis);
        if (names.empty()) {
            std::cerr << "portavex: no analysis page named \"" << a.analysis
                      << "\"; the names are all, none, " << analysisNames() << "\n";
            return 2;
        }
        for (const auto& n : names) {
            if (n == "all" || n == "none") {
                std::cerr << "portavex: --analysis " << a.analysis << ": all and none stand alone\n";
                return 2;
            }
            if (!run::AnalysisReportCaption(n).empty()) continue;
            std::cerr << "portavex: no analysis page named \"" << n << "\"; the names are all, none, "
                      << analysisNames() << "\n";
            return 2;
        }
    }
    {
        std::error_code ec;
        // --export names the export folder of a database file; beside an export folder it would be
        // ignored.
        if (a.isGiven("--export") && stdfs::is_directory(a.source, ec)) {
            std::cerr << "portavex: --export is for an .mdb or .adp SOURCE; " << a.source
                      << " is an export folder already\n";
            return 2;
        }
        if (!a.project.empty() && stdfs::exists(a.project, ec) && !stdfs::is_regular_file(a.project, ec)) {
            std::cerr << "portavex: --project " << a.project << " is not a regular file\n";
            return 2;
        }
    }
    // Started from the window's settings: its code page, unless one is named, and its choice of
    // relative paths, which decides what --target-path does.
    if (a.settings) {
        platform::registry::Registry saved(
            (platform::fs::FileSystem::defaultAddinHome() / "registry.ini").string());
        const auto start = addin::MainDialog::savedStart(saved);
        if (!a.isGiven("--codepage") && !start.codePage.empty()) a.codepage = start.codePage;
        if (!a.isGiven("--relative-paths")) a.relativePaths = start.relativePaths;
    }
    if (a.isGiven("--target-path")) {
        if (std::string why = engine::WindowsFolderProblem(a.targetPath); !why.empty()) {
            std::cerr << "portavex: --target-path " << a.targetPath << " cannot be used: " << why << "\n";
            return 2;
        }
        a.targetPath = engine::NormalWindowsFolder(a.targetPath);
        // With relative paths the project finds its database beside itself: the folder would
        // change nothing, so it is not taken.
        if (a.relativePaths) {
            std::cerr << "portavex: warning: --target-path is not used without --no-relative-paths: the "
                         "project finds its database beside itself (App.Path)\n";
            a.targetPath.clear();
        }
    }
    // Without relative paths and a target path the project names its database in C:\<the output
    // folder's name>\: a ";" there would end the path inside every connect string.
    if (!a.relativePaths && a.targetPath.empty() && !a.out.empty()) {
        const stdfs::path out = stdfs::absolute(a.out).lexically_normal();
        const std::string name =
            out.has_filename() ? out.filename().string() : out.parent_path().filename().string();
        if (name.find(';') != std::string::npos) {
            std::cerr << "portavex: the output folder's name " << name
                      << " holds ';', which would end the database's path in a connect string: with "
                         "--no-relative-paths give the Windows folder with --target-path, or choose another "
                         "output folder\n";
            return 2;
        }
    }
    // The code page: "1251" is Windows-1251; it must be a single-byte code page that holds ASCII.
    a.codepage = platform::access::codePageIconvName(a.codepage);
    if (std::string why = platform::fs::CodePage(a.codepage).unusableReason(); !why.empty()) {
        std::cerr << "portavex: " << why << "\n";
        return 2;
    }
    if (a.isGiven("--db-name")) {
        if (std::string why = databaseNameProblem(a.dbName); !why.empty()) {
            std::cerr << "portavex: " << why << "\n";
            return 2;
        }
    }
    try {
        Converter conv(a);
        return conv.run();
    } catch (const Failure& f) {
        std::cerr << "portavex: " << f.message << "\n";
        return f.status;
    } catch (const std::bad_alloc&) {
        // Before the objects are converted: while the application is read.
        std::cerr << "portavex: out of memory while converting " << a.source << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "portavex: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
