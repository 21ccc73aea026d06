/*
 * Holds the rows of a table or query in memory and writes changes back one row at a time, found by
 * rowid. load fills rows_, the moves and searches shift pos_ over it, and a deleted row stays in
 * place, only marked, so positions keep their meaning. AddNew or Edit opens a buffer, SetValue
 * fills it and marks the fields, and Update makes an INSERT or UPDATE of the marked ones. Errors
 * pass through the connection, which also records them in its error list. The connection knows the
 * address of each cached update statement, so that closing it can release them first.
 */
#include "platform/dao/SqliteRecordset.h"

#include <cstring>

#include "platform/dao/Criteria.h"

namespace platform::dao::sqlite {

// Records the error, when a list is attached, and returns it, so a caller can report and leave in
// one return statement.
vb::Error Connection::fail(int number, std::string_view what) {
    auto e = daoError(number, what);
    if (errors) errors->set(e);
    return e;
}

vb::Error Connection::fail(const vb::Error& e) {
    if (errors) errors->set(e);
    return e;
}

// Turns a SQLite result code into a DAO error. The mask drops the extended part:
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
vb::Error Connection::failSqlite(int rc, std::string_view what) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return fail(errc::CouldNotLock);
        case SQLITE_READONLY:
            return fail(errc::ReadOnly);
        case SQLITE_CONSTRAINT:
            return fail(errc::DuplicateKey);
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return fail(errc::UnrecognizedFormat, name);
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return fail(errc::CannotOpenFile, name);
        case SQLITE_FULL:
        case SQLITE_IOERR: {
            // A write the device refused: "disk full" also when SQLite reports it as an I/O error
            // (a journal or shared-memory file that could not grow).
            const int sys = db ? sqlite3_system_errno(db.get()) : 0;
            if ((rc & 0xff) == SQLITE_FULL || isNoSpaceErrno(sys)) return fail(errc::DiskFull);
            return fail(errc::DiskOrNetworkError, sys ? std::strerror(sys) : "");
        }
        // The message is that of the handle's latest failure, so failSqlite must run before any
        // other call on the same handle.
        default: {
            std::string text = db ? sqlite3_errmsg(db.get()) : "database closed";
            return fail(vb::Error{errc::SyntaxErrorInExpression, std::string(what) + ": " + text});
        }
    }
}

// The statements go before the handle they were prepared on. held points at the recordsets' own
// pointers, so the reset leaves those null and a recordset that outlives the connection keeps no
// dangling statement.
void Connection::close() {
    for (std::unique_ptr<Statement>* st : held) st->reset();
    held.clear();
    db.reset();
}

// fields_ is copied from the member source_, not from the parameter, which has been moved from by
// then; this needs source_ to be declared before fields_ in the class.
SqliteRecordset::SqliteRecordset(std::shared_ptr<Connection> conn, TableSource source, int type, int options)
    : conn_(std::move(conn)),
      source_(std::move(source)),
      tableBacked_(true),
      fields_(source_.fields),
      type_(type),
      options_(options) {}

// A recordset over a query's rows, read-only whatever its type. fields may be empty: load then
// takes them from the result's columns.
SqliteRecordset::SqliteRecordset(std::shared_ptr<Connection> conn, std::vector<Field> fields, int type)
    : conn_(std::move(conn)), fields_(std::move(fields)), type_(type), options_(dbReadOnly) {}

// Takes the address out of held, or Connection::close would later write through a pointer into a
// destroyed object.
SqliteRecordset::~SqliteRecordset() {
    conn_->held.erase(&updateStmt_);
}

// The schema is part of the name so that a table in an attached file is not mistaken for one of
// the same name in the main file.
std::string SqliteRecordset::qualifiedTable() const {
    return quoteIdent(source_.schema) + "." + quoteIdent(source_.table);
}

