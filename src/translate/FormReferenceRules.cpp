#include "translate/FormReferenceRules.h"

#include "translate/LineText.h"
#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"

namespace translate {

using namespace text;

namespace {

std::string ByName(const engine::FormNames& forms, const std::string& name) {
    if (forms.contains(name)) return forms.vbName(name);
    return "GetFormFromName(\"" + name + "\")";
}

// Position of the ")" that closes the "(" just before `from`, or npos.
std::size_t ClosingParen(std::string_view s, std::size_t from) {
    int depth = 1;
    bool inString = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '"') inString = !inString;
        if (inString) continue;
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return i;
    }
    return npos;
}

struct Reference {
    std::string replacement;
    std::size_t length = 0;  // characters of the reference after the collection word's "!" or "("
};

bool ReadReference(std::string_view rest, bool bang, const engine::FormNames& forms, Reference& r) {
    if (bang) {
        std::size_t len = 0;
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '[')) {
            const char close = rest[0] == '"' ? '"' : ']';
            const std::size_t end = rest.find(close, 1);
            len = end == npos ? rest.size() : end + 1;
        } else {
            len = engine::LeadingIdentifier(rest).value_or("").size();
        }
        if (len == 0) return false;
        r.replacement = RewriteFormReference(rest, forms, true);
        r.length = len;
        return true;
    }
    const std::size_t close = ClosingParen(rest, 0);
    if (close == npos) return false;
    const std::string_view inner = TrimBlanks(rest.substr(0, close));
    if (inner.empty()) return false;
    const bool simple = inner[0] == '"' || inner[0] == '[' || engine::LeadingIdentifier(inner).value_or("").size() == inner.size();
    r.replacement = simple ? RewriteFormReference(inner, forms, false)
                           : "GetFormFromName(" + std::string(inner) + ")";
    r.length = close + 1;
    return true;
}

}  // namespace

std::string RewriteFormReference(std::string_view text, const engine::FormNames& forms, bool bang) {
    if (!text.empty() && (text[0] == '"' || text[0] == '[')) {
        const char close = text[0] == '"' ? '"' : ']';
        const std::size_t end = text.find(close, 1);
        const std::string name(text.substr(1, end == npos ? npos : end - 1));
        return ByName(forms, name);
    }
    const std::string name = engine::LeadingIdentifier(text).value_or("");
    // The form's own name first, then a form whose cleaned name it is.
    if (forms.contains(name)) return forms.vbName(name);
    if (std::string vbName = forms.vbNameOfIdentifier(name); !vbName.empty()) return vbName;
    // After "Forms!" a bare name is the form's own name; inside "Forms(" it is a variable.
    if (bang) return "GetFormFromName(\"" + name + "\")";
    return "GetFormFromName(" + name + ")";
}

std::string RewriteFormReferences(std::string_view line, const engine::FormNames& forms) {
    // One pass over the line's tokens: Forms standing as a name of its own (not a member, not
    // part of a longer name) directly followed by "!" or "(" starts a reference.
    namespace vba = engine::vba;
    if (!ContainsNoCase(line, "forms")) return std::string(line);
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    std::string out;
    out.reserve(line.size() + 16);
    std::size_t copied = 0;
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k].pos < copied || !vba::IsWord(line, t[k], "Forms")) continue;
        if (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!')) &&
            t[k - 1].end() == t[k].pos)
            continue;
        const vba::Token& next = t[k + 1];
        const bool bang = vba::IsSymbol(line, next, '!');
        if (next.pos != t[k].end() || (!bang && !vba::IsSymbol(line, next, '('))) continue;
        // Forms(0): the collection read by position stays as it is.
        if (!bang && k + 2 < t.size() && t[k + 2].kind == vba::Tok::Number) continue;
        Reference r;
        if (!ReadReference(line.substr(next.end()), bang, forms, r)) continue;
        out.append(line.substr(copied, t[k].pos - copied));
        out += r.replacement;
        copied = next.end() + r.length;
    }
    out.append(line.substr(std::min(copied, line.size())));
    return out;
}

