// Small RAII helpers over libsqlite3 for the SQLite back end, and the mapping between Jet type
// names, DAO type codes and Variants.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/dao/Dao.h"

namespace platform::dao::sqlite {

// Closes a connection, after the statements kept for it (see KeepStatements).
struct ConnectionCloser {
    void operator()(sqlite3* db) const;
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionCloser>;

// From now on the statements of `db` are kept once finished, reset, and handed to the next
// Statement made with the same SQL text, which saves parsing it again (the log writers and the
// table look-ups run the same few statements for every object). A connection that opted in is
// closed through ConnectionCloser, which finalizes what is kept.
void KeepStatements(sqlite3* db);

// One prepared statement; parameters are 1-based as in SQLite.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int prepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

    void bind(int index, std::string_view text);
    // Binds the text where it lies, without a copy: it must stay in place until reset().
    void bindInPlace(int index, std::string_view text);
    void bind(int index, long long value);
    // Binds a Variant as the given DAO field type; false when it cannot be converted. A text or
    // binary value is bound where it lies (see bindInPlace): the Variant must outlive the step
    // and stay unchanged until reset().
    bool bindAs(int index, const vb::Variant& value, int daoType);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

    std::string text(int col) const;
    long long integer(int col) const { return sqlite3_column_int64(stmt_, col); }
    bool isNull(int col) const { return sqlite3_column_type(stmt_, col) == SQLITE_NULL; }
    int columnCount() const { return sqlite3_column_count(stmt_); }
    // The column as a Variant of the DAO type (Null stays Null).
    vb::Variant value(int col, int daoType) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
    sqlite3* db_ = nullptr;
    std::uint64_t keptFor_ = 0;  // the keeping generation of db_ the statement returns to; 0: none
    std::string sql_;
};

// Double-quoted identifier for a name taken from the catalog.
std::string quoteIdent(std::string_view name);

// DAO type and size for a declared column type ("VARCHAR(64)", "SMALLINT", "LONGTEXT", ...).
Field fieldFromDeclaredType(std::string name, std::string_view declared);

// Text of a Variant (numbers in plain decimal, booleans "True"/"False").
std::string variantText(const vb::Variant& v);

// The errnos of a device that has no room left (ENOSPC, EDQUOT).
bool isNoSpaceErrno(int err);

}  // namespace platform::dao::sqlite
