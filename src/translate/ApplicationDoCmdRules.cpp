#include "translate/ApplicationDoCmdRules.h"

#include <cctype>
#include <initializer_list>
#include <utility>

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/ActionQueryRules.h"
#include "translate/ActiveFormRules.h"
#include "translate/ClosingAdditions.h"
#include "translate/EventHeaderRules.h"
#include "translate/FindCriteria.h"
#include "translate/FormObjectRules.h"
#include "translate/FormReferenceRules.h"
#include "translate/InlinedFormRules.h"
#include "translate/LineText.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "translate/Vb6SyntaxRules.h"

namespace translate {

using namespace text;

namespace {

// The line from its n-th character (1-based) to its end; empty past the end.
std::string Args(const std::string& line, std::size_t n) {
    return n - 1 < line.size() ? line.substr(n - 1) : std::string();
}

// Characters from the `from`-th (1-based) up to, not including, position `to` (0-based).
std::string Cut(const std::string& line, std::size_t from, std::size_t to) {
    if (from - 1 >= line.size() || to <= from - 1) return {};
    return line.substr(from - 1, std::min(to, line.size()) - (from - 1));
}

bool Is(const std::string& line, std::string_view text) {
    return EqualsNoCase(line, text);
}
bool Starts(const std::string& line, std::string_view text) {
    return StartsWithNoCase(line, text);
}

// A field that is neither empty nor an empty string literal.
bool Counts(std::string_view field) {
    const std::string_view t = TrimBlanks(field);
    return !t.empty() && t != "\"\"";
}

std::string WithoutEnds(std::string_view s) {
    s = TrimBlanks(s);
    return s.size() >= 2 ? std::string(s.substr(1, s.size() - 2)) : std::string();
}

std::string Field(const std::string& line, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 1; i < index; ++i) {
        const std::size_t comma = line.find(',', start);
        if (comma == npos) return {};
        start = comma + 1;
    }
    const std::size_t end = line.find(',', start);
    return line.substr(start, end == npos ? npos : end - start);
}

// The form an OpenForm or Close argument names: a quoted or bracketed name, or an expression
// that holds the name at run time (a variable, Me.cboForm, "frm" & x), looked up by name then.
std::string FormExpression(std::string_view argument, const engine::FormNames& forms) {
    const std::string_view a = TrimBlanks(argument);
    const bool literal = a.size() >= 2 && ((a[0] == '"' && a.find('"', 1) == a.size() - 1) ||
                                           (a[0] == '[' && a.find(']') == a.size() - 1));
    if (literal || engine::LeadingIdentifier(a).value_or("").size() == a.size())
        return RewriteFormReference(a, forms, false);
    return "GetFormFromName(" + std::string(a) + ")";
}

bool IsDbClose(std::string_view line) {
    if (!ContainsNoCase(line, "db.Close")) return false;
    const std::string_view code = TrimBlanks(line.substr(0, CommentStart(line)));
    return EqualsNoCase(code, "db.Close") || EqualsNoCase(code, "Call db.Close");
}

// CurrentDb.Close (or CurrentDb().Close): the application's own database, whatever db stands for.
bool IsCurrentDbClose(std::string_view line) {
    if (!ContainsNoCase(line, "CurrentDb")) return false;
    std::string_view code = TrimBlanks(line.substr(0, CommentStart(line)));
    if (StartsWithNoCase(code, "Call ")) code = TrimBlanks(code.substr(5));
    return EqualsNoCase(code, "CurrentDb.Close") || EqualsNoCase(code, "CurrentDb().Close");
}

// The data control of the form whose code runs, when the form has one: its name and whether it
// is an ADO data control (else a DAO one).
// The name of the recordset's field a control source names: Orders.[Ship Date] is Ship Date.
std::string RecordsetFieldName(std::string_view source) {
    std::string_view name = TrimBlanks(source);
    const std::size_t close = name.size() > 2 && name.back() == ']' ? name.rfind('[') : npos;
    if (close != npos) return std::string(name.substr(close + 1, name.size() - close - 2));
    const std::size_t dot = name.rfind('.');
    if (dot != npos) name = name.substr(dot + 1);
    return std::string(name);
}

struct FormData {
    std::string name;
    bool ado = true;
    explicit operator bool() const { return !name.empty(); }
};
FormData OwnDataControl(const TranslationState& st) {
    if (st.Kind != CodeKind::Form || st.CodeFormName.empty()) return {};
    const std::string data = engine::DataControlNameOf(st.CodeFormName);
    if (st.LayoutControls.empty()) return {data, true};
    for (const auto& c : st.LayoutControls)
        if (EqualsNoCase(c.name, data)) return {data, !EqualsNoCase(c.vbClass, "VB.Data")};
    return {};
}

// Whether the form whose code runs may go on to a new record (an inlined subform's code: the
// subform's own setting).
bool AllowsAdditions(LineStep& step) {
    const auto& forms = step.context().form->LaidOutForms;
    const engine::LaidOutForm* f = FindLaidOutForm(forms, step.state().CodeBlockForm);
    if (!f && !forms.empty()) f = &forms.front();
    return !f || f->AllowsAdditions;
}

// Writes the lines of a translation ahead of the current line, which becomes the last of them.
void WriteLines(LineStep& step, const std::vector<std::string>& lines) {
    TranslationState& st = step.state();
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        step.writeBefore(lines[i]);
        ++st.TotalLines;
        ++st.CodeLines;
    }
    step.line() = lines.back();
}

// One DoCmd action: its text at the start of the line (the whole line when exact), the column
// (1-based) its arguments are read from, and the translation it gets.
struct DoCmdAction {
    std::string_view text;
    bool exact = false;
    std::size_t argumentColumn = 0;  // 0: the action reads no arguments
    void (*translate)(LineStep& step, const DoCmdAction& action) = nullptr;

    bool matches(const std::string& line) const { return exact ? Is(line, text) : Starts(line, text); }
    // The arguments: the line from the argument column to its end, or up to position `to`.
    std::string arguments(const std::string& line) const { return Args(line, argumentColumn); }
    std::string arguments(const std::string& line, std::size_t to) const {
        return Cut(line, argumentColumn, to);
    }
    // A first argument written as a string literal, without its quotes: from the character after
    // the opening quote (two past the argument column) up to position `to`.
    std::string quotedName(const std::string& line, std::size_t to) const {
        return Cut(line, argumentColumn + 2, to);
    }
};

// What an OpenForm statement says, by position or by name: the form as written (a local variable
// replaced by the literal the procedure assigns it), the view, the where condition (an empty text
// sets none), the data mode, the window mode and the open arguments.
struct OpenFormCall {
    std::string form;
    std::string view;
    std::string where;
    std::string dataMode;
    std::string window;
    std::string openArgs;
};

