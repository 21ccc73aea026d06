// The built-in part of the string table (see Resources.h for the lookup).
#pragma once

#include <string_view>
#include <vector>

namespace resources {

struct StringEntry {
    int id;
    std::string_view text;
};

const std::vector<StringEntry>& builtinStrings();

}  // namespace resources
