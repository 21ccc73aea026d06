// Small RAII helpers over libsqlite3 for the SQLite back end, and the mapping between Jet type
// names, DAO type codes and Variants.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/dao/Dao.h"

namespace platform::dao::sqlite {

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionCloser>;

// One prepared statement; parameters are 1-based as in SQLite.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int prepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

    void bind(int index, std::string_view text);
    void bind(int index, long long value);
    // Binds a Variant as the given DAO field type; false when it cannot be converted.
    bool bindAs(int index, const vb::Variant& value, int daoType);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(stmt_); }
    void reset() { sqlite3_reset(stmt_); sqlite3_clear_bindings(stmt_); }

    std::string text(int col) const;
    long long integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    bool isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    int columnCount() const { return sqlite3_column_count(stmt_); }
    // The column as a Variant of the DAO type (Null stays Null).
    vb::Variant value(int col, int daoType) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Double-quoted identifier for a name taken from the catalog.
std::string quoteIdent(std::string_view name);

// DAO type and size for a declared column type ("VARCHAR(64)", "SMALLINT", "LONGTEXT", ...).
Field fieldFromDeclaredType(std::string name, std::string_view declared);
// DAO type for a column of a result set whose declared type is unknown.
std::int16_t typeFromStorage(int sqliteType);

// Text of a Variant (numbers in plain decimal, booleans "True"/"False").
std::string variantText(const vb::Variant& v);

}  // namespace platform::dao::sqlite
