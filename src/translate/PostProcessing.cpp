#include "translate/PostProcessing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "engine/VbaLongLines.h"
#include "translate/LineText.h"
#include "translate/ReportAndSubstitutionRules.h"
#include "translate/Vb6SyntaxRules.h"

namespace translate {

using namespace std::string_view_literals;

using namespace text;

bool IsRecordsetMember(std::string_view name) {
    static constexpr std::string_view kMembers[] = {"BOF",
                                                    "AddNew",
                                                    "Bookmark",
                                                    "Close",
                                                    "Delete",
                                                    "Edit",
                                                    "EOF",
                                                    "NoMatch",
                                                    "OpenRecordset",
                                                    "Requery",
                                                    "Update",
                                                    "FindLast",
                                                    "FindFirst",
                                                    "FindNext",
                                                    "FindPrevious",
                                                    "MoveFirst",
                                                    "MoveLast",
                                                    "MoveNext",
                                                    "MovePrevious",
                                                    "BatchCollisionCount",
                                                    "AbsolutePosition",
                                                    "BatchCollisions",
                                                    "BatchSize",
                                                    "Bookmarkable",
                                                    "CacheSize",
                                                    "CacheStart",
                                                    "Cancel",
                                                    "CancelUpdate",
                                                    "Clone",
                                                    "Connection",
                                                    "CopyQueryDef",
                                                    "DateCreated",
                                                    "EditMode",
                                                    "Fields",
                                                    "FillCache",
                                                    "Filter",
                                                    "GetRows",
                                                    "Index",
                                                    "LastModified",
                                                    "LastUpdated",
                                                    "LockEdits",
                                                    "Move",
                                                    "Name",
                                                    "NextRecordset",
                                                    "PercentPosition",
                                                    "Properties",
                                                    "RecordCount",
                                                    "RecordStatus",
                                                    "Restartable",
                                                    "Seek",
                                                    "Sort",
                                                    "StillExecuting",
                                                    "Transactions",
                                                    "Type",
                                                    "Updatable",
                                                    "UpdateOptions",
                                                    "ValidationRule",
                                                    "ValidationText"};
    if (name.empty()) return false;
    for (std::string_view m : kMembers)
        if (EqualsNoCase(m, name)) return true;
    return false;
}

namespace {

std::vector<std::string_view> SplitText(std::string_view s) {
    std::vector<std::string_view> lines;
    lines.reserve(s.size() / 32 + 1);
    for (std::size_t start = 0; start < s.size();) {
        const std::size_t nl = s.find('\n', start);
        if (nl == npos) {
            lines.push_back(s.substr(start));
            break;
        }
        const std::size_t end = nl > start && s[nl - 1] == '\r' ? nl - 1 : nl;
        lines.push_back(s.substr(start, end - start));
        start = nl + 1;
    }
    return lines;
}

// A set of letters a-z, one bit each, made from the letters given in lower case.
class Letters {
public:
    constexpr explicit Letters(std::string_view lower) {
        for (char c : lower) bits_ |= std::uint32_t{1} << (c - 'a');
    }
    constexpr bool holds(unsigned char c) const {
        return c >= 'a' && c <= 'z' && (bits_ >> (c - 'a') & 1) != 0;
    }

private:
    std::uint32_t bits_ = 0;
};

// Whether the text begins with one of the letters, case ignored.
inline bool BeginsWithOneOf(std::string_view text, Letters letters) {
    return !text.empty() && letters.holds(static_cast<unsigned char>(text[0] | 0x20));
}

// Follows the nesting of the layout's Begin ... End blocks over one line (without the blanks
// around it): true when the line closes the outermost block.
bool ClosesLayout(std::string_view line, int& depth) {
    if (StartsWithNoCase(line, "Begin "))
        ++depth;
    else if (EqualsNoCase(line, "End") && depth > 0 && --depth == 0)
        return true;
    return false;
}

// A line of text without its line end, then without the blanks around it (a CR with blanks
// after it too).
std::string_view TrimLine(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    return !t.empty() && t.back() == '\r' ? TrimBlanks(t.substr(0, t.size() - 1)) : t;
}

// Where the code starts: after the layout's outermost Begin ... End block.
std::size_t CodeStart(std::string_view text, CodeKind kind) {
    if (kind == CodeKind::Module) return 0;
    int depth = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t nl = std::min(text.find('\n', start), text.size());
        const std::size_t end = nl < text.size() ? nl + 1 : nl;
        if (ClosesLayout(TrimLine(text.substr(start, nl - start)), depth)) return end;
        start = end;
    }
    return 0;
}

bool IsNameBoundary(const std::string& line, std::size_t pos) {
    return pos == 0 || !engine::isIdentifierChar(line[pos - 1]);
}

class Pass {
public:
    explicit Pass(TranslationContext& ctx) : ctx_(ctx) {}

