#include "platform/jet/ExportQuery.h"

#include <cctype>
#include <optional>
#include <vector>

#include "platform/jet/TextUtil.h"

namespace platform::jet {
namespace {

// One logical line of the export: `Key =value`, `dbType "Key" ="value"`, `Begin [Kind]` or `End`.
struct Entry {
    enum Kind { Value, Begin, End } kind = Value;
    std::string key;    // key, or the block kind after Begin
    std::string value;  // unescaped string, or the raw text of an unquoted value
    int line = 0;
};

struct ParseError {
    int line;
    std::string message;
};

std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

// Appends the unescaped content of the quoted string starting at s[pos] == '"'. Returns false
// when the closing quote is missing.
bool readQuoted(const std::string& s, std::size_t pos, std::string& out) {
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') return true;
        if (c == '\\' && i + 1 < s.size()) {
            char n = s[i + 1];
            if (n >= '0' && n <= '7') {
                int v = 0, k = 0;
                while (k < 3 && i + 1 + k < s.size() && s[i + 1 + k] >= '0' && s[i + 1 + k] <= '7')
                    v = v * 8 + (s[i + 1 + k++] - '0');
                out.push_back(static_cast<char>(v & 0xFF));
                i += k;
            } else {
                out.push_back(n);
                ++i;
            }
            continue;
        }
        out.push_back(c);
    }
    return false;
}

// A line of a binary value: "0x" and hex digits, an optional trailing " ,".
bool isHexLine(const std::string& t) {
    std::size_t end = t.size();
    if (end > 0 && t[end - 1] == ',') --end;
    while (end > 0 && t[end - 1] == ' ') --end;
    if (end < 3 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X')) return false;
    for (std::size_t k = 2; k < end; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(t[k]))) return false;
    return true;
}

std::optional<ParseError> tokenize(const std::string& text, std::vector<Entry>& entries) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string t = trimmed(lines[i]);
        int lineNo = static_cast<int>(i) + 1;
        if (t.empty()) continue;
        if (t.find('\0') != std::string::npos) return ParseError{lineNo, "binary data in a query export"};
        if (t == "End") {
            entries.push_back({Entry::End, {}, {}, lineNo});
            continue;
        }
        if (t == "Begin" || t.rfind("Begin ", 0) == 0) {
            entries.push_back({Entry::Begin, trimmed(t.substr(5)), {}, lineNo});
            continue;
        }
        Entry e;
        e.line = lineNo;
        std::size_t eq = t.find(" =");
        if (eq == std::string::npos) eq = t.find('=');
        if (eq == std::string::npos)
            return ParseError{lineNo, "line is neither a property, Begin nor End: " + t};
        std::string lhs = trimmed(t.substr(0, eq));
        std::size_t valueStart = t.find('=', eq) + 1;
        // dbText "Name" =... : the key is the quoted name.
        std::size_t q = lhs.find('"');
        if (q != std::string::npos && lhs.size() > q + 1 && lhs.back() == '"')
            e.key = lhs.substr(q + 1, lhs.size() - q - 2);
        else
            e.key = lhs;
        std::string rhs = trimmed(t.substr(valueStart));
        if (rhs == "Begin") {
            // A binary value (`dbBinary "GUID" = Begin`, at the top or inside a column block):
            // lines of hex up to its End, kept as text; nothing of the query is built from it.
            const int beginLine = lineNo;
            for (;;) {
                if (++i >= lines.size())
                    return ParseError{beginLine, "file ends inside the binary value \"" + e.key + "\""};
                std::string hex = trimmed(lines[i]);
                if (hex == "End") break;
                if (!isHexLine(hex))
                    return ParseError{static_cast<int>(i) + 1,
                                      "hex data of the binary value \"" + e.key + "\" broken: " + hex};
                e.value += hex;
            }
            entries.push_back(std::move(e));
            continue;
        }
        if (!rhs.empty() && rhs[0] == '"') {
            if (!readQuoted(rhs, 0, e.value)) return ParseError{lineNo, "string without its closing quote"};
            // Long values continue on the following lines as further quoted pieces.
            while (i + 1 < lines.size()) {
                std::string next = trimmed(lines[i + 1]);
                if (next.empty() || next[0] != '"') break;
                if (!readQuoted(next, 0, e.value))
                    return ParseError{static_cast<int>(i) + 2, "string without its closing quote"};
                ++i;
            }
        } else {
            e.value = rhs;
        }
        entries.push_back(std::move(e));
    }
    return std::nullopt;
}

