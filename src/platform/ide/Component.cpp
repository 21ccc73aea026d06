// Reading a component from its file and writing it back: the header (VERSION, Object lines,
// the form or class block, Attribute lines) is kept as it was; the code below it is the
// component's code module.
#include <algorithm>
#include <cctype>

#include "platform/ide/Vbe.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace platform::ide {
namespace {

std::string_view trim(std::string_view s) {
    return vb::TrimSpace(s);
}

// An ASCII letter folded to lower case; other bytes as they are.
char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // The prefixes are ASCII: a text whose first character is another ASCII character is told
    // apart without the code page's comparison (most lines of a file are).
    if (!prefix.empty() && static_cast<unsigned char>(s[0]) < 0x80 &&
        asciiLower(s[0]) != asciiLower(prefix[0]))
        return false;
    return vb::equalsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string extensionOf(const std::string& path) {
    auto slash = path.find_last_of("\\/");
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    return vb::LCase(path.substr(dot + 1));
}

std::string unquote(std::string_view s) {
    std::string_view t = trim(s);
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') return std::string(t.substr(1, t.size() - 2));
    return std::string(t);
}

// Object = "{GUID}#2.0#0"; "MSCOMCTL.OCX"
bool parseObjectLine(std::string_view line, std::pair<std::string, std::string>& out) {
    std::string_view t = trim(line);
    if (!startsNoCase(t, "Object")) return false;
    auto eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view rest = t.substr(eq + 1);
    auto semi = rest.find(';');
    if (semi == std::string_view::npos) return false;
    out.first = unquote(rest.substr(0, semi));
    out.second = unquote(rest.substr(semi + 1));
    return !out.first.empty();
}

// Without leading blanks and tabs.
std::string_view leftTrimmed(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return s.substr(b);
}

// Can the line (without its leading blanks) open or close a block? "Begin", "End" and
// "EndProperty" start with B or E; a byte outside ASCII is left to the full tests.
bool mayOpenOrClose(std::string_view t) {
    if (t.empty()) return false;
    const char c = asciiLower(t[0]);
    return c == 'b' || c == 'e' || static_cast<unsigned char>(c) >= 0x80;
}

// The line (without its leading blanks) ends a block: "End" or "EndProperty".
bool isBlockEnd(std::string_view t) {
    // Told apart by the first letter first, as in startsNoCase; only then trimmed at the end.
    if (t.empty() || (static_cast<unsigned char>(t[0]) < 0x80 && asciiLower(t[0]) != 'e')) return false;
    t = trim(t);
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

std::shared_ptr<VBComponent> VBComponent::fromFile(const std::string& winPath, std::string_view text) {
    return fromLines(winPath, vb::SplitLines(text));
}

std::shared_ptr<VBComponent> VBComponent::fromLines(const std::string& winPath,
                                                    const std::vector<std::string_view>& lines) {
    // The lines are read in place; only the code's lines are copied out, one string each.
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
        const std::string_view t = trim(lines[i]);
        std::pair<std::string, std::string> obj;
        if (startsNoCase(t, "VERSION ") || t.empty()) {
            ++i;
        } else if (parseObjectLine(t, obj)) {
            c->objects_.push_back(obj);
            ++i;
        } else if (startsNoCase(t, "Begin ") || vb::equalsNoCase(t, "begin")) {
            // The top block, to its matching End.
            if (beginName.empty()) {
                const std::string_view rest = trim(t.substr(5));
                auto sp = rest.find(' ');
                const std::string_view cls = sp == std::string_view::npos ? rest : rest.substr(0, sp);
                beginName = sp == std::string_view::npos ? "" : trim(rest.substr(sp + 1));
                if (vb::equalsNoCase(cls, "vb.mdiform")) c->type_ = ComponentType::VBMDIForm;
            }
            int depth = 0;
            for (; i < lines.size(); ++i) {
                const std::string_view u = leftTrimmed(lines[i]);
                // Only a line starting with B or E opens or closes a block: the others (most of
                // them) are passed over at once.
                if (!mayOpenOrClose(u)) continue;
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
            const std::string_view rest = trim(t.substr(10));
            if (startsNoCase(rest, "VB_Name")) {
                auto eq = rest.find('=');
                if (eq != std::string_view::npos) c->name_ = unquote(rest.substr(eq + 1));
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
    std::size_t headerSize = 0;
    for (auto l = lines.begin(); l != codeBegin; ++l) headerSize += l->size() + 2;
    c->header_.reserve(headerSize);
    // Lines split from one text lie in it one after the other, each ended by CR LF: such a run is
    // copied in one piece. The run ends at a line its successor does not follow so.
    const char* run = nullptr;  // start of the run not yet copied
    for (auto l = lines.begin(); l != codeBegin; ++l) {
        if (!run) run = l->data();
        const char* const end = l->data() + l->size();
        const auto next = l + 1;
        const bool continues =
            next != codeBegin && next->data() == end + 2 && end[0] == '\r' && end[1] == '\n';
        if (continues) continue;
        c->header_.append(run, static_cast<std::size_t>(end - run)).append("\r\n");
        run = nullptr;
    }
    std::vector<std::string> code;
    code.reserve(static_cast<std::size_t>(lines.end() - codeBegin));
    for (auto l = codeBegin; l != lines.end(); ++l) {
        vb::throwIfStopRequested();
        code.emplace_back(*l);
    }
    c->code_ = CodeModule(std::move(code));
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

const std::string& VBComponent::headerText() const {
    if (!headerStore_) return header_;
    FileStore* store = headerStore_;
    headerStore_ = nullptr;
    // The file's first lines, as many as the header had (the file starts with the header unless
    // it was written again some other way since).
    if (auto text = store->readFile(fileName_)) {
        const auto lines = vb::SplitLines(*text);
        for (std::size_t i = 0; i < headerLines_ && i < lines.size(); ++i)
            header_.append(lines[i]).append("\r\n");
    }
    headerBegins_.clear();
    headerBegins_.shrink_to_fit();
    return header_;
}

std::string_view VBComponent::headerBeginLines() const {
    return headerStore_ ? std::string_view(headerBegins_) : std::string_view(header_);
}

void VBComponent::releaseHeader(FileStore& store) {
    if (headerStore_ || header_.empty() || modified()) return;
    for (const auto& d : designerControls_)
        if (!d.name.empty()) return;  // the file's header holds them too
    auto text = store.readFile(fileName_);
    if (!text || text->size() < header_.size() || text->compare(0, header_.size(), header_) != 0) return;
    // Each line of the header ends in CR LF and holds no other line end.
    const std::string_view header = header_;
    headerLines_ = 0;
    for (std::size_t at = header.find('\n'); at != std::string_view::npos; at = header.find('\n', at + 1))
        ++headerLines_;
    headerBegins_.clear();
    for (std::size_t at = header.find("Begin "); at != std::string_view::npos;) {
        const std::size_t lineEnd = header.rfind('\n', at);
        const std::size_t start = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
        std::size_t end = header.find("\r\n", at);
        end = end == std::string_view::npos ? header.size() : end + 2;
        headerBegins_.append(header.substr(start, end - start));
        at = header.find("Begin ", end);
    }
    headerStore_ = &store;
    std::string().swap(header_);
}

std::string VBComponent::fileText() const {
    const std::string& header = headerText();
    std::vector<DesignerControl> pending;
    for (const auto& d : designerControls_)
        if (!d.name.empty()) pending.push_back(d);
    // The controls go at the end of the header's top block, before its closing End.
    std::string add;
    std::size_t endLine = header.size();  // where that End line starts in the header
    if (!pending.empty()) {
        int depth = 0;
        for (std::size_t at = 0; at < header.size();) {
            std::size_t end = header.find("\r\n", at);
            if (end == std::string::npos) end = header.size();
            const std::string_view t = vb::TrimSpace(std::string_view(header).substr(at, end - at));
            if (startsNoCase(t, "Begin"))
                ++depth;
            else if (isBlockEnd(t)) {
                --depth;
                if (depth == 0) {
                    endLine = at;
                    break;
                }
            }
            at = end + 2;
        }
        for (const auto& d : pending) {
            add += "   Begin " + d.progId + " " + d.name + "\r\n";
            for (const auto& p : d.properties) add += "      " + p.first + " = " + p.second + "\r\n";
            add += "   End\r\n";
        }
    }
    const auto& code = code_.lines();
    std::size_t size = header.size() + add.size();
    for (const auto& l : code) size += l.size() + 2;
    std::string out;
    out.reserve(size);
    out.append(header, 0, endLine).append(add).append(header, endLine, std::string::npos);
    for (const auto& l : code) out.append(l).append("\r\n");
    return out;
}

void VBComponent::markSaved() {
    code_.clearModified();
    designerDirty_ = false;
}

}  // namespace platform::ide
