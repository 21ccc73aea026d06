#include "translate/ClosingAdditions.h"

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "translate/LineText.h"
#include "translate/ReportAndSubstitutionRules.h"

namespace translate {

using namespace text;

namespace {

// The name of the Sub a header line declares, or empty when the line is no Sub header.
std::string SubName(std::string_view line) {
    if (!IsProcedureHeader(line)) return {};
    const std::size_t sub = FindNoCase(line, "Sub ");
    if (sub == npos) return {};
    return engine::LeadingIdentifier(TrimBlanks(line.substr(sub + 4))).value_or("");
}

void PictureBlock(LineStep& step) {
    const engine::FormCodeState& f = *step.context().form;
    if (f.FormPictureStretch) {
        step.writeBefore("Me.PaintPicture Me.Picture, 0, 0, Me.Width, Me.Height");
    } else if (f.FormPictureTile) {
        for (const char* l :
             {"Dim dblX As Double", "Dim dblY As Double", "Dim dblWidth As Double", "Dim dblHeight As Double",
              "", "dblWidth = Me.ScaleX(Me.Picture.Width)", "dblHeight = Me.ScaleY(Me.Picture.Height)",
              "For dblX = 0 To Me.Width step dblWidth", "For dblY = 0 To Me.Height step dblHeight",
              "PaintPicture Me.Picture, dblX, dblY ", "Next", "Next"})
            step.writeBefore(l);
    }
}

// What Form_Load does first with what the opening code handed over (OpenHandOver): the filter,
// then a new record when the form opens for adding (acFormAdd, or DataEntry unless opened
// for editing), before the form's own load code runs.
std::vector<std::string> OpenHandOverLines(const engine::FormCodeState& f, std::string_view formVbName) {
    std::vector<std::string> lines;
    if (f.OpenHandOver && f.OpenHandOverFilter)
        lines.push_back("If Len(msOpenFilter) > 0 Then Me.Filter = msOpenFilter: Me.FilterOn = True");
    if (!f.OpenHandOver && !f.DataEntry) return lines;
    const std::string data = engine::DataControlNameOf(formVbName);
    const bool condition = f.OpenHandOver;
    if (condition)
        lines.push_back(f.DataEntry ? "If Not mbOpenHandedOver Or miOpenDataMode <= 0 Then"
                                    : "If mbOpenHandedOver And miOpenDataMode = 0 Then");
    lines.push_back(data + ".Recordset.AddNew");
    for (auto& l : LinesAfterAddNew(f, data)) lines.push_back(std::move(l));
    if (condition) lines.push_back("End If");
    return lines;
}

// The macro calls of a report event procedure the report's code has, after its header.
void reportEventCalls(LineStep& step, std::string_view written) {
    const std::string name = SubName(written);
    if (name.empty()) return;
    TranslationState& st = step.state();
    for (const auto& [header, calls] : step.context().form->ReportEventCalls) {
        if (!EqualsNoCase(SubName(header), name)) continue;
        st.ReportEventProceduresSeen.push_back(name);
        step.writeBefore(calls);
    }
}

class ClosingAdditionsStage : public RuleStage {
public:
    std::string_view name() const override { return "closing additions"; }

