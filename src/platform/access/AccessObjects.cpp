#include "platform/access/AccessObjects.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/access/AccessApp.h"
#include "platform/access/PropertyTable.h"
#include "platform/access/TextUtil.h"
#include "platform/ide/CodeModule.h"

namespace platform::access {

namespace {

vb::Error unknownProperty(std::string_view name) {
    return vb::makeError(
        vb::err::UnknownProperty,
        "You entered an expression that has an invalid reference to the property " + std::string(name) + ".");
}

int asInt(const vb::Variant& v, int fallback) {
    double d = 0;
    return v.asNumber(d) ? static_cast<int>(d) : fallback;
}

}  // namespace

const std::string AccessObject::kNoFile;

AccessObject::~AccessObject() = default;

AccessObject::StoredLines* AccessObject::storedLines(const PropertyDef& def) const {
    const PropertyTable& t = kindTable();
    if (!linesMade_) {
        linesMade_ = true;
        // Each block's last line of a key wins.
        slots_.assign(t.defs.size(), 0);
        auto add = [&](const ExportBlock* block, bool own) {
            if (!block) return;
            for (const ExportProperty& p : block->props) {
                const PropertyDef* d = t.find(p.key);
                if (!d) continue;
                std::uint16_t& slot = slots_[static_cast<std::size_t>(d - t.defs.data())];
                if (!slot) {
                    lines_.emplace_back();
                    slot = static_cast<std::uint16_t>(lines_.size());
                }
                StoredLines& lines = lines_[slot - 1];
                (own ? lines.own : lines.fallback) = &p;
            }
        };
        // Room for the lines of both blocks at once (a key of both takes one place).
        const ExportBlock* defaults = defaultBlock();
        lines_.reserve((block_ ? block_->props.size() : 0) + (defaults ? defaults->props.size() : 0));
        add(block_, true);
        add(defaults, false);
    }
    const std::size_t position = static_cast<std::size_t>(&def - t.defs.data());
    const std::uint16_t slot = slots_[position];
    return slot ? &lines_[slot - 1] : nullptr;
}

void AccessObject::forgetReads() const {
    // Swapped out, not cleared: the memory goes with them.
    std::vector<StoredLines>().swap(lines_);
    std::vector<std::uint16_t>().swap(slots_);
    linesMade_ = false;
}

const std::optional<vb::Variant>& AccessObject::readLines(StoredLines& lines, const PropertyDef& def) {
    if (lines.read) return lines.value;
    lines.read = true;
    bool ok = false;
    if (lines.own) {
        vb::Variant v = convertStored(def, lines.own->value, ok);
        if (ok) {
            lines.value = std::move(v);
            lines.from = PropertySource::Own;
        }
    }
    if (!lines.value && lines.fallback) {
        vb::Variant v = convertStored(def, lines.fallback->value, ok);
        if (ok) {
            lines.value = std::move(v);
            lines.from = PropertySource::DefaultBlock;
        }
    }
    return lines.value;
}

std::optional<vb::Variant> AccessObject::stored(const PropertyDef& def, PropertySource* from) const {
    StoredLines* lines = storedLines(def);
    if (!lines) return std::nullopt;
    const std::optional<vb::Variant>& value = readLines(*lines, def);
    if (value && from) *from = lines->from;
    return value;
}

const vb::Variant& AccessObject::storedOrDefault(const PropertyDef& def) const {
    if (StoredLines* lines = storedLines(def)) {
        if (const std::optional<vb::Variant>& value = readLines(*lines, def)) return *value;
    }
    return def.defaultValue;
}

vb::Result<vb::Variant> AccessObject::prop(std::string_view propertyName) const {
    const PropertyDef* def = kindTable().find(propertyName);
    if (!def) return unknownProperty(propertyName);
    for (const auto& [n, v] : assigned_)
        if (equalNoCase(n, def->name)) return v;
    if (def->rule == PropRule::Derived) {
        if (auto v = derived(*def)) return std::move(*v);
    }
    if (def->rule == PropRule::RunTime) return def->defaultValue;
    return storedOrDefault(*def);
}

PropertySource AccessObject::propSource(std::string_view propertyName) const {
    const PropertyDef* def = kindTable().find(propertyName);
    if (!def) return PropertySource::Missing;
    for (const auto& a : assigned_)
        if (equalNoCase(a.first, def->name)) return PropertySource::RunTime;
    if (def->rule == PropRule::RunTime) return PropertySource::RunTime;
    PropertySource from = PropertySource::BuiltIn;
    if (def->rule == PropRule::Derived) {
        // A derived value read from a line reports where the line stands.
        if (stored(*def, &from)) return from;
        return PropertySource::BuiltIn;
    }
    if (stored(*def, &from)) return from;
    return PropertySource::BuiltIn;
}

std::vector<std::string> AccessObject::propertyNames() const {
    std::vector<std::string> names;
    for (const auto& d : kindTable().defs) names.push_back(d.name);
    return names;
}

std::vector<std::string> AccessObject::expressionProperties() const {
    const PropertyTable& t = kindTable();
    // A stored value is text that starts with "=" only when its line's text does (or starts with
    // an escape, which may spell one); a blob or NotDefault never is.
    std::vector<bool> candidate(t.defs.size(), false);
    auto mark = [&](const ExportBlock* block) {
        if (!block) return;
        for (const ExportProperty& p : block->props) {
            const ExportValue& v = p.value;
            if (v.kind == ExportValue::Kind::Blob || v.kind == ExportValue::Kind::NotDefault ||
                v.text.empty() || (v.text[0] != '=' && v.text[0] != '\\'))
                continue;
            if (const PropertyDef* d = t.find(p.key))
                candidate[static_cast<std::size_t>(d - t.defs.data())] = true;
        }
    };
    mark(block_);
    mark(defaultBlock());
    auto startsExpression = [](const vb::Variant& v) {
        return v.isString() && !v.str().empty() && v.str()[0] == '=';
    };
    for (std::size_t i = 0; i < t.defs.size(); ++i) {
        const PropertyDef& d = t.defs[i];
        if (d.rule != PropRule::Stored || startsExpression(d.defaultValue)) candidate[i] = true;
        for (const auto& a : assigned_)
            if (equalNoCase(a.first, d.name)) candidate[i] = true;
    }
    const bool readBefore = linesMade_;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < t.defs.size(); ++i) {
        if (!candidate[i]) continue;
        auto v = prop(t.defs[i].name);
        if (v && startsExpression(*v)) texts.push_back(v->str());
    }
    if (!readBefore) forgetReads();
    return texts;
}

