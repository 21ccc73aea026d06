// The Access object model as automation shows it: forms and reports with their sections, group
// levels and controls; code modules; macros.
//
// Every property read goes through prop(name), which returns what Access 2000 automation
// returned: the object's own export line, else (for a control) the form's default block for its
// kind, else Access's built-in default; run-time values (a tab control's Value) come from the
// table of their kind too. A name outside the object kind's table fails with error 2455, as
// through automation (a subform control has no RowSourceType).
//
//   auto f = app.forms("Orders");                 // vb::Result<Form*>, open forms only
//   auto v = (*f)->prop("DefaultView");           // vb::Result<vb::Variant>
//   for (Control* c : (*f)->controls())           // flat, in file order
//       if (c->controlType() == ctl::Subform) { auto sub = c->form(); ... }
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/access/ControlKinds.h"
#include "platform/access/ExportReader.h"
#include "vb/Result.h"
#include "vb/Variant.h"

namespace platform::access {

class AccessApp;
class Form;
class Control;
class CodeModule;
struct PropertyTable;
struct PropertyDef;

// Where a property's value came from (for model dumps and tests).
enum class PropertySource { Own, DefaultBlock, BuiltIn, RunTime, Missing };

// Anything that has Properties: forms, reports, sections, group levels, controls.
class AccessObject {
public:
    virtual ~AccessObject();
    AccessObject(const AccessObject&) = delete;
    AccessObject& operator=(const AccessObject&) = delete;

    const std::string& name() const { return name_; }

    // Properties("Name") / obj.Name: the value as automation returns it, or error 2455.
    vb::Result<vb::Variant> prop(std::string_view propertyName) const;
    // Where prop() takes the value from; Missing when the kind has no such property.
    PropertySource propSource(std::string_view propertyName) const;
    // The names the kind's table holds, in table order.
    std::vector<std::string> propertyNames() const;

    // Where the object was read from (host path and 1-based line), for diagnostics.
    const std::string& sourceFile() const { return *file_; }
    int sourceLine() const { return line_; }

    // The values of the object's properties that are expressions (text starting with "="), as
    // prop() gives them, in table order. Only properties whose lines may hold one are read, and
    // what had to be read for them is let go again unless it was read before.
    std::vector<std::string> expressionProperties() const;

    // Lets go of the values read so far (they are read again from the lines when asked for):
    // a closed form's objects keep nothing of the reads made while it was open.
    void forgetReads() const;

protected:
    AccessObject() = default;
    friend class ModelBuilder;

    // The property table of this object's kind.
    virtual const PropertyTable& table() const = 0;
    // table(), asked once: the kind does not change once the object is built.
    const PropertyTable& kindTable() const {
        if (!kindTable_) kindTable_ = &table();
        return *kindTable_;
    }
    // The form's default block for this control kind, or nullptr.
    virtual const ExportBlock* defaultBlock() const { return nullptr; }
    // Values the object model computes (ControlType, Section, BorderStyle, ...).
    virtual std::optional<vb::Variant> derived(const PropertyDef&) const { return std::nullopt; }
    // The stored value: own line, else the default block, else nothing. `def` is an entry of
    // kindTable().
    std::optional<vb::Variant> stored(const PropertyDef& def, PropertySource* from = nullptr) const;
    // stored() or the built-in default, without a copy: the value is kept until forgetReads().
    const vb::Variant& storedOrDefault(const PropertyDef& def) const;

