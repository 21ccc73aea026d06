// Rebuilds Access SQL from a query design. The clause order, the nesting of joins in the FROM
// clause and the CR LF between clauses follow the SQL that Access stores for a saved query.
#include <memory>

#include "platform/jet/Catalog.h"
#include "platform/jet/QueryDesign.h"
#include "platform/jet/TextUtil.h"

namespace platform::jet {
namespace {

const char* const kNewLine = "\r\n";

// One source of the FROM clause: a table, or two sources joined.
struct FromNode {
    std::string text;               // leaf: the table as written
    std::vector<std::string> keys;  // the names the joins refer to (alias, else table)
    std::unique_ptr<FromNode> left, right;
    int kind = 1;
    std::vector<std::string> conditions;

    bool isJoin() const { return left != nullptr; }
    bool holds(const std::string& key) const {
        for (const auto& k : keys)
            if (equalsNoCase(k, key)) return true;
        return false;
    }
};

std::string renderFrom(const FromNode& n) {
    if (!n.isJoin()) return n.text;
    auto side = [](const FromNode& s) { return s.isJoin() ? "(" + renderFrom(s) + ")" : renderFrom(s); };
    const char* kindText = n.kind == 2 ? " LEFT JOIN " : n.kind == 3 ? " RIGHT JOIN " : " INNER JOIN ";
    std::string on;
    if (n.conditions.size() == 1) {
        on = n.conditions[0];
    } else {
        for (std::size_t i = 0; i < n.conditions.size(); ++i) {
            if (i) on += " AND ";
            on += "(" + n.conditions[i] + ")";
        }
    }
    return side(*n.left) + kindText + side(*n.right) + " ON " + on;
}

// The deepest join that holds both tables: a second condition between the same tables goes there.
FromNode* joinHolding(FromNode* n, const std::string& a, const std::string& b) {
    if (!n->isJoin()) return nullptr;
    for (FromNode* child : {n->left.get(), n->right.get()})
        if (child->holds(a) && child->holds(b))
            if (FromNode* deeper = joinHolding(child, a, b)) return deeper;
    return n;
}

std::string sourceText(const QueryInput& in) {
    std::string s = bracketName(in.name);
    if (!in.database.empty()) s += " IN '" + in.database + "'";
    if (!in.alias.empty() && !equalsNoCase(in.alias, in.name)) s += " AS " + bracketName(in.alias);
    return s;
}

std::string fromClause(const QueryDesign& d) {
    std::vector<std::unique_ptr<FromNode>> nodes;
    auto leaf = [](const std::string& text, const std::string& key) {
        auto n = std::make_unique<FromNode>();
        n->text = text;
        n->keys.push_back(key);
        return n;
    };
    for (const auto& in : d.inputs) {
        auto n = leaf(sourceText(in), in.alias.empty() ? in.name : in.alias);
        if (!in.alias.empty()) n->keys.push_back(in.name);
        nodes.push_back(std::move(n));
    }
    auto find = [&](const std::string& key) -> std::ptrdiff_t {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i]->holds(key)) return static_cast<std::ptrdiff_t>(i);
        nodes.push_back(leaf(bracketName(key), key));
        return static_cast<std::ptrdiff_t>(nodes.size() - 1);
    };
    for (const auto& j : d.joins) {
        std::ptrdiff_t li = find(j.left);
        std::ptrdiff_t ri = find(j.right);
        if (li == ri) {
            FromNode* target = joinHolding(nodes[li].get(), j.left, j.right);
            if (target) {
                target->conditions.push_back(j.expression);
                continue;
            }
            // A table joined to itself without an alias: a second instance of it.
            nodes.push_back(leaf(bracketName(j.right), j.right));
            ri = static_cast<std::ptrdiff_t>(nodes.size() - 1);
        }
        auto joined = std::make_unique<FromNode>();
        joined->kind = j.kind;
        joined->conditions.push_back(j.expression);
        joined->left = std::move(nodes[li]);
        joined->right = std::move(nodes[ri]);
        joined->keys = joined->left->keys;
        joined->keys.insert(joined->keys.end(), joined->right->keys.begin(), joined->right->keys.end());
        std::ptrdiff_t first = std::min(li, ri), second = std::max(li, ri);
        nodes[first] = std::move(joined);
        nodes.erase(nodes.begin() + second);
    }
    std::string out;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (i) out += ", ";
        out += renderFrom(*nodes[i]);
    }
    if (!d.sourceDb.empty()) out += " IN '" + d.sourceDb + "'";
    return out;
}

