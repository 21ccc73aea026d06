#include "run/OutputFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>

#include "engine/CFormNames.h"
#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "translate/ModuleExport.h"
#include "vb/Text.h"

namespace run {

namespace stdfs = std::filesystem;

namespace {

stdfs::path realPath(const stdfs::path& p) {
    std::error_code ec;
    stdfs::path c = stdfs::weakly_canonical(stdfs::absolute(p, ec), ec);
    return ec ? stdfs::absolute(p).lexically_normal() : c;
}

bool same(const stdfs::path& a, const stdfs::path& b) {
    return realPath(a) == realPath(b);
}

bool inside(const stdfs::path& p, const stdfs::path& folder) {
    stdfs::path rel = realPath(p).lexically_relative(realPath(folder));
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

stdfs::path NormalisedPath(const std::string& given) {
    std::error_code ec;
    stdfs::path p = stdfs::absolute(stdfs::path(given), ec).lexically_normal();
    while (!p.has_filename() && p.has_relative_path()) p = p.parent_path();
    return p;
}

std::string OutputFolderClash(const stdfs::path& out, const platform::access::SourceLayout& source,
                              const stdfs::path& addinHome) {
    const std::string o = "the output folder " + out.string();
    if (!source.mdbPath.empty() && same(out, source.mdbPath.parent_path()))
        return o + " holds the source database " + source.mdbPath.string() + "; choose another folder";
    if (!source.exportFolder.empty() && same(out, source.exportFolder))
        return o + " is the export folder the run reads; choose another folder";
    for (const auto& f : source.objectFolders)
        if (inside(out, f.path))
            return o + (same(out, f.path) ? " is" : " lies in") + " the export's object folder " +
                   f.path.string() + "; choose another folder";
    if (inside(out, addinHome))
        return o + (same(out, addinHome) ? " is" : " lies in") + " the add-in folder " + addinHome.string() +
               ", which holds the program's own files; choose another folder";
    return {};
}

std::vector<std::string> PlannedFileNames(const PlannedOutput& plan) {
    std::set<std::string> names;  // folded
    auto add = [&](const std::string& n) { names.insert(vb::LCase(n)); };
    // The names the run gives: forms through the run's form names, modules as the translator
    // chooses them after the forms.
    std::vector<std::string> formList{""};
    formList.insert(formList.end(), plan.forms.begin(), plan.forms.end());
    const engine::FormNames formNames = engine::RunFormNames(formList);
    std::vector<std::string> components;
    for (const auto& f : plan.forms) {
        const std::string id = formNames.vbName(f);
        components.push_back(id);
        for (const char* ext : {".frm", ".frx", ".hnt"}) add(id + ext);
    }
    for (const auto& m : plan.modules) add(translate::ChooseComponentName(m, components) + ".bas");
    // Report designers are named apart from the forms and the run's own components; their text
    // passes through an intermediate file beside them.
    std::vector<std::string> reportList{""};
    reportList.insert(reportList.end(), plan.reports.begin(), plan.reports.end());
    std::vector<std::string> taken(std::begin(engine::kRunComponentNames),
                                   std::end(engine::kRunComponentNames));
    taken.insert(taken.end(), formNames.names().begin(), formNames.names().end());
    const engine::FormNames reportNames(reportList, taken);
    for (const auto& r : plan.reports) {
        const std::string id = engine::ReportFileBase(r, reportNames.vbName(r));
        for (const char* ext : {".dsr", ".dsx"}) add(id + ext);
        add("REPT_" + id + ".txt");
    }
    if (!plan.reports.empty()) add("rptEnvironment.dsr");
    for (const char* fixed : {"PortaConversionCode.bas", "MDIParent.frm", "MDIParent.frx", "MacroCode.bas"})
        add(fixed);
    add(plan.dbBaseName + ".vbp");
    add(plan.dbBaseName + "_queries.sql");
    if (plan.workingCopy) add(plan.mdbFileName);
    return {names.begin(), names.end()};
}

std::vector<std::string> EarlierConversionFiles(const stdfs::path& out, const PlannedOutput& plan) {
    const std::vector<std::string> planned = PlannedFileNames(plan);
    const std::set<std::string> names(planned.begin(), planned.end());
    std::vector<std::string> found;
    std::error_code ec;
    for (stdfs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string n = it->path().filename().string();
        if (names.count(vb::LCase(n))) found.push_back(n);
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::vector<std::string> ProjectFileEntries(std::string_view text) {
    std::vector<std::string> files;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(pos, end - pos));
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = vb::LCase(line.substr(0, eq));
        std::string value = line.substr(eq + 1);
        if (key == "module" || key == "class") {
            auto semi = value.find(';');
            if (semi == std::string::npos) continue;
            value = value.substr(semi + 1);
        } else if (key != "form" && key != "usercontrol" && key != "propertypage" && key != "designer" &&
                   key != "userdocument" && key != "relateddoc" && key != "resfile32") {
            continue;
        }
        value = vb::Trim(value);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind(".\\", 0) == 0) value = value.substr(2);
        if (value.empty() || value.find_first_of("\\/:") != std::string::npos) continue;
        files.push_back(value);
        const std::string ext = vb::LCase(stdfs::path(value).extension().string());
        const std::string stem = value.substr(0, value.size() - ext.size());
        if (ext == ".frm") files.push_back(stem + ".frx");
        if (ext == ".ctl") files.push_back(stem + ".ctx");
        if (ext == ".pag") files.push_back(stem + ".pgx");
        if (ext == ".dsr") files.push_back(stem + ".dsx");
    }
    return files;
}

namespace {

std::vector<std::string> ProjectFiles(const stdfs::path& vbp) {
    std::ifstream in(vbp, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ProjectFileEntries(text);
}

}  // namespace

std::string ForeignProjectClash(const stdfs::path& out, const PlannedOutput& plan,
                                const stdfs::path& ownProject) {
    const std::vector<std::string> planned = PlannedFileNames(plan);
    std::set<std::string> writes(planned.begin(), planned.end());
    for (const auto& f : plan.subformSources)
        for (const char* ext : {".ctl", ".ctx"}) writes.insert(vb::LCase(engine::CFormBaseName(f) + ext));
    // The control project takes the project's name as a VB name ("Order Entry" gives
    // Order_Entry_CF.vbp).
    const std::string controlProject = engine::CFormProjectName(plan.dbBaseName) + ".vbp";
    std::set<std::string> own = {vb::LCase(plan.dbBaseName + ".vbp"), vb::LCase(plan.dbBaseName + "_CF.vbp"),
                                 vb::LCase(controlProject)};
    if (!ownProject.empty() && same(ownProject.parent_path(), out))
        own.insert(vb::LCase(ownProject.filename().string()));
    // The folder's files by folded name.
    std::map<std::string, std::string> present;
    std::vector<stdfs::path> projects;
    std::error_code ec;
    for (stdfs::directory_iterator it(out, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string n = it->path().filename().string();
        present.emplace(vb::LCase(n), n);
        if (vb::LCase(it->path().extension().string()) == ".vbp" && !own.count(vb::LCase(n)))
            projects.push_back(it->path());
    }
    std::sort(projects.begin(), projects.end());
    for (const auto& vbp : projects) {
        std::vector<std::string> replaced;
        for (const auto& f : ProjectFiles(vbp)) {
            auto p = present.find(vb::LCase(f));
            if (p == present.end() || !writes.count(p->first)) continue;
            if (std::find(replaced.begin(), replaced.end(), p->second) == replaced.end())
                replaced.push_back(p->second);
        }
        if (replaced.empty()) continue;
        std::string m = out.string() + " holds the project " + vbp.filename().string() + "; converting " +
                        plan.dbBaseName + " there would replace ";
        for (std::size_t i = 0; i < replaced.size(); ++i) m += (i ? ", " : "") + replaced[i];
        return m + " of it; choose another folder";
    }
    // A file the run would write that no project file of the folder lists, and that is not one of
    // the program's own side files, is the user's: it is never replaced. A folder with the log of
    // an earlier run holds that run's files, listed or not (a run that converted only some
    // objects, or one stopped before its project file was written).
    if (present.count("portavex.log")) return {};
    std::set<std::string> listed = {vb::LCase(plan.dbBaseName + ".vbp"),
                                    vb::LCase(plan.dbBaseName + "_CF.vbp"),
                                    vb::LCase(controlProject),
                                    vb::LCase(plan.dbBaseName + "_queries.sql"),
                                    "_startup.txt",
                                    "portavex.log"};
    if (plan.workingCopy) listed.insert(vb::LCase(plan.mdbFileName));
    for (const auto& [folded, name] : present) {
        if (vb::LCase(stdfs::path(name).extension().string()) != ".vbp") continue;
        for (const auto& f : ProjectFiles(out / name)) listed.insert(vb::LCase(f));
    }
    std::vector<std::string> foreign;
    for (const auto& [folded, name] : present) {
        if (!writes.count(folded) || listed.count(folded)) continue;
        if (vb::LCase(stdfs::path(name).extension().string()) == ".hnt") continue;  // the run's own scratch
        foreign.push_back(name);
    }
    if (foreign.empty()) return {};
    std::string m = out.string() + " holds " + (foreign.size() == 1 ? "a file" : "files") +
                    " that no project file there lists: ";
    for (std::size_t i = 0; i < foreign.size(); ++i) m += (i ? ", " : "") + foreign[i];
    return m + "; converting " + plan.dbBaseName + " there would replace " +
           (foreign.size() == 1 ? "it" : "them") + "; choose another folder";
}

std::error_code MadeFolders::make(const stdfs::path& folder) {
    std::error_code ec;
    std::vector<stdfs::path> missing;
    for (stdfs::path p = folder; !p.empty() && !stdfs::exists(stdfs::symlink_status(p, ec));
         p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    stdfs::create_directories(folder, ec);
    for (const auto& p : missing) {
        std::error_code isDir;
        if (stdfs::is_directory(stdfs::symlink_status(p, isDir))) made_.push_back(p);
    }
    return ec;
}

void MadeFolders::removeIfEmpty() {
    // rmdir takes only an empty folder: a file put there meanwhile keeps it and its parents.
    for (const auto& p : made_)
        if (::rmdir(p.c_str()) != 0) break;
    made_.clear();
}

std::string ReplaceRefusal(const std::vector<std::string>& files) {
    std::string m = std::to_string(files.size()) + (files.size() == 1 ? " file" : " files") +
                    " of an earlier conversion would be replaced; `--yes` replaces " +
                    (files.size() == 1 ? "it (" : "them (");
    for (std::size_t i = 0; i < files.size() && i < 5; ++i) m += (i ? ", " : "") + files[i];
    return m + (files.size() > 5 ? ", ...)" : ")");
}

vb::Result<OutputFolderLock> OutputFolderLock::acquire(const stdfs::path& folder, int waitMillis) {
    int error = 0;
    OutputFolderLock l;
    l.lock_ = platform::fs::HostLock::take(folder, true, waitMillis, error);
    if (error == EWOULDBLOCK)
        return vb::makeError(vb::err::PermissionDenied,
                             "another run is writing into " + folder.string() +
                                 "; wait until it has finished, or choose another output folder");
    if (error != 0)
        return vb::makeError(vb::err::PathNotFound, "cannot open the output folder " + folder.string() +
                                                        ": " + std::strerror(error));
    return l;
}

}  // namespace run
