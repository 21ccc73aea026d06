// The hint-file replay: each record of a form's hint file handed to the writer that does its work.
#include <algorithm>

#include "engine/CFormNames.h"
#include "engine/FormNames.h"
#include "engine/HintFile.h"
#include "engine/TextHelpers.h"
#include "formcode/ControlExpressions.h"
#include "formcode/FormCode.h"
#include "formcode/FormCodeWriters.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/FileSystem.h"
#include "platform/lineedit/LineEdit.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace formcode {

namespace acc = platform::access;
using engine::HintKeyword;

namespace {

// Continuous subforms nest their replays; a chain deeper than this is a loop in the input.
constexpr std::size_t kMaxNesting = 16;

// Compares without regard to case. The length test must come first: for an ending longer than s
// the unsigned subtraction would wrap and substr would throw.
bool EndsWithText(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && vb::equalsNoCase(s.substr(s.size() - end.size()), end);
}

// Whether an Access expression reads a form through the Forms collection (Forms!f!x, [Forms]![f]).
bool ReadsAnotherForm(std::string_view expression) {
    // vb::InStr gives a 1-based position and 0 for no match, so the comparison is with 0. The test
    // is on plain text, so "Forms!" inside a string literal counts as well; in calculatedValue a
    // hit adds an empty string to the statement.
    for (std::string_view f : {"Forms!", "Forms(", "Forms.", "[Forms]"})
        if (vb::InStr(expression, f, vb::Compare::Text) != 0) return true;
    return false;
}

// Depth-first search for the form shown by the subform control of the given name. A control
// directly on this form wins over one further down. seen collects the forms visited in the whole
// search, not just on the current path, so forms that show each other end the recursion instead of
// repeating it. The result is nullptr when nothing matches.
acc::Form* findSubform(acc::Form& form, const std::string& name, std::vector<const acc::Form*>& seen) {
    if (std::find(seen.begin(), seen.end(), &form) != seen.end()) return nullptr;
    seen.push_back(&form);
    // A control of the right name that is not a subform, or whose form cannot be read, does not
    // end the search; the loop below still looks inside the other subforms.
    if (auto c = form.control(name); c && (*c)->controlType() == acc::ctl::Subform) {
        if (auto f = (*c)->form()) return *f;
    }
    // A subform control of a subform, at any depth.
    for (int i = 0;; ++i) {
        // No count is asked for: the first index without a control ends the loop.
        auto c = form.control(i);
        if (!c) break;
        // Only subform controls are entered, and one whose form cannot be read is passed over so
        // that the remaining ones are still searched.
        if ((*c)->controlType() != acc::ctl::Subform) continue;
        auto inner = (*c)->form();
        if (!inner) continue;
        if (acc::Form* f = findSubform(**inner, name, seen)) return f;
    }
    return nullptr;
}

// The control kind each control record's writer takes (0: any kind).
struct ControlWriter {
    // controlRecord looks a record's keyword up here and refuses the control when its type differs
    // from controlType. The combo box row has no write function because its writer takes one more
    // argument; controlRecord calls that one itself and must test for the keyword before using the
    // pointer.
    HintKeyword keyword;
    int controlType;
    void (*write)(WriterContext&, const ControlRecord&);
};
constexpr ControlWriter kControlWriters[] = {
    {HintKeyword::ButtonCode, acc::ctl::CommandButton, WriteButtonEvents},
    {HintKeyword::TextBoxCode, acc::ctl::TextBox, WriteTextBoxEvents},
    {HintKeyword::ImageCode, 0, WriteImageEvents},
    {HintKeyword::CheckBoxCode, acc::ctl::CheckBox, WriteCheckBoxEvents},
    {HintKeyword::BoundObjectFrameCode, acc::ctl::BoundObjectFrame, WriteObjectFrameEvents},
    {HintKeyword::OptionGroupCode, 0, WriteOptionGroupEvents},
    {HintKeyword::ListBoxCode, acc::ctl::ListBox, WriteListBoxEvents},
    {HintKeyword::ComboBoxCode, acc::ctl::ComboBox, nullptr},  // takes the combo kind as well
};

// Replays the hint file of one form. run reads the records and perform sends each to its writer;
// the results go into the held lines of the file, into the shared state or into the support flags.
// A nested replay for a continuous subform is a second object on the same file, state, flags and
// chain, but with its own form name, writer context and list of opened forms.
class Replay {
public:
    // file: the lines of the form's text, which a nested replay edits too.
    Replay(FormCodeEnv& env, CodeFile& file, engine::FormCodeState& state, engine::SupportCodeFlags& flags,
           std::string formName, std::vector<std::string>& chain)
        : env_(env),
          state_(state),
          flags_(flags),
          formName_(std::move(formName)),
          chain_(chain),
          file_(file),
          ctx_{env, state, flags, file_, formName_} {}