// ---- Section, GroupLevel ----

const PropertyTable& Section::table() const {
    return form_ && form_->isReport() ? reportSectionTable() : formSectionTable();
}

const PropertyTable& GroupLevel::table() const {
    return groupLevelTable();
}

// ---- Control ----

const PropertyTable& Control::table() const {
    return controlTable(controlType_);
}

std::optional<vb::Variant> Control::derived(const PropertyDef& def) const {
    const std::string_view n = def.name;
    if (n == "ControlType") return vb::Variant::byte(static_cast<std::uint8_t>(controlType_ & 0xFF));
    if (n == "Section") return vb::Variant::integer(static_cast<std::int16_t>(section_));
    if (n == "BorderStyle") {
        if (auto own = stored(def)) return own;
        const PropertyDef* oldDef = kindTable().find("OldBorderStyle");
        const PropertyDef* lineDef = kindTable().find("BorderLineStyle");
        int old = oldDef ? asInt(storedOrDefault(*oldDef), 1) : 1;
        int line = lineDef ? asInt(storedOrDefault(*lineDef), 0) : 0;
        int style = old == 0 ? 0 : (line >= 2 && line <= 7 ? line : 1);
        return vb::Variant::byte(static_cast<std::uint8_t>(style));
    }
    if (n == "Width" || n == "Height") {
        // Own line, then the form's default block, then the laid-out extent that newer exports
        // write for every control (LayoutCachedWidth is Left + Width), then the kind's size.
        if (auto own = stored(def)) return own;
        const bool width = n == "Width";
        const PropertyDef* cached = kindTable().find(width ? "LayoutCachedWidth" : "LayoutCachedHeight");
        const PropertyDef* origin = kindTable().find(width ? "Left" : "Top");
        if (cached && origin) {
            if (auto extent = stored(*cached)) {
                const int size = asInt(*extent, 0) - asInt(storedOrDefault(*origin), 0);
                if (size > 0 && size <= 32767) return vb::Variant::integer(static_cast<std::int16_t>(size));
            }
        }
        return def.defaultValue;
    }
    if (n == "FontBold") {
        if (auto own = stored(def)) return own;
        const PropertyDef* w = kindTable().find("FontWeight");
        return vb::Variant(w && asInt(storedOrDefault(*w), 400) >= 700);
    }
    if (n == "SourceObject") {
        vb::Variant v = storedOrDefault(def);
        if (v.isString() && startsWithNoCase(v.str(), "Form.")) return vb::Variant(v.str().substr(5));
        return v;
    }
    if (n == "PageIndex") {
        if (auto own = stored(def)) return own;
        int idx = 0;
        if (parent_) {
            for (Control* c : parent_->children_) {
                if (c == this) break;
                if (c->controlType_ == ctl::Page) ++idx;
            }
        }
        return vb::Variant::integer(static_cast<std::int16_t>(idx));
    }
    return std::nullopt;
}

