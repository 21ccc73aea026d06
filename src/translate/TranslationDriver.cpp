#include "translate/TranslationDriver.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/AccessLineMap.h"
#include "translate/AccessMemberRules.h"
#include "translate/ApplicationDoCmdRules.h"
#include "translate/BlockStatements.h"
#include "translate/ControlRenameRules.h"
#include "translate/FormObjectRules.h"
#include "translate/LineText.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace translate {

using namespace std::string_view_literals;

using namespace text;

std::string BaseNameFromIntermediate(std::string_view path) {
    std::string file = engine::FileNameFromPath(path);
    if (file.size() <= 9) return file.size() > 5 ? file.substr(5) : file;
    return file.substr(5, file.size() - 9);
}

std::string_view OutputExtension(CodeKind kind) {
    switch (kind) {
        case CodeKind::Form:
            return ".frm";
        case CodeKind::Report:
            return ".dsr";
        case CodeKind::Module:
            return ".bas";
    }
    return "";
}

// ---- LineStep markings -------------------------------------------------------------------

static long ReportLineNumber(const TranslationState& st) {
    return st.Kind == CodeKind::Report ? st.CodeLines : st.AccessLine;
}

// A report row of the line being translated. A line of an inlined subform's code also names that
// form's module and the line as the subform's Access code holds it.
static ReportRow ReportRowOf(TranslationState& st, const TranslationContext& ctx, int reasonId,
                             const std::string& codeLine, const std::string& translatedLine) {
    ReportRow row{st.BaseName, reasonId, codeLine, ReportLineNumber(st), translatedLine, st.CurrentRoutine};
    if (st.Kind != CodeKind::Form || st.CodeBlockForm.empty() || EqualsNoCase(st.CodeFormName, st.BaseName))
        return row;
    row.AccessModule = st.CodeFormName;
    auto cached = st.InlinedFormCode.find(st.CodeBlockForm);
    if (cached == st.InlinedFormCode.end()) {
        std::optional<std::vector<std::string>> code =
            ctx.FormCodeLines ? ctx.FormCodeLines(st.CodeBlockForm) : std::nullopt;
        cached =
            st.InlinedFormCode.emplace(st.CodeBlockForm, code ? std::move(*code) : std::vector<std::string>())
                .first;
    }
    if (row.LineNumber >= 1 && static_cast<std::size_t>(row.LineNumber) <= cached->second.size())
        row.AccessText =
            std::string(TrimBlanks(cached->second[static_cast<std::size_t>(row.LineNumber - 1)]));
    return row;
}

void LineStep::report(int reasonId, const std::string& translatedLine) {
    if (!ctx_.log) return;
    ctx_.log->AddReportOutput(ReportRowOf(st_, ctx_, reasonId, line_, translatedLine));
}

void LineStep::markNotTranslated(int reasonId) {
    report(reasonId, "");
    line_ = std::string(kMarker) + line_;
    ++st_.LinesNotTranslated;
    markedA_ = true;
    reasonA_ = reasonId;
}

void LineStep::dropStatement(const std::string& why) {
    const std::string statement(TrimBlanks(line_));
    if (!markedA_) markNotTranslated(1);
    if (!EndsWithContinuation(line_)) line_ += "   ' " + why;
    st_.LeaveAfterStatement = true;
    ctx_.DroppedWrites.emplace_back(ReportLineNumber(st_), statement + " (" + why + ")");
}

void LineStep::markDoubtful(int reasonId, const std::string& translation, std::optional<std::string> logged,
                            bool count) {
    report(reasonId, logged ? *logged : translation);
    line_ = translation + "\t" + std::string(kMarker) + line_;
    if (count) ++st_.LinesPotentiallyConverted;
}

// ---- the loop ------------------------------------------------------------------------------

