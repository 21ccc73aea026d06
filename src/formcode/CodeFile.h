// CodeFile: the edits the form code generator makes to the form file being generated.
//
// While a replay edits the file, CodeFile holds its lines with an index of the procedure headers
// by name, so finding a handler, renaming it and inserting lines into it cost time in proportion
// to the procedure, not to the file: the replay of a form is linear in the form's size. CodeFile
// works on the form's text that the run hands to the replay (a MemFile outside the file cache):
// it reads the text once and holds the lines after its designer part (the designer part stays
// one text, which only the designer edits below change). Every writer of a replay, a nested
// replay's too, edits the lines through the one CodeFile; the text gets them back by sync() at
// the replay's end (an edit after that reads the text again).
//
// A form's code block runs from its line "'PORTA Form Code for " & name to its line "'PORTA End
// Form Code for " & name (or to the next block's opening line, or to the end of the file when the
// closing line is missing). Handlers appended here lie outside every block, so renames inside one
// form's block never touch another form's code nor the generated handlers.
//
// Procedures are found by name (the header's name, without regard to case), whatever their
// modifiers and parameter list. A procedure of the host is one that lies in no other form's block.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/fs/MemFile.h"

namespace formcode {

inline constexpr std::string_view kBlockOpening = "'PORTA Form Code for ";
inline constexpr std::string_view kBlockClosing = "'PORTA End Form Code for ";

class CodeFile {
public:
    // A procedure's header line as the index knows it: it stays valid while CodeFile holds the
    // lines, whatever is inserted above it.
    struct Line {
        std::size_t id = 0;
        bool operator==(const Line&) const = default;
    };

    // text: the form's text; path: the form file it becomes (for messages).
    CodeFile(platform::fs::MemFile& text, std::string path) : text_(text), path_(std::move(path)) {}
    ~CodeFile() { sync(); }
    CodeFile(const CodeFile&) = delete;
    CodeFile& operator=(const CodeFile&) = delete;

    const std::string& path() const { return path_; }

    // Hands the lines back to the text (at the end of a replay).
    void sync();

    class Scope;

    // Calls visit with each line of the file, in order, the designer part's first.
    void forEachLine(const std::function<void(std::string_view)>& visit);
    // The first line equal to oldLine (as findLine compares) becomes newLine (which may hold
    // CR LF). False when there is no such line.
    bool changeLine(std::string_view oldLine, std::string_view newLine);
    // Lends the designer part to edit, as a text of its own (the whole file when it has no
    // designer part told apart), and takes it back: the code's lines stay held meanwhile.
    void editDesigner(const std::function<void(platform::fs::MemFile&)>& edit);

    // Whether the designer part holds the "Begin" line `begin` (blanks around it and letter case
    // do not count); without a designer part told apart, whether any line is that line. The
    // designer's Begin lines are indexed once, not read for each question.
    bool holdsDesignerLine(std::string_view begin);

    // Whether the designer part writes the control `name` as a control array (a block of that
    // name with an Index line of its own); nullopt when it holds no control of that name.
    std::optional<bool> designerArray(std::string_view control);
    // The class the designer part writes the control `name` as ("VB.TextBox"), and whether its
    // block binds it to a field (a DataField line); nullopt when it holds no control of that name.
    struct DesignerControl {
        std::string vbClass;
        bool bound = false;
    };
    std::optional<DesignerControl> designerControl(std::string_view control);

    // The 1-based number of the first line equal to text (blanks around it and letter case do
    // not count), 0 when none. Reads the whole file: for rare questions only.
    int findLine(std::string_view text);
    // The 1-based number of a line.
    int lineNumber(Line line);
    // Appends the lines (each may hold CR LF), outside every block.
    bool append(const std::vector<std::string>& lines);
    // Appends a code module's text (its blocks and procedures indexed as they stand), after the
    // text's Option Explicit lines are taken out when dropOptionExplicit (code that declares
    // nothing compiles only without them).
    void appendCode(std::string_view code, bool dropOptionExplicit);

    // The header of procedure `name`: the first anywhere; the first in blockForm's block; the
    // first outside the blocks of forms other than hostForm.
    std::optional<Line> findProcedure(std::string_view name);
    std::optional<Line> findProcedureInBlock(std::string_view blockForm, std::string_view name);
    std::optional<Line> findHostProcedure(std::string_view hostForm, std::string_view name);
    // Inserts text (lines joined by CR LF) right under the header, or where the procedure's
    // run ends: before its first Exit statement (before the block holding it, when it stands in
    // one) and the labels right above it (an error handler's "Resume Exit_Handler" target), else
    // before its End line.
    void insertIntoProcedure(Line header, std::string_view text, bool atTop);
    // Adds a statement the form runs on every move of a data control to another record: into
    // the Sub `handlerName` (the first anywhere), right under its error line, unless its body
    // already holds it; a missing handler is appended first as `headerLine`, the error line and
    // "End Sub". An empty statement only makes sure the handler exists.
    void addHandlerStatement(std::string_view handlerName, std::string_view headerLine,
                             std::string_view onErrorLine, std::string_view statement);

