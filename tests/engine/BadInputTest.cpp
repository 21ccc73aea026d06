// Arbitrary bytes into every text and record routine: no fault, no endless loop, and the
// documented result shapes (run under the sanitizers in CI).
#include <gtest/gtest.h>

#include <random>

#include "engine/BindingRecords.h"
#include "engine/HintFile.h"
#include "engine/Options.h"
#include "engine/PictureEntries.h"
#include "engine/TextHelpers.h"

using namespace engine;

namespace {

std::string randomText(std::mt19937& rng, std::size_t maxLength) {
    // Mostly the characters the helpers treat specially, plus any byte.
    static const char special[] = {'\\', '"',  '(', ')', ';', '.', '_', ' ',
                                   '\r', '\n', 'a', 'Z', '0', ':', '|'};
    std::uniform_int_distribution<std::size_t> len(0, maxLength);
    std::uniform_int_distribution<int> pick(0, 3), any(0, 255), sp(0, sizeof special - 1);
    std::string s(len(rng), '\0');
    for (char& c : s) c = pick(rng) == 0 ? static_cast<char>(any(rng)) : special[sp(rng)];
    return s;
}

}  // namespace

TEST(BadInput, TextHelpersOnArbitraryBytes) {
    std::mt19937 rng(12345);
    for (int i = 0; i < 3000; ++i) {
        const std::string t = randomText(rng, 40);
        const std::string f = randomText(rng, 3);
        const std::string id = MakeIdentifier(t);
        EXPECT_TRUE(id.empty() || id[0] != '_');
        EXPECT_LE(id.size(), t.size());
        const std::string r = ReplaceAll(t, f.empty() ? "\"" : f, "\"\"");
        if (t.empty()) {
            EXPECT_TRUE(r.empty());
        }
        (void)ReplaceText(t, f, "x");
        EXPECT_EQ(SafeFileName(t).size(), t.size());
        EXPECT_LE(FileNameFromPath(t).size(), t.size());
        for (long k = -1; k < 5; ++k) EXPECT_LE(GetPiece(t, k, f.empty() ? ";" : f).size(), t.size());
        if (!t.empty()) {
            EXPECT_TRUE(LeadingIdentifier(t));
            EXPECT_TRUE(LeadingReference(t));
        }
        (void)TrailingIdentifier(t);
        (void)StartsWithLetter(t);
        (void)ParseOptionDigits(t, "");
    }
}

TEST(BadInput, HintReaderAndPictureEntriesOnArbitraryBytes) {
    std::mt19937 rng(777);
    std::string keywordSoup;
    for (int i = 0; i < 500; ++i) {
        std::string t = randomText(rng, 60);
        if (i % 3 == 0)
            t += "\r\n" + std::string(HintKeywords()[static_cast<std::size_t>(i) % 24].text) + "\r\n";
        keywordSoup += t;
        vb::CollectingSink sink;
        for (const auto& r : ReadHintFile(t, &sink))
            EXPECT_EQ(static_cast<int>(r.arguments.size()), hintKeywordInfo(r.keyword).argumentCount);
    }
    for (const auto& r : ReadHintFile(keywordSoup))
        EXPECT_EQ(static_cast<int>(r.arguments.size()), hintKeywordInfo(r.keyword).argumentCount);

    for (int i = 0; i < 400; ++i) {
        std::string s = randomText(rng, 400);
        vb::Bytes data(s.begin(), s.end());
        for (auto family : {ContainerFamily::Form, ContainerFamily::Report})
            for (auto kind : {PictureKind::Unknown, PictureKind::Bitmap, PictureKind::Metafile2,
                              PictureKind::Metafile3}) {
                auto e = PictureEntry(family, kind, data);
                if (e) {
                    EXPECT_GE(e->size(), 12u);
                }
            }
    }
}
