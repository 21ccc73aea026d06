/*
 * Rewrites references to a holding form (Me.Parent.X, Parent!X) in a line of form code, for forms
 * laid out inside one another, where Me stands for the holder as well. Scan tokenizes the line and
 * its parentAt finds the references; the rewriters gather edits from left to right, stepping past
 * the tokens they have used. A name is looked up in the rename list of the form that owns it.
 * Members of a form beyond the outermost one come from a callback, and ButtonHostMember works out
 * how the forms that show this one by a button are read. An empty optional means that no reading
 * was found.
 */
#include "translate/InlinedFormRules.h"

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/ControlRenameRules.h"
#include "translate/LineText.h"
#include "translate/TranslationContext.h"
#include "vb/Keywords.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

// Null means no form or no rename, and callers then keep the name as written. The pointer leads
// into the form's own rename list, so it lasts only while that list is unchanged.
const std::string* renamedIn(const engine::LaidOutForm* form, std::string_view name) {
    if (!form) return nullptr;
    for (const auto& [from, to] : form->Renames)
        if (EqualsNoCase(from, name) || EqualsNoCase(engine::MakeIdentifier(from), name)) return &to;
    return nullptr;
}

using Edit = LineEdit;

// The yes/no tests return false past the last token, so callers can look ahead freely; at and text
// do not check the index. Only a view of the line is kept, so the text must outlive the scan.
class Scan {
public:
    explicit Scan(std::string_view line) : line_(line), toks_(vba::Tokenize(line)) {
        n_ = toks_.list.size();
        // Leaving the trailing comment out of the count keeps a Parent written in a comment from
        // being read as a reference.
        if (n_ > 0 && toks_.list.back().kind == vba::Tok::Comment) --n_;
    }

    std::size_t size() const { return n_; }
    const vba::Token& at(std::size_t i) const { return toks_.list[i]; }
    bool word(std::size_t i, std::string_view w) const {
        return i < n_ && toks_.list[i].kind == vba::Tok::Name && vba::IsWord(line_, toks_.list[i], w);
    }
    bool symbol(std::size_t i, char c) const { return i < n_ && vba::IsSymbol(line_, toks_.list[i], c); }
    bool member(std::size_t i) const { return symbol(i, '.') || symbol(i, '!'); }
    // Token i follows token i - 1 without a blank.
    bool joined(std::size_t i) const {
        return i > 0 && i < n_ && toks_.list[i - 1].end() == toks_.list[i].pos;
    }
    // Token i starts a reference: nothing it would be the member of stands before it.
    bool starts(std::size_t i) const { return i == 0 || !(member(i - 1) && joined(i)); }
    std::string_view text(std::size_t i) const { return toks_.list[i].text(line_); }

    // Where a Parent reference starts at token i: the index of the token after "Parent", or 0.
    std::size_t parentAt(std::size_t i) const {
        // 0 can mean "none" because the token after Parent has index 1 or more. In Me.Parent.txtA
        // the tokens are Me . Parent . txtA, so i = 0 gives 3, the second dot.
        if (!starts(i)) return 0;
        if (word(i, "Me") && symbol(i + 1, '.') && joined(i + 1) && word(i + 2, "Parent") && joined(i + 2))
            return i + 3;
        // A bare Parent counts only with a "." or "!" joined to it, so a variable of that name
        // that is merely read or assigned is left alone.
        if (word(i, "Parent") && member(i + 1) && joined(i + 1)) return i + 1;
        return 0;
    }

private:
    std::string_view line_;
    vba::Tokens toks_;
    std::size_t n_ = 0;
};

// How the member of a form that shows this one by a button is read there: a field of its data
// control, or its control of that VB name.
struct HostRead {
    bool field = false;
    std::string name;
};

