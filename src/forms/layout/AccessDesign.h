// The form converter's views over the Access object model and the run's file and database
// services.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "forms/base/DesignModel.h"
#include "forms/base/LayoutContext.h"

namespace platform::access {
class AccessApp;
class AccessObject;
class Control;
class Form;
}  // namespace platform::access
namespace platform::dao {
class Database;
class Recordset;
}  // namespace platform::dao
namespace platform::fs {
class FileSystem;
}

namespace forms::layout {

using forms::base::DesignObject;
using forms::base::FormDesign;
using forms::base::FormSource;
using forms::base::LayoutContext;
using forms::base::LayoutServices;

// One Access object (section or control) seen through DesignObject.
class AccessObjectView : public DesignObject {
public:
    AccessObjectView(const platform::access::AccessObject* object, const DesignObject* parent)
        : object_(object), parent_(parent) {}
    vb::Result<vb::Variant> property(std::string_view name) const override;
    const DesignObject* parent() const override { return parent_; }
    std::string sourceFile() const override;
    int sourceLine() const override;
    vb::Result<const FormDesign*> subform() const override;

private:
    const platform::access::AccessObject* object_;
    const DesignObject* parent_;
    mutable std::unique_ptr<DesignObject> subform_;  // the view of the source form, made once
    // Name, ControlType and Section, which the layout reads of every control many times over and
    // which do not change while the form is open in design view: read once.
    mutable std::optional<vb::Result<vb::Variant>> name_, controlType_, section_;
};

// An Access form open in design view, with views of its sections and controls.
class AccessFormView : public FormDesign {
public:
    explicit AccessFormView(const platform::access::Form& form);
    vb::Result<vb::Variant> property(std::string_view name) const override;
    const DesignObject* parent() const override { return nullptr; }
    std::string sourceFile() const override;
    int sourceLine() const override;
    const DesignObject* section(int index) const override;
    std::size_t controlCount() const override { return controls_.size(); }
    const DesignObject& control(std::size_t index) const override { return *controls_[index]; }

private:
    const platform::access::Form& form_;
    std::vector<std::unique_ptr<AccessObjectView>> controls_;
    std::unordered_map<int, std::unique_ptr<AccessObjectView>> sections_;
    // The form's Name, which the layout compares with every control's parent: read once.
    mutable std::optional<vb::Result<vb::Variant>> name_;
};

// Opens forms through DoCmd.OpenForm (design view, hidden) and Forms(name).
class AccessFormSource : public FormSource {
public:
    explicit AccessFormSource(platform::access::AccessApp& app) : app_(app) {}
    vb::Result<const FormDesign*> openForm(const std::string& name) override;

private:
    platform::access::AccessApp& app_;
    std::vector<std::unique_ptr<AccessFormView>> views_;
};

// Output files through the run's file system, field rows in the work database's tblFields, the
// working copy's name from its database.
class RunLayoutServices : public LayoutServices {
public:
    RunLayoutServices(platform::fs::FileSystem& fs, platform::dao::Database* workDb,
                      platform::dao::Database* companionDb, vb::DiagnosticSink* diagnostics = nullptr,
                      bool* fieldRowsEmpty = nullptr)
        : fs_(fs),
          workDb_(workDb),
          companionDb_(companionDb),
          diagnostics_(diagnostics),
          fieldRowsEmpty_(fieldRowsEmpty) {}
    ~RunLayoutServices() override;
    // tblFields where it lies, when the caller holds that database open: the companion database
    // links the table from there, and rows written through the same handle as the run's other
    // log rows share its transactions.
    void setFieldRowsDatabase(platform::dao::Database* db) { fieldRowsDb_ = db; }
    RunLayoutServices(const RunLayoutServices&) = delete;
    RunLayoutServices& operator=(const RunLayoutServices&) = delete;
    vb::Status writeFile(const std::string& path, std::string bytes) override;
    std::int64_t fileLength(const std::string& path) override;
    vb::Result<std::int64_t> appendFile(const std::string& path, const vb::Bytes& bytes) override;
    void clearFieldRows() override;
    void addFieldRows(const std::string& recordSource, const std::string& formName) override;
    std::string workingCopyFileName() override;
    std::string sourceFieldName(const std::string& source, int index, const std::string& form,
                                const std::string& list) override;
    int fieldType(const std::string& source, const std::string& field) override;
    std::vector<std::string> recordSourceFields(const std::string& source) override;
    std::string customControlType(const std::string& accessClass,
                                  engine::ObjectReferenceList& references) override;
    std::string buildSubformSQL(const engine::SubformLink& link) override;
    std::optional<std::string> passThroughSQL(const std::string& name) override;
    bool isSavedQuery(const std::string& name) override;

private:
    platform::dao::Database* fieldRowsDatabase() const { return fieldRowsDb_ ? fieldRowsDb_ : companionDb_; }
    platform::fs::FileSystem& fs_;
    platform::dao::Database* workDb_;
    platform::dao::Database* companionDb_;
    platform::dao::Database* fieldRowsDb_ = nullptr;  // null: through the companion database
    vb::DiagnosticSink* diagnostics_;
    // Kept by the run across its forms (null: not known): tblFields is empty, emptied by an
    // earlier clearFieldRows with no row added since.
    bool* fieldRowsEmpty_;
    std::unique_ptr<platform::dao::Recordset> fieldRows_;  // tblFields, open from the form's first row on
};

}  // namespace forms::layout
