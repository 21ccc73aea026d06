// A replay in a test: Access forms read from a few export lines, a form file whose code block
// holds the form's own Access code, a hint file of typed records, and the replay's results.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "GoldenFile.h"
#include "engine/HintFile.h"
#include "engine/TextHelpers.h"
#include "formcode/FormCode.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "vb/Diagnostics.h"

namespace formcode::test {

namespace stdfs = std::filesystem;
using engine::HintKeyword;

// An export text of a form: its own property lines and, in the detail section, the controls
// ("Begin CommandButton" blocks with their property lines, indented by the helper).
inline std::string exportForm(const std::vector<std::string>& formProps,
                              const std::vector<std::vector<std::string>>& controls) {
    std::string t = "Version =20\r\nVersionRequired =20\r\nBegin Form\r\n";
    for (const auto& p : formProps) t += "    " + p + "\r\n";
    t += "    Begin\r\n        Begin Section\r\n            Name =\"Detail\"\r\n            Begin\r\n";
    for (const auto& c : controls) {
        t += "                Begin " + c.at(0) + "\r\n";
        for (std::size_t i = 1; i < c.size(); ++i) t += "                    " + c[i] + "\r\n";
        t += "                End\r\n";
    }
    t += "            End\r\n        End\r\n    End\r\nEnd\r\n";
    return t;
}

inline std::string readBytes(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void expectGolden(const stdfs::path& golden, const std::string& actual) {
    pv::test::ExpectGolden(golden, actual);
}

class ReplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            stdfs::temp_directory_path() / ("pv-formcode-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        stdfs::remove_all(root_);
        stdfs::create_directories(root_);
        ASSERT_TRUE(files_.addMount({"C:\\Out\\", root_}));
        app_ = platform::access::AccessApp::empty();
        options_.OutputFolder = "C:\\Out\\";
        options_.OptionCount = 11;
    }
    void TearDown() override { stdfs::remove_all(root_); }

    void addForm(const std::string& name, const std::string& text) {
        ASSERT_TRUE(app_->addObject(platform::access::obj::Form, name, text, name + ".txt", sink_));
    }
    // The form being converted, open in design view as the run leaves it.
    void openForm(const std::string& name) {
        ASSERT_TRUE(app_->doCmd().openForm(name, platform::access::view::Design, "", "", -1,
                                           platform::access::window::Hidden));
    }
    // The form file: a designer part, then the form's own code in its block.
    void writeFormFile(const std::string& id, const std::string& formName,
                       const std::vector<std::string>& code) {
        std::string t =
            "VERSION 5.00\r\nBegin VB.Form " + id + "\r\nEnd\r\nAttribute VB_Name = \"" + id + "\"\r\n";
        t += "'PORTA Form Code for " + formName + "\r\n";
        for (const auto& l : code) t += l + "\r\n";
        t += "'PORTA End Form Code for " + formName + "\r\n";
        ASSERT_TRUE(files_.writeAll("C:\\Out\\" + id + ".frm", t));
        formPath_ = "C:\\Out\\" + id + ".frm";
    }
    // Appends another form's block (an inlined subform's code).
    void appendBlock(const std::string& formName, const std::vector<std::string>& code) {
        std::string t = "'PORTA Form Code for " + formName + "\r\n";
        for (const auto& l : code) t += l + "\r\n";
        t += "'PORTA End Form Code for " + formName + "\r\n";
        ASSERT_TRUE(files_.append(formPath_, t));
    }
    void hint(HintKeyword k, std::initializer_list<vb::Variant> args) { engine::AddHint(hints_, k, args); }
    void writeHints(const std::string& id) {
        ASSERT_TRUE(files_.writeAll("C:\\Out\\" + id + ".hnt", engine::HintFileText(hints_)));
    }

    FormCodeEnv env() {
        FormCodeEnv e(options_, *app_, files_, sink_);
        e.DbBaseName = "Shop";
        e.FormFile = formPath_;
        e.services.AddReportOutput = [this](const ReportOutputRow& r) { rows_.push_back(r); };
        e.services.ConvertMacroCalls = [](const std::string& ref) {
            // Macros of the group "mcrCtx" work on the form through CodeContextObject.
            MacroCall c = StandInMacroCall(ref);
            c.UsesCodeContext = ref.rfind("mcrCtx", 0) == 0;
            return c;
        };
        return e;
    }
    // The replay on the fixture's state and flags, which take what it hands back.
    // The form file's text goes to the replay and what it hands back into the file.
    void replayInto(FormCodeEnv& e, const std::string& formName) {
        auto before = files_.readAll(formPath_);
        FormCodeResult r = ProcessFormHints(e, platform::fs::MemFile(before ? *before : std::string()),
                                            state_, flags_, formName);
        state_ = std::move(r.code);
        flags_ = r.supportFlags;
        if (before) ASSERT_TRUE(files_.writeAll(formPath_, r.text.bytes()));
    }
    void replay(const std::string& formName) {
        writeHints(engine::MakeIdentifier(formName));
        FormCodeEnv e = env();
        replayInto(e, formName);
    }
    std::string formFile() {
        auto t = files_.readAll(formPath_);
        return t ? *t : std::string("<no form file>");
    }
    // The form file, the log rows, the diagnostics and the state the replay left, for a golden.
    std::string dump() {
        std::ostringstream s;
        s << formFile();
        s << "---- tblReportOutput\n";
        for (const auto& r : rows_)
            s << r.ModuleName << " | " << r.ReasonID << " | " << r.CodeLine << " | " << r.LineNumber << "\n";
        s << "---- diagnostics\n";
        for (const auto& d : sink_.items()) s << vb::formatDiagnostic(d) << "\n";
        s << "---- state\nHelperWritten:";
        for (int i = 1; i <= 5; ++i) s << " " << state_.HelperWritten[static_cast<std::size_t>(i)];
        s << "\nSupportCodeFlags:";
        for (int i = 0; i < engine::kSupportFlagCount; ++i)
            if (flags_[i]) s << " " << i;
        s << "\n";
        return s.str();
    }
    void expectGoldenDump(const std::string& name) {
        expectGolden(stdfs::path(PV_TEST_DIR) / "golden" / (name + ".txt"), dump());
    }

    stdfs::path root_;
    platform::fs::FileSystem files_;
    std::unique_ptr<platform::access::AccessApp> app_;
    vb::CollectingSink sink_;
    engine::ConversionOptions options_;
    engine::FormCodeState state_;
    std::string formPath_;  // the form file the replay edits
    engine::SupportCodeFlags flags_;
    std::string hints_;
    std::vector<ReportOutputRow> rows_;
};

}  // namespace formcode::test