// The statement's arguments; none when it names no form or has no comma (a bare OpenForm name).
std::optional<OpenFormCall> ReadOpenFormCall(std::string line, const DoCmdAction& action,
                                             const std::vector<TranslationState::LocalText>& texts) {
    line = ReplaceNoCase(line, "FormName:=", "");
    if (TrimBlanks(SplitArguments(TrimBlanks(action.arguments(line)))[0]).empty()) return std::nullopt;
    if (line.find(',') == npos) return std::nullopt;
    const std::vector<std::string> args = SplitArguments(action.arguments(line));
    auto argument = [&](std::size_t index, std::string_view named) {
        if (std::size_t at = FindNoCase(line, named); at != npos)
            return std::string(
                TrimBlanks(SplitArguments(std::string_view(line).substr(at + named.size()))[0]));
        return args.size() > index ? std::string(TrimBlanks(args[index])) : std::string();
    };
    OpenFormCall call;
    call.form = std::string(TrimBlanks(args[0]));
    if (engine::LeadingIdentifier(call.form).value_or("").size() == call.form.size())
        if (std::string known = KnownLocalText(texts, call.form); !known.empty()) call.form = known;
    call.view = argument(1, "view:=");
    call.where = argument(3, "wherecondition:=");
    if (call.where == "\"\"") call.where.clear();
    call.dataMode = argument(4, "datamode:=");
    call.window = argument(5, "windowmode:=");
    call.openArgs = argument(6, "openargs:=");
    return call;
}

class ApplicationDoCmdStage : public RuleStage {
public:
    std::string_view name() const override { return "Application and DoCmd"; }

    void onHeader(LineStep& step, bool) override {
        step.state().RunMacroCounterDeclared = false;
        step.state().ErrorHandlerActive = false;
        recordSelected_ = false;
        focus_.clear();
        step.state().LocalTexts.clear();
    }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        NoteLocalText(line, step.state().LocalTexts);
        if (!applicationRules(step)) return true;
        // Whether the record the next command acts on was selected by the statement before.
        const bool selected = std::exchange(recordSelected_, false);
        noteFocus(line);
        if (Starts(line, "On Error ")) {
            std::string rest(TrimBlanks(std::string_view(line).substr(9, CommentStart(line) - 9)));
            step.state().ErrorHandlerActive = !EqualsNoCase(rest, "GoTo 0");
        } else if (Starts(line, "DoCmd.RunCommand ") || Starts(line, "DoCmd.DoMenuItem ")) {
            recordCommand(step, selected);
        } else if (Starts(line, "DoCmd.")) {
            doCmd(step);
        } else if (callsDoCmdLater(line)) {
            // DoCmd after another word (Call DoCmd.OpenForm ..., If x Then DoCmd.Close) has no
            // translation: it is commented out, so that it is logged and the file compiles.
            step.markNotTranslated(2);
        } else if (Starts(line, "Option Compare Database")) {
            // Access compares text without regard to case; without the line VB compares binary.
            line = "Option Compare Text" + line.substr(23);
        } else if (std::string name, right; SetsObject(line, name, right)) {
            return setObject(step, name, right);
        } else if (IsCurrentDbClose(line) || ClosesSharedDbAlias(line, step.state().SharedDbAliases) ||
                   (IsDbClose(line) && (step.state().CurrentDbBlanked || !step.state().AnyDbOpensOther))) {
            // db is the shared database here (set to the application's own, or to nothing else
            // in this code): the application must not close it.
            step.markNotTranslated(6);
        } else if (line.find(".REQUERY") != npos && engine::vba::CodeMask(line).find(".REQUERY") != npos) {
            requery(step);
        }
        return true;
    }

