// The four object passes: macros, forms, reports, modules. A macro module, report or module goes
// through one file pipeline: a first file, the object's code appended, an intermediate name, the
// translated final file, the intermediate file deleted, re-indented, added to the project. A
// form's text goes from step to step as a value and reaches the file cache once, finished (see
// convertForm).

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/FileResults.h"
#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLongLines.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "platform/ui/HostUi.h"
#include "run/ConversionLog.h"
#include "run/ConversionRun.h"
#include "run/OutputFolder.h"
#include "run/Session.h"
#include "translate/ApplicationDoCmdRules.h"
#include "translate/InlinedFormRules.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Keywords.h"
#include "vb/Text.h"

namespace run {

using namespace engine;

namespace {

namespace obj = platform::access::obj;
namespace save = platform::access::save;
namespace view = platform::access::view;
namespace window = platform::access::window;

void warn(ConversionSession& s, const std::string& file, const std::string& text) {
    if (s.diagnostics) s.diagnostics->warning(file, 0, text);
}

// An object whose name is a word VB reserves ("If", "Select") takes another in the project: the
// user finds it under that one.
void noteReservedName(ConversionSession& s, const char* kind, const std::string& accessName,
                      const std::string& vbName) {
    if (vb::isReservedWord(MakeIdentifier(accessName)))
        warn(s, accessName,
             std::string("the ") + kind + " \"" + accessName + "\" is named \"" + vbName +
                 "\" in the project: VB6 reserves the word \"" + MakeIdentifier(accessName) + "\"");
}

// An object left out of the project: a diagnostic that marks it, and the run's list.
void leaveOut(ConversionSession& s, const std::string& name, const std::string& what,
              const std::string& reason) {
    if (s.diagnostics)
        s.diagnostics->leftOut(vb::Severity::Warning, name, 0, what + ": " + reason, name, reason);
    s.run.NotConverted.push_back({name, reason});
}

// The end of an object: its files reach the disk and the cache lets go of their text, so a run
// holds one object's files at a time (the project keeps the components; a later step that reads
// a file loads it again).
// True when every file reached the disk.
bool writeObjectFiles(ConversionSession& s, const std::string& out) {
    const bool written =
        engine::CheckFileResult(s.diagnostics, s.fs->flushAll(), "cannot write the files of", out);
    s.fs->trim();
    return written;
}

// The end of a pass: the log rows of its objects are committed, also when it stops early.
struct PassLogRows {
    ConversionSession& s;
    ~PassLogRows() { CommitLogRows(s); }
};

void advance(ConversionSession& s, int by, const std::string& objectName) {
    s.run.ProgressValue += by;
    if (s.ui) s.ui->progressUpdate(s.run.ProgressValue, objectName);
}

// Which of the five form properties a form's code module gets.
struct FormPropertyUse {
    bool OpenArgs = false, Filter = false, FilterOn = false, OrderBy = false, OrderByOn = false;
};

// The form's procedure that builds its record source from RECORD_SOURCE, filter and sort order.
constexpr std::string_view kApplyRecordSource = "ApplyFilterAndSort";

FormPropertyUse propertiesOfCode(const translate::TranslationResult& c) {
    const translate::FormPropertyFlags& f = c.formFlags;
    return {f.UsesOpenArgs, f.UsesFilter, f.UsesFilterOn, f.UsesOrderBy, f.UsesOrderByOn};
}

bool holds(const platform::ide::CodeModule& m, std::string_view text) {
    for (const auto& line : m.lines())
        if (vb::InStr(line, text, vb::Compare::Text) != 0) return true;
    return false;
}

// The property procedures of a form whose code uses OpenArgs, Filter, FilterOn, OrderBy or
// OrderByOn, added at the end of its code module with their declarations. The filter and the
// sort order meet in one place: each property sets its part and the form's record source is
// built again from RECORD_SOURCE, the filter while it is on and the sort order while it is on,
// so sorting keeps the filter and filtering keeps the sort. A filter set while the filter is off
// is kept until FilterOn switches it on, as in Access; setting a sort order applies it; an empty
// one adds no " Where " or " Order By ". A form given a filter always has FilterOn, which applies
// it.
void addFormPropertyCode(FormPropertyUse use, platform::ide::CodeModule& m, const std::string& component) {
    use.FilterOn = use.FilterOn || (use.Filter && !holds(m, "Property Let FilterOn("));
    // Most forms use none of them: the procedures' text is not even built.
    if (!use.OpenArgs && !use.Filter && !use.FilterOn && !use.OrderBy && !use.OrderByOn) return;
    const std::string D = engine::DataControlNameOf(component);
    const std::string apply = "    " + std::string(kApplyRecordSource);
    struct Proc {
        bool on;
        std::string declaration;
        std::vector<std::string> let, get;
    };
    const Proc procs[] = {
        {use.OpenArgs,
         "Private msOpenArgs as string",
         {"Property Let OpenArgs(sOpenArgs as string)", "    msOpenArgs=sOpenArgs", "End Property"},
         {"Property Get OpenArgs() as string", "    OpenArgs=msOpenArgs", "End Property"}},
        {use.Filter,
         "Private msFilter as string",
         {"Property Let Filter(ByVal sNewFilter As String)", "    msFilter=sNewFilter",
          "    If mbFilterOn Then " + std::string(kApplyRecordSource), "End Property"},
         {"Property Get Filter() as string", "    Filter = msFilter", "End Property"}},
        {use.FilterOn,
         "Private mbFilterOn As Boolean",
         {"Property Let FilterOn(bNewValue as boolean)", "    mbFilterOn=bNewValue", apply, "End Property"},
         {"Property Get FilterOn() as Boolean", "    FilterOn=mbFilterOn", "End Property"}},
        {use.OrderBy,
         "Private msOrderBy as string",
         {"Property Let OrderBy(ByVal sNewOrderBy As String)", "    msOrderBy=sNewOrderBy",
          "    mbOrderByOn=True", apply, "End Property"},
         {"Property Get OrderBy() as string", "    OrderBy = msOrderBy", "End Property"}},
        {use.OrderByOn,
         "Private mbOrderByOn As Boolean",
         {"Property Let OrderByOn(bNewValue as boolean)", "    mbOrderByOn=bNewValue", apply, "End Property"},
         {"Property Get OrderByOn() as Boolean", "    OrderByOn=mbOrderByOn", "End Property"}},
    };
    auto text = [](const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& l : lines) t += "\r\n" + l;
        return t;
    };
    for (const auto& p : procs) {
        if (!p.on) continue;
        m.AddFromString(p.declaration);
        (void)m.InsertLines(m.CountOfLines() + 1, text(p.let));
        (void)m.InsertLines(m.CountOfLines() + 1, text(p.get));
    }
    // The record source builder the four properties share, with the state it reads: the filter
    // always (OpenForm may hand a filter to the form later), the sort order when the code sorts.
    const bool sorts = use.OrderBy || use.OrderByOn;
    if (!use.Filter && !use.FilterOn && !sorts) return;
    if (holds(m, "Private Sub " + std::string(kApplyRecordSource) + "()")) return;
    std::vector<std::string> state = {"Private msFilter as string", "Private mbFilterOn As Boolean"};
    if (sorts) state.insert(state.end(), {"Private msOrderBy as string", "Private mbOrderByOn As Boolean"});
    for (const std::string& declaration : state)
        if (!holds(m, declaration)) m.AddFromString(declaration);
    std::vector<std::string> builder = {
        "Private Sub " + std::string(kApplyRecordSource) + "()", "    Dim sSource As String",
        "    sSource = RECORD_SOURCE",
        "    If mbFilterOn And Len(msFilter) > 0 Then sSource = sSource & \" Where \" & msFilter"};
    if (sorts)
        builder.push_back(
            "    If mbOrderByOn And Len(msOrderBy) > 0 Then sSource = sSource & \" Order By \" & msOrderBy");
    builder.insert(builder.end(),
                   {"    " + D + ".RecordSource = sSource", "    " + D + ".Refresh", "End Sub"});
    (void)m.InsertLines(m.CountOfLines() + 1, text(builder));
}

}  // namespace

