// The events of a whole form: the Visual Basic form's own events (input, focus, activation, Load
// with Open, Unload with Close, Resize), the timer's, and the data control's (Error, the record
// events and the current-record event).
//
// An inlined subform shares the host's Visual Basic form: its event code runs from the host's
// handlers. A subform procedure of its own is renamed inside the subform's code block (Q &
// "_SubForm_" & event) and called from the host's handler; a macro or an expression is called
// there directly. A subform record never appends a second form handler: it extends the host's,
// creating it when the host has none.
#include "engine/TextHelpers.h"
#include "formcode/FormCodeWriters.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/access/ControlKinds.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace formcode {

namespace {

using platform::access::Form;

struct PlainFormEvent {
    std::string_view property;
    std::string_view event;
    std::string_view params;  // the handler's parameter list
    std::string_view args;    // the arguments a host handler passes to the subform's procedure
};

constexpr PlainFormEvent kPlainEvents[] = {
    {"OnClick", "Click", "()", "()"},
    {"OnDblClick", "DblClick", "()", "()"},
    {"OnMouseDown", "MouseDown", "(Button As Integer, Shift As Integer, X As Single, Y As Single)",
     "(Button, Shift, X, Y)"},
    {"OnMouseMove", "MouseMove", "(Button As Integer, Shift As Integer, X As Single, Y As Single)",
     "(Button, Shift, X, Y)"},
    {"OnMouseUp", "MouseUp", "(Button As Integer, Shift As Integer, X As Single, Y As Single)",
     "(Button, Shift, X, Y)"},
    {"OnKeyDown", "KeyDown", "(KeyCode As Integer, Shift As Integer)", "(KeyCode, Shift)"},
    {"OnKeyPress", "KeyPress", "(KeyAscii As Integer)", "(KeyAscii)"},
    {"OnKeyUp", "KeyUp", "(KeyCode As Integer, Shift As Integer)", "(KeyCode, Shift)"},
    {"OnGotFocus", "GotFocus", "()", "()"},
    {"OnLostFocus", "LostFocus", "()", "()"},
    {"OnActivate", "Activate", "()", "()"},
    {"OnDeactivate", "Deactivate", "()", "()"},
};

constexpr std::string_view kLoad = "Private Sub Form_Load()";
constexpr std::string_view kUnload = "Private Sub Form_Unload(Cancel As Integer)";
constexpr std::string_view kResize = "Private Sub Form_Resize()";
constexpr std::string_view kTimer = "Private Sub Timer1_Timer()";

class FormEventWriter {
public:
    FormEventWriter(WriterContext& ctx, const std::string& formName, const std::string& hostName, Form& form)
        : ctx_(ctx),
          formName_(formName),
          hostName_(hostName),
          form_(form),
          sub_(formName != hostName),
          q_(ctx.env.formVbName(formName)),
          dat_(ctx.env.dataControlName(form.name())),
          ado_(ctx.env.options.UseADO) {}

    void run() {
        dataControl_ = hasDataControl();
        for (const auto& e : kPlainEvents) plainEvent(e);
        loadWithOpen();
        unloadWithClose();
        resize();
        timer();
        dataControlEvents();
        current();
        tabChanges();
        eventsWithoutCounterpart();
    }

private:
    EventValue read(std::string_view p) const { return ReadEvent(form_, p); }

    // A procedure of the subform's own code, renamed with the subform's prefix; false (and a
    // note) when the subform's code block holds no such procedure.
    bool renameSubform(std::string_view event, const std::string& newName,
                       std::optional<std::string_view> params = std::nullopt) {
        if (ctx_.file.renameInBlock(formName_, "Form_" + std::string(event), newName, params)) return true;
        if (ctx_.file.findProcedure(newName)) return true;  // renamed by an earlier record
        missing("Form_" + std::string(event));
        return false;
    }
    // The form's own procedure exists (a call of it may be generated).
    bool ownProcedure(std::string_view name) {
        if (ctx_.file.findProcedureInBlock(formName_, name) || ctx_.file.findHostProcedure(hostName_, name))
            return true;
        missing(std::string(name));
        return false;
    }
    void missing(const std::string& name) {
        ctx_.env.sink.warning(formName_, 0,
                              "event property \"[Event Procedure]\" without a procedure " + name +
                                  " in the form's code: the event is not called");
    }

