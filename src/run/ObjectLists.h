// The names of the application's objects as the run lists them.
#pragma once

#include <string>
#include <vector>

namespace run {

struct ConversionSession;

// The macros of the working copy's "Scripts" container in its order, else Access's list of them.
std::vector<std::string> MacroNames(const ConversionSession& s);

}  // namespace run
