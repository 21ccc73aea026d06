#include "platform/jet/TextUtil.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/fs/CodePage.h"
#include "platform/fs/HostIo.h"

namespace platform::jet {
namespace {

unsigned char foldCase(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c;
}

bool isValidUtf8(const std::string& s, bool* hasHigh) {
    *hasHigh = false;
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        *hasHigh = true;
        int n = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
        if (n < 0 || i + static_cast<std::size_t>(n) >= s.size()) return false;
        for (int k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n + 1;
    }
    return true;
}

}  // namespace

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(static_cast<unsigned char>(a[i])) != foldCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool lessNoCase(std::string_view a, std::string_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = foldCase(static_cast<unsigned char>(a[i])),
                      y = foldCase(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

std::string iconvName(const std::string& codePage) {
    bool digits = !codePage.empty() &&
                  std::all_of(codePage.begin(), codePage.end(), [](char c) { return c >= '0' && c <= '9'; });
    return digits ? "CP" + codePage : codePage;
}

bool knownCodePage(const std::string& codePage) {
    return platform::fs::knownEncoding(iconvName(codePage));
}

bool convertText(const std::string& in, const char* from, const std::string& to, std::string& out,
                 bool* lossy) {
    std::size_t replaced = 0;
    auto converted = platform::fs::convertEncoding(in, iconvName(from), iconvName(to), &replaced);
    if (!converted) return false;
    out = std::move(*converted);
    if (lossy && replaced > 0) *lossy = true;
    return true;
}

std::string utf8ToCodePage(const std::string& utf8, const std::string& codePage, bool* lossy) {
    bool high = false;
    bool valid = isValidUtf8(utf8, &high);
    if (!high || !valid) return utf8;
    std::string out;
    if (!convertText(utf8, "UTF-8", codePage, out, lossy)) return utf8;
    return out;
}

std::string decodeFileText(const std::string& bytes, const std::string& codePage, bool* lossy) {
    std::string out;
    auto starts = [&](const char* bom, std::size_t n) {
        return bytes.size() >= n && bytes.compare(0, n, bom, n) == 0;
    };
    if (starts("\xFF\xFE", 2) && convertText(bytes.substr(2), "UTF-16LE", codePage, out, lossy)) return out;
    if (starts("\xFE\xFF", 2) && convertText(bytes.substr(2), "UTF-16BE", codePage, out, lossy)) return out;
    if (starts("\xEF\xBB\xBF", 3)) {
        if (convertText(bytes.substr(3), "UTF-8", codePage, out, lossy)) return out;
        return bytes.substr(3);
    }
    return utf8ToCodePage(bytes, codePage, lossy);
}

bool readWholeFile(const std::string& path, std::string& out) {
    auto bytes = platform::fs::readRegularFile(path);
    if (!bytes) return false;
    out = std::move(*bytes);
    return true;
}

}  // namespace platform::jet
