#include "platform/access/ExportReader.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/access/TextUtil.h"
#include "platform/fs/CodePage.h"

namespace platform::access {

namespace {

// The small helpers of the reader are inline: they run for every line.
inline bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

inline std::string_view trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isSpace(s[i])) ++i;
    return s.substr(i);
}

inline std::string_view trimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (isSpace(s[n - 1]) || s[n - 1] == '\r')) --n;
    return s.substr(0, n);
}

inline std::string_view trim(std::string_view s) {
    return trimRight(trimLeft(s));
}

// The line without its leading and trailing blanks; `indent` takes the leading blanks' width (a
// tab counts 4).
std::string_view trimIndented(std::string_view s, int& indent) {
    std::size_t i = 0;
    // Nested blocks indent by four blanks a level: runs of spaces are passed eight at a time.
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ull;
    for (std::uint64_t eight = 0; i + 8 <= s.size(); i += 8) {
        std::memcpy(&eight, s.data() + i, 8);
        if (eight != kEightSpaces) break;
    }
    indent = static_cast<int>(i);
    for (; i < s.size(); ++i) {
        if (s[i] == ' ')
            ++indent;
        else if (s[i] == '\t')
            indent += 4;
        else
            break;
    }
    return trimRight(s.substr(i));
}

// Letters, digits and '_': the characters of a key, looked up by byte.
constexpr std::array<bool, 256> kIdentChars = [] {
    std::array<bool, 256> is{};
    for (int c = 0; c < 256; ++c)
        is[static_cast<std::size_t>(c)] =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    return is;
}();

inline bool isIdentChar(char c) {
    return kIdentChars[static_cast<unsigned char>(c)];
}

inline bool isIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!isIdentChar(c)) return false;
    return true;
}

