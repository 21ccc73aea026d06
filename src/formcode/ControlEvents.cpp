// Event writers of the control kinds: each walks its kind's events in a fixed order.
#include "formcode/FormCodeWriters.h"

#include "platform/access/AccessObjects.h"
#include "vb/Diagnostics.h"

namespace formcode {

namespace {

constexpr std::string_view kMouseParams = "(Button As Integer, Shift As Integer, X As Single, Y As Single)";
constexpr std::string_view kKeyParams = "(KeyCode As Integer, Shift As Integer)";

std::string suffix(std::string_view event, std::string_view params) {
    return "_" + std::string(event) + std::string(params);
}

}  // namespace

void WriteButtonEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"}, {"OnDblClick", "DblClick"}, {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"}, {"OnKeyUp", "KeyUp"}, {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"}, {"OnMouseUp", "MouseUp"}, {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"}, {"OnLostFocus", "LostFocus"}, {"OnExit", "Exit"}});
    w.plain("OnClick", "_Click()");
    w.dblClickIntoClick();
    w.plain("OnKeyDown", suffix("KeyDown", kKeyParams));
    w.plain("OnKeyPress", "_KeyPress(KeyAscii As Integer)");
    w.plain("OnKeyUp", suffix("KeyUp", kKeyParams));
    w.plain("OnMouseDown", suffix("MouseDown", kMouseParams));
    w.plain("OnMouseMove", suffix("MouseMove", kMouseParams));
    w.plain("OnMouseUp", suffix("MouseUp", kMouseParams));
    w.gotFocusWithEnter();
    w.lostFocusWithExit({}, false);
}

void WriteTextBoxEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"}, {"OnDblClick", "DblClick"}, {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"}, {"OnMouseUp", "MouseUp"}, {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"}, {"OnKeyUp", "KeyUp"}, {"OnChange", "Change"},
                    {"BeforeUpdate", "BeforeUpdate"}, {"AfterUpdate", "AfterUpdate"},
                    {"OnGotFocus", "GotFocus"}, {"OnEnter", "Enter"}, {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"}});
    w.plain("OnClick", "_Click()");
    // A text box has a DblClick event of its own; the form's procedure loses the Access
    // parameter list when the code is translated.
    w.plain("OnDblClick", "_DblClick()");
    w.plain("OnMouseDown", suffix("MouseDown", kMouseParams));
    w.plain("OnMouseMove", suffix("MouseMove", kMouseParams));
    w.plain("OnMouseUp", suffix("MouseUp", kMouseParams));
    w.plain("OnKeyDown", suffix("KeyDown", kKeyParams));
    w.plain("OnKeyPress", "_KeyPress(KeyAscii As Integer)");
    w.plain("OnKeyUp", suffix("KeyUp", kKeyParams));
    w.plain("OnChange", "_Change()");
    if (!ctx.env.options.IsVB5) w.beforeUpdateToValidate();
    w.gotFocusWithEnter();
    // The VB text box has no AfterUpdate: it runs when the control loses the focus, ahead of Exit.
    const bool afterUpdate = w.read("AfterUpdate").set();
    w.lostFocusWithExit({{"AfterUpdate", "_AfterUpdate", "_AfterUpdate"}}, false);
    if (afterUpdate)
        ctx.env.sink.note(rec.formName, 0,
                          "text box " + rec.vbName + ": its AfterUpdate event runs when the text box loses the focus");
}

void WriteImageEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"}, {"OnDblClick", "DblClick"}, {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"}, {"OnMouseUp", "MouseUp"}});
    w.plain("OnClick", "_Click()");
    w.dblClickIntoClick();
    w.plain("OnMouseDown", suffix("MouseDown", kMouseParams));
    w.plain("OnMouseMove", suffix("MouseMove", kMouseParams));
    w.plain("OnMouseUp", suffix("MouseUp", kMouseParams));
}

void WriteCheckBoxEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"}, {"OnDblClick", "DblClick"}, {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"}, {"OnKeyUp", "KeyUp"}, {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"}, {"BeforeUpdate", "BeforeUpdate"}, {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"}, {"AfterUpdate", "AfterUpdate"}});
    w.plain("OnClick", "_Click()");
    w.dblClickIntoClick();
    w.plain("OnKeyDown", suffix("KeyDown", kKeyParams));
    w.plain("OnKeyPress", "_KeyPress(KeyAscii As Integer)");
    w.plain("OnKeyUp", suffix("KeyUp", kKeyParams));
    w.gotFocusWithEnter();
    if (!ctx.env.options.IsVB5) w.beforeUpdateToValidate();
    w.lostFocusWithExit({{"AfterUpdate", "_AfterUpdate", "_AfterUpdate"}}, true);
}

void WriteObjectFrameEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"}, {"OnDblClick", "DblClick"}, {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"}, {"OnMouseUp", "MouseUp"}, {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"}, {"OnKeyUp", "KeyUp"}, {"OnUpdated", "Updated"},
                    {"OnGotFocus", "GotFocus"}, {"OnEnter", "Enter"}, {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"}, {"AfterUpdate", "AfterUpdate"}, {"BeforeUpdate", "BeforeUpdate"}});
    w.plain("OnClick", "_Click()");
    w.plain("OnDblClick", "_DblClick()");
    w.plain("OnMouseDown", suffix("MouseDown", kMouseParams));
    w.plain("OnMouseMove", suffix("MouseMove", kMouseParams));
    w.plain("OnMouseUp", suffix("MouseUp", kMouseParams));
    w.plain("OnKeyDown", suffix("KeyDown", kKeyParams));
    w.plain("OnKeyPress", "_KeyPress(KeyAscii As Integer)");
    w.plain("OnKeyUp", suffix("KeyUp", kKeyParams));
    EventValue updated = w.read("OnUpdated");
    if (updated.isCall()) w.newHandler("Private Sub " + rec.vbName + "_Updated(Code As Integer)", {CallLine(ctx, updated)}, false);
    w.gotFocusWithEnter();
    // The OLE container has no update events: both run when it loses the focus.
    w.lostFocusWithExit({{"BeforeUpdate", "_BeforeUpdate", "_BeforeUpdate(0)"}, {"AfterUpdate", "_AfterUpdate", "_AfterUpdate"}},
                        true, true);
}

}  // namespace formcode
