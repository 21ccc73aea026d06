#include "platform/fs/CodePage.h"

#include <iconv.h>

#include <algorithm>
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

}  // namespace

std::size_t utf8SequenceLength(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    if (n == 2 && c < 0xC2) return 0;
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
                                        std::size_t* replaced) {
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
        src += skip;
        srcLeft -= skip;
        out.push_back('?');
        ++*replaced;
    }
    iconv_close(cd);
    if (!ok) return vb::makeError(vb::err::InvalidProcedureCall, "Invalid procedure call or argument");
    return out;
}

CodePage::CodePage(std::string iconvName) : name_(std::move(iconvName)) {}

bool CodePage::valid() const {
    return knownEncoding(name_);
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
