#include "translate/FormObjectRules.h"

#include <algorithm>

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/AccessMemberRules.h"
#include "translate/ActionQueryRules.h"
#include "translate/FindCriteria.h"
#include "translate/FormWindowRules.h"
#include "translate/InlinedFormRules.h"
#include "translate/LineText.h"

namespace translate {

using namespace std::string_view_literals;

using namespace text;

namespace {

bool StartsReference(const std::string& line, std::size_t pos) {
    return pos == 0 || (!engine::isIdentifierChar(line[pos - 1]) && line[pos - 1] != '.');
}

// Position of prefix & "." in code, exact case, with no name character before it.
std::size_t FindPrefix(const std::string& line, const std::string& dotted, std::size_t from) {
    std::size_t i = line.find(dotted, from);
    if (i == npos) return npos;
    const std::size_t end = CommentStart(line);
    for (; i != npos && i < end; i = line.find(dotted, i + 1)) {
        // Inside a string literal when an odd number of quotes stands up to it.
        const auto quotes = std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(i) + 1, '"');
        if (quotes % 2 == 0 && StartsReference(line, i)) return i;
    }
    return npos;
}

// Whether the line uses a member only an Access form has (InsideHeight, InsideWidth, Section),
// bare or through Me.
bool UsesAccessOnlyFormMember(const std::string& line) {
    for (std::string_view m : {"InsideHeight"sv, "InsideWidth"sv, "Section"sv}) {
        if (!ContainsNoCase(line, m)) continue;
        for (std::size_t at = FindInCode(line, m); at != npos; at = FindInCode(line, m, at + 1)) {
            if (EqualsNoCase(m, "Section") && (at + m.size() >= line.size() || line[at + m.size()] != '('))
                continue;
            if (at == 0 || line[at - 1] != '.') return true;
            if (at >= 3 && EqualsNoCase(std::string_view(line).substr(at - 3, 3), "Me.") &&
                (at == 3 || !engine::isIdentifierChar(static_cast<unsigned char>(line[at - 4]))))
                return true;
        }
    }
    return false;
}

// A control of the form's layout: Me.X names it, not a record-source field.
bool IsLayoutControl(const TranslationState& st, std::string_view name) {
    for (const auto& c : st.LayoutControls)
        if (EqualsNoCase(c.name, name)) return true;
    return false;
}

// Whether the form has the data control: when the layout is known (a form file), it must hold
// it; a form without a record source has none, and its code must not name one.
bool HasDataControl(const TranslationState& st, std::string_view name) {
    return st.LayoutControls.empty() || IsLayoutControl(st, name);
}

class FormObjectStage : public RuleStage {
public:
    std::string_view name() const override { return "form-object references"; }
    bool appliesTo(CodeKind kind) const override { return kind == CodeKind::Form; }

    bool onCodeLine(LineStep& step) override {
        // The window's size and position through Me are VB's form's; the other members only an
        // Access form has, read bare or through Me, have no counterpart on a VB form (the line
        // is commented out as it was written).
        const std::string window =
            ContainsNoCase(step.line(), "Me.") ? RewriteWindowMembers(step.line()) : step.line();
        if (UsesAccessOnlyFormMember(window)) {
            step.markNotTranslated(1);
            return true;
        }
        step.line() = window;
        for (std::string_view prefix : {"Me"sv, std::string_view(step.state().BaseName)}) {
            if (prefix.empty() || !members(step, std::string(prefix))) break;
        }
        return true;
    }

    // The refresh that follows a new record source, after the statement's last line; none when
    // a later rule commented the statement out.
    void afterWrite(LineStep& step, std::string_view written) override {
        if (refreshAfter_.empty() || EndsWithContinuation(written)) return;
        if (!written.empty() && written[0] != '\'') {
            step.writeBefore(refreshAfter_ + ".Refresh");
            ++step.state().TotalLines;
            ++step.state().CodeLines;
        }
        refreshAfter_.clear();
    }

private:
    std::string refreshAfter_;  // the data control whose record source the statement sets

