/*
 * Wraps libsqlite3 statements and translates between SQLite storage and DAO-typed Variants. A
 * Statement is prepared, bound, stepped and read; bindAs and value are the two directions of the
 * type mapping and have to agree. For a connection registered with KeepStatements, a destroyed
 * Statement goes back to a process-wide store keyed by connection address, and the next one with
 * the same SQL text takes it out again. One mutex guards that store, and ConnectionCloser empties
 * a connection's part of it before closing.
 */
#include "platform/dao/SqliteSupport.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace platform::dao::sqlite {

namespace {

// The finished statements of each connection that keeps them, by SQL text. A generation number
// tells a connection from a later one opened at the same address.
struct Kept {
    std::uint64_t generation = 0;
    // A multimap, because two Statements with the same text can be alive at once and both come
    // back here. A statement in use is not in it.
    std::unordered_multimap<std::string, sqlite3_stmt*> idle;
};

// More distinct statements than this (a query text per object) are not all worth keeping: the
// store is emptied and fills again with those in use.
constexpr std::size_t kMaxKept = 256;

std::mutex& keptMutex() {
    static std::mutex m;
    return m;
}

std::unordered_map<sqlite3*, Kept>& keptStatements() {
    static std::unordered_map<sqlite3*, Kept> kept;
    return kept;
}

void finalizeAll(Kept& k) {
    for (auto& [sql, stmt] : k.idle) sqlite3_finalize(stmt);
    k.idle.clear();
}

}  // namespace

void KeepStatements(sqlite3* db) {
    static std::uint64_t nextGeneration = 1;
    std::lock_guard lock(keptMutex());
    Kept& k = keptStatements()[db];
    // A second call for the same connection drops what was idle, and the new generation makes
    // statements still in use finalize themselves instead of coming back.
    finalizeAll(k);
    k.generation = nextGeneration++;
}

void ConnectionCloser::operator()(sqlite3* db) const {
    {
        std::lock_guard lock(keptMutex());
        auto& all = keptStatements();
        // Idle statements go first: sqlite3_close_v2 keeps a connection alive while any of its
        // statements is unfinalized. With the entry erased, a Statement that outlives the
        // connection finds no matching generation and finalizes itself.
        if (auto it = all.find(db); it != all.end()) {
            finalizeAll(it->second);
            all.erase(it);
        }
    }
    sqlite3_close_v2(db);
}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    {
        std::lock_guard lock(keptMutex());
        auto& all = keptStatements();
        if (auto it = all.find(db); it != all.end()) {
            keptFor_ = it->second.generation;
            sql_ = std::string(sql);
            // A hit leaves the store while it is in use, so no two live Statements share one
            // sqlite3_stmt.
            if (auto hit = it->second.idle.find(sql_); hit != it->second.idle.end()) {
                stmt_ = hit->second;
                it->second.idle.erase(hit);
                rc_ = SQLITE_OK;
                return;
            }
        }
    }
    rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (rc_ != SQLITE_OK) keptFor_ = 0;
}

Statement::~Statement() {
    if (stmt_ && keptFor_ != 0) {
        // The reset ends the statement's run, and clearing the bindings drops pointers set with
        // SQLITE_STATIC, whose text may be gone before the next use.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        std::lock_guard lock(keptMutex());
        auto& all = keptStatements();
        if (auto it = all.find(db_); it != all.end() && it->second.generation == keptFor_) {
            if (it->second.idle.size() >= kMaxKept) finalizeAll(it->second);
            it->second.idle.emplace(std::move(sql_), stmt_);
            return;
        }
    }
    sqlite3_finalize(stmt_);
}

void Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so a local string may be
    // passed, as bindAs does.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::bindInPlace(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void Statement::bind(int index, long long value) {
    sqlite3_bind_int64(stmt_, index, value);
}

std::string Statement::text(int col) const {
    // The text call comes before sqlite3_column_bytes because it may convert the value, and the
    // count must be that of the converted text. A NULL column gives an empty string; isNull tells
    // the two apart.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, col));
    if (!p) return {};
    return std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)));
}