    std::string name_;
    // The form's document's file name, shared by the form and its sections, levels and controls.
    const std::string* file_ = &kNoFile;
    int line_ = 0;
    const ExportBlock* block_ = nullptr;                         // own lines (owned by the form's document)
    std::vector<std::pair<std::string, vb::Variant>> assigned_;  // values set at run time

private:
    static const std::string kNoFile;
    // The lines that hold a property of the kind's table: the object's own last line of the key
    // and the default block's, as ExportBlock::find gives them, and the value read from them
    // once asked for. Made on the first read, once the blocks are in place, and found through
    // slots_.
    struct StoredLines {
        const ExportProperty* own = nullptr;
        const ExportProperty* fallback = nullptr;
        bool read = false;
        std::optional<vb::Variant> value;
        PropertySource from = PropertySource::BuiltIn;
    };
    StoredLines* storedLines(const PropertyDef& def) const;
    // The value of the lines, converted to the property's type on the first read.
    static const std::optional<vb::Variant>& readLines(StoredLines& lines, const PropertyDef& def);
    mutable std::vector<StoredLines> lines_;
    // For each property of the table, 1 + its place in lines_, or 0 when no line holds it.
    mutable std::vector<std::uint16_t> slots_;
    mutable bool linesMade_ = false;
    mutable const PropertyTable* kindTable_ = nullptr;
};

// A report's or form's section: 0 detail, 1/2 header/footer, 3/4 page header/footer, for group
// level k the header 5+2k and footer 6+2k.
class Section : public AccessObject {
public:
    int number() const { return number_; }
    Form& form() const { return *form_; }
    // The controls that sit in this section, in file order (all levels of nesting).
    const std::vector<Control*>& controls() const { return controls_; }

private:
    friend class ModelBuilder;
    const PropertyTable& table() const override;
    int number_ = 0;
    Form* form_ = nullptr;
    std::vector<Control*> controls_;
};

// A report's GroupLevel(i) (a BreakLevel block).
class GroupLevel : public AccessObject {
public:
    int index() const { return index_; }

private:
    friend class ModelBuilder;
    const PropertyTable& table() const override;
    int index_ = 0;
};

class Control : public AccessObject {
public:
    int controlType() const { return controlType_; }
    // The export's block kind ("TextBox", "Chart", ...).
    const std::string& kindName() const { return block_->kind; }
    // The form or report that holds the control.
    Form& ownerForm() const { return *form_; }
    // Automation's Parent when it is a control: the control an attached label belongs to, the
    // option group of a button, the tab control of a page, the page of a control on it.
    // nullptr when the parent is the form itself.
    Control* parentControl() const { return parent_; }
    // Children in file order (attached label, group buttons, pages, controls of a page).
    const std::vector<Control*>& children() const { return children_; }
    // The control's own Controls collection (a page's, an option group's, the attached label of
    // a text box): every control nested in it, flat, in file order.
    std::vector<Control*> controls() const;
    // The attached label (a Label child of a non-label control), or nullptr.
    Control* attachedLabel() const;
    // A tab control's pages, in order.
    std::vector<Control*> pages() const;
    // The number of the section that holds the control.
    int sectionNumber() const { return section_; }
    // A subform/subreport control's .Form (.Report): the form named by SourceObject. Fails with
    // 2467 when the control is not a subform or its source object does not exist.
    vb::Result<Form*> form() const;
    // Properties("PictureData") as bytes (empty when the control has none).
    vb::Bytes pictureData() const;

private:
    friend class ModelBuilder;
    const PropertyTable& table() const override;
    const ExportBlock* defaultBlock() const override { return defaults_; }
    std::optional<vb::Variant> derived(const PropertyDef& def) const override;
    int controlType_ = 0;
    Form* form_ = nullptr;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    int section_ = 0;
    const ExportBlock* defaults_ = nullptr;
};

// A code module: a standard or class module, or the module of a form or report. The view hides
// "Attribute" lines and class headers (VERSION 1.0 CLASS, BEGIN ... END).
class CodeModule {
public:
    CodeModule(std::string name, std::vector<std::string> rawLines);

    const std::string& name() const { return name_; }
    // 0 standard, 1 class (a class header or a form/report module).
    int type() const { return type_; }
    int countOfLines() const { return static_cast<int>(lines_.size()); }
    // The same rule as the VB6 environment's code modules (platform/ide).
    int countOfDeclarationLines() const { return declarationLines_; }
    // Lines(start, count): lines joined with CR LF (1-based; past the end gives what exists).
    std::string lines(int startLine, int count) const;
    // One line (1-based), "" out of range.
    std::string line(int lineNumber) const;
    const std::vector<std::string>& allLines() const { return lines_; }
    // The whole text, CR LF after every line.
    std::string text() const;