// Replaces the rows and puts the cursor on the first one, or at the end when there are none.
// selectSql is used only for a query; a table builds its own SELECT.
Status SqliteRecordset::load(std::string_view selectSql) {
    rows_.clear();
    pos_ = 0;
    if (tableBacked_ && (options_ & dbAppendOnly)) return {};  // an append-only recordset shows no rows
    std::string sql;
    // Text conditions narrow the rows SQLite reads (its NOCASE folds ASCII letters as Jet's
    // comparison does here); every condition is then checked on each row read.
    std::vector<std::string> narrowedBy;
    if (tableBacked_) {
        // The rowid comes first because Update and Delete address the row by it; the fields
        // therefore start at column 1, which `first` accounts for below.
        sql = "SELECT rowid";
        for (const Field& f : fields_) sql += ", " + quoteIdent(f.Name);
        sql += " FROM " + qualifiedTable();
        for (const auto& [idx, value] : filter_) {
            double number = 0;
            // Numbers, and text that asNumber accepts, are left to valuesEqual. With filters City
            // = "Lyon", No = 5 and Code = "x", the SQL gets City = ?1 and Code = ?2, and No is
            // tested only after reading.
            if (!value.isString() || value.asNumber(number)) continue;
            sql += narrowedBy.empty() ? " WHERE " : " AND ";
            narrowedBy.push_back(value.str());
            sql += quoteIdent(fields_[static_cast<std::size_t>(idx)].Name) + " = ?" +
                   std::to_string(narrowedBy.size()) + " COLLATE NOCASE";
        }
        sql += " ORDER BY rowid";
    } else {
        sql = std::string(selectSql);
    }
    Statement st(conn_->db.get(), sql);
    if (!st.ok()) return conn_->failSqlite(st.prepareCode(), sql);
    for (std::size_t k = 0; k < narrowedBy.size(); ++k) st.bind(static_cast<int>(k) + 1, narrowedBy[k]);
    const int first = tableBacked_ ? 1 : 0;
    // An expression such as COUNT(*) has no declared type, so SQLite returns null for it and the
    // field counts as VARCHAR(255). Fields found here are kept, and a later load does not derive
    // them again.
    if (!tableBacked_ && fields_.empty()) {
        for (int c = 0; c < st.columnCount(); ++c) {
            const char* decl = sqlite3_column_decltype(st.get(), c);
            fields_.push_back(
                fieldFromDeclaredType(sqlite3_column_name(st.get(), c), decl ? decl : "VARCHAR(255)"));
        }
    }
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
        Row r;
        r.rowid = tableBacked_ ? st.integer(0) : 0;
        r.values.reserve(fields_.size());
        for (std::size_t i = 0; i < fields_.size(); ++i)
            r.values.push_back(st.value(first + static_cast<int>(i), fields_[i].Type));
        bool meets = true;
        // For a query this is the only place where filter_ is applied.
        for (const auto& [idx, value] : filter_)
            if (!valuesEqual(r.values[static_cast<std::size_t>(idx)], value)) {
                meets = false;
                break;
            }
        if (meets) rows_.push_back(std::move(r));
    }
    // Any other code means that reading stopped partway; the rows read before the failure remain
    // in rows_.
    if (rc != SQLITE_DONE) return conn_->failSqlite(rc, sql);
    return {};
}