    // False when the form has no hint file (the form is left untouched).
    bool run() {
        // The file name is built from the form's VB name, while the records and the Access lookups
        // use formName_ as it stands.
        const std::string hintPath = env_.options.OutputFolder + env_.formVbName(formName_) + ".hnt";
        auto text = env_.files.readAll(hintPath);
        if (!text) return false;
        // All records are parsed before the first is performed, and they then run in file order.
        // That order shows in the output, since handler statements and state entries are added as
        // the records come.
        const auto records = engine::ReadHintFile(*text, &env_.sink, hintPath);
        for (const auto& r : records) perform(r);
        // What an inlined subform's code still holds under a name of the host's is renamed, so
        // no name stands twice in the form.
        for (const auto& c :
             file_.renameClashes(formName_, [&](const std::string& f) { return env_.formVbName(f); }))
            env_.sink.warning(c.form, 0,
                              "procedure " + c.oldName + " of the inlined form's code renamed to " +
                                  c.newName + ": the form " + formName_ + " has a procedure of that name");
        // The code translator follows the renames in the calls of the renamed procedures.
        for (const auto& r : file_.renamedProcedures())
            for (auto& f : state_.LaidOutForms)
                if (vb::equalsNoCase(f.Form, r.form)) f.ProcedureRenames.emplace_back(r.oldName, r.newName);
        // Whatever the records did, the record handlers are complete, the hint file goes and the
        // forms opened for the records are closed. Every "ADODB.Recordset20" becomes
        // "ADODB.Recordset".
        file_.guardRecordHandlers(env_.options.UseADO);
        file_.replaceAll("ADODB.Recordset20", "ADODB.Recordset");
        // A file that stays on disk costs only a warning, and the replay still counts as done.
        // Once deleted, another run for the same form finds nothing to read and returns false.
        if (auto st = env_.files.kill(hintPath); !st)
            env_.sink.warning(hintPath, 0, "the hint file could not be deleted: " + st.error().description);
        // Has to follow the records, as the writers read controls from these forms while they
        // work.
        closeDesignForms();
        return true;
    }

private:
    // Records with simple effects are handled in the switch; the control event records have no
    // case of their own and reach controlRecord through the default.
    void perform(const engine::HintRecord& r) {
        switch (r.keyword) {
            case HintKeyword::AddDataCtlEntry: {
                // Into the data control's record-changed handler (see platform/lineedit's
                // AddDataCtlEntry), through the lines held here: a form with many bound controls
                // does not read its file again for each.
                const auto e = engine::hintFields<engine::hint::AddDataCtlEntry>(r);
                const std::string_view control = vb::TrimSpace(e.dataControl);
                // Without a data control there is no name to build the handler from, so the record
                // is dropped.
                if (control.empty()) break;
                const auto h = platform::lineedit::DataCtlEntryHandler(env_.options.UseADO);
                // The handler name joins control and event: for a control Data1 and an event named
                // Moved it would be Data1_Moved. Event, parameters and error line all come from h,
                // which depends on UseADO, so the three always belong to the same kind of data
                // control.
                const std::string name = std::string(control) + "_" + std::string(h.event);
                file_.addHandlerStatement(name, "Private Sub " + name + "(" + std::string(h.params) + ")",
                                          h.onErrorLine, e.statement);
                // The flag tells whether the record brought a real statement; a blank one is noted
                // as false.
                file_.noteRecordHandler(control, !vb::TrimSpace(e.statement).empty());
                break;
            }
            case HintKeyword::NoRecordEntry: {
                const auto e = engine::hintFields<engine::hint::NoRecordEntry>(r);
                file_.addNoRecordStatement(e.dataControl, e.statement);
                break;
            }
            case HintKeyword::NewRecordDefault: {
                const auto d = engine::hintFields<engine::hint::NewRecordDefault>(r);
                // Kept in the state rather than written to the file here. calculatedValue adds the
                // translated new-record expressions to the same list, so the entries stay in
                // record order.
                state_.NewRecordDefaults.emplace_back(d.dataControl, d.statement);
                break;
            }
            case HintKeyword::OptionGroupBinding: {
                const auto b = engine::hintFields<engine::hint::OptionGroupBinding>(r);
                optionGroupBinding(b.group, b.dataControl, b.field, b.buttons);
                break;
            }
            case HintKeyword::CalcExpr:
            case HintKeyword::NewRecordExpr:
                calculatedValue(r);
                break;
            case HintKeyword::AddListboxEntry: {
                const auto e = engine::hintFields<engine::hint::ListEntry>(r);
                // Set from every list record, before the writer is called: the state is shared,
                // and a value left from the previous list would otherwise apply to this one.
                state_.CurrentListKeyed = e.keyed;
                // A keyed list is always the standard VB list box, and always has this record.
                if (state_.CurrentListKeyed)
                    ctx_.standardLists.insert(vb::LCase(std::string(vb::TrimSpace(e.vbName))));
                WriteInitializeListBoxes(ctx_, e.rowSource, e.vbName, e.valueList);
                break;
            }
            case HintKeyword::AddComboboxEntry: {
                const auto e = engine::hintFields<engine::hint::ListEntry>(r);
                // The same shared flag as for list boxes, so it is set again here before the
                // writer runs.
                state_.CurrentListKeyed = e.keyed;
                WriteInitializeComboBoxes(ctx_, e.rowSource, e.vbName, e.valueList);
                break;
            }
            case HintKeyword::OutputCode: {
                const auto o = engine::hintFields<engine::hint::OutputCode>(r);
                // The form is opened before its module is asked for. For the form being converted
                // this does nothing, as it is open already.
                openFormInDesign(o.formName);
                // The service is optional, and it may also return no module; in both cases nothing
                // is appended.
                if (env_.services.WriteClassModule)
                    if (auto module = env_.services.WriteClassModule(
                            o.formName, o.formModule ? engine::CodeKind::Form : engine::CodeKind::Module))
                        file_.appendCode(module->text, module->dropOptionExplicit);
                break;
            }
            case HintKeyword::AddToReport:
                if (env_.services.AddReportOutput) {
                    const auto o = engine::hintFields<engine::hint::AddToReport>(r);
                    env_.services.AddReportOutput(
                        {o.moduleName, o.reasonId, o.codeLine, o.lineNumber, o.translatedLine, o.routine});
                }
                break;
            case HintKeyword::FormCode: {
                const auto f = engine::hintFields<engine::hint::FormCode>(r);
                WriteFormEvents(ctx_, f.formName, formName_, f.subformCtl);
                break;
            }
            case HintKeyword::AddDataMove:
                WriteInitialDataCtlCaptions(ctx_,
                                            engine::hintFields<engine::hint::AddDataMove>(r).dataControl);
                break;
            case HintKeyword::CForm: {
                const auto c = engine::hintFields<engine::hint::CForm>(r);
                continuousSubform(c.holderForm, c.subformCtl, r.line);
                break;
            }
            case HintKeyword::DBGrid: {
                const auto g = engine::hintFields<engine::hint::DBGrid>(r);
                // The first element is a slot that may be present but empty, and it is filled
                // before the list grows. From an empty list, records for SubA and SubB give first
                // {""}, then {"SubA"}, then {"SubA", "SubB"}. DBGridPlaces has no such slot and
                // gets one entry per record.
                if (state_.DBGridList.empty()) state_.DBGridList.emplace_back();
                if (state_.DBGridList[0].empty())
                    state_.DBGridList[0] = g.subformCtl;
                else
                    state_.DBGridList.push_back(g.subformCtl);
                state_.DBGridPlaces.push_back({g.subformCtl, g.gridName, g.left, g.top, g.dataControl});
                break;
            }
            case HintKeyword::FLS: {
                const std::string statement = engine::hintFields<engine::hint::FLS>(r).statement;
                // A record source that reads another form's option group asks for its value.
                if (statement.find("OptionGroupValue(") != std::string::npos)
                    ctx_.supportFlags[engine::kOptionGroupValue] = true;
                // Each statement brings its own line break in front, so the collected text starts
                // with one and statements can be added without checking whether it is empty.
                state_.FormLoadStatements += "\r\n" + statement;
                break;
            }
            case HintKeyword::CtlCounts: {
                const auto c = engine::hintFields<engine::hint::CtlCounts>(r);
                // Plain assignment: if several such records come, the last one decides.
                state_.FormCtlCount = c.controlNames;
                state_.FormCtlsPartial = c.partialControls;
                break;
            }
            case HintKeyword::TooManyControls:
                state_.FormRefused = MakeLabelControlArrays(ctx_, formName_) ? 1 : 0;
                break;
            case HintKeyword::FormImage: {
                const auto f = engine::hintFields<engine::hint::FormImage>(r);
                // Both picture flags are only ever switched on here. A later record with other
                // values does not clear them.
                if (f.pictureSizeMode == 1) state_.FormPictureStretch = true;
                if (f.pictureTiling) state_.FormPictureTile = true;
                break;
            }
            case HintKeyword::LabelCaptionFromCode: {
                const auto l = engine::hintFields<engine::hint::LabelCaptionFromCode>(r);
                // captionCode is put between the quotes unchanged, so the record must already hold
                // it in a form that fits inside a VB string literal.
                state_.LabelCaptionCode += "\r\nMe." + l.label + ".Caption = \"" + l.captionCode + "\"";
                break;
            }
            case HintKeyword::RenameCFormProgID: {
                const auto n = engine::hintFields<engine::hint::RenameCFormProgID>(r);
                const std::string p = engine::CFormProjectName(env_.DbBaseName) + ".";
                // The search text includes the project prefix and both quotes, so only the full
                // name matches: with prefix P., old name A and new name B, Name = "P.A" becomes
                // Name = "P.B", and a name such as P.AB is left alone.
                file_.changeLine("Name = \"" + p + n.oldName + "\"", "Name = \"" + p + n.newName + "\"");
                break;
            }
            // Recognised, but nothing is generated for it.
            case HintKeyword::AddImageEntry:
                break;
            case HintKeyword::SubformButton: {
                const auto b = engine::hintFields<engine::hint::SubformButton>(r);
                const std::string handler = b.button + "_Click";
                if (takesParentHandOver(b.formVbName))
                    file_.addHandlerStatement(handler, "Private Sub " + handler + "()", "",
                                              parentHandOver(b.formVbName, hostDataControl()));
                file_.addHandlerStatement(handler, "Private Sub " + handler + "()", "",
                                          b.formVbName + ".Show");
                break;
            }
            case HintKeyword::SubformButtonLink: {
                // The fields are passed on in the order of followingButton's parameters; nearly
                // all are strings, so the compiler would not notice two of them swapped.
                const auto b = engine::hintFields<engine::hint::SubformButtonLink>(r);
                followingButton(b.button, b.formVbName, b.formDataControl, b.hostDataControl, b.requery,
                                b.childFields, b.masterFields);
                break;
            }
            default:
                controlRecord(r);
                break;
        }
    }

