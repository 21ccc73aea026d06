// Resources compiled into the program: the string table (messages, captions and code templates by
// number) and embedded files (template files such as "PortaConversionCode.bas", database seeds).
//
// Adding a string: an entry in src/resources/StringTable.cpp, or a file
// src/resources/files/strings/<id>.txt whose bytes are the entry (for long code templates).
// Adding a file: put it under src/resources/files/; it is embedded at build time and found by its
// path below that folder with "/" separators ("PortaConversionCode.bas", "seeds/porta.sql").
// Texts are code-page bytes, used exactly as stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vb/Result.h"

namespace resources {

// The entry with this id, or "" when there is none.
std::string_view string(int id);
// The entry with this id, or nothing.
std::optional<std::string_view> findString(int id);
// VB's LoadResString: the entry, or error 326 when there is none.
vb::Result<std::string> LoadResString(int id);

// An embedded file's bytes by its name (exact match first, then without regard to ASCII case),
// or nothing.
std::optional<std::string_view> file(std::string_view name);

}  // namespace resources