int SqliteRecordset::fieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (sameName(fields_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

// A query, a snapshot, the read-only option or a read-only connection each rule out changes;
// AddNew, Edit and Delete ask here first.
bool SqliteRecordset::updatable() const {
    return tableBacked_ && !(options_ & dbReadOnly) && type_ != dbOpenSnapshot && !conn_->readOnly;
}

Status SqliteRecordset::checkUsable() const {
    if (closed_ || !conn_->open()) return conn_->fail(errc::InvalidOperation);
    return {};
}

// Deleted rows are not considered: just after Delete the cursor still stands on the marked row and
// this is false until a move.
bool SqliteRecordset::IsEOF() const {
    return pos_ < 0 || pos_ >= static_cast<long>(rows_.size());
}

// Counts the rows held in memory, including those added through this recordset, by walking all of
// them on each call.
long SqliteRecordset::RecordCount() const {
    long n = 0;
    for (const Row& r : rows_)
        if (!r.deleted) ++n;
    return n;
}

Status SqliteRecordset::MoveFirst() {
    if (auto s = checkUsable(); !s) return s;
    pos_ = 0;
    while (pos_ < static_cast<long>(rows_.size()) && rows_[static_cast<std::size_t>(pos_)].deleted) ++pos_;
    if (IsEOF()) return conn_->fail(errc::NoCurrentRecord);
    return {};
}

// Stepping off the last row succeeds and leaves the cursor at the end; only the next call fails.
// With three rows and row 1 deleted, it goes from 0 to 2, then to 3, then reports NoCurrentRecord.
Status SqliteRecordset::MoveNext() {
    if (auto s = checkUsable(); !s) return s;
    if (IsEOF()) return conn_->fail(errc::NoCurrentRecord);
    ++pos_;
    while (pos_ < static_cast<long>(rows_.size()) && rows_[static_cast<std::size_t>(pos_)].deleted) ++pos_;
    return {};
}

// Walks back over deleted rows; pos_ is signed, so an empty set starts at -1 and takes the branch
// below.
Status SqliteRecordset::MoveLast() {
    if (auto s = checkUsable(); !s) return s;
    pos_ = static_cast<long>(rows_.size()) - 1;
    while (pos_ >= 0 && rows_[static_cast<std::size_t>(pos_)].deleted) --pos_;
    if (pos_ < 0) {
        pos_ = static_cast<long>(rows_.size());  // no row: at the end, as after the last MoveNext
        return conn_->fail(errc::NoCurrentRecord);
    }
    return {};
}

// Looks from `from` onwards for the first row that meets all conditions. Finding none is still a
// success: noMatch_ stays true and the cursor does not move, so callers must test noMatch_.
// Table-type recordsets are refused here and use Seek.
Status SqliteRecordset::find(std::size_t from, const std::vector<std::pair<int, vb::Variant>>& conds) {
    noMatch_ = true;
    if (type_ == dbOpenTable) return conn_->fail(errc::OperationNotSupported);
    for (std::size_t i = from; i < rows_.size(); ++i) {
        if (rows_[i].deleted) continue;
        bool all = true;
        for (const auto& [idx, value] : conds)
            if (!valuesEqual(valuesOf(i)[static_cast<std::size_t>(idx)], value)) {
                all = false;
                break;
            }
        if (all) {
            pos_ = static_cast<long>(i);
            noMatch_ = false;
            return {};
        }
    }
    return {};
}

// Field names are resolved before any row is looked at, so an unknown one fails without moving the
// cursor, with QueryInputMissing rather than the ItemNotFound of the single-field form.
Status SqliteRecordset::FindFirst(std::string_view criteria) {
    if (auto s = checkUsable(); !s) return s;
    noMatch_ = true;
    auto parsed = parseCriteria(criteria);
    if (!parsed) return conn_->fail(parsed.error());
    std::vector<std::pair<int, vb::Variant>> conds;
    for (const Condition& c : *parsed) {
        const int idx = fieldIndex(c.field);
        if (idx < 0) return conn_->fail(errc::QueryInputMissing, c.field);
        conds.emplace_back(idx, c.value);
    }
    return find(0, conds);
}

Status SqliteRecordset::FindFirst(std::string_view field, const vb::Variant& value) {
    if (auto s = checkUsable(); !s) return s;
    noMatch_ = true;
    const int idx = fieldIndex(field);
    if (idx < 0) return conn_->fail(errc::ItemNotFound);
    return find(0, {{idx, value}});
}

// The search starts after the current row: at position 4 it begins with 5. At the end it gets an
// empty range and so finds nothing.
Status SqliteRecordset::FindNext(std::string_view field, const vb::Variant& value) {
    if (auto s = checkUsable(); !s) return s;
    noMatch_ = true;
    const int idx = fieldIndex(field);
    if (idx < 0) return conn_->fail(errc::ItemNotFound);
    return find(IsEOF() ? rows_.size() : static_cast<std::size_t>(pos_ + 1), {{idx, value}});
}

// Only "PrimaryKey" can be chosen, and only when the table has one. Seek refuses to work until
// this has succeeded.
Status SqliteRecordset::SetIndex(std::string_view indexName) {
    if (auto s = checkUsable(); !s) return s;
    if (type_ != dbOpenTable) return conn_->fail(errc::OperationNotSupported);
    if (!sameName(indexName, "PrimaryKey") || source_.primaryKey.empty())
        return conn_->fail(errc::NoIndex, indexName);
    indexSet_ = true;
    return {};
}

// Scans the rows in load order for the first match on the leading key fields. Fewer values than
// key fields will do: for a key (A, B), one value finds the first row with that A. An empty list
// is refused, since every row would meet it.
Status SqliteRecordset::Seek(std::string_view comparison, const std::vector<vb::Variant>& keys) {
    if (auto s = checkUsable(); !s) return s;
    noMatch_ = true;
    if (type_ != dbOpenTable || !indexSet_) return conn_->fail(errc::OperationNotSupported);
    if (comparison != "=" || keys.empty() || keys.size() > source_.primaryKey.size())
        return conn_->fail(errc::InvalidOperation);
    std::vector<std::pair<int, vb::Variant>> conds;
    for (std::size_t k = 0; k < keys.size(); ++k) conds.emplace_back(source_.primaryKey[k], keys[k]);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].deleted) continue;
        bool all = true;
        for (const auto& [idx, value] : conds)
            if (!valuesEqual(valuesOf(i)[static_cast<std::size_t>(idx)], value)) {
                all = false;
                break;
            }
        if (all) {
            pos_ = static_cast<long>(i);
            noMatch_ = false;
            return {};
        }
    }
    return {};
}