    // Tells whether the form is listed as having a ParentHandOver procedure, ignoring case. The
    // callers write the hand-over call only then, since VB could not resolve it on another form.
    bool takesParentHandOver(const std::string& formVb) const {
        for (const auto& f : env_.ParentHandOverForms)
            if (vb::equalsNoCase(f, formVb)) return true;
        return false;
    }
    // This form's data control, "" when its file holds none.
    std::string hostDataControl() {
        // dataControlName gives a name whether or not the control was written, so the file's
        // designer part is asked too. The empty result makes parentHandOver pass Nothing.
        const std::string data = env_.dataControlName(formName_);
        return file_.designerArray(data).has_value() ? data : std::string();
    }
    // The statement that hands a form shown by buttons of several forms this form and its data
    // control, as its Parent.
    static std::string parentHandOver(const std::string& formVb, const std::string& data) {
        // The argument is always written. For a form F this gives "F.ParentHandOver Me, Data1", or
        // "F.ParentHandOver Me, Nothing" without a data control.
        return formVb + ".ParentHandOver Me, " + (data.empty() ? std::string("Nothing") : data);
    }

    // The button that shows a subform converted as a form of its own, on the host's current
    // record: Follow_<form> opens the form on the rows the inlined subform's re-query selects,
    // and re-queries it on each move of the host while it is open; with ADO the rows it adds get
    // the host's link values, through the events of its recordset.
    void followingButton(const std::string& button, const std::string& form, const std::string& formData,
                         const std::string& hostData, const std::string& sql, const std::string& child,
                         const std::string& master) {
        const bool ado = env_.options.UseADO;
        const std::string follow = "Follow_" + form;
        const std::string rows = "rows" + form;
        const std::string host = hostData + ".Recordset";
        const std::string click = button + "_Click";
        // The generated procedure has two callers: the button passes True and may open the form,
        // the host's move handler passes False and only refreshes a form that is already open.
        file_.addHandlerStatement(click, "Private Sub " + click + "()", "", "Call " + follow + "(True)");
        const auto h = platform::lineedit::DataCtlEntryHandler(ado);
        const std::string moved = hostData + "_" + std::string(h.event);
        file_.addHandlerStatement(moved, "Private Sub " + moved + "(" + std::string(h.params) + ")",
                                  h.onErrorLine, "Call " + follow + "(False)");
        // A second button showing the same form uses the first one's procedures.
        if (file_.findProcedure(follow)) return;
        // The generated code finds an open form by comparing names in VB.Forms. Naming the form
        // directly would load its default instance, so each move of the host would bring it into
        // being.
        std::vector<std::string> lines = {
            "",
            "Private Sub " + follow + "(ByVal Opening As Boolean)",
            "    Dim f As Object",
            "    Dim isOpen As Boolean",
            "    For Each f In VB.Forms",
            "        If f.Name = \"" + form + "\" Then isOpen = True",
            "    Next",
            "    If Not (Opening Or isOpen) Then Exit Sub",
        };
        if (takesParentHandOver(form))
            lines.push_back("    If Opening Then " + parentHandOver(form, hostData));
        // The query text can read the host's current record, so the procedure leaves before
        // building it when the host stands at BOF or EOF.
        lines.push_back("    If " + host + ".BOF Or " + host + ".EOF Then Exit Sub");
        // Set ahead of RecordSource, because the source is an SQL statement and the ADO data
        // control has to treat it as text.
        if (ado) lines.push_back("    " + form + "." + formData + ".CommandType = adCmdText");
        // The quote opened here is not closed by this code: sql must carry the rest of the VB
        // expression, including the closing quote and any host values joined to it.
        lines.push_back("    " + form + "." + formData + ".RecordSource = \"" + sql);
        lines.push_back("    " + form + "." + formData + ".Refresh");
        // Taken after the Refresh, so that the variable whose events are handled refers to the
        // recordset the new query opened.
        if (ado) lines.push_back("    Set " + rows + " = " + form + "." + formData + ".Recordset");
        lines.push_back("    If Opening Then " + form + ".Show");
        lines.push_back("End Sub");
        // The event procedure is tied to its recordset by name: the prefix before
        // _RecordChangeComplete must equal the WithEvents variable declared below and set in the
        // follow procedure.
        if (ado) {
            lines.push_back("");
            lines.push_back(
                "Private Sub " + rows +
                "_RecordChangeComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal cRecords As "
                "Long, ByVal pError As ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal "
                "pRecordset As ADODB.Recordset)");
            // The event is raised for other changes too. Only a successfully added row gets the
            // link values, so edits and deletions pass through untouched.
            lines.push_back("    If adReason <> adRsnAddNew Or adStatus <> adStatusOK Then Exit Sub");
            lines.push_back("    If " + host + ".BOF Or " + host + ".EOF Then Exit Sub");
            // Splits a semicolon list and trims each piece: "OrderID; Line" gives OrderID and
            // Line. Empty pieces are kept, so the later names do not shift against those of the
            // other list.
            auto fields = [](const std::string& list) {
                std::vector<std::string> out;
                for (std::size_t start = 0;;) {
                    const std::size_t semi = list.find(';', start);
                    out.emplace_back(vb::TrimSpace(std::string_view(list).substr(
                        start, semi == std::string::npos ? std::string::npos : semi - start)));
                    if (semi == std::string::npos) return out;
                    start = semi + 1;
                }
            };
            const auto childFields = fields(child);
            const auto masterFields = fields(master);
            // Child and master fields are paired by position, up to the end of the shorter list; a
            // name without a partner produces no line.
            for (std::size_t k = 0; k < childFields.size() && k < masterFields.size(); ++k)
                lines.push_back("    pRecordset.Fields(\"" + childFields[k] + "\").Value = " + host +
                                ".Fields(\"" + masterFields[k] + "\").Value");
            lines.push_back("End Sub");
            // VB allows WithEvents only at module level, so the declaration goes to the state's
            // module declarations and not into the lines appended here.
            state_.ModuleDeclarations.push_back("Private WithEvents " + rows + " As ADODB.Recordset");
        } else {
            env_.sink.note(formName_ + ".hnt", 0,
                           "rows added on " + form + " do not get the link values of " + hostData +
                               ": a DAO data control's recordset raises no events");
        }
        // Both procedures are appended together, after every line is built. The earlier look for
        // the follow procedure is what keeps a second button from appending them again.
        file_.append(lines);
    }

