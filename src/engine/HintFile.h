// The hint file: the per-form text file of keyword records through which the form layout stage
// hands work to the form code stage.
//
// One line per value, each ended by CR LF, code-page bytes. A record is a keyword line followed by
// the keyword's fixed number of argument lines (HintKeywords()). The writers collect records in
// the form's HintBuffer with AddHintLines/AddHint; the form converter writes the buffer with
// HintFileText(); the form code generator reads it back with ReadHintFile().
//
// No value may hold a line break: AddHintLines turns every CR and LF inside a value into a blank,
// so a record can never go out of step with its keyword's line count.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// Appends one record: the keyword line and exactly its argument lines. Missing arguments are
// written as empty lines and surplus ones dropped, so the file always stays in step.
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

}  // namespace engine