// Starts a row of Nulls with no field marked; calling it again drops what was set. Fields left
// unmarked stay out of the INSERT, so the table's defaults apply to them. The cursor does not
// move.
Status SqliteRecordset::AddNew() {
    if (auto s = checkUsable(); !s) return s;
    if (!updatable()) return conn_->fail(errc::ReadOnly);
    mode_ = EditMode::Adding;
    buffer_.assign(fields_.size(), vb::Variant::null());
    changed_.assign(fields_.size(), false);
    return {};
}

Status SqliteRecordset::Edit() {
    if (auto s = checkUsable(); !s) return s;
    if (!updatable()) return conn_->fail(errc::ReadOnly);
    if (IsEOF() || rows_[static_cast<std::size_t>(pos_)].deleted) return conn_->fail(errc::NoCurrentRecord);
    mode_ = EditMode::Editing;
    // Edits a copy, so CancelUpdate has nothing to restore in the row itself.
    buffer_ = valuesOf(static_cast<std::size_t>(pos_));
    changed_.assign(fields_.size(), false);
    return {};
}

Result<SqliteRecordset::Row> SqliteRecordset::readRow(long long rowid) const {
    std::string sql = "SELECT rowid";
    for (const Field& f : fields_) sql += ", " + quoteIdent(f.Name);
    sql += " FROM " + qualifiedTable() + " WHERE rowid = ?1";
    Statement st(conn_->db.get(), sql);
    if (!st.ok()) return conn_->failSqlite(st.prepareCode(), sql);
    st.bind(1, rowid);
    const int rc = st.step();
    // SQLITE_DONE here means that no row has this rowid; it is passed on as SQLITE_NOTFOUND so
    // that it becomes an error.
    if (rc != SQLITE_ROW) return conn_->failSqlite(rc == SQLITE_DONE ? SQLITE_NOTFOUND : rc, sql);
    Row r;
    r.rowid = st.integer(0);
    r.values.reserve(fields_.size());
    for (std::size_t i = 0; i < fields_.size(); ++i)
        r.values.push_back(st.value(static_cast<int>(i) + 1, fields_[i].Type));
    return r;
}

