// Reads both corpora: every file without a crash, the object counts, names in the code page.
#include <gtest/gtest.h>

#include <filesystem>

#include "Corpus.h"
#include "platform/access/AccessApp.h"

using namespace platform::access;

namespace {

std::string corpus(const char* sub) {
    return std::string(PV_CORPUS_DIR) + "/" + sub;
}

OpenOptions options(const std::string& source, const char* codePage = "1252") {
    OpenOptions o;
    o.source = source;
    o.codePage = codePage;
    return o;
}

}  // namespace

// Besides the counts, this pins how the reader recovers from a damaged control: the fault is
// reported with its file and line, and the form stays usable.
TEST(Corpus, SportsAdminCountsAndTheRunOnComboBox) {
    PV_NEED_CORPUS(corpus("sportsadmin/Source"));
    vb::CollectingSink sink;
    auto app = AccessApp::open(options(corpus("sportsadmin/Source")), sink);
    ASSERT_TRUE(app) << app.error().description;
    const auto& p = (*app)->currentProject();
    EXPECT_EQ(p.allForms.size(), 74u);
    EXPECT_EQ(p.allReports.size(), 42u);
    EXPECT_EQ(p.allMacros.size(), 24u);
    EXPECT_EQ(p.allModules.size(), 23u);
    EXPECT_EQ((*app)->databaseName(), "sportsadmin.mdb");  // a folder "Source": the one that holds it

    // The ComboBox "FinalStatus" runs into the check box "HeatComplete" without End.
    bool reported = false;
    for (const auto& pr : (*app)->problems()) {
        if (pr.name == "EnterCompetitors") {
            reported = true;
            // Not skipped means that the form was kept in spite of the problem.
            EXPECT_FALSE(pr.skipped);
            EXPECT_EQ(pr.line, 417);
            EXPECT_NE(pr.file.find("EnterCompetitors.bas"), std::string::npos);
        }
    }
    // The loop checks nothing if the form has no entry, so the report itself is required here.
    EXPECT_TRUE(reported);
    // Written in lower case on purpose: the form is EnterCompetitors, and the lookup must ignore
    // case.
    Form* f = (*app)->findForm("entercompetitors");
    ASSERT_NE(f, nullptr);
    auto combo = f->control("FinalStatus");
    ASSERT_TRUE(combo);
    EXPECT_EQ((*combo)->controlType(), ctl::ComboBox);
    // The damaged combo box keeps its own values with their type: Left is still an Integer of
    // 6771, not text or a Long.
    EXPECT_EQ((*combo)->prop("Left")->type(), vb::VarType::Integer);
    EXPECT_TRUE(*(*combo)->prop("Left") == vb::Variant::integer(6771));
    EXPECT_EQ((*combo)->attachedLabel(), nullptr);
    EXPECT_TRUE(f->control("Box118"));  // the rest of the form is read
    EXPECT_TRUE(f->control("AllNames"));
}

// Opens the database with code page 1251, so the text of its modules has to come out in that page
// whatever the encoding of the file.
TEST(Corpus, StringsNamesStayInTheCodePage) {
    PV_NEED_CORPUS(corpus("strings/Strings.mdb"));
    vb::CollectingSink sink;
    auto app = AccessApp::open(options(corpus("strings/Strings.mdb"), "1251"), sink);
    ASSERT_TRUE(app) << app.error().description;
    const auto& p = (*app)->currentProject();
    EXPECT_EQ(p.allForms.size(), 12u);
    EXPECT_EQ(p.allMacros.size(), 10u);
    EXPECT_EQ(p.allModules.size(), 7u);
    EXPECT_EQ((*app)->databaseName(), "Strings.mdb");
    // modStrings.bas is UTF-8 without BOM; its Cyrillic text comes out as code page 1251 bytes.
    const CodeModule* m = (*app)->findModule("modStrings");
    ASSERT_NE(m, nullptr);
    std::string all = m->text();
    EXPECT_NE(all.find("\xED\xEE\xEB\xFC"), std::string::npos);  // "ноль" in Windows-1251
    EXPECT_EQ(all.find("\xD0\x9D"), std::string::npos);          // no UTF-8 left
    const CodeModule* cls = (*app)->findModule("clsDebug");
    ASSERT_NE(cls, nullptr);
    // Type 1 is a class module in Access, as opposed to 0 for a standard module.
    EXPECT_EQ(cls->type(), 1);
    // Lines of a module count from 1, as in the Access object model.
    EXPECT_EQ(cls->line(1), "Option Compare Database");
}

// Goes over both corpora with one code page, since it compares no text, only whether objects and
// properties can be reached.
TEST(Corpus, EveryObjectOfBothCorporaIsRead) {
    for (const char* src : {"sportsadmin/Source", "strings/Strings.mdb"}) {
        PV_NEED_CORPUS(corpus(src));
        vb::CollectingSink sink;
        auto app = AccessApp::open(options(corpus(src), "1251"), sink);
        ASSERT_TRUE(app);
        // Problems as such are allowed, and the damaged form of the first corpus has one; what may
        // not happen is that an object is left out.
        for (const auto& pr : (*app)->problems()) {
            EXPECT_FALSE(pr.skipped) << pr.file << ":" << pr.line << ": " << pr.reason;
        }
        // Only forms are walked control by control; for reports, macros and modules the check on
        // skipped objects above has to do.
        for (const auto& name : (*app)->currentProject().allForms) {
            Form* f = (*app)->findForm(name);
            ASSERT_NE(f, nullptr) << name;
            for (Control* c : f->controls()) {
                // Every property of every control resolves.
                for (const auto& pn : c->propertyNames())
                    EXPECT_TRUE(c->prop(pn)) << name << "." << c->name() << "." << pn;
            }
        }
    }
}
