// Words of the VB language that cannot name a control, variable or procedure.
#pragma once

#include <string_view>

namespace vb {

// True for a keyword VB refuses as a name ("Date", "New", "Event", "Currency", "Type",
// "Select", ...), compared without regard to case. Names of built-in functions and statements
// that VB accepts as names (Name, Error, Print) are not in the list.
bool isReservedWord(std::string_view name);

}  // namespace vb