// Writes the marked fields of the buffer. On failure the mode and the buffer stay as they are, so
// the caller can correct a value and try again, or call CancelUpdate.
Status SqliteRecordset::Update() {
    if (auto s = checkUsable(); !s) return s;
    if (mode_ == EditMode::None) return conn_->fail(errc::UpdateWithoutAddNew);
    std::vector<std::size_t> cols;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (changed_[i]) cols.push_back(i);
    // An edit that set nothing ends without touching the database, whereas an AddNew that set
    // nothing still inserts a row of defaults.
    if (mode_ == EditMode::Editing && cols.empty()) {
        mode_ = EditMode::None;
        return {};
    }
    // A recordset that adds or edits row after row sets the same fields each time: the statement
    // text is made again only when the fields or the kind of change differ from the last one.
    if (cols != updateCols_ || mode_ != updateMode_ || !updateStmt_) {
        std::string sql;
        if (mode_ == EditMode::Adding) {
            sql = "INSERT INTO " + qualifiedTable();
            if (cols.empty()) {
                sql += " DEFAULT VALUES";
            } else {
                std::string names, params;
                for (std::size_t k = 0; k < cols.size(); ++k) {
                    names += (k ? ", " : "") + quoteIdent(fields_[cols[k]].Name);
                    params += (k ? ", ?" : "?") + std::to_string(k + 1);
                }
                sql += " (" + names + ") VALUES (" + params + ")";
            }
        } else {
            sql = "UPDATE " + qualifiedTable() + " SET ";
            for (std::size_t k = 0; k < cols.size(); ++k)
                sql += (k ? ", " : "") + quoteIdent(fields_[cols[k]].Name) + " = ?" + std::to_string(k + 1);
            // The rowid takes the number after the last field: with two fields set they are ?1 and
            // ?2 and the rowid is ?3, the order in which they are bound below.
            sql += " WHERE rowid = ?" + std::to_string(cols.size() + 1);
        }
        // The recordset's own statement goes back to the connection's store before the next
        // one is made, so a text used before is handed over rather than parsed again.
        updateStmt_.reset();
        conn_->held.erase(&updateStmt_);
        auto st = std::make_unique<Statement>(conn_->db.get(), sql);
        if (!st->ok()) return conn_->failSqlite(st->prepareCode(), sql);
        updateStmt_ = std::move(st);
        // Registered only once the statement exists; if preparing fails, updateStmt_ stays null
        // and the next Update builds the text again.
        conn_->held.insert(&updateStmt_);
        updateSql_ = std::move(sql);
        updateCols_ = cols;
        updateMode_ = mode_;
    }
    const std::string& sql = updateSql_;
    Statement& st = *updateStmt_;
    for (std::size_t k = 0; k < cols.size(); ++k)
        if (!st.bindAs(static_cast<int>(k) + 1, buffer_[cols[k]], fields_[cols[k]].Type)) {
            st.reset();
            return conn_->fail(errc::DataTypeConversion);
        }
    if (mode_ == EditMode::Editing)
        st.bind(static_cast<int>(cols.size()) + 1, rows_[static_cast<std::size_t>(pos_)].rowid);
    const int rc = st.step();
    // Reset at once (after the failure is read): a statement left stepped would hold its
    // transaction open.
    if (rc != SQLITE_DONE) {
        auto failure = conn_->failSqlite(rc, sql);
        st.reset();
        return failure;
    }
    st.reset();
    // The new rowid must be fetched before another insert on this connection replaces it.
    const long long rowid = mode_ == EditMode::Adding ? sqlite3_last_insert_rowid(conn_->db.get())
                                                      : rows_[static_cast<std::size_t>(pos_)].rowid;
    // Remembered because mode_ is cleared before the row list is brought up to date.
    const bool adding = mode_ == EditMode::Adding;
    mode_ = EditMode::None;
    // The row as stored (with the table's defaults) is read when it is first looked at: the log
    // writers add rows they never read back.
    Row row;
    row.rowid = rowid;
    row.pending = true;
    if (adding) {
        const bool wasEof = IsEOF();
        rows_.push_back(std::move(row));
        // With three rows and the cursor at 3, the new row takes index 3 and would become current;
        // moving to 4 keeps the cursor at the end. A cursor on a row stays on that row.
        if (wasEof) pos_ = static_cast<long>(rows_.size());  // stays past the end, as before AddNew
    } else {
        rows_[static_cast<std::size_t>(pos_)] = std::move(row);
    }
    return {};
}

