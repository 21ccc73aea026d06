// Small Access forms built in a test, and output services that keep files in memory.
#pragma once

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "forms/layout/DesignModel.h"
#include "engine/SubformQueries.h"
#include "forms/layout/LayoutContext.h"

namespace forms::test {

using forms::layout::DesignObject;
using forms::layout::FormDesign;

inline std::string upperKey(std::string_view s) {
    std::string k(s);
    for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return k;
}

class MemObject : public DesignObject {
public:
    MemObject& set(std::string_view name, vb::Variant v) {
        props_[upperKey(name)] = std::move(v);
        return *this;
    }
    MemObject& erase(std::string_view name) {
        props_.erase(upperKey(name));
        return *this;
    }
    vb::Result<vb::Variant> property(std::string_view name) const override {
        auto it = props_.find(upperKey(name));
        if (it == props_.end()) return vb::makeError(vb::err::UnknownProperty, "no property " + std::string(name));
        return it->second;
    }
    const DesignObject* parent() const override { return parent_; }
    void setParent(const DesignObject* p) { parent_ = p; }

private:
    std::map<std::string, vb::Variant> props_;
    const DesignObject* parent_ = nullptr;
};

// A control with the properties every writer reads, set to Access's usual values.
inline void setCommonDefaults(MemObject& c, int kind, std::string_view name) {
    c.set("Name", std::string(name)).set("ControlType", kind).set("Section", 0);
    c.set("Left", 100).set("Top", 200).set("Width", 1000).set("Height", 300);
    c.set("Visible", true).set("Enabled", true).set("TabStop", true).set("TabIndex", 0);
    c.set("ControlTipText", "").set("Tag", "").set("HelpContextID", 0);
    c.set("FontName", "Arial").set("FontWeight", 400).set("FontSize", 8);
    c.set("FontUnderline", false).set("FontItalic", false);
    c.set("BackColor", 16777215).set("ForeColor", 0).set("BackStyle", 1).set("BorderStyle", 1);
    c.set("SpecialEffect", 0).set("TextAlign", 0);
}

class MemForm : public FormDesign {
public:
    explicit MemForm(std::string name) {
        props_.set("Name", name).set("Caption", "").set("BorderStyle", 2).set("Width", 5000);
        props_.set("MaxButton", true).set("MinButton", true).set("ControlBox", true);
        props_.set("PopUp", false).set("Modal", false).set("HelpContextId", 0);
        props_.set("RecordSource", "").set("RecordsetType", 0).set("NavigationButtons", true);
        props_.set("TimerInterval", 0).set("PictureSizeMode", 0).set("PictureTiling", false);
        props_.set("Filter", "").set("FilterOn", false).set("OrderBy", "").set("OrderByOn", false);
        props_.set("PictureData", vb::Bytes{});
        addSection(0, 2000, -2147483633);
    }
    MemObject& props() { return props_; }
    MemObject& addSection(int n, int height, int backColor) {
        auto& s = sections_[n];
        s = std::make_unique<MemObject>();
        s->set("Height", height).set("BackColor", backColor).set("Visible", true).set("Tag", "");
        return *s;
    }
    void removeSection(int n) { sections_.erase(n); }
    MemObject& add(int kind, std::string_view name, const DesignObject* parent = nullptr) {
        controls_.push_back(std::make_unique<MemObject>());
        auto& c = *controls_.back();
        setCommonDefaults(c, kind, name);
        c.setParent(parent ? parent : this);
        return c;
    }

    vb::Result<vb::Variant> property(std::string_view name) const override { return props_.property(name); }
    const DesignObject* parent() const override { return nullptr; }
    const DesignObject* section(int index) const override {
        auto it = sections_.find(index);
        return it == sections_.end() ? nullptr : it->second.get();
    }
    std::size_t controlCount() const override { return controls_.size(); }
    const DesignObject& control(std::size_t i) const override { return *controls_[i]; }

private:
    MemObject props_;
    std::map<int, std::unique_ptr<MemObject>> sections_;
    std::vector<std::unique_ptr<MemObject>> controls_;
};

class MemSource : public forms::layout::FormSource {
public:
    std::map<std::string, MemForm*> forms;
    vb::Result<const FormDesign*> openForm(const std::string& name) override {
        auto it = forms.find(name);
        if (it == forms.end()) return vb::makeError(2102, "The form name '" + name + "' is misspelled");
        return static_cast<const FormDesign*>(it->second);
    }
};

class MemServices : public forms::layout::LayoutServices {
public:
    std::map<std::string, std::string> files;
    std::vector<std::pair<std::string, std::string>> fieldRows;  // record source, form
    int clears = 0;

    vb::Status writeFile(const std::string& path, const std::string& bytes) override {
        files[path] = bytes;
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
    std::string customControlType(const std::string& accessClass, engine::ObjectReferenceList& references) override {
        auto it = customControls.find(accessClass);
        if (it == customControls.end()) return {};
        if (!it->second.classId.empty()) references.AddObjectReference(it->second.classId, it->second.file);
        return it->second.vbType;
    }
    std::map<std::string, std::vector<std::string>> sourceFields;  // row source -> field names
    std::string sourceFieldName(const std::string& source, int index) override {
        auto it = sourceFields.find(source);
        if (it == sourceFields.end() || index < 0 || static_cast<std::size_t>(index) >= it->second.size()) return {};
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
};

// Compares `actual` with the golden file beside the tests; PORTAVEX_ACCEPT=1 rewrites it.
inline void expectGolden(const std::string& relPath, const std::string& actual) {
    const std::string path = std::string(PV_TEST_DIR) + "/golden/" + relPath;
    if (const char* accept = std::getenv("PORTAVEX_ACCEPT"); accept && std::string(accept) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), actual) << "differs from " << path;
}

}  // namespace forms::test