inline int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends the bytes of one hex line ("0x0011aabb ," ) ; false when the line is not hex.
bool appendHexLine(std::string_view line, std::string& out) {
    line = trim(line);
    if (!line.empty() && line.back() == ',') line = trimRight(line.substr(0, line.size() - 1));
    if (line.size() < 2 || line[0] != '0' || (line[1] != 'x' && line[1] != 'X')) return false;
    line.remove_prefix(2);
    if (line.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < line.size(); i += 2) {
        int hi = hexDigit(line[i]), lo = hexDigit(line[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

// The text between the first and the last double quote of a line; false when there is no
// closing quote.
bool quotedPiece(std::string_view s, std::string& out) {
    s = trimRight(s);
    if (s.empty() || s.front() != '"') return false;
    if (s.size() < 2 || s.back() != '"') {
        out.append(s.substr(1));
        return false;
    }
    out.append(s.substr(1, s.size() - 2));
    return true;
}

// ---- decoding ----

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string utf16ToUtf8(std::string_view raw, bool bigEndian) {
    std::string out;
    out.reserve(raw.size() / 2);
    auto unit = [&](std::size_t i) -> std::uint32_t {
        auto a = static_cast<unsigned char>(raw[i]), b = static_cast<unsigned char>(raw[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        std::uint32_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < raw.size()) {
            std::uint32_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo < 0xE000) {
                appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                i += 2;
                continue;
            }
        }
        if (u >= 0xD800 && u < 0xE000) u = '?';
        appendUtf8(out, u);
    }
    return out;
}

// Length of a valid UTF-8 sequence at s[i], 0 when invalid.
std::size_t utf8SeqLen(std::string_view s, std::size_t i) {
    return platform::fs::utf8SequenceLength(s, i);
}

bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Runs of ASCII, the bulk of an export, are passed eight bytes at a time.
        if (i + 8 <= s.size()) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, s.data() + i, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = utf8SeqLen(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// No byte from 0x80 up: the text reads the same in UTF-8 and in any code page.
bool allAscii(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, s.data() + i, 8);
        if (eight & 0x8080808080808080ull) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

// Valid UTF-8 with at least one multi-byte sequence.
bool looksUtf8(std::string_view s) {
    return validUtf8(s) &&
           std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool looksUtf16Le(std::string_view s) {
    if (s.size() < 8 || s.size() % 2 != 0) return false;
    std::size_t n = std::min<std::size_t>(s.size(), 400);
    for (std::size_t i = 1; i < n; i += 2)
        if (s[i] != 0 || s[i - 1] == 0) return false;
    return true;
}

// A character beyond U+FFFF written as two 3-byte surrogate sequences (ED A0-AF xx ED B0-BF xx)
// becomes its 4-byte UTF-8 form; a lone surrogate sequence is left as it is (not UTF-8).
std::string joinSurrogatePairs(std::string_view s) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    auto cont = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (s.find('\xED') == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (i + 5 < s.size() && byte(i) == 0xED && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xAF &&
            cont(i + 2) && byte(i + 3) == 0xED && byte(i + 4) >= 0xB0 && byte(i + 4) <= 0xBF && cont(i + 5)) {
            std::uint32_t hi = 0xD000 | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
            std::uint32_t lo = 0xD000 | ((byte(i + 4) & 0x3F) << 6) | (byte(i + 5) & 0x3F);
            appendUtf8(out, 0x10000 + ((hi - 0xD800) << 10) + (lo - 0xDC00));
            i += 6;
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

// Drops every U+FEFF (a byte-order mark inside the text: exported files joined), naming the
// first line that held one.
void dropByteOrderMarks(std::string& utf8, const std::string& file, vb::DiagnosticSink& sink) {
    std::size_t at = utf8.find("\xEF\xBB\xBF");
    if (at == std::string::npos) return;
    const int line =
        1 + static_cast<int>(std::count(utf8.begin(), utf8.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    sink.note(file, line, "a byte-order mark (U+FEFF) inside the file was dropped");
    std::string out;
    out.reserve(utf8.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = utf8.find("\xEF\xBB\xBF", from)) {
        out.append(utf8, from, at - from);
        from = at + 3;
    }
    out.append(utf8, from, std::string::npos);
    utf8 = std::move(out);
}

// Bytes that are not UTF-8 are read as the code page's characters (a byte the code page leaves
// undefined as "?"); each line that holds some is named once.
std::string repairUtf8(std::string_view s, const std::string& codePage, const std::string& file,
                       vb::DiagnosticSink& sink) {
    std::string out;
    out.reserve(s.size());
    int line = 1, lastNamed = 0;
    const platform::fs::CodePage cp(codePage);
    const std::string shortName = cp.shortName();
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8SeqLen(s, i);
        if (n > 0) {
            if (s[i] == '\n') ++line;
            out.append(s.substr(i, n));
            i += n;
            continue;
        }
        if (lastNamed != line) {
            sink.warning(
                file, line,
                "bytes that are not UTF-8 in a file that starts with a UTF-8 BOM; read in code page " +
                    shortName);
            lastNamed = line;
        }
        auto ch = cp.toUtf8(s.substr(i, 1));
        out += ch ? *ch : std::string("?");
        ++i;
    }
    return out;
}

// Counts each character outside ASCII of a UTF-8 text (a byte that starts no sequence counts alone).
void countCharacters(std::string_view text, std::map<std::string, std::size_t>& counts) {
    for (std::size_t i = 0; i < text.size();) {
        // Runs of ASCII, the bulk of an export, are passed eight bytes at a time.
        if (i + 8 <= text.size()) {
            std::uint64_t eight = 0;
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        std::size_t n = std::max<std::size_t>(utf8SeqLen(text, i), 1);
        ++counts[std::string(text.substr(i, n))];
        i += n;
    }
}

// UTF-8 to the code page; characters the code page lacks become '?', each place kept in `lost`.
// Returns the number of them.
std::size_t utf8ToCodePage(std::string_view in, const std::string& codePage, std::string& out, bool& iconvOk,
                           LostCharacters* lost) {
    std::size_t replaced = 0;
    // The places come in order: lines are counted from the last one.
    std::size_t counted = 0;
    int line = 1;
    auto keep = [&](std::size_t at, std::string_view ch) {
        if (!lost) return;
        for (; counted < at && counted < in.size(); ++counted)
            if (in[counted] == '\n') ++line;
        lost->places.push_back({line, std::string(ch)});
    };
    auto converted = platform::fs::convertEncoding(
        in, "UTF-8", codePage, &replaced,
        [&](std::string_view ch) { keep(static_cast<std::size_t>(ch.data() - in.data()), ch); });
    iconvOk = converted.ok();
    if (iconvOk) {
        out = std::move(*converted);
        return replaced;
    }
    // An unknown code page keeps ASCII and reads every other character as '?'.
    out.clear();
    replaced = 0;
    for (std::size_t i = 0; i < in.size();) {
        std::size_t n = utf8SeqLen(in, i);
        if (n == 1)
            out.push_back(in[i]);
        else {
            keep(i, in.substr(i, n ? n : 1));
            out.push_back('?');
            ++replaced;
        }
        i += n ? n : 1;
    }
    return replaced;
}

}  // namespace

std::string codePageIconvName(std::string_view codePage) {
    if (codePage.empty()) return "WINDOWS-1252";
    bool digits = true;
    for (char c : codePage)
        if (c < '0' || c > '9') digits = false;
    if (digits) return "WINDOWS-" + std::string(codePage);
    return std::string(codePage);
}

std::string decodeExportBytes(std::string_view raw, const std::string& codePage, const std::string& file,
                              vb::DiagnosticSink& sink, LostCharacters* lost) {
    // The UTF-8 text: made in `utf8`, or, for ASCII after a UTF-8 BOM, the bytes as they stand.
    std::string utf8;
    std::string_view text;
    bool asIs = false;
    auto starts = [&](std::string_view bom) { return raw.substr(0, bom.size()) == bom; };
    if (starts("\xFF\xFE")) {
        utf8 = utf16ToUtf8(raw.substr(2), false);
    } else if (starts("\xFE\xFF")) {
        utf8 = utf16ToUtf8(raw.substr(2), true);
    } else if (starts("\xEF\xBB\xBF")) {
        if (allAscii(raw.substr(3))) {
            text = raw.substr(3);
            asIs = true;
        } else {
            utf8 = joinSurrogatePairs(raw.substr(3));
            if (!validUtf8(utf8)) utf8 = repairUtf8(utf8, codePageIconvName(codePage), file, sink);
        }
    } else if (looksUtf16Le(raw)) {
        utf8 = utf16ToUtf8(raw, false);
    } else if (allAscii(raw)) {
        return std::string(raw);  // reads the same in the code page
    } else if (std::string joined = joinSurrogatePairs(raw); looksUtf8(joined)) {
        utf8 = std::move(joined);
    } else {
        // Code-page bytes already: written back as they are, whichever the code page, so they
        // weigh nothing in the choice of one.
        return std::string(raw);
    }
    if (!asIs) {  // ASCII holds no byte-order mark to drop
        dropByteOrderMarks(utf8, file, sink);
        text = utf8;
    }
    if (lost) countCharacters(text, lost->characters);
    std::string out;
    bool iconvOk = true;
    std::size_t replaced = utf8ToCodePage(text, codePageIconvName(codePage), out, iconvOk, lost);
    if (!iconvOk)
        sink.warning(file, 0, "unknown code page '" + codePage + "': characters outside ASCII read as '?'");
    else if (replaced > 0 && !lost)
        sink.warning(file, 0,
                     std::to_string(replaced) + (replaced == 1 ? " character is" : " characters are") +
                         " not in code page " +
                         platform::fs::CodePage(codePageIconvName(codePage)).shortName() + " and " +
                         (replaced == 1 ? "was" : "were") + " read as \"?\"");
    return out;
}

std::string unescapeExportString(std::string_view s) {
    // Most texts hold no escape: the part before the first backslash is copied at once.
    const std::size_t first = s.find('\\');
    if (first == std::string_view::npos) return std::string(s);
    std::string out;
    out.reserve(s.size());
    out.append(s.substr(0, first));
    for (std::size_t i = first; i < s.size(); ++i) {
        char c = s[i];
        if (c != '\\' || i + 1 >= s.size()) {
            out.push_back(c);
            continue;
        }
        char n = s[i + 1];
        if (n == '"' || n == '\\') {
            out.push_back(n);
            ++i;
        } else if (i + 3 < s.size() && n >= '0' && n <= '7' && s[i + 2] >= '0' && s[i + 2] <= '7' &&
                   s[i + 3] >= '0' && s[i + 3] <= '7') {
            int v = (n - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0');
            out.push_back(static_cast<char>(v & 0xFF));
            i += 3;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string ExportValue::decoded() const {
    if (kind == Kind::Text) return unescapeExportString(text);
    return text;
}

vb::Bytes ExportValue::blob() const {
    if (kind != Kind::Blob) return {};
    return vb::Bytes(text.begin(), text.end());
}

const ExportProperty* ExportBlock::find(std::string_view key) const {
    for (auto it = props.rbegin(); it != props.rend(); ++it)
        if (equalNoCase(it->key, key)) return &*it;
    return nullptr;
}

const ExportProperty* ExportDocument::headerValue(std::string_view key) const {
    for (auto it = header.rbegin(); it != header.rend(); ++it)
        if (equalNoCase(it->key, key)) return &*it;
    return nullptr;
}

namespace {

class Parser {
public:
    Parser(std::string_view text, ExportDocument& doc, vb::DiagnosticSink& sink, std::string_view objectWord,
           std::shared_ptr<ExportKeyNames> keyNames)
        : lines_(vb::SplitLines(text)),
          doc_(doc),
          sink_(sink),
          objectWord_(objectWord),
          keyNames_(keyNames ? std::move(keyNames) : std::make_shared<ExportKeyNames>()) {}

    void run() {
        doc_.keyNames = keyNames_;
        while (pos_ < lines_.size()) {
            std::string_view raw = lines_[pos_];
            int indent = 0;
            std::string_view t = trimIndented(raw, indent);
            int lineNo = static_cast<int>(pos_) + 1;
            ++pos_;
            if (t.empty()) continue;
            if (stack_.empty() && t == "CodeBehindForm") {
                doc_.hasCode = true;
                doc_.codeLine = lineNo + 1;
                for (; pos_ < lines_.size(); ++pos_) doc_.codeLines.emplace_back(trimRight(lines_[pos_]));
                break;
            }
            if (t == "End") {
                if (stack_.empty()) {
                    fault(lineNo, "\"End\" without a matching \"Begin\"");
                } else {
                    stack_.back()->endLine = lineNo;
                    closeBlock();
                }
                continue;
            }
            if (t == "Begin" || (t.substr(0, 6) == "Begin " && isIdentifier(trim(t.substr(6))))) {
                if (stack_.size() >= kMaxExportNesting) {
                    // Deeper than any object Access writes: the object is left out, and the
                    // block is passed over without building it.
                    fault(lineNo, "nesting deeper than " + std::to_string(kMaxExportNesting) + " levels; " +
                                      std::string(objectWord_) + " left out");
                    skipBlock(lineNo);
                    continue;
                }
                openBlock(t == "Begin" ? std::string_view() : trim(t.substr(6)), lineNo);
                continue;
            }
            std::size_t eq = t.find('=');
            std::string_view key = eq == std::string_view::npos ? t : trimRight(t.substr(0, eq));
            if (eq == std::string_view::npos || !isIdentifier(key)) {
                leftOut(lineNo, vb::Severity::Warning,
                        "line of {owner} not understood, left out: " + std::string(t.substr(0, 60)));
                continue;
            }
            readProperty(key, trimLeft(t.substr(eq + 1)), indent, lineNo);
        }
        if (!stack_.empty()) {
            fault(static_cast<int>(lines_.size()), "file ends inside the \"Begin " + stack_.back()->kind +
                                                       "\" block of line " +
                                                       std::to_string(stack_.back()->line) + " (no \"End\")");
        }
        // Blocks left open at the end of the file keep what was read of them, the deepest first
        // (it is among the children its parent takes).
        for (std::size_t depth = stack_.size(); depth-- > 0;) takeRead(depth);
    }

private:
    // A structural fault: the document is incomplete and its object is skipped.
    void fault(int line, std::string msg) {
        if (doc_.complete) {
            doc_.complete = false;
            doc_.faultLine = line;
            doc_.fault = msg;
        }
        sink_.error(doc_.file, line, std::move(msg));
    }

    void openBlock(std::string_view kind, int line) {
        std::vector<ExportBlock>& into = stack_.empty() ? doc_.blocks : children_[stack_.size() - 1];
        into.emplace_back();
        into.back().kind = std::string(kind);
        into.back().line = line;
        stack_.push_back(&into.back());
        pending_.emplace_back();
        if (read_.size() < stack_.size()) read_.emplace_back().reserve(kPropertiesRoom);
        if (children_.size() < stack_.size()) children_.emplace_back();
    }

    // A block's properties and child blocks are read into the lists of its depth, whose room is
    // kept from block to block, and then moved into the block at once, which holds them without
    // spare room. The room first made for properties holds a control's lines. (An open block stays
    // in place: the list it is in grows only once it is closed.)
    static constexpr std::size_t kPropertiesRoom = 64;
    template <typename T>
    static void take(std::vector<T>& into, std::vector<T>& read) {
        into.assign(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
        read.clear();
    }
    void takeRead(std::size_t depth) {
        take(stack_[depth]->props, read_[depth]);
        take(stack_[depth]->children, children_[depth]);
    }

    // What was left out of a block is said once the block is read, so that it can name the
    // control (its Name line may come after the left-out part).
    void closeBlock() {
        takeRead(stack_.size() - 1);
        const ExportBlock& b = *stack_.back();
        std::string owner = b.kind.empty() ? std::string("block") : b.kind;
        if (const ExportProperty* n = b.find("Name"); n && n->value.kind == ExportValue::Kind::Text)
            owner = n->value.text;
        if (b.kind == "Form" || b.kind == "Report") owner = b.kind;  // the object itself
        for (const auto& [line, severity, what] : pending_.back()) {
            std::string text = what;
            const std::size_t at = text.find("{owner}");
            if (at != std::string::npos) text.replace(at, 7, owner);
            if (severity != vb::Severity::Note) doc_.leftOut.emplace_back(line, text);
            sink_.report({severity, doc_.file, line, text});
        }
        pending_.pop_back();
        stack_.pop_back();
    }

    void leftOut(int line, vb::Severity severity, std::string text) {
        if (pending_.empty()) {
            const std::size_t at = text.find("{owner}");
            if (at != std::string::npos) text.replace(at, 7, "the header");
            if (severity != vb::Severity::Note) doc_.leftOut.emplace_back(line, text);
            sink_.report({severity, doc_.file, line, std::move(text)});
        } else {
            pending_.back().push_back({line, severity, std::move(text)});
        }
    }

    std::vector<ExportProperty>& target() { return stack_.empty() ? doc_.header : read_[stack_.size() - 1]; }

    void readProperty(std::string_view key, std::string_view value, int indent, int lineNo) {
        // Read in place; a property left out is taken off again.
        std::vector<ExportProperty>& into = target();
        ExportProperty& p = into.emplace_back();
        p.key = keyName(key);
        p.line = lineNo;
        if (value == "Begin") {
            p.value.kind = ExportValue::Kind::Blob;
            switch (readBlob(p.value.text, lineNo)) {
                case BlobRead::Read:
                    // Grown a byte at a time: the room left over would be held as long as the
                    // document is.
                    p.value.text.shrink_to_fit();
                    break;
                case BlobRead::Nested: {
                    // A block of properties (an embedded macro, and other blocks of newer Access
                    // versions): skipped, the rest of the object is read.
                    constexpr std::string_view kMacro = "EmMacro";
                    if (key.size() > kMacro.size() && key.substr(key.size() - kMacro.size()) == kMacro)
                        leftOut(lineNo, vb::Severity::Warning,
                                "embedded macro of {owner}." +
                                    std::string(key.substr(0, key.size() - kMacro.size())) +
                                    " not converted");
                    else
                        leftOut(lineNo, vb::Severity::Note,
                                "block " + std::string(key) + " of {owner} skipped");
                    into.pop_back();
                    return;
                }
                case BlobRead::Broken:
                    into.pop_back();
                    return;
            }
        } else if (value.size() > 6 && value.substr(value.size() - 6) == " Begin") {
            skipBlock(lineNo);  // UnknownProp = {...} Begin ... End
            into.pop_back();
            return;
        } else if (value == "NotDefault") {
            p.value.kind = ExportValue::Kind::NotDefault;
        } else if (!value.empty() && value.front() == '"') {
            p.value.kind = ExportValue::Kind::Text;
            if (!quotedPiece(value, p.value.text))
                leftOut(lineNo, vb::Severity::Warning,
                        "string of {owner}." + std::string(key) + " has no closing quote");
            // Continuation pieces: quoted lines indented further than the key.
            while (pos_ < lines_.size()) {
                std::string_view next = lines_[pos_];
                int nextIndent = 0;
                std::string_view nt = trimIndented(next, nextIndent);
                if (nt.empty() || nt.front() != '"' || nextIndent <= indent) break;
                if (!quotedPiece(nt, p.value.text))
                    sink_.warning(doc_.file, static_cast<int>(pos_) + 1, "string piece has no closing quote");
                ++pos_;
            }
        } else {
            p.value.kind = ExportValue::Kind::Number;
            p.value.text.assign(value);
        }
    }

    // The key as kept in the document's key names.
    std::string_view keyName(std::string_view key) {
        auto it = keyNames_->find(key);
        if (it == keyNames_->end()) it = keyNames_->emplace(key).first;
        return *it;
    }

    enum class BlobRead { Read, Nested, Broken };

    // The hex lines of "Key = Begin" up to its "End". A block whose first line is a property or
    // a "Begin" holds properties, not bytes (Nested). Hex data broken by another line is left out
    // up to its "End" (Broken); the rest of the object is read.
    BlobRead readBlob(std::string& out, int startLine) {
        bool anyHex = false;
        while (pos_ < lines_.size()) {
            std::string_view t = trim(lines_[pos_]);
            int lineNo = static_cast<int>(pos_) + 1;
            ++pos_;
            if (t == "End") return BlobRead::Read;
            if (t.empty()) continue;
            if (appendHexLine(t, out)) {
                anyHex = true;
                continue;
            }
            --pos_;
            const std::size_t eq = t.find('=');
            const bool propertyLine =
                eq != std::string_view::npos && isIdentifier(trimRight(t.substr(0, eq)));
            const bool nested = !anyHex && (propertyLine || t == "Begin" || t.substr(0, 6) == "Begin ");
            skipBlock(startLine);
            out.clear();
            if (nested) return BlobRead::Nested;
            leftOut(lineNo, vb::Severity::Warning,
                    "hex data of {owner} (line " + std::to_string(startLine) + ") broken; property left out");
            return BlobRead::Broken;
        }
        fault(static_cast<int>(lines_.size()),
              "file ends inside the hex data of line " + std::to_string(startLine));
        return BlobRead::Broken;
    }

    void skipBlock(int startLine) {
        int depth = 1;
        while (pos_ < lines_.size()) {
            std::string_view t = trim(lines_[pos_]);
            ++pos_;
            if (t == "End") {
                if (--depth == 0) return;
            } else if (t == "Begin" || t.substr(0, 6) == "Begin " ||
                       (t.size() > 6 && t.substr(t.size() - 6) == " Begin")) {
                ++depth;
            }
        }
        fault(static_cast<int>(lines_.size()),
              "file ends inside the block of line " + std::to_string(startLine));
    }

    std::vector<std::string_view> lines_;
    std::size_t pos_ = 0;
    ExportDocument& doc_;
    vb::DiagnosticSink& sink_;
    std::string_view objectWord_;
    std::vector<ExportBlock*> stack_;
    std::shared_ptr<ExportKeyNames> keyNames_;
    std::vector<std::vector<ExportProperty>> read_;   // the properties read so far, per open block
    std::vector<std::vector<ExportBlock>> children_;  // the child blocks read so far, per open block
    struct LeftOut {
        int line;
        vb::Severity severity;
        std::string text;
    };
    std::vector<std::vector<LeftOut>> pending_;  // per open block
};

}  // namespace

ExportDocument parseExport(std::string_view text, const std::string& file, vb::DiagnosticSink& sink,
                           std::string_view objectWord, std::shared_ptr<ExportKeyNames> keyNames) {
    ExportDocument doc;
    doc.file = file;
    if (text.find('\0') != std::string_view::npos) {
        doc.complete = false;
        doc.faultLine = 1;
        doc.fault = "not an export text file (binary data)";
        sink.error(file, 1, doc.fault);
        return doc;
    }
    Parser(text, doc, sink, objectWord, std::move(keyNames)).run();
    return doc;
}

}  // namespace platform::access
