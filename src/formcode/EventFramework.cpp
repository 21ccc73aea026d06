#include "formcode/EventFramework.h"

#include "engine/FocusValues.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessObjects.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

namespace formcode {

std::string FormCodeEnv::formVbName(const std::string& accessName) const {
    return FormNames ? FormNames->vbName(accessName) : engine::FormVbNameBase(accessName);
}

std::string FormCodeEnv::dataControlName(const std::string& accessName) const {
    return engine::DataControlNameOf(formVbName(accessName));
}

MacroCall StandInMacroCall(const std::string& macroRef) {
    const std::size_t dot = macroRef.find('.');
    return {engine::MakeIdentifier(dot == std::string::npos ? macroRef : macroRef.substr(0, dot)), false};
}

EventValue ClassifyEvent(std::string value) {
    EventValue v;
    if (value.empty()) return v;
    if (value == "[Event Procedure]")
        v.kind = ValueKind::EventProcedure;
    else if (value[0] == '=')
        v.kind = ValueKind::Expression;
    else
        v.kind = ValueKind::Macro;
    v.text = std::move(value);
    return v;
}

EventValue ReadEvent(const platform::access::AccessObject& object, std::string_view property) {
    auto r = object.prop(property);
    if (!r) return {};
    return ClassifyEvent(vb::textOf(*r));
}

std::string MacroCallCode(WriterContext& ctx, const std::string& macroName) {
    const auto& convert = ctx.env.services.ConvertMacroCalls;
    MacroCall c = convert ? convert(macroName) : StandInMacroCall(macroName);
    if (c.UsesCodeContext)
        return "Set CodeContextObject = Me\r\nCall " + c.ProcName + "\r\nSet CodeContextObject = Nothing";
    return "Call " + c.ProcName;
}

std::string CallLine(WriterContext& ctx, const EventValue& value) {
    if (value.kind == ValueKind::Expression) return "Call " + value.text.substr(1);
    if (value.kind == ValueKind::Macro) return MacroCallCode(ctx, value.text);
    return {};
}

void LogDuplicateHeader(WriterContext& ctx, const std::string& formName, const std::string& header,
                        int lineNumber) {
    if (!ctx.env.services.AddReportOutput) return;
    ctx.env.services.AddReportOutput({formName, kReasonDuplicateHeader, header, lineNumber, header, header});
}

std::string HeaderProcName(std::string_view header) {
    return CodeFile::procedureName(header);
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    return text;
}

ControlEventWriter::ControlEventWriter(WriterContext& ctx, std::string formName,
                                       const platform::access::Control& control, std::string vbName,
                                       std::string blockForm)
    : ctx_(ctx),
      form_(std::move(formName)),
      control_(control),
      vb_(std::move(vbName)),
      access_(engine::MakeIdentifier(control.name())),
      block_(std::move(blockForm)) {}

EventValue ControlEventWriter::read(std::string_view property) const {
    return ReadEvent(control_, property);
}

void ControlEventWriter::adoptVbNames(
    const std::vector<std::pair<std::string_view, std::string_view>>& events) {
    if (access_ == vb_) return;
    for (const auto& [property, event] : events) {
        if (!read(property).isProcedure()) continue;
        const std::string suffix = "_" + std::string(event);
        ctx_.file.renameInBlock(block_, access_ + suffix, vb_ + suffix);
    }
}

void ControlEventWriter::newHandler(const std::string& h, const std::vector<std::string>& body,
                                    bool duplicateTest) {
    if (auto existing = ctx_.file.findProcedure(HeaderProcName(h))) {
        if (duplicateTest) LogDuplicateHeader(ctx_, form_, h, ctx_.file.lineNumber(*existing));
        if (!body.empty()) ctx_.file.insertIntoProcedure(*existing, joinLines(body), false);
        return;
    }
    std::vector<std::string> lines{"", h};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.emplace_back("End Sub");
    ctx_.file.append(lines);
}

bool ControlEventWriter::insertInto(const std::string& h, const std::string& text, bool atTop) {
    auto at = ctx_.file.findProcedure(HeaderProcName(h));
    if (!at) return false;
    ctx_.file.insertIntoProcedure(*at, text, atTop);
    return true;
}

void ControlEventWriter::plain(std::string_view property, std::string_view suffix) {
    EventValue v = read(property);
    if (!v.isCall()) return;
    newHandler(header(suffix), {CallLine(ctx_, v)}, true);
}

void ControlEventWriter::dblClickIntoClick() {
    EventValue d = read("OnDblClick");
    if (!d.set()) return;
    if (d.isProcedure() && !ownProcedure("_DblClick")) return;
    const std::string line = d.isProcedure() ? "Call " + vb_ + "_DblClick" : CallLine(ctx_, d);
    const std::string click = header("_Click()");
    if (read("OnClick").set() && insertInto(click, line, false)) return;
    newHandler(click, {line}, true);
}

void ControlEventWriter::gotFocusWithEnter() {
    EventValue g = read("OnGotFocus");
    EventValue e = read("OnEnter");
    if (e.isProcedure() && !ownProcedure("_Enter")) e = {};
    const std::string h = header("_GotFocus()");
    const std::string enter = e.isProcedure() ? "Call " + vb_ + "_Enter" : CallLine(ctx_, e);
    if (g.isProcedure() && (!e.set() || insertInto(h, enter, true))) return;
    if (!g.set() && !e.set()) return;
    std::vector<std::string> body{e.set() ? enter : std::string()};
    if (g.isCall()) body.push_back(CallLine(ctx_, g));
    newHandler(h, body, true);
}

void ControlEventWriter::lostFocusWithExit(const std::vector<LostFocusFold>& folds, bool placeholders,
                                           bool emptyLineBeforeLostFocus) {
    EventValue l = read("OnLostFocus");
    EventValue x = read("OnExit");
    const std::string h = header("_LostFocus()");
    std::vector<std::string> exitPart;
    if (x.isCall())
        exitPart.push_back(CallLine(ctx_, x));
    else if (x.isProcedure() && ownProcedure("_Exit"))
        exitPart = {"If " + vb_ + "_Exit() Then", vb_ + ".SetFocus", "Exit Sub", "End If"};
    // The folded events' call lines, in the order they stand in the handler.
    std::vector<std::string> foldLines;
    bool anyFold = false;
    for (const auto& f : folds) {
        EventValue v = read(f.property);
        std::string line;
        if (v.isCall())
            line = CallLine(ctx_, v);
        else if (v.isProcedure() && ownProcedure(f.event))
            line = "Call " + vb_ + std::string(f.call);
        anyFold = anyFold || v.set();
        foldLines.push_back(line);
    }

    // The update events' calls, in one block that runs only when the value changed.
    std::vector<std::string> guarded;
    for (const auto& line : foldLines)
        if (!line.empty()) guarded.push_back(line);
    if (!guarded.empty()) {
        if (const std::string test = changeTest(); !test.empty()) {
            guarded.insert(guarded.begin(), "If " + test + " Then");
            guarded.emplace_back("End If");
            foldLines = {joinLines(guarded)};
        }
    }

    if (l.isProcedure() && ctx_.file.findProcedure(HeaderProcName(h))) {
        if (!exitPart.empty()) insertInto(h, joinLines(exitPart), true);
        for (auto it = foldLines.rbegin(); it != foldLines.rend(); ++it)
            if (!it->empty()) insertInto(h, *it, true);
        return;
    }
    if (!l.set() && !x.set() && !anyFold) return;
    std::vector<std::string> body;
    for (const auto& line : foldLines)
        if (!line.empty() || placeholders) body.push_back(line);
    body.insert(body.end(), exitPart.begin(), exitPart.end());
    if (emptyLineBeforeLostFocus) body.emplace_back();
    if (l.isCall()) body.push_back(CallLine(ctx_, l));
    newHandler(h, body, true);
}

std::string ControlEventWriter::callOf(const EventValue& v, std::string_view event, std::string_view call) {
    if (v.isCall()) return CallLine(ctx_, v);
    if (v.isProcedure() && ownProcedure(event)) return "Call " + vb_ + std::string(call);
    return {};
}

void ControlEventWriter::setParams(std::string_view event, std::string_view params) {
    const std::string name = vb_ + std::string(event);
    ctx_.file.renameInBlock(block_, name, name, params);
    ctx_.file.renameInBlock("", name, name, params);
}

bool ControlEventWriter::ownProcedure(std::string_view event) {
    if (ctx_.file.findProcedure(vb_ + std::string(event))) return true;
    ctx_.env.sink.warning(form_, 0,
                          "event property \"[Event Procedure]\" of " + vb_ + " without a procedure " + vb_ +
                              std::string(event) + " in the form's code: the event is not called");
    return false;
}

void ControlEventWriter::beforeUpdateToValidate(std::string_view params) {
    EventValue b = read("BeforeUpdate");
    if (!b.set()) return;
    const std::string validate = vb_ + "_Validate";
    const std::string h = "Private Sub " + validate + std::string(params);
    const std::string test = changeTest();
    const std::string unchanged = test.empty() ? std::string() : "If Not (" + test + ") Then Exit Sub";
    if (b.isProcedure()) {
        // The form's own BeforeUpdate procedure becomes the Validate handler.
        const bool renamed = ctx_.file.renameInBlock(block_, vb_ + "_BeforeUpdate", validate, params) ||
                             ctx_.file.renameInBlock(block_, access_ + "_BeforeUpdate", validate, params);
        if (renamed && !unchanged.empty()) insertInto(h, unchanged, true);
        return;
    }
    std::vector<std::string> body{CallLine(ctx_, b)};
    if (!unchanged.empty()) body.insert(body.begin(), unchanged);
    newHandler(h, body, false);
}

std::string ControlEventWriter::changeTest() {
    const auto written = ctx_.file.designerControl(vb_);
    if (!written || ctx_.file.designerArray(vb_).value_or(false)) return {};
    std::string test = engine::FocusValueChanged(vb_, written->vbClass);
    if (!test.empty()) {
        auto& stores = ctx_.state.FocusValueStores;
        bool asked = false;
        for (const auto& s : stores) asked = asked || vb::equalsNoCase(s.first, vb_);
        if (!asked) stores.emplace_back(vb_, vb_ + "." + engine::FocusValueMember(written->vbClass));
    }
    if (written->bound) test = vb_ + ".DataChanged" + (test.empty() ? "" : " And (" + test + ")");
    return test;
}

}  // namespace formcode