namespace {

enum class HeaderKind { None, Sub, Function };

// The variable of "Set v = Me.RecordsetClone" (or Me.Recordset.Clone, or a subform's,
// Me.X.Form.RecordsetClone), else empty.
std::string SetFromRecordsetClone(std::string_view statement) {
    namespace vba = engine::vba;
    if (!StartsWithNoCase(statement, "Set ")) return {};
    if (std::string v = SetFromFormClone(statement); !v.empty()) return v;
    if (!ContainsNoCase(statement, "RecordsetClone")) return {};
    const std::string line = NormaliseMemberNames(statement);
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    if (t.size() < 6 || t[1].kind != vba::Tok::Name || !vba::IsSymbol(line, t[2], '=') ||
        !vba::IsWord(line, t[3], "Me") || !vba::IsSymbol(line, t[4], '.'))
        return {};
    const bool subform = t.size() >= 10 && t[5].kind == vba::Tok::Name && vba::IsSymbol(line, t[6], '.') &&
                         vba::IsWord(line, t[7], "Form") && vba::IsSymbol(line, t[8], '.') &&
                         vba::IsWord(line, t[9], "RecordsetClone");
    if (!subform && !vba::IsWord(line, t[5], "RecordsetClone")) return {};
    return std::string(t[1].text(line));
}

// The variable a statement produces a value or a position in: v of "[Set|Let] v = ...", or of
// "v.Open ...", a find, a move or a requery on v; empty for any other statement (one that sets a
// member of an object, or acts on the form or on DoCmd).
std::string ResultTarget(std::string_view statement) {
    namespace vba = engine::vba;
    const vba::Tokens toks = vba::Tokenize(statement);
    const auto& t = toks.list;
    std::size_t k = 0;
    if (!t.empty() && (vba::IsWord(statement, t[0], "Set") || vba::IsWord(statement, t[0], "Let"))) k = 1;
    if (k >= t.size() || t[k].kind != vba::Tok::Name) return {};
    const std::string_view name = t[k].text(statement);
    for (std::string_view no :
         {"Me", "DoCmd", "Application", "Call", "If", "Else", "ElseIf", "Screen", "Forms"})
        if (EqualsNoCase(name, no)) return {};
    if (k + 1 < t.size() && vba::IsSymbol(statement, t[k + 1], '=')) return std::string(name);
    if (k == 0 && k + 2 < t.size() && vba::IsSymbol(statement, t[k + 1], '.') &&
        t[k + 2].kind == vba::Tok::Name) {
        const std::string_view member = t[k + 2].text(statement);
        for (std::string_view m :
             {"Open", "OpenRecordset", "Requery", "Find", "FindFirst", "FindNext", "FindLast", "FindPrevious",
              "Seek", "Move", "MoveFirst", "MoveNext", "MoveLast", "MovePrevious"})
            if (EqualsNoCase(member, m)) return std::string(name);
    }
    return {};
}

// "Set db = <the application's database>" or "Set db = Nothing": statements that may go.
bool SetsSharedDb(std::string_view statement) {
    std::string right;
    return SetsDb(statement, right) && (IsCurrentDatabase(right) || EqualsNoCase(right, "Nothing"));
}

// A statement that saves or refreshes a form reached through the Forms collection
// (Forms!frmX.Dirty = False, Forms!frmX.Refresh): it becomes a single-line If of its own.
bool SavesFormRecord(std::string_view statement) {
    return ContainsInCode(statement, "Forms") &&
           (ContainsInCode(statement, ".Dirty") || ContainsInCode(statement, ".Refresh"));
}

// "Sub ", "Function ", each also after "Private " or "Public ".
HeaderKind ClassifyHeader(std::string_view line) {
    if (line.empty()) return HeaderKind::None;
    const char c = static_cast<char>(line[0] | 0x20);
    if (c == 'p') {
        if (StartsWithNoCase(line, "Private "))
            line.remove_prefix(8);
        else if (StartsWithNoCase(line, "Public "))
            line.remove_prefix(7);
        else
            return HeaderKind::None;
    } else if (c != 's' && c != 'f') {
        return HeaderKind::None;
    }
    if (StartsWithNoCase(line, "Sub ")) return HeaderKind::Sub;
    if (StartsWithNoCase(line, "Function ")) return HeaderKind::Function;
    return HeaderKind::None;
}

// Whether the line's first character equals one of `firsts` without regard to case: a line that
// fails this cannot start with a word beginning so, and most lines (layout, statements) fail it.
bool FirstCharIsOneOf(std::string_view line, std::string_view firsts) {
    if (line.empty()) return false;
    const unsigned char c = vb::foldCase(static_cast<unsigned char>(line[0]));
    for (char f : firsts)
        if (c == vb::foldCase(static_cast<unsigned char>(f))) return true;
    return false;
}

bool EndsProcedure(std::string_view line) {
    if (!FirstCharIsOneOf(line, "e")) return false;
    for (std::string_view p : {"End Sub"sv, "End Function"sv, "End Property"sv}) {
        if (!StartsWithNoCase(line, p)) continue;
        if (line.size() == p.size()) return true;
        const char next = line[p.size()];
        if (next == ' ' || next == '\t' || next == '\'' || next == ':') return true;
    }
    return false;
}

// "Property Get|Let|Set", also after Public, Private, Friend or Static.
bool IsPropertyHeader(std::string_view line) {
    if (!FirstCharIsOneOf(line, "pfs")) return false;
    for (std::string_view m : {"Public "sv, "Private "sv, "Friend "sv, "Static "sv})
        if (StartsWithNoCase(line, m)) line = TrimBlanks(line.substr(m.size()));
    return StartsWithNoCase(line, "Property Get ") || StartsWithNoCase(line, "Property Let ") ||
           StartsWithNoCase(line, "Property Set ");
}

// Whether the line's first word is one that may open or close a procedure (a modifier, End,
// Sub, Function or Property) or, outside procedures, declare a name.
bool OpensWithDeclarationWord(std::string_view t, bool inProcedure) {
    // The word stands first and ends there: at the line's end or before a character no name holds.
    auto opensWith = [t](std::string_view w) {
        return StartsWithNoCase(t, w) &&
               (t.size() == w.size() || !engine::isIdentifierChar(static_cast<unsigned char>(t[w.size()])));
    };
    if (t.empty()) return false;
    switch (t[0] | 0x20) {
        case 'p':
            return opensWith("Public") || opensWith("Private") || opensWith("Property");
        case 'f':
            return opensWith("Friend") || opensWith("Function");
        case 's':
            return opensWith("Static") || opensWith("Sub");
        case 'g':
            return opensWith("Global");
        case 'e':
            return opensWith("End");
        case 'd':
            return !inProcedure && (opensWith("Declare") || opensWith("Dim"));
        case 'c':
            return !inProcedure && opensWith("Const");
        case 'w':
            return !inProcedure && opensWith("WithEvents");
        default:
            return false;
    }
}

// "Me!cbo.RowSource = s" (also Me.cbo, Me![cbo], cbo alone; at the line's start, after the Then
// or Else of a single-line If, or after a ":"): the list's name joins those whose row source the
// code sets.
void ScanRowSourceAssignment(std::string_view t, TranslationState& st) {
    namespace vba = engine::vba;
    const vba::Tokens toks = vba::Tokenize(t);
    const auto& k = toks.list;
    for (std::size_t start = 0; start < k.size(); ++start) {
        if (start > 0 && !vba::IsWord(t, k[start - 1], "Then") && !vba::IsWord(t, k[start - 1], "Else") &&
            !vba::IsSymbol(t, k[start - 1], ':'))
            continue;
        std::size_t i = start;
        if (i + 1 < k.size() && vba::IsWord(t, k[i], "Me") &&
            (vba::IsSymbol(t, k[i + 1], '.') || vba::IsSymbol(t, k[i + 1], '!')))
            i += 2;
        if (i + 3 >= k.size() || (k[i].kind != vba::Tok::Name && k[i].kind != vba::Tok::Bracket) ||
            !(vba::IsSymbol(t, k[i + 1], '.') || vba::IsSymbol(t, k[i + 1], '!')) ||
            !vba::IsWord(t, k[i + 2], "RowSource") || !vba::IsSymbol(t, k[i + 3], '='))
            continue;
        std::string_view name = k[i].text(t);
        if (k[i].kind == vba::Tok::Bracket && name.size() >= 2) name = name.substr(1, name.size() - 2);
        const std::string id = engine::MakeIdentifier(std::string(name));
        bool known = false;
        for (const auto& n : st.RowSourcesSetInCode) known = known || EqualsNoCase(n, id);
        if (!known) st.RowSourcesSetInCode.push_back(id);
    }
}

// The name a declaration introduces: a procedure or property header, or a module-level Dim,
// Private, Public, Global or Const (the first name of a list is enough to stand for the others
// only when it is alone, so every name of the list is taken). The lines come without the
// blanks around them.
void ScanModuleNames(const std::vector<std::string_view>& lines, TranslationState& st) {
    namespace vba = engine::vba;
    bool inProcedure = false;
    vba::Tokens toks;  // one for every line
    for (const std::string_view t : lines) {
        if (t.empty() || t[0] == '\'') continue;
        if (StartsWithNoCase(t, "Call AddItems")) {
            // Call AddItemsMS("...", me!lstX, "Jet")
            const std::size_t bang = FindNoCase(t, ", me!");
            if (bang != npos) {
                const std::string name = engine::LeadingIdentifier(t.substr(bang + 5)).value_or("");
                if (!name.empty()) st.FillStatements.emplace_back(name, std::string(t));
            }
            continue;
        }
        // datSub.RecordSource="... Where [Parent].[ID]=" & datHost.Recordset.Fields("ID"): the
        // re-query of a linked subform; "... Where False": its rows while the host has no record.
        if (StartsWithNoCase(t, "dat") && t.find(".RecordSource=\"") != npos) {
            const std::size_t at = t.find(".RecordSource=\"");
            const std::string name(t.substr(0, at));
            const std::string_view statement = t.substr(at + 14);
            const std::size_t fields = statement.find(".Recordset.Fields(\"");
            const bool none = EndsWithNoCase(statement, " Where False\"");
            if (fields != npos || none) {
                auto it =
                    std::find_if(st.LinkedDataControls.begin(), st.LinkedDataControls.end(),
                                 [&](const LinkedSubform& l) { return EqualsNoCase(l.DataControl, name); });
                if (it == st.LinkedDataControls.end()) {
                    st.LinkedDataControls.push_back({name, "", "", ""});
                    it = st.LinkedDataControls.end() - 1;
                }
                if (none) {
                    it->NoRecordStatement = statement;
                } else {
                    it->Statement = statement;
                    const std::size_t amp = statement.rfind("& ", fields);
                    if (amp != npos) it->HostData = TrimBlanks(statement.substr(amp + 2, fields - amp - 2));
                }
                continue;
            }
        }
        if (FindNoCase(t, "RowSource") != npos) ScanRowSourceAssignment(t, st);
        // Only a line that opens with a declaration word matters; the others (the layout, the
        // statements inside procedures) are passed over without reading them whole. A lone End
        // (every block of the layout closes with one) declares nothing and closes no procedure.
        if (!OpensWithDeclarationWord(t, inProcedure) || EqualsNoCase(t, "End")) continue;
        vba::Tokenize(t, toks);
        const auto& k = toks.list;
        std::size_t i = 0;
        auto word = [&](std::size_t at, std::string_view w) {
            return at < k.size() && vba::IsWord(t, k[at], w);
        };
        while (word(i, "Public") || word(i, "Private") || word(i, "Friend") || word(i, "Static") ||
               word(i, "Global"))
            ++i;
        if (word(i, "End") && (word(i + 1, "Sub") || word(i + 1, "Function") || word(i + 1, "Property"))) {
            inProcedure = false;
            continue;
        }
        if (word(i, "Sub") || word(i, "Function") || word(i, "Property")) {
            std::size_t n = word(i, "Property") ? i + 2 : i + 1;
            if (n < k.size() && k[n].kind == vba::Tok::Name) st.ModuleNames.emplace_back(k[n].text(t));
            inProcedure = true;
            continue;
        }
        if (inProcedure) continue;
        if (word(i, "Declare") && (word(i + 1, "Sub") || word(i + 1, "Function")) && i + 2 < k.size()) {
            st.ModuleNames.emplace_back(k[i + 2].text(t));
            continue;
        }
        if (word(i, "Dim") || word(i, "Const") || word(i, "WithEvents"))
            ++i;
        else if (i == 0)
            continue;
        if (word(i, "WithEvents")) ++i;
        // name [(...)] [As type] [= value], name ...
        int depth = 0;
        bool expectName = true;
        for (; i < k.size(); ++i) {
            if (vba::IsSymbol(t, k[i], '('))
                ++depth;
            else if (vba::IsSymbol(t, k[i], ')'))
                --depth;
            else if (depth == 0 && vba::IsSymbol(t, k[i], ','))
                expectName = true;
            else if (expectName && k[i].kind == vba::Tok::Name) {
                std::string_view n = k[i].text(t);
                while (!n.empty() && std::string_view("%&!#@$").find(n.back()) != npos) n.remove_suffix(1);
                st.ModuleNames.emplace_back(n);
                expectName = false;
            }
        }
    }
}

// The position of a module text's first line as Access numbers it: the line after the
// Attribute lines (and the class header) that the export puts ahead of the code.
std::size_t FirstModuleLine(const std::vector<std::string_view>& lines) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < lines.size() && i < 16; ++i)
        if (StartsWithNoCase(lines[i], "Attribute VB_"))
            first = i + 1;
        else if (first > 0)
            break;
    return first;
}

