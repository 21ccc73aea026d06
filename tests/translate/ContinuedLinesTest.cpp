// Statements continued over several lines ("_" at a line's end) are read whole by every rule: a
// rule that rewrites one writes the whole statement; a statement no rule changes, or one commented
// out, keeps the lines it came on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

std::vector<std::string> SplitCrLf(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i; (i = s.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(s.substr(start, i - start));
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) (s += l) += "\r\n";
    return s;
}

struct Outcome {
    std::vector<std::string> body;  // the lines of the procedure
    RecordingTranslationLog log;
};

// `body` inside a procedure of the form Orders, whose layout holds a standard combo filled by
// code, a list with a data control of its own and the form's data control.
Outcome Translate(const std::vector<std::string>& body) {
    Outcome r;
    TranslationContext ctx;
    ctx.log = &r.log;
    ctx.FormList = {"Orders", "Shippers"};
    std::vector<std::string> in = {
        "VERSION 5.00",
        "Begin VB.Form Orders",
        "Begin MSAdodcLib.Adodc datOrders",
        "End",
        "Begin VB.ComboBox cboShipper",
        "End",
        "Begin VB.ListBox lstOwn",
        "End",
        "Begin MSAdodcLib.Adodc datlstOwn",
        "End",
        "End",
        "Call AddItemsMS(\"SELECT ShipperID FROM Shippers\", me!cboShipper, \"Jet\")",
        "Private Sub Work()"};
    in.insert(in.end(), body.begin(), body.end());
    in.push_back("End Sub");
    static const RulePipeline pipeline = MakeStandardPipeline();
    bool inside = false;
    for (const auto& l : SplitCrLf(TranslateText(Join(in), CodeKind::Form, "Orders", pipeline, ctx))) {
        if (l == "Private Sub Work()")
            inside = true;
        else if (l == "End Sub")
            inside = false;
        else if (inside)
            r.body.push_back(l);
    }
    return r;
}

TEST(ContinuedLines, RowSourceSetOverSeveralLinesPassesTheWholeExpression) {
    const std::string fill = "Call AddItemsMS(";
    const std::string list = ", me!cboShipper, \"Jet\")";
    struct Case {
        const char* what;
        std::vector<std::string> in;
        std::vector<std::string> out;
    } cases[] = {
        {"one line",
         {"Me!cboShipper.RowSource = \"SELECT ShipperID, ShipperName FROM Shippers\""},
         {fill + "\"SELECT ShipperID, ShipperName FROM Shippers\"" + list}},
        {"two lines with & _",
         {"Me!cboShipper.RowSource = \"SELECT ShipperID, ShipperName \" & _",
          "    \"FROM Shippers WHERE ShipperID > 1\""},
         {fill + "\"SELECT ShipperID, ShipperName \" & \"FROM Shippers WHERE ShipperID > 1\"" + list}},
        {"three lines, each continuation led by & \"...\"",
         {"Me!cboShipper.RowSource = \"SELECT ShipperID\" _", "    & \", ShipperName FROM Shippers\" _",
          "    & \" WHERE ShipperID > 1\""},
         {fill + "\"SELECT ShipperID\" & \", ShipperName FROM Shippers\" & \" WHERE ShipperID > 1\"" + list}},
        {"a Forms! reference inside the SQL",
         {"Me!cboShipper.RowSource = \"SELECT ShipperID FROM Shippers \" & _",
          "    \"WHERE ShipperID = \" & Forms!Shippers!ShipperID"},
         {fill + "\"SELECT ShipperID FROM Shippers \" & \"WHERE ShipperID = \" & Shippers!ShipperID" + list}},
        {"a list with a data control of its own",
         {"Me!lstOwn.RowSource = \"SELECT ShipperID \" & _", "    \"FROM Shippers\""},
         {"datlstOwn.RecordSource = \"SELECT ShipperID \" & \"FROM Shippers\": datlstOwn.Refresh"}},
        // A statement no rule changes keeps its lines; so does a continued comment.
        {"a statement left as it is",
         {"s = \"SELECT ShipperID \" & _", "    \"FROM Shippers\""},
         {"s = \"SELECT ShipperID \" & _", "    \"FROM Shippers\""}},
        {"a comment continued", {"' rows of _", "the shippers"}, {"' rows of _", "    the shippers"}},
        // A statement commented out is commented out on each of its lines.
        {"a statement commented out",
         {"Me.AllowEdits = _", "    True"},
         {"'PORTA Me.AllowEdits = _", "'PORTA True"}},
        // Statements joined by ":" are read one by one once the lines are joined.
        {"statements joined by a colon on a continued line",
         {"Case 1, _", "    2: Me!cboShipper.RowSource = \"SELECT 1\""},
         {"Case 1, 2", fill + "\"SELECT 1\"" + list}},
    };
    for (const Case& c : cases) {
        const Outcome r = Translate(c.in);
        EXPECT_EQ(r.body, c.out) << c.what;
    }
}

// The report row of a continued statement names its first line and holds the whole statement.
TEST(ContinuedLines, ReportRowNamesTheStatementsFirstLine) {
    const Outcome r = Translate({"x = 1", "y = Me.Painting + _", "    2", "z = 3"});
    ASSERT_EQ(r.log.reportRows.size(), 1u);
    const ReportRow& row = r.log.reportRows[0];
    EXPECT_EQ(row.CodeLine, "y = Me.Painting + 2");
    const Outcome first = Translate({"x = 1", "y = Me.Painting + 2", "z = 3"});
    ASSERT_EQ(first.log.reportRows.size(), 1u);
    EXPECT_EQ(row.LineNumber, first.log.reportRows[0].LineNumber);
}

}  // namespace
}  // namespace translate