    void afterWrite(LineStep& step, std::string_view written) override {
        // Only a procedure header named exactly Form_Load or Form_Activate receives the calls.
        TranslationState& st = step.state();
        if (st.Kind == CodeKind::Report) {
            reportEventCalls(step, written);
            return;
        }
        if (st.Kind != CodeKind::Form) return;
        const std::string name = SubName(written);
        if (name.empty()) return;
        const engine::FormCodeState& f = *step.context().form;
        auto counted = [&](std::string text) {
            step.writeBefore(std::move(text));
            ++st.TotalLines;
            ++st.CodeLines;
        };
        if (EqualsNoCase(name, "Form_Load")) {
            st.FormLoadSeen = true;
            if (f.HelperWritten[1] || f.HelperWritten[2]) counted("Dim vReturnValue as variant");
            if (f.HelperWritten[1]) counted("vReturnValue=InitializeListBoxes()");
            if (f.HelperWritten[2]) counted("vReturnValue=InitializeComboBoxes()");
            PictureBlock(step);
            if (!f.FormLoadStatements.empty()) step.writeBefore(f.FormLoadStatements);
            if (!f.LabelCaptionCode.empty()) step.writeBefore(f.LabelCaptionCode);
            for (auto& l : OpenHandOverLines(f, st.CodeFormName)) counted(std::move(l));
        } else if (EqualsNoCase(name, "Form_Activate")) {
            st.FormActivateSeen = true;
            if (f.HelperWritten[4]) {
                counted("Dim vReturnValue as variant");
                counted("vReturnValue=InitialDataCtlCaptions()");
            }
        }
    }

    void atEnd(LineStep& step) override {
        TranslationState& st = step.state();
        const engine::FormCodeState& f = *step.context().form;
        auto counted = [&](std::string text, int n = 1) {
            step.writeBefore(std::move(text));
            st.TotalLines += n;
            st.CodeLines += n;
        };
        const bool loadWork = f.HelperWritten[1] || f.HelperWritten[2] || f.FormPictureStretch ||
                              f.FormPictureTile || !f.FormLoadStatements.empty() ||
                              !f.LabelCaptionCode.empty() || f.OpenHandOver || f.DataEntry;
        // The form state the run keeps belongs to the last form converted: a module or a report
        // gets none of it.
        const bool form = st.Kind == CodeKind::Form;
        if (form && !st.FormLoadSeen && loadWork) {
            counted("Private Sub Form_Load()", 2);
            if (f.HelperWritten[1]) counted("Call InitializeListBoxes()");
            if (f.HelperWritten[2]) counted("Call InitializeComboBoxes()");
            if (f.HelperWritten[4]) counted("Call InitialDataCtlCaptions()");
            PictureBlock(step);
            if (!f.FormLoadStatements.empty()) step.writeBefore(f.FormLoadStatements);
            if (!f.LabelCaptionCode.empty()) step.writeBefore(f.LabelCaptionCode);
            for (auto& l : OpenHandOverLines(f, st.CodeFormName)) counted(std::move(l));
            step.writeBefore("End Sub");
            ++st.SubCount;
        }
        if (form && !st.FormActivateSeen && f.HelperWritten[4]) {
            counted("Private Sub Form_Activate()", 3);
            step.writeBefore("Dim vReturnValue as variant");
            counted("vReturnValue=InitialDataCtlCaptions()");
            step.writeBefore("End Sub");
            ++st.SubCount;
        }
        if (st.Kind == CodeKind::Report)
            for (const auto& [header, calls] : f.ReportEventCalls) {
                bool seen = false;
                for (const auto& done : st.ReportEventProceduresSeen)
                    seen = seen || EqualsNoCase(done, SubName(header));
                if (seen) continue;
                counted(header, 3);
                step.writeBefore(calls);
                step.writeBefore("End Sub");
                ++st.SubCount;
            }
        if (st.Kind == CodeKind::Report && (!f.ReportInitCode.empty() || st.FormLoadSeen)) {
            counted("Private Sub DataReport_Initialize()", 3);
            step.writeBefore(f.ReportInitCode);
            if (st.FormLoadSeen) step.writeBefore("If DataReport_Open() Then Unload Me");
            step.writeBefore("End Sub");
            ++st.SubCount;
        }
    }
};

}  // namespace

std::vector<std::string> LinesAfterAddNew(const engine::FormCodeState& form, std::string_view dataControl) {
    std::vector<std::string> lines;
    for (const auto& [data, statement] : form.NewRecordDefaults)
        if (EqualsNoCase(data, dataControl)) lines.push_back(statement);
    return lines;
}

std::unique_ptr<RuleStage> MakeClosingAdditionsStage() {
    return std::make_unique<ClosingAdditionsStage>();
}

}  // namespace translate
