// The files embedded from src/resources/files/ (generated at build time; see Resources.h).
#pragma once

#include <span>
#include <string_view>

namespace resources::detail {

struct EmbeddedFile {
    std::string_view name;  // path below src/resources/files/, "/" separators
    const unsigned char* begin;
    const unsigned char* end;  // one past the last byte (a NUL byte follows)
};

std::span<const EmbeddedFile> embeddedFiles();

}  // namespace resources::detail
