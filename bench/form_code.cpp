// The hint replay of one form with N and with 2N controls, each with event properties (buttons
// with a Click macro, a DblClick procedure and the Enter fold; text boxes with a BeforeUpdate
// procedure, an AfterUpdate expression and the Exit guard). Prints the time per control of both;
// the replay is linear in the form when the two stay within about 10% of each other.
//
// Usage: bench_form_code [controls]   (default 2000; the second run has twice as many)
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/HintFile.h"
#include "formcode/FormCode.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "vb/Diagnostics.h"

namespace acc = platform::access;

namespace {

struct Form {
    std::string exportText;
    std::string formFile;
    std::string hints;
};

Form makeForm(int controls) {
    Form f;
    std::string ctl, code, designer;
    for (int i = 0; i < controls; ++i) {
        const std::string n = std::to_string(i);
        if (i % 2 == 0) {
            ctl += "                Begin CommandButton\r\n                    Name =\"cmd" + n +
                   "\"\r\n                    OnClick =\"mcrMenu.Open\"\r\n                    OnDblClick "
                   "=\"[Event "
                   "Procedure]\"\r\n                    OnGotFocus =\"[Event Procedure]\"\r\n                "
                   "    OnEnter "
                   "=\"[Event Procedure]\"\r\n                End\r\n";
            code += "Private Sub cmd" + n +
                    "_DblClick(Cancel As Integer)\r\nBeep\r\nEnd Sub\r\n\r\nPrivate Sub cmd" + n +
                    "_GotFocus()\r\nBeep\r\nEnd Sub\r\n\r\nPrivate Sub cmd" + n +
                    "_Enter()\r\nEnd Sub\r\n\r\n";
            designer += "Begin VB.CommandButton cmd" + n +
                        "\r\nCaption = \"Go\"\r\nLeft = 120\r\nTop = 240\r\nEnd\r\n";
            engine::AddHint(f.hints, engine::HintKeyword::ButtonCode, {"Bench", "cmd" + n, "cmd" + n, ""});
        } else {
            ctl += "                Begin TextBox\r\n                    Name =\"txt" + n +
                   "\"\r\n                    BeforeUpdate =\"[Event Procedure]\"\r\n                    "
                   "AfterUpdate "
                   "=\"=Recalc()\"\r\n                    OnExit =\"[Event Procedure]\"\r\n                "
                   "End\r\n";
            code += "Private Sub txt" + n +
                    "_BeforeUpdate(Cancel As Integer)\r\nEnd Sub\r\n\r\nPrivate Sub txt" + n +
                    "_Exit(Cancel As Integer)\r\nEnd Sub\r\n\r\n";
            designer += "Begin VB.TextBox txt" + n + "\r\nLeft = 120\r\nTop = 240\r\nEnd\r\n";
            engine::AddHint(f.hints, engine::HintKeyword::TextBoxCode, {"Bench", "txt" + n, "txt" + n, ""});
        }
    }
    f.exportText =
        "Version =20\r\nBegin Form\r\n    OnLoad =\"mcrInit\"\r\n    Begin\r\n        Begin Section\r\n"
        "            Begin\r\n" +
        ctl + "            End\r\n        End\r\n    End\r\nEnd\r\n";
    f.formFile = "VERSION 5.00\r\nBegin VB.Form Bench\r\n" + designer +
                 "End\r\nAttribute VB_Name = \"Bench\"\r\n"
                 "'PORTA Form Code for Bench\r\n" +
                 code + "'PORTA End Form Code for Bench\r\n";
    std::string all;
    engine::AddHint(all, engine::HintKeyword::FormCode, {"Bench", ""});
    f.hints = all + f.hints;
    return f;
}

double replay(const std::filesystem::path& dir, int controls) {
    const Form f = makeForm(controls);
    vb::NullSink sink;
    auto app = acc::AccessApp::empty();
    if (!app->addObject(acc::obj::Form, "Bench", f.exportText, "Bench.txt", sink)) std::exit(1);
    (void)app->doCmd().openForm("Bench", acc::view::Design, "", "", -1, acc::window::Hidden);
    platform::fs::FileSystem files;
    if (!files.addMount({"C:\\Bench\\", dir})) std::exit(1);
    if (!files.writeAll("C:\\Bench\\Bench.hnt", engine::HintFileText(f.hints))) std::exit(1);
    engine::ConversionOptions options;
    options.OutputFolder = "C:\\Bench\\";
    engine::FormCodeState state;
    engine::SupportCodeFlags flags;
    formcode::FormCodeEnv env(options, *app, files, sink);
    env.FormFile = "C:\\Bench\\Bench.frm";
    const auto start = std::chrono::steady_clock::now();
    formcode::FormCodeResult replayed =
        formcode::ProcessFormHints(env, platform::fs::MemFile(f.formFile), std::move(state), flags, "Bench");
    if (!files.writeAll(env.FormFile, replayed.text.bytes())) std::exit(1);
    if (!files.flushAll()) std::exit(1);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 2000;
    const auto dir =
        std::filesystem::temp_directory_path() / ("pv-bench-formcode-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The best of five runs of each size: other work on the machine only ever adds time.
    auto best = [&](int controls) {
        double t = replay(dir, controls);
        for (int i = 0; i < 4; ++i) t = std::min(t, replay(dir, controls));
        return t;
    };
    const double small = best(n);
    const double large = best(2 * n);
    std::filesystem::remove_all(dir);
    std::printf("replay of %d controls: %.3f ms, %.2f us per control\n", n, small * 1e3, small * 1e6 / n);
    std::printf("replay of %d controls: %.3f ms, %.2f us per control\n", 2 * n, large * 1e3,
                large * 1e6 / (2 * n));
    std::printf("time per control, %d against %d controls: %.2f (linear: about 1)\n", 2 * n, n,
                (large / (2 * n)) / (small / n));
    return 0;
}