    // The form that holds a record's control: the open form, or the form its subform control
    // shows; nullptr when neither can be read.
    acc::Form* holderForm(const std::string& formName, const std::string& subformCtl) {
        auto form = env_.access.forms(formName);
        if (!form) return nullptr;
        // An empty subformCtl means that the control sits on the named form itself.
        if (subformCtl.empty()) return *form;
        acc::Form* holder = SubformForm(**form, subformCtl);
        // A record that names the subform's own form is resolved through the host's control.
        if (!holder && formName != formName_)
            if (auto host = env_.access.forms(formName_)) holder = SubformForm(**host, subformCtl);
        return holder;
    }

    void controlRecord(const engine::HintRecord& r) {
        const ControlWriter* writer = nullptr;
        for (const auto& w : kControlWriters)
            if (w.keyword == r.keyword) writer = &w;
        // Also reached by keywords that are in neither the switch nor the table; such records
        // leave no trace in the file.
        if (!writer) return;  // a kind whose events are not generated yet
        engine::hint::ControlCode code;
        int comboKind = 0;
        // A combo box record has an extra field, so its common fields are copied into a
        // ControlCode and the code below can treat all kinds alike.
        if (r.keyword == HintKeyword::ComboBoxCode) {
            const auto c = engine::hintFields<engine::hint::ComboBoxCode>(r);
            code = {r.keyword, c.formName, c.accessName, c.vbName, c.subformCtl};
            comboKind = c.comboKind;
        } else {
            code = engine::hintFields<engine::hint::ControlCode>(r);
        }
        const std::string& formName = code.formName;
        const std::string& accessName = code.accessName;
        const std::string& vbName = code.vbName;
        const std::string& subformCtl = code.subformCtl;
        const std::string where = engine::hintKeywordInfo(r.keyword).text.data();
        // Logs the reason and lets the caller return in one statement. Only this record is lost;
        // the replay goes on with the next.
        auto skip = [&](const std::string& why) {
            env_.sink.warning(formName_ + ".hnt", r.line,
                              std::string(where) + " record of " + vbName + " skipped: " + why);
        };
        // openFormInDesign does not report failure, which is why the form is looked up again on
        // the following line.
        if (formName != formName_) openFormInDesign(formName);
        if (!env_.access.forms(formName)) return skip("the form " + formName + " is not open");
        acc::Form* holder = holderForm(formName, subformCtl);
        if (!holder) return skip("no subform control " + subformCtl + " on " + formName);
        auto ctl = holder->control(accessName);
        if (!ctl) return skip("no control " + accessName + " on " + holder->name());
        // Names alone are not enough to trust a match: a TextBoxCode record whose name finds a
        // label is skipped instead of being given text box events. Rows with type 0 accept
        // whatever control is found.
        if (writer->controlType != 0 && (*ctl)->controlType() != writer->controlType)
            return skip("the control " + accessName + " is of another kind");
        // The third field names the form that really holds the control, which can differ from the
        // record's form only when a subform control is given.
        ControlRecord rec{formName, vbName, subformCtl.empty() ? formName : holder->name(), **ctl};
        if (r.keyword == HintKeyword::ComboBoxCode)
            WriteComboBoxEvents(ctx_, rec, comboKind);
        else
            writer->write(ctx_, rec);
    }

