#include "formcode/CodeFile.h"

#include <algorithm>
#include <utility>

#include "engine/BlockStatements.h"
#include "engine/VbaLexer.h"
#include "platform/lineedit/LineText.h"
#include "vb/Text.h"

namespace formcode {

namespace le = platform::lineedit;
namespace vba = engine::vba;
using le::detail::closesProcedure;
using le::detail::opensProcedure;
using le::detail::sameLine;
using le::detail::textLines;

namespace {

// The form named by a block's opening or closing line, when the line is one.
std::optional<std::string_view> blockForm(std::string_view line, std::string_view prefix) {
    std::string_view t = vb::TrimSpace(line);
    if (t.size() < prefix.size() || t.substr(0, prefix.size()) != prefix) return std::nullopt;
    return t.substr(prefix.size());
}

std::string folded(std::string_view s) {
    return vb::LCase(s);
}

// Folded as equalsNoCase compares: two texts are equal without regard to case when these are.
std::string noCaseKey(std::string_view s) {
    const unsigned char* lower = vb::foldTable();
    std::string r(s);
    for (char& c : r) c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
    return r;
}

// Reads a form file's designer part line by line: its VERSION and Object lines and the Begin
// block they precede, up to that block's End. The designer holds neither code nor comments.
class DesignerPart {
public:
    enum class Step { More, Last, NoDesigner };

    Step next(std::string_view line) {
        if (!begun_) {
            const std::string_view t = vb::TrimSpace(line);
            if (t.empty() || le::detail::startsWithWord(t, "VERSION") ||
                le::detail::startsWithWord(t, "Object"))
                return Step::More;
            if (!le::detail::startsWithWord(t, "Begin")) return Step::NoDesigner;
            begun_ = true;
            depth_ = 1;
            return Step::More;
        }
        // Only a line whose first word is Begin, BeginProperty, End or EndProperty opens or
        // closes a level: most lines are told apart by their first letter.
        std::size_t first = 0;
        while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
        if (first == line.size()) return Step::More;
        const char c = le::detail::asciiLower(line[first]);
        if (c != 'b' && c != 'e') return Step::More;
        const std::string_view t = vb::TrimSpace(line);
        if (le::detail::startsWithWord(t, "Begin") || le::detail::startsWithWord(t, "BeginProperty")) {
            ++depth_;
        } else if ((t.size() == 3 && le::detail::startsWithWord(t, "End")) ||
                   le::detail::startsWithWord(t, "EndProperty")) {
            if (--depth_ == 0) return Step::Last;
        }
        return Step::More;
    }

private:
    bool begun_ = false;
    int depth_ = 0;
};

// The bytes of a form file's designer part, and its number of lines, when every one of its lines
// ends in CR LF (so the text is what joining its lines gives) and a line follows it; else 0.
std::size_t designerBytes(std::string_view text, std::size_t& lineCount) {
    lineCount = 0;
    DesignerPart part;
    std::size_t pos = 0;
    std::size_t n = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        if (lf == std::string_view::npos || lf == pos || text[lf - 1] != '\r') return 0;
        const std::string_view line = text.substr(pos, lf - 1 - pos);
        if (line.find('\r') != std::string_view::npos) return 0;
        const DesignerPart::Step step = part.next(line);
        if (step == DesignerPart::Step::NoDesigner) return 0;
        pos = lf + 1;
        ++n;
        if (step == DesignerPart::Step::Last) {
            if (pos == text.size()) return 0;
            lineCount = n;
            return pos;
        }
    }
    return 0;
}

}  // namespace

