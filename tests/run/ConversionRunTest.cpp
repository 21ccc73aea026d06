// The conversion run on the small fixture, driven directly: the form property procedures and
// the RECORD_SOURCE constant, the support module, the references over two runs, the log tables
// emptied at the start; and the run's text rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/FormNames.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "platform/dao/WorkingCopyDatabase.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/FsFileStore.h"
#include "platform/jet/Catalog.h"
#include "platform/ui/HostUi.h"
#include "run/AddinInstallation.h"
#include "run/CompanionDatabases.h"
#include "run/ConversionLog.h"
#include "run/ConversionRun.h"
#include "run/RunAssembly.h"
#include "run/Session.h"
#include "vb/Text.h"

namespace stdfs = std::filesystem;
using namespace engine;
using namespace run;

namespace {

std::string readFile(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class ConversionRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = stdfs::temp_directory_path() / ("pv_run_" + std::to_string(::getpid()));
        stdfs::remove_all(dir_);
        home_ = dir_ / "home";
        out_ = dir_ / "out";
        stdfs::create_directories(out_);
        RunSetup setup;
        setup.source = std::string(PV_SOURCE_DIR) + "/tests/app/fixtures/Shop.src";
        setup.outputHost = out_;
        setup.outputFolder = "C:\\Out\\";
        setup.addinHome = home_;
        auto assembled = RunAssembly::assemble(setup, sink_);
        ASSERT_TRUE(assembled) << assembled.error().description;
        assembly_ = std::move(*assembled);
        ASSERT_EQ(assembly_->sourcePath(), "C:\\Source\\Shop.mdb");
        project_ = assembly_->vbe()->addProject(platform::ide::ProjectType::StdExe);
        project_->setName("Shop");
        ASSERT_TRUE(project_->SaveAs("C:\\Out\\Shop.vbp"));
        services_ = assembly_->services();
        // The form's code uses Filter and FilterOn; the run gives it the property procedures.
        auto translate = services_.converters.TranslateFormText;
        services_.converters.TranslateFormText = [translate](
                                                     ConversionSession& s, const engine::FormCodeState& code,
                                                     const std::string& name, platform::fs::MemFile& input) {
            translate::TranslationResult r = translate(s, code, name, input);
            if (contains(name, "Orders")) r.formFlags.UsesFilter = r.formFlags.UsesFilterOn = true;
            return r;
        };
        // The replay deletes each hint file: the test keeps what it read.
        auto replay = services_.converters.ProcessFormHints;
        services_.converters.ProcessFormHints = [replay, this](ConversionSession& s, const std::string& form,
                                                               platform::fs::MemFile text,
                                                               engine::FormCodeState code) {
            if (auto t = s.fs->readAll(s.options.OutputFolder + s.FormVbNames.vbName(form) + ".hnt"))
                replayed_[form] = *t;
            return replay(s, form, std::move(text), std::move(code));
        };
    }
    void TearDown() override {
        assembly_.reset();
        stdfs::remove_all(dir_);
    }

    void prepare(ConversionSession& s) {
        assembly_->attach(s, ui_);
        s.TargetProject = project_;
        s.options.OutputFolder = "C:\\Out\\";
        s.options.IsMDI = false;
        s.settings.DbBaseName = "Shop";
        s.settings.SourceDbPath = "C:\\Source\\Shop.mdb";
        s.settings.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Shop.mdb";
        s.settings.DoConvertMacros = true;
        s.FormList = {"", "Orders", "Customers"};
        s.ModuleList = {"", "My Module"};
        s.ReportList = {"", "Sales"};
    }

    stdfs::path dir_, home_, out_;
    vb::CollectingSink sink_;
    std::unique_ptr<RunAssembly> assembly_;
    std::shared_ptr<platform::ide::VBProject> project_;
    platform::ui::RecordingUi ui_;
    RunServices services_;
    std::map<std::string, std::string> replayed_;  // form -> its hint file as the replay found it
};

}  // namespace