    // A handler of the main form; an existing procedure of that name is logged and extended.
    void appendOrExtend(const std::string& header, const std::vector<std::string>& body, bool log) {
        const std::string name = HeaderProcName(header);
        if (auto at = ctx_.file.findHostProcedure(hostName_, name)) {
            if (log) LogDuplicateHeader(ctx_, formName_, header, ctx_.file.lineNumber(*at));
            if (!body.empty()) ctx_.file.insertIntoProcedure(*at, joinLines(body), false);
            return;
        }
        std::vector<std::string> lines{"", header};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.emplace_back("End Sub");
        ctx_.file.append(lines);
    }
    // The host's handler gets the lines at its end; it is created when missing.
    void extendHost(std::string_view header, const std::vector<std::string>& body, bool atTop = false) {
        if (body.empty()) return;
        if (auto at = ctx_.file.findHostProcedure(hostName_, HeaderProcName(header))) {
            ctx_.file.insertIntoProcedure(*at, joinLines(body), atTop);
            return;
        }
        std::vector<std::string> lines{"", std::string(header)};
        lines.insert(lines.end(), body.begin(), body.end());
        lines.emplace_back("End Sub");
        ctx_.file.append(lines);
    }

    void plainEvent(const PlainFormEvent& e) {
        EventValue v = read(e.property);
        const std::string header = "Private Sub Form_" + std::string(e.event) + std::string(e.params);
        if (!sub_) {
            if (!v.isCall()) return;  // "[Event Procedure]": the form's own handler stays
            if (auto at = ctx_.file.findHostProcedure(hostName_, HeaderProcName(header))) {
                LogDuplicateHeader(ctx_, formName_, header, ctx_.file.lineNumber(*at));
                return;
            }
            ctx_.file.append({"", header, CallLine(ctx_, v), "End Sub"});
            return;
        }
        if (v.isCall())
            extendHost(header, {CallLine(ctx_, v)});
        else if (v.isProcedure()) {
            const std::string renamed = q_ + "_SubForm_" + std::string(e.event);
            if (renameSubform(e.event, renamed))
                extendHost(header, {"Call " + renamed + std::string(e.args)});
        }
    }

    void loadWithOpen() {
        EventValue l = read("OnLoad");
        EventValue o = read("OnOpen");
        if (!l.set() && !o.set()) return;
        std::vector<std::string> open;
        if (o.isCall())
            open.push_back(CallLine(ctx_, o));
        else if (o.isProcedure()) {
            const std::string fn = sub_ ? q_ + "_SubForm_Open" : "Form_Open";
            if (sub_ ? renameSubform("Open", fn) : ownProcedure(fn))
                open = {"If " + fn + "() Then", "Unload Me", "End If"};
        }
        if (sub_) {
            // Open runs before Load, as in Access.
            std::vector<std::string> lines = open;
            if (l.isCall())
                lines.push_back(CallLine(ctx_, l));
            else if (l.isProcedure() && renameSubform("Load", q_ + "_SubForm_Load"))
                lines.push_back("Call " + q_ + "_SubForm_Load()");
            extendHost(kLoad, lines);
            return;
        }
        if (l.isCall()) {
            std::vector<std::string> body = open;
            if (!open.empty()) body.emplace_back();
            body.push_back(CallLine(ctx_, l));
            appendOrExtend(std::string(kLoad), body, true);
        } else if (!l.set()) {
            appendOrExtend(std::string(kLoad), open, true);
        } else if (!open.empty()) {
            std::vector<std::string> top = open;
            top.emplace_back();
            extendHost(kLoad, top, true);
        }
    }

    void unloadWithClose() {
        EventValue u = read("OnUnload");
        EventValue c = read("OnClose");
        if (!u.set() && !c.set()) return;
        std::vector<std::string> close;
        if (c.isCall())
            close.push_back(CallLine(ctx_, c));
        else if (c.isProcedure()) {
            if (sub_) {
                if (renameSubform("Close", q_ + "_SubForm_Close"))
                    close.push_back("Call " + q_ + "_SubForm_Close()");
            } else if (ownProcedure("Form_Close")) {
                close.emplace_back("Call Form_Close");
            }
        }
        if (sub_) {
            std::vector<std::string> lines;
            if (u.isCall())
                lines.push_back(CallLine(ctx_, u));
            else if (u.isProcedure() && renameSubform("Unload", q_ + "_SubForm_Unload"))
                lines.push_back("Call " + q_ + "_SubForm_Unload(0)");
            // Access closes after unloading.
            lines.insert(lines.end(), close.begin(), close.end());
            extendHost(kUnload, lines);
            return;
        }
        if (u.isCall()) {
            std::vector<std::string> body{CallLine(ctx_, u)};
            body.insert(body.end(), close.begin(), close.end());
            appendOrExtend(std::string(kUnload), body, true);
        } else if (!u.set()) {
            appendOrExtend(std::string(kUnload), close, true);
        } else {
            extendHost(kUnload, close);
        }
    }