    // A control's value from an Access expression: on every record in the data control's
    // record-changed handler, or once in Form_Load; what has no translation is left there as a
    // 'PORTA line and logged.
    void calculatedValue(const engine::HintRecord& r) {
        const bool newRecord = r.keyword == HintKeyword::NewRecordExpr;
        engine::hint::CalcExpr calc;
        // The new-record kind is unpacked into a CalcExpr so that both kinds share the code below.
        // The tie relies on fields() giving the five values in exactly this order.
        if (newRecord)
            std::tie(calc.formName, calc.subformCtl, calc.dataControl, calc.target, calc.expression) =
                engine::hintFields<engine::hint::NewRecordExpr>(r).fields();
        else
            calc = engine::hintFields<engine::hint::CalcExpr>(r);
        const std::string& formName = calc.formName;
        const std::string& subformCtl = calc.subformCtl;
        const std::string dataControl(vb::TrimSpace(calc.dataControl));
        const std::string& target = calc.target;
        const std::string& expression = calc.expression;
        if (formName != formName_) openFormInDesign(formName);
        // May be nullptr. The translation still runs then, with ControlName finding no control.
        acc::Form* holder = holderForm(formName, subformCtl);
        ExpressionNames names;
        names.DataControl = dataControl;
        names.Forms = env_.FormNames;
        // Turns an Access control name into the name used in the generated code. The name is read
        // back from the control, a recorded rename wins, and otherwise it is made into a VB
        // identifier. The lambda refers to local variables, so names must not be used after this
        // method ends.
        names.ControlName = [&](std::string_view accessName) -> std::optional<std::string> {
            if (!holder) return std::nullopt;
            auto c = holder->control(std::string(accessName));
            if (!c) return std::nullopt;
            const std::string name = (*c)->name();
            for (const auto& [from, to] : state_.ControlRenames)
                if (vb::equalsNoCase(from, name)) return to;
            return engine::MakeIdentifier(name);
        };
        // Gives the data control of the form that a subform control shows. Each failed step
        // returns no value, which leaves the decision to the translator.
        names.SubformData = [&](std::string_view form,
                                std::string_view control) -> std::optional<std::string> {
            const acc::Form* f = env_.access.findForm(form);
            if (!f) return std::nullopt;
            auto c = f->control(control);
            if (!c || (*c)->controlType() != acc::ctl::Subform) return std::nullopt;
            auto shown = (*c)->form();
            if (!shown) return std::nullopt;
            return env_.dataControlName((*shown)->name());
        };
        const TranslatedExpression t = TranslateControlExpression(expression, names);
        std::string statement;
        if (t.Translated) {
            statement = target + " = " + t.Code;
            // A text box's text cannot take Null, which another form's field may hold when
            // this form loads: the value is read as text.
            if (EndsWithText(target, ".Text") && ReadsAnotherForm(expression)) statement += " & \"\"";
            // Support flags are raised only for translated expressions, since the comment line
            // written otherwise calls nothing.
            if (t.UsesAggregate) flags_[engine::kPortaAggregate] = true;
            // A negative result means that the function has no support flag; it must not be used
            // as an index.
            for (const auto& f : t.DomainFunctions)
                if (const int flag = DomainFunctionFlag(f); flag >= 0) flags_[flag] = true;
        } else {
            // The leading apostrophe makes the line a VB comment, so it can take the same path as
            // a translated statement and stand where the value would have been set.
            const std::string access = target + " =" + expression;
            statement = "'PORTA " + access;
            env_.sink.warning(
                formName_ + ".hnt", r.line,
                "expression of " + target + " not translated (" + t.Reason + "): =" + expression);
            if (env_.services.AddReportOutput)
                env_.services.AddReportOutput({formName_, kReasonNotTranslated, access, 0, "", ""});
        }
        // Tested before the empty data control, so a new-record value never ends up in the
        // Form_Load statements.
        if (newRecord) {
            state_.NewRecordDefaults.emplace_back(dataControl, statement);
            return;
        }
        if (dataControl.empty()) {
            state_.FormLoadStatements += "\r\n" + statement;
            return;
        }
        const auto h = platform::lineedit::DataCtlEntryHandler(env_.options.UseADO);
        const std::string name = dataControl + "_" + std::string(h.event);
        file_.addHandlerStatement(name, "Private Sub " + name + "(" + std::string(h.params) + ")",
                                  h.onErrorLine, statement);
        file_.noteRecordHandler(dataControl, true);
    }

