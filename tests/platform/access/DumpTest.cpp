// Golden dumps of the fixture form and report: every property with its value, type and source.
// PORTAVEX_ACCEPT=1 rewrites the goldens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "GoldenFile.h"
#include "platform/access/AccessApp.h"
#include "platform/access/ModelDump.h"

using namespace platform::access;

namespace {

// Binary mode keeps line breaks and code page bytes as they are. A file that cannot be opened
// gives an empty string, not an error.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The goldens lie beside their inputs in the fixtures folder.
void compareGolden(const std::string& actual, const std::string& golden) {
    pv::test::ExpectGolden(std::filesystem::path(PV_TEST_DIR) / "fixtures" / golden, actual);
}

}  // namespace

// Objects go straight from their export text into an empty application, so a difference comes from
// the reader or the dump.
TEST(Dump, FixtureFormAndReportMatchTheirGoldens) {
    vb::CollectingSink sink;
    auto app = AccessApp::empty();
    std::string dir = std::string(PV_TEST_DIR) + "/fixtures/";
    // Both adds must succeed before the dumps, which dereference the lookup results without a
    // check.
    ASSERT_TRUE(app->addObject(obj::Form, "Entry", readAll(dir + "Entry.form.txt"), "Entry.form.txt", sink));
    ASSERT_TRUE(app->addObject(obj::Report, "Summary", readAll(dir + "Summary.report.txt"),
                               "Summary.report.txt", sink));
    compareGolden(dumpForm(*app->findForm("Entry")), "Entry.dump.txt");
    compareGolden(dumpForm(*app->findReport("Summary")), "Summary.dump.txt");
}
