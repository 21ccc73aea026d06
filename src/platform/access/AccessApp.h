// AccessApp: the stand-in for Access automation that every converter reads through.
//
// It is opened on an export folder (or an .mdb/.adp whose export folder lies beside it) and
// holds the application's forms, reports, macros and modules as the Access object model shows
// them. Objects that could not be read are skipped and listed in problems(), each with file,
// line and reason; the rest of the application stays usable.
//
//   vb::CollectingSink sink;
//   auto app = AccessApp::open({.source = "/data/Orders.src"}, sink);   // 7866 when unreadable
//   (*app)->doCmd().openForm("Orders", view::Design, "", "", -1, window::Hidden);
//   auto f = (*app)->forms("Orders");
//
// Tests may build an application from texts instead: AccessApp::empty() then addObject().
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "platform/access/ExportReader.h"
#include "vb/Diagnostics.h"
#include "vb/Result.h"

namespace platform::access {

struct OpenOptions {
    std::string source;                     // host path: export folder, or .mdb/.adp
    std::string exportDir;                  // --export DIR (host path), optional
    std::string dbName;                     // --db-name, optional
    std::string codePage = "WINDOWS-1252";  // iconv name, or a number such as "1251"
};

// Text of one file that the code page could not hold: each place became "?".
struct LostText {
    std::string file;                           // host path
    std::vector<LostCharacters::Place> places;  // in file order
};

// An object that could not be read (skipped), or read with a defect.
struct ReadProblem {
    int objectType = obj::Form;  // obj::Form, Report, Macro, Module
    std::string name;
    std::string file;  // host path
    int line = 0;
    std::string reason;
    bool skipped = true;  // false: read, but part of it was left out
};

// One entry of References: the built-in VBA and Access libraries first, then references.csv.
struct Reference {
    std::string name;  // "VBA", "Access", "DAO", ...
    std::string guid;  // "{...}"
    int major = 0;
    int minor = 0;
    std::string fullPath;     // Windows path of the library, from the table of known libraries
    std::string description;  // e.g. "Microsoft DAO 3.6 Object Library"
    bool builtIn = false;
};

// Writes a file for the object model (the macro export). Replaceable so the file layer can
// take over; the default writes host paths with std::filesystem.
using FileWriter = std::function<vb::Status(const std::string& path, std::string_view bytes)>;

class DoCmd {
public:
    // DoCmd.OpenForm FormName, View, FilterName, WhereCondition, DataMode, WindowMode, OpenArgs.
    // Fails with 2102 when there is no such form (or it could not be read).
    vb::Status openForm(std::string_view formName, int view = view::Normal, std::string_view filterName = "",
                        std::string_view whereCondition = "", int dataMode = -1,
                        int windowMode = window::Normal, std::string_view openArgs = "");
    // DoCmd.OpenReport ReportName, View; 2103 when there is no such report.
    vb::Status openReport(std::string_view reportName, int view = view::Normal);
    // DoCmd.OpenModule ModuleName; 2516 when there is no such module.
    vb::Status openModule(std::string_view moduleName);
    // DoCmd.Close ObjectType, ObjectName, Save. Closing what is not open does nothing.
    vb::Status close(int objectType = obj::Default, std::string_view objectName = "",
                     int saveOption = save::Prompt);
    void quit();
    void setWarnings(bool on);
    void echo(bool on);
    // Any other action the run wants recorded (a command line Access would be started with, ...).
    void record(std::string entry);

    bool warningsOn() const { return warnings_; }
    bool echoOn() const { return echo_; }
    bool quitCalled() const { return quit_; }
    // Every call in order: "OpenForm Orders view=1 window=1", "Close 2 Orders save=2", ...
    const std::vector<std::string>& journal() const { return journal_; }

private:
    friend class AccessApp;
    explicit DoCmd(AccessApp& app) : app_(app) {}
    AccessApp& app_;
    std::vector<std::string> journal_;
    bool warnings_ = true;
    bool echo_ = true;
    bool quit_ = false;
};

// CurrentProject's collections: names sorted without regard to case (DAO's document order).
struct CurrentProject {
    std::vector<std::string> allForms;
    std::vector<std::string> allReports;
    std::vector<std::string> allMacros;
    std::vector<std::string> allModules;
};

class AccessApp {
public:
    ~AccessApp();
    AccessApp(const AccessApp&) = delete;
    AccessApp& operator=(const AccessApp&) = delete;

    // Opens an application. Fails with 7866 when the source is missing, holds no export folder,
    // or has an object folder ("forms", ...) that cannot be listed; objects that cannot be read
    // are reported to the sink and skipped.
    static vb::Result<std::unique_ptr<AccessApp>> open(const OpenOptions& options, vb::DiagnosticSink& sink);
    // An application without objects (tests add them with addObject).
    static std::unique_ptr<AccessApp> empty(std::string codePage = "WINDOWS-1252");

