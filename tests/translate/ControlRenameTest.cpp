#include <gtest/gtest.h>

#include "translate/ControlRenameRules.h"

using namespace translate;

TEST(ControlRenames, ReferencesAndEventHeadersFollowTheNewName) {
    const ControlRenames renames{{"Date", "DateA"}, {"Utilities", "UtilitiesA"}, {"Event", "EventA"}, {"About", "AboutA"}};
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
        // calls of a renamed control's event procedures follow the renamed headers
        {"About_Click", "AboutA_Click"},
        {"Call About_Click", "Call AboutA_Click"},
        {"Call Me.about_Click()", "Call Me.AboutA_Click()"},
        {"x = frm.About_Click", "x = frm.About_Click"},   // another object's member
        {"Call Event__DblClick", "Call Event__DblClick"},  // the handler of "Event#", not of Event
        {"Call About_Box_Show", "Call About_Box_Show"},    // not an event procedure's name
    };
    for (const Row& r : rows) EXPECT_EQ(RenameControlReferences(r.in, renames), r.out) << r.in;
    EXPECT_EQ(RenameEventHeader("Private Sub Date_AfterUpdate()", renames),
              "Private Sub DateA_AfterUpdate()");
    EXPECT_EQ(RenameEventHeader("Private Sub Event_DblClick(Cancel As Integer)", renames),
              "Private Sub EventA_DblClick(Cancel As Integer)");
    // The handler of a control "Event#" (cleaned "Event_") is not the handler of "Event".
    EXPECT_EQ(RenameEventHeader("Private Sub Event__DblClick()", renames), "Private Sub Event__DblClick()");
    EXPECT_EQ(RenameEventHeader("Private Sub Form_Load()", renames), "Private Sub Form_Load()");
}
