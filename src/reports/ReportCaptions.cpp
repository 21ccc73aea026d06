// The start-up code that sets the captions of the labels standing for the boxes of the report
// header and footer: the first or last row of the report's rows, read with a recordset of its
// own on the Data Environment's connection, and the report header's aggregates, read with one
// aggregate query over the record source. The statements are written out (the report's command
// is a child command in a grouped report, which nothing has run), and a failure leaves the
// labels empty: the block runs under On Error Resume Next, so the report always opens.
#include <string>
#include <string_view>

#include "reports/ReportItems.h"

namespace reports {

namespace {

constexpr std::string_view kRows = "rsPortaRows";
constexpr std::string_view kSql = "sPortaRowsSql";
// A code line VB6 reads holds 1023 characters; each piece of a statement keeps well below.
constexpr std::size_t kMaxPiece = 800;

// The argument that passes `statement` (one line; tabs become blanks) to Open: the statement
// between quotes, or, when that is too long for a code line, the variable kSql, which `line`
// is given the lines to build in pieces (a piece never ends inside a doubled quote, as each is
// quoted on its own).
template <typename AddLine>
std::string statementArgument(std::string_view statement, bool& declared, const AddLine& line) {
    std::string text(statement);
    for (char& ch : text)
        if (ch == '\t') ch = ' ';
    if (Quoted(text).size() <= kMaxPiece) return Quoted(text);
    const std::string var(kSql);
    if (!declared) line("Dim " + var + " As String");
    declared = true;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at, quoted = 2;
        for (; end < text.size() && quoted < kMaxPiece; ++end) quoted += text[end] == '"' ? 2 : 1;
        line(var + " = " + (at == 0 ? "" : var + " & ") + Quoted(text.substr(at, end - at)));
        at = end;
    }
    return var;
}

// The line that sets a label's caption from a value that may be Null (which leaves it empty).
std::string captionLine(const CaptionBox& b, const std::string& value) {
    std::string line = "If Not IsNull(" + value + ") Then Me.Sections(" + Quoted(b.section) + ").Controls(" +
                       Quoted(b.item) + ").Caption = ";
    if (b.check) return line + "IIf(CBool(" + value + "), \"X\", \"\")";
    if (b.format.empty()) return line + "CStr(" + value + ")";
    return line + "Format$(" + value + ", " + Quoted(b.format) + ")";
}

}  // namespace

std::string CaptionCode(const ReportWriter& w) {
    bool first = false, last = false, aggregate = false;
    for (const CaptionBox& b : w.CaptionBoxes) {
        first = first || b.kind == CaptionBox::FirstRow;
        last = last || b.kind == CaptionBox::LastRow;
        aggregate = aggregate || b.kind == CaptionBox::Aggregate;
    }
    if (!first && !last && !aggregate) return {};
    std::string code;
    auto line = [&code](const std::string& l) {
        code += "\r\n";
        code += l;
    };
    const std::string rs(kRows);
    bool declared = false;  // the statement's variable
    line("Dim " + rs + " As ADODB.Recordset");
    line("On Error Resume Next");
    line("If rptEnvironment.Connection1.State = adStateClosed Then rptEnvironment.Connection1.Open");
    if (first || last) {
        // The report's rows in its group and sort order, as its detail command reads them.
        const std::string rows = statementArgument(w.DetailSql, declared, line);
        line("Set " + rs + " = New ADODB.Recordset");
        line(rs + ".Open " + rows + ", rptEnvironment.Connection1, adOpenStatic, adLockReadOnly, adCmdText");
        line("If Not " + rs + ".EOF Then");
        for (const CaptionBox& b : w.CaptionBoxes)
            if (b.kind == CaptionBox::FirstRow)
                line(captionLine(b, rs + ".Fields(" + Quoted(b.source) + ").Value"));
        if (last) {
            line(rs + ".MoveLast");
            for (const CaptionBox& b : w.CaptionBoxes)
                if (b.kind == CaptionBox::LastRow)
                    line(captionLine(b, rs + ".Fields(" + Quoted(b.source) + ").Value"));
        }
        line("End If");
        line(rs + ".Close");
    }
    if (aggregate) {
        std::string select;
        for (const CaptionBox& b : w.CaptionBoxes)
            if (b.kind == CaptionBox::Aggregate) select += (select.empty() ? "" : ", ") + b.source;
        // Jet leaves Nulls out of the aggregates as Access does.
        const std::string query =
            statementArgument("SELECT " + select + " FROM " + w.SourceFrom, declared, line);
        line("Set " + rs + " = New ADODB.Recordset");
        line(rs + ".Open " + query +
             ", rptEnvironment.Connection1, adOpenForwardOnly, adLockReadOnly, adCmdText");
        line("If Not " + rs + ".EOF Then");
        int column = 0;
        for (const CaptionBox& b : w.CaptionBoxes)
            if (b.kind == CaptionBox::Aggregate)
                line(captionLine(b, rs + ".Fields(" + std::to_string(column++) + ").Value"));
        line("End If");
        line(rs + ".Close");
    }
    line("Set " + rs + " = Nothing");
    line("On Error GoTo 0");
    return code;
}

}  // namespace reports
