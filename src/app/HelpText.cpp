#include "app/HelpText.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>
#include <vector>

namespace app {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kColumn = 26;

// `text` in lines of at most kWidth columns, each after `indent` blanks.
std::vector<std::string> wrap(const std::string& text, std::size_t indent) {
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        if (!line.empty() && indent + line.size() + 1 + word.size() > kWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::string HelpText(const CLI::App& cli, const std::string& intro, const std::string& usage) {
    std::string out;
    for (const auto& l : wrap(intro, 0)) out += l + "\n";
    out += "\nUsage: " + usage + "\n\nOptions:\n";
    for (const CLI::Option* o : cli.get_options()) {
        std::string names;
        if (o->get_positional()) {
            names = o->get_name(true);
        } else {
            for (const auto& s : o->get_snames()) names += (names.empty() ? "-" : ", -") + s;
            for (const auto& l : o->get_lnames()) names += (names.empty() ? "--" : ", --") + l;
            if (o->get_items_expected_max() > 0) {
                std::string type = o->get_type_name();
                type = type.substr(0, type.find(':'));
                names += " " + (type.empty() || type == "TEXT" ? std::string("VALUE") : type);
            }
        }
        std::string left = "  " + names;
        std::vector<std::string> desc = wrap(o->get_description(), kColumn);
        if (left.size() + 2 > kColumn) {
            out += left + "\n";
            left.clear();
        }
        left.resize(kColumn, ' ');
        for (std::size_t i = 0; i < desc.size(); ++i)
            out += (i == 0 ? left : std::string(kColumn, ' ')) + desc[i] + "\n";
        if (desc.empty()) out += left + "\n";
    }
    return out;
}

int ParseFailure(const CLI::ParseError& error, const std::string& help) {
    std::cerr << "portavex: " << error.what() << "; see " << help << "\n";
    return 2;
}

}  // namespace app
