// The seeds of the two companion databases: SQL scripts embedded from src/resources/files/seeds/
// and run once when a database is created.
#include <string>

#include "resources/Resources.h"
#include "run/CompanionDatabases.h"

namespace run {

namespace {

std::string sqlLiteral(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out.push_back(c);
        if (c == '\'') out.push_back('\'');
    }
    return out + "'";
}

}  // namespace

const std::string& LogDbSeed() {
    static const std::string seed(resources::file("seeds/porta.sql").value_or(std::string_view()));
    return seed;
}

const std::string& MacroMappingSeed() {
    static const std::string seed(resources::file("seeds/MacroMapping.sql").value_or(std::string_view()));
    return seed;
}

std::string WorkDbSeed(const std::string& logDbConnect) {
    std::string seed(resources::file("seeds/Portavex.sql").value_or(std::string_view()));
    seed += "\n" + MacroMappingSeed();
    const std::string token = "{LOGDB_CONNECT}";
    const std::string literal = sqlLiteral(logDbConnect);
    for (auto at = seed.find(token); at != std::string::npos; at = seed.find(token, at + literal.size()))
        seed.replace(at, token.size(), literal);
    return seed;
}

}  // namespace run
