#include "translate/AccessLineMap.h"

#include <algorithm>
#include <unordered_map>

#include "translate/LineText.h"
#include "translate/ModuleExport.h"

namespace translate {

using namespace text;

namespace {

// How much of a statement's start finds the line it was split off, and how far ahead it is looked for.
constexpr std::size_t kPieceStart = 20;
constexpr std::size_t kPieceLookAhead = 3;

// The pairs (block line, original line) of the lines found once in each text, those of them that
// run in the same order in both (the longest such run).
std::vector<std::pair<std::size_t, std::size_t>> UniqueAnchors(
    const std::vector<std::string_view>& block, const std::vector<std::string_view>& original) {
    struct Seen {
        int inBlock = 0, inOriginal = 0;
        std::size_t at = 0;  // its line in the original
    };
    std::unordered_map<std::string_view, Seen> seen;
    seen.reserve(block.size());
    for (std::string_view l : block) ++seen[l].inBlock;
    for (std::size_t o = 0; o < original.size(); ++o)
        if (auto it = seen.find(original[o]); it != seen.end()) {
            ++it->second.inOriginal;
            it->second.at = o;
        }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t b = 0; b < block.size(); ++b) {
        const Seen& s = seen[block[b]];
        if (s.inBlock == 1 && s.inOriginal == 1) pairs.emplace_back(b, s.at);
    }
    // The longest run whose original lines increase: tails[k] ends the best run of length k + 1.
    std::vector<std::size_t> tails, before(pairs.size(), static_cast<std::size_t>(-1));
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        auto it = std::lower_bound(tails.begin(), tails.end(), pairs[p].second,
                                   [&](std::size_t t, std::size_t o) { return pairs[t].second < o; });
        if (it != tails.begin()) before[p] = *(it - 1);
        if (it == tails.end())
            tails.push_back(p);
        else
            *it = p;
    }
    std::vector<std::pair<std::size_t, std::size_t>> run;
    for (std::size_t p = tails.empty() ? static_cast<std::size_t>(-1) : tails.back();
         p != static_cast<std::size_t>(-1); p = before[p])
        run.push_back(pairs[p]);
    std::reverse(run.begin(), run.end());
    return run;
}

}  // namespace

std::vector<long> AlignWithOriginal(const std::vector<std::string_view>& blockLines,
                                    const std::vector<std::string_view>& originalLines) {
    std::vector<std::string_view> block, original;
    block.reserve(blockLines.size());
    original.reserve(originalLines.size());
    for (std::string_view l : blockLines) block.push_back(TrimBlanks(l));
    for (std::string_view l : originalLines) original.push_back(TrimBlanks(l));
    std::vector<long> at(block.size(), 0);
    std::vector<std::pair<std::size_t, std::size_t>> anchors = UniqueAnchors(block, original);
    anchors.emplace_back(block.size(), original.size());
    std::size_t b0 = 0, o0 = 0;  // the gap's first lines
    for (const auto& [b1, o1] : anchors) {
        // The lines alike at the gap's two ends are the same lines; the rest are taken for
        // changed lines in order, and the block's lines left over for added lines.
        std::size_t bs = b0, os = o0, be = b1, oe = o1;
        for (; bs < be && os < oe && block[bs] == original[os]; ++bs, ++os)
            at[bs] = static_cast<long>(os) + 1;
        for (; be > bs && oe > os && block[be - 1] == original[oe - 1]; --be, --oe)
            at[be - 1] = static_cast<long>(oe);
        std::size_t next = os;  // the first line of the rest not taken yet
        for (std::size_t b = bs; b < be; ++b) {
            // A statement split off a line of several (a: b) is found by its start, on the line
            // taken last or one of the next few.
            std::size_t piece = oe;
            const std::string_view start = block[b].substr(0, kPieceStart);
            if (!start.empty())
                for (std::size_t q = next > os ? next - 1 : os; q < oe && q <= next + kPieceLookAhead; ++q)
                    if (original[q].find(start) != std::string_view::npos) {
                        piece = q;
                        break;
                    }
            if (piece < oe) {
                at[b] = static_cast<long>(piece) + 1;
                next = piece + 1;
            } else if (next < oe) {
                at[b] = static_cast<long>(next) + 1;  // a line changed in place
                ++next;
            } else {
                at[b] = static_cast<long>(oe);  // a line added: the line before it
            }
        }
        if (b1 < block.size()) at[b1] = static_cast<long>(o1) + 1;
        b0 = b1 + 1;
        o0 = o1 + 1;
    }
    // An added line ahead of every original line stands for the first.
    for (long& l : at)
        if (l == 0 && !original.empty()) l = 1;
    return at;
}

std::vector<long> FormAccessLines(const std::vector<std::string_view>& lines,
                                  const AccessCodeLinesFn& accessCode) {
    std::vector<long> at(lines.size(), 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = TrimBlanks(lines[i]);
        std::string name, end;
        if (StartsWithNoCase(t, kFormCodeStart)) {
            name = t.substr(std::string_view(kFormCodeStart).size());
            end = kFormCodeEnd + name;
        } else if (StartsWithNoCase(t, kDeclarationsStart)) {
            name = t.substr(std::string_view(kDeclarationsStart).size());
            end = kDeclarationsEnd + name;
        } else {
            continue;
        }
        std::size_t j = i + 1;
        while (j < lines.size() && TrimBlanks(lines[j]) != end) ++j;
        if (j == lines.size()) continue;  // a block left open is no form's code
        const std::vector<std::string_view> block(lines.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                                  lines.begin() + static_cast<std::ptrdiff_t>(j));
        std::optional<std::vector<std::string>> code = accessCode ? accessCode(name) : std::nullopt;
        if (code) {
            const std::vector<std::string_view> original(code->begin(), code->end());
            const std::vector<long> numbers = AlignWithOriginal(block, original);
            std::copy(numbers.begin(), numbers.end(), at.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            for (std::size_t k = i + 1; k < j; ++k) at[k] = static_cast<long>(k - i);
        }
        i = j;
    }
    return at;
}

}  // namespace translate
