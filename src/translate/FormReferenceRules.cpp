#include "translate/FormReferenceRules.h"

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/ApplicationDoCmdRules.h"
#include "translate/LineText.h"

namespace translate {

using namespace std::string_view_literals;

using namespace text;

namespace {

constexpr std::pair<std::string_view, int> kDomainFunctions[] = {
    {"DSum(", 9},  {"DCount(", 10}, {"DAvg(", 11},    {"DFirst(", 12}, {"DLast(", 13}, {"DMin(", 14},
    {"DMax(", 15}, {"DStDev(", 16}, {"DStDevP(", 17}, {"DVar(", 18},   {"DVarP(", 19}, {"DLookup(", 20},
};

constexpr std::pair<std::string_view, std::string_view> kSysCmdConstants[] = {
    {"acSysCmdInitMeter", "1"},      {"SYSCMD_INITMETER", "1"},          {"acSysCmdUpdateMeter", "2"},
    {"SYSCMD_UPDATEMETER", "2"},     {"acSysCmdRemoveMeter", "3"},       {"SYSCMD_REMOVEMETER", "3"},
    {"acSysCmdSetStatus", "4"},      {"SYSCMD_SETSTATUS", "4"},          {"acSysCmdClearStatus", "5"},
    {"SYSCMD_CLEARSTATUS", "5"},     {"acSysCmdGetWorkgroupFile", "13"}, {"acSysCmdGetObjectState", "10"},
    {"SYSCMD_GETOBJECTSTATE", "10"},
};

constexpr std::string_view kSysCmdWithoutTranslation[] = {
    "acSysCmdRuntime", "SYSCMD_RUNTIME", "acSysCmdAccessVer",      "SYSCMD_ACCESSVER",
    "acSysCmdIniFile", "SYSCMD_INIFILE", "acSysCmdAccessDir",      "SYSCMD_ACCESSDIR",
    "acSysCmdProfile", "SYSCMD_PROFILE", "acSysCmdClearHelpTopic", "SYSCMD_CLEARHELPTOPIC",
};

// "frmMenu.Filter = ..." where frmMenu is a converted form without records: the form has no
// Filter, FilterOn, OrderBy or OrderByOn property to set.
bool SetsFilterOfFormWithoutRecords(std::string_view line, const TranslationContext& ctx) {
    namespace vba = engine::vba;
    if (!ctx.FormHasNoRecords || (!ContainsNoCase(line, ".Filter") && !ContainsNoCase(line, ".OrderBy")))
        return false;
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    for (std::size_t k = 0; k + 2 < t.size(); ++k) {
        if (t[k].kind != vba::Tok::Name || !vba::IsSymbol(line, t[k + 1], '.') ||
            t[k + 2].kind != vba::Tok::Name)
            continue;
        if (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!'))) continue;
        bool member = false;
        for (std::string_view m : {"Filter"sv, "FilterOn"sv, "OrderBy"sv, "OrderByOn"sv})
            member = member || vba::IsWord(line, t[k + 2], m);
        if (member && ctx.FormHasNoRecords(std::string(t[k].text(line)))) return true;
    }
    return false;
}

// frmX.Requery, frmX.Dirty, frmX.Recordset ...: a record member of a form of the project reached
// through its name (Forms!frmX, Forms("frmX")), which VB's form lacks: the same member of the
// form's data control, as the form's own code reads it on Me. A form without records, or one the
// project does not hold, has nothing to reach: the statement is commented out with the reason.
// False when the line is commented out.
bool RewriteFormRecordMembers(LineStep& step) {
    namespace vba = engine::vba;
    std::string& line = step.line();
    const TranslationContext& ctx = step.context();
    static constexpr std::string_view kMembers[] = {"Requery",  "Refresh", "Recordset",
                                                    "Bookmark", "Dirty",   "NewRecord"};
    bool any = false;
    for (std::string_view m : kMembers) any = any || ContainsNoCase(line, m);
    if (!any) return true;
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    std::size_t n = 0;
    for (const auto& tok : t)
        if (tok.kind != vba::Tok::Comment) ++n;
    auto sym = [&](std::size_t k, char c) { return k < n && vba::IsSymbol(line, t[k], c); };
    auto joined = [&](std::size_t k) { return t[k - 1].end() == t[k].pos; };
    const bool ado = ctx.options.UseADO;
    std::vector<LineEdit> edits;
    std::string reason;
    for (std::size_t k = 0; k < n && reason.empty(); ++k) {
        if (t[k].kind != vba::Tok::Name) continue;
        if (k > 0 && (sym(k - 1, '.') || sym(k - 1, '!')) && joined(k)) continue;
        // The form: a name of the project's forms, or GetFormFromName("name") of a form it lacks.
        std::size_t dot = k + 1;
        std::string form(t[k].text(line)), missing;
        if (EqualsNoCase(form, "GetFormFromName") && sym(k + 1, '(') && k + 3 < n &&
            t[k + 2].kind == vba::Tok::String && sym(k + 3, ')')) {
            const std::string_view literal = t[k + 2].text(line);
            missing = std::string(literal.substr(1, literal.size() - 2));
            dot = k + 4;
        } else if (!ctx.FormVbNames().hasVbName(form)) {
            continue;
        }
        if (!sym(dot, '.') || !joined(dot) || dot + 1 >= n || t[dot + 1].kind != vba::Tok::Name ||
            !joined(dot + 1))
            continue;
        const std::size_t m = dot + 1;
        const std::string member(t[m].text(line));
        if (!InList(member, kMembers)) continue;
        // frmX.Recordset.Bookmark and the like: the member after the form decides.
        const std::string label = (missing.empty() ? form : missing) + "." + member;
        if (!missing.empty()) {
            reason = label + ": the project holds no form " + missing;
            break;
        }
        if (ctx.FormHasNoRecords && ctx.FormHasNoRecords(form)) {
            reason = label + ": the form has no data control";
            break;
        }
        const std::string d = form + "." + engine::DataControlNameOf(form);
        const bool whole = k == 0 && m + 1 == n;
        // Set as a statement: first on the line, or after a single-line If's Then or Else.
        const bool starts = k == 0 || sym(k - 1, ':') || vba::IsWord(line, t[k - 1], "Then") ||
                            vba::IsWord(line, t[k - 1], "Else");
        const bool assigned = starts && sym(m + 1, '=');
        if (assigned && k != 0 && !EqualsNoCase(member, "Bookmark")) {
            reason = label + " set outside a statement of its own";
            break;
        }
        auto replaceRef = [&](std::string text) {
            edits.push_back({t[k].pos, t[m].end() - t[k].pos, std::move(text)});
        };
        if (EqualsNoCase(member, "Requery")) {
            replaceRef(d + ".Refresh");
        } else if (EqualsNoCase(member, "Recordset")) {
            replaceRef(d + ".Recordset");
        } else if (EqualsNoCase(member, "Bookmark")) {
            replaceRef(d + ".Recordset.Bookmark");
        } else if (EqualsNoCase(member, "NewRecord")) {
            if (assigned) reason = label + " is read-only";
            replaceRef("(" + d + ".Recordset.EditMode = " + (ado ? "adEditAdd" : "dbEditAdd") + ")");
        } else if (EqualsNoCase(member, "Dirty")) {
            // frmX.Dirty = False saves the record; nothing else sets it.
            if (assigned && m + 3 == n && vba::IsWord(line, t[m + 2], "False")) {
                const std::size_t c = toks.codeEnd;
                line = SaveRecordStatement(d, ado) + (c < line.size() ? " " + line.substr(c) : "");
                return true;
            }
            if (assigned)
                reason = label + ": only saving the record (" + label + " = False) has a counterpart";
            replaceRef("(" + d + ".Recordset.EditMode <> " + (ado ? "adEditNone" : "dbEditNone") + ")");
        } else {
            // Access's Refresh saves the current record and stays on it.
            if (!whole) {
                reason = label + " outside a statement of its own";
                break;
            }
            const std::size_t c = toks.codeEnd;
            line = SaveRecordStatement(d, ado) + (c < line.size() ? " " + line.substr(c) : "");
            return true;
        }
        k = m;
    }
    if (!reason.empty()) {
        step.markNotTranslated(1);
        line += "   ' " + reason;
        return false;
    }
    if (!edits.empty()) line = ApplyEdits(line, edits);
    return true;
}

// Lines whose "()" are part of a declaration: arrays, procedure and event declarations.
bool KeepsEmptyParentheses(std::string_view line, bool inType) {
    if (inType) return true;
    for (std::string_view w :
         {"Dim "sv, "Private "sv, "Public "sv, "Static "sv, "Global "sv, "ReDim "sv, "Friend "sv,
          "Declare "sv, "Property "sv, "Event "sv, "Sub "sv, "Function "sv, "Type "sv})
        if (StartsWithNoCase(line, w)) return true;
    return false;
}

// Whether `name` (as the code names it: the Access name made an identifier, or the name the form
// file gave it) is a list box of the form.
bool IsListBox(const TranslationContext& ctx, std::string_view name) {
    for (const auto& c : ctx.form->AccessControls) {
        if (c.kind != "ListBox") continue;
        if (EqualsNoCase(c.name, name) || EqualsNoCase(engine::MakeIdentifier(c.name), name)) return true;
        for (const auto& [access, vbName] : ctx.form->ControlRenames)
            if (EqualsNoCase(access, c.name) && EqualsNoCase(vbName, name)) return true;
    }
    return false;
}

// A list box's AfterUpdate procedure named lst… takes the argument its calls pass; a combo or
// text box of such a name keeps its own.
void ListAfterUpdateSignature(std::string& line, const TranslationContext& ctx) {
    // "_AfterUpdate(" first: a line seldom holds it, while blanks are everywhere.
    if (!ContainsNoCase(line, "_AfterUpdate()")) return;
    const std::size_t sub = FindNoCase(line, "Sub lst");
    if (sub == std::string::npos) return;
    const std::size_t name = sub + 4;
    const std::size_t end = FindNoCase(line, "_AfterUpdate()", name);
    if (end == std::string::npos || !IsListBox(ctx, std::string_view(line).substr(name, end - name))) return;
    line = ReplaceNoCase(line, "_AfterUpdate()", "_AfterUpdate(RtnDispErrMsg As Integer)");
}

class FormReferenceStage : public RuleStage {
public:
    std::string_view name() const override { return "domain functions, form references and SysCmd"; }

    void onHeader(LineStep& step, bool isSub) override {
        step.state().InTypeBlock = false;
        if (isSub) ListAfterUpdateSignature(step.line(), step.context());
    }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        TranslationContext& ctx = step.context();
        TranslationState& st = step.state();
        if (!line.empty() && line[0] == '\'') return true;

        // Every domain function is sought with its "(", and every SysCmd constant holds "SysCmd":
        // a domain function is read only where a "(" ends it.
        for (std::size_t p = line.find('('); p != std::string::npos; p = line.find('(', p + 1))
            for (const auto& [fn, flag] : kDomainFunctions)
                if (p + 1 >= fn.size() &&
                    EqualsNoCase(std::string_view(line).substr(p + 1 - fn.size(), fn.size()), fn))
                    ctx.SupportCodeFlags[static_cast<std::size_t>(flag)] = true;

        line = RewriteFormReferences(line, ctx.FormVbNames());
        if (SetsFilterOfFormWithoutRecords(line, ctx)) {
            step.markNotTranslated(2);
            return true;
        }

        // Type blocks: their members keep "()".
        const bool typeEnd = StartsWithNoCase(TrimBlanks(line), "End Type");
        for (std::string_view w : {"Type "sv, "Private Type "sv, "Public Type "sv})
            if (StartsWithNoCase(TrimBlanks(line), w)) st.InTypeBlock = true;

        if (ContainsNoCase(line, ".Object")) line = ReplaceInCode(line, ".Object", "");
        if (line.find("()") != std::string::npos && !KeepsEmptyParentheses(line, st.InTypeBlock))
            line = ReplaceInCode(line, "()", "");
        // .Attributes and .SourceTableName are fields only on recordset variables: the
        // post-processing pass reads them so; a TableDef, a Relation or an XML node keeps them.
        if (EqualsNoCase(line, "Quit")) line = "End";
        ListAfterUpdateSignature(line, ctx);

        // The SysCmdVB the call becomes still holds "SysCmd": one search serves both rules.
        const bool sysCmd = ContainsNoCase(line, "SysCmd");
        if (sysCmd && ContainsInCode(line, "SysCmd")) {
            // Actions the support routine does not carry have no translation.
            for (std::string_view unmapped : kSysCmdWithoutTranslation) {
                if (ContainsNoCase(line, unmapped) && ContainsInCode(line, unmapped)) {
                    step.markNotTranslated(2);
                    return true;
                }
            }
            // The function and the statement (SysCmd a, b / Call SysCmd(a, b)) alike.
            line = engine::vba::ReplaceCode(line, "SysCmd", "SysCmdVB", engine::vba::Place::NotMember);
            ctx.SupportCodeFlags[step.options().IsMDI ? 6 : 7] = true;
        }
        if (sysCmd)
            for (const auto& [find, value] : kSysCmdConstants)
                if (ContainsNoCase(line, find)) line = ReplaceInCode(line, find, value);
        if (ContainsNoCase(line, ".TimerInterval"))
            line = ReplaceInCode(line, ".TimerInterval", ".Timer1.Interval");

        if (typeEnd) st.InTypeBlock = false;
        return true;
    }
};

class FormRecordMemberStage : public RuleStage {
public:
    std::string_view name() const override { return "record members through a form's name"; }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        if (line.empty() || line[0] == '\'') return true;
        // The references are read as the project names its forms; a line without a record
        // member stays as it is, for the later rules.
        std::string original = line;
        line = RewriteFormReferences(line, step.context().FormVbNames());
        const std::string rewritten = line;
        if (RewriteFormRecordMembers(step) && line == rewritten) line = std::move(original);
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeFormRecordMemberStage() {
    return std::make_unique<FormRecordMemberStage>();
}

std::unique_ptr<RuleStage> MakeFormReferenceStage() {
    return std::make_unique<FormReferenceStage>();
}

}  // namespace translate
