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

}  // namespace

bool isReservedWord(std::string_view name) {
    return std::any_of(kReserved.begin(), kReserved.end(),
                       [&](std::string_view w) { return equalsNoCase(w, name); });
}

}  // namespace vb