private:
    bool recordSelected_ = false;  // the statement before selected the current record
    std::string focus_;            // the control the procedure last gave the focus to

    // [Me.]X.SetFocus and DoCmd.GoToControl "X": the control a find then searches the field of.
    void noteFocus(const std::string& line) {
        if (Starts(line, "DoCmd.GotoControl ")) {
            // The name may stand in parentheses: DoCmd.GoToControl ("txtID").
            const std::string a(
                WithoutOuterParentheses(SplitArguments(std::string_view(line).substr(18))[0]));
            focus_ = a.size() >= 2 && a.front() == '"' && a.back() == '"' ? a.substr(1, a.size() - 2)
                                                                          : std::string();
            return;
        }
        if (!ContainsNoCase(line, ".SetFocus")) return;
        const std::string code(TrimBlanks(std::string_view(line).substr(0, CommentStart(line))));
        if (!EndsWithNoCase(code, ".SetFocus")) return;
        std::string control = code.substr(0, code.size() - 9);
        if (StartsWithNoCase(control, "Me.") || StartsWithNoCase(control, "Me!")) control = control.substr(3);
        if (engine::LeadingIdentifier(control).value_or("").size() == control.size()) focus_ = control;
    }

    // DoCmd.FindRecord: with the defaults (the whole field, any case, from the first record, in
    // the field of the control that has the focus) a search of the form's records from the first
    // row, on a clone so that the form stays on its record when nothing is found. A find that the
    // recordset's Find cannot express is commented out and the procedure left, as a move is.
    void findRecord(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        TranslationState& st = step.state();
        std::string arg[7];
        static constexpr std::string_view kNames[] = {
            "FindWhat", "Match", "MatchCase", "Search", "SearchAsFormatted", "OnlyCurrentField", "FindFirst"};
        std::size_t position = 0;
        for (const std::string& a : SplitArguments(action.arguments(line))) {
            std::string_view t = TrimBlanks(a);
            const std::size_t named = t.find(":=");
            if (named == npos) {
                if (position < 7) arg[position] = std::string(t);
                ++position;
                continue;
            }
            for (std::size_t i = 0; i < 7; ++i)
                if (EqualsNoCase(TrimBlanks(t.substr(0, named)), kNames[i]))
                    arg[i] = std::string(TrimBlanks(t.substr(named + 2)));
        }
        auto either = [](const std::string& a, std::initializer_list<std::string_view> values) {
            if (a.empty()) return true;
            for (std::string_view v : values)
                if (EqualsNoCase(a, v)) return true;
            return false;
        };
        const std::string& what = arg[0];
        const bool text = what.size() >= 2 && what.front() == '"' && what.back() == '"' &&
                          what.find('"', 1) == what.size() - 1;
        bool number = !what.empty();
        for (std::size_t i = 0; i < what.size(); ++i)
            number = number && (std::isdigit(static_cast<unsigned char>(what[i])) || what[i] == '.' ||
                                (i == 0 && what[i] == '-'));
        const bool date = what.size() >= 2 && what.front() == '#' && what.back() == '#';
        // Match: the whole field, its start or any part of it (text only).
        std::string op = " = ", before, after;
        if (EqualsNoCase(arg[1], "acStart") || arg[1] == "2") {
            op = " LIKE ", after = "*";
        } else if (EqualsNoCase(arg[1], "acAnywhere") || arg[1] == "0") {
            op = " LIKE ", before = "*", after = "*";
        } else if (!either(arg[1], {"acEntire", "1"})) {
            op.clear();
        }
        const FormData data = OwnDataControl(st);
        std::string field;
        if (const engine::LaidOutForm* f = [&]() -> const engine::LaidOutForm* {
                const auto& forms = step.context().form->LaidOutForms;
                const engine::LaidOutForm* own = FindLaidOutForm(forms, st.CodeBlockForm);
                return own ? own : forms.empty() ? nullptr : &forms.front();
            }())
            for (const auto& [boundField, control] : f->Bound)
                if (EqualsNoCase(control, focus_)) field = RecordsetFieldName(boundField);
        // A value known only at run time (a variable, an expression) is joined to the criterion
        // by the field's type.
        std::string joined;
        if (!text && !number && !date && !what.empty() && data && !field.empty() && !op.empty())
            joined = JoinedFindValue(step, what, field, op, before, after, data);
        const bool translatable =
            data && !field.empty() && !op.empty() && (text || number || date || !joined.empty()) &&
            (op == " = " || text || !joined.empty()) && either(arg[2], {"False", "0"}) &&
            either(arg[3], {"acSearchAll", "acDown", "1", "2"}) && either(arg[4], {"False", "0"}) &&
            either(arg[5], {"acCurrent", "-1"}) && either(arg[6], {"True", "-1"});
        if (!translatable) {
            // Logged as not translated, then left: the statements after it meant the found record.
            step.report(2, "");
            ++st.LinesNotTranslated;
            step.writeBefore(std::string(kMarker) + line);
            ++st.TotalLines;
            ++st.CodeLines;
            line = LeaveProcedureStatement(st);
            return;
        }
        std::string value = what;
        if (text) {
            std::string inner;
            for (char c : what.substr(1, what.size() - 2))
                inner += c == '\'' ? std::string("''") : std::string(1, c);
            value = "'" + before + inner + after + "'";
        }
        const std::string criterion = joined.empty() ? "\"[" + field + "]" + op + value + "\"" : joined;
        const std::string rs = data.name + ".Recordset";
        WriteLines(step,
                   {"With " + rs + ".Clone",
                    data.ado ? ".Find " + criterion + ", , adSearchForward, 1" : ".FindFirst " + criterion,
                    "If Not " + std::string(data.ado ? ".EOF" : ".NoMatch") + " Then " + rs +
                        ".Bookmark = .Bookmark",
                    "End With"});
    }

    // The criterion of a find whose value `what` is an expression: the field compared with the
    // value written as its type asks (text in quotes with its quotes doubled, a date between #,
    // a number as it is); empty when the field's type is unknown, the match asks for a part of a
    // field that holds no text, or the expression names what has no counterpart.
    // A field whose type is not known when converting (an export without table definitions) is
    // compared whole with the value written at run time by the type of the recordset's field.
    static std::string JoinedFindValue(LineStep& step, const std::string& what, const std::string& field,
                                       const std::string& op, const std::string& before,
                                       const std::string& after, const FormData& data) {
        TranslationContext& ctx = step.context();
        const std::optional<int> type =
            ctx.FindFieldType ? ctx.FindFieldType(field, step.state().CodeFormName) : std::nullopt;
        if (!type && (!data.ado || op != " = ")) return {};
        std::string left;
        const std::string value = RewriteFormObjectExpression(what, step.state(), ctx, &left);
        if (!left.empty() || value.empty() || value[0] == '\'') return {};
        const std::string head = "\"[" + field + "]" + op;
        if (!type) {
            ctx.SupportCodeFlags[engine::kPortaFindValue] = true;
            std::string name = "\"";
            for (char c : field) name += c == '"' ? std::string("\"\"") : std::string(1, c);
            return head + "\" & PortaFindValue(" + data.name + ".Recordset, " + name + "\", " + value + ")";
        }
        switch (*type) {
            case 10:  // text
            case 12:  // memo
                return head + "'" + before + "\" & Replace(" + value + ", \"'\", \"''\") & \"" + after +
                       "'\"";
            case 8:  // date
                if (op != " = ") return {};
                return head + "#\" & Format$(" + value + ", \"mm\\/dd\\/yyyy hh\\:nn\\:ss\") & \"#\"";
            case 1:   // Yes/No
            case 2:   // byte
            case 3:   // integer
            case 4:   // long
            case 16:  // big integer
                if (op != " = ") return {};
                return head + "\" & " + value;
            case 5:   // currency
            case 6:   // single
            case 7:   // double
            case 20:  // decimal
                // Str writes the decimal point whatever the user's settings.
                if (op != " = ") return {};
                return head + "\" & Str(" + value + ")";
            default:
                return {};
        }
    }

    // The record commands of the menus and of RunCommand: save, delete and select the current
    // record act on the form's data control; any other command has no translation.
    void recordCommand(LineStep& step, bool selected) {
        std::string& line = step.line();
        const std::size_t c = CommentStart(line);
        const std::string comment = c < line.size() ? " " + line.substr(c) : std::string();
        const std::string statement(TrimBlanks(std::string_view(line).substr(0, c)));
        const std::vector<std::string> args = SplitArguments(std::string_view(statement).substr(17));
        auto arg = [&](std::size_t i) {
            return i < args.size() ? std::string(TrimBlanks(args[i])) : std::string();
        };
        auto one = [](const std::string& a, std::string_view name, std::string_view number) {
            return EqualsNoCase(a, name) || a == number;
        };
        enum class Command { None, Save, Delete, Select, Refresh } command = Command::None;
        if (Starts(statement, "DoCmd.RunCommand ")) {
            const std::string a = arg(0);
            if (one(a, "acCmdSaveRecord", "97"))
                command = Command::Save;
            else if (one(a, "acCmdDeleteRecord", "223"))
                command = Command::Delete;
            else if (one(a, "acCmdSelectRecord", "109"))
                command = Command::Select;
            else if (one(a, "acCmdRefresh", "18"))
                command = Command::Refresh;
        } else if (one(arg(0), "acFormBar", "0")) {
            // The menu commands the wizards write: Records > Save Record, Edit > Select Record,
            // and Edit > Delete right after it (without it, Delete deletes the selected text).
            if (one(arg(1), "acRecordsMenu", "5") && one(arg(2), "acSaveRecord", "4"))
                command = Command::Save;
            else if (one(arg(1), "acEditMenu", "1") && arg(2) == "8")
                command = Command::Select;
            else if (one(arg(1), "acEditMenu", "1") && arg(2) == "6" && selected)
                command = Command::Delete;
        }
        const FormData data = OwnDataControl(step.state());
        if (command == Command::Save && !data && step.state().Kind != CodeKind::Form &&
            step.state().Kind != CodeKind::Report) {
            // Outside a form's code the record saved is the active form's.
            line = std::string(kSaveFormRecord) + " Screen.ActiveForm" + comment;
            step.context().UsesFormRecordRoutines = true;
            return;
        }
        if (command == Command::None || !data) {
            step.markNotTranslated(2);
            return;
        }
        const std::string rs = data.name + ".Recordset";
        switch (command) {
            case Command::Select:
                // The current record is the selected one: the command has nothing to do.
                line =
                    "' " + statement + ": the record the next command acts on is the current one" + comment;
                recordSelected_ = true;
                return;
            case Command::Save:
            case Command::Refresh:
                line = SaveRecordStatement(data.name, data.ado) + comment;
                return;
            case Command::Delete:
                // The form then shows the next record, or the last when the deleted one was last.
                WriteLines(step, {rs + ".Delete", rs + ".MoveNext",
                                  "If " + rs + ".EOF And Not " + rs + ".BOF Then " + rs + ".MoveLast"});
                line += comment;
                return;
            case Command::None:
                return;
        }
    }

    // "Set <name> = <right>". Returns false when the line was written in full.
    static bool setObject(LineStep& step, const std::string& name, const std::string& right) {
        std::string& line = step.line();
        TranslationState& st = step.state();
        const bool current = IsCurrentDatabase(right);
        if (!EqualsNoCase(name, "db")) {
            // Another variable set to the application's database holds the shared one.
            auto& aliases = st.SharedDbAliases;
            std::erase_if(aliases, [&](const std::string& a) { return EqualsNoCase(a, name); });
            if (current) aliases.push_back(name);
            return true;
        }
        // Where db is a variable of the procedure's own it is set to the shared database (the
        // support module's); elsewhere db is the shared database, which the line would set
        // again: it goes, and so does releasing it, which would reach the shared database (a
        // parameter too: the caller may have handed the shared database over).
        const bool release = EqualsNoCase(right, "Nothing");
        if (current && st.DbOpensOther) {
            const std::size_t c = CommentStart(line);
            const std::string comment = c < line.size() ? " " + line.substr(c) : std::string();
            line = line.substr(0, line.find('=') + 1) + " " + std::string(kSharedDb) + comment;
            st.CurrentDbBlanked = true;
            return false;
        }
        if (!current && !(release && (!st.DbOpensOther || st.DbIsParameter))) return true;
        line.clear();
        ++st.BlankLines;
        if (current) st.CurrentDbBlanked = true;
        return false;
    }

    // "x.Close" (or "Call x.Close") where x holds the application's database.
    static bool ClosesSharedDbAlias(std::string_view line, const std::vector<std::string>& aliases) {
        if (aliases.empty() || !ContainsNoCase(line, ".Close")) return false;
        std::string_view code = TrimBlanks(line.substr(0, CommentStart(line)));
        if (StartsWithNoCase(code, "Call ")) code = TrimBlanks(code.substr(5));
        for (const std::string& a : aliases)
            if (EqualsNoCase(code, a + ".Close")) return true;
        return false;
    }

    // Returns false when the line was commented out.
    static bool applicationRules(LineStep& step) {
        std::string& line = step.line();
        if (!ContainsNoCase(line, "Application.") || !ContainsInCode(line, "Application.")) return true;
        if (ContainsInCode(line, "Application.hWndAccessApp")) {
            line = ReplaceInCode(line, "Application.hWndAccessApp", "App.hInstance");
        } else if (Is(line, "Application.Quit")) {
            line = "End";
        } else {
            step.markNotTranslated(2);
            return false;
        }
        return true;
    }

    // Whether the line's code uses DoCmd other than as the action at its start: after another
    // word, or as an object of its own (With DoCmd, Set o = DoCmd).
    static bool callsDoCmdLater(const std::string& line) {
        for (std::size_t p = FindInCode(line, "DoCmd"); p != npos; p = FindInCode(line, "DoCmd", p + 1)) {
            const std::size_t end = p + 5;
            if (end < line.size() && engine::isIdentifierChar(line[end])) continue;
            if (p > 0 && (engine::isIdentifierChar(line[p - 1]) || line[p - 1] == '.')) continue;
            return true;
        }
        return false;
    }

    void doCmd(LineStep& step) {
        std::string& line = step.line();
        // A trailing comment is no argument of the action: it stays behind what the line becomes.
        const std::size_t c = CommentStart(line);
        if (c >= line.size()) {
            doCmdAction(step);
            return;
        }
        const std::string comment = line.substr(c);
        line = std::string(TrimBlanks(std::string_view(line).substr(0, c)));
        doCmdAction(step);
        line += " " + comment;
    }

    void doCmdAction(LineStep& step) {
        const DoCmdAction* action = findDoCmdAction(step.line());
        if (action && action->text == "DoCmd.FindRecord")
            findRecord(step, *action);
        else if (action)
            action->translate(step, *action);
        else
            step.markNotTranslated(2);
    }

