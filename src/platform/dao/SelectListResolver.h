// The output fields of an Access SQL SELECT statement, worked out from its SELECT list and the
// fields of the tables and queries in its FROM clause:
//   *             every field of every source, in FROM order
//   t.*           every field of source t (its name or its alias)
//   col, [col]    the first source that has the field; name and type from it
//   t.col         that source's field
//   expr AS name  the name given; the type of expr when it is a plain field, else Text(255)
//   expr          "Expr1000", "Expr1001", ... as Jet names them; Text(255)
// Joins (INNER/LEFT/RIGHT ... ON), comma lists, parentheses, a leading PARAMETERS clause and
// sub-selects in FROM are understood; of a UNION only the first SELECT counts. A field name that
// no source has counts as Text(255) (Jet would ask for it as a parameter).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dao/Dao.h"

namespace platform::dao {

// The fields of a table or saved query by name; error 3078 (or the source's own error) when
// there is none.
using SourceFields = std::function<Result<std::vector<Field>>(std::string_view name)>;

// Error 3131/3075 when the statement cannot be read, 3078 when a source is unknown, 3251 for a
// crosstab (its columns depend on the data).
Result<std::vector<Field>> resolveSelectFields(std::string_view sql, const SourceFields& sources);

}  // namespace platform::dao