// The generated code uses DAO: exactly one DAO library, the application's, else DAO 3.6.
TEST_F(ConversionRunTest, OneDaoReference) {
    struct Case {
        const char* csv;
        const char* dao;  // the DAO library the project references
    } cases[] = {
        {"", "{00025E01-0000-0000-C000-000000000046}"},
        {"{4AC9E1DA-5BAD-4AC7-86E3-24F4CDCECA28},12,0\r\n{00025E01-0000-0000-C000-000000000046},5,0\r\n",
         "{4AC9E1DA-5BAD-4AC7-86E3-24F4CDCECA28}"},
    };
    for (const Case& c : cases) {
        auto project = assembly_->vbe()->addProject(platform::ide::ProjectType::StdExe);
        ConversionSession s;
        s.TargetProject = project;
        s.AccessApp = platform::access::AccessApp::empty();
        vb::CollectingSink sink;
        s.AccessApp->setReferencesCsv(c.csv, "references.csv", sink);
        AddProjectReferences(s);
        int daos = 0;
        for (const auto& r : project->references().items()) {
            if (r.Guid == "{00025E01-0000-0000-C000-000000000046}" ||
                r.Guid == "{4AC9E1DA-5BAD-4AC7-86E3-24F4CDCECA28}") {
                ++daos;
                EXPECT_EQ(r.Guid, c.dao) << c.csv;
            }
        }
        EXPECT_EQ(daos, 1) << c.csv;
    }
}

// The project finds its database beside itself (App.Path) with relative paths, wherever it is
// copied; without them in the fixed Windows folder it was converted for. The connect string is
// made relative only where it names the database by its file name.
TEST_F(ConversionRunTest, TheProjectFindsItsDatabaseWhereTheOptionSays) {
    const std::string beside =
        "\"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\" & App.Path & \"\\Shop.mdb\"";
    struct Case {
        bool relative;
        const char* connect;
        std::vector<std::string> support, orders, environment;
    } cases[] = {
        {true,
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Shop.mdb",
         {"    Set db = DBEngine(0).OpenDatabase(App.Path & \"\\Shop.mdb\")\r\n",
          "    pconn.open " + beside + "\r\n"},
         {"    datOrders.ConnectionString = " + beside + "\r\n"},
         {"Private Sub DataEnvironment_Initialize()\r\n    Connection1.ConnectionString = " + beside +
          "\r\nEnd Sub"}},
        {true,
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=shop.MDB;Mode=Share Deny None",
         {"    pconn.open \"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\" & App.Path & \"\\Shop.mdb\" & "
          "\";Mode=Share Deny None\"\r\n"},
         {},
         {}},
        // A connect string that names another database is the user's: kept.
        {true,
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=D:\\Data\\Shop.mdb",
         {"    Set db = DBEngine(0).OpenDatabase(App.Path & \"\\Shop.mdb\")\r\n",
          "    pconn.open \"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=D:\\Data\\Shop.mdb\"\r\n"},
         {},
         {}},
        {false,
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Shop.mdb",
         {"    Set db = DBEngine(0).OpenDatabase(\"C:\\Out\\Shop.mdb\")\r\n",
          "    pconn.open \"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Shop.mdb\"\r\n"},
         {"Connect = \"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Shop.mdb\""},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.connect) + (c.relative ? " relative" : " fixed"));
        ConversionSession s;
        prepare(s);
        s.options.RelativePaths = c.relative;
        s.settings.AdoConnectString = c.connect;
        ConvertDatabase(s, services_);
        ASSERT_FALSE(s.run.Failed);
        const std::string support = readFile(out_ / "PortaConversionCode.bas");
        const std::string orders = readFile(out_ / "Orders.frm");
        const std::string environment = readFile(out_ / "rptEnvironment.dsr");
        for (const auto& line : c.support)
            EXPECT_TRUE(contains(support, line)) << line << "\n---\n" << support;
        for (const auto& line : c.orders) EXPECT_TRUE(contains(orders, line)) << line << "\n---\n" << orders;
        for (const auto& line : c.environment)
            EXPECT_TRUE(contains(environment, line)) << line << "\n---\n" << environment;
        // (The Data Environment is written by the first conversion into the project only.)
        const bool external = std::string(c.connect).find("D:") != std::string::npos;
        EXPECT_EQ(contains(support, "App.Path"), c.relative);
        EXPECT_EQ(contains(orders, "App.Path"), c.relative && !external);
    }
}

