// Benchmark of the file system layer: N small files written, flushed, found again under another
// case, read back through a fresh FileSystem, listed with Dir and deleted by pattern, for N and 2N
// files. Prints the time per file for each and the ratio of the two: it must stay near 1 (the cost
// of one file operation must not grow with the number of files in the folder).
//
//   build/bench/bench_file_system [N]     (default 2000)
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/fs/FileSystem.h"

namespace stdfs = std::filesystem;

namespace {

std::string name(int i) {
    return "C:\\Out\\Obj" + std::to_string(i) + ".txt";
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Processor seconds (this process and its system calls) per file of one round over n files: the
// disk's own delays, which vary with the machine's load, are left out.
double round(const stdfs::path& host, int n) {
    stdfs::remove_all(host);
    stdfs::create_directories(host);
    std::clock_t t0 = std::clock();
    bool ok = true;
    {
        platform::fs::FileSystem fs;
        ok = ok && fs.addMount({"C:\\Out\\", host});
        for (int i = 0; i < n; ++i) {
            ok = ok && fs.writeAll(name(i), "Attribute VB_Name = \"Obj\"\r\n");
            if (i % 8 == 7) ok = ok && fs.flushAll();  // flushed after each object, as the run does
        }
        ok = ok && fs.flushAll();
        for (int i = 0; i < n; ++i) ok = ok && fs.append(upper(name(i)), "' more\r\n");
        ok = ok && fs.flushAll();
    }
    {
        platform::fs::FileSystem fs;
        ok = ok && fs.addMount({"C:\\Out\\", host});
        for (int i = 0; i < n; ++i) {
            auto r = fs.readAll(upper(name(i)));
            ok = ok && r && !r->empty();
            ok = ok && fs.exists(name(i)) && !fs.exists(name(i) + ".bak");
        }
        auto d = fs.dir("C:\\Out\\*.txt");
        ok = ok && d && static_cast<int>(d->size()) == n;
        for (int i = 0; i < n; ++i) ok = ok && fs.writeAll(name(i), "x");
        ok = ok && fs.kill("C:\\Out\\*.txt");
    }
    double s = static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
    if (!ok) std::cout << "  [a file operation failed]\n";
    return s / n;
}

}  // namespace

int main(int argc, char** argv) {
    int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    stdfs::path host = stdfs::temp_directory_path() / ("pv_bench_fs_" + std::to_string(::getpid()));
    double small = round(host, n);
    double large = round(host, 2 * n);
    stdfs::remove_all(host);
    std::cout << n << " files: " << small * 1e6 << " us CPU per file; " << 2 * n << " files: " << large * 1e6
              << " us CPU per file; ratio " << large / small << "\n";
    return 0;
}