    // Returns false when the line was commented out.
    bool members(LineStep& step, const std::string& prefix) {
        std::string& line = step.line();
        TranslationContext& ctx = step.context();
        const std::string& form = step.state().CodeFormName;
        const std::string dotted = prefix + ".";
        for (std::size_t pos = FindPrefix(line, dotted, 0); pos != npos;
             pos = FindPrefix(line, dotted, pos + 1)) {
            const std::string data = engine::DataControlNameOf(form);
            const std::size_t after = pos + dotted.size();
            const std::string m =
                engine::LeadingIdentifier(std::string_view(line).substr(after)).value_or("");
            const std::string head = line.substr(0, after);
            auto tail = [&](std::size_t n) {
                return after + n <= line.size() ? line.substr(after + n) : std::string();
            };
            const bool record = EqualsNoCase(m, "Bookmark") || EqualsNoCase(m, "CurrentRecord") ||
                                EqualsNoCase(m, "RecordSource");
            // Filter and OrderBy work on the data control too: a form without one has neither.
            const bool filter = EqualsNoCase(m, "Filter") || EqualsNoCase(m, "FilterOn") ||
                                EqualsNoCase(m, "OrderBy") || EqualsNoCase(m, "OrderByOn");
            // An inlined subform's filter and sort are those of its own data control.
            if (filter && inlinedData(step, data)) {
                const std::string_view rest = TrimBlanks(std::string_view(line).substr(
                    after + m.size(), CommentStart(line) - std::min(CommentStart(line), after + m.size())));
                if (pos == 0 && prefix == "Me" && rest.size() > 1 && rest[0] == '=') {
                    const std::string value(TrimBlanks(rest.substr(1)));
                    line = SubformRecordMember(data, m, &value) +
                           (CommentStart(line) < line.size() ? " " + line.substr(CommentStart(line)) : "");
                    return true;
                }
                line = line.substr(0, pos) + SubformRecordMember(data, m) + tail(m.size());
                continue;
            }
            if ((record || filter) && !HasDataControl(step.state(), data)) {
                step.markNotTranslated(1);
                return false;
            }
            if (EqualsNoCase(m, "Bookmark")) {
                line = head + data + ".recordset." + tail(0);
            } else if (EqualsNoCase(m, "CurrentRecord")) {
                line = head + data + ".recordset.AbsolutePosition" + tail(m.size());
            } else if (EqualsNoCase(m, "RecordSource")) {
                // Setting the record source opens the new records: the data control is refreshed
                // after the statement.
                const std::string_view rest = TrimBlanks(std::string_view(line).substr(after + m.size()));
                if (pos == 0 && prefix == "Me" && !rest.empty() && rest[0] == '=') {
                    line = data + "." + tail(0);
                    refreshAfter_ = data;
                    continue;
                }
                line = head + data + "." + tail(0);
            } else if (EqualsNoCase(m, "GoToPage")) {
                return pageMove(step, prefix, pos);
            } else if (EqualsNoCase(m, "OpenArgs")) {
                ctx.formFlags.UsesOpenArgs = true;
            } else if (EqualsNoCase(m, "Filter")) {
                ctx.formFlags.UsesFilter = true;
            } else if (EqualsNoCase(m, "FilterOn")) {
                ctx.formFlags.UsesFilterOn = true;
            } else if (EqualsNoCase(m, "OrderBy")) {
                ctx.formFlags.UsesOrderBy = true;
            } else if (EqualsNoCase(m, "OrderByOn")) {
                ctx.formFlags.UsesOrderByOn = true;
            } else if (prefix == "Me" && !m.empty() && ctx.FindFieldForm &&
                       !IsLayoutControl(step.state(), m)) {
                // A record-source field: the form being translated first, then any form.
                if (auto owner = ctx.FindFieldForm(m, form);
                    owner && HasDataControl(step.state(), engine::DataControlNameOf(*owner)))
                    line = line.substr(0, pos) + engine::DataControlNameOf(*owner) + ".Recordset!" + m +
                           tail(m.size());
            }
        }
        return true;
    }

    // The code block is an inlined subform's with its data control on the form.
    static bool inlinedData(LineStep& step, const std::string& data) {
        const auto* f = FindLaidOutForm(step.context().form->LaidOutForms, step.state().CodeBlockForm);
        return f && !f->Parent.empty() && IsLayoutControl(step.state(), data);
    }

