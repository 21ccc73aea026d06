#include "platform/fs/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

#include "vb/Text.h"

namespace platform::fs {
namespace {

bool allAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Converts with iconv; any invalid or unmappable sequence fails.
vb::Result<std::string> convert(const std::string& to, const std::string& from, std::string_view in) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return vb::makeError(vb::err::InvalidProcedureCall,
                             "Unknown code page " + (from == "UTF-8" ? to : from));
    std::string out;
    std::vector<char> buf(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buf.data();
        std::size_t dstLeft = buf.size();
        std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf.data(), static_cast<std::size_t>(dst - buf.data()));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            ok = false;
            break;
        }
        if (r > 0) {  // irreversible (approximated) conversions count as failures
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return vb::makeError(vb::err::InvalidProcedureCall, "Invalid procedure call or argument");
    return out;
}

}  // namespace

CodePage::CodePage(std::string iconvName) : name_(std::move(iconvName)) {}

bool CodePage::valid() const {
    iconv_t cd = iconv_open("UTF-8", name_.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

std::string CodePage::unusableReason() const {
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

std::optional<CodePage::Suggestion> CodePage::holding(const std::vector<std::string>& characters) {
    struct Candidate {
        int number;
        const char* script;
    };
    static const Candidate kCandidates[] = {
        {1252, "Western European"}, {1250, "Central European"},
        {1251, "Cyrillic"},         {1253, "Greek"},
        {1254, "Turkish"},          {1255, "Hebrew"},
        {1256, "Arabic"},           {1257, "Baltic"},
        {1258, "Vietnamese"},       {874, "Thai"},
    };
    if (characters.empty()) return std::nullopt;
    for (const Candidate& c : kCandidates) {
        CodePage cp(c.number == 874 ? "WINDOWS-874" : "WINDOWS-" + std::to_string(c.number));
        bool all = true;
        for (const auto& ch : characters)
            if (!cp.fromUtf8(ch)) {
                all = false;
                break;
            }
        if (all) return Suggestion{c.number, c.script};
    }
    return std::nullopt;
}

vb::Result<std::string> CodePage::toUtf8(std::string_view bytes) const {
    if (allAscii(bytes)) return std::string(bytes);
    return convert("UTF-8", name_, bytes);
}

vb::Result<std::string> CodePage::fromUtf8(std::string_view utf8) const {
    if (allAscii(utf8)) return std::string(utf8);
    return convert(name_, "UTF-8", utf8);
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