std::string RecordSourceForFilters(const std::string& source) {
    if (!vb::equalsNoCase(vb::Left(source, 7), "select ")) return "Select * From [" + source + "]";
    // Line breaks and tabs separate like blanks; the closing ";" ends nothing that follows.
    std::string sql;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\r' && i + 1 < source.size() && source[i + 1] == '\n') continue;  // CR LF: one blank
        sql += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
    }
    while (!sql.empty() && (sql.back() == ' ' || sql.back() == ';')) sql.pop_back();
    // " Where ..." or " Order By ..." is appended to the constant: a statement with clauses of
    // its own becomes a sub-query, so that the appended clause still gives valid SQL.
    for (std::string_view clause : {" where ", " order by ", " group by ", " having ", " union "}) {
        if (vb::InStr(sql, clause, vb::Compare::Text) != 0)
            return "Select * From (" + sql + ") As RecordSourceRows";
    }
    return sql;
}

namespace {

// The RECORD_SOURCE constant that the Filter and OrderBy procedures build on.
void addRecordSourceConstant(ConversionSession& s, platform::ide::CodeModule& m,
                             const std::string& formName) {
    auto& doCmd = s.AccessApp->doCmd();
    (void)doCmd.openForm(formName, view::Design, "", "", -1, window::Hidden);
    if (auto f = s.AccessApp->forms(formName)) {
        if (auto rs = (*f)->prop("RecordSource")) {
            std::string source = vb::textOf(*rs);
            const std::string sql = RecordSourceForFilters(source);
            // A long record source is laid out within VB6's line limits (Const pieces if need be).
            std::string text;
            for (const std::string& l :
                 engine::vba::SplitLongStatement("Const RECORD_SOURCE as string= " + VbStringLiteral(sql)))
                text += (text.empty() ? "" : "\r\n") + l;
            m.AddFromString(text);
        }
    }
    (void)doCmd.close(obj::Form, formName, save::Prompt);
}

bool listed(const std::vector<std::string>& names, const std::string& name) {
    for (const auto& n : names)
        if (vb::equalsNoCase(n, name)) return true;
    return false;
}

// The OpenArgs and Filter properties (and RECORD_SOURCE) that other code sets on the form, when
// its module lacks them.
void addTargetProperties(ConversionSession& s, FormPropertyUse use, platform::ide::VBComponent& component,
                         const std::string& name) {
    platform::ide::CodeModule& m = component.codeModule();
    // A form whose own code uses the property has it already.
    use.OpenArgs = use.OpenArgs && !holds(m, "Property Let OpenArgs(");
    use.Filter = use.Filter && !holds(m, "Property Let Filter(");
    use.FilterOn = use.Filter && !holds(m, "Property Let FilterOn(");
    if (!use.OpenArgs && !use.Filter) return;
    addFormPropertyCode(use, m, component.Name());
    if (use.Filter && !holds(m, "Const RECORD_SOURCE ") && s.AccessApp) addRecordSourceConstant(s, m, name);
}

// The procedure through which opening code hands the form a filter and a data mode before it
// loads (the form's Form_Load applies them first), with the variables it keeps them in.
void addOpenHandOverCode(platform::ide::CodeModule& m) {
    if (holds(m, "Public Sub OpenHandOver(")) return;
    m.AddFromString(
        "Private msOpenFilter As String\r\nPrivate miOpenDataMode As Integer\r\n"
        "Private mbOpenHandedOver As Boolean");
    (void)m.InsertLines(m.CountOfLines() + 1,
                        "\r\nPublic Sub OpenHandOver(ByVal sFilter As String, ByVal iDataMode As Integer)"
                        "\r\n    msOpenFilter = sFilter\r\n    miOpenDataMode = iDataMode"
                        "\r\n    mbOpenHandedOver = True\r\nEnd Sub");
}

// The procedure through which each button that shows the form hands it the button's form and that
// form's data control, which its code reads as its Parent.
void addParentHandOverCode(platform::ide::CodeModule& m) {
    if (holds(m, "Public Sub ParentHandOver(")) return;
    const std::string form(translate::kParentFormVariable), data(translate::kParentDataVariable);
    m.AddFromString("Private " + form + " As Object\r\nPrivate " + data + " As Object");
    (void)m.InsertLines(
        m.CountOfLines() + 1,
        "\r\nPublic Sub ParentHandOver(ByVal Host As Object, ByVal HostData As Object)\r\n    Set " + form +
            " = Host\r\n    Set " + data + " = HostData\r\nEnd Sub");
}

}  // namespace

