// The hint file: the per-form text file of keyword records through which the form layout stage
// hands work to the form code stage.
//
// One line per value, each ended by CR LF, code-page bytes. A record is a keyword line followed by
// the keyword's fixed number of argument lines (HintKeywords()). The writers collect records in
// the form's HintBuffer with AddHint and one of the typed records of namespace hint; the form
// converter writes the buffer with HintFileText(); the form code generator reads it back with
// ReadHintFile() and takes each record's fields with hintFields<T>().
//
// No value may hold a line break: AddHintLines turns every CR and LF inside a value into a blank,
// so a record can never go out of step with its keyword's line count.
#pragma once

#include <cassert>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "vb/Diagnostics.h"
#include "vb/Variant.h"

namespace engine {

enum class HintKeyword {
    FormImage,
    FormCode,
    AddDataCtlEntry,
    AddDataMove,
    AddListboxEntry,
    AddComboboxEntry,
    ListBoxCode,
    ComboBoxCode,
    ImageCode,
    ButtonCode,
    CheckBoxCode,
    OptionGroupCode,
    TextBoxCode,
    BoundObjectFrameCode,
    OutputCode,
    CForm,
    DBGrid,
    FLS,
    AddToReport,
    CtlCounts,
    TooManyControls,
    LabelCaptionFromCode,
    RenameCFormProgID,
    AddImageEntry,  // read and passed over; no writer produces it
    // A control's value set from an Access expression (a calculated ControlSource or an
    // expression DefaultValue): form name, subform control name, data control ("" for
    // Form_Load), the VB target ("txtTotal.text"), the expression without its "=".
    CalcExpr,
    SubformButton,  // the button that shows a subform too large to inline: its name, the form's VB name
    // Such a button on a linked subform: its name, the form's VB name, the form's data control,
    // the host's data control, the re-query text (what follows `RecordSource="`), the link's
    // child fields and master fields ("A;B").
    SubformButtonLink,
    // A statement the data control's record handler runs, instead of the reads of the current
    // record, when there is none (BOF or EOF): the data control, the statement.
    NoRecordEntry,
    // A bound option group written as a button array: its VB name, the data control, the bound
    // field, the buttons as "index=value" pairs joined by ";".
    OptionGroupBinding,
    // A bound control's default value, written into each new record right after its AddNew:
    // the data control, the statement.
    NewRecordDefault,
    // A bound control's default value given by an expression, for new records: as CalcExpr, the
    // data control naming the data control whose AddNew it follows.
    NewRecordExpr,
};

struct HintKeywordInfo {
    HintKeyword keyword;
    std::string_view text;  // the keyword line, compared exactly and case-sensitively
    int argumentCount;      // argument lines after the keyword line
};

// The one keyword table, used by the writers and the reader.
std::span<const HintKeywordInfo> HintKeywords();
const HintKeywordInfo& hintKeywordInfo(HintKeyword keyword);
// The keyword a line names (exact comparison), or nothing.
std::optional<HintKeyword> findHintKeyword(std::string_view line);

// The text of one hint value: text unchanged, numbers in decimal, Booleans "True"/"False", Null
// and Empty an empty line; CR and LF inside become blanks.
std::string hintValueText(const vb::Variant& value);

// Appends each item's text and CR LF to HintBuffer. Without items nothing changes.
void AddHintLines(std::string& HintBuffer, std::initializer_list<vb::Variant> Items);
void AddHintLines(std::string& HintBuffer, std::span<const vb::Variant> Items);

// Appends one record from its argument lines' values: the keyword line and exactly its argument
// lines. Missing arguments are written as empty lines and surplus ones dropped, so the file
// always stays in step. The converter's writers hand over a typed record (below) instead.
void AddHint(std::string& HintBuffer, HintKeyword keyword, std::initializer_list<vb::Variant> arguments);

// The hint file's bytes for a buffer: the buffer followed by one CR LF (the buffer is printed
// as one line), so a form without records has a file of one empty line.
std::string HintFileText(std::string_view HintBuffer);

struct HintRecord {
    HintKeyword keyword;
    std::vector<std::string> arguments;  // exactly the keyword's argument count
    int line = 0;                        // 1-based line of the keyword in the file
};

// Reads a hint file: lines end at CR LF (a lone CR or LF ends a line too); a line that equals a
// keyword starts a record whose argument lines are taken whole; other lines are passed over. A
// record cut short by the end of the file is dropped and reported to the sink (with fileName).
std::vector<HintRecord> ReadHintFile(std::string_view text, vb::DiagnosticSink* sink = nullptr,
                                     std::string_view fileName = {});

// ---- typed records ----
//
// One struct per keyword, its fields in the order of the record's argument lines. The writers
// build one and hand it to AddHint; the replay takes it back from a HintRecord with
// hintFields<T>(record). Text fields are written as they are; Booleans as "True"/"False" and
// numbers in decimal, and read back the way VB converts the text (CBool; CInt for int fields,
// CLng for long ones, a text that does not convert giving False or 0).
namespace hint {

// The form's picture: its PictureSizeMode and whether it is tiled.
struct FormImage {
    static constexpr HintKeyword keyword = HintKeyword::FormImage;
    long pictureSizeMode = 0;
    bool pictureTiling = false;
    auto fields() { return std::tie(pictureSizeMode, pictureTiling); }
    auto fields() const { return std::tie(pictureSizeMode, pictureTiling); }
};

// A form's own events: the form, and the subform control it is inlined through ("" for the form
// being converted).
struct FormCode {
    static constexpr HintKeyword keyword = HintKeyword::FormCode;
    std::string formName;
    std::string subformCtl;
    auto fields() { return std::tie(formName, subformCtl); }
    auto fields() const { return std::tie(formName, subformCtl); }
};

// A statement of a data control's record-changed handler ("" only declares the handler).
struct AddDataCtlEntry {
    static constexpr HintKeyword keyword = HintKeyword::AddDataCtlEntry;
    std::string dataControl;
    std::string statement;
    auto fields() { return std::tie(dataControl, statement); }
    auto fields() const { return std::tie(dataControl, statement); }
};

// A visible data control, moved when the form loads so that it shows its caption: the caption
// it was written with and its name.
struct AddDataMove {
    static constexpr HintKeyword keyword = HintKeyword::AddDataMove;
    std::string caption;
    std::string dataControl;
    auto fields() { return std::tie(caption, dataControl); }
    auto fields() const { return std::tie(caption, dataControl); }
};

// A list box (AddListboxEntry) or combo box (AddComboboxEntry) filled by code.
struct ListEntry {
    HintKeyword keyword = HintKeyword::AddListboxEntry;  // AddListboxEntry or AddComboboxEntry
    std::string formName;
    std::string rowSource;  // the row source as a string literal's text: quotes doubled, line breaks blanks
    std::string vbName;
    bool valueList = false;  // the row source is not a table or query: its rows are its own text
    bool keyed = false;      // the list is the keyed standard VB list
    auto fields() { return std::tie(formName, rowSource, vbName, valueList, keyed); }
    auto fields() const { return std::tie(formName, rowSource, vbName, valueList, keyed); }
};

// A control's events (ButtonCode, TextBoxCode, ImageCode, CheckBoxCode, BoundObjectFrameCode,
// OptionGroupCode, ListBoxCode: the records of one shape): the form, the control's Access and VB
// names, the subform control its form is inlined through ("" for the form being converted).
struct ControlCode {
    HintKeyword keyword = HintKeyword::ButtonCode;
    std::string formName;
    std::string accessName;
    std::string vbName;
    std::string subformCtl;
    auto fields() { return std::tie(formName, accessName, vbName, subformCtl); }
    auto fields() const { return std::tie(formName, accessName, vbName, subformCtl); }
};

// A combo box's events, with the combo kind they are written for.
struct ComboBoxCode {
    static constexpr HintKeyword keyword = HintKeyword::ComboBoxCode;
    std::string formName;
    std::string accessName;
    std::string vbName;
    int comboKind = 0;
    std::string subformCtl;
    auto fields() { return std::tie(formName, accessName, vbName, comboKind, subformCtl); }
    auto fields() const { return std::tie(formName, accessName, vbName, comboKind, subformCtl); }
};

// An inlined subform's code, added to the form file: the form, and whether its code is added as
// a form's (else as a standard module's).
struct OutputCode {
    static constexpr HintKeyword keyword = HintKeyword::OutputCode;
    std::string formName;
    bool formModule = false;
    auto fields() { return std::tie(formName, formModule); }
    auto fields() const { return std::tie(formName, formModule); }
};

// A row of the report of what was not converted.
struct AddToReport {
    static constexpr HintKeyword keyword = HintKeyword::AddToReport;
    std::string moduleName;
    long reasonId = 0;
    std::string codeLine;
    int lineNumber = 0;
    std::string translatedLine;
    std::string routine;
    auto fields() { return std::tie(moduleName, reasonId, codeLine, lineNumber, translatedLine, routine); }
    auto fields() const {
        return std::tie(moduleName, reasonId, codeLine, lineNumber, translatedLine, routine);
    }
};

// A continuous subform turned into a user control: the form holding it and its subform control.
struct CForm {
    static constexpr HintKeyword keyword = HintKeyword::CForm;
    std::string holderForm;
    std::string subformCtl;
    auto fields() { return std::tie(holderForm, subformCtl); }
    auto fields() const { return std::tie(holderForm, subformCtl); }
};

// A datasheet grid the designer adds: the subform control it replaces, the grid's name, where it
// stands (twips) and its data control ("" when unbound).
struct DBGrid {
    static constexpr HintKeyword keyword = HintKeyword::DBGrid;
    std::string subformCtl;
    std::string gridName;
    long left = 0;
    long top = 0;
    std::string dataControl;
    auto fields() { return std::tie(subformCtl, gridName, left, top, dataControl); }
    auto fields() const { return std::tie(subformCtl, gridName, left, top, dataControl); }
};

// A statement of Form_Load.
struct FLS {
    static constexpr HintKeyword keyword = HintKeyword::FLS;
    std::string statement;
    auto fields() { return std::tie(statement); }
    auto fields() const { return std::tie(statement); }
};

// What the form file counts: its control names, and the controls written only in part.
struct CtlCounts {
    static constexpr HintKeyword keyword = HintKeyword::CtlCounts;
    int controlNames = 0;
    int partialControls = 0;
    auto fields() { return std::tie(controlNames, partialControls); }
    auto fields() const { return std::tie(controlNames, partialControls); }
};

// A form past VB's limit of control names.
struct TooManyControls {
    static constexpr HintKeyword keyword = HintKeyword::TooManyControls;
    std::string formName;
    auto fields() { return std::tie(formName); }
    auto fields() const { return std::tie(formName); }
};

// A label whose caption is set in Form_Load: the label, and the caption as a string literal's
// text (its line breaks as `" & vbCrLf & "`).
struct LabelCaptionFromCode {
    static constexpr HintKeyword keyword = HintKeyword::LabelCaptionFromCode;
    std::string label;
    std::string captionCode;
    auto fields() { return std::tie(label, captionCode); }
    auto fields() const { return std::tie(label, captionCode); }
};

// A continuous form's user control renamed from its default class name to the one it got.
struct RenameCFormProgID {
    static constexpr HintKeyword keyword = HintKeyword::RenameCFormProgID;
    std::string oldName;
    std::string newName;
    auto fields() { return std::tie(oldName, newName); }
    auto fields() const { return std::tie(oldName, newName); }
};

struct CalcExpr {
    static constexpr HintKeyword keyword = HintKeyword::CalcExpr;
    std::string formName;
    std::string subformCtl;
    std::string dataControl;  // "" for Form_Load
    std::string target;       // "txtTotal.text"
    std::string expression;   // without its "="
    auto fields() { return std::tie(formName, subformCtl, dataControl, target, expression); }
    auto fields() const { return std::tie(formName, subformCtl, dataControl, target, expression); }
};

struct SubformButton {
    static constexpr HintKeyword keyword = HintKeyword::SubformButton;
    std::string button;
    std::string formVbName;
    auto fields() { return std::tie(button, formVbName); }
    auto fields() const { return std::tie(button, formVbName); }
};

struct SubformButtonLink {
    static constexpr HintKeyword keyword = HintKeyword::SubformButtonLink;
    std::string button;
    std::string formVbName;
    std::string formDataControl;
    std::string hostDataControl;
    std::string requery;      // what follows `RecordSource="`
    std::string childFields;  // "A;B"
    std::string masterFields;
    auto fields() {
        return std::tie(button, formVbName, formDataControl, hostDataControl, requery, childFields,
                        masterFields);
    }
    auto fields() const {
        return std::tie(button, formVbName, formDataControl, hostDataControl, requery, childFields,
                        masterFields);
    }
};

struct NewRecordExpr {
    static constexpr HintKeyword keyword = HintKeyword::NewRecordExpr;
    std::string formName;
    std::string subformCtl;
    std::string dataControl;
    std::string target;
    std::string expression;
    auto fields() { return std::tie(formName, subformCtl, dataControl, target, expression); }
    auto fields() const { return std::tie(formName, subformCtl, dataControl, target, expression); }
};

struct NewRecordDefault {
    static constexpr HintKeyword keyword = HintKeyword::NewRecordDefault;
    std::string dataControl;
    std::string statement;
    auto fields() { return std::tie(dataControl, statement); }
    auto fields() const { return std::tie(dataControl, statement); }
};

struct NoRecordEntry {
    static constexpr HintKeyword keyword = HintKeyword::NoRecordEntry;
    std::string dataControl;
    std::string statement;
    auto fields() { return std::tie(dataControl, statement); }
    auto fields() const { return std::tie(dataControl, statement); }
};

struct OptionGroupBinding {
    static constexpr HintKeyword keyword = HintKeyword::OptionGroupBinding;
    std::string group;  // its VB name
    std::string dataControl;
    std::string field;
    std::string buttons;  // "index=value" pairs joined by ";"
    auto fields() { return std::tie(group, dataControl, field, buttons); }
    auto fields() const { return std::tie(group, dataControl, field, buttons); }
};

}  // namespace hint

// The text of one typed field, and its value read back from an argument line.
vb::Variant hintFieldValue(const std::string& field);
vb::Variant hintFieldValue(bool field);
vb::Variant hintFieldValue(int field);
vb::Variant hintFieldValue(long field);
void readHintField(std::string& field, const std::string& line);
void readHintField(bool& field, const std::string& line);
void readHintField(int& field, const std::string& line);
void readHintField(long& field, const std::string& line);

// Appends one typed record.
template <class Record>
requires requires(const Record& r) {
    r.keyword;
    r.fields();
}
void AddHint(std::string& HintBuffer, const Record& record) {
    std::apply([&](const auto&... f) { AddHint(HintBuffer, record.keyword, {hintFieldValue(f)...}); },
               record.fields());
}

// The typed fields of a record read by ReadHintFile; record.keyword must be one the struct is
// for (its own keyword, or one of those it stands for).
template <class Record>
Record hintFields(const HintRecord& record) {
    Record out;
    if constexpr (requires { out.keyword = record.keyword; })
        out.keyword = record.keyword;
    else
        assert(record.keyword == Record::keyword);
    std::size_t n = 0;
    auto one = [&](auto& field) {
        if (n < record.arguments.size()) readHintField(field, record.arguments[n]);
        ++n;
    };
    std::apply([&](auto&... f) { (one(f), ...); }, out.fields());
    return out;
}

}  // namespace engine
