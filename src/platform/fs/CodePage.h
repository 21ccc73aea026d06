// CodePage: the application's ANSI code page (default Windows-1252), for converting file names
// to and from UTF-8. Case is folded by vb::foldCase, the one fold of the whole system.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Result.h"

namespace platform::fs {

// The one code-page converter of the system: converts text between two iconv encodings. Strict
// (replaced null): a character the target lacks, or a broken input sequence, fails (error 5).
// Lossy: each such character becomes "?" and is counted in *replaced. An encoding iconv does not
// know fails (error 5, "Unknown code page ...") in both modes. onReplaced, when given, sees the
// input bytes of each character that became "?".
vb::Result<std::string> convertEncoding(std::string_view text, const std::string& from, const std::string& to,
                                        std::size_t* replaced = nullptr,
                                        const std::function<void(std::string_view)>& onReplaced = {});
// Whether iconv knows the encoding.
bool knownEncoding(const std::string& name);
// The length of the well-formed UTF-8 sequence at s[i] (1 to 4), 0 when there is none (also
// for overlong forms, surrogates and code points past U+10FFFF).
std::size_t utf8SequenceLength(std::string_view s, std::size_t i);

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

    // Characters of a text (UTF-8) with how often each occurs.
    using CharacterCounts = std::map<std::string, std::size_t>;
    // How many of those characters (counted as often as they occur) this code page holds.
    std::size_t keeps(const CharacterCounts& characters) const;

    // The Windows ANSI code page that keeps most of the characters, with the script it is for
    // ("Cyrillic", 1251) and how many it keeps; none when no page keeps any. On a tie the page
    // met first wins (1252, 1250, 1251, ...).
    struct Suggestion {
        int windowsCodePage = 0;
        std::string script;
        std::size_t kept = 0;
    };
    static std::optional<Suggestion> keepingMost(const CharacterCounts& characters);
    // The Windows ANSI code pages an application may be written in, with their scripts, in the
    // order keepingMost tries them (1252 Western European first).
    struct WindowsPage {
        int number;
        const char* script;
    };
    static const std::vector<WindowsPage>& windowsPages();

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