    // A bound option group shows the field's value on every move: every button cleared, then
    // the one whose option value the field holds selected (none for Null or a value without a
    // button); with no current record, every button cleared. Its Click (the group's event
    // writer) saves the choice.
    void optionGroupBinding(const std::string& vbName, const std::string& dataControl,
                            const std::string& field, const std::string& pairs) {
        engine::FormCodeState::OptionGroupBinding b{vbName, dataControl, field, {}};
        // The pairs have the form index=value, divided by semicolons. For "0=1;1=2", seven
        // characters long, start goes from 0 to 4 to 8 and the loop ends with buttons (0, 1) and
        // (1, 2). Setting start past the end is what stops it after the last piece.
        for (std::size_t start = 0; start <= pairs.size();) {
            std::size_t end = pairs.find(';', start);
            if (end == std::string::npos) end = pairs.size();
            const std::string pair = pairs.substr(start, end - start);
            start = end + 1;
            const std::size_t eq = pair.find('=');
            // Pieces without an equals sign, or with nothing on one side of it, are passed over.
            // Only the first equals sign divides, so a value may contain another.
            if (eq == std::string::npos || eq == 0 || eq + 1 == pair.size()) continue;
            b.buttons.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        }
        // With no usable button or no data control nothing is written, and the binding is not
        // recorded in the state either.
        if (b.buttons.empty() || vb::TrimSpace(dataControl).empty()) return;
        const auto h = platform::lineedit::DataCtlEntryHandler(env_.options.UseADO);
        const std::string name = dataControl + "_" + std::string(h.event);
        const std::string header = "Private Sub " + name + "(" + std::string(h.params) + ")";
        std::vector<std::string> lines;
        // The clearing lines must run before the selecting ones, or they would undo the selection.
        // For two buttons, lines holds clear 0, clear 1, test 0, test 1, and adding them from the
        // back leaves them in that order in the handler.
        for (const auto& [index, value] : b.buttons)
            lines.push_back(vbName + "(" + index + ").Value = False");
        // In VB a comparison with Null gives Null, which If takes as false, so a Null field
        // selects no button without a test of its own.
        for (const auto& [index, value] : b.buttons)
            lines.push_back("If " + dataControl + ".Recordset.Fields(\"" + field + "\") = " + value +
                            " Then " + vbName + "(" + index + ").Value = True");
        // Each statement goes to the top of the handler: the last given runs first.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            file_.addHandlerStatement(name, header, h.onErrorLine, *it);
        file_.noteRecordHandler(dataControl, true);
        // These go in separately because the field cannot be read when there is no current record;
        // only the clearing part applies there.
        for (const auto& [index, value] : b.buttons)
            file_.addNoRecordStatement(dataControl, vbName + "(" + index + ").Value = False");
        // b is moved away here, so this has to stay the last use of it.
        state_.OptionGroupBindings.push_back(std::move(b));
    }