public:
    // The action a DoCmd line starts with, the first in the table that matches; null for an action
    // that has no translation.
    static const DoCmdAction* findDoCmdAction(const std::string& line) {
        static constexpr DoCmdAction kActions[] = {
            {"DoCmd.Hourglass True", true, 0,
             [](LineStep& step, const DoCmdAction&) { step.line() = "Screen.MousePointer = vbHourglass"; }},
            {"DoCmd.Hourglass false", true, 0,
             [](LineStep& step, const DoCmdAction&) { step.line() = "Screen.MousePointer = vbDefault"; }},
            {"DoCmd.CancelEvent", true, 0,
             [](LineStep& step, const DoCmdAction&) { step.markDoubtful(5, CancelStatement(step)); }},
            {"DoCmd.Beep", true, 0, [](LineStep& step, const DoCmdAction&) { step.line() = "Beep"; }},
            {"DoCmd.Close", false, 12, close},
            {"DoCmd.Maximize", true, 0,
             [](LineStep& step, const DoCmdAction&) { step.line() = "Screen.ActiveForm.Windowstate = 2"; }},
            {"DoCmd.Minimize", true, 0,
             [](LineStep& step, const DoCmdAction&) { step.line() = "Screen.ActiveForm.Windowstate = 1"; }},
            {"DoCmd.MoveSize", false, 0,
             [](LineStep& step, const DoCmdAction&) {
                 std::string& line = step.line();
                 step.markNotTranslated(6);
                 line = "'me.move new left,new top,width,height " + line.insert(0, std::string(kMarker));
             }},
            {"DoCmd.Quit", true, 0, [](LineStep& step, const DoCmdAction&) { step.line() = "End"; }},
            {"DoCmd.ReQuery", false, 14, requeryAction},
            {"DoCmd.Restore", true, 0,
             [](LineStep& step, const DoCmdAction&) {
                 step.markDoubtful(7, "Screen.ActiveForm.Windowstate = 0", std::string("Me.Windowstate = 0"));
             }},
            {"DoCmd.RunSQL", false, 14,
             [](LineStep& step, const DoCmdAction& action) {
                 TranslateRunSQL(step, action.arguments(step.line()));
             }},
            {"DoCmd.OpenForm", false, 15, openForm},
            {"DoCmd.GotoControl", false, 18,
             [](LineStep& step, const DoCmdAction& action) {
                 const std::string control = action.arguments(step.line());
                 step.markDoubtful(7, "Screen.ActiveForm.Controls(" + control + ").SetFocus",
                                   "Controls(" + control + ").SetFocus");
             }},
            {"DoCmd.Printout", false, 0,
             [](LineStep& step, const DoCmdAction&) { step.markDoubtful(7, "Screen.ActiveForm.PrintForm"); }},
            {"DoCmd.RepaintObject", true, 0,
             [](LineStep& step, const DoCmdAction&) { step.markDoubtful(7, "Screen.ActiveForm.Refresh"); }},
            {"DoCmd.OpenQuery", false, 16,
             [](LineStep& step, const DoCmdAction& action) {
                 TranslateOpenQuery(step, action.arguments(step.line()));
             }},
            {"DoCmd.RunMacro", false, 15, runMacro},
            {"DoCmd.GoToPage", false, 15, goToPage},
            {"DoCmd.GoToRecord", false, 17, goToRecord},
            {"DoCmd.FindRecord", false, 17, nullptr},
        };
        for (const DoCmdAction& action : kActions)
            if (action.matches(line)) return &action;
        return nullptr;
    }