std::string variantText(const vb::Variant& v) {
    if (v.isString()) return v.str();
    if (v.type() == vb::VarType::Boolean) return v.boolValue() ? "True" : "False";
    double d = 0;
    if (v.asNumber(d)) {
        if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.15g", d);
        return buf;
    }
    return {};
}

namespace {

bool textAsNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtod skips leading blanks itself and the loop below skips trailing ones; the end test then
    // rejects leftovers, so "12 " is 12 while "12a" is no number.
    out = std::strtod(s.c_str(), &end);
    while (end && (*end == ' ' || *end == '\t')) ++end;
    return end == s.c_str() + s.size();
}

bool numberOf(const vb::Variant& v, double& out) {
    if (v.asNumber(out)) return true;
    return v.isString() && textAsNumber(v.str(), out);
}

}  // namespace

bool Statement::bindAs(int index, const vb::Variant& value, int daoType) {
    if (value.isNull() || value.isEmpty()) {
        sqlite3_bind_null(stmt_, index);
        return true;
    }
    double d = 0;
    switch (daoType) {
        case dbText:
        case dbMemo:
        case dbChar:
        case dbGUID: {
            if (value.isString()) {
                bindInPlace(index, value.str());
                return true;
            }
            // The converted text is a local, so it goes through the copying bind. An empty result
            // means that variantText has no text form for the value.
            const std::string s = variantText(value);
            if (!value.isString() && s.empty()) return false;
            bind(index, s);
            return true;
        }
        case dbBinary:
        case dbVarBinary:
        case dbLongBinary:
            if (value.isBytes()) {
                const auto& b = value.bytes();
                sqlite3_bind_blob(stmt_, index, b.data(), static_cast<int>(b.size()), SQLITE_STATIC);
                return true;
            }
            if (value.isString()) {
                sqlite3_bind_blob(stmt_, index, value.str().data(), static_cast<int>(value.str().size()),
                                  SQLITE_STATIC);
                return true;
            }
            return false;
        case dbBoolean:
            // A number or numeric text is true when it is not zero, so -1 is stored as 1;
            // otherwise just the exact words True and False are taken.
            if (!numberOf(value, d)) {
                if (value.isString() && (value.str() == "True" || value.str() == "False"))
                    d = value.str() == "True";
                else
                    return false;
            }
            bind(index, d != 0 ? 1LL : 0LL);
            return true;
        case dbByte:
        case dbInteger:
        case dbLong:
        case dbBigInt: {
            if (!numberOf(value, d)) return false;
            // The range is tested after rounding: for dbByte 255.4 becomes 255 and is taken, while
            // 255.5 becomes 256 and is refused. The dbBigInt limits lie just inside the 64-bit
            // range, about 9.22e18, so a number within them fits long long.
            const double r = std::nearbyint(d);  // VB rounds halves to even
            const double lo = daoType == dbByte      ? 0
                              : daoType == dbInteger ? -32768
                              : daoType == dbLong    ? -2147483648.0
                                                     : -9.2e18;
            const double hi = daoType == dbByte      ? 255
                              : daoType == dbInteger ? 32767
                              : daoType == dbLong    ? 2147483647.0
                                                     : 9.2e18;
            if (r < lo || r > hi) return false;
            bind(index, static_cast<long long>(r));
            return true;
        }
        case dbCurrency:
            if (!numberOf(value, d)) return false;
            // Currency is stored as a count of ten-thousandths, so 1.25 becomes 12500; value()
            // hands that integer to Variant::currency unscaled.
            bind(index, static_cast<long long>(std::llround(d * 10000.0)));
            return true;
        default:
            if (!numberOf(value, d)) return false;
            sqlite3_bind_double(stmt_, index, d);
            return true;
    }
}