// Gives a row's values, reading them from the database first if Update left the row pending. The
// reference holds only until rows_ changes.
const std::vector<vb::Variant>& SqliteRecordset::valuesOf(std::size_t i) const {
    Row& r = rows_[i];
    if (r.pending) {
        // Cleared before the read, so a failed read is not repeated; its error still reaches the
        // connection's error list.
        r.pending = false;
        if (auto stored = readRow(r.rowid)) r.values = std::move(stored->values);
        // A row gone meanwhile (deleted through another recordset) reads as Nulls.
        if (r.values.size() != fields_.size()) r.values.assign(fields_.size(), vb::Variant::null());
    }
    return r.values;
}

// Only the mode is dropped; the old buffer is out of use until AddNew or Edit fills it anew.
Status SqliteRecordset::CancelUpdate() {
    if (mode_ == EditMode::None) return conn_->fail(errc::UpdateWithoutAddNew);
    mode_ = EditMode::None;
    return {};
}

// The cursor stays on the marked row, where Value, Edit and a second Delete report NoCurrentRecord
// until a move. A row already gone from the table also counts as deleted, since SQLite reports
// success for it.
Status SqliteRecordset::Delete() {
    if (auto s = checkUsable(); !s) return s;
    if (!updatable()) return conn_->fail(errc::ReadOnly);
    if (IsEOF() || rows_[static_cast<std::size_t>(pos_)].deleted) return conn_->fail(errc::NoCurrentRecord);
    const std::string sql = "DELETE FROM " + qualifiedTable() + " WHERE rowid = ?1";
    Statement st(conn_->db.get(), sql);
    if (!st.ok()) return conn_->failSqlite(st.prepareCode(), sql);
    st.bind(1, rows_[static_cast<std::size_t>(pos_)].rowid);
    const int rc = st.step();
    if (rc != SQLITE_DONE) return conn_->failSqlite(rc, sql);
    rows_[static_cast<std::size_t>(pos_)].deleted = true;
    return {};
}

Result<vb::Variant> SqliteRecordset::Value(int index) const {
    if (index < 0 || index >= static_cast<int>(fields_.size())) return conn_->fail(errc::ItemNotFound);
    // While adding or editing, reads see the buffer, including values not yet written, even when
    // the cursor is at the end.
    if (mode_ != EditMode::None) return buffer_[static_cast<std::size_t>(index)];
    if (closed_ || IsEOF() || rows_[static_cast<std::size_t>(pos_)].deleted)
        return conn_->fail(errc::NoCurrentRecord);
    return valuesOf(static_cast<std::size_t>(pos_))[static_cast<std::size_t>(index)];
}

Result<vb::Variant> SqliteRecordset::Value(std::string_view field) const {
    const int idx = fieldIndex(field);
    if (idx < 0) return conn_->fail(errc::ItemNotFound);
    return Value(idx);
}

// Changes only the buffer, and needs AddNew or Edit first; the database sees the value at Update.
Status SqliteRecordset::SetValue(std::string_view field, const vb::Variant& value) {
    if (auto s = checkUsable(); !s) return s;
    const int idx = fieldIndex(field);
    if (idx < 0) return conn_->fail(errc::ItemNotFound);
    if (mode_ == EditMode::None) return conn_->fail(errc::UpdateWithoutAddNew);
    const Field& f = fields_[static_cast<std::size_t>(idx)];
    // Other values are measured by their text form: 12345 does not fit a text field of size 4.
    // Null and fields with size 0 are exempt, and a refused value leaves the buffer as it was.
    if (f.Type == dbText && f.Size > 0 && !value.isNull() &&
        static_cast<std::int32_t>(value.isString() ? value.str().size() : variantText(value).size()) > f.Size)
        return conn_->fail(errc::FieldTooSmall);
    buffer_[static_cast<std::size_t>(idx)] = value;
    changed_[static_cast<std::size_t>(idx)] = true;
    return {};
}

// Gives up the statement and any unsaved edit. closed_ then makes checkUsable refuse further work,
// while the field list stays readable.
void SqliteRecordset::Close() {
    updateStmt_.reset();
    conn_->held.erase(&updateStmt_);
    closed_ = true;
    mode_ = EditMode::None;
    rows_.clear();
}

}  // namespace platform::dao::sqlite
