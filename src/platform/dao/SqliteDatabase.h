// The SQLite back end of `Database`: the companion databases are SQLite files that keep their
// Access names ("porta.mdb", "Portavex.mdb").
//
// Layout of such a file:
// - ordinary tables whose declared column types are Jet's type names (VARCHAR(n), LONGTEXT,
//   INTEGER, SMALLINT, BIT, DOUBLE, DATETIME, LONGBINARY, ...), which give each field its DAO
//   type and size; the table's PRIMARY KEY is its index "PrimaryKey";
// - "MSysQueryDefs" (Name, Type, SQL): the saved queries in Access SQL; a view of the same name
//   shows the rows each one reads or acts on;
// - "MSysLinkedTables" (Name, Connect, SourceTableName): linked tables, resolved by attaching
//   the linked file (";DATABASE=<path>") when they are used;
// - "MSysContainers" (Container, Document): the documents of the database's containers.
// Tables whose names begin with "MSys" are not listed in TableDefs.
//
// Every value goes through a bound parameter of a prepared statement; names of tables and
// fields are taken only from the database's own catalog and quoted as identifiers.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/dao/Dao.h"

namespace platform::dao {

// True when the file starts with SQLite's header.
bool isSqliteFile(const std::string& hostPath);

// Opens a SQLite companion database. The file must exist, be a SQLite database, and (unless
// readOnly) be writable and not locked by another process; otherwise it fails with 3051 or
// 3343 and changes nothing.
Result<std::shared_ptr<Database>> openSqliteDatabase(const std::string& name, const std::string& hostPath,
                                                     bool readOnly, PathResolver resolver,
                                                     std::shared_ptr<ErrorList> errors);

// Creates a new SQLite database at hostPath from a script of SQL statements. Fails with 3204
// when the file exists (nothing is overwritten); a failing script leaves no file behind.
Status createSqliteDatabase(const std::string& hostPath, const std::string& script);

// Whether an existing SQLite file holds the tables a creation script makes: Complete; Empty (no
// bytes, or no tables at all: it can be made afresh); Damaged (not a SQLite database, or
// `PRAGMA integrity_check` finds faults); Incomplete (a sound file that lacks some of the
// tables); Unusable (it could not be read: no space left on the device, a folder of that name,
// no permission, ...), each with the reason. The file is opened for writing when it can be, so a
// journal left by a killed run is rolled back rather than taken for damage.
enum class SchemaState { Complete, Empty, Damaged, Incomplete, Unusable };
struct SchemaCheck {
    SchemaState state = SchemaState::Complete;
    std::string reason;
    bool noSpace = false;   // Unusable: the device has no room left (SQLITE_FULL, or ENOSPC)
    bool folder = false;    // Unusable: a folder stands where the file should be
    bool tooLarge = false;  // Unusable: a write would pass the process's file-size limit (EFBIG)
};
SchemaCheck checkSqliteSchema(const std::string& hostPath, const std::string& script);

// The first fault `PRAGMA integrity_check` finds in a SQLite file; nullopt when it finds none
// or cannot tell (the file is missing, busy, ...).
std::optional<std::string> sqliteDamage(const std::string& hostPath);

// Whether another process holds the SQLite file locked so that it cannot be written now (a
// writer, as the sqlite3 shell's BEGIN EXCLUSIVE, or a reader inside a transaction: either stops the
// run's exclusive hold of the file). False for a missing file.
bool sqliteLockedElsewhere(const std::string& hostPath);

// Runs a script of SQL statements on an existing database when `table` holds no rows: true when
// it ran, false when the table already had rows (nothing changes). The test and the script are
// one transaction; a failing script changes nothing.
Result<bool> fillSqliteTableWhenEmpty(const std::string& hostPath, const std::string& table,
                                      const std::string& script);

}  // namespace platform::dao
