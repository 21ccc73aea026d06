// CodePage: the application's ANSI code page (default Windows-1252), for converting file names
// to and from UTF-8. Case is folded by vb::foldCase, the one fold of the whole system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Result.h"

namespace platform::fs {

class CodePage {
public:
    // An iconv name ("WINDOWS-1252", "CP1250", "ISO-8859-1", ...). Unknown names fail on use.
    explicit CodePage(std::string iconvName = "WINDOWS-1252");

    const std::string& name() const { return name_; }
    // Is the name known to iconv?
    bool valid() const;
    // Empty when the code page can be the application's: known, single-byte, and holding ASCII
    // as ASCII (the text rules work on bytes). Otherwise why not: "unknown code page 'X'", or
    // that it is multibyte, or not ASCII-compatible (UTF-16, UTF-32, EBCDIC).
    std::string unusableReason() const;
    // How the user names it: "1251" for WINDOWS-1251 or CP1251, else the name as given.
    std::string shortName() const;

    // The Windows ANSI code page that holds every one of the characters (UTF-8, one each), with
    // the script it is for ("Cyrillic", 1251); none when no single one holds them all.
    struct Suggestion {
        int windowsCodePage = 0;
        std::string script;
    };
    static std::optional<Suggestion> holding(const std::vector<std::string>& characters);

    // Code-page bytes to UTF-8. A byte the code page leaves undefined fails (error 5).
    vb::Result<std::string> toUtf8(std::string_view bytes) const;
    // UTF-8 to code-page bytes. A character the code page cannot hold fails (error 5).
    vb::Result<std::string> fromUtf8(std::string_view utf8) const;

    // Thin wrappers over vb's case folding (vb::LCase, vb::equalsNoCase), for name keys.
    std::string fold(std::string_view s) const;
    bool equalNoCase(std::string_view a, std::string_view b) const;
    // "*" any run, "?" one character, without regard to case.
    bool wildcardMatch(std::string_view pattern, std::string_view name) const;

private:
    std::string name_;
};

}  // namespace platform::fs
