// Projects and the environment: components, references, command bars, settings; the project
// file (.vbp) written as VB6 writes it and read back.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fs/HostIo.h"
#include "platform/ide/Vbe.h"
#include "vb/Text.h"

namespace platform::ide {
namespace {

std::string trim(const std::string& s) {
    return std::string(vb::TrimSpace(s));
}

std::string folderOf(const std::string& winPath) {
    auto p = winPath.find_last_of('\\');
    return p == std::string::npos ? std::string() : winPath.substr(0, p + 1);
}

std::string fileNameOf(const std::string& winPath) {
    auto p = winPath.find_last_of('\\');
    return p == std::string::npos ? winPath : winPath.substr(p + 1);
}

// A component's path as the project file lists it: relative to the project's folder when the
// file lies in it or below it.
std::string relativeTo(const std::string& folder, const std::string& path) {
    if (!folder.empty() && path.size() > folder.size() &&
        vb::equalsNoCase(std::string_view(path).substr(0, folder.size()), folder))
        return path.substr(folder.size());
    return path;
}

std::string hexVersion(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%x", v);
    return buf;
}

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

std::string unquote(const std::string& s) {
    std::string t = trim(s);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

const char* typeKeyword(ProjectType t) {
    switch (t) {
        case ProjectType::StdExe:
            return "Exe";
        case ProjectType::ActiveXExe:
            return "OleExe";
        case ProjectType::ActiveXDll:
            return "OleDll";
        case ProjectType::ActiveXControl:
            return "Control";
    }
    return "Exe";
}

bool hasSubMain(const VBComponent& c) {
    if (c.Type() != ComponentType::StdModule) return false;
    for (const auto& l : c.codeModule().lines()) {
        std::string t = vb::UCase(trim(l));
        for (const char* p : {"SUB MAIN(", "PUBLIC SUB MAIN(", "SUB MAIN (", "PUBLIC SUB MAIN ("})
            if (t.rfind(p, 0) == 0) return true;
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------- files

vb::Result<std::string> HostFileStore::readFile(const std::string& winPath) {
    std::string host = toHost_ ? toHost_(winPath) : winPath;
    std::ifstream in(host, std::ios::binary);
    if (!in) return vb::makeError(vb::err::FileNotFound, "File not found: " + winPath);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

vb::Status HostFileStore::writeFile(const std::string& winPath, const std::string& bytes) {
    std::string host = toHost_ ? toHost_(winPath) : winPath;
    if (int err = platform::fs::writeHostFileAtomically(host, bytes); err != 0)
        return vb::makeError(err == ENOSPC ? 61 : vb::err::PermissionDenied,
                             platform::fs::describeHostFailure({host, err}));
    return {};
}

// ---------------------------------------------------------------------------- references

vb::Result<Reference> References::Item(int index) const {
    if (index < 1 || index > Count())
        return vb::makeError(vb::err::SubscriptOutOfRange, "Subscript out of range");
    return items_[static_cast<std::size_t>(index - 1)];
}

vb::Status References::AddFromGuid(const std::string& guid, int major, int minor) {
    for (const auto& r : items_)
        if (vb::equalsNoCase(r.Guid, guid))
            return vb::makeError(32813, "Name conflicts with existing module, project, or object library");
    Reference r;
    r.Guid = guid;
    r.Major = major;
    r.Minor = minor;
    const LibraryInfo* lib = findKnownLibrary(guid, major, minor);
    if (lib && lib->major == major && lib->minor == minor) {
        r.Name = lib->name;
        r.FullPath = lib->path;
        r.Description = lib->description;
    }
    items_.push_back(std::move(r));
    return {};
}

bool References::remove(const std::string& guid) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (!vb::equalsNoCase(it->Guid, guid)) continue;
        items_.erase(it);
        return true;
    }
    return false;
}

void References::describe(const std::string& guid, const std::string& name, const std::string& path,
                          const std::string& description) {
    for (auto& r : items_) {
        if (!vb::equalsNoCase(r.Guid, guid)) continue;
        if (r.Name.empty()) r.Name = name;
        if (r.FullPath.empty()) r.FullPath = path;
        if (r.Description.empty()) r.Description = description;
    }
}

// ---------------------------------------------------------------------------- projects

VBProject::VBProject(std::string name, ProjectType type, FileStore* files)
    : name_(std::move(name)), type_(type), files_(files) {
    // What every new VB6 project refers to.
    for (const char* g : {"{000204EF-0000-0000-C000-000000000046}", "{FCFB3D2E-A0FA-1068-A738-08002B3371B5}",
                          "{00020430-0000-0000-C000-000000000046}"}) {
        const LibraryInfo* lib = findKnownLibrary(g, 0, 0);
        Reference r{lib->name, lib->guid, lib->major, lib->minor, lib->path, lib->description, false};
        r.BuiltIn = r.Name != "stdole";
        references_.add(std::move(r));
    }
}

std::shared_ptr<VBComponent> VBProject::component(const std::string& name) const {
    for (const auto& c : components_)
        if (c->Name() == name) return c;
    return nullptr;
}

vb::Result<std::shared_ptr<VBComponent>> VBProject::AddFile(const std::string& winPath) {
    auto text = files_->readFile(winPath);
    if (!text) return text.error();
    return AddFileText(winPath, *text);
}

vb::Result<std::shared_ptr<VBComponent>> VBProject::AddFileText(const std::string& winPath,
                                                                std::string_view text) {
    return AddFileLines(winPath, vb::SplitLines(text));
}

vb::Result<std::shared_ptr<VBComponent>> VBProject::AddFileLines(const std::string& winPath,
                                                                 const std::vector<std::string_view>& lines) {
    auto c = VBComponent::fromLines(winPath, lines);
    for (const auto& existing : components_)
        if (vb::equalsNoCase(existing->Name(), c->Name()))
            return vb::makeError(32813, "Name conflicts with existing module, project, or object library");
    components_.push_back(c);
    changed_ = true;
    return c;
}

vb::Status VBProject::Remove(const std::shared_ptr<VBComponent>& component) {
    for (auto it = components_.begin(); it != components_.end(); ++it)
        if (*it == component) {
            components_.erase(it);
            changed_ = true;
            return {};
        }
    return vb::makeError(vb::err::ItemNotFound, "Item not found in this collection");
}

bool VBProject::changed() const {
    if (changed_) return true;
    for (const auto& c : components_)
        if (c->modified()) return true;
    return false;
}

std::string VBProject::projectFileText() const {
    std::string folder = folderOf(fileName_);
    std::vector<std::string> out;
    out.push_back(std::string("Type=") + typeKeyword(type_));
    for (const auto& r : references_.items()) {
        if (r.BuiltIn) continue;
        out.push_back("Reference=*\\G" + r.Guid + "#" + hexVersion(r.Major) + "." + hexVersion(r.Minor) +
                      "#0#" + r.FullPath + "#" + r.Description);
    }
    // One Object= line per control library the components use, in order of first use.
    std::vector<std::pair<std::string, std::string>> objects;
    for (const auto& c : components_)
        for (const auto& o : c->objectReferences()) {
            bool seen = false;
            for (const auto& e : objects)
                if (vb::equalsNoCase(e.second, o.second)) seen = true;
            if (!seen) objects.push_back(o);
        }
    for (const auto& o : objects) out.push_back("Object=" + o.first + "; " + o.second);
    for (const auto& c : components_) {
        std::string rel = relativeTo(folder, c->FileName());
        switch (c->Type()) {
            case ComponentType::VBForm:
            case ComponentType::VBMDIForm:
                out.push_back("Form=" + rel);
                break;
            case ComponentType::StdModule:
                out.push_back("Module=" + c->Name() + "; " + rel);
                break;
            case ComponentType::ClassModule:
                out.push_back("Class=" + c->Name() + "; " + rel);
                break;
            case ComponentType::UserControl:
                out.push_back("UserControl=" + rel);
                break;
            case ComponentType::PropPage:
                out.push_back("PropertyPage=" + rel);
                break;
            default:
                out.push_back("Designer=" + rel);
                break;
        }
    }
    std::string startup = Startup;
    if (startup.empty()) {
        for (const auto& c : components_)
            if (hasSubMain(*c)) startup = "Sub Main";
        if (startup.empty() && type_ == ProjectType::StdExe)
            for (const auto& c : components_)
                if (c->Type() == ComponentType::VBForm || c->Type() == ComponentType::VBMDIForm) {
                    startup = c->Name();
                    break;
                }
        if (startup.empty()) startup = "(None)";
    }
    out.push_back("Startup=" + inQuotes(startup));
    out.push_back("HelpFile=\"\"");
    out.push_back("Title=" + inQuotes(name_));
    std::string exe = ExeName32;
    if (exe.empty()) exe = name_ + (type_ == ProjectType::ActiveXControl ? ".ocx" : ".exe");
    out.push_back("ExeName32=" + inQuotes(exe));
    out.push_back("Command32=\"\"");
    out.push_back("Name=" + inQuotes(name_));
    out.push_back("HelpContextID=\"0\"");
    out.push_back("CompatibleMode=\"0\"");
    for (const char* l :
         {"MajorVer=1",           "MinorVer=0",        "RevisionVer=0",      "AutoIncrementVer=0",
          "ServerSupportFiles=0", "CompilationType=0", "OptimizationType=0", "FavorPentiumPro(tm)=0",
          "CodeViewDebugInfo=0",  "NoAliasing=0",      "BoundsCheck=0",      "OverflowCheck=0",
          "FlPointCheck=0",       "FDIVCheck=0",       "UnroundedFP=0",      "StartMode=0",
          "Unattended=0",         "Retained=0",        "ThreadPerObject=0",  "MaxNumberOfThreads=1"})
        out.push_back(l);
    for (const auto& l : extraLines) out.push_back(l);
    std::string text;
    for (const auto& l : out) text += l + "\r\n";
    return text;
}

vb::Status VBProject::SaveAs(const std::string& winPath) {
    if (winPath.empty()) return vb::makeError(vb::err::BadFileNameOrNumber, "The project has no file name");
    fileName_ = winPath;
    std::string folder = folderOf(winPath);
    for (const auto& c : components_) {
        if (c->FileName().empty())
            c->setFileName(folder + c->Name() + (c->Type() == ComponentType::UserControl ? ".ctl" : ".bas"));
        if (!c->modified()) continue;
        if (auto s = files_->writeFile(c->FileName(), c->fileText()); !s) return s;
        c->markSaved();
    }
    if (auto s = files_->writeFile(winPath, projectFileText()); !s) return s;
    changed_ = false;
    return {};
}

// VB's "Invalid file format".
constexpr int kInvalidFileFormat = 321;

vb::Result<std::shared_ptr<VBProject>> VBProject::load(const std::string& winPath, FileStore* files) {
    auto text = files->readFile(winPath);
    if (!text) return text.error();
    std::string folder = folderOf(winPath);
    std::string name = fileNameOf(winPath);
    if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
    ProjectType type = ProjectType::StdExe;
    std::vector<std::string> lines = splitCodeLines(*text);
    // VB6 writes the project's type before anything else; a file without it (or with binary
    // bytes) is not a project file, whatever its name.
    bool typed = false;
    for (const auto& l : lines) {
        std::string t = trim(l);
        if (t.rfind("\xEF\xBB\xBF", 0) == 0) t = t.substr(3);
        if (t.empty()) continue;
        if (t.front() == '[') break;
        if (t.rfind("Type=", 0) == 0) typed = true;
    }
    if (!typed || text->find('\0') != std::string::npos)
        return vb::makeError(kInvalidFileFormat, "not a VB6 project file");
    for (const auto& l : lines) {
        std::string t = trim(l);
        if (t.rfind("Type=", 0) == 0) {
            std::string v = t.substr(5);
            if (v == "Control")
                type = ProjectType::ActiveXControl;
            else if (v == "OleDll")
                type = ProjectType::ActiveXDll;
            else if (v == "OleExe")
                type = ProjectType::ActiveXExe;
        }
    }
    auto p = std::make_shared<VBProject>(name, type, files);
    p->fileName_ = winPath;
    bool inSection = false;
    auto resolve = [&](const std::string& rel) {
        std::string r = trim(rel);
        if (r.size() > 1 && (r[1] == ':' || r[0] == '\\')) return r;
        return folder + r;
    };
    for (const auto& l : lines) {
        std::string t = trim(l);
        if (t.empty()) continue;
        if (t.front() == '[') inSection = true;
        if (inSection) {
            p->extraLines.push_back(l);
            continue;
        }
        auto eq = t.find('=');
        std::string key = eq == std::string::npos ? t : t.substr(0, eq);
        std::string val = eq == std::string::npos ? "" : t.substr(eq + 1);
        if (key == "Form" || key == "Designer" || key == "UserControl" || key == "PropertyPage") {
            auto c = p->AddFile(resolve(val));
            if (!c) return c.error();
        } else if (key == "Module" || key == "Class") {
            auto semi = val.find(';');
            auto c = p->AddFile(resolve(semi == std::string::npos ? val : val.substr(semi + 1)));
            if (!c) return c.error();
        } else if (key == "Reference") {
            // *\G{GUID}#maj.min#0#path#description, versions in hex
            std::string v = val;
            if (v.rfind("*\\G", 0) == 0) v = v.substr(3);
            std::vector<std::string> parts;
            std::size_t start = 0;
            for (std::size_t i = 0; i <= v.size(); ++i)
                if (i == v.size() || v[i] == '#') {
                    parts.push_back(v.substr(start, i - start));
                    start = i + 1;
                }
            if (parts.size() < 2) continue;
            Reference r;
            r.Guid = parts[0];
            auto dot = parts[1].find('.');
            r.Major = static_cast<int>(std::strtol(parts[1].substr(0, dot).c_str(), nullptr, 16));
            r.Minor = dot == std::string::npos
                          ? 0
                          : static_cast<int>(std::strtol(parts[1].substr(dot + 1).c_str(), nullptr, 16));
            if (parts.size() > 3) r.FullPath = parts[3];
            if (parts.size() > 4) r.Description = parts[4];
            bool present = false;
            for (const auto& e : p->references_.items())
                if (vb::equalsNoCase(e.Guid, r.Guid)) present = true;
            if (!present) p->references_.add(r);
        } else if (key == "Name") {
            p->name_ = unquote(val);
        } else if (key == "ExeName32") {
            p->ExeName32 = unquote(val);
        } else if (key == "Startup") {
            std::string s = unquote(val);
            if (s != "(None)") p->Startup = s;
        }
    }
    for (const auto& c : p->components_) c->markSaved();
    p->changed_ = false;
    return p;
}

// ---------------------------------------------------------------------------- environment

std::shared_ptr<CommandBarButton> CommandBar::addButton(const std::string& caption) {
    auto b = std::make_shared<CommandBarButton>();
    b->caption = caption;
    buttons.push_back(b);
    return b;
}

void CommandBar::removeButton(const std::shared_ptr<CommandBarButton>& button) {
    for (auto it = buttons.begin(); it != buttons.end(); ++it)
        if (*it == button) {
            buttons.erase(it);
            return;
        }
}

VBInstance::VBInstance(FileStore* files) : files_(files) {}

std::shared_ptr<VBProject> VBInstance::addProject(ProjectType type) {
    std::string name = "Project" + std::to_string(projects_.size() + 1);
    auto p = std::make_shared<VBProject>(name, type, files_);
    if (type == ProjectType::ActiveXControl) {
        auto uc =
            VBComponent::fromFile("UserControl1.ctl",
                                  "VERSION 5.00\r\nBegin VB.UserControl UserControl1\r\n"
                                  "   ClientHeight    =   3600\r\n   ClientLeft      =   0\r\n"
                                  "   ClientTop       =   0\r\n   ClientWidth     =   4800\r\n"
                                  "   ScaleHeight     =   3600\r\n   ScaleWidth      =   4800\r\nEnd\r\n"
                                  "Attribute VB_Name = \"UserControl1\"\r\n"
                                  "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = True\r\n"
                                  "Attribute VB_PredeclaredId = False\r\nAttribute VB_Exposed = True\r\n");
        uc->setFileName("");
        uc->codeModule().setLines({});  // unsaved: written with the project
        p->components_.push_back(uc);
    }
    projects_.push_back(p);
    active_ = p;
    return p;
}

vb::Result<std::shared_ptr<VBProject>> VBInstance::openProject(const std::string& winPath) {
    auto p = VBProject::load(winPath, files_);
    if (!p) return p;
    projects_.push_back(*p);
    active_ = *p;
    return p;
}

CommandBar& VBInstance::commandBar(const std::string& name) {
    auto& bar = bars_[name];
    bar.name = name;
    return bar;
}

std::string VBInstance::getSetting(const std::string& key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? std::string() : it->second;
}

vb::Status VBInstance::saveAll() {
    vb::Status result;
    for (const auto& p : projects_) {
        if (p->FileName().empty() || !p->changed()) continue;
        if (auto s = p->save(); !s && result) result = s;
    }
    return result;
}

}  // namespace platform::ide
