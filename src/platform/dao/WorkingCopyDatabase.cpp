/*
 * Answers DAO schema questions about a database from an in-memory catalog: tables, queries with
 * their result fields, containers and properties. It serves no rows; recordsets, Execute and table
 * changes end in OperationNotSupported. Queries can be created and deleted and properties set, but
 * in this object alone, since the catalog is held as const. Created queries are marked, and
 * WriteKeptQueries saves them as an SQL script. queries_ and its index queryAt_ must change
 * together, and failures that go through fail() are recorded in the errors_ list.
 */
#include "platform/dao/WorkingCopyDatabase.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/dao/SelectListResolver.h"
#include "platform/fs/FileSystem.h"

namespace platform::dao {

namespace {

// Bounds the recursion of sourceFields when queries select from one another in a ring. Depth is
// counted and names are not tracked, so a straight chain that long ends in the same error.
constexpr int kMaxQueryDepth = 32;
constexpr int kCircularReference = 3103;

// Folds ASCII letters alone, independent of the locale; bytes of other characters stay as they
// are. The index maps are keyed by this form, so a lookup must fold its name the same way.
std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

Field toField(const jet::FieldInfo& f) {
    return Field{f.name, static_cast<std::int16_t>(f.type), f.size};
}

vb::Variant propertyValue(const jet::PropertyInfo& p) {
    switch (p.type) {
        case dbBoolean:
            return vb::Variant(sameName(p.value, "True") || p.value == "-1" || p.value == "1");
        case dbByte:
        case dbInteger:
        case dbLong: {
            char* end = nullptr;
            const long v = std::strtol(p.value.c_str(), &end, 10);
            // The whole text must be a number, otherwise it is returned as a string: "12" is
            // converted, "12x" is not. For an empty text strtol leaves end at the terminator,
            // hence the separate empty test.
            if (end && *end == 0 && !p.value.empty()) {
                if (p.type == dbInteger) return vb::Variant(static_cast<std::int16_t>(v));
                if (p.type == dbByte) return vb::Variant::byte(static_cast<std::uint8_t>(v));
                return vb::Variant::lng(static_cast<std::int32_t>(v));
            }
            return vb::Variant(p.value);
        }
        default:
            return vb::Variant(p.value);
    }
}

// Opening brackets are skipped along with blanks, so "(SELECT a FROM t)" is still seen to begin
// with SELECT.
std::string_view skipLeading(std::string_view sql) {
    while (!sql.empty() && (sql.front() == ' ' || sql.front() == '\t' || sql.front() == '\r' ||
                            sql.front() == '\n' || sql.front() == '('))
        sql.remove_prefix(1);
    return sql;
}

// The character after the word must not be one that continues a name, so DROP matches "DROP TABLE"
// but not "DROP_LOG". The cast to unsigned char is needed because std::isalnum is undefined for
// most negative values.
bool startsWithWord(std::string_view s, std::string_view w) {
    return s.size() >= w.size() && sameName(s.substr(0, w.size()), w) &&
           (s.size() == w.size() ||
            !(std::isalnum(static_cast<unsigned char>(s[w.size()])) || s[w.size()] == '_'));
}

bool containsWord(std::string_view s, std::string_view w) {
    for (std::size_t i = 0; i + w.size() <= s.size(); ++i) {
        if ((i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_')) &&
            startsWithWord(s.substr(i), w))
            return true;
    }
    return false;
}

}  // namespace

// Classifies by the first keyword, after any PARAMETERS declaration up to its semicolon. Text that
// meets none of the tests, empty text included, counts as dbQSelect.
std::int16_t queryTypeOfSql(std::string_view sql) {
    sql = skipLeading(sql);
    if (startsWithWord(sql, "PARAMETERS")) {
        const auto semi = sql.find(';');
        sql = semi == std::string_view::npos ? std::string_view() : skipLeading(sql.substr(semi + 1));
    }
    if (startsWithWord(sql, "TRANSFORM")) return dbQCrosstab;
    if (startsWithWord(sql, "DELETE")) return dbQDelete;
    if (startsWithWord(sql, "UPDATE")) return dbQUpdate;
    if (startsWithWord(sql, "INSERT")) return dbQAppend;
    if (startsWithWord(sql, "CREATE") || startsWithWord(sql, "ALTER") || startsWithWord(sql, "DROP"))
        return dbQDDL;
    if (startsWithWord(sql, "SELECT")) {
        if (containsWord(sql, "UNION")) return dbQSetOperation;
        const auto from = [&] {
            for (std::size_t i = 0; i + 4 <= sql.size(); ++i)
                if (startsWithWord(sql.substr(i), "FROM") && i > 0 &&
                    !std::isalnum(static_cast<unsigned char>(sql[i - 1])))
                    return i;
            return sql.size();
        }();
        // INTO counts only ahead of the first FROM, where a make-table query has it: SELECT a INTO
        // b FROM c. Without a FROM the whole text is searched.
        if (containsWord(sql.substr(0, from), "INTO")) return dbQMakeTable;
    }
    return dbQSelect;
}

// A null catalog is allowed and gives a database without tables or queries. A missing error list
// is replaced with a private one, so fail() can use errors_ without a test.
WorkingCopyDatabase::WorkingCopyDatabase(std::string name, std::shared_ptr<const jet::Catalog> catalog,
                                         std::shared_ptr<ErrorList> errors)
    : name_(std::move(name)),
      catalog_(std::move(catalog)),
      errors_(errors ? std::move(errors) : std::make_shared<ErrorList>()) {
    if (!catalog_) return;
    const auto& tables = catalog_->tables();
    for (std::size_t i = 0; i < tables.size(); ++i) tableAt_.try_emplace(upper(tables[i].name), i);
    for (const jet::QueryInfo& q : catalog_->queries())
        queries_.push_back(Query{q.name, static_cast<std::int16_t>(q.type), q.sql, q.connect, false, 0});
    indexQueries();
}

// Positions shift when a query is erased, so the index is rebuilt whole; appending needs just one
// new entry, which CreateQueryDef adds itself.
void WorkingCopyDatabase::indexQueries() {
    queryAt_.clear();
    for (std::size_t i = 0; i < queries_.size(); ++i) queryAt_.try_emplace(upper(queries_[i].name), i);
}

const jet::TableInfo* WorkingCopyDatabase::findTable(std::string_view name) const {
    if (!catalog_) return nullptr;
    const auto it = tableAt_.find(upper(name));
    return it == tableAt_.end() ? nullptr : &catalog_->tables()[it->second];
}

vb::Error WorkingCopyDatabase::fail(int number, std::string_view what) const {
    auto e = daoError(number, what);
    errors_->set(e);
    return e;
}

Result<std::unique_ptr<Recordset>> WorkingCopyDatabase::OpenRecordset(std::string_view, int, int) {
    return fail(errc::OperationNotSupported);
}

Status WorkingCopyDatabase::Execute(std::string_view) {
    return fail(errc::OperationNotSupported);
}

std::vector<TableDef> WorkingCopyDatabase::TableDefs() const {
    std::vector<TableDef> out;
    if (!catalog_) return out;
    for (const jet::TableInfo& t : catalog_->tables()) {
        // System tables are left out of the list but can still be looked up by name.
        if (t.system) continue;
        if (auto def = TableDefs(t.name)) out.push_back(std::move(*def));
    }
    return out;
}

Result<TableDef> WorkingCopyDatabase::TableDefs(std::string_view name) const {
    const jet::TableInfo* t = findTable(name);
    if (!t) return fail(errc::ItemNotFound);
    TableDef def{t->name, t->linked ? t->connect : "", t->linked ? t->sourceTableName : "", {}};
    for (const jet::FieldInfo& f : t->fields) def.Fields.push_back(toField(f));
    return def;
}

Status WorkingCopyDatabase::AppendTableDef(const TableDef&) {
    return fail(errc::OperationNotSupported);
}
Status WorkingCopyDatabase::DeleteTableDef(std::string_view) {
    return fail(errc::OperationNotSupported);
}
Status WorkingCopyDatabase::RenameTableDef(std::string_view, std::string_view) {
    return fail(errc::OperationNotSupported);
}

const WorkingCopyDatabase::Query* WorkingCopyDatabase::findQuery(std::string_view name) const {
    const auto it = queryAt_.find(upper(name));
    return it == queryAt_.end() ? nullptr : &queries_[it->second];
}

// Returns errors without recording them in errors_, since a query whose fields cannot be resolved
// still yields a QueryDef: toQueryDef puts the error in FieldsError. A table hides a query of the
// same name.
Result<std::vector<Field>> WorkingCopyDatabase::sourceFields(std::string_view name, int depth) const {
    if (const jet::TableInfo* t = findTable(name)) {
        // A table whose fields were not read is reported as a file not found, with its connect
        // string, rather than as a table with no fields.
        if (!t->fieldsRead) return daoError(errc::FileNotFound, t->connect);
        std::vector<Field> fields;
        for (const jet::FieldInfo& f : t->fields) fields.push_back(toField(f));
        return fields;
    }
    const Query* q = findQuery(name);
    if (!q) return daoError(errc::InputTableNotFound, name);
    if (depth >= kMaxQueryDepth)
        return vb::Error{kCircularReference, "Circular reference caused by '" + q->name + "'."};
    return resolveSelectFields(q->sql, [&](std::string_view n) { return sourceFields(n, depth + 1); });
}

QueryDef WorkingCopyDatabase::toQueryDef(const Query& q) const {
    QueryDef def;
    def.Name = q.name;
    def.SQL = q.sql;
    def.Type = q.type;
    def.Connect = q.connect;
    // Other types, crosstab and delete queries among them, get neither fields nor a FieldsError.
    // The lookup starts at depth 1 because this query is itself the first level.
    if (q.type == dbQSelect || q.type == dbQSetOperation || q.type == dbQMakeTable) {
        auto fields = resolveSelectFields(q.sql, [&](std::string_view n) { return sourceFields(n, 1); });
        if (fields)
            def.Fields = std::move(*fields);
        else
            def.FieldsError = fields.error();
    }
    return def;
}

std::vector<QueryDef> WorkingCopyDatabase::QueryDefs() const {
    std::vector<const Query*> sorted;
    for (const Query& q : queries_) sorted.push_back(&q);
    std::sort(sorted.begin(), sorted.end(),
              [](const Query* a, const Query* b) { return upper(a->name) < upper(b->name); });
    std::vector<QueryDef> out;
    for (const Query* q : sorted) out.push_back(toQueryDef(*q));
    return out;
}

Result<QueryDef> WorkingCopyDatabase::QueryDefs(std::string_view name) const {
    if (const Query* q = findQuery(name)) return toQueryDef(*q);
    return fail(errc::ItemNotFound);
}

Result<QueryDef> WorkingCopyDatabase::CreateQueryDef(std::string_view name, std::string_view sql) {
    if (name.empty()) return fail(errc::InvalidOperation);
    if (findQuery(name) || TableDefs(name)) return fail(errc::ObjectExists, name);
    // For a free name the TableDefs lookup above has just recorded ItemNotFound in errors_;
    // without this clear, a successful creation would leave that error behind.
    errors_->clear();
    // The rising number records creation order for KeptQueries. push_back can move the vector's
    // elements, so a pointer from findQuery must not be used past this line.
    queries_.push_back(Query{std::string(name), queryTypeOfSql(sql), std::string(sql), "", true, ++created_});
    queryAt_.try_emplace(upper(name), queries_.size() - 1);
    return toQueryDef(queries_.back());
}

Status WorkingCopyDatabase::DeleteQueryDef(std::string_view name) {
    for (auto it = queries_.begin(); it != queries_.end(); ++it) {
        if (sameName(it->name, name)) {
            queries_.erase(it);
            indexQueries();
            return {};
        }
    }
    return fail(errc::ItemNotFound);
}

std::vector<Container> WorkingCopyDatabase::Containers() const {
    std::vector<Container> out;
    if (!catalog_) return out;
    for (const jet::ContainerInfo& c : catalog_->containers())
        if (auto ct = Containers(c.name)) out.push_back(std::move(*ct));
    return out;
}

Result<Container> WorkingCopyDatabase::Containers(std::string_view name) const {
    if (catalog_) {
        for (const jet::ContainerInfo& c : catalog_->containers()) {
            if (!sameName(c.name, name)) continue;
            Container out{c.name, {}};
            for (const std::string& d : c.documents) out.Documents.push_back({d});
            return out;
        }
    }
    return fail(errc::ItemNotFound);
}

Result<vb::Variant> WorkingCopyDatabase::Properties(std::string_view name) const {
    // A value set through SetProperty takes precedence and comes back without the conversion by
    // type that propertyValue applies to catalog entries.
    if (const auto it = propertyOverrides_.find(upper(name)); it != propertyOverrides_.end())
        return it->second;
    if (catalog_)
        for (const jet::PropertyInfo& p : catalog_->properties())
            if (sameName(p.name, name)) return propertyValue(p);
    return fail(errc::PropertyNotFound);
}

Status WorkingCopyDatabase::SetProperty(std::string_view name, const vb::Variant& value) {
    if (!Properties(name)) return fail(errc::PropertyNotFound);
    propertyOverrides_[upper(name)] = value;
    return {};
}

std::vector<QueryDef> WorkingCopyDatabase::KeptQueries() const {
    std::vector<const Query*> kept;
    for (const Query& q : queries_)
        if (q.created) kept.push_back(&q);
    // Sorted by creation, so a query built on an earlier one follows it in the script.
    std::sort(kept.begin(), kept.end(), [](const Query* a, const Query* b) { return a->order < b->order; });
    std::vector<QueryDef> out;
    for (const Query* q : kept) {
        QueryDef def;
        def.Name = q->name;
        def.SQL = q->sql;
        def.Type = q->type;
        out.push_back(std::move(def));
    }
    return out;
}

std::string WorkingCopyDatabase::KeptQueriesScript() const {
    std::string out;
    for (const QueryDef& q : KeptQueries()) {
        std::string sql = q.SQL;
        // Trailing semicolons and blanks are stripped so that one semicolon ends each statement:
        // "SELECT 1; ;" becomes "SELECT 1;".
        while (!sql.empty() &&
               (sql.back() == ';' || sql.back() == ' ' || sql.back() == '\r' || sql.back() == '\n'))
            sql.pop_back();
        out += "-- Query: " + q.Name + "\r\n" + sql + ";\r\n\r\n";
    }
    return out;
}

Status WriteKeptQueries(const WorkingCopyDatabase& db, fs::FileSystem& files, const std::string& winPath,
                        vb::DiagnosticSink* diagnostics) {
    const auto kept = db.KeptQueries();
    // With nothing to save no file is written, and one already at that path stays as it is.
    if (kept.empty()) return {};
    if (auto s = files.writeAll(winPath, db.KeptQueriesScript()); !s) return s;
    if (auto s = files.flush(winPath); !s) return s;
    // The note is given only once both the write and the flush have succeeded.
    if (diagnostics)
        diagnostics->note(
            winPath, 0,
            std::to_string(kept.size()) +
                " saved queries that the project uses were written here; create them in the database "
                "(no .mdb can be written on this system)");
    return {};
}

}  // namespace platform::dao
