// The database catalog: tables with their fields, saved queries with their type and SQL, the
// document containers ("Forms", "Reports", "Scripts", "Modules") and the database properties.
//
// Two readers fill it: an .mdb read through mdbtools, and an export folder (tbldef/ CREATE TABLE
// files, queries/ exports, the database-properties file). All text is bytes in the application's
// code page, as everywhere in the engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vb/Diagnostics.h"
#include "vb/Result.h"

namespace platform::jet {

// DAO field type codes (Field.Type).
namespace dao_type {
inline constexpr int Boolean = 1;
inline constexpr int Byte = 2;
inline constexpr int Integer = 3;
inline constexpr int Long = 4;
inline constexpr int Currency = 5;
inline constexpr int Single = 6;
inline constexpr int Double = 7;
inline constexpr int Date = 8;
inline constexpr int Binary = 9;
inline constexpr int Text = 10;
inline constexpr int LongBinary = 11;
inline constexpr int Memo = 12;
inline constexpr int GUID = 15;
inline constexpr int BigInt = 16;
inline constexpr int Numeric = 19;
inline constexpr int Decimal = 20;
}  // namespace dao_type

// QueryDef.Type codes.
namespace query_type {
inline constexpr int Select = 0;
inline constexpr int Crosstab = 16;
inline constexpr int Delete = 32;
inline constexpr int Update = 48;
inline constexpr int Append = 64;
inline constexpr int MakeTable = 80;
inline constexpr int DataDefinition = 96;
inline constexpr int PassThrough = 112;
inline constexpr int Union = 128;
}  // namespace query_type

struct FieldInfo {
    std::string name;
    int type = dao_type::Text;  // DAO type code
    int size = 0;               // Field.Size: bytes for numbers, characters for text, 0 for memo/binary
    bool required = false;
    bool autoIncrement = false;
};

struct TableInfo {
    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<std::string> primaryKey;  // the primary key's fields, in key order; empty when none
    // Linked tables: the connect text (";DATABASE=C:\...\Back.mdb") and the table's name in the
    // back end. `fieldsRead` is false when the back end could not be read (a diagnostic says why).
    bool linked = false;
    std::string connect;
    std::string sourceTableName;
    bool fieldsRead = true;
    bool system = false;  // MSys*/USys* and other system objects
};

struct QueryParameter {
    std::string name;
    int type = dao_type::Text;
};

struct QueryInfo {
    std::string name;
    int type = query_type::Select;  // query_type code
    std::string sql;                // Access SQL as stored (CR LF between clauses, ends in ";")
    std::vector<QueryParameter> parameters;
    std::string connect;  // pass-through queries
    bool returnsRecords = true;
};

struct PropertyInfo {
    std::string name;
    int type = dao_type::Text;  // DAO type code of the value
    std::string value;          // value as text ("True"/"False" for Booleans)
};

// One container of the catalog with its documents' names (sorted without regard to case).
struct ContainerInfo {
    std::string name;  // "Forms", "Reports", "Scripts", "Modules"
    std::vector<std::string> documents;
};

enum class SourceKind { ExportFolder, Mdb, Adp };

class Catalog {
public:
    virtual ~Catalog() = default;

    virtual SourceKind kind() const = 0;
    // The .mdb/.adp path, or the export folder.
    virtual const std::string& sourcePath() const = 0;

    // Tables and queries in DAO's order (names sorted without regard to case).
    virtual const std::vector<TableInfo>& tables() const = 0;
    virtual const std::vector<QueryInfo>& queries() const = 0;
    virtual const std::vector<ContainerInfo>& containers() const = 0;
    virtual const std::vector<PropertyInfo>& properties() const = 0;

    // Look-ups without regard to case; error 3265 when absent.
    vb::Result<const TableInfo*> table(const std::string& name) const;
    vb::Result<const QueryInfo*> query(const std::string& name) const;
    vb::Result<const ContainerInfo*> container(const std::string& name) const;
    vb::Result<std::string> property(const std::string& name) const;

    // An .mdb given as the source that could not be read as a whole (empty, not a database, cut
    // short), and why: this catalog is then its export folder's. Empty when it was read.
    const std::string& unreadDatabase() const { return unreadDatabase_; }
    const std::string& unreadDatabaseCause() const { return unreadDatabaseCause_; }
    void setUnreadDatabase(std::string file, std::string cause) {
        unreadDatabase_ = std::move(file);
        unreadDatabaseCause_ = std::move(cause);
    }

private:
    std::string unreadDatabase_, unreadDatabaseCause_;
};

struct CatalogOptions {
    std::string codePage = "CP1252";  // the application's ANSI code page (iconv name)
    std::string exportDir;            // --export DIR: the export folder of an .mdb
    std::string dbName;               // --db-name: the database name of an export folder
};

// Where an application's parts come from.
struct SourceLocation {
    SourceKind kind = SourceKind::ExportFolder;
    std::string databaseFile;  // the .mdb/.adp, empty for an export folder
    std::string exportFolder;  // empty when none was found
    // The database the engine sees: "<name>.mdb" for an export folder, else the file's name.
    std::string databaseName;
    // The name taken from the folder or --db-name when the code page cannot spell it (or
    // Windows would refuse it): the database is then "Database.mdb". Empty otherwise.
    std::string unspelledName;
};

// Detects the kind of SOURCE (an export folder, an .mdb or an .adp) and finds the export folder
// that belongs to it. Error 7866 when SOURCE does not exist or is neither.
vb::Result<SourceLocation> locateSource(const std::string& source, const CatalogOptions& options);

// Reads the catalog of SOURCE: tables and queries from the .mdb when there is one (an .adp has no
// tables: its catalog comes from the export folder), else from the export folder. Problems with
// single objects are reported to `sink` with file and line and the object is skipped; error 7866
// when the source cannot be read at all.
vb::Result<std::unique_ptr<Catalog>> openCatalog(const std::string& source, const CatalogOptions& options,
                                                 vb::DiagnosticSink& sink);

// The two readers, for callers that already know what they have.
vb::Result<std::unique_ptr<Catalog>> openMdbCatalog(const std::string& mdbFile, const CatalogOptions& options,
                                                    vb::DiagnosticSink& sink);
vb::Result<std::unique_ptr<Catalog>> openExportCatalog(const std::string& folder,
                                                       const CatalogOptions& options,
                                                       vb::DiagnosticSink& sink);

}  // namespace platform::jet