void PlanTargetFormProperties(ConversionSession& s) {
    s.run.PlannedFilterTargets.clear();
    s.run.PlannedOpenArgsTargets.clear();
    s.run.PlannedHandOverTargets.clear();
    if (!s.AccessApp) return;
    const platform::access::AccessApp& app = *s.AccessApp;
    // A form without a record source has no filter to set (as the translator judges it).
    std::map<std::string, std::string> formOf;  // folded VB name -> Access name
    for (int i = 1; i <= upperBound(s.FormList); ++i) {
        const std::string& name = s.FormList[static_cast<std::size_t>(i)];
        if (!name.empty()) formOf.emplace(vb::LCase(s.FormVbNames.vbName(name)), name);
    }
    auto hasNoRecords = [&](const std::string& vbName) {
        auto it = formOf.find(vb::LCase(vbName));
        if (it == formOf.end()) return false;
        const platform::access::Form* form = app.findForm(it->second);
        if (!form) return false;
        auto source = form->prop("RecordSource");
        return source && vb::Trim(vb::textOf(*source)).empty();
    };
    translate::OpenFormHandOvers found;
    auto scan = [&](const platform::access::CodeModule* m) {
        if (!m) return;
        // Only an OpenForm statement hands a form anything: a module without one is not read.
        if (std::none_of(m->allLines().begin(), m->allLines().end(), [](const std::string& l) {
                return vb::findNoCase(l, "OpenForm") != std::string_view::npos;
            }))
            return;
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(m->countOfLines()));
        for (int n = 1; n <= m->countOfLines(); ++n) lines.push_back(m->line(n));
        translate::CollectOpenFormHandOvers(lines, s.FormVbNames, hasNoRecords, found);
    };
    auto moduleOf = [](const platform::access::Form* f) -> const platform::access::CodeModule* {
        if (!f || !f->hasModule()) return nullptr;
        auto m = f->module();
        return m ? *m : nullptr;
    };
    for (int i = 1; i <= upperBound(s.FormList); ++i)
        scan(moduleOf(app.findForm(s.FormList[static_cast<std::size_t>(i)])));
    for (int i = 1; i <= upperBound(s.ReportList); ++i)
        scan(moduleOf(app.findReport(s.ReportList[static_cast<std::size_t>(i)])));
    for (int i = 1; i <= upperBound(s.ModuleList); ++i)
        scan(app.findModule(s.ModuleList[static_cast<std::size_t>(i)]));
    s.run.PlannedFilterTargets = std::move(found.FilterTargets);
    s.run.PlannedOpenArgsTargets = std::move(found.OpenArgsTargets);
    // Only a form with a record source takes a filter or a data mode.
    for (const auto& f : found.HandOverTargets) {
        auto it = formOf.find(vb::LCase(f));
        const platform::access::Form* form = it == formOf.end() ? nullptr : app.findForm(it->second);
        auto source = form ? form->prop("RecordSource") : vb::Result<vb::Variant>(vb::Variant());
        if (source && !vb::Trim(vb::textOf(*source)).empty() && !listed(s.run.PlannedHandOverTargets, f))
            s.run.PlannedHandOverTargets.push_back(f);
    }
}

void AddTargetFormProperties(ConversionSession& s) {
    if (!s.TargetProject) return;
    for (int i = 1; i <= upperBound(s.FormList); ++i) {
        const std::string name = s.FormList[static_cast<std::size_t>(i)];
        const std::string id = s.FormVbNames.vbName(name);
        FormPropertyUse use;
        use.OpenArgs = listed(s.run.OpenArgsTargets, id);
        use.Filter = listed(s.run.FilterTargets, id);
        if (!use.OpenArgs && !use.Filter) continue;
        auto component = s.TargetProject->component(id);
        if (!component) continue;  // a form left out of the project
        addTargetProperties(s, use, *component, name);
    }
}

namespace {

// The files the earlier project file of the folder lists (still the earlier one: the project is
// saved at the run's end) that this run has not written: objects removed from the source since,
// or not chosen this time. The run's own components written after this step, and a binary file
// whose form, control or designer this run wrote anew, are not among them.
void listLeftByEarlierProject(ConversionSession& s, const std::set<std::string>& added) {
    if (!s.TargetProject || s.TargetProject->FileName().empty()) return;
    const std::string& vbp = s.TargetProject->FileName();
    const std::string& out = s.options.OutputFolder;
    // Its entries are names in its own folder: a project kept elsewhere lists no file of this one.
    if (vbp.size() <= out.size() || vb::LCase(vbp.substr(0, out.size())) != vb::LCase(out) ||
        vbp.find('\\', out.size()) != std::string::npos)
        return;
    if (s.fs->writtenByRun(vbp) || !s.fs->exists(vbp)) return;
    auto text = s.fs->readAll(vbp);
    if (!text) return;
    std::set<std::string> named;
    for (const auto& f : s.run.LeftFromEarlierRun) named.insert(vb::LCase(f));
    auto written = [&](const std::string& f) {
        return s.fs->writtenByRun(f) || added.count(vb::LCase(f)) > 0;
    };
    std::set<std::string> later = {"portaconversioncode.bas"};
    if (s.options.IsMDI) later.insert({"mdiparent.frm", "mdiparent.frx"});
    // A component of the project the run converts into is not left: an existing project keeps
    // what it lists.
    std::set<std::string> inProject;
    for (const auto& c : s.TargetProject->components()) {
        const std::string f = vb::LCase(c->FileName());
        inProject.insert(f);
        if (const auto dot = f.find_last_of('.'); dot != std::string::npos)
            for (const char* binary : {".frx", ".ctx", ".dsx", ".pgx"})
                inProject.insert(f.substr(0, dot) + binary);
    }
    for (const auto& name : ProjectFileEntries(*text)) {
        const std::string f = out + name;
        if (later.count(vb::LCase(name)) || named.count(vb::LCase(f)) || inProject.count(vb::LCase(f)) ||
            written(f) || !s.fs->exists(f))
            continue;
        const auto dot = name.find_last_of('.');
        const std::string ext = dot == std::string::npos ? std::string() : vb::LCase(name.substr(dot));
        const std::string stem = name.substr(0, name.size() - ext.size());
        bool companionWritten = false;
        for (auto [binary, text] : {std::pair{".frx", ".frm"}, std::pair{".ctx", ".ctl"},
                                    std::pair{".dsx", ".dsr"}, std::pair{".pgx", ".pag"}})
            if (ext == binary && written(out + stem + text)) companionWritten = true;
        if (companionWritten) continue;
        named.insert(vb::LCase(f));
        s.run.LeftFromEarlierRun.push_back(f);
    }
}

}  // namespace