    void continuousSubform(const std::string& formName, const std::string& subformCtl, int line) {
        if (!env_.services.ConvertContinuousSubform) {
            env_.sink.warning(formName_ + ".hnt", line,
                              "continuous subform " + subformCtl + " of " + formName + " not converted");
            return;
        }
        // The conversion runs before the subform is looked up and its hint file replayed.
        env_.services.ConvertContinuousSubform(formName, subformCtl);
        auto form = env_.access.forms(formName);
        // Here a form that cannot be read ends the step without a warning, and its hints are not
        // replayed.
        acc::Form* shown = form ? SubformForm(**form, subformCtl) : nullptr;
        if (!shown) return;
        const std::string inner = shown->name();
        // The chain starts with the host form, so with a limit of 16 at most 15 replays can nest
        // inside it. The name test catches a loop at its first repeat; both cases give the same
        // warning.
        if (chain_.size() >= kMaxNesting ||
            std::any_of(chain_.begin(), chain_.end(),
                        [&](const std::string& n) { return vb::equalsNoCase(n, inner); })) {
            env_.sink.warning(formName_ + ".hnt", line,
                              "continuous subform " + inner + " shows itself: not replayed again");
            return;
        }
        // Pushed before and popped after the nested run, so the chain holds just the current path.
        // The same subform may then appear again in another branch without being taken for a loop.
        chain_.push_back(inner);
        {
            // On the same lines, with the subform's own record handlers and renames.
            CodeFile::Scope scope(file_);
            // The result is not used: a subform without a hint file simply adds nothing. The scope
            // must last until run returns, as it keeps the subform's handlers and renames apart
            // from the host's.
            Replay(env_, file_, state_, flags_, inner, chain_).run();
        }
        chain_.pop_back();
    }

