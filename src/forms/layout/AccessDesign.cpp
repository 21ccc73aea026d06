#include "forms/layout/AccessDesign.h"

#include <utility>

#include "engine/CustomControlMapping.h"
#include "engine/RowSourceLookup.h"
#include "engine/SubformQueries.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/dao/Dao.h"
#include "platform/dao/DaoConstants.h"
#include "platform/fs/FileSystem.h"
#include "vb/Text.h"

namespace forms::layout {

using namespace forms::base;

namespace access = platform::access;
namespace dao = platform::dao;

namespace {

// A property read once and kept: `memo` holds the object's answer from the first read on.
const vb::Result<vb::Variant>& readOnce(const access::AccessObject& object, std::string_view name,
                                        std::optional<vb::Result<vb::Variant>>& memo) {
    if (!memo) memo = object.prop(name);
    return *memo;
}

}  // namespace

vb::Result<vb::Variant> AccessObjectView::property(std::string_view name) const {
    auto once = [&](std::optional<vb::Result<vb::Variant>>& memo) -> const vb::Result<vb::Variant>& {
        return readOnce(*object_, name, memo);
    };
    if (vb::equalsNoCase(name, "Name")) return once(name_);
    if (vb::equalsNoCase(name, "Section")) return once(section_);
    if (vb::equalsNoCase(name, "ControlType")) return once(controlType_);
    return object_->prop(name);
}

vb::Result<const FormDesign*> AccessObjectView::subform() const {
    if (!subform_) {
        const auto* control = dynamic_cast<const access::Control*>(object_);
        if (!control) return DesignObject::subform();
        auto form = control->form();
        if (!form) return form.error();
        if ((*form)->isReport()) {
            return vb::makeError(2467, "\"" + (*form)->name() + "\" is a report, not a form");
        }
        subform_ = std::make_unique<AccessFormView>(**form);
    }
    return static_cast<const FormDesign*>(static_cast<const AccessFormView*>(subform_.get()));
}

std::string AccessObjectView::sourceFile() const {
    return object_->sourceFile();
}
int AccessObjectView::sourceLine() const {
    return object_->sourceLine();
}
std::string AccessFormView::sourceFile() const {
    return form_.sourceFile();
}
int AccessFormView::sourceLine() const {
    return form_.sourceLine();
}

AccessFormView::AccessFormView(const access::Form& form) : form_(form) {
    std::unordered_map<const access::Control*, const AccessObjectView*> byControl;
    for (const access::Control* c : form.controls()) {
        const DesignObject* parent = this;
        if (const access::Control* p = c->parentControl()) {
            auto it = byControl.find(p);
            if (it != byControl.end()) parent = it->second;
        }
        controls_.push_back(std::make_unique<AccessObjectView>(c, parent));
        byControl[c] = controls_.back().get();
    }
    for (const access::Section* s : form.sections()) {
        sections_[s->number()] = std::make_unique<AccessObjectView>(s, nullptr);
    }
}

vb::Result<vb::Variant> AccessFormView::property(std::string_view name) const {
    if (vb::equalsNoCase(name, "Name")) return readOnce(form_, name, name_);
    return form_.prop(name);
}

const DesignObject* AccessFormView::section(int index) const {
    auto it = sections_.find(index);
    return it == sections_.end() ? nullptr : it->second.get();
}

vb::Result<const FormDesign*> AccessFormSource::openForm(const std::string& name) {
    if (auto s = app_.doCmd().openForm(name, access::view::Design, "", "", -1, access::window::Hidden); !s) {
        return s.error();
    }
    auto form = app_.forms(name);
    if (!form) return form.error();
    views_.push_back(std::make_unique<AccessFormView>(**form));
    return static_cast<const FormDesign*>(views_.back().get());
}

vb::Status RunLayoutServices::writeFile(const std::string& path, std::string bytes) {
    return fs_.writeAll(path, bytes);
}

// A missing file has no length: fileLen fails on it, as on any file it cannot read.
std::int64_t RunLayoutServices::fileLength(const std::string& path) {
    auto len = fs_.fileLen(path);
    return len ? *len : 0;
}

// The file's cache object (made when missing) gives the length before the bytes and takes them.
vb::Result<std::int64_t> RunLayoutServices::appendFile(const std::string& path, const vb::Bytes& bytes) {
    auto file = fs_.file(path, true);
    if (!file) return file.error();
    const std::int64_t at = (*file)->size();
    (*file)->appendBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return at;
}

RunLayoutServices::~RunLayoutServices() {
    if (fieldRows_) fieldRows_->Close();
}

void RunLayoutServices::clearFieldRows() {
    if (fieldRows_) {
        fieldRows_->Close();
        fieldRows_.reset();
    }
    dao::Database* db = fieldRowsDatabase();
    if (!db) return;
    if (fieldRowsEmpty_ && *fieldRowsEmpty_) return;
    const bool emptied = static_cast<bool>(db->Execute("Delete * From tblFields"));
    if (fieldRowsEmpty_) *fieldRowsEmpty_ = emptied;
}

void RunLayoutServices::addFieldRows(const std::string& recordSource, const std::string& formName) {
    dao::Database* db = fieldRowsDatabase();
    if (!workDb_ || !db) return;
    std::vector<dao::Field> fields;
    auto query = workDb_->QueryDefs(recordSource);
    if (query) {
        if (!query->fieldsKnown()) return;
        fields = std::move(query->Fields);
    } else {
        auto table = workDb_->TableDefs(recordSource);
        if (!table) return;
        fields = std::move(table->Fields);
    }
    if (fields.empty()) return;
    // One recordset takes the rows of all the form's data controls.
    if (!fieldRows_) {
        auto rs = db->OpenRecordset("tblFields", dao::dbOpenDynaset, dao::dbAppendOnly);
        if (!rs) return;
        fieldRows_ = std::move(*rs);
    }
    if (fieldRowsEmpty_) *fieldRowsEmpty_ = false;
    // The rows of one record source are committed together (or join the transaction the
    // database has open).
    const bool grouped = static_cast<bool>(db->BeginTrans());
    for (const auto& f : fields) {
        if (!fieldRows_->AddNew()) continue;
        (void)fieldRows_->SetValue("FieldName", vb::Variant(f.Name));
        (void)fieldRows_->SetValue("Type", vb::Variant(f.Type));
        (void)fieldRows_->SetValue("Form", vb::Variant(formName));
        (void)fieldRows_->Update();
    }
    if (grouped) (void)db->CommitTrans();
}

std::string RunLayoutServices::sourceFieldName(const std::string& source, int index, const std::string& form,
                                               const std::string& list) {
    if (!workDb_ || index < 0 || index > INT16_MAX) return {};
    return engine::GetSourceFieldName(*workDb_, source, static_cast<std::int16_t>(index), diagnostics_,
                                      {form, "list \"" + list + "\": "});
}

int RunLayoutServices::fieldType(const std::string& source, const std::string& field) {
    if (!workDb_ || source.empty() || field.empty()) return 0;
    std::vector<dao::Field> fields;
    if (auto query = workDb_->QueryDefs(source)) {
        if (!query->fieldsKnown()) return 0;
        fields = std::move(query->Fields);
    } else if (auto table = workDb_->TableDefs(source)) {
        fields = std::move(table->Fields);
    }
    auto found = dao::findField(fields, field);
    return found ? found->Type : 0;
}

std::vector<std::string> RunLayoutServices::recordSourceFields(const std::string& source) {
    std::vector<std::string> names;
    if (!workDb_ || source.empty()) return names;
    if (auto query = workDb_->QueryDefs(source)) {
        if (query->fieldsKnown())
            for (const auto& f : query->Fields) names.push_back(f.Name);
    } else if (auto table = workDb_->TableDefs(source)) {
        for (const auto& f : table->Fields) names.push_back(f.Name);
    }
    return names;
}

std::string RunLayoutServices::buildSubformSQL(const engine::SubformLink& link) {
    if (!workDb_) return {};
    return engine::BuildSubformSQL(*workDb_, link);
}

std::optional<std::string> RunLayoutServices::passThroughSQL(const std::string& name) {
    if (!workDb_ || name.empty()) return std::nullopt;
    auto query = workDb_->QueryDefs(name);
    if (!query || query->Type != dao::dbQSQLPassThrough) return std::nullopt;
    return query->SQL;
}

bool RunLayoutServices::isSavedQuery(const std::string& name) {
    return workDb_ && !name.empty() && static_cast<bool>(workDb_->QueryDefs(name));
}

std::string RunLayoutServices::workingCopyFileName() {
    return workDb_ ? engine::FileNameFromPath(workDb_->Name()) : std::string();
}

}  // namespace forms::layout

namespace forms::layout {

std::string RunLayoutServices::customControlType(const std::string& accessClass,
                                                 engine::ObjectReferenceList& references) {
    return engine::GetCustomControlMapping(companionDb_, references, accessClass);
}

}  // namespace forms::layout