    std::string run(std::string_view text, CodeKind kind) {
        std::string out;
        out.reserve(text.size() + text.size() / 16);
        // The layout of a form or report holds no code: the pass only reads its option-button
        // arrays and data controls, and copies it as it stands.
        bool crLf = true;
        const std::size_t codeStart = readLayout(text, kind, crLf);
        // Where the text not yet copied starts. Lines the pass leaves as they stand, each ended
        // by CR LF, are copied in runs.
        std::size_t kept = 0;
        if (!crLf) {
            // Every line leaves the pass ended by CR LF.
            for (std::string_view l : SplitText(text.substr(0, codeStart))) {
                out += l;
                out += "\r\n";
            }
            kept = codeStart;
        }
        const auto lines = SplitText(text.substr(codeStart));
        // Each line without the blanks around it, as most tests read it.
        std::vector<std::string_view> trimmed;
        trimmed.reserve(lines.size());
        for (std::string_view l : lines) trimmed.push_back(TrimBlanks(l));
        scanAdoRecordsets(trimmed);
        std::string line;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view l = lines[i];
            const bool changed = apply(l, trimmed[i], line);
            const std::size_t start = static_cast<std::size_t>(l.data() - text.data());
            const std::size_t end = start + l.size();
            const bool endsCrLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
            if (!changed && endsCrLf) continue;
            out.append(text.substr(kept, start - kept));
            out += changed ? std::string_view(line) : l;
            out += "\r\n";
            kept = endsCrLf ? end + 2 : end < text.size() ? end + 1 : end;
        }
        out.append(text.substr(kept));
        return out;
    }

private:
    // Reads one line (`t`: without the blanks around it). True when the pass may change it: `line`
    // then holds its new text. Only such a line is copied.
    bool apply(std::string_view view, std::string_view t, std::string& line) {
        if (view.empty() || view[0] == '\'') return false;
        // The statements read first begin with one of these letters (Dim, Private, Public, Global,
        // Static, Friend, Sub, Function, Property, End): no other line is tried for them.
        static constexpr Letters kStatementLetters("dpgsfe");
        const bool statement = BeginsWithOneOf(view, kStatementLetters);
        if (statement && (StartsWithNoCase(view, "Dim") || isScopedDeclaration(view))) {
            line.assign(view);
            declareAdo(line, inDeclarations_ ? moduleAdo_
                                             : procedureAdo_[std::min(procedure_, procedureAdo_.size() - 1)]);
            collectRecordsets(line);
            return true;
        }
        if (statement && IsProcedureHeader(view)) {
            inDeclarations_ = false;
            ++procedure_;
            line.assign(view);
            indexParameter(line);
            return true;
        }
        if (statement && (EqualsNoCase(view, "End Sub") || EqualsNoCase(view, "End Function") ||
                          EqualsNoCase(view, "End Property"))) {
            procedureRecordsets_.clear();
            return false;
        }
        if (readOptionButton(t)) return false;
        if (moduleRecordsets_.empty() && procedureRecordsets_.empty() && optionArrays_.empty()) return false;
        line.assign(view);
        rewriteRecordsetFields(line, moduleRecordsets_);
        rewriteRecordsetFields(line, procedureRecordsets_);
        for (const std::string& name : optionArrays_) rewriteOptionGroup(line, name);
        if (line == view) return false;
        if (line.find('!') != npos) line = RewriteForVb6Syntax(line);
        return true;
    }

