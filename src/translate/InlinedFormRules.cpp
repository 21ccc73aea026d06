#include "translate/InlinedFormRules.h"

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/ControlRenameRules.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

const std::string* renamedIn(const engine::LaidOutForm* form, std::string_view name) {
    if (!form) return nullptr;
    for (const auto& [from, to] : form->Renames)
        if (EqualsNoCase(from, name) || EqualsNoCase(engine::MakeIdentifier(from), name)) return &to;
    return nullptr;
}

// A piece of the line replaced by other text.
struct Edit {
    std::size_t pos, len;
    std::string text;
};

class Scan {
public:
    explicit Scan(std::string_view line) : line_(line), toks_(vba::Tokenize(line)) {
        n_ = toks_.list.size();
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
        if (!starts(i)) return 0;
        if (word(i, "Me") && symbol(i + 1, '.') && joined(i + 1) && word(i + 2, "Parent") && joined(i + 2))
            return i + 3;
        if (word(i, "Parent") && member(i + 1) && joined(i + 1)) return i + 1;
        return 0;
    }

private:
    std::string_view line_;
    vba::Tokens toks_;
    std::size_t n_ = 0;
};

}  // namespace

const engine::LaidOutForm* FindLaidOutForm(const std::vector<engine::LaidOutForm>& forms,
                                           std::string_view form) {
    if (form.empty()) return nullptr;
    for (const auto& f : forms)
        if (EqualsNoCase(f.Form, form)) return &f;
    return nullptr;
}

bool IsParentRecordMember(std::string_view member) {
    for (std::string_view m : {"Refresh", "Requery", "Dirty", "NewRecord", "Undo", "Recordset"})
        if (EqualsNoCase(m, member)) return true;
    return false;
}

bool ReadsParent(std::string_view line) {
    if (!ContainsNoCase(line, "Parent")) return false;
    const Scan s(line);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s.parentAt(i)) return true;
    return false;
}

std::string RenameInlinedReferences(std::string_view line, const std::vector<engine::LaidOutForm>& forms,
                                    const engine::LaidOutForm& form, const ParentFieldRead& fieldRead) {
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
            while (s.member(j) && s.joined(j) && s.word(j + 1, "Parent") && s.joined(j + 1) && holder &&
                   !holder->Parent.empty()) {
                holder = FindLaidOutForm(forms, holder->Parent);
                j += 2;
            }
            const std::size_t from = s.at(i).pos;
            // Me.Parent("X"): the holding form's control by the name in the string.
            if (s.symbol(j, '(') && s.joined(j) && j + 1 < s.size() && s.at(j + 1).kind == vba::Tok::String &&
                s.symbol(j + 2, ')')) {
                const std::string_view literal = s.text(j + 1);
                const std::string* to = renamedIn(holder, literal.substr(1, literal.size() - 2));
                edits.push_back({from, s.at(j + 1).end() - from,
                                 "Me(" + (to ? "\"" + *to + "\"" : std::string(literal))});
                i = j + 1;
                continue;
            }
            const bool named = s.member(j) && s.joined(j) && j + 1 < s.size() && s.joined(j + 1) &&
                               (s.at(j + 1).kind == vba::Tok::Name || s.at(j + 1).kind == vba::Tok::Bracket);
            if (!named) {
                edits.push_back({from, s.at(j - 1).end() - from, "Me"});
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
                if (const std::string* to = renamedIn(&form, literal.substr(1, literal.size() - 2)))
                    edits.push_back({s.at(k + 1).pos, literal.size(), "\"" + *to + "\""});
                i = k + 2;
            }
        }
    }
    // The rest of the line follows the form's own renames.
    std::string out;
    std::size_t done = 0;
    for (const Edit& e : edits) {
        out += RenameControlReferences(line.substr(done, e.pos - done), form.Renames);
        out += e.text;
        done = e.pos + e.len;
    }
    out += RenameControlReferences(line.substr(done), form.Renames);
    return out;
}

}  // namespace translate
