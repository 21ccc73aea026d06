#include "resources/Resources.h"

#include <map>

#include "resources/EmbeddedFiles.h"
#include "resources/StringTable.h"
#include "vb/Text.h"

namespace resources {

namespace {

std::string_view bytesOf(const detail::EmbeddedFile& f) {
    return {reinterpret_cast<const char*>(f.begin), static_cast<std::size_t>(f.end - f.begin)};
}

// "strings/700.txt" -> 700; -1 for any other name.
int stringFileId(std::string_view name) {
    constexpr std::string_view prefix = "strings/", suffix = ".txt";
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return -1;
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    int id = 0;
    for (char c : digits) {
        if (c < '0' || c > '9' || id > 100000) return -1;
        id = id * 10 + (c - '0');
    }
    return id;
}

const std::map<int, std::string_view>& table() {
    static const std::map<int, std::string_view> t = [] {
        std::map<int, std::string_view> m;
        for (const auto& e : builtinStrings()) m.emplace(e.id, e.text);
        for (const auto& f : detail::embeddedFiles())
            if (int id = stringFileId(f.name); id >= 0) m[id] = bytesOf(f);
        return m;
    }();
    return t;
}

}  // namespace

std::optional<std::string_view> findString(int id) {
    const auto& t = table();
    auto it = t.find(id);
    if (it == t.end()) return std::nullopt;
    return it->second;
}

std::string_view string(int id) {
    return findString(id).value_or(std::string_view{});
}

vb::Result<std::string> LoadResString(int id) {
    if (auto s = findString(id)) return std::string(*s);
    return vb::makeError(326, "Resource with identifier '" + std::to_string(id) + "' not found");
}

std::optional<std::string_view> file(std::string_view name) {
    const auto files = detail::embeddedFiles();
    for (const auto& f : files)
        if (f.name == name) return bytesOf(f);
    for (const auto& f : files)
        if (vb::equalsNoCase(f.name, name)) return bytesOf(f);
    return std::nullopt;
}

}  // namespace resources