int toInt(const std::string& s, int fallback = 0) {
    try {
        std::size_t used = 0;
        int v = std::stoi(s, &used);
        return used ? v : fallback;
    } catch (...) {
        return fallback;
    }
}

// Builds the design from the entries. Records of the lists are closed by the key that each
// record ends with, as the export writes them.
std::optional<ParseError> readDesign(const std::vector<Entry>& entries, QueryDesign& d, std::string& sql,
                                     bool& hasSql, bool& hasOperation, std::string& connect) {
    std::vector<std::string> blocks;
    QueryColumn pendingColumn;
    for (const auto& e : entries) {
        if (e.kind == Entry::Begin) {
            blocks.push_back(e.key);
            pendingColumn = {};
            continue;
        }
        if (e.kind == Entry::End) {
            if (blocks.empty()) return ParseError{e.line, "End without Begin"};
            blocks.pop_back();
            continue;
        }
        const std::string& k = e.key;
        if (blocks.empty()) {
            if (k == "SQL") {
                sql = e.value;
                hasSql = true;
            } else if (k == "Connect")
                connect = e.value;
            else if (k == "Operation") {
                d.operation = static_cast<QueryOperation>(toInt(e.value, 1));
                hasOperation = true;
            } else if (k == "Option")
                d.options = toInt(e.value);
            else if (k == "Name")
                d.destination = e.value;
            else if (k == "Database")
                d.destinationDb = e.value;  // a make-table or append target in another database
            else if (k == "Where")
                d.where = e.value;
            else if (k == "Having")
                d.having = e.value;
            else if (k == "Top")
                d.top = e.value;
            continue;
        }
        if (blocks.size() != 1) continue;  // column properties and the designer layout
        const std::string& b = blocks.back();
        if (b == "InputTables") {
            if (k == "Name")
                d.inputs.push_back({e.value, {}, {}});
            else if (k == "Alias" && !d.inputs.empty())
                d.inputs.back().alias = e.value;
        } else if (b == "OutputColumns") {
            if (k == "Name")
                pendingColumn.target = e.value;
            else if (k == "Alias")
                pendingColumn.alias = e.value;
            else if (k == "Expression") {
                pendingColumn.expression = e.value;
                d.columns.push_back(pendingColumn);
                pendingColumn = {};
            } else if (k == "GroupLevel" && !d.columns.empty())
                d.columns.back().crosstabRole = toInt(e.value);
        } else if (b == "Joins") {
            if (k == "LeftTable")
                d.joins.push_back({e.value, {}, {}, 1});
            else if (d.joins.empty())
                continue;
            else if (k == "RightTable")
                d.joins.back().right = e.value;
            else if (k == "Expression")
                d.joins.back().expression = e.value;
            else if (k == "Flag")
                d.joins.back().kind = toInt(e.value, 1);
        } else if (b == "OrderBy") {
            if (k == "Expression")
                d.orderBy.push_back({e.value, false});
            else if (k == "Flag" && !d.orderBy.empty())
                d.orderBy.back().descending = toInt(e.value) != 0;
        } else if (b == "Groups") {
            if (k == "Expression")
                d.groups.push_back({e.value, 0});
            else if (k == "GroupLevel" && !d.groups.empty())
                d.groups.back().crosstabRole = toInt(e.value);
        } else if (b == "Parameters") {
            if (k == "Name")
                d.parameters.push_back({e.value, dao_type::Text, 0});
            else if (k == "Flag" && !d.parameters.empty())
                d.parameters.back().daoType = toInt(e.value, dao_type::Text);
            else if (k == "Size" && !d.parameters.empty())
                d.parameters.back().size = toInt(e.value);
        }
    }
    if (!blocks.empty()) return ParseError{entries.empty() ? 0 : entries.back().line, "Begin without End"};
    return std::nullopt;
}

// Skips a bracketed name, a string or a parenthesised part of SQL; returns the index after it.
std::size_t skipNested(const std::string& s, std::size_t i) {
    char open = s[i];
    if (open == '[') {
        std::size_t e = s.find(']', i + 1);
        return e == std::string::npos ? s.size() : e + 1;
    }
    if (open == '"' || open == '\'') {
        for (std::size_t j = i + 1; j < s.size(); ++j)
            if (s[j] == open) {
                if (j + 1 < s.size() && s[j + 1] == open) {
                    ++j;
                    continue;
                }
                return j + 1;
            }
        return s.size();
    }
    int depth = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
        char c = s[j];
        if (c == '[' || c == '"' || c == '\'') {
            j = skipNested(s, j) - 1;
            continue;
        }
        if (c == '(') ++depth;
        if (c == ')' && --depth == 0) return j + 1;
    }
    return s.size();
}

