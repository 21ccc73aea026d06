// The help text of a command whose options CLI11 parses, laid out within 80 columns: each
// option with its value's name and its description wrapped beside it, flags without CLI11's
// "{false}" marks (a flag's description names its default).
#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
class ParseError;
}  // namespace CLI

namespace app {

// `intro` (wrapped), the usage line, then every option of `cli` in the order it was added.
std::string HelpText(const CLI::App& cli, const std::string& intro, const std::string& usage);

// A command line CLI11 refused: "portavex: <what was wrong>; see <help>" on standard error, like
// the program's other errors. Returns the exit status for a wrong argument, 2.
int ParseFailure(const CLI::ParseError& error, const std::string& help);

// For the first of `words` (arguments no option took) that looks like an option: "unknown option
// --outt (did you mean --out?); see <help>", or what to type instead of `--version`. Empty when
// none looks like an option.
std::string UnknownOptionMessage(const CLI::App& cli, const std::vector<std::string>& words,
                                 const std::string& help);

}  // namespace app
