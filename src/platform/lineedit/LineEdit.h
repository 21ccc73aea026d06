// The line-editing library: in-place edits of generated VB source files, working on the file
// cache of platform/fs (so every edit sees what was just appended, and no edit rewrites the file
// on disk). The first argument of every operation is the file's Windows path, as a rule
// the form file; the edits a form's text takes on its way through the run also work on the text
// itself (a MemFile the run holds, outside the cache). Lines are matched whole and exactly, apart from
// leading and trailing blanks and tabs (generated code is written flush left and re-indented only at the
// end).
//
// Each operation costs time in proportion to the file, whatever number of edits came before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/FileSystem.h"
#include "vb/Result.h"

namespace platform::lineedit {

// Re-indents a .frm/.ctl/.dsr/.bas/.cls/.pag file: the designer part by its Begin/End and
// BeginProperty/EndProperty nesting (three blanks a level, as VB6 saves it), the code part by its
// blocks (Sub/Function/Property, block If, Select Case, With, For, Do, While, Type, Enum; four
// blanks a level, continuation lines one level deeper). Idempotent. Leaves the file unchanged
// when it cannot be read.
vb::Status SilentIndent(fs::FileSystem& fs, std::string_view path);
// The same on a file's text: the re-indented text, its lines ending in CR LF (the last one only
// when the text's last line has a line end), with its lines as vb::SplitLines splits it: each line
// views `text`, so the holder is filled in place and not moved or copied while the lines are read.
struct IndentedText {
    std::string text;
    std::vector<std::string_view> lines;
};
void SilentIndentText(std::string_view text, IndentedText& out);

// Where 0: NewLine becomes the line right after AnchorLine (so of several lines inserted under one
// anchor the last stands first). Where 1: NewLine becomes the last line of the block AnchorLine
// opens, right before its "End Sub"/"End Function"/"End Property" (successive insertions keep
// their order); when AnchorLine opens no procedure, this acts as Where 0. NewLine may be empty or
// hold several lines joined by CR LF. The first line equal to AnchorLine is the anchor; when
// there is none nothing changes.
vb::Status InsertLine(fs::FileSystem& fs, std::string_view path, std::string_view anchorLine,
                      std::string_view newLine, long where);

// The 1-based number of the first line equal to LineText, 0 when there is none (or the file
// cannot be read). Flag is unused (callers pass 0).
int IsDuplicateLine(fs::FileSystem& fs, std::string_view path, std::string_view lineText, long flag = 0);

// Replaces the first line equal to OldLine by NewLine (which may hold CR LF). Nothing when absent.
vb::Status ChangeLine2(fs::FileSystem& fs, std::string_view path, std::string_view oldLine,
                       std::string_view newLine);
// The same on a text held outside the cache (a form's text on its way through the run).
void ChangeLine2(fs::MemFile& text, std::string_view oldLine, std::string_view newLine);

// Changes the first line that holds Text: a procedure header "Sub X_AfterUpdate()" is made
// Private and given the list box's signature "Private Sub X_AfterUpdate()" becomes
// "Private Sub X_Click()"; see the implementation for the exact rule. Nothing when absent.
vb::Status ChangeLine(fs::FileSystem& fs, std::string_view path, std::string_view text, long flag = 0);

// Makes the label whose designer block opens with BeginLine ("Begin VB.Label lblName") element
// Index of the control array ArrayName: its "Begin" line takes the array's name and an
// "Index = " line is added as the block's first property. Returns 1 when it folded the label,
// else 0.
long AddToCtlArray(fs::FileSystem& fs, std::string_view path, std::string_view arrayName,
                   std::string_view beginLine, std::string_view index);
long AddToCtlArray(fs::MemFile& text, std::string_view arrayName, std::string_view beginLine,
                   std::string_view index);

// Adds one statement that the form must run for its data control (DAO: AddDataCtlEntry; ADO:
// AddDataCtlEntry2). See DataCtlEntry.cpp for where the statement goes.
vb::Status AddDataCtlEntry(fs::FileSystem& fs, std::string_view path, std::string_view dataControlName,
                           std::string_view codeLine);
vb::Status AddDataCtlEntry2(fs::FileSystem& fs, std::string_view path, std::string_view dataControlName,
                            std::string_view codeLine);

// The handler those statements go into: the data control's event (DAO: "Reposition"; ADO:
// "MoveComplete"), its parameter list, and the first line of its body.
struct DataCtlHandler {
    std::string_view event;
    std::string_view params;
    std::string_view onErrorLine;
};
DataCtlHandler DataCtlEntryHandler(bool ado);

}  // namespace platform::lineedit
