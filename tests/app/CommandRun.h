// Running the portavex binary in a test: a private add-in folder per test, stdout and stderr
// captured, the exit status.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pvtest {

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

inline bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// A fresh folder per test (dir_), with the add-in folder dir_/home.
class CommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("pv_convert_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "home");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs portavex (or `program`, a copy of it) with `args`; `env` is put before the command
    // ("VAR=value ...").
    RunResult run(const std::vector<std::string>& args, const std::string& env = "",
                  const std::string& program = PV_PORTAVEX_EXE) {
        std::string cmd = env + " PORTAVEX_HOME=" + quote((dir_ / "home").string()) + " " + quote(program);
        for (const auto& a : args) cmd += " " + quote(a);
        cmd += " >" + quote((dir_ / "stdout").string()) + " 2>" + quote((dir_ / "stderr").string()) +
               " </dev/null";
        RunResult r;
        int raw = std::system(cmd.c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = readFile(dir_ / "stdout");
        r.err = readFile(dir_ / "stderr");
        return r;
    }

    std::string fixture() const { return std::string(PV_TEST_DIR) + "/fixtures/Shop.src"; }
    std::filesystem::path dir_;
};

}  // namespace pvtest
