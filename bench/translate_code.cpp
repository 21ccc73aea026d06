// Translation speed: every code module of the sample application (forms, reports and modules),
// its code repeated until the texts hold 200,000 lines together, is read, translated and written
// through the file layer. Prints lines per second, the ratio to a plain read and write of the same bytes, and
// the ratio of the time for the full size to the time for half of it (near 2 when the cost is linear).
//
// Usage: bench_translate_code [lines] [sample folder]   (defaults 200000 and examples/)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "platform/fs/FileSystem.h"
#include "translate/AccessModuleSource.h"
#include "translate/LineText.h"
#include "translate/ModuleExport.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"
#include "vb/Diagnostics.h"

namespace stdfs = std::filesystem;
using namespace translate;

namespace {

struct Intermediate {
    std::string fileName;  // "form_X.frm", "MODU_X.txt", "REPT_X.txt"
    CodeKind kind;
    std::string layout;  // the designer part of a form or report file
    std::string code;    // the exported code
};

std::string ReadHost(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

long CountLines(const std::string& s) {
    long n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

// The intermediate texts of the sample: a form's layout stands in as a short designer block.
std::vector<Intermediate> SampleTexts(const stdfs::path& root) {
    namespace obj = platform::access::obj;
    std::vector<Intermediate> out;
    vb::NullSink sink;
    for (const auto& e : stdfs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string folder = e.path().parent_path().filename().string();
        const int kind = folder == "forms" ? 1 : folder == "reports" ? 3 : folder == "modules" ? 2 : 0;
        const std::string ext = e.path().extension().string();
        if (kind == 0 || ext == ".pv" || ext == ".json") continue;
        const std::string name = e.path().stem().string();
        auto app = platform::access::AccessApp::empty();
        const int type = kind == 1 ? obj::Form : kind == 3 ? obj::Report : obj::Module;
        if (!app->addObject(type, name, ReadHost(e.path()), e.path().string(), sink)) continue;
        const platform::access::CodeModule* code = nullptr;
        if (kind == 2) {
            code = app->findModule(name);
        } else if (auto* f = kind == 1 ? app->findForm(name) : app->findReport(name); f && f->hasModule()) {
            if (auto m = f->module()) code = *m;
        }
        if (!code) continue;
        AccessModuleSource module(*code);
        const std::string id = engine::MakeIdentifier(name);
        std::vector<std::string> names{id};
        Intermediate im;
        im.kind = static_cast<CodeKind>(kind);
        if (kind == 1) {
            im.fileName = "form_" + id + ".frm";
            im.layout = "VERSION 5.00\r\nBegin VB.Form " + id + "\r\nCaption = \"" + id + "\"\r\nEnd\r\n";
        } else if (kind == 3) {
            im.fileName = "REPT_" + id + ".txt";
            im.layout = "VERSION 5.00\r\nBegin {78E93846-85FD-11D0-8487-00A0C91110ED} " + id + "\r\nEnd\r\n";
        } else {
            im.fileName = ModuleIntermediateFileName(name);
        }
        im.code = *BuildModuleExport({kind, name, &module}, names);
        out.push_back(std::move(im));
    }
    return out;
}

struct Timing {
    double translate = 0;
    double plain = 0;
    long lines = 0;
};

Timing Run(const std::vector<Intermediate>& sample, long targetLines, const stdfs::path& dir) {
    stdfs::remove_all(dir);
    platform::fs::FileSystem files;
    if (!files.addMount({"C:\\Bench\\", dir})) std::exit(1);
    // Write the intermediate files: each module's code repeated until all hold targetLines lines.
    long layoutLines = 0, codeLines = 0;
    for (const Intermediate& im : sample) {
        layoutLines += CountLines(im.layout);
        codeLines += CountLines(im.code);
    }
    const long copies = std::max(1L, (targetLines - layoutLines + codeLines - 1) / std::max(1L, codeLines));
    std::vector<std::pair<std::string, const Intermediate*>> inputs;
    long lines = 0;
    for (const Intermediate& im : sample) {
        std::string text = im.layout;
        text.reserve(im.layout.size() + im.code.size() * static_cast<std::size_t>(copies));
        for (long c = 0; c < copies; ++c) text += im.code;
        lines += CountLines(text);
        const std::string path = "C:\\Bench\\" + im.fileName;
        (void)files.writeAll(path, text);
        inputs.emplace_back(path, &im);
    }
    (void)files.flushAll();
    Timing t;
    t.lines = lines;
    const RulePipeline pipeline = MakeStandardPipeline();

    auto start = std::chrono::steady_clock::now();
    for (const auto& [path, im] : inputs) {
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        auto text = files.readAll(path);
        const std::string base = BaseNameFromIntermediate(path);
        const std::string out = TranslateText(*text, im->kind, base, pipeline, ctx);
        (void)files.writeAll("C:\\Bench\\" + base + std::string(OutputExtension(im->kind)), out);
    }
    (void)files.flushAll();
    t.translate = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    start = std::chrono::steady_clock::now();
    for (const auto& [path, im] : inputs) {
        auto text = files.readAll(path);
        (void)files.writeAll(path + ".copy", *text);
    }
    (void)files.flushAll();
    t.plain = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    stdfs::remove_all(dir);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const long target = argc > 1 ? std::atol(argv[1]) : 200000;
    const stdfs::path sample =
        argc > 2 ? stdfs::path(argv[2]) : stdfs::path(PV_BENCH_SOURCE_DIR) / "examples";
    const std::vector<Intermediate> texts = SampleTexts(sample);
    if (texts.empty()) {
        std::fprintf(stderr, "no code modules found under %s\n", sample.string().c_str());
        return 1;
    }
    const stdfs::path dir =
        stdfs::temp_directory_path() / ("pv_bench_translate_" + std::to_string(::getpid()));
    // Best of three runs of each size.
    auto best = [&](long lines) {
        Timing b = Run(texts, lines, dir);
        for (int i = 0; i < 2; ++i) {
            const Timing t = Run(texts, lines, dir);
            if (t.translate < b.translate) b.translate = t.translate;
            if (t.plain < b.plain) b.plain = t.plain;
        }
        return b;
    };
    const Timing half = best(target / 2);
    const Timing full = best(target);
    std::printf("modules in the sample: %zu\n", texts.size());
    std::printf("lines translated:      %ld\n", full.lines);
    std::printf("translation:           %.3f s, %.0f lines/s\n", full.translate, full.lines / full.translate);
    std::printf("plain read and write:  %.3f s\n", full.plain);
    std::printf("ratio to plain I/O:    %.1f\n", full.translate / full.plain);
    std::printf("time for %ld lines / time for %ld lines: %.2f (2 is linear)\n", full.lines, half.lines,
                full.translate / half.translate);
    return 0;
}
