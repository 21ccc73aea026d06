#include "platform/jet/TableDefSql.h"

#include <cctype>

#include "platform/jet/TextUtil.h"

namespace platform::jet {
namespace {

struct SqlTypeRow {
    const char* name;
    int daoType;
    int size;  // 0: the declared length (text, binary), else the fixed size
};

const SqlTypeRow kTypes[] = {
    {"BIT", dao_type::Boolean, 1},
    {"YESNO", dao_type::Boolean, 1},
    {"LOGICAL", dao_type::Boolean, 1},
    {"BYTE", dao_type::Byte, 1},
    {"TINYINT", dao_type::Byte, 1},
    {"SHORT", dao_type::Integer, 2},
    {"SMALLINT", dao_type::Integer, 2},
    {"INTEGER2", dao_type::Integer, 2},
    {"LONG", dao_type::Long, 4},
    {"INTEGER", dao_type::Long, 4},
    {"INT", dao_type::Long, 4},
    {"INTEGER4", dao_type::Long, 4},
    {"COUNTER", dao_type::Long, 4},
    {"AUTOINCREMENT", dao_type::Long, 4},
    {"CURRENCY", dao_type::Currency, 8},
    {"MONEY", dao_type::Currency, 8},
    {"SINGLE", dao_type::Single, 4},
    {"REAL", dao_type::Single, 4},
    {"FLOAT4", dao_type::Single, 4},
    {"DOUBLE", dao_type::Double, 8},
    {"FLOAT", dao_type::Double, 8},
    {"FLOAT8", dao_type::Double, 8},
    {"NUMBER", dao_type::Double, 8},
    {"DATETIME", dao_type::Date, 8},
    {"DATE", dao_type::Date, 8},
    {"TIME", dao_type::Date, 8},
    {"TIMESTAMP", dao_type::Date, 8},
    {"VARCHAR", dao_type::Text, 0},
    {"TEXT", dao_type::Text, 0},
    {"CHAR", dao_type::Text, 0},
    {"NVARCHAR", dao_type::Text, 0},
    {"STRING", dao_type::Text, 0},
    {"ALPHANUMERIC", dao_type::Text, 0},
    {"LONGTEXT", dao_type::Memo, 0},
    {"MEMO", dao_type::Memo, 0},
    {"NOTE", dao_type::Memo, 0},
    {"LONGCHAR", dao_type::Memo, 0},
    {"BINARY", dao_type::Binary, 0},
    {"VARBINARY", dao_type::Binary, 0},
    {"LONGBINARY", dao_type::LongBinary, 0},
    {"IMAGE", dao_type::LongBinary, 0},
    {"OLEOBJECT", dao_type::LongBinary, 0},
    {"GENERAL", dao_type::LongBinary, 0},
    {"GUID", dao_type::GUID, 16},
    {"UNIQUEIDENTIFIER", dao_type::GUID, 16},
    {"DECIMAL", dao_type::Decimal, 16},
    {"NUMERIC", dao_type::Decimal, 16},
};

void skipSpace(const std::string& s, std::size_t& i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
}

// A name in brackets or a bare word.
bool readName(const std::string& s, std::size_t& i, std::string& out) {
    skipSpace(s, i);
    if (i < s.size() && s[i] == '[') {
        std::size_t e = s.find(']', i + 1);
        if (e == std::string::npos) return false;
        out = s.substr(i + 1, e - i - 1);
        i = e + 1;
        return true;
    }
    std::size_t b = i;
    while (i < s.size() && (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' ||
                            static_cast<unsigned char>(s[i]) >= 128))
        ++i;
    out = s.substr(b, i - b);
    return !out.empty();
}

std::string upperText(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

int lineOf(const std::string& s, std::size_t pos) {
    int line = 1;
    for (std::size_t i = 0; i < pos && i < s.size(); ++i)
        if (s[i] == '\n') ++line;
    return line;
}

}  // namespace

bool jetSqlType(const std::string& typeName, int length, int& daoType, int& size) {
    for (const auto& row : kTypes)
        if (equalsNoCase(typeName, row.name)) {
            daoType = row.daoType;
            size =
                row.size ? row.size : (row.daoType == dao_type::Text ? (length > 0 ? length : 255) : length);
            if (row.daoType == dao_type::Binary && size <= 0) size = 510;
            return true;
        }
    return false;
}

std::optional<TableInfo> parseCreateTable(const std::string& text, const std::string& file,
                                          vb::DiagnosticSink& sink) {
    std::size_t i = 0;
    skipSpace(text, i);
    std::string w1, w2;
    if (!readName(text, i, w1) || !equalsNoCase(w1, "CREATE") || !readName(text, i, w2) ||
        !equalsNoCase(w2, "TABLE")) {
        sink.warning(file, lineOf(text, i), "table definition skipped: no CREATE TABLE statement");
        return std::nullopt;
    }
    TableInfo t;
    if (!readName(text, i, t.name)) {
        sink.warning(file, lineOf(text, i), "table definition skipped: no table name");
        return std::nullopt;
    }
    skipSpace(text, i);
    if (i >= text.size() || text[i] != '(') {
        sink.warning(file, lineOf(text, i), "table definition skipped: \"(\" expected after the table name");
        return std::nullopt;
    }
    ++i;
    // One item per comma at depth 0: a field, or a table constraint.
    while (i < text.size()) {
        skipSpace(text, i);
        if (i < text.size() && text[i] == ')') break;
        std::size_t itemStart = i;
        int depth = 0;
        std::size_t e = i;
        for (; e < text.size(); ++e) {
            char c = text[e];
            if (c == '[') {
                std::size_t close = text.find(']', e);
                if (close == std::string::npos) {
                    e = text.size();
                    break;
                }
                e = close;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (depth == 0) break;
                --depth;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        std::string item = text.substr(itemStart, e - itemStart);
        i = e < text.size() && text[e] == ',' ? e + 1 : e;
        if (e >= text.size()) {
            sink.warning(file, lineOf(text, itemStart), "table definition ends before its closing \")\"");
            i = text.size();
        }
        std::size_t p = 0;
        std::string fieldName, typeName;
        skipSpace(item, p);
        if (p >= item.size()) continue;
        bool bracketed = item[p] == '[';
        if (!readName(item, p, fieldName)) continue;
        if (!bracketed && (equalsNoCase(fieldName, "CONSTRAINT") || equalsNoCase(fieldName, "PRIMARY") ||
                           equalsNoCase(fieldName, "UNIQUE") || equalsNoCase(fieldName, "FOREIGN"))) {
            // A table constraint: PRIMARY KEY ([A], [B]) names the key's fields.
            std::size_t pk = upperText(item).find("PRIMARY KEY");
            std::size_t open = pk == std::string::npos ? pk : item.find('(', pk);
            if (open != std::string::npos) {
                t.primaryKey.clear();
                std::size_t q = open + 1;
                std::string keyField;
                while (readName(item, q, keyField)) {
                    t.primaryKey.push_back(keyField);
                    skipSpace(item, q);
                    if (q >= item.size() || item[q] != ',') break;
                    ++q;
                }
            }
            continue;
        }
        if (!readName(item, p, typeName)) {
            sink.warning(file, lineOf(text, itemStart),
                         "field \"" + fieldName + "\" has no type; field skipped");
            continue;
        }
        int length = 0;
        skipSpace(item, p);
        if (p < item.size() && item[p] == '(') {
            length = std::atoi(item.c_str() + p + 1);
            std::size_t close = item.find(')', p);
            p = close == std::string::npos ? item.size() : close + 1;
        }
        FieldInfo f;
        f.name = fieldName;
        if (!jetSqlType(typeName, length, f.type, f.size)) {
            sink.warning(file, lineOf(text, itemStart),
                         "field \"" + fieldName + "\" has the unknown type " + typeName + "; read as Text");
            f.type = dao_type::Text;
            f.size = 255;
        }
        f.autoIncrement = equalsNoCase(typeName, "AUTOINCREMENT") || equalsNoCase(typeName, "COUNTER");
        std::string rest = upperText(item.substr(p));
        f.required = rest.find("NOT NULL") != std::string::npos;
        if (rest.find("PRIMARY KEY") != std::string::npos) t.primaryKey.push_back(f.name);
        t.fields.push_back(std::move(f));
    }
    return t;
}

}  // namespace platform::jet