    // Reads the layout of a form or report, its outermost Begin ... End block: its option-button
    // arrays and ADO data controls. Returns where the code after it starts (0: the text has no
    // layout); `crLf` tells whether every line of the layout ends with CR LF.
    std::size_t readLayout(std::string_view text, CodeKind kind, bool& crLf) {
        crLf = true;
        if (kind == CodeKind::Module) return 0;
        int depth = 0;
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t nl = std::min(text.find('\n', start), text.size());
            const std::size_t end = nl < text.size() ? nl + 1 : nl;
            const bool cr = nl > start && text[nl - 1] == '\r';
            crLf = crLf && cr && nl < text.size();
            const std::string_view line = text.substr(start, nl - start);
            start = end;
            // Every line read below begins with one of these letters (Begin, End, Index).
            static constexpr Letters kReadLetters("bei");
            if (!BeginsWithOneOf(TrimBlanks(line), kReadLetters)) continue;
            const bool closes = ClosesLayout(TrimLine(line), depth);
            // The line begins with a letter after its blanks: it is no comment.
            const std::string_view t = TrimBlanks(line.substr(0, line.size() - (cr ? 1 : 0)));
            if (StartsWithNoCase(t, "Begin MSAdodcLib.Adodc "))
                adoControls_.emplace_back(TrimBlanks(t.substr(23)));
            readOptionButton(t);
            if (closes) return end;
        }
        // No layout: the lines are all read as code.
        adoControls_.clear();
        optionArrays_.clear();
        pendingOption_.clear();
        crLf = true;
        return 0;
    }

    // Reads a line (without the blanks around it) for the option buttons of the layout. True
    // when it begins an option button.
    bool readOptionButton(std::string_view t) {
        if (StartsWithNoCase(t, "Begin VB.OptionButton")) {
            pendingOption_ = std::string(TrimBlanks(t.substr(21)));
            return true;
        }
        if (!pendingOption_.empty()) {
            // Only an option button of a control array (one with an Index) is an array.
            if (StartsWithNoCase(t, "Index") && t.find('=') != npos) addOptionArray(pendingOption_);
            if (EqualsNoCase(t, "End") || StartsWithNoCase(t, "Begin ")) pendingOption_.clear();
        }
        return false;
    }

    // The variable a statement "Set v = <a data control's recordset>" assigns, else empty. The
    // project's data controls are ADO controls: what they hand out is an ADODB.Recordset.
    bool IsAdoControl(std::string_view name) const {
        for (const std::string& c : adoControls_)
            if (EqualsNoCase(c, name)) return true;
        return false;
    }

    std::string AdoAssigned(std::string_view t) const {
        namespace vba = engine::vba;
        if (!StartsWithNoCase(t, "Set ") || !ContainsNoCase(t, ".Recordset")) return {};
        const vba::Tokens toks = vba::Tokenize(t);
        const auto& k = toks.list;
        if (k.size() < 6 || k[1].kind != vba::Tok::Name || !vba::IsSymbol(t, k[2], '=')) return {};
        std::size_t i = 3;
        if (vba::IsWord(t, k[i], "Me") && i + 1 < k.size() && vba::IsSymbol(t, k[i + 1], '.')) i += 2;
        if (k[i].kind != vba::Tok::Name || !IsAdoControl(k[i].text(t)) || i + 2 >= k.size() ||
            !vba::IsSymbol(t, k[i + 1], '.') || !vba::IsWord(t, k[i + 2], "Recordset"))
            return {};
        return std::string(k[1].text(t));
    }

    // Which recordset variables hold a data control's recordset: per procedure those declared
    // in it, and those of the declarations section. The lines come without the blanks around them.
    void scanAdoRecordsets(const std::vector<std::string_view>& lines) {
        std::vector<std::vector<std::string>> assigned(1), declared(1);
        for (const std::string_view t : lines) {
            if (t.empty() || t[0] == '\'') continue;
            // Every statement read below begins with one of these letters (Begin, Sub, Function,
            // Property and their modifiers, Set, Dim, Static).
            static constexpr Letters kScannedLetters("bpfsd");
            if (!BeginsWithOneOf(t, kScannedLetters)) continue;
            if (StartsWithNoCase(t, "Begin MSAdodcLib.Adodc ")) {
                adoControls_.emplace_back(TrimBlanks(t.substr(23)));
                continue;
            }
            if (IsProcedureHeader(t)) {
                assigned.emplace_back();
                declared.emplace_back();
            } else if (std::string v = AdoAssigned(t); !v.empty()) {
                assigned.back().push_back(std::move(v));
            } else if (assigned.size() > 1 &&
                       (StartsWithNoCase(t, "Dim ") || StartsWithNoCase(t, "Static "))) {
                declared.back().emplace_back(t);
            }
        }
        procedureAdo_.assign(assigned.size(), {});
        for (std::size_t p = 0; p < assigned.size(); ++p) {
            for (const std::string& v : assigned[p]) {
                bool local = false;
                for (const std::string& d : declared[p]) local = local || engine::vba::ContainsCode(d, v);
                (local ? procedureAdo_[p] : moduleAdo_).push_back(v);
            }
        }
    }

    // "v As Recordset" (or DAO.Recordset) becomes "v As ADODB.Recordset" for the names given.
    static void declareAdo(std::string& line, const std::vector<std::string>& names) {
        for (const std::string& v : names) {
            for (std::string_view type : {" As DAO.Recordset"sv, " As Recordset"sv}) {
                const std::string find = v + std::string(type);
                const std::size_t at = FindInCode(line, find);
                if (at == npos || (at > 0 && engine::isIdentifierChar(line[at - 1]))) continue;
                line = line.substr(0, at) + v + " As ADODB.Recordset" + line.substr(at + find.size());
                break;
            }
        }
    }

    static bool isScopedDeclaration(std::string_view line) {
        for (std::string_view w : {"Private "sv, "Public "sv, "Global "sv, "Static "sv})
            if (StartsWithNoCase(line, w) && !IsProcedureHeader(line))
                return ContainsNoCase(line, " As Recordset");
        return false;
    }

    void collectRecordsets(const std::string& line) {
        static constexpr std::string_view kAs = " As Recordset";
        for (std::size_t p = FindNoCase(line, kAs); p != npos; p = FindNoCase(line, kAs, p + 1)) {
            const std::size_t blank = p == 0 ? npos : line.rfind(' ', p - 1);
            const std::string name(TrimBlanks(
                std::string_view(line).substr(blank == npos ? 0 : blank, p - (blank == npos ? 0 : blank))));
            if (name.empty()) continue;
            (inDeclarations_ ? moduleRecordsets_ : procedureRecordsets_).push_back(name);
        }
    }

    void indexParameter(std::string& line) const {
        if (line.size() < 2 || line.compare(line.size() - 2, 2, "()") != 0) return;
        for (const std::string& n : optionArrays_) {
            const std::string id = engine::MakeIdentifier(n) + "_";
            for (std::string_view p : {"Public Sub "sv, "Private Sub "sv, "Sub "sv}) {
                if (StartsWithNoCase(line, std::string(p) + id)) {
                    line.pop_back();
                    line += "Index as Integer)";
                    return;
                }
            }
        }
    }

    void addOptionArray(const std::string& name) {
        for (const std::string& n : optionArrays_)
            if (n == name) return;
        optionArrays_.push_back(name);
    }

    // V.member becomes V!member unless the member is one of the Recordset's own; V must stand as
    // a name of its own (mrs.Total is not rs.Total).
    static void rewriteRecordsetFields(std::string& line, const std::vector<std::string>& names) {
        for (const std::string& v : names) {
            const std::string dotted = v + ".";
            for (std::size_t p = FindInCode(line, dotted); p != npos; p = FindInCode(line, dotted, p + 1)) {
                if (!IsNameBoundary(line, p) || (p > 0 && line[p - 1] == '.')) continue;
                const std::string m =
                    engine::LeadingIdentifier(std::string_view(line).substr(p + dotted.size())).value_or("");
                const std::size_t end = p + dotted.size() + m.size();
                // A member called with arguments is a method, not a field; so is a member that
                // stands as a statement of its own (TT.RefreshLink, rs.Requery x) unless assigned.
                bool call = !m.empty() && end < line.size() && line[end] == '(';
                const std::string_view head = TrimBlanks(std::string_view(line).substr(0, p));
                if (head.empty() || EqualsNoCase(head, "Call"))
                    call = call || !StartsWithNoCase(TrimBlanks(std::string_view(line).substr(end)), "=");
                if (!IsRecordsetMember(m) && !call) line[p + v.size()] = '!';
            }
        }
    }

    // Whether the text before `at` ends where a statement begins: nothing, a ":" separator, or
    // the Then or Else of a single-line If.
    static bool StatementStartsAt(const std::string& line, std::size_t at) {
        const std::string_view head = TrimBlanks(std::string_view(line).substr(0, at));
        if (head.empty() || head.back() == ':') return true;
        for (std::string_view w : {"Then"sv, "Else"sv}) {
            if (!EndsWithNoCase(head, w)) continue;
            if (head.size() == w.size() || !engine::isIdentifierChar(head[head.size() - w.size() - 1]))
                return true;
        }
        return false;
    }

    // Rewrites the uses of the option group n in one line. A name after "!" is a recordset
    // field, never the group. An assignment where the reference begins the statement selects
    // the button (G(v).Value = True); "= v" anywhere else is a comparison (G(v)); a reading
    // gives the index of the selected button.
    void rewriteOptionGroup(std::string& line, const std::string& n) {
        std::string g;
        std::size_t from = 0;
        for (std::size_t p = FindInCode(line, n, from); p != npos; p = FindInCode(line, n, from)) {
            if (g.empty()) g = engine::MakeIdentifier(n);
            from = p + 1;
            const std::size_t a = p + n.size();
            const char next = a < line.size() ? line[a] : '\0';
            const char prev = p > 0 ? line[p - 1] : '\0';
            if (prev == '!') continue;
            const bool nextOk = next == '.' || next == '!' || next == ' ' || next == '\t' || next == '\0' ||
                                next == ')' || next == ',';
            if (!nextOk) continue;
            if (p > 0 && !(prev == '.' || prev == ' ' || prev == '\t' || prev == '(' || prev == ','))
                continue;
            const std::string before = line.substr(0, p);
            // The qualifier in front of the name (Me in Me.fraKind) and where the reference begins.
            std::string q;
            std::size_t refStart = p;
            if (prev == '.') {
                q = engine::TrailingIdentifier(before).value_or("");
                refStart = p - 1 - q.size();
            }
            // OptionGroupValue(G) already reads the group's selected button.
            if (next == ')' &&
                EndsWithNoCase(std::string_view(line).substr(0, refStart), "OptionGroupValue("))
                continue;
            const std::string_view after = std::string_view(line).substr(a);
            std::size_t op = npos;  // characters from a to the value after "="
            if (StartsWithNoCase(after, ".Value = "))
                op = 9;
            else if (StartsWithNoCase(after, " = "))
                op = 3;
            std::string replaced;  // the new text from p on
            std::size_t keep = 0;  // characters at its end that are the line's own, still to be searched
            if (op != npos) {
                const std::size_t code = CommentStart(line);
                const std::size_t valueAt = std::min(a + op, code);
                if (StatementStartsAt(line, refStart)) {
                    const std::string v(TrimBlanks(std::string_view(line).substr(valueAt, code - valueAt)));
                    const std::string comment = line.substr(code);
                    replaced = g + "(" + v + ").Value = True" + (comment.empty() ? "" : " " + comment);
                } else {
                    const std::string value = line.substr(valueAt);
                    const std::string r = LeadingReference(value);
                    replaced = g + "(" + r + ")" + value.substr(r.size());
                    keep = value.size() - r.size();
                }
            } else if (p == 0 && StartsWithNoCase(after, ".Value")) {
                replaced = g + "(OptionGroupValue(" + g + "))" + std::string(after);
                keep = after.size();
                ctx_.SupportCodeFlags[8] = true;
            } else if (StartsWithNoCase(after, ".SetFocus") &&
                       (after.size() == 9 ||
                        !engine::isIdentifierChar(static_cast<unsigned char>(after[9])))) {
                // The focus goes to the selected button, or to the first when none is.
                const std::string ref = q + (q.empty() ? "" : ".") + g;
                replaced = g + "(IIf(OptionGroupValue(" + ref + ") = 0, " + ref +
                           ".LBound, OptionGroupValue(" + ref + ")))" + std::string(after);
                keep = after.size();
                ctx_.SupportCodeFlags[8] = true;
            } else if ((next == '.' && !StartsWithNoCase(after, ".Value")) || next == '!') {
                replaced = "grp" + g + std::string(after);
                keep = after.size();
            } else {
                const std::size_t skip = StartsWithNoCase(after, ".Value") ? 6 : 0;
                replaced = g + "(OptionGroupValue(" + q + (q.empty() ? "" : ".") + g + ")).Index" +
                           std::string(after.substr(skip));
                keep = after.size() - skip;
                ctx_.SupportCodeFlags[8] = true;
            }
            line = before + replaced;
            // Go on after what was written in place of the reference, never inside it.
            from = line.size() - keep;
        }
    }

    // The reference expression at the start of a text: identifier characters, "." and "_",
    // with balanced parentheses (quoted strings inside them skipped).
    static std::string LeadingReference(std::string_view s) {
        std::size_t i = 0;
        int depth = 0;
        bool inString = false;
        for (; i < s.size(); ++i) {
            const char c = s[i];
            if (depth > 0) {
                if (c == '"') inString = !inString;
                if (inString) continue;
                if (c == '(') ++depth;
                if (c == ')') --depth;
                continue;
            }
            if (engine::isIdentifierChar(c) || c == '.') continue;
            if (c == '(') {
                ++depth;
                continue;
            }
            break;
        }
        return std::string(s.substr(0, i));
    }

    TranslationContext& ctx_;
    bool inDeclarations_ = true;
    std::vector<std::string> moduleRecordsets_;
    std::vector<std::string> procedureRecordsets_;
    std::vector<std::string> optionArrays_;
    std::vector<std::vector<std::string>> procedureAdo_;  // per procedure (0: declarations)
    std::vector<std::string> moduleAdo_;
    std::vector<std::string> adoControls_;  // the layout's ADO data controls
    std::size_t procedure_ = 0;
    std::string pendingOption_;
};

