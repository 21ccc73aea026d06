// The VB6 development environment as the converters see it: the environment object, its
// projects, their components, code modules and references, command bars and settings. Projects
// are saved as the .vbp files VB6 writes; components are read from and written back to their
// files through a FileStore, so the engine keeps working with Windows paths.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ide/CodeModule.h"
#include "vb/Result.h"

namespace platform::ide {

// Reads and writes whole files by their Windows path.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual vb::Result<std::string> readFile(const std::string& winPath) = 0;
    // Replaces the file in one step (never leaves a half-written file behind).
    virtual vb::Status writeFile(const std::string& winPath, const std::string& bytes) = 0;
};

// Files on the host, with a function that maps a Windows path to a host path.
class HostFileStore : public FileStore {
public:
    explicit HostFileStore(std::function<std::string(const std::string&)> toHost = {})
        : toHost_(std::move(toHost)) {}
    vb::Result<std::string> readFile(const std::string& winPath) override;
    vb::Status writeFile(const std::string& winPath, const std::string& bytes) override;

private:
    std::function<std::string(const std::string&)> toHost_;
};

// vbext_ComponentType values.
enum class ComponentType {
    StdModule = 1,
    ClassModule = 2,
    MSForm = 3,
    ResFile = 4,
    VBForm = 5,
    VBMDIForm = 6,
    PropPage = 7,
    UserControl = 8,
    DocObject = 9,
    RelatedDocument = 10,
    ActiveXDesigner = 11,
};

// vbext_ProjectType values.
enum class ProjectType { StdExe = 0, ActiveXExe = 1, ActiveXDll = 2, ActiveXControl = 3 };

// A control added to a form open in the designer (the grids the form code generator sets up).
struct DesignerControl {
    std::string progId;  // e.g. "MSDBGrid.DBGrid"
    std::string name;
    std::vector<std::pair<std::string, std::string>> properties;  // written "Name = value"
    void set(const std::string& property, const std::string& value);
};

class VBComponent {
public:
    // Reads a component from the text of its file; the name comes from "Attribute VB_Name" or
    // the top "Begin" line, the type from the file's extension and header.
    static std::shared_ptr<VBComponent> fromFile(const std::string& winPath, std::string_view text);
    // The same from the file's lines, split as vb::SplitLines splits its text.
    static std::shared_ptr<VBComponent> fromLines(const std::string& winPath,
                                                  const std::vector<std::string_view>& lines);

    const std::string& Name() const { return name_; }
    ComponentType Type() const { return type_; }
    const std::string& FileName() const { return fileName_; }
    CodeModule& codeModule() { return code_; }
    const CodeModule& codeModule() const { return code_; }

    // Controls added in the designer; written into the form file when the project is saved.
    DesignerControl& addDesignerControl(const std::string& progId, const std::string& name);
    const std::vector<DesignerControl>& designerControls() const { return designerControls_; }

    // The lines of the file above the code, as read, each ended by CR LF (without the controls
    // added in the designer). A header let go of is read back from the file first.
    const std::string& headerText() const;
    // The header's lines that hold "Begin " (those that open the blocks of the layout), each
    // ended by CR LF: all of the header while it is held.
    std::string_view headerBeginLines() const;
    // Lets go of the header's text when the component's file in `store` holds the file's text
    // as it stands (written and not changed since): a form's layout is most of its file, and a
    // project holds every form. The header is read back from the file when it is needed again.
    void releaseHeader(FileStore& store);

    // The "Object = " lines of the file's header as {class reference, library file}.
    const std::vector<std::pair<std::string, std::string>>& objectReferences() const { return objects_; }

    // The file's text with the current code and designer controls.
    std::string fileText() const;
    bool modified() const { return code_.modified() || designerDirty_; }
    void markSaved();
    void setFileName(const std::string& winPath) { fileName_ = winPath; }

private:
    std::string name_;
    ComponentType type_ = ComponentType::StdModule;
    std::string fileName_;
    mutable std::string header_;  // everything above the code, each line ended by CR LF
    // While the header is let go of: where it is read back from, its number of lines and its
    // "Begin " lines.
    mutable FileStore* headerStore_ = nullptr;
    std::size_t headerLines_ = 0;
    mutable std::string headerBegins_;
    CodeModule code_;
    std::vector<DesignerControl> designerControls_;
    std::vector<std::pair<std::string, std::string>> objects_;
    bool designerDirty_ = false;
};

struct Reference {
    std::string Name;  // library name, e.g. "ADODB"
    std::string Guid;  // "{...}"
    int Major = 0;
    int Minor = 0;
    std::string FullPath;
    std::string Description;
    bool BuiltIn = false;  // VBA and the VB runtime: never written to the project file
};

