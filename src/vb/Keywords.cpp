#include "vb/Keywords.h"

#include <algorithm>
#include <array>
#include <string>

#include "vb/Text.h"

namespace vb {

namespace {

constexpr std::array<std::string_view, 83> kReserved = {
    "And",     "As",         "Boolean",    "ByRef",      "Byte",     "ByVal",   "Call",       "Case",
    "Const",   "Currency",   "Date",       "Declare",    "Dim",      "Do",      "Double",     "Each",
    "Else",    "ElseIf",     "Empty",      "End",        "Enum",     "Eqv",     "Erase",      "Event",
    "Exit",    "False",      "For",        "Friend",     "Function", "Get",     "Global",     "GoSub",
    "GoTo",    "If",         "Imp",        "Implements", "In",       "Integer", "Is",         "Let",
    "Like",    "Long",       "Loop",       "LSet",       "Me",       "Mod",     "New",        "Next",
    "Not",     "Nothing",    "Null",       "On",         "Optional", "Or",      "ParamArray", "Preserve",
    "Private", "Public",     "RaiseEvent", "ReDim",      "Rem",      "Resume",  "Return",     "RSet",
    "Select",  "Set",        "Single",     "Static",     "Stop",     "String",  "Sub",        "Then",
    "To",      "True",       "Type",       "TypeOf",     "Until",    "Variant", "Wend",       "While",
    "With",    "WithEvents", "Xor",
};

// Order without regard to case, in which two words are equivalent when equalsNoCase holds.
bool lessNoCase(std::string_view a, std::string_view b) {
    const unsigned char* lower = foldTable();
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = lower[static_cast<unsigned char>(a[i])];
        const unsigned char y = lower[static_cast<unsigned char>(b[i])];
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

}  // namespace

bool isReservedWord(std::string_view name) {
    // The words are plain ASCII, ordered alike under every code page.
    static const std::array<std::string_view, kReserved.size()> sorted = [] {
        auto words = kReserved;
        std::sort(words.begin(), words.end(), lessNoCase);
        return words;
    }();
    return std::binary_search(sorted.begin(), sorted.end(), name, lessNoCase);
}

}  // namespace vb
