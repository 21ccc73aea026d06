#include "translate/ApplicationDoCmdRules.h"

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/ActionQueryRules.h"
#include "translate/EventHeaderRules.h"
#include "translate/FormObjectRules.h"
#include "translate/FormReferenceRules.h"
#include "translate/LineText.h"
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

class ApplicationDoCmdStage : public RuleStage {
public:
    std::string_view name() const override { return "Application and DoCmd"; }

    void onHeader(LineStep& step, bool) override { step.state().RunMacroCounterDeclared = false; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        if (!applicationRules(step)) return true;
        if (Starts(line, "DoCmd.")) {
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

    static void doCmd(LineStep& step) {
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

    static void doCmdAction(LineStep& step) {
        if (const DoCmdAction* action = findDoCmdAction(step.line()))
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
        if (own && hasData) {
            if (record.empty() || is("acNext", "1")) {
                move = {
                    "If Not " + rs + ".EOF Then " + rs + (offset.empty() ? ".MoveNext" : ".Move " + offset),
                    "If " + rs + ".EOF And Not " + rs + ".BOF Then " + rs + ".MoveLast"};
            } else if (is("acPrevious", "0")) {
                move = {"If Not " + rs + ".BOF Then " + rs +
                            (offset.empty() ? ".MovePrevious" : ".Move -(" + offset + ")"),
                        "If " + rs + ".BOF And Not " + rs + ".EOF Then " + rs + ".MoveFirst"};
            } else if (is("acFirst", "2")) {
                move = {rs + ".MoveFirst"};
            } else if (is("acLast", "3")) {
                move = {rs + ".MoveLast"};
            } else if (is("acNewRec", "5")) {
                move = {rs + ".AddNew"};
            } else if (is("acGoTo", "4") && !offset.empty()) {
                move = {rs + ".AbsolutePosition = " + offset};
            }
        }
        if (!move.empty()) {
            for (std::size_t i = 0; i + 1 < move.size(); ++i) {
                step.writeBefore(move[i]);
                ++st.TotalLines;
                ++st.CodeLines;
            }
            line = move.back();
            return;
        }
        // Logged as not translated, then left: to the procedure's exit label, or out of it.
        step.report(2, "");
        ++st.LinesNotTranslated;
        step.writeBefore(std::string(kMarker) + line);
        ++st.TotalLines;
        ++st.CodeLines;
        line = !st.ExitLabel.empty()                            ? "GoTo " + st.ExitLabel
               : st.InProperty                                  ? std::string("Exit Property")
               : st.InFunction || !st.EventFunctionName.empty() ? std::string("Exit Function")
                                                                : std::string("Exit Sub");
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
            const std::string r = FormExpression(target, forms);
            step.markDoubtful(7, r + ".Show", action.quotedName(line, line.size() - 1) + ".Show");
            return;
        }
        // Arguments: form name, view, filter name, where condition, data mode, window mode,
        // open arguments (named arguments are found by their names).
        const std::vector<std::string> args = SplitArguments(action.arguments(line));
        std::string openArgs;
        if (args.size() >= 7) {
            openArgs = std::string(TrimBlanks(args[6]));
        } else if (std::size_t at = FindNoCase(line, "openargs:="); at != npos) {
            openArgs = std::string(TrimBlanks(std::string_view(line).substr(at + 10)));
            openArgs = std::string(TrimBlanks(SplitArguments(openArgs)[0]));
        }
        std::string where;
        if (args.size() >= 4) where = std::string(TrimBlanks(args[3]));
        if (std::size_t at = FindNoCase(line, "wherecondition:="); at != npos)
            where = std::string(TrimBlanks(SplitArguments(std::string_view(line).substr(at + 16))[0]));
        // An empty text ("") sets no filter: Access opens the form with all its records.
        if (where == "\"\"") where.clear();
        const bool modal = ContainsNoCase(line, "windowmode:=3") || ContainsNoCase(line, "acdialog") ||
                           ContainsNoCase(line, "a_dialog");
        // The view and window mode, by position or by name.
        auto argument = [&](std::size_t index, std::string_view named) {
            if (std::size_t at = FindNoCase(line, named); at != npos)
                return std::string(
                    TrimBlanks(SplitArguments(std::string_view(line).substr(at + named.size()))[0]));
            return args.size() > index ? std::string(TrimBlanks(args[index])) : std::string();
        };
        const std::string view = argument(1, "view:=");
        const std::string window = argument(5, "windowmode:=");
        // A form opened in design view has no counterpart in a running program.
        if (EqualsNoCase(view, "acDesign") || view == "1") {
            step.markNotTranslated(2);
            return;
        }
        const bool hidden = EqualsNoCase(window, "acHidden") || window == "1";
        const std::string suffix = modal ? " vbModal " : "";
        const std::string r = FormExpression(args[0], forms);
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
        // A form without records has no filter to set: the where condition is dropped, and logged.
        if (!where.empty() && step.context().FormHasNoRecords && step.context().FormHasNoRecords(r)) {
            step.report(2, "");
            where.clear();
        }
        const std::size_t comma = line.find(',');
        const std::string logged = action.quotedName(line, comma >= 1 ? comma - 1 : 0) + ".Show" + suffix;
        // The target is loaded first when it gets a filter or open arguments; both are handed over
        // through the form's properties by name, so the line compiles whatever the target holds.
        if (!openArgs.empty() || !where.empty()) {
            // A form converted in this run is given the properties it is handed (the run adds
            // them after the passes when its own code does not use them).
            TranslationContext& ctx = step.context();
            if (!StartsWithNoCase(r, "GetFormFromName(")) {
                if (!where.empty()) ctx.FilterTargets.push_back(r);
                if (!openArgs.empty()) ctx.OpenArgsTargets.push_back(r);
            }
            // A hidden form is loaded by the last line; a property read loads it before that.
            if (!hidden) {
                step.writeBefore("Load " + r);
                st.TotalLines += 1;
                st.CodeLines += 1;
            }
            if (!where.empty()) {
                step.writeBefore("CallByName " + r + ", \"Filter\", VbLet, " + where);
                st.TotalLines += 1;
                st.CodeLines += 1;
            }
            if (!openArgs.empty()) {
                step.writeBefore("CallByName " + r + ", \"OpenArgs\", VbLet, " + openArgs);
                st.TotalLines += 1;
                st.CodeLines += 1;
            }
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
                    step.markDoubtful(7, p.substr(0, open == npos ? 0 : open) + "dat" +
                                             engine::MakeIdentifier(inner) + ".Refresh");
                }
                return;
            }
            if (last == '!' || last == '.' || last == ' ') {
                if (!bound) {
                    step.markDoubtful(7, "Call InitializeComboBoxes()");
                } else {
                    std::string name = line.substr(p.size(), pos + 1 - p.size());
                    name = ReplaceNoCase(ReplaceNoCase(name, "[", ""), "]", "");
                    step.markDoubtful(7, p + "dat" + name + "Refresh");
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
            step.markDoubtful(7, "dat" + ReplaceNoCase(ReplaceNoCase(word, "[", ""), "]", "") + ".Refresh");
        } else {
            step.markNotTranslated(6);
        }
    }
};

}  // namespace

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

void CollectOpenFormHandOvers(const std::vector<std::string>& lines, const engine::FormNames& forms,
                              const std::function<bool(const std::string& vbFormName)>& formHasNoRecords,
                              OpenFormHandOvers& out) {
    std::string statement;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // One statement from its continued lines (" _" at the end).
        std::string_view l = lines[i];
        while (!l.empty() && (l.back() == '\r' || l.back() == '\n')) l.remove_suffix(1);
        const bool continued = l.size() >= 2 && l.ends_with(" _");
        statement += continued ? l.substr(0, l.size() - 1) : l;
        if (continued && i + 1 < lines.size()) continue;
        std::string line(TrimBlanks(std::string_view(statement).substr(0, CommentStart(statement))));
        statement.clear();
        const DoCmdAction* action = ApplicationDoCmdStage::findDoCmdAction(line);
        if (!action || action->text != "DoCmd.OpenForm") continue;
        // What OpenForm (the rule above) reads of the statement: the form, the where condition
        // and the open arguments, by position or by name; a design view opens nothing.
        line = ReplaceNoCase(line, "FormName:=", "");
        const std::string target(TrimBlanks(action->arguments(line)));
        if (TrimBlanks(SplitArguments(target)[0]).empty() || line.find(',') == npos) continue;
        const std::vector<std::string> args = SplitArguments(action->arguments(line));
        std::string openArgs;
        if (args.size() >= 7) {
            openArgs = std::string(TrimBlanks(args[6]));
        } else if (std::size_t at = FindNoCase(line, "openargs:="); at != npos) {
            openArgs = std::string(TrimBlanks(std::string_view(line).substr(at + 10)));
            openArgs = std::string(TrimBlanks(SplitArguments(openArgs)[0]));
        }
        std::string where;
        if (args.size() >= 4) where = std::string(TrimBlanks(args[3]));
        if (std::size_t at = FindNoCase(line, "wherecondition:="); at != npos)
            where = std::string(TrimBlanks(SplitArguments(std::string_view(line).substr(at + 16))[0]));
        if (where == "\"\"") where.clear();
        std::string view = args.size() > 1 ? std::string(TrimBlanks(args[1])) : std::string();
        if (std::size_t at = FindNoCase(line, "view:="); at != npos)
            view = std::string(TrimBlanks(SplitArguments(std::string_view(line).substr(at + 6))[0]));
        if (EqualsNoCase(view, "acDesign") || view == "1") continue;
        const std::string r = FormExpression(args[0], forms);
        if (!where.empty() && formHasNoRecords && formHasNoRecords(r)) where.clear();
        if ((openArgs.empty() && where.empty()) || StartsWithNoCase(r, "GetFormFromName(")) continue;
        if (!where.empty()) out.FilterTargets.push_back(r);
        if (!openArgs.empty()) out.OpenArgsTargets.push_back(r);
    }
}

std::unique_ptr<RuleStage> MakeApplicationDoCmdStage() {
    return std::make_unique<ApplicationDoCmdStage>();
}

}  // namespace translate
