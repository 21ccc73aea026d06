#include "engine/CFormNames.h"

#include <set>

#include "engine/TextHelpers.h"
#include "vb/Keywords.h"
#include "vb/Text.h"

namespace engine {

namespace {

constexpr std::size_t kMaxProjectName = 30;

// Members of the extender and of the UserControl object that a property of the same name would
// hide or clash with.
constexpr std::string_view kExtenderMembers[] = {"Name",
                                                 "Left",
                                                 "Top",
                                                 "Width",
                                                 "Height",
                                                 "Visible",
                                                 "Enabled",
                                                 "Parent",
                                                 "Container",
                                                 "Tag",
                                                 "Index",
                                                 "Object",
                                                 "TabIndex",
                                                 "TabStop",
                                                 "ToolTipText",
                                                 "HelpContextID",
                                                 "WhatsThisHelpID",
                                                 "DragIcon",
                                                 "DragMode",
                                                 "Default",
                                                 "Cancel",
                                                 "DataBindings",
                                                 "DataField",
                                                 "DataMember",
                                                 "DataSource",
                                                 "DataChanged",
                                                 "Font",
                                                 "BackColor",
                                                 "ForeColor",
                                                 "Controls",
                                                 "Extender",
                                                 "Ambient",
                                                 "hWnd",
                                                 "Refresh",
                                                 "Move",
                                                 "SetFocus",
                                                 "ZOrder",
                                                 "Appearance",
                                                 "BorderStyle",
                                                 "MousePointer",
                                                 "MouseIcon",
                                                 "Picture",
                                                 "ScaleHeight",
                                                 "ScaleWidth",
                                                 "ScaleLeft",
                                                 "ScaleTop",
                                                 "ScaleMode",
                                                 "UserControl",
                                                 "Me"};

std::string folded(std::string_view s) {
    return vb::UCase(s);
}

}  // namespace

bool IsCFormReservedName(std::string_view name) {
    if (vb::isReservedWord(name)) return true;
    for (auto m : kExtenderMembers)
        if (vb::equalsNoCase(m, name)) return true;
    return false;
}

std::string ProjectName(std::string_view dbBaseName) {
    std::string base = MakeIdentifier(dbBaseName);
    if (!StartsWithLetter(base)) base = "a" + base;
    if (base.size() > kMaxProjectName) base.resize(kMaxProjectName);
    return base;
}

std::string CFormProjectName(std::string_view dbBaseName) {
    std::string base = ProjectName(dbBaseName);
    if (base.size() > kMaxProjectName - 3) base.resize(kMaxProjectName - 3);
    return base + "_CF";
}

std::string CFormBaseName(std::string_view formName) {
    return "cf" + MakeIdentifier(formName);
}

bool CFormCarriesProperty(int controlType, int section, bool inOptionGroup, std::string_view controlSource) {
    if (controlType != 106 && controlType != 109) return false;
    if (section != 0 || (controlType == 106 && inOptionGroup)) return false;
    return !controlSource.empty() && controlSource.front() != '=';
}

std::vector<std::string> CFormPropertyNames(const std::vector<std::string>& controlSources) {
    std::vector<std::string> names;
    std::set<std::string> used;
    for (const auto& source : controlSources) {
        std::string name = MakeIdentifier(source);
        if (!StartsWithLetter(name)) name = "a" + name;
        if (name.size() > 255) name.resize(255);
        const std::string base = name;
        for (int n = 0; IsCFormReservedName(name) || used.count(folded(name)); ++n) {
            // A, B, ... Z, then AA, AB, ...
            std::string suffix;
            for (int k = n;; k = k / 26 - 1) {
                suffix.insert(suffix.begin(), static_cast<char>('A' + k % 26));
                if (k < 26) break;
            }
            name = base + suffix;
        }
        used.insert(folded(name));
        names.push_back(name);
    }
    return names;
}

}  // namespace engine
