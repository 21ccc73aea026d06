// With the default options, every image, rectangle, option group (with each of its buttons),
// option and toggle button, bound object frame, list box and combo box of the sample application
// and of the corpus application appears in its form file. The files are left in the build folder
// for the VB6 syntax check.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "Corpus.h"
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

// The start of the VB name a control gets (before any letters that make it unique).
std::string vbNameStart(const std::string& accessName) {
    std::string id = engine::MakeIdentifier(accessName).substr(0, 40);
    if (id.empty() || id[0] == '_' || std::isdigit(static_cast<unsigned char>(id[0]))) id = "A" + id;
    return id;
}

// The rest of the line that starts with `prefix` + the control's name: the full VB name.
std::string findBlock(const std::string& frm, const std::string& prefix, const std::string& name) {
    const auto at = frm.find(prefix + name);
    if (at == std::string::npos) return {};
    const auto start = at + prefix.size();
    return frm.substr(start, frm.find("\r\n", start) - start);
}

bool onTabPage(const pa::Control* c) {
    for (const pa::Control* p = c->parentControl(); p; p = p->parentControl()) {
        if (p->controlType() == 123 || p->controlType() == 124) return true;
    }
    return false;
}

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

void convertAll(const std::string& source, const std::string& outName) {
    PV_NEED_CORPUS(source);
    vb::CollectingSink readSink;
    pa::OpenOptions o;
    o.source = source;
    auto app = pa::AccessApp::open(o, readSink);
    ASSERT_TRUE(app) << app.error().description;

    LayoutOptions options;  // the main dialog's defaults: ListView lists, Forms 2.0 combos
    options.OptionCount = 11;
    options.OutputFolder = "C:\\Out\\";
    options.AdoConnectString = "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Out\\Sample.mdb";
    AccessFormSource formSource(**app);
    forms::test::MemServices services;
    vb::CollectingSink diag;
    FormConversionEnv env{options, formSource, services, diag};

    const auto out = std::filesystem::path(PV_BINARY_DIR) / outName;
    std::filesystem::create_directories(out);
    int checked = 0;
    for (const auto& name : (*app)->currentProject().allForms) {
        SCOPED_TRACE(name);
        ConvertForm(name, env);
        const std::string ident = engine::MakeIdentifier(name);
        auto it = services.files.find("C:\\Out\\" + ident + ".frm");
        ASSERT_NE(it, services.files.end());
        const std::string& frm = it->second;
        std::ofstream(out / (ident + ".frm"), std::ios::binary) << frm;
        const pa::Form* form = (*app)->findForm(name);
        ASSERT_NE(form, nullptr);
        for (const pa::Control* c : form->controls()) {
            if (onTabPage(c)) continue;  // written by the tab control's own pass
            const pa::Control* parent = c->parentControl();
            const bool inGroup = parent && parent->controlType() == 107;
            const std::string id = vbNameStart(c->name());
            switch (c->controlType()) {
                case 101:
                    EXPECT_NE(findBlock(frm, "Begin VB.Shape ", id), "") << c->name();
                    break;
                case 103:
                    EXPECT_NE(findBlock(frm, "Begin VB.PictureBox ", id), "") << c->name();
                    break;
                case 108:
                    EXPECT_NE(findBlock(frm, "Begin  VB.OLE ", id), "") << c->name();
                    break;
                case 105:
                case 122:
                    if (!inGroup) {
                        EXPECT_NE(findBlock(frm, "Begin VB.OptionButton ", id), "") << c->name();
                    }
                    break;
                case 107: {
                    const std::string vbName = findBlock(frm, "Begin VB.Frame grp", id);
                    ASSERT_NE(vbName, "") << c->name();
                    std::size_t buttons = 0;
                    for (const pa::Control* m : form->controls()) {
                        const int k = m->controlType();
                        if (m->parentControl() == c && (k == 105 || k == 106 || k == 122)) ++buttons;
                    }
                    EXPECT_EQ(countOf(frm, "Begin VB.OptionButton " + vbName + "\r\n"), buttons) << c->name();
                    break;
                }
                case 110:
                    EXPECT_TRUE(findBlock(frm, "Begin MSComctlLib.ListView ", id) != "" ||
                                findBlock(frm, "Begin VB.ListBox ", id) != "")
                        << c->name();
                    break;
                case 111:
                    EXPECT_TRUE(findBlock(frm, "Begin MSForms.ComboBox ", id) != "" ||
                                findBlock(frm, "Begin VB.ComboBox ", id) != "" ||
                                findBlock(frm, "Begin MSDataListLib.DataCombo ", id) != "")
                        << c->name();
                    break;
                default:
                    continue;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(ControlsOnForms, SampleApplication) {
    convertAll(std::string(PV_SOURCE_DIR) + "/examples", "controls_sample");
}

TEST(ControlsOnForms, CorpusApplication) {
    convertAll(std::string(PV_CORPUS_DIR) + "/sportsadmin/Source", "controls_corpus");
}

}  // namespace
