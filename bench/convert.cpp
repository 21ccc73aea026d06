// Benchmark of a whole conversion: the bundled sample scaled up by copying its forms, reports
// and modules under new names, converted by the portavex program beside this one. Prints the
// time per object and the ratio against reading and writing the same input bytes, for the
// sample scaled to N and to 2N objects, and the growth of the conversion time from N to 2N
// (linear: about 2; the conversion of 300 forms should stay under 20 times the copy).
// With --against, another portavex program (an earlier build) is run in turn with this one on
// the same input, so both are measured under the same load of the machine.
//
//   build/bench/bench_convert [--against OLD_PORTAVEX] [forms reports modules]
//                                                        (default 300 200 50)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string quote(const std::string& s) {
    return "'" + s + "'";
}

// Copies the sample and adds `n` copies of each object of `folder` under new names.
void scale(const fs::path& sample, const fs::path& target, const std::string& folder, int n) {
    std::vector<fs::path> originals;
    for (const auto& e : fs::directory_iterator(sample / folder))
        if (e.is_regular_file()) originals.push_back(e.path());
    int made = 0;
    for (int i = 1; made < n; ++i) {
        for (const auto& o : originals) {
            if (made >= n) break;
            fs::path copy =
                target / folder / (o.stem().string() + "_" + std::to_string(i) + o.extension().string());
            fs::copy_file(o, copy, fs::copy_options::overwrite_existing);
            ++made;
        }
    }
}

std::uintmax_t copyBytes(const fs::path& from, const fs::path& to) {
    std::uintmax_t total = 0;
    for (const auto& e : fs::recursive_directory_iterator(from)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        std::string bytes = ss.str();
        fs::path dst = to / fs::relative(e.path(), from);
        fs::create_directories(dst.parent_path());
        std::ofstream(dst, std::ios::binary) << bytes;
        total += bytes.size();
    }
    return total;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

constexpr int kRuns = 5;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Measure {
    double convTime = 0;  // of the first program
    double copyTime = 0;
    double otherTime = 0;  // of the program compared against (0 without one)
};

// One conversion of `src` by `exe`; returns its wall time.
double convert(const fs::path& exe, const fs::path& src, const fs::path& work, int run, int& status) {
    fs::remove_all(work / "out");
    std::string cmd = "PORTAVEX_HOME=" + quote((work / ("home" + std::to_string(run))).string()) + " " +
                      quote(exe.string()) + " convert " + quote(src.string()) + " --out " +
                      quote((work / "out").string()) + " --quiet --yes";
    auto t1 = std::chrono::steady_clock::now();
    status |= std::system(cmd.c_str());
    return seconds(t1);
}

Measure measure(const fs::path& exe, const fs::path& other, const fs::path& sample, const fs::path& work,
                int forms, int reports, int modules) {
    fs::path src = work / "Bench.src";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(sample, src, fs::copy_options::recursive);
    scale(sample, src, "forms", forms);
    scale(sample, src, "reports", reports);
    scale(sample, src, "modules", modules);
    int objects = 0;
    for (const char* f : {"forms", "reports", "modules"})
        for (const auto& e : fs::directory_iterator(src / f)) objects += e.is_regular_file();

    // The median of five runs of each, the programs taking turns: a run slowed by other work on
    // the machine moves the median less than it would move a mean, and a lucky one less than a best.
    // Which program goes first changes from run to run, so neither always follows the copy.
    std::uintmax_t bytes = 0;
    std::vector<double> copies, convs, others;
    int status = 0;
    for (int run = 0; run < kRuns; ++run) {
        fs::remove_all(work / "copy");
        auto t0 = std::chrono::steady_clock::now();
        bytes = copyBytes(src, work / "copy");
        copies.push_back(seconds(t0));
        const bool otherFirst = !other.empty() && run % 2 == 1;
        if (otherFirst) others.push_back(convert(other, src, work, 1, status));
        convs.push_back(convert(exe, src, work, 0, status));
        if (!other.empty() && !otherFirst) others.push_back(convert(other, src, work, 1, status));
    }
    double copyTime = median(copies);
    double convTime = median(convs);
    double otherTime = other.empty() ? 0 : median(others);
    auto ratio = [&](double t) { return copyTime > 0 ? t / copyTime : 0; };
    std::cout << objects << " objects (" << bytes / 1024 << " KiB): conversion " << convTime << " s, "
              << convTime / objects * 1000 << " ms per object; copying the input " << copyTime << " s; ratio "
              << ratio(convTime);
    if (!other.empty()) std::cout << "; the other program " << otherTime << " s, ratio " << ratio(otherTime);
    std::cout << (status == 0 ? "" : "  [conversion failed]") << "\n";
    return {convTime, copyTime, otherTime};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path other;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--against") {
        other = fs::absolute(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool counts = args.size() >= 3;
    int forms = counts ? std::atoi(args[0].c_str()) : 300;
    int reports = counts ? std::atoi(args[1].c_str()) : 200;
    int modules = counts ? std::atoi(args[2].c_str()) : 50;
    fs::path self = fs::read_symlink("/proc/self/exe");
    fs::path exe = self.parent_path().parent_path() / "src" / "app" / "portavex";
    fs::path sample = fs::path(PV_BENCH_SOURCE_DIR) / "examples";
    fs::path work = fs::temp_directory_path() / ("pv_bench_convert_" + std::to_string(::getpid()));
    // A small run first warms the caches, so the two measured runs compare alike.
    measure(exe, other, sample, work, forms / 10, reports / 10, modules / 10);
    Measure n = measure(exe, other, sample, work, forms, reports, modules);
    Measure n2 = measure(exe, other, sample, work, forms * 2, reports * 2, modules * 2);
    fs::remove_all(work);
    auto summary = [&](const char* who, double t, double t2) {
        std::cout << who << "conversion vs copy at " << forms
                  << " forms: " << (n.copyTime > 0 ? t / n.copyTime : 0)
                  << "x; conversion time 2N/N: " << (t > 0 ? t2 / t : 0) << " (linear: 2)\n";
    };
    summary(other.empty() ? "" : "this program: ", n.convTime, n2.convTime);
    if (!other.empty()) summary("the other program: ", n.otherTime, n2.otherTime);
    return 0;
}