const char* parameterTypeName(int daoType) {
    switch (daoType) {
        case dao_type::Boolean:
            return "Bit";
        case dao_type::Byte:
            return "Byte";
        case dao_type::Integer:
            return "Short";
        case dao_type::Long:
            return "Long";
        case dao_type::Currency:
            return "Currency";
        case dao_type::Single:
            return "IEEESingle";
        case dao_type::Double:
            return "IEEEDouble";
        case dao_type::Date:
            return "DateTime";
        case dao_type::Binary:
            return "Binary";
        case dao_type::Text:
            return "Text";
        case dao_type::LongBinary:
            return "LongBinary";
        case dao_type::Memo:
            return "Memo";
        case dao_type::GUID:
            return "Guid";
        default:
            return "Value";
    }
}

std::string parametersClause(const QueryDesign& d) {
    if (d.parameters.empty()) return {};
    std::string s = "PARAMETERS ";
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        const auto& p = d.parameters[i];
        if (i) s += ", ";
        s += bracketName(p.name) + " " + parameterTypeName(p.daoType);
        if (p.daoType == dao_type::Text && p.size > 0) s += " ( " + std::to_string(p.size) + " )";
    }
    return s + ";" + kNewLine;
}

std::string predicate(const QueryDesign& d) {
    std::string s;
    if (d.options & query_option::Distinct)
        s += "DISTINCT ";
    else if (d.options & query_option::DistinctRow)
        s += "DISTINCTROW ";
    if ((d.options & query_option::Top) && !d.top.empty()) {
        s += "TOP " + d.top + " ";
        if (d.options & query_option::Percent) s += "PERCENT ";
    }
    return s;
}

std::string columnText(const QueryColumn& c) {
    std::string s = c.expression;
    if (!c.alias.empty()) s += " AS " + bracketName(c.alias);
    return s;
}

// The SELECT list; `roleFilter` < 0 takes every column, else crosstab columns of that role.
std::string selectList(const QueryDesign& d, int roleFilter) {
    std::string s;
    if (d.options & query_option::AllFields) s = "*";
    for (const auto& c : d.columns) {
        if (roleFilter >= 0 && c.crosstabRole != roleFilter) continue;
        if (c.expression.empty()) continue;
        if (!s.empty()) s += ", ";
        s += columnText(c);
    }
    return s.empty() ? "*" : s;
}

// WHERE, GROUP BY, HAVING and ORDER BY, each on its own line.
std::string tailClauses(const QueryDesign& d, bool crosstab) {
    std::string s;
    if (!d.where.empty()) s += kNewLine + std::string("WHERE ") + d.where;
    std::string groups;
    for (const auto& g : d.groups) {
        if (crosstab && g.crosstabRole == crosstab_role::ColumnHeading) continue;
        if (!groups.empty()) groups += ", ";
        groups += g.expression;
    }
    if (!groups.empty()) s += kNewLine + std::string("GROUP BY ") + groups;
    if (!d.having.empty()) s += kNewLine + std::string("HAVING ") + d.having;
    std::string order;
    for (const auto& o : d.orderBy) {
        if (!order.empty()) order += ", ";
        order += o.expression;
        if (o.descending) order += " DESC";
    }
    if (!order.empty()) s += kNewLine + std::string("ORDER BY ") + order;
    return s;
}

std::string fromLine(const QueryDesign& d) {
    std::string from = fromClause(d);
    return from.empty() ? std::string() : kNewLine + std::string("FROM ") + from;
}