std::string CodeFile::procedureName(std::string_view line) {
    std::string_view t = vb::TrimSpace(line);
    // Cheap tests first: a header holds "Sub ", "Function " or "Property " and starts with it or
    // with a modifier. A line the keywords below accept opens a procedure.
    if (t.size() < 4 || !le::detail::mayOpenProcedure(t[0])) return {};
    std::string_view s = le::detail::withoutModifiers(t);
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

void CodeFile::index(std::size_t pos, const std::string& block) {
    std::string name = procedureName(lines_[pos]);
    if (name.empty()) return;
    const Line line{headerAt_.size()};
    headerAt_.push_back(pos);
    procs_[folded(name)].push_back({line, static_cast<long>(line.id), block});
}

void CodeFile::insertLines(std::size_t pos, std::vector<std::string> lines) {
    if (lines.empty()) return;
    // The ids run in file order: the headers from pos on are the last ones.
    for (std::size_t id = headerAt_.size(); id > 0 && headerAt_[id - 1] >= pos; --id)
        headerAt_[id - 1] += lines.size();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(pos), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
}

bool CodeFile::load() {
    if (loaded_) return true;
    // The designer part stays one text: nothing here reads or edits it but findLine. The lines
    // of the rest are held here until sync() hands the text back: nothing reads the text
    // meanwhile.
    const std::string_view text = text_.bytes();
    std::size_t cut = designer_.size();
    // A file that still starts with the designer part handed back last (and goes on after it)
    // has that designer part: it is not read again.
    if (cut == 0 || text.size() <= cut || text.compare(0, cut, designer_) != 0) {
        cut = designerBytes(text, designerLines_);
        designer_.assign(text.substr(0, cut));
        designerIndexed_ = false;
    }
    lines_.clear();
    const auto pieces = vb::SplitLines(text.substr(cut));  // an empty text has no lines
    lines_.reserve(pieces.size());
    for (const std::string_view piece : pieces) lines_.emplace_back(piece);
    reindex();
    loaded_ = true;
    return true;
}

void CodeFile::reindex() {
    procs_.clear();
    headerAt_.clear();
    handlerBodies_.clear();
    openBlock_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) indexInOrder(i);
}

void CodeFile::forEachLine(const std::function<void(std::string_view)>& visit) {
    if (!load()) return;
    for (const std::string_view l : vb::SplitLines(designer_)) visit(l);
    for (const auto& l : lines_) visit(l);
}

bool CodeFile::changeLine(std::string_view oldLine, std::string_view newLine) {
    if (!load()) return false;
    std::vector<std::string> add = textLines(newLine);
    // The designer part's lines all end in CR LF.
    for (std::size_t start = 0; start < designer_.size();) {
        const std::size_t end = designer_.find("\r\n", start);
        if (end == std::string::npos) break;
        if (sameLine(std::string_view(designer_).substr(start, end - start), oldLine)) {
            std::string joined;
            for (std::size_t k = 0; k < add.size(); ++k) joined += (k ? "\r\n" : "") + add[k];
            designer_.replace(start, end - start, joined);
            designerLines_ += add.size() - 1;
            designerIndexed_ = false;
            return true;
        }
        start = end + 2;
    }
    const std::size_t i = le::detail::findLine(lines_, oldLine);
    if (i == std::string::npos) return false;
    const bool header = !procedureName(lines_[i]).empty();
    lines_[i] = std::move(add[0]);
    add.erase(add.begin());
    insertLines(i + 1, std::move(add));
    // A line that opened a procedure, or opens one now, is indexed again with the others.
    if (header || !procedureName(lines_[i]).empty()) reindex();
    handlerBodies_.clear();
    return true;
}

void CodeFile::editDesigner(const std::function<void(platform::fs::MemFile&)>& edit) {
    if (!load()) return;
    handlerBodies_.clear();
    if (designer_.empty()) {
        // The held lines are the whole file: they are lent, not joined.
        platform::fs::MemFile whole;
        whole.editLines() = std::move(lines_);
        edit(whole);
        lines_ = std::move(whole.editLines());
        reindex();
        return;
    }
    platform::fs::MemFile part(std::move(designer_));
    edit(part);
    designerLines_ = part.lines().size();
    designer_ = part.bytes();
    designerIndexed_ = false;
}

void CodeFile::indexInOrder(std::size_t pos) {
    // A block's lines are comments, and a comment opens no procedure.
    const std::string_view t = vb::TrimSpace(lines_[pos]);
    if (t.empty()) return;
    if (t[0] != '\'') {
        index(pos, openBlock_);
    } else if (auto open = blockForm(t, kBlockOpening)) {
        openBlock_ = *open;
    } else if (auto close = blockForm(t, kBlockClosing)) {
        if (vb::equalsNoCase(*close, openBlock_)) openBlock_.clear();
    }
}

