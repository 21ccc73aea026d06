// The macro module end to end: macros read through the real export reader, converted with the
// shipped mapping tables, translated into MacroCode.bas and compared with golden files; the
// procedure names and the map that calls from event properties answer from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "macros/MacroActions.h"
#include "macros/MacroModule.h"
#include "platform/access/AccessApp.h"
#include "platform/access/ControlKinds.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/lineedit/LineEdit.h"
#include "run/CompanionTestSupport.h"
#include "run/Converters.h"
#include "translate/GoldenSupport.h"

namespace macros {
namespace {

namespace stdfs = std::filesystem;
using platform::access::obj::Macro;
using platform::access::obj::Module;

std::string fixture(const std::string& name) {
    return translate::testing::ReadFileBytes(stdfs::path(PV_TEST_DIR) / "fixtures" / name);
}

// The common path of these tests: add macros to an empty application, call convert(), then look at
// the returned module, at map_ and at the messages in sink_.
class MacroModuleTest : public pvtest::CompanionFixture {
protected:
    void SetUp() override {
        CompanionFixture::SetUp();
        ASSERT_TRUE(files_.addMount({"C:\\Out\\", folder_ / "out"}).ok());
        session_.fs = &files_;
        session_.options.OutputFolder = "C:\\Out\\";
        session_.options.OptionCount = 11;
        // An empty application, so the procedure names depend only on the objects a test adds.
        session_.AccessApp = platform::access::AccessApp::empty();
        // The mapping tables that turn actions into code are read from this database; a test that
        // drops the connection gets comments instead of code.
        auto db = platform::dao::DefaultDBEngine().OpenDatabase(run::WorkDbPath(session_.AddinFolder));
        ASSERT_TRUE(db.ok());
        session_.CompanionDb = *db;
    }
    // An ASSERT in a helper leaves only the helper: a failed add is reported, but the calling test
    // goes on.
    void addMacro(const std::string& name, const std::string& text) {
        ASSERT_TRUE(session_.AccessApp->addObject(Macro, name, text, name + ".bas", sink_).ok()) << name;
    }
    void addModule(const std::string& name, const std::string& text) {
        ASSERT_TRUE(session_.AccessApp->addObject(Module, name, text, name + ".bas", sink_).ok()) << name;
    }
    // The module as the run writes it: converted, translated, indented.
    std::string convert() {
        // The environment is taken from the session anew at each call, so a test can change the
        // session between two conversions and the next one sees it.
        ConvertMacros(run::MacroEnvOf(session_), "C:\\Out\\", map_);
        // A test may convert more than once; the input left by the earlier conversion is removed
        // so that the rename has a free target.
        if (files_.exists("C:\\Out\\Modu_MacroCode.txt")) (void)files_.kill("C:\\Out\\Modu_MacroCode.txt");
        EXPECT_TRUE(files_.rename("C:\\Out\\Macro.txt", "C:\\Out\\Modu_MacroCode.txt").ok());
        run::TranslateOnSession(session_, session_.code, "C:\\Out\\Modu_MacroCode.txt",
                                engine::CodeKind::Module);
        (void)platform::lineedit::SilentIndent(files_, "C:\\Out\\MacroCode.bas");
        return files_.readAll("C:\\Out\\MacroCode.bas").value_or("");
    }
    // Works on the database file by its path, not through the session's connection. Rows meant for
    // a conversion have to be in place before convert() is called.
    void sql(const std::string& statement) {
        pvtest::SqlExec(run::WorkDbPath(session_.AddinFolder), statement);
    }
    // Joins every message of the sink, whatever its severity, as "file: message" lines, so a test
    // can search for a part of one.
    std::string warnings() const {
        std::string all;
        for (const auto& d : sink_.items()) all += d.file + ": " + d.message + "\n";
        return all;
    }

