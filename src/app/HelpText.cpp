/*
 * Turns the options CLI11 knows of a command into help text, and arguments no option took into
 * short messages. HelpText and UnknownOptionMessage both read the options from the CLI::App
 * itself, so an added option shows up in the help, and its long name among the suggestions,
 * without a change here. The first lays out its text with wrap, the second picks a suggestion with
 * editDistance.
 */
#include "app/HelpText.h"

#include <CLI/CLI.hpp>
#include <algorithm>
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
        // The 1 is the blank before the word. A word too long for any line is not cut but gets a
        // line to itself, which then passes kWidth.
        if (!line.empty() && indent + line.size() + 1 + word.size() > kWidth) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Letters to insert, delete or change to make one word the other.
std::size_t editDistance(const std::string& a, const std::string& b) {
    // One row of the distance table is enough: after round i, row[j] is the distance from the
    // first i letters of a to the first j letters of b.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::string UnknownOptionMessage(const CLI::App& cli, const std::vector<std::string>& words,
                                 const std::string& help) {
    for (const auto& w : words) {
        if (w.size() < 2 || w[0] != '-' || w == "--") continue;
        const std::string name = w.substr(0, w.find('='));
        if (name == "--version")
            return "--version is not an option of " + cli.get_name() +
                   ": `portavex --version` shows the version";
        // The nearest of the command's options, when a slip of a letter or two makes the difference.
        std::string nearest;
        std::size_t best = std::string::npos;
        for (const CLI::Option* o : cli.get_options())
            for (const auto& l : o->get_lnames()) {
                const std::size_t d = editDistance(name, "--" + l);
                if (d < best) {
                    best = d;
                    nearest = "--" + l;
                }
            }
        // Longer names may differ more: --outt has 6 characters, so 6 / 4 + 1 = 2 changes are
        // allowed, and --out at distance 1 is suggested.
        const bool near = !nearest.empty() && best <= name.size() / 4 + 1;
        return "unknown option " + name + (near ? " (did you mean " + nearest + "?)" : "") + "; see " + help;
    }
    return "";
}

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
        // Two blanks at least must part the names from the description: a left side of 24
        // characters still fits, one of 25 gets its own line.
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
