// Small Access forms built in a test, read through the real reader, and output services that keep
// files in memory.
//
// A test form is a few export lines: each set() adds a property line to the form, a section or a
// control, and what the writers read is what the export reader makes of those lines, the
// built-in defaults of each kind included (as a run sees them). No default is invented here.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GoldenFile.h"
#include "engine/SubformQueries.h"
#include "forms/base/DesignModel.h"
#include "forms/base/LayoutContext.h"
#include "forms/layout/AccessDesign.h"
#include "platform/access/AccessApp.h"
#include "platform/access/ControlKinds.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace forms::test {

using forms::base::DesignObject;
using forms::base::FormDesign;

class MemForm;

// The export lines of one object, one per property, in the order they were set.
inline void writeLinesOf(std::string& s, const std::vector<std::pair<std::string, vb::Variant>>& lines,
                         int level);

// A section or a control of a test form: the property lines it is exported with.
class MemObject : public DesignObject {
public:
    MemObject& set(std::string_view name, vb::Variant v);
    // Leaves the property's line out of the export: the reader then gives the kind's default.
    MemObject& erase(std::string_view name);
    vb::Result<vb::Variant> property(std::string_view name) const override;
    const DesignObject* parent() const override { return parent_; }
    std::string sourceFile() const override;
    int sourceLine() const override;

private:
    friend class MemForm;
    MemObject(MemForm& form, std::string kind, const DesignObject* parent)
        : form_(form), kind_(std::move(kind)), parent_(parent) {}
    const DesignObject* view() const;
    void writeLines(std::string& s, int level) const { writeLinesOf(s, lines_, level); }

    MemForm& form_;
    std::string kind_;  // the export block ("TextBox", "Section", "FormHeader", ...)
    const DesignObject* parent_;
    int section_ = 0;
    std::vector<std::pair<std::string, vb::Variant>> lines_;
};

class MemForm : public FormDesign {
public:
    explicit MemForm(std::string name) : name_(std::move(name)), props_(*this, "Form", nullptr) {
        // Every export has a detail section with its height.
        addSection(0, 2000, -2147483633);
    }
    MemForm(const MemForm&) = delete;
    MemForm& operator=(const MemForm&) = delete;

    const std::string& name() const { return name_; }
    MemObject& props() { return props_; }
    MemObject& addSection(int n, int height, int backColor) {
        auto s = std::unique_ptr<MemObject>(new MemObject(*this, sectionKind(n), nullptr));
        s->section_ = n;
        s->set("Height", height).set("BackColor", backColor);
        auto& ref = *s;
        sections_[n] = std::move(s);
        changed();
        return ref;
    }
    void removeSection(int n) {
        sections_.erase(n);
        changed();
    }
    // A control of ControlType `kind` on `parent` (the form when null), in the detail section
    // unless a "Section" line says otherwise.
    MemObject& add(int kind, std::string_view name, const DesignObject* parent = nullptr) {
        std::string block(platform::access::kindNameOfControlType(kind));
        controls_.push_back(std::unique_ptr<MemObject>(new MemObject(*this, block, parent ? parent : this)));
        auto& c = *controls_.back();
        c.set("Name", std::string(name));
        return c;
    }

    vb::Result<vb::Variant> property(std::string_view name) const override {
        if (vb::equalsNoCase(name, "Name")) return vb::Variant(name_);
        read();
        return view_->property(name);
    }
    const DesignObject* parent() const override { return nullptr; }
    std::string sourceFile() const override { return name_ + ".form.txt"; }
    const DesignObject* section(int index) const override {
        auto it = sections_.find(index);
        return it == sections_.end() ? nullptr : it->second.get();
    }
    std::size_t controlCount() const override { return controls_.size(); }
    const DesignObject& control(std::size_t i) const override { return *controls_[i]; }

    // The export text the form is read from.
    std::string exportText() const {
        std::string s = "Version =20\r\nVersionRequired =20\r\nBegin Form\r\n";
        props_.writeLines(s, 1);
        s += "    Begin\r\n";
        // Sections in the order Access exports them.
        for (int n : {1, 3, 0, 4, 2}) {
            auto it = sections_.find(n);
            if (it == sections_.end()) continue;
            const MemObject& sec = *it->second;
            s += "        Begin " + sec.kind_ + "\r\n";
            sec.writeLines(s, 3);
            s += "            Begin\r\n";
            for (const auto& c : controls_)
                if (c->parent_ == this && sectionOf(*c) == n) writeControl(s, *c, 4);
            s += "            End\r\n        End\r\n";
        }
        s += "    End\r\nEnd\r\n";
        return s;
    }
    // What the reader said about the export.
    const vb::CollectingSink& readerDiagnostics() const {
        read();
        return *sink_;
    }

private:
    friend class MemObject;

