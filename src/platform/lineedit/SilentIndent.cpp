// SilentIndent: re-indents a generated VB6 source file as the VB6 environment would save it.
//
// Designer part (from the first "Begin" after the VERSION and Object lines to its matching "End"):
// three blanks per Begin/BeginProperty level (two inside a class file's upper-case BEGIN block).
// Code part: four blanks per open block. Blocks: Sub/Function/Property procedures, block If
// (a single-line If opens nothing), Select Case (its Case lines one level in, their statements two),
// With, For, Do, While, Type and Enum. Else/ElseIf/Case lines stand one level out; labels and
// #If directives stand at the margin; the continuation lines of a statement ending in " _" stand
// one level deeper than its first line. Every line's old leading blanks are dropped first, so the
// result does not depend on them: indenting twice gives the same file. Malformed nesting (an End
// without its opener) never takes a level below zero.
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/lineedit/LineEdit.h"
#include "platform/lineedit/LineText.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace platform::lineedit {

using namespace detail;

namespace {

enum class Block { Proc, If, Select, With, For, Do, While, Type, Enum };

std::string_view leftTrimmed(std::string_view s) {
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\t')) ++b;
    return s.substr(b);
}

// The line with its leading blanks and tabs replaced by level * width blanks (a blank line
// becomes empty); a line indented so already is left as it is.
void reindent(std::string& line, int level, int width) {
    const std::string_view text = leftTrimmed(line);
    if (trimmed(text).empty()) {
        line.clear();
        return;
    }
    const std::size_t lead = line.size() - text.size();
    const auto blanks = static_cast<std::size_t>(level * width);
    if (lead == blanks && line.find('\t') >= lead) return;
    line.replace(0, lead, blanks, ' ');
}

// ---- designer part ----

bool isVersionOrObject(std::string_view l) {
    return startsWithWord(l, "VERSION") || startsWithWord(l, "Object") || l.empty();
}

// The blanks each line gets: kKeep for a line left as it is.
constexpr int kKeep = -1;
using Lines = std::vector<std::string_view>;

// Indents lines [0, end) of the designer part; returns the first line of the code part.
std::size_t indentDesigner(const Lines& lines, std::vector<int>& blanks) {
    std::size_t i = 0;
    while (i < lines.size() && isVersionOrObject(trimmed(lines[i]))) {
        blanks[i] = 0;
        ++i;
    }
    if (i >= lines.size() || !startsWithWord(trimmed(lines[i]), "Begin")) return 0;  // no designer: all code
    std::vector<int> widths;  // indent width of each open level
    int column = 0;
    for (; i < lines.size(); ++i) {
        // Only a line starting with B or E (after its blanks) opens or closes a level: the others
        // (most of them) stand at the column, without further tests.
        std::string_view l = leftTrimmed(lines[i]);
        if (l.empty() ||
            (static_cast<unsigned char>(l[0]) < 0x80 && asciiLower(l[0]) != 'b' && asciiLower(l[0]) != 'e')) {
            blanks[i] = column;
            continue;
        }
        l = trimmed(l);
        if (startsWithWord(l, "End") && trimmed(l.substr(3)).empty()) {
            if (!widths.empty()) {
                column -= widths.back();
                widths.pop_back();
            }
            blanks[i] = column;
            if (widths.empty()) return i + 1;
            continue;
        }
        if (startsWithWord(l, "EndProperty")) {
            if (!widths.empty()) {
                column -= widths.back();
                widths.pop_back();
            }
            blanks[i] = column;
            continue;
        }
        bool opens = startsWithWord(l, "Begin") || startsWithWord(l, "BeginProperty");
        int w = (l == "BEGIN") ? 2 : 3;
        blanks[i] = column;
        if (opens) {
            widths.push_back(w);
            column += w;
        }
    }
    return lines.size();
}

// ---- code part ----

// The statement text of a logical line without its comment (a "'" outside a string literal, or a
// Rem statement), and its statements, split at ":" outside strings (":=" is a named argument),
// into out; both view the line. One pass over the line finds both.
std::string_view codeStatements(std::string_view s, std::vector<std::string_view>& out) {
    out.clear();
    s = trimmed(s);
    if (startsWithWord(s, "Rem")) {
        out.emplace_back();
        return {};
    }
    std::size_t start = 0;
    std::size_t end = s.size();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') {
            // A string literal is passed over in one search for its closing quote ("" inside
            // it closes and opens again); one left open runs to the end of the line.
            i = s.find('"', i + 1);
            if (i == std::string_view::npos) break;
        } else if (s[i] == '\'') {
            end = i;
            break;
        } else if (s[i] == ':' && (i + 1 >= s.size() || s[i + 1] != '=')) {
            out.push_back(trimmed(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    out.push_back(trimmed(s.substr(start, end - start)));
    return trimmed(s.substr(0, end));
}

// Position just after the word "Then" outside strings, or npos.
std::size_t afterThen(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') {
            i = s.find('"', i + 1);  // past the string literal
            if (i == std::string_view::npos) return i;
            continue;
        }
        bool boundary = i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t' || s[i - 1] == ')';
        if (boundary && startsWithWord(s.substr(i), "Then")) return i + 4;
    }
    return std::string_view::npos;
}

