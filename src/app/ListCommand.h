// `portavex list SOURCE [--json]`: the inventory a user sees before converting.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// Runs the list command on its arguments (those after "list"); returns the exit status:
// 0 listed, 1 the source could not be opened, 2 bad usage.
int runList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
