#include "engine/SubformQueries.h"

#include <algorithm>
#include <vector>

#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "vb/Text.h"

namespace engine {

namespace dao = platform::dao;

namespace {

std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto semi = text.find(';', start);
        std::string part = text.substr(start, semi == std::string::npos ? std::string::npos : semi - start);
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        while (!part.empty() && part.back() == ' ') part.pop_back();
        out.push_back(part);
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    return out;
}

// A name inside [ ]: a "]" in it is doubled.
std::string bracketed(const std::string& name) {
    return "[" + ReplaceAll(name, "]", "]]") + "]";
}

// Text that goes inside a string literal of the generated code.
std::string inLiteral(const std::string& text) {
    return ReplaceAll(text, "\"", "\"\"");
}

// Creates the query `base` with `sql`, or reuses a definition of that name with the same
// statement; a name taken by another statement moves on to base_2, base_3, ...
std::string makeQuery(dao::Database& db, const std::string& base, const std::string& sql) {
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? base : base + "_" + std::to_string(n);
        auto existing = db.QueryDefs(name);
        if (existing) {
            if (existing->SQL == sql) return name;
            continue;
        }
        if (db.TableDefs(name)) continue;
        if (db.CreateQueryDef(name, sql)) return name;
        break;
    }
    return base;
}

// The DAO type of the field `fieldName` of a query or table, or 0 when it cannot be read.
int keyType(dao::Database& db, const std::string& source, const std::string& fieldName) {
    auto q = db.QueryDefs(source);
    if (q) {
        auto f = q->field(fieldName);
        return f ? f->Type : 0;
    }
    if (q.errorNumber() == dao::errc::ItemNotFound) {
        if (auto t = db.TableDefs(source))
            if (auto f = t->field(fieldName)) return f->Type;
    }
    return 0;
}

}  // namespace

std::string BuildSubformSQL(dao::Database& WorkDb, const SubformLink& link) {
    const std::string form = MakeIdentifier(link.FormName);
    const std::string childName = dao::isSelectStatement(link.RecordSource)
                                      ? makeQuery(WorkDb, "qrydat" + form + "1", link.RecordSource)
                                      : link.RecordSource;
    // Subform and parent over one table (or one statement): Jet refuses a table joined to
    // itself, and the subform's rows are simply those whose link fields hold the parent's values.
    const bool oneSource =
        vb::equalsNoCase(vb::TrimSpace(link.RecordSource), vb::TrimSpace(link.ParentRecordSource));
    const std::string masterName = oneSource ? childName
                                   : dao::isSelectStatement(link.ParentRecordSource)
                                       ? makeQuery(WorkDb, "qrydat" + form + "2", link.ParentRecordSource)
                                       : link.ParentRecordSource;
    const auto childFields = splitFields(link.LinkChildFields);
    const auto masterFields = splitFields(link.LinkMasterFields);
    const std::size_t pairs = std::max<std::size_t>(1, std::min(childFields.size(), masterFields.size()));

    // Over a join only the subform's columns are selected: a column both sources have would
    // otherwise come back as "Source.Column", and the subform's controls name the bare column.
    std::string statement;
    if (oneSource) {
        statement = "Select * from " + bracketed(childName);
    } else {
        statement = "Select " + bracketed(childName) + ".* from " + bracketed(childName) + " INNER JOIN " +
                    bracketed(masterName) + " ON ";
        for (std::size_t k = 0; k < pairs; ++k) {
            if (k) statement += " AND ";
            statement += bracketed(childName) + "." + bracketed(childFields[k]) + " = " +
                         bracketed(masterName) + "." + bracketed(masterFields[k]);
        }
    }
    (void)makeQuery(WorkDb, "qrydat" + form, statement);

    // The condition names the subform's link field when there is no join, the parent's when
    // there is one; either way it compares with the parent data control's current value.
    const std::string& whereSource = oneSource ? childName : masterName;
    const auto& whereFields = oneSource ? childFields : masterFields;
    std::string result = ReplaceAll(ReplaceText(statement, "\r\n", " "), "\"", "\"\"");
    for (std::size_t k = 0; k < pairs; ++k) {
        const int type = keyType(WorkDb, masterName, masterFields[k]);
        const std::string quote = (type == dao::dbDate || type == dao::dbText) ? "\"\"" : "";
        result += (k == 0 ? " Where " : " & \" AND ");
        result += inLiteral(bracketed(whereSource) + "." + bracketed(whereFields[k])) + "=" + quote +
                  "\" & dat" + form + ".Recordset.Fields(\"" + inLiteral(masterFields[k]) + "\")";
        if (!quote.empty()) result += " & " + quote + quote;
    }
    return result;
}

}  // namespace engine
