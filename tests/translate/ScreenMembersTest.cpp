// Access's Screen members that VB's Screen lacks: the previous control kept by a form's own
// LostFocus handlers, and every other one commented out with its reason; and the values kept
// when a control gets the focus, which the form's generated handlers compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

struct Translated {
    std::vector<std::string> lines;
    RecordingTranslationLog log;
};

Translated Translate(const std::vector<std::string>& in, CodeKind kind,
                     const engine::FormCodeState& form = TranslationContext::NoFormCode()) {
    Translated r;
    TranslationContext ctx;
    ctx.log = &r.log;
    ctx.form = &form;
    std::string text;
    for (const auto& l : in) (text += l) += "\r\n";
    static const RulePipeline pipeline = MakeStandardPipeline();
    std::istringstream out(TranslateText(text, kind, "Orders", pipeline, ctx));
    for (std::string l; std::getline(out, l);) r.lines.push_back(l.substr(0, l.find('\r')));
    return r;
}

// The lines of the procedure that header opens, without its header and End Sub.
std::vector<std::string> Body(const std::vector<std::string>& lines, const std::string& header) {
    auto at = std::find(lines.begin(), lines.end(), header);
    if (at == lines.end()) return {"<no " + header + ">"};
    std::vector<std::string> body;
    for (++at; at != lines.end() && *at != "End Sub"; ++at) body.push_back(*at);
    return body;
}

const std::vector<std::string> kLayout = {
    "VERSION 5.00",
    "Begin VB.Form Orders",
    "   Begin VB.TextBox txtName",
    "   End",
    "   Begin VB.CommandButton cmdFindNext",
    "   End",
    "   Begin VB.Label lblName",
    "   End",
    "   Begin VB.Frame fraKind",
    "      Begin VB.OptionButton optKind",
    "         Index = 0",
    "      End",
    "      Begin VB.OptionButton optKind",
    "         Index = 1",
    "      End",
    "   End",
    "End",
};

std::vector<std::string> FormWith(const std::vector<std::string>& code) {
    std::vector<std::string> in = kLayout;
    in.insert(in.end(), code.begin(), code.end());
    return in;
}

TEST(ScreenMembers, PreviousControlIsKeptByEachControlsLostFocus) {
    const Translated t = Translate(FormWith({
                                       "Private Sub txtName_LostFocus()",
                                       "If txtName_Exit Then",
                                       "txtName.SetFocus",
                                       "Exit Sub",
                                       "End If",
                                       "End Sub",
                                       "Private Sub cmdFindNext_Click()",
                                       "Screen.PreviousControl.SetFocus",
                                       "Dim ctlPrev As Control",
                                       "Set ctlPrev = Screen.PreviousControl",
                                       "End Sub",
                                   }),
                                   CodeKind::Form);
    const auto& l = t.lines;
    // Declared once, ahead of the first procedure.
    EXPECT_EQ(std::count(l.begin(), l.end(), "Private PortaPreviousControl As Control"), 1);
    EXPECT_LT(std::find(l.begin(), l.end(), "Private PortaPreviousControl As Control"),
              std::find(l.begin(), l.end(), "Private Sub txtName_LostFocus()"));
    struct Row {
        std::string header;
        std::vector<std::string> body;
    };
    const Row rows[] = {
        // The form's own handler: kept before the Exit guard can leave.
        {"Private Sub txtName_LostFocus()",
         {"Set PortaPreviousControl = Me.txtName", "If txtName_Exit Then", "txtName.SetFocus", "Exit Sub",
          "End If"}},
        // Controls without a LostFocus of their own get one; an array's element by its Index.
        {"Private Sub cmdFindNext_LostFocus()", {"Set PortaPreviousControl = Me.cmdFindNext"}},
        {"Private Sub optKind_LostFocus(Index As Integer)", {"Set PortaPreviousControl = Me.optKind(Index)"}},
        {"Private Sub cmdFindNext_Click()",
         {"PortaPreviousControl.SetFocus", "Dim ctlPrev As Control", "Set ctlPrev = PortaPreviousControl"}},
    };
    for (const auto& r : rows) EXPECT_EQ(Body(l, r.header), r.body) << r.header;
    // A label and a frame never take the focus; one handler per control array.
    for (const char* none : {"lblName_LostFocus", "fraKind_LostFocus"})
        EXPECT_TRUE(std::none_of(l.begin(), l.end(), [&](const std::string& s) {
            return s.find(none) != s.npos;
        })) << none;
    EXPECT_EQ(std::count(l.begin(), l.end(), "Private Sub optKind_LostFocus(Index As Integer)"), 1);
    EXPECT_TRUE(t.log.reportRows.empty());
}

