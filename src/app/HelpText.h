// The help text of a command whose options CLI11 parses, laid out within 80 columns: each
// option with its value's name and its description wrapped beside it, flags without CLI11's
// "{false}" marks (a flag's description names its default).
#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

// `intro` (wrapped), the usage line, then every option of `cli` in the order it was added.
std::string HelpText(const CLI::App& cli, const std::string& intro, const std::string& usage);

}  // namespace app
