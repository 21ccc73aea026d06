// The design of a saved query from its rows in MSysQueries. Each row's Attribute says what it holds:
// 1 the kind (Flag) with the target table (Name1) and its database (Name2), or the pass-through
// connect text (Name1) and statement (Expression); 2 a parameter (Name1, type in Flag); 3 the
// option bits (Flag) with TOP's count (Name1); 4 the database of the inputs (Name1); 5 an input
// (Name1, alias Name2), or for a union query one SELECT (Expression); 6 an output column
// (Expression, alias Name1, target field Name2, crosstab role in Flag); 7 a join (Name1, Name2,
// Expression, kind in Flag); 8 WHERE; 9 GROUP BY (crosstab role in Flag); 10 HAVING; 11 ORDER BY
// (Name1 "D" for descending).
#include <algorithm>

#include "platform/jet/QueryDesign.h"
#include "platform/jet/TextUtil.h"

namespace platform::jet {

QueryDesign designFromRows(const std::vector<QueryRow>& rowsIn) {
    std::vector<QueryRow> rows(rowsIn);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QueryRow& a, const QueryRow& b) { return a.attribute < b.attribute; });
    QueryDesign d;
    for (const auto& r : rows)
        if (r.attribute == 1) d.operation = static_cast<QueryOperation>(std::clamp(r.flag, 1, 9));
    bool crosstab = d.operation == QueryOperation::Crosstab;
    for (const auto& r : rows) {
        switch (r.attribute) {
            case 1:
                if (d.operation == QueryOperation::PassThrough) {
                    d.connect = r.name1;
                    d.sqlText = r.expression;
                } else if (d.operation == QueryOperation::DataDefinition) {
                    d.sqlText = r.expression;
                } else {
                    d.destination = r.name1;
                    d.destinationDb = r.name2;
                }
                break;
            case 2:
                d.parameters.push_back({r.name1, r.flag, 0});
                break;
            case 3:
                d.options = r.flag;
                d.top = r.name1;
                break;
            case 4:
                d.sourceDb = r.name1;
                break;
            case 5:
                if (d.operation == QueryOperation::Union || (r.name1.empty() && !r.expression.empty()))
                    d.unionParts.push_back(r.expression);
                else
                    d.inputs.push_back({r.name1, r.name2, r.expression});
                break;
            case 6: {
                QueryColumn c;
                c.expression = r.expression;
                c.alias = r.name1;
                c.target = r.name2;
                c.crosstabRole = crosstab ? (r.flag & 3) : 0;
                d.columns.push_back(std::move(c));
                break;
            }
            case 7:
                d.joins.push_back({r.name1, r.name2, r.expression, r.flag});
                break;
            case 8:
                d.where = r.expression;
                break;
            case 9:
                d.groups.push_back({r.expression, crosstab ? (r.flag & 3) : 0});
                break;
            case 10:
                d.having = r.expression;
                break;
            case 11:
                d.orderBy.push_back({r.expression, equalsNoCase(r.name1, "D")});
                break;
            default:
                break;
        }
    }
    return d;
}

}  // namespace platform::jet