    platform::fs::FileSystem files_;
    MacroProcedureMap map_;
};

class MacroGoldenTest : public MacroModuleTest, public ::testing::WithParamInterface<const char*> {};

// The parameter names both the fixture that is read and the golden file, and it is the macro's
// name too, so it also shows up in the generated procedure names.
TEST_P(MacroGoldenTest, Module) {
    const std::string name = GetParam();
    addMacro(name, fixture(name + ".bas"));
    translate::testing::ExpectGolden(stdfs::path(PV_TEST_DIR) / "golden" / (name + ".MacroCode.bas"),
                                     convert());
    EXPECT_FALSE(files_.exists("C:\\Out\\macro.tmp"));
}

// A plain macro; a group with conditions, "..." rows and an empty row; AutoExec; AutoKeys;
// DoMenuItem, RunCommand and actions without code; a long wrapped argument and escapes; a
// condition with a quoted path.
INSTANTIATE_TEST_SUITE_P(Macros, MacroGoldenTest,
                         ::testing::Values("mcrOrders", "mcrNav", "AutoExec", "AutoKeys", "mcrMenu",
                                           "mcrLong", "mcrExport"));

TEST_F(MacroModuleTest, MapAnswersCallsFromEventProperties) {
    addMacro("mcrNav", fixture("mcrNav.bas"));
    addMacro("mcrOrders", fixture("mcrOrders.bas"));
    const std::string module = convert();
    struct Call {
        const char* ref;
        const char* procedure;
        bool formContext;
    };
    // The lookup ignores case but answers with the macro's own spelling: "MCRNAV.close" gives
    // mcrNav_Close. The flag tells whether the procedure uses the form context.
    for (const Call& c :
         {Call{"mcrNav.Open", "mcrNav_Open", true}, Call{"MCRNAV.close", "mcrNav_Close", true},
          Call{"mcrNav", "mcrNav", false}, Call{"mcrOrders", "mcrOrders", true}}) {
        std::string ref = c.ref;
        EXPECT_EQ(ConvertMacroCalls(map_, ref), c.formContext) << c.ref;
        EXPECT_EQ(ref, c.procedure) << c.ref;
        EXPECT_NE(module.find("Function " + ref + " ()"), std::string::npos) << ref;
    }
    // A macro the run does not know gets the name the rules give it.
    std::string missing = "Some Group.Do It";
    // The blanks and the dot each become an underscore, and the answer for the form context is
    // false.
    EXPECT_FALSE(ConvertMacroCalls(map_, missing));
    EXPECT_EQ(missing, "Some_Group_Do_It");

    // Without the module, the same map.
    MacroProcedureMap only;
    ASSERT_TRUE(files_.kill("C:\\Out\\MacroCode.bas").ok());
    // The last argument turns the writing off. convert() has renamed its own Macro.txt away, so a
    // file found below would come from this call.
    ConvertMacros(run::MacroEnvOf(session_), "C:\\Out\\", only, false);
    EXPECT_FALSE(files_.exists("C:\\Out\\macro.txt"));
    EXPECT_FALSE(files_.exists("C:\\Out\\cco1.tmp"));
    for (const char* ref : {"mcrNav.Open", "mcrNav.Close", "mcrNav", "mcrOrders"}) {
        // Stops here if the entry is missing, since the next lines read through the pointer.
        ASSERT_NE(only.find(ref), nullptr) << ref;
        EXPECT_EQ(only.find(ref)->name, map_.find(ref)->name) << ref;
        EXPECT_EQ(only.find(ref)->usesFormContext, map_.find(ref)->usesFormContext) << ref;
    }
}

TEST_F(MacroModuleTest, ProcedureNamesAreUniqueIdentifiersPerRun) {
    const std::string beep = "Version =0\r\nBegin\r\n    Action =\"Beep\"\r\nEnd\r\n";
    // Builds a macro group with one Beep per name. Repeated names are kept as separate blocks,
    // which is what the numbering below needs.
    auto group = [](std::vector<std::string> names) {
        std::string t = "Version =0\r\n";
        for (const auto& n : names)
            t += "Begin\r\n    MacroName =\"" + n + "\"\r\n    Action =\"Beep\"\r\nEnd\r\n";
        return t;
    };
    // Visual Basic names ignore case, so all three want the same name: they become mcrA_B, mcrA_b1
    // and mcrA_B2, and the separate macro mcrA_B then gets mcrA_B3.
    addMacro("mcrA", group({"B", "b", "B"}));
    addMacro("mcrA_B", beep);
    addMacro("Close", beep);
    addMacro("2nd Macro", beep);
    // Both parts are cut to 14 characters: "A_Very_Long_Ma", an underscore and "And_A_Long_Mac"
    // make 29.
    addMacro("A Very Long Macro Group Name", group({"And A Long Macro Name Too"}));
    addMacro("CloseAll", beep);
    // A public procedure takes its name away from the macros, so the macro becomes CloseAll1,
    // although the module is added after it. A private one is seen only in its own module, so mcrQ
    // keeps its name.
    addModule("modMain", "Public Function CloseAll()\r\nEnd Function\r\nPrivate Sub mcrQ()\r\nEnd Sub\r\n");
    addMacro("mcrQ", beep);
    convert();
    struct Name {
        const char* ref;
        const char* procedure;
    };
    // A name that starts with a digit or is a Visual Basic word gets the prefix Proc_. "mcrA.B"
    // answers with the first of the three procedures that share the name.
    for (const Name& n :
         {Name{"2nd Macro", "Proc_2nd_Macro"},
          Name{"A Very Long Macro Group Name.And A Long Macro Name Too", "A_Very_Long_Ma_And_A_Long_Mac"},
          Name{"Close", "Proc_Close"}, Name{"CloseAll", "CloseAll1"}, Name{"mcrA.B", "mcrA_B"},
          Name{"mcrA_B", "mcrA_B3"}, Name{"mcrQ", "mcrQ"}})
        EXPECT_EQ(map_.find(n.ref) ? map_.find(n.ref)->name : "", n.procedure) << n.ref;
    const std::string module = *files_.readAll("C:\\Out\\MacroCode.bas");
    // mcrA's second "B" (the same name in another case) and third are procedures of their own.
    for (const char* p : {"mcrA_B ()", "mcrA_b1 ()", "mcrA_B2 ()", "mcrA_B3 ()"})
        EXPECT_NE(module.find(std::string("Function ") + p), std::string::npos) << p;
}

TEST_F(MacroModuleTest, ActionNamesAreBoundAndUnmappedRowsStayAsComments) {
    // The doubled quote stores the action as Say'Hi. An apostrophe would end the literal in a
    // query pasted together from text, so the row is found only if the name is passed as a value.
    sql("INSERT INTO mtm_tblActions VALUES ('Say''Hi', 900, 1, 'MsgBox |1')");
    // The 4 is the argument type for text, which is why it's comes out as a quoted string in place
    // of |1.
    sql("INSERT INTO mtm_tblActionArgs VALUES (900, 0, 0, 4, 0)");
    // The second action has an apostrophe too but no row: it has to come out as a comment with its
    // argument and a warning, not as a failed query.
    addMacro("mcrQuote",
             "Version =0\r\nBegin\r\n    Action =\"Say'Hi\"\r\n    Argument =\"it's\"\r\nEnd\r\n"
             "Begin\r\n    Action =\"Don't\"\r\n    Argument =\"x\"\r\nEnd\r\n");
    const std::string module = convert();
    EXPECT_NE(module.find("MsgBox \"it's\""), std::string::npos) << module;
    EXPECT_NE(module.find("'PORTA Don't \"x\""), std::string::npos) << module;
    EXPECT_NE(warnings().find("macro action Don't is not in the mapping table"), std::string::npos)
        << warnings();
}

TEST_F(MacroModuleTest, MissingTablesWriteEveryActionAsAComment) {
    // Without the tables the conversion still runs to its end. No lookup is possible, so the
    // comment shows the argument "0" as the export has it.
    session_.CompanionDb.reset();
    addMacro("mcrOrders", fixture("mcrOrders.bas"));
    const std::string module = convert();
    EXPECT_NE(module.find("'PORTA OpenForm \"Orders\", \"0\""), std::string::npos) << module;
    EXPECT_NE(warnings().find("mapping tables of the work database cannot be opened"), std::string::npos);
}

TEST_F(MacroModuleTest, StartupFormIsAppendedEachRun) {
    addMacro("mcrOrders", fixture("mcrOrders.bas"));
    convert();
    EXPECT_FALSE(files_.exists("C:\\Out\\_Startup.txt"));
    // The first conversion ran without the flag and wrote no file. Each of the next two adds one
    // line, hence frmMain twice.
    session_.run.StartupFormChanged = true;
    session_.run.SavedStartupForm = "frmMain";
    convert();
    convert();
    EXPECT_EQ(files_.readAll("C:\\Out\\_Startup.txt").value_or(""), "frmMain\r\nfrmMain\r\n");
}

TEST(MacroActionsText, TemplatesAndNumbers) {
    std::vector<std::string> args;
    for (int i = 1; i <= 10; ++i) args.push_back("a" + std::to_string(i));
    EXPECT_EQ(FillTemplate("X |1, |2, |10", args, 10), "X a1, a2, a10");
    // The last parameter limits the arguments that count: with 9, |10 stays as text although the
    // list holds ten entries.
    EXPECT_EQ(FillTemplate("X |1, |10, |11", args, 9), "X a1, |10, |11");  // never "a1" followed by "0"
    EXPECT_EQ(FillTemplate("|", args, 1), "|");
    EXPECT_EQ(WithoutTrailingEmptyArguments("DoCmd.Close , \"\", "), "DoCmd.Close");
    EXPECT_EQ(WithoutTrailingEmptyArguments("DoCmd.Requery \"\""), "DoCmd.Requery");
    // An empty argument before a filled one has to stay, because arguments are told apart by
    // position.
    EXPECT_EQ(WithoutTrailingEmptyArguments("DoCmd.X , \"\", acNewRec"), "DoCmd.X , \"\", acNewRec");
    // The quotes at the end belong to the literal a" and are not an empty argument.
    EXPECT_EQ(WithoutTrailingEmptyArguments("DoCmd.X \"a\"\"\""), "DoCmd.X \"a\"\"\"");
    EXPECT_EQ(RunCommandNumber("97"), 97);
    // Halves go to the even number, as in Visual Basic: 2.5 gives 2 and 3.5 gives 4. Leading
    // blanks and text after the number are ignored, and text without a number gives 0.
    EXPECT_EQ(RunCommandNumber(" 2.5"), 2);
    EXPECT_EQ(RunCommandNumber("3.5x"), 4);
    EXPECT_EQ(RunCommandNumber("acCmdFind"), 0);
    // A sign without digits is no number, which is told apart from zero by the empty result.
    EXPECT_FALSE(LeadingNumber("-").has_value());
    EXPECT_EQ(*LeadingNumber("-1"), -1.0);
}

}  // namespace
}  // namespace macros
