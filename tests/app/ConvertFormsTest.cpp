// `portavex convert` writes a form file with its controls for every form of the sample
// application and of the corpus.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ConvertSupport.h"
#include "platform/dao/Dao.h"

namespace {

namespace fs = std::filesystem;

using pvtest::convert;
using pvtest::read;

int formFiles(const fs::path& out) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".frm" || e.path().filename() == "MDIParent.frm") continue;
        const std::string frm = read(e.path());
        EXPECT_NE(frm.find("\r\nBegin VB.Form "), std::string::npos) << e.path();
        ++n;
    }
    return n;
}

}  // namespace

TEST(ConvertForms, SampleApplication) {
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-forms-sample";
    ASSERT_EQ(convert(std::string(PV_SOURCE_DIR) + "/examples", out), 0);
    EXPECT_EQ(formFiles(out), 6);
    const std::string customers = read(out / "frmCustomers.frm");
    EXPECT_NE(customers.find("Begin VB.TextBox "), std::string::npos);
    EXPECT_NE(customers.find("Begin MSAdodcLib.Adodc datfrmCustomers\r\n"), std::string::npos);

    // The field table holds one row per field of the last converted form's record source.
    auto log = platform::dao::DefaultDBEngine().OpenDatabase((fs::path(out.string() + "-home") / "porta.mdb").string(), true);
    ASSERT_TRUE(log) << log.error().description;
    auto rows = (*log)->OpenRecordset("tblFields", platform::dao::dbOpenDynaset);
    ASSERT_TRUE(rows) << rows.error().description;
    int count = 0;
    for (; !(*rows)->IsEOF(); (void)(*rows)->MoveNext()) {
        EXPECT_EQ((*rows)->Value("Form")->str(), "sfrmOrders");
        ++count;
    }
    EXPECT_EQ(count, 6);
    (*log)->Close();
}

TEST(ConvertForms, SportsAdmin) {
    const std::string source = std::string(PV_CORPUS_DIR) + "/sportsadmin/Source";
    if (!fs::exists(source)) GTEST_SKIP() << "corpus absent";
    const fs::path out = fs::path(PV_BINARY_DIR) / "convert-forms-sportsadmin";
    ASSERT_EQ(convert(source, out), 0);
    EXPECT_EQ(formFiles(out), 74);
}
