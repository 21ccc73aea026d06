// Form files after the replay (before translation), one golden per behaviour:
// tests/formcode/golden/*.txt (PORTAVEX_ACCEPT=1 rewrites them; the diff is the review).
#include "ReplayFixture.h"

namespace formcode::test {
namespace {

using K = HintKeyword;

class EventGolden : public ReplayFixture {};

TEST_F(EventGolden, ButtonsMacroExpressionEventProcedureAndDuplicateHeader) {
    addForm("Orders",
            exportForm({"Caption =\"Orders\""},
                       {
                           {"CommandButton", "Name =\"cmdMacro\"", "OnClick =\"mcrMenu.Open\""},
                           {"CommandButton", "Name =\"cmdExpr\"", "OnClick =\"=Recalc(1)\"",
                            "OnDblClick =\"mcrCtx.Twice\""},
                           // Its VB name differs (the layout renamed it): its own
                           // procedures follow the new name, calls name them by it.
                           {"CommandButton", "Name =\"Go Now\"", "OnClick =\"[Event Procedure]\"",
                            "OnDblClick =\"[Event Procedure]\"", "OnKeyPress =\"[Event Procedure]\""},
                           // The form's code already holds a cmdDup_Click.
                           {"CommandButton", "Name =\"cmdDup\"", "OnClick =\"mcrMenu\""},
                           {"CommandButton", "Name =\"cmdFocus\"", "OnGotFocus =\"[Event Procedure]\"",
                            "OnEnter =\"[Event Procedure]\"", "OnExit =\"[Event Procedure]\""},
                       }));
    openForm("Orders");
    writeFormFile("Orders", "Orders",
                  {"Option Compare Database",
                   "",
                   "Private Sub Go_Now_Click()",
                   "Beep",
                   "End Sub",
                   "",
                   "Private Sub Go_Now_DblClick(Cancel As Integer)",
                   "Beep",
                   "End Sub",
                   "",
                   "Private Sub Go_Now_KeyPress(KeyAscii As Integer)",
                   "End Sub",
                   "",
                   "Private Sub cmdDup_Click()",
                   "MsgBox \"left over\"",
                   "End Sub",
                   "",
                   "Private Sub cmdFocus_GotFocus()",
                   "Beep",
                   "End Sub",
                   "",
                   "Private Sub cmdFocus_Enter()",
                   "End Sub",
                   "",
                   "Private Sub cmdFocus_Exit(Cancel As Integer)",
                   "Cancel = True",
                   "End Sub"});
    // The code knows "Go Now" as Go_Now; the layout named it Go_Now1 (the name clashed).
    hint(K::ButtonCode, {"Orders", "cmdMacro", "cmdMacro", ""});
    hint(K::ButtonCode, {"Orders", "cmdExpr", "cmdExpr", ""});
    hint(K::ButtonCode, {"Orders", "Go Now", "Go_Now1", ""});
    hint(K::ButtonCode, {"Orders", "cmdDup", "cmdDup", ""});
    hint(K::ButtonCode, {"Orders", "cmdFocus", "cmdFocus", ""});
    replay("Orders");
    expectGoldenDump("buttons");
}

TEST_F(EventGolden, TextBoxValidateAfterUpdateAndFocusFolds) {
    addForm("Orders",
            exportForm({}, {
                               {"TextBox", "Name =\"txtQty\"", "BeforeUpdate =\"[Event Procedure]\"",
                                "AfterUpdate =\"[Event Procedure]\"", "OnDblClick =\"=Zoom()\"",
                                "OnChange =\"mcrMenu\"", "OnExit =\"[Event Procedure]\""},
                               {"TextBox", "Name =\"txtNote\"", "BeforeUpdate =\"mcrCheck\"",
                                "OnGotFocus =\"=Hilite()\"", "OnLostFocus =\"[Event Procedure]\"",
                                "OnExit =\"=Leave()\""},
                           }));
    openForm("Orders");
    writeFormFile("Orders", "Orders",
                  {"Private Sub txtQty_BeforeUpdate(Cancel As Integer)", "If txtQty < 0 Then Cancel = True",
                   "End Sub", "", "Private Sub txtQty_AfterUpdate()", "Recalc", "End Sub", "",
                   "Private Sub txtQty_Exit(Cancel As Integer)", "End Sub", "",
                   "Private Sub txtNote_LostFocus()", "Beep", "End Sub"});
    hint(K::TextBoxCode, {"Orders", "txtQty", "txtQty", ""});
    hint(K::TextBoxCode, {"Orders", "txtNote", "txtNote", ""});
    replay("Orders");
    expectGoldenDump("textboxes");
}

TEST_F(EventGolden, FormLoadWithOpenUnloadWithCloseTimer) {
    addForm("Orders",
            exportForm({"OnOpen =\"[Event Procedure]\"", "OnLoad =\"mcrInit\"", "OnUnload =\"=Bye()\"",
                        "OnClose =\"[Event Procedure]\"", "OnTimer =\"[Event Procedure]\"",
                        "TimerInterval =500", "OnKeyPress =\"=CheckKey()\"", "OnClick =\"mcrMenu\""},
                       {}));
    openForm("Orders");
    writeFormFile("Orders", "Orders",
                  {"Private Sub Form_Open(Cancel As Integer)", "Cancel = IsNull(OpenArgs)", "End Sub", "",
                   "Private Sub Form_Close()", "End Sub", "", "Private Sub Form_Timer()", "End Sub", "",
                   "Private Sub Form_Click()", "End Sub"});
    hint(K::FormCode, {"Orders", ""});
    replay("Orders");
    expectGoldenDump("form_load_unload");
}

TEST_F(EventGolden, FormLoadEventProcedureGetsTheOpenExpressionOnTop) {
    addForm("Orders", exportForm({"OnOpen =\"=Init()\"", "OnLoad =\"[Event Procedure]\"",
                                  "OnUnload =\"[Event Procedure]\"", "OnClose =\"=Done()\""},
                                 {}));
    openForm("Orders");
    writeFormFile("Orders", "Orders",
                  {"Private Sub Form_Load()", "Beep", "End Sub", "",
                   "Private Sub Form_Unload(Cancel As Integer)", "Beep", "End Sub"});
    hint(K::FormCode, {"Orders", ""});
    replay("Orders");
    expectGoldenDump("form_load_existing");
}

const std::vector<std::string> kRecordEvents = {
    "RecordSource =\"Orders\"",
    "OnError =\"[Event Procedure]\"",
    "BeforeInsert =\"[Event Procedure]\"",
    "AfterInsert =\"=Log()\"",
    "BeforeUpdate =\"[Event Procedure]\"",
    "AfterUpdate =\"mcrAfter\"",
    "OnDelete =\"mcrDel\"",
    "BeforeDelConfirm =\"[Event Procedure]\"",
    "OnCurrent =\"[Event Procedure]\"",
};
const std::vector<std::string> kRecordCode = {
    "Private Sub Form_Error(DataErr As Integer, Response As Integer)",
    "Response = acDataErrContinue",
    "End Sub",
    "",
    "Private Sub Form_BeforeInsert(Cancel As Integer)",
    "End Sub",
    "",
    "Private Sub Form_BeforeUpdate(Cancel As Integer)",
    "End Sub",
    "",
    "Private Sub Form_BeforeDelConfirm(Cancel As Integer, Response As Integer)",
    "End Sub",
    "",
    "Private Sub Form_Current()",
    "End Sub"};

TEST_F(EventGolden, DataControlEventsUnderAdoAndDao) {
    for (bool ado : {true, false}) {
        options_.UseADO = ado;
        app_ = platform::access::AccessApp::empty();
        hints_.clear();
        state_ = {};
        addForm("Orders", exportForm(kRecordEvents, {}));
        openForm("Orders");
        writeFormFile("Orders", "Orders", kRecordCode);
        hint(K::FormCode, {"Orders", ""});
        hint(K::AddDataMove, {"Orders", "datOrders"});
        hint(K::AddDataCtlEntry, {"datOrders", ""});
        replay("Orders");
        expectGoldenDump(ado ? "datacontrol_ado" : "datacontrol_dao");
    }
}

// A form without a record source has no data control: its Current runs once, at the end of
// Form_Load (the form's own, or one written for it), and its record events are logged as not
// converted instead of going to handlers of a control that does not exist.
TEST_F(EventGolden, UnboundFormCurrentRunsOnceWhenLoaded) {
    struct Case {
        const char* what;
        std::vector<std::string> code;
        std::string load;  // Form_Load as written
    } cases[] = {
        {"the form's own Form_Load",
         {"Private Sub Form_Load()", "Beep", "End Sub", "Private Sub Form_Current()", "End Sub"},
         "Private Sub Form_Load()\r\nBeep\r\nCall Form_Current\r\nEnd Sub\r\n"},
        {"no Form_Load",
         {"Private Sub Form_Current()", "End Sub"},
         "Private Sub Form_Load()\r\nCall Form_Current\r\nEnd Sub\r\n"},
    };
    for (const Case& c : cases) {
        app_ = platform::access::AccessApp::empty();
        hints_.clear();
        rows_.clear();
        state_ = {};
        addForm("Menu", exportForm({"OnCurrent =\"[Event Procedure]\"", "AfterUpdate =\"mcrAfter\""}, {}));
        openForm("Menu");
        writeFormFile("Menu", "Menu", c.code);
        hint(K::FormCode, {"Menu", ""});
        replay("Menu");
        const std::string form = formFile();
        EXPECT_NE(form.find(c.load), std::string::npos) << c.what << "\n" << form;
        EXPECT_EQ(form.find("datMenu"), std::string::npos) << c.what << "\n" << form;
        EXPECT_EQ(form.find("Call Form_Current"), form.rfind("Call Form_Current")) << c.what;
        bool logged = false;
        for (const auto& r : rows_) logged = logged || r.CodeLine == "Menu.AfterUpdate";
        EXPECT_TRUE(logged) << c.what;
    }
}

TEST_F(EventGolden, SubformEventsExtendTheHostsHandlers) {
    addForm("Orders Sub", exportForm({"RecordSource =\"Lines\"", "OnActivate =\"[Event Procedure]\"",
                                      "OnLoad =\"[Event Procedure]\"", "OnOpen =\"[Event Procedure]\"",
                                      "OnClick =\"mcrMenu\"", "OnDblClick =\"[Event Procedure]\"",
                                      "OnKeyDown =\"[Event Procedure]\"", "OnUnload =\"=Bye()\"",
                                      "OnError =\"[Event Procedure]\"", "OnCurrent =\"[Event Procedure]\"",
                                      "OnResize =\"mcrSize\""},
                                     {{"TextBox", "Name =\"txtQty\"", "OnClick =\"[Event Procedure]\""}}));
    addForm("Orders", exportForm({"OnActivate =\"[Event Procedure]\"", "OnClick =\"=Pick()\""},
                                 {{"Subform", "Name =\"sfrLines\"", "SourceObject =\"Form.Orders Sub\""}}));
    openForm("Orders");
    options_.UseADO = false;
    writeFormFile("Orders", "Orders", {"Private Sub Form_Activate()", "Beep", "End Sub"});
    appendBlock("Orders Sub", {"Private Sub Form_Activate()",
                               "End Sub",
                               "",
                               "Private Sub Form_Load()",
                               "End Sub",
                               "",
                               "Private Sub Form_Open(Cancel As Integer)",
                               "End Sub",
                               "",
                               "Private Sub Form_DblClick(Cancel As Integer)",
                               "End Sub",
                               "",
                               "Private Sub Form_KeyDown(KeyCode As Integer, Shift As Integer)",
                               "End Sub",
                               "",
                               "Private Sub Form_Error(DataErr As Integer, Response As Integer)",
                               "End Sub",
                               "",
                               "Private Sub Form_Current()",
                               "End Sub",
                               "",
                               "Private Sub txtQty_Click()",
                               "End Sub"});
    hint(K::FormCode, {"Orders", ""});
    hint(K::FormCode, {"Orders Sub", "sfrLines"});
    // The subform's text box clashed with a host control: the layout named it txtQty1.
    hint(K::TextBoxCode, {"Orders", "txtQty", "txtQty1", "sfrLines"});
    replay("Orders");
    expectGoldenDump("subform");
}

TEST_F(EventGolden, ImagesCheckBoxesAndObjectFrames) {
    addForm("Orders",
            exportForm({}, {
                               {"Image", "Name =\"imgLogo\"", "OnClick =\"=Zoom()\"",
                                "OnDblClick =\"mcrMenu\"", "OnMouseMove =\"[Event Procedure]\""},
                               {"CheckBox", "Name =\"chkPaid\"", "OnClick =\"mcrMenu\"",
                                "OnDblClick =\"[Event Procedure]\"", "BeforeUpdate =\"[Event Procedure]\"",
                                "OnLostFocus =\"[Event Procedure]\"", "OnExit =\"[Event Procedure]\"",
                                "AfterUpdate =\"=Total()\""},
                               {"CheckBox", "Name =\"chkSent\"", "AfterUpdate =\"[Event Procedure]\""},
                               {"BoundObjectFrame", "Name =\"oleDoc\"", "OnUpdated =\"=Saved()\"",
                                "OnDblClick =\"=Open()\"", "BeforeUpdate =\"mcrCheck\""},
                               {"BoundObjectFrame", "Name =\"olePic\"", "OnExit =\"[Event Procedure]\""},
                           }));
    openForm("Orders");
    writeFormFile(
        "Orders", "Orders",
        {"Private Sub imgLogo_MouseMove(Button As Integer, Shift As Integer, X As Single, Y As Single)",
         "End Sub", "Private Sub chkPaid_DblClick(Cancel As Integer)", "End Sub",
         "Private Sub chkPaid_BeforeUpdate(Cancel As Integer)", "End Sub", "Private Sub chkPaid_LostFocus()",
         "Beep", "End Sub", "Private Sub chkPaid_Exit(Cancel As Integer)", "End Sub",
         "Private Sub chkSent_AfterUpdate()", "End Sub", "Private Sub olePic_Exit(Cancel As Integer)",
         "End Sub"});
    hint(K::ImageCode, {"Orders", "imgLogo", "imgLogo", ""});
    hint(K::CheckBoxCode, {"Orders", "chkPaid", "chkPaid", ""});
    hint(K::CheckBoxCode, {"Orders", "chkSent", "chkSent", ""});
    hint(K::BoundObjectFrameCode, {"Orders", "oleDoc", "oleDoc", ""});
    hint(K::BoundObjectFrameCode, {"Orders", "olePic", "olePic", ""});
    replay("Orders");
    expectGoldenDump("images_checkboxes_frames");
}

TEST_F(EventGolden, OptionGroupsAndStandAloneButtons) {
    addForm("Orders",
            exportForm({}, {
                               {"OptionGroup", "Name =\"grpRegion\"", "AfterUpdate =\"[Event Procedure]\"",
                                "OnClick =\"=Pick()\"", "OnMouseDown =\"[Event Procedure]\"",
                                "OnEnter =\"[Event Procedure]\"", "OnExit =\"[Event Procedure]\"",
                                "BeforeUpdate =\"[Event Procedure]\""},
                               {"OptionButton", "Name =\"optAll\"", "AfterUpdate =\"mcrMenu\"",
                                "OnDblClick =\"=Twice()\"", "BeforeUpdate =\"mcrCheck\""},
                           }));
    openForm("Orders");
    writeFormFile(
        "Orders", "Orders",
        {"Private Sub grpRegion_AfterUpdate()", "Beep", "End Sub",
         "Private Sub grpRegion_MouseDown(Button As Integer, Shift As Integer, X As Single, Y As Single)",
         "End Sub", "Private Sub grpRegion_Enter()", "End Sub",
         "Private Sub grpRegion_Exit(Cancel As Integer)", "End Sub",
         "Private Sub grpRegion_BeforeUpdate(Cancel As Integer)", "End Sub"});
    hint(K::OptionGroupCode, {"Orders", "grpRegion", "grpRegion", ""});
    hint(K::OptionGroupCode, {"Orders", "optAll", "optAll", ""});
    replay("Orders");
    expectGoldenDump("option_groups");
}

// Whether an option group's handlers carry the button's Index follows the control the form file
// holds, whatever the option-set choice: an array of option buttons takes it in every handler and
// every call of the group's own procedures; an option set or a single option button takes none.
TEST_F(EventGolden, OptionGroupHandlersFollowTheControlWritten) {
    const std::string array =
        "Begin VB.Frame grpgrpRegion\r\nBegin VB.OptionButton grpRegion\r\nIndex = 1\r\nEnd\r\n"
        "Begin VB.OptionButton grpRegion\r\nIndex = 2\r\nEnd\r\nEnd\r\n";
    const std::string optionSet =
        "Begin VB.Frame grpgrpRegion\r\nBegin SSDataWidgets_A.SSDBOptSet grpRegion\r\nTabIndex = 94\r\n"
        "Buttons.Button(0).OptionValue=\"1\"\r\nEnd\r\nEnd\r\n";
    const std::string single = "Begin VB.OptionButton grpRegion\r\nTabIndex = 3\r\nEnd\r\n";
    struct Case {
        const char* what;
        bool optionSets;
        const std::string& designer;
        bool index;
    } cases[] = {
        {"button array", false, array, true},
        {"button array on a form without records, option sets chosen", true, array, true},
        {"option set", true, optionSet, false},
        {"a single option button", false, single, false},
    };
    for (const Case& c : cases) {
        app_ = platform::access::AccessApp::empty();
        hints_.clear();
        rows_.clear();
        state_ = {};
        options_.SSOption = c.optionSets;
        addForm("Orders",
                exportForm({}, {{"OptionGroup", "Name =\"grpRegion\"", "AfterUpdate =\"[Event Procedure]\"",
                                 "OnMouseDown =\"[Event Procedure]\"", "OnEnter =\"[Event Procedure]\""}}));
        openForm("Orders");
        writeFormFile(
            "Orders", "Orders",
            {"Private Sub grpRegion_AfterUpdate()", "Beep", "End Sub",
             "Private Sub grpRegion_MouseDown(Button As Integer, Shift As Integer, X As Single, Y As Single)",
             "End Sub", "Private Sub grpRegion_Enter()", "End Sub"});
        std::string text = formFile();
        text.replace(text.find("End\r\nAttribute"), 3, c.designer + "End");
        ASSERT_TRUE(files_.writeAll(formPath_, text));
        hint(K::OptionGroupCode, {"Orders", "grpRegion", "grpRegion", ""});
        replay("Orders");
        const std::string i = c.index ? "Index As Integer" : "";
        const std::string iComma = c.index ? "Index As Integer, " : "";
        const std::string arg = c.index ? "(Index)" : "";
        const std::string form = formFile();
        for (const std::string& line :
             {"Private Sub grpRegion_Click(" + i + ")\r\nCall grpRegion_AfterUpdate" + arg + "\r\n",
              "Private Sub grpRegion_AfterUpdate(" + i + ")\r\n",
              "Private Sub grpRegion_MouseDown(" + iComma +
                  "Button As Integer, Shift As Integer, X As Single, Y As Single)",
              "Private Sub grpRegion_Enter(" + i + ")\r\n",
              "Private Sub grpRegion_GotFocus(" + i + ")\r\nCall grpRegion_Enter" + arg + "\r\n"})
            EXPECT_NE(form.find(line), std::string::npos) << c.what << ": " << line << "\n" << form;
    }
}

TEST_F(EventGolden, ListBoxesUnderEachListFamily) {
    for (int k = 1; k <= 5; ++k) {
        options_.ListTargetKind = k;
        app_ = platform::access::AccessApp::empty();
        hints_.clear();
        state_ = {};
        addForm("Orders",
                exportForm({}, {{"ListBox", "Name =\"List 1\"", "OnClick =\"[Event Procedure]\"",
                                 "AfterUpdate =\"=Pick(1)\"", "BeforeUpdate =\"[Event Procedure]\"",
                                 "OnDblClick =\"mcrMenu\"", "OnKeyUp =\"[Event Procedure]\""},
                                {"ListBox", "Name =\"lstParts\"", "AfterUpdate =\"[Event Procedure]\"",
                                 "BeforeUpdate =\"mcrCheck\""}}));
        openForm("Orders");
        writeFormFile("Orders", "Orders",
                      {"Private Sub List_1_Click()", "Beep", "End Sub",
                       "Private Sub List_1_BeforeUpdate(Cancel As Integer)", "End Sub",
                       "Private Sub List_1_KeyUp(KeyCode As Integer, Shift As Integer)", "End Sub",
                       "Private Sub lstParts_AfterUpdate()", "End Sub"});
        hint(K::ListBoxCode, {"Orders", "List 1", "lstList_1", ""});
        hint(K::ListBoxCode, {"Orders", "lstParts", "lstParts", ""});
        replay("Orders");
        expectGoldenDump("lists_" + std::to_string(k));
    }
}

TEST_F(EventGolden, ComboBoxesOfEachKind) {
    for (int kind = 1; kind <= 5; ++kind) {
        app_ = platform::access::AccessApp::empty();
        hints_.clear();
        state_ = {};
        addForm("Orders",
                exportForm({}, {{"ComboBox", "Name =\"cboShip\"", "AfterUpdate =\"[Event Procedure]\"",
                                 "OnDblClick =\"mcrMenu\"", "OnKeyPress =\"=Key()\"",
                                 "OnNotInList =\"[Event Procedure]\"", "OnExit =\"[Event Procedure]\"",
                                 "BeforeUpdate =\"mcrCheck\""},
                                {"ComboBox", "Name =\"cboPay\"", "OnClick =\"[Event Procedure]\"",
                                 "OnDblClick =\"[Event Procedure]\"", "OnKeyDown =\"[Event Procedure]\"",
                                 "BeforeUpdate =\"[Event Procedure]\""}}));
        openForm("Orders");
        writeFormFile("Orders", "Orders",
                      {"Private Sub cboShip_AfterUpdate()", "End Sub",
                       "Private Sub cboShip_NotInList(NewData As String, Response As Integer)", "End Sub",
                       "Private Sub cboShip_Exit(Cancel As Integer)", "End Sub", "Private Sub cboPay_Click()",
                       "End Sub", "Private Sub cboPay_DblClick(Cancel As Integer)", "End Sub",
                       "Private Sub cboPay_KeyDown(KeyCode As Integer, Shift As Integer)", "End Sub",
                       "Private Sub cboPay_BeforeUpdate(Cancel As Integer)", "End Sub"});
        hint(K::ComboBoxCode, {"Orders", "cboShip", "cboShip", std::to_string(kind), ""});
        hint(K::ComboBoxCode, {"Orders", "cboPay", "cboPay", std::to_string(kind), ""});
        replay("Orders");
        expectGoldenDump("combos_" + std::to_string(kind));
    }
}

TEST_F(EventGolden, FillFunctionsAndTheirSupportFlags) {
    options_.ListTargetKind = 4;   // Listora: AddItems
    options_.ComboTargetKind = 1;  // GreenTree: AddItemsGT
    addForm("Orders", exportForm({}, {}));
    openForm("Orders");
    writeFormFile("Orders", "Orders", {"Option Compare Database"});
    hint(K::AddListboxEntry, {"Orders", "\"\"A\"\";\"\"B\"\"", "lstKinds", "True", "False"});
    hint(K::AddComboboxEntry, {"Orders", "qryShippers", "cboShipper", "False", "False"});
    hint(K::AddDataMove, {"Orders caption", "datOrders"});
    hint(K::AddListboxEntry, {"Orders", "qryParts", "lstParts", "False", "False"});
    // A standard combo box that keeps a key per row.
    hint(K::AddComboboxEntry, {"Orders", "Red;Green", "cboColour", "True", "True"});
    hint(K::AddDataMove, {"", "datLines"});
    replay("Orders");
    expectGoldenDump("fill_functions");
}

}  // namespace
}  // namespace formcode::test
