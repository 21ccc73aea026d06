#include "platform/lineedit/LineText.h"

#include "vb/Text.h"

namespace platform::lineedit::detail {

namespace {
bool isWordChar(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
           u >= 0x80;
}
}  // namespace

bool sameLine(std::string_view a, std::string_view b) {
    return vb::equalsNoCase(trimmed(a), trimmed(b));
}

std::size_t findLine(const std::vector<std::string>& lines, std::string_view text, std::size_t from) {
    std::string_view t = trimmed(text);
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::string_view l = lines[i];
        // Cheap length test first: most lines differ in length once trimmed.
        if (l.size() < t.size()) continue;
        if (vb::equalsNoCase(trimmed(l), t)) return i;
    }
    return std::string::npos;
}

std::vector<std::string> textLines(std::string_view text) {
    const auto lines = vb::SplitLines(text);
    std::vector<std::string> out(lines.begin(), lines.end());
    // Inserted text is split as VB splits at its line ends: the text after the last line end,
    // even when empty, is a line too.
    if (text.empty() || text.back() == '\r' || text.back() == '\n') out.emplace_back();
    return out;
}

bool startsWithWordFrom(std::string_view s, std::string_view w) {
    if (!vb::equalsNoCase(s.substr(0, w.size()), w)) return false;
    return s.size() == w.size() || !isWordChar(s[w.size()]);
}

std::string_view withoutModifiers(std::string_view s) {
    static constexpr std::string_view mods[] = {"Public", "Private", "Friend", "Static", "Global"};
    bool again = true;
    while (again) {
        again = false;
        for (auto m : mods) {
            if (startsWithWord(s, m)) {
                s = trimmed(s.substr(m.size()));
                again = true;
            }
        }
    }
    return s;
}

namespace {
// Can a line whose text (without leading blanks) is s open a procedure, judged by its first word?
// A first word of ASCII letters must be a modifier, Sub, Function or Property; one with other
// bytes is left to the full test (the code page's case folding).
bool firstWordMayOpenProcedure(std::string_view s) {
    std::size_t end = 0;
    while (end < s.size() && isWordChar(s[end])) {
        if (static_cast<unsigned char>(s[end]) >= 0x80) return true;
        ++end;
    }
    static constexpr std::string_view words[] = {"Public", "Private", "Friend",   "Static",
                                                 "Global", "Sub",     "Function", "Property"};
    for (std::string_view w : words) {
        if (w.size() != end) continue;
        std::size_t i = 0;
        while (i < end && asciiLower(s[i]) == asciiLower(w[i])) ++i;
        if (i == end) return true;
    }
    return false;
}
}  // namespace

bool opensProcedure(std::string_view line) {
    std::string_view s = trimmed(line);
    if (s.empty() || !mayOpenProcedure(s[0]) || !firstWordMayOpenProcedure(s)) return false;
    s = withoutModifiers(s);
    if (startsWithWord(s, "Sub") || startsWithWord(s, "Function")) return true;
    if (startsWithWord(s, "Property")) {
        std::string_view rest = trimmed(s.substr(8));
        return startsWithWord(rest, "Get") || startsWithWord(rest, "Let") || startsWithWord(rest, "Set");
    }
    return false;
}

bool closesProcedure(std::string_view line) {
    std::string_view s = trimmed(line);
    if (!startsWithWord(s, "End")) return false;
    std::string_view rest = trimmed(s.substr(3));
    return startsWithWord(rest, "Sub") || startsWithWord(rest, "Function") ||
           startsWithWord(rest, "Property");
}

}  // namespace platform::lineedit::detail
