#include "vb/Text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vb {

namespace {

struct CaseTable {
    std::array<unsigned char, 256> lower{};
    std::array<unsigned char, 256> upper{};
};

constexpr CaseTable makeTable(std::initializer_list<std::pair<int, int>> pairs, bool latinBlock,
                              bool cyrillicBlock) {
    CaseTable t;
    for (int i = 0; i < 256; ++i) t.lower[i] = t.upper[i] = static_cast<unsigned char>(i);
    auto pair = [&](int up, int low) {
        t.lower[up] = static_cast<unsigned char>(low);
        t.upper[low] = static_cast<unsigned char>(up);
    };
    for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
    if (latinBlock)
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) pair(c, c + 32);
    if (cyrillicBlock)
        for (int c = 0xC0; c <= 0xDF; ++c) pair(c, c + 32);
    for (auto [up, low] : pairs) pair(up, low);
    return t;
}

// The tables are built at compile time, so the active one is there before any code runs.
constexpr CaseTable kTable1252 =
    makeTable({{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}}, true, false);
constexpr CaseTable kTable1250 = makeTable({{0x8A, 0x9A},
                                            {0x8C, 0x9C},
                                            {0x8D, 0x9D},
                                            {0x8E, 0x9E},
                                            {0x8F, 0x9F},
                                            {0xA3, 0xB3},
                                            {0xA5, 0xB9},
                                            {0xAA, 0xBA},
                                            {0xAF, 0xBF},
                                            {0xBC, 0xBE}},
                                           true, false);
constexpr CaseTable kTable1251 = makeTable({{0x80, 0x90},
                                            {0x81, 0x83},
                                            {0x8A, 0x9A},
                                            {0x8C, 0x9C},
                                            {0x8D, 0x9D},
                                            {0x8E, 0x9E},
                                            {0x8F, 0x9F},
                                            {0xA1, 0xA2},
                                            {0xA3, 0xBC},
                                            {0xA5, 0xB4},
                                            {0xA8, 0xB8},
                                            {0xAA, 0xBA},
                                            {0xAF, 0xBF},
                                            {0xB2, 0xB3},
                                            {0xBD, 0xBE}},
                                           false, true);
constexpr CaseTable kTableAscii = makeTable({}, false, false);

std::atomic<const CaseTable*> currentTable{&kTable1252};
std::atomic<int> currentCodePage{1252};

const CaseTable& active() {
    return *currentTable.load(std::memory_order_acquire);
}

bool matchAt(std::string_view text, std::size_t pos, std::string_view find, Compare compare) {
    if (pos + find.size() > text.size()) return false;
    if (compare == Compare::Binary) return text.compare(pos, find.size(), find) == 0;
    return equalsNoCase(text.substr(pos, find.size()), find);
}

}  // namespace

namespace detail {
constinit std::atomic<const unsigned char*> activeFold{kTable1252.lower.data()};
}  // namespace detail

std::size_t findNoCase(std::string_view text, std::string_view find, std::size_t from) {
    if (find.empty()) return from <= text.size() ? from : std::string_view::npos;
    if (find.size() > text.size() || from > text.size() - find.size()) return std::string_view::npos;
    const unsigned char* lower = foldTable();
    const std::size_t last = text.size() - find.size();
    auto matches = [&](std::size_t i) {
        for (std::size_t j = 0; j < find.size(); ++j)
            if (lower[static_cast<unsigned char>(text[i + j])] != lower[static_cast<unsigned char>(find[j])])
                return false;
        return true;
    };
    // Candidates are found with memchr on one character of the sought text. An ASCII character
    // other than a letter has no other case in any table (only A-Z and bytes from 0x80 up are
    // paired), so such a character is looked for as it stands: the first one that is not a
    // blank (blanks are everywhere in code), else the first blank.
    std::size_t k = std::string_view::npos;
    for (std::size_t j = 0; j < find.size(); ++j) {
        const auto c = static_cast<unsigned char>(find[j]);
        if (c >= 0x80 || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z')) continue;
        if (c != ' ') {
            k = j;
            break;
        }
        if (k == std::string_view::npos) k = j;
    }
    if (k != std::string_view::npos) {
        const char* const data = text.data();
        for (std::size_t i = from; i <= last;) {
            const void* p = std::memchr(data + i + k, find[k], last - i + 1);
            if (!p) return std::string_view::npos;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(p) - data) - k;
            if (matches(at)) return at;
            i = at + 1;
        }
        return std::string_view::npos;
    }
    // A sought text of letters only: an ASCII letter has exactly its two cases in every table,
    // so the candidates are the places of either, each case found with memchr and the nearer
    // one tried first.
    for (std::size_t j = 0; j < find.size(); ++j) {
        const auto c = static_cast<unsigned char>(find[j]);
        if (c >= 0x80 || (c | 0x20) < 'a' || (c | 0x20) > 'z') continue;
        const char* const data = text.data();
        auto next = [&](char ch, std::size_t i) {
            if (i > last) return std::string_view::npos;
            const void* p = std::memchr(data + i + j, ch, last - i + 1);
            return p ? static_cast<std::size_t>(static_cast<const char*>(p) - data) - j
                     : std::string_view::npos;
        };
        const char small = static_cast<char>(c | 0x20), capital = static_cast<char>(c & ~0x20);
        std::size_t atSmall = next(small, from), atCapital = next(capital, from);
        while (atSmall != std::string_view::npos || atCapital != std::string_view::npos) {
            const std::size_t at = std::min(atSmall, atCapital);
            if (matches(at)) return at;
            if (at == atSmall)
                atSmall = next(small, at + 1);
            else
                atCapital = next(capital, at + 1);
        }
        return std::string_view::npos;
    }
    const unsigned char first = static_cast<unsigned char>(find[0]);
    const unsigned char folded = lower[first];
    for (std::size_t i = from; i <= last; ++i)
        if (lower[static_cast<unsigned char>(text[i])] == folded && matches(i)) return i;
    return std::string_view::npos;
}

