// The start-up code that sets the captions of the labels standing for the boxes of the report
// header and footer: the first or last row of the report's command, read with a recordset of
// its own on the Data Environment's connection, and the report header's aggregates, read with
// one aggregate query over the record source.
#include <string>
#include <string_view>

#include "reports/ReportItems.h"

namespace reports {

namespace {

constexpr std::string_view kRows = "rsPortaRows";
// A code line VB6 reads holds 1023 characters; the query's line keeps well below.
constexpr std::size_t kMaxQueryLine = 900;

// One line; the statement without semicolons and blanks at its end.
std::string statementText(std::string_view sql) {
    std::string out;
    out.reserve(sql.size());
    for (char ch : sql) out += ch == '\r' || ch == '\n' || ch == '\t' ? ' ' : ch;
    while (!out.empty() && (out.back() == ';' || out.back() == ' ')) out.pop_back();
    return out;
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
    line("Dim " + rs + " As ADODB.Recordset");
    line("If rptEnvironment.Connection1.State = adStateClosed Then rptEnvironment.Connection1.Open");
    const std::string command = "rptEnvironment.Commands(" + Quoted(w.CommandName) + ")";
    if (first || last) {
        // The report's rows in its group and sort order, as its detail command reads them.
        line("Set " + rs + " = New ADODB.Recordset");
        line(rs + ".Open " + command +
             ".CommandText, rptEnvironment.Connection1, adOpenStatic, adLockReadOnly, " + command +
             ".CommandType");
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
        const std::string from =
            w.Statement ? "(" + statementText(w.RecordSource) + ")" : "[" + w.RecordSource + "]";
        std::string query = Quoted("SELECT " + select + " FROM " + from);
        if (query.size() > kMaxQueryLine)
            // The command's own text (a long statement is a saved query there).
            query = Quoted("SELECT " + select + " FROM ") + " & IIf(" + command +
                    ".CommandType = adCmdTable, \"[\" & " + command + ".CommandText & \"]\", \"(\" & " +
                    command + ".CommandText & \")\")";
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
    return code;
}

}  // namespace reports