    void resize() {
        EventValue r = read("OnResize");
        if (!r.isCall()) return;
        if (sub_)
            extendHost(kResize, {CallLine(ctx_, r)});
        else
            appendOrExtend(std::string(kResize), {CallLine(ctx_, r)}, true);
    }

    void timer() {
        EventValue t = read("OnTimer");
        if (!t.set()) return;
        std::string line;
        if (t.isCall())
            line = CallLine(ctx_, t);
        else if (sub_ && renameSubform("Timer", q_ + "_SubForm_Timer"))
            line = "Call " + q_ + "_SubForm_Timer";
        else if (!sub_ && ownProcedure("Form_Timer"))
            line = "Call Form_Timer";
        if (line.empty()) return;
        if (!sub_) {
            appendOrExtend(std::string(kTimer), {line}, true);
            return;
        }
        // A subform's timer runs on the timer control the layout gave it, at the subform's interval.
        const std::string timerName = "tmr" + q_;
        if (!ctx_.file.holdsDesignerLine("Begin VB.Timer " + timerName)) {
            ctx_.env.sink.warning(formName_, 0,
                                  "the subform's Timer event is not converted: the form " + hostName_ +
                                      " has no timer " + timerName);
            return;
        }
        extendHost("Private Sub " + timerName + "_Timer()", {line});
    }

    // ---- the data control ----

    std::vector<std::string> cancelLines() const {
        if (ado_) return {"adStatus = adStatusCancel", "Exit Sub", "End If"};
        return {"Action = vbDataActionCancel", "Exit Sub", "End If"};
    }

    // The line(s) of one record event.
    std::vector<std::string> eventLines(std::string_view property) {
        EventValue v = read(property);
        if (v.isCall()) return {CallLine(ctx_, v)};
        if (!v.isProcedure()) return {};
        struct Row {
            std::string_view property, event;
            bool guard;  // a cancelling function
            std::string_view mainArgs, subArgs;
        };
        static constexpr Row rows[] = {
            {"BeforeInsert", "BeforeInsert", true, "()", "()"},
            {"OnDelete", "Delete", true, "()", "()"},
            {"BeforeDelConfirm", "BeforeDelConfirm", true, "(0)", "(0)"},
            {"BeforeUpdate", "BeforeUpdate", true, "()", "()"},
            {"AfterInsert", "AfterInsert", false, "", "()"},
            {"AfterDelConfirm", "AfterDelConfirm", false, "(0)", "(0)"},
            {"AfterUpdate", "AfterUpdate", false, "", "()"},
            {"OnDirty", "Dirty", true, "()", "()"},
        };
        for (const Row& r : rows) {
            if (r.property != property) continue;
            std::string fn = "Form_" + std::string(r.event);
            if (sub_) {
                fn = q_ + "_SubForm_" + std::string(r.event);
                if (!renameSubform(r.event, fn)) return {};
            } else if (!ownProcedure(fn)) {
                return {};
            }
            const std::string call = fn + std::string(sub_ ? r.subArgs : r.mainArgs);
            if (!r.guard) return {"Call " + call};
            std::vector<std::string> lines{"If " + call + " Then"};
            auto c = cancelLines();
            lines.insert(lines.end(), c.begin(), c.end());
            return lines;
        }
        return {};
    }

    // Whether the form file holds the form's data control: the layout writes one for a form with
    // a record source.
    bool hasDataControl() {
        if (ctx_.file.holdsDesignerLine("Begin MSAdodcLib.Adodc " + dat_) ||
            ctx_.file.holdsDesignerLine("Begin VB.Data " + dat_))
            return true;
        auto rs = form_.prop("RecordSource");
        return rs && !rs->isNull() && !vb::TrimSpace(rs->str()).empty();
    }