// A control of the name is tried before a field, and the first one that matches decides: if it
// cannot be read, the result is empty and the fields are not tried.
std::optional<HostRead> hostRead(const TranslationContext& ctx, const engine::PlannedSubform& host,
                                 const std::string& member) {
    for (const auto& [name, source] : host.HostControls) {
        if (!EqualsNoCase(name, member) && !EqualsNoCase(engine::MakeIdentifier(name), member)) continue;
        // A source that starts with "=" is an expression and no field, so that control is read by
        // its own name, as on a host without a data control.
        if (!source.empty() && source[0] != '=' && !host.HostDataControl.empty())
            return HostRead{true, source};
        // An unbound control keeps its own name there unless something else could take it.
        const std::string id = engine::MakeIdentifier(name);
        // An empty identifier yields 0, which fails the letter test below, so id[0] is not taken
        // from an empty string.
        const unsigned char first = id.empty() ? 0 : static_cast<unsigned char>(id[0]);
        if (id.size() > engine::kMaxVbName ||
            !((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) || vb::isReservedWord(id) ||
            ctx.FormVbNames().hasVbName(id) || EqualsNoCase(id, host.HostDataControl))
            return std::nullopt;
        // Names that differ as written can give the same identifier, which then no longer points
        // to one control. The address comparison skips the entry being resolved, so both loops
        // must bind by reference.
        for (const auto& other : host.HostControls)
            if (&other.first != &name && EqualsNoCase(engine::MakeIdentifier(other.first), id))
                return std::nullopt;
        return HostRead{false, id};
    }
    // A field of the host's record source that no control of that name shows.
    if (!host.HostDataControl.empty())
        for (const std::string& field : host.HostFields)
            if (EqualsNoCase(field, member)) return HostRead{true, field};
    if (!host.HostDataControl.empty() && ctx.FindFieldForm) {
        const auto owner = ctx.FindFieldForm(member, host.Host);
        if (owner && EqualsNoCase(*owner, host.Host)) return HostRead{true, member};
    }
    return std::nullopt;
}

}  // namespace

// One text has to serve whichever host shows the form, so all hosts must read the member the same
// way: as a field or as a control, under the same name apart from case. One host that disagrees or
// cannot read it empties the result.
std::optional<std::string> ButtonHostMember(const TranslationContext& ctx, const std::string& member) {
    if (!ctx.SubformPlan || ctx.form->LaidOutForms.empty()) return std::nullopt;
    const auto hosts = engine::ButtonHostsOf(*ctx.SubformPlan, ctx.form->LaidOutForms.front().Form);
    if (hosts.empty()) return std::nullopt;
    std::optional<HostRead> common;
    for (const engine::PlannedSubform* h : hosts) {
        const std::optional<HostRead> r = hostRead(ctx, *h, member);
        if (!r || (common && (common->field != r->field || !EqualsNoCase(common->name, r->name))))
            return std::nullopt;
        common = r;
    }
    // With a single host frmA and data control datA, field Qty gives
    // frmA.datA.Recordset.Fields("Qty"). With several hosts no one form name fits, so the shared
    // variables stand in for the form and its data control.
    const std::string field = ".Recordset.Fields(\"" + common->name + "\")";
    if (hosts.size() > 1)
        return common->field ? std::string(kParentDataVariable) + field
                             : std::string(kParentFormVariable) + "." + common->name;
    const std::string host = ctx.FormVbNames().vbName(hosts.front()->Host);
    return common->field ? host + "." + hosts.front()->HostDataControl + field : host + "." + common->name;
}

// An outermost form has an empty Parent, so an empty name must give null. The result points into
// the vector and is lost when that reallocates.
const engine::LaidOutForm* FindLaidOutForm(const std::vector<engine::LaidOutForm>& forms,
                                           std::string_view form) {
    if (form.empty()) return nullptr;
    for (const auto& f : forms)
        if (EqualsNoCase(f.Form, form)) return &f;
    return nullptr;
}

// RenameInlinedReferences keeps these as Me.Parent references when they belong to the direct
// holder; RenameOwnParentReferences gives up on a line that uses one.
bool IsParentRecordMember(std::string_view member) {
    for (std::string_view m : {"Refresh", "Requery", "Dirty", "NewRecord", "Undo", "Recordset"})
        if (EqualsNoCase(m, member)) return true;
    return false;
}

