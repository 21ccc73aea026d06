// The translation loop's state and the interface of its rule groups.
//
// The driver reads a code text line by line and hands every code line to an ordered list of
// rule stages (a RulePipeline). A stage sees the current line and the loop state through a
// LineStep; it may rewrite the line, write extra lines before it, mark it as not translated
// (marking A) or as translated with doubt (marking B), and may end the step. Stages are added
// to the pipeline, never to the driver.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "translate/TranslationContext.h"
#include "translate/TranslationTypes.h"

namespace translate {

// The application's database as the support module declares it, for code where a local db
// stands for another database.
inline constexpr std::string_view kSharedDb = "PortaConversionCode.db";

// The marker that begins every line the translator comments out or annotates.
inline constexpr std::string_view kMarker = "'PORTA ";

// State of one translation (one call of the driver).
// An inlined subform that follows its link to the host's record: its data control, the statement
// the host's record moves set as its record source (the rows of its current base source, which
// its Tag holds once code set one, linked to the host's record), the statement while the host has
// no record, and the host's data control.
struct LinkedSubform {
    std::string DataControl;
    std::string Statement;
    std::string NoRecordStatement;
    std::string HostData;
};

struct TranslationState {
    CodeKind Kind = CodeKind::Module;
    std::string BaseName;           // module name of the report and statistics rows
    std::string CodeFormName;       // VB name of the form whose code is being translated
    std::string CodeBlockForm;      // its Access name, as its code block's marker gives it
    std::string CurrentRoutine;     // header text of the procedure being translated
    std::string EventFunctionName;  // event procedure turned into a Function, else empty
    int LayoutBeginCount = 0;
    int LayoutEndCount = 0;
    long TotalLines = 0;
    long CodeLines = -2;
    // A standard module's line as Access numbers it (the module's first line after its
    // Attribute lines is 1): the line of every report row of a module.
    long AccessLine = 0;
    // The Access code of the inlined subforms whose lines were reported, by Access form name.
    std::map<std::string, std::vector<std::string>> InlinedFormCode;
    long CommentLines = 0;
    long BlankLines = 0;
    long SubCount = 0;
    long ProcCount = 0;
    long LinesNotTranslated = 0;
    long LinesPotentiallyConverted = 0;
    // The statement being translated is dropped: the procedure is left after it.
    bool LeaveAfterStatement = false;
    // Closing additions: a Form_Load (report: DataReport_Open) and a Form_Activate were seen.
    bool FormLoadSeen = false;
    bool FormActivateSeen = false;
    // The report's event procedures that received their macro calls (ReportEventCalls).
    std::vector<std::string> ReportEventProceduresSeen;
    // The current procedure already declares the counter of a repeated macro call.
    bool RunMacroCounterDeclared = false;
    // The line lies inside a Type ... End Type block.
    bool InTypeBlock = false;
    // The controls of the form's layout, as "Begin <class> <name>" lines give them.
    struct LayoutControl {
        std::string name;
        std::string vbClass;
        bool indexed = false;  // an element of a control array (its block has an Index line)
    };
    std::vector<LayoutControl> LayoutControls;
    // Names the text itself declares (procedures, properties, module-level variables and
    // constants), and the fill statement of each list the form fills by code (Call AddItems...).
    std::vector<std::string> ModuleNames;
    std::vector<std::pair<std::string, std::string>> FillStatements;  // list name, statement
    // The controls whose RowSource the code assigns (a list then keeps the row source it was
    // last given, for its Requery).
    std::vector<std::string> RowSourcesSetInCode;
    // The data controls of inlined subforms that follow their link to the host's record.
    std::vector<LinkedSubform> LinkedDataControls;
    // The application's database db: in the current procedure db is a variable of its own that
    // stays (it is set to another database, it is a parameter, or its declaration stays), so the
    // application's database is the support module's (in the declarations: some procedure of the
    // text sets db to another database, so its declaration stays); a "Set db = <current
    // database>" was blanked, or set to the support module's, in the current procedure.
    bool DbOpensOther = false;
    bool AnyDbOpensOther = false;  // some procedure of the text sets db to another database
    bool CurrentDbBlanked = false;
    bool DbIsParameter = false;  // db is a parameter of the current procedure
    // Variables the current procedure set to the application's database (other than db).
    std::vector<std::string> SharedDbAliases;
    // The current procedure's assignments of plain variables ("name = value"), in order: the
    // value's code, the input line (0-based) and the blocks around it (one number per block or
    // branch, outermost first); and the blocks around its DoCmd statements and finds, by their
    // last line.
    struct Assignment {
        std::string name;
        std::string value;
        long line = 0;
        std::vector<int> blocks;
    };
    std::vector<Assignment> Assignments;
    std::vector<std::pair<long, std::vector<int>>> DoCmdBlocks;
    long InputLine = 0;  // the input line (0-based) the current statement ends on
    // The current procedure has a Cancel parameter, or declares a local Cancel.
    bool CancelDeclared = false;
    // How the current procedure is left: its exit label (a label named Exit...), when it has
    // one, and whether it is a function (its own header, or an event procedure made one).
    std::string ExitLabel;
    bool InFunction = false;
    bool InProperty = false;
    // An On Error statement other than On Error GoTo 0 stands earlier in the current procedure:
    // an error raised now goes to its handler (or, with Resume Next, to the next statement).
    bool ErrorHandlerActive = false;
    // Variables of the current procedure set from the form's recordset clone: they hold the
    // data control's (ADO) recordset.
    std::vector<std::string> AdoRecordsets;
    // The current procedure uses Me.RecordsetClone itself (not only to set a variable): its uses
    // share one clone, kept in a local variable from the procedure's start.
    bool UsesFormClone = false;
    // Variables of the current procedure assigned a string literal ("stDocName = "frmList""):
    // the text, known while every assignment of the variable so far gave that same literal.
    struct LocalText {
        std::string name;
        std::string literal;  // with its quotes
        bool known = true;
    };
    std::vector<LocalText> LocalTexts;
    // The subform controls (as Me.X names them) whose form's recordset clone the current
    // procedure uses itself: each one's uses share a clone of its own in the same way.
    std::vector<std::string> SubformClones;
    // The keyword screen's verdict on the last line it read: the member rules and the screen
    // read the same line one after the other.
    struct ScreenedLine {
        bool valid = false;
        std::string line;
        int reason = 0;
        bool isAttribute = false;
    };
    ScreenedLine LastScreened;
};

class LineStep;

// One rule group of the translation loop.
class RuleStage {
public:
    virtual ~RuleStage() = default;
    virtual std::string_view name() const = 0;
    // Whether the stage acts on texts of this kind at all.
    virtual bool appliesTo(CodeKind) const { return true; }
    // A code line (not a comment, blank or procedure header). Return false to end the step.
    virtual bool onCodeLine(LineStep&) { return true; }
    // A Sub or Function header line, after the driver counted it and set CurrentRoutine.
    virtual void onHeader(LineStep&, bool /*isSub*/) {}
    // Called after every written line of the code part (the line as written).
    virtual void afterWrite(LineStep&, std::string_view /*written*/) {}
    // Called once at the end of the input, before the statistics row.
    virtual void atEnd(LineStep&) {}
};

// A pass over the finished text of one file (after the loop and its statistics).
class FilePass {
public:
    virtual ~FilePass() = default;
    virtual std::string_view name() const = 0;
    virtual std::string run(std::string text, CodeKind kind, TranslationContext& ctx) = 0;
};

// The ordered rule groups of one translation and the passes over its finished text.
struct RulePipeline {
    std::vector<std::unique_ptr<RuleStage>> stages;
    std::vector<std::unique_ptr<FilePass>> filePasses;
};

// What a stage sees of the current step.
class LineStep {
public:
    LineStep(TranslationState& st, TranslationContext& ctx, std::string& line,
             std::vector<std::string>& before)
        : st_(st), ctx_(ctx), line_(line), before_(before) {}

