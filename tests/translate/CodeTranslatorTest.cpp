// The entry points as the run binds them to its session: module export through the Access layer,
// translation through the file layer with rows in the log database, and the declarations blocks
// of a component.
#include <gtest/gtest.h>

#include "engine/Options.h"
#include "platform/access/AccessApp.h"
#include "platform/access/ControlKinds.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "run/CompanionTestSupport.h"
#include "run/Converters.h"
#include "translate/CodeTranslator.h"

namespace translate {
namespace {

namespace dao = platform::dao;

// Fixture for tests that start from a session with an empty Access application and one mounted
// output folder. A test adds objects with addModule, exports their code with write and turns the
// intermediate file into the final one with translate. All of these work on the same session_, so
// component names, cached files and log rows build up over the calls of one test, and their order
// matters.
class CodeTranslatorTest : public pvtest::CompanionFixture {
protected:
    void SetUp() override {
        CompanionFixture::SetUp();
        ASSERT_TRUE(files_.addMount({"C:\\Out\\", folder_ / "out"}).ok());
        session_.options.OutputFolder = "C:\\Out\\";
        session_.AccessApp = platform::access::AccessApp::empty();
        // The session holds only a pointer, so files_ has to be a member that lives as long as the
        // fixture, not a local of SetUp.
        session_.fs = &files_;
    }
    // An empty outputFile lets the export choose the intermediate file itself, as MODU_ plus the
    // name for a module. A given one names the form file that takes the code. WriteClassModule
    // expects the file before the name, the reverse of this helper.
    void write(const std::string& name, int kind, const std::string& outputFile = "") {
        TranslateEnv env = run::TranslateEnvOf(session_);
        WriteClassModule(env, outputFile, name, static_cast<CodeKind>(kind));
    }
    TranslationResult translate(const std::string& intermediate, int kind) {
        return run::TranslateOnSession(session_, session_.code, intermediate, static_cast<CodeKind>(kind));
    }
    // A failed ASSERT in here leaves only this helper, not the test that called it, so the test
    // goes on and fails again at its own checks.
    void addModule(const std::string& name, const std::string& text) {
        ASSERT_TRUE(
            session_.AccessApp->addObject(platform::access::obj::Module, name, text, name + ".bas", sink_)
                .ok());
        ASSERT_TRUE(session_.AccessApp->doCmd().openModule(name).ok());
    }
    // Reads the count from the log database on disk rather than from the session, so it shows the
    // rows that were really stored.
    long rows(const char* table) {
        auto db = dao::DefaultDBEngine().OpenDatabase(run::LogDbPath(session_.AddinFolder));
        auto rs = (*db)->OpenRecordset(table, dao::dbOpenDynaset, dao::dbReadOnly);
        return (*rs)->RecordCount();
    }