void ListFilesLeftFromEarlierRun(ConversionSession& s) {
    if (!s.fs || !s.AccessApp) return;
    // The files added, folded once: each form's file is looked up, not searched for among them all.
    std::set<std::string> added;
    for (const auto& f : s.run.FilesAdded) added.insert(vb::LCase(f));
    std::vector<std::string> vbNames;
    for (int i = 1; i <= upperBound(s.FormList); ++i) {
        const std::string id = s.FormVbNames.vbName(s.FormList[static_cast<std::size_t>(i)]);
        if (!added.count(vb::LCase(s.options.OutputFolder + id + ".frm"))) vbNames.push_back(id);
    }
    for (const auto& p : s.AccessApp->problems())
        if (p.skipped && p.objectType == platform::access::obj::Form)
            vbNames.push_back(FormVbNameBase(p.name));
    auto listLeft = [&](const std::vector<std::string>& ids, std::initializer_list<const char*> exts) {
        for (const auto& id : ids)
            for (const char* ext : exts) {
                const std::string f = s.options.OutputFolder + id + ext;
                if (!s.fs->writtenByRun(f) && s.fs->exists(f)) s.run.LeftFromEarlierRun.push_back(f);
            }
    };
    listLeft(vbNames, {".frm", ".frx"});
    // Reports and modules the same way, under the names the run gives them.
    std::vector<std::string> reports, modules;
    for (int i = 1; i <= upperBound(s.ReportList); ++i) {
        const std::string& name = s.ReportList[static_cast<std::size_t>(i)];
        const std::string id = ReportFileBase(name, s.ReportVbNames.vbName(name));
        if (!added.count(vb::LCase(s.options.OutputFolder + id + ".dsr"))) reports.push_back(id);
    }
    // A module's file takes its name as it stands ("My Module.bas"), or as an identifier.
    auto addModule = [&](const std::string& name) {
        for (const std::string& id : {name, MakeIdentifier(name)})
            if (std::find(modules.begin(), modules.end(), id) == modules.end() &&
                !added.count(vb::LCase(s.options.OutputFolder + id + ".bas")) &&
                !added.count(vb::LCase(s.options.OutputFolder + id + ".cls")))
                modules.push_back(id);
    };
    for (int i = 1; i <= upperBound(s.ModuleList); ++i) addModule(s.ModuleList[static_cast<std::size_t>(i)]);
    for (const auto& p : s.AccessApp->problems()) {
        if (!p.skipped) continue;
        if (p.objectType == platform::access::obj::Report) reports.push_back(MakeIdentifier(p.name));
        if (p.objectType == platform::access::obj::Module) addModule(p.name);
    }
    listLeft(reports, {".dsr", ".dsx"});
    listLeft(modules, {".bas", ".cls"});
    listLeftByEarlierProject(s, added);
}

namespace {

// Adds the file as the cache holds it: its text split in place, no copy of it read back. A file
// just re-indented is read from the lines of its re-indented text (`indented`, the same text as
// the cache holds), not split again.
bool addComponent(ConversionSession& s, const std::string& winPath,
                  const platform::lineedit::IndentedText* indented = nullptr) {
    if (!s.TargetProject) return false;
    platform::fs::MemFile* cached = nullptr;
    if (s.fs && !indented)
        if (auto f = s.fs->file(winPath, false)) cached = *f;
    auto c = indented ? s.TargetProject->AddFileLines(winPath, indented->lines)
             : cached ? s.TargetProject->AddFileText(winPath, cached->bytes())
                      : s.TargetProject->AddFile(winPath);
    if (!c) {
        warn(s, winPath, "not added to the project: " + c.error().description);
        return false;
    }
    s.CurrentComponent = *c;
    ++s.run.ComponentsAdded;
    s.run.FilesAdded.push_back(winPath);
    return true;
}

// Re-indents the translated file and, when `add`, adds it to the project from the re-indented
// lines. The re-indented text then goes into the file cache: taken over, not copied. A file that
// is not there was reported by the step that should have written it.
bool indentAndAdd(ConversionSession& s, const Converters& c, const std::string& winPath, bool add = true) {
    platform::fs::MemFile* file = nullptr;
    if (s.fs->exists(winPath)) {
        auto f = s.fs->file(winPath, false);
        if (engine::CheckFileResult(s.diagnostics, f ? vb::Status() : vb::Status(f.error()), "cannot indent",
                                    winPath))
            file = *f;
    }
    if (!file) return add && addComponent(s, winPath);
    platform::lineedit::IndentedText indented;
    c.SilentIndent(s, winPath, file->bytes(), indented);
    const bool added = add && addComponent(s, winPath, &indented);
    if (auto f = s.fs->file(winPath, false)) (*f)->assign(std::move(indented.text));
    return added;
}

// The layout of the component just added from `file` is in the file now: the project keeps the
// code, and reads the layout again if a later step changes the component.
void releaseLayout(ConversionSession& s, const std::string& file) {
    if (s.CurrentComponent && s.VBInstance && s.VBInstance->files() &&
        vb::equalsNoCase(s.CurrentComponent->FileName(), file))
        s.CurrentComponent->releaseHeader(*s.VBInstance->files());
}

// A finished text into the file cache under its file's name, taken over: the file reaches the
// disk with the object's other files.
bool putIntoCache(ConversionSession& s, const std::string& winPath, std::string text) {
    auto f = s.fs->file(winPath, true);
    if (!engine::CheckFileResult(s.diagnostics, f ? vb::Status() : vb::Status(f.error()), "cannot write",
                                 winPath))
        return false;
    (*f)->assign(std::move(text));
    return true;
}

}  // namespace