    // The record handlers of the form's data controls (their MoveComplete with ADO, their
    // Reposition with DAO) read the current record. Each data control whose handler is written
    // is noted here with the statements that stand in for those reads when there is no current
    // record; guardRecordHandlers, once every handler is complete, makes each handler leave
    // before the reads on a failed move (ADO) and at BOF or EOF (after the noted statements).
    // withEntries: the handler holds the data control's own entries (bound values, linked
    // subforms), which run under the handler's error line wherever it was first written.
    void noteRecordHandler(std::string_view dataControl, bool withEntries);
    void addNoRecordStatement(std::string_view dataControl, std::string_view statement);
    void guardRecordHandlers(bool ado);

    // Renames every procedure `oldName` of blockForm's block to `newName`, keeping its modifiers
    // and parameter list; with newParams the parameter list becomes that text ("(...)"). True
    // when one was renamed.
    bool renameInBlock(std::string_view blockForm, std::string_view oldName, std::string_view newName,
                       std::optional<std::string_view> newParams = std::nullopt);

    // Gives a procedure of another form's block whose name a procedure outside that block already
    // has (an inlined subform's leftover event procedure of a control it does not hold, say) the
    // name prefix(its form) & "_" & name. Returns the renamed ones: form, old name, new name.
    struct Rename {
        std::string form, oldName, newName;
    };
    std::vector<Rename> renameClashes(std::string_view hostForm,
                                      const std::function<std::string(const std::string&)>& prefix);
    // Every procedure renameInBlock renamed, in the order of the renames.
    const std::vector<Rename>& renamedProcedures() const { return renamed_; }

    // Replaces every `from` in the file's lines by `to` (from holds no line end).
    void replaceAll(std::string_view from, std::string_view to);

    // The name of the procedure a header line opens ("" when the line opens none).
    static std::string procedureName(std::string_view line);

private:
    std::vector<Rename> renamed_;
    // The index of the line before which lines added at the end of the procedure of `header` go
    // (see insertIntoProcedure).
    std::size_t endOfRun(Line header);

    struct Header {
        Line line;
        long order = 0;     // position among the headers, in file order
        std::string block;  // the form whose block holds it; "" outside every block
    };
    bool load();
    // Indexes every held line again, as a load does.
    void reindex();
    // Tells a designer part apart at the start of the held lines (moving it into designer_);
    // false when they start with none followed by a line.
    bool splitDesigner();
    // Indexes the line at `pos` when it opens a procedure.
    void index(std::size_t pos, const std::string& block);
    // Indexes the line at `pos` as the file's next line: a procedure it opens, or the block it
    // opens or closes (openBlock_).
    void indexInOrder(std::size_t pos);
    // Removes the line at `pos` (which opens no procedure), moving the headers after it up.
    void eraseLine(std::size_t pos);
    std::vector<Header>* headers(std::string_view name);
    std::size_t at(Line line) const { return headerAt_[line.id]; }
    // Inserts lines before the line at `pos`, moving the headers from there on down.
    void insertLines(std::size_t pos, std::vector<std::string> lines);

    platform::fs::MemFile& text_;
    std::string path_;
    bool loaded_ = false;
    std::string designer_;               // a form file's designer part, as its text (see load())
    std::size_t designerLines_ = 0;      // its number of lines
    std::vector<std::string> lines_;     // the lines after it
    std::string openBlock_;              // the block the last line lies in ("" outside every block)
    std::vector<std::size_t> headerAt_;  // header id -> its index in lines_ (ids in file order)
    std::unordered_map<std::string, std::vector<Header>> procs_;  // folded name -> headers in file order
    // The handlers addHandlerStatement has filled: their header and the folded lines of their
    // body, so a statement already there is found without reading the body again.
    struct HandlerBody {
        Line header;
        std::unordered_set<std::string> lines;
    };
    std::unordered_map<std::string, HandlerBody> handlerBodies_;  // folded name -> body
    struct RecordHandler {
        std::string dataControl;
        std::vector<std::string> noRecord;  // in the order given
        bool entries = false;
    };
    std::vector<RecordHandler> recordHandlers_;  // in the order first noted
    RecordHandler& recordHandler(std::string_view dataControl);
    // Whether the designer part holds a control of that name.
    bool designerHolds(std::string_view control);
    // The folded Begin lines of the designer part and the names they end in, read from the
    // designer part when first asked for after it changed.
    void indexDesigner();
    bool designerIndexed_ = false;
    std::unordered_set<std::string> designerBegins_;
    std::unordered_set<std::string> designerNames_;
    std::unordered_set<std::string> designerArrays_;                // the names of those written as arrays
    std::unordered_map<std::string, std::string> designerClasses_;  // by name, the first block's class
    std::unordered_set<std::string> designerBound_;                 // the names of those with a DataField
};

// The record handlers noted and the procedures renamed belong to one replay. A nested replay (a
// continuous subform's hint file, replayed on its host's lines) opens a Scope of its own on the
// host's CodeFile: it starts with none noted and none renamed, and gives the host's back when it
// closes. The handlers' bodies are read again on either side, as after a load.
class CodeFile::Scope {
public:
    explicit Scope(CodeFile& file)
        : file_(file),
          recordHandlers_(std::exchange(file.recordHandlers_, {})),
          renamed_(std::exchange(file.renamed_, {})) {
        file_.handlerBodies_.clear();
    }
    ~Scope() {
        file_.recordHandlers_ = std::move(recordHandlers_);
        file_.renamed_ = std::move(renamed_);
        file_.handlerBodies_.clear();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    CodeFile& file_;
    std::vector<RecordHandler> recordHandlers_;
    std::vector<Rename> renamed_;
};

}  // namespace formcode
