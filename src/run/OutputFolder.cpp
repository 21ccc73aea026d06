#include "run/OutputFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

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

std::vector<std::string> EarlierConversionFiles(const stdfs::path& out, const PlannedOutput& plan) {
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
    for (const char* fixed : {"PortaConversionCode.bas", "MDIParent.frm", "MDIParent.frx", "MacroCode.bas"})
        add(fixed);
    add(plan.dbBaseName + ".vbp");
    add(plan.dbBaseName + "_queries.sql");
    if (plan.workingCopy) add(plan.mdbFileName);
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

std::string ReplaceRefusal(const std::vector<std::string>& files) {
    std::string m = std::to_string(files.size()) + (files.size() == 1 ? " file" : " files") +
                    " of an earlier conversion would be replaced; `--yes` replaces them (";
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
