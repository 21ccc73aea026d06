#include "formcode/CodeFile.h"

#include "platform/lineedit/LineEdit.h"
#include "platform/lineedit/LineText.h"
#include "vb/Text.h"

namespace formcode {

namespace le = platform::lineedit;
using le::detail::closesProcedure;
using le::detail::opensProcedure;
using le::detail::sameLine;
using le::detail::splitLines;

namespace {

// The form named by a block's opening or closing line, when the line is one.
std::optional<std::string> blockForm(std::string_view line, std::string_view prefix) {
    std::string_view t = vb::TrimSpace(line);
    if (t.size() < prefix.size() || t.substr(0, prefix.size()) != prefix) return std::nullopt;
    return std::string(t.substr(prefix.size()));
}

}  // namespace

bool CodeFile::exists() { return files_.exists(path_); }

std::vector<std::string>* CodeFile::lines() {
    auto f = files_.file(path_, false);
    if (!f) return nullptr;
    return &(*f)->editLines();
}

int CodeFile::findLine(std::string_view text) { return le::IsDuplicateLine(files_, path_, text, 0); }

bool CodeFile::append(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    auto f = files_.file(path_, false);
    if (f && !(*f)->endsWithLineEnd()) text.insert(0, "\r\n");
    return files_.append(path_, text).ok();
}

bool CodeFile::insertLine(std::string_view anchor, std::string_view text, int where) {
    if (findLine(anchor) == 0) return false;
    return le::InsertLine(files_, path_, anchor, text, where).ok();
}

std::string CodeFile::procedureName(std::string_view line) {
    if (!opensProcedure(line)) return {};
    std::string_view s = le::detail::withoutModifiers(vb::TrimSpace(line));
    for (std::string_view kw : {"Sub", "Function", "Property Get", "Property Let", "Property Set"}) {
        if (s.size() > kw.size() && vb::equalsNoCase(s.substr(0, kw.size()), kw) && s[kw.size()] == ' ') {
            s = vb::TrimSpace(s.substr(kw.size()));
            std::size_t end = 0;
            while (end < s.size() && s[end] != '(' && s[end] != ' ') ++end;
            return std::string(s.substr(0, end));
        }
    }
    return {};
}

std::vector<CodeFile::Block> CodeFile::blocks(const std::vector<std::string>& lines) const {
    std::vector<Block> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (auto open = blockForm(lines[i], kBlockOpening)) {
            if (!out.empty() && out.back().end == 0) out.back().end = i;
            out.push_back({*open, i, 0});
        } else if (auto close = blockForm(lines[i], kBlockClosing)) {
            if (!out.empty() && out.back().end == 0 && vb::equalsNoCase(*close, out.back().form))
                out.back().end = i + 1;
        }
    }
    if (!out.empty() && out.back().end == 0) out.back().end = lines.size();
    return out;
}

std::optional<std::size_t> CodeFile::findProcedureInBlock(std::string_view form, std::string_view name) {
    auto* ls = lines();
    if (!ls) return std::nullopt;
    for (const Block& b : blocks(*ls)) {
        if (!vb::equalsNoCase(b.form, form)) continue;
        for (std::size_t i = b.begin; i < b.end; ++i)
            if (vb::equalsNoCase(procedureName((*ls)[i]), name)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> CodeFile::findHostProcedure(std::string_view host, std::string_view name) {
    auto* ls = lines();
    if (!ls) return std::nullopt;
    auto bs = blocks(*ls);
    std::size_t next = 0;
    for (std::size_t i = 0; i < ls->size(); ++i) {
        while (next < bs.size() && bs[next].end <= i) ++next;
        const bool inOther = next < bs.size() && bs[next].begin <= i && !vb::equalsNoCase(bs[next].form, host);
        if (inOther) {
            i = bs[next].end - 1;
            continue;
        }
        if (vb::equalsNoCase(procedureName((*ls)[i]), name)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> CodeFile::findProcedure(std::string_view name) {
    auto* ls = lines();
    if (!ls) return std::nullopt;
    for (std::size_t i = 0; i < ls->size(); ++i)
        if (vb::equalsNoCase(procedureName((*ls)[i]), name)) return i;
    return std::nullopt;
}

void CodeFile::insertIntoProcedure(std::size_t header, std::string_view text, bool atTop) {
    auto* ls = lines();
    if (!ls || header >= ls->size()) return;
    std::size_t at = header + 1;
    if (!atTop) {
        for (std::size_t i = header + 1; i < ls->size(); ++i) {
            if (closesProcedure((*ls)[i])) {
                at = i;
                break;
            }
            if (opensProcedure((*ls)[i])) break;
        }
    }
    std::vector<std::string> add = splitLines(text);
    ls->insert(ls->begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(add.begin()),
               std::make_move_iterator(add.end()));
}

bool CodeFile::renameInBlock(std::string_view form, std::string_view oldName, std::string_view newName,
                             std::optional<std::string_view> newParams) {
    auto* ls = lines();
    if (!ls) return false;
    bool renamed = false;
    for (const Block& b : blocks(*ls)) {
        if (!vb::equalsNoCase(b.form, form)) continue;
        for (std::size_t i = b.begin; i < b.end; ++i) {
            std::string& line = (*ls)[i];
            if (!vb::equalsNoCase(procedureName(line), oldName)) continue;
            // The name stands right before the parameter list (or at the end of the header).
            std::string_view t = vb::TrimSpace(line);
            std::size_t paren = t.find('(');
            std::size_t nameEnd = paren == std::string_view::npos ? t.size() : paren;
            while (nameEnd > 0 && t[nameEnd - 1] == ' ') --nameEnd;
            std::size_t nameBegin = nameEnd - oldName.size();
            std::string rest = std::string(t.substr(nameEnd));
            if (newParams) {
                // Keep what follows the parameter list (an "As Type" of a function).
                std::size_t close = rest.find(')');
                rest = std::string(*newParams) + (close == std::string::npos ? std::string() : rest.substr(close + 1));
            }
            line = std::string(t.substr(0, nameBegin)) + std::string(newName) + rest;
            renamed = true;
        }
    }
    return renamed;
}

void CodeFile::replaceInBlock(std::string_view form, std::string_view oldLine, std::string_view newLine) {
    auto* ls = lines();
    if (!ls) return;
    for (const Block& b : blocks(*ls)) {
        if (!vb::equalsNoCase(b.form, form)) continue;
        for (std::size_t i = b.begin + 1; i < b.end; ++i)
            if (sameLine((*ls)[i], oldLine)) (*ls)[i] = std::string(newLine);
    }
}

}  // namespace formcode