    void openFormInDesign(const std::string& name) {
        if (name == formName_) return;  // the form being converted is open already
        if (std::find(designForms_.begin(), designForms_.end(), name) != designForms_.end()) return;
        // Opened hidden in design view. After a failure the name is not remembered, so the next
        // record naming this form tries again and closeDesignForms does not try to close it.
        if (!env_.access.doCmd().openForm(name, acc::view::Design, "", "", -1, acc::window::Hidden)) return;
        designForms_.push_back(name);
    }

    // Closes only what this replay opened. The form being converted is never in the list, and a
    // nested replay has a list of its own.
    void closeDesignForms() {
        for (const auto& name : designForms_)
            (void)env_.access.doCmd().close(acc::obj::Form, name, acc::save::Prompt);
        designForms_.clear();
    }

    FormCodeEnv& env_;
    engine::FormCodeState& state_;
    engine::SupportCodeFlags& flags_;
    std::string formName_;
    // Shared with all nested replays; it belongs to ProcessFormHints.
    std::vector<std::string>& chain_;
    CodeFile& file_;
    // Members are initialised in the order of declaration, so this must stay below formName_ and
    // file_, from which it is built.
    WriterContext ctx_;
    std::vector<std::string> designForms_;
};

}  // namespace

// Every call starts with an empty list of visited forms, so earlier searches do not hide a form
// from this one.
acc::Form* SubformForm(acc::Form& form, const std::string& name) {
    std::vector<const acc::Form*> seen;
    return findSubform(form, name, seen);
}

FormCodeResult ProcessFormHints(FormCodeEnv& env, platform::fs::MemFile text, engine::FormCodeState code,
                                const engine::SupportCodeFlags& supportFlags, const std::string& FormName) {
    // The result is built first because the file and the replay work directly on its members.
    // Without a hint file, the given state and flags are returned as they came.
    FormCodeResult result{std::move(code), supportFlags, std::move(text)};
    // Seeding the chain with the form itself catches a subform that shows its own host.
    std::vector<std::string> chain{FormName};
    bool replayed = false;
    {
        // The lines are held for the whole replay, nested replays included, and handed back
        // once, at its end.
        CodeFile file(result.text, env.FormFile);
        replayed = Replay(env, file, result.code, result.supportFlags, FormName, chain).run();
    }
    // The text's last line ends in a line end.
    const std::string& bytes = result.text.bytes();
    // Tested after the block above, when the edited lines are back in the text. An empty text and
    // one that was not replayed are left as they are; a CR LF ending passes on its last byte.
    if (replayed && !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n')
        result.text.setEndsWithLineEnd(true);
    return result;
}

}  // namespace formcode
