// Benchmark of a whole conversion: the bundled sample scaled up by copying its forms, reports
// and modules under new names, converted by the portavex program beside this one. Prints the
// time per object, the ratio against reading and writing the same input bytes and the peak
// resident size of the conversion, for the sample scaled to N, 2N and 8N objects, and the growth
// of time and peak size from N to 2N and to 8N (linear: about 2 and 8; the conversion of 300
// forms should stay under 20 times the copy).
// With --against, another portavex program (an earlier build) is run in turn with this one on
// the same input, so both are measured under the same load of the machine.
//
//   build/bench/bench_convert [--against OLD_PORTAVEX] [forms reports modules]
//                                                        (default 300 200 50)
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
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
    double convPeak = 0;   // peak resident size in MiB, of the first program
    double otherPeak = 0;  // and of the other
};

struct Run {
    double time = 0;  // wall time in seconds
    double peak = 0;  // peak resident size in MiB
};

// One conversion of `src` by `exe`, started without a shell so that the rusage the wait returns
// is the conversion's own.
Run convert(const fs::path& exe, const fs::path& src, const fs::path& work, int run, int& status,
            int failed = 1) {
    fs::remove_all(work / "out");
    const std::string home = (work / ("home" + std::to_string(run))).string();
    const std::string out = (work / "out").string();
    const std::string program = exe.string(), source = src.string();
    auto t1 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("PORTAVEX_HOME", home.c_str(), 1);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDOUT_FILENO);
        const char* args[] = {program.c_str(), "convert", source.c_str(), "--out",
                              out.c_str(),     "--quiet", "--yes",        nullptr};
        ::execv(program.c_str(), const_cast<char* const*>(args));
        ::_exit(127);
    }
    int wstatus = 0;
    struct rusage usage {};
    if (pid < 0 || ::wait4(pid, &wstatus, 0, &usage) != pid) {
        status |= failed;
        return {};
    }
    if (!WIFEXITED(wstatus) || WEXITSTATUS(wstatus) != 0) {
        status |= failed;
        std::cerr << program << ": "
                  << (WIFEXITED(wstatus) ? "exit status " + std::to_string(WEXITSTATUS(wstatus))
                                         : "signal " + std::to_string(WTERMSIG(wstatus)))
                  << "\n";
    }
    return {seconds(t1), usage.ru_maxrss / 1024.0};  // ru_maxrss is in KiB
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
    std::vector<double> copies, convs, others, convPeaks, otherPeaks;
    int status = 0;
    auto add = [&](const Run& r, std::vector<double>& times, std::vector<double>& peaks) {
        times.push_back(r.time);
        peaks.push_back(r.peak);
    };
    for (int run = 0; run < kRuns; ++run) {
        fs::remove_all(work / "copy");
        auto t0 = std::chrono::steady_clock::now();
        bytes = copyBytes(src, work / "copy");
        copies.push_back(seconds(t0));
        const bool otherFirst = !other.empty() && run % 2 == 1;
        if (otherFirst) add(convert(other, src, work, 1, status, 2), others, otherPeaks);
        add(convert(exe, src, work, 0, status), convs, convPeaks);
        if (!other.empty() && !otherFirst) add(convert(other, src, work, 1, status, 2), others, otherPeaks);
    }
    Measure m;
    m.copyTime = median(copies);
    m.convTime = median(convs);
    m.convPeak = median(convPeaks);
    if (!other.empty()) {
        m.otherTime = median(others);
        m.otherPeak = median(otherPeaks);
    }
    auto ratio = [&](double t) { return m.copyTime > 0 ? t / m.copyTime : 0; };
    std::cout << objects << " objects (" << bytes / 1024 << " KiB): conversion " << m.convTime << " s, "
              << m.convTime / objects * 1000 << " ms per object, peak " << m.convPeak
              << " MiB; copying the input " << m.copyTime << " s; ratio " << ratio(m.convTime);
    if (!other.empty())
        std::cout << "; the other program " << m.otherTime << " s, peak " << m.otherPeak << " MiB, ratio "
                  << ratio(m.otherTime) << "; time " << (m.otherTime > 0 ? m.convTime / m.otherTime : 0)
                  << " and peak " << (m.otherPeak > 0 ? m.convPeak / m.otherPeak : 0) << " of the other's";
    std::cout << (status & 1 ? "  [conversion failed]" : "")
              << (status & 2 ? "  [the other program failed]" : "") << "\n";
    return m;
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
    Measure n8 = measure(exe, other, sample, work, forms * 8, reports * 8, modules * 8);
    fs::remove_all(work);
    auto growth = [](double a, double b) { return a > 0 ? b / a : 0; };
    auto summary = [&](const char* who, double t, double t2, double t8, double p, double p2, double p8) {
        std::cout << who << "conversion vs copy at " << forms
                  << " forms: " << (n.copyTime > 0 ? t / n.copyTime : 0)
                  << "x; conversion time 2N/N: " << growth(t, t2) << " (linear: 2), 8N/N: " << growth(t, t8)
                  << " (linear: 8); peak resident size " << p << " MiB at N, 2N/N: " << growth(p, p2)
                  << ", 8N/N: " << growth(p, p8) << "\n";
    };
    summary(other.empty() ? "" : "this program: ", n.convTime, n2.convTime, n8.convTime, n.convPeak,
            n2.convPeak, n8.convPeak);
    if (!other.empty())
        summary("the other program: ", n.otherTime, n2.otherTime, n8.otherTime, n.otherPeak, n2.otherPeak,
                n8.otherPeak);
    return 0;
}
