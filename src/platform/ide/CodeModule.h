// The code module of a VB6 component: the code lines below the file's header and attributes,
// with the line operations of VB6's extensibility interface. Line numbers are 1-based.
#pragma once

#include <string>
#include <vector>

#include "vb/Result.h"

namespace platform::ide {

// Number of declaration lines of a module's code: the lines before the first procedure, less
// the blank and comment lines right above it (those belong to the procedure, as in VB6).
int countDeclarationLines(const std::vector<std::string>& lines);

// True when the (untrimmed) line opens a Sub, Function or Property procedure.
bool isProcedureHeader(const std::string& line);

// Splits text at CR LF, CR or LF; a final line break does not add an empty line.
std::vector<std::string> splitCodeLines(const std::string& text);

class CodeModule {
public:
    CodeModule() = default;
    explicit CodeModule(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    int CountOfLines() const { return static_cast<int>(lines_.size()); }
    int CountOfDeclarationLines() const { return countDeclarationLines(lines_); }

    // Count lines from start, joined with CR LF; fails (error 9) outside the module.
    vb::Result<std::string> Lines(int start, int count) const;

    // Inserts code (one or more lines) before line `line`; line CountOfLines()+1 appends.
    vb::Status InsertLines(int line, const std::string& code);
    vb::Status DeleteLines(int start, int count = 1);
    vb::Status ReplaceLine(int line, const std::string& code);
    // Adds code in front of the first procedure (at the end when there is none).
    void AddFromString(const std::string& code);

    const std::vector<std::string>& lines() const { return lines_; }
    void setLines(std::vector<std::string> lines) {
        lines_ = std::move(lines);
        modified_ = true;
    }
    bool modified() const { return modified_; }
    void clearModified() { modified_ = false; }

private:
    std::vector<std::string> lines_;
    bool modified_ = false;
};

}  // namespace platform::ide