    platform::fs::FileSystem files_;
};

TEST_F(CodeTranslatorTest, ModuleIsExportedTranslatedAndLogged) {
    addModule("My Module", "Option Compare Database\r\nSub A()\r\nMe.AllowEdits = True\r\nEnd Sub\r\n");
    write("My Module", 2);
    EXPECT_EQ(*files_.readAll("C:\\Out\\MODU_My Module.txt"),
              "Attribute VB_Name = \"My_Module\"\r\nOption Compare Database\r\nSub A()\r\nMe.AllowEdits = "
              "True\r\nEnd Sub\r\n");
    EXPECT_EQ(session_.ComponentNames, (std::vector<std::string>{"My_Module"}));

    // The export wrote the extension as .txt and this call asks for .TXT. The file layer must find
    // the file whatever the case of its path.
    const TranslationResult r = translate("C:\\Out\\MODU_My Module.TXT", 2);
    EXPECT_EQ(r.baseName, "My Module");
    EXPECT_EQ(r.outputPath, "C:\\Out\\My Module.bas");
    EXPECT_TRUE(r.written);
    EXPECT_EQ(*files_.readAll("C:\\Out\\My Module.bas"),
              "Attribute VB_Name = \"My_Module\"\r\nOption Compare Text\r\nSub A()\r\n'PORTA Me.AllowEdits = "
              "True\r\nEnd Sub\r\n");
    // One report row for the commented-out Me.AllowEdits line, one statistics row for the module
    // as a whole.
    EXPECT_EQ(rows("tblReportOutput"), 1);
    EXPECT_EQ(rows("tblStats"), 1);
}

// The file cache may hold an intermediate file as bytes or as lines; either way the module reads
// as the text the file's bytes hold, also when a line holds a line end of its own or the file ends
// in an empty line without a line end.
TEST_F(CodeTranslatorTest, IntermediateFileHeldAsLinesTranslatesAsItsText) {
    struct Case {
        std::vector<std::string> lines;
        bool finalLineEnd;
    };
    // The second case gives the same bytes as the first three lines with a final line end: the
    // empty fourth line adds nothing after "End Sub\r\n". With finalLineEnd set, as in the third
    // case, the text ends in "End Sub\r\n\r\n".
    const std::vector<Case> cases = {
        {{"Sub A()", "  x = 1", "End Sub"}, true},
        {{"Sub A()", "x = 1", "End Sub", ""}, false},
        {{"Sub A()", "x = 1", "End Sub", ""}, true},
        {{"Sub A()", "x = 1\r\nMe.AllowEdits = True", "End Sub"}, true},
        {{"Sub A()", "x = 1\r", "End Sub"}, false},
        {{"Sub A()", "x = 1\ny = 2", "End Sub"}, true},
    };
    // Numbers the file names, so that no case meets a file an earlier case left in the cache.
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        std::string text;
        // Builds the text the lines stand for: a line end after each line but the last, and after
        // the last only when finalLineEnd is set.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            text += c.lines[i] + (i + 1 < c.lines.size() || c.finalLineEnd ? "\r\n" : "");
        const std::string asBytes = "C:\\Out\\MODU_Bytes" + std::to_string(n) + ".txt";
        const std::string asLines = "C:\\Out\\MODU_Lines" + std::to_string(n) + ".txt";
        ASSERT_TRUE(files_.writeAll(asBytes, text).ok());
        auto file = files_.file(asLines, true);
        ASSERT_TRUE(file.ok());
        (*file)->editLines() = c.lines;
        (*file)->setEndsWithLineEnd(c.finalLineEnd);
        // Without this the second file could have gone back to bytes, and the comparison below
        // would hold without testing the line form.
        ASSERT_TRUE((*file)->holdsLines());
        const TranslationResult fromBytes = translate(asBytes, 2);
        const TranslationResult fromLines = translate(asLines, 2);
        EXPECT_EQ(*files_.readAll(fromLines.outputPath), *files_.readAll(fromBytes.outputPath)) << n;
    }
}

// Both names clean to A_B, so both modules export to the same MODU_A_B.txt. Each must be
// translated before the next is written, or the second export would replace the first module's
// code. The second one gets the free name A_BA.
TEST_F(CodeTranslatorTest, ModulesWhoseNamesCleanAlikeKeepTheirOwnFiles) {
    addModule("A*B", "Sub One()\r\nEnd Sub\r\n");
    addModule("A?B", "Sub Two()\r\nEnd Sub\r\n");
    std::vector<std::string> finals;
    for (const char* module : {"A*B", "A?B"}) {
        write(module, 2);
        finals.push_back(translate("C:\\Out\\MODU_A_B.TXT", 2).baseName);
    }
    EXPECT_EQ(finals, (std::vector<std::string>{"A_B", "A_BA"}));
    // Each final file must hold its own procedure, which shows that the second module did not
    // overwrite the first.
    EXPECT_NE(files_.readAll("C:\\Out\\A_B.bas")->find("Sub One()"), std::string::npos);
    EXPECT_NE(files_.readAll("C:\\Out\\A_BA.bas")->find("Sub Two()"), std::string::npos);
    EXPECT_EQ(session_.ComponentNames, (std::vector<std::string>{"A_B", "A_BA"}));
}

// A class module, by its class header or by the attributes only a class carries, is a .cls file.
TEST_F(CodeTranslatorTest, ClassModulesAreClassFiles) {
    addModule("clsProgress",
              "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\n"
              "Attribute VB_Name = \"clsProgress\"\r\nPublic Sub Step()\r\nEnd Sub\r\n");
    addModule("clsLog",
              "Attribute VB_Name = \"clsLog\"\r\nAttribute VB_Creatable = False\r\nPublic Sub Add()\r\nEnd "
              "Sub\r\n");
    // Both modules are passed as kind 2, like a standard module, so only their text can decide
    // between .cls and .bas.
    for (const char* module : {"clsProgress", "clsLog"}) {
        write(module, 2);
        const TranslationResult r = translate(std::string("C:\\Out\\MODU_") + module + ".TXT", 2);
        EXPECT_EQ(r.outputPath, std::string("C:\\Out\\") + module + ".cls");
        const auto text = files_.readAll(r.outputPath);
        ASSERT_TRUE(text.ok()) << module;
        // 19 characters are the 17 of "VERSION 1.0 CLASS" and the line end. clsLog came without
        // this header, so for that module the check proves that it was added.
        EXPECT_EQ(text->substr(0, 19), "VERSION 1.0 CLASS\r\n");
        EXPECT_FALSE(files_.exists(std::string("C:\\Out\\") + module + ".bas"));
    }
}

// A form file that takes the code of a subform declaring nothing compiles only without the
// host's Option Explicit; a subform under Option Explicit leaves it in place.
TEST_F(CodeTranslatorTest, OptionExplicitGoesWhenInlinedCodeDeclaresNothing) {
    // Adds a form with an empty layout; everything after the CodeBehindForm line is its module.
    auto addForm = [&](const std::string& name, const std::string& code) {
        const std::string text = "Version =20\r\nBegin Form\r\nEnd\r\nCodeBehindForm\r\n" + code;
        ASSERT_TRUE(
            session_.AccessApp->addObject(platform::access::obj::Form, name, text, name + ".form", sink_)
                .ok());
        ASSERT_TRUE(session_.AccessApp->doCmd().openForm(name, platform::access::view::Design));
    };
    addForm("Host", "Option Compare Database\r\nOption Explicit\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n");
    addForm("Strict", "Option Explicit\r\nPrivate Sub A()\r\nEnd Sub\r\n");
    addForm("Loose", "Option Compare Database\r\nPrivate Sub B()\r\n    Response = 1\r\nEnd Sub\r\n");
    session_.ComponentNames = {"Host"};
    // All three writes name the same file: the host's code comes first, then each subform's code
    // is taken into it.
    write("Host", 1, "C:\\Out\\Host.frm");
    write("Strict", 1, "C:\\Out\\Host.frm");
    // Has to be checked before Loose is written, because that write removes the statement and this
    // case could no longer be seen.
    EXPECT_NE(files_.readAll("C:\\Out\\Host.frm")->find("Option Explicit\r\n"), std::string::npos);
    write("Loose", 1, "C:\\Out\\Host.frm");
    const std::string text = *files_.readAll("C:\\Out\\Host.frm");
    // Searches the whole file, so neither the host's statement nor one brought in by Strict may be
    // left.
    EXPECT_EQ(text.find("Option Explicit"), std::string::npos);
    EXPECT_NE(text.find("Private Sub Form_Load()"), std::string::npos);
    EXPECT_NE(text.find("Response = 1"), std::string::npos);
}

TEST_F(CodeTranslatorTest, MissingInputIsAnErrorWithoutOutputAndUnknownKindNothing) {
    // The step before wrote no intermediate file: an error that names it, and no empty file in
    // place of the form's code.
    const TranslationResult r = translate("C:\\Out\\form_Gone.frm", 1);
    EXPECT_EQ(r.baseName, "Gone");
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(files_.exists("C:\\Out\\Gone.frm"));
    // A module that could not be read is not counted in the statistics.
    EXPECT_EQ(rows("tblStats"), 0);
    const auto items = sink_.items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].severity, vb::Severity::Error);
    EXPECT_NE(items[0].message.find("form_Gone.frm"), std::string::npos);
    EXPECT_EQ(sink_.leftOut(), (std::vector<vb::LeftOut>{{"Gone", "intermediate file missing"}}));
    // Kind 4 gives an empty result with no output path, and no file is created.
    EXPECT_TRUE(translate("C:\\Out\\form_X.frm", 4).outputPath.empty());
    EXPECT_FALSE(files_.exists("C:\\Out\\X.frm"));
    // An export of an unknown kind must not register a component name either.
    write("Nothing", 7);
    EXPECT_TRUE(session_.ComponentNames.empty());
}