std::vector<Control*> Control::controls() const {
    std::vector<Control*> out;
    for (Control* c : children_) {
        out.push_back(c);
        auto sub = c->controls();
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

Control* Control::attachedLabel() const {
    if (controlType_ == ctl::Label) return nullptr;
    for (Control* c : children_)
        if (c->controlType_ == ctl::Label) return c;
    return nullptr;
}

std::vector<Control*> Control::pages() const {
    std::vector<Control*> out;
    for (Control* c : children_)
        if (c->controlType_ == ctl::Page) out.push_back(c);
    return out;
}

vb::Result<Form*> Control::form() const {
    auto closed = [&] {
        return vb::makeError(
            accerr::ObjectClosedOrMissing,
            "The expression you entered refers to an object that is closed or doesn't exist.");
    };
    if (controlType_ != ctl::Subform) return unknownProperty("Form");
    auto so = prop("SourceObject");
    if (!so || !so->isString() || so->str().empty()) return closed();
    std::string name = so->str();
    Form* f = nullptr;
    if (startsWithNoCase(name, "Report."))
        f = form_->app().findReport(std::string_view(name).substr(7));
    else
        f = form_->app().findForm(name);
    if (!f) return closed();
    return f;
}

vb::Bytes Control::pictureData() const {
    auto v = prop("PictureData");
    if (v && v->isBytes()) return v->bytes();
    return {};
}

// ---- Form ----

void Form::forgetAllReads() const {
    forgetReads();
    for (const auto& s : ownedSections_) s->forgetReads();
    for (const auto& g : ownedGroupLevels_) g->forgetReads();
    for (const auto& c : ownedControls_) c->forgetReads();
}

const PropertyTable& Form::table() const {
    return isReport_ ? reportTable() : formTable();
}

std::optional<vb::Variant> Form::derived(const PropertyDef& def) const {
    const std::string_view n = def.name;
    if (n == "Name") return vb::Variant(name_);
    if (n == "HasModule") {
        if (auto own = stored(def)) return own;
        return vb::Variant(module_ != nullptr);
    }
    if (n == "Count") return vb::Variant::integer(static_cast<std::int16_t>(controls_.size()));
    // An object opened hidden is not visible; design view is CurrentView 0, form view 1.
    if (n == "Visible") return vb::Variant(!(open_ && openWindowMode_ == window::Hidden));
    if (n == "CurrentView")
        return vb::Variant::integer(static_cast<std::int16_t>(open_ && openView_ != view::Design ? 1 : 0));
    if (n == "OpenArgs") return open_ && !openArgs_.empty() ? vb::Variant(openArgs_) : vb::Variant::null();
    if (n == "MinMaxButtons") {
        if (auto own = stored(def)) return own;
        auto minB = prop("MinButton"), maxB = prop("MaxButton");
        int v = (minB && minB->boolValue() ? 1 : 0) + (maxB && maxB->boolValue() ? 2 : 0);
        return vb::Variant::byte(static_cast<std::uint8_t>(v));
    }
    return std::nullopt;
}

vb::Result<Control*> Form::control(std::string_view controlName) const {
    // A form's controls do not change once read: an index keeps look-ups cheap on large forms.
    for (; indexed_ < controls_.size(); ++indexed_)
        byName_.emplace(vb::LCase(controls_[indexed_]->name()), controls_[indexed_]);
    if (auto it = byName_.find(vb::LCase(controlName)); it != byName_.end()) return it->second;
    return vb::makeError(vb::err::UnknownControl, "Microsoft Access can't find the field '" +
                                                      std::string(controlName) +
                                                      "' referred to in your expression.");
}

vb::Result<Control*> Form::control(int index) const {
    if (index < 0 || index >= static_cast<int>(controls_.size()))
        return vb::makeError(vb::err::UnknownControl,
                             "You entered an expression that refers to an invalid control index " +
                                 std::to_string(index) + ".");
    return controls_[static_cast<std::size_t>(index)];
}

vb::Result<Section*> Form::section(int number) const {
    for (Section* s : sections_)
        if (s->number() == number) return s;
    return vb::makeError(accerr::InvalidSection, "The section number you entered is invalid.");
}

vb::Result<GroupLevel*> Form::groupLevel(int index) const {
    if (!isReport_ || index < 0 || index >= static_cast<int>(groupLevels_.size()))
        return vb::makeError(accerr::InvalidGroupLevel,
                             "The number you used to refer to the group level is invalid.");
    return groupLevels_[static_cast<std::size_t>(index)];
}

vb::Result<CodeModule*> Form::module() const {
    if (!module_)
        return vb::makeError(accerr::NoSuchModule, "Microsoft Access can't find the module '" +
                                                       std::string(isReport_ ? "Report_" : "Form_") + name_ +
                                                       "'.");
    return module_.get();
}

// ---- CodeModule ----

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

CodeModule::CodeModule(std::string name, std::vector<std::string> rawLines) : name_(std::move(name)) {
    // Hide the class header (VERSION 1.0 CLASS / BEGIN ... END) and Attribute lines.
    std::size_t i = 0;
    while (i < rawLines.size() && trimmed(rawLines[i]).empty()) ++i;
    if (i < rawLines.size() && startsWithNoCase(trimmed(rawLines[i]), "VERSION ") &&
        std::string_view(rawLines[i]).find("CLASS") != std::string_view::npos) {
        type_ = 1;
        ++i;
        if (i < rawLines.size() && equalNoCase(trimmed(rawLines[i]), "BEGIN")) {
            for (++i; i < rawLines.size(); ++i) {
                if (equalNoCase(trimmed(rawLines[i]), "END")) {
                    ++i;
                    break;
                }
            }
        }
    } else {
        i = 0;
    }
    lines_.reserve(rawLines.size() - i);
    for (; i < rawLines.size(); ++i) {
        std::string_view t = trimmed(rawLines[i]);
        if (startsWithNoCase(t, "Attribute ")) {
            // Only a class module carries these attributes.
            for (std::string_view a :
                 {"Attribute VB_Creatable", "Attribute VB_PredeclaredId", "Attribute VB_Exposed"})
                if (startsWithNoCase(t, a)) type_ = 1;
            continue;
        }
        std::string line = std::move(rawLines[i]);
        while (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
    }
    declarationLines_ = platform::ide::countDeclarationLines(lines_);
}

std::string CodeModule::lines(int startLine, int count) const {
    std::string out;
    if (startLine < 1 || count <= 0) return out;
    int n = countOfLines();
    for (int k = startLine; k < startLine + count && k <= n; ++k) {
        if (k > startLine) out += "\r\n";
        out += lines_[static_cast<std::size_t>(k - 1)];
    }
    return out;
}

std::string CodeModule::line(int lineNumber) const {
    if (lineNumber < 1 || lineNumber > countOfLines()) return {};
    return lines_[static_cast<std::size_t>(lineNumber - 1)];
}

std::string CodeModule::text() const {
    std::string out;
    for (const auto& l : lines_) {
        out += l;
        out += "\r\n";
    }
    return out;
}

}  // namespace platform::access
