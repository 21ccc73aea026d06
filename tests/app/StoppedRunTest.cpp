// A conversion into the folder of an earlier one that stops before its end (kill -9, SIGTERM, out
// of memory): every file in the folder is whole, the earlier run's or the new run's, never a form
// without the properties other forms set, a queries file without its queries or a control project
// without its controls; the message says what the folder now holds; what a killed run left half
// written goes with the next run.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "CommandRun.h"
#include "Corpus.h"
#include "Sanitizer.h"
#include "engine/VbaLongLines.h"
#include "platform/ide/Vbe.h"
#include "platform/lineedit/LineEdit.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class StoppedRun : public pvtest::CommandTest {
protected:
    // The files of a converted folder but the log and the analysis pages, by name.
    static std::map<std::string, std::string> files(const fs::path& folder) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (!e.is_regular_file() || name == "portavex.log") continue;
            out[name] = readFile(e.path());
        }
        return out;
    }
    // A process id that no process has: a child that has ended.
    static pid_t deadPid() {
        pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }
};

}  // namespace

TEST_F(StoppedRun, ARerunStoppedAtEveryTenthObjectAndEveryModuleLeavesEachFileWholeTheEarlierOrTheNew) {
    const fs::path corpus = fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source";
    PV_NEED_CORPUS(corpus);
    // The earlier conversion and the new one differ: not an MDI project, so every form changes.
    const fs::path earlier = dir_ / "earlier", later = dir_ / "later", work = dir_ / "work";
    const std::vector<std::string> newOptions = {"--yes", "--quiet", "--analysis", "none", "--no-mdi"};
    auto convert = [&](const fs::path& out, const std::vector<std::string>& extra,
                       const std::string& env = "") {
        // One Windows path for every folder: the support module names it.
        std::vector<std::string> args = {"convert",    corpus.string(), "--out",
                                         out.string(), "--target-path", "C:\\Sports\\"};
        args.insert(args.end(), extra.begin(), extra.end());
        return run(args, env);
    };
    RunResult a = convert(earlier, {"--yes", "--quiet", "--analysis", "none"});
    ASSERT_EQ(a.status, 0) << a.err;
    RunResult b = convert(later, newOptions);
    ASSERT_EQ(b.status, 0) << b.err;
    const auto before = files(earlier), after = files(later);
    // Forms with the properties other forms set are among those the second run changes.
    int changedTargets = 0;
    for (const auto& [name, bytes] : before)
        changedTargets += name.ends_with(".frm") && contains(bytes, "Property Let Filter(") &&
                          after.count(name) && after.at(name) != bytes;
    ASSERT_GT(changedTargets, 0);
    ASSERT_TRUE(contains(before.at("EventRecord.frm"), "Property Let Filter("));

    // The modules are converted last: from the first of them on, the run is stopped at every
    // object, by kill -9 and by SIGTERM in turn (a module that calls a Private procedure of
    // another, or one the macros call, is made Public before any module is written).
    fs::copy(earlier, work, fs::copy_options::recursive);
    RunResult counted = convert(work, newOptions, "PORTAVEX_TEST_SIGNAL_AT_OBJECT=15:1");
    const std::size_t of = counted.err.find(" of ");
    ASSERT_NE(of, std::string::npos) << counted.err;
    const int total = std::atoi(counted.err.c_str() + of + 4);
    int modules = 0;
    for (const auto& e : fs::directory_iterator(corpus / "modules"))
        modules += e.path().extension() == ".bas";
    const int firstModule = total - modules + 1;
    ASSERT_GT(firstModule, 10) << counted.err;
    // Before the modules every tenth object, from the first module on every object (the slower
    // sanitizer build, whose run the release build's covers, every fortieth and every third).
    const int step = kUnderAddressSanitizer ? 40 : 10;
    const int moduleStep = kUnderAddressSanitizer ? 3 : 1;
    int stops = 0;
    for (int n = step;; n = n + step < firstModule ? n + step : std::max(n + moduleStep, firstModule)) {
        const int signal = n >= firstModule && n % 2 ? 15 : 9;
        SCOPED_TRACE("stopped by signal " + std::to_string(signal) + " after object " + std::to_string(n));
        fs::remove_all(work);
        fs::copy(earlier, work, fs::copy_options::recursive);
        RunResult r =
            convert(work, newOptions,
                    "PORTAVEX_TEST_SIGNAL_AT_OBJECT=" + std::to_string(signal) + ":" + std::to_string(n));
        if (r.status == 0) break;  // fewer objects than n: the run completed
        EXPECT_EQ(r.status, 128 + signal) << r.err;
        ++stops;
        for (const auto& [name, bytes] : files(work)) {
            const auto old = before.find(name), now = after.find(name);
            const bool whole =
                (old != before.end() && bytes == old->second) || (now != after.end() && bytes == now->second);
            EXPECT_TRUE(whole) << name << " is neither the earlier file nor the new one";
        }
        for (const auto& [name, bytes] : before) EXPECT_TRUE(fs::exists(work / name)) << name << " is gone";
    }
    EXPECT_GE(stops, 100 / step + modules / moduleStep);  // sportsadmin has well over 100 objects

    // The next complete run removes what a killed process left half written, and only that.
    const std::string stale = ".pv-" + std::to_string(deadPid()) + "-1.tmp~";
    const std::string live = ".pv-" + std::to_string(::getpid()) + "-1.tmp~";
    std::ofstream(work / stale) << "half";
    std::ofstream(work / live) << "being written";
    RunResult c = convert(work, newOptions);
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_FALSE(fs::exists(work / stale));
    EXPECT_TRUE(fs::exists(work / live));
    fs::remove(work / live);
    // The new conversion, and the earlier one's files it does not write (MDIParent.frm), kept.
    auto expected = after;
    for (const auto& [name, bytes] : before) expected.emplace(name, bytes);
    const auto now = files(work);
    EXPECT_EQ(now.size(), expected.size());
    for (const auto& [name, bytes] : expected) EXPECT_TRUE(now.count(name) && now.at(name) == bytes) << name;
}

