// Every code module of the corpus applications and of the sample application goes through the
// export and the translator. The translated files are written under the build folder; with
// PORTAVEX_VB6CHECK=1 the test also runs the VB6 syntax check over them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "Corpus.h"
#include "GoldenSupport.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "translate/AccessModuleSource.h"
#include "translate/BlockStatements.h"
#include "translate/LineText.h"
#include "translate/ModuleExport.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace translate {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// The code module of an exported object, or null when it has none.
const platform::access::CodeModule* ReadModule(platform::access::AccessApp& app, const fs::path& file,
                                               int kind, const std::string& name) {
    namespace obj = platform::access::obj;
    // Messages from loading are dropped; a file that cannot be loaded shows only as a null result,
    // which the caller skips.
    vb::NullSink sink;
    const int type = kind == 1 ? obj::Form : kind == 3 ? obj::Report : obj::Module;
    if (!app.addObject(type, name, ReadFileBytes(file), file.string(), sink)) return nullptr;
    // A standard module is looked up by its own name, while the code of a form or report hangs on
    // the object and may be absent. The returned pointer leads into app, so the caller must keep
    // app alive while it reads the code.
    if (kind == 2) return app.findModule(name);
    auto* object = kind == 1 ? app.findForm(name) : app.findReport(name);
    if (!object || !object->hasModule()) return nullptr;
    auto m = object->module();
    return m ? *m : nullptr;
}

// What every translated file must be: lines VB6 reads, no stand-in statements, and blocks that
// balance in the code that is not commented out.
void CheckWritten(const std::string& file, const std::string& result) {
    // The lines are views into result and are valid only as long as it is. A last line without a
    // line end is kept, and a line end at the very end adds no empty line.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < result.size();) {
        std::size_t end = result.find("\r\n", start);
        if (end == std::string::npos) end = result.size();
        lines.push_back(std::string_view(result).substr(start, end - start));
        start = end + 2;
    }
    int depth = 0;
    for (std::size_t i = 0; i < lines.size();) {
        // VB6 accepts at most 1023 characters on one line.
        EXPECT_LE(lines[i].size(), 1023u) << file << ": " << lines[i].substr(0, 80);
        std::size_t used = 0;
        // JoinContinued reports in used how many lines the statement took, and the loop moves on
        // by that number, so a continued statement is classified once and as a whole.
        const std::string statement = engine::vba::JoinContinued(lines, i, used);
        i += used;
        const std::string_view t = vb::TrimSpace(statement);
        for (std::string_view standIn : {"If False Then", "Do While False", "With Nothing", "Select Case 0"})
            EXPECT_FALSE(vb::equalsNoCase(t, standIn)) << file << ": " << t;
        // Must come before the block count: an If that was commented out opens nothing, and its
        // commented End If closes nothing.
        if (t.empty() || t[0] == '\'') continue;
        const BlockStatement b = ClassifyBlockStatement(t);
        if (b.role == BlockRole::Opens) ++depth;
        // One statement can end several blocks, as Next j, i ends two loops in VB, so the count is
        // subtracted instead of 1.
        if (b.role == BlockRole::Closes) depth -= b.closes;
        // Below zero means a closing statement is left whose opening one is gone, for instance an
        // End If whose If was commented out.
        EXPECT_GE(depth, 0) << file << ": " << t;
        if (text::StartsWithNoCase(t, "End Sub") || text::StartsWithNoCase(t, "End Function") ||
            text::StartsWithNoCase(t, "End Property")) {
            EXPECT_EQ(depth, 0) << file << ": blocks left open before " << t;
            // Starts the next procedure at zero, so that one unbalanced procedure is not reported
            // again in all that follow.
            depth = 0;
        }
    }
}

// The kind numbers are those of CodeKind, to which the test casts them: 1 for a form, 2 for a
// module, 3 for a report.
struct Found {
    fs::path file;
    int kind;
};

// Takes the kind from the name of the folder directly above the file, never from the content.
// Files in other folders are passed over, and a missing root gives an empty list.
std::vector<Found> CollectCode(const fs::path& root) {
    std::vector<Found> found;
    if (!fs::is_directory(root)) return found;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string folder = e.path().parent_path().filename().string();
        const std::string lower = vb::LCase(folder);
        const std::string ext = e.path().extension().string();
        if (ext == ".pv" || ext == ".json" || ext == ".txt" || ext == ".csv") continue;
        if (lower == "modules" || lower == "module")
            found.push_back({e.path(), 2});
        else if (lower == "forms" || lower == "form")
            found.push_back({e.path(), 1});
        else if (lower == "reports" || lower == "report")
            found.push_back({e.path(), 3});
    }
    return found;
}

