#include "platform/registry/Registry.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/fs/HostIo.h"

namespace platform::registry {
namespace {

constexpr std::size_t kMaxValueBytes = 1024;

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '"')
            out += "\\\"";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Reads a quoted, escaped text starting at s[pos] == '"'; pos ends after the closing quote.
std::string unescape(const std::string& s, std::size_t& pos) {
    std::string out;
    ++pos;
    while (pos < s.size() && s[pos] != '"') {
        char c = s[pos++];
        if (c == '\\' && pos < s.size()) {
            char n = s[pos++];
            out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
        } else {
            out += c;
        }
    }
    if (pos < s.size()) ++pos;
    return out;
}

std::string hexBytes(const std::string& data) {
    std::string out;
    char buf[4];
    for (std::size_t i = 0; i < data.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%02x", static_cast<unsigned char>(data[i]));
        if (i) out += ',';
        out += buf;
    }
    return out;
}

}  // namespace

Registry::Registry(std::string filePath) : filePath_(std::move(filePath)) {
    if (!filePath_.empty()) load();
}

std::string Registry::rootName(HKey root) {
    switch (root) {
        case kClassesRoot:
            return "HKEY_CLASSES_ROOT";
        case kCurrentUser:
            return "HKEY_CURRENT_USER";
        case kLocalMachine:
            return "HKEY_LOCAL_MACHINE";
        default:
            return "HKEY_" + std::to_string(root);
    }
}

std::string Registry::fold(const std::string& s) {
    std::string out = s;
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string Registry::fullPath(HKey root, const std::string& key) const {
    std::string k = key;
    while (!k.empty() && k.back() == '\\') k.pop_back();
    while (!k.empty() && k.front() == '\\') k.erase(k.begin());
    return k.empty() ? rootName(root) : rootName(root) + "\\" + k;
}

Registry::Key* Registry::find(HKey root, const std::string& key) {
    auto it = keys_.find(fold(fullPath(root, key)));
    return it == keys_.end() ? nullptr : &it->second;
}

const Registry::Key* Registry::find(HKey root, const std::string& key) const {
    auto it = keys_.find(fold(fullPath(root, key)));
    return it == keys_.end() ? nullptr : &it->second;
}

Registry::Key& Registry::create(HKey root, const std::string& key, bool isVolatile) {
    std::string path = fullPath(root, key);
    auto [it, inserted] = keys_.try_emplace(fold(path));
    if (inserted) {
        it->second.path = path;
        it->second.isVolatile = isVolatile;
    }
    return it->second;
}

bool Registry::keyExists(HKey root, const std::string& key) const {
    return find(root, key) != nullptr;
}

bool Registry::GetRegValue(HKey root, const std::string& key, const std::string& name, std::string& value,
                           bool /*readOnly*/) {
    const Key* k = find(root, key);
    if (!k) {
        value.clear();
        return false;
    }
    for (const auto& [n, v] : k->values) {
        if (fold(n) != fold(name)) continue;
        switch (v.type) {
            case ValueType::String: {
                std::string d = v.data;
                if (d.size() > kMaxValueBytes) {
                    value.clear();
                    return false;
                }
                if (!d.empty() && d.back() == '\0') d.pop_back();
                value = d;
                return true;
            }
            case ValueType::Dword:
                value = std::to_string(v.number);
                return true;
            default:
                if (v.data.size() > kMaxValueBytes) {
                    value.clear();
                    return false;
                }
                return true;  // other types leave the caller's text as it was
        }
    }
    value.clear();
    return false;
}

bool Registry::SetRegValue(HKey root, const std::string& key, const std::string& name, std::string& value,
                           bool isVolatile) {
    if (!writable_) return false;
    if (value.empty()) value = " ";
    Key& k = create(root, key, isVolatile);
    RegValue v{ValueType::String, value, 0};
    bool done = false;
    for (auto& [n, old] : k.values)
        if (fold(n) == fold(name)) {
            old = v;
            done = true;
        }
    if (!done) k.values.emplace_back(name, v);
    return k.isVolatile || persist();
}

bool Registry::DeleteRegKey(HKey root, const std::string& key) {
    if (!writable_) return false;
    std::string folded = fold(fullPath(root, key));
    auto it = keys_.find(folded);
    if (it == keys_.end()) return false;
    for (const auto& [p, k] : keys_)
        if (p.size() > folded.size() && p.compare(0, folded.size() + 1, folded + "\\") == 0) return false;
    bool wasVolatile = it->second.isVolatile;
    keys_.erase(it);
    return wasVolatile || persist();
}

void Registry::setValue(HKey root, const std::string& key, const std::string& name, RegValue value) {
    Key& k = create(root, key, false);
    for (auto& [n, old] : k.values)
        if (fold(n) == fold(name)) {
            old = value;
            return;
        }
    k.values.emplace_back(name, std::move(value));
}

std::string Registry::fileText() const {
    std::string out = "Portavex registry store\n";
    for (const auto& [folded, k] : keys_) {
        if (k.isVolatile) continue;
        out += "\n[" + k.path + "]\n";
        for (const auto& [n, v] : k.values) {
            out += n.empty() ? std::string("@") : "\"" + escape(n) + "\"";
            out += "=";
            switch (v.type) {
                case ValueType::String:
                    out += "\"" + escape(v.data) + "\"";
                    break;
                case ValueType::Dword: {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "dword:%08x", v.number);
                    out += buf;
                    break;
                }
                case ValueType::ExpandString:
                    out += "hex(2):" + hexBytes(v.data);
                    break;
                case ValueType::Binary:
                    out += "hex:" + hexBytes(v.data);
                    break;
            }
            out += "\n";
        }
    }
    return out;
}

void Registry::load() {
    std::ifstream in(filePath_, std::ios::binary);
    if (!in) return;
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            std::string path = line.substr(1, line.size() - 2);
            auto [it, inserted] = keys_.try_emplace(fold(path));
            it->second.path = path;
            current = &it->second;
            continue;
        }
        if (!current) continue;
        std::size_t pos = 0;
        std::string name;
        if (line[0] == '@')
            pos = 1;
        else if (line[0] == '"')
            name = unescape(line, pos);
        else
            continue;
        if (pos >= line.size() || line[pos] != '=') continue;
        ++pos;
        RegValue v;
        std::string rest = line.substr(pos);
        if (!rest.empty() && rest[0] == '"') {
            std::size_t p = 0;
            v.data = unescape(rest, p);
        } else if (rest.rfind("dword:", 0) == 0) {
            v.type = ValueType::Dword;
            v.number = static_cast<std::uint32_t>(std::strtoul(rest.c_str() + 6, nullptr, 16));
        } else if (rest.rfind("hex", 0) == 0) {
            v.type = rest.rfind("hex(2):", 0) == 0 ? ValueType::ExpandString : ValueType::Binary;
            std::string hex = rest.substr(rest.find(':') + 1);
            std::istringstream ss(hex);
            std::string byte;
            while (std::getline(ss, byte, ','))
                if (!byte.empty()) v.data += static_cast<char>(std::strtoul(byte.c_str(), nullptr, 16));
        } else {
            continue;
        }
        current->values.emplace_back(name, std::move(v));
    }
}

bool Registry::persist() {
    if (filePath_.empty()) return true;
    std::error_code ec;
    auto parent = std::filesystem::path(filePath_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    return platform::fs::writeHostFileAtomically(filePath_, fileText()) == 0;
}

}  // namespace platform::registry
