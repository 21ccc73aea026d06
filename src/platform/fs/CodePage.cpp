#include "platform/fs/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "vb/Text.h"

namespace platform::fs {
namespace {

bool allAscii(std::string_view s) {
    // Eight bytes at a time, then the rest one by one.
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, sizeof word);
        if (word & 0x8080808080808080ULL) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

// Whether the conversion from one encoding to the other leaves every ASCII byte as it is, so a
// text of ASCII only converts to itself. Asked of iconv once for each pair.
bool keepsAscii(const std::string& from, const std::string& to) {
    static std::mutex guard;
    static std::map<std::pair<std::string, std::string>, bool> known;
    std::lock_guard<std::mutex> lock(guard);
    auto [it, added] = known.try_emplace({from, to}, false);
    if (!added) return it->second;
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    char in[128];
    for (int b = 0; b < 128; ++b) in[b] = static_cast<char>(b);
    char out[1024];
    char* src = in;
    char* dst = out;
    std::size_t srcLeft = sizeof in, dstLeft = sizeof out;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const std::size_t flushed = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    iconv_close(cd);
    it->second = r == 0 && flushed == 0 && srcLeft == 0 &&
                 dst - out == static_cast<std::ptrdiff_t>(sizeof in) && std::equal(in, in + sizeof in, out);
    return it->second;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    if (n == 2 && c < 0xC2) return 0;
    // No overlong forms, no surrogates (U+D800-DFFF), nothing past U+10FFFF: what iconv refuses.
    if (n > 1) {
        auto c1 = static_cast<unsigned char>(s[i + 1]);
        if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0) || (c == 0xF0 && c1 < 0x90) ||
            (c == 0xF4 && c1 >= 0x90) || c > 0xF4)
            return 0;
    }
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

bool knownEncoding(const std::string& name) {
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

vb::Result<std::string> convertEncoding(std::string_view text, const std::string& from, const std::string& to,
                                        std::size_t* replaced,
                                        const std::function<void(std::string_view)>& onReplaced) {
    if (allAscii(text) && keepsAscii(from, to)) return std::string(text);
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return vb::makeError(vb::err::InvalidProcedureCall,
                             "Unknown code page " + (from == "UTF-8" ? to : from));
    // The width of one input character, to step over one the target lacks.
    const bool utf16 = vb::startsWith(from, "UTF-16", vb::Compare::Text);
    const bool utf8 = vb::equalsNoCase(from, "UTF-8");
    std::string out;
    out.reserve(text.size() + 16);
    char chunk[4096];
    char* src = const_cast<char*>(text.data());
    std::size_t srcLeft = text.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = chunk;
        std::size_t dstLeft = sizeof chunk;
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(chunk, static_cast<std::size_t>(dst - chunk));
        if (r != static_cast<std::size_t>(-1)) {
            // Irreversible (approximated) conversions count as failures when strict.
            if (r > 0 && !replaced) ok = false;
            if (!ok) break;
            continue;
        }
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: one character the target lacks, or a broken or cut-off sequence.
        if (!replaced) {
            ok = false;
            break;
        }
        std::size_t skip = utf16 ? 2 : utf8 ? utf8SequenceLength(std::string_view(src, srcLeft), 0) : 1;
        if (skip == 0) skip = 1;
        skip = std::min(skip, srcLeft);
        if (onReplaced) onReplaced(std::string_view(src, skip));
        src += skip;
        srcLeft -= skip;
        out.push_back('?');
        ++*replaced;
    }
    if (ok) {
        // What a page that combines letters with marks still holds back.
        char* dst = chunk;
        std::size_t dstLeft = sizeof chunk;
        if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<std::size_t>(-1))
            out.append(chunk, static_cast<std::size_t>(dst - chunk));
    }
    iconv_close(cd);
    if (!ok) return vb::makeError(vb::err::InvalidProcedureCall, "Invalid procedure call or argument");
    return out;
}

CodePage::CodePage(std::string iconvName) : name_(std::move(iconvName)) {}

bool CodePage::valid() const {
    return knownEncoding(name_);
}