bool AddToProject(ConversionSession& s, const std::string& winPath) {
    return addComponent(s, winPath);
}

vb::Status CopyIntoCache(ConversionSession& s, const std::string& from, const std::string& to) {
    if (!s.fs) return vb::makeError(vb::err::FileNotFound, "File not found");
    auto bytes = s.fs->readAll(from);
    if (!bytes) return bytes.error();
    return s.fs->writeAll(to, *bytes);
}

vb::Status CopyReportTemplate(ConversionSession& s, const std::string& to) {
    if (!s.fs) return vb::makeError(vb::err::FileNotFound, "File not found");
    if (!s.run.ReportTemplate) s.run.ReportTemplate = s.fs->readAll(s.AddinFolder + "\\rptEnvironment.dsx");
    if (!*s.run.ReportTemplate) return s.run.ReportTemplate->error();
    return s.fs->writeAll(to, **s.run.ReportTemplate);
}

void KeepProjectEdits(ConversionSession& s) {
    if (!s.fs || !s.TargetProject) return;
    for (const auto& c : s.TargetProject->components())
        if (c->modified() && !c->FileName().empty())
            engine::CheckFileResult(s.diagnostics, s.fs->writeAll(c->FileName(), c->fileText()),
                                    "cannot write", c->FileName());
}

void MacrosPass(ConversionSession& s, const Converters& c) {
    const std::string& out = s.options.OutputFolder;
    // A stop asked for before the first object leaves the macro module unwritten too.
    if (s.cancelled()) return;
    if (!s.settings.DoConvertMacros || !s.AccessApp || s.AccessApp->currentProject().allMacros.empty()) {
        // Calls from event properties still name the procedures the module would hold.
        if (s.AccessApp && c.RecordMacroProcedures) c.RecordMacroProcedures(s, out);
        return;
    }
    s.run.CurrentObject = "MacroCode";
    c.ConvertMacros(s, out);
    std::string intermediate = out + "Modu_MacroCode.txt";
    if (s.fs->exists(intermediate))
        engine::CheckFileResult(s.diagnostics, s.fs->kill(intermediate), "cannot delete", intermediate);
    engine::CheckFileResult(s.diagnostics, s.fs->rename(out + "Macro.txt", intermediate), "cannot rename",
                            out + "Macro.txt");
    s.run.TranslatingMacroModule = true;
    c.TranslateCode(s, s.code, intermediate, kCodeModule);
    s.run.TranslatingMacroModule = false;
    indentAndAdd(s, c, out + "MacroCode.bas");
    engine::CheckFileResult(s.diagnostics, s.fs->kill(intermediate), "cannot delete", intermediate);
    // Once on the disk the macro module is one of the objects a stopped run counts as written.
    if (writeObjectFiles(s, out) && s.fs->exists(out + "MacroCode.bas")) {
        s.run.MacroModuleWritten = true;
        ++s.run.ObjectsDone;
    }
}

// The controls and named sections of an Access form, with those of the forms its subform
// controls show (their code may be inlined into this form's file).
static std::vector<engine::FormCodeState::AccessControl> accessControlsOf(ConversionSession& s,
                                                                          const std::string& name) {
    std::vector<engine::FormCodeState::AccessControl> list;
    if (!s.AccessApp) return list;
    auto form = s.AccessApp->forms(name);
    if (!form) return list;
    std::vector<const platform::access::Form*> forms{*form};
    for (std::size_t f = 0; f < forms.size() && f < 8; ++f) {
        for (int n = 0; n <= 4; ++n) {
            auto section = forms[f]->section(n);
            if (!section) continue;
            if (auto v = (*section)->prop("Name"); v && !v->isNull())
                list.push_back({v->str(), "Section", {}, {}, {}});
        }
        for (const platform::access::Control* c : forms[f]->controls()) {
            auto v = c->prop("Name");
            if (!v || v->isNull()) continue;
            engine::FormCodeState::AccessControl entry{v->str(), c->kindName(), {}, {}, {}};
            if (const platform::access::Control* label = c->attachedLabel())
                if (auto l = label->prop("Name"); l && !l->isNull()) entry.attachedLabel = l->str();
            if (c->controlType() == platform::access::ctl::ListBox ||
                c->controlType() == platform::access::ctl::ComboBox) {
                if (auto r = c->prop("RowSource"); r && r->isString()) entry.rowSource = r->str();
                if (auto r = c->prop("RowSourceType"); r && r->isString()) entry.rowSourceType = r->str();
            }
            if (auto cs = c->prop("ControlSource"); cs && cs->isString()) entry.controlSource = cs->str();
            if (c->controlType() == 112) {
                if (auto so = c->prop("SourceObject"); so && !so->isNull()) entry.sourceObject = so->str();
                if (auto sub = c->form(); sub && std::find(forms.begin(), forms.end(), *sub) == forms.end())
                    forms.push_back(*sub);
            }
            list.push_back(std::move(entry));
        }
    }
    return list;
}

void PlanRunSubforms(ConversionSession& s, const Converters& c) {
    s.run.SubformPlan.clear();
    if (!c.PlanSubforms) return;
    // The chosen forms, then the forms their buttons show (converted as forms of their own).
    std::vector<std::string> forms;
    for (int i = 1; i <= upperBound(s.FormList); ++i)
        if (const std::string& name = s.FormList[static_cast<std::size_t>(i)]; !name.empty())
            forms.push_back(name);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        for (engine::PlannedSubform& p : c.PlanSubforms(s, forms[i])) {
            if (p.kind == engine::PlannedSubform::Kind::Button && !listed(forms, p.Shown))
                forms.push_back(p.Shown);
            s.run.SubformPlan.push_back(std::move(p));
        }
    }
}

