// Fuzz target: one file read as a query export and as a CREATE TABLE definition, the rebuilt SQL
// typed again, and the bytes decoded as file text. Any crash, hang, leak or undefined behaviour
// is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/jet/ExportQuery.h"
#include "platform/jet/TableDefSql.h"
#include "platform/jet/TextUtil.h"

using namespace platform::jet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    vb::NullSink sink;
    std::string text = decodeFileText(bytes, size % 2 ? "CP1251" : "CP1252");
    auto q = parseQueryExport(text, "Q", "Q.bas", sink);
    if (q.ok) (void)queryTypeOfSql(q.query.sql);
    (void)queryTypeOfSql(text);
    (void)parseCreateTable(text, "T.sql", sink);
    return 0;
}
