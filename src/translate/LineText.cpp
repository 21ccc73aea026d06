#include "translate/LineText.h"

#include <algorithm>

#include "engine/TextHelpers.h"
#include "vb/Text.h"

namespace translate::text {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return vb::equalsNoCase(a, b);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && EqualsNoCase(s.substr(s.size() - suffix.size()), suffix);
}

std::size_t FindNoCase(std::string_view s, std::string_view needle, std::size_t from) {
    if (from > s.size()) return npos;
    const std::size_t at = vb::InStr(from + 1, s, needle, vb::Compare::Text);  // 1-based, 0 when absent
    return at == 0 ? npos : at - 1;
}

bool ContainsNoCase(std::string_view s, std::string_view needle) {
    return FindNoCase(s, needle) != npos;
}

bool Contains(std::string_view s, std::string_view needle) {
    return s.find(needle) != npos;
}

std::string ReplaceNoCase(std::string_view s, std::string_view find, std::string_view replacement) {
    return engine::ReplaceAll(s, find, replacement);
}

namespace {

// Calls fn(segment, isCode) for the pieces of a line: string literals (with their quotes) are
// not code; an unclosed literal runs to the end of the line.
template <class Fn>
void ForEachSegment(std::string_view s, Fn&& fn) {
    std::size_t start = 0;
    bool inString = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '"') continue;
        if (!inString) {
            if (i > start) fn(s.substr(start, i - start), true);
            start = i;
            inString = true;
        } else {
            fn(s.substr(start, i + 1 - start), false);
            start = i + 1;
            inString = false;
        }
    }
    if (start < s.size()) fn(s.substr(start), !inString);
}

}  // namespace

std::string ReplaceOutsideStrings(std::string_view s, std::string_view find, std::string_view replacement) {
    std::string out;
    out.reserve(s.size());
    ForEachSegment(s, [&](std::string_view seg, bool code) {
        if (code)
            out += ReplaceNoCase(seg, find, replacement);
        else
            out.append(seg);
    });
    return out;
}

bool ContainsOutsideStrings(std::string_view s, std::string_view find) {
    bool found = false;
    ForEachSegment(s, [&](std::string_view seg, bool code) {
        if (code && !found) found = ContainsNoCase(seg, find);
    });
    return found;
}

std::string_view TrimBlanks(std::string_view s) {
    return vb::TrimSpace(s);
}

std::size_t CommentStart(std::string_view line) {
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') inString = !inString;
        else if (!inString && line[i] == '\'') return i;
    }
    return line.size();
}

std::size_t FindInCode(std::string_view s, std::string_view needle, std::size_t from) {
    const std::size_t end = CommentStart(s);
    bool inString = false;
    std::size_t i = 0;
    for (; i < from && i < end; ++i)
        if (s[i] == '"') inString = !inString;
    for (; i < end; ++i) {
        if (s[i] == '"') {
            inString = !inString;
            continue;
        }
        if (inString || end - i < needle.size()) continue;
        if (EqualsNoCase(s.substr(i, needle.size()), needle)) return i;
    }
    return npos;
}

std::vector<std::string> SplitArguments(std::string_view s) {
    std::vector<std::string> out;
    std::string cur;
    bool inString = false;
    int depth = 0;
    for (char c : s) {
        if (c == '"') inString = !inString;
        if (!inString) {
            if (c == '(') ++depth;
            if (c == ')' && depth > 0) --depth;
            if (c == ',' && depth == 0) {
                out.push_back(std::move(cur));
                cur.clear();
                continue;
            }
        }
        cur += c;
    }
    out.push_back(std::move(cur));
    return out;
}

bool EndsWithContinuation(std::string_view line) {
    line = TrimBlanks(line);
    if (line.size() < 2 || line.back() != '_') return false;
    const char before = line[line.size() - 2];
    return before == ' ' || before == '\t';
}

}  // namespace translate::text