std::string trimStatement(std::string s) {
    while (!s.empty() &&
           (s.back() == ';' || s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    std::size_t b = 0;
    while (b < s.size() && (s[b] == ' ' || s[b] == '\r' || s[b] == '\n' || s[b] == '\t')) ++b;
    return s.substr(b);
}

std::string unionSql(const QueryDesign& d) {
    std::string s;
    for (std::size_t i = 0; i < d.unionParts.size(); ++i) {
        if (i) s += kNewLine + std::string((d.options & query_option::Distinct) ? "UNION " : "UNION ALL ");
        s += trimStatement(d.unionParts[i]);
    }
    std::string order;
    for (const auto& o : d.orderBy) {
        if (!order.empty()) order += ", ";
        order += o.expression + (o.descending ? " DESC" : "");
    }
    if (!order.empty()) s += kNewLine + std::string("ORDER BY ") + order;
    return s;
}

std::string targetIn(const QueryDesign& d) {
    return d.destinationDb.empty() ? std::string() : " IN '" + d.destinationDb + "'";
}

}  // namespace

int queryTypeOf(QueryOperation op) {
    switch (op) {
        case QueryOperation::Select:
            return query_type::Select;
        case QueryOperation::MakeTable:
            return query_type::MakeTable;
        case QueryOperation::Append:
            return query_type::Append;
        case QueryOperation::Update:
            return query_type::Update;
        case QueryOperation::Delete:
            return query_type::Delete;
        case QueryOperation::Crosstab:
            return query_type::Crosstab;
        case QueryOperation::DataDefinition:
            return query_type::DataDefinition;
        case QueryOperation::PassThrough:
            return query_type::PassThrough;
        case QueryOperation::Union:
            return query_type::Union;
    }
    return query_type::Select;
}

std::string bracketName(const std::string& name) {
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') return name;
    bool plain = !name.empty();
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_' || c >= 128)) plain = false;
    if (plain && std::isdigit(static_cast<unsigned char>(name[0]))) plain = false;
    return plain ? name : "[" + name + "]";
}

std::string buildQuerySql(const QueryDesign& d) {
    std::string body;
    std::string ownerAccess =
        (d.options & query_option::OwnerAccess) ? kNewLine + std::string("WITH OWNERACCESS OPTION") : "";
    switch (d.operation) {
        case QueryOperation::PassThrough:
        case QueryOperation::DataDefinition:
            return d.sqlText;
        case QueryOperation::Union:
            body = unionSql(d);
            break;
        case QueryOperation::Select:
            body = "SELECT " + predicate(d) + selectList(d, -1) + fromLine(d) + tailClauses(d, false);
            break;
        case QueryOperation::MakeTable:
            body = "SELECT " + predicate(d) + selectList(d, -1) + " INTO " + bracketName(d.destination) +
                   targetIn(d) + fromLine(d) + tailClauses(d, false);
            break;
        case QueryOperation::Append: {
            std::string targets;
            for (const auto& c : d.columns) {
                if (c.target.empty()) continue;
                if (!targets.empty()) targets += ", ";
                targets += c.target;
            }
            body = "INSERT INTO " + bracketName(d.destination) + targetIn(d) +
                   (targets.empty() ? std::string() : " ( " + targets + " )") + kNewLine + "SELECT " +
                   predicate(d) + selectList(d, -1) + fromLine(d) + tailClauses(d, false);
            break;
        }
        case QueryOperation::Update: {
            std::string sets;
            for (const auto& c : d.columns) {
                if (!sets.empty()) sets += ", ";
                sets += (c.target.empty() ? c.alias : c.target) + " = " + c.expression;
            }
            body = "UPDATE " + predicate(d) + fromClause(d) + " SET " + sets;
            if (!d.where.empty()) body += kNewLine + std::string("WHERE ") + d.where;
            break;
        }
        case QueryOperation::Delete: {
            std::string cols;
            for (const auto& c : d.columns) {
                if (c.expression.empty()) continue;
                if (!cols.empty()) cols += ", ";
                cols += c.expression;
            }
            if (cols.empty()) cols = "*";
            body = "DELETE " + predicate(d) + cols + fromLine(d) + tailClauses(d, false);
            break;
        }
        case QueryOperation::Crosstab: {
            std::string transform;
            for (const auto& c : d.columns)
                if (c.crosstabRole == crosstab_role::Value) transform = columnText(c);
            std::string pivot;
            for (const auto& c : d.columns)
                if (c.crosstabRole == crosstab_role::ColumnHeading) pivot = c.expression;
            body = "TRANSFORM " + transform + kNewLine + "SELECT " + predicate(d) +
                   selectList(d, crosstab_role::RowHeading) + fromLine(d) + tailClauses(d, true) + kNewLine +
                   "PIVOT " + pivot;
            break;
        }
    }
    return parametersClause(d) + body + ownerAccess + ";" + kNewLine;
}

}  // namespace platform::jet
