// The replay itself: which records do what, what is skipped, and what the replay leaves behind.
#include "ReplayFixture.h"
#include "formcode/CodeFile.h"
#include "platform/lineedit/LineEdit.h"

namespace formcode::test {
namespace {

using K = HintKeyword;

class HintReplay : public ReplayFixture {
protected:
    void SetUp() override {
        ReplayFixture::SetUp();
        addForm("Orders", exportForm({}, {{"CommandButton", "Name =\"cmdGo\"", "OnClick =\"=Go()\""},
                                          {"TextBox", "Name =\"txtQty\"", "OnClick =\"=Qty()\""},
                                          {"Subform", "Name =\"sfrLines\"", "SourceObject =\"Lines\""}}));
        addForm("Lines", exportForm({}, {{"CommandButton", "Name =\"cmdAdd\"", "OnClick =\"=Add()\""}}));
        addForm("Other", exportForm({}, {{"CommandButton", "Name =\"cmdOther\"", "OnClick =\"=Other()\""}}));
        openForm("Orders");
    }
    bool hintFileExists(const std::string& id) { return files_.exists("C:\\Out\\" + id + ".hnt"); }
    bool diagnosed(const std::string& text) {
        for (const auto& d : sink_.items())
            if (d.message.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HintReplay, WithoutAHintFileTheFormFileIsLeftAlone) {
    writeFormFile("Orders", "Orders", {"Dim r As ADODB.Recordset20"});
    const std::string before = formFile();
    FormCodeEnv e = env();
    replayInto(e, "Orders");
    EXPECT_EQ(formFile(), before);
}

TEST_F(HintReplay, AnEmptyHintFileIsDeletedAndTheFormFileRewritten) {
    writeFormFile("Orders", "Orders", {"Dim r As ADODB.Recordset20", "Dim s As adodb.recordset20"});
    ASSERT_TRUE(files_.append(formPath_, "Last line without its end"));
    replay("Orders");
    EXPECT_FALSE(hintFileExists("Orders"));
    const std::string f = formFile();
    EXPECT_NE(f.find("Dim r As ADODB.Recordset\r\n"), std::string::npos);
    EXPECT_NE(f.find("Dim s As adodb.recordset20\r\n"), std::string::npos);  // other case: kept
    EXPECT_TRUE(f.ends_with("Last line without its end\r\n"));
}

TEST_F(HintReplay, StateRecordsFillTheFormState) {
    writeFormFile("Orders", "Orders", {});
    hints_ += "lblNote\r\n";  // the label writer's extra line is passed over
    hint(K::LabelCaptionFromCode, {"lblNote", "Two\" & vbCrLf & \"lines"});
    hint(K::AddImageEntry, {"FLS", "FLS", "FLS"});  // three lines consumed, never read as records
    hint(K::FLS, {"txtA.Value = 1"});
    hint(K::FLS, {"txtB.Value = 2"});
    hint(K::DBGrid, {"sfrG1", "grdG1", "120", "2400", "datG1"});
    hint(K::DBGrid, {"sfrG2", "grdG2", "0", "-15", ""});
    hint(K::FormImage, {"1", "False"});
    hint(K::CtlCounts, {"42", "3"});
    hint(K::AddToReport, {"Orders", "4", "imgLogo", "0", "", ""});
    replay("Orders");
    EXPECT_EQ(state_.LabelCaptionCode, "\r\nMe.lblNote.Caption = \"Two\" & vbCrLf & \"lines\"");
    EXPECT_EQ(state_.FormLoadStatements, "\r\ntxtA.Value = 1\r\ntxtB.Value = 2");
    EXPECT_EQ(state_.DBGridList, (std::vector<std::string>{"sfrG1", "sfrG2"}));
    ASSERT_EQ(state_.DBGridPlaces.size(), 2u);
    EXPECT_EQ(state_.DBGridPlaces[0].Name, "grdG1");
    EXPECT_EQ(state_.DBGridPlaces[0].Top, 2400);
    EXPECT_EQ(state_.DBGridPlaces[0].DataSource, "datG1");
    EXPECT_EQ(state_.DBGridPlaces[1].Top, -15);
    EXPECT_TRUE(state_.FormPictureStretch);
    EXPECT_FALSE(state_.FormPictureTile);
    EXPECT_EQ(state_.FormCtlCount, 42);
    EXPECT_EQ(state_.FormCtlsPartial, 3);
    ASSERT_EQ(rows_.size(), 1u);
    EXPECT_EQ(rows_[0].ReasonID, 4);
    EXPECT_EQ(rows_[0].CodeLine, "imgLogo");
    EXPECT_EQ(state_.FormRefused, 0);
}

TEST_F(HintReplay, PictureFlagsAreOnlyEverSet) {
    const std::vector<std::tuple<std::string, std::string, bool, bool>> cases = {{"1", "False", true, false},
                                                                                 {"0", "True", false, true},
                                                                                 {"3", "False", false, false},
                                                                                 {"1", "-1", true, true}};
    for (const auto& [mode, tiling, stretch, tile] : cases) {
        state_ = {};
        hints_.clear();
        writeFormFile("Orders", "Orders", {});
        hint(K::FormImage, {mode, tiling});
        replay("Orders");
        EXPECT_EQ(state_.FormPictureStretch, stretch) << mode << " " << tiling;
        EXPECT_EQ(state_.FormPictureTile, tile) << mode << " " << tiling;
    }
}

TEST_F(HintReplay, AFormOverTheLimitWithFewLabelsIsRefused) {
    writeFormFile("Orders", "Orders", {});
    hint(K::CtlCounts, {"300", "0"});
    hint(K::TooManyControls, {"ignored"});
    replay("Orders");
    EXPECT_NE(state_.FormRefused, 0);
}

TEST_F(HintReplay, RecordsWhoseControlCannotBeFetchedAreSkippedAndReported) {
    writeFormFile("Orders", "Orders", {});
    hint(K::ButtonCode, {"Orders", "cmdGone", "cmdGone", ""});        // no such control
    hint(K::ButtonCode, {"Orders", "txtQty", "txtQty", ""});          // a text box, not a button
    hint(K::TextBoxCode, {"Orders", "txtQty", "txtQty", "sfrNone"});  // no such subform control
    hint(K::ButtonCode, {"Nowhere", "cmdGo", "cmdGo", ""});           // no such form
    hint(K::ButtonCode, {"Orders", "cmdGo", "cmdGo", ""});
    replay("Orders");
    const std::string f = formFile();
    EXPECT_EQ(f.find("txtQty_Click"), std::string::npos);  // never run with another record's control
    EXPECT_NE(f.find("Private Sub cmdGo_Click()\r\nCall Go()\r\nEnd Sub"), std::string::npos);
    EXPECT_TRUE(diagnosed("no control cmdGone"));
    EXPECT_TRUE(diagnosed("of another kind"));
    EXPECT_TRUE(diagnosed("no subform control sfrNone"));
    EXPECT_TRUE(diagnosed("Nowhere is not open"));
}

TEST_F(HintReplay, ARecordCutShortIsDroppedWithADiagnostic) {
    writeFormFile("Orders", "Orders", {});
    hints_ = "FLS\r\nkept\r\nButtonCode\r\nOrders\r\ncmdGo\r\n";
    replay("Orders");
    EXPECT_EQ(state_.FormLoadStatements, "\r\nkept");
    EXPECT_EQ(formFile().find("cmdGo_Click"), std::string::npos);
    EXPECT_FALSE(sink_.items().empty());
}

TEST_F(HintReplay, OtherFormsAreOpenedOnceAndClosedAtTheEnd) {
    writeFormFile("Orders", "Orders", {});
    hint(K::ButtonCode, {"Other", "cmdOther", "cmdOther", ""});
    hint(K::ButtonCode, {"Other", "cmdOther", "cmdOther2", ""});
    hint(K::ButtonCode, {"Orders", "cmdGo", "cmdGo", ""});
    replay("Orders");
    int opened = 0, closed = 0, openedOrders = 0;
    for (const auto& j : app_->doCmd().journal()) {
        if (j.rfind("OpenForm Other", 0) == 0) ++opened;
        if (j.rfind("Close 2 Other", 0) == 0) ++closed;
        if (j.rfind("OpenForm Orders", 0) == 0) ++openedOrders;
    }
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(openedOrders, 1);  // by the test only: the replay never opens the form it replays
    EXPECT_NE(formFile().find("Private Sub cmdOther2_Click()"), std::string::npos);
}

TEST_F(HintReplay, ControlsOfAnInlinedSubformAreFetchedThroughItsSubformControl) {
    writeFormFile("Orders", "Orders", {});
    hint(K::ButtonCode, {"Orders", "cmdAdd", "cmdAdd", "sfrLines"});
    replay("Orders");
    EXPECT_NE(formFile().find("Private Sub cmdAdd_Click()\r\nCall Add()"), std::string::npos);
}

TEST_F(HintReplay, AContinuousSubformIsLoggedWithoutItsConverterAndReplayedWithIt) {
    writeFormFile("Orders", "Orders", {});
    hint(K::CForm, {"Orders", "sfrLines"});
    replay("Orders");
    EXPECT_TRUE(diagnosed("continuous subform sfrLines of Orders not converted"));

    // With the converter: the subform's own hint file is replayed into the parent's form file.

    writeFormFile("Orders", "Orders", {"Name = \"Shop_CF.cfLines\""});
    FormCodeEnv e = env();
    std::string converted;
    e.services.ConvertContinuousSubform = [&](const std::string& form, const std::string& ctl) {
        converted = form + "/" + ctl;
        std::string inner;
        engine::AddHint(inner, K::RenameCFormProgID, {"cfLines", "cfLines1"});
        engine::AddHint(inner, K::FLS, {"from the subform"});
        ASSERT_TRUE(files_.writeAll("C:\\Out\\Lines.hnt", engine::HintFileText(inner)));
    };
    writeHints("Orders");
    replayInto(e, "Orders");
    EXPECT_EQ(converted, "Orders/sfrLines");
    EXPECT_NE(formFile().find("Name = \"Shop_CF.cfLines1\""), std::string::npos);
    EXPECT_NE(state_.FormLoadStatements.find("from the subform"), std::string::npos);
    EXPECT_FALSE(hintFileExists("Lines"));
}

// The subform's replay edits the host's lines as they stand (the designer part too), and guards
// only the record handlers it wrote: the host's handler, filled on after the subform, is guarded
// once, at the host's end, above every statement.
TEST_F(HintReplay, AContinuousSubformsReplayKeepsItsOwnRecordHandlers) {
    options_.UseADO = false;
    ASSERT_TRUE(
        files_.writeAll("C:\\Out\\Orders.frm",
                        "VERSION 5.00\r\nBegin VB.Form Orders\r\n   Begin VB.Data datOrders\r\n   End\r\n"
                        "   Begin VB.Data datLines\r\n   End\r\n   Begin DATAREPEATER rptLines\r\n"
                        "      Name = \"Shop_CF.cfLines\"\r\n   End\r\nEnd\r\n"
                        "Attribute VB_Name = \"Orders\"\r\n'PORTA Form Code for Orders\r\n"
                        "'PORTA End Form Code for Orders\r\n"));
    formPath_ = "C:\\Out\\Orders.frm";
    FormCodeEnv e = env();
    e.services.ConvertContinuousSubform = [&](const std::string&, const std::string&) {
        std::string inner;
        engine::AddHint(inner, K::AddDataCtlEntry, {"datLines", "L.Refresh"});
        engine::AddHint(inner, K::RenameCFormProgID, {"cfLines", "cfLines1"});
        ASSERT_TRUE(files_.writeAll("C:\\Out\\Lines.hnt", engine::HintFileText(inner)));
    };
    hint(K::AddDataCtlEntry, {"datOrders", "A.Refresh"});
    hint(K::CForm, {"Orders", "sfrLines"});
    hint(K::AddDataCtlEntry, {"datOrders", "B.Refresh"});
    writeHints("Orders");
    replayInto(e, "Orders");
    const std::string f = formFile();
    EXPECT_NE(f.find("\r\nName = \"Shop_CF.cfLines1\"\r\n   End\r\n"), std::string::npos) << f;
    for (const std::string data : {"datOrders", "datLines"}) {
        const std::string guard = "If " + data + ".Recordset.BOF Or " + data + ".Recordset.EOF Then";
        EXPECT_EQ(f.find(guard), f.rfind(guard)) << f;
    }
    EXPECT_NE(f.find("Private Sub datOrders_Reposition()\r\nOn Error Resume Next\r\n"
                     "If datOrders.Recordset.BOF Or datOrders.Recordset.EOF Then\r\nExit Sub\r\nEnd If\r\n"
                     "B.Refresh\r\nA.Refresh\r\nEnd Sub"),
              std::string::npos)
        << f;
    EXPECT_NE(f.find("Private Sub datLines_Reposition()\r\nOn Error Resume Next\r\n"
                     "If datLines.Recordset.BOF Or datLines.Recordset.EOF Then\r\nExit Sub\r\nEnd If\r\n"
                     "L.Refresh\r\nEnd Sub"),
              std::string::npos)
        << f;
}

TEST_F(HintReplay, DataControlEntriesGoToTheDataControlsMoveEvent) {
    writeFormFile("Orders", "Orders", {});
    hint(K::AddDataCtlEntry, {"datOrders", "datLines.Recordset.MoveFirst"});
    hint(K::AddDataCtlEntry, {" datOrders ", "datLines.Refresh"});
    hint(K::AddDataCtlEntry, {"datOrders", "  DATLINES.REFRESH "});  // already there
    hint(K::AddDataCtlEntry, {"datOther", ""});                      // only the handler
    hint(K::AddDataCtlEntry, {"", "lost.Refresh"});                  // no data control: nothing
    replay("Orders");
    const std::string f = formFile();
    // The last statement given runs first, each once, under the error line.
    EXPECT_NE(
        f.find("Private Sub datOrders_MoveComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal pError As "
               "ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)\r\n"
               "On Error Resume Next\r\ndatLines.Refresh\r\ndatLines.Recordset.MoveFirst\r\nEnd Sub"),
        std::string::npos)
        << f;
    EXPECT_NE(f.find("Private Sub datOther_MoveComplete("), std::string::npos);
    EXPECT_EQ(f.find("lost.Refresh"), std::string::npos);
}

// A handler the form's code already has (other modifiers, other spacing) takes the statements;
// none is added twice, also across records the replay does not do itself.
TEST_F(HintReplay, DataControlEntriesJoinTheHandlerTheCodeHas) {
    writeFormFile(
        "Orders", "Orders",
        {"Public Sub datOrders_MoveComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal pError As "
         "ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)",
         "On Error Resume Next", "txtTotal = Sum()", "End Sub"});
    hint(K::AddDataCtlEntry, {"datOrders", "txtTotal = Sum()"});
    hint(K::AddDataCtlEntry, {"datOrders", "datLines.Refresh"});
    replay("Orders");
    const std::string f = formFile();
    EXPECT_NE(f.find("On Error Resume Next\r\ndatLines.Refresh\r\ntxtTotal = Sum()\r\nEnd Sub"),
              std::string::npos)
        << f;
    EXPECT_EQ(f.find("Private Sub datOrders_MoveComplete"), std::string::npos);
}

// With DAO the record handler is the Data control's Reposition: it reads nothing without a current
// record (after the statements that stand in for the reads there); a bound option group clears its
// buttons and selects the one of the field's value. A handler whose data control the form does not
// hold is left as it is.
TEST_F(HintReplay, RecordHandlersReadNothingWithoutACurrentRecord) {
    options_.UseADO = false;
    ASSERT_TRUE(
        files_.writeAll("C:\\Out\\Orders.frm",
                        "VERSION 5.00\r\nBegin VB.Form Orders\r\n   Begin VB.Data datOrders\r\n   End\r\n"
                        "End\r\nAttribute VB_Name = \"Orders\"\r\n'PORTA Form Code for Orders\r\n"
                        "'PORTA End Form Code for Orders\r\n"));
    formPath_ = "C:\\Out\\Orders.frm";
    hint(K::AddDataCtlEntry, {"datOrders", "datLines.Refresh"});
    hint(K::NoRecordEntry, {"datOrders", "datLines.RecordSource=\"Select * from [Lines] Where False\""});
    hint(K::OptionGroupBinding, {"Kind", "datOrders", "Kind", "1=-1;2=2"});
    hint(K::AddDataCtlEntry, {"datGone", "datLines.Refresh"});
    replay("Orders");
    const std::string f = formFile();
    EXPECT_NE(f.find("Private Sub datOrders_Reposition()\r\nOn Error Resume Next\r\n"
                     "If datOrders.Recordset.BOF Or datOrders.Recordset.EOF Then\r\n"
                     "datLines.RecordSource=\"Select * from [Lines] Where False\"\r\n"
                     "Kind(1).Value = False\r\nKind(2).Value = False\r\nExit Sub\r\nEnd If\r\n"
                     "Kind(1).Value = False\r\nKind(2).Value = False\r\n"
                     "If datOrders.Recordset.Fields(\"Kind\") = -1 Then Kind(1).Value = True\r\n"
                     "If datOrders.Recordset.Fields(\"Kind\") = 2 Then Kind(2).Value = True\r\n"
                     "datLines.Refresh\r\nEnd Sub"),
              std::string::npos)
        << f;
    EXPECT_EQ(f.find("adStatus"), std::string::npos);
    EXPECT_NE(
        f.find("Private Sub datGone_Reposition()\r\nOn Error Resume Next\r\ndatLines.Refresh\r\nEnd Sub"),
        std::string::npos)
        << f;
    ASSERT_EQ(state_.OptionGroupBindings.size(), 1u);
    EXPECT_EQ(state_.OptionGroupBindings[0].buttons,
              (std::vector<std::pair<std::string, std::string>>{{"1", "-1"}, {"2", "2"}}));
}

// CodeFile holds a form file's designer part as one text: line numbers and line searches still
// count and see its lines, the file comes back as it was, and a designer whose lines do not all
// end in CR LF is held line by line as before (its line ends become CR LF).
TEST_F(HintReplay, TheDesignerPartCountsInLineNumbersAndSearches) {
    const std::string designer =
        "VERSION 5.00\r\nBegin VB.Form Orders\r\n   BeginProperty Font\r\n      Name = \"Arial\"\r\n"
        "   EndProperty\r\n   Begin VB.Timer tmrOrders\r\n   End\r\n   Enabled = 0\r\nEnd\r\n";
    const std::string code = "Attribute VB_Name = \"Orders\"\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n";
    struct Case {
        std::string text;
        std::string after;  // the file once CodeFile hands it back
    };
    std::string lfDesigner = designer;
    lfDesigner.replace(lfDesigner.find("\r\n   End\r\n"), 2, "\n");
    const Case cases[] = {{designer + code, designer + code}, {lfDesigner + code, designer + code}};
    for (const Case& c : cases) {
        platform::fs::MemFile text(c.text);
        {
            CodeFile file(text, "C:\\Out\\Lines.frm");
            const auto load = file.findProcedure("Form_Load");
            ASSERT_TRUE(load);
            EXPECT_EQ(file.lineNumber(*load), 11);
            EXPECT_EQ(file.findLine("begin vb.timer TMRORDERS"), 6);
            EXPECT_EQ(file.findLine("End Sub"), 12);
        }
        EXPECT_EQ(text.bytes(), c.after);
    }
    // A designer part changed between two edits through one CodeFile is read again.
    platform::fs::MemFile text(designer + code);
    CodeFile file(text, "C:\\Out\\Lines.frm");
    ASSERT_TRUE(file.findProcedure("Form_Load"));
    file.sync();
    std::string grown = designer;
    grown.insert(grown.find("   Enabled"), "   Visible = 0\r\n");
    text.assign(grown + code);
    const auto load = file.findProcedure("Form_Load");
    ASSERT_TRUE(load);
    EXPECT_EQ(file.lineNumber(*load), 12);
    EXPECT_EQ(file.findLine("Enabled = 0"), 9);
}

// Lines changed in place through CodeFile, in the designer part or in the code, and a designer
// part edited as a text of its own: the line numbers follow, and the file comes back as if each
// edit had been made to the text itself, with or without a designer part.
TEST_F(HintReplay, DesignerAndCodeLinesAreChangedInPlace) {
    const std::string designer =
        "VERSION 5.00\r\nBegin VB.Form Orders\r\n   Begin VB.Label Label1\r\n   End\r\nEnd\r\n";
    const std::string code =
        "Attribute VB_Name = \"Orders\"\r\nDim x\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n";
    for (const std::string& before : {designer, std::string()}) {
        SCOPED_TRACE(before.empty() ? "without a designer part" : "with a designer part");
        platform::fs::MemFile text(before + code);
        CodeFile file(text, "C:\\Out\\Orders.frm");
        const auto load = file.findProcedure("Form_Load");
        ASSERT_TRUE(load);
        file.editDesigner([&](platform::fs::MemFile& part) {
            EXPECT_EQ(platform::lineedit::AddToCtlArray(part, "Label1", "Begin VB.Label Label1", "0"),
                      before.empty() ? 0 : 1);
        });
        EXPECT_EQ(file.changeLine("  begin vb.form ORDERS", "Begin VB.Form Orders\r\n   Caption = 1"),
                  !before.empty());
        EXPECT_TRUE(file.changeLine("dim X", "Dim y"));
        EXPECT_FALSE(file.changeLine("Dim x", "Dim z"));
        std::string expected = before + code;
        if (!before.empty()) {
            expected.insert(expected.find("   End"), "Index = 0\r\n");
            expected.insert(expected.find("   Begin VB.Label"), "   Caption = 1\r\n");
        }
        expected.replace(expected.find("Dim x"), 5, "Dim y");
        EXPECT_EQ(file.lineNumber(*load), before.empty() ? 3 : 10);
        file.insertIntoProcedure(*load, "Beep", true);
        file.sync();
        expected.insert(expected.find("End Sub"), "Beep\r\n");
        EXPECT_EQ(text.bytes(), expected);
    }
}

// Code appended through CodeFile (an inlined subform's module) is indexed in its own block and,
// when it declares nothing, takes the Option Explicit lines before it out: the text comes back as
// if the code had been appended to it and read again, with or without a designer part.
TEST_F(HintReplay, AppendedCodeIsIndexedInItsBlockAsIfReadAgain) {
    const std::string designer = "VERSION 5.00\r\nBegin VB.Form Orders\r\nEnd\r\n";
    const std::string host =
        "Attribute VB_Name = \"Orders\"\r\n'PORTA Form Code for Orders\r\nOption Explicit\r\n"
        "Private Sub Form_Load()\r\nEnd Sub\r\n'PORTA End Form Code for Orders\r\n";
    const std::string sub =
        "'PORTA Form Code for Lines\r\nPrivate Sub Form_Load()\r\nEnd Sub\r\n'PORTA End Form Code for "
        "Lines\r\n";
    for (const std::string& before : {designer, std::string()}) {
        for (const bool drop : {false, true}) {
            SCOPED_TRACE(std::to_string(before.size()) + (drop ? " dropped" : " kept"));
            platform::fs::MemFile text(before + host);
            CodeFile file(text, "C:\\Out\\Orders.frm");
            const auto own = file.findProcedureInBlock("Orders", "Form_Load");
            ASSERT_TRUE(own);
            file.appendCode(sub, drop);
            const auto inner = file.findProcedureInBlock("Lines", "Form_Load");
            ASSERT_TRUE(inner);
            EXPECT_EQ(file.lineNumber(*inner), (before.empty() ? 8 : 11) - (drop ? 1 : 0));
            EXPECT_EQ(file.findHostProcedure("Orders", "Form_Load"),
                      file.findProcedureInBlock("Orders", "Form_Load"));
            file.insertIntoProcedure(*inner, "Beep", true);
            file.sync();
            std::string expected = before + host + sub;
            if (drop) expected.erase(expected.find("Option Explicit\r\n"), 17);
            expected.insert(expected.rfind("End Sub"), "Beep\r\n");
            EXPECT_EQ(text.bytes(), expected);
        }
    }
}

}  // namespace
}  // namespace formcode::test

namespace formcode::test {
namespace {

TEST_F(HintReplay, AnInlinedFormsProcedureOfAHostsNameIsRenamed) {
    writeFormFile(
        "Orders", "Orders",
        {"Private Sub cmdClose_Click()", "End Sub", "Property Get Total() As Long", "End Property"});
    appendBlock("Lines", {"Private Sub cmdClose_Click()", "End Sub", "Property Let Total(v As Long)",
                          "End Property", "Private Sub Form_Timer()", "End Sub"});
    replay("Orders");
    const std::string f = formFile();
    EXPECT_NE(f.find("'PORTA Form Code for Lines\r\nPrivate Sub Lines_cmdClose_Click()"), std::string::npos);
    EXPECT_NE(f.find("Property Let Total(v As Long)"),
              std::string::npos);  // a property's Let and Get may share it
    EXPECT_NE(f.find("Private Sub Form_Timer()"), std::string::npos);
    EXPECT_TRUE(diagnosed("renamed to Lines_cmdClose_Click"));
}

}  // namespace
}  // namespace formcode::test
