// The event procedure framework shared by the event writers: the kinds of an event property's
// value, the call line that makes a handler run it, new handlers with the duplicate check, and
// the folds of Access events the Visual Basic control lacks (Enter into GotFocus, Exit into
// LostFocus as a guard, DblClick into Click, BeforeUpdate into Validate, AfterUpdate into
// LostFocus).
//
// Naming: a control's own procedures in its form's code block carry the Access code name
// (MakeIdentifier of its Access name); before anything names them, every "[Event Procedure]"
// procedure of the control is renamed to the control's VB name inside the block of the form that
// holds the control (for a control shown through a subform control, the subform's form). Every
// generated call (VB name & "_Enter", "_Exit", "_DblClick", "_AfterUpdate") then names a
// procedure that exists.
//
// Handlers are built in memory and appended in one write. No second procedure of one name is
// written: where a new handler's header already stands in the file, the clash is logged
// (ReasonID 11) and the handler's lines go at the end of the existing procedure instead.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "formcode/CodeFile.h"
#include "formcode/FormCodeEnv.h"

namespace platform::access {
class AccessObject;
class Control;
}  // namespace platform::access

namespace formcode {

enum class ValueKind { Empty, EventProcedure, Expression, Macro };

struct EventValue {
    ValueKind kind = ValueKind::Empty;
    std::string text;

    bool set() const { return kind != ValueKind::Empty; }
    bool isProcedure() const { return kind == ValueKind::EventProcedure; }
    // An expression or a macro name: a call line of its own.
    bool isCall() const { return kind == ValueKind::Expression || kind == ValueKind::Macro; }
};

// Classifies a value: "" empty, exactly "[Event Procedure]", "=" first an expression, else a macro.
EventValue ClassifyEvent(std::string value);
// Reads an event property; a read that fails counts as not set.
EventValue ReadEvent(const platform::access::AccessObject& object, std::string_view property);

// The state of one replay that every writer shares.
struct WriterContext {
    FormCodeEnv& env;
    engine::FormCodeState& state;
    engine::SupportCodeFlags& supportFlags;
    CodeFile& file;
    std::string hostForm;  // the form whose hint file is replayed
    // The list boxes (VB names, in lower case) written as the standard VB list box, whatever the
    // list family: they take that list box's events.
    std::unordered_set<std::string> standardLists = {};
};

// The call line(s) of a macro reference: "Call " & procedure, framed by CodeContextObject lines
// when the macro's procedure works on the form.
std::string MacroCallCode(WriterContext& ctx, const std::string& macroName);
// The call line of an expression ("Call " & the text after "=") or a macro name; "" otherwise.
std::string CallLine(WriterContext& ctx, const EventValue& value);
// One tblReportOutput row for a header that already stands in the file.
void LogDuplicateHeader(WriterContext& ctx, const std::string& formName, const std::string& header,
                        int lineNumber);

// "Private Sub X(...)" -> "X".
std::string HeaderProcName(std::string_view header);
// Lines joined by CR LF (one text for one insertion).
std::string joinLines(const std::vector<std::string>& lines);

// A writer of one control's events.
class ControlEventWriter {
public:
    // blockForm: the form whose code block holds the control's own procedures.
    ControlEventWriter(WriterContext& ctx, std::string formName, const platform::access::Control& control,
                       std::string vbName, std::string blockForm);

    const std::string& vbName() const { return vb_; }
    const std::string& accessCodeName() const { return access_; }
    EventValue read(std::string_view property) const;

    // Renames the control's "[Event Procedure]" procedures of these (property, event) pairs from
    // the Access code name to the VB name inside the control's block.
    void adoptVbNames(const std::vector<std::pair<std::string_view, std::string_view>>& events);

    // A plain event: a new handler for an expression or a macro.
    void plain(std::string_view property, std::string_view suffix);
    // DblClick folded at the end of the Click handler.
    void dblClickIntoClick();
    // GotFocus with Enter at its top.
    void gotFocusWithEnter();
    // An event folded into LostFocus, ahead of the Exit guard: its property, the event of the
    // form's own procedure ("_AfterUpdate") and the call of that procedure ("_BeforeUpdate(0)").
    struct LostFocusFold {
        std::string_view property;
        std::string_view event;
        std::string_view call;
    };
    // LostFocus with the folded events' calls, then the Exit guard, at its top. The folded
    // (update) events run only when the control's value changed (changeTest). A new handler
    // holds an empty line for each fold without a value when placeholders is set, and an empty
    // line before the LostFocus call with emptyLineBeforeLostFocus.
    void lostFocusWithExit(const std::vector<LostFocusFold>& folds, bool placeholders,
                           bool emptyLineBeforeLostFocus = false);
    // BeforeUpdate as Validate (callers test IsVB5), left at its top when the control's value did
    // not change.
    void beforeUpdateToValidate(std::string_view params = "(Cancel As Boolean)");
    // The expression that is True when the user changed the control's value since it got the
    // focus: its value differs from the one kept then (the store is asked of the code translator,
    // which fills it in GotFocus) and, for a bound control, its binding's DataChanged is set (a
    // record move with the focus in the control clears it). Empty for a control that keeps no
    // value and is not bound, or is no single control of the form file.
    std::string changeTest();

    // A new handler: header, body lines, "End Sub", after an empty line. With duplicateTest a
    // header that already stands in the file is logged; either way an existing procedure of
    // that name receives the body at its end instead.
    void newHandler(const std::string& header, const std::vector<std::string>& body, bool duplicateTest);

    // The form's own procedure VB name & event exists; a warning when it does not.
    bool ownProcedure(std::string_view event);
    // Inserts text at the top or the end of the procedure that header names; false when absent.
    bool insertInto(const std::string& header, const std::string& text, bool atTop);
    // The call line of a value; an "[Event Procedure]" calls VB name & call when the form's code
    // holds the procedure VB name & event (else "").
    std::string callOf(const EventValue& v, std::string_view event, std::string_view call);
    // Gives the control's procedure VB name & event, in its block and among the generated
    // handlers, the parameter list params.
    void setParams(std::string_view event, std::string_view params);

private:
    std::string header(std::string_view suffix) const { return "Private Sub " + vb_ + std::string(suffix); }

    WriterContext& ctx_;
    std::string form_;
    const platform::access::Control& control_;
    std::string vb_;
    std::string access_;
    std::string block_;
};

}  // namespace formcode
