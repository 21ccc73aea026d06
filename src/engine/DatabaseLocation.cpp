#include "engine/DatabaseLocation.h"

#include "vb/Text.h"

namespace engine {

std::string VbLiteral(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A line break cannot stand inside a VB string literal; in a path or a connect
            // string it separates like a blank.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
            continue;
        }
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string DatabaseFolderExpression(bool relativePaths, const std::string& folder) {
    if (relativePaths) return "App.Path";
    std::string f = folder;
    while (f.size() > 1 && f.back() == '\\' && !(f.size() == 3 && f[1] == ':')) f.pop_back();
    return VbLiteral(f);
}

std::string DatabasePathExpression(bool relativePaths, const std::string& folder, const std::string& file) {
    if (relativePaths) return "App.Path & " + VbLiteral("\\" + file);
    return VbLiteral(folder + file);
}

std::optional<std::string> ConnectAtAppPath(const std::string& connect, const std::string& file) {
    if (file.empty()) return std::nullopt;
    // The key is found without regard to case, as the provider reads it.
    const std::string key = "data source=";
    std::size_t at = std::string::npos;
    for (std::size_t i = 0; i + key.size() <= connect.size(); ++i) {
        if (vb::equalsNoCase(connect.substr(i, key.size()), key) &&
            (i == 0 || connect[i - 1] == ';' || connect[i - 1] == ' ')) {
            at = i + key.size();
            break;
        }
    }
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = connect.find(';', at);
    if (end == std::string::npos) end = connect.size();
    if (!vb::equalsNoCase(connect.substr(at, end - at), file)) return std::nullopt;
    std::string expr = VbLiteral(connect.substr(0, at)) + " & App.Path & " + VbLiteral("\\" + file);
    if (end < connect.size()) expr += " & " + VbLiteral(connect.substr(end));
    return expr;
}

}  // namespace engine
