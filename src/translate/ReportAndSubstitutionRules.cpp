#include "translate/ReportAndSubstitutionRules.h"

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"
#include "vb/Text.h"

namespace translate {

using namespace std::string_view_literals;

using namespace text;

const std::vector<Substitution>& PlainSubstitutions() {
    using W = Substitution::When;
    static const std::vector<Substitution> list = {
        {"CurrentDB()", "db", W::Always},
        {"me.helpfile", "App.HelpFile", W::Always},
        {"CurrentDb", "db", W::Always},
        {"DB_OPEN_DYNASET", "DBOPENDYNASET", W::Always},
        {"DB_OPEN_snapshot", "dbOpenSnapshot", W::Always},
        {"DB_OPEN_table", "dbOpenTable", W::Always},
        {"DB_forwardonly", "dbForwardOnly", W::Always},
        {"db_sqlpassthrough", "dbsqlpassthrough", W::Always},
        {"db_appendonly", "dbappendonly", W::Always},
        {"db_readonly", "dbreadonly", W::Always},
        {"DB_LANG_GENERAL", "dbLangGeneral", W::Always},
        {"DATA_ERRCONTINUE", "vbDataErrContinue", W::Always},
        {"DATA_ERRDISPLAY", "vbDataErrDisplay", W::Always},
        {"OpenQueryDef", "QueryDefs", W::Always},
        {"CreateSnapshot", "OpenRecordset", W::Always},
        {"CreateDynaset", "OpenRecordset", W::Always},
        {"As Dynaset", "As Recordset", W::Always},
        {"As Snapshot", "As Recordset", W::Always},
        {"dim db as database,", "dim ", W::DropsDb},
        {"dim db as database", "", W::DropsDb},
        {", db as database", "", W::DropsDb},
        {"dim db as dao.database,", "dim ", W::DropsDb},
        {"dim db as dao.database", "", W::DropsDb},
        {", db as dao.database", "", W::DropsDb},
        {"dbengine(0)(0)", "db", W::NotADP},
        {"DBEngine.Workspaces(0).Databases(0)", "db", W::NotADP},
        {".Repaint", ".Refresh", W::Always},
        {".ControlTipText", ".ToolTipText", W::Always},
        {" Form,", " Me,", W::NotDim},
        // The form passed as the first argument: Call Refill(Form, 1).
        {"(Form,", "(Me,", W::NotDim},
        {"[Forms]", "Forms", W::Always, true},
        {"Forms.", "Forms!", W::Always, true},
        {"ADODB.Recordset20)", "ADODB.Recordset)", W::Always},
    };
    return list;
}

namespace {

// The line with each run of blanks in its code (outside strings, before the comment) made one.
std::string SqueezedBlanks(std::string_view line) {
    const std::size_t end = engine::vba::CommentStart(line);
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') inString = !inString;
        const bool blank = i < end && !inString && (c == ' ' || c == '\t');
        if (blank && !out.empty() && out.back() == ' ') continue;
        out += blank ? ' ' : c;
    }
    return out;
}

// A declaration of db that goes, written with more blanks between its words than the
// substitutions name ("Dim db        As Database"); a line they find as it stands keeps its blanks.
bool DropsSpacedDbDeclaration(std::string_view line, std::string& squeezed) {
    if (!StartsWithNoCase(line, "Dim") || !ContainsNoCase(line, "db")) return false;
    auto dropsDb = [](std::string_view l) {
        for (const Substitution& s : PlainSubstitutions())
            if (s.when == Substitution::When::DropsDb && ContainsNoCase(l, s.find)) return true;
        return false;
    };
    if (dropsDb(line)) return false;
    squeezed = SqueezedBlanks(line);
    return squeezed.size() != line.size() && dropsDb(squeezed);
}

}  // namespace