class Loop {
public:
    Loop(CodeKind kind, const std::string& base, const RulePipeline& pipeline, TranslationContext& ctx)
        : pipeline_(pipeline), ctx_(ctx) {
        st_.Kind = kind;
        st_.BaseName = base;
        if (kind == CodeKind::Form) st_.CodeFormName = base;
        for (const auto& s : pipeline.stages)
            if (s->appliesTo(kind)) stages_.push_back(s.get());
    }

    std::string run(std::vector<std::string_view> lines, std::size_t inputSize) {
        // Every line is read without the blanks around it: they are taken off once, here.
        for (std::string_view& l : lines) l = TrimBlanks(l);
        // These scans read the code: the layout ahead of it (most of a form's lines) holds none.
        // The names are read from every line: the fill and re-query statements the form code
        // generator writes are read wherever they stand.
        const std::size_t codeStart = LayoutLines(lines);
        const std::vector<std::string_view> code(lines.begin() + static_cast<std::ptrdiff_t>(codeStart),
                                                 lines.end());
        scanDatabaseUse(code);
        scanExitLabels(code);
        scanAssignments(lines, codeStart);
        ScanModuleNames(lines, st_);
        for (auto& [list, statement] : st_.FillStatements) statement = fillStatement(statement);
        st_.DbOpensOther = anyOpensOther_;
        st_.AnyDbOpensOther = anyOpensOther_;
        out_.reserve(lines.size() + 16);
        head_.reserve(inputSize + inputSize / 8);
        input_ = &lines;
        const std::size_t firstAccessLine = FirstModuleLine(lines);
        // A form's code lines are numbered as in the Access form they came from.
        const std::vector<long> formLines =
            st_.Kind == CodeKind::Form ? FormAccessLines(lines, ctx_.FormCodeLines) : std::vector<long>();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            vb::throwIfStopRequested();
            at_ = i;
            ++st_.TotalLines;
            st_.AccessLine = st_.Kind == CodeKind::Form
                                 ? formLines[i]
                                 : static_cast<long>(i) - static_cast<long>(firstAccessLine) + 1;
            if (isLayout(lines[i])) {
                // Between statements (the layout's usual case) there is nothing to end.
                if (!statementLines_.empty()) endStatement();
                // The layout ahead of the first code line is written as it stands; no rule
                // reads it again.
                if (out_.empty()) {
                    head_.append(lines[i]);
                    head_ += "\r\n";
                } else {
                    out_.emplace_back(lines[i]);
                }
                continue;
            }
            ++st_.CodeLines;
            // A statement continued over several lines is read as one line, so no rule meets a
            // part of it; its report rows name its first line.
            const std::size_t first = i;
            std::string line = joinContinued(lines, i);
            st_.TotalLines += static_cast<long>(i - first);
            // A header whose continuation runs to the end of the text ends there.
            if (ClassifyHeader(line) != HeaderKind::None && EndsWithContinuation(line))
                line = std::string(TrimBlanks(line.substr(0, line.size() - 1)));
            st_.InputLine = static_cast<long>(i);
            translateLogicalLine(std::move(line));
            st_.CodeLines += static_cast<long>(i - first);
            continuedPieces_.clear();
        }
        endStatement();
        finish();
        std::string text = std::move(head_);
        std::size_t total = text.size();
        for (const auto& l : out_) total += l.size() + 2;
        text.reserve(total);
        for (const auto& l : out_) {
            text += l;
            text += "\r\n";
        }
        ctx_.ModuleName = st_.BaseName;
        for (const auto& pass : pipeline_.filePasses) text = pass->run(std::move(text), st_.Kind, ctx_);
        return text;
    }