void CodeFile::eraseLine(std::size_t pos) {
    for (std::size_t id = headerAt_.size(); id > 0 && headerAt_[id - 1] > pos; --id) --headerAt_[id - 1];
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(pos));
}

namespace {
// "Option Explicit", blanks around it and a comment after it allowed.
bool optionExplicit(std::string_view line) {
    const std::string_view t = vb::TrimSpace(line);
    if (!vb::startsWithNoCase(t, "Option Explicit")) return false;
    const std::string_view rest = vb::TrimSpace(t.substr(15));
    return rest.empty() || rest.front() == '\'';
}
}  // namespace

void CodeFile::appendCode(std::string_view code, bool dropOptionExplicit) {
    load();
    // A handler's body is read again when next asked for, as after a load.
    handlerBodies_.clear();
    if (dropOptionExplicit)
        for (std::size_t i = lines_.size(); i-- > 0;)
            if (optionExplicit(lines_[i])) eraseLine(i);
    const std::size_t first = lines_.size();
    for (const std::string_view piece : vb::SplitLines(code)) lines_.emplace_back(piece);
    // A designer part not told apart yet (nothing followed it) may be now.
    if (designer_.empty() && splitDesigner()) {
        reindex();
        return;
    }
    for (std::size_t i = first; i < lines_.size(); ++i) indexInOrder(i);
}

bool CodeFile::splitDesigner() {
    // The lines end in CR LF once handed back: the designer part is what a load would find.
    DesignerPart part;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const DesignerPart::Step step = part.next(lines_[n]);
        if (step == DesignerPart::Step::NoDesigner) return false;
        if (step != DesignerPart::Step::Last) continue;
        if (n + 1 == lines_.size()) return false;
        designer_.clear();
        for (std::size_t k = 0; k <= n; ++k) designer_ += lines_[k] + "\r\n";
        designerLines_ = n + 1;
        designerIndexed_ = false;
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(n + 1));
        return true;
    }
    return false;
}

void CodeFile::sync() {
    if (!loaded_) return;
    loaded_ = false;
    procs_.clear();
    headerAt_.clear();
    handlerBodies_.clear();
    // Every line ends in CR LF, the last one too. The designer part is kept for the next load.
    std::size_t size = designer_.size();
    for (const auto& l : lines_) size += l.size() + 2;
    std::string text;
    text.reserve(size);
    text += designer_;
    for (const auto& l : lines_) {
        text += l;
        text += "\r\n";
    }
    text_.assign(std::move(text));
    lines_.clear();
}

std::vector<CodeFile::Header>* CodeFile::headers(std::string_view name) {
    if (!load()) return nullptr;
    auto it = procs_.find(folded(name));
    return it == procs_.end() || it->second.empty() ? nullptr : &it->second;
}

namespace {
void replaceIn(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}
}  // namespace

void CodeFile::replaceAll(std::string_view from, std::string_view to) {
    if (loaded_) {
        // The designer text's line ends are CR LF: replacing in it is replacing in its lines.
        replaceIn(designer_, from, to);
        designerIndexed_ = false;
        for (auto& l : lines_) replaceIn(l, from, to);
        return;
    }
    if (text_.bytes().find(from) == std::string::npos) return;
    for (auto& l : text_.editLines()) replaceIn(l, from, to);
}

int CodeFile::findLine(std::string_view text) {
    if (!load()) return 0;
    int n = 1;
    for (const std::string_view l : vb::SplitLines(designer_)) {
        if (sameLine(l, text)) return n;
        ++n;
    }
    for (const auto& l : lines_) {
        if (sameLine(l, text)) return n;
        ++n;
    }
    return 0;
}

int CodeFile::lineNumber(Line line) {
    return static_cast<int>(designerLines_ + at(line)) + 1;
}

bool CodeFile::append(const std::vector<std::string>& lines) {
    if (!load()) return false;
    for (const auto& text : lines) {
        for (auto& l : textLines(text)) {
            lines_.push_back(std::move(l));
            index(lines_.size() - 1, std::string());
        }
    }
    return true;
}