bool isIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// A line label "Name:" (not a keyword, not a named argument).
bool isLabel(std::string_view code) {
    if (code.empty() || !isIdentStart(code[0])) return false;
    std::size_t i = 1;
    while (i < code.size() && (isIdentStart(code[i]) || (code[i] >= '0' && code[i] <= '9') || code[i] == '_'))
        ++i;
    if (i >= code.size() || code[i] != ':' || (i + 1 < code.size() && code[i + 1] == '=')) return false;
    std::string_view word = code.substr(0, i);
    return !startsWithWord(word, "Else") && !startsWithWord(word, "End") && !startsWithWord(word, "Loop") &&
           !startsWithWord(word, "Next") && !startsWithWord(word, "Wend") && !startsWithWord(word, "Do");
}

bool isContinued(std::string_view line) {
    std::string_view t = trimmed(line);
    if (t.empty() || t.back() != '_') return false;
    return t.size() == 1 || t[t.size() - 2] == ' ' || t[t.size() - 2] == '\t';
}

class CodeIndenter {
public:
    int level() const {
        int l = 0;
        for (Block b : stack_) l += b == Block::Select ? 2 : 1;
        return l;
    }

    // Indents one logical line (first physical line and its continuations).
    void indent(const Lines& lines, std::size_t first, std::size_t last, std::vector<int>& blanks) {
        // A line without continuations is read in place.
        std::string joined;
        std::string_view logical = trimmed(lines[first]);
        if (last > first) {
            for (std::size_t k = first; k <= last; ++k) {
                std::string_view t = trimmed(lines[k]);
                if (k < last && !t.empty()) t.remove_suffix(1);  // the continuation "_"
                if (!joined.empty()) joined += ' ';
                joined += trimmed(t);
            }
            logical = joined;
        }
        std::vector<std::string_view>& stmts = stmts_;  // reused from line to line
        std::string_view code = codeStatements(logical, stmts);
        int print = level();
        std::size_t next = 0;
        if (!code.empty() && code[0] == '#') {
            print = 0;  // conditional compilation stays at the margin
            next = stmts.size();
        } else if (isLabel(code)) {
            print = 0;
            next = 1;
        } else if (!stmts.empty()) {
            std::string_view s0 = stmts[0];
            if (closeBlock(s0)) {
                print = level();
                next = 1;
            } else if ((startsWithWord(s0, "Else") || startsWithWord(s0, "ElseIf")) && top(Block::If)) {
                print = level() - 1;
                // "Else statement" on one line is a block Else followed by a statement: nothing opens.
                next = startsWithWord(s0, "ElseIf") ? stmts.size() : 1;
            } else if (startsWithWord(s0, "Case") && top(Block::Select)) {
                print = level() - 1;
                next = 1;
            }
        }
        // The first statement, when it is still to be applied, was found above to close nothing.
        for (std::size_t k = next; k < stmts.size(); ++k) {
            if (k > 0 && closeBlock(stmts[k])) continue;
            if (!opens(stmts[k], code)) break;
        }
        if (print < 0) print = 0;
        blanks[first] = print * 4;
        for (std::size_t k = first + 1; k <= last; ++k) blanks[k] = (print + 1) * 4;
    }

private:
    bool top(Block b) const { return !stack_.empty() && stack_.back() == b; }
    bool inProc() const {
        for (Block b : stack_)
            if (b == Block::Proc) return true;
        return false;
    }
    void pop(Block b) {
        for (std::size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i] == b) {
                stack_.resize(i);
                return;
            }
        }
    }

    // Applies a closing statement; true when the statement is one.
    bool closeBlock(std::string_view s) {
        if (startsWithWord(s, "End")) {
            std::string_view w = trimmed(s.substr(3));
            if (startsWithWord(w, "Sub") || startsWithWord(w, "Function") || startsWithWord(w, "Property"))
                pop(Block::Proc);
            else if (startsWithWord(w, "If"))
                pop(Block::If);
            else if (startsWithWord(w, "Select"))
                pop(Block::Select);
            else if (startsWithWord(w, "With"))
                pop(Block::With);
            else if (startsWithWord(w, "Type"))
                pop(Block::Type);
            else if (startsWithWord(w, "Enum"))
                pop(Block::Enum);
            else
                return false;  // "End" alone is a statement
            return true;
        }
        if (startsWithWord(s, "Loop")) {
            pop(Block::Do);
            return true;
        }
        if (startsWithWord(s, "Wend")) {
            pop(Block::While);
            return true;
        }
        if (startsWithWord(s, "Next")) {
            // "Next j, i" closes two loops.
            std::size_t n = 1;
            for (char c : s)
                if (c == ',') ++n;
            while (n-- > 0) pop(Block::For);
            return true;
        }
        return false;
    }

    // Applies a statement that closes no block; false when the rest of the line belongs to a
    // single-line If.
    bool opens(std::string_view stmt, std::string_view logical) {
        std::string_view s = withoutModifiers(stmt);
        if (startsWithWord(s, "If")) {
            std::size_t offset = static_cast<std::size_t>(stmt.data() - logical.data());
            std::size_t then = afterThen(logical.substr(offset));
            if (then == std::string_view::npos) return true;  // not an If we understand: opens nothing
            if (trimmed(logical.substr(offset + then)).empty()) {
                stack_.push_back(Block::If);
                return true;
            }
            return false;  // single-line If: what follows is its own
        }
        if (startsWithWord(s, "Sub") || startsWithWord(s, "Function") || opensProcedure(s)) {
            stack_.push_back(Block::Proc);
        } else if (startsWithWord(s, "Select")) {
            stack_.push_back(Block::Select);
        } else if (startsWithWord(s, "With")) {
            stack_.push_back(Block::With);
        } else if (startsWithWord(s, "For")) {
            stack_.push_back(Block::For);
        } else if (startsWithWord(s, "Do")) {
            stack_.push_back(Block::Do);
        } else if (startsWithWord(s, "While")) {
            stack_.push_back(Block::While);
        } else if (!inProc() && startsWithWord(s, "Type") && !trimmed(s.substr(4)).empty()) {
            stack_.push_back(Block::Type);
        } else if (!inProc() && startsWithWord(s, "Enum") && !trimmed(s.substr(4)).empty()) {
            stack_.push_back(Block::Enum);
        }
        return true;
    }

    std::vector<Block> stack_;
    std::vector<std::string_view> stmts_;
};

