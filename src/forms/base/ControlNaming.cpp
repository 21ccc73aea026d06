#include "forms/base/ControlNaming.h"

#include <algorithm>

#include "forms/base/FormText.h"
#include "vb/Keywords.h"

namespace forms::base {

namespace {

std::string key(std::string_view name) {
    std::string k(name);
    for (char& c : k) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return k;
}

// Whether two names have the same key, without making the keys.
bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

// `nameKey` is key(name).
bool isFormName(const FormLayoutState& st, std::string_view name, const std::string& nameKey) {
    return nameKey == st.FormVbNameKey || (st.FormNames && st.FormNames->hasVbName(name));
}

bool isFormName(const FormLayoutState& st, std::string_view name) {
    return isFormName(st, name, key(name));
}

// A name VB refuses for a control: one in use on the form, a keyword, or a form's name.
bool used(const FormLayoutState& st, std::string_view name) {
    const std::string nameKey = key(name);
    return st.UsedControlKeys.count(nameKey) > 0 || vb::isReservedWord(name) || isFormName(st, name, nameKey);
}

// Candidates once the letters A to Z appended one after another are spent: the base cut short
// with every suffix of one letter, then two letters, and so on. There are only finitely many
// names in use, so one of them is free. The search of a base resumes where its last one stopped
// (every candidate before that is in use, and names are never freed), so many alike controls
// cost time in proportion to their number.
std::string fallbackName(FormLayoutState& st, const std::string& base) {
    auto [it, fresh] = st.FallbackCursors.try_emplace(key(base), std::size_t{1}, std::string("A"));
    auto& [len, suffix] = it->second;
    for (; len < MaxControlNameLength; ++len, suffix.assign(len, 'A')) {
        std::string stem = base.substr(0, MaxControlNameLength - len);
        if (suffix.size() != len) suffix.assign(len, 'A');
        while (true) {
            std::string candidate = stem + suffix;
            // The cursor moves past the candidate whether it is free or not: a free one is taken now.
            std::size_t i = len;
            std::string next = suffix;
            while (i > 0 && next[i - 1] == 'Z') next[--i] = 'A';
            bool last = i == 0;
            if (!last) ++next[i - 1];
            if (!used(st, candidate)) {
                if (last) {
                    ++len;
                    suffix.assign(len, 'A');
                } else {
                    suffix = next;
                }
                return candidate;
            }
            if (last) break;
            suffix = next;
        }
    }
    return base;  // not reached: the set of names in use is finite
}

// UniqueControlName of a name already made an identifier (engine::MakeIdentifier).
std::string uniqueNameOf(FormLayoutState& st, std::string_view identifier) {
    std::string name(identifier.substr(0, MaxControlNameLength));
    if (name.empty()) name = "Control";
    if (name[0] == '_' || (name[0] >= '0' && name[0] <= '9')) {
        name = "A" + name.substr(0, MaxControlNameLength - 1);
    }
    const std::string base = name;
    int counter = 0;
    while (used(st, name)) {
        if (counter > 25 || name.size() >= MaxControlNameLength) {
            name = fallbackName(st, base);
            break;
        }
        name += static_cast<char>('A' + counter);
        ++counter;
    }
    st.UsedControlNames.push_back(name);
    st.UsedControlKeys.insert(key(name));
    return name;
}

}  // namespace

std::string UniqueControlName(FormLayoutState& st, std::string_view accessName) {
    return uniqueNameOf(st, engine::MakeIdentifier(accessName));
}

std::string RegisterControlName(FormLayoutState& st, const std::string& wanted) {
    if (wanted.empty() || used(st, wanted)) return UniqueControlName(st, wanted);
    st.UsedControlNames.push_back(wanted);
    st.UsedControlKeys.insert(key(wanted));
    return wanted;
}

namespace {

// Whether a control of the form being laid out has `name` as its cleaned name: a name the
// converter derives gives way to it, written before or after.
bool nameOfAControl(const FormLayoutState& st, const std::string& name) {
    if (!st.CurrentForm) return false;
    auto [it, fresh] = st.OwnControlNameKeys.try_emplace(st.CurrentForm);
    if (fresh) {
        for (std::size_t i = 0; i < st.CurrentForm->controlCount(); ++i) {
            auto n = TextProp(&st.CurrentForm->control(i), "Name");
            if (n) it->second.insert(key(engine::MakeIdentifier(*n).substr(0, MaxControlNameLength)));
        }
    }
    return it->second.count(key(name)) > 0;
}

// The n-th suffix (from 0): A, B, ..., Z, AA, AB, ...
std::string suffixOf(std::size_t n) {
    std::string suffix;
    for (std::size_t k = n + 1; k > 0; k = (k - 1) / 26)
        suffix.insert(suffix.begin(), static_cast<char>('A' + (k - 1) % 26));
    return suffix;
}

void record(FormLayoutState& st, const std::string& name) {
    st.UsedControlNames.push_back(name);
    st.UsedControlKeys.insert(key(name));
}

// The form's code follows a control that took a name other than its own.
// `identifier` is engine::MakeIdentifier(accessName).
void noteRename(FormLayoutState& st, const std::string& accessName, std::string_view identifier,
                const std::string& vbName) {
    if (st.NamingForm < 0 || static_cast<std::size_t>(st.NamingForm) >= st.LaidOutForms.size()) return;
    const std::string_view own = identifier.substr(0, MaxControlNameLength);
    if (accessName.empty() || sameKey(own, vbName)) return;
    auto& renames = st.LaidOutForms[static_cast<std::size_t>(st.NamingForm)].Renames;
    for (auto& [from, to] : renames) {
        if (!sameKey(from, accessName)) continue;
        to = vbName;  // named again (an option group's frame and buttons)
        return;
    }
    renames.emplace_back(accessName, vbName);
}

// The field the control being named shows, when it is bound to one, goes with its name: code that
// reads the field through the form's Parent reads the control. A control named again moves its
// entry along.
void noteBinding(FormLayoutState& st, const DesignObject& control, const std::string& formerName,
                 const std::string& vbName) {
    if (st.NamingForm < 0 || static_cast<std::size_t>(st.NamingForm) >= st.LaidOutForms.size()) return;
    auto& bound = st.LaidOutForms[static_cast<std::size_t>(st.NamingForm)].Bound;
    if (!formerName.empty()) {
        for (auto& [field, name] : bound)
            if (name == formerName) name = vbName;
        return;
    }
    auto source = TextProp(&control, "ControlSource");
    if (!source || source->empty() || source->front() == '=') return;
    for (const auto& [field, name] : bound)
        if (sameKey(field, *source)) return;
    bound.emplace_back(*source, vbName);
}

}  // namespace

std::string RegisterDerivedName(FormLayoutState& st, const std::string& wanted) {
    const std::string base = wanted.substr(0, MaxControlNameLength);
    std::string name = base;
    for (std::size_t n = 0; name.empty() || used(st, name) || nameOfAControl(st, name); ++n) {
        const std::string suffix = suffixOf(n);
        name = base.substr(0, MaxControlNameLength - std::min(suffix.size(), MaxControlNameLength)) + suffix;
    }
    record(st, name);
    return name;
}

std::string ReservePrefixedName(LayoutContext& ctx, const DesignObject& control, std::string& controlName,
                                std::string_view prefix) {
    auto& st = ctx.state;
    const std::string own = controlName;
    const std::size_t room = MaxControlNameLength > prefix.size() ? MaxControlNameLength - prefix.size() : 1;
    auto fits = [&](const std::string& name, bool ownName) {
        if (name.size() > room) return false;
        const std::string derived = std::string(prefix) + name;
        return (ownName || (!used(st, name) && !nameOfAControl(st, name))) && !used(st, derived) &&
               !nameOfAControl(st, derived);
    };
    std::string name = own;
    if (!fits(name, true)) {
        // Suffixes on the name cut short enough to take them.
        for (std::size_t n = 0;; ++n) {
            const std::string suffix = suffixOf(n);
            if (suffix.size() >= room) return std::string(prefix) + own;  // not reached for a sane prefix
            name = own.substr(0, room - suffix.size()) + suffix;
            if (fits(name, false)) break;
        }
        record(st, name);
        controlName = name;
        if (auto accessName = TextProp(&control, "Name");
            accessName && !FindControlRename(st.ControlRenames, *accessName))
            st.ControlRenames.emplace_back(*accessName, name);
        if (auto accessName = TextProp(&control, "Name"))
            noteRename(st, *accessName, engine::MakeIdentifier(*accessName), name);
        noteBinding(st, control, own, name);
    }
    const std::string derived = std::string(prefix) + name;
    record(st, derived);
    return derived;
}

std::string MakeCtlName(LayoutContext& ctx, const DesignObject& control) {
    auto& st = ctx.state;
    auto accessName = TextProp(&control, "Name");
    std::string raw = accessName ? *accessName : std::string();
    std::string cleaned = engine::MakeIdentifier(raw);
    if (cleaned.empty()) {
        Report(ctx, vb::Severity::Warning, &control,
               "control \"" + raw + "\" has no letters or digits in its name; named \"Control\"");
    } else if (cleaned.size() > MaxControlNameLength) {
        Report(ctx, vb::Severity::Note, &control, "control name \"" + raw + "\" cut to 40 characters");
    }
    std::string name = uniqueNameOf(st, cleaned);
    noteRename(st, raw, cleaned, name);
    noteBinding(st, control, "", name);
    // A control that VB refuses under its own name (a keyword, a form's name, a name that does
    // not start with a letter): its code references and expressions follow the new name.
    const std::string own = cleaned.substr(0, MaxControlNameLength);
    const bool noLetterFirst = !own.empty() && (own[0] == '_' || (own[0] >= '0' && own[0] <= '9'));
    if (!own.empty() && name != own && (vb::isReservedWord(own) || isFormName(st, own) || noLetterFirst) &&
        !FindControlRename(st.ControlRenames, raw))
        st.ControlRenames.emplace_back(raw, name);
    return name;
}

const std::string* FindControlRename(const ControlRenameList& renames, std::string_view accessName) {
    for (const auto& [from, to] : renames)
        if (sameKey(from, accessName)) return &to;
    return nullptr;
}

}  // namespace forms::base
