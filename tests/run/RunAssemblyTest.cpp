// The assembly of a run: what it gives the session and the run, and the causes it names when a
// folder, the source or the project cannot be used.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ui/HostUi.h"
#include "run/RunAssembly.h"
#include "run/Session.h"

namespace stdfs = std::filesystem;

namespace {

class RunAssemblyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart, and clearing the folder first removes what an
        // aborted run left behind.
        dir_ = stdfs::temp_directory_path() / ("pv_assembly_" + std::to_string(::getpid()));
        stdfs::remove_all(dir_);
        stdfs::create_directories(dir_ / "out");
        setup_.source = std::string(PV_SOURCE_DIR) + "/tests/app/fixtures/Shop.src";
        // The output folder goes by two names: the real host path here and the Windows path on the
        // next line, which the calls below use.
        setup_.outputHost = dir_ / "out";
        setup_.outputFolder = "C:\\Out\\";
        setup_.addinHome = dir_ / "home";
    }
    void TearDown() override { stdfs::remove_all(dir_); }

    stdfs::path dir_;
    run::RunSetup setup_;
    vb::CollectingSink sink_;
};

}  // namespace

TEST_F(RunAssemblyTest, GivesTheSessionAndTheRunWhatTheyWorkOn) {
    auto a = run::RunAssembly::assemble(setup_, sink_);
    ASSERT_TRUE(a) << a.error().description;
    EXPECT_EQ((*a)->sourcePath(), "C:\\Source\\Shop.mdb");
    // The add-in folder's files are installed.
    EXPECT_TRUE((*a)->fs().exists("C:\\Program Files\\Portavex\\Portavex.mdb"));

    run::ConversionSession s;
    platform::ui::RecordingUi ui;
    (*a)->attach(s, ui);
    // Compares addresses, so the session must share the assembly's objects and not hold copies of
    // them.
    EXPECT_EQ(s.fs, &(*a)->fs());
    EXPECT_EQ(s.ui, &ui);
    EXPECT_EQ(s.diagnostics, &sink_);
    EXPECT_EQ(s.VBInstance, (*a)->vbe());

    run::RunServices services = (*a)->services();
    EXPECT_EQ(services.registry, &(*a)->registry());
    auto app = services.openAccess("C:\\Out\\Shop.mdb");
    ASSERT_TRUE(app);
    EXPECT_EQ(*app, (*a)->app());
    auto db = services.openWorkingCopy("C:\\Out\\Shop.mdb");
    ASSERT_TRUE(db) << db.error().description;
    // Finding Orders shows that the database opened under the output path carries the table, not
    // merely that some file was opened.
    EXPECT_TRUE((*db)->TableDefs("Orders"));
}

TEST_F(RunAssemblyTest, NamesTheCauseAndCreatesNoFolderForAMissingProject) {
    struct Case {
        const char* what;
        std::function<void(run::RunSetup&)> change;
        std::string message;
    };
    const std::string missing = (dir_ / "nowhere" / "Old.vbp").string();
    const std::string source = (dir_ / "nosource").string();
    for (const Case& c : {
             Case{"missing source", [&](run::RunSetup& s) { s.source = source; },
                  "cannot read " + source + ": "},
             Case{"missing project", [&](run::RunSetup& s) { s.project = missing; },
                  "cannot load the project " + missing + ": File not found"},
         }) {
        // Each case alters a copy of the working setup, so one fault at a time reaches assemble.
        run::RunSetup setup = setup_;
        c.change(setup);
        auto a = run::RunAssembly::assemble(setup, sink_);
        ASSERT_FALSE(a) << c.what;
        // Only the start of the description is compared, since what follows the colon after an
        // unreadable source is not fixed here.
        EXPECT_EQ(a.error().description.substr(0, c.message.size()), c.message) << c.what;
    }
    // A missing project must not leave its parent folder behind as a side effect of the attempt to
    // load it.
    EXPECT_FALSE(stdfs::exists(dir_ / "nowhere"));
}