void NameForms(ConversionSession& s) {
    s.FormVbNames = RunFormNames(s.FormList);
}

// Who holds a form's text at each step of its trip: one value (a MemFile outside the file cache),
// handed from step to step, that reaches the cache once, finished:
//   layout            makes the designer part and hands it over (FormResult::text)
//   class module      takes the text, appends the form's Access code, hands it back
//   hint replay       takes the text (CodeFile reads it once and edits its lines, the designer
//                     part's too, and appends inlined forms' code; a continuous subform's nested
//                     replay edits the same lines) and hands it back once, at its end
//   translator        reads the text in place and hands back the translated text
//   indenter, project re-indent that, add the component from its lines, and the project's steps
//                     edit the component
//   run               puts the final text (the component's, when its steps changed it) into the
//                     cache under OutputFolder & id & ".frm", taken over, once
//   writeObjectFiles  the file reaches the disk once, final (temp name + rename)
//
// One form's trip, as a chain of values: its layout, its Access code appended to its text, the
// replay of its hints on the text and on the code state carried from form to form (handed back as
// the next state), the translated text, and the project.
static engine::FormCodeState convertForm(ConversionSession& s, const Converters& c, int index,
                                         engine::FormCodeState code) {
    const std::string& out = s.options.OutputFolder;
    auto& doCmd = s.AccessApp->doCmd();
    const std::string name = s.FormList[static_cast<std::size_t>(index)];
    const std::string id = s.FormVbNames.vbName(name);
    s.run.CurrentObject = name;
    code.resetForForm();
    noteReservedName(s, "form", name, id);
    if (index == 1)
        s.ComponentNames.assign(1, id);
    else
        s.ComponentNames.push_back(id);

    // Each run starts a form's .frx afresh: pictures are appended to it within one run only,
    // so offsets never grow from one run to the next. It starts empty in the file cache; the
    // earlier one stays on the disk until the new one replaces it whole.
    const std::string frx = out + id + ".frx";
    const bool freshFrx = !s.fs->writtenByRun(frx);
    if (freshFrx) engine::CheckFileResult(s.diagnostics, s.fs->writeAll(frx, ""), "cannot write", frx);
    FormResult layout = c.ConvertForm(s, name);
    code.ControlRenames = std::move(layout.controlRenames);
    s.run.FormControlRenames[id] = code.ControlRenames;
    code.AccessControls = accessControlsOf(s, name);
    code.LaidOutForms = std::move(layout.laidOutForms);
    // What opening code hands the form, and whether it opens for data entry (a bound form only).
    if (const platform::access::Form* form = s.AccessApp->findForm(name)) {
        auto source = form->prop("RecordSource");
        const bool bound = source && !vb::Trim(vb::textOf(*source)).empty();
        auto entry = form->prop("DataEntry");
        const auto dataEntry = entry ? vb::CBool(*entry) : vb::Result<bool>(false);
        code.DataEntry = bound && dataEntry && *dataEntry;
        code.OpenHandOver = bound && listed(s.run.PlannedHandOverTargets, id);
        code.OpenHandOverFilter = code.OpenHandOver && listed(s.run.PlannedFilterTargets, id);
    }
    // A subform shown by a button is a form of the project: converted after the others
    // when it was not chosen (appending keeps every earlier form's name).
    for (const auto& shown : layout.formsShownByButtons) {
        if (listed(s.FormList, shown)) continue;
        s.FormList.push_back(shown);
        NameForms(s);
    }
    const std::string formFile = out + id + ".frm";
    if (!layout.written) {
        // A link planted under the form's file name is named as such.
        std::string why = "no form file was written";
        if (auto host = s.fs->hostPath(formFile); !host) why += ": " + host.error().description;
        leaveOut(s, name, "form not converted", why);
    }
    platform::fs::MemFile text(std::move(layout.text));
    text = c.WriteFormModule(s, name, std::move(text));
    formcode::FormCodeResult hints = c.ProcessFormHints(s, name, std::move(text), std::move(code));
    code = std::move(hints.code);
    text = std::move(hints.text);
    s.supportFlags = hints.supportFlags;
    (void)doCmd.close(obj::Form, name, save::No);

    // The counts of the replayed "CtlCounts" record (label folding lowers them).
    ModuleStats stats;
    stats.CtlCount = code.FormCtlCount;
    stats.CtlsPartiallyConverted = code.FormCtlsPartial;
    WriteModuleStats(s, id, stats);  // one row per form: the code's row has the VB name too
    code.FormCtlCount = code.FormCtlsPartial = 0;

    // A form's intermediate file left in the folder by an earlier run goes.
    if (const std::string stale = out + "form_" + id + ".frm"; s.fs->exists(stale))
        engine::CheckFileResult(s.diagnostics, s.fs->kill(stale), "cannot delete", stale);
    const translate::TranslationResult translated = c.TranslateFormText(s, code, id, text);
    text = platform::fs::MemFile();
    // A form that is not converted is not added and leaves none of this run's files behind.
    const bool keep = code.FormRefused == 0 && layout.written;
    platform::lineedit::IndentedText indented;
    c.SilentIndent(s, formFile, translated.text, indented);
    if (keep && addComponent(s, formFile, &indented)) {
        platform::ide::CodeModule& m = s.CurrentComponent->codeModule();
        addFormPropertyCode(propertiesOfCode(translated), m, s.CurrentComponent->Name());
        for (const std::string& declaration : code.ModuleDeclarations)
            if (!holds(m, declaration)) m.AddFromString(declaration);
        if (const translate::FormPropertyFlags& f = translated.formFlags;
            f.UsesFilter || f.UsesFilterOn || f.UsesOrderBy || f.UsesOrderByOn)
            addRecordSourceConstant(s, m, name);
        if (!code.DBGridList.empty() && !code.DBGridList[0].empty())
            c.ConfigureDBGridColumns(s, code.DBGridPlaces, name);
        c.ProcessDeclarationsSection(s);
        // The properties other code sets on the form, before its file is first written.
        FormPropertyUse use;
        use.OpenArgs = listed(s.run.PlannedOpenArgsTargets, id) || listed(s.run.OpenArgsTargets, id);
        use.Filter = listed(s.run.PlannedFilterTargets, id) || listed(s.run.FilterTargets, id);
        if (use.OpenArgs || use.Filter) addTargetProperties(s, use, *s.CurrentComponent, name);
        if (code.OpenHandOver) addOpenHandOverCode(m);
        if (engine::ButtonHostsOf(s.run.SubformPlan, name).size() > 1) addParentHandOverCode(m);
        // What the project's steps changed goes into the file with the rest: it reaches the disk
        // once (a later change writes it again when the project is saved).
        platform::ide::VBComponent& component = *s.CurrentComponent;
        if (component.modified() && vb::equalsNoCase(component.FileName(), formFile)) {
            if (putIntoCache(s, formFile, component.fileText())) component.markSaved();
        } else {
            putIntoCache(s, formFile, std::move(indented.text));
        }
        releaseLayout(s, formFile);
    } else if (keep) {
        putIntoCache(s, formFile, std::move(indented.text));
    } else if (code.FormRefused != 0) {
        leaveOut(s, name, "form not added to the project", "it holds more controls than a form can take");
    }
    if (!keep) {
        for (const std::string& f : {formFile, frx})
            if (s.fs->writtenByRun(f) && s.fs->exists(f))
                engine::CheckFileResult(s.diagnostics, s.fs->kill(f), "cannot delete", f);
    }
    // A form without pictures has no .frx: an empty one is never written, and an earlier one goes
    // once the new form file, which no longer names it, is on the disk.
    bool noPictures = false;
    if (auto f = s.fs->file(frx, false); f && (*f)->dirty() && (*f)->size() == 0) {
        s.fs->discard(frx);
        noPictures = freshFrx;
    }
    (void)doCmd.close(obj::Form, name, save::Prompt);
    if (writeObjectFiles(s, out) && noPictures && keep && s.fs->exists(frx))
        engine::CheckFileResult(s.diagnostics, s.fs->kill(frx), "cannot delete", frx);
    ++s.run.ObjectsDone;
    advance(s, 3, name);
    return code;
}

