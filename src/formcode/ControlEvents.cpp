// Event writers of the control kinds: each walks its kind's events in a fixed order.
#include "formcode/FormCodeWriters.h"
#include "platform/access/AccessObjects.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace formcode {

namespace {

constexpr std::string_view kMouseParams = "(Button As Integer, Shift As Integer, X As Single, Y As Single)";
constexpr std::string_view kKeyParams = "(KeyCode As Integer, Shift As Integer)";

std::string suffix(std::string_view event, std::string_view params) {
    return "_" + std::string(event) + std::string(params);
}

// The mouse and key events that every kind that has them writes as plain events.
void mouseEvents(ControlEventWriter& w) {
    w.plain("OnMouseDown", suffix("MouseDown", kMouseParams));
    w.plain("OnMouseMove", suffix("MouseMove", kMouseParams));
    w.plain("OnMouseUp", suffix("MouseUp", kMouseParams));
}

void keyEvents(ControlEventWriter& w) {
    w.plain("OnKeyDown", suffix("KeyDown", kKeyParams));
    w.plain("OnKeyPress", "_KeyPress(KeyAscii As Integer)");
    w.plain("OnKeyUp", suffix("KeyUp", kKeyParams));
}

}  // namespace

void WriteButtonEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"},
                    {"OnKeyUp", "KeyUp"},
                    {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"},
                    {"OnMouseUp", "MouseUp"},
                    {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"},
                    {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"}});
    w.plain("OnClick", "_Click()");
    w.dblClickIntoClick();
    keyEvents(w);
    mouseEvents(w);
    w.gotFocusWithEnter();
    w.lostFocusWithExit({}, false);
}

void WriteTextBoxEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"},
                    {"OnMouseUp", "MouseUp"},
                    {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"},
                    {"OnKeyUp", "KeyUp"},
                    {"OnChange", "Change"},
                    {"BeforeUpdate", "BeforeUpdate"},
                    {"AfterUpdate", "AfterUpdate"},
                    {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"},
                    {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"}});
    w.plain("OnClick", "_Click()");
    // A text box has a DblClick event of its own; the form's procedure loses the Access
    // parameter list when the code is translated.
    w.plain("OnDblClick", "_DblClick()");
    mouseEvents(w);
    keyEvents(w);
    w.plain("OnChange", "_Change()");
    if (!ctx.env.options.IsVB5) w.beforeUpdateToValidate();
    w.gotFocusWithEnter();
    // The VB text box has no AfterUpdate: it runs when the control loses the focus, ahead of Exit.
    const bool afterUpdate = w.read("AfterUpdate").set();
    w.lostFocusWithExit({{"AfterUpdate", "_AfterUpdate", "_AfterUpdate"}}, false);
    if (afterUpdate)
        ctx.env.sink.note(
            rec.formName, 0,
            "text box " + rec.vbName + ": its AfterUpdate event runs when the text box loses the focus");
}

void WriteImageEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"},
                    {"OnMouseUp", "MouseUp"}});
    w.plain("OnClick", "_Click()");
    w.dblClickIntoClick();
    mouseEvents(w);
}

void WriteCheckBoxEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"},
                    {"OnKeyUp", "KeyUp"},
                    {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"},
                    {"BeforeUpdate", "BeforeUpdate"},
                    {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"},
                    {"AfterUpdate", "AfterUpdate"}});
    w.plain("OnClick", "_Click()");
    w.dblClickIntoClick();
    keyEvents(w);
    w.gotFocusWithEnter();
    if (!ctx.env.options.IsVB5) w.beforeUpdateToValidate();
    w.lostFocusWithExit({{"AfterUpdate", "_AfterUpdate", "_AfterUpdate"}}, true);
}