std::optional<CodeFile::Line> CodeFile::findProcedure(std::string_view name) {
    auto* hs = headers(name);
    if (!hs) return std::nullopt;
    return hs->front().line;
}

std::optional<CodeFile::Line> CodeFile::findProcedureInBlock(std::string_view form, std::string_view name) {
    auto* hs = headers(name);
    if (!hs) return std::nullopt;
    for (const auto& h : *hs)
        if (vb::equalsNoCase(h.block, form)) return h.line;
    return std::nullopt;
}

std::optional<CodeFile::Line> CodeFile::findHostProcedure(std::string_view host, std::string_view name) {
    auto* hs = headers(name);
    if (!hs) return std::nullopt;
    for (const auto& h : *hs)
        if (h.block.empty() || vb::equalsNoCase(h.block, host)) return h.line;
    return std::nullopt;
}

namespace {

// The line leaves the procedure: an Exit Sub, Exit Function or Exit Property statement, on its
// own, after a label or in a single-line If.
bool exitsProcedure(std::string_view line) {
    const auto toks = vba::Tokenize(line);
    for (std::size_t i = 0; i + 1 < toks.list.size(); ++i) {
        if (!vba::IsWord(line, toks.list[i], "Exit")) continue;
        const auto& next = toks.list[i + 1];
        if (vba::IsWord(line, next, "Sub") || vba::IsWord(line, next, "Function") ||
            vba::IsWord(line, next, "Property"))
            return true;
    }
    return false;
}

// The line is a label and nothing else ("Exit_Handler:").
bool labelLine(std::string_view line) {
    const auto toks = vba::Tokenize(line);
    std::size_t n = toks.list.size();
    if (n > 0 && toks.list.back().kind == vba::Tok::Comment) --n;
    return n == 2 && toks.list[0].kind == vba::Tok::Name && vba::IsSymbol(line, toks.list[1], ':');
}

bool blankOrComment(std::string_view line) {
    const std::string_view t = vb::TrimSpace(line);
    return t.empty() || vba::CommentStart(t) == 0;
}

}  // namespace

std::size_t CodeFile::endOfRun(Line header) {
    const std::size_t first = at(header) + 1;
    std::size_t end = lines_.size();
    for (std::size_t i = first; i < lines_.size(); ++i) {
        if (closesProcedure(lines_[i])) {
            end = i;
            break;
        }
        if (opensProcedure(lines_[i])) return first;
    }
    if (end == lines_.size()) return first;
    // The first statement that leaves the procedure; inside a block, the block's first line.
    int depth = 0;
    std::size_t statement = end;
    for (std::size_t i = first; i != end; ++i) {
        if (depth == 0) statement = i;
        if (exitsProcedure(lines_[i])) {
            end = statement;
            break;
        }
        for (const std::string& s : vba::SplitStatements(vb::TrimSpace(lines_[i]))) {
            const auto b = engine::ClassifyBlockStatement(s);
            if (b.role == engine::BlockRole::Opens)
                ++depth;
            else if (b.role == engine::BlockRole::Closes)
                depth = std::max(0, depth - b.closes);
        }
    }
    // Above the exit label the error handler resumes at, so the lines run once.
    std::size_t pos = end;
    for (std::size_t i = end; i != first;) {
        --i;
        if (labelLine(lines_[i]))
            pos = i;
        else if (!blankOrComment(lines_[i]))
            break;
    }
    return pos;
}

void CodeFile::insertIntoProcedure(Line header, std::string_view text, bool atTop) {
    if (!loaded_) return;
    const std::size_t pos = atTop ? at(header) + 1 : endOfRun(header);
    auto lines = textLines(text);
    if (!handlerBodies_.empty()) {
        auto body = handlerBodies_.find(folded(procedureName(lines_[at(header)])));
        if (body != handlerBodies_.end() && body->second.header == header)
            for (const auto& l : lines) body->second.lines.insert(folded(vb::TrimSpace(l)));
    }
    insertLines(pos, std::move(lines));
}

