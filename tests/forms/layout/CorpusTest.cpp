// Every form of the corpus application converts: a form file for each, every control of a kind
// written here present in it. The files are left in the build folder for the VB6 syntax check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Corpus.h"
#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "forms/FormFixtures.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"

using namespace forms::base;
using namespace forms::layout;
namespace pa = platform::access;

namespace {

std::string corpus(const char* sub) {
    return std::string(PV_CORPUS_DIR) + "/" + sub;
}

// The sportsadmin application read from its export, and a form converter over it.
struct SportsAdmin {
    std::unique_ptr<pa::AccessApp> app;
    LayoutOptions options;
    std::unique_ptr<AccessFormSource> formSource;
    forms::test::MemServices services;
    vb::CollectingSink diag;
    std::unique_ptr<FormConversionEnv> env;

    bool open() {
        vb::CollectingSink readSink;
        pa::OpenOptions o;
        o.source = corpus("sportsadmin/Source");
        auto a = pa::AccessApp::open(o, readSink);
        if (!a) return false;
        app = std::move(*a);
        options.OptionCount = 11;
        options.OutputFolder = "C:\\Out\\";
        formSource = std::make_unique<AccessFormSource>(*app);
        env = std::make_unique<FormConversionEnv>(FormConversionEnv{options, *formSource, services, diag});
        return true;
    }
};

void convertAll(const std::string& source, const char* codePage, const std::string& outName, bool useADO) {
    PV_NEED_CORPUS(source);
    vb::CollectingSink readSink;
    pa::OpenOptions o;
    o.source = source;
    o.codePage = codePage;
    auto app = pa::AccessApp::open(o, readSink);
    ASSERT_TRUE(app) << app.error().description;

    LayoutOptions options;
    options.OptionCount = 11;
    options.OutputFolder = "C:\\Out\\";
    options.UseADO = useADO;
    options.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Sample.mdb";
    AccessFormSource formSource(**app);
    forms::test::MemServices services;
    vb::CollectingSink diag;
    FormConversionEnv env{options, formSource, services, diag};

    const auto out = std::filesystem::path(PV_BINARY_DIR) / outName;
    std::filesystem::create_directories(out);
    const auto& names = (*app)->currentProject().allForms;
    ASSERT_FALSE(names.empty());
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto state = ConvertForm(name, env);
        const std::string ident = engine::FormVbNameBase(name);
        auto it = services.files.find("C:\\Out\\" + ident + ".frm");
        ASSERT_NE(it, services.files.end());
        const std::string& frm = it->second;
        EXPECT_EQ(frm.rfind("VERSION 5.00\r\n", 0), 0u);
        EXPECT_EQ(frm.substr(frm.size() - 5), "End\r\n");
        std::ofstream(out / (ident + ".frm"), std::ios::binary) << frm;

        // Every label, line, button, check box and text box that stands on the form is written.
        const pa::Form* form = (*app)->findForm(name);
        ASSERT_NE(form, nullptr);
        for (const pa::Control* c : form->controls()) {
            const int kind = c->controlType();
            // Every kind written here; option and toggle buttons of a group are written with it
            // (their label is the group's), list and combo families by the default options.
            static const std::set<int> written{100, 101, 102, 103, 104, 105, 106,
                                               107, 108, 109, 110, 111, 122};
            if (!written.count(kind)) continue;
            const pa::Control* p = c->parentControl();
            if (p && p->controlType() == 107) continue;
            if (kind == 100 && p && p->controlType() == 105 && p->parentControl() &&
                p->parentControl()->controlType() == 107)
                continue;
            if ((kind == 105 || kind == 106 || kind == 122) && p && p->controlType() == 107) continue;
            std::string cleaned = engine::MakeIdentifier(c->name()).substr(0, 6);
            if (cleaned.empty() || std::isdigit(static_cast<unsigned char>(cleaned[0])))
                cleaned = "A" + cleaned.substr(0, 5);
            EXPECT_NE(frm.find(" " + cleaned), std::string::npos) << c->name();
        }
        // Tab controls and subforms are all written: only kinds of later Access versions are left out.
        int laterKinds = 0;
        for (const pa::Control* c : form->controls())
            laterKinds += pa::isAccess2000ControlType(c->controlType()) ? 0 : 1;
        EXPECT_EQ(state.ControlsNotWritten, laterKinds);
    }
    for (const auto& d : diag.items()) {
        EXPECT_EQ(d.message.find("tab control"), std::string::npos) << d.message;
        const bool subformLeftOut = d.message.find("subform") != std::string::npos &&
                                    d.message.find("not converted") != std::string::npos;
        EXPECT_FALSE(subformLeftOut) << d.message;
    }
}

