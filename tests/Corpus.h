// Tests that read the shared corpus of Access exports (PV_CORPUS_DIR, ../shared/corpus) ask for it
// first. Where it is missing, the test fails when PORTAVEX_REQUIRE_CORPUS=1 (continuous
// integration: scripts/test.sh sets it) and is skipped elsewhere, with a line on stderr that says
// so; CMake also warns at configure time when the folder is not there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace pv::test {

inline bool CorpusRequired() {
    const char* v = std::getenv("PORTAVEX_REQUIRE_CORPUS");
    return v && std::string(v) == "1";
}

// Whether `path` (in the corpus) is there; when not, records a failure where the corpus is
// required and writes a warning elsewhere.
inline bool CorpusPresent(const std::filesystem::path& path) {
    if (std::filesystem::exists(path)) return true;
    if (CorpusRequired()) {
        ADD_FAILURE() << "the shared corpus is missing: " << path << " (PORTAVEX_REQUIRE_CORPUS=1)";
    } else {
        std::cerr << "*** SKIPPED: the shared corpus is missing: " << path
                  << " (set -DPV_CORPUS_DIR=..., or PORTAVEX_REQUIRE_CORPUS=1 to fail instead)\n";
    }
    return false;
}

}  // namespace pv::test

// Ends the test (skipped, or failed where the corpus is required) unless `where` is there.
#define PV_NEED_CORPUS(where)                                                    \
    do {                                                                         \
        const std::filesystem::path pv_corpus_path_{where};                      \
        if (!pv::test::CorpusPresent(pv_corpus_path_))                           \
            GTEST_SKIP() << "the shared corpus is missing: " << pv_corpus_path_; \
    } while (false)
