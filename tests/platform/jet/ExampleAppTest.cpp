// The bundled sample application reads cleanly through the catalog and through the Access layer.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/access/AccessApp.h"
#include "platform/jet/Catalog.h"
#include "platform/jet/SqlShapeCheck.h"

using namespace platform::jet;

namespace {

std::string examples() {
    return std::string(PV_SOURCE_DIR) + "/examples";
}

TEST(ExampleApp, CatalogTablesQueriesAndProperties) {
    vb::CollectingSink sink;
    auto cat = openCatalog(examples(), {}, sink);
    ASSERT_TRUE(cat);
    for (const auto& d : sink.items()) ADD_FAILURE() << vb::formatDiagnostic(d);
    const Catalog& c = **cat;
    EXPECT_EQ(c.tables().size(), 6u);
    auto customers = c.table("Customers");
    ASSERT_TRUE(customers);
    EXPECT_EQ((*customers)->fields.size(), 10u);
    EXPECT_EQ((*customers)->fields[1].type, dao_type::Text);
    EXPECT_EQ((*customers)->fields[1].size, 50);
    const struct {
        const char* name;
        int type;
    } want[] = {{"qryAllContacts", query_type::Union},        {"qryArchiveOrders", query_type::Append},
                {"qryCustomerOrders", query_type::Select},    {"qryDeleteArchived", query_type::Delete},
                {"qryFreightByRegion", query_type::Crosstab}, {"qryMarkShipped", query_type::Update},
                {"qryOrderTotals", query_type::Select},       {"qryProductList", query_type::Select}};
    ASSERT_EQ(c.queries().size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(c.queries()[i].name, want[i].name);
        EXPECT_EQ(c.queries()[i].type, want[i].type) << want[i].name;
        EXPECT_EQ(jettest::checkSqlShape(c.queries()[i].sql, c.queries()[i].type), "") << c.queries()[i].sql;
    }
    EXPECT_EQ(c.property("StartupForm").value_or(""), "frmSwitchboard");
    EXPECT_EQ((*c.container("Forms"))->documents.size(), 7u);
    EXPECT_EQ((*c.container("Reports"))->documents.size(), 2u);
    EXPECT_EQ((*c.container("Scripts"))->documents.size(), 3u);
    EXPECT_EQ((*c.container("Modules"))->documents.size(), 2u);
}

TEST(ExampleApp, AccessLayerReadsEveryObjectCleanly) {
    platform::access::OpenOptions o;
    o.source = examples();
    vb::CollectingSink sink;
    auto app = platform::access::AccessApp::open(o, sink);
    ASSERT_TRUE(app) << app.error().description;
    for (const auto& d : sink.items())
        if (d.severity != vb::Severity::Note) ADD_FAILURE() << vb::formatDiagnostic(d);
    for (const auto& p : (*app)->problems()) ADD_FAILURE() << p.file << ":" << p.line << ": " << p.reason;
    const auto& p = (*app)->currentProject();
    EXPECT_EQ(p.allForms.size(), 7u);
    EXPECT_EQ(p.allReports.size(), 2u);
    EXPECT_EQ(p.allMacros.size(), 3u);
    EXPECT_EQ(p.allModules.size(), 2u);
    EXPECT_EQ((*app)->databaseName(), "examples.mdb");
    auto* customers = (*app)->findForm("frmCustomers");
    ASSERT_NE(customers, nullptr);
    for (const char* name :
         {"tabDetails", "pgOrders", "sfrOrders", "grpRegion", "optSouth", "tglFair", "cboShipper",
          "lstContactBy", "imgTruck", "pbrDetails", "linSplit", "boxMain", "chkActive", "txtSince"})
        EXPECT_TRUE(customers->control(name)) << name;
    auto sourceObject = (*customers->control("sfrOrders"))->prop("SourceObject");
    ASSERT_TRUE(sourceObject);
    EXPECT_TRUE(*sourceObject == vb::Variant("sfrmOrders"));
    const struct {
        const char* form;
        int view;
    } views[] = {
        {"sfrmOrders", 1}, {"sfrmOrderLines", 2}, {"sfrmCustomerSummary", 0}, {"frmOrderMonitor", 0}};
    for (const auto& v : views) {
        auto* f = (*app)->findForm(v.form);
        ASSERT_NE(f, nullptr) << v.form;
        auto dv = f->prop("DefaultView");
        ASSERT_TRUE(dv) << v.form;
        EXPECT_TRUE(*dv == vb::Variant::integer(static_cast<std::int16_t>(v.view))) << v.form;
    }
    auto* report = (*app)->findReport("rptOrdersByCustomer");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->groupLevelCount(), 2);
    EXPECT_TRUE(report->section(5));  // the first group's header
    ASSERT_NE((*app)->findMacro("mcrMenu"), nullptr);
    ASSERT_NE((*app)->findModule("clsOrder"), nullptr);
}

}  // namespace