    void dataControlEvents() {
        if (!dataControl_) {
            // An unbound form has no records: its record events never run, and no data control
            // exists to take them.
            for (auto p : {"OnError", "BeforeInsert", "AfterInsert", "BeforeUpdate", "AfterUpdate",
                           "OnDelete", "BeforeDelConfirm", "AfterDelConfirm", "OnDirty"})
                if (read(p).set()) notConverted(form_.name(), p, "the form has no records (no data control)");
            return;
        }
        error();
        if (ado_) {
            willChangeRecord();
            recordChangeComplete();
        } else {
            validate();
        }
    }

    void error() {
        EventValue e = read("OnError");
        if (!e.set()) return;
        std::vector<std::string> body;
        const std::string r = ado_ ? "fCancelDisplay" : "Response";
        const std::string a = ado_ ? "ErrorNumber" : "DataErr";
        if (e.isCall())
            body.push_back(CallLine(ctx_, e));
        else if (sub_ && renameSubform("Error", q_ + "_Subform_Error"))
            body.push_back(r + " = " + q_ + "_Subform_Error(" + a + ")");
        else if (!sub_ && ownProcedure("Form_Error"))
            body.push_back(r + " = Form_Error(" + a + ")");
        if (body.empty()) return;
        const std::string params =
            ado_ ? "(ByVal ErrorNumber As Long, Description As String, ByVal Scode As Long, ByVal Source As "
                   "String, "
                   "ByVal HelpFile As String, ByVal HelpContext As Long, fCancelDisplay As Boolean)"
                 : "(DataErr As Integer, Response As Integer)";
        appendOrExtend("Private Sub " + dat_ + "_Error" + params, body, true);
    }

    // One "Select Case" handler: cases whose lines are empty are left out.
    void selectHandler(const std::string& header, const std::string& selector,
                       const std::vector<std::pair<std::string, std::vector<std::string>>>& cases) {
        std::vector<std::string> body{"", "Select Case " + selector};
        bool any = false;
        for (const auto& [label, lines] : cases) {
            if (lines.empty()) continue;
            any = true;
            body.push_back("Case " + label);
            body.insert(body.end(), lines.begin(), lines.end());
        }
        if (!any) return;
        body.emplace_back("Case Else");
        body.emplace_back("End Select");
        appendOrExtend(header, body, true);
    }

    static std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    void willChangeRecord() {
        if (!read("OnDelete").set() && !read("BeforeDelConfirm").set() && !read("BeforeInsert").set() &&
            !read("BeforeUpdate").set() && !read("OnDirty").set())
            return;
        selectHandler(
            "Private Sub " + dat_ +
                "_WillChangeRecord(ByVal adReason As ADODB.EventReasonEnum, ByVal cRecords As Long, "
                "adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)",
            "adReason",
            {{"adRsnAddNew", eventLines("BeforeInsert")},
             {"adRsnDelete", joined(eventLines("OnDelete"), eventLines("BeforeDelConfirm"))},
             {"adRsnUpdate", eventLines("BeforeUpdate")},
             // Dirty: the first change of the current record
             {"adRsnFirstChange", eventLines("OnDirty")}});
    }

    void recordChangeComplete() {
        if (!read("AfterInsert").set() && !read("AfterDelConfirm").set() && !read("AfterUpdate").set())
            return;
        selectHandler(
            "Private Sub " + dat_ +
                "_RecordChangeComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal cRecords As Long, "
                "ByVal pError As ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal pRecordset As "
                "ADODB.Recordset)",
            "adReason",
            {{"adRsnAddNew", eventLines("AfterInsert")},
             {"adRsnDelete", eventLines("AfterDelConfirm")},
             {"adRsnUpdate", eventLines("AfterUpdate")}});
    }

    void validate() {
        // The Data control tells of no first change of a record.
        if (read("OnDirty").set())
            notConverted(form_.name(), "OnDirty", "the Data control has no event for it");
        bool any = false;
        for (auto p : {"BeforeInsert", "AfterInsert", "BeforeUpdate", "AfterUpdate", "OnDelete",
                       "BeforeDelConfirm", "AfterDelConfirm"})
            any = any || read(p).set();
        if (!any) return;
        selectHandler(
            "Private Sub " + dat_ + "_Validate(Action As Integer, Save As Integer)", "Action",
            {{"vbDataActionAddNew", joined(eventLines("BeforeInsert"), eventLines("AfterInsert"))},
             {"vbDataActionUpdate", joined(eventLines("BeforeUpdate"), eventLines("AfterUpdate"))},
             {"vbDataActionDelete", joined(joined(eventLines("OnDelete"), eventLines("BeforeDelConfirm")),
                                           eventLines("AfterDelConfirm"))}});
    }