    std::string& line() { return line_; }
    TranslationState& state() { return st_; }
    TranslationContext& context() { return ctx_; }
    const TranslationOptions& options() const { return ctx_.options; }

    // Writes a line to the output ahead of the current one (or, at the end, after the last).
    void writeBefore(std::string text) { before_.push_back(std::move(text)); }

    // Marking A: the line becomes a comment; logged with an empty translation.
    void markNotTranslated(int reasonId);
    // Marking B: translation, a tab, the marker and the line. The logged translation is
    // `logged` when given. `count` false leaves LinesPotentiallyConverted unchanged.
    void markDoubtful(int reasonId, const std::string& translation, std::optional<std::string> logged = {},
                      bool count = true);
    // Marking A for a statement whose effect is lost (what it writes or reads is not in the
    // project): the procedure is left after it, and the run names it as a dropped write.
    void dropStatement(const std::string& why);
    // A report row for the current line without changing it.
    void report(int reasonId, const std::string& translatedLine);
    bool markedNotTranslated() const { return markedA_; }
    int markedReason() const { return reasonA_; }

private:
    TranslationState& st_;
    TranslationContext& ctx_;
    std::string& line_;
    std::vector<std::string>& before_;
    bool markedA_ = false;
    int reasonA_ = 0;
};

}  // namespace translate