private:
    // A record move. On the form's own records it is the move on its data control; a move that
    // has no counterpart (another form's records, a form without a data control, a name known
    // only at run time) is commented out and the procedure is left right after it, so that no
    // statement meant for another record runs on the current one.
    static void goToRecord(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        TranslationState& st = step.state();
        // Object type, object name, record, offset; by position or by name.
        std::string arg[4];
        static constexpr std::string_view kNames[] = {"ObjectType", "ObjectName", "Record", "Offset"};
        std::size_t position = 0;
        for (const std::string& a : SplitArguments(action.arguments(line))) {
            std::string_view t = TrimBlanks(a);
            const std::size_t named = t.find(":=");
            if (named == npos) {
                if (position < 4) arg[position] = std::string(t);
                ++position;
                continue;
            }
            for (std::size_t i = 0; i < 4; ++i)
                if (EqualsNoCase(TrimBlanks(t.substr(0, named)), kNames[i]))
                    arg[i] = std::string(TrimBlanks(t.substr(named + 2)));
        }
        const std::string& type = arg[0];
        const std::string& name = arg[1];
        // The active object (the form whose code runs) or a form named by a literal or Me.Name.
        bool own = false;
        if (type.empty() || EqualsNoCase(type, "acActiveDataObject") || type == "-1") {
            own = name.empty() || name == "\"\"";
        } else if (EqualsNoCase(type, "acDataForm") || EqualsNoCase(type, "A_FORM") || type == "2") {
            if (EqualsNoCase(name, "Me.Name")) {
                own = true;
            } else if (name.size() >= 2 && name.front() == '"' && name.back() == '"' &&
                       name.find('"', 1) == name.size() - 1) {
                const std::string form = name.substr(1, name.size() - 2);
                own = EqualsNoCase(step.context().FormVbNames().vbName(form), st.CodeFormName) ||
                      EqualsNoCase(form, st.CodeBlockForm);
            }
        }
        const std::string data = engine::DataControlNameOf(st.CodeFormName);
        bool hasData = st.Kind == CodeKind::Form && !st.CodeFormName.empty();
        if (hasData && !st.LayoutControls.empty()) {
            hasData = false;
            for (const auto& c : st.LayoutControls) hasData = hasData || EqualsNoCase(c.name, data);
        }
        const std::string rs = data + ".Recordset";
        const std::string& record = arg[2];
        const std::string& offset = arg[3];
        // The constants of Access 2000 and of Access 2 (A_NEXT ...), or their values.
        auto is = [&](std::string_view constant, std::string_view number) {
            return EqualsNoCase(record, constant) || record == number ||
                   (EqualsNoCase(std::string_view(record).substr(0, 2), "A_") &&
                    EqualsNoCase(std::string_view(record).substr(2), constant.substr(2)));
        };
        std::vector<std::string> move;
        // Past either end Access raises error 2105: its handler runs, or, without one, the
        // procedure ends where it stands. A move on to the next record past the last one goes to
        // a new record where the form takes additions.
        auto pastTheEnd = [&](std::string_view end, std::string_view back) {
            move.push_back("If " + rs + "." + std::string(end) + " Then");
            move.push_back("If Not " + rs + "." + std::string(back) + " Then " + rs + ".Move" +
                           (end == "EOF" ? "Last" : "First"));
            move.push_back(st.ErrorHandlerActive ? std::string(kCannotGoToRecord)
                                                 : LeaveProcedureStatement(st));
            move.push_back("End If");
        };
        if (own && hasData) {
            if (record.empty() || is("acNext", "1")) {
                move = {"If Not " + rs + ".EOF Then " + rs +
                        (offset.empty() ? ".MoveNext" : ".Move " + offset)};
                if (AllowsAdditions(step)) {
                    move.push_back("If " + rs + ".EOF Then");
                    for (std::string& l : NewRecordLines(*step.context().form, data))
                        move.push_back(std::move(l));
                    move.push_back("End If");
                } else {
                    pastTheEnd("EOF", "BOF");
                }
            } else if (is("acPrevious", "0")) {
                move = {"If Not " + rs + ".BOF Then " + rs +
                        (offset.empty() ? ".MovePrevious" : ".Move -(" + offset + ")")};
                pastTheEnd("BOF", "EOF");
            } else if (is("acFirst", "2")) {
                move = {rs + ".MoveFirst"};
            } else if (is("acLast", "3")) {
                move = {rs + ".MoveLast"};
            } else if (is("acNewRec", "5")) {
                move = NewRecordLines(*step.context().form, data);
            } else if (is("acGoTo", "4") && !offset.empty()) {
                move = {rs + ".AbsolutePosition = " + offset};
            }
        }
        if (!move.empty()) {
            WriteLines(step, move);
            return;
        }
        // Logged as not translated, then left: to the procedure's exit label, or out of it.
        step.report(2, "");
        ++st.LinesNotTranslated;
        step.writeBefore(std::string(kMarker) + line);
        ++st.TotalLines;
        ++st.CodeLines;
        line = LeaveProcedureStatement(st);
    }

    static void close(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        const bool form = ContainsNoCase(line, "acForm") || ContainsNoCase(line, "a_Form") ||
                          (action.arguments(line).size() >= 2 && action.arguments(line)[1] == '2');
        const auto& forms = step.context().FormVbNames();
        if (!form) {
            if (Is(line, "DoCmd.Close") || Starts(line, "DoCmd.Close , ,"))
                line = "Unload Screen.ActiveForm";
            else
                step.markNotTranslated(6);
        } else if (ContainsNoCase(line, "Me.Name")) {
            const std::string& base = step.state().BaseName;
            step.markDoubtful(7, "Unload " + RewriteFormReference(base, forms),
                              "Unload " + engine::MakeIdentifier(base));
        } else {
            const std::size_t comma = line.find(',');
            const std::string_view f =
                comma == npos ? std::string_view() : TrimBlanks(std::string_view(line).substr(comma + 1));
            // Without a form name the action closes the active form.
            step.markDoubtful(7, f.empty() ? std::string("Unload Screen.ActiveForm")
                                           : "Unload " + FormExpression(SplitArguments(f)[0], forms));
        }
    }

    static void requeryAction(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        const std::string rest = action.arguments(line);
        if (TrimBlanks(rest).empty()) {
            // A bare requery refreshes the form's own data control; elsewhere it has no target.
            if (step.state().Kind == CodeKind::Form)
                step.markDoubtful(7,
                                  "Me." + engine::DataControlNameOf(step.state().CodeFormName) + ".Refresh");
            else
                step.markNotTranslated(6);
            return;
        }
        if (line.find('"') == npos) {
            step.markDoubtful(7, rest + ".requery");
        } else {
            step.markDoubtful(7, action.quotedName(line, line.size() - 1) + ".requery");
        }
    }

    static void openForm(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        TranslationState& st = step.state();
        line = ReplaceNoCase(line, "FormName:=", "");
        const auto& forms = step.context().FormVbNames();
        const std::string target(TrimBlanks(action.arguments(line)));
        // An OpenForm that names no form has no translation.
        if (TrimBlanks(SplitArguments(target)[0]).empty()) {
            step.markNotTranslated(2);
            return;
        }
        if (line.find(',') == npos) {
            std::string name = target;
            if (std::string known = KnownLocalText(st.LocalTexts, name); !known.empty()) name = known;
            const std::string r = FormExpression(name, forms);
            step.markDoubtful(7, r + ".Show", action.quotedName(line, line.size() - 1) + ".Show");
            return;
        }
        std::optional<OpenFormCall> call = ReadOpenFormCall(line, action, st.LocalTexts);
        if (!call) {
            step.markNotTranslated(2);
            return;
        }
        std::string& openArgs = call->openArgs;
        std::string& where = call->where;
        const bool modal = ContainsNoCase(line, "windowmode:=3") || ContainsNoCase(line, "acdialog") ||
                           ContainsNoCase(line, "a_dialog");
        // A form opened in design view has no counterpart in a running program.
        if (EqualsNoCase(call->view, "acDesign") || call->view == "1") {
            step.markNotTranslated(2);
            return;
        }
        const bool hidden = EqualsNoCase(call->window, "acHidden") || call->window == "1";
        const std::string suffix = modal ? " vbModal " : "";
        const std::string r = FormExpression(call->form, forms);
        const bool atRunTime = StartsWithNoCase(r, "GetFormFromName(");
        // The arguments handed over are Access expressions too. One that reads a member the VB
        // control lacks is not handed over: its line is written commented out, with the reason,
        // as a statement reading it would be.
        for (auto [text, property] : {std::pair{&where, "Filter"}, std::pair{&openArgs, "OpenArgs"}}) {
            if (text->empty()) continue;
            std::string leftOut;
            if (st.Kind == CodeKind::Form)
                *text = RewriteFormObjectExpression(*text, st, step.context(), &leftOut);
            *text = RewriteForVb6Syntax(RewriteFormReferences(*text, forms));
            if (leftOut.empty()) continue;
            step.report(1, "");
            step.writeBefore(std::string(kMarker) + "CallByName " + r + ", \"" + property + "\", VbLet, " +
                             *text + "   ' " + leftOut);
            st.TotalLines += 1;
            st.CommentLines += 1;
            text->clear();
        }
        TranslationContext& ctx = step.context();
        const bool noRecords = ctx.FormHasNoRecords && ctx.FormHasNoRecords(r);
        // A form without records has no filter to set: the where condition is dropped, and logged.
        if (!where.empty() && noRecords) {
            step.report(2, "");
            where.clear();
        }
        // The data mode: acFormAdd opens the form on a new record; a read-only mode has no
        // counterpart on the data control, and a form without records no record to add: logged.
        std::string mode = OpenFormDataMode(call->dataMode);
        if (!mode.empty() && (noRecords || mode == "2")) {
            step.report(2, "");
            mode.clear();
        }
        const std::size_t comma = line.find(',');
        const std::string logged = action.quotedName(line, comma >= 1 ? comma - 1 : 0) + ".Show" + suffix;
        // What the form's load code reads goes to it before it is loaded: the open arguments
        // through its property by name (the line compiles whatever the target holds), the
        // filter and data mode through its OpenHandOver procedure. A form converted in this run
        // is given the properties it is handed (the run adds them after the passes when its own
        // code does not use them).
        if (!openArgs.empty()) {
            if (!atRunTime) ctx.OpenArgsTargets.push_back(r);
            step.writeBefore("CallByName " + r + ", \"OpenArgs\", VbLet, " + openArgs);
            st.TotalLines += 1;
            st.CodeLines += 1;
        }
        if (!where.empty() || !mode.empty()) {
            const std::string filter = where.empty() ? std::string("\"\"") : where;
            const std::string dataMode = mode.empty() ? std::string("-1") : mode;
            if (!atRunTime && !where.empty()) ctx.FilterTargets.push_back(r);
            if (!atRunTime && ctx.FormTakesOpenHandOver && ctx.FormTakesOpenHandOver(r)) {
                step.writeBefore(r + ".OpenHandOver " + filter + ", " + dataMode);
            } else {
                // A form named at run time takes them when it has the procedure: the support
                // routine asks by the form's name.
                std::string name = atRunTime ? r.substr(16, r.size() - 17) : call->form;
                if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
                    name = "\"" + name.substr(1, name.size() - 2) + "\"";
                step.writeBefore("OpenFormHandOver " + name + ", " + filter + ", " + dataMode);
                ctx.UsesOpenFormHandOver = true;
            }
            st.TotalLines += 1;
            st.CodeLines += 1;
        }
        if (hidden)
            step.markDoubtful(7, "Load " + r, "Load " + action.quotedName(line, comma >= 1 ? comma - 1 : 0));
        else
            step.markDoubtful(7, r + ".Show" + suffix, logged);
    }

    static void runMacro(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        TranslationState& st = step.state();
        // Only a macro named by a string literal has a procedure to call; a name held in a
        // variable or built by an expression is known at run time only.
        const auto args = SplitArguments(action.arguments(line));
        const std::string_view first = TrimBlanks(args[0]);
        const std::size_t closeQuote = first.size() >= 2 ? first.find('"', 1) : npos;
        if (first.empty() || first[0] != '"' || closeQuote != first.size() - 1) {
            step.markNotTranslated(2);
            return;
        }
        const std::size_t comma = line.find(',');
        const std::string macro = action.quotedName(line, comma == npos ? line.size() - 1 : comma - 1);
        const std::string call = "Call " + engine::MakeIdentifier(macro);
        if (comma == npos || line.substr(comma + 1) == " , \"\"") {
            line = call;
            return;
        }
        const std::string count = Field(line, 2);
        const std::string until = Field(line, 3);
        auto declareCounter = [&] {
            // One declaration of the counter per procedure, however many loops it holds.
            if (!st.RunMacroCounterDeclared) step.writeBefore("Dim iRunMacroCount as Integer");
            st.RunMacroCounterDeclared = true;
        };
        if (Counts(count) && !Counts(until)) {
            declareCounter();
            step.writeBefore("For iRunMacroCount = 1 to " + count);
            step.writeBefore(call);
            step.markDoubtful(7, "Next", std::string("For..Next Loop"), false);
        } else if (Counts(until) && !Counts(count)) {
            step.writeBefore("Do Until " + WithoutEnds(until));
            step.writeBefore(call);
            step.markDoubtful(7, "Loop", std::string("Do..Loop"), false);
        } else {
            declareCounter();
            step.writeBefore("For iRunMacroCount = 1 to " + count);
            if (!WithoutEnds(until).empty())
                step.writeBefore("If Not " + WithoutEnds(until) + " Then Exit For");
            step.writeBefore(call);
            step.markDoubtful(7, "Next", std::string("For..Next Loop"), false);
        }
    }

    static void goToPage(LineStep& step, const DoCmdAction& action) {
        std::string& line = step.line();
        const std::size_t comma = line.find(',');
        const std::string page = comma == npos ? action.arguments(line) : action.arguments(line, comma);
        // A page move that names no page has no translation.
        if (TrimBlanks(page).empty()) {
            step.markNotTranslated(2);
            return;
        }
        const std::string translation = "Screen.ActiveForm.SSTab1.Tab = " + page + " - 1";
        if (comma == npos)
            line = translation;
        else
            step.markDoubtful(7, translation, std::nullopt, false);
    }

    static void requery(LineStep& step) {
        std::string& line = step.line();
        const bool bound = step.options().ListBoxBound;
        const std::size_t pos = engine::vba::CodeMask(line).find(".REQUERY");
        const std::string word = line.substr(0, pos);
        std::string p = word;
        while (!p.empty()) {
            const char last = p.back();
            if (last == ']') {
                if (!bound) {
                    step.markDoubtful(7, "Call InitializeComboBoxes()");
                } else {
                    const std::size_t open = p.find('[');
                    const std::size_t close = p.find(']', open == npos ? 0 : open);
                    const std::string inner =
                        open == npos ? std::string() : p.substr(open + 1, close - open - 1);
                    step.markDoubtful(7, p.substr(0, open == npos ? 0 : open) +
                                             engine::DataControlNameOf(engine::MakeIdentifier(inner)) +
                                             ".Refresh");
                }
                return;
            }
            if (last == '!' || last == '.' || last == ' ') {
                if (!bound) {
                    step.markDoubtful(7, "Call InitializeComboBoxes()");
                } else {
                    std::string name = line.substr(p.size(), pos - p.size());
                    name = ReplaceNoCase(ReplaceNoCase(name, "[", ""), "]", "");
                    step.markDoubtful(7, p + engine::DataControlNameOf(name) + ".Refresh");
                }
                return;
            }
            p.pop_back();
        }
        const std::string data = engine::DataControlNameOf(step.state().CodeFormName);
        if (EqualsNoCase(word, "Me")) {
            step.writeBefore("Me." + data + ".Recordset.Requery");
            line = "Me." + data + ".Refresh";
        } else if (bound) {
            step.markDoubtful(
                7,
                engine::DataControlNameOf(ReplaceNoCase(ReplaceNoCase(word, "[", ""), "]", "")) + ".Refresh");
        } else {
            step.markNotTranslated(6);
        }
    }
};

}  // namespace