TEST(ScreenMembers, FormsThatDoNotAskKeepTheirHandlersAsTheyAre) {
    const Translated t = Translate(
        FormWith({"Private Sub cmdFindNext_Click()", "Screen.MousePointer = 11", "End Sub"}), CodeKind::Form);
    for (const auto& s : t.lines) {
        EXPECT_EQ(s.find("PortaPreviousControl"), s.npos) << s;
        EXPECT_EQ(s.find("_LostFocus"), s.npos) << s;
    }
}

TEST(ScreenMembers, MembersVbLacksAreCommentedOutWithTheirReason) {
    struct Row {
        CodeKind kind;
        const char* in;
        std::string out;
        int reason;  // of the report row; 0: none
    };
    const Row rows[] = {
        {CodeKind::Module, "Screen.PreviousControl.SetFocus",
         "'PORTA Screen.PreviousControl.SetFocus   ' Screen.PreviousControl: only a form's own code keeps "
         "the "
         "control that had the focus before",
         1},
        // A report's code has no controls that take the focus either.
        {CodeKind::Report, "Set c = Screen.PreviousControl",
         "'PORTA Set c = Screen.PreviousControl   ' Screen.PreviousControl: only a form's own code keeps the "
         "control that had the focus before",
         1},
        {CodeKind::Form, "x = Screen.ActiveDatasheet.Name",
         "'PORTA x = Screen.ActiveDatasheet.Name   ' Screen.ActiveDatasheet: VB's Screen object has no "
         "ActiveDatasheet",
         1},
        {CodeKind::Module, "If Screen.Application.Visible Then Beep",
         "'PORTA If Screen.Application.Visible Then Beep   ' Screen.Application: VB's Screen object has no "
         "Application",
         1},
        // The keyword screen's own reason for a report.
        {CodeKind::Module, "Ob = Screen.ActiveReport.Name", "'PORTA Ob = Screen.ActiveReport.Name", 9},
        {CodeKind::Module, "Screen.MousePointer = 11", "Screen.MousePointer = 11", 0},
        {CodeKind::Module, "Set f = Screen.ActiveForm", "Set f = Screen.ActiveForm", 0},
        // Another object's member of that name, and the name in a string, are no Screen's.
        {CodeKind::Module, "x = obj.Screen.PreviousControl", "x = obj.Screen.PreviousControl", 0},
        {CodeKind::Module, "MsgBox \"Screen.PreviousControl\"", "MsgBox \"Screen.PreviousControl\"", 0},
    };
    for (const auto& r : rows) {
        std::vector<std::string> in;
        if (r.kind != CodeKind::Module) in = kLayout;
        in.insert(in.end(), {"Private Sub Work()", r.in, "End Sub"});
        const Translated t = Translate(in, r.kind);
        EXPECT_EQ(Body(t.lines, "Private Sub Work()"), std::vector<std::string>{r.out}) << r.in;
        ASSERT_EQ(t.log.reportRows.size(), r.reason ? 1u : 0u) << r.in;
        if (r.reason) EXPECT_EQ(t.log.reportRows[0].ReasonID, r.reason) << r.in;
    }
}

TEST(FocusStores, TheFormsHandlersAndTheCodeShareOneStoreFilledInGotFocus) {
    engine::FormCodeState form;
    form.FocusValueStores = {{"txtName", "txtName.Text"}, {"optKind", "optKind.Value"}};
    const Translated t = Translate(FormWith({
                                       "Private Sub txtName_GotFocus()",
                                       "Beep",
                                       "End Sub",
                                       "Private Sub cmdFindNext_Click()",
                                       "If txtName.OldValue <> txtName Then Beep",
                                       "End Sub",
                                   }),
                                   CodeKind::Form, form);
    const auto& l = t.lines;
    // One store for txtName, which both the code's OldValue and the handlers read.
    EXPECT_EQ(std::count(l.begin(), l.end(), "Private PortaOld_txtName As Variant"), 1);
    EXPECT_EQ(Body(l, "Private Sub txtName_GotFocus()"),
              (std::vector<std::string>{"PortaOld_txtName = txtName.Text", "Beep"}));
    EXPECT_EQ(Body(l, "Private Sub optKind_GotFocus()"),
              std::vector<std::string>{"PortaOld_optKind = optKind.Value"});
}

}  // namespace
}  // namespace translate