private:
    // The number of lines at the start that isLayout takes for the layout.
    std::size_t LayoutLines(const std::vector<std::string_view>& lines) const {
        int begins = 0, ends = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            if (StartsWithNoCase(line, "Begin ")) ++begins;
            if (EqualsNoCase(line, "End") && ends < begins) ++ends;
            if (ends < begins) continue;
            if (st_.Kind != CodeKind::Module && (begins == 0 || ends == 0)) continue;
            return i;
        }
        return lines.size();
    }

    bool isLayout(std::string_view line) {
        if (StartsWithNoCase(line, "Begin ")) {
            ++st_.LayoutBeginCount;
            // "Begin VB.TextBox txtName": a control of the form, with its class.
            const std::string_view rest = TrimBlanks(line.substr(6));
            const std::size_t blank = rest.find(' ');
            if (st_.LayoutBeginCount > 1 && blank != npos)
                st_.LayoutControls.push_back(
                    {std::string(TrimBlanks(rest.substr(blank + 1))), std::string(rest.substr(0, blank))});
        }
        // "Index = 2" in an option button's block: the button is an element of an array.
        if (StartsWithNoCase(line, "Index") && line.find('=') != npos && !st_.LayoutControls.empty() &&
            EqualsNoCase(TrimBlanks(line.substr(0, line.find('='))), "Index"))
            st_.LayoutControls.back().indexed = true;
        if (EqualsNoCase(line, "End") && st_.LayoutEndCount < st_.LayoutBeginCount) ++st_.LayoutEndCount;
        if (st_.LayoutEndCount < st_.LayoutBeginCount) return true;
        if (st_.Kind != CodeKind::Module && (st_.LayoutBeginCount == 0 || st_.LayoutEndCount == 0))
            return true;
        return false;
    }

    // The logical line that starts at lines[i], its pieces joined at every continuation " _"
    // with one blank; i is left on its last line. The pieces of a line continued are kept, so a
    // statement that the rules leave as it stands is written as the application laid it out.
    std::string joinContinued(const std::vector<std::string_view>& lines, std::size_t& i) {
        std::string line(lines[i]);
        continuedPieces_.clear();
        if (!EndsWithContinuation(line) || i + 1 >= lines.size()) return line;
        continuedPieces_.push_back(lines[i]);
        while (EndsWithContinuation(line) && i + 1 < lines.size()) {
            line.pop_back();
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
            continuedPieces_.push_back(lines[++i]);
            if (lines[i].empty()) continue;
            line += ' ';
            line.append(lines[i]);
        }
        continuedLine_ = line;
        return line;
    }

    // Statements joined by ":" are translated one by one, each on a line of its own, so a rule
    // that rewrites or comments out one of them leaves the others as code.
    void translateLogicalLine(std::string line) {
        if (!line.empty() && line[0] != '\'' && line.find(':') != std::string::npos &&
            !EndsWithContinuation(line) && !StartsWithNoCase(line, "Call AddItem")) {
            std::vector<std::string> pieces = engine::vba::SplitStatements(line);
            if (pieces.size() > 1) {
                for (std::string& piece : pieces) translateStatement(std::move(piece));
                return;
            }
        }
        translateStatement(std::move(line));
    }

    // A single-line If whose branches hold a DoCmd action (or, in a form, an Access member that
    // becomes statements of its own) is written as a block, so each action
    // is translated as a statement of its own (its translation may take several lines).
    void translateStatement(std::string line) {
        engine::vba::SingleLineIf parts;
        // A single-line If begins with its If: any other line is not searched for actions.
        const bool candidate = StartsWithNoCase(TrimBlanks(line), "If") &&
                               (ContainsNoCase(line, "DoCmd") || ContainsNoCase(line, "Set db") ||
                                ContainsNoCase(line, "Forms") ||
                                (st_.Kind == CodeKind::Form &&
                                 (ContainsNoCase(line, "Me.") || ContainsNoCase(line, "Me!") ||
                                  ContainsNoCase(line, "Requery") || ContainsNoCase(line, "RowSource"))));
        if (!candidate || !engine::vba::SplitSingleLineIf(line, parts)) {
            translateCodeLine(std::move(line));
            return;
        }
        bool action = false;
        for (const auto* branch : {&parts.thenPart, &parts.elsePart})
            for (const std::string& statement : *branch)
                action = action || StartsWithNoCase(statement, "DoCmd.") || SetsSharedDb(statement) ||
                         (st_.Kind == CodeKind::Form && NeedsStatementOfItsOwn(statement)) ||
                         SavesFormRecord(statement);
        if (!action) {
            translateCodeLine(std::move(line));
            return;
        }
        translateCodeLine(parts.header + (parts.comment.empty() ? "" : " " + parts.comment));
        for (std::string& statement : parts.thenPart) translateCodeLine(std::move(statement));
        if (parts.hasElse) {
            translateCodeLine("Else");
            for (std::string& statement : parts.elsePart) translateCodeLine(std::move(statement));
        }
        translateCodeLine("End If");
    }

    // A fill statement the form code generator wrote: the values of the form's controls its row
    // source reads are named as the form file names the controls.
    std::string fillStatement(const std::string& statement) const {
        const auto& renames = ctx_.form->ControlRenames;
        if (renames.empty() || st_.Kind != CodeKind::Form) return statement;
        return RenameControlReferences(statement, renames, FormSelfName(ctx_, st_.BaseName));
    }

    void translateCodeLine(std::string line) {
        if (statementLines_.empty()) statementFirstOut_ = out_.size();
        // Section markers rename the form whose code follows.
        static constexpr std::string_view kFormStart = "'PORTA Form Code for ";
        static constexpr std::string_view kFormEnd = "'PORTA End Form Code for ";
        if (StartsWithNoCase(line, kFormStart)) {
            st_.CodeBlockForm = line.substr(kFormStart.size());
            st_.CodeFormName = ctx_.FormVbNames().vbName(st_.CodeBlockForm);
        } else if (StartsWithNoCase(line, kFormEnd)) {
            st_.CodeFormName = st_.BaseName;
            st_.CodeBlockForm.clear();
        } else if (StartsWithNoCase(line, "Call AddItem")) {
            writeStatement(fillStatement(line));
            return;
        }

        if (!line.empty() && line[0] == '\'') {
            ++st_.CommentLines;
            writeStatement(std::move(line));
            return;
        }
        if (line.empty()) {
            ++st_.BlankLines;
            writeStatement(std::move(line));
            return;
        }
        const HeaderKind header = ClassifyHeader(line);
        if (header != HeaderKind::None) {
            translateHeader(std::move(line), header);
            return;
        }

        // A property procedure is left with Exit Property, and has no exit label of its own here.
        if (IsPropertyHeader(line)) {
            st_.ExitLabel.clear();
            st_.InFunction = false;
            st_.InProperty = true;
        }
        const bool endsProcedure = EndsProcedure(line);
        statementSource_ = line;
        std::vector<std::string> before;
        LineStep step(st_, ctx_, line, before);
        for (RuleStage* s : stages_) {
            if (!s->onCodeLine(step)) break;
            // A line commented out as not translated is left as it is by every later group.
            if (step.markedNotTranslated()) break;
        }
        // Lines written ahead of a line belong to its translation: a line commented out as not
        // translated loses them.
        if (step.markedNotTranslated()) {
            statementMarked_ = true;
            statementReason_ = step.markedReason();
        } else
            for (auto& b : before) out_.push_back(std::move(b));
        // A statement commented out whose result a later statement of the procedure reads: the
        // procedure is left where it stood, so nothing runs on the value it should have produced.
        std::string leave;
        if (statementMarked_) {
            const std::string target = ResultTarget(statementSource_);
            if ((!target.empty() && readLater(target)) || st_.LeaveAfterStatement)
                leave = LeaveProcedureStatement(st_);
            // A single-line If commented out as a whole: a branch that set a value a later
            // statement reads leaves the procedure too (the condition is no longer known here).
            engine::vba::SingleLineIf parts;
            if (leave.empty() && StartsWithNoCase(TrimBlanks(statementSource_), "If") &&
                engine::vba::SplitSingleLineIf(statementSource_, parts))
                for (const auto* branch : {&parts.thenPart, &parts.elsePart})
                    for (const std::string& statement : *branch)
                        if (const std::string t = ResultTarget(statement);
                            leave.empty() && !t.empty() && readLater(t))
                            leave = LeaveProcedureStatement(st_);
        }
        st_.LeaveAfterStatement = false;
        writeStatement(std::move(line));
        // A leave that stands already after the lines commented out is not written again.
        for (std::size_t i = out_.size(); !leave.empty() && i-- > 0;) {
            const std::string_view l = TrimBlanks(out_[i]);
            if (l.empty() || l[0] == '\'') continue;
            if (l == leave) leave.clear();
            break;
        }
        if (!leave.empty()) {
            out_.push_back(std::move(leave));
            ++st_.TotalLines;
            ++st_.CodeLines;
        }
        if (endsProcedure) {
            st_.EventFunctionName.clear();
            blocks_.clear();
        }
    }

    void translateHeader(std::string line, HeaderKind header) {
        if (statementLines_.empty()) statementFirstOut_ = out_.size();
        blocks_.clear();
        ++procedure_;
        st_.DbOpensOther = procedure_ < keepsDb_.size() && keepsDb_[procedure_];
        st_.DbIsParameter = procedure_ < dbParameter_.size() && dbParameter_[procedure_];
        st_.SharedDbAliases.clear();
        st_.Assignments.clear();
        st_.DoCmdBlocks.clear();
        if (procedure_ < assignments_.size()) st_.Assignments = std::move(assignments_[procedure_]);
        if (procedure_ < doCmdBlocks_.size()) st_.DoCmdBlocks = std::move(doCmdBlocks_[procedure_]);
        st_.AdoRecordsets =
            procedure_ < adoRecordsets_.size() ? adoRecordsets_[procedure_] : std::vector<std::string>{};
        st_.UsesFormClone = procedure_ < usesClone_.size() && usesClone_[procedure_];
        st_.SubformClones =
            procedure_ < subformClones_.size() ? subformClones_[procedure_] : std::vector<std::string>{};
        st_.CurrentDbBlanked = false;
        st_.ExitLabel = procedure_ < exitLabels_.size() ? exitLabels_[procedure_] : std::string();
        st_.InFunction = header == HeaderKind::Function;
        st_.InProperty = false;
        if (header == HeaderKind::Sub) {
            ++st_.SubCount;
            std::size_t paren = line.find('(');
            if (paren != std::string::npos) {
                st_.CurrentRoutine = line.substr(0, paren + 1);
            } else {
                std::size_t us = line.rfind('_');
                st_.CurrentRoutine = us == std::string::npos ? std::string() : line.substr(0, us);
            }
        } else {
            ++st_.ProcCount;
            std::size_t paren = line.find('(');
            if (paren != std::string::npos) st_.CurrentRoutine = line.substr(0, paren);
        }
        // Every procedure starts without an event function of its own.
        st_.EventFunctionName.clear();
        std::vector<std::string> before;
        LineStep step(st_, ctx_, line, before);
        for (RuleStage* s : stages_) s->onHeader(step, header == HeaderKind::Sub);
        for (auto& b : before) out_.push_back(std::move(b));
        write(std::move(line), false);
    }

    // Writes a statement of the code part: a continued statement that the rules left as it stood,
    // or commented out whole, on the lines it came on; any other on one line.
    void writeStatement(std::string line) {
        if (!continuedPieces_.empty()) {
            std::string_view kept = line;
            if (statementMarked_ && kept.substr(0, kMarker.size()) == kMarker)
                kept.remove_prefix(kMarker.size());
            // A statement commented out may carry why after it: that goes after its last line.
            std::string_view why;
            if (statementMarked_ && kept.size() > continuedLine_.size() &&
                kept.substr(0, continuedLine_.size()) == continuedLine_ &&
                TrimBlanks(kept.substr(continuedLine_.size())).substr(0, 1) == "'")
                why = kept.substr(continuedLine_.size());
            if (kept == continuedLine_ || !why.empty()) {
                const std::vector<std::string_view> pieces = std::move(continuedPieces_);
                continuedPieces_.clear();
                for (std::size_t n = 0; n < pieces.size(); ++n) {
                    const bool last = n + 1 == pieces.size();
                    write(std::string(pieces[n]) + (last ? std::string(why) : std::string()), !last);
                }
                return;
            }
        }
        write(std::move(line), false);
    }

    // Writes one line of the code part. The lines of a statement continued over several that is
    // commented out are commented out each, so the written code stays valid.
    void write(std::string line, bool continued) {
        statementLines_.push_back(out_.size());
        out_.push_back(std::move(line));
        notifyWritten(out_.back());
        if (!continued) endStatement();
    }

    void endStatement() {
        if (statementLines_.size() > 1) {
            for (std::size_t n = 0; n < statementLines_.size(); ++n) {
                std::string& l = out_[statementLines_[n]];
                if (statementMarked_) {
                    if (l.empty() || l[0] != '\'') l.insert(0, kMarker);
                } else if (n > 0 && !l.empty() && l[0] != '\'') {
                    // Continuation lines keep one level of indentation, as VB writes them.
                    l.insert(0, "    ");
                }
            }
        }
        if (!statementLines_.empty()) trackBlocks();
        statementLines_.clear();
        statementMarked_ = false;
        statementReason_ = 0;
        statementSource_.clear();
    }

    // Whether a later line of the current procedure (after the line being translated) reads the
    // variable in its code.
    bool readLater(const std::string& variable) const {
        if (!input_) return false;
        for (std::size_t j = at_ + 1; j < input_->size(); ++j) {
            const std::string_view t = (*input_)[j];
            if (EndsProcedure(t) || ClassifyHeader(t) != HeaderKind::None || IsPropertyHeader(t))
                return false;
            if (!t.empty() && t[0] != '\'' && ContainsInCode(t, variable)) return true;
        }
        return false;
    }

    // Which procedures set db to a database other than the current one (index 0: the
    // declarations), and in which db is a variable of their own that stays: a parameter, or a
    // declaration that stays (of the procedure, or of the module). Procedures are counted as the
    // loop counts their headers. The lines come without the blanks around them.
    void scanDatabaseUse(const std::vector<std::string_view>& lines) {
        opensOther_.assign(1, false);
        dbParameter_.assign(1, false);
        adoRecordsets_.assign(1, {});
        usesClone_.assign(1, false);
        subformClones_.assign(1, {});
        // Per procedure: it declares db, and a declaration the substitutions leave standing.
        std::vector<bool> declares(1, false), declarationStays(1, false);
        bool continued = false;  // the line before ends with a continuation
        for (const std::string_view t : lines) {
            // A line that continues a statement never starts a procedure: "Private Declare _" /
            // "Function GetTickCount Lib ..." is one declaration.
            const bool continuation = std::exchange(continued, EndsWithContinuation(t));
            if (t.empty() || t[0] == '\'') continue;
            // Only a header, a declaration, a use of a recordset clone or a statement that begins
            // "Set" matters; a line holds such a statement only at its start or after a ":".
            const bool clone = ContainsNoCase(t, "RecordsetClone") || ContainsNoCase(t, "Me.Recordset.");
            const bool declaration = ContainsNoCase(t, "db") && OpensWithDeclarationWord(t, false);
            const bool header = !continuation && ClassifyHeader(t) != HeaderKind::None;
            if (!header && !clone && !declaration &&
                (!(StartsWithNoCase(t, "Set") || t.find(':') != npos) || !ContainsNoCase(t, "Set ")))
                continue;
            for (const std::string& piece : engine::vba::SplitStatements(t)) {
                if (header && ClassifyHeader(piece) != HeaderKind::None) {
                    opensOther_.push_back(false);
                    dbParameter_.push_back(HasDbParameter(piece));
                    declares.push_back(false);
                    declarationStays.push_back(false);
                    adoRecordsets_.emplace_back();
                    usesClone_.push_back(false);
                    subformClones_.emplace_back();
                    continue;
                }
                if (clone) {
                    for (std::string& sub : SubformClonesUsed(piece)) {
                        auto& subs = subformClones_.back();
                        bool seen = false;
                        for (const std::string& s : subs) seen = seen || EqualsNoCase(s, sub);
                        if (!seen) subs.push_back(std::move(sub));
                    }
                }
                if (std::string v = SetFromRecordsetClone(piece); !v.empty()) {
                    adoRecordsets_.back().push_back(std::move(v));
                } else if (std::string right; SetsDb(piece, right)) {
                    // Releasing the variable sets it to no other database.
                    if (IsCurrentDatabase(right) || EqualsNoCase(right, "Nothing")) continue;
                    opensOther_.back() = true;
                    anyOpensOther_ = true;
                } else if (ContainsInCode(piece, "Me.RecordsetClone") || FindsOnFormRecordset(piece)) {
                    usesClone_.back() = true;
                } else if (declaration && DeclaresDb(piece)) {
                    declares.back() = true;
                    if (DeclaresDb(ApplyPlainSubstitutions(piece, ctx_.options.IsADP, false)))
                        declarationStays.back() = true;
                }
            }
        }
        // db is a variable of the procedure's own where its declaration stays: the declarations'
        // (beside another database, or written so that no substitution removes it), or its own.
        const bool moduleKeeps = declares[0] && (anyOpensOther_ || declarationStays[0]);
        keepsDb_.assign(opensOther_.size(), false);
        for (std::size_t p = 1; p < opensOther_.size(); ++p)
            keepsDb_[p] = opensOther_[p] || dbParameter_[p] || declarationStays[p] || moduleKeeps;
    }

    // The assignments of plain variables in each procedure (index 0: the declarations), counted
    // as scanDatabaseUse counts them, with the blocks around each, and the blocks around each
    // DoCmd statement. The lines before `from` (the layout) are not read.
    void scanAssignments(const std::vector<std::string_view>& lines, std::size_t from) {
        assignments_.assign(1, {});
        doCmdBlocks_.assign(1, {});
        std::vector<int> blocks;
        int next = 0;
        std::string statement;
        std::size_t first = 0;
        for (std::size_t i = from; i < lines.size(); ++i) {
            const std::string_view t = lines[i];
            if (statement.empty()) {
                first = i;
                if (t.empty() || t[0] == '\'') continue;
                // Most lines are neither a header, nor an assignment, nor a block statement:
                // those begin with a letter.
                if (!std::isalpha(static_cast<unsigned char>(t[0]))) continue;
            }
            if (EndsWithContinuation(t)) {
                statement.append(TrimBlanks(t.substr(0, t.size() - 1)));
                statement += ' ';
                if (i + 1 < lines.size()) continue;
            } else {
                statement.append(t);
            }
            if (ClassifyHeader(statement) != HeaderKind::None) {
                assignments_.emplace_back();
                doCmdBlocks_.emplace_back();
                blocks.clear();
            } else if (assignments_.size() > 1) {
                // Only a procedure's own statements are read: no one asks for the declarations'.
                const bool pieces = statement.find(':') != npos;
                for (const std::string& piece :
                     pieces ? engine::vba::SplitStatements(statement) : std::vector<std::string>{statement}) {
                    noteStatement(piece, static_cast<long>(first), static_cast<long>(i), blocks, next);
                    const BlockStatement b = ClassifyBlockStatement(piece);
                    if (b.role == BlockRole::Opens) blocks.push_back(++next);
                    if (b.role == BlockRole::Between && !blocks.empty()) blocks.back() = ++next;
                    if (b.role == BlockRole::Closes)
                        for (int n = 0; n < b.closes && !blocks.empty(); ++n) blocks.pop_back();
                }
            }
            statement.clear();
        }
    }

    void noteStatement(std::string_view s, long line, long last, std::vector<int>& blocks, int& next) {
        // The branches of a single-line If run only on their condition.
        if (engine::vba::SingleLineIf parts;
            StartsWithNoCase(s, "If") && engine::vba::SplitSingleLineIf(s, parts)) {
            for (const auto* branch : {&parts.thenPart, &parts.elsePart}) {
                blocks.push_back(++next);
                for (const std::string& statement : *branch)
                    noteStatement(statement, line, last, blocks, next);
                blocks.pop_back();
            }
            return;
        }
        if (StartsWithNoCase(s, "DoCmd.")) {
            doCmdBlocks_.back().emplace_back(last, blocks);
            return;
        }
        // A find reads its criterion from a variable as a DoCmd action reads its argument.
        if (ContainsNoCase(s, ".Find")) doCmdBlocks_.back().emplace_back(last, blocks);
        if (StartsWithNoCase(s, "Let ")) s = TrimBlanks(s.substr(4));
        std::size_t e = 0;
        while (e < s.size() && engine::isIdentifierChar(static_cast<unsigned char>(s[e]))) ++e;
        if (e < s.size() && s[e] == '$') ++e;
        std::size_t eq = e;
        while (eq < s.size() && s[eq] == ' ') ++eq;
        if (e == 0 || eq >= s.size() || s[eq] != '=' || !std::isalpha(static_cast<unsigned char>(s[0])))
            return;
        std::string_view value = s.substr(eq + 1);
        value = TrimBlanks(value.substr(0, CommentStart(value)));
        std::string name(s.substr(0, e));
        if (name.back() == '$') name.pop_back();
        assignments_.back().push_back({std::move(name), std::string(value), line, blocks});
    }

    // The exit label of each procedure (index 0: the declarations), counted as scanDatabaseUse
    // counts them: the first label whose name begins or ends with "Exit" (Exit_cmdNext_Click:,
    // mcrNav_Close_Exit:).
    void scanExitLabels(const std::vector<std::string_view>& lines) {
        exitLabels_.assign(1, {});
        bool open = false;       // inside a procedure that has a header of its own here
        bool continued = false;  // the line before ends with a continuation
        for (const std::string_view t : lines) {
            const bool continuation = std::exchange(continued, EndsWithContinuation(t));
            if (t.empty() || t[0] == '\'') continue;
            if (!continuation && ClassifyHeader(t) != HeaderKind::None) {
                exitLabels_.emplace_back();
                open = true;
                continue;
            }
            // A label after the procedure's end (in a Property, which has no entry) is not its.
            // Outside a procedure (all of a layout) there is nothing to close.
            if (open && (EndsProcedure(t) || IsPropertyHeader(t))) open = false;
            if (!open || !exitLabels_.back().empty() || !ContainsNoCase(t, "Exit")) continue;
            std::size_t end = 0;
            while (end < t.size() && engine::isIdentifierChar(static_cast<unsigned char>(t[end]))) ++end;
            if (end <= 4 || end >= t.size() || t[end] != ':' || (end + 1 < t.size() && t[end + 1] == '='))
                continue;
            const std::string_view label = t.substr(0, end);
            if (StartsWithNoCase(label, "Exit") || EndsWithNoCase(label, "Exit"))
                exitLabels_.back() = std::string(label);
        }
    }

    // Blocks stay balanced: inside a block whose framing statement was commented out, every
    // statement is commented out too; a commented-out branch or closing statement takes its
    // whole block with it, from the statement that opened it.
    void trackBlocks() {
        const BlockStatement b = ClassifyBlockStatement(statementSource_);
        const bool inCommented = !blocks_.empty() && blocks_.back().commented;
        if (inCommented && !statementMarked_)
            commentOut(statementFirstOut_, out_.size(), blocks_.back().reason);
        switch (b.role) {
            case BlockRole::None:
                break;
            case BlockRole::Opens:
                blocks_.push_back({statementFirstOut_, inCommented || statementMarked_,
                                   inCommented ? blocks_.back().reason : statementReason_});
                break;
            case BlockRole::Between:
            case BlockRole::Closes:
                if (blocks_.empty()) break;
                if (statementMarked_ && !blocks_.back().commented) {
                    commentOut(blocks_.back().start, statementFirstOut_, statementReason_);
                    blocks_.back().commented = true;
                    blocks_.back().reason = statementReason_;
                }
                if (b.role == BlockRole::Closes)
                    for (int n = 0; n < b.closes && !blocks_.empty(); ++n) blocks_.pop_back();
                break;
        }
    }

    // Comments out the written code lines out_[from, to) as not translated, one report row each.
    void commentOut(std::size_t from, std::size_t to, int reason) {
        for (std::size_t i = from; i < to && i < out_.size(); ++i) {
            std::string& l = out_[i];
            if (l.empty() || l[0] == '\'') continue;
            if (ctx_.log) ctx_.log->AddReportOutput(ReportRowOf(st_, ctx_, reason, l, ""));
            l.insert(0, kMarker);
            ++st_.LinesNotTranslated;
        }
    }

    void notifyWritten(const std::string& written) {
        if (stages_.empty()) return;
        std::string scratch;
        std::vector<std::string> extra;
        LineStep step(st_, ctx_, scratch, extra);
        // The stages see the written line in place: out_ grows only after all of them.
        for (RuleStage* s : stages_) s->afterWrite(step, written);
        for (auto& e : extra) out_.push_back(std::move(e));
    }

    void finish() {
        std::string scratch;
        std::vector<std::string> extra;
        LineStep step(st_, ctx_, scratch, extra);
        for (RuleStage* s : stages_) s->atEnd(step);
        for (auto& e : extra) out_.push_back(std::move(e));
        if (ctx_.log) {
            ctx_.log->WriteModuleStats(ModuleStats{st_.BaseName, st_.TotalLines, st_.CommentLines,
                                                   st_.LinesNotTranslated, st_.LinesPotentiallyConverted,
                                                   st_.BlankLines, st_.SubCount, st_.ProcCount, 0, 0,
                                                   st_.CodeLines});
        }
    }

    const RulePipeline& pipeline_;
    TranslationContext& ctx_;
    TranslationState st_;
    std::vector<RuleStage*> stages_;
    std::string head_;  // the layout lines ahead of the first line of out_
    std::vector<std::string> out_;
    std::vector<std::size_t> statementLines_;  // output positions of the current statement's lines
    bool statementMarked_ = false;
    std::string statementSource_;  // the Access statement being written, continuations joined
    std::vector<std::string_view> continuedPieces_;  // the input lines of the statement read as one
    std::string continuedLine_;                      // those lines joined
    int statementReason_ = 0;                        // reason of the statement's marking as not translated
    std::vector<bool> opensOther_;                   // per procedure: it sets db to another database
    std::vector<bool> dbParameter_;                  // per procedure: db is one of its parameters
    std::vector<bool> keepsDb_;  // per procedure: db is a variable of its own, which stays
    std::vector<std::vector<TranslationState::Assignment>> assignments_;       // per procedure
    std::vector<std::vector<std::pair<long, std::vector<int>>>> doCmdBlocks_;  // per procedure
    bool anyOpensOther_ = false;  // some procedure does: a db declared in the declarations stays
    std::vector<std::vector<std::string>> adoRecordsets_;  // per procedure: set from the recordset clone
    std::vector<bool> usesClone_;                          // per procedure: uses the recordset clone itself
    std::vector<std::vector<std::string>> subformClones_;  // per procedure: subforms whose clone it uses
    std::vector<std::string> exitLabels_;                  // per procedure: its exit label, or empty
    std::size_t procedure_ = 0;
    const std::vector<std::string_view>* input_ = nullptr;  // the lines being translated
    std::size_t at_ = 0;                                    // the input line being translated
    std::size_t statementFirstOut_ = 0;                     // output position of the statement's first line
    struct OpenBlock {
        std::size_t start = 0;  // output position of the opening statement
        bool commented = false;
        int reason = 0;
    };
    std::vector<OpenBlock> blocks_;
};

}  // namespace

std::string TranslateText(std::string_view input, CodeKind kind, const std::string& baseName,
                          const RulePipeline& pipeline, TranslationContext& ctx) {
    Loop loop(kind, baseName, pipeline, ctx);
    return loop.run(vb::SplitLines(input), input.size());
}

std::string TranslateLines(std::vector<std::string_view> lines, std::size_t size, CodeKind kind,
                           const std::string& baseName, const RulePipeline& pipeline,
                           TranslationContext& ctx) {
    Loop loop(kind, baseName, pipeline, ctx);
    return loop.run(std::move(lines), size);
}

}  // namespace translate
