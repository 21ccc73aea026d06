#include "platform/access/AccessApp.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform/access/ModelBuilder.h"
#include "platform/access/References.h"
#include "platform/access/SourceLayout.h"
#include "platform/access/TextUtil.h"
#include "platform/fs/CodePage.h"
#include "platform/fs/HostIo.h"

namespace platform::access {

namespace fs = std::filesystem;

namespace {

vb::Status writeHostFile(const std::string& path, std::string_view bytes) {
    if (int err = platform::fs::writeHostFileAtomically(path, bytes); err != 0)
        return vb::makeError(vb::err::PermissionDenied, platform::fs::describeHostFailure({path, err}));
    return {};
}

// The reason a read failed, without the file name the description starts with.
std::string readFailure(const vb::Error& e, const std::string& file) {
    const std::string& d = e.description;
    return d.starts_with(file + ": ") ? d.substr(file.size() + 2) : d;
}

template <class T>
T* lookup(const std::unordered_map<std::string, std::size_t>& index,
          const std::vector<std::unique_ptr<T>>& items, std::string_view name) {
    auto it = index.find(foldCase(name));
    return it == index.end() ? nullptr : items[it->second].get();
}

std::string typeWord(int objectType) {
    switch (objectType) {
        case obj::Form:
            return "form";
        case obj::Report:
            return "report";
        case obj::Macro:
            return "macro";
        case obj::Module:
            return "module";
        default:
            return "object";
    }
}

}  // namespace

AccessApp::AccessApp(std::string codePage) : codePage_(codePageIconvName(codePage)) {
    references_ = builtInReferences();
}

AccessApp::~AccessApp() = default;

std::unique_ptr<AccessApp> AccessApp::empty(std::string codePage) {
    return std::unique_ptr<AccessApp>(new AccessApp(std::move(codePage)));
}

bool AccessApp::adopt(int objectType, std::string name, std::string_view bytes, std::string file,
                      vb::DiagnosticSink& sink) {
    // What a file that is left out could not hold is never written: it is forgotten with it.
    const std::size_t lostBefore = lostText_.size(), countedBefore = fileCharacters_.size();
    const std::string label = file;
    if (adoptRead(objectType, std::move(name), bytes, std::move(file), sink)) return true;
    if (lostText_.size() > lostBefore && lostText_.back().file == label) lostText_.pop_back();
    if (fileCharacters_.size() > countedBefore && fileCharacters_.back().first == label)
        fileCharacters_.pop_back();
    return false;
}

bool AccessApp::adoptRead(int objectType, std::string name, std::string_view bytes, std::string file,
                          vb::DiagnosticSink& sink) {
    // The name as code-page bytes (host file names are UTF-8). A character the code page lacks
    // is spelled by its number ("模块" is "U6A21U5757"), so that the name is never empty, two
    // such names never read alike, and no "?" stands in a file name; the original is logged.
    const std::string original = name;
    LostCharacters lostInName;
    name = decodeExportBytes(name, codePage_, file, sink, &lostInName);
    if (!lostInName.characters.empty()) fileCharacters_.emplace_back(file, std::move(lostInName.characters));
    if (!lostInName.places.empty() && platform::fs::utf8SequenceLength(original, 0) > 0) {
        const platform::fs::CodePage cp(codePage_);
        std::string spelled, numbers;
        for (std::size_t i = 0; i < original.size();) {
            const std::size_t n = std::max<std::size_t>(platform::fs::utf8SequenceLength(original, i), 1);
            const std::string ch = original.substr(i, n);
            i += n;
            if (auto bytes = cp.fromUtf8(ch)) {
                spelled += *bytes;
                continue;
            }
            unsigned code = 0;  // the code point of the well-formed sequence
            const auto b0 = static_cast<unsigned char>(ch[0]);
            code = n == 1 ? b0 : n == 2 ? b0 & 0x1F : n == 3 ? b0 & 0x0F : b0 & 0x07;
            for (std::size_t k = 1; k < n; ++k) code = code << 6 | (static_cast<unsigned char>(ch[k]) & 0x3F);
            char hex[16];
            std::snprintf(hex, sizeof hex, "U%04X", code);
            spelled += hex;
            numbers += std::string(numbers.empty() ? "" : ", ") + "U+" + (hex + 1);
        }
        const auto& index = objectType == obj::Form     ? formIndex_
                            : objectType == obj::Report ? reportIndex_
                            : objectType == obj::Macro  ? macroIndex_
                                                        : moduleIndex_;
        name = spelled;
        for (int n = 2; index.count(foldCase(name)) > 0; ++n) name = spelled + "_" + std::to_string(n);
        sink.warning(file, 0,
                     "the name \"" + original + "\" cannot be spelled in code page " + cp.shortName() + " (" +
                         numbers + "); read as \"" + name + "\"");
    }
    auto taken = [&](const std::unordered_map<std::string, std::size_t>& index) {
        if (index.count(foldCase(name)) == 0) return false;
        std::string why =
            "a " + typeWord(objectType) + " named \"" + name + "\" was read already; this file is left out";
        sink.leftOut(vb::Severity::Warning, file, 0, why, name,
                     "a " + typeWord(objectType) + " of that name was read already");
        problems_.push_back({objectType, name, file, 0, why, true});
        return true;
    };
    ModelBuilder b(*this, sink);
    switch (objectType) {
        case obj::Form:
        case obj::Report: {
            auto& index = objectType == obj::Form ? formIndex_ : reportIndex_;
            auto& items = objectType == obj::Form ? forms_ : reports_;
            if (taken(index)) return false;
            auto f = b.buildForm(name, objectType == obj::Report, bytes, file);
            if (!f) return false;
            index.emplace(foldCase(name), items.size());
            items.push_back(std::move(f));
            return true;
        }
        case obj::Macro: {
            if (taken(macroIndex_)) return false;
            auto m = b.buildMacro(name, bytes, file);
            if (!m) return false;
            macroIndex_.emplace(foldCase(name), macros_.size());
            macros_.push_back(std::move(m));
            return true;
        }
        case obj::Module: {
            if (taken(moduleIndex_)) return false;
            bool cls = equalNoCase(fs::path(file).extension().string(), ".cls");
            auto m = b.buildModule(name, bytes, file, cls);
            if (!m) return false;
            moduleIndex_.emplace(foldCase(name), modules_.size());
            modules_.push_back(std::move(m));
            return true;
        }
        default:
            sink.error(file, 0,
                       "object type " + std::to_string(objectType) + " cannot be read from an export");
            return false;
    }
}

vb::Status AccessApp::addObject(int objectType, std::string name, std::string_view fileBytes,
                                std::string file, vb::DiagnosticSink& sink) {
    std::string label = name;
    if (!adopt(objectType, std::move(name), fileBytes, std::move(file), sink)) {
        const ReadProblem* p = problems_.empty() ? nullptr : &problems_.back();
        return vb::makeError(vb::err::CannotOpenDatabase, "The " + typeWord(objectType) + " '" + label +
                                                              "' could not be read" +
                                                              (p ? ": " + p->reason : std::string()));
    }
    sortProject();
    return {};
}

void AccessApp::setReferencesCsv(std::string_view csv, const std::string& file, vb::DiagnosticSink& sink) {
    references_ = builtInReferences();
    addReferences(parseReferencesCsv(csv, file, sink));
}

void AccessApp::addReferences(std::vector<Reference> refs) {
    for (auto& r : refs) {
        bool dup = false;  // the built-in libraries, or a library listed twice
        for (const auto& have : references_)
            if (equalNoCase(have.guid, r.guid)) dup = true;
        if (!dup) references_.push_back(std::move(r));
    }
}

vb::Result<std::unique_ptr<AccessApp>> AccessApp::open(const OpenOptions& options, vb::DiagnosticSink& sink) {
    auto layout = locateSource(options);
    if (!layout) return layout.error();
    // The export folder's descriptor, kept for its reads, is let go when they are done.
    struct ReadFolderRelease {
        ~ReadFolderRelease() { platform::fs::releaseReadFolder(); }
    } releaseReadFolder;
    std::unique_ptr<AccessApp> app(new AccessApp(options.codePage));
    app->exportFolder_ = layout->exportFolder.string();
    app->mdbPath_ = layout->mdbPath.string();
    app->databaseName_ = layout->databaseName;
    if (!layout->unspelledName.empty())
        sink.warning(layout->exportFolder.string(), 0,
                     "the name \"" + layout->unspelledName + "\" cannot be spelled in code page " +
                         platform::fs::CodePage(app->codePage_).shortName() +
                         " or cannot stand in a Windows file name; the project and database are named \"" +
                         fs::path(layout->databaseName).stem().string() + "\"");
    // A folder of the export that cannot be opened (no permission, a link that leads round in a
    // loop, a file of that name) would silently convert without its objects, or without the
    // tables and queries the objects are built from.
    for (const auto* folders : {&layout->objectFolders, &layout->dataFolders})
        for (const auto& folder : *folders)
            if (!folder.unreadable.empty())
                return vb::makeError(
                    vb::err::CannotOpenDatabase,
                    "cannot read the folder " + folder.path.string() + ": " + folder.unreadable);
    for (const auto& folder : layout->objectFolders) {
        for (const auto& file : objectFilesOf(folder.path)) {
            std::string label = file.string();
            // Only regular files inside the export are read: a FIFO or device never blocks the
            // reader, and a link cannot pull in a file from elsewhere.
            auto bytes = platform::fs::readRegularFile(file, layout->exportFolder);
            if (!bytes) {
                std::string why = "cannot read the file: " + readFailure(bytes.error(), label);
                sink.error(label, 0, why);
                app->problems_.push_back({folder.objectType, objectNameOfFile(file), label, 0, why, true});
                continue;
            }
            app->adopt(folder.objectType, objectNameOfFile(file), *bytes, label, sink);
        }
    }
    if (!layout->referencesFile.empty()) {
        std::string label = layout->referencesFile.string();
        if (auto bytes = platform::fs::readRegularFile(layout->referencesFile, layout->exportFolder)) {
            std::string text = app->decode(*bytes, label, sink);
            const std::string ext = layout->referencesFile.extension().string();
            if (equalNoCase(ext, ".csv"))
                app->addReferences(parseReferencesCsv(text, label, sink));
            else if (equalNoCase(ext, ".json"))
                app->addReferences(parseReferencesJson(text, label, sink));
            else
                app->addReferences(parseProjectFileReferences(text, label, sink));
        } else {
            sink.warning(label, 0, "cannot read the references file: " + readFailure(bytes.error(), label));
        }
    }
    app->sortProject();
    return app;
}

std::string AccessApp::decode(std::string_view bytes, const std::string& file, vb::DiagnosticSink& sink) {
    LostCharacters lost;
    std::string text = decodeExportBytes(bytes, codePage_, file, sink, &lost);
    if (!lost.characters.empty()) {
        if (!fileCharacters_.empty() && fileCharacters_.back().first == file) {
            for (const auto& [ch, n] : lost.characters) fileCharacters_.back().second[ch] += n;
        } else {
            fileCharacters_.emplace_back(file, std::move(lost.characters));
        }
    }
    if (!lost.places.empty()) {
        if (!lostText_.empty() && lostText_.back().file == file) {
            for (auto& p : lost.places) lostText_.back().places.push_back(std::move(p));
        } else {
            lostText_.push_back({file, std::move(lost.places)});
        }
    }
    return text;
}

std::map<std::string, std::size_t> AccessApp::textCharacters() const {
    std::map<std::string, std::size_t> all;
    for (const auto& [file, counts] : fileCharacters_)
        for (const auto& [ch, n] : counts) all[ch] += n;
    return all;
}

void AccessApp::sortProject() {
    auto names = [](const auto& items) {
        std::vector<std::string> out;
        out.reserve(items.size());
        for (const auto& i : items) out.push_back(i->name());
        std::stable_sort(out.begin(), out.end(),
                         [](const std::string& a, const std::string& b) { return lessNoCase(a, b); });
        return out;
    };
    project_.allForms = names(forms_);
    project_.allReports = names(reports_);
    project_.allMacros = names(macros_);
    project_.allModules = names(modules_);
}

// ---- collections ----

vb::Result<Form*> AccessApp::forms(std::string_view name) const {
    for (Form* f : openForms_)
        if (equalNoCase(f->name(), name)) return f;
    return vb::makeError(accerr::FormNotFound,
                         "Microsoft Access can't find the form '" + std::string(name) +
                             "' referred to in a macro expression or Visual Basic code.");
}

vb::Result<Form*> AccessApp::forms(int index) const {
    if (index < 0 || index >= static_cast<int>(openForms_.size()))
        return vb::makeError(accerr::FormNotFound,
                             "You entered an expression that refers to an invalid form index.");
    return openForms_[static_cast<std::size_t>(index)];
}

int AccessApp::formsCount() const {
    return static_cast<int>(openForms_.size());
}

vb::Result<Report*> AccessApp::reports(std::string_view name) const {
    for (Form* f : openReports_)
        if (equalNoCase(f->name(), name)) return f;
    return vb::makeError(accerr::ReportNotFound,
                         "Microsoft Access can't find the report '" + std::string(name) +
                             "' referred to in a macro expression or Visual Basic code.");
}

vb::Result<Report*> AccessApp::reports(int index) const {
    if (index < 0 || index >= static_cast<int>(openReports_.size()))
        return vb::makeError(accerr::ReportNotFound,
                             "You entered an expression that refers to an invalid report index.");
    return openReports_[static_cast<std::size_t>(index)];
}

std::vector<CodeModule*> AccessApp::moduleCollection() const {
    std::vector<CodeModule*> out(openModules_.begin(), openModules_.end());
    for (Form* f : openForms_)
        if (f->module_) out.push_back(f->module_.get());
    for (Form* r : openReports_)
        if (r->module_) out.push_back(r->module_.get());
    return out;
}

vb::Result<CodeModule*> AccessApp::modules(std::string_view name) const {
    for (CodeModule* m : moduleCollection())
        if (equalNoCase(m->name(), name)) return m;
    return vb::makeError(accerr::NoSuchModule,
                         "Microsoft Access can't find the module '" + std::string(name) + "'.");
}

vb::Result<CodeModule*> AccessApp::modules(int index) const {
    auto all = moduleCollection();
    if (index < 0 || index >= static_cast<int>(all.size()))
        return vb::makeError(accerr::NoSuchModule,
                             "You entered an expression that refers to an invalid module index.");
    return all[static_cast<std::size_t>(index)];
}

Form* AccessApp::findForm(std::string_view name) const {
    return lookup(formIndex_, forms_, name);
}
Report* AccessApp::findReport(std::string_view name) const {
    return lookup(reportIndex_, reports_, name);
}
const Macro* AccessApp::findMacro(std::string_view name) const {
    return lookup(macroIndex_, macros_, name);
}
const CodeModule* AccessApp::findModule(std::string_view name) const {
    return lookup(moduleIndex_, modules_, name);
}

vb::Status AccessApp::exportMacroText(std::string_view macroName, const std::string& path) const {
    const Macro* m = findMacro(macroName);
    if (!m)
        return vb::makeError(accerr::NoSuchObject,
                             "The object '" + std::string(macroName) + "' doesn't exist.");
    return writer_ ? writer_(path, m->normalisedText()) : writeHostFile(path, m->normalisedText());
}

// ---- DoCmd ----

vb::Status DoCmd::openForm(std::string_view formName, int view, std::string_view filterName,
                           std::string_view whereCondition, int dataMode, int windowMode,
                           std::string_view openArgs) {
    std::string entry = "OpenForm " + std::string(formName) + " view=" + std::to_string(view) +
                        " window=" + std::to_string(windowMode);
    if (!filterName.empty()) entry += " filter=" + std::string(filterName);
    if (!whereCondition.empty()) entry += " where=" + std::string(whereCondition);
    if (dataMode != -1) entry += " data=" + std::to_string(dataMode);
    if (!openArgs.empty()) entry += " args=" + std::string(openArgs);
    journal_.push_back(entry);
    Form* f = app_.findForm(formName);
    if (!f)
        return vb::makeError(accerr::NoSuchForm,
                             "The form name '" + std::string(formName) +
                                 "' is misspelled or refers to a form that doesn't exist.");
    if (!f->open_) app_.openForms_.push_back(f);
    f->open_ = true;
    f->openView_ = view;
    f->openWindowMode_ = windowMode;
    f->openArgs_ = std::string(openArgs);
    return {};
}

vb::Status DoCmd::openReport(std::string_view reportName, int view) {
    journal_.push_back("OpenReport " + std::string(reportName) + " view=" + std::to_string(view));
    Form* r = app_.findReport(reportName);
    if (!r)
        return vb::makeError(accerr::NoSuchReport,
                             "The report name '" + std::string(reportName) +
                                 "' you entered is misspelled or refers to a report that doesn't exist.");
    if (!r->open_) app_.openReports_.push_back(r);
    r->open_ = true;
    r->openView_ = view;
    return {};
}

vb::Status DoCmd::openModule(std::string_view moduleName) {
    journal_.push_back("OpenModule " + std::string(moduleName));
    const CodeModule* m = app_.findModule(moduleName);
    if (!m)
        return vb::makeError(accerr::NoSuchModule,
                             "Microsoft Access can't find the module '" + std::string(moduleName) + "'.");
    auto* mm = const_cast<CodeModule*>(m);
    if (std::find(app_.openModules_.begin(), app_.openModules_.end(), mm) == app_.openModules_.end())
        app_.openModules_.push_back(mm);
    return {};
}

vb::Status DoCmd::close(int objectType, std::string_view objectName, int saveOption) {
    journal_.push_back("Close " + std::to_string(objectType) + " " + std::string(objectName) +
                       " save=" + std::to_string(saveOption));
    auto closeIn = [&](std::vector<Form*>& open, std::string_view name) {
        for (auto it = open.begin(); it != open.end(); ++it) {
            if (name.empty() ? it + 1 == open.end() : equalNoCase((*it)->name(), name)) {
                Form* f = *it;
                f->open_ = false;
                f->openArgs_.clear();
                if (saveOption == save::No) f->assigned_.clear();
                f->forgetAllReads();
                open.erase(it);
                return true;
            }
        }
        return false;
    };
    switch (objectType) {
        case obj::Form:
            closeIn(app_.openForms_, objectName);
            break;
        case obj::Report:
            closeIn(app_.openReports_, objectName);
            break;
        case obj::Module:
            std::erase_if(app_.openModules_, [&](CodeModule* m) {
                return objectName.empty() || equalNoCase(m->name(), objectName);
            });
            break;
        case obj::Default:
            if (!closeIn(app_.openForms_, objectName)) closeIn(app_.openReports_, objectName);
            break;
        default:
            break;
    }
    return {};
}

void DoCmd::quit() {
    journal_.push_back("Quit");
    quit_ = true;
}

void DoCmd::setWarnings(bool on) {
    journal_.push_back(std::string("SetWarnings ") + (on ? "True" : "False"));
    warnings_ = on;
}

void DoCmd::echo(bool on) {
    journal_.push_back(std::string("Echo ") + (on ? "True" : "False"));
    echo_ = on;
}

void DoCmd::record(std::string entry) {
    journal_.push_back(std::move(entry));
}

}  // namespace platform::access