    static std::string sectionKind(int n) {
        switch (n) {
            case 1:
                return "FormHeader";
            case 2:
                return "FormFooter";
            case 3:
                return "PageHeader";
            case 4:
                return "PageFooter";
            default:
                return "Section";
        }
    }
    void changed() { view_.reset(); }
    int sectionOf(const MemObject& c) const {
        for (const auto& [key, value] : c.lines_)
            if (vb::equalsNoCase(key, "Section")) return static_cast<int>(vb::CLng(value).value_or(0));
        return c.parent_ == this ? 0 : sectionOf(*static_cast<const MemObject*>(c.parent_));
    }
    void writeControl(std::string& s, const MemObject& c, int level) const {
        const std::string pad(static_cast<std::size_t>(level) * 4, ' ');
        s += pad + "Begin " + c.kind_ + "\r\n";
        c.writeLines(s, level + 1);
        bool children = false;
        for (const auto& k : controls_) {
            if (k->parent_ != &c) continue;
            if (!children) s += pad + "    Begin\r\n";
            children = true;
            writeControl(s, *k, level + 2);
        }
        if (children) s += pad + "    End\r\n";
        s += pad + "End\r\n";
    }
    // Reads the export again after a change.
    void read() const {
        if (view_) return;
        sink_ = std::make_unique<vb::CollectingSink>();
        app_ = platform::access::AccessApp::empty();
        auto st =
            app_->addObject(platform::access::obj::Form, name_, exportText(), name_ + ".form.txt", *sink_);
        if (!st)
            ADD_FAILURE() << "the test form does not read: " << st.error().description << "\n"
                          << exportText();
        form_ = app_->findForm(name_);
        if (!form_) {
            ADD_FAILURE() << "the test form " << name_ << " is missing after reading";
            return;
        }
        view_ = std::make_unique<forms::layout::AccessFormView>(*form_);
    }
    // The reader's object of a section or control.
    const DesignObject* viewOf(const MemObject& o) const {
        read();
        if (!view_) return nullptr;
        if (&o == &props_) return view_.get();
        for (const auto& [n, s] : sections_)
            if (s.get() == &o) return view_->section(n);
        std::string name;
        for (const auto& [key, value] : o.lines_)
            if (vb::equalsNoCase(key, "Name")) name = vb::textOf(value);
        for (std::size_t i = 0; i < view_->controlCount(); ++i) {
            auto n = view_->control(i).property("Name");
            if (n && vb::textOf(*n) == name) return &view_->control(i);
        }
        return nullptr;
    }

    std::string name_;
    MemObject props_;
    std::map<int, std::unique_ptr<MemObject>> sections_;
    std::vector<std::unique_ptr<MemObject>> controls_;
    mutable std::unique_ptr<vb::CollectingSink> sink_;
    mutable std::unique_ptr<platform::access::AccessApp> app_;
    mutable const platform::access::Form* form_ = nullptr;
    mutable std::unique_ptr<forms::layout::AccessFormView> view_;

public:
    // Export text of one value.
    static std::string valueText(const vb::Variant& v) {
        if (v.isString()) {
            std::string out = "\"";
            for (char c : v.str()) {
                if (c == '"')
                    out += "\\\"";
                else if (c == '\\')
                    out += "\\\\";
                else if (c == '\r')
                    out += "\\015";
                else if (c == '\n')
                    out += "\\012";
                else
                    out += c;
            }
            return out + "\"";
        }
        if (v.type() == vb::VarType::Boolean) return v.boolValue() ? "-1" : "0";
        return vb::textOf(v);
    }
};

inline MemObject& MemObject::set(std::string_view name, vb::Variant v) {
    for (auto& [key, value] : lines_)
        if (vb::equalsNoCase(key, name)) {
            value = std::move(v);
            form_.changed();
            return *this;
        }
    lines_.emplace_back(std::string(name), std::move(v));
    form_.changed();
    return *this;
}

inline MemObject& MemObject::erase(std::string_view name) {
    std::erase_if(lines_, [&](const auto& l) { return vb::equalsNoCase(l.first, name); });
    form_.changed();
    return *this;
}

inline const DesignObject* MemObject::view() const {
    return form_.viewOf(*this);
}

inline vb::Result<vb::Variant> MemObject::property(std::string_view name) const {
    const DesignObject* v = view();
    if (!v) return vb::makeError(vb::err::UnknownProperty, "the test object is missing after reading");
    return v->property(name);
}

