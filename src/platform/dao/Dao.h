// DAO as the converters see it: an engine with workspaces, databases, recordsets, table and
// query definitions, containers and database properties. Two back ends implement `Database`:
// SQLite files for the companion databases (SqliteDatabase.h) and the working copy of the
// converted application (WorkingCopyDatabase.h).
//
// Every call that DAO could fail returns vb::Result / vb::Status carrying DAO's error number
// (DaoConstants.h, namespace errc) and text; the engine's `Errors()` keeps the last failure, as
// DAO's Errors collection does. Nothing here throws across the interface.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/DaoConstants.h"
#include "vb/Result.h"
#include "vb/Variant.h"

namespace platform::dao {

using vb::Result;
using vb::Status;

// A field of a table, a query's output or a recordset.
struct Field {
    std::string Name;
    std::int16_t Type = dbText;  // DAO type code
    std::int32_t Size = 0;       // bytes; the character count for text fields
};

// Finds a field by name (without regard to case) or by 0-based index; error 3265 when absent.
Result<Field> findField(const std::vector<Field>& fields, std::string_view name);
Result<Field> findField(const std::vector<Field>& fields, int index);

struct TableDef {
    std::string Name;
    std::string Connect;          // ";DATABASE=<path>" for a linked table, else empty
    std::string SourceTableName;  // the table's name in the linked database
    std::vector<Field> Fields;

    bool isLinked() const { return !Connect.empty(); }
    Result<Field> field(std::string_view name) const { return findField(Fields, name); }
    Result<Field> field(int index) const { return findField(Fields, index); }
};

struct QueryDef {
    std::string Name;
    std::string SQL;
    std::int16_t Type = dbQSelect;
    std::string Connect;
    // Output fields of the query. When its SQL could not be read, `FieldsError` holds why and
    // every field lookup fails with that error.
    std::vector<Field> Fields;
    vb::Error FieldsError;

    bool fieldsKnown() const { return FieldsError.number == 0; }
    Result<Field> field(std::string_view name) const;
    Result<Field> field(int index) const;
};

struct Document {
    std::string Name;
};

struct Container {
    std::string Name;
    std::vector<Document> Documents;  // in DAO's order: names sorted without regard to case
};

// DAO's Errors collection: the errors of the last failed operation (most recent first).
class ErrorList {
public:
    void clear() { items_.clear(); }
    void set(const vb::Error& e) { items_.assign(1, e); }
    const std::vector<vb::Error>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }
    // Description of Errors(0); empty when there is none.
    std::string firstDescription() const {
        return items_.empty() ? std::string() : items_.front().description;
    }

private:
    std::vector<vb::Error> items_;
};

class Recordset {
public:
    virtual ~Recordset() = default;

    virtual int Type() const = 0;                          // dbOpenTable, dbOpenDynaset, ...
    virtual const std::vector<Field>& Fields() const = 0;  // fields in source order
    virtual bool IsEOF() const = 0;
    virtual bool IsBOF() const = 0;
    virtual bool NoMatch() const = 0;
    virtual long RecordCount() const = 0;

    virtual Status MoveFirst() = 0;
    virtual Status MoveNext() = 0;
    virtual Status MoveLast() = 0;

    // FindFirst with a criterion of the shapes the converters build: `Field = 'text'`,
    // `Field="text"`, `Field = 12`, optionally with the field in brackets, several of them joined
    // with And. A criterion that cannot be read fails with 3077 and leaves NoMatch True.
    virtual Status FindFirst(std::string_view criteria) = 0;
    // The same search with the value bound, never pasted into text: a value with quotes in it
    // is found like any other. Text compares without regard to case, as Jet does.
    virtual Status FindFirst(std::string_view field, const vb::Variant& value) = 0;
    virtual Status FindNext(std::string_view field, const vb::Variant& value) = 0;

    // Table-type recordsets: the Index property ("PrimaryKey") and Seek with one key value per
    // index column. Only the comparison "=" is supported.
    virtual Status SetIndex(std::string_view indexName) = 0;
    virtual Status Seek(std::string_view comparison, const std::vector<vb::Variant>& keys) = 0;

    virtual Status AddNew() = 0;
    virtual Status Edit() = 0;
    virtual Status Update() = 0;
    virtual Status CancelUpdate() = 0;
    virtual Status Delete() = 0;

    // Field values of the current record (or of the record being added or edited).
    virtual Result<vb::Variant> Value(std::string_view field) const = 0;
    virtual Result<vb::Variant> Value(int index) const = 0;
    virtual Status SetValue(std::string_view field, const vb::Variant& value) = 0;

    virtual void Close() = 0;
};

class Database {
public:
    virtual ~Database() = default;

    // The path the database was opened with.
    virtual const std::string& Name() const = 0;

    // Source: a table or query name, or an SQL text beginning with "select ".
    virtual Result<std::unique_ptr<Recordset>> OpenRecordset(std::string_view source,
                                                             int type = dbOpenDynaset, int options = 0) = 0;
    // A saved action query by name, or a statement ("Delete * From tblPict Where ID = 1").
    virtual Status Execute(std::string_view queryOrStatement) = 0;

