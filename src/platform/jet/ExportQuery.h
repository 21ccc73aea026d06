// Reading one query export file (queries/<name>.bas, SaveAsText of a query): the dbMemo "SQL"
// when present, else the structured design rebuilt into SQL.
#pragma once

#include <string>

#include "platform/jet/Catalog.h"
#include "platform/jet/QueryDesign.h"
#include "vb/Diagnostics.h"

namespace platform::jet {

struct ExportQueryResult {
    bool ok = false;
    QueryInfo query;
    QueryDesign design;  // the structured form, when the file holds one
    bool fromSqlLine = false;
};

// `text` is the file's content in code-page bytes; `file` names it in diagnostics. A file that
// cannot be read (unbalanced Begin/End, an unterminated string, neither SQL nor design) is
// reported with its line and gives ok == false.
ExportQueryResult parseQueryExport(const std::string& text, const std::string& name, const std::string& file,
                                   vb::DiagnosticSink& sink);

// The QueryDef.Type of stored SQL, from its leading keyword (after PARAMETERS) and a UNION outside
// brackets, strings and parentheses.
int queryTypeOfSql(const std::string& sql);

}  // namespace platform::jet