void CodeFile::addHandlerStatement(std::string_view handlerName, std::string_view headerLine,
                                   std::string_view onErrorLine, std::string_view statement) {
    if (!load()) return;
    const std::string key = folded(handlerName);
    auto cached = handlerBodies_.find(key);
    if (cached == handlerBodies_.end()) {
        std::optional<Line> header;
        if (auto* hs = headers(handlerName)) {
            for (const auto& h : *hs) {
                if (le::detail::startsWithWord(
                        le::detail::withoutModifiers(vb::TrimSpace(lines_[at(h.line)])), "Sub")) {
                    header = h.line;
                    break;
                }
            }
        }
        if (!header) {
            if (!lines_.empty() && !vb::TrimSpace(lines_.back()).empty()) lines_.emplace_back();
            lines_.emplace_back(headerLine);
            index(lines_.size() - 1, std::string());
            header = Line{headerAt_.size() - 1};
            lines_.emplace_back(onErrorLine);
            lines_.emplace_back("End Sub");
        }
        HandlerBody b{*header, {}};
        for (std::size_t i = at(*header) + 1;
             i < lines_.size() && !closesProcedure(lines_[i]) && !opensProcedure(lines_[i]); ++i)
            b.lines.insert(folded(vb::TrimSpace(lines_[i])));
        cached = handlerBodies_.emplace(key, std::move(b)).first;
    }
    const std::string_view code = vb::TrimSpace(statement);
    if (code.empty() || !cached->second.lines.insert(folded(code)).second) return;
    std::size_t pos = at(cached->second.header) + 1;
    if (pos < lines_.size() && sameLine(lines_[pos], onErrorLine)) ++pos;
    insertLines(pos, {std::string(code)});
}

namespace {
constexpr std::string_view kRecordHandlerErrorLine = "On Error Resume Next";
}  // namespace

CodeFile::RecordHandler& CodeFile::recordHandler(std::string_view dataControl) {
    const std::string_view name = vb::TrimSpace(dataControl);
    for (auto& h : recordHandlers_)
        if (vb::equalsNoCase(h.dataControl, name)) return h;
    return recordHandlers_.emplace_back(RecordHandler{std::string(name), {}});
}

void CodeFile::noteRecordHandler(std::string_view dataControl, bool withEntries) {
    if (vb::TrimSpace(dataControl).empty()) return;
    auto& h = recordHandler(dataControl);
    h.entries = h.entries || withEntries;
}

void CodeFile::addNoRecordStatement(std::string_view dataControl, std::string_view statement) {
    const std::string_view code = vb::TrimSpace(statement);
    if (vb::TrimSpace(dataControl).empty() || code.empty()) return;
    auto& h = recordHandler(dataControl);
    for (const auto& s : h.noRecord)
        if (sameLine(s, code)) return;
    h.noRecord.emplace_back(code);
}

void CodeFile::indexDesigner() {
    if (designerIndexed_) return;
    designerBegins_.clear();
    designerNames_.clear();
    designerArrays_.clear();
    designerClasses_.clear();
    designerBound_.clear();
    // The names of the blocks that enclose the line read, innermost last.
    std::vector<std::string> open;
    for (std::size_t start = 0; start < designer_.size();) {
        std::size_t end = designer_.find('\n', start);
        if (end == std::string::npos) end = designer_.size();
        std::string_view line = std::string_view(designer_).substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string_view t = vb::TrimSpace(line);
        // Only a Begin, an End, an Index or a DataField line matters: the others are told apart
        // by their first letter.
        const char first = t.empty() ? ' ' : static_cast<char>(t[0] | 0x20);
        if (first != 'b' && first != 'e' && first != 'i' && first != 'd') continue;
        if (!le::detail::startsWithWord(t, "Begin")) {
            if (vb::equalsNoCase(t, "End")) {
                if (!open.empty()) open.pop_back();
            } else if (!open.empty() && le::detail::startsWithWord(t, "Index") &&
                       vb::TrimSpace(t.substr(5)).substr(0, 1) == "=") {
                designerArrays_.insert(open.back());
            } else if (!open.empty() && le::detail::startsWithWord(t, "DataField") &&
                       vb::TrimSpace(t.substr(9)).substr(0, 1) == "=") {
                designerBound_.insert(open.back());
            }
            continue;
        }
        designerBegins_.insert(noCaseKey(le::detail::trimmed(line)));
        const std::size_t blank = t.rfind(' ');
        open.push_back(blank != std::string_view::npos ? noCaseKey(t.substr(blank + 1)) : std::string());
        if (!open.back().empty()) {
            designerNames_.insert(open.back());
            // "Begin VB.TextBox txtName": the word between Begin and the name.
            const std::string_view kind = vb::TrimSpace(t.substr(5, blank - std::min(blank, std::size_t{5})));
            designerClasses_.emplace(open.back(), std::string(kind));
        }
    }
    designerIndexed_ = true;
}

