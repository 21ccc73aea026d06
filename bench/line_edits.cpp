// Line edits on a 5,000-line form file: the time of 4,000 edits against 2,000. Edits go through
// the file cache, so each costs time in proportion to the file; the ratio stays near 2 (a cost that
// grew with the number of earlier edits would give 4).
//
// Usage: bench_line_edits [edits]   (default 2000; the second run does twice as many)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/fs/FileSystem.h"
#include "platform/lineedit/LineEdit.h"

namespace fs = platform::fs;
namespace le = platform::lineedit;

namespace {

constexpr int Procedures = 100;

std::string header(int p) {
    return "Private Sub cmd" + std::to_string(p) + "_Click()";
}

// About 1,000 designer lines and 100 procedures of 40 lines: 5,000 lines.
std::string formFile() {
    std::string s = "VERSION 5.00\r\nBegin VB.Form frmBench\r\nCaption = \"Bench\"\r\n";
    int lines = 3;
    for (int c = 0; lines < 1000; ++c) {
        s += "Begin VB.CommandButton cmd" + std::to_string(c) +
             "\r\nCaption = \"Button\"\r\nLeft = 120\r\n"
             "Top = 240\r\nEnd\r\n";
        lines += 5;
    }
    s += "End\r\nAttribute VB_Name = \"frmBench\"\r\n";
    lines += 2;
    for (int p = 0; p < Procedures; ++p) {
        s += header(p) + "\r\nDim v" + std::to_string(p) + " As Long\r\n";
        for (int k = 0; k < 37; ++k)
            s += "v" + std::to_string(p) + " = v" + std::to_string(p) + " + " + std::to_string(k) + "\r\n";
        s += "End Sub\r\n";
    }
    return s;
}

double run(const std::filesystem::path& dir, const std::string& text, int edits) {
    fs::FileSystem files;
    if (!files.addMount({"C:\\Bench\\", dir})) std::exit(1);
    const std::string path = "C:\\Bench\\frmBench.frm";
    if (!files.writeAll(path, text)) std::exit(1);
    auto start = std::chrono::steady_clock::now();
    long found = 0;
    for (int i = 0; i < edits; ++i) {
        int p = (i * 37) % Procedures;
        std::string v = "v" + std::to_string(p);
        switch (i % 4) {
            case 0:
                (void)le::InsertLine(files, path, header(p), "Call Log(" + std::to_string(i) + ")", 1);
                break;
            case 1:
                (void)le::InsertLine(files, path, header(p), "If " + v + " > 0 Then Beep", 0);
                break;
            case 2: {
                std::string from = "Dim " + v + " As Long", to = "Dim " + v + " As Variant";
                if (le::IsDuplicateLine(files, path, from) < 1) std::swap(from, to);
                (void)le::ChangeLine2(files, path, from, to);
                break;
            }
            default:
                found += le::IsDuplicateLine(files, path, header(p)) > 0;
                break;
        }
    }
    if (!files.flushAll()) std::exit(1);
    auto end = std::chrono::steady_clock::now();
    if (found < 0) std::puts("");
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    int edits = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;
    auto dir = std::filesystem::temp_directory_path() / ("pv-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string text = formFile();
    double a = 1e9, b = 1e9;
    for (int rep = 0; rep < 3; ++rep) {  // best of three
        a = std::min(a, run(dir, text, edits));
        b = std::min(b, run(dir, text, 2 * edits));
    }
    std::filesystem::remove_all(dir);
    std::printf("5,000-line form file: %d edits %.3f s, %d edits %.3f s, ratio %.2f\n", edits, a, 2 * edits,
                b, b / a);
    return 0;
}