// The blanks each line of a file gets.
std::vector<int> indentation(const Lines& lines) {
    std::vector<int> blanks(lines.size(), kKeep);
    std::size_t i = indentDesigner(lines, blanks);
    CodeIndenter code;
    while (i < lines.size()) {
        vb::throwIfStopRequested();
        std::size_t last = i;
        while (last + 1 < lines.size() && isContinued(lines[last])) ++last;
        code.indent(lines, i, last, blanks);
        i = last + 1;
    }
    return blanks;
}

}  // namespace

vb::Status SilentIndent(fs::FileSystem& fs, std::string_view path) {
    auto f = fs.file(path, false);
    if (!f) return f.error();
    auto& lines = (*f)->editLines();
    const std::vector<int> blanks = indentation(Lines(lines.begin(), lines.end()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (blanks[i] != kKeep) reindent(lines[i], blanks[i], 1);
    return {};
}

void SilentIndentText(std::string_view text, IndentedText& out) {
    Lines lines = vb::SplitLines(text);
    std::vector<int> blanks = indentation(lines);
    const bool finalLineEnd = !text.empty() && (text.back() == '\r' || text.back() == '\n');
    // Each line as reindent() leaves it: its leading blanks and tabs become `blanks` blanks (a line
    // of blanks only becomes empty); a line kept stays as it is. From here on lines[i] is the text
    // the line's blanks go before.
    std::size_t size = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        vb::throwIfStopRequested();
        if (blanks[i] == kKeep) {
            blanks[i] = 0;
        } else {
            lines[i] = leftTrimmed(lines[i]);
            if (lines[i].empty()) blanks[i] = 0;
        }
        size += static_cast<std::size_t>(blanks[i]) + lines[i].size() + 2;
    }
    // The text is built in its final room, line by line (a stop is looked at between lines), and
    // the lines view it as they are written: it never grows past `size`, so it never moves.
    out.text.clear();
    out.text.reserve(size);
    out.lines.clear();
    out.lines.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        vb::throwIfStopRequested();
        const std::size_t line = out.text.size();
        out.text.append(static_cast<std::size_t>(blanks[i]), ' ').append(lines[i]);
        out.lines.emplace_back(out.text.data() + line, out.text.size() - line);
        if (i + 1 < lines.size() || finalLineEnd) out.text += "\r\n";
    }
    // A last line left empty and unterminated is no line of the result.
    if (!finalLineEnd && !out.lines.empty() && out.lines.back().empty()) out.lines.pop_back();
}

}  // namespace platform::lineedit
