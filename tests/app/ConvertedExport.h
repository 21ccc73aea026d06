// An export folder of tests/app converted once for a whole test suite, into
// test-output/<output>/out with an add-in folder of its own, and the files it wrote read as lines:
//
//     class OpenForms : public pvtest::ConvertedExport<OpenForms> {
//     public:
//         static constexpr const char* kExport = "openforms";   // tests/app/openforms
//         static constexpr const char* kOutput = "open-forms";  // test-output/open-forms
//     };
//
// `status_` is the run's exit status (-1 when it did not exit), `summary_` what it printed.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pvtest {

struct ShellOutput {
    int status = -1;
    std::string text;
};

// Runs a shell command; its standard output and error together.
inline ShellOutput Shell(const std::string& cmd) {
    ShellOutput r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.text.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

template <class Suite>
class ConvertedExport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = std::filesystem::path(PV_BINARY_DIR) / "test-output" / Suite::kOutput;
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "home");
        const ShellOutput r =
            Shell("PORTAVEX_HOME='" + (root_ / "home").string() + "' '" + PV_PORTAVEX_EXE + "' convert '" +
                  (std::filesystem::path(PV_TEST_DIR) / Suite::kExport).string() + "' --out '" +
                  (root_ / "out").string() + "' --yes");
        status_ = r.status;
        summary_ = r.text;
    }

    // The written file's lines, without the indentation the run gives them.
    static std::vector<std::string> Lines(const std::string& file) {
        std::ifstream in(root_ / "out" / file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t i; (i = text.find("\r\n", start)) != std::string::npos; start = i + 2) {
            std::string l = text.substr(start, i - start);
            l.erase(0, l.find_first_not_of(' '));
            lines.push_back(l);
        }
        return lines;
    }

    // Whether `expected` stands in `lines` as consecutive lines, in this order.
    static bool HasLines(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
        for (std::size_t i = 0; i + expected.size() <= lines.size(); ++i) {
            std::size_t n = 0;
            while (n < expected.size() && lines[i + n] == expected[n]) ++n;
            if (n == expected.size()) return true;
        }
        return false;
    }

    // Whether some line holds `text`.
    static bool HasText(const std::vector<std::string>& lines, const std::string& text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    static std::string Dump(const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& l : lines) t += l + "\n";
        return t;
    }

    inline static std::filesystem::path root_;
    inline static int status_ = -1;
    inline static std::string summary_;
};

}  // namespace pvtest
