// Every form of the corpus application converts: a form file for each, every control of a kind
// written here present in it. The files are left in the build folder for the VB6 syntax check.
#include <gtest/gtest.h>

#include "engine/FormNames.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/TextHelpers.h"
#include "forms/FormFixtures.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"

using namespace forms::layout;
namespace pa = platform::access;

namespace {

std::string corpus(const char* sub) { return std::string(PV_CORPUS_DIR) + "/" + sub; }

void convertAll(const std::string& source, const char* codePage, const std::string& outName, bool useADO) {
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "corpus absent";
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
            static const std::set<int> written{100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 122};
            if (!written.count(kind)) continue;
            const pa::Control* p = c->parentControl();
            if (p && (p->controlType() == 123 || p->controlType() == 124 || p->controlType() == 107)) continue;
            if (p && p->parentControl() && p->parentControl()->controlType() >= 123) continue;
            if (kind == 100 && p && p->controlType() == 105 && p->parentControl() && p->parentControl()->controlType() == 107) continue;
            if ((kind == 105 || kind == 106 || kind == 122) && p && p->controlType() == 107) continue;
            std::string cleaned = engine::MakeIdentifier(c->name()).substr(0, 6);
            if (cleaned.empty() || std::isdigit(static_cast<unsigned char>(cleaned[0]))) cleaned = "A" + cleaned.substr(0, 5);
            EXPECT_NE(frm.find(" " + cleaned), std::string::npos) << c->name();
        }
    }
}

TEST(Corpus, OdditiesNameTheExportFileAndLine) {
    const std::string source = corpus("sportsadmin/Source");
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "corpus absent";
    vb::CollectingSink readSink;
    pa::OpenOptions o;
    o.source = source;
    auto app = pa::AccessApp::open(o, readSink);
    ASSERT_TRUE(app);
    LayoutOptions options;
    options.OptionCount = 11;
    options.OutputFolder = "C:\\Out\\";
    AccessFormSource formSource(**app);
    forms::test::MemServices services;
    vb::CollectingSink diag;
    FormConversionEnv env{options, formSource, services, diag};
    ConvertForm("Main Menu", env);  // its charts are of a kind that is not converted
    bool located = false;
    for (const auto& d : diag.items()) {
        if (d.file.find("Main Menu.bas") != std::string::npos && d.line > 0) located = true;
    }
    EXPECT_TRUE(located) << (diag.size() ? vb::formatDiagnostic(diag.items()[0]) : std::string("no diagnostics"));
}

TEST(Corpus, EverySportsAdminFormConvertsUnderDao) { convertAll(corpus("sportsadmin/Source"), "1252", "forms_corpus_dao", false); }

TEST(Corpus, EverySportsAdminFormConvertsUnderAdo) { convertAll(corpus("sportsadmin/Source"), "1252", "forms_corpus_ado", true); }

}  // namespace