std::string ApplyPlainSubstitutions(std::string_view input, bool isADP, bool keepDbDeclaration) {
    std::string squeezed;
    if (!isADP && !keepDbDeclaration && DropsSpacedDbDeclaration(input, squeezed)) input = squeezed;
    const auto& list = PlainSubstitutions();
    // The texts sought, folded once.
    static const std::vector<FoldedText> folded = [&list] {
        std::vector<FoldedText> f;
        for (const Substitution& s : list) f.emplace_back(s.find);
        return f;
    }();
    // Most lines hold none of the texts sought: they are passed in one pass over the line.
    static const TextSet sought = [&list] {
        std::vector<std::string_view> finds;
        for (const Substitution& s : list) finds.push_back(s.find);
        return TextSet(finds);
    }();
    if (!sought.anyIn(input)) return std::string(input);
    std::string line(input);
    // The line is folded once for all the entries, and again after each replacement.
    FoldedLine foldedLine(line);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Substitution& s = list[i];
        if (s.when == Substitution::When::NotADP && isADP) continue;
        if (s.when == Substitution::When::DropsDb && (isADP || keepDbDeclaration)) continue;
        if (s.when == Substitution::When::NotDim && StartsWithNoCase(line, "Dim")) continue;
        if (!foldedLine.contains(folded[i])) continue;
        const auto place = s.standalone ? engine::vba::Place::NotMember : engine::vba::Place::Anywhere;
        // Where db is a local for another database, the application's own is the support module's.
        const std::string_view replacement =
            keepDbDeclaration && s.replacement == "db" ? kSharedDb : s.replacement;
        line = engine::vba::ReplaceCode(line, s.find, replacement, place);
        foldedLine = FoldedLine(line);
    }
    return line;
}

bool IsProcedureHeader(std::string_view line) {
    // The line begins with one of the words looked for below and a blank: a modifier, Sub,
    // Function or Property. Every one begins with P, F or S.
    if (line.empty()) return false;
    auto opensWith = [line](std::string_view w) {
        return line.size() > w.size() && line[w.size()] == ' ' && EqualsNoCase(line.substr(0, w.size()), w);
    };
    switch (line[0] | 0x20) {
        case 's':
            if (opensWith("Sub") || opensWith("Static")) break;
            return false;
        case 'p':
            if (opensWith("Public") || opensWith("Private") || opensWith("Property")) break;
            return false;
        case 'f':
            if (opensWith("Friend") || opensWith("Function")) break;
            return false;
        default:
            return false;
    }
    std::string_view rest = line;
    for (bool more = true; more;) {
        more = false;
        for (std::string_view m : {"Public "sv, "Private "sv, "Friend "sv, "Static "sv}) {
            if (StartsWithNoCase(rest, m)) {
                rest = TrimBlanks(rest.substr(m.size()));
                more = true;
            }
        }
    }
    return StartsWithNoCase(rest, "Sub ") || StartsWithNoCase(rest, "Function ") ||
           StartsWithNoCase(rest, "Property Get ") || StartsWithNoCase(rest, "Property Let ") ||
           StartsWithNoCase(rest, "Property Set ");
}

namespace {

class ReportProcedureStage : public RuleStage {
public:
    std::string_view name() const override { return "report procedures"; }
    bool appliesTo(CodeKind kind) const override { return kind == CodeKind::Report; }