namespace {

// 0-based index of the first match at or after from, npos when none.
std::size_t findFrom(std::string_view text, std::string_view find, std::size_t from, Compare compare) {
    if (compare == Compare::Binary) return text.find(find, from);
    return findNoCase(text, find, from);
}

}  // namespace

bool setCodePageByName(std::string_view name) {
    std::size_t end = name.size();
    while (end > 0 && (name[end - 1] == ' ' || name[end - 1] == '\t')) --end;
    std::size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    if (start == end || end - start > 6) return false;
    int number = 0;
    for (std::size_t i = start; i < end; ++i) number = number * 10 + (name[i] - '0');
    setCodePage(number);
    return true;
}

void setCodePage(int cp) {
    const CaseTable* t = &kTableAscii;
    if (cp == 1252 || cp == 28591)
        t = &kTable1252;
    else if (cp == 1250)
        t = &kTable1250;
    else if (cp == 1251)
        t = &kTable1251;
    currentTable.store(t, std::memory_order_release);
    detail::activeFold.store(t->lower.data(), std::memory_order_release);
    currentCodePage.store(cp);
}

int codePage() {
    return currentCodePage.load();
}

std::string LCase(std::string_view s) {
    const auto& lower = active().lower;
    std::string r(s);
    for (char& c : r) c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
    return r;
}

std::string UCase(std::string_view s) {
    const auto& upper = active().upper;
    std::string r(s);
    for (char& c : r) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
    return r;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
    const auto& lower = active().lower;
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (compare == Compare::Text) {
            x = lower[x];
            y = lower[y];
        }
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

std::string LTrim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return std::string(s.substr(i));
}

std::string RTrim(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t n = s.size();
    while (n > i && s[n - 1] == ' ') --n;
    return std::string(s.substr(i, n - i));
}

std::string Left(std::string_view s, std::size_t length) {
    return std::string(s.substr(0, length));
}

std::string Right(std::string_view s, std::size_t length) {
    if (length >= s.size()) return std::string(s);
    return std::string(s.substr(s.size() - length));
}

std::string Mid(std::string_view s, std::size_t start) {
    return Mid(s, start, std::string_view::npos);
}

std::string Mid(std::string_view s, std::size_t start, std::size_t length) {
    if (start == 0) start = 1;
    if (start > s.size()) return {};
    return std::string(s.substr(start - 1, length));
}

std::size_t InStr(std::string_view text, std::string_view find, Compare compare) {
    return InStr(1, text, find, compare);
}

std::size_t InStr(std::size_t start, std::string_view text, std::string_view find, Compare compare) {
    if (start == 0) start = 1;
    if (start > text.size() + 1) return 0;
    if (find.empty()) return start;
    std::size_t i = findFrom(text, find, start - 1, compare);
    return i == std::string_view::npos ? 0 : i + 1;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    std::size_t start, long count, Compare compare) {
    if (start == 0) start = 1;
    if (start > text.size()) return {};
    std::string_view rest = text.substr(start - 1);
    if (find.empty() || count == 0) return std::string(rest);
    std::string out;
    out.reserve(rest.size());
    std::size_t pos = 0;
    long done = 0;
    while (count < 0 || done < count) {
        std::size_t hit = findFrom(rest, find, pos, compare);
        if (hit == std::string_view::npos) break;
        out.append(rest.substr(pos, hit - pos));
        out.append(replacement);
        pos = hit + find.size();
        ++done;
    }
    out.append(rest.substr(pos));
    return out;
}

std::string Space(std::size_t n) {
    return std::string(n, ' ');
}

std::string String(std::size_t n, char c) {
    return std::string(n, c);
}

std::string Chr(int code) {
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF)));
}

bool startsWith(std::string_view s, std::string_view prefix, Compare compare) {
    return matchAt(s, 0, prefix, compare);
}

namespace {

// The first CR or LF in [at, end), or end. Sixteen bytes are looked at in one step where the
// processor allows it: one pass for both characters, where two memchr calls a line cost more
// than the line itself.
const char* findLineBreak(const char* at, const char* const end) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        if (mask != 0) return at + __builtin_ctz(static_cast<unsigned>(mask));
        at += 16;
    }
    while (at < end && *at != '\r' && *at != '\n') ++at;
    return at;
#else
    // Its LF first, then a CR ahead of it.
    const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
    const char* const stop = lf ? lf : end;
    const auto* cr = static_cast<const char*>(std::memchr(at, '\r', static_cast<std::size_t>(stop - at)));
    return cr ? cr : stop;
#endif
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    lines.reserve(text.size() / 32 + 1);
    // A line ends at CR LF, CR or LF, whichever comes first.
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char* const stop = findLineBreak(at, end);
        lines.emplace_back(at, static_cast<std::size_t>(stop - at));
        if (stop == end) break;
        at = *stop == '\r' && stop + 1 < end && stop[1] == '\n' ? stop + 2 : stop + 1;
    }
    return lines;
}

}  // namespace vb