    virtual std::vector<TableDef> TableDefs() const = 0;
    virtual Result<TableDef> TableDefs(std::string_view name) const = 0;  // 3265 when absent
    // TableDefs.Append: a local table cannot be created here; a linked one (Connect and
    // SourceTableName set) is checked against its source first. 3012 when the name is taken.
    virtual Status AppendTableDef(const TableDef& def) = 0;
    virtual Status DeleteTableDef(std::string_view name) = 0;  // 3265 when absent
    virtual Status RenameTableDef(std::string_view name, std::string_view newName) = 0;

    virtual std::vector<QueryDef> QueryDefs() const = 0;
    virtual Result<QueryDef> QueryDefs(std::string_view name) const = 0;  // 3265 when absent
    // 3012 when the name is taken, as DAO does.
    virtual Result<QueryDef> CreateQueryDef(std::string_view name, std::string_view sql) = 0;
    virtual Status DeleteQueryDef(std::string_view name) = 0;  // QueryDefs.Delete; 3265

    virtual std::vector<Container> Containers() const = 0;
    virtual Result<Container> Containers(std::string_view name) const = 0;  // 3265 when absent

    // Database properties (Properties("StartupForm")); 3270 when the property does not exist.
    virtual Result<vb::Variant> Properties(std::string_view name) const = 0;
    virtual Status SetProperty(std::string_view name, const vb::Variant& value) = 0;

    // Workspace.BeginTrans / CommitTrans / Rollback, for this database: the rows written in
    // between reach the file together at CommitTrans (one commit instead of one per row), or not
    // at all after Rollback. A back end that writes nothing keeps no transaction.
    virtual Status BeginTrans() { return {}; }
    virtual Status CommitTrans() { return {}; }
    virtual Status Rollback() { return {}; }

    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

class DBEngine;

class Workspace {
public:
    Workspace(DBEngine& engine, std::string name, std::string user, std::string password, int type)
        : Name(std::move(name)),
          UserName(std::move(user)),
          Password(std::move(password)),
          Type(type),
          engine_(&engine) {}

    std::string Name;
    std::string UserName;
    std::string Password;  // carried, never checked: the files have no workgroup security here
    int Type = dbUseJet;

    Result<std::shared_ptr<Database>> OpenDatabase(const std::string& path, bool readOnly = false);
    void Close() {}

private:
    DBEngine* engine_;
};

// Maps a path as the converters build it (a Windows path) to a host path.
using PathResolver = std::function<std::string(const std::string&)>;

// Opens a file that is not a SQLite database (the .mdb working copy); installed by the code
// that knows the source application.
using DatabaseOpener =
    std::function<Result<std::shared_ptr<Database>>(const std::string& path, const std::string& hostPath)>;

class DBEngine {
public:
    explicit DBEngine(PathResolver resolver = {});
    void setResolver(PathResolver resolver) { resolver_ = std::move(resolver); }
    DBEngine(const DBEngine&) = delete;
    DBEngine& operator=(const DBEngine&) = delete;

    // The workgroup file; carried into what the converters write.
    std::string SystemDB;

    // Workspaces(0) is the default workspace ("#Default Workspace#", user "admin").
    Workspace& Workspaces(int index);
    int WorkspaceCount() const { return static_cast<int>(workspaces_.size()); }
    std::shared_ptr<Workspace> CreateWorkspace(const std::string& name, const std::string& user,
                                               const std::string& password, int type = dbUseJet);
    void AppendWorkspace(std::shared_ptr<Workspace> ws) { workspaces_.push_back(std::move(ws)); }

    // Opens a SQLite file (the companion databases), or hands any other existing file to the
    // installed opener. 3024 when the file does not exist, 3343 when nothing can read it.
    Result<std::shared_ptr<Database>> OpenDatabase(const std::string& path, bool readOnly = false);

    ErrorList& Errors() { return *errors_; }
    const std::shared_ptr<ErrorList>& errorList() const { return errors_; }

    std::string hostPath(const std::string& path) const { return resolver_ ? resolver_(path) : path; }
    const PathResolver& resolver() const { return resolver_; }
    void setDatabaseOpener(DatabaseOpener opener) { opener_ = std::move(opener); }

    // Records a failure in Errors and returns it.
    vb::Error fail(int number, std::string description);

private:
    PathResolver resolver_;
    DatabaseOpener opener_;
    std::shared_ptr<ErrorList> errors_;
    std::vector<std::shared_ptr<Workspace>> workspaces_;
};

// DAO's default engine (VB's global DBEngine). Program start gives it the path resolver that
// maps the engine's Windows paths onto host files.
DBEngine& DefaultDBEngine();
void SetDefaultPathResolver(PathResolver resolver);

// The text DAO gives for an error number it raises here, with the name it concerns filled in.
std::string errorText(int number, std::string_view name = {});
vb::Error daoError(int number, std::string_view name = {});

// Case-insensitive comparison of names (ASCII / code-page folding of A-Z only).
bool sameName(std::string_view a, std::string_view b);
// True when text begins with "select " without regard to case: the converters' test for SQL.
bool isSelectStatement(std::string_view text);

}  // namespace platform::dao
