/*
 * Edits a module held as a vector of lines and finds where its declarations end by recognizing
 * procedure headers in the text. The line operations take 1-based numbers, check them against the
 * current line count and subtract one to index the vector. Those that change lines also set
 * modified_, which stays set until clearModified(). AddFromString() joins the two halves: the
 * declaration count gives the place and InsertLines() does the insertion.
 */
#include "platform/ide/CodeModule.h"

#include <cctype>

#include "vb/Text.h"

namespace platform::ide {
namespace {

std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    return s.substr(i);
}

bool startsWithWord(std::string_view s, std::string_view word, std::string_view* rest) {
    const std::size_t n = word.size();
    if (s.size() < n || !vb::equalsNoCase(s.substr(0, n), word)) return false;
    // The word must end here, so "Subtotal = 1" does not pass as "Sub".
    if (s.size() > n && s[n] != ' ' && s[n] != '\t') return false;
    if (rest) *rest = trimLeft(s.substr(n));
    return true;
}

}  // namespace

bool isProcedureHeader(const std::string& line) {
    std::string_view s = trimLeft(line);
    std::string_view rest;
    // At most one scope word is skipped, then an optional Static. "Private Declare Sub Beep" is no
    // header, since "Declare" is left in front of "Sub".
    for (std::string_view scope : {"Public", "Private", "Friend", "Global"}) {
        if (startsWithWord(s, scope, &rest)) {
            s = rest;
            break;
        }
    }
    if (startsWithWord(s, "Static", &rest)) s = rest;
    // A bare "Sub" with nothing after it does not count.
    if (startsWithWord(s, "Sub", &rest) || startsWithWord(s, "Function", &rest)) return !rest.empty();
    if (startsWithWord(s, "Property", &rest)) {
        return startsWithWord(rest, "Get", nullptr) || startsWithWord(rest, "Let", nullptr) ||
               startsWithWord(rest, "Set", nullptr);
    }
    return false;
}

int countDeclarationLines(const std::vector<std::string>& lines) {
    std::size_t first = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isProcedureHeader(lines[i])) {
            first = i;
            break;
        }
    }
    if (first == lines.size()) {
        // No procedure: the whole module is declarations, less trailing blank lines.
        while (first > 0 && trimLeft(lines[first - 1]).empty()) --first;
        return static_cast<int>(first);
    }
    // Walks back over the blank and comment lines above the header. For "Option Explicit", "", "'
    // Adds", "Sub A()" it goes from 3 to 1, so only the first line is a declaration.
    while (first > 0) {
        const std::string_view t = trimLeft(lines[first - 1]);
        if (t.empty() || t[0] == '\'' || startsWithWord(t, "Rem", nullptr))
            --first;
        else
            break;
    }
    return static_cast<int>(first);
}

std::vector<std::string> splitCodeLines(const std::string& text) {
    const auto lines = vb::SplitLines(text);
    return std::vector<std::string>(lines.begin(), lines.end());
}

vb::Result<std::string> CodeModule::Lines(int start, int count) const {
    // A count of 0 is accepted even at start = CountOfLines() + 1 and gives an empty string.
    if (start < 1 || count < 0 || start - 1 + count > CountOfLines())
        return vb::makeError(vb::err::SubscriptOutOfRange, "Subscript out of range");
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += "\r\n";
        out += lines_[static_cast<std::size_t>(start - 1 + i)];
    }
    return out;
}

vb::Status CodeModule::InsertLines(int line, const std::string& code) {
    if (line < 1) return vb::makeError(vb::err::InvalidProcedureCall, "Invalid procedure call or argument");
    // A line number past the end appends instead of failing.
    if (line > CountOfLines() + 1) line = CountOfLines() + 1;
    std::vector<std::string> add = splitCodeLines(code);
    if (code.empty()) add.push_back("");
    lines_.insert(lines_.begin() + (line - 1), add.begin(), add.end());
    modified_ = true;
    return {};
}

vb::Status CodeModule::DeleteLines(int start, int count) {
    if (start < 1 || count < 0 || start - 1 + count > CountOfLines())
        return vb::makeError(vb::err::SubscriptOutOfRange, "Subscript out of range");
    lines_.erase(lines_.begin() + (start - 1), lines_.begin() + (start - 1 + count));
    modified_ = true;
    return {};
}

vb::Status CodeModule::ReplaceLine(int line, const std::string& code) {
    if (line < 1 || line > CountOfLines())
        return vb::makeError(vb::err::SubscriptOutOfRange, "Subscript out of range");
    std::vector<std::string> add = splitCodeLines(code);
    // Empty code leaves a blank line in place of the old one, so the line is never simply deleted.
    if (add.empty()) add.push_back("");
    lines_.erase(lines_.begin() + (line - 1));
    // The position is computed again because erase() invalidated the earlier iterator. Code of
    // several lines moves the following lines down.
    lines_.insert(lines_.begin() + (line - 1), add.begin(), add.end());
    modified_ = true;
    return {};
}

void CodeModule::AddFromString(const std::string& code) {
    int at = CountOfDeclarationLines() + 1;
    bool hasProc = false;
    for (const auto& l : lines_)
        if (isProcedureHeader(l)) {
            hasProc = true;
            break;
        }
    // Without a procedure the declaration count leaves out trailing blank lines: "Option Explicit"
    // and two blank lines give 2, but the code belongs at 4, after them.
    if (!hasProc) at = CountOfLines() + 1;
    (void)InsertLines(at, code);
}

}  // namespace platform::ide
