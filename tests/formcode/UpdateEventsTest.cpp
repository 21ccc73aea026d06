// A control's update events run only when the user changed its value: BeforeUpdate's Validate
// leaves at its top, and LostFocus calls AfterUpdate, only when the value differs from the one
// kept when the control got the focus (and, for a bound control, its binding changed).
#include "ReplayFixture.h"

namespace formcode::test {
namespace {

using K = HintKeyword;

class UpdateEvents : public ReplayFixture {
protected:
    // The designer part gets the controls' blocks, as the layout writes them.
    void addDesigner(const std::vector<std::string>& blocks) {
        std::string t = formFile();
        const std::size_t at = t.find("\r\nEnd\r\n");
        std::string lines;
        for (const auto& b : blocks) lines += "\r\n" + b;
        t.insert(at, lines);
        ASSERT_TRUE(files_.writeAll(formPath_, t));
    }
    // The lines of the procedure that header opens, without its header and End Sub.
    std::vector<std::string> body(const std::string& header) {
        std::vector<std::string> lines;
        std::istringstream in(formFile());
        bool inside = false;
        for (std::string l; std::getline(in, l);) {
            l = l.substr(0, l.find('\r'));
            if (l == header)
                inside = true;
            else if (inside && l == "End Sub")
                return lines;
            else if (inside)
                lines.push_back(l);
        }
        return {"<no " + header + ">"};
    }
};

TEST_F(UpdateEvents, RunOnlyWhenTheValueChanged) {
    addForm("Customers",
            exportForm({"RecordSource =\"Customers\""},
                       {
                           {"TextBox", "Name =\"txtSince\"", "ControlSource =\"Since\"",
                            "BeforeUpdate =\"[Event Procedure]\"", "AfterUpdate =\"[Event Procedure]\"",
                            "OnExit =\"[Event Procedure]\""},
                           {"TextBox", "Name =\"txtNote\"", "BeforeUpdate =\"mcrCheck\"",
                            "AfterUpdate =\"=Recalc()\""},
                           {"TextBox", "Name =\"txtDue\"", "AfterUpdate =\"mcrCtx.Due\""},
                           {"CheckBox", "Name =\"chkPaid\"", "ControlSource =\"Paid\"",
                            "AfterUpdate =\"[Event Procedure]\"", "OnLostFocus =\"[Event Procedure]\""},
                           {"CheckBox", "Name =\"chkSent\"", "AfterUpdate =\"=Mark()\""},
                       }));
    openForm("Customers");
    writeFormFile(
        "Customers", "Customers",
        {"Private Sub txtSince_BeforeUpdate(Cancel As Integer)", "If IsNull(txtSince) Then Cancel = True",
         "End Sub", "Private Sub txtSince_AfterUpdate()", "Me!txtCompanyName = Me!txtCompanyName & \"*\"",
         "End Sub", "Private Sub txtSince_Exit(Cancel As Integer)", "End Sub",
         "Private Sub chkPaid_AfterUpdate()", "End Sub", "Private Sub chkPaid_LostFocus()", "Beep",
         "End Sub"});
    addDesigner({"   Begin VB.TextBox txtSince", "      DataField       =   \"Since\"", "   End",
                 "   Begin VB.TextBox txtNote", "   End", "   Begin MSComCtl2.DTPicker txtDue", "   End",
                 "   Begin VB.CheckBox chkPaid", "      DataField       =   \"Paid\"", "   End",
                 "   Begin VB.CheckBox chkSent", "   End"});
    for (const char* c : {"txtSince", "txtNote", "txtDue"}) hint(K::TextBoxCode, {"Customers", c, c, ""});
    for (const char* c : {"chkPaid", "chkSent"}) hint(K::CheckBoxCode, {"Customers", c, c, ""});
    replay("Customers");

    const std::string since = "txtSince.DataChanged And (PortaOld_txtSince <> txtSince.Text)";
    const std::string due =
        "IsNull(PortaOld_txtDue) <> IsNull(txtDue.Value) Or PortaOld_txtDue & \"\" <> txtDue.Value & \"\"";
    struct Row {
        const char* what;
        std::string header;
        std::vector<std::string> body;
    };
    const Row rows[] = {
        // Tabbing through, or changing it back, leaves the text as kept: nothing runs. A record
        // move with the focus in the box clears DataChanged: nothing runs either. A cancel keeps
        // the focus (and the typed text), so LostFocus and its AfterUpdate do not run.
        {"bound box, its own BeforeUpdate",
         "Private Sub txtSince_Validate(Cancel As Boolean)",
         {"If Not (" + since + ") Then Exit Sub", "If IsNull(txtSince) Then Cancel = True"}},
        {"bound box, its own AfterUpdate before the Exit guard",
         "Private Sub txtSince_LostFocus()",
         {"If " + since + " Then", "Call txtSince_AfterUpdate", "End If", "If txtSince_Exit() Then",
          "txtSince.SetFocus", "Exit Sub", "End If"}},
        {"unbound box, a macro as BeforeUpdate",
         "Private Sub txtNote_Validate(Cancel As Boolean)",
         {"If Not (PortaOld_txtNote <> txtNote.Text) Then Exit Sub", "Call mcrCheck"}},
        {"unbound box, an expression as AfterUpdate",
         "Private Sub txtNote_LostFocus()",
         {"If PortaOld_txtNote <> txtNote.Text Then", "Call Recalc()", "End If"}},
        // A date picker's Value may be Null: Null to a date and a date to Null are changes.
        {"date picker, a macro on the form as AfterUpdate",
         "Private Sub txtDue_LostFocus()",
         {"If " + due + " Then", "Set CodeContextObject = Me", "Call mcrCtx",
          "Set CodeContextObject = Nothing", "End If"}},
        // Clicked twice before leaving, the check box holds the value kept: nothing runs.
        {"bound check box, its own LostFocus after the fold",
         "Private Sub chkPaid_LostFocus()",
         {"If chkPaid.DataChanged And (PortaOld_chkPaid <> chkPaid.Value) Then", "Call chkPaid_AfterUpdate",
          "End If", "Beep"}},
        {"unbound check box, a new handler",
         "Private Sub chkSent_LostFocus()",
         {"If PortaOld_chkSent <> chkSent.Value Then", "Call Mark()", "End If"}},
    };
    for (const Row& r : rows) EXPECT_EQ(body(r.header), r.body) << r.what;

    // The kept values, one store per control, asked of the code translator that fills them.
    const std::vector<std::pair<std::string, std::string>> stores = {{"txtSince", "txtSince.Text"},
                                                                     {"txtNote", "txtNote.Text"},
                                                                     {"txtDue", "txtDue.Value"},
                                                                     {"chkPaid", "chkPaid.Value"},
                                                                     {"chkSent", "chkSent.Value"}};
    EXPECT_EQ(state_.FocusValueStores, stores);
}

}  // namespace
}  // namespace formcode::test