std::optional<bool> CodeFile::designerArray(std::string_view control) {
    if (!load() || designer_.empty()) return std::nullopt;
    indexDesigner();
    const std::string key = noCaseKey(control);
    if (!designerNames_.count(key)) return std::nullopt;
    return designerArrays_.count(key) != 0;
}

std::optional<CodeFile::DesignerControl> CodeFile::designerControl(std::string_view control) {
    if (!load() || designer_.empty()) return std::nullopt;
    indexDesigner();
    const std::string key = noCaseKey(control);
    const auto c = designerClasses_.find(key);
    if (c == designerClasses_.end()) return std::nullopt;
    return DesignerControl{c->second, designerBound_.count(key) != 0};
}

bool CodeFile::designerHolds(std::string_view control) {
    indexDesigner();
    return designerNames_.count(noCaseKey(control)) != 0;
}

bool CodeFile::holdsDesignerLine(std::string_view begin) {
    if (!load()) return false;
    if (designer_.empty()) return findLine(begin) != 0;
    indexDesigner();
    return designerBegins_.count(noCaseKey(le::detail::trimmed(begin))) != 0;
}

void CodeFile::guardRecordHandlers(bool ado) {
    if (recordHandlers_.empty() || !load()) return;
    handlerBodies_.clear();
    for (const auto& h : recordHandlers_) {
        const std::string name = h.dataControl + (ado ? "_MoveComplete" : "_Reposition");
        std::optional<Line> header;
        if (auto* hs = headers(name))
            for (const auto& x : *hs)
                if (le::detail::startsWithWord(
                        le::detail::withoutModifiers(vb::TrimSpace(lines_[at(x.line)])), "Sub")) {
                    header = x.line;
                    break;
                }
        // A handler whose data control the form does not hold (its record source could not be
        // read) reads through nothing.
        if (!header || !designerHolds(h.dataControl)) continue;
        std::size_t pos = at(*header) + 1;
        // Under the handler's error line: an error in the test itself goes into the block,
        // which leaves too.
        if (pos < lines_.size() && sameLine(lines_[pos], kRecordHandlerErrorLine)) ++pos;
        // A handler that reads nothing needs no guard.
        bool reads = !h.noRecord.empty();
        for (std::size_t i = pos; !reads && i < lines_.size() && !closesProcedure(lines_[i]); ++i)
            reads = !vb::TrimSpace(lines_[i]).empty();
        if (!reads) continue;
        std::vector<std::string> guard;
        // Written first for the form's Current event, the handler has no error line yet: a
        // linked subform without rows must not stop it either.
        if (h.entries && pos == at(*header) + 1) guard.emplace_back(kRecordHandlerErrorLine);
        if (ado) guard.emplace_back("If adStatus <> adStatusOK Then Exit Sub");
        guard.push_back("If " + h.dataControl + ".Recordset.BOF Or " + h.dataControl + ".Recordset.EOF Then");
        guard.insert(guard.end(), h.noRecord.begin(), h.noRecord.end());
        guard.emplace_back("Exit Sub");
        guard.emplace_back("End If");
        insertLines(pos, std::move(guard));
    }
    recordHandlers_.clear();
}

