// Recordsets over the SQLite back end. Rows are read once when the recordset opens (the
// companion tables are small); AddNew/Edit/Update/Delete write through at once with bound values.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/dao/Dao.h"
#include "platform/dao/SqliteSupport.h"

namespace platform::dao::sqlite {

// The connection a database and its recordsets share.
// Where a table's rows live: schema ("main" or an attached alias) and table name.
struct TableSource {
    std::string schema;
    std::string table;
    std::vector<Field> fields;
    std::vector<int> primaryKey;  // field indexes in key order
};

struct Connection {
    ConnectionPtr db;
    std::string name;  // the path the database was opened with
    bool readOnly = false;
    PathResolver resolver;
    std::shared_ptr<ErrorList> errors;
    std::map<std::string, std::string> attached;  // host path of a linked file -> schema alias
    // The main schema's tables as last looked up (folded name -> source), valid while the
    // schema version they were read at is the file's.
    std::map<std::string, TableSource, std::less<>> mainTables;
    std::set<std::string, std::less<>> notMainTables;  // folded names that are no such table
    long long mainTablesVersion = -1;
    // Linked tables as last resolved (folded link name -> source), valid while the link row
    // names the same file and table and the linked file's schema version is the one read.
    struct LinkedSource {
        std::string connect;
        std::string sourceTable;
        long long version = -1;
        TableSource source;
    };
    std::map<std::string, LinkedSource, std::less<>> linkedTables;
    // Statements that recordsets keep prepared from one call to the next: finalized before the
    // connection closes, so a recordset that outlives its database holds no file open.
    std::set<std::unique_ptr<Statement>*> held;

    bool open() const { return db != nullptr; }
    // Finalizes the held statements, then closes the file.
    void close();
    vb::Error fail(int number, std::string_view what = {});
    vb::Error fail(const vb::Error& e);
    // DAO's error for a failed SQLite call.
    vb::Error failSqlite(int rc, std::string_view what = {});
};

class SqliteRecordset final : public Recordset {
public:
    // A table-backed recordset (table or dynaset type).
    SqliteRecordset(std::shared_ptr<Connection> conn, TableSource source, int type, int options);
    // A read-only recordset over a query's rows.
    SqliteRecordset(std::shared_ptr<Connection> conn, std::vector<Field> fields, int type);
    SqliteRecordset(const SqliteRecordset&) = delete;
    SqliteRecordset& operator=(const SqliteRecordset&) = delete;
    ~SqliteRecordset() override;

    Status load(std::string_view selectSql = {});
    // A table-backed recordset opened on "SELECT * FROM table WHERE ...": only the rows that meet
    // every condition are read (set before load).
    void setFilter(std::vector<std::pair<int, vb::Variant>> conditions) { filter_ = std::move(conditions); }
    // The index of a field by name (without regard to case), -1 when there is none.
    int fieldIndex(std::string_view name) const;

    int Type() const override { return type_; }
    const std::vector<Field>& Fields() const override { return fields_; }
    bool IsEOF() const override;
    bool IsBOF() const override { return pos_ < 0 || rows_.empty(); }
    bool NoMatch() const override { return noMatch_; }
    long RecordCount() const override;
    Status MoveFirst() override;
    Status MoveNext() override;
    Status MoveLast() override;
    Status FindFirst(std::string_view criteria) override;
    Status FindFirst(std::string_view field, const vb::Variant& value) override;
    Status FindNext(std::string_view field, const vb::Variant& value) override;
    Status SetIndex(std::string_view indexName) override;
    Status Seek(std::string_view comparison, const std::vector<vb::Variant>& keys) override;
    Status AddNew() override;
    Status Edit() override;
    Status Update() override;
    Status CancelUpdate() override;
    Status Delete() override;
    Result<vb::Variant> Value(std::string_view field) const override;
    Result<vb::Variant> Value(int index) const override;
    Status SetValue(std::string_view field, const vb::Variant& value) override;
    void Close() override;

private:
    struct Row {
        long long rowid = 0;
        std::vector<vb::Variant> values;
        bool deleted = false;
        bool pending = false;  // values not read yet (see valuesOf)
    };
    enum class EditMode { None, Adding, Editing };

    bool updatable() const;
    Status find(std::size_t from, const std::vector<std::pair<int, vb::Variant>>& conds);
    Result<Row> readRow(long long rowid) const;
    // The values of row i, read from the table first when they are pending.
    const std::vector<vb::Variant>& valuesOf(std::size_t i) const;
    Status checkUsable() const;
    std::string qualifiedTable() const;

    std::shared_ptr<Connection> conn_;
    TableSource source_;
    bool tableBacked_ = false;
    std::vector<Field> fields_;
    int type_ = dbOpenDynaset;
    int options_ = 0;
    mutable std::vector<Row> rows_;
    std::vector<std::pair<int, vb::Variant>> filter_;  // field index, wanted value
    long pos_ = 0;
    bool noMatch_ = false;
    bool indexSet_ = false;
    bool closed_ = false;
    EditMode mode_ = EditMode::None;
    std::vector<vb::Variant> buffer_;
    std::vector<bool> changed_;
    // The statement of the last Update, kept prepared (see Connection::held), the fields it sets
    // and the kind of change it made.
    std::unique_ptr<Statement> updateStmt_;
    std::string updateSql_;
    std::vector<std::size_t> updateCols_;
    EditMode updateMode_ = EditMode::None;
};

}  // namespace platform::dao::sqlite