    void setType(int t) { type_ = t; }

private:
    std::string name_;
    std::vector<std::string> lines_;
    int type_ = 0;
    int declarationLines_ = 0;
};

// A form or a report (isReport()); `Report` is the same class.
class Form : public AccessObject {
public:
    bool isReport() const { return isReport_; }
    AccessApp& app() const { return *app_; }

    // Controls, flat, in file order; Controls(name) fails with 2465.
    const std::vector<Control*>& controls() const { return controls_; }
    vb::Result<Control*> control(std::string_view controlName) const;
    vb::Result<Control*> control(int index) const;
    int controlCount() const { return static_cast<int>(controls_.size()); }

    // Section(n); fails with 2462 when the form has no such section.
    vb::Result<Section*> section(int number) const;
    const std::vector<Section*>& sections() const { return sections_; }
    // GroupLevel(i) of a report; fails with 2464 past the last level (and on forms).
    vb::Result<GroupLevel*> groupLevel(int index) const;
    int groupLevelCount() const { return static_cast<int>(groupLevels_.size()); }

    // .HasModule and .Module (the CodeBehindForm text).
    bool hasModule() const { return module_ != nullptr; }
    vb::Result<CodeModule*> module() const;

    // Open state (DoCmd.OpenForm/OpenReport and Close).
    bool isOpen() const { return open_; }
    int openView() const { return openView_; }
    int openWindowMode() const { return openWindowMode_; }
    const std::string& openArgs() const { return openArgs_; }

    // The header lines of the export (Version, ...), for diagnostics and dumps.
    int exportVersion() const { return exportVersion_; }

private:
    friend class ModelBuilder;
    friend class AccessApp;
    friend class DoCmd;
    const PropertyTable& table() const override;
    std::optional<vb::Variant> derived(const PropertyDef& def) const override;
    // forgetReads() of the form and of its sections, group levels and controls.
    void forgetAllReads() const;

    bool isReport_ = false;
    AccessApp* app_ = nullptr;
    std::unique_ptr<ExportDocument> doc_;
    std::vector<std::unique_ptr<Control>> ownedControls_;
    std::vector<std::unique_ptr<Section>> ownedSections_;
    std::vector<std::unique_ptr<GroupLevel>> ownedGroupLevels_;
    std::vector<Control*> controls_;
    // Controls by folded name (the first of a name), built on the first look-up.
    mutable std::unordered_map<std::string, Control*> byName_;
    mutable std::size_t indexed_ = 0;  // controls in byName_
    std::vector<Section*> sections_;
    std::vector<GroupLevel*> groupLevels_;
    std::unique_ptr<CodeModule> module_;
    bool open_ = false;
    int openView_ = 0;
    int openWindowMode_ = 0;
    std::string openArgs_;
    int exportVersion_ = 0;
};
using Report = Form;

// One grid row of a macro.
struct MacroRow {
    std::string macroName;
    std::string condition;
    std::string action;
    std::string comment;
    std::vector<std::string> arguments;  // unescaped, in order
    int line = 0;
};

class Macro {
public:
    const std::string& name() const { return name_; }
    const std::vector<MacroRow>& rows() const { return rows_; }
    // The macro exported as text, normalised: header lines, then one "Begin ... End" per row with
    // one line per key, the pieces joined and the escapes kept as Access writes them, without
    // the "_AXL:" comment rows of newer Access; CR LF line ends.
    const std::string& normalisedText() const { return text_; }
    const std::string& sourceFile() const { return file_; }

private:
    friend class ModelBuilder;
    std::string name_;
    std::string file_;
    std::vector<MacroRow> rows_;
    std::string text_;
};

}  // namespace platform::access
