#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "translate/ControlRenameRules.h"
#include "translate/InlinedFormRules.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

using namespace translate;

TEST(ControlRenames, ReferencesAndEventHeadersFollowTheNewName) {
    const ControlRenames renames{
        {"Date", "DateA"}, {"Utilities", "UtilitiesA"}, {"Event", "EventA"}, {"About", "AboutA"}};
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"If IsNull(Me!Date) Then", "If IsNull(Me!DateA) Then"},
        {"x = Me.date + 1", "x = Me.DateA + 1"},
        {"x = Me![Date]", "x = Me!DateA"},
        {"x = [Date] - Date", "x = DateA - Date"},                       // the bare keyword is VB's function
        {"x = DMax(\"[Date]\", \"T\")", "x = DMax(\"[Date]\", \"T\")"},  // inside a string
        {"Utilities.Visible = False", "UtilitiesA.Visible = False"},
        {"rs!Date = Now 'Me!Date", "rs!Date = Now 'Me!Date"},  // another object's member, a comment
        {"x = frmMe.Date", "x = frmMe.Date"},
        {"Me.Event = \"*\"", "Me.EventA = \"*\""},
        {"x = Forms![Main]![Utilities] & [Main Form]!Event",
         "x = Forms![Main]![Utilities] & [Main Form]!Event"},
        // calls of a renamed control's event procedures follow the renamed headers
        {"About_Click", "AboutA_Click"},
        {"Call About_Click", "Call AboutA_Click"},
        {"Call Me.about_Click()", "Call Me.AboutA_Click()"},
        {"x = frm.About_Click", "x = frm.About_Click"},    // another object's member
        {"Call Event__DblClick", "Call Event__DblClick"},  // the handler of "Event#", not of Event
        {"Call About_Box_Show", "Call About_Box_Show"},    // not an event procedure's name
    };
    for (const Row& r : rows) EXPECT_EQ(RenameControlReferences(r.in, renames), r.out) << r.in;
    // Through the form's own name, as the form writes a row source's control values: the form
    // is "Main" (VB name Main_Form); another form's members stay.
    const SelfName self = [](std::string_view n) { return n == "Main" || n == "Main_Form"; };
    const Row own[] = {
        {"s = \"Like \" & Main_Form.Event & \" AND \" & Main_Form.Date_",
         "s = \"Like \" & Main_Form.EventA & \" AND \" & Main_Form.Date_"},
        {"x = Forms![Main]![Event] + Forms!Main!Date", "x = Forms![Main]!EventA + Forms!Main!DateA"},
        {"x = Main_Form.Event.Value", "x = Main_Form.EventA.Value"},
        {"x = Other.Event & rs.Main.Event & MyMain_Form.Event",
         "x = Other.Event & rs.Main.Event & MyMain_Form.Event"},
        {"s = \"Main_Form.Event\"", "s = \"Main_Form.Event\""},
    };
    for (const Row& r : own) EXPECT_EQ(RenameControlReferences(r.in, renames, self), r.out) << r.in;
    EXPECT_EQ(RenameEventHeader("Private Sub Date_AfterUpdate()", renames),
              "Private Sub DateA_AfterUpdate()");
    EXPECT_EQ(RenameEventHeader("Private Sub Event_DblClick(Cancel As Integer)", renames),
              "Private Sub EventA_DblClick(Cancel As Integer)");
    // The handler of a control "Event#" (cleaned "Event_") is not the handler of "Event".
    EXPECT_EQ(RenameEventHeader("Private Sub Event__DblClick()", renames), "Private Sub Event__DblClick()");
    EXPECT_EQ(RenameEventHeader("Private Sub Form_Load()", renames), "Private Sub Form_Load()");
}

namespace {

// A host frmHead (its Colour kept the name, its Date became DateA) holding fsubLine (its Colour
// became ColourA), which holds fsubPart (its Note became NoteA).
const std::vector<engine::LaidOutForm> kForms{
    {"frmHead", "", {{"Date", "DateA"}}, "datfrmHead", {{"Sex", "SexFld"}}},
    {"fsubLine", "frmHead", {{"Colour", "ColourA"}, {"Line Total", "Line_TotalA"}}, "datfsubLine", {}},
    {"fsubPart", "fsubLine", {{"Note", "NoteA"}}, "", {}},
};

}  // namespace