namespace {
// Procedures of one name may stand together only as the Get, Let and Set of one property.
std::string procedureKind(std::string_view line) {
    std::string_view s = le::detail::withoutModifiers(vb::TrimSpace(line));
    for (std::string_view kw : {"Property Get", "Property Let", "Property Set"})
        if (s.size() > kw.size() && vb::equalsNoCase(s.substr(0, kw.size()), kw)) return vb::LCase(kw);
    return "procedure";
}
}  // namespace

std::vector<CodeFile::Rename> CodeFile::renameClashes(
    std::string_view host, const std::function<std::string(const std::string&)>& prefix) {
    // A renamed procedure may be one of the handlers addHandlerStatement knows.
    handlerBodies_.clear();
    std::vector<Rename> out;
    if (!load()) return out;
    std::vector<std::string> names;
    for (const auto& [name, hs] : procs_)
        if (hs.size() > 1) names.push_back(name);
    // In file order, so the renames and their messages do not depend on the index's layout.
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        return procs_[a].front().order < procs_[b].front().order;
    });
    for (const auto& name : names) {
        auto hs = procs_[name];  // a copy: renames change the index
        std::sort(hs.begin(), hs.end(), [&](const Header& a, const Header& b) {
            // The host's own procedures and the generated handlers keep their names first.
            const bool ah = a.block.empty() || vb::equalsNoCase(a.block, host);
            const bool bh = b.block.empty() || vb::equalsNoCase(b.block, host);
            return ah != bh ? ah : a.order < b.order;
        });
        std::vector<std::string> kinds;
        for (const auto& h : hs) {
            const std::string kind = procedureKind(lines_[at(h.line)]);
            const bool clash =
                std::find(kinds.begin(), kinds.end(), kind) != kinds.end() ||
                (kind == "procedure" && !kinds.empty()) ||
                (kind != "procedure" && std::find(kinds.begin(), kinds.end(), "procedure") != kinds.end());
            kinds.push_back(kind);
            if (!clash || h.block.empty() || vb::equalsNoCase(h.block, host)) continue;
            const std::string oldName = procedureName(lines_[at(h.line)]);
            const std::string newName = prefix(h.block) + "_" + oldName;
            if (renameInBlock(h.block, oldName, newName)) out.push_back({h.block, oldName, newName});
        }
    }
    return out;
}

bool CodeFile::renameInBlock(std::string_view form, std::string_view oldName, std::string_view newName,
                             std::optional<std::string_view> newParams) {
    // A renamed procedure may be one of the handlers addHandlerStatement knows.
    handlerBodies_.clear();
    auto* hs = headers(oldName);
    if (!hs) return false;
    std::vector<Header> moved;
    for (auto it = hs->begin(); it != hs->end();) {
        if (!vb::equalsNoCase(it->block, form)) {
            ++it;
            continue;
        }
        std::string& line = lines_[at(it->line)];
        // The name stands right before the parameter list (or at the end of the header).
        std::string t(vb::TrimSpace(line));
        std::size_t paren = t.find('(');
        std::size_t nameEnd = paren == std::string::npos ? t.size() : paren;
        while (nameEnd > 0 && t[nameEnd - 1] == ' ') --nameEnd;
        const std::size_t nameBegin = nameEnd >= oldName.size() ? nameEnd - oldName.size() : 0;
        std::string rest = t.substr(nameEnd);
        if (newParams) {
            // Keep what follows the parameter list (an "As Type" of a function).
            std::size_t close = rest.find(')');
            rest = std::string(*newParams) +
                   (close == std::string::npos ? std::string() : rest.substr(close + 1));
        }
        line = t.substr(0, nameBegin) + std::string(newName) + rest;
        moved.push_back(*it);
        it = hs->erase(it);
    }
    if (moved.empty()) return false;
    renamed_.push_back({std::string(form), std::string(oldName), std::string(newName)});
    auto& target = procs_[folded(newName)];
    for (auto& h : moved) {
        auto pos = std::upper_bound(target.begin(), target.end(), h.order,
                                    [](long order, const Header& x) { return order < x.order; });
        target.insert(pos, std::move(h));
    }
    return true;
}

}  // namespace formcode