    void onHeader(LineStep& step, bool) override { apply(step); }
    bool onCodeLine(LineStep& step) override {
        apply(step);
        return true;
    }

private:
    // Me.X (or Me!X) of an unbound box written as a label: a DataReport reaches its items only
    // through their sections; the box's value (Me.X, Me.X.Value) is the label's caption.
    static void labelBoxes(LineStep& step) {
        const auto& boxes = step.context().form->ReportLabelBoxes;
        if (boxes.empty()) return;
        std::string& line = step.line();
        if (!ContainsNoCase(line, "Me")) return;
        namespace vba = engine::vba;
        const vba::Tokens toks = vba::Tokenize(line);
        const auto& list = toks.list;
        auto dot = [&line](const vba::Token& t) {
            return vba::IsSymbol(line, t, '.') || vba::IsSymbol(line, t, '!');
        };
        std::string out;
        std::size_t copied = 0;
        for (std::size_t i = 0; i + 2 < list.size(); ++i) {
            if (!vba::IsWord(line, list[i], "Me") || (i > 0 && dot(list[i - 1])) || !dot(list[i + 1]))
                continue;
            const vba::Token& n = list[i + 2];
            std::string_view name = n.text(line);
            if (n.kind == vba::Tok::Bracket)
                name = name.substr(1, name.size() - 2);
            else if (n.kind != vba::Tok::Name)
                continue;
            const engine::FormCodeState::ReportLabelBox* box = nullptr;
            // Me![X Y] reads as the identifier Me.X_Y by now.
            for (const auto& b : boxes)
                if (vb::equalsNoCase(b.control, name) ||
                    vb::equalsNoCase(engine::MakeIdentifier(b.control), name))
                    box = &b;
            if (!box) continue;
            std::size_t end = n.end();
            bool member = false;  // a member other than Value stays
            if (i + 4 < list.size() && dot(list[i + 3]) && list[i + 4].kind == vba::Tok::Name) {
                if (vba::IsWord(line, list[i + 4], "Value"))
                    end = list[i + 4].end();
                else
                    member = true;
            }
            out.append(line, copied, list[i].pos - copied);
            out += "Me.Sections(\"" + box->section + "\").Controls(\"" + box->item + "\")";
            if (!member) out += ".Caption";
            copied = end;
            i += 2;
        }
        if (copied == 0) return;
        out.append(line, copied);
        line = out;
    }

    static void apply(LineStep& step) {
        labelBoxes(step);
        std::string& line = step.line();
        // Only a procedure header names a procedure: "Exit Sub" and "Call" lines are not headers.
        if (IsProcedureHeader(line)) {
            if (ContainsNoCase(line, "Function Report_Open(")) {
                step.state().FormLoadSeen = true;
            } else if (ContainsNoCase(line, "Sub Report_Close()")) {
                line = "Private Sub DataReport_QueryClose(Cancel As Integer, CloseMode As Integer)";
            } else if (std::size_t sub = FindNoCase(line, "Sub "); sub != npos) {
                const std::size_t from = sub + 4;
                const std::size_t paren = line.find('(', from);
                std::string location = paren == npos
                                           ? std::string(TrimBlanks(std::string_view(line).substr(from)))
                                           : line.substr(from, paren - from);
                if (step.context().log)
                    step.context().log->AddLogEntry(LogEntry{6, step.state().BaseName, location});
            }
        }
        if (!ContainsNoCase(line, "Report_")) return;
        // Names beginning Report_ at the line's start (then every one) or after a blank, in code.
        namespace vba = engine::vba;
        const bool atStart = StartsWithNoCase(line, "Report_");
        const vba::Tokens toks = vba::Tokenize(line);
        std::string out;
        std::size_t copied = 0;
        bool renamed = false;  // a name at the line's start leaves copied at 0
        for (const vba::Token& t : toks.list) {
            if (t.kind != vba::Tok::Name || !StartsWithNoCase(t.text(line), "Report_")) continue;
            if (!atStart && (t.pos == 0 || line[t.pos - 1] != ' ')) continue;
            out.append(line, copied, t.pos - copied);
            out += "Data";
            copied = t.pos;
            renamed = true;
        }
        if (!renamed) return;
        out.append(line, copied);
        line = out;
    }
};

class PlainSubstitutionStage : public RuleStage {
public:
    std::string_view name() const override { return "plain substitutions"; }
    bool onCodeLine(LineStep& step) override {
        step.line() = ApplyPlainSubstitutions(step.line(), step.options().IsADP, step.state().DbOpensOther);
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeReportProcedureStage() {
    return std::make_unique<ReportProcedureStage>();
}
std::unique_ptr<RuleStage> MakePlainSubstitutionStage() {
    return std::make_unique<PlainSubstitutionStage>();
}

}  // namespace translate
