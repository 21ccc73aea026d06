// The working copy of the converted application as DAO shows it (`WorkDb`): its tables and
// their fields, its saved queries with SQL, Type and output fields, its containers and database
// properties, read from the catalog of the .mdb or the export folder (platform/jet).
//
// Nothing can write an .mdb here, so what the converters change (query definitions they create
// or delete, property values such as StartupForm) holds in memory for the rest of the run. The
// queries a run created and kept are written at its end beside the working copy as
// "<DbBaseName>_queries.sql" (WriteKeptQueries), so they can be made in the database by hand.
// Recordsets and Execute are not available on the working copy (error 3251).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dao/Dao.h"
#include "platform/jet/Catalog.h"
#include "vb/Diagnostics.h"

namespace platform::fs {
class FileSystem;
}

namespace platform::dao {

class WorkingCopyDatabase final : public Database {
public:
    // `name` is the working copy's path as the converters know it.
    WorkingCopyDatabase(std::string name, std::shared_ptr<const jet::Catalog> catalog,
                        std::shared_ptr<ErrorList> errors = nullptr);

    const std::string& Name() const override { return name_; }
    bool IsOpen() const override { return open_; }
    void Close() override { open_ = false; }

    Result<std::unique_ptr<Recordset>> OpenRecordset(std::string_view source, int type, int options) override;
    Status Execute(std::string_view queryOrStatement) override;

    std::vector<TableDef> TableDefs() const override;
    Result<TableDef> TableDefs(std::string_view name) const override;
    Status AppendTableDef(const TableDef& def) override;
    Status DeleteTableDef(std::string_view name) override;
    Status RenameTableDef(std::string_view name, std::string_view newName) override;

    std::vector<QueryDef> QueryDefs() const override;
    Result<QueryDef> QueryDefs(std::string_view name) const override;
    Result<QueryDef> CreateQueryDef(std::string_view name, std::string_view sql) override;
    Status DeleteQueryDef(std::string_view name) override;

    std::vector<Container> Containers() const override;
    Result<Container> Containers(std::string_view name) const override;

    Result<vb::Variant> Properties(std::string_view name) const override;
    Status SetProperty(std::string_view name, const vb::Variant& value) override;

    // The queries created during the run and still present, in the order they were created.
    std::vector<QueryDef> KeptQueries() const;
    // Those queries as Access SQL, one statement each under a line naming it; CR LF line ends.
    std::string KeptQueriesScript() const;

private:
    struct Query {
        std::string name;
        std::int16_t type = dbQSelect;
        std::string sql;
        std::string connect;
        bool created = false;
        long order = 0;
    };

    const Query* findQuery(std::string_view name) const;
    const jet::TableInfo* findTable(std::string_view name) const;
    // Rebuilds queryAt_ after a query is deleted (the indexes behind it move).
    void indexQueries();
    Result<std::vector<Field>> sourceFields(std::string_view name, int depth) const;
    QueryDef toQueryDef(const Query& q) const;
    vb::Error fail(int number, std::string_view what = {}) const;

    std::string name_;
    std::shared_ptr<const jet::Catalog> catalog_;
    std::shared_ptr<ErrorList> errors_;
    std::vector<Query> queries_;
    // By upper-case name, the first table of the catalog and the first query of that name, so
    // a look-up costs the same however many objects the application has.
    std::unordered_map<std::string, std::size_t> tableAt_;
    std::unordered_map<std::string, std::size_t> queryAt_;
    std::map<std::string, vb::Variant> propertyOverrides_;  // key: upper-case name
    long created_ = 0;
    bool open_ = true;
};

// The query type DAO gives a statement: 0 select, 32 delete, 48 update, 64 append, 80
// make-table, 16 crosstab, 128 union.
std::int16_t queryTypeOfSql(std::string_view sql);

// Writes the kept queries of the working copy to winPath through the file layer, with a
// diagnostic naming the file; writes nothing when there are none.
Status WriteKeptQueries(const WorkingCopyDatabase& db, fs::FileSystem& files, const std::string& winPath,
                        vb::DiagnosticSink* diagnostics);

}  // namespace platform::dao
