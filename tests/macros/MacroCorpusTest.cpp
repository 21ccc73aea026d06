// The macros of the corpus applications: every macro converts, every event property that names a
// macro calls a procedure the module holds, and the module passes the VB6 syntax check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Corpus.h"
#include "macros/MacroModule.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "run/CompanionTestSupport.h"
#include "run/Converters.h"
#include "vb/Text.h"

namespace macros {
namespace {

namespace stdfs = std::filesystem;

// One row per corpus. The name also becomes the suffix of the test's name and picks the corpus
// that must have many calls; macros is the exact number of macros, so a macro added to a corpus
// needs its row changed too.
struct CorpusCase {
    const char* name;
    const char* folder;
    const char* codePage;
    std::size_t macros;
};

// Takes the session and temporary folder from the companion fixture and the corpus row from the
// test parameter.
class MacroCorpusTest : public pvtest::CompanionFixture, public ::testing::WithParamInterface<CorpusCase> {};

// The event properties of an object whose value names a macro.
std::vector<std::string> macroReferences(const platform::access::AccessObject& o) {
    std::vector<std::string> refs;
    for (const std::string& p : o.propertyNames()) {
        // Event properties are told by the start of their name alone, so a property that is no
        // event but starts the same way passes here and is left to the checks on its value.
        if (!vb::startsWith(p, "On") && !vb::startsWith(p, "Before") && !vb::startsWith(p, "After")) continue;
        auto v = o.prop(p);
        if (!v || !v->isString()) continue;
        const std::string text = v->str();
        // An expression such as =DoIt() and a marker such as [Event Procedure] name no macro; what
        // remains is a macro name, alone or with a member after a dot.
        if (text.empty() || text.front() == '=' || text.front() == '[') continue;
        refs.push_back(text);
    }
    return refs;
}

TEST_P(MacroCorpusTest, MacrosConvertAndEveryCallFindsItsProcedure) {
    const CorpusCase& c = GetParam();
    const stdfs::path source = stdfs::path(PV_CORPUS_DIR) / c.folder;
    PV_NEED_CORPUS(source);
    // The code page set here outlives the test body, so a local guard puts WINDOWS-1252 back even
    // where an ASSERT returns early. Otherwise the Windows-1251 corpus would change the tests
    // after it.
    struct CodePage {
        explicit CodePage(const char* name) { vb::setCodePageByName(name); }
        ~CodePage() { vb::setCodePageByName("WINDOWS-1252"); }
    } codePage(c.codePage);
    platform::access::OpenOptions oo;
    oo.source = source.string();
    oo.codePage = c.codePage;
    auto app = platform::access::AccessApp::open(oo, sink_);
    ASSERT_TRUE(app.ok());
    session_.AccessApp = std::shared_ptr<platform::access::AccessApp>(std::move(*app));
    ASSERT_EQ(session_.AccessApp->currentProject().allMacros.size(), c.macros);

    platform::fs::FileSystem files;
    ASSERT_TRUE(files.addMount({"C:\\Out\\", folder_ / "out"}).ok());
    session_.fs = &files;
    session_.options.OutputFolder = "C:\\Out\\";
    session_.options.OptionCount = 11;
    auto db = platform::dao::DefaultDBEngine().OpenDatabase(run::WorkDbPath(session_.AddinFolder));
    ASSERT_TRUE(db.ok());
    session_.CompanionDb = *db;

    MacroProcedureMap map;
    // The steps build on each other: the conversion fills the map and writes Macro.txt, the rename
    // gives the translator its input file, and the translation leaves MacroCode.bas.
    ConvertMacros(run::MacroEnvOf(session_), "C:\\Out\\", map);
    ASSERT_TRUE(files.rename("C:\\Out\\Macro.txt", "C:\\Out\\Modu_MacroCode.txt").ok());
    run::TranslateOnSession(session_, session_.code, "C:\\Out\\Modu_MacroCode.txt", engine::CodeKind::Module);
    const std::string module = files.readAll("C:\\Out\\MacroCode.bas").value_or("");
    // The line breaks and the " ()" make the whole header line match, so a procedure mcrA is not
    // taken as found because mcrA_B exists.
    auto defined = [&module](const std::string& procedure) {
        return module.find("\r\nFunction " + procedure + " ()\r\n") != std::string::npos;
    };

    for (const std::string& m : session_.AccessApp->currentProject().allMacros) {
        std::string ref = m;
        (void)ConvertMacroCalls(map, ref);
        // ConvertMacroCalls also makes up a name for a macro the map does not hold, so the map is
        // asked for the original name as well.
        EXPECT_TRUE(map.find(m) != nullptr && defined(ref)) << m << " -> " << ref;
    }
    int calls = 0;
    auto check = [&](const platform::access::AccessObject& o, const std::string& where) {
        // A copy on purpose: ConvertMacroCalls replaces the reference with the procedure name in
        // place.
        for (std::string ref : macroReferences(o)) {
            const std::string named = ref;
            (void)ConvertMacroCalls(map, ref);
            EXPECT_TRUE(map.find(named) != nullptr && defined(ref))
                << where << ": " << named << " -> " << ref;
            ++calls;
        }
    };
    const auto& project = session_.AccessApp->currentProject();
    // Forms and reports share one loop; the address of the list tells which lookup to use.
    for (const auto* list : {&project.allForms, &project.allReports})
        for (const std::string& name : *list) {
            platform::access::Form* f = list == &project.allForms ? session_.AccessApp->findForm(name)
                                                                  : session_.AccessApp->findReport(name);
            if (!f) continue;
            check(*f, name);
            for (const platform::access::Control* ctl : f->controls()) check(*ctl, name + "." + ctl->name());
        }
    // Without a lower bound the test would also pass if no event property were recognised and
    // nothing were checked.
    if (std::string(c.name) == "sportsadmin") {
        EXPECT_GT(calls, 50);
    }

    // The independent VB6 grammar, when it is at hand.
    const stdfs::path checker = stdfs::path(PV_CORPUS_DIR).parent_path() / "tools" / "vb6check";
    if (stdfs::exists(checker)) {
        // The checker is another process and reads the file from disk, so the module has to be
        // written out first.
        ASSERT_TRUE(files.flushAll().ok());
        const std::string command =
            checker.string() + " '" + (folder_ / "out" / "MacroCode.bas").string() + "' > /dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(Corpus, MacroCorpusTest,
                         ::testing::Values(CorpusCase{"sportsadmin", "sportsadmin/Source", "WINDOWS-1252",
                                                      24},
                                           CorpusCase{"strings", "strings", "WINDOWS-1251", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace macros
