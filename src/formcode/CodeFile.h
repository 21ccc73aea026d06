// CodeFile: the edits the form code generator makes to the form file being generated, on the
// file cache's lines (each edit sees every handler appended before it).
//
// Lines are compared as the line-editing library compares them: blanks and tabs around a line
// and letter case do not count. A form's code block runs from its line "'PORTA Form Code for " &
// name to its line "'PORTA End Form Code for " & name (or to the next block's opening line, or to
// the end of the file when the closing line is missing). Handlers appended after a block are
// outside it, so renames inside one form's block never touch another form's code nor the
// generated handlers.
//
// Procedures are found by name: the header's name, whatever its modifiers and parameter list.
// A procedure of the host is one that lies in no other form's block.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/FileSystem.h"

namespace formcode {

inline constexpr std::string_view kBlockOpening = "'PORTA Form Code for ";
inline constexpr std::string_view kBlockClosing = "'PORTA End Form Code for ";

class CodeFile {
public:
    CodeFile(platform::fs::FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    bool exists();

    // The 1-based number of the first line equal to text, 0 when none.
    int findLine(std::string_view text);
    // Appends the lines (each may hold CR LF) in one write. False when the write failed.
    bool append(const std::vector<std::string>& lines);
    // Inserts text (which may hold CR LF) after the first line equal to anchor (where 0), or as
    // the last line of the procedure that line opens (where 1). False when the anchor is missing.
    bool insertLine(std::string_view anchor, std::string_view text, int where);

    // The 0-based line of the header of procedure `name` (without regard to case): inside the
    // block of blockForm, or, with hostForm, anywhere outside the blocks of other forms.
    std::optional<std::size_t> findProcedureInBlock(std::string_view blockForm, std::string_view name);
    std::optional<std::size_t> findHostProcedure(std::string_view hostForm, std::string_view name);
    // The 0-based line of the first procedure of that name anywhere.
    std::optional<std::size_t> findProcedure(std::string_view name);
    // Inserts text as the last lines of the procedure whose header is line `header` (0-based), or
    // right under its header (top).
    void insertIntoProcedure(std::size_t header, std::string_view text, bool atTop);
    // Renames the procedure `oldName` inside blockForm's block to `newName`, keeping its
    // modifiers and parameter list; with newParams the parameter list becomes that text ("(...)").
    // Every header of that name in the block is renamed. True when one was renamed.
    bool renameInBlock(std::string_view blockForm, std::string_view oldName, std::string_view newName,
                       std::optional<std::string_view> newParams = std::nullopt);
    // Replaces, inside blockForm's block, every line equal to oldLine by newLine.
    void replaceInBlock(std::string_view blockForm, std::string_view oldLine, std::string_view newLine);

    // The name of the procedure a header line opens ("" when the line opens none).
    static std::string procedureName(std::string_view line);

private:
    struct Block {
        std::string form;
        std::size_t begin = 0;  // the opening line
        std::size_t end = 0;    // one past the last line of the block
    };
    std::vector<std::string>* lines();
    std::vector<Block> blocks(const std::vector<std::string>& lines) const;

    platform::fs::FileSystem& files_;
    std::string path_;
};

}  // namespace formcode
