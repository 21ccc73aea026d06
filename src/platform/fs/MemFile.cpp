/*
 * Keeps one text as a byte string, a vector of lines, or both, and converts only when the other
 * view is asked for. After a split the old bytes stay valid beside the lines until an edit sets
 * bytesStale_; bytes() then joins the lines again. Text with lone LF line ends therefore keeps
 * them while it is only read, and gets CR LF once it is edited.
 */
#include "platform/fs/MemFile.h"

#include <utility>

#include "vb/Text.h"

namespace platform::fs {

const std::string& MemFile::bytes() {
    if (linesMode_ && bytesStale_) toBytes();
    return bytes_;
}

std::int64_t MemFile::size() const {
    if (!linesMode_ || !bytesStale_) return static_cast<std::int64_t>(bytes_.size());
    // Adds up what toBytes() would build, without building it: "ab" and "c" with no final line end
    // give 4 + 3 - 2 = 5.
    std::int64_t n = 0;
    for (const auto& l : lines_) n += static_cast<std::int64_t>(l.size()) + 2;
    if (!lines_.empty() && !finalLineEnd_) n -= 2;
    return n;
}

void MemFile::assign(std::string_view bytes) {
    linesMode_ = false;
    bytesStale_ = false;
    lines_.clear();
    bytes_.assign(bytes);
    setDirty(true);
}

void MemFile::assign(std::string&& bytes) {
    linesMode_ = false;
    bytesStale_ = false;
    lines_.clear();
    bytes_ = std::move(bytes);
    setDirty(true);
}

void MemFile::toBytes() {
    std::string out;
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.size() + 2;
    out.reserve(n);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        out += lines_[i];
        if (i + 1 < lines_.size() || finalLineEnd_) out += "\r\n";
    }
    bytes_ = std::move(out);
    bytesStale_ = false;
}

// Splits text onto the end of the line view. A CR at the end of one piece and a LF at the start
// of the next make one line end.
static void splitInto(std::vector<std::string>& lines, bool& finalLineEnd, bool& trailingCR,
                      std::string_view text) {
    // The CR has already ended its line, so the LF must go, or it would be split off as an extra
    // empty line.
    if (trailingCR && !text.empty() && text[0] == '\n') text.remove_prefix(1);
    trailingCR = false;
    if (text.empty()) return;
    const std::vector<std::string_view> pieces = vb::SplitLines(text);
    if (lines.empty()) lines.reserve(pieces.size());  // a whole text split at once
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        // An unterminated last line is continued: "ab" followed by "c\r\nd" becomes "abc" and "d".
        if (k == 0 && !finalLineEnd && !lines.empty())
            lines.back().append(pieces[k]);
        else
            lines.emplace_back(pieces[k]);
    }
    const char last = text.back();
    finalLineEnd = last == '\r' || last == '\n';
    trailingCR = last == '\r';
}

void MemFile::toLines() {
    lines_.clear();
    // Stays true for empty text, because splitInto() returns before setting it.
    finalLineEnd_ = true;
    trailingCR_ = false;
    splitInto(lines_, finalLineEnd_, trailingCR_, bytes_);
    linesMode_ = true;
    bytesStale_ = false;  // bytes_ still holds the same text until the lines change
}

void MemFile::appendBytes(std::string_view bytes) {
    setDirty(true);
    if (linesMode_) {
        splitInto(lines_, finalLineEnd_, trailingCR_, bytes);
        // Bytes that still match get the same text, which spares a later join; stale ones are
        // rebuilt anyway.
        if (!bytesStale_) bytes_.append(bytes);
        return;
    }
    bytes_.append(bytes);
}

const std::vector<std::string>& MemFile::lines() {
    if (!linesMode_) toLines();
    return lines_;
}

std::vector<std::string>& MemFile::editLines() {
    if (!linesMode_) toLines();
    // Set before the caller has changed anything. A later bytes() call clears it, so fetch the
    // vector anew for edits after that.
    bytesStale_ = true;
    trailingCR_ = false;
    setDirty(true);
    return lines_;
}

bool MemFile::endsWithLineEnd() {
    if (!linesMode_) toLines();
    return finalLineEnd_ || lines_.empty();
}

void MemFile::setEndsWithLineEnd(bool v) {
    if (!linesMode_) toLines();
    if (finalLineEnd_ != v) {
        finalLineEnd_ = v;
        bytesStale_ = true;
        setDirty(true);
    }
}

}  // namespace platform::fs