class PostProcessingPass : public FilePass {
public:
    std::string_view name() const override { return "post-processing"; }
    std::string run(std::string text, CodeKind kind, TranslationContext& ctx) override {
        return PostProcessCode(text, ctx, kind);
    }
};

}  // namespace

std::string PostProcessCode(std::string_view text, TranslationContext& ctx, CodeKind kind) {
    Pass pass(ctx);
    return pass.run(text, kind);
}

std::unique_ptr<FilePass> MakePostProcessingPass() {
    return std::make_unique<PostProcessingPass>();
}

namespace {

// Whether a line of text from `from` on is longer than VB accepts (its CR counted in): whether
// some `window` bytes in a row hold no LF. Each window starts after the last LF of the one before
// and is read back from its end to its own last LF: a text of short lines costs a few bytes a
// window, not a search a line.
bool HasLongLine(std::string_view text, std::size_t from) {
    constexpr std::size_t window = engine::vba::kMaxLineLength + 2;
    for (std::size_t start = from; start + window <= text.size();) {
        const std::size_t lf = text.substr(start, window).rfind('\n');
        if (lf == npos) return true;
        start += lf + 1;
    }
    return false;
}

// Whether the code of the text holds a line too long for VB, and where that code starts. A text
// without any long line needs no look for where its code starts.
bool NeedsLineLimit(std::string_view text, CodeKind kind, std::size_t& codeStart) {
    codeStart = 0;
    if (!HasLongLine(text, 0)) return false;
    codeStart = CodeStart(text, kind);
    return HasLongLine(text, codeStart);
}

// The text with the long lines of its code, from codeStart on, split.
std::string SplitLongCodeLines(std::string_view text, std::size_t codeStart) {
    return std::string(text.substr(0, codeStart)) + engine::vba::SplitLongLines(text.substr(codeStart));
}

}  // namespace

std::string LimitLineLengths(std::string_view text, CodeKind kind) {
    std::size_t codeStart = 0;
    if (!NeedsLineLimit(text, kind, codeStart)) return std::string(text);
    return SplitLongCodeLines(text, codeStart);
}

std::optional<std::string> LimitIndentedLineLengths(std::string_view text, CodeKind kind) {
    std::size_t codeStart = 0;
    if (!NeedsLineLimit(text, kind, codeStart)) return std::nullopt;
    return std::string(text.substr(0, codeStart)) +
           engine::vba::SplitLongIndentedLines(text.substr(codeStart));
}

namespace {

class LineLengthPass : public FilePass {
public:
    std::string_view name() const override { return "line lengths"; }
    std::string run(std::string text, CodeKind kind, TranslationContext&) override {
        std::size_t codeStart = 0;
        // A text without long lines is handed back as it stands, not copied.
        if (!NeedsLineLimit(text, kind, codeStart)) return text;
        return SplitLongCodeLines(text, codeStart);
    }
};

}  // namespace

std::unique_ptr<FilePass> MakeLineLengthPass() {
    return std::make_unique<LineLengthPass>();
}

}  // namespace translate
