// The design of a saved query as Jet stores it (the rows of MSysQueries) and as the text export
// writes it (Operation, InputTables, OutputColumns, Joins, Where, Groups, OrderBy), and the
// Access SQL rebuilt from it.
#pragma once

#include <string>
#include <vector>

namespace platform::jet {

// The query kinds of the design (MSysQueries type row, the export's `Operation`).
enum class QueryOperation : int {
    Select = 1,
    MakeTable = 2,
    Append = 3,
    Update = 4,
    Delete = 5,
    Crosstab = 6,
    DataDefinition = 7,
    PassThrough = 8,
    Union = 9,
};

// Bits of the query's option flags (`Option` in the export).
namespace query_option {
inline constexpr int AllFields = 0x01;    // SELECT *
inline constexpr int Distinct = 0x02;     // for a union query: UNION (not UNION ALL)
inline constexpr int OwnerAccess = 0x04;  // WITH OWNERACCESS OPTION
inline constexpr int DistinctRow = 0x08;
inline constexpr int Top = 0x10;
inline constexpr int Percent = 0x20;
}  // namespace query_option

// Crosstab roles of an output column or group (`GroupLevel` in the export).
namespace crosstab_role {
inline constexpr int Value = 0;          // the TRANSFORM expression (in a column)
inline constexpr int ColumnHeading = 1;  // PIVOT
inline constexpr int RowHeading = 2;     // SELECT and GROUP BY
}  // namespace crosstab_role

struct QueryInput {
    std::string name;  // table or query
    std::string alias;
    std::string database;  // IN 'file' of this source, rarely used
};

struct QueryColumn {
    std::string expression;
    std::string alias;
    std::string target;  // the field written by an append or update query
    int crosstabRole = 0;
};

struct QueryJoin {
    std::string left;
    std::string right;
    std::string expression;
    int kind = 1;  // 1 INNER, 2 LEFT, 3 RIGHT
};

struct QueryGroup {
    std::string expression;
    int crosstabRole = 0;
};

struct QueryOrder {
    std::string expression;
    bool descending = false;
};

struct QueryParameterDef {
    std::string name;
    int daoType = 10;
    int size = 0;
};

struct QueryDesign {
    QueryOperation operation = QueryOperation::Select;
    int options = 0;            // query_option bits
    std::string top;            // TOP n (with query_option::Top)
    std::string destination;    // make-table and append target
    std::string destinationDb;  // IN 'file' of the target
    std::string sourceDb;       // IN 'file' of the inputs
    std::string sqlText;        // pass-through and data-definition text
    std::string connect;        // pass-through connect text
    std::vector<QueryParameterDef> parameters;
    std::vector<QueryInput> inputs;
    std::vector<QueryColumn> columns;
    std::vector<QueryJoin> joins;
    std::string where;
    std::vector<QueryGroup> groups;
    std::string having;
    std::vector<QueryOrder> orderBy;
    std::vector<std::string> unionParts;  // SELECT statements of a union query, in order
};

// One row of MSysQueries for a query.
struct QueryRow {
    int attribute = 0;
    std::string name1, name2, expression;
    int flag = 0;
};

// The design held by a query's MSysQueries rows (in table order).
QueryDesign designFromRows(const std::vector<QueryRow>& rows);

// The QueryDef.Type code of an operation (0 select, 16 crosstab, 32 delete ...).
int queryTypeOf(QueryOperation op);

// Access SQL for the design: clauses separated by CR LF, ending in ";" CR LF, as Access stores
// the SQL of a saved query.
std::string buildQuerySql(const QueryDesign& design);

// Puts a name in brackets unless it is a plain identifier (letters, digits, "_") or already is.
std::string bracketName(const std::string& name);

}  // namespace platform::jet
