// Runs `portavex convert` into a fresh output folder (its add-in folder beside it, "-home") and
// reads the files it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pvtest {

// The exit status of the conversion, -1 when it did not exit.
inline int convert(const std::string& source, const std::filesystem::path& out) {
    std::filesystem::remove_all(out);
    const std::filesystem::path home = out.string() + "-home";
    // The log database keeps report rows of earlier runs: a fresh add-in folder for each run.
    std::filesystem::remove_all(home);
    std::string cmd = "PORTAVEX_HOME='" + home.string() + "' " + std::string(PV_PORTAVEX_EXE) + " convert '" +
                      source + "' --out '" + out.string() + "' >/dev/null 2>&1";
    int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace pvtest
