// A catalog built in the test: tables, queries, containers and properties given directly.
#pragma once

#include <string>
#include <vector>

#include "platform/jet/Catalog.h"

namespace pvtest {

// Each accessor returns a reference to the matching public member, so whatever a test adds with
// table(), query() or a direct push_back shows at the next read. The references are tied to this
// object's lifetime, and pointers to elements may dangle once a list grows.
class FakeCatalog : public platform::jet::Catalog {
public:
    platform::jet::SourceKind kind() const override { return platform::jet::SourceKind::ExportFolder; }
    const std::string& sourcePath() const override { return path; }
    const std::vector<platform::jet::TableInfo>& tables() const override { return tableList; }
    const std::vector<platform::jet::QueryInfo>& queries() const override { return queryList; }
    const std::vector<platform::jet::ContainerInfo>& containers() const override { return containerList; }
    const std::vector<platform::jet::PropertyInfo>& properties() const override { return propertyList; }

    // Appends without looking for the name, so two calls with one name leave two entries in call
    // order. Returning *this is what lets the calls be chained.
    FakeCatalog& table(std::string name, std::vector<platform::jet::FieldInfo> fields) {
        platform::jet::TableInfo t;
        t.name = std::move(name);
        t.fields = std::move(fields);
        tableList.push_back(std::move(t));
        return *this;
    }
    FakeCatalog& query(std::string name, std::string sql, int type = 0) {
        platform::jet::QueryInfo q;
        q.name = std::move(name);
        q.sql = std::move(sql);
        q.type = type;
        queryList.push_back(std::move(q));
        return *this;
    }

    std::string path = "C:\\Src\\Shop.src";
    std::vector<platform::jet::TableInfo> tableList;
    std::vector<platform::jet::QueryInfo> queryList;
    std::vector<platform::jet::ContainerInfo> containerList;
    std::vector<platform::jet::PropertyInfo> propertyList;
};

// Orders(OrderID Long, Customer Text(40), Placed Date), Customers(CustomerID Text(5), Name Text(40)).
inline std::shared_ptr<FakeCatalog> shopCatalog() {
    // A field is given as name, type number, size: {"Customer", 10, 40} is the Text(40) column and
    // {"OrderID", 4, 4} the Long. The delete query passes its type, 32; qryOrders keeps the
    // default 0. Containers and properties have no chaining method and are pushed straight into
    // their lists.
    auto c = std::make_shared<FakeCatalog>();
    c->table("Orders", {{"OrderID", 4, 4}, {"Customer", 10, 40}, {"Placed", 8, 8}})
        .table("Customers", {{"CustomerID", 10, 5}, {"Name", 10, 40}})
        .query("qryOrders",
               "SELECT o.OrderID, c.Name AS Buyer FROM Orders AS o INNER JOIN Customers AS c ON o.Customer = "
               "c.CustomerID;")
        .query("qryDeleteOld", "DELETE * FROM Orders WHERE Placed < #1/1/2000#;", 32);
    c->containerList.push_back({"Forms", {"frmMain", "frmOrders"}});
    c->containerList.push_back({"Scripts", {"AutoExec"}});
    c->propertyList.push_back({"StartupForm", 10, "frmMain"});
    return c;
}

}  // namespace pvtest