std::string LeaveProcedureStatement(const TranslationState& st) {
    return !st.ExitLabel.empty()                            ? "GoTo " + st.ExitLabel
           : st.InProperty                                  ? std::string("Exit Property")
           : st.InFunction || !st.EventFunctionName.empty() ? std::string("Exit Function")
                                                            : std::string("Exit Sub");
}

std::vector<std::string> NewRecordLines(const engine::FormCodeState& form, const std::string& dataControl) {
    std::vector<std::string> lines = {dataControl + ".Recordset.AddNew"};
    for (auto& l : LinesAfterAddNew(form, dataControl)) lines.push_back(std::move(l));
    return lines;
}

std::string SaveRecordStatement(const std::string& dataControl, bool ado) {
    const std::string rs = dataControl + ".Recordset";
    return "If " + rs + ".EditMode <> " + (ado ? "adEditNone" : "dbEditNone") + " Then " + rs + ".Update";
}

bool SetsDb(std::string_view statement, std::string& right) {
    std::string name;
    return SetsObject(statement, name, right) && EqualsNoCase(name, "db");
}

bool SetsObject(std::string_view statement, std::string& name, std::string& right) {
    namespace vba = engine::vba;
    if (!StartsWithNoCase(statement, "Set")) return false;
    const vba::Tokens toks = vba::Tokenize(statement);
    const auto& t = toks.list;
    if (t.size() < 4 || !vba::IsWord(statement, t[0], "Set") || t[1].kind != vba::Tok::Name ||
        !vba::IsSymbol(statement, t[2], '='))
        return false;
    name = std::string(t[1].text(statement));
    right = std::string(TrimBlanks(statement.substr(t[2].end(), toks.codeEnd - t[2].end())));
    return true;
}