TEST(InlinedFormCode, OwnControlsFollowTheirNamesAndParentIsTheHoldingForm) {
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"If Me.Colour = Me.Parent!ID Then", "If Me.ColourA = Me.ID Then"},
        {"x = Colour & Me!Colour & Me![Colour] & [Line Total]",
         "x = ColourA & Me!ColourA & Me!ColourA & Line_TotalA"},
        {"Me(\"Colour\").Visible = Me.Controls(\"Colour\").Enabled",
         "Me(\"ColourA\").Visible = Me.Controls(\"ColourA\").Enabled"},
        // The holder's controls keep the holder's names, renamed ones included.
        {"Me.Parent.Colour = Me.Parent![Date] + Parent!Date", "Me.Colour = Me.DateA + Me.DateA"},
        {"y = Me.Parent(\"Date\")", "y = Me(\"DateA\")"},
        // The holding form's record members stay the Parent's, for the member rules.
        {"Me.Parent.Requery: Set f = Me.Parent", "Me.Parent.Requery: Set f = Me"},
        {"Call Parent.Refresh ' Me.Parent!Colour", "Call Me.Parent.Refresh ' Me.Parent!Colour"},
        {"s = \"Me.Parent!Colour\" & Colour", "s = \"Me.Parent!Colour\" & ColourA"},
        // A control named Parent, and another object's Parent, are not the form's.
        {"x = Me!Parent + rs.Parent.Name", "x = Me!Parent + rs.Parent.Name"},
        // The host reached by its name: its own control.
        {"Call F(Forms![frmHead]![Colour])", "Call F(Forms![frmHead]![Colour])"},
        // A field of the holder's record source that is no control.
        {"If Me.Parent!Age > 10 Then", "If datfrmHead.Recordset.Fields(\"Age\") > 10 Then"},
    };
    const ParentFieldRead field = [](const engine::LaidOutForm& holder,
                                     const std::string& member) -> std::optional<std::string> {
        if (member != "Age") return std::nullopt;
        return holder.DataControl + ".Recordset.Fields(\"" + member + "\")";
    };
    for (const Row& r : rows)
        EXPECT_EQ(RenameInlinedReferences(r.in, kForms, kForms[1], field), r.out) << r.in;
    // Two levels down: Parent is fsubLine, Parent.Parent the host.
    EXPECT_EQ(
        RenameInlinedReferences("Me.Note = Me.Parent!Colour & Me.Parent.Parent!Date", kForms, kForms[2]),
        "Me.NoteA = Me.ColourA & Me.DateA");

    for (const char* line :
         {"x = Me.Parent!ID", "Set f = Me.Parent", "If Parent!Done Then", "Parent.Requery"})
        EXPECT_TRUE(ReadsParent(line)) << line;
    for (const char* line :
         {"x = Me!Parent", "' Me.Parent!ID", "s = \"Me.Parent\"", "x = rs.Parent", "Parent = 1"})
        EXPECT_FALSE(ReadsParent(line)) << line;
}

// Through the translation: the subform's block follows its own names and its Parent; the form's
// own code (a subform converted as a form of its own) has no Parent and comments it out.
TEST(InlinedFormCode, TranslatedInTheirBlocks) {
    TranslationContext ctx;
    RecordingTranslationLog log;
    ctx.log = &log;
    engine::FormCodeState form;
    form.LaidOutForms = kForms;
    form.ControlRenames = {{"Date", "DateA"}, {"Colour", "ColourA"}};
    ctx.form = &form;
    const std::string input =
        "VERSION 5.00\r\nBegin VB.Form frmHead\r\n  Begin VB.TextBox Colour\r\n  End\r\n  Begin VB.TextBox "
        "ColourA\r\n"
        "  End\r\n  Begin VB.TextBox DateA\r\n  End\r\n  Begin VB.TextBox SexFld\r\n  End\r\nEnd\r\n"
        "'PORTA Form Code for frmHead\r\nPrivate Sub Date_Click()\r\nx = Me.Date + Me.Parent!ID\r\nEnd "
        "Sub\r\n"
        "'PORTA End Form Code for frmHead\r\n"
        "'PORTA Form Code for fsubLine\r\nPrivate Sub Colour_DblClick(Cancel As Integer)\r\n"
        "If Me.Colour = Me.Parent!Colour Then Me.Parent!Date = Date\r\ns = Me.Parent.Sex & "
        "Me.Parent.Caption\r\n"
        "End Sub\r\n'PORTA End Form Code for fsubLine\r\n";
    static const RulePipeline pipeline = MakeStandardPipeline();
    const std::string out = TranslateText(input, CodeKind::Form, "frmHead", pipeline, ctx);
    EXPECT_NE(out.find("Private Sub DateA_Click()\r\n'PORTA x = Me.Date + Me.Parent!ID\r\nEnd Sub"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Private Sub ColourA_DblClick()\r\n"
                       "If Me.ColourA = Me.Colour Then Me.DateA = Date\r\n"
                       // The holder's field Sex through the control bound to it; Caption is the form's.
                       "s = Me.SexFld & Me.Caption\r\nEnd Sub"),
              std::string::npos)
        << out;
    ASSERT_EQ(log.reportRows.size(), 1u);
    EXPECT_EQ(log.reportRows[0].ReasonID, 1);
}
