// MemFile: one file's contents held in memory by the file cache.
//
// A file is seen either as bytes (whole-file reads, binary Put/Get) or as lines (line edits,
// Line Input, text appends); it switches between the two on demand, which costs time in proportion
// to the file. Appending text keeps the line view, so alternating appends and line edits never
// convert. Lines end in CR LF, LF or CR when read; joined they end in CR LF, as VB writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

class MemFile {
public:
    MemFile() = default;
    explicit MemFile(std::string bytes) : bytes_(std::move(bytes)) {}

    // ---- byte view ----
    const std::string& bytes();
    std::int64_t size() const;
    void assign(std::string_view bytes);
    // The same, taking the text over instead of copying it.
    void assign(std::string&& bytes);
    void appendBytes(std::string_view bytes);

    // ---- line view ----
    // The lines without their line ends. A file that ends in a line end has no empty last line.
    const std::vector<std::string>& lines();
    // True when the file holds its line view: lines() then costs nothing.
    bool holdsLines() const { return linesMode_; }
    // For editing in place: the caller changes the vector; the file is marked changed.
    std::vector<std::string>& editLines();
    // True when the last line has a line end (or the file is empty).
    bool endsWithLineEnd();
    void setEndsWithLineEnd(bool v);

    // ---- flush state ----
    bool dirty() const { return dirty_; }
    void setDirty(bool d) {
        if (d && !dirty_ && changed_) changed_->push_back(key_);
        dirty_ = d;
    }
    // The file cache's list of the files changed since they were last written: the file adds
    // `key` to it whenever it turns from unchanged to changed.
    void reportChangesTo(std::vector<std::string>* changed, std::string key) {
        changed_ = changed;
        key_ = std::move(key);
    }

private:
    void toLines();
    void toBytes();

    // Exactly one of the two views is authoritative; the other is rebuilt on demand.
    bool linesMode_ = false;
    std::string bytes_;
    std::vector<std::string> lines_;
    bool finalLineEnd_ = true;  // line view: the last line is terminated
    bool trailingCR_ = false;   // line view: the last terminator was a lone CR (a LF may follow)
    bool bytesStale_ = false;   // line view: bytes_ does not match lines_
    bool dirty_ = false;
    std::vector<std::string>* changed_ = nullptr;
    std::string key_;
};

}  // namespace platform::fs