    // "P.GoToPage n[, ...]": the tab control's page; what stands before the reference is kept.
    static bool pageMove(LineStep& step, const std::string& prefix, std::size_t pos) {
        std::string& line = step.line();
        const std::string before = line.substr(0, pos);
        const std::size_t code = CommentStart(line);
        const std::size_t from = pos + prefix.size() + std::string_view(".GoToPage").size();
        const std::size_t comma = line.find(',', pos);
        if (comma != npos && comma < code) {
            const std::string page = line.substr(from, comma - from);
            if (TrimBlanks(page).empty()) {
                step.markNotTranslated(2);
                return false;
            }
            step.markDoubtful(7, before + prefix + ".SSTab1.Tab = " + page + " - 1",
                              prefix + ".SSTab1.Tab = " + page + " - 1", false);
            return false;
        }
        const std::string page = line.substr(from, code - from);
        if (TrimBlanks(page).empty()) {
            step.markNotTranslated(2);
            return false;
        }
        std::string comment = line.substr(code);
        line = before + prefix + ".SSTab1.Tab = " + std::string(page) + " - 1" +
               (comment.empty() ? "" : " " + comment);
        return false;
    }
};

bool IsAdoDataControl(const TranslationState& st, std::string_view name) {
    for (const auto& c : st.LayoutControls)
        if (EqualsNoCase(c.name, name)) return EqualsNoCase(c.vbClass, "MSAdodcLib.Adodc");
    return false;
}

// Whether the line uses a member that only DAO recordsets have on the form's recordset clone
// (unless `formClone` is false) or on a variable set from it.
bool UsesDaoOnlyMember(const std::string& line, const std::vector<std::string>& variables,
                       bool formClone = true) {
    static constexpr std::string_view kDaoOnly[] = {
        "FindFirst",    "FindLast",      "FindNext",  "FindPrevious", "NoMatch",   "Edit",
        "LastModified", "OpenRecordset", "FillCache", "CopyQueryDef", "LockEdits", "Updatable"};
    auto uses = [&](const std::string& object) {
        if (!ContainsNoCase(line, object + ".")) return false;
        for (std::string_view m : kDaoOnly) {
            const std::string member = object + "." + std::string(m);
            for (std::size_t at = FindInCode(line, member); at != npos; at = FindInCode(line, member, at + 1))
                if (at == 0 || (line[at - 1] != '.' && line[at - 1] != '!')) return true;
        }
        return false;
    };
    if (formClone && uses("Me.RecordsetClone")) return true;
    for (const std::string& v : variables)
        if (uses(v)) return true;
    return false;
}

bool NamesAny(std::string_view line, const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (ContainsNoCase(line, n)) return true;
    return false;
}

// The local variable that holds the form's recordset clone in a procedure that uses it.
constexpr std::string_view kFormClone = "rsFormClone";

// Me.X.Form.<member> from token k: the subform control's name X, else empty.
std::string SubformFormMemberAt(std::string_view line, const std::vector<engine::vba::Token>& t,
                                std::size_t k, std::string_view member) {
    namespace vba = engine::vba;
    if (k + 6 >= t.size() || !vba::IsWord(line, t[k], "Me") ||
        (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!'))))
        return {};
    if (!vba::IsSymbol(line, t[k + 1], '.') || t[k + 2].kind != vba::Tok::Name ||
        !vba::IsSymbol(line, t[k + 3], '.') || !vba::IsWord(line, t[k + 4], "Form") ||
        !vba::IsSymbol(line, t[k + 5], '.') || !vba::IsWord(line, t[k + 6], member))
        return {};
    return std::string(t[k + 2].text(line));
}

// Whether the statement only sets a variable to a subform's clone: Set v = Me.X.Form.RecordsetClone.
bool SetsVariableToSubformClone(std::string_view line, const std::vector<engine::vba::Token>& t) {
    namespace vba = engine::vba;
    return t.size() >= 10 && (t.size() == 10 || t[10].kind == vba::Tok::Comment) &&
           vba::IsWord(line, t[0], "Set") && t[1].kind == vba::Tok::Name && vba::IsSymbol(line, t[2], '=') &&
           !SubformFormMemberAt(line, t, 3, "RecordsetClone").empty();
}

// The inlined form a subform control of the form shows: its VB name, when its data control stands
// on this form; else empty.
std::string InlinedSubformOf(LineStep& step, std::string_view control) {
    TranslationContext& ctx = step.context();
    for (const auto& c : ctx.form->AccessControls) {
        if (!EqualsNoCase(c.kind, "Subform") || c.sourceObject.empty() ||
            (!EqualsNoCase(c.name, control) && !EqualsNoCase(engine::MakeIdentifier(c.name), control)))
            continue;
        std::string vbName = ctx.FormVbNames().vbName(c.sourceObject);
        if (IsLayoutControl(step.state(), engine::DataControlNameOf(vbName))) return vbName;
    }
    return {};
}

// The local variable that holds an inlined subform's recordset clone.
std::string SubformCloneVariable(std::string_view vbName) {
    return "rsClone_" + std::string(vbName);
}

class RecordsetCloneStage : public RuleStage {
public:
    std::string_view name() const override { return "form recordset clone"; }
    bool appliesTo(CodeKind kind) const override { return kind == CodeKind::Form; }

    void onHeader(LineStep& step, bool) override {
        headerPending_ = step.state().UsesFormClone || !step.state().SubformClones.empty();
        backward_.clear();
        withOnAdoClone_.clear();
        cloneVariables_.clear();
        after_.clear();
    }

    // A procedure that uses the clone gets it first thing: every use reads the same clone, and
    // none of them moves the form's own record. The same holds for each inlined subform's clone.
    void afterWrite(LineStep& step, std::string_view written) override {
        if (EndsWithContinuation(written)) return;
        if (!after_.empty()) {
            // The lines that finish a find on the form's own records.
            if (!written.empty() && written[0] != '\'') {
                for (std::string& l : after_) {
                    step.writeBefore(std::move(l));
                    ++step.state().TotalLines;
                    ++step.state().CodeLines;
                }
            }
            after_.clear();
        }
        if (!headerPending_) {
            cloneAgain(step, written);
            return;
        }
        headerPending_ = false;
        TranslationState& st = step.state();
        auto declare = [&](const std::string& variable, const std::string& control, bool ado) {
            step.writeBefore("Dim " + variable + (ado ? " As ADODB.Recordset" : " As Object"));
            step.writeBefore("Set " + variable + " = " + control + ".Recordset.Clone");
            st.TotalLines += 2;
            st.CodeLines += 2;
        };
        const std::string control = engine::DataControlNameOf(st.CodeFormName);
        // A code text without its layout leaves the recordset's kind open.
        if (st.UsesFormClone && HasDataControl(st, control))
            declare(std::string(kFormClone), control, IsAdoDataControl(st, control));
        std::vector<std::string> declared;
        for (const std::string& sub : st.SubformClones) {
            const std::string vbName = InlinedSubformOf(step, sub);
            if (vbName.empty() || std::find(declared.begin(), declared.end(), vbName) != declared.end())
                continue;
            declared.push_back(vbName);
            const std::string data = engine::DataControlNameOf(vbName);
            declare(SubformCloneVariable(vbName), data, IsAdoDataControl(st, data));
        }
    }

    bool onCodeLine(LineStep& step) override {
        rewrite(step);
        // Inside a With block on an ADO clone the finds and NoMatch stand as ".FindFirst ...":
        // they are ADO's too.
        const std::string_view statement = TrimBlanks(step.line());
        if (StartsWithNoCase(statement, "With ")) {
            withOnAdoClone_.push_back(AdoCloneTarget(step.state(), statement.substr(5)));
        } else if (EqualsNoCase(statement, "End With") ||
                   (StartsWithNoCase(statement, "End With") && statement.size() > 8 &&
                    !engine::isIdentifierChar(statement[8]))) {
            if (!withOnAdoClone_.empty()) withOnAdoClone_.pop_back();
        } else if (!withOnAdoClone_.empty() && withOnAdoClone_.back()) {
            step.line() = AdoFinds(step, step.line(), ".");
            leaveUnusableFind(step);
        }
        return true;
    }

private:
    // Whether a With block's target is a recordset clone of an ADO data control: the form's
    // (rsFormClone, Me.dat.Recordset.Clone), an inlined subform's (rsClone_X) or a variable set
    // from one.
    static bool AdoCloneTarget(const TranslationState& st, std::string_view target) {
        target = TrimBlanks(target.substr(0, CommentStart(std::string(target))));
        if (StartsWithNoCase(target, "Me.")) target.remove_prefix(3);
        for (const std::string& v : st.AdoRecordsets)
            if (EqualsNoCase(target, v)) return true;
        std::string control;
        if (EqualsNoCase(target, kFormClone)) {
            control = engine::DataControlNameOf(st.CodeFormName);
        } else if (StartsWithNoCase(target, "rsClone_")) {
            control = engine::DataControlNameOf(target.substr(8));
        } else if (EndsWithNoCase(target, ".Recordset.Clone")) {
            control = std::string(target.substr(0, target.size() - 16));
        } else {
            return false;
        }
        return HasDataControl(st, control) && IsAdoDataControl(st, control);
    }

    void rewrite(LineStep& step) {
        if (!subformMembers(step)) return;
        std::string& line = step.line();
        const std::string control = engine::DataControlNameOf(step.state().CodeFormName);
        if (step.state().UsesFormClone && HasDataControl(step.state(), control) && FindsOnFormRecordset(line))
            findOnFormRecords(step, control);
        // The rules read Me.RecordsetClone and the variables set from it: a line that names
        // neither is left as it is.
        if (!ContainsNoCase(line, "Me.RecordsetClone") && !NamesAny(line, step.state().AdoRecordsets)) return;
        // Without a data control the clone stays, and the screen marks it.
        if (!HasDataControl(step.state(), control)) return;
        const bool ado = IsAdoDataControl(step.state(), control);
        // The finds of DAO are ADO's Find on the clone, and NoMatch is the end it stops at; the
        // same on every variable that holds a clone of the form's records.
        std::string rewritten = ado ? AdoFinds(step, line, "Me.RecordsetClone.") : line;
        if (ado)
            for (const std::string& v : step.state().AdoRecordsets)
                if (ContainsNoCase(rewritten, v + ".")) rewritten = AdoFinds(step, rewritten, v + ".");
        if (leaveUnusableFind(step)) return;
        if (std::string v = SetFromFormClone(line); !v.empty()) cloneVariables_.push_back(v);
        // An ADO data control's recordset has no other DAO-only members.
        if (ado && UsesDaoOnlyMember(rewritten, step.state().AdoRecordsets)) {
            step.markNotTranslated(1);
            return;
        }
        line = std::move(rewritten);
        const std::string data = control + ".Recordset";
        const bool setsVariable = !SetFromFormClone(line).empty();
        for (std::size_t pos = FindInCode(line, "Me.RecordsetClone"); pos != npos;
             pos = FindInCode(line, "Me.RecordsetClone", pos + 1)) {
            if (line.compare(pos, 17, "Me.RecordsetClone") != 0 || !StartsReference(line, pos)) continue;
            const std::size_t end = pos + 17;
            if (end < line.size() && engine::isIdentifierChar(line[end])) continue;
            // "Set rs = Me.RecordsetClone" gives the variable a clone of its own; every other use
            // is the procedure's clone.
            line = line.substr(0, pos) +
                   (setsVariable || !step.state().UsesFormClone ? "Me." + data + ".Clone"
                                                                : std::string(kFormClone)) +
                   line.substr(end);
        }
    }

    // A find on the form's own records (Me.Recordset.FindFirst c) searches the procedure's clone
    // (from the form's record for FindNext and FindPrevious), and the form goes to the row found;
    // Me.Recordset.NoMatch is then whether the clone's search failed.
    void findOnFormRecords(LineStep& step, const std::string& control) {
        std::string& line = step.line();
        const bool ado = IsAdoDataControl(step.state(), control);
        const std::string rs = control + ".Recordset";
        const std::string clone(kFormClone);
        std::string code(TrimBlanks(std::string_view(line).substr(0, CommentStart(line))));
        for (std::string_view find : {"FindFirst", "FindLast", "FindNext", "FindPrevious"}) {
            const std::string member = "Me.Recordset." + std::string(find);
            if (!StartsWithNoCase(code, member) || code.size() == member.size() || code[member.size()] != ' ')
                continue;
            const bool fromHere = find == "FindNext" || find == "FindPrevious";
            const bool backward = find == "FindLast" || find == "FindPrevious";
            if (fromHere) {
                step.writeBefore(clone + ".Bookmark = " + rs + ".Bookmark");
                ++step.state().TotalLines;
                ++step.state().CodeLines;
            }
            after_.push_back("If Not " + clone + (ado ? backward ? ".BOF" : ".EOF" : ".NoMatch") + " Then " +
                             rs + ".Bookmark = " + clone + ".Bookmark");
            break;
        }
        line = ReplaceInCode(line, "Me.Recordset.FindFirst", "Me.RecordsetClone.FindFirst");
        line = ReplaceInCode(line, "Me.Recordset.FindLast", "Me.RecordsetClone.FindLast");
        line = ReplaceInCode(line, "Me.Recordset.FindNext", "Me.RecordsetClone.FindNext");
        line = ReplaceInCode(line, "Me.Recordset.FindPrevious", "Me.RecordsetClone.FindPrevious");
        line = ReplaceInCode(line, "Me.Recordset.NoMatch", "Me.RecordsetClone.NoMatch");
    }

    // After the form's records are read again (a requery), the clones of the old records taken
    // earlier in the procedure are taken again, so that their bookmarks are the form's.
    void cloneAgain(LineStep& step, std::string_view written) {
        const TranslationState& st = step.state();
        if (cloneVariables_.empty() && !st.UsesFormClone) return;
        std::string_view code = TrimBlanks(written.substr(0, CommentStart(std::string(written))));
        if (StartsWithNoCase(code, "Me.")) code.remove_prefix(3);
        const std::string control = engine::DataControlNameOf(st.CodeFormName);
        if (!EqualsNoCase(code, control + ".Refresh") && !EqualsNoCase(code, control + ".Requery") &&
            !EqualsNoCase(code, control + ".Recordset.Requery"))
            return;
        std::vector<std::string> variables = cloneVariables_;
        if (st.UsesFormClone && HasDataControl(st, control))
            variables.insert(variables.begin(), std::string(kFormClone));
        for (const std::string& v : variables) {
            step.writeBefore("Set " + v + " = " + control + ".Recordset.Clone");
            ++step.state().TotalLines;
            ++step.state().CodeLines;
        }
    }

    bool headerPending_ = false;
    // The variables the procedure set to a clone of the form's records so far.
    std::vector<std::string> cloneVariables_;
    // Lines to write after the current statement.
    std::vector<std::string> after_;
    // Per open With block: its target is an ADO clone.
    std::vector<bool> withOnAdoClone_;
    // The clones (as the line names them) whose last find in the procedure searched backwards.
    std::vector<std::string> backward_;
    // What ADO cannot take of the criterion of the last find read; empty when it can.
    std::string unusableFind_;

    // An inlined subform's clone and bookmark, read from the host's code: Me.X.Form.RecordsetClone
    // is the procedure's clone of the subform's data control (a clone of its own where a variable
    // is set to it), and Me.X.Form.Bookmark the bookmark of the data control's recordset, so that
    // setting it to the clone's bookmark moves the subform to the row found. False when the line
    // is marked as not translated.
    bool subformMembers(LineStep& step) {
        namespace vba = engine::vba;
        std::string& line = step.line();
        if (!ContainsNoCase(line, ".Form.")) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        const bool setsVariable = SetsVariableToSubformClone(line, t);
        std::string out;
        std::size_t copied = 0;
        std::vector<std::string> clones;  // the clones the line reads
        bool ado = false;
        for (std::size_t k = 0; k < t.size(); ++k) {
            std::string sub = SubformFormMemberAt(line, t, k, "RecordsetClone");
            const bool bookmark = sub.empty();
            if (bookmark) sub = SubformFormMemberAt(line, t, k, "Bookmark");
            if (sub.empty()) continue;
            const std::string vbName = InlinedSubformOf(step, sub);
            if (vbName.empty()) continue;
            const std::string data = engine::DataControlNameOf(vbName);
            std::string target = data + ".Recordset.Bookmark";
            if (!bookmark) {
                bool shared = false;
                for (const std::string& s : step.state().SubformClones)
                    shared = shared || EqualsNoCase(s, sub);
                target = shared && !setsVariable ? SubformCloneVariable(vbName) : data + ".Recordset.Clone";
                clones.push_back(target);
                ado = ado || IsAdoDataControl(step.state(), data);
            }
            out.append(line, copied, t[k].pos - copied);
            out += target;
            copied = t[k + 6].end();
            k += 6;
        }
        if (copied == 0) return true;
        out.append(line, copied, npos);
        if (ado) {
            // The finds of DAO are ADO's Find on the clone, and NoMatch is the end it stops at; an
            // ADO recordset has no other DAO-only members.
            for (const std::string& c : clones) out = AdoFinds(step, out, c + ".");
            if (leaveUnusableFind(step)) return false;
            if (UsesDaoOnlyMember(out, clones, false)) {
                step.markNotTranslated(1);
                return false;
            }
        }
        line = std::move(out);
        return true;
    }

    // A find whose criterion ADO can take neither way is commented out with what it cannot
    // take, and the procedure is left after it: what follows would read a row never found.
    bool leaveUnusableFind(LineStep& step) {
        if (unusableFind_.empty()) return false;
        step.markNotTranslated(1);
        if (!EndsWithContinuation(step.line()))
            step.line() += "   ' the criterion " + unusableFind_ + ": ADO can neither find nor filter by it";
        step.state().LeaveAfterStatement = true;
        unusableFind_.clear();
        return true;
    }

    // Me.RecordsetClone.FindFirst c (FindLast, FindNext, FindPrevious) as ADO's Find from the
    // first row (the last, the current one), and .NoMatch as the end it stops at; the clone is
    // the one `prefix` names, its dot included. A criterion of several conditions, which Find
    // cannot take, is found through the clone's filter by a support routine; what neither can
    // take is left in unusableFind_.
    std::string AdoFinds(LineStep& step, const std::string& line, std::string_view prefix) {
        const std::string clone(prefix);
        bool backward = std::find(backward_.begin(), backward_.end(), clone) != backward_.end();
        std::string out = line;
        for (std::size_t at = FindInCode(out, prefix); at != npos; at = FindInCode(out, prefix, at + 1)) {
            if (out.compare(at, prefix.size(), prefix) != 0 || !StartsReference(out, at)) continue;
            const std::size_t m = at + prefix.size();
            const std::string member =
                engine::LeadingIdentifier(std::string_view(out).substr(m)).value_or("");
            if (EqualsNoCase(member, "NoMatch")) {
                out.replace(m, member.size(), backward ? "BOF" : "EOF");
                continue;
            }
            static constexpr std::pair<std::string_view, std::string_view> kFinds[] = {
                {"FindFirst", ", , adSearchForward, 1"},
                {"FindLast", ", , adSearchBackward, 2"},
                {"FindNext", ", 1, adSearchForward"},
                {"FindPrevious", ", 1, adSearchBackward"}};
            for (std::size_t f = 0; f < std::size(kFinds); ++f) {
                const auto& [find, arguments] = kFinds[f];
                if (!EqualsNoCase(member, find)) continue;
                // The criterion runs to the end of the statement; one followed by an Else stays.
                const std::size_t code = CommentStart(out);
                const std::size_t from = m + member.size();
                if (from >= code || out[from] != ' ' ||
                    FindInCode(out.substr(0, code), " Else ", from) != npos)
                    break;
                const std::string criterion(TrimBlanks(std::string_view(out).substr(from, code - from)));
                if (criterion.empty()) break;
                backward = find == "FindLast" || find == "FindPrevious";
                const std::string comment = code < out.size() ? " " + out.substr(code) : std::string();
                const FindCriterion read =
                    ReadFindCriterion(criterion, AssignedValue(step.state(), criterion));
                if (read.kind == FindCriterion::Kind::Unusable) {
                    unusableFind_ = read.why;
                    break;
                }
                if (read.kind != FindCriterion::Kind::Combined) {
                    out = out.substr(0, m) + "Find " + criterion + std::string(arguments) + comment;
                    break;
                }
                if (prefix == ".") {
                    unusableFind_ = "joins several conditions inside a With block";
                    break;
                }
                // The statement up to the clone stays (a single-line If's test).
                const std::string recordset = out.substr(at, prefix.size() - 1);
                step.context().SupportCodeFlags[engine::kPortaFindFiltered] = true;
                out = out.substr(0, at) + "PortaFindFiltered " + recordset + ", " +
                      std::string(WithoutOuterParentheses(criterion)) + ", " + std::to_string(f + 1) +
                      comment;
                break;
            }
        }
        if (backward != (std::find(backward_.begin(), backward_.end(), clone) != backward_.end())) {
            if (backward)
                backward_.push_back(clone);
            else
                backward_.erase(std::find(backward_.begin(), backward_.end(), clone));
        }
        return out;
    }
};

class MemberNameStage : public RuleStage {
public:
    std::string_view name() const override { return "form member names"; }
    bool appliesTo(CodeKind kind) const override { return kind != CodeKind::Module; }
    bool onCodeLine(LineStep& step) override {
        step.line() = NormaliseMemberNames(step.line());
        if (step.line().find('[') != std::string::npos)
            step.line() = BareControlNames(step.line(), step.state());
        return true;
    }

private:
    // A bracketed name standing alone, such as [txtTotal-1] in a computed value, names the form's
    // control the way Me![txtTotal-1] does: it becomes the control's VB name when the form has
    // that control. Bracketed identifiers ([Name]) are valid VB already and stay.
    static std::string BareControlNames(const std::string& line, const TranslationState& st) {
        namespace vba = engine::vba;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        std::string out;
        std::size_t copied = 0;
        for (std::size_t k = 0; k < t.size(); ++k) {
            const vba::Token& b = t[k];
            if (b.kind != vba::Tok::Bracket || b.len <= 2 || line[b.end() - 1] != ']') continue;
            if (k > 0 && t[k - 1].end() == b.pos &&
                (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!')))
                continue;
            const std::string_view inner = std::string_view(line).substr(b.pos + 1, b.len - 2);
            const std::string name = engine::MakeIdentifier(inner);
            if (name == inner || !IsLayoutControl(st, name)) continue;
            out.append(line, copied, b.pos - copied);
            out += name;
            copied = b.end();
        }
        if (copied == 0) return line;
        out.append(line, copied, std::string::npos);
        return out;
    }
};

}  // namespace

std::string NormaliseMemberNames(std::string_view line) {
    namespace vba = engine::vba;
    if (!ContainsNoCase(line, "Me!") && !ContainsNoCase(line, "Me.[")) return std::string(line);
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    std::string out;
    out.reserve(line.size());
    std::size_t copied = 0;
    for (std::size_t k = 0; k + 2 < t.size(); ++k) {
        if (!vba::IsWord(line, t[k], "Me")) continue;
        if (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!'))) continue;
        const vba::Token& sep = t[k + 1];
        const vba::Token& member = t[k + 2];
        const bool bang = vba::IsSymbol(line, sep, '!');
        if (sep.pos != t[k].end() || member.pos != sep.end() || (!bang && !vba::IsSymbol(line, sep, '.')))
            continue;
        std::string name;
        if (member.kind == vba::Tok::Name && bang) {
            name = std::string(member.text(line));
        } else if (member.kind == vba::Tok::Bracket && member.len > 2 && line[member.end() - 1] == ']') {
            name = engine::MakeIdentifier(line.substr(member.pos + 1, member.len - 2));
        }
        if (name.empty()) continue;
        out.append(line.substr(copied, sep.pos - copied));
        out += "." + name;
        copied = member.end();
    }
    out.append(line.substr(copied));
    return out;
}

std::string SetFromFormClone(std::string_view statement) {
    namespace vba = engine::vba;
    if (!StartsWithNoCase(statement, "Set ")) return {};
    const vba::Tokens toks = vba::Tokenize(statement);
    const auto& t = toks.list;
    if (t.size() < 6 || t[1].kind != vba::Tok::Name || !vba::IsSymbol(statement, t[2], '=') ||
        !vba::IsWord(statement, t[3], "Me") || !vba::IsSymbol(statement, t[4], '.'))
        return {};
    std::size_t end = 6;
    if (vba::IsWord(statement, t[5], "Recordset") && t.size() >= 8 && vba::IsSymbol(statement, t[6], '.') &&
        vba::IsWord(statement, t[7], "Clone"))
        end = 8;
    else if (!vba::IsWord(statement, t[5], "RecordsetClone"))
        return {};
    if (t.size() > end && t[end].kind != vba::Tok::Comment) return {};
    return std::string(t[1].text(statement));
}

bool FindsOnFormRecordset(std::string_view statement) {
    if (!ContainsNoCase(statement, "Me.Recordset.")) return false;
    for (std::string_view m : {"Me.Recordset.FindFirst", "Me.Recordset.FindLast", "Me.Recordset.FindNext",
                               "Me.Recordset.FindPrevious", "Me.Recordset.NoMatch"})
        if (ContainsInCode(statement, m)) return true;
    return false;
}

std::unique_ptr<RuleStage> MakeMemberNameStage() {
    return std::make_unique<MemberNameStage>();
}

std::unique_ptr<RuleStage> MakeFormObjectStage() {
    return std::make_unique<FormObjectStage>();
}
std::unique_ptr<RuleStage> MakeRecordsetCloneStage() {
    return std::make_unique<RecordsetCloneStage>();
}

std::vector<std::string> SubformClonesUsed(std::string_view statement) {
    std::vector<std::string> subs;
    if (!ContainsNoCase(statement, "RecordsetClone")) return subs;
    const std::string line = NormaliseMemberNames(statement);
    const engine::vba::Tokens toks = engine::vba::Tokenize(line);
    const auto& t = toks.list;
    if (SetsVariableToSubformClone(line, t)) return subs;
    for (std::size_t k = 0; k < t.size(); ++k) {
        std::string sub = SubformFormMemberAt(line, t, k, "RecordsetClone");
        if (!sub.empty()) subs.push_back(std::move(sub));
    }
    return subs;
}

bool IsFilterMember(std::string_view m) {
    return EqualsNoCase(m, "Filter") || EqualsNoCase(m, "FilterOn") || EqualsNoCase(m, "OrderBy") ||
           EqualsNoCase(m, "OrderByOn");
}

std::string SubformRecordMember(const std::string& data, std::string_view member,
                                const std::string* assigned) {
    const std::string rs = data + ".Recordset.";
    // A filter or sort applies when it is set; switching it off clears it.
    if (assigned) {
        if (EqualsNoCase(member, "Filter")) return rs + "Filter = " + *assigned;
        if (EqualsNoCase(member, "OrderBy")) return rs + "Sort = " + *assigned;
        const std::string clear = rs + (EqualsNoCase(member, "FilterOn") ? "Filter" : "Sort") + " = \"\"";
        if (EqualsNoCase(*assigned, "True") || *assigned == "-1")
            return "' " + std::string(member) + " = True: the " +
                   (EqualsNoCase(member, "FilterOn") ? "filter" : "sort order") + " of " + data +
                   " applies when it is set";
        if (EqualsNoCase(*assigned, "False") || *assigned == "0") return clear;
        return "If Not (" + *assigned + ") Then " + clear;
    }
    if (EqualsNoCase(member, "Filter")) return rs + "Filter";
    if (EqualsNoCase(member, "OrderBy")) return rs + "Sort";
    // The recordset's filter is a text while one is set, else the number 0.
    if (EqualsNoCase(member, "FilterOn")) return "(VarType(" + rs + "Filter) = vbString)";
    return "(Len(" + rs + "Sort) > 0)";
}

std::string RewriteFormObjectExpression(std::string_view text, TranslationState& st, TranslationContext& ctx,
                                        std::string* leftOut) {
    std::string line = RewriteAccessMembers(NormaliseMemberNames(text), st, ctx, leftOut);
    std::vector<std::string> before;
    LineStep step(st, ctx, line, before);
    FormObjectStage().onCodeLine(step);
    return line;
}

}  // namespace translate