void WriteObjectFrameEvents(WriterContext& ctx, const ControlRecord& rec) {
    ControlEventWriter w(ctx, rec.formName, rec.control, rec.vbName, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"},
                    {"OnMouseUp", "MouseUp"},
                    {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"},
                    {"OnKeyUp", "KeyUp"},
                    {"OnUpdated", "Updated"},
                    {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"},
                    {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"},
                    {"AfterUpdate", "AfterUpdate"},
                    {"BeforeUpdate", "BeforeUpdate"}});
    w.plain("OnClick", "_Click()");
    w.plain("OnDblClick", "_DblClick()");
    mouseEvents(w);
    keyEvents(w);
    EventValue updated = w.read("OnUpdated");
    if (updated.isCall())
        w.newHandler("Private Sub " + rec.vbName + "_Updated(Code As Integer)", {CallLine(ctx, updated)},
                     false);
    w.gotFocusWithEnter();
    // The OLE container has no update events: both run when it loses the focus.
    w.lostFocusWithExit({{"BeforeUpdate", "_BeforeUpdate", "_BeforeUpdate(0)"},
                         {"AfterUpdate", "_AfterUpdate", "_AfterUpdate"}},
                        true, true);
}

void WriteOptionGroupEvents(WriterContext& ctx, const ControlRecord& rec) {
    namespace acc = platform::access;
    // An option group became an array of option buttons (each event carries the button's Index),
    // or one option set (the option-set choice, on a form with records); a stand-alone button is
    // one option button. The control the form file holds decides; without it in the file, the
    // kind and the choice do.
    const std::optional<bool> written = ctx.file.designerArray(rec.vbName);
    const bool array =
        written ? *written : rec.control.controlType() == acc::ctl::OptionGroup && !ctx.env.options.SSOption;
    auto params = [&](std::string_view rest) {
        std::string p = array ? "Index As Integer" : "";
        if (!rest.empty()) p += (p.empty() ? "" : ", ") + std::string(rest);
        return "(" + p + ")";
    };
    const std::string index = array ? "(Index)" : "";
    const std::string& vb = rec.vbName;
    ControlEventWriter w(ctx, rec.formName, rec.control, vb, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"},
                    {"OnMouseUp", "MouseUp"},
                    {"BeforeUpdate", "BeforeUpdate"},
                    {"AfterUpdate", "AfterUpdate"},
                    {"OnEnter", "Enter"},
                    {"OnExit", "Exit"}});
    struct Plain {
        std::string_view property, event, rest;
    };
    const Plain plain[] = {
        {"OnClick", "Click", ""},
        {"OnDblClick", "DblClick", ""},
        {"OnMouseDown", "MouseDown", "Button As Integer, Shift As Integer, X As Single, Y As Single"},
        {"OnMouseMove", "MouseMove", "Button As Integer, Shift As Integer, X As Single, Y As Single"},
        {"OnMouseUp", "MouseUp", "Button As Integer, Shift As Integer, X As Single, Y As Single"}};
    for (const auto& e : plain) {
        const std::string name = vb + "_" + std::string(e.event);
        // The form's own handler takes the parameters of the control it became.
        if (w.read(e.property).isProcedure())
            ctx.file.renameInBlock(rec.blockForm, name, name, params(e.rest));
        w.plain(e.property, "_" + std::string(e.event) + params(e.rest));
    }
    // The form's own procedures that the handlers below call take the button's Index as well.
    if (array)
        for (std::string_view e : {"_AfterUpdate", "_Enter"})
            ctx.file.renameInBlock(rec.blockForm, vb + std::string(e), vb + std::string(e),
                                   "(Index As Integer)");

    // A bound group written as an array saves the chosen button's value in its Click: its
    // BeforeUpdate runs there, before the value is written (below).
    const engine::FormCodeState::OptionGroupBinding* binding = nullptr;
    if (array)
        for (const auto& g : ctx.state.OptionGroupBindings)
            if (::vb::equalsNoCase(g.vbName, vb)) binding = &g;
    EventValue b = w.read("BeforeUpdate");
    std::string beforeUpdate;  // the guard's call, taking the Cancel argument
    if (binding && b.isProcedure()) {
        if (ctx.file.findProcedure(vb + "_BeforeUpdate"))
            beforeUpdate = "Call " + vb + "_BeforeUpdate(iCancel)";
        else
            ctx.env.sink.warning(rec.formName, 0, "no procedure " + vb + "_BeforeUpdate: not called");
    } else if (b.isProcedure()) {
        ctx.file.renameInBlock(rec.blockForm, vb + "_BeforeUpdate", vb + "_Validate",
                               params("Cancel As Boolean"));
    } else if (binding && b.isCall()) {
        beforeUpdate = CallLine(ctx, b);
    } else if (b.isCall()) {
        w.newHandler("Private Sub " + vb + "_Validate" + params("Cancel As Boolean"), {CallLine(ctx, b)},
                     false);
    }

    auto callOf = [&](const EventValue& v, std::string_view event) -> std::string {
        if (v.isCall()) return CallLine(ctx, v);
        if (v.isProcedure() && ctx.file.findProcedure(vb + std::string(event)))
            return "Call " + vb + std::string(event) + index;
        if (v.isProcedure())
            ctx.env.sink.warning(rec.formName, 0, "no procedure " + vb + std::string(event) + ": not called");
        return {};
    };
    // AfterUpdate runs in the one Click handler; a bound group's Click first saves the chosen
    // button's option value, and only a change of the field runs AfterUpdate (a move to another
    // record selects its button through Click too, with the value the field already holds).
    const std::string afterUpdate = callOf(w.read("AfterUpdate"), "_AfterUpdate");
    if (binding) {
        const std::string field = ".Fields(\"" + binding->field + "\")";
        const bool guarded = ::vb::startsWithNoCase(beforeUpdate, "Call " + vb + "_BeforeUpdate(");
        std::vector<std::string> body{"Dim vValue As Variant"};
        if (guarded) body.push_back("Dim iCancel As Integer");
        body.push_back("Select Case Index");
        for (const auto& [i, value] : binding->buttons) {
            body.push_back("Case " + i);
            body.push_back("vValue = " + value);
        }
        body.insert(body.end(), {"End Select", "With " + binding->dataControl + ".Recordset",
                                 "If Not (.BOF Or .EOF Or IsEmpty(vValue)) Then",
                                 "If IsNull(" + field + ") Or " + field + " <> vValue Then"});
        if (!beforeUpdate.empty()) body.push_back(beforeUpdate);
        if (guarded) {
            // Cancelled: the field keeps its value, and the button showing it is selected again
            // (none when the field is Null or holds no button's value); nothing is written.
            body.insert(body.end(), {"If iCancel Then", "If IsNull(" + field + ") Then",
                                     vb + "(Index).Value = False", "Else", "Select Case " + field});
            for (const auto& [i, value] : binding->buttons) {
                body.push_back("Case " + value);
                body.push_back(vb + "(" + i + ").Value = True");
            }
            body.insert(body.end(),
                        {"Case Else", vb + "(Index).Value = False", "End Select", "End If", "Else"});
        }
        body.push_back(field + " = vValue");
        if (!afterUpdate.empty()) body.push_back(afterUpdate);
        if (guarded) body.push_back("End If");
        body.insert(body.end(), {"End If", "End If", "End With"});
        const std::string header = "Private Sub " + vb + "_Click" + params("");
        if (!w.insertInto(header, joinLines(body), true)) w.newHandler(header, body, false);
    } else if (!afterUpdate.empty()) {
        w.newHandler("Private Sub " + vb + "_Click" + params(""), {afterUpdate}, false);
    }
    if (std::string line = callOf(w.read("OnEnter"), "_Enter"); !line.empty())
        w.newHandler("Private Sub " + vb + "_GotFocus" + params(""), {line}, false);
    EventValue x = w.read("OnExit");
    std::vector<std::string> exit;
    if (x.isCall())
        exit.push_back(CallLine(ctx, x));
    else if (x.isProcedure() && ctx.file.findProcedure(vb + "_Exit"))
        exit = {"If " + vb + "_Exit() Then", vb + index + ".SetFocus", "Exit Sub", "End If"};
    if (!exit.empty()) w.newHandler("Private Sub " + vb + "_LostFocus" + params(""), exit, false);
}

void WriteListBoxEvents(WriterContext& ctx, const ControlRecord& rec) {
    const int k = ctx.env.options.ListTargetKind;
    const std::string& vb = rec.vbName;
    // A Sheridan grid has update events of its own; a list written as the standard VB list box
    // (one column) has that list box's events, whatever the family.
    const bool grid = (k == 2 || k == 3) && !ctx.standardLists.count(vb::LCase(vb));
    ControlEventWriter w(ctx, rec.formName, rec.control, vb, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnMouseDown", "MouseDown"},
                    {"OnMouseMove", "MouseMove"},
                    {"OnMouseUp", "MouseUp"},
                    {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"},
                    {"OnKeyUp", "KeyUp"},
                    {"BeforeUpdate", "BeforeUpdate"},
                    {"AfterUpdate", "AfterUpdate"},
                    {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"},
                    {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"}});
    EventValue c = w.read("OnClick");
    EventValue u = w.read("AfterUpdate");
    EventValue b = w.read("BeforeUpdate");
    const std::string click = "Private Sub " + vb + "_Click()";
    // AfterUpdate runs at the top of the Click handler (the one of the form's code, or a new one).
    // The translator gives a procedure "Sub lst…_AfterUpdate()" the grid's signature
    // "(RtnDispErrMsg As Integer)": the call passes that argument.
    const std::string update =
        grid ? std::string()
             : w.callOf(u, "_AfterUpdate",
                        vb::startsWithNoCase(vb, "lst") ? "_AfterUpdate(0)" : "_AfterUpdate");
    if (c.isCall() || (!c.set() && (!update.empty() || (k == 1 && b.set())))) {
        std::vector<std::string> body;
        if (!update.empty()) body.push_back(update);
        if (c.isCall()) body.push_back(CallLine(ctx, c));
        w.newHandler(click, body, true);
    } else if (c.isProcedure() && !update.empty() && !w.insertInto(click, update, true)) {
        w.newHandler(click, {update}, true);
    }
    if (grid) {
        if (b.isCall())
            w.newHandler("Private Sub " + vb + "_BeforeUpdate(Cancel As Integer)", {CallLine(ctx, b)}, false);
        if (u.isCall())
            w.newHandler("Private Sub " + vb + "_AfterUpdate(RtnDispErrMsg As Integer)", {CallLine(ctx, u)},
                         false);
        else if (u.isProcedure())
            w.setParams("_AfterUpdate", "(RtnDispErrMsg As Integer)");
    }
    w.plain("OnDblClick", "_DblClick()");
    mouseEvents(w);
    keyEvents(w);
    w.gotFocusWithEnter();
    w.lostFocusWithExit({}, false);
    if (!grid) w.beforeUpdateToValidate();
}

void WriteComboBoxEvents(WriterContext& ctx, const ControlRecord& rec, int kind) {
    const std::string& vb = rec.vbName;
    ControlEventWriter w(ctx, rec.formName, rec.control, vb, rec.blockForm);
    w.adoptVbNames({{"OnClick", "Click"},
                    {"OnDblClick", "DblClick"},
                    {"OnKeyDown", "KeyDown"},
                    {"OnKeyPress", "KeyPress"},
                    {"OnKeyUp", "KeyUp"},
                    {"BeforeUpdate", "BeforeUpdate"},
                    {"AfterUpdate", "AfterUpdate"},
                    {"OnChange", "Change"},
                    {"OnGotFocus", "GotFocus"},
                    {"OnEnter", "Enter"},
                    {"OnLostFocus", "LostFocus"},
                    {"OnExit", "Exit"},
                    {"OnNotInList", "NotInList"}});
    EventValue c = w.read("OnClick");
    EventValue u = w.read("AfterUpdate");
    EventValue d = w.read("OnDblClick");
    const std::string click = "Private Sub " + vb + "_Click()";
    const std::string update = w.callOf(u, "_AfterUpdate", "_AfterUpdate");
    // Click with AfterUpdate at its top; DblClick at its end for the kinds without a DblClick of
    // their own.
    std::vector<std::string> body;
    if (c.isCall() || (!c.set() && u.set())) {
        body.push_back(update);
        if (c.isCall()) body.push_back(CallLine(ctx, c));
    } else if (c.isProcedure() && !update.empty() && !w.insertInto(click, update, true)) {
        body.push_back(update);
    }
    if (kind != 4 && kind != 5 && d.set()) {
        const std::string dbl = w.callOf(d, "_DblClick", "_DblClick");
        if (!dbl.empty() && (!body.empty() || !c.isProcedure() || !w.insertInto(click, dbl, false)))
            body.push_back(dbl);
    }
    if (!body.empty()) w.newHandler(click, body, true);
    if (kind == 4 && (c.set() || u.set() || w.read("OnDblClick").set()))
        w.setParams("_Click", "(Area as Integer)");
    if (kind == 4 || kind == 5) {
        const std::string params = kind == 4 ? "(Area as Integer)" : "(Cancel As MSForms.ReturnBoolean)";
        if (d.isProcedure())
            w.setParams("_DblClick", params);
        else if (d.isCall())
            w.newHandler("Private Sub " + vb + "_DblClick" + params, {CallLine(ctx, d)}, false);
    }
    const std::string p = kind == 5 ? "MSForms.Return" : "";
    const std::string keyDown = "(KeyCode As " + p + "Integer, Shift As Integer)";
    const std::string keyPress = "(KeyAscii As " + p + "Integer)";
    if (kind == 5) {
        // The form's own key handlers take the Forms 2.0 signatures.
        if (w.read("OnKeyDown").isProcedure()) w.setParams("_KeyDown", keyDown);
        if (w.read("OnKeyPress").isProcedure()) w.setParams("_KeyPress", keyPress);
        if (w.read("OnKeyUp").isProcedure()) w.setParams("_KeyUp", keyDown);
    }
    w.plain("OnKeyDown", "_KeyDown" + keyDown);
    w.plain("OnKeyPress", "_KeyPress" + keyPress);
    w.plain("OnKeyUp", "_KeyUp" + keyDown);
    if (!ctx.env.options.IsVB5) w.beforeUpdateToValidate();
    w.plain("OnChange", "_Change()");
    w.gotFocusWithEnter();
    // NotInList runs on leaving the combo when its text is not one of its items: the Sheridan
    // combo tells so itself, the standard and Forms 2.0 combos through the support routine.
    EventValue n = w.read("OnNotInList");
    const bool itemTest = kind == 2 || kind == 3 || kind == 5;
    if (itemTest && n.set()) {
        std::string call =
            n.isProcedure()
                ? (w.ownProcedure("_NotInList") ? "Call " + vb + "_NotInList(" + vb + ".Text, 0)" : "")
                : CallLine(ctx, n);
        if (!call.empty()) {
            w.lostFocusWithExit({}, false);
            const std::string test =
                kind == 2 ? "If Not " + vb + ".IsItemInList Then" : "If Not PortaInList(" + vb + ") Then";
            if (kind != 2) ctx.supportFlags[engine::kPortaInList] = true;
            const std::string block = joinLines({test, call, "End If"});
            if (!w.insertInto("Private Sub " + vb + "_LostFocus()", block, true))
                w.newHandler("Private Sub " + vb + "_LostFocus()", {test, call, "End If"}, true);
            return;
        }
    }
    w.lostFocusWithExit({}, false);
}

}  // namespace formcode
