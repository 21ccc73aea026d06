#include "platform/dao/SqliteDatabase.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "platform/dao/Criteria.h"
#include "platform/dao/SqliteRecordset.h"
#include "vb/Text.h"

namespace platform::dao {

using namespace sqlite;

bool isSqliteFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    char header[16] = {};
    if (!in.read(header, sizeof header)) return false;
    return std::string_view(header, sizeof header) == std::string_view("SQLite format 3\0", 16);
}

namespace {

constexpr int kBusyTimeoutMs = 250;
// SQLite's Unix file layer that holds one exclusive lock on the file for as long as it is open.
constexpr const char* kLockedVfs = "unix-excl";

bool isSystemName(std::string_view name) {
    return (name.size() >= 4 && sameName(name.substr(0, 4), "MSys")) ||
           (name.size() >= 7 && sameName(name.substr(0, 7), "sqlite_"));
}

// A table name as the connection's caches key it: ASCII letters in lower case, as SQLite
// compares names.
std::string tableKey(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return key;
}

// The file named by ";DATABASE=<path>" in a connect text; empty when there is none.
std::string connectPath(std::string_view connect) {
    const std::string_view key = "database=";
    const std::size_t found = vb::InStr(connect, key, vb::Compare::Text);  // 1-based, 0 when absent
    if (found == 0) return {};
    std::string path(connect.substr(found - 1 + key.size()));
    if (const auto semi = path.find(';'); semi != std::string::npos) path.resize(semi);
    return path;
}

std::string uriFor(const std::string& hostPath, bool readOnly) {
    std::string out = "file:";
    for (unsigned char c : hostPath) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out + (readOnly ? "?mode=ro" : "?mode=rw");
}

std::int16_t queryTypeOf(std::string_view sql) {
    std::size_t i = 0;
    while (i < sql.size() &&
           (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n' || sql[i] == '('))
        ++i;
    const std::string_view s = sql.substr(i);
    auto starts = [&](std::string_view w) {
        return s.size() >= w.size() && sameName(s.substr(0, w.size()), w);
    };
    if (starts("delete")) return dbQDelete;
    if (starts("update")) return dbQUpdate;
    if (starts("insert")) return dbQAppend;
    if (starts("transform")) return dbQCrosstab;
    return dbQSelect;
}

// "DELETE [t.*|*] FROM <table> [WHERE <condition>]": the table name and the condition.
bool parseDelete(std::string_view sql, std::string& table, std::string& where) {
    std::string s(sql);
    while (!s.empty() && (s.back() == ';' || s.back() == ' ' || s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
    };
    auto word = [&](std::string_view w) {
        skipBlanks();
        if (s.size() - i >= w.size() && sameName(std::string_view(s).substr(i, w.size()), w) &&
            (i + w.size() == s.size() || s[i + w.size()] == ' ' || s[i + w.size()] == '\t' ||
             s[i + w.size()] == '\r' || s[i + w.size()] == '\n' || s[i + w.size()] == '[')) {
            i += w.size();
            return true;
        }
        return false;
    };
    if (!word("delete")) return false;
    skipBlanks();
    if (!word("from")) {
        // a target list ("*" or "t.*") up to FROM
        const auto from = [&] {
            for (std::size_t k = i; k + 6 <= s.size(); ++k)
                if (s[k] == ' ' && sameName(std::string_view(s).substr(k + 1, 4), "from") &&
                    (s[k + 5] == ' ' || s[k + 5] == '['))
                    return k;
            return std::string::npos;
        }();
        if (from == std::string::npos) return false;
        i = from;
        if (!word("from")) return false;
    }
    skipBlanks();
    if (i < s.size() && s[i] == '[') {
        const auto close = s.find(']', i);
        if (close == std::string::npos) return false;
        table = s.substr(i + 1, close - i - 1);
        i = close + 1;
    } else {
        const auto start = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '\n') ++i;
        table = s.substr(start, i - start);
    }
    skipBlanks();
    if (i == s.size()) return !table.empty();
    if (!word("where")) return false;
    where = s.substr(i);
    return !table.empty() && !where.empty();
}

// "SELECT * FROM <table> [WHERE <condition>]": the table name and the condition.
bool parseSelectAll(std::string_view sql, std::string& table, std::string& where) {
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n')) ++i;
    };
    skipBlanks();
    if (sql.size() - i < 6 || !sameName(sql.substr(i, 6), "select")) return false;
    i += 6;
    skipBlanks();
    if (i >= sql.size() || sql[i] != '*') return false;
    // The rest reads as a DELETE's: "FROM <table> [WHERE <condition>]".
    return parseDelete("DELETE " + std::string(sql.substr(i + 1)), table, where);
}

class SqliteDatabase final : public Database {
public:
    explicit SqliteDatabase(std::shared_ptr<Connection> conn) : conn_(std::move(conn)) {}
    ~SqliteDatabase() override { Close(); }

    const std::string& Name() const override { return conn_->name; }
    bool IsOpen() const override { return conn_->open(); }
    void Close() override { conn_->close(); }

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

    Status BeginTrans() override;
    Status CommitTrans() override;
    Status Rollback() override;

    Result<vb::Variant> Properties(std::string_view) const override {
        return conn_->fail(errc::PropertyNotFound);
    }
    Status SetProperty(std::string_view, const vb::Variant&) override {
        return conn_->fail(errc::PropertyNotFound);
    }

private:
    sqlite3* db() const { return conn_->db.get(); }
    Status checkOpen() const {
        if (!conn_->open()) return conn_->fail(errc::InvalidOperation);
        return {};
    }
    bool hasTable(std::string_view schema, std::string_view name, std::string* exact = nullptr) const;
    std::vector<Field> columns(std::string_view schema, std::string_view table,
                               std::vector<int>* pk = nullptr) const;
    std::vector<std::string> localTables() const;
    struct Link {
        std::string Name, Connect, SourceTableName;
    };
    std::vector<Link> links() const;
    std::optional<Link> link(std::string_view name) const;
    Result<std::string> attach(const std::string& connect) const;
    // The file's own table of that name (into *out when given), looked up in the catalog once
    // for each version of its schema.
    bool mainTable(std::string_view name, TableSource* out = nullptr) const;
    Result<TableSource> resolve(std::string_view name) const;
    Result<TableDef> linkedDef(const Link& l) const;
    QueryDef queryFromRow(std::string name, std::int16_t type, std::string sql) const;
    Status exec(std::string_view sql);

    std::shared_ptr<Connection> conn_;
};

bool SqliteDatabase::hasTable(std::string_view schema, std::string_view name, std::string* exact) const {
    Statement st(db(), "SELECT name FROM " + quoteIdent(schema) +
                           ".sqlite_master WHERE type IN ('table','view') AND name = ?1 COLLATE NOCASE");
    if (!st.ok()) return false;
    st.bind(1, name);
    if (st.step() != SQLITE_ROW) return false;
    if (exact) *exact = st.text(0);
    return true;
}

std::vector<Field> SqliteDatabase::columns(std::string_view schema, std::string_view table,
                                           std::vector<int>* pk) const {
    std::vector<Field> out;
    std::vector<std::pair<int, int>> keys;
    Statement st(db(), "SELECT name, type, pk FROM pragma_table_info(?1, ?2)");
    if (!st.ok()) return out;
    st.bind(1, table);
    st.bind(2, schema);
    while (st.step() == SQLITE_ROW) {
        if (st.integer(2) > 0)
            keys.emplace_back(static_cast<int>(st.integer(2)), static_cast<int>(out.size()));
        out.push_back(fieldFromDeclaredType(st.text(0), st.text(1)));
    }
    if (pk) {
        std::sort(keys.begin(), keys.end());
        pk->clear();
        for (const auto& k : keys) pk->push_back(k.second);
    }
    return out;
}

std::vector<std::string> SqliteDatabase::localTables() const {
    std::vector<std::string> out;
    Statement st(db(),
                 "SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name COLLATE NOCASE");
    while (st.ok() && st.step() == SQLITE_ROW)
        if (!isSystemName(st.text(0))) out.push_back(st.text(0));
    return out;
}

std::vector<SqliteDatabase::Link> SqliteDatabase::links() const {
    std::vector<Link> out;
    Statement st(
        db(),
        "SELECT Name, Connect, SourceTableName FROM main.MSysLinkedTables ORDER BY Name COLLATE NOCASE");
    while (st.ok() && st.step() == SQLITE_ROW) out.push_back({st.text(0), st.text(1), st.text(2)});
    return out;
}

std::optional<SqliteDatabase::Link> SqliteDatabase::link(std::string_view name) const {
    Statement st(
        db(),
        "SELECT Name, Connect, SourceTableName FROM main.MSysLinkedTables WHERE Name = ?1 COLLATE NOCASE");
    if (!st.ok()) return std::nullopt;
    st.bind(1, name);
    if (st.step() != SQLITE_ROW) return std::nullopt;
    return Link{st.text(0), st.text(1), st.text(2)};
}

Result<std::string> SqliteDatabase::attach(const std::string& connect) const {
    const std::string path = connectPath(connect);
    if (path.empty()) return conn_->fail(errc::NotValidPath, connect);
    const std::string host = conn_->resolver ? conn_->resolver(path) : path;
    if (const auto it = conn_->attached.find(host); it != conn_->attached.end()) return it->second;
    std::error_code ec;
    if (host.empty() || !std::filesystem::is_regular_file(host, ec))
        return conn_->fail(errc::FileNotFound, path);
    if (!isSqliteFile(host)) return conn_->fail(errc::UnrecognizedFormat, path);
    const std::string alias = "link" + std::to_string(conn_->attached.size() + 1);
    Statement st(db(), "ATTACH DATABASE ?1 AS ?2");
    if (!st.ok()) return conn_->failSqlite(st.prepareCode(), "ATTACH");
    st.bind(1, uriFor(host, conn_->readOnly));
    st.bind(2, alias);
    const int rc = st.step();
    if (rc != SQLITE_DONE) return conn_->fail(errc::CannotOpenFile, path);
    Statement probe(db(), "SELECT count(*) FROM " + quoteIdent(alias) + ".sqlite_master");
    if (!probe.ok() || probe.step() != SQLITE_ROW) {
        Statement detach(db(), "DETACH DATABASE ?1");
        detach.bind(1, alias);
        (void)detach.step();
        return conn_->fail(errc::UnrecognizedFormat, path);
    }
    // Rows written through a linked table commit one at a time like the database's own: the
    // attached file gets the same no-wait syncing (see openSqliteDatabase), which each schema
    // keeps apart.
    if (!conn_->readOnly)
        sqlite3_exec(db(), ("PRAGMA " + quoteIdent(alias) + ".synchronous=OFF").c_str(), nullptr, nullptr,
                     nullptr);
    conn_->attached.emplace(host, alias);
    return alias;
}

bool SqliteDatabase::mainTable(std::string_view name, TableSource* out) const {
    long long version = -1;
    {
        Statement st(db(), "PRAGMA main.schema_version");
        if (st.ok() && st.step() == SQLITE_ROW) version = st.integer(0);
    }
    const std::string key = tableKey(name);
    if (version < 0 || version != conn_->mainTablesVersion) {
        conn_->mainTables.clear();
        conn_->notMainTables.clear();
        conn_->mainTablesVersion = version;
    } else if (auto it = conn_->mainTables.find(key); it != conn_->mainTables.end()) {
        if (out) *out = it->second;
        return true;
    }
    if (conn_->notMainTables.contains(key)) return false;
    Statement st(db(),
                 "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    if (!st.ok()) return false;
    st.bind(1, name);
    if (st.step() != SQLITE_ROW) {
        if (version >= 0) conn_->notMainTables.insert(key);
        return false;
    }
    TableSource src;
    src.schema = "main";
    src.table = st.text(0);
    src.fields = columns(src.schema, src.table, &src.primaryKey);
    if (out) *out = src;
    if (version >= 0) conn_->mainTables.emplace(key, std::move(src));
    return true;
}

Result<TableSource> SqliteDatabase::resolve(std::string_view name) const {
    TableSource src;
    std::string exact;
    if (mainTable(name, &src)) return src;
    const std::string key = tableKey(name);
    if (const auto l = link(name)) {
        // The link row is read every time; what it leads to is looked up again only when the
        // row or the linked file's schema changed.
        auto cached = conn_->linkedTables.find(key);
        if (cached != conn_->linkedTables.end() && cached->second.connect == l->Connect &&
            cached->second.sourceTable == l->SourceTableName) {
            Statement st(db(), "PRAGMA " + quoteIdent(cached->second.source.schema) + ".schema_version");
            if (st.ok() && st.step() == SQLITE_ROW && st.integer(0) == cached->second.version)
                return cached->second.source;
        }
        auto alias = attach(l->Connect);
        if (!alias) return alias.error();
        if (!hasTable(*alias, l->SourceTableName, &exact))
            return conn_->fail(errc::InputTableNotFound, l->SourceTableName);
        src.schema = *alias;
        src.table = exact;
        src.fields = columns(src.schema, src.table, &src.primaryKey);
        Statement st(db(), "PRAGMA " + quoteIdent(src.schema) + ".schema_version");
        if (st.ok() && st.step() == SQLITE_ROW)
            conn_->linkedTables[key] =
                Connection::LinkedSource{l->Connect, l->SourceTableName, st.integer(0), src};
        return src;
    }
    return conn_->fail(errc::InputTableNotFound, name);
}

Result<std::unique_ptr<Recordset>> SqliteDatabase::OpenRecordset(std::string_view source, int type,
                                                                 int options) {
    if (auto s = checkOpen(); !s) return s.error();
    conn_->errors->clear();
    if (isSelectStatement(source)) {
        if (type == dbOpenTable) return conn_->fail(errc::InvalidOperation);
        // All the fields of one table, chosen by conditions of the shapes FindFirst takes: an
        // updatable recordset over that table's matching rows.
        std::string table, where;
        if (parseSelectAll(source, table, where)) {
            auto conditions = where.empty() ? Result<std::vector<Condition>>(std::vector<Condition>{})
                                            : parseCriteria(where);
            auto src = conditions ? resolve(table) : Result<TableSource>(conditions.error());
            if (src) {
                auto rs = std::make_unique<SqliteRecordset>(conn_, std::move(*src), type, options);
                std::vector<std::pair<int, vb::Variant>> filter;
                bool known = true;
                for (const Condition& c : *conditions) {
                    const int idx = rs->fieldIndex(c.field);
                    if (idx < 0) {
                        known = false;
                        break;
                    }
                    filter.emplace_back(idx, c.value);
                }
                if (known) {
                    rs->setFilter(std::move(filter));
                    if (auto s = rs->load(); !s) return s.error();
                    return std::unique_ptr<Recordset>(std::move(rs));
                }
            }
            conn_->errors->clear();
        }
        auto rs = std::make_unique<SqliteRecordset>(conn_, std::vector<Field>{}, type);
        if (auto s = rs->load(source); !s) return s.error();
        return std::unique_ptr<Recordset>(std::move(rs));
    }
    auto src = resolve(source);
    if (!src) {
        // a saved select query: its view gives the rows
        auto q = QueryDefs(source);
        if (!q || q->Type != dbQSelect || type == dbOpenTable) return src.error();
        std::string viewName;
        if (!hasTable("main", q->Name, &viewName)) return src.error();
        auto rs = std::make_unique<SqliteRecordset>(conn_, columns("main", viewName), type);
        if (auto s = rs->load("SELECT * FROM main." + quoteIdent(viewName)); !s) return s.error();
        return std::unique_ptr<Recordset>(std::move(rs));
    }
    auto rs = std::make_unique<SqliteRecordset>(conn_, std::move(*src), type, options);
    if (auto s = rs->load(); !s) return s.error();
    return std::unique_ptr<Recordset>(std::move(rs));
}

Status SqliteDatabase::exec(std::string_view sql) {
    Statement st(db(), sql);
    if (!st.ok()) return conn_->failSqlite(st.prepareCode(), sql);
    const int rc = st.step();
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return conn_->failSqlite(rc, sql);
    return {};
}

Status SqliteDatabase::Execute(std::string_view queryOrStatement) {
    if (auto s = checkOpen(); !s) return s;
    conn_->errors->clear();
    if (conn_->readOnly) return conn_->fail(errc::ReadOnly);
    std::string sql(queryOrStatement);
    if (auto q = QueryDefs(queryOrStatement)) {
        if (q->Type == dbQSelect) return conn_->fail(vb::Error{3065, "Cannot execute a select query."});
        sql = q->SQL;
    }
    std::string table, where;
    if (parseDelete(sql, table, where)) {
        auto src = resolve(table);
        if (!src) return src.error();
        std::string stmt = "DELETE FROM " + quoteIdent(src->schema) + "." + quoteIdent(src->table);
        if (!where.empty()) stmt += " WHERE " + where;
        return exec(stmt);
    }
    return conn_->fail(errc::OperationNotSupported);
}

Status SqliteDatabase::BeginTrans() {
    if (auto s = checkOpen(); !s) return s;
    if (!sqlite3_get_autocommit(db())) return conn_->fail(errc::InvalidOperation);  // one at a time
    return exec("BEGIN");
}

Status SqliteDatabase::CommitTrans() {
    if (auto s = checkOpen(); !s) return s;
    if (sqlite3_get_autocommit(db())) return conn_->fail(errc::InvalidOperation);  // none begun
    if (auto s = exec("COMMIT"); !s) {
        sqlite3_exec(db(), "ROLLBACK", nullptr, nullptr, nullptr);
        return s;
    }
    return {};
}

Status SqliteDatabase::Rollback() {
    if (auto s = checkOpen(); !s) return s;
    if (sqlite3_get_autocommit(db())) return conn_->fail(errc::InvalidOperation);
    return exec("ROLLBACK");
}

Result<TableDef> SqliteDatabase::linkedDef(const Link& l) const {
    TableDef def{l.Name, l.Connect, l.SourceTableName, {}};
    auto alias = attach(l.Connect);
    std::string exact;
    if (alias && hasTable(*alias, l.SourceTableName, &exact)) def.Fields = columns(*alias, exact);
    conn_->errors->clear();
    return def;
}

std::vector<TableDef> SqliteDatabase::TableDefs() const {
    std::vector<TableDef> out;
    if (!conn_->open()) return out;
    for (const std::string& t : localTables()) out.push_back(TableDef{t, "", "", columns("main", t)});
    for (const Link& l : links()) out.push_back(*linkedDef(l));
    std::sort(out.begin(), out.end(), [](const TableDef& a, const TableDef& b) {
        return vb::StrComp(a.Name, b.Name, vb::Compare::Text) < 0;
    });
    return out;
}

Result<TableDef> SqliteDatabase::TableDefs(std::string_view name) const {
    if (auto s = checkOpen(); !s) return s.error();
    std::string exact;
    if (!isSystemName(name) && hasTable("main", name, &exact) && !QueryDefs(name))
        return TableDef{exact, "", "", columns("main", exact)};
    if (const auto l = link(name)) return linkedDef(*l);
    return conn_->fail(errc::ItemNotFound);
}

Status SqliteDatabase::AppendTableDef(const TableDef& def) {
    if (auto s = checkOpen(); !s) return s;
    if (!def.isLinked() || def.Name.empty()) return conn_->fail(errc::OperationNotSupported);
    if (TableDefs(def.Name) || QueryDefs(def.Name)) return conn_->fail(errc::ObjectExists, def.Name);
    conn_->errors->clear();
    // The link must reach its table before it is stored.
    auto alias = attach(def.Connect);
    if (!alias) return alias.error();
    const std::string source = def.SourceTableName.empty() ? def.Name : def.SourceTableName;
    if (!hasTable(*alias, source)) return conn_->fail(errc::InputTableNotFound, source);
    if (auto s = exec(
            "CREATE TABLE IF NOT EXISTS main.MSysLinkedTables (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, "
            "Connect VARCHAR(255), SourceTableName VARCHAR(64))");
        !s)
        return s;
    Statement st(db(),
                 "INSERT INTO main.MSysLinkedTables (Name, Connect, SourceTableName) VALUES (?1, ?2, ?3)");
    if (!st.ok()) return conn_->failSqlite(st.prepareCode(), "MSysLinkedTables");
    st.bind(1, def.Name);
    st.bind(2, def.Connect);
    st.bind(3, source);
    if (const int rc = st.step(); rc != SQLITE_DONE) return conn_->failSqlite(rc, "MSysLinkedTables");
    return {};
}

Status SqliteDatabase::DeleteTableDef(std::string_view name) {
    if (auto s = checkOpen(); !s) return s;
    if (!link(name)) {
        if (hasTable("main", name) && !isSystemName(name)) return conn_->fail(errc::OperationNotSupported);
        return conn_->fail(errc::ItemNotFound);
    }
    Statement st(db(), "DELETE FROM main.MSysLinkedTables WHERE Name = ?1 COLLATE NOCASE");
    st.bind(1, name);
    if (const int rc = st.step(); rc != SQLITE_DONE) return conn_->failSqlite(rc, "MSysLinkedTables");
    return {};
}

Status SqliteDatabase::RenameTableDef(std::string_view name, std::string_view newName) {
    if (auto s = checkOpen(); !s) return s;
    if (!link(name))
        return conn_->fail(hasTable("main", name) ? errc::OperationNotSupported : errc::ItemNotFound);
    if (!sameName(name, newName) && (TableDefs(newName) || QueryDefs(newName)))
        return conn_->fail(errc::ObjectExists, newName);
    Statement st(db(), "UPDATE main.MSysLinkedTables SET Name = ?2 WHERE Name = ?1 COLLATE NOCASE");
    st.bind(1, name);
    st.bind(2, newName);
    if (const int rc = st.step(); rc != SQLITE_DONE) return conn_->failSqlite(rc, "MSysLinkedTables");
    return {};
}

QueryDef SqliteDatabase::queryFromRow(std::string name, std::int16_t type, std::string sql) const {
    QueryDef q;
    q.Name = std::move(name);
    q.Type = type;
    q.SQL = std::move(sql);
    std::string view;
    if (hasTable("main", q.Name, &view)) {
        q.Fields = columns("main", view);
    } else {
        Statement st(db(), q.SQL);
        if (st.ok() && type == dbQSelect) {
            for (int c = 0; c < st.columnCount(); ++c) {
                const char* decl = sqlite3_column_decltype(st.get(), c);
                q.Fields.push_back(
                    fieldFromDeclaredType(sqlite3_column_name(st.get(), c), decl ? decl : "VARCHAR(255)"));
            }
        } else if (type == dbQSelect) {
            q.FieldsError = daoError(errc::InputTableNotFound, q.Name);
        }
    }
    return q;
}

std::vector<QueryDef> SqliteDatabase::QueryDefs() const {
    std::vector<QueryDef> out;
    if (!conn_->open()) return out;
    Statement st(db(), "SELECT Name, Type, SQL FROM main.MSysQueryDefs ORDER BY Name COLLATE NOCASE");
    while (st.ok() && st.step() == SQLITE_ROW)
        out.push_back(queryFromRow(st.text(0), static_cast<std::int16_t>(st.integer(1)), st.text(2)));
    return out;
}

Result<QueryDef> SqliteDatabase::QueryDefs(std::string_view name) const {
    if (auto s = checkOpen(); !s) return s.error();
    // A file without saved queries (the work database) answers from the catalog kept at hand,
    // without preparing a statement on a table that is not there.
    if (!mainTable("MSysQueryDefs")) return conn_->fail(errc::ItemNotFound);
    Statement st(db(), "SELECT Name, Type, SQL FROM main.MSysQueryDefs WHERE Name = ?1 COLLATE NOCASE");
    if (st.ok()) {
        st.bind(1, name);
        if (st.step() == SQLITE_ROW)
            return queryFromRow(st.text(0), static_cast<std::int16_t>(st.integer(1)), st.text(2));
    }
    return conn_->fail(errc::ItemNotFound);
}

Result<QueryDef> SqliteDatabase::CreateQueryDef(std::string_view name, std::string_view sql) {
    if (auto s = checkOpen(); !s) return s.error();
    if (QueryDefs(name) || TableDefs(name)) return conn_->fail(errc::ObjectExists, name);
    conn_->errors->clear();
    if (auto s = exec(
            "CREATE TABLE IF NOT EXISTS main.MSysQueryDefs (Name VARCHAR(64) PRIMARY KEY COLLATE NOCASE, "
            "Type SMALLINT, SQL LONGTEXT)");
        !s)
        return s.error();
    Statement st(db(), "INSERT INTO main.MSysQueryDefs (Name, Type, SQL) VALUES (?1, ?2, ?3)");
    st.bind(1, name);
    st.bind(2, static_cast<long long>(queryTypeOf(sql)));
    st.bind(3, sql);
    if (const int rc = st.step(); rc != SQLITE_DONE) return conn_->failSqlite(rc, "MSysQueryDefs");
    return QueryDefs(name);
}

Status SqliteDatabase::DeleteQueryDef(std::string_view name) {
    if (auto s = checkOpen(); !s) return s;
    auto q = QueryDefs(name);
    if (!q) return q.error();
    std::string view;
    if (hasTable("main", q->Name, &view)) {
        if (auto s = exec("DROP VIEW IF EXISTS main." + quoteIdent(view)); !s) return s;
    }
    Statement st(db(), "DELETE FROM main.MSysQueryDefs WHERE Name = ?1 COLLATE NOCASE");
    st.bind(1, name);
    if (const int rc = st.step(); rc != SQLITE_DONE) return conn_->failSqlite(rc, "MSysQueryDefs");
    return {};
}

const char* const kStandardContainers[] = {"Databases", "Forms",   "Modules", "Relationships",
                                           "Reports",   "Scripts", "SysRel",  "Tables"};

std::vector<Container> SqliteDatabase::Containers() const {
    std::vector<Container> out;
    for (const char* name : kStandardContainers)
        if (auto c = Containers(name)) out.push_back(std::move(*c));
    return out;
}

Result<Container> SqliteDatabase::Containers(std::string_view name) const {
    if (auto s = checkOpen(); !s) return s.error();
    Container c;
    bool standard = false;
    for (const char* s : kStandardContainers)
        if (sameName(s, name)) {
            c.Name = s;
            standard = true;
        }
    if (!standard) return conn_->fail(errc::ItemNotFound);
    if (sameName(name, "Tables")) {
        for (const TableDef& t : TableDefs()) c.Documents.push_back({t.Name});
        for (const QueryDef& q : QueryDefs()) c.Documents.push_back({q.Name});
        return c;
    }
    Statement st(db(),
                 "SELECT Document FROM main.MSysContainers WHERE Container = ?1 COLLATE NOCASE "
                 "ORDER BY Document COLLATE NOCASE");
    if (st.ok()) {
        st.bind(1, name);
        while (st.step() == SQLITE_ROW) c.Documents.push_back({st.text(0)});
    }
    return c;
}

}  // namespace

Result<std::shared_ptr<Database>> openSqliteDatabase(const std::string& name, const std::string& hostPath,
                                                     bool readOnly, PathResolver resolver,
                                                     std::shared_ptr<ErrorList> errors) {
    auto conn = std::make_shared<Connection>();
    conn->name = name;
    conn->readOnly = readOnly;
    conn->resolver = std::move(resolver);
    conn->errors = errors ? std::move(errors) : std::make_shared<ErrorList>();
    sqlite3* raw = nullptr;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    // Opened for writing, the file is locked against other processes until it is closed (a run
    // holds the add-in folder's lock anyway): connections of this process still share it, and
    // the write-ahead log's index lives in memory, so a commit takes no file locks of its own.
    // What is committed stays in the log file: after a kill the next open recovers it.
    const int rc = sqlite3_open_v2(hostPath.c_str(), &raw, flags, readOnly ? nullptr : kLockedVfs);
    conn->db.reset(raw);
    if (rc != SQLITE_OK) return conn->fail(errc::CannotOpenFile, name);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    sqlite3_extended_result_codes(raw, 0);
    KeepStatements(raw);
    {
        Statement probe(raw, "SELECT count(*) FROM main.sqlite_master");
        const int prc = probe.ok() ? probe.step() : probe.prepareCode();
        if (prc == SQLITE_NOTADB || prc == SQLITE_CORRUPT) return conn->fail(errc::UnrecognizedFormat, name);
        if (prc == SQLITE_FULL || prc == SQLITE_IOERR) return conn->failSqlite(prc);
        if (prc != SQLITE_ROW) return conn->fail(errc::CannotOpenFile, name);
    }
    if (!readOnly) {
        // A file that cannot be written, or that another process holds locked, is refused here
        // rather than failing half-way through a run.
        if (sqlite3_db_readonly(raw, "main") == 1) return conn->fail(errc::CannotOpenFile, name);
        if (const int brc = sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr); brc != SQLITE_OK)
            return brc == SQLITE_FULL || brc == SQLITE_IOERR ? conn->failSqlite(brc)
                                                             : conn->fail(errc::CannotOpenFile, name);
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        // The log writers commit every few dozen objects, so a commit must not wait for the disk.
        // With a write-ahead log and no syncing, every commit is still whole once it is handed
        // to the system: a crash or kill of this program leaves the file consistent with the
        // last commit. Only a crash of the machine itself can lose the last commits (or damage
        // the file, which the next open refuses or has rebuilt). Syncing is off before the
        // switch to the log, so that switch (on the first open of a new file) waits for no disk
        // either.
        sqlite3_exec(raw, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    }
    return std::shared_ptr<Database>(std::make_shared<SqliteDatabase>(std::move(conn)));
}

Status createSqliteDatabase(const std::string& hostPath, const std::string& script) {
    std::error_code ec;
    if (std::filesystem::exists(hostPath, ec)) return daoError(errc::DatabaseExists, hostPath);
    // A name of this process's own: two programs creating the same database at once never share
    // (or remove) each other's half-made file.
    static std::atomic<unsigned> counter{0};
    const std::string temp =
        hostPath + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1) + 1);
    std::filesystem::remove(temp, ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ConnectionPtr db(raw);
    if (rc != SQLITE_OK) {
        db.reset();
        std::filesystem::remove(temp, ec);
        return daoError(errc::NotValidPath, hostPath);
    }
    char* msg = nullptr;
    // The new file is private until it is linked into place, so it needs no journal and no sync
    // of its own: a creation cut short leaves only the temporary file.
    rc = sqlite3_exec(
        raw, ("PRAGMA journal_mode=OFF;\nPRAGMA synchronous=OFF;\nBEGIN;\n" + script + "\nCOMMIT;").c_str(),
        nullptr, nullptr, &msg);
    std::string text = msg ? msg : "";
    sqlite3_free(msg);
    const bool noSpace =
        rc == SQLITE_FULL || (rc == SQLITE_IOERR && isNoSpaceErrno(sqlite3_system_errno(raw)));
    db.reset();
    if (rc != SQLITE_OK) {
        std::filesystem::remove(temp, ec);
        if (noSpace) return daoError(errc::DiskFull);
        return vb::Error{errc::CannotOpenFile, "Cannot create '" + hostPath + "': " + text};
    }
    // Moved into place only when complete, and never over a file that appeared meanwhile: a hard
    // link fails when the name is taken.
    const bool placed = ::link(temp.c_str(), hostPath.c_str()) == 0;
    const int err = errno;
    std::filesystem::remove(temp, ec);
    if (!placed)
        return err == EEXIST         ? daoError(errc::DatabaseExists, hostPath)
               : isNoSpaceErrno(err) ? daoError(errc::DiskFull)
                                     : daoError(errc::NotValidPath, hostPath);
    return {};
}

namespace {

// "disk I/O error (No space left on device)": SQLite's text for a code, with the system's
// reason when a system call failed.
std::string sqliteReason(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    const int sys = db ? sqlite3_system_errno(db) : 0;
    if (sys != 0 && ((rc & 0xff) == SQLITE_IOERR || (rc & 0xff) == SQLITE_CANTOPEN))
        text += std::string(" (") + std::strerror(sys) + ")";
    return text;
}

// What `PRAGMA integrity_check` finds wrong ("" when it finds the file sound); nullopt when the
// check itself could not run for another reason than damage (busy, no space, ...).
std::optional<std::string> integrityFindings(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(20)", -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(st);
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            return std::string(sqlite3_errstr(rc));
        return std::nullopt;
    }
    std::string found;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string l = line ? line : "";
        if (l == "ok") continue;
        if (found.empty()) found = l;  // the first finding names the damage
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        if ((rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB)
            return std::string(sqlite3_errstr(rc));
        return std::nullopt;
    }
    return found;
}

SchemaCheck unusable(sqlite3* db, int rc) {
    SchemaCheck c{SchemaState::Unusable, sqliteReason(db, rc)};
    const int sys = db ? sqlite3_system_errno(db) : 0;
    c.noSpace = (rc & 0xff) == SQLITE_FULL || ((rc & 0xff) == SQLITE_IOERR && isNoSpaceErrno(sys));
    if ((rc & 0xff) == SQLITE_READONLY)
        c.reason =
            "a journal left by an interrupted run must be rolled back, and the file or its folder "
            "cannot be written";
    if ((rc & 0xff) == SQLITE_IOERR && sys == EFBIG) {
        c.tooLarge = true;
        c.reason = "file too large (the limit of the shell)";
    }
    return c;
}

// The statements of a script that shape its tables: all but the data statements (INSERT,
// REPLACE, UPDATE, DELETE), which never add or remove a table. A seed's rows are most of its
// text, and need not be parsed to learn which tables it makes.
std::string schemaStatements(std::string_view script) {
    std::string out;
    std::size_t start = 0;                       // where the current statement begins
    std::size_t first = std::string_view::npos;  // its first character outside blanks and comments
    auto keep = [&](std::size_t end) {           // the statement [start, end), its ';' included
        if (first != std::string_view::npos) {
            std::size_t w = first;
            while (w < end && std::isalpha(static_cast<unsigned char>(script[w]))) ++w;
            const std::string_view word = script.substr(first, w - first);
            if (!sameName(word, "insert") && !sameName(word, "replace") && !sameName(word, "update") &&
                !sameName(word, "delete")) {
                out.append(script.substr(start, end - start));
                out.push_back('\n');
            }
        }
        start = end;
        first = std::string_view::npos;
    };
    std::size_t i = 0;
    while (i < script.size()) {
        const char c = script[i];
        if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            const std::size_t eol = script.find('\n', i);
            i = eol == std::string_view::npos ? script.size() : eol + 1;
            continue;
        }
        if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
            const std::size_t close = script.find("*/", i + 2);
            i = close == std::string_view::npos ? script.size() : close + 2;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (first == std::string_view::npos) first = i;
        if (c == ';') {
            keep(i + 1);
            ++i;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            // a literal or quoted name, its closing quote doubled inside it
            const char close = c == '[' ? ']' : c;
            ++i;
            while (i < script.size()) {
                if (script[i] == close) {
                    if (close != ']' && i + 1 < script.size() && script[i + 1] == close) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            ++i;
        } else {
            ++i;
        }
    }
    keep(script.size());
    return out;
}

}  // namespace

SchemaCheck checkSqliteSchema(const std::string& hostPath, const std::string& script) {
    // The tables the script makes, learnt by running its statements on an empty database in memory.
    std::set<std::string> expected;
    auto tablesOf = [](sqlite3* db, std::set<std::string>& out) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type IN ('table','view')", -1,
                                    &st, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            return rc;
        }
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out.insert(vb::LCase(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
        sqlite3_finalize(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    };
    auto learn = [&](const std::string& statements) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        ConnectionPtr mem(raw);
        if (sqlite3_exec(raw, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        tablesOf(raw, expected);
        return true;
    };
    // The whole script when its shaping statements alone do not run (a trigger's body, split at
    // its semicolons, is not a statement of its own).
    if (!learn(schemaStatements(script)) && !learn(script)) return {SchemaState::Complete, {}};
    std::error_code ec;
    if (std::filesystem::is_directory(hostPath, ec)) {
        SchemaCheck c{SchemaState::Unusable, "it is a folder, not a database file"};
        c.folder = true;
        return c;
    }
    if (std::filesystem::file_size(hostPath, ec) == 0 && !ec)
        return {SchemaState::Empty, "the file is empty"};
    // Opened for writing where it can be: a journal left by a run that was killed is rolled back
    // by the first read, which a read-only connection cannot do.
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(hostPath.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        if (raw) sqlite3_close(raw);
        raw = nullptr;
        rc = sqlite3_open_v2(hostPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    ConnectionPtr db(raw);
    if (rc != SQLITE_OK) return unusable(raw, rc);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs * 8);
    std::set<std::string> have;
    if (int r = tablesOf(raw, have); r != SQLITE_OK) {
        if ((r & 0xff) == SQLITE_NOTADB) return {SchemaState::Damaged, "it is not a SQLite database"};
        if ((r & 0xff) != SQLITE_CORRUPT) return unusable(raw, r);
        auto found = integrityFindings(raw);
        return {SchemaState::Damaged, found && !found->empty() ? *found : sqlite3_errstr(r)};
    }
    if (have.empty()) return {SchemaState::Empty, "it holds no tables"};
    std::string missing;
    for (const auto& t : expected)
        if (!have.count(t)) missing += (missing.empty() ? "" : ", ") + t;
    if (missing.empty()) return {SchemaState::Complete, {}};
    // Tables missing from a sound file: another database under this name, or one made by an
    // older version. Damaged only when the integrity check says so.
    if (auto found = integrityFindings(raw); found && !found->empty()) return {SchemaState::Damaged, *found};
    return {SchemaState::Incomplete, "tables missing: " + missing};
}

std::optional<std::string> sqliteDamage(const std::string& hostPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(hostPath, ec)) return std::nullopt;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(hostPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    ConnectionPtr db(raw);
    if (rc != SQLITE_OK) return std::nullopt;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs * 8);
    auto found = integrityFindings(raw);
    if (!found || found->empty()) return std::nullopt;
    return found;
}

bool sqliteLockedElsewhere(const std::string& hostPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(hostPath, ec)) return false;
    sqlite3* raw = nullptr;
    // Opened as a run opens it (one exclusive lock for the file): a reader's shared lock stops
    // that as surely as a writer's, and so does a reader of the write-ahead log.
    const int rc = sqlite3_open_v2(hostPath.c_str(), &raw, SQLITE_OPEN_READWRITE, kLockedVfs);
    ConnectionPtr db(raw);
    if (rc != SQLITE_OK) return false;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // The file is read, then an exclusive transaction taken and given back at once: nothing is
    // written.
    int brc = sqlite3_exec(raw, "SELECT count(*) FROM main.sqlite_master", nullptr, nullptr, nullptr);
    if (brc == SQLITE_OK) brc = sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    if (brc == SQLITE_OK) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    return (brc & 0xff) == SQLITE_BUSY || (brc & 0xff) == SQLITE_LOCKED;
}

Result<bool> fillSqliteTableWhenEmpty(const std::string& hostPath, const std::string& table,
                                      const std::string& script) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(hostPath.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    ConnectionPtr db(raw);
    if (rc != SQLITE_OK) return daoError(errc::CannotOpenFile, hostPath);
    sqlite3_busy_timeout(raw, 2000);
    // The test and the rows in one write transaction, so two programs starting at once fill once.
    if (sqlite3_exec(raw, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return daoError(errc::CouldNotLock, hostPath);
    bool read = false, empty = false;
    {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT COUNT(*) FROM \"" + table + "\"";
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            read = true;
            empty = sqlite3_column_int64(st, 0) == 0;
        }
        sqlite3_finalize(st);
    }
    if (!read || !empty) {
        sqlite3_exec(raw, "ROLLBACK;", nullptr, nullptr, nullptr);
        if (!read) return daoError(errc::ItemNotFound, table);
        return false;
    }
    char* msg = nullptr;
    rc = sqlite3_exec(raw, (script + "\nCOMMIT;").c_str(), nullptr, nullptr, &msg);
    std::string text = msg ? msg : "";
    sqlite3_free(msg);
    if (rc != SQLITE_OK) {
        sqlite3_exec(raw, "ROLLBACK;", nullptr, nullptr, nullptr);
        return vb::Error{errc::CannotOpenFile, "Cannot fill " + table + " in '" + hostPath + "': " + text};
    }
    return true;
}

}  // namespace platform::dao