namespace {

constexpr std::pair<std::string_view, int> kDomainFunctions[] = {
    {"DSum(", 9},     {"DCount(", 10},   {"DAvg(", 11}, {"DFirst(", 12}, {"DLast(", 13}, {"DMin(", 14},
    {"DMax(", 15},    {"DStDev(", 16},   {"DStDevP(", 17}, {"DVar(", 18}, {"DVarP(", 19}, {"DLookup(", 20},
};

constexpr std::pair<std::string_view, std::string_view> kSysCmdConstants[] = {
    {"acSysCmdInitMeter", "1"},       {"SYSCMD_INITMETER", "1"},   {"acSysCmdUpdateMeter", "2"},
    {"SYSCMD_UPDATEMETER", "2"},      {"acSysCmdRemoveMeter", "3"}, {"SYSCMD_REMOVEMETER", "3"},
    {"acSysCmdSetStatus", "4"},       {"SYSCMD_SETSTATUS", "4"},   {"acSysCmdClearStatus", "5"},
    {"SYSCMD_CLEARSTATUS", "5"},      {"acSysCmdGetWorkgroupFile", "13"}, {"acSysCmdGetObjectState", "10"},
    {"SYSCMD_GETOBJECTSTATE", "10"},
};

constexpr std::string_view kSysCmdWithoutTranslation[] = {
    "acSysCmdRuntime", "SYSCMD_RUNTIME", "acSysCmdAccessVer", "SYSCMD_ACCESSVER", "acSysCmdIniFile", "SYSCMD_INIFILE",
    "acSysCmdAccessDir", "SYSCMD_ACCESSDIR", "acSysCmdProfile", "SYSCMD_PROFILE", "acSysCmdClearHelpTopic",
    "SYSCMD_CLEARHELPTOPIC",
};

// "frmMenu.Filter = ..." where frmMenu is a converted form without records: the form has no
// Filter, FilterOn, OrderBy or OrderByOn property to set.
bool SetsFilterOfFormWithoutRecords(std::string_view line, const TranslationContext& ctx) {
    namespace vba = engine::vba;
    if (!ctx.FormHasNoRecords || (!ContainsNoCase(line, ".Filter") && !ContainsNoCase(line, ".OrderBy"))) return false;
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    for (std::size_t k = 0; k + 2 < t.size(); ++k) {
        if (t[k].kind != vba::Tok::Name || !vba::IsSymbol(line, t[k + 1], '.') || t[k + 2].kind != vba::Tok::Name) continue;
        if (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!'))) continue;
        bool member = false;
        for (std::string_view m : {"Filter", "FilterOn", "OrderBy", "OrderByOn"})
            member = member || vba::IsWord(line, t[k + 2], m);
        if (member && ctx.FormHasNoRecords(std::string(t[k].text(line)))) return true;
    }
    return false;
}

// Lines whose "()" are part of a declaration: arrays, procedure and event declarations.
bool KeepsEmptyParentheses(std::string_view line, bool inType) {
    if (inType) return true;
    for (std::string_view w : {"Dim ", "Private ", "Public ", "Static ", "Global ", "ReDim ", "Friend ", "Declare ",
                               "Property ", "Event ", "Sub ", "Function ", "Type "})
        if (StartsWithNoCase(line, w)) return true;
    return false;
}

std::string ListAfterUpdateSignature(std::string line) {
    if (ContainsNoCase(line, "Sub lst") && ContainsNoCase(line, "_AfterUpdate("))
        line = ReplaceNoCase(line, "_AfterUpdate()", "_AfterUpdate(RtnDispErrMsg As Integer)");
    return line;
}

class FormReferenceStage : public RuleStage {
public:
    std::string_view name() const override { return "domain functions, form references and SysCmd"; }

    void onHeader(LineStep& step, bool isSub) override {
        step.state().InTypeBlock = false;
        if (isSub) step.line() = ListAfterUpdateSignature(step.line());
    }

    bool onCodeLine(LineStep& step) override {
        std::string& line = step.line();
        TranslationContext& ctx = step.context();
        TranslationState& st = step.state();
        if (!line.empty() && line[0] == '\'') return true;

        for (const auto& [fn, flag] : kDomainFunctions)
            if (ContainsNoCase(line, fn)) ctx.SupportCodeFlags[static_cast<std::size_t>(flag)] = true;

        line = RewriteFormReferences(line, ctx.FormVbNames());
        if (SetsFilterOfFormWithoutRecords(line, ctx)) {
            step.markNotTranslated(2);
            return true;
        }

        // Type blocks: their members keep "()".
        const bool typeEnd = StartsWithNoCase(TrimBlanks(line), "End Type");
        for (std::string_view w : {"Type ", "Private Type ", "Public Type "})
            if (StartsWithNoCase(TrimBlanks(line), w)) st.InTypeBlock = true;

        if (ContainsNoCase(line, ".Object")) line = ReplaceInCode(line, ".Object", "");
        if (!KeepsEmptyParentheses(line, st.InTypeBlock) && line.find("()") != std::string::npos)
            line = ReplaceInCode(line, "()", "");
        // .Attributes and .SourceTableName are fields only on recordset variables: the
        // post-processing pass reads them so; a TableDef, a Relation or an XML node keeps them.
        if (EqualsNoCase(line, "Quit")) line = "End";
        line = ListAfterUpdateSignature(line);

        if (ContainsNoCase(line, "SysCmd") && ContainsInCode(line, "SysCmd")) {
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
        for (const auto& [find, value] : kSysCmdConstants)
            if (ContainsNoCase(line, find)) line = ReplaceInCode(line, find, value);
        if (ContainsNoCase(line, ".TimerInterval")) line = ReplaceInCode(line, ".TimerInterval", ".Timer1.Interval");

        if (typeEnd) st.InTypeBlock = false;
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeFormReferenceStage() { return std::make_unique<FormReferenceStage>(); }

}  // namespace translate