vb::Variant Statement::value(int col, int daoType) const {
    // Asked before any sqlite3_column call that may convert, because the reported type is
    // undefined after a conversion.
    const int st = sqlite3_column_type(stmt_, col);
    if (st == SQLITE_NULL) return vb::Variant::null();
    switch (daoType) {
        case dbBoolean:
            return vb::Variant(sqlite3_column_int64(stmt_, col) != 0);
        case dbByte:
            return vb::Variant::byte(static_cast<std::uint8_t>(sqlite3_column_int64(stmt_, col)));
        case dbInteger:
            return vb::Variant(static_cast<std::int16_t>(sqlite3_column_int64(stmt_, col)));
        case dbLong:
            return vb::Variant::lng(static_cast<std::int32_t>(sqlite3_column_int64(stmt_, col)));
        case dbCurrency:
            return vb::Variant::currency(sqlite3_column_int64(stmt_, col));
        case dbSingle:
            return vb::Variant(static_cast<float>(sqlite3_column_double(stmt_, col)));
        case dbDouble:
        case dbNumeric:
        case dbDecimal:
        case dbFloat:
            return vb::Variant(sqlite3_column_double(stmt_, col));
        case dbDate:
            return vb::Variant::date(sqlite3_column_double(stmt_, col));
        case dbBinary:
        case dbVarBinary:
        case dbLongBinary: {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, col));
            const int n = sqlite3_column_bytes(stmt_, col);
            return vb::Variant(vb::Bytes(p, p + n));
        }
        default:
            break;
    }
    // Types not listed above, such as dbBigInt, follow the storage class of the cell. Text and
    // memo fields skip both tests, so an integer 7 in a dbText column comes back as the string
    // "7".
    if (st == SQLITE_INTEGER && daoType != dbText && daoType != dbMemo)
        return vb::Variant(static_cast<double>(sqlite3_column_int64(stmt_, col)));
    if (st == SQLITE_FLOAT && daoType != dbText && daoType != dbMemo)
        return vb::Variant(sqlite3_column_double(stmt_, col));
    return vb::Variant(text(col));
}

std::string quoteIdent(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"')
            out += "\"\"";
        else
            out.push_back(c);
    }
    out += "\"";
    return out;
}

namespace {

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

Field fieldFromDeclaredType(std::string name, std::string_view declared) {
    Field f;
    f.Name = std::move(name);
    std::string t = upper(declared);
    int size = 0;
    // VARCHAR(64) splits into the name VARCHAR and the size 64. atoi stops at the closing bracket
    // and gives 0 for text that is no number, which leaves the default size in place.
    if (const auto open = t.find('('); open != std::string::npos) {
        size = std::atoi(t.c_str() + open + 1);
        t = t.substr(0, open);
    }
    while (!t.empty() && t.back() == ' ') t.pop_back();
    struct Kind {
        const char* name;
        std::int16_t type;
        std::int32_t size;
    };
    static const Kind kinds[] = {
        {"VARCHAR", dbText, 255},
        {"TEXT", dbText, 255},
        {"CHAR", dbText, 255},
        {"LONGTEXT", dbMemo, 0},
        {"MEMO", dbMemo, 0},
        {"INTEGER", dbLong, 4},
        {"LONG", dbLong, 4},
        {"COUNTER", dbLong, 4},
        {"SMALLINT", dbInteger, 2},
        {"SHORT", dbInteger, 2},
        {"TINYINT", dbByte, 1},
        {"BYTE", dbByte, 1},
        {"BIT", dbBoolean, 1},
        {"YESNO", dbBoolean, 1},
        {"DOUBLE", dbDouble, 8},
        {"FLOAT", dbDouble, 8},
        {"REAL", dbSingle, 4},
        {"SINGLE", dbSingle, 4},
        {"CURRENCY", dbCurrency, 8},
        {"MONEY", dbCurrency, 8},
        {"DATETIME", dbDate, 8},
        {"DATE", dbDate, 8},
        {"LONGBINARY", dbLongBinary, 0},
        {"BLOB", dbLongBinary, 0},
        {"BINARY", dbBinary, 510},
        {"GUID", dbGUID, 16},
    };
    for (const Kind& k : kinds) {
        if (t == k.name) {
            f.Type = k.type;
            // A declared size counts for text and binary alone; for the rest the table's size
            // stands, so DOUBLE(10) stays 8.
            f.Size = (k.type == dbText || k.type == dbBinary) && size > 0 ? size : k.size;
            return f;
        }
    }
    // An unknown or empty declaration is treated as text of 255 rather than refused.
    f.Type = dbText;
    f.Size = 255;
    return f;
}

bool isNoSpaceErrno(int err) {
    return err == ENOSPC || err == EDQUOT;
}

}  // namespace platform::dao::sqlite
