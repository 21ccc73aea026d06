// The framework's rules on small cases: kinds of value, call lines, options, and what is left out.
#include "ReplayFixture.h"
#include "formcode/EventFramework.h"

namespace formcode::test {
namespace {

using K = HintKeyword;

// Classifies a property's text and then builds the call line from that result. An empty value and
// an event procedure give no line.
TEST(EventValues, KindsAndCallLines) {
    struct Case {
        std::string value;
        ValueKind kind;
        std::string call;  // the call line with the stand-in macro converter
    };
    // A leading "=" makes an expression, and the text after it is called as it stands, so "="
    // alone gives "Call " with nothing behind it. Apart from the exact "[Event Procedure]", other
    // text is a macro name: the part after the dot is dropped, and a blank turns into an
    // underscore, as in "Orders Menu" to Orders_Menu.
    const std::vector<Case> cases = {
        {"", ValueKind::Empty, ""},
        {"[Event Procedure]", ValueKind::EventProcedure, ""},
        {"[event procedure]", ValueKind::Macro, "Call event_procedure_"},  // another case: a macro name
        {"=", ValueKind::Expression, "Call "},
        {"=F(1)", ValueKind::Expression, "Call F(1)"},
        {"mcrMenu.Open Orders", ValueKind::Macro, "Call mcrMenu"},
        {"Orders Menu", ValueKind::Macro, "Call Orders_Menu"},
    };
    vb::NullSink sink;
    platform::fs::FileSystem files;
    auto app = platform::access::AccessApp::empty();
    engine::ConversionOptions options;
    FormCodeEnv env(options, *app, files, sink);
    engine::FormCodeState state;
    engine::SupportCodeFlags flags;
    // The context needs a code file, though the checks look just at the returned kind and line.
    platform::fs::MemFile none;
    CodeFile file(none, "C:\\none.frm");
    WriterContext ctx{env, state, flags, file, "F"};
    for (const auto& c : cases) {
        EventValue v = ClassifyEvent(c.value);
        EXPECT_EQ(v.kind, c.kind) << c.value;
        EXPECT_EQ(CallLine(ctx, v), c.call) << c.value;
    }
}

class EventRules : public ReplayFixture {};

// The form file has a procedure for txtQty, but the Access control names no event. The property
// decides, so the file must come out unchanged.
TEST_F(EventRules, ATextBoxWithoutEventsLeavesTheFileAsItWas) {
    addForm("Orders", exportForm({}, {{"TextBox", "Name =\"txtQty\""}}));
    openForm("Orders");
    writeFormFile("Orders", "Orders", {"Private Sub txtQty_BeforeUpdate(Cancel As Integer)", "End Sub"});
    // Taken after the file is written and before the replay, so the comparison shows what the
    // replay alone did.
    const std::string before = formFile();
    hint(K::TextBoxCode, {"Orders", "txtQty", "txtQty", ""});
    replay("Orders");
    EXPECT_EQ(formFile(), before);
}

// Covers both ways to name a handler: txtQty has a procedure in the file, txtNote a macro. With
// the VB5 option neither leads to a change, so no call to mcrCheck is added either.
TEST_F(EventRules, UnderVb5BeforeUpdateStaysAsItIs) {
    options_.IsVB5 = true;
    addForm("Orders", exportForm({}, {{"TextBox", "Name =\"txtQty\"", "BeforeUpdate =\"[Event Procedure]\""},
                                      {"TextBox", "Name =\"txtNote\"", "BeforeUpdate =\"mcrCheck\""}}));
    openForm("Orders");
    writeFormFile("Orders", "Orders", {"Private Sub txtQty_BeforeUpdate(Cancel As Integer)", "End Sub"});
    const std::string before = formFile();
    hint(K::TextBoxCode, {"Orders", "txtQty", "txtQty", ""});
    hint(K::TextBoxCode, {"Orders", "txtNote", "txtNote", ""});
    replay("Orders");
    EXPECT_EQ(formFile(), before);
}

// Three properties name an event procedure and the form file has none of them, so no handler is
// written and three messages are reported. OnLoad holds an expression, which needs no procedure,
// so Form_Load is still written.
TEST_F(EventRules, AnEventProcedureWithoutItsProcedureIsNotCalled) {
    addForm("Orders",
            exportForm(
                {"OnOpen =\"[Event Procedure]\"", "OnLoad =\"=Init()\"", "OnCurrent =\"[Event Procedure]\""},
                {{"CommandButton", "Name =\"cmdGo\"", "OnDblClick =\"[Event Procedure]\""}}));
    openForm("Orders");
    writeFormFile("Orders", "Orders", {});
    hint(K::FormCode, {"Orders", ""});
    hint(K::ButtonCode, {"Orders", "cmdGo", "cmdGo", ""});
    replay("Orders");
    const std::string f = formFile();
    EXPECT_EQ(f.find("Form_Open()"), std::string::npos);
    EXPECT_EQ(f.find("Form_Current"), std::string::npos);
    EXPECT_NE(f.find("Private Sub Form_Load()\r\nCall Init()\r\nEnd Sub"), std::string::npos);
    // Not even an empty handler may appear for the button.
    EXPECT_EQ(f.find("cmdGo_"), std::string::npos);
    EXPECT_EQ(sink_.size(), 3u);
}

// Replays a subform's timer three times: without a timer control, with one of another name, and
// with tmrLines, which is the one that gets the handler.
TEST_F(EventRules, ASubformTimerWithoutItsTimerControlIsLogged) {
    addForm("Lines", exportForm({"OnTimer =\"=Tick()\""}, {}));
    addForm("Orders", exportForm({}, {{"Subform", "Name =\"sfrLines\"", "SourceObject =\"Lines\""}}));
    openForm("Orders");
    writeFormFile("Orders", "Orders", {});
    hint(K::FormCode, {"Orders", ""});
    // The second value names the subform control on the host; it is empty for the host form
    // itself.
    hint(K::FormCode, {"Lines", "sfrLines"});
    replay("Orders");
    EXPECT_EQ(formFile().find("Timer1_Timer"), std::string::npos);
    ASSERT_EQ(sink_.size(), 1u);
    EXPECT_NE(sink_.items()[0].message.find("no timer"), std::string::npos);

    // The host's timer does not serve: the subform runs at its own interval, on its own timer.
    hints_.clear();
    writeFormFile("Orders", "Orders", {});
    // The timer's declaration goes in front of the text just written, so this must follow
    // writeFormFile.
    ASSERT_TRUE(files_.writeAll(formPath_, "Begin VB.Timer Timer1\r\nEnd\r\n" + formFile()));
    hint(K::FormCode, {"Lines", "sfrLines"});
    replay("Orders");
    EXPECT_EQ(formFile().find("Timer1_Timer"), std::string::npos);
    // Messages add up over the replays, so the second replay's message is at index 1.
    ASSERT_EQ(sink_.size(), 2u);
    EXPECT_NE(sink_.items()[1].message.find("no timer tmrLines"), std::string::npos);

    // Hints also stay from one replay to the next; without this the earlier ones would run again.
    hints_.clear();
    writeFormFile("Orders", "Orders", {});
    ASSERT_TRUE(files_.writeAll(formPath_, "Begin VB.Timer tmrLines\r\nEnd\r\n" + formFile()));
    hint(K::FormCode, {"Lines", "sfrLines"});
    replay("Orders");
    EXPECT_NE(formFile().find("Private Sub tmrLines_Timer()\r\nCall Tick()\r\nEnd Sub"), std::string::npos)
        << formFile();
}

// Form and control events that the form's writer converts from the Access form itself: Dirty
// (ADO only), a tab control's Change through the tabbed dialog's Click (a renamed tab by its VB
// name), and events of controls that have none in VB, which are logged.
class FormWriterEvents : public ReplayFixture {
protected:
    // Converts the same form with ADO or DAO and returns the form file. The tab handlers do not
    // depend on that choice, so they are checked here for both, and the tests look at Dirty and
    // the log.
    std::string convert(bool ado) {
        options_.UseADO = ado;
        addForm("Orders", exportForm({"RecordSource =\"Orders\"", "OnDirty =\"[Event Procedure]\""},
                                     {{"Tab", "Name =\"Date\"", "OnChange =\"[Event Procedure]\""},
                                      {"Tab", "Name =\"tabMore\"", "OnChange =\"=Moved()\""},
                                      {"Rectangle", "Name =\"Box1\"", "OnClick =\"[Event Procedure]\"",
                                       "OnMouseUp =\"=Up()\""}}));
        openForm("Orders");
        // The tab gets the VB name DateA, but its procedure in the file is still Date_Change. The
        // handler is therefore DateA_Click and calls the old name.
        state_.ControlRenames = {{"Date", "DateA"}};
        writeFormFile(
            "Orders", "Orders",
            {"Private Sub Form_Dirty(Cancel As Integer)", "End Sub", "Private Sub Date_Change()", "End Sub"});
        hint(K::FormCode, {"Orders", ""});
        replay("Orders");
        const std::string f = formFile();
        EXPECT_NE(f.find("Private Sub DateA_Click(PreviousTab As Integer)\r\nCall Date_Change\r\nEnd Sub"),
                  std::string::npos)
            << f;
        EXPECT_NE(f.find("Private Sub tabMore_Click(PreviousTab As Integer)\r\nCall Moved()\r\nEnd Sub"),
                  std::string::npos)
            << f;
        return f;
    }
    // Gives the logged lines in the order they were written, so the tests check the order as well
    // as the content.
    std::vector<std::string> logged() const {
        std::vector<std::string> lines;
        for (const auto& r : rows_) lines.push_back(r.CodeLine);
        return lines;
    }
};

TEST_F(FormWriterEvents, WithAdoDirtyRunsOnTheFirstChangeOfARecord) {
    const std::string f = convert(true);
    // Form_Dirty is called as a function here: a true result means the change was cancelled, which
    // is passed on through adStatus.
    EXPECT_NE(f.find("Case adRsnFirstChange\r\nIf Form_Dirty() Then\r\nadStatus = adStatusCancel\r\nExit "
                     "Sub\r\nEnd If"),
              std::string::npos)
        << f;
    // Dirty was converted, so just the rectangle's events are logged, whether they name a
    // procedure or an expression.
    EXPECT_EQ(logged(), (std::vector<std::string>{"Box1.OnClick", "Box1.OnMouseUp"}));
}

TEST_F(FormWriterEvents, WithDaoDirtyIsLoggedAsNotConverted) {
    const std::string f = convert(false);
    // The empty parentheses matter: the form's own procedure is written with "(Cancel As
    // Integer)", so this text would match a call and not that header.
    EXPECT_EQ(f.find("Form_Dirty()"), std::string::npos) << f;
    EXPECT_EQ(logged(), (std::vector<std::string>{"Orders.OnDirty", "Box1.OnClick", "Box1.OnMouseUp"}));
}

// The hint names sfrParts, which is not on Orders but on Lines, the form shown in sfrLines. The
// search has to go down through Lines, and the handler lands in the file of Orders.
TEST_F(EventRules, SubformsOfSubformsAreFoundAtAnyDepth) {
    addForm("Parts", exportForm({}, {{"CommandButton", "Name =\"cmdPart\"", "OnClick =\"=Part()\""}}));
    addForm("Lines", exportForm({}, {{"Subform", "Name =\"sfrParts\"", "SourceObject =\"Parts\""}}));
    addForm("Orders", exportForm({}, {{"Subform", "Name =\"sfrLines\"", "SourceObject =\"Lines\""}}));
    openForm("Orders");
    writeFormFile("Orders", "Orders", {});
    hint(K::ButtonCode, {"Orders", "cmdPart", "cmdPart", "sfrParts"});
    replay("Orders");
    EXPECT_NE(formFile().find("Private Sub cmdPart_Click()\r\nCall Part()\r\nEnd Sub"), std::string::npos);
}

// A subform's Load call joins the host's Form_Load where its run ends: before the first Exit
// (before the block holding it) and the exit label above it, so an error handler's Resume does
// not run it a second time; a host without Form_Load gets a new one.
TEST_F(EventRules, ASubformsLoadCallGoesWhereTheHostsLoadEnds) {
    struct Case {
        const char* name;
        std::vector<std::string> body;  // the host's Form_Load between header and End Sub
        std::vector<std::string> after;
    };
    // The subform's Form_Load is called by this name in the host, where Form_Load is the host's
    // own.
    const std::string call = "Call Lines_SubForm_Load()";
    // The cases differ in what ends the host's run. In "exit inside a block" the call goes above
    // "If x Then", two levels out from the Exit Sub, so it runs whether or not the block is
    // entered. Exit For does not end the procedure, and "Exit Sub" in a comment or string is no
    // exit, so the call then goes at the end.
    const Case cases[] = {
        {"plain", {"x = 1"}, {"x = 1", call}},
        {"error handler",
         {"On Error GoTo Err_Handler", "x = 1", "Exit_Handler:", "    Exit Sub", "Err_Handler:", "MsgBox 1",
          "Resume Exit_Handler"},
         {"On Error GoTo Err_Handler", "x = 1", call, "Exit_Handler:", "    Exit Sub",
          "Err_Handler:", "MsgBox 1", "Resume Exit_Handler"}},
        {"label, comment and blank line above the exit",
         {"x = 1", "Done: ' out", "' leave", "", "Exit Sub", "Oops:", "Resume Done"},
         {"x = 1", call, "Done: ' out", "' leave", "", "Exit Sub", "Oops:", "Resume Done"}},
        {"exit inside a block",
         {"x = 1", "If x Then", "  For i = 1 To 2", "    Exit Sub", "  Next", "End If", "y = 2"},
         {"x = 1", call, "If x Then", "  For i = 1 To 2", "    Exit Sub", "  Next", "End If", "y = 2"}},
        {"single-line If and Exit For",
         {"For i = 1 To 2: Exit For: Next", "If x Then Exit Sub ' early", "y = 2"},
         {"For i = 1 To 2: Exit For: Next", call, "If x Then Exit Sub ' early", "y = 2"}},
        {"Exit Sub in a comment or a string",
         {"' Exit Sub", "s = \"Exit Sub\""},
         {"' Exit Sub", "s = \"Exit Sub\"", call}},
    };
    addForm("Lines", exportForm({"OnLoad =\"[Event Procedure]\""}, {}));
    addForm("Orders", exportForm({}, {{"Subform", "Name =\"sfrLines\"", "SourceObject =\"Lines\""}}));
    openForm("Orders");
    // Builds the whole procedure, so a call in the wrong place or a second call fails the check.
    auto expected = [](const std::vector<std::string>& body) {
        std::string t = "Private Sub Form_Load()\r\n";
        for (const auto& l : body) t += l + "\r\n";
        return t + "End Sub\r\n";
    };
    for (const Case& c : cases) {
        hints_.clear();
        std::vector<std::string> code{"Private Sub Form_Load()"};
        code.insert(code.end(), c.body.begin(), c.body.end());
        code.emplace_back("End Sub");
        writeFormFile("Orders", "Orders", code);
        // The subform's code is added after the host's, so this has to follow writeFormFile.
        appendBlock("Lines", {"Private Sub Form_Load()", "End Sub"});
        hint(K::FormCode, {"Lines", "sfrLines"});
        replay("Orders");
        EXPECT_NE(formFile().find(expected(c.after)), std::string::npos) << c.name << "\n" << formFile();
    }
    // Without a Form_Load of the host's, a new one calls it.
    hints_.clear();
    writeFormFile("Orders", "Orders", {});
    appendBlock("Lines", {"Private Sub Form_Load()", "End Sub"});
    hint(K::FormCode, {"Lines", "sfrLines"});
    replay("Orders");
    // The new Form_Load holds the call and nothing else.
    EXPECT_NE(formFile().find(expected({call})), std::string::npos) << formFile();
}

}  // namespace
}  // namespace formcode::test