std::string CodePage::unusableReason() const {
    // Windows names UTF-8 65001 (and UTF-7 65000): iconv knows neither by that number.
    if (const std::string n = shortName(); n == "65001" || n == "65000")
        return "code page " + n + " is " + (n == "65001" ? "UTF-8" : "UTF-7") +
               ", a multibyte code page; only single-byte ANSI code pages can be used";
    iconv_t cd = iconv_open("UTF-8", name_.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return "unknown code page '" + name_ + "'";
    // Each byte on its own: ASCII must stay ASCII, and no byte may start a longer sequence (a
    // lead byte alone is an incomplete input).
    bool multibyte = false, asciiKept = true;
    for (int b = 1; b < 256 && !multibyte; ++b) {
        char in = static_cast<char>(b);
        char out[16];
        char* src = &in;
        char* dst = out;
        std::size_t srcLeft = 1, dstLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r == static_cast<std::size_t>(-1) && errno == EINVAL) multibyte = true;
        // A page that combines letters with marks (1258) holds a letter back until it sees what
        // follows: the end of the input lets it go.
        if (r != static_cast<std::size_t>(-1)) iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        if (b < 0x80 && (r == static_cast<std::size_t>(-1) || dst - out != 1 || out[0] != in))
            asciiKept = false;
    }
    iconv_close(cd);
    if (multibyte)
        return "code page '" + name_ +
               "' is a multibyte code page; only single-byte ANSI code pages can be used";
    if (!asciiKept)
        return "code page '" + name_ +
               "' does not hold ASCII as single bytes (as UTF-16, UTF-32 or EBCDIC); only "
               "single-byte ANSI code pages can be used";
    return {};
}

std::string CodePage::shortName() const {
    std::string upper = vb::UCase(name_);
    for (std::string_view prefix : {"WINDOWS-", "CP"})
        if (upper.starts_with(prefix) && upper.size() > prefix.size() &&
            upper.find_first_not_of("0123456789", prefix.size()) == std::string::npos)
            return upper.substr(prefix.size());
    return name_;
}

std::size_t CodePage::keeps(const CharacterCounts& characters) const {
    // The page's 128 upper bytes read once: a character is held when one of them reads as it.
    std::set<std::string> held;
    // One conversion descriptor for all of them, put back in its first state before each byte:
    // each byte reads as it would on a descriptor of its own (a strict conversion, as toUtf8's).
    iconv_t cd = iconv_open("UTF-8", name_.c_str());
    if (cd != reinterpret_cast<iconv_t>(-1)) {
        for (int b = 0x80; b < 0x100; ++b) {
            // A space after each byte: pages that combine letters with marks (1255, 1258) hold a
            // letter back until they see what follows it.
            char in[2] = {static_cast<char>(b), ' '};
            char out[64];
            char* src = in;
            char* dst = out;
            std::size_t srcLeft = sizeof in, dstLeft = sizeof out;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
            if (r != 0 || srcLeft != 0) continue;
            const std::string_view ch(out, static_cast<std::size_t>(dst - out));
            if (ch.size() > 1 && ch.back() == ' ') held.insert(std::string(ch.substr(0, ch.size() - 1)));
        }
        iconv_close(cd);
    }
    std::size_t kept = 0;
    for (const auto& [ch, n] : characters)
        if (allAscii(ch) || held.count(ch)) kept += n;
    return kept;
}

const std::vector<CodePage::WindowsPage>& CodePage::windowsPages() {
    static const std::vector<WindowsPage> kPages = {
        {1252, "Western European"}, {1250, "Central European"},
        {1251, "Cyrillic"},         {1253, "Greek"},
        {1254, "Turkish"},          {1255, "Hebrew"},
        {1256, "Arabic"},           {1257, "Baltic"},
        {1258, "Vietnamese"},       {874, "Thai"},
    };
    return kPages;
}

std::optional<CodePage::Suggestion> CodePage::keepingMost(const CharacterCounts& characters) {
    std::optional<Suggestion> best;
    for (const WindowsPage& c : windowsPages()) {
        std::size_t kept = CodePage("WINDOWS-" + std::to_string(c.number)).keeps(characters);
        if (kept > 0 && (!best || kept > best->kept)) best = Suggestion{c.number, c.script, kept};
    }
    return best;
}

vb::Result<std::string> CodePage::toUtf8(std::string_view bytes) const {
    if (allAscii(bytes)) return std::string(bytes);
    return convertEncoding(bytes, name_, "UTF-8");
}

vb::Result<std::string> CodePage::fromUtf8(std::string_view utf8) const {
    if (allAscii(utf8)) return std::string(utf8);
    return convertEncoding(utf8, "UTF-8", name_);
}

std::string CodePage::fold(std::string_view s) const {
    return vb::LCase(s);
}

bool CodePage::equalNoCase(std::string_view a, std::string_view b) const {
    return vb::equalsNoCase(a, b);
}

bool CodePage::wildcardMatch(std::string_view pattern, std::string_view name) const {
    // Iterative matcher with one backtrack point: linear in practice, never recursive.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || vb::foldCase(static_cast<unsigned char>(pattern[p])) ==
                                             vb::foldCase(static_cast<unsigned char>(name[n])))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace platform::fs
