// CodePage: the application's ANSI code page (default Windows-1252), for file names and for
// folding case the way a Windows file system does.
#pragma once

#include <string>
#include <string_view>

#include "vb/Result.h"

namespace platform::fs {

class CodePage {
public:
    // An iconv name ("WINDOWS-1252", "CP1250", "ISO-8859-1", ...). Unknown names fail on use.
    explicit CodePage(std::string iconvName = "WINDOWS-1252");

    const std::string& name() const { return name_; }
    // Is the name known to iconv?
    bool valid() const;

    // Code-page bytes to UTF-8. A byte the code page leaves undefined fails (error 5).
    vb::Result<std::string> toUtf8(std::string_view bytes) const;
    // UTF-8 to code-page bytes. A character the code page cannot hold fails (error 5).
    vb::Result<std::string> fromUtf8(std::string_view utf8) const;

    // Lower case of one byte: ASCII always, and for the Western code pages (1252, Latin-1) the
    // accented capitals as well.
    unsigned char lower(unsigned char c) const;
    std::string fold(std::string_view s) const;
    bool equalNoCase(std::string_view a, std::string_view b) const;
    // "*" any run, "?" one character, without regard to case.
    bool wildcardMatch(std::string_view pattern, std::string_view name) const;

private:
    std::string name_;
    bool western_ = true;
};

}  // namespace platform::fs
