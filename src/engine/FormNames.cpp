/*
 * Gives each form one VB name that fits the length limit and clashes with no other. The
 * constructor does the work once: it derives a base name, adds a numbered suffix if that is taken,
 * and fills the lookup tables. The queries then only read those tables, so list order decides
 * which form keeps the plain name.
 */
#include "engine/FormNames.h"

#include <unordered_set>

#include "engine/TextHelpers.h"
#include "vb/Conversions.h"
#include "vb/Keywords.h"
#include "vb/Text.h"

namespace engine {

namespace {

// Changes a-z alone, unlike folded; hasVbName must use the same key as the constructor or its
// lookups miss.
std::string asciiUpper(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return k;
}

std::string folded(std::string_view s) {
    return vb::LCase(s);
}

// Tries the base, then "_2", "_3" and so on. The base is shortened to make room: with a limit of
// 40, "_2" leaves 38 characters of it. The result is not added to keys; the caller must do that
// before asking for the next name.
std::string firstFree(const std::string& base, const std::unordered_set<std::string>& keys,
                      std::size_t maxLength) {
    std::string candidate = base.substr(0, maxLength);
    for (int n = 2; keys.count(folded(candidate)); ++n) {
        const std::string suffix = "_" + vb::numberText(n);
        candidate = base.substr(0, maxLength > suffix.size() ? maxLength - suffix.size() : 0) + suffix;
    }
    return candidate;
}

}  // namespace

std::string FormVbNameBase(std::string_view accessName) {
    const std::string ident = MakeIdentifier(accessName);
    // The reserved-word test sees the whole identifier, before the cut. With the "a" in front, 39
    // characters remain for it.
    if (StartsWithLetter(accessName) && !vb::isReservedWord(ident)) return ident.substr(0, kMaxVbName);
    return "a" + ident.substr(0, kMaxVbName - 1);
}

std::string DataControlNameOf(std::string_view vbName) {
    std::string name = "dat";
    // name already holds "dat", so at most 37 characters of the form's name follow.
    name.append(vbName.substr(0, kMaxVbName - name.size()));
    return name;
}

FormNames::FormNames(std::span<const std::string> accessNames, std::span<const std::string> taken) {
    std::unordered_set<std::string> used;
    for (const auto& t : taken) used.insert(folded(t));
    for (const auto& accessName : accessNames) {
        // A name repeated in the list, in whatever case, is skipped, so it keeps its first VB name
        // and gets no second entry in names_.
        if (accessName.empty() || byAccessName_.count(folded(accessName))) continue;
        const std::string name = firstFree(FormVbNameBase(accessName), used, kMaxVbName);
        used.insert(folded(name));
        byAccessName_.emplace(folded(accessName), name);
        // emplace leaves an existing entry alone, so when two forms share an identifier the first
        // one keeps it.
        byIdentifier_.emplace(folded(MakeIdentifier(accessName)), name);
        names_.push_back(name);
        vbNameKeys_.insert(asciiUpper(name));
    }
}

std::string ReportFileBase(std::string_view accessName, std::string_view designerName) {
    // A designer name that merely equals the base was not changed for uniqueness, so the file
    // takes the full identifier, uncut and without an added "a".
    if (designerName.empty() || vb::equalsNoCase(designerName, FormVbNameBase(accessName)))
        return MakeIdentifier(accessName);
    return std::string(designerName);
}

bool IsReservedComponentName(std::string_view name) {
    for (auto r : kReservedDeviceNames)
        if (vb::equalsNoCase(r, name)) return true;
    for (auto r : kRunComponentNames)
        if (vb::equalsNoCase(r, name)) return true;
    return false;
}

FormNames RunFormNames(std::span<const std::string> formList) {
    // Passing these as taken makes a clashing form get a suffix instead of being refused:
    // "MDIParent" becomes "MDIParent_2".
    std::vector<std::string> taken(std::begin(kRunComponentNames), std::end(kRunComponentNames));
    taken.insert(taken.end(), std::begin(kReservedDeviceNames), std::end(kReservedDeviceNames));
    return FormNames(formList, taken);
}

std::string FormNames::vbName(std::string_view accessName) const {
    auto it = byAccessName_.find(folded(accessName));
    // The fallback is not checked against the names in use; call contains first where that
    // matters.
    return it != byAccessName_.end() ? it->second : FormVbNameBase(accessName);
}

std::string FormNames::dataControlName(std::string_view accessName) const {
    return DataControlNameOf(vbName(accessName));
}

bool FormNames::hasVbName(std::string_view name) const {
    return vbNameKeys_.count(asciiUpper(name)) > 0;
}

bool FormNames::contains(std::string_view accessName) const {
    return byAccessName_.count(folded(accessName)) > 0;
}

std::string FormNames::vbNameOfIdentifier(std::string_view identifier) const {
    auto it = byIdentifier_.find(folded(identifier));
    return it != byIdentifier_.end() ? it->second : std::string();
}

}  // namespace engine