TEST_F(ConversionRunTest, ConvertsTheFixtureTwiceIntoOneProject) {
    {
        // A row of an earlier run, which the run's start must empty.
        ConversionSession old;
        old.AddinFolder = platform::fs::AddinFolder;
        AddReportOutput(old, "Stale", 1, "x", 1, "", "");
        WriteModuleStats(old, "Stale", ModuleStats{1, 0, 0, 0, 0, 0, 0, 0, 0, 1});
        old.LogDb->Close();
    }
    ConversionSession s;
    prepare(s);
    s.supportFlags[kDSum] = true;
    s.settings.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"Shop\".mdb";
    ConvertDatabase(s, services_);
    EXPECT_FALSE(s.run.Failed);

    std::string orders = readFile(out_ / "Orders.frm");
    for (const char* line :
         {"Const RECORD_SOURCE as string= \"Select * From [Orders]\"\r\n", "Private msFilter as string\r\n",
          "Private mbFilterOn As Boolean\r\n",
          "\r\n\r\nProperty Let Filter(ByVal sNewFilter As String)\r\n    msFilter=sNewFilter\r\n"
          "    If mbFilterOn Then ApplyFilterAndSort\r\nEnd Property\r\n",
          "Property Let FilterOn(bNewValue as boolean)\r\n    mbFilterOn=bNewValue\r\n    "
          "ApplyFilterAndSort\r\n"
          "End Property\r\n",
          "\r\n\r\nPrivate Sub ApplyFilterAndSort()\r\n    Dim sSource As String\r\n    sSource = "
          "RECORD_SOURCE\r\n"
          "    If mbFilterOn And Len(msFilter) > 0 Then sSource = sSource & \" Where \" & msFilter\r\n"
          "    datOrders.RecordSource = sSource\r\n    datOrders.Refresh\r\nEnd Sub\r\n"})
        EXPECT_TRUE(contains(orders, line)) << line << "\n---\n" << orders;
    EXPECT_FALSE(contains(orders, "OrderBy"));

    std::string support = readFile(out_ / "PortaConversionCode.bas");
    EXPECT_TRUE(contains(support, "    Set db = DBEngine(0).OpenDatabase(App.Path & \"\\Shop.mdb\")\r\n"));
    EXPECT_TRUE(contains(support, "    Call Autoexec\r\n    Customers.Show\r\nEnd Sub\r\n")) << support;
    EXPECT_TRUE(contains(
        support, "    pconn.open \"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"\"Shop\"\".mdb\"\r\n"))
        << support;
    EXPECT_TRUE(contains(support, "Public Function DSum(Expr As String, Domain As String"));
    EXPECT_TRUE(contains(support, "Public Function GetToken("));
    // The start-up form of the working copy is back.
    EXPECT_FALSE(s.run.StartupFormChanged);

    // Log tables: the stale rows are gone, this run's rows are there.
    ASSERT_TRUE(EnsureLogDb(s));
    auto rs =
        s.LogDb->OpenRecordset("tblReportOutput", platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
    ASSERT_TRUE(rs);
    EXPECT_FALSE((*rs)->FindFirst("ModuleName", vb::Variant(std::string("Stale"))) && !(*rs)->NoMatch());
    (*rs)->Close();
    // Each form's statistics row carries the control counts of its "CtlCounts" hint record.
    for (const char* form : {"Orders", "Customers"}) {
        EXPECT_FALSE(stdfs::exists(out_ / (std::string(form) + ".hnt"))) << form;
        const std::string hint = replayed_[form];
        auto at = hint.find("CtlCounts\r\n");
        ASSERT_NE(at, std::string::npos) << form;
        std::istringstream record(hint.substr(at + 11));
        long controls = -1, partial = -1;
        record >> controls >> partial;
        EXPECT_GT(controls, 0) << form;
        auto stats =
            s.LogDb->OpenRecordset("tblStats", platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
        ASSERT_TRUE(stats);
        ASSERT_TRUE((*stats)->FindFirst("ModuleName", vb::Variant(std::string(form))) && !(*stats)->NoMatch())
            << form;
        EXPECT_EQ(*(*stats)->Value("CtlCount"), vb::Variant::lng(static_cast<std::int32_t>(controls)))
            << form;
        EXPECT_EQ(*(*stats)->Value("CtlsPartiallyConverted"),
                  vb::Variant::lng(static_cast<std::int32_t>(partial)))
            << form;
        (*stats)->Close();
    }

    const auto refs = project_->references().items();
    auto countGuid = [&](const char* g) {
        int n = 0;
        for (const auto& r : project_->references().items()) n += r.Guid == g;
        return n;
    };
    EXPECT_EQ(countGuid("{00000205-0000-0010-8000-00AA006D2EA4}"), 1);
    EXPECT_EQ(countGuid("{00025E01-0000-0000-C000-000000000046}"), 1);  // DAO, from references.csv

    // Second run: the support module exists, so it is not rewritten; the templates are not
    // appended twice; ADO stays one reference.
    for (const char* name : {"Orders", "Customers", "My_Module", "MacroCode"})
        if (auto c = project_->component(name)) (void)project_->Remove(c);
    ConversionSession again;
    prepare(again);
    again.settings.WriteConversionCode = false;
    again.supportFlags[kDSum] = true;
    ConvertDatabase(again, services_);
    EXPECT_EQ(countGuid("{00000205-0000-0010-8000-00AA006D2EA4}"), 1);
    std::string support2 = readFile(out_ / "PortaConversionCode.bas");
    EXPECT_EQ(support2.find("Public Function DSum("), support2.rfind("Public Function DSum("));
    EXPECT_TRUE(project_->component("PortaConversionCode"));
    EXPECT_TRUE(project_->component("Orders"));
}

TEST_F(ConversionRunTest, WithoutMacrosMainCallsNoMacro) {
    ConversionSession s;
    prepare(s);
    s.settings.DoConvertMacros = false;
    ConvertDatabase(s, services_);
    EXPECT_FALSE(s.run.Failed);
    EXPECT_FALSE(stdfs::exists(out_ / "MacroCode.bas"));
    std::string support = readFile(out_ / "PortaConversionCode.bas");
    EXPECT_FALSE(contains(support, "Call Autoexec")) << support;
    EXPECT_TRUE(contains(support, "    Customers.Show\r\nEnd Sub\r\n")) << support;
}

TEST_F(ConversionRunTest, AccessThatCannotOpenTheCopyEndsTheRunAndPutsTheStartupFormBack) {
    services_.openAccess =
        [](const std::string&) -> vb::Result<std::shared_ptr<platform::access::AccessApp>> {
        return vb::makeError(vb::err::CannotOpenDatabase, "cannot open");
    };
    ConversionSession s;
    prepare(s);
    ConvertDatabase(s, services_);
    EXPECT_TRUE(s.run.Failed);
    ASSERT_FALSE(ui_.messages.empty());
    EXPECT_EQ(ui_.messages.back().text.substr(0, 57),
              "The database you have chosen to open is opened exclusivel");
    EXPECT_EQ(s.run.SavedStartupForm, "Customers");
    EXPECT_FALSE(s.run.StartupFormChanged);
    ASSERT_TRUE(s.WorkDb);
    auto v = s.WorkDb->Properties("StartupForm");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->str(), "Customers");
    EXPECT_FALSE(stdfs::exists(out_ / "Orders.frm"));
}

TEST(ConversionRunText, AccessCommandLineAndExecutable) {
    EXPECT_EQ(ExecutableFromCommand("\"C:\\Office\\MSACCESS.EXE\" /NOSTARTUP \"%1\""),
              "C:\\Office\\MSACCESS.EXE");
    EXPECT_EQ(ExecutableFromCommand("C:\\Office\\MSACCESS.EXE /NOSTARTUP \"%1\""),
              "C:\\Office\\MSACCESS.EXE");
    EXPECT_EQ(ExecutableFromCommand("C:\\Office\\MSACCESS.EXE"), "C:\\Office\\MSACCESS.EXE");
    EXPECT_EQ(
        AccessCommandLine("C:\\A\\MSACCESS.EXE", "C:\\Out\\Shop.mdb", "D:\\Sec\\shop.mdw", "Clerk", ""),
        "\"C:\\A\\MSACCESS.EXE\" \"C:\\Out\\Shop.mdb\" /wrkgrp D:\\Sec\\shop.mdw /user Clerk /nostartup");
    EXPECT_EQ(AccessCommandLine("x", "y", "w", "u", "pw"),
              "\"x\" \"y\" /wrkgrp w /user u /pwd pw /nostartup");
}

TEST(ConversionRunText, CaseTargetsLiteralsAndTemplates) {
    EXPECT_EQ(engine::FormVbNameBase("Order Details"), "Order_Details");
    EXPECT_EQ(engine::FormVbNameBase("2nd Form"), "a2nd_Form");
    EXPECT_EQ(engine::FormVbNameBase(std::string(50, 'x')), std::string(40, 'x'));
    EXPECT_EQ(engine::FormVbNameBase("9" + std::string(50, 'x')), "a9" + std::string(38, 'x'));
    EXPECT_EQ(VbStringLiteral("Say \"hi\""), "\"Say \"\"hi\"\"\"");
    EXPECT_EQ(VbStringLiteral("SELECT *\r\nFROM T\nWHERE x"), "\"SELECT * FROM T WHERE x\"");
    for (int i = 0; i < kSupportFlagCount; ++i) {
        std::string t = SupportTemplate(i);
        EXPECT_TRUE(t.rfind("\r\nPublic Function ", 0) == 0) << i;
        EXPECT_TRUE(t.size() > 13 && t.compare(t.size() - 12, 12, "End Function") == 0) << i;
        EXPECT_FALSE(contains(t, "\n\n")) << i;
    }
    EXPECT_TRUE(contains(SupportTemplate(kSysCmdVBMdi), "MDIParent.progStatus"));
    EXPECT_FALSE(contains(SupportTemplate(kSysCmdVB), "MDIParent"));
    EXPECT_TRUE(contains(SupportTemplate(kDLookup), "\"Select \" & Expr & \" From \" & Domain"));
}

TEST_F(ConversionRunTest, AFullDiskFailsTheRunAndKeepsTheEarlierProjectFile) {
    // Every host write of the run fails as write(2) does on a full disk; the project file of an
    // earlier run stays as it was and the run fails naming the cause.
    const std::string earlier = readFile(out_ / "Shop.vbp");
    ASSERT_FALSE(earlier.empty());
    assembly_->fs().setHostWriteFault(
        [this](const stdfs::path& p) { return p.parent_path() == out_ ? ENOSPC : 0; });
    ConversionSession s;
    prepare(s);
    ConvertDatabase(s, services_);
    EXPECT_TRUE(s.run.Failed);
    ASSERT_TRUE(assembly_->fs().firstHostFailure());
    EXPECT_TRUE(contains(platform::fs::describeHostFailure(*assembly_->fs().firstHostFailure()),
                         "no space left on the device while writing " + out_.string() + "/"));
    EXPECT_EQ(readFile(out_ / "Shop.vbp"), earlier);
    EXPECT_FALSE(stdfs::exists(out_ / "Orders.frm"));
    for (const auto& e : stdfs::directory_iterator(out_))
        EXPECT_FALSE(platform::fs::isHostTempName(e.path().filename().string())) << e.path();
    assembly_->fs().setHostWriteFault(nullptr);
}

TEST_F(ConversionRunTest, AnInterruptedRunLeavesTheEarlierProjectFileAndCountsWhatItWrote) {
    const std::string earlier = readFile(out_ / "Shop.vbp");
    std::atomic<bool> interrupted{false};
    auto convertForm = services_.converters.ConvertForm;
    services_.converters.ConvertForm = [&](ConversionSession& s, const std::string& name) {
        FormResult r = convertForm(s, name);
        interrupted = true;  // Ctrl-C during the first form
        return r;
    };
    ConversionSession s;
    prepare(s);
    project_->setFileName("C:\\Out\\Shop.vbp");
    s.run.cancelFlag = &interrupted;
    ConvertDatabase(s, services_);
    // The macro module, written ahead of the forms, and the first form.
    EXPECT_TRUE(s.run.MacroModuleWritten);
    EXPECT_EQ(s.run.ObjectsDone, 2);
    EXPECT_EQ(ObjectTotal(s), 1 + engine::upperBound(s.FormList) + engine::upperBound(s.ReportList) +
                                  engine::upperBound(s.ModuleList));
    EXPECT_EQ(readFile(out_ / "Shop.vbp"), earlier);
}

// Between the layout and the project a form's, report's or module's text stays in the file cache:
// no intermediate file or hint file reaches the disk, and each file of an object's trip is
// written to it once, when the object is added to the project (a later change by the project's
// own steps writes it again).
TEST_F(ConversionRunTest, EachFileOfAnObjectsTripReachesTheDiskOnce) {
    std::map<std::string, int> writes;  // host file name: host writes
    assembly_->fs().setHostWriteFault([&](const stdfs::path& p) {
        if (p.parent_path() == out_) ++writes[p.filename().string()];
        return 0;
    });
    ConversionSession s;
    prepare(s);
    ConvertDatabase(s, services_);
    assembly_->fs().setHostWriteFault(nullptr);
    EXPECT_FALSE(s.run.Failed);
    ASSERT_FALSE(writes.empty());
    for (const auto& [name, count] : writes) {
        const std::string lower = vb::LCase(name);
        for (const char* prefix : {"form_", "modu_", "rept_"})
            EXPECT_NE(lower.rfind(prefix, 0), 0u) << name << " reached the disk";
        EXPECT_FALSE(lower.ends_with(".hnt")) << name << " reached the disk";
    }
    for (const std::string& added : s.run.FilesAdded) {
        const std::string name = added.substr(added.rfind('\\') + 1);
        const std::string lower = vb::LCase(name);
        if (!lower.ends_with(".bas") && !lower.ends_with(".cls") && !lower.ends_with(".frm") &&
            !lower.ends_with(".dsr"))
            continue;
        EXPECT_GE(writes[name], 1) << name;
        EXPECT_EQ(writes[name], 1) << name;
    }
    // Nor do the files the closing steps finish (the support module, the MDI parent), a report's
    // .dsx or the project file: every file of the run is written once.
    for (const auto& [name, count] : writes) EXPECT_EQ(count, 1) << name;
}

TEST_F(ConversionRunTest, AnMdiProjectsFilesReachTheDiskOnce) {
    std::map<std::string, int> writes;  // host file name: host writes
    assembly_->fs().setHostWriteFault([&](const stdfs::path& p) {
        if (p.parent_path() == out_) ++writes[p.filename().string()];
        return 0;
    });
    ConversionSession s;
    prepare(s);
    s.options.IsMDI = true;
    ConvertDatabase(s, services_);
    assembly_->fs().setHostWriteFault(nullptr);
    EXPECT_FALSE(s.run.Failed);
    EXPECT_EQ(writes["MDIParent.frm"], 1);
    for (const auto& [name, count] : writes) EXPECT_EQ(count, 1) << name;
}

TEST(ConversionRunText, RecordSourceTakesAnAppendedWhereOrOrderBy) {
    struct Row {
        const char* source;
        const char* constant;
    };
    const Row rows[] = {
        {"Orders", "Select * From [Orders]"},
        {"SELECT * FROM Orders", "SELECT * FROM Orders"},
        {"SELECT * FROM Orders;", "SELECT * FROM Orders"},
        {"SELECT * FROM Orders WHERE Shipped=False;",
         "Select * From (SELECT * FROM Orders WHERE Shipped=False) As RecordSourceRows"},
        {"select ID from Orders\r\norder by ID;\r\n",
         "Select * From (select ID from Orders order by ID) As RecordSourceRows"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(RecordSourceForFilters(r.source), r.constant) << r.source;
        // What the Filter procedure builds stays one statement.
        const std::string filtered = RecordSourceForFilters(r.source) + " Where ID > 1";
        EXPECT_EQ(filtered.find(';'), std::string::npos) << r.source;
    }
}

TEST_F(ConversionRunTest, AFormLeftOutHasNoCaseInGetFormFromName) {
    ConversionSession s;
    prepare(s);
    s.FormList = {"", "Orders", "Ghost"};  // "Ghost" cannot be opened: no form file is written
    ConvertDatabase(s, services_);
    const std::string support = readFile(out_ / "PortaConversionCode.bas");
    EXPECT_TRUE(contains(support, "        Case \"Orders\": Set GetFormFromName = Orders\r\n")) << support;
    EXPECT_FALSE(contains(support, "Ghost"));
}

// The code-lines page places each logged line in the file as written: the next line after the
// one found before that carries the text after a "'PORTA" marker, from the top again when none
// follows; lines end at LF (CR LF or LF alike) and a last line without one counts.
TEST_F(ConversionRunTest, TheCodeLinesPageFindsEachLoggedLineInTheWrittenFile) {
    ConversionSession s;
    prepare(s);
    ASSERT_TRUE(EnsureLogDb(s));
    ASSERT_TRUE(s.fs->writeAll("C:\\Out\\basLines.bas",
                               "Attribute VB_Name = \"basLines\"\r\n"  // 1
                               "'PORTA x = 1\r\n"                      // 2
                               "y = 2 ' x = 1\n"                       // 3: no marker
                               "  'PORTA z = 3\r\n"                    // 4
                               "'PORTA x = 1"));                       // 5: no line end
    struct Case {
        std::string codeLine;
        std::string lineThere;
    };
    const std::vector<Case> cases = {
        {"x = 1", "2"}, {"x = 1", "5"}, {"x = 1", "2"}, {"z = 3", "4"}, {"w = 4", ""},
    };
    for (const auto& c : cases) AddReportOutput(s, "basLines", 1, c.codeLine, 0, "", "");
    auto page = PrintAnalysisReport(s, "rptUntranslatedCode");
    ASSERT_TRUE(page) << page.error().description;
    auto html = s.fs->readAll(*page);
    ASSERT_TRUE(html);
    std::size_t at = 0;
    for (const auto& c : cases) {
        const std::string cells = "<td>basLines</td><td>basLines.bas</td><td>" + c.lineThere + "</td>";
        at = html->find(cells, at);
        ASSERT_NE(at, std::string::npos) << c.codeLine << " at line " << c.lineThere << "\n" << *html;
        ++at;
    }
}

// The run notes each written file's marked lines for the analysis pages as the file reaches the
// disk: after the steps that change its text (the indenter, the project's own edits), so they
// are the lines, numbers and texts a read of the written file finds.
TEST_F(ConversionRunTest, MarkedLinesNotedByTheRunAreThoseOfTheWrittenFiles) {
    ConversionSession s;
    prepare(s);
    ConvertDatabase(s, services_);
    ASSERT_FALSE(s.run.Failed);
    ASSERT_TRUE(s.fs->flushAll());
    s.fs->trim();
    int files = 0, marked = 0;
    for (const auto& e : stdfs::directory_iterator(out_)) {
        const std::string name = e.path().filename().string(), ext = vb::LCase(e.path().extension().string());
        if (ext != ".bas" && ext != ".frm" && ext != ".cls" && ext != ".dsr" && ext != ".ctl") continue;
        ++files;
        const auto* noted = s.fs->notedMarkedLines("C:\\Out\\" + name);
        ASSERT_NE(noted, nullptr) << name;
        EXPECT_EQ(*noted, platform::fs::markedLines(readFile(e.path()), kAnalysisMarker)) << name;
        marked += static_cast<int>(noted->size());
    }
    EXPECT_GT(files, 3);
    EXPECT_GT(marked, 0);
}

// Each report's .dsx starts as a copy of the add-in's template, read once per run: a change to
// the host file after the first copy is not seen, and a template that cannot be read gives its
// error to every copy.
TEST_F(ConversionRunTest, TheReportTemplateIsReadOncePerRun) {
    ConversionSession s;
    prepare(s);
    const stdfs::path host = home_ / "rptEnvironment.dsx";
    const std::string original = readFile(host);
    ASSERT_FALSE(original.empty());
    ASSERT_TRUE(CopyReportTemplate(s, "C:\\Out\\a.dsx"));
    ASSERT_TRUE(s.fs->flushAll());
    s.fs->trim();
    std::ofstream(host, std::ios::binary | std::ios::trunc) << "changed";
    ASSERT_TRUE(CopyReportTemplate(s, "C:\\Out\\b.dsx"));
    EXPECT_EQ(*s.fs->readAll("C:\\Out\\b.dsx"), original);
    s.run = RunState{};
    stdfs::remove(host);
    for (const char* to : {"C:\\Out\\c.dsx", "C:\\Out\\d.dsx"}) {
        EXPECT_EQ(CopyReportTemplate(s, to).errorNumber(), 53) << to;
        EXPECT_FALSE(s.fs->exists(to)) << to;
    }
}