void FormsPass(ConversionSession& s, const Converters& c) {
    PassLogRows passRows{s};
    s.run.FormControlRenames.clear();
    if (upperBound(s.FormList) > 0 && !s.FormVbNames.contains(s.FormList[1])) NameForms(s);
    // The form code state goes from form to form and back to the session for the reports.
    engine::FormCodeState code = std::move(s.code);
    bool cancelled = false;
    for (int i = 1; i <= upperBound(s.FormList); ++i) {
        if (s.cancelled()) {
            cancelled = true;
            break;
        }
        ObjectLogRows rows(s);
        code = convertForm(s, c, i, std::move(code));
    }
    if (!cancelled) {
        code.clearHelperWritten();
        code.FormPictureTile = code.FormPictureStretch = false;
        code.FormLoadStatements.clear();
    }
    s.code = std::move(code);
}

// The calls a report's event properties make: a macro (or a function expression) of OnOpen,
// OnClose, OnActivate and OnDeactivate is called from the DataReport event that stands for it
// (OnOpen's from DataReport_Initialize, added to the report's run-time code); an event a
// DataReport has not (OnNoData, OnPage, a section's OnFormat, OnPrint, OnRetreat) is logged.
struct ReportEvents {
    std::string initializeCalls;  // each call preceded by CR LF
    std::vector<std::pair<std::string, std::string>> eventCalls;
};

static ReportEvents reportEventCalls(ConversionSession& s, const Converters& c, const std::string& name) {
    ReportEvents events;
    const platform::access::Form* report = s.AccessApp ? s.AccessApp->findReport(name) : nullptr;
    if (!report) return events;
    auto valueOf = [](const platform::access::AccessObject& o, std::string_view property) {
        auto v = o.prop(property);
        return v ? std::string(vb::Trim(vb::textOf(*v))) : std::string();
    };
    auto callOf = [&](const std::string& value, const char* property) -> std::string {
        if (value[0] == '=') return "Call " + value.substr(1);
        std::string proc = value;
        const bool formContext = c.ConvertMacroCalls ? c.ConvertMacroCalls(s, proc) : false;
        if (formContext)
            warn(s, name,
                 "the macro " + value + " of " + property +
                     " works on the calling form; the report calls it without one");
        return "Call " + proc;
    };
    struct Counterpart {
        const char* property;
        const char* header;  // empty: DataReport_Initialize
    };
    for (const Counterpart& e :
         {Counterpart{"OnOpen", ""},
          Counterpart{"OnClose",
                      "Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)"},
          Counterpart{"OnActivate", "Private Sub DataReport_Activate()"},
          Counterpart{"OnDeactivate", "Private Sub DataReport_Deactivate()"}}) {
        const std::string value = valueOf(*report, e.property);
        if (value.empty() || value == "[Event Procedure]") continue;
        const std::string call = callOf(value, e.property);
        if (*e.header == '\0')
            events.initializeCalls += "\r\n" + call;
        else
            events.eventCalls.emplace_back(e.header, call);
    }
    auto leftOutEvent = [&](const std::string& where, const char* property, const std::string& value) {
        warn(s, name,
             "report event " + where + property + " (" + value +
                 ") left out: a DataReport has no such event, so it never runs");
    };
    for (const char* property : {"OnNoData", "OnPage"})
        if (const std::string value = valueOf(*report, property); !value.empty())
            leftOutEvent("", property, value);
    for (int n = 0; n <= 24; ++n) {
        auto section = report->section(n);
        if (!section) continue;
        const std::string sectionName = valueOf(**section, "Name");
        for (const char* property : {"OnFormat", "OnPrint", "OnRetreat"})
            if (const std::string value = valueOf(**section, property); !value.empty())
                leftOutEvent("of section " + sectionName + ": ", property, value);
    }
    return events;
}

// Gives the text of `from` the name `to`. Text the file cache holds that has not reached the disk
// moves in the cache alone: the file on the disk under `from` (an earlier run's) stays as it was
// until this run writes that name again, whole.
static vb::Status moveUnwritten(ConversionSession& s, const std::string& from, const std::string& to) {
    auto f = s.fs->file(from, false);
    if (!f || !(*f)->dirty()) return s.fs->rename(from, to);
    std::string text = (*f)->bytes();
    s.fs->discard(from);
    return s.fs->writeAll(to, text);
}