    // Reads one object from its export text (raw file bytes: any of the encodings). objectType is
    // obj::Form, Report, Macro or Module. Fails (and records a problem) when it cannot be read.
    vb::Status addObject(int objectType, std::string name, std::string_view fileBytes, std::string file,
                         vb::DiagnosticSink& sink);
    // references.csv content ("{GUID},major,minor" per line).
    void setReferencesCsv(std::string_view csv, const std::string& file, vb::DiagnosticSink& sink);

    // ---- Access's collections ----
    // Forms(name) / Forms(i): open forms only (2450 otherwise), in opening order.
    vb::Result<Form*> forms(std::string_view name) const;
    vb::Result<Form*> forms(int index) const;
    int formsCount() const;
    // Reports(name) / Reports(i): open reports only (2451 otherwise).
    vb::Result<Report*> reports(std::string_view name) const;
    vb::Result<Report*> reports(int index) const;
    // Modules(name) / Modules(i): modules opened with DoCmd.OpenModule, and the modules of open
    // forms and reports; 2516 otherwise.
    vb::Result<CodeModule*> modules(std::string_view name) const;
    vb::Result<CodeModule*> modules(int index) const;

    DoCmd& doCmd() { return doCmd_; }
    const DoCmd& doCmd() const { return doCmd_; }
    const CurrentProject& currentProject() const { return project_; }
    const std::vector<Reference>& references() const { return references_; }
    bool isCompiled() const { return true; }

    // ---- design access without opening (list command, tests, model dumps) ----
    Form* findForm(std::string_view name) const;
    Report* findReport(std::string_view name) const;
    const Macro* findMacro(std::string_view name) const;
    const CodeModule* findModule(std::string_view name) const;  // standard and class modules

    // Application.SaveAsText acMacro: the macro's normalised text written to `path`. Fails with
    // 2489 when there is no such macro, or with the writer's error.
    vb::Status exportMacroText(std::string_view macroName, const std::string& path) const;
    void setFileWriter(FileWriter writer) { writer_ = std::move(writer); }

    // ---- the source ----
    const std::vector<ReadProblem>& problems() const { return problems_; }
    // The files whose characters the code page lacks, in reading order: only files whose object
    // was read (a file left out writes nothing).
    const std::vector<LostText>& lostText() const { return lostText_; }
    // Every character outside ASCII of the text read (files left out not counted), with how
    // often it occurs: what another code page would keep of the text is weighed against these.
    std::map<std::string, std::size_t> textCharacters() const;
    const std::string& codePage() const { return codePage_; }
    const std::string& exportFolder() const { return exportFolder_; }  // host path, "" when built in memory
    const std::string& mdbPath() const { return mdbPath_; }            // host path of the .mdb/.adp, or ""
    // The database's name as the Parts see it ("Orders.mdb").
    const std::string& databaseName() const { return databaseName_; }

private:
    friend class DoCmd;
    friend class ModelBuilder;
    explicit AccessApp(std::string codePage);
    // Adds a built object; false (with a diagnostic) when the name is taken.
    bool adopt(int objectType, std::string name, std::string_view bytes, std::string file,
               vb::DiagnosticSink& sink);
    bool adoptRead(int objectType, std::string name, std::string_view bytes, std::string file,
                   vb::DiagnosticSink& sink);
    void sortProject();
    // decodeExportBytes in the application's code page, keeping what it could not hold.
    std::string decode(std::string_view bytes, const std::string& file, vb::DiagnosticSink& sink);
    void addReferences(std::vector<Reference> refs);
    std::vector<CodeModule*> moduleCollection() const;

    std::string codePage_;
    std::string exportFolder_;
    std::string mdbPath_;
    std::string databaseName_;
    std::vector<std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> reports_;
    std::vector<std::unique_ptr<Macro>> macros_;
    std::vector<std::unique_ptr<CodeModule>> modules_;
    std::unordered_map<std::string, std::size_t> formIndex_, reportIndex_, macroIndex_,
        moduleIndex_;  // folded name
    std::vector<Form*> openForms_;
    std::vector<Form*> openReports_;
    std::vector<CodeModule*> openModules_;
    std::vector<Reference> references_;
    std::vector<ReadProblem> problems_;
    std::vector<LostText> lostText_;
    std::vector<std::pair<std::string, std::map<std::string, std::size_t>>> fileCharacters_;  // file, counts
    // The property names of every export read, kept once for all of them.
    std::shared_ptr<ExportKeyNames> exportKeyNames_ = std::make_shared<ExportKeyNames>();
    CurrentProject project_;
    DoCmd doCmd_{*this};
    FileWriter writer_;
};

}  // namespace platform::access
