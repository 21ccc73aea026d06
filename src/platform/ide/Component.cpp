// Reading a component from its file and writing it back: the header (VERSION, Object lines,
// the form or class block, Attribute lines) is kept as it was; the code below it is the
// component's code module.
#include <algorithm>
#include <cctype>

#include "platform/ide/Vbe.h"
#include "vb/Text.h"

namespace platform::ide {
namespace {

std::string trim(const std::string& s) {
    return std::string(vb::TrimSpace(s));
}

bool startsNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && vb::equalsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string extensionOf(const std::string& path) {
    auto slash = path.find_last_of("\\/");
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return vb::LCase(path.substr(dot + 1));
}

std::string unquote(const std::string& s) {
    std::string t = trim(s);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return t.substr(1, t.size() - 2);
    return t;
}

// Object = "{GUID}#2.0#0"; "MSCOMCTL.OCX"
bool parseObjectLine(const std::string& line, std::pair<std::string, std::string>& out) {
    std::string t = trim(line);
    if (!startsNoCase(t, "Object")) return false;
    auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    std::string rest = t.substr(eq + 1);
    auto semi = rest.find(';');
    if (semi == std::string::npos) return false;
    out.first = unquote(rest.substr(0, semi));
    out.second = unquote(rest.substr(semi + 1));
    return !out.first.empty();
}

bool isBlockEnd(std::string_view t) {
    return vb::equalsNoCase(t, "end") || startsNoCase(t, "endproperty");
}

}  // namespace

void DesignerControl::set(const std::string& property, const std::string& value) {
    for (auto& p : properties)
        if (p.first == property) {
            p.second = value;
            return;
        }
    properties.emplace_back(property, value);
}

std::shared_ptr<VBComponent> VBComponent::fromFile(const std::string& winPath, const std::string& text) {
    return fromLines(winPath, splitCodeLines(text));
}

std::shared_ptr<VBComponent> VBComponent::fromLines(const std::string& winPath,
                                                    std::vector<std::string> lines) {
    auto c = std::make_shared<VBComponent>();
    c->fileName_ = winPath;
    std::string ext = extensionOf(winPath);
    if (ext == "frm")
        c->type_ = ComponentType::VBForm;
    else if (ext == "cls")
        c->type_ = ComponentType::ClassModule;
    else if (ext == "ctl")
        c->type_ = ComponentType::UserControl;
    else if (ext == "dsr")
        c->type_ = ComponentType::ActiveXDesigner;
    else if (ext == "pag")
        c->type_ = ComponentType::PropPage;
    else
        c->type_ = ComponentType::StdModule;

    std::size_t i = 0;
    std::string beginName;
    while (i < lines.size()) {
        std::string t = trim(lines[i]);
        std::pair<std::string, std::string> obj;
        if (startsNoCase(t, "VERSION ") || t.empty()) {
            ++i;
        } else if (parseObjectLine(t, obj)) {
            c->objects_.push_back(obj);
            ++i;
        } else if (startsNoCase(t, "Begin ") || vb::equalsNoCase(t, "begin")) {
            // The top block, to its matching End.
            if (beginName.empty()) {
                std::string rest = trim(t.substr(5));
                auto sp = rest.find(' ');
                std::string cls = sp == std::string::npos ? rest : rest.substr(0, sp);
                beginName = sp == std::string::npos ? "" : trim(rest.substr(sp + 1));
                if (vb::equalsNoCase(cls, "vb.mdiform")) c->type_ = ComponentType::VBMDIForm;
            }
            int depth = 0;
            for (; i < lines.size(); ++i) {
                const std::string_view u = vb::TrimSpace(lines[i]);
                if (startsNoCase(u, "Begin"))
                    ++depth;
                else if (isBlockEnd(u))
                    --depth;
                if (depth == 0) {
                    ++i;
                    break;
                }
            }
        } else if (startsNoCase(t, "Attribute ")) {
            std::string rest = trim(t.substr(10));
            if (startsNoCase(rest, "VB_Name")) {
                auto eq = rest.find('=');
                if (eq != std::string::npos) c->name_ = unquote(rest.substr(eq + 1));
            }
            ++i;
        } else {
            break;
        }
    }
    // Keep blank lines between the header and the code with the code.
    std::size_t codeStart = i;
    while (codeStart > 0 && trim(lines[codeStart - 1]).empty()) --codeStart;
    const auto codeBegin = lines.begin() + static_cast<std::ptrdiff_t>(codeStart);
    c->header_.assign(std::make_move_iterator(lines.begin()), std::make_move_iterator(codeBegin));
    c->code_ = CodeModule(
        std::vector<std::string>(std::make_move_iterator(codeBegin), std::make_move_iterator(lines.end())));
    if (c->name_.empty()) c->name_ = beginName;
    if (c->name_.empty()) {
        // A bare module: its file name without extension.
        auto slash = winPath.find_last_of("\\/");
        std::string base = slash == std::string::npos ? winPath : winPath.substr(slash + 1);
        auto dot = base.find_last_of('.');
        c->name_ = dot == std::string::npos ? base : base.substr(0, dot);
    }
    return c;
}

DesignerControl& VBComponent::addDesignerControl(const std::string& progId, const std::string& name) {
    designerControls_.push_back(DesignerControl{progId, name, {}});
    designerDirty_ = true;
    return designerControls_.back();
}

std::string VBComponent::fileText() const {
    std::vector<DesignerControl> pending;
    for (const auto& d : designerControls_)
        if (!d.name.empty()) pending.push_back(d);
    // The header is copied only when controls are added to it.
    std::vector<std::string> withControls;
    if (!pending.empty()) {
        std::vector<std::string>& head = withControls;
        head = header_;
        // The controls go at the end of the top block, before its closing End.
        std::size_t endLine = head.size();
        int depth = 0;
        for (std::size_t i = 0; i < head.size(); ++i) {
            const std::string_view t = vb::TrimSpace(head[i]);
            if (startsNoCase(t, "Begin"))
                ++depth;
            else if (isBlockEnd(t)) {
                --depth;
                if (depth == 0) {
                    endLine = i;
                    break;
                }
            }
        }
        std::vector<std::string> add;
        for (const auto& d : pending) {
            add.push_back("   Begin " + d.progId + " " + d.name);
            for (const auto& p : d.properties) add.push_back("      " + p.first + " = " + p.second);
            add.push_back("   End");
        }
        head.insert(head.begin() + static_cast<std::ptrdiff_t>(endLine), add.begin(), add.end());
    }
    const std::vector<std::string>& head = pending.empty() ? header_ : withControls;
    const auto& code = code_.lines();
    std::size_t size = 0;
    for (const auto& l : head) size += l.size() + 2;
    for (const auto& l : code) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& l : head) out.append(l).append("\r\n");
    for (const auto& l : code) out.append(l).append("\r\n");
    return out;
}

void VBComponent::markSaved() {
    code_.clearModified();
    designerDirty_ = false;
}

}  // namespace platform::ide