bool DeclaresDb(std::string_view statement) {
    namespace vba = engine::vba;
    const vba::Tokens toks = vba::Tokenize(statement);
    const auto& k = toks.list;
    std::size_t i = 0;
    auto word = [&](std::string_view w) { return i < k.size() && vba::IsWord(statement, k[i], w); };
    while (word("Dim") || word("Static") || word("Private") || word("Public") || word("Global")) ++i;
    if (i == 0) return false;
    // name [(...)] [As type] [= value], name ...
    int depth = 0;
    bool expectName = true;
    for (; i < k.size(); ++i) {
        if (vba::IsSymbol(statement, k[i], '('))
            ++depth;
        else if (vba::IsSymbol(statement, k[i], ')'))
            --depth;
        else if (depth == 0 && vba::IsSymbol(statement, k[i], ','))
            expectName = true;
        else if (expectName && k[i].kind == vba::Tok::Name) {
            if (word("WithEvents")) continue;
            if (vba::IsWord(statement, k[i], "db")) return true;
            expectName = false;
        }
    }
    return false;
}

bool HasDbParameter(std::string_view header) {
    namespace vba = engine::vba;
    const vba::Tokens toks = vba::Tokenize(header);
    const auto& k = toks.list;
    std::size_t i = 0;
    while (i < k.size() && !vba::IsSymbol(header, k[i], '(')) ++i;
    // (Optional ByVal name As type = default, ByRef name() As type, ParamArray name())
    int depth = 0;
    bool expectName = true;
    for (++i; i < k.size(); ++i) {
        if (vba::IsSymbol(header, k[i], '(')) {
            ++depth;
        } else if (vba::IsSymbol(header, k[i], ')')) {
            if (depth-- == 0) return false;
        } else if (depth == 0 && vba::IsSymbol(header, k[i], ',')) {
            expectName = true;
        } else if (expectName && k[i].kind == vba::Tok::Name) {
            if (vba::IsWord(header, k[i], "Optional") || vba::IsWord(header, k[i], "ByVal") ||
                vba::IsWord(header, k[i], "ByRef") || vba::IsWord(header, k[i], "ParamArray"))
                continue;
            if (vba::IsWord(header, k[i], "db")) return true;
            expectName = false;
        }
    }
    return false;
}