TEST_F(StoppedRun, ARerunStoppedBySigtermSaysTheEarlierConversionIsPartlyReplaced) {
    const fs::path out = dir_ / "out";
    RunResult first = run({"convert", fixture(), "--out", out.string(), "--yes", "--quiet"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string project = readFile(out / "Shop.vbp");
    RunResult r = run({"convert", fixture(), "--out", out.string(), "--yes", "--quiet", "--no-mdi"},
                      "PORTAVEX_TEST_SIGNAL_AT_OBJECT=15:1");
    EXPECT_EQ(r.status, 128 + SIGTERM);
    // The macro module and the first form.
    EXPECT_TRUE(contains(r.err, "portavex: interrupted: 2 of ")) << r.err;
    EXPECT_TRUE(
        contains(r.err, " objects written; the earlier conversion is now partly replaced: convert again\n"))
        << r.err;
    EXPECT_EQ(readFile(out / "Shop.vbp"), project);

    // Into a folder without an earlier conversion there is no project file to keep.
    const fs::path fresh = dir_ / "fresh";
    RunResult f = run({"convert", fixture(), "--out", fresh.string(), "--yes", "--quiet"},
                      "PORTAVEX_TEST_SIGNAL_AT_OBJECT=15:1");
    EXPECT_EQ(f.status, 128 + SIGTERM);
    EXPECT_TRUE(contains(f.err, " objects written; the project file was not written: convert again\n"))
        << f.err;
    EXPECT_FALSE(fs::exists(fresh / "Shop.vbp"));
}

// Out of memory: the allocator's failure reaches the command, which names the object it was
// converting, and the folder is left as an interrupt leaves it. The address-space limit does not
// work under the sanitizer, which reserves terabytes of shadow memory at start.
TEST_F(StoppedRun, OutOfMemoryNamesTheObjectAndLeavesTheFolderAsAnInterruptDoes) {
    if (kUnderAddressSanitizer)
        GTEST_SKIP() << "under the address sanitizer a limit on the address space stops the program at start";
    const fs::path app = dir_ / "app";
    fs::copy(fixture(), app, fs::copy_options::recursive);
    // A module of 11 MB: converting it needs more than the limit below, the rest of the fixture
    // much less.
    {
        std::ofstream big(app / "modules" / "basBig.bas", std::ios::binary);
        big << "Option Compare Database\r\n";
        for (int i = 0; i < 150000; ++i)
            big << "Public Function F" << i << "(x As Long) As Long\r\n    F" << i
                << " = x * 2\r\nEnd Function\r\n";
    }
    const fs::path out = dir_ / "out";
    RunResult first = run({"convert", fixture(), "--out", out.string(), "--yes", "--quiet"});
    ASSERT_EQ(first.status, 0) << first.err;
    const auto earlier = files(out);
    RunResult r =
        run({"convert", app.string(), "--out", out.string(), "--yes", "--quiet", "--db-name", "Shop"},
            "ulimit -v 150000; ");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(r.err.starts_with("portavex: out of memory while converting ")) << r.err;
    EXPECT_FALSE(contains(r.err, "Aborted")) << r.err;
    // Run out of while reading the application, the message names the source instead.
    if (contains(r.err, "converting basBig"))
        EXPECT_TRUE(contains(r.err, "objects written; the earlier conversion is now partly replaced"))
            << r.err;
    // Every file is whole: the earlier one, or one this run finished.
    for (const auto& [name, bytes] : files(out))
        if (earlier.count(name) && earlier.at(name) != bytes)
            EXPECT_FALSE(name.ends_with(".vbp")) << name << ": the project file was rewritten";
    EXPECT_EQ(readFile(out / "Shop.vbp"), earlier.at("Shop.vbp"));
}

// A stop at any stage says what the folder now holds, and the log is left: at start-up, after
// the project file (before the pages), and after the last file, while the log is written.
TEST_F(StoppedRun, EveryStopSaysWhatTheFolderHoldsAndLeavesTheLog) {
    const fs::path out = dir_ / "out";
    RunResult first = run({"convert", fixture(), "--out", out.string(), "--yes", "--quiet"});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string project = readFile(out / "Shop.vbp");
    struct Case {
        std::string stage, analysis, message;
        bool earlier;
    };
    const Case cases[] = {
        {"start", "all", " objects written; the earlier conversion was left as it was\n", true},
        {"start", "all", " objects written; the project file was not written: convert again\n", false},
        {"pages", "all",
         " objects and the project file written; the analysis pages were not (those there are the earlier "
         "run's): convert again to have them\n",
         true},
        {"log", "all",
         " objects, the project file and the analysis pages written: the conversion is complete\n", true},
        {"log", "none", " objects and the project file written: the conversion is complete\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage + " " + c.analysis);
        const fs::path folder = dir_ / ("stop-" + c.stage + "-" + c.analysis + (c.earlier ? "-e" : ""));
        if (c.earlier) fs::copy(out, folder, fs::copy_options::recursive);
        RunResult r = run({"convert", fixture(), "--out", folder.string(), "--yes", "--quiet", "--no-mdi",
                           "--analysis", c.analysis},
                          "PORTAVEX_TEST_SIGNAL_AT_OBJECT=15:" + c.stage);
        EXPECT_EQ(r.status, 128 + SIGTERM) << r.err;
        EXPECT_TRUE(r.err.starts_with("portavex: interrupted: ")) << r.err;
        EXPECT_TRUE(r.err.ends_with(c.message)) << r.err;
        EXPECT_TRUE(fs::exists(folder / "portavex.log"));
        if (c.stage == "start" && c.earlier) EXPECT_EQ(readFile(folder / "Shop.vbp"), project);
        if (c.stage != "start") EXPECT_NE(readFile(folder / "Shop.vbp"), project);
        if (c.stage == "log") EXPECT_TRUE(contains(readFile(folder / "portavex.log"), "Converted Shop into"));
    }
}

// A write that fails (a full disk; here a file larger than the process may write) ends with the
// host file's name and the same account of the folder as a stop; the limit's signal does not end
// the process.
TEST_F(StoppedRun, AFailedWriteNamesTheFileAndSaysWhatTheFolderHolds) {
    const fs::path app = dir_ / "Shop.src";
    fs::copy(fixture(), app, fs::copy_options::recursive);
    {
        // A module of some 300 KB: larger than the limit below, which every other file is under.
        std::ofstream big(app / "modules" / "basBig.bas", std::ios::binary);
        big << "Option Compare Database\r\n";
        for (int i = 0; i < 6000; ++i)
            big << "Public Function F" << i << "(x As Long) As Long\r\n    F" << i
                << " = x * 2\r\nEnd Function\r\n";
    }
    const fs::path out = dir_ / "out";
    RunResult first = run({"convert", app.string(), "--out", out.string(), "--yes", "--quiet"});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_GT(fs::file_size(out / "basBig.bas"), 200u * 1024);
    RunResult r = run({"convert", app.string(), "--out", out.string(), "--yes", "--quiet", "--no-mdi"},
                      "ulimit -f 200; ");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.err, "portavex: file too large: " + (out / "basBig.bas").string() +
                         "\nportavex: the earlier conversion is now partly replaced: convert again\n");
}

// A stop asked for while one long object is converted (a module of one procedure nested 2,000
// deep) is honoured inside it: each step whose work grows with the module's lines looks at the
// stop as it goes and ends there, and without a stop each step does its whole work.
TEST(StopInsideAnObject, EveryStepOverTheLinesOfAModuleEndsAtAStop) {
    std::string text =
        "Attribute VB_Name = \"basDeep\"\r\nOption Explicit\r\nPublic Sub Deep(ByVal x As Long)\r\n";
    constexpr int kDepth = 2000;
    for (int i = 0; i < kDepth; ++i) text += "If x > " + std::to_string(i) + " Then\r\n";
    text += "x = x + 1\r\n";
    for (int i = 0; i < kDepth; ++i) text += "End If\r\n";
    text += "End Sub\r\n";
    static const translate::RulePipeline pipeline = translate::MakeStandardPipeline();
    const struct {
        const char* step;
        std::function<void()> work;
    } steps[] = {
        {"translating",
         [&] {
             translate::TranslationContext ctx;
             (void)translate::TranslateText(text, engine::CodeKind::Module, "basDeep", pipeline, ctx);
         }},
        {"indenting",
         [&] {
             platform::lineedit::IndentedText out;
             platform::lineedit::SilentIndentText(text, out);
         }},
        {"splitting long lines", [&] { (void)engine::vba::SplitLongIndentedLines(text); }},
        {"adding to the project",
         [&] { (void)platform::ide::VBComponent::fromLines("C:\\Out\\basDeep.bas", vb::SplitLines(text)); }},
    };
    std::atomic<bool> stop{false};
    vb::setStopFlag(&stop);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        stop = false;
        EXPECT_NO_THROW(s.work());
        stop = true;
        EXPECT_THROW(s.work(), vb::StopRequested);
    }
    vb::setStopFlag(nullptr);
    EXPECT_NO_THROW(steps[0].work());
}