bool isWordAt(const std::string& s, std::size_t i, const char* word) {
    std::size_t n = std::char_traits<char>::length(word);
    if (i + n > s.size() || !equalsNoCase(std::string_view(s).substr(i, n), word)) return false;
    bool leftOk = i == 0 || !(std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_');
    bool rightOk =
        i + n == s.size() || !(std::isalnum(static_cast<unsigned char>(s[i + n])) || s[i + n] == '_');
    return leftOk && rightOk;
}

}  // namespace

int queryTypeOfSql(const std::string& sqlIn) {
    std::string sql = sqlIn;
    std::size_t p = 0;
    auto skipSpace = [&] {
        while (p < sql.size() && std::isspace(static_cast<unsigned char>(sql[p]))) ++p;
    };
    skipSpace();
    if (isWordAt(sql, p, "PARAMETERS")) {
        // The declarations end at the first ";" outside brackets.
        while (p < sql.size() && sql[p] != ';')
            p = (sql[p] == '[' || sql[p] == '(') ? skipNested(sql, p) : p + 1;
        ++p;
        skipSpace();
    }
    while (p < sql.size() && sql[p] == '(') ++p;
    if (isWordAt(sql, p, "TRANSFORM")) return query_type::Crosstab;
    if (isWordAt(sql, p, "INSERT")) return query_type::Append;
    if (isWordAt(sql, p, "UPDATE")) return query_type::Update;
    if (isWordAt(sql, p, "DELETE")) return query_type::Delete;
    if (isWordAt(sql, p, "CREATE") || isWordAt(sql, p, "ALTER") || isWordAt(sql, p, "DROP"))
        return query_type::DataDefinition;
    bool into = false;
    for (std::size_t i = p; i < sql.size();) {
        char c = sql[i];
        if (c == '[' || c == '"' || c == '\'' || c == '(') {
            i = skipNested(sql, i);
            continue;
        }
        if (isWordAt(sql, i, "UNION")) return query_type::Union;
        if (isWordAt(sql, i, "INTO")) into = true;
        ++i;
    }
    return into ? query_type::MakeTable : query_type::Select;
}

ExportQueryResult parseQueryExport(const std::string& text, const std::string& name, const std::string& file,
                                   vb::DiagnosticSink& sink) {
    ExportQueryResult r;
    r.query.name = name;
    std::vector<Entry> entries;
    if (auto err = tokenize(text, entries)) {
        sink.warning(file, err->line, "query \"" + name + "\" skipped: " + err->message);
        return r;
    }
    std::string sql, connect;
    bool hasSql = false, hasOperation = false;
    if (auto err = readDesign(entries, r.design, sql, hasSql, hasOperation, connect)) {
        sink.warning(file, err->line, "query \"" + name + "\" skipped: " + err->message);
        return r;
    }
    r.query.connect = connect;
    if (hasSql) {
        r.fromSqlLine = true;
        r.query.sql = sql;
        r.query.type = hasOperation ? queryTypeOf(r.design.operation) : queryTypeOfSql(sql);
        if (!connect.empty() && !hasOperation) {
            r.query.type = query_type::PassThrough;
            r.design.operation = QueryOperation::PassThrough;
        }
    } else if (hasOperation) {
        int op = static_cast<int>(r.design.operation);
        if (op < 1 || op > 9) {
            sink.warning(file, 1, "query \"" + name + "\" skipped: unknown Operation " + std::to_string(op));
            return r;
        }
        r.query.sql = buildQuerySql(r.design);
        r.query.type = queryTypeOf(r.design.operation);
    } else {
        sink.warning(file, 1,
                     "query \"" + name + "\" skipped: the file holds neither SQL nor a query design");
        return r;
    }
    for (const auto& p : r.design.parameters) r.query.parameters.push_back({p.name, p.daoType});
    r.query.returnsRecords = r.query.type == query_type::Select || r.query.type == query_type::Crosstab ||
                             r.query.type == query_type::Union;
    r.ok = true;
    return r;
}

}  // namespace platform::jet
