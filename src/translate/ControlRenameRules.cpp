#include "translate/ControlRenameRules.h"

#include <optional>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/InlinedFormRules.h"
#include "translate/LineText.h"
#include "vb/Keywords.h"

namespace translate {

using namespace text;

namespace {

std::string ExpandWithParent(const std::string& line);

const std::string* renamed(const ControlRenames& renames, std::string_view name) {
    for (const auto& [from, to] : renames)
        if (EqualsNoCase(from, name) || EqualsNoCase(engine::MakeIdentifier(from), name)) return &to;
    return nullptr;
}

// A call of a renamed control's event procedure ("About_Click" of the control About, now AboutA):
// the procedure's new name, as RenameEventHeader gives its header.
std::optional<std::string> renamedProcedure(const ControlRenames& renames, std::string_view word) {
    for (const auto& [from, to] : renames) {
        const std::string prefix = engine::MakeIdentifier(from) + "_";
        if (word.size() <= prefix.size() || !StartsWithNoCase(word, prefix)) continue;
        const std::string_view event = word.substr(prefix.size());
        if (event.find('_') != npos) continue;
        return to + "_" + std::string(event);
    }
    return std::nullopt;
}

bool identChar(char c) {
    return engine::isIdentifierChar(static_cast<unsigned char>(c));
}

// The text ends with "Me!" or "Me." where "Me" is a word of its own.
bool afterMe(const std::string& out) {
    if (!EndsWithNoCase(out, "Me!") && !EndsWithNoCase(out, "Me.")) return false;
    return out.size() == 3 || !identChar(out[out.size() - 4]);
}

// The text ends with "F." or "F!" where F is a name of the form itself (`self`), standing as
// a name of its own or after "Forms!": the form reached through its name, as through Me.
bool afterSelf(const std::string& out, const SelfName& self) {
    if (!self || out.size() < 2 || (out.back() != '.' && out.back() != '!')) return false;
    std::size_t end = out.size() - 1, start = end;
    std::string_view name;
    if (out[end - 1] == ']') {
        const std::size_t open = out.rfind('[', end - 1);
        if (open == npos) return false;
        name = std::string_view(out).substr(open + 1, end - 2 - open);
        start = open;
    } else {
        while (start > 0 && identChar(out[start - 1])) --start;
        name = std::string_view(out).substr(start, end - start);
    }
    if (name.empty() || !self(name)) return false;
    if (start == 0) return true;
    const std::string_view before = std::string_view(out).substr(0, start);
    for (std::string_view forms : {"Forms!", "[Forms]!"})
        if (EndsWithNoCase(before, forms))
            return before.size() == forms.size() || !identChar(before[before.size() - forms.size() - 1]);
    const char c = before.back();
    return !identChar(c) && c != '.' && c != '!' && c != ']';
}

// The names of renamed procedures, as whole words outside strings and comments, bare or on Me.
std::string RenameProcedureCalls(const std::string& line, const ControlRenames& renames) {
    std::string out;
    out.reserve(line.size());
    bool inString = false;
    for (std::size_t i = 0; i < line.size();) {
        const char c = line[i];
        if (c == '"') inString = !inString;
        if (!inString && c == '\'') {
            out.append(line, i, std::string::npos);
            break;
        }
        if (inString || !identChar(c) || (!out.empty() && identChar(out.back()))) {
            out += c;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && identChar(line[end])) ++end;
        const std::string_view word = std::string_view(line).substr(i, end - i);
        const bool member = !out.empty() && (out.back() == '.' || out.back() == '!') && !afterMe(out);
        const std::string* to = nullptr;
        if (!member)
            for (const auto& [from, name] : renames)
                if (EqualsNoCase(from, word)) to = &name;
        out += to ? std::string_view(*to) : word;
        i = end;
    }
    return out;
}

class ControlRenameStage : public RuleStage {
public:
    std::string_view name() const override { return "control renames"; }
    bool appliesTo(CodeKind kind) const override { return kind == CodeKind::Form; }
    bool onCodeLine(LineStep& step) override {
        trackWith(step);
        // An inlined subform's code follows its own controls' names and reaches its Parent on Me.
        if (const engine::LaidOutForm* inlined = inlinedForm(step)) {
            bool unresolved = false;
            std::string original = step.line();
            step.line() = RenameInlinedReferences(
                step.line(), step.context().form->LaidOutForms, *inlined,
                [&](const engine::LaidOutForm& holder, const std::string& member) {
                    return parentField(step, holder, member);
                },
                [&](const std::string& member) { return ButtonHostMember(step.context(), member); },
                &unresolved);
            // Past the form of the file there is no form to reach.
            if (unresolved) {
                step.line() = std::move(original);
                step.markNotTranslated(1);
                return true;
            }
            // Its procedures renamed in the form file are called by their new names.
            if (!inlined->ProcedureRenames.empty())
                step.line() = RenameProcedureCalls(step.line(), inlined->ProcedureRenames);
            return true;
        }
        // A form of its own reaches as its Parent the form whose button shows it, and has none
        // otherwise.
        if (ReadsParent(step.line())) {
            auto shown = RenameOwnParentReferences(step.line(), [&](const std::string& member) {
                return ButtonHostMember(step.context(), member);
            });
            if (!shown) {
                step.markNotTranslated(1);
                return true;
            }
            step.line() = std::move(*shown);
        }
        const auto& renames = step.context().form->ControlRenames;
        if (!renames.empty())
            step.line() = RenameControlReferences(step.line(), renames,
                                                  FormSelfName(step.context(), step.state().CodeFormName));
        return true;
    }
    void atEnd(LineStep&) override { withIsMe_.clear(); }
    void onHeader(LineStep& step, bool) override {
        withIsMe_.clear();
        const engine::LaidOutForm* inlined = inlinedForm(step);
        const auto& renames = inlined ? inlined->Renames : step.context().form->ControlRenames;
        if (!renames.empty()) step.line() = RenameEventHeader(step.line(), renames);
    }

private:
    // A field of the holding form's record source that is no control on the form: the control
    // bound to it, else read from its data control, as the form's own code reads such a field.
    static std::optional<std::string> parentField(LineStep& step, const engine::LaidOutForm& holder,
                                                  const std::string& member) {
        const auto& ctx = step.context();
        for (const auto& c : step.state().LayoutControls)
            if (EqualsNoCase(c.name, member)) return std::nullopt;
        for (const auto& [field, control] : holder.Bound)
            if (EqualsNoCase(field, member)) return "Me." + control;
        if (holder.DataControl.empty() || !ctx.FindFieldForm) return std::nullopt;
        const auto owner = ctx.FindFieldForm(member, holder.Form);
        if (!owner || !EqualsNoCase(*owner, holder.Form)) return std::nullopt;
        return holder.DataControl + ".Recordset.Fields(\"" + member + "\")";
    }

