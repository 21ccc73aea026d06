// In-place line edits of generated source files: InsertLine, IsDuplicateLine, ChangeLine2,
// ChangeLine and AddToCtlArray. Each finds its line by one pass over the cached file's lines and
// changes the line vector in place, so its cost follows the file's length only.
#include "platform/lineedit/LineEdit.h"

#include "platform/lineedit/LineText.h"
#include "vb/Text.h"

namespace platform::lineedit {

using namespace detail;

namespace {
constexpr std::size_t npos = std::string::npos;

// The cached file of an edit; editing never creates a file.
vb::Result<fs::MemFile*> target(fs::FileSystem& fs, std::string_view path) {
    return fs.file(path, false);
}
}  // namespace

vb::Status InsertLine(fs::FileSystem& fs, std::string_view path, std::string_view anchorLine,
                      std::string_view newLine, long where) {
    auto f = target(fs, path);
    if (!f) return f.error();
    const auto& view = (*f)->lines();
    std::size_t anchor = findLine(view, anchorLine);
    if (anchor == npos) return {};
    std::size_t at = anchor + 1;
    if (where == 1 && opensProcedure(view[anchor])) {
        // The last line of the procedure: right before its End line. Should another procedure
        // start first (an End line is missing), the line goes under the anchor instead.
        for (std::size_t i = anchor + 1; i < view.size(); ++i) {
            if (closesProcedure(view[i])) {
                at = i;
                break;
            }
            if (opensProcedure(view[i])) break;
        }
    }
    std::vector<std::string> add = textLines(newLine);
    auto& lines = (*f)->editLines();
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(add.begin()),
                 std::make_move_iterator(add.end()));
    return {};
}

int IsDuplicateLine(fs::FileSystem& fs, std::string_view path, std::string_view lineText, long /*flag*/) {
    auto f = target(fs, path);
    if (!f) return 0;
    std::size_t i = findLine((*f)->lines(), lineText);
    if (i == npos) return 0;
    // The result is a VB Integer; a match beyond its range still reads as "present".
    return i + 1 > 32767 ? 32767 : static_cast<int>(i + 1);
}

void ChangeLine2(fs::MemFile& text, std::string_view oldLine, std::string_view newLine) {
    std::size_t i = findLine(text.lines(), oldLine);
    if (i == npos) return;
    std::vector<std::string> add = textLines(newLine);
    auto& lines = text.editLines();
    lines[i] = std::move(add[0]);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::make_move_iterator(add.begin() + 1),
                 std::make_move_iterator(add.end()));
}

vb::Status ChangeLine2(fs::FileSystem& fs, std::string_view path, std::string_view oldLine,
                       std::string_view newLine) {
    auto f = target(fs, path);
    if (!f) return f.error();
    ChangeLine2(**f, oldLine, newLine);
    return {};
}

// The rule: the form's own "Sub X_AfterUpdate()" handler of a control that became a Sheridan data
// grid gets the grid's AfterUpdate signature, "(RtnDispErrMsg As Integer)", so the handler is
// wired to the grid's event. Text that does not end in "_AfterUpdate()" changes nothing.
vb::Status ChangeLine(fs::FileSystem& fs, std::string_view path, std::string_view text, long /*flag*/) {
    static constexpr std::string_view suffix = "_AfterUpdate()";
    std::string_view t = trimmed(text);
    if (t.size() < suffix.size() || !vb::equalsNoCase(t.substr(t.size() - suffix.size()), suffix)) return {};
    auto f = target(fs, path);
    if (!f) return f.error();
    const auto& view = (*f)->lines();
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (view[i].size() < t.size()) continue;
        const std::size_t pos = vb::InStr(view[i], t, vb::Compare::Text);  // 1-based, 0 when absent
        if (pos == 0) continue;
        auto& lines = (*f)->editLines();
        lines[i].replace(pos - 1 + t.size() - 2, 2, "(RtnDispErrMsg As Integer)");
        return {};
    }
    return {};
}

// The label's "Begin VB.Label Name" line takes the array's name and the block gets
// "Index = " & Index as its first property (an existing Index line of the block is replaced).
long AddToCtlArray(fs::FileSystem& fs, std::string_view path, std::string_view arrayName,
                   std::string_view beginLine, std::string_view index) {
    auto f = target(fs, path);
    if (!f) return 0;
    return AddToCtlArray(**f, arrayName, beginLine, index);
}

long AddToCtlArray(fs::MemFile& text, std::string_view arrayName, std::string_view beginLine,
                   std::string_view index) {
    const auto& view = text.lines();
    std::size_t b = findLine(view, beginLine);
    if (b == npos || trimmed(arrayName).empty()) return 0;
    std::string_view begin = trimmed(view[b]);
    if (!startsWithWord(begin, "Begin")) return 0;
    std::size_t sp = begin.find_last_of(" \t");
    if (sp == npos) return 0;
    std::string indent(view[b].substr(0, view[b].find_first_not_of(" \t")));
    std::string newBegin = indent + std::string(begin.substr(0, sp + 1)) + std::string(trimmed(arrayName));
    // The block's own Index line, if any (one level deep, before its End).
    std::size_t indexLine = npos;
    int depth = 0;
    for (std::size_t i = b + 1; i < view.size(); ++i) {
        std::string_view l = trimmed(view[i]);
        if (startsWithWord(l, "Begin") || startsWithWord(l, "BeginProperty")) {
            ++depth;
        } else if (vb::equalsNoCase(l, "End") || vb::equalsNoCase(l, "EndProperty")) {
            if (depth-- == 0) break;
        } else if (depth == 0 && startsWithWord(l, "Index") && l.find('=') != npos &&
                   trimmed(l.substr(5, l.find('=') - 5)).empty()) {
            indexLine = i;
            break;
        }
    }
    std::string newIndex = "Index = " + std::string(trimmed(index));
    auto& lines = text.editLines();
    lines[b] = std::move(newBegin);
    if (indexLine != npos)
        lines[indexLine] = std::move(newIndex);
    else
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(b) + 1, std::move(newIndex));
    return 1;
}

}  // namespace platform::lineedit