TEST_F(CodeTranslatorTest, DeclarationsOfTheAddedComponentMove) {
    // Dim a stands both in the form's own declarations and in the block added for S, and that
    // block follows a procedure, where VB allows no declarations.
    session_.CurrentComponent =
        platform::ide::VBComponent::fromFile("C:\\Out\\F.frm",
                                             "VERSION 5.00\r\nBegin VB.Form F\r\nEnd\r\nAttribute VB_Name = "
                                             "\"F\"\r\nDim a\r\nSub A()\r\nEnd Sub\r\n"
                                             "'PORTA Declarations Code for S\r\nDim a\r\nDim b\r\n'PORTA End "
                                             "Declarations Code for S\r\nSub B()\r\nEnd Sub\r\n");
    ProcessDeclarationsSection(session_.CurrentComponent.get());
    // The block has moved above Sub A() together with its markers. Its Dim a is dropped as a
    // repeat, since declaring a name twice would not compile, and only Dim b remains between the
    // markers.
    EXPECT_EQ(session_.CurrentComponent->codeModule().lines(),
              (std::vector<std::string>{"Dim a", "'PORTA Declarations Code for S", "Dim b",
                                        "'PORTA End Declarations Code for S", "Sub A()", "End Sub", "Sub B()",
                                        "End Sub"}));
}

}  // namespace
}  // namespace translate
