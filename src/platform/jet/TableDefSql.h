// The CREATE TABLE files of an export's tbldef/ folder.
#pragma once

#include <optional>
#include <string>

#include "platform/jet/Catalog.h"
#include "vb/Diagnostics.h"

namespace platform::jet {

// Reads `CREATE TABLE [Name] ( [Field] TYPE (size) [NOT NULL] ..., CONSTRAINT ... )`. Field types
// become DAO type codes and sizes. A file without a CREATE TABLE, or with a field line that cannot
// be read, is reported with its line; nothing is returned for it.
std::optional<TableInfo> parseCreateTable(const std::string& text, const std::string& file,
                                          vb::DiagnosticSink& sink);

// The DAO type and size of a Jet SQL type name ("VARCHAR", "LONG", "BIT" ...); size is the given
// length for text and binary. False for a name Jet does not know.
bool jetSqlType(const std::string& typeName, int length, int& daoType, int& size);

}  // namespace platform::jet
