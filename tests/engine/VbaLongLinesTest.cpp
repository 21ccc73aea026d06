// Long generated statements laid out within VB6's line and continuation limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/VbaLexer.h"
#include "engine/VbaLongLines.h"

namespace engine::vba {
namespace {

// The statement the lines make, continuations joined; and the string value of its literals.
std::string Joined(const std::vector<std::string>& lines) {
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::string all;
    for (std::size_t i = 0; i < views.size();) {
        std::size_t used = 0;
        if (!all.empty()) all += "\n";
        all += JoinContinued(views, i, used);
        i += used;
    }
    return all;
}

std::string StringValue(std::string_view statement) {
    std::string v;
    for (const Token& t : Tokenize(statement).list)
        if (t.kind == Tok::String) v.append(t.text(statement).substr(1, t.len - 2));
    return v;
}

void CheckLimits(const std::vector<std::string>& lines, std::size_t limit) {
    int continued = 0;
    for (const std::string& l : lines) {
        EXPECT_LE(l.size(), limit) << l.substr(0, 60);
        if (Tokenize(l).continued)
            ++continued;
        else
            continued = 0;
        EXPECT_LE(continued, kMaxContinuations);
    }
}

TEST(VbaLongLines, ShortLinesStay) {
    EXPECT_EQ(SplitLongStatement("x = 1 ' a"), std::vector<std::string>{"x = 1 ' a"});
    EXPECT_EQ(SplitLongLines("a\r\nb\r\n"), "a\r\nb\r\n");
}

TEST(VbaLongLines, TableOfStatements) {
    const std::string body(3000, 'a');
    const std::string quoted = std::string(50, 'q') + "\"\"" + std::string(50, 'q');  // a doubled quote
    struct Case {
        std::string line;
        std::size_t limit;
        std::string statement;  // the statements the lines make, continuations joined
    } cases[] = {
        {"s = \"" + body + "\" ' note", 1023, ""},
        {"    MsgBox \"" + body + "\", vbOKOnly", 1023, ""},
        {"x = Left(\"" + quoted + "\", 2) + 1", 40, ""},
        {"y = \"" + body + "\" + 1", 1023, ""},
        {"' " + body, 1023, ""},
        {"Call f(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)", 20, ""},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = SplitLongStatement(c.line, c.limit);
        CheckLimits(lines, c.limit);
        EXPECT_GT(lines.size(), 1u) << c.line.substr(0, 40);
        const std::string joined = Joined(lines);
        if (c.line[0] != '\'') {
            EXPECT_EQ(StringValue(joined), StringValue(c.line)) << c.line.substr(0, 40);
        }
    }
    // The comment follows the statement's last line; a "+" operand is kept in parentheses.
    const auto s = SplitLongStatement("s = \"" + body + "\" ' note");
    EXPECT_EQ(s.back().substr(s.back().size() - 8), "\" ' note");
    const std::string y = Joined(SplitLongStatement("y = \"" + body + "\" + 1"));
    EXPECT_EQ(y.substr(0, 6), "y = (\"");
    EXPECT_EQ(y.substr(y.size() - 6), "\") + 1");
    EXPECT_EQ(Joined(SplitLongStatement("Call f(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)", 20)),
              "Call f(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p)");
}

TEST(VbaLongLines, MoreThanTwentyFourContinuationsBecomeSeveralStatements) {
    const std::string body(40000, 'b');
    const std::vector<std::string> assign = SplitLongStatement("sSQL = \"" + body + "\"");
    CheckLimits(assign, kMaxLineLength);
    const std::string a = Joined(assign);
    EXPECT_EQ(a.substr(0, 8), "sSQL = \"");
    EXPECT_NE(a.find("\nsSQL = sSQL & \""), std::string::npos);
    EXPECT_EQ(StringValue(a), body);

    const std::vector<std::string> constant =
        SplitLongStatement("Private Const RECORD_SOURCE As String = \"" + body + "\"");
    CheckLimits(constant, kMaxLineLength);
    const std::string c = Joined(constant);
    EXPECT_EQ(c.substr(0, 32), "Private Const RECORD_SOURCE_1 = ");
    EXPECT_NE(c.find("\nPrivate Const RECORD_SOURCE As String = RECORD_SOURCE_1 & RECORD_SOURCE_2"),
              std::string::npos);
}

}  // namespace
}  // namespace engine::vba

namespace engine::vba {
namespace {

// An indented statement of a caption with a line break, around the limit: every line within it
// counting the blanks before it, continuation lines one level below the statement, the value
// whole; a statement already continued is laid out again as one.
TEST(VbaLongLines, IndentedStatementsCountTheirBlanks) {
    for (std::size_t n : {960u, 980u, 1000u, 1010u, 1020u}) {
        const std::string words(n, 'w');
        const std::string statement = "Me.lblNote.Caption = \"" + words + "\" & vbCrLf & \"last line\"";
        const std::string text = "Private Sub Form_Load()\r\n        " + statement + "\r\nEnd Sub\r\n";
        const std::string out = SplitLongIndentedLines(text);
        std::vector<std::string> lines;
        for (std::size_t start = 0, i; (i = out.find("\r\n", start)) != std::string::npos; start = i + 2)
            lines.push_back(out.substr(start, i - start));
        CheckLimits(lines, kMaxLineLength);
        ASSERT_GE(lines.size(), 3u) << n;
        EXPECT_EQ(lines.front(), "Private Sub Form_Load()");
        EXPECT_EQ(lines.back(), "End Sub");
        const std::vector<std::string> body(lines.begin() + 1, lines.end() - 1);
        EXPECT_EQ(body[0].substr(0, 9), "        M") << n;
        // Continuation lines stand one level deeper than the statement.
        for (std::size_t k = 1; k < body.size(); ++k) {
            EXPECT_EQ(body[k].substr(0, 12), std::string(12, ' ')) << n;
            EXPECT_NE(body[k][12], ' ') << n;
        }
        EXPECT_EQ(StringValue(Joined(body)), words + "last line") << n;
        // A line within the limit stays as it is.
        if (8 + statement.size() <= kMaxLineLength) EXPECT_EQ(out, text) << n;
    }
    // Lines that continue a statement are taken with it.
    const std::string a(600, 'a');
    const std::string b(600, 'b');
    const std::string text = "    s = \"" + a + "\" & _\r\n        \"" + b + "\" & \"" + a + "\"\r\nx = 1";
    const std::string out = SplitLongIndentedLines(text);
    EXPECT_EQ(out.substr(out.size() - 7), "\r\nx = 1");
    std::vector<std::string> lines;
    for (std::size_t start = 0, i;; start = i + 2) {
        i = out.find("\r\n", start);
        lines.push_back(out.substr(start, i == std::string::npos ? std::string::npos : i - start));
        if (i == std::string::npos) break;
    }
    CheckLimits(lines, kMaxLineLength);
    lines.pop_back();
    EXPECT_EQ(StringValue(Joined(lines)), a + b + a);
}

}  // namespace
}  // namespace engine::vba