    static const engine::LaidOutForm* inlinedForm(LineStep& step) {
        const auto* f = FindLaidOutForm(step.context().form->LaidOutForms, step.state().CodeBlockForm);
        return f && !f->Parent.empty() ? f : nullptr;
    }

    // The With blocks around the line; inside With Me, ".Parent" is read as "Me.Parent", so the
    // Parent rules below see it as they see it outside the block.
    void trackWith(LineStep& step) {
        std::string& line = step.line();
        const std::string_view code = TrimBlanks(std::string_view(line).substr(0, CommentStart(line)));
        if (StartsWithNoCase(code, "End With")) {
            if (!withIsMe_.empty()) withIsMe_.pop_back();
            return;
        }
        // Read before the line may change below: `code` looks into it.
        const bool opensWith = StartsWithNoCase(code, "With ");
        const bool withMe = opensWith && EqualsNoCase(TrimBlanks(code.substr(5)), "Me");
        // The With line's own target belongs to the block outside it.
        if (!withIsMe_.empty() && withIsMe_.back() && ContainsNoCase(line, ".Parent"))
            line = ExpandWithParent(line);
        if (opensWith) withIsMe_.push_back(withMe);
    }

    std::vector<bool> withIsMe_;  // per open With block: whether its target is the form itself
};

// ".Parent" that starts a member of the With target, as "Me.Parent".
std::string ExpandWithParent(const std::string& line) {
    namespace vba = engine::vba;
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    std::string out;
    std::size_t done = 0;
    bool changed = false;
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        if (!vba::IsSymbol(line, t[k], '.') || !vba::IsWord(line, t[k + 1], "Parent") ||
            t[k].end() != t[k + 1].pos)
            continue;
        if (k > 0 && t[k - 1].end() == t[k].pos &&
            (t[k - 1].kind == vba::Tok::Name || t[k - 1].kind == vba::Tok::Bracket ||
             vba::IsSymbol(line, t[k - 1], ')')))
            continue;
        out.append(line, done, t[k].pos - done);
        out += "Me";
        done = t[k].pos;
        changed = true;
    }
    if (!changed) return line;
    out.append(line, done, std::string::npos);
    return out;
}

}  // namespace