    void current() {
        EventValue c = read("OnCurrent");
        if (!c.set()) return;
        std::string line;
        if (c.isCall())
            line = CallLine(ctx_, c);
        else if (sub_ && renameSubform("Current", q_ + "_Subform_Current"))
            line = "Call " + q_ + "_Subform_Current";
        else if (!sub_ && ownProcedure("Form_Current"))
            line = "Call Form_Current";
        if (line.empty()) return;
        if (!dataControl_) {
            // Without records the current record never changes: Current runs once, when the
            // form has loaded.
            extendHost(kLoad, {line});
            return;
        }
        const std::string name = dat_ + (ado_ ? "_MoveComplete" : "_Reposition");
        ctx_.file.noteRecordHandler(dat_, false);
        // The handler may stand already, written for the data control's entries.
        if (auto at = ctx_.file.findProcedure(name)) {
            ctx_.file.insertIntoProcedure(*at, line, false);
            return;
        }
        const std::string params =
            ado_ ? "(ByVal adReason As ADODB.EventReasonEnum, ByVal pError As ADODB.Error, "
                   "adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset20)"
                 : "()";
        ctx_.file.append({"Private Sub " + name + params, line, "End sub"});
    }

    // ---- controls whose events the form's writer converts ----

    std::string vbNameOf(const std::string& accessName) const {
        for (const auto& [from, to] : ctx_.state.ControlRenames)
            if (vb::equalsNoCase(from, accessName)) return to;
        return engine::MakeIdentifier(accessName);
    }

    // A tab control's Change runs from the tabbed dialog's Click, which tells the tab it comes
    // from; the form's own Change procedure stays as it is for the code that calls it.
    void tabChanges() {
        for (const platform::access::Control* c : form_.controls()) {
            if (c->controlType() != platform::access::ctl::TabCtl) continue;
            EventValue v = ReadEvent(*c, "OnChange");
            if (!v.set()) continue;
            const std::string code = engine::MakeIdentifier(c->name());
            std::string line;
            if (v.isCall())
                line = CallLine(ctx_, v);
            else if (ownProcedure(code + "_Change"))
                line = "Call " + code + "_Change";
            if (line.empty()) continue;
            const std::string header =
                "Private Sub " + vbNameOf(c->name()) + "_Click(PreviousTab As Integer)";
            if (sub_)
                extendHost(header, {line});
            else
                appendOrExtend(header, {line}, true);
        }
    }

    // Controls that become a VB control without events (a rectangle, a line, a page break): what
    // their event properties name never runs, and the log says so.
    void eventsWithoutCounterpart() {
        static constexpr std::string_view kEvents[] = {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove",
                                                       "OnMouseUp"};
        for (const platform::access::Control* c : form_.controls()) {
            const int kind = c->controlType();
            if (kind != platform::access::ctl::Rectangle && kind != platform::access::ctl::Line &&
                kind != platform::access::ctl::PageBreak)
                continue;
            for (std::string_view p : kEvents)
                if (ReadEvent(*c, p).set())
                    notConverted(c->name(), p, "the Visual Basic control has no such event");
        }
    }

    void notConverted(const std::string& object, std::string_view property, const std::string& why) {
        const std::string what = object + "." + std::string(property);
        ctx_.env.sink.warning(formName_, 0, "event " + what + " not converted: " + why);
        if (ctx_.env.services.AddReportOutput)
            ctx_.env.services.AddReportOutput({formName_, kReasonNotTranslated, what, 0, "", ""});
    }

    WriterContext& ctx_;
    const std::string& formName_;
    const std::string& hostName_;
    Form& form_;
    bool sub_;
    std::string q_;
    std::string dat_;
    bool ado_;
    bool dataControl_ = true;
};

}  // namespace

void WriteFormEvents(WriterContext& ctx, const std::string& FormName, const std::string& HostFormName,
                     const std::string& SubformControlName) {
    auto& access = ctx.env.access;
    Form* form = nullptr;
    if (SubformControlName.empty()) {
        auto f = access.forms(FormName);
        if (f) form = *f;
    } else if (auto host = access.forms(HostFormName)) {
        form = SubformForm(**host, SubformControlName);
    }
    if (!form) {
        ctx.env.sink.warning(FormName, 0, "form events not converted: the form could not be read");
        return;
    }
    FormEventWriter(ctx, FormName, HostFormName, *form).run();
}

}  // namespace formcode