TEST(CorpusTranslation, EveryModuleTranslates) {
    const std::vector<std::pair<std::string, fs::path>> roots = {
        {"sportsadmin", fs::path(PV_CORPUS_DIR) / "sportsadmin" / "Source"},
        {"strings", fs::path(PV_CORPUS_DIR) / "strings"},
        {"examples", fs::path(PV_SOURCE_DIR) / "examples"}};
    const fs::path out = fs::path(PV_BINARY_DIR) / "translate-corpus";
    // Files left from an earlier run would otherwise be read by the syntax check too.
    fs::remove_all(out);
    const RulePipeline pipeline = MakeStandardPipeline();
    int translated = 0;
    for (const auto& [label, root] : roots) {
        if (label != "examples" && !pv::test::CorpusPresent(root)) continue;
        const std::vector<Found> found = CollectCode(root);
        // As in a run that converts every form of the application.
        std::vector<std::string> formList;
        // The list must be complete before the first file is translated, because code may refer to
        // a form that comes later in the folder.
        for (const Found& f : found)
            if (f.kind == 1) formList.push_back(f.file.stem().string());
        for (const Found& f : found) {
            const std::string accessName = f.file.stem().string();
            // A new application for each file keeps objects of the same name apart; it stays in
            // scope until the file is done, as code points into it.
            auto app = platform::access::AccessApp::empty();
            const platform::access::CodeModule* code = ReadModule(*app, f.file, f.kind, accessName);
            if (!code) continue;
            AccessModuleSource module(*code);
            std::vector<std::string> names;
            std::string text;
            const std::string id = engine::MakeIdentifier(accessName);
            // Only the code is exported here, so the layout is a minimal header written by hand.
            // The code follows it in the same text, as in a real form file.
            if (f.kind == 1) {
                names.push_back(id);
                text = "VERSION 5.00\r\nBegin VB.Form " + id + "\r\nCaption = \"" + id + "\"\r\nEnd\r\n";
            } else if (f.kind == 3) {
                text = "VERSION 5.00\r\nBegin {78E93846-85FD-11D0-8487-00A0C91110ED} " + id + "\r\nEnd\r\n";
            }
            text += *BuildModuleExport({f.kind, accessName, &module}, names);

            RecordingTranslationLog log;
            TranslationContext ctx;
            ctx.log = &log;
            ctx.FormList = formList;
            // A module's file keeps its Access name as far as a file name allows, while a form or
            // report goes by its identifier.
            const std::string base = f.kind == 2 ? engine::SafeFileName(accessName) : id;
            const std::string result =
                TranslateText(text, static_cast<CodeKind>(f.kind), base, pipeline, ctx);
            ASSERT_EQ(log.statsRows().size(), 1u) << f.file;
            EXPECT_GT(log.statsRows()[0].TotalLines, 0) << f.file;
            EXPECT_FALSE(result.empty()) << f.file;
            // No DoCmd call is left in code: each is translated or commented out.
            for (std::size_t at = result.find("DoCmd."); at != std::string::npos;
                 at = result.find("DoCmd.", at + 1)) {
                // On the first line rfind finds nothing and returns npos; adding 1 wraps it to 0,
                // the start of the text.
                const std::size_t start = result.rfind('\n', at) + 1;
                const std::string_view line = std::string_view(result).substr(start, at - start);
                // The view ends just before DoCmd, so a comment must begin ahead of it. In "'PORTA
                // DoCmd.Close" the comment starts at 0, below the length 7, and passes; "If x Then
                // DoCmd.Close ' y" has no comment before the call and fails.
                EXPECT_LT(text::CommentStart(line), line.size())
                    << f.file << ": " << result.substr(start, 120);
            }
            CheckWritten(f.file.string(), result);
            WriteFileBytes(out / label / (base + std::string(OutputExtension(static_cast<CodeKind>(f.kind)))),
                           result);
            ++translated;
        }
    }
    // With nothing translated the test would pass without having checked anything, so it is
    // reported as skipped.
    if (translated == 0) GTEST_SKIP() << "no corpus found";
    const char* check = std::getenv("PORTAVEX_VB6CHECK");
    if (check && std::string(check) == "1") {
        // The sample application and sportsadmin; the strings corpus uses VBA-only syntax (#Const).
        const std::string cmd = std::string(PV_SOURCE_DIR) + "/../shared/tools/vb6check \"" +
                                (out / "examples").string() + "\" \"" + (out / "sportsadmin").string() +
                                "\" > " + (out / "vb6check.log").string() + " 2>&1";
        // The command sends all its output to the log file, which is shown as the failure message
        // when the exit status is not 0.
        EXPECT_EQ(std::system(cmd.c_str()), 0) << ReadFileBytes(out / "vb6check.log");
    }
}

}  // namespace
}  // namespace translate