std::string RenameControlReferences(std::string_view s, const ControlRenames& renames, const SelfName& self) {
    std::string out;
    out.reserve(s.size());
    bool inString = false;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '"') {
            inString = !inString;
            out += c;
            ++i;
            continue;
        }
        if (inString) {
            out += c;
            ++i;
            continue;
        }
        if (c == '\'') {
            out.append(s.substr(i));
            break;
        }
        const bool afterMember = !out.empty() && (out.back() == '.' || out.back() == '!');
        if (c == '[') {
            const std::size_t close = s.find(']', i + 1);
            if (close != npos) {
                const std::string_view inner = s.substr(i + 1, close - i - 1);
                // "[Date]" on its own or after "Me!"/"Me." (or the form's name): the control.
                const bool qualified = !afterMember || afterMe(out) || afterSelf(out, self);
                if (const std::string* to = qualified ? renamed(renames, inner) : nullptr) {
                    out += *to;
                    i = close + 1;
                    continue;
                }
                // Another object's member (Forms![Host]![Date]) stays as it is, name and all.
                out.append(s.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
            out += c;
            ++i;
            continue;
        }
        if (identChar(c) && (out.empty() || !identChar(out.back()))) {
            std::size_t end = i;
            while (end < s.size() && identChar(s[end])) ++end;
            const std::string_view word = s.substr(i, end - i);
            const bool onMe = afterMe(out) || (afterMember && afterSelf(out, self));
            // A bare keyword is the language's own word ("Date" the function); a member of
            // anything but Me is another object's.
            const bool candidate = onMe || (!afterMember && !vb::isReservedWord(word));
            const std::string* to = candidate ? renamed(renames, word) : nullptr;
            std::optional<std::string> procedure;
            if (!to && candidate) procedure = renamedProcedure(renames, word);
            out += to ? std::string_view(*to) : procedure ? std::string_view(*procedure) : word;
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

SelfName FormSelfName(const TranslationContext& ctx, const std::string& vbName) {
    if (vbName.empty()) return {};
    return [&ctx, vbName](std::string_view name) {
        if (EqualsNoCase(name, vbName)) return true;
        const engine::FormNames& names = ctx.FormVbNames();
        return names.contains(name) && EqualsNoCase(names.vbName(name), vbName);
    };
}

std::string RenameEventHeader(std::string_view header, const ControlRenames& renames) {
    for (std::string_view kw :
         {"Private Sub ", "Public Sub ", "Sub ", "Private Function ", "Public Function ", "Function "}) {
        if (!StartsWithNoCase(header, kw)) continue;
        const std::size_t start = kw.size();
        for (const auto& [from, to] : renames) {
            const std::string prefix = engine::MakeIdentifier(from) + "_";
            if (!StartsWithNoCase(header.substr(start), prefix)) continue;
            // The rest up to "(" is the event's name, which holds no "_" ("Event__Click" is the
            // handler of a control "Event_").
            const std::string_view rest = header.substr(start + prefix.size());
            const std::string_view event = rest.substr(0, rest.find('('));
            if (event.empty() || event.find('_') != npos) continue;
            return std::string(header.substr(0, start)) + to + "_" +
                   std::string(header.substr(start + prefix.size()));
        }
        break;
    }
    return std::string(header);
}

std::unique_ptr<RuleStage> MakeControlRenameStage() {
    return std::make_unique<ControlRenameStage>();
}

}  // namespace translate