bool IsCurrentDatabase(std::string_view expression) {
    std::string e;
    for (char c : expression)
        if (c != ' ' && c != '\t') e += c;
    for (std::string_view current :
         {"CurrentDb", "CurrentDb()", "DBEngine(0)(0)", "DBEngine.Workspaces(0).Databases(0)",
          "Workspaces(0).Databases(0)", "DBEngine.Workspaces(0)(0)", "DBEngine(0).Databases(0)",
          "Application.CurrentDb", "Application.CurrentDb()"})
        if (EqualsNoCase(e, current)) return true;
    return false;
}

void NoteLocalText(std::string_view statement, std::vector<TranslationState::LocalText>& texts) {
    // Only an assignment gives a name a text: a line without "=" (most of them) holds none.
    if (statement.find('=') == npos) return;
    const std::string_view whole = statement.substr(0, CommentStart(statement));
    // The statements of a line: those joined by colons, and those of a single-line If.
    for (std::string_view separator : {":", " Then ", " Else "}) {
        const std::size_t at = FindInCode(whole, separator);
        if (at == npos) continue;
        NoteLocalText(whole.substr(0, at), texts);
        NoteLocalText(whole.substr(at + separator.size()), texts);
        return;
    }
    std::string_view code = TrimBlanks(whole);
    if (StartsWithNoCase(code, "Let ")) code = TrimBlanks(code.substr(4));
    const std::string name = engine::LeadingIdentifier(code).value_or("");
    if (name.empty() || EqualsNoCase(name, "Set") || EqualsNoCase(name, "Call")) return;
    std::string_view rest = TrimBlanks(code.substr(name.size()));
    if (rest.empty() || rest[0] != '=') return;
    rest = TrimBlanks(rest.substr(1));
    const bool literal = rest.size() >= 2 && rest.front() == '"' && rest.find('"', 1) == rest.size() - 1;
    for (auto& t : texts) {
        if (!EqualsNoCase(t.name, name)) continue;
        t.known = t.known && literal && t.literal == rest;
        return;
    }
    texts.push_back({name, std::string(rest), literal});
}

std::string KnownLocalText(const std::vector<TranslationState::LocalText>& texts, std::string_view name) {
    for (const auto& t : texts)
        if (EqualsNoCase(t.name, name)) return t.known ? t.literal : std::string();
    return {};
}

std::string OpenFormDataMode(std::string_view argument) {
    const std::string_view a = TrimBlanks(argument);
    if (a.empty() || EqualsNoCase(a, "acFormPropertySettings") || a == "-1") return {};
    for (auto [constant, old, number] :
         {std::tuple{"acFormAdd", "A_ADD", "0"}, std::tuple{"acFormEdit", "A_EDIT", "1"},
          std::tuple{"acFormReadOnly", "A_READONLY", "2"}})
        if (EqualsNoCase(a, constant) || EqualsNoCase(a, old) || a == number) return number;
    return std::string(a);
}

void CollectOpenFormHandOvers(const std::vector<std::string>& lines, const engine::FormNames& forms,
                              const std::function<bool(const std::string& vbFormName)>& formHasNoRecords,
                              OpenFormHandOvers& out) {
    std::string statement;
    std::vector<TranslationState::LocalText> texts;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One statement from its continued lines (" _" at the end).
        std::string_view l = lines[i];
        while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.remove_suffix(1);
        const bool continued = l.size() >= 2 && l.ends_with(" _");
        statement += continued ? l.substr(0, l.size() - 1) : l;
        if (continued && i + 1 < lines.size()) continue;
        std::string line(TrimBlanks(std::string_view(statement).substr(0, CommentStart(statement))));
        statement.clear();
        // The local texts of one procedure, as the translation notes them.
        if (IsProcedureHeader(line)) texts.clear();
        NoteLocalText(line, texts);
        const DoCmdAction* action = ApplicationDoCmdStage::findDoCmdAction(line);
        if (!action || action->text != "DoCmd.OpenForm") continue;
        // What OpenForm (the rule above) reads of the statement; a design view opens nothing.
        const std::optional<OpenFormCall> call = ReadOpenFormCall(line, *action, texts);
        if (!call || EqualsNoCase(call->view, "acDesign") || call->view == "1") continue;
        const std::string r = FormExpression(call->form, forms);
        if (StartsWithNoCase(r, "GetFormFromName(")) continue;
        const bool noRecords = formHasNoRecords && formHasNoRecords(r);
        const bool filter = !call->where.empty() && !noRecords;
        std::string mode = OpenFormDataMode(call->dataMode);
        if (noRecords || mode == "2") mode.clear();
        if (filter) out.FilterTargets.push_back(r);
        if (!call->openArgs.empty()) out.OpenArgsTargets.push_back(r);
        if (filter || !mode.empty()) out.HandOverTargets.push_back(r);
    }
}

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage() {
    return std::make_unique<ApplicationDoCmdStage>();
}

}  // namespace translate