// Every control that stands on a page of an Access tab control is written inside its tabbed
// dialog and listed on its tab.
TEST(Corpus, EveryControlOnATabPageIsWritten) {
    const std::string source = corpus("sportsadmin/Source");
    PV_NEED_CORPUS(source);
    SportsAdmin sa;
    ASSERT_TRUE(sa.open());
    auto& app = sa.app;
    auto& env = *sa.env;
    auto& services = sa.services;
    int onPages = 0;
    for (const auto& name : app->currentProject().allForms) {
        const pa::Form* form = app->findForm(name);
        ASSERT_NE(form, nullptr);
        std::vector<const pa::Control*> paged;
        for (const pa::Control* c : form->controls()) {
            const pa::Control* p = c->parentControl();
            // Directly on a page, as a label of such a control, or a group's member: written with it.
            if (p && p->controlType() == 124) paged.push_back(c);
        }
        if (paged.empty()) continue;
        SCOPED_TRACE(name);
        ConvertForm(name, env);
        const std::string& frm = services.files["C:\\Out\\" + engine::MakeIdentifier(name) + ".frm"];
        for (const pa::Control* c : paged) {
            ++onPages;
            if (c->controlType() == 112)
                continue;  // a subform is written as its controls, a repeater or a grid
            std::string cleaned = engine::MakeIdentifier(c->name()).substr(0, 6);
            if (cleaned.empty() || std::isdigit(static_cast<unsigned char>(cleaned[0])))
                cleaned = "A" + cleaned.substr(0, 5);
            EXPECT_NE(frm.find(" " + cleaned), std::string::npos) << c->name();
            EXPECT_NE(frm.find(").Control("), std::string::npos);
        }
    }
    EXPECT_GT(onPages, 100);
}

// With a list and combo family chosen and no standard controls, every list and combo box of
// the application is written in that family and keeps the records that fill and handle it.
TEST(Corpus, EveryListAndComboIsWrittenInTheChosenFamily) {
    const std::string source = corpus("sportsadmin/Source");
    PV_NEED_CORPUS(source);
    struct Family {
        int list, combo;
        const char* listClass;
        const char* comboClass;
    } families[] = {
        {engine::list_kind::GreenTree, engine::combo_kind::GreenTree, "DataList.GTList", "DataList.GTCombo"},
        {engine::list_kind::Sheridan3, engine::combo_kind::Sheridan3, "SSDataWidgets_B_OLEDB.SSOleDBGrid",
         "SSDataWidgets_B_OLEDB.SSOleDBCombo"},
    };
    for (const auto& f : families) {
        SportsAdmin sa;
        ASSERT_TRUE(sa.open());
        sa.options.UseStandardVB = false;
        sa.options.ListTargetKind = f.list;
        sa.options.ComboTargetKind = f.combo;
        int lists = 0;
        for (const auto& name : sa.app->currentProject().allForms) {
            SCOPED_TRACE(name);
            ConvertForm(name, *sa.env);
            const std::string ident = engine::FormVbNameBase(name);
            const std::string& frm = sa.services.files["C:\\Out\\" + ident + ".frm"];
            const std::string& hints = sa.services.files["C:\\Out\\" + ident + ".hnt"];
            EXPECT_EQ(frm.find("Begin VB.ListBox"), std::string::npos);
            EXPECT_EQ(frm.find("Begin VB.ComboBox"), std::string::npos);
            for (const pa::Control* c : sa.app->findForm(name)->controls()) {
                const int kind = c->controlType();
                if (kind != 110 && kind != 111) continue;
                ++lists;
                // The record names the control as Access and as VB name it; the block has the VB name.
                const std::string record = (kind == 110 ? "ListBoxCode\r\n" : "ComboBoxCode\r\n") + name +
                                           "\r\n" + c->name() + "\r\n";
                const auto at = hints.find(record);
                ASSERT_NE(at, std::string::npos) << c->name();
                const auto from = at + record.size();
                const std::string vbName = hints.substr(from, hints.find("\r\n", from) - from);
                const std::string cls = kind == 110 ? f.listClass : f.comboClass;
                EXPECT_NE(frm.find("\r\nBegin " + cls + " " + vbName + "\r\n"), std::string::npos)
                    << c->name();
            }
        }
        EXPECT_GT(lists, 30);
    }
}

TEST(Corpus, OdditiesNameTheExportFileAndLine) {
    const std::string source = corpus("sportsadmin/Source");
    PV_NEED_CORPUS(source);
    SportsAdmin sa;
    ASSERT_TRUE(sa.open());
    auto& env = *sa.env;
    auto& diag = sa.diag;
    ConvertForm("Main Menu", env);  // its charts are of a kind that is not converted
    bool located = false;
    for (const auto& d : diag.items()) {
        if (d.file.find("Main Menu.bas") != std::string::npos && d.line > 0) located = true;
    }
    EXPECT_TRUE(located) << (diag.size() ? vb::formatDiagnostic(diag.items()[0])
                                         : std::string("no diagnostics"));
}

TEST(Corpus, EverySportsAdminFormConvertsUnderDao) {
    convertAll(corpus("sportsadmin/Source"), "1252", "forms_corpus_dao", false);
}

TEST(Corpus, EverySportsAdminFormConvertsUnderAdo) {
    convertAll(corpus("sportsadmin/Source"), "1252", "forms_corpus_ado", true);
}

}  // namespace
