#include "translate/FormReferenceRules.h"

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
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

}  // namespace

std::unique_ptr<RuleStage> MakeFormReferenceStage() {
    return std::make_unique<FormReferenceStage>();
}

}  // namespace translate