// The text search spares most of the work; the tokens decide, so a string holding the word or a
// longer name such as ParentId does not count.
bool ReadsParent(std::string_view line) {
    if (!ContainsNoCase(line, "Parent")) return false;
    const Scan s(line);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.parentAt(i)) return true;
    return false;
}

// Both callbacks may be empty, and unresolved may be null. The flag is only ever set to true here,
// so the caller must clear it beforehand.
std::string RenameInlinedReferences(std::string_view line, const std::vector<engine::LaidOutForm>& forms,
                                    const engine::LaidOutForm& form, const ParentFieldRead& fieldRead,
                                    const OuterParentRead& outerRead, bool* unresolved) {
    const bool parent = ContainsNoCase(line, "Parent");
    const bool items = ContainsNoCase(line, "(\"");
    if (!parent && !items) return RenameControlReferences(line, form.Renames);
    const Scan s(line);
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::size_t j = parent ? s.parentAt(i) : 0) {
            // Parent.Parent: the form holding the holding form.
            const engine::LaidOutForm* holder = FindLaidOutForm(forms, form.Parent);
            const std::size_t first = j;
            // Each step moves one holder up and two tokens on. With C held by B and B by A,
            // Me.Parent.Parent.txtX in C starts at holder B with j = 3 and ends at holder A with j
            // = 5.
            while (s.member(j) && s.joined(j) && s.word(j + 1, "Parent") && s.joined(j + 1) && holder &&
                   !holder->Parent.empty()) {
                holder = FindLaidOutForm(forms, holder->Parent);
                j += 2;
            }
            const std::size_t from = s.at(i).pos;
            // Parent.Parent past the form of the file: the form that shows that one.
            if (s.member(j) && s.joined(j) && s.word(j + 1, "Parent") && s.joined(j + 1) && holder &&
                holder->Parent.empty()) {
                j += 2;
                std::optional<std::string> outer;
                if (s.member(j) && s.joined(j) && j + 1 < s.size() && s.joined(j + 1) &&
                    (s.at(j + 1).kind == vba::Tok::Name || s.at(j + 1).kind == vba::Tok::Bracket)) {
                    std::string_view name = s.text(j + 1);
                    if (s.at(j + 1).kind == vba::Tok::Bracket) name = name.substr(1, name.size() - 2);
                    if (outerRead) outer = outerRead(std::string(name));
                    if (outer) edits.push_back({from, s.at(j + 1).end() - from, *outer});
                }
                // No edit is made in this case: the reference passes on with the rest of the line,
                // and the flag is the only sign of it.
                if (!outer && unresolved) *unresolved = true;
                i = j + 1;
                continue;
            }
            // Me.Parent("X"): the holding form's control by the name in the string.
            if (s.symbol(j, '(') && s.joined(j) && j + 1 < s.size() && s.at(j + 1).kind == vba::Tok::String &&
                s.symbol(j + 2, ')')) {
                const std::string_view literal = s.text(j + 1);
                const std::string* to = renamedIn(holder, literal.substr(1, literal.size() - 2));
                // The closing parenthesis lies outside the edit and stays. With Qty renamed to
                // txtQty, Me.Parent("Qty") becomes Me("txtQty").
                edits.push_back({from, s.at(j + 1).end() - from,
                                 "Me(" + (to ? "\"" + *to + "\"" : std::string(literal))});
                i = j + 1;
                continue;
            }
            const bool named = s.member(j) && s.joined(j) && j + 1 < s.size() && s.joined(j + 1) &&
                               (s.at(j + 1).kind == vba::Tok::Name || s.at(j + 1).kind == vba::Tok::Bracket);
            if (!named) {
                edits.push_back({from, s.at(j - 1).end() - from, "Me"});
                // Stepping back to j - 1 lets the scan go on at j, so references inside the
                // parentheses of Me.Parent(...) are still found.
                i = j - 1;
                continue;
            }
            std::string_view name = s.text(j + 1);
            if (s.at(j + 1).kind == vba::Tok::Bracket) name = name.substr(1, name.size() - 2);
            // The holding form's record (Refresh, Dirty, Requery ...) is its data control's: the
            // reference stays one to the Parent, for the member rules.
            if (j == first && s.at(j + 1).kind == vba::Tok::Name && IsParentRecordMember(name)) {
                edits.push_back({from, s.at(j + 1).end() - from, "Me.Parent." + std::string(name)});
                i = j + 1;
                continue;
            }
            const std::string* to = renamedIn(holder, name);
            std::optional<std::string> field;
            // The field callback is asked only when the holder has no rename for the name. Without
            // an answer the name keeps its brackets: Parent![Unit Price] becomes Me.[Unit Price].
            if (!to && holder && fieldRead) field = fieldRead(*holder, std::string(name));
            edits.push_back({from, s.at(j + 1).end() - from,
                             field ? *field : "Me." + (to ? *to : std::string(s.text(j + 1)))});
            i = j + 1;
            continue;
        }
        // Me("X") and Me.Controls("X"): the control named in the string.
        if (items && s.word(i, "Me") && s.starts(i)) {
            std::size_t k = i + 1;
            if (s.symbol(k, '.') && s.word(k + 1, "Controls")) k += 2;
            if (s.symbol(k, '(') && k + 1 < s.size() && s.at(k + 1).kind == vba::Tok::String &&
                s.symbol(k + 2, ')')) {
                const std::string_view literal = s.text(k + 1);
                // This is the form's own control, so its own renames apply and not the holder's.
                // Only the literal is replaced.
                if (const std::string* to = renamedIn(&form, literal.substr(1, literal.size() - 2)))
                    edits.push_back({s.at(k + 1).pos, literal.size(), "\"" + *to + "\""});
                i = k + 2;
            }
        }
    }
    // The rest of the line follows the form's own renames.
    std::string out;
    std::size_t done = 0;
    // Text from an edit is added as it is, because its names are already resolved against the
    // holder. If this form renames its own Qty to Qty1, a second pass would turn the holder's
    // Me.Qty into Me.Qty1.
    for (const Edit& e : edits) {
        out += RenameControlReferences(line.substr(done, e.pos - done), form.Renames);
        out += e.text;
        done = e.pos + e.len;
    }
    out += RenameControlReferences(line.substr(done), form.Renames);
    return out;
}