inline std::string MemObject::sourceFile() const {
    const DesignObject* v = view();
    return v ? v->sourceFile() : std::string();
}

inline int MemObject::sourceLine() const {
    const DesignObject* v = view();
    return v ? v->sourceLine() : 0;
}

inline void writeLinesOf(std::string& s, const std::vector<std::pair<std::string, vb::Variant>>& lines,
                         int level) {
    const std::string pad(static_cast<std::size_t>(level) * 4, ' ');
    for (const auto& [key, value] : lines) {
        if (vb::equalsNoCase(key, "Section") || vb::equalsNoCase(key, "ControlType")) continue;
        if (value.type() == vb::VarType::ByteArray) {
            const auto& bytes = value.bytes();
            s += pad + key + " = Begin\r\n";
            if (!bytes.empty()) {
                static const char* hex = "0123456789abcdef";
                s += pad + "    0x";
                for (unsigned char b : bytes) {
                    s += hex[b >> 4];
                    s += hex[b & 15];
                }
                s += "\r\n";
            }
            s += pad + "End\r\n";
            continue;
        }
        s += pad + key + " =" + MemForm::valueText(value) + "\r\n";
    }
}

class MemSource : public forms::base::FormSource {
public:
    std::map<std::string, MemForm*> forms;
    vb::Result<const FormDesign*> openForm(const std::string& name) override {
        auto it = forms.find(name);
        if (it == forms.end()) return vb::makeError(2102, "The form name '" + name + "' is misspelled");
        return static_cast<const FormDesign*>(it->second);
    }
};

class MemServices : public forms::base::LayoutServices {
public:
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, std::string>> fieldRows;  // record source, form
    int clears = 0;

    vb::Status writeFile(const std::string& path, std::string bytes) override {
        files[path] = std::move(bytes);
        return {};
    }
    std::int64_t fileLength(const std::string& path) override {
        auto it = files.find(path);
        return it == files.end() ? 0 : static_cast<std::int64_t>(it->second.size());
    }
    vb::Result<std::int64_t> appendFile(const std::string& path, const vb::Bytes& bytes) override {
        auto& f = files[path];
        auto at = static_cast<std::int64_t>(f.size());
        f.append(bytes.begin(), bytes.end());
        return at;
    }
    void clearFieldRows() override { ++clears; }
    void addFieldRows(const std::string& recordSource, const std::string& formName) override {
        fieldRows.emplace_back(recordSource, formName);
    }
    std::string workingCopyFileName() override { return "Sample.mdb"; }
    // Access ActiveX class -> VB control class, class reference and file of the mapping table.
    struct Mapping {
        std::string vbType, classId, file;
    };
    std::map<std::string, Mapping> customControls;
    std::string customControlType(const std::string& accessClass,
                                  engine::ObjectReferenceList& references) override {
        auto it = customControls.find(accessClass);
        if (it == customControls.end()) return {};
        if (!it->second.classId.empty()) references.AddObjectReference(it->second.classId, it->second.file);
        return it->second.vbType;
    }
    std::map<std::string, std::vector<std::string>> sourceFields;  // row source -> field names
    std::string sourceFieldName(const std::string& source, int index, const std::string&,
                                const std::string&) override {
        auto it = sourceFields.find(source);
        if (it == sourceFields.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size())
            return {};
        return it->second[static_cast<std::size_t>(index)];
    }
    // Re-queries asked for, and the text each gives: "<child>|<master>" of the link fields.
    std::vector<engine::SubformLink> links;
    std::string buildSubformSQL(const engine::SubformLink& link) override {
        links.push_back(link);
        return "SQL(" + link.RecordSource + "|" + link.LinkChildFields + "|" + link.LinkMasterFields + ")";
    }
    std::map<std::string, std::string> passThrough;  // query name -> SQL
    std::optional<std::string> passThroughSQL(const std::string& name) override {
        auto it = passThrough.find(name);
        if (it == passThrough.end()) return std::nullopt;
        return it->second;
    }
    std::set<std::string> savedQueries;  // saved queries other than pass-through ones
    bool isSavedQuery(const std::string& name) override {
        return savedQueries.count(name) > 0 || passThrough.count(name) > 0;
    }
};

// Compares `actual` with the golden file beside the tests; PORTAVEX_ACCEPT=1 rewrites it.
inline void expectGolden(const std::string& relPath, const std::string& actual) {
    pv::test::ExpectGolden(std::filesystem::path(PV_TEST_DIR) / "golden" / relPath, actual);
}

}  // namespace forms::test
