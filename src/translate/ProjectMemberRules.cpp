/*
 * Rewrites single lines of translated code, token by token, where they use the Access project
 * object or read recordset fields in a way ADO does not share. Both stages work alike: a plain
 * text search passes over lines of no interest, the rest are split into tokens, and replacements
 * are gathered as edits against the unchanged line and applied together at the end. When a use has
 * no counterpart, the stage marks the step, appends the reason to the line and returns false,
 * dropping the edits gathered so far. What the names in a line stand for comes from the
 * translation state and options, which the code here only reads.
 */
#include "translate/ProjectMemberRules.h"

#include <algorithm>
#include <span>

#include "engine/DatabaseLocation.h"
#include "engine/FormNames.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

bool Declared(const TranslationState& st, std::string_view name) {
    return std::any_of(st.ModuleNames.begin(), st.ModuleNames.end(),
                       [&](const std::string& n) { return EqualsNoCase(n, name); });
}

// Token k is a name that stands first in its reference: not a member after "." or "!".
bool StartsReference(const std::string& line, const std::vector<vba::Token>& t, std::size_t k) {
    // A leading dot counts too, so ".CurrentProject" inside a With block is taken as a member and
    // not as the Access object.
    return k == 0 || !(vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!'));
}

// ".Name" right after token k - 1, without blanks: the member at token k + 1.
bool MemberAt(const std::string& line, const std::vector<vba::Token>& t, std::size_t k) {
    // k is the dot's index and must be at least 1, since t[k - 1] is read; callers pass the index
    // after the name they stand on. The size test comes first, so a name that ends the line gives
    // false. A bracketed member does not count here.
    return k + 1 < t.size() && vba::IsSymbol(line, t[k], '.') && t[k - 1].end() == t[k].pos &&
           t[k + 1].kind == vba::Tok::Name && t[k].end() == t[k + 1].pos;
}

class CurrentProjectStage : public RuleStage {
public:
    std::string_view name() const override { return "CurrentProject"; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        // Only a quick filter: the text may also be part of a longer name, which the token
        // comparison below rules out.
        if (!ContainsNoCase(line, "CurrentProject")) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        std::vector<LineEdit> edits;
        for (std::size_t k = 0; k < t.size(); ++k) {
            // [CurrentProject] in brackets is the same name.
            if (!(t[k].kind == vba::Tok::Name && vba::IsWord(line, t[k], "CurrentProject")) &&
                !(t[k].kind == vba::Tok::Bracket && EqualsNoCase(t[k].text(line), "[CurrentProject]")))
                continue;
            // Application.CurrentProject is the same object.
            std::size_t from = k;
            // Moving the start back two tokens makes the edit swallow "Application." as well.
            // Application must itself begin the reference: in x.Application.CurrentProject neither
            // branch accepts the name and it is passed over.
            if (k >= 2 && vba::IsSymbol(line, t[k - 1], '.') && vba::IsWord(line, t[k - 2], "Application") &&
                StartsReference(line, t, k - 2))
                from = k - 2;
            else if (!StartsReference(line, t, k))
                continue;
            // A variable or procedure of the code's own by that name is no Access object.
            if (Declared(step.state(), "CurrentProject")) return true;
            // The object used whole, as in Set p = CurrentProject, has nothing to be replaced
            // with. Returning here leaves the statement in its original wording even if an earlier
            // reference in it already had an edit.
            if (!MemberAt(line, t, k + 1)) {
                leaveOut(step, "CurrentProject: the converted project has no Access project object");
                return false;
            }
            const std::string member(t[k + 2].text(line));
            std::string replacement;
            const TranslationOptions& o = step.options();
            // Each case fills replacement, and what matches none leaves it empty. Name does so too
            // when no database file is set. A pconn among the module's own names would hide the
            // support module's, so the reference is then qualified with PortaConversionCode.
            if (EqualsNoCase(member, "Path"))
                replacement = engine::DatabaseFolderExpression(o.RelativePaths, o.DatabaseFolder);
            else if (EqualsNoCase(member, "Name") && !o.DatabaseFile.empty())
                replacement = engine::VbLiteral(o.DatabaseFile);
            else if (EqualsNoCase(member, "Connection"))
                replacement = Declared(step.state(), "pconn") ? "PortaConversionCode.pconn" : "pconn";
            if (replacement.empty()) {
                leaveOut(step,
                         "CurrentProject." + member + ": the converted project has no counterpart of it");
                return false;
            }
            // In f = CurrentProject.Name the object starts at 4 and the member ends at 23, so 19
            // characters from position 4 give way to the file name literal.
            edits.push_back({t[from].pos, t[k + 2].end() - t[from].pos, std::move(replacement)});
            // With the loop's own increment this goes on after the member, so the rest of a chain
            // such as CurrentProject.Connection.Execute stays as written.
            k += 2;
        }
        // The positions in the edits refer to the line as it was tokenized, so it must not change
        // before this point.
        if (!edits.empty()) line = ApplyEdits(line, edits);
        return true;
    }

private:
    static void leaveOut(LineStep& step, const std::string& reason) {
        step.markNotTranslated(1);
        step.line() += "   ' " + reason;
    }
};

// The members of ADO's and DAO's Recordset: a name that is neither is a field, which DAO code
// may read as a member of the recordset.
bool IsRecordsetMember(std::string_view m) {
    // Both libraries' names are listed so that a call only DAO knows, such as FindFirst, is not
    // mistaken for a field. A field that shares a listed name, such as Status, is taken for the
    // member and stays as written.
    static constexpr std::string_view kMembers[] = {
        // ADO
        "AbsolutePage", "AbsolutePosition", "ActiveCommand", "ActiveConnection", "BOF", "Bookmark",
        "CacheSize", "CursorLocation", "CursorType", "DataMember", "DataSource", "EditMode", "EOF", "Fields",
        "Filter", "Index", "LockType", "MarshalOptions", "MaxRecords", "PageCount", "PageSize", "Properties",
        "RecordCount", "Sort", "Source", "State", "Status", "StayInSync", "AddNew", "Cancel", "CancelBatch",
        "CancelUpdate", "Clone", "Close", "Collect", "CompareBookmarks", "Delete", "Find", "GetRows",
        "GetString", "Move", "MoveFirst", "MoveLast", "MoveNext", "MovePrevious", "NextRecordset", "Open",
        "Requery", "Resync", "Save", "Seek", "Supports", "Update", "UpdateBatch",
        // DAO
        "BatchCollisionCount", "BatchCollisions", "BatchSize", "Bookmarkable", "CacheStart", "Connection",
        "DateCreated", "LastModified", "LastUpdated", "LockEdits", "Name", "NoMatch", "PercentPosition",
        "RecordStatus", "Restartable", "StillExecuting", "Transactions", "Type", "Updatable", "UpdateOptions",
        "ValidationRule", "ValidationText", "CopyQueryDef", "Edit", "FillCache", "FindFirst", "FindLast",
        "FindNext", "FindPrevious", "OpenRecordset"};
    return InList(m, kMembers);
}

class AdoFieldStage : public RuleStage {
public:
    std::string_view name() const override { return "ADO fields"; }
    bool appliesTo(CodeKind kind) const override { return kind == CodeKind::Form; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        const bool oldValue = ContainsNoCase(line, ".OldValue");
        // The two flags are independent: each switches on its own branch in the loop, and a line
        // with neither is not tokenized.
        const bool clones = cloneVariables(step, line);
        if (!oldValue && !clones) return true;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& t = toks.list;
        std::vector<LineEdit> edits;
        for (std::size_t k = 0; k < t.size(); ++k) {
            if (t[k].kind != vba::Tok::Name) continue;
            // dat.Recordset!Field.OldValue
            if (oldValue && k + 6 < t.size() && vba::IsSymbol(line, t[k + 1], '.') &&
                vba::IsWord(line, t[k + 2], "Recordset") && vba::IsSymbol(line, t[k + 3], '!') &&
                (t[k + 4].kind == vba::Tok::Name || t[k + 4].kind == vba::Tok::Bracket) &&
                MemberAt(line, t, k + 5) && vba::IsWord(line, t[k + 6], "OldValue")) {
                const std::string data(t[k].text(line));
                // Testing from the control's own token means a prefix is kept: in
                // Me.datX.Recordset!Qty.OldValue the match begins at datX and "Me." stays in
                // front.
                if (!isDataControl(step, data)) continue;
                std::string field(t[k + 4].text(line));
                // Fields takes the name as a string, so [Unit Price] has to lose its brackets to
                // become "Unit Price".
                if (t[k + 4].kind == vba::Tok::Bracket) field = field.substr(1, field.size() - 2);
                if (!isAdo(step, data)) {
                    step.markNotTranslated(1);
                    line += "   ' " + field +
                            ".OldValue: a DAO data control's field keeps no value from before "
                            "the record's edit";
                    return false;
                }
                edits.push_back({t[k].pos, t[k + 6].end() - t[k].pos,
                                 data + ".Recordset.Fields(\"" + field + "\").OriginalValue"});
                k += 6;
                continue;
            }
            // rsClone.Field (rsClone.[Field]) on a variable that holds an ADO recordset clone.
            const bool bracketed = k + 2 < t.size() && t[k + 2].kind == vba::Tok::Bracket &&
                                   vba::IsSymbol(line, t[k + 1], '.') && t[k].end() == t[k + 1].pos &&
                                   t[k + 1].end() == t[k + 2].pos;
            if (clones && StartsReference(line, t, k) && (MemberAt(line, t, k + 1) || bracketed) &&
                isAdoClone(step, t[k].text(line))) {
                std::string_view member = t[k + 2].text(line);
                if (bracketed) member = member.substr(1, member.size() - 2);
                // Only the dot and the member are replaced, the variable stays: in n =
                // rsClone.ItemID the edit covers 7 characters from position 11. rsClone.MoveNext
                // is a listed member and gets no edit.
                if (!IsRecordsetMember(member))
                    edits.push_back({t[k + 1].pos, t[k + 2].end() - t[k + 1].pos,
                                     ".Fields(\"" + std::string(member) + "\")"});
                k += 2;
            }
        }
        if (!edits.empty()) line = ApplyEdits(line, edits);
        return true;
    }

private:
    static const TranslationState::LayoutControl* layoutControl(const TranslationState& st,
                                                                std::string_view n) {
        // The pointer refers into the state's own list and is null when no control has the name;
        // callers test it before use.
        for (const auto& c : st.LayoutControls)
            if (EqualsNoCase(c.name, n)) return &c;
        return nullptr;
    }
    // A data control of the form: its layout holds it (code without its layout names any).
    static bool isDataControl(LineStep& step, std::string_view name) {
        const TranslationState& st = step.state();
        // With no layout to consult, the name's prefix "dat" decides here and the UseADO option
        // decides in isAdo.
        if (st.LayoutControls.empty()) return StartsWithNoCase(name, "dat");
        const auto* c = layoutControl(st, name);
        return c && (EqualsNoCase(c->vbClass, "MSAdodcLib.Adodc") || EqualsNoCase(c->vbClass, "VB.Data"));
    }
    static bool isAdo(LineStep& step, std::string_view name) {
        const TranslationState& st = step.state();
        if (st.LayoutControls.empty()) return step.options().UseADO;
        const auto* c = layoutControl(st, name);
        return c && EqualsNoCase(c->vbClass, "MSAdodcLib.Adodc");
    }
    // The variables of the procedure that hold a clone of the form's ADO recordset: those set
    // from the recordset clone, and the clone the procedure keeps for its own uses.
    static bool isAdoClone(LineStep& step, std::string_view name) {
        const TranslationState& st = step.state();
        const bool set = std::any_of(st.AdoRecordsets.begin(), st.AdoRecordsets.end(),
                                     [&](const std::string& v) { return EqualsNoCase(v, name); });
        // Being a clone is not enough: the form's own data control must also be an ADO one,
        // otherwise the DAO shorthand is left alone.
        if (!set && !(st.UsesFormClone && EqualsNoCase(name, "rsFormClone"))) return false;
        return isAdo(step, engine::DataControlNameOf(st.CodeFormName));
    }
    // May say yes too often, since "myrsClone." also contains "rsClone."; isAdoClone then checks
    // the exact name. It must not say no wrongly, and it does not, because the loop accepts only a
    // dot that directly follows the variable.
    static bool cloneVariables(LineStep& step, const std::string& line) {
        const TranslationState& st = step.state();
        if (st.UsesFormClone && ContainsNoCase(line, "rsFormClone.")) return true;
        return std::any_of(st.AdoRecordsets.begin(), st.AdoRecordsets.end(),
                           [&](const std::string& v) { return ContainsNoCase(line, v + "."); });
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeCurrentProjectStage() {
    return std::make_unique<CurrentProjectStage>();
}

std::unique_ptr<RuleStage> MakeAdoFieldStage() {
    return std::make_unique<AdoFieldStage>();
}

}  // namespace translate
