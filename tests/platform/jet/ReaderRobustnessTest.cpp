// Damaged input never crashes the readers: every prefix and a run of byte mutations of a query
// export and of a CREATE TABLE file, and query designs whose joins name unknown or repeated tables.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/jet/ExportQuery.h"
#include "platform/jet/QueryDesign.h"
#include "platform/jet/TableDefSql.h"

using namespace platform::jet;

namespace {

const char kQuery[] =
    "\xEF\xBB\xBFOperation =1\r\nOption =8\r\nWhere =\"((A.X)=\\\"q\\\\\\015\\012\")\"\r\nBegin "
    "InputTables\r\n"
    "    Name =\"A\"\r\n    Name =\"B\"\r\n    Alias =\"C\"\r\nEnd\r\nBegin OutputColumns\r\n    Alias "
    "=\"Y\"\r\n"
    "    Expression =\"Sum(A.X)\"\r\n    GroupLevel =2\r\nEnd\r\nBegin Joins\r\n    LeftTable =\"A\"\r\n    "
    "RightTable =\"C\"\r\n"
    "    Expression =\"A.ID = C.ID\"\r\n    Flag =2\r\nEnd\r\nBegin OrderBy\r\n    Expression =\"A.X\"\r\n   "
    " Flag =1\r\nEnd\r\n"
    "Begin Groups\r\n    Expression =\"A.X\"\r\n    GroupLevel =0\r\nEnd\r\ndbMemo \"SQL\" =\"SELECT [A].X "
    "FROM A\"\r\n"
    "    \"; \"\r\nBegin\r\n    Begin\r\n        dbText \"Name\" =\"A.X\"\r\n    End\r\nEnd\r\n";

const char kTable[] =
    "CREATE TABLE [T x] (\r\n  [ID] AUTOINCREMENT CONSTRAINT [PrimaryKey] PRIMARY KEY  UNIQUE  NOT NULL ,\r\n"
    "  [Name] VARCHAR (50),\r\n  [N] DECIMAL (18, 2),\r\n  CONSTRAINT [pk] PRIMARY KEY ([ID], "
    "[Name])\r\n)\r\n";

// A small deterministic generator, so a failure repeats.
struct Lcg {
    std::uint32_t s = 12345;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
};

void readBoth(const std::string& text) {
    vb::NullSink sink;
    auto q = parseQueryExport(text, "q", "q.bas", sink);
    if (q.ok) (void)queryTypeOfSql(q.query.sql);
    (void)parseCreateTable(text, "t.sql", sink);
    (void)queryTypeOfSql(text);
}

TEST(ReaderRobustness, PrefixesAndMutations) {
    for (const std::string& base : {std::string(kQuery), std::string(kTable)}) {
        for (std::size_t n = 0; n <= base.size(); ++n) readBoth(base.substr(0, n));
        Lcg rng;
        const char specials[] = {'"', '\\', '[', ']', '(', ')', '\n', '\0', '=', ',', '\xFF'};
        for (int round = 0; round < 2000; ++round) {
            std::string t = base;
            int edits = 1 + static_cast<int>(rng.next() % 4);
            for (int e = 0; e < edits; ++e) {
                std::size_t at = rng.next() % (t.size() + 1);
                char c = specials[rng.next() % sizeof specials];
                switch (rng.next() % 3) {
                    case 0:
                        if (at < t.size()) t[at] = c;
                        break;
                    case 1:
                        t.insert(at, 1, c);
                        break;
                    default:
                        if (at < t.size()) t.erase(at, 1 + rng.next() % 8);
                        break;
                }
            }
            readBoth(t);
        }
    }
}

TEST(ReaderRobustness, JoinsOverUnknownRepeatedAndCyclicTables) {
    QueryDesign d;
    d.inputs = {{"A", "", ""}, {"B", "", ""}, {"C", "", ""}};
    d.columns = {{"A.X", "", "", 0}};
    d.joins = {{"A", "A", "A.P = A.Q", 1}, {"A", "B", "A.ID = B.ID", 2}, {"B", "C", "B.ID = C.ID", 3},
               {"C", "A", "C.K = A.K", 1}, {"Z", "Y", "Z.I = Y.I", 1},   {"", "", "", 0},
               {"Y", "A", "Y.J = A.J", 9}};
    std::string sql = buildQuerySql(d);
    EXPECT_EQ(sql.rfind("SELECT A.X\r\nFROM ", 0), 0u) << sql;
    for (const char* t : {"B.ID = C.ID", "C.K = A.K", "Z.I = Y.I", "Y.J = A.J", "A.P = A.Q"})
        EXPECT_NE(sql.find(t), std::string::npos) << t << "\n" << sql;
    QueryRow bad{1, "", "", "", 77};
    EXPECT_NO_THROW((void)buildQuerySql(designFromRows({bad, {6, "", "", "", 3}, {11, "D", "", "", 0}})));
}

}  // namespace
