// AddDataCtlEntry / AddDataCtlEntry2: statements the form must run whenever its data control
// moves to another record.
//
// Where the statement goes: into the data control's own "current record changed" event, where a
// VB6 developer looks for such code:
//   DAO data control:  Private Sub datOrders_Reposition()
//   ADO data control:  Private Sub datOrders_MoveComplete(ByVal adReason As ADODB.EventReasonEnum,
//                          ByVal pError As ADODB.Error, adStatus As ADODB.EventStatusEnum,
//                          ByVal pRecordset As ADODB.Recordset)
// The first call for a data control appends the handler at the end of the form file:
//   (empty line) / header / "On Error Resume Next" / "End Sub"
// ("On Error Resume Next" because a calculated control's expression may meet a Null field). Each
// statement is then inserted right under "On Error Resume Next", so the last one given runs first:
// a subform's data control receives MoveFirst, Movelast, refresh and RecordSource= in that order
// and runs them as RecordSource=, refresh, Movelast, MoveFirst, the order that requeries the
// subform. A statement the handler already holds is not added twice (a subform's records can be
// replayed twice), and an empty statement only makes sure the handler exists.
#include "platform/lineedit/LineEdit.h"
#include "platform/lineedit/LineText.h"
#include "vb/Text.h"

namespace platform::lineedit {

using namespace detail;

namespace {

constexpr std::string_view OnErrorLine = "On Error Resume Next";

vb::Status addEntry(fs::FileSystem& fs, std::string_view path, std::string_view dataControl,
                    std::string_view codeLine, std::string_view event, std::string_view params) {
    auto f = fs.file(path, false);
    if (!f) return f.error();
    std::string_view ctl = trimmed(dataControl);
    if (ctl.empty()) return {};
    std::string header =
        "Private Sub " + std::string(ctl) + "_" + std::string(event) + "(" + std::string(params) + ")";
    // The handler is known by its name, whatever parameter list or modifiers it was written with.
    const std::string name = std::string(ctl) + "_" + std::string(event);
    auto isHeader = [&](std::string_view line) {
        if (!opensProcedure(line)) return false;
        std::string_view s = withoutModifiers(trimmed(line));
        if (!startsWithWord(s, "Sub")) return false;
        s = trimmed(s.substr(3));
        std::size_t paren = s.find('(');
        return vb::equalsNoCase(trimmed(s.substr(0, paren)), name);
    };
    const auto& view = (*f)->lines();
    std::size_t h = std::string::npos;
    for (std::size_t i = 0; i < view.size() && h == std::string::npos; ++i)
        if (isHeader(view[i])) h = i;
    if (h == std::string::npos) {
        auto& lines = (*f)->editLines();
        if (!lines.empty() && !trimmed(lines.back()).empty()) lines.emplace_back();
        h = lines.size();
        lines.push_back(header);
        lines.emplace_back(OnErrorLine);
        lines.emplace_back("End Sub");
        (*f)->setEndsWithLineEnd(true);
    }
    std::string_view code = trimmed(codeLine);
    if (code.empty()) return {};
    const auto& body = (*f)->lines();
    std::size_t end = h + 1;
    while (end < body.size() && !closesProcedure(body[end]) && !opensProcedure(body[end])) ++end;
    for (std::size_t i = h + 1; i < end; ++i)
        if (sameLine(body[i], code)) return {};
    std::size_t at = h + 1;
    if (at < end && sameLine(body[at], OnErrorLine)) ++at;
    auto& lines = (*f)->editLines();
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::string(code));
    return {};
}

}  // namespace

DataCtlHandler DataCtlEntryHandler(bool ado) {
    if (!ado) return {"Reposition", "", OnErrorLine};
    return {"MoveComplete",
            "ByVal adReason As ADODB.EventReasonEnum, ByVal pError As ADODB.Error, "
            "adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset",
            OnErrorLine};
}

vb::Status AddDataCtlEntry(fs::FileSystem& fs, std::string_view path, std::string_view dataControlName,
                           std::string_view codeLine) {
    const DataCtlHandler h = DataCtlEntryHandler(false);
    return addEntry(fs, path, dataControlName, codeLine, h.event, h.params);
}

vb::Status AddDataCtlEntry2(fs::FileSystem& fs, std::string_view path, std::string_view dataControlName,
                            std::string_view codeLine) {
    const DataCtlHandler h = DataCtlEntryHandler(true);
    return addEntry(fs, path, dataControlName, codeLine, h.event, h.params);
}

}  // namespace platform::lineedit
