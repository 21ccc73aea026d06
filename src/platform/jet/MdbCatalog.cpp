// The catalog of an .mdb read through mdbtools (libmdb): MSysObjects for the objects, their kinds
// and links, MSysQueries for the saved queries (rebuilt into SQL here), the columns of each table,
// and the database properties of MSysDb.
#include <glib.h>
// glib must come first: Debian's mdbtools 1.0.0 header uses its types without including it.
#include <fcntl.h>
#include <mdbtools.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string_view>

#include "platform/jet/BasicCatalog.h"
#include "platform/jet/QueryDesign.h"
#include "platform/jet/TextUtil.h"

namespace platform::jet {
namespace fs = std::filesystem;
namespace {

// MSysObjects.Type codes.
namespace obj_type {
inline constexpr int Table = 1;
inline constexpr int OdbcLinkedTable = 4;
inline constexpr int Query = 5;
inline constexpr int LinkedTable = 6;
inline constexpr int Form = -32768;
inline constexpr int Report = -32764;
inline constexpr int Macro = -32766;
inline constexpr int Module = -32761;
}  // namespace obj_type

constexpr std::size_t kBindSize = 200000;
constexpr unsigned kSystemObjectFlags = 0x80000002u;  // MSysObjects.Flags bits of system objects

struct MdbCloser {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
using MdbPtr = std::unique_ptr<MdbHandle, MdbCloser>;

struct TableCloser {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableCloser>;

MdbCatalogEntry* catalogEntry(MdbHandle* mdb, const std::string& utf8Name) {
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (equalsNoCase(e->object_name, utf8Name)) return e;
    }
    return nullptr;
}

// Reads every row of a system table as text, for the named columns.
class RowReader {
public:
    RowReader(MdbHandle* mdb, const char* table, std::vector<std::string> columns)
        : columns_(std::move(columns)) {
        MdbCatalogEntry* e = catalogEntry(mdb, table);
        if (!e) return;
        table_.reset(mdb_read_table(e));
        if (!table_) return;
        mdb_read_columns(table_.get());
        buffers_.resize(columns_.size());
        lengths_.resize(columns_.size());
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            buffers_[i].assign(kBindSize, '\0');
            if (mdb_bind_column_by_name(table_.get(), const_cast<gchar*>(columns_[i].c_str()),
                                        buffers_[i].data(), &lengths_[i]) == -1)
                buffers_[i].clear();
        }
        mdb_rewind_table(table_.get());
    }
    bool ok() const { return table_ != nullptr; }
    bool next() {
        if (!table_) return false;
        for (auto& b : buffers_)
            if (!b.empty()) b[0] = '\0';
        return mdb_fetch_row(table_.get()) != 0;
    }
    std::string text(std::size_t i) const {
        return buffers_[i].empty() ? std::string() : std::string(buffers_[i].data());
    }
    int number(std::size_t i) const { return static_cast<int>(std::strtol(text(i).c_str(), nullptr, 10)); }

private:
    std::vector<std::string> columns_;
    TablePtr table_;
    std::vector<std::vector<char>> buffers_;
    std::vector<int> lengths_;
};

// The Jet header: the file's first page names the engine at offset 4 and the format version at
// 0x14, and a database has at least two pages. Checked here so that mdbtools only sees files it can start on.
// Whether the file opens with the header of a Jet or ACE database (its first bytes; the size is
// judged apart).
bool looksLikeJetFile(const std::string& file) {
    std::ifstream f(file, std::ios::binary);
    char head[0x15] = {};
    f.read(head, sizeof head);
    if (f.gcount() != sizeof head) return false;
    std::string_view h(head, sizeof head);
    bool engine = h.substr(4, 15) == "Standard Jet DB" || h.substr(4, 15) == "Standard ACE DB";
    return engine && static_cast<unsigned char>(head[0x14]) <= MDB_VER_ACCDB_2019;  // the format version
}

int daoTypeOfColumn(const MdbColumn* c) {
    switch (c->col_type) {
        case MDB_BOOL:
            return dao_type::Boolean;
        case MDB_BYTE:
            return dao_type::Byte;
        case MDB_INT:
            return dao_type::Integer;
        case MDB_LONGINT:
            return dao_type::Long;
        case MDB_MONEY:
            return dao_type::Currency;
        case MDB_FLOAT:
            return dao_type::Single;
        case MDB_DOUBLE:
            return dao_type::Double;
        case MDB_DATETIME:
            return dao_type::Date;
        case MDB_BINARY:
            return dao_type::Binary;
        case MDB_TEXT:
            return dao_type::Text;
        case MDB_OLE:
            return dao_type::LongBinary;
        case MDB_MEMO:
            return dao_type::Memo;
        case MDB_REPID:
            return dao_type::GUID;
        case MDB_NUMERIC:
            return dao_type::Decimal;
        default:
            return dao_type::Binary;
    }
}

int daoSizeOfColumn(MdbHandle* mdb, const MdbColumn* c, int daoType) {
    switch (daoType) {
        case dao_type::Boolean:
            return 1;
        case dao_type::Byte:
            return 1;
        case dao_type::Integer:
            return 2;
        case dao_type::Long:
            return 4;
        case dao_type::Single:
            return 4;
        case dao_type::Currency:
        case dao_type::Double:
        case dao_type::Date:
            return 8;
        case dao_type::GUID:
        case dao_type::Decimal:
            return 16;
        case dao_type::Memo:
        case dao_type::LongBinary:
            return 0;
        case dao_type::Text:
            return IS_JET3(mdb) ? c->col_size : c->col_size / 2;
        default:
            return c->col_size;
    }
}

// A Jet file is whole pages: 2048 bytes for Jet 3 (version 0), 4096 for later formats.
bool wholePages(const std::string& file) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    std::ifstream f(file, std::ios::binary);
    char head[0x15] = {};
    f.read(head, sizeof head);
    if (ec || f.gcount() != sizeof head) return false;
    const std::uintmax_t page = head[0x14] == 0 ? 2048 : 4096;
    return size % page == 0;
}

// mdbtools prints to the standard streams when a file is damaged; while it reads, they go to
// /dev/null (the reader reports what failed as diagnostics).
class QuietStreams {
public:
    QuietStreams() {
        std::fflush(stdout);
        std::fflush(stderr);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        out_ = ::dup(STDOUT_FILENO);
        err_ = ::dup(STDERR_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStreams() {
        std::fflush(stdout);
        std::fflush(stderr);
        if (out_ >= 0) ::dup2(out_, STDOUT_FILENO), ::close(out_);
        if (err_ >= 0) ::dup2(err_, STDERR_FILENO), ::close(err_);
    }
    QuietStreams(const QuietStreams&) = delete;
    QuietStreams& operator=(const QuietStreams&) = delete;

private:
    int out_ = -1, err_ = -1;
};

class MdbReader {
public:
    MdbReader(const CatalogOptions& o, vb::DiagnosticSink& sink) : options_(o), sink_(sink) {}

    // Opens a database file; null with a diagnostic when mdbtools cannot read it (cause() says why).
    MdbPtr open(const std::string& file) {
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) return fail(file, "the database file does not exist");
        if (fs::file_size(file, ec) == 0 && !ec)
            return fail(file, "not an Access database: the file is empty");
        if (!looksLikeJetFile(file)) return fail(file, "not an Access database: no Jet or ACE file header");
        // A header without the pages after it: the file was cut short.
        if (fs::file_size(file, ec) < 2 * 2048)
            return fail(file, "the database is damaged (cut short)", false);
        // A file of part of a page was cut short: mdbtools would read past its end.
        if (!wholePages(file)) return fail(file, "the database is damaged (cut short)", false);
        MdbPtr mdb(mdb_open(file.c_str(), MDB_NOFLAGS));
        if (!mdb) return fail(file, "mdbtools cannot open the file as an Access database");
        mdb_set_bind_size(mdb.get(), kBindSize);
        if (!mdb_read_catalog(mdb.get(), MDB_ANY) || mdb->num_catalog == 0 ||
            !catalogEntry(mdb.get(), "MSysObjects"))
            return fail(file, "the file's catalog cannot be read");
        // Cut at a page's end, or a page overwritten: the tables' pages say so.
        if (std::string damage = damagedPages(mdb.get(), fs::file_size(file, ec)); !damage.empty())
            return fail(file, damage, false);
        return mdb;
    }
    const std::string& cause() const { return cause_; }

    // mdbtools text to the application's code page.
    std::string cp(MdbHandle* mdb, const std::string& s) {
        const char* from = mdb_target_charset(mdb);
        std::string out;
        if (!from || !convertText(s, from, options_.codePage, out, &lossy_)) return s;
        return out;
    }
    bool lossy() const { return lossy_; }

    // The fields of a table and its primary key; ok is false when the table cannot be read.
    std::vector<FieldInfo> columnsOf(MdbHandle* mdb, const std::string& utf8Table, bool& ok,
                                     std::vector<std::string>* primaryKey = nullptr) {
        std::vector<FieldInfo> out;
        ok = false;
        MdbCatalogEntry* e = catalogEntry(mdb, utf8Table);
        if (!e) return out;
        TablePtr t(mdb_read_table(e));
        if (!t || !mdb_read_columns(t.get())) return out;
        for (unsigned i = 0; i < t->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            FieldInfo f;
            f.name = cp(mdb, c->name);
            f.type = daoTypeOfColumn(c);
            f.size = daoSizeOfColumn(mdb, c, f.type);
            f.autoIncrement = c->is_long_auto != 0;
            out.push_back(std::move(f));
        }
        if (primaryKey) {
            mdb_read_indices(t.get());  // fills t->indices; its return value tells nothing
            for (unsigned i = 0; t->indices && i < t->indices->len; ++i) {
                auto* idx = static_cast<MdbIndex*>(g_ptr_array_index(t->indices, i));
                if (idx->index_type != 1) continue;  // 1: the primary key
                for (unsigned k = 0; k < idx->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
                    int col = idx->key_col_num[k] - 1;
                    if (col >= 0 && static_cast<std::size_t>(col) < out.size())
                        primaryKey->push_back(out[col].name);
                }
                break;
            }
        }
        ok = true;
        return out;
    }

    // The back end of a linked table: its path as written, else its file name beside the front end.
    std::string resolveBackEnd(const std::string& frontEnd, const std::string& windowsPath) {
        std::string p = windowsPath;
        for (auto& ch : p)
            if (ch == '\\') ch = '/';
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p;
        std::string name = fs::path(p).filename().string();
        fs::path dir = fs::path(frontEnd).parent_path();
        if (dir.empty()) dir = ".";
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            if (equalsNoCase(it->path().filename().string(), name)) return it->path().string();
        return {};
    }

    MdbHandle* backEnd(const std::string& path) {
        auto it = backEnds_.find(path);
        if (it != backEnds_.end()) return it->second.get();
        MdbPtr h;
        {
            std::error_code ec;
            if (fs::is_regular_file(path, ec)) {
                h.reset(mdb_open(path.c_str(), MDB_NOFLAGS));
                if (h) {
                    mdb_set_bind_size(h.get(), kBindSize);
                    if (!mdb_read_catalog(h.get(), MDB_ANY)) h.reset();
                }
            }
        }
        MdbHandle* raw = h.get();
        backEnds_[path] = std::move(h);
        return raw;
    }

private:
    MdbPtr fail(const std::string& file, std::string cause, bool error = true) {
        if (error)
            sink_.error(file, 0, cause);
        else
            sink_.warning(file, 0, cause);
        cause_ = std::move(cause);
        return nullptr;
    }

    // Why the pages of the catalog's tables show a damaged file: a table's definition or data page
    // past the file's end (cut where a page ends), or a page of another kind (zeroed, overwritten).
    // Empty when they are sound.
    static std::string damagedPages(MdbHandle* mdb, std::uintmax_t size) {
        const std::uintmax_t pageSize = mdb->fmt ? mdb->fmt->pg_size : 4096;
        if (pageSize == 0) return {};
        const std::uintmax_t pages = size / pageSize;
        const std::string cutShort = "the database is damaged (cut short)";
        const std::string overwritten = "the database is damaged (a page of a table is overwritten)";
        for (unsigned i = 0; i < mdb->num_catalog; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
            if (e->object_type != MDB_TABLE) continue;
            if (e->table_pg >= pages) return cutShort;
            if (mdb_read_pg(mdb, e->table_pg) <= 0 || mdb->pg_buf[0] != 0x02) return overwritten;
            TablePtr t(mdb_read_table(e));
            if (!t || !t->usage_map || t->map_sz == 0) continue;
            // The usage map's data pages in order; each step moves on, so the walk ends.
            guint32 from = 0;
            for (std::uintmax_t n = 0; n <= pages; ++n) {
                const gint32 pg =
                    mdb_map_find_next(mdb, t->usage_map, static_cast<unsigned>(t->map_sz), from);
                if (pg <= 0 || static_cast<guint32>(pg) <= from) break;
                if (static_cast<std::uintmax_t>(pg) >= pages) return cutShort;
                if (mdb_read_pg(mdb, static_cast<unsigned long>(pg)) <= 0 || mdb->pg_buf[0] != 0x01)
                    return overwritten;
                from = static_cast<guint32>(pg);
            }
        }
        return {};
    }

    const CatalogOptions& options_;
    vb::DiagnosticSink& sink_;
    std::map<std::string, MdbPtr> backEnds_;
    bool lossy_ = false;
    std::string cause_;
};

void readProperties(MdbReader& r, MdbHandle* mdb, CatalogFiller& fill) {
    MdbCatalogEntry* db = catalogEntry(mdb, "MSysDb");
    if (!db || !db->props) return;
    for (unsigned i = 0; i < db->props->len; ++i) {
        auto* props = static_cast<MdbProperties*>(g_ptr_array_index(db->props, i));
        if (!props || props->name || !props->hash) continue;  // the unnamed set holds the database's own
        GHashTableIter it;
        gpointer key, value;
        g_hash_table_iter_init(&it, props->hash);
        while (g_hash_table_iter_next(&it, &key, &value)) {
            std::string name = r.cp(mdb, static_cast<const char*>(key));
            std::string v = value ? r.cp(mdb, static_cast<const char*>(value)) : std::string();
            int type = dao_type::Text;
            if (v == "yes" || v == "no") {
                type = dao_type::Boolean;
                v = v == "yes" ? "True" : "False";
            }
            if (equalsNoCase(name, "StartupForm")) v = startupFormValue(v);
            fill.properties().push_back({name, type, v});
        }
    }
    std::stable_sort(fill.properties().begin(), fill.properties().end(),
                     [](const PropertyInfo& a, const PropertyInfo& b) { return lessNoCase(a.name, b.name); });
}

}  // namespace

vb::Result<std::unique_ptr<Catalog>> openMdbCatalog(const std::string& mdbFile, const CatalogOptions& options,
                                                    vb::DiagnosticSink& sink) {
    QuietStreams quiet;
    MdbReader reader(options, sink);
    MdbPtr mdb = reader.open(mdbFile);
    if (!mdb) return vb::makeError(vb::err::CannotOpenDatabase, reader.cause());
    auto cat = std::make_unique<BasicCatalog>(SourceKind::Mdb, mdbFile);
    CatalogFiller fill(*cat);
    for (const char* name : kContainerNames) fill.container(name);

    struct QueryObject {
        std::string name;
        int flags = 0;
        std::vector<QueryRow> rows;
    };
    std::map<int, QueryObject> queries;  // by object id

    RowReader objects(mdb.get(), "MSysObjects",
                      {"Id", "Name", "Type", "Flags", "Database", "Connect", "ForeignName"});
    if (!objects.ok()) {
        sink.error(mdbFile, 0, "MSysObjects cannot be read");
        return vb::makeError(vb::err::CannotOpenDatabase, "MSysObjects cannot be read");
    }
    // Collected first: reading a table's columns moves the handle's page buffer, which the scan of
    // MSysObjects relies on.
    struct ObjectRow {
        int id, type, flags;
        std::string name, database, connect, foreignName;
    };
    std::vector<ObjectRow> objectRows;
    while (objects.next())
        objectRows.push_back({objects.number(0), objects.number(2), objects.number(3), objects.text(1),
                              objects.text(4), objects.text(5), objects.text(6)});
    for (const auto& o : objectRows) {
        const std::string& utf8Name = o.name;
        std::string name = reader.cp(mdb.get(), utf8Name);
        int type = o.type;
        int flags = o.flags;
        switch (type) {
            case obj_type::Form:
                fill.container("Forms").documents.push_back(name);
                break;
            case obj_type::Report:
                fill.container("Reports").documents.push_back(name);
                break;
            case obj_type::Macro:
                fill.container("Scripts").documents.push_back(name);
                break;
            case obj_type::Module:
                fill.container("Modules").documents.push_back(name);
                break;
            case obj_type::Query:
                if (name.rfind("~sq_", 0) != 0) queries[o.id] = {name, flags, {}};
                break;
            case obj_type::Table: {
                TableInfo t;
                t.name = name;
                t.system = (static_cast<unsigned>(flags) & kSystemObjectFlags) != 0 ||
                           equalsNoCase(name.substr(0, 4), "MSys");
                t.fields = reader.columnsOf(mdb.get(), utf8Name, t.fieldsRead, &t.primaryKey);
                if (!t.fieldsRead)
                    sink.warning(mdbFile, 0, "the fields of table \"" + name + "\" cannot be read");
                fill.tables().push_back(std::move(t));
                break;
            }
            case obj_type::LinkedTable:
            case obj_type::OdbcLinkedTable: {
                TableInfo t;
                t.name = name;
                t.linked = true;
                std::string database = reader.cp(mdb.get(), o.database);
                t.connect = reader.cp(mdb.get(), o.connect);
                t.sourceTableName = reader.cp(mdb.get(), o.foreignName);
                if (type == obj_type::LinkedTable && t.connect.find("DATABASE=") == std::string::npos)
                    t.connect += ";DATABASE=" + database;
                t.fieldsRead = false;
                if (type == obj_type::LinkedTable) {
                    std::string path = reader.resolveBackEnd(mdbFile, o.database);
                    MdbHandle* back = path.empty() ? nullptr : reader.backEnd(path);
                    if (back) {
                        std::string foreign = o.foreignName.empty() ? utf8Name : o.foreignName;
                        t.fields = reader.columnsOf(back, foreign, t.fieldsRead, &t.primaryKey);
                    }
                    if (!t.fieldsRead)
                        sink.warning(mdbFile, 0,
                                     "linked table \"" + name + "\": the back end " + database +
                                         (path.empty() ? " cannot be found" : " cannot be read"));
                } else {
                    sink.note(mdbFile, 0,
                              "linked table \"" + name + "\" is an ODBC link; its fields are not read");
                }
                fill.tables().push_back(std::move(t));
                break;
            }
            default:
                break;
        }
    }

    RowReader rows(mdb.get(), "MSysQueries",
                   {"ObjectId", "Attribute", "Name1", "Name2", "Expression", "Flag"});
    while (rows.next()) {
        auto it = queries.find(rows.number(0));
        if (it == queries.end()) continue;
        it->second.rows.push_back({rows.number(1), reader.cp(mdb.get(), rows.text(2)),
                                   reader.cp(mdb.get(), rows.text(3)), reader.cp(mdb.get(), rows.text(4)),
                                   rows.number(5)});
    }
    for (auto& [id, q] : queries) {
        QueryInfo info;
        info.name = q.name;
        if (q.rows.empty()) {
            sink.warning(mdbFile, 0, "query \"" + q.name + "\" has no definition rows; skipped");
            continue;
        }
        QueryDesign d = designFromRows(q.rows);
        info.type = queryTypeOf(d.operation);
        info.sql = buildQuerySql(d);
        info.connect = d.connect;
        for (const auto& p : d.parameters) info.parameters.push_back({p.name, p.daoType});
        info.returnsRecords = info.type == query_type::Select || info.type == query_type::Crosstab ||
                              info.type == query_type::Union;
        fill.queries().push_back(std::move(info));
    }
    readProperties(reader, mdb.get(), fill);
    if (reader.lossy())
        sink.note(mdbFile, 0,
                  "characters of names that code page " + options.codePage + " lacks became \"?\"");
    cat->finish();
    return std::unique_ptr<Catalog>(std::move(cat));
}

}  // namespace platform::jet
