// The one golden-file comparison of the tests: the bytes a test produces against a file kept
// beside it. With PORTAVEX_ACCEPT=1 in the environment the golden file is rewritten instead (the
// diff of the tree is then the review).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pv::test {

inline std::string ReadGoldenBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool AcceptGoldens() {
    const char* accept = std::getenv("PORTAVEX_ACCEPT");
    return accept && std::string(accept) == "1";
}

inline void ExpectGolden(const std::filesystem::path& golden, const std::string& actual) {
    if (AcceptGoldens()) {
        std::filesystem::create_directories(golden.parent_path());
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden))
        << "missing golden file " << golden << " (PORTAVEX_ACCEPT=1 writes it)";
    EXPECT_EQ(ReadGoldenBytes(golden), actual)
        << "golden file " << golden << " differs (PORTAVEX_ACCEPT=1 rewrites it)";
}

}  // namespace pv::test