// All or nothing: one reference that cannot be read gives an empty result, so a line is not left
// half rewritten.
std::optional<std::string> RenameOwnParentReferences(std::string_view line, const OuterParentRead& read) {
    if (!read) return std::nullopt;
    const Scan s(line);
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t j = s.parentAt(i);
        if (!j) continue;
        std::string member;
        std::size_t last = 0;
        if (s.symbol(j, '(') && s.joined(j) && j + 1 < s.size() && s.at(j + 1).kind == vba::Tok::String &&
            s.symbol(j + 2, ')')) {
            const std::string_view literal = s.text(j + 1);
            member = std::string(literal.substr(1, literal.size() - 2));
            // The closing parenthesis is replaced too, since read returns a whole expression and
            // not a name to put back between the parentheses.
            last = j + 2;
        } else if (s.member(j) && s.joined(j) && j + 1 < s.size() && s.joined(j + 1) &&
                   (s.at(j + 1).kind == vba::Tok::Name || s.at(j + 1).kind == vba::Tok::Bracket)) {
            std::string_view name = s.text(j + 1);
            if (s.at(j + 1).kind == vba::Tok::Bracket) name = name.substr(1, name.size() - 2);
            // The holding form's own Parent, and its record, have no counterpart here.
            if (s.at(j + 1).kind == vba::Tok::Name &&
                (EqualsNoCase(name, "Parent") || IsParentRecordMember(name)))
                return std::nullopt;
            member = std::string(name);
            last = j + 1;
        } else {
            return std::nullopt;  // Me.Parent on its own
        }
        std::optional<std::string> to = read(member);
        if (!to) return std::nullopt;
        const std::size_t from = s.at(i).pos;
        edits.push_back({from, s.at(last).end() - from, std::move(*to)});
        i = last;
    }
    return ApplyEdits(line, edits);
}

}  // namespace translate