// One report's trip, as a chain of values: its designer, the run-time code and event calls put
// into the code state carried from report to report (handed back as the next state), its Access
// code appended, the translated text, and the project.
static engine::FormCodeState convertReport(ConversionSession& s, const Converters& c, int index,
                                           engine::FormCodeState code) {
    const std::string& out = s.options.OutputFolder;
    auto& doCmd = s.AccessApp->doCmd();
    const std::string name = s.ReportList[static_cast<std::size_t>(index)];
    const std::string id = ReportFileBase(name, s.ReportVbNames.vbName(name));
    s.run.CurrentObject = name;
    noteReservedName(s, "report", name, s.ReportVbNames.vbName(name));
    engine::CheckFileResult(s.diagnostics, CopyReportTemplate(s, out + id + ".dsx"), "cannot write",
                            out + id + ".dsx");
    code.ReportInitCode.clear();
    code.ReportLabelBoxes.clear();
    if (c.ConvertReport) c.ConvertReport(s, name, code);
    ReportEvents events = reportEventCalls(s, c, name);
    code.ReportInitCode += events.initializeCalls;
    code.ReportEventCalls = std::move(events.eventCalls);
    const std::string designerFile = out + id + ".dsr";
    // A designer of an earlier run is not this report's.
    if (!s.fs->writtenByRun(designerFile) || !s.fs->exists(designerFile)) {
        leaveOut(s, name, "report not converted", "no designer was written");
        advance(s, 1, name);
        return code;
    }
    (void)doCmd.openReport(name, view::Design);
    c.WriteClassModule(s, name, designerFile, kCodeReport);
    (void)doCmd.close(obj::Report, name, save::No);
    std::string intermediate = out + "REPT_" + id + ".txt";
    if (s.fs->exists(intermediate))
        engine::CheckFileResult(s.diagnostics, s.fs->kill(intermediate), "cannot delete", intermediate);
    engine::CheckFileResult(s.diagnostics, moveUnwritten(s, designerFile, intermediate), "cannot rename",
                            designerFile);
    c.TranslateCode(s, code, intermediate, kCodeReport);
    engine::CheckFileResult(s.diagnostics, s.fs->kill(intermediate), "cannot delete", intermediate);
    indentAndAdd(s, c, designerFile);
    releaseLayout(s, designerFile);
    writeObjectFiles(s, out);
    ++s.run.ObjectsDone;
    advance(s, 1, name);
    return code;
}

void ReportsPass(ConversionSession& s, const Converters& c) {
    PassLogRows passRows{s};
    const std::string& out = s.options.OutputFolder;
    if (c.PlanReports && upperBound(s.ReportList) > 0) c.PlanReports(s);
    // The code state goes from report to report and back to the session for the modules.
    engine::FormCodeState code = std::move(s.code);
    bool cancelled = false;
    for (int i = 1; i <= upperBound(s.ReportList); ++i) {
        if (s.cancelled()) {
            cancelled = true;
            break;
        }
        ObjectLogRows rows(s);
        code = convertReport(s, c, i, std::move(code));
    }
    s.code = std::move(code);
    if (cancelled) return;
    if (upperBound(s.ReportList) > 0 && c.WriteDataEnvironment && s.TargetProject &&
        !s.TargetProject->component("rptEnvironment")) {
        c.WriteDataEnvironment(s);
        AddToProject(s, out + "rptEnvironment.dsr");
        writeObjectFiles(s, out);  // with the reports, not with the modules after them
    }
}

// The modules reach the disk together at the run's end (ConvertDatabase), once every component is
// in the project: which of their Private procedures the forms, the macros and the other modules
// call (and so become Public) is known only then. A run stopped before leaves the earlier
// conversion's modules as they were.
void ModulesPass(ConversionSession& s, const Converters& c) {
    PassLogRows passRows{s};
    const std::string& out = s.options.OutputFolder;
    auto& doCmd = s.AccessApp->doCmd();
    int converted = 0;
    for (int i = 1; i <= upperBound(s.ModuleList); ++i) {
        if (s.cancelled()) break;
        ObjectLogRows rows(s);
        const std::string name = s.ModuleList[static_cast<std::size_t>(i)];
        s.run.CurrentObject = name;
        std::string n = SafeFileName(name);
        (void)doCmd.openModule(name);
        c.WriteClassModule(s, name, "", kCodeModule);
        if (!s.ComponentNames.empty()) noteReservedName(s, "module", name, s.ComponentNames.back());
        (void)doCmd.close(obj::Module, name, save::Prompt);
        std::string intermediate = out + "MODU_" + n + ".TXT";
        // A user's module never takes a device's file name or a generated component's file (its
        // component name follows the same rule).
        if (IsReservedComponentName(n)) {
            while (IsReservedComponentName(n)) n += "A";
            const std::string moved = out + "MODU_" + n + ".TXT";
            engine::CheckFileResult(s.diagnostics, s.fs->rename(intermediate, moved), "cannot rename",
                                    intermediate);
            intermediate = moved;
        }
        const translate::TranslationResult text = c.TranslateCode(s, s.code, intermediate, kCodeModule);
        // Only the intermediate file goes; other text files in the folder are the user's.
        engine::CheckFileResult(s.diagnostics, s.fs->kill(intermediate), "cannot delete", intermediate);
        // The translator names the final file (a name already taken in this run gets a suffix;
        // a class module is a .cls file).
        const std::string moduleFile = !text.outputPath.empty()
                                           ? text.outputPath
                                           : out + (text.baseName.empty() ? n : text.baseName) + ".bas";
        if (!indentAndAdd(s, c, moduleFile)) s.run.NotConverted.push_back({name, "not added to the project"});
        ++converted;
        advance(s, 1, name);
    }
    if (s.cancelled()) {
        // Nothing of this pass is written: a module without the Public its callers need would
        // break the earlier conversion it replaced.
        s.fs->discardUnwritten();
        return;
    }
    s.run.ModulesUnwritten = converted;
}

}  // namespace run