// Library file and description of a type library by GUID, for references added by GUID.
struct LibraryInfo {
    const char* guid;
    int major;
    int minor;
    const char* name;
    const char* path;
    const char* description;
};
const LibraryInfo* findKnownLibrary(const std::string& guid, int major, int minor);

class References {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    // 1-based, as VB6 counts.
    vb::Result<Reference> Item(int index) const;
    // Fails only when a reference with this GUID is already there.
    vb::Status AddFromGuid(const std::string& guid, int major, int minor);
    void add(Reference r) { items_.push_back(std::move(r)); }
    // Removes the reference with this GUID (VB6's References.Remove); false when there is none.
    bool remove(const std::string& guid);
    // Fills in the name, file and description of a reference where the known table had none.
    void describe(const std::string& guid, const std::string& name, const std::string& path,
                  const std::string& description);
    const std::vector<Reference>& items() const { return items_; }

private:
    std::vector<Reference> items_;
};

class VBProject {
public:
    VBProject(std::string name, ProjectType type, FileStore* files);

    const std::string& Name() const { return name_; }
    void setName(const std::string& name) {
        name_ = name;
        changed_ = true;
    }
    ProjectType Type() const { return type_; }
    const std::string& FileName() const { return fileName_; }

    // Components, in the order they were added.
    const std::vector<std::shared_ptr<VBComponent>>& components() const { return components_; }
    std::shared_ptr<VBComponent> component(const std::string& name) const;  // exact name
    // Reads the file and adds it; fails when the file cannot be read or the name is taken.
    vb::Result<std::shared_ptr<VBComponent>> AddFile(const std::string& winPath);
    // Adds the file from its text, as its holder has it already (nothing is read).
    vb::Result<std::shared_ptr<VBComponent>> AddFileText(const std::string& winPath, std::string_view text);
    // The same from the file's lines (as VBComponent::fromLines takes them).
    vb::Result<std::shared_ptr<VBComponent>> AddFileLines(const std::string& winPath,
                                                          const std::vector<std::string_view>& lines);
    vb::Status Remove(const std::shared_ptr<VBComponent>& component);

    References& references() { return references_; }
    const References& references() const { return references_; }

    std::string ExeName32;
    std::string Startup;                  // empty: chosen when saved ("Sub Main" or the first form)
    std::vector<std::string> extraLines;  // lines of a loaded project file kept as they were

    // The project file text as VB6 writes it.
    std::string projectFileText() const;
    // Writes every changed component file, then the project file.
    vb::Status SaveAs(const std::string& winPath);
    // Names the file save() writes, writing nothing now (a run saves its project once, at the end).
    void setFileName(const std::string& winPath) {
        fileName_ = winPath;
        changed_ = true;
    }
    vb::Status save() { return SaveAs(fileName_); }
    bool changed() const;
    void markChanged() { changed_ = true; }

    // Loads a .vbp and its components.
    static vb::Result<std::shared_ptr<VBProject>> load(const std::string& winPath, FileStore* files);

private:
    friend class VBInstance;
    std::string name_;
    ProjectType type_;
    std::string fileName_;
    FileStore* files_;
    std::vector<std::shared_ptr<VBComponent>> components_;
    References references_;
    bool changed_ = true;
};

struct CommandBarButton {
    std::string caption;
    std::function<void()> onClick;
};

struct CommandBar {
    std::string name;
    std::vector<std::shared_ptr<CommandBarButton>> buttons;
    std::shared_ptr<CommandBarButton> addButton(const std::string& caption);
    void removeButton(const std::shared_ptr<CommandBarButton>& button);
};

class VBInstance {
public:
    explicit VBInstance(FileStore* files);

    std::string Version() const { return "6.00"; }
    FileStore* files() const { return files_; }

    const std::vector<std::shared_ptr<VBProject>>& projects() const { return projects_; }
    std::shared_ptr<VBProject> ActiveVBProject() const { return active_; }
    void setActiveProject(std::shared_ptr<VBProject> p) { active_ = std::move(p); }
    // Adds a new project; a control project holds "UserControl1" as VB6 makes it (its file is
    // written with the project).
    std::shared_ptr<VBProject> addProject(ProjectType type);
    vb::Result<std::shared_ptr<VBProject>> openProject(const std::string& winPath);

    CommandBar& commandBar(const std::string& name);

    // The environment's settings store (e.g. "DisplayOnConnect").
    std::string getSetting(const std::string& key) const;
    void saveSetting(const std::string& key, const std::string& value) { settings_[key] = value; }

    // Saves every project that was created or changed and has a file name.
    vb::Status saveAll();

private:
    FileStore* files_;
    std::vector<std::shared_ptr<VBProject>> projects_;
    std::shared_ptr<VBProject> active_;
    std::map<std::string, CommandBar> bars_;
    std::map<std::string, std::string> settings_;
};

}  // namespace platform::ide
