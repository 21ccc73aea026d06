/*
 * Builds the VB source text and connect strings that lead the converted project to its database,
 * and checks and normalises the target folder. Literals go through VbLiteral, so its quoting holds
 * for paths and connect strings alike. Both connect rewrites rely on bareDataSource to find the
 * span to replace, and give no value when it finds none. WindowsFolderProblem checks root and
 * characters first and leaves ".." to NormalWindowsFolder, whose empty result means the path
 * climbs above its root.
 */
#include "engine/DatabaseLocation.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "vb/Text.h"

namespace engine {

std::string VbLiteral(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR LF counts as one break: the LF is skipped here, so the pair gives one blank, not two.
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
    // Strips every trailing backslash except in a three-character drive root: "C:\Shop\\" becomes
    // "C:\Shop", while "C:\" stays. The size test also keeps a lone "\" from becoming empty.
    std::string f = folder;
    while (f.size() > 1 && f.back() == '\\' && !(f.size() == 3 && f[1] == ':')) f.pop_back();
    return VbLiteral(f);
}

std::string DatabasePathExpression(bool relativePaths, const std::string& folder, const std::string& file) {
    if (relativePaths) return "App.Path & " + VbLiteral("\\" + file);
    // Nothing is put between the two parts, so folder must already end with a backslash.
    return VbLiteral(folder + file);
}

namespace {

// Where the data source's value stands when it is the bare file name: its start and end.
std::optional<std::pair<std::size_t, std::size_t>> bareDataSource(const std::string& connect,
                                                                  const std::string& file) {
    if (file.empty()) return std::nullopt;
    // The key is found without regard to case, as the provider reads it.
    const std::string key = "data source=";
    std::size_t at = std::string::npos;
    // Adding on the left of the comparison keeps a connect string shorter than the key from
    // wrapping the unsigned size; the loop then simply never runs.
    for (std::size_t i = 0; i + key.size() <= connect.size(); ++i) {
        // The key must begin the string or follow ";" or a blank, so "MyData Source=" does not
        // match. The first match decides, even if a later one would name the file.
        if (vb::equalsNoCase(connect.substr(i, key.size()), key) &&
            (i == 0 || connect[i - 1] == ';' || connect[i - 1] == ' ')) {
            at = i + key.size();
            break;
        }
    }
    if (at == std::string::npos) return std::nullopt;
    std::size_t end = connect.find(';', at);
    if (end == std::string::npos) end = connect.size();
    // The whole value must equal the file name apart from case; a folder, quotes or blanks around
    // it give no value.
    if (!vb::equalsNoCase(connect.substr(at, end - at), file)) return std::nullopt;
    return std::pair{at, end};
}

}  // namespace

std::optional<std::string> ConnectAtAppPath(const std::string& connect, const std::string& file) {
    auto span = bareDataSource(connect, file);
    if (!span) return std::nullopt;
    const auto [at, end] = *span;
    // The cut falls right after "=" and before the closing ";", so the rest of the connect string
    // survives unchanged. When the value ends the string, no third literal is added.
    std::string expr = VbLiteral(connect.substr(0, at)) + " & App.Path & " + VbLiteral("\\" + file);
    if (end < connect.size()) expr += " & " + VbLiteral(connect.substr(end));
    return expr;
}

std::optional<std::string> ConnectInFolder(const std::string& connect, const std::string& folder,
                                           const std::string& file) {
    auto span = bareDataSource(connect, file);
    if (!span) return std::nullopt;
    // An empty folder gets no backslash, which would otherwise turn the bare file name into a path
    // from the root.
    std::string path = folder;
    if (!path.empty() && path.back() != '\\') path += '\\';
    return connect.substr(0, span->first) + path + file + connect.substr(span->second);
}

std::string WindowsFolderProblem(const std::string& folder) {
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::size_t rest = 0;
    // "D:" and "D:\Apps" pass, but "D:Apps" does not: it is relative to the drive's current
    // folder.
    if (folder.size() >= 2 && letter(folder[0]) && folder[1] == ':' &&
        (folder.size() == 2 || folder[2] == '\\')) {
        rest = 2;
    } else if (folder.size() > 2 && folder[0] == '\\' && folder[1] == '\\') {
        // \\server\share: both parts named.
        const std::size_t share = folder.find('\\', 2);
        // Refuses a missing separator ("\\server"), an empty server ("\\\share") and an empty
        // share ("\\server\" or "\\server\\x").
        if (share == std::string::npos || share == 2 || share + 1 >= folder.size() ||
            folder[share + 1] == '\\')
            return "it names no share (\\\\server\\share)";
        rest = 2;
    } else {
        return "it is not a Windows path: it must start with a drive (D:\\) or a share (\\\\server\\share)";
    }
    // Starting at 2 skips the drive's own colon, so a colon found here is a misplaced one.
    for (std::size_t i = rest; i < folder.size(); ++i) {
        // Unsigned, so that bytes from 128 up are not taken for control characters where char is
        // signed.
        const unsigned char c = static_cast<unsigned char>(folder[i]);
        if (c == ';') return "it holds ';', which would end the database's path in a connect string";
        if (c < 32 || std::string_view("\"/:*?<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return c < 32
                       ? std::string("it holds a control character")
                       : std::string("it holds '") + static_cast<char>(c) + "', which a Windows path cannot";
    }
    // Runs last because the root is known to be well formed by now, so an empty result can only
    // come from a ".." too many, as in "D:\Apps\..\..".
    if (NormalWindowsFolder(folder).empty())
        return rest == 2 && folder[0] == '\\' ? "it goes above its share" : "it goes above its drive";
    return "";
}

std::string NormalWindowsFolder(const std::string& folder) {
    // The root: "D:" or "\\server\share"; then the folders below it.
    std::size_t at = 2;
    // For a share the root ends at the backslash after the share name, so ".." can never remove
    // server or share. A path with nothing after the share is returned as it came.
    if (folder.size() > 2 && folder[0] == '\\' && folder[1] == '\\') {
        at = folder.find('\\', 2);
        at = at == std::string::npos ? folder.size() : folder.find('\\', at + 1);
        if (at == std::string::npos) return folder;
    }
    std::string out = folder.substr(0, std::min(at, folder.size()));
    std::vector<std::string> parts;
    std::size_t start = at;
    while (start < folder.size()) {
        std::size_t end = folder.find('\\', start + 1);
        if (end == std::string::npos) end = folder.size();
        // start stands on a backslash, so the part begins one further. For "C:\Apps\..\Orders" the
        // parts are "Apps", then none after "..", then "Orders".
        const std::string part = folder.substr(start + 1, end - start - 1);
        // Moved on before the tests below, because their continue would otherwise loop on the same
        // part forever.
        start = end;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return "";  // above the drive or share
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    for (const auto& p : parts) out += "\\" + p;
    // A bare drive gets its backslash even when none was given: "D:" gives "D:\".
    if (parts.empty() || (!folder.empty() && folder.back() == '\\')) out += '\\';
    return out;
}

}  // namespace engine
