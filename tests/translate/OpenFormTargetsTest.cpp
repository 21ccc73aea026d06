// DoCmd.OpenForm hands a where condition or open arguments to the form it opens: a form converted
// in this run is noted as a target of the Filter or OpenArgs property (the run gives it the
// property), and the handed-over expression is translated like the form's own lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

struct Case {
    const char* line;
    CodeKind kind;
    std::vector<std::string> filterTargets;
    std::vector<std::string> openArgsTargets;
    const char* handedOver;  // the line written before the Show that hands the value over
};

TEST(OpenFormTargets, ConvertedFormsAreNotedAndExpressionsTranslated) {
    const std::vector<Case> cases = {
        {"DoCmd.OpenForm \"Order Details\", , , \"ID=\" & Me!ID",
         CodeKind::Form,
         {"Order_Details"},
         {},
         "Order_Details.OpenHandOver \"ID=\" & datOrders.Recordset!ID, -1"},
        {"DoCmd.OpenForm \"Orders\", , , , , , Me.CustName",
         CodeKind::Form,
         {},
         {"Orders"},
         "CallByName Orders, \"OpenArgs\", VbLet, datOrders.Recordset!CustName"},
        {"DoCmd.OpenForm \"Orders\", , , \"ID=1\", , , \"x\"",
         CodeKind::Module,
         {"Orders"},
         {"Orders"},
         "CallByName Orders, \"OpenArgs\", VbLet, \"x\""},
        // A form of another run is reached at run time; nothing is noted for it.
        {"DoCmd.OpenForm \"Other\", , , \"ID=1\"",
         CodeKind::Module,
         {},
         {},
         "OpenFormHandOver \"Other\", \"ID=1\", -1"},
        // For adding: the data mode goes to the form that takes it; read-only is not handed over.
        {"DoCmd.OpenForm \"Orders\", , , , acFormAdd",
         CodeKind::Module,
         {},
         {},
         "Orders.OpenHandOver \"\", 0"},
        {"DoCmd.OpenForm \"Orders\", DataMode:=acFormAdd, WindowMode:=acDialog",
         CodeKind::Module,
         {},
         {},
         "Orders.OpenHandOver \"\", 0"},
        {"DoCmd.OpenForm \"Orders\", , , , acFormReadOnly", CodeKind::Module, {}, {}, nullptr},
        {"DoCmd.OpenForm \"Menu\", , , , acFormAdd", CodeKind::Module, {}, {}, nullptr},
        {"DoCmd.OpenForm \"Orders\"", CodeKind::Module, {}, {}, nullptr},
        // An empty where condition sets no filter; a form without records gets none.
        {"DoCmd.OpenForm \"Orders\", acNormal, \"\", \"\", , acWindowNormal",
         CodeKind::Module,
         {},
         {},
         nullptr},
        {"DoCmd.OpenForm \"Menu\", , , \"ID=1\"", CodeKind::Module, {}, {}, nullptr},
    };
    static const RulePipeline pipeline = MakeStandardPipeline();
    for (const Case& c : cases) {
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        ctx.FormList = {"Orders", "Order Details", "Menu"};
        ctx.FormHasNoRecords = [](const std::string& vbName) { return vbName == "Menu"; };
        ctx.FormTakesOpenHandOver = [](const std::string& vbName) {
            return vbName == "Orders" || vbName == "Order_Details";
        };
        ctx.FindFieldForm = [](const std::string& field, const std::string&) -> std::optional<std::string> {
            if (field == "ID" || field == "CustName") return std::string("Orders");
            return std::nullopt;
        };
        std::string in = c.kind == CodeKind::Form ? "VERSION 5.00\r\nBegin VB.Form Orders\r\nEnd\r\n" : "";
        in += "Sub Go()\r\n" + std::string(c.line) + "\r\nEnd Sub\r\n";
        const std::string out = TranslateText(in, c.kind, "Orders", pipeline, ctx);
        EXPECT_EQ(ctx.FilterTargets, c.filterTargets) << c.line;
        EXPECT_EQ(ctx.OpenArgsTargets, c.openArgsTargets) << c.line;
        if (c.handedOver)
            EXPECT_NE(out.find(std::string("\r\n") + c.handedOver + "\r\n"), std::string::npos)
                << c.line << "\n"
                << out;
        else
            EXPECT_TRUE(out.find("CallByName") == std::string::npos &&
                        out.find("OpenHandOver") == std::string::npos)
                << out;
    }
}

// Setting the filter or sort order of a form without records (through the form collection or
// by the form's name) has nothing to set: the line is commented out and logged.
TEST(OpenFormTargets, FilterOfAFormWithoutRecordsIsNotSet) {
    static const RulePipeline pipeline = MakeStandardPipeline();
    RecordingTranslationLog log;
    TranslationContext ctx;
    ctx.log = &log;
    ctx.FormList = {"Orders", "Menu"};
    ctx.FormHasNoRecords = [](const std::string& vbName) { return vbName == "Menu"; };
    const std::string out = TranslateText(
        "Sub Go()\r\nForms!Menu.Filter = \"x\"\r\nMenu.OrderByOn = True\r\nOrders.Filter = \"ID=1\"\r\n"
        "x = rs.Menu.Filter\r\nEnd Sub\r\n",
        CodeKind::Module, "basGo", pipeline, ctx);
    EXPECT_NE(out.find("\r\n'PORTA Menu.Filter = \"x\"\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\n'PORTA Menu.OrderByOn = True\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\nOrders.Filter = \"ID=1\"\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\r\nx = rs.Menu.Filter\r\n"), std::string::npos) << out;
    EXPECT_EQ(log.reportRows.size(), 2u);
}

}  // namespace
}  // namespace translate

namespace translate {
namespace {

// The form argument of OpenForm and Close: a literal name, or an expression that holds the name
// at run time (wizard code passes a variable), looked up by GetFormFromName with that value.
TEST(OpenFormTargets, FormArgumentsAreNamesOrExpressions) {
    struct Row {
        const char* line;
        const char* translation;  // the text before the marker, or the whole line when marked A
    };
    const std::vector<Row> rows = {
        {"DoCmd.OpenForm stDocName, , , stLinkCriteria", "GetFormFromName(stDocName).Show"},
        {"DoCmd.OpenForm stDocName", "GetFormFromName(stDocName).Show"},
        {"DoCmd.OpenForm \"Orders\"", "Orders.Show"},
        {"DoCmd.OpenForm [Order Details]", "Order_Details.Show"},
        {"DoCmd.OpenForm \"Other\"", "GetFormFromName(\"Other\").Show"},
        {"DoCmd.OpenForm Me.cboForm", "GetFormFromName(Me.cboForm).Show"},
        {"DoCmd.OpenForm \"frm\" & strName", "GetFormFromName(\"frm\" & strName).Show"},
        {"DoCmd.Close acForm, strForm", "Unload GetFormFromName(strForm)"},
        {"DoCmd.Close acForm, \"Orders\", acSaveNo", "Unload Orders"},
        {"DoCmd.OpenForm , acNormal", "'PORTA DoCmd.OpenForm , acNormal"},
        {"DoCmd.OpenForm", "'PORTA DoCmd.OpenForm"},
    };
    static const RulePipeline pipeline = MakeStandardPipeline();
    for (const Row& r : rows) {
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        ctx.FormList = {"Orders", "Order Details", "Menu"};
        ctx.FormHasNoRecords = [](const std::string& vbName) { return vbName == "Menu"; };
        const std::string out = TranslateText("Sub Go()\r\n" + std::string(r.line) + "\r\nEnd Sub\r\n",
                                              CodeKind::Module, "M", pipeline, ctx);
        const std::size_t from = out.find("\r\n") + 2;
        std::string written = out.substr(from, out.find("\r\nEnd Sub") - from);
        if (const std::size_t last = written.rfind("\r\n"); last != std::string::npos)
            written = written.substr(last + 2);
        written = written.substr(0, written.find('\t'));
        EXPECT_EQ(written, r.translation) << r.line;
        ASSERT_EQ(log.reportRows.size(), 1u) << r.line;
        EXPECT_EQ(log.reportRows[0].ReasonID, r.translation[0] == '\'' ? 2 : 7) << r.line;
    }
}

}  // namespace
}  // namespace translate

namespace translate {
namespace {

// DoCmd statements as Access code writes them around the action: a trailing comment, arguments
// continued over several lines, DoCmd as an object of its own.
TEST(DoCmdStatements, CommentsContinuationsAndObjectUse) {
    static const RulePipeline pipeline = MakeStandardPipeline();
    RecordingTranslationLog log;
    TranslationContext ctx;
    ctx.log = &log;
    ctx.FormList = {"Orders"};
    const std::string in =
        "Sub Go()\r\n"
        "DoCmd.Close acForm, \"Orders\" ' bye\r\n"
        "DoCmd.Beep ' again\r\n"
        "DoCmd.OpenForm \"Orders\", , , _\r\n"
        "    \"ID=1\"\r\n"
        "With DoCmd\r\n"
        ".Beep\r\n"
        "End With\r\n"
        "x = DoCmdCount + 1\r\n"
        "End Sub\r\n";
    const std::string out = TranslateText(in, CodeKind::Module, "M", pipeline, ctx);
    EXPECT_EQ(out,
              "Sub Go()\r\n"
              "Unload Orders\t'PORTA DoCmd.Close acForm, \"Orders\" ' bye\r\n"
              "Beep ' again\r\n"
              "OpenFormHandOver \"Orders\", \"ID=1\", -1\r\n"
              "Orders.Show\t'PORTA DoCmd.OpenForm \"Orders\", , , \"ID=1\"\r\n"
              "'PORTA With DoCmd\r\n"
              "'PORTA .Beep\r\n"
              "'PORTA End With\r\n"
              "x = DoCmdCount + 1\r\n"
              "End Sub\r\n");
    // The With block goes with its header: three rows.
    ASSERT_EQ(log.reportRows.size(), 5u);
    EXPECT_EQ(log.reportRows[2].ReasonID, 2);
    EXPECT_EQ(log.reportRows[2].CodeLine, "With DoCmd");
    // Ten lines read, and the one the OpenForm writes before its line.
    EXPECT_EQ(log.statsRows().at(0).TotalLines, 11);
}

}  // namespace
}  // namespace translate

#include "engine/FormNames.h"
#include "translate/ApplicationDoCmdRules.h"

namespace translate {
namespace {

// A form named through a local variable: the literal the procedure assigns it names the form,
// both when the statement is translated and when the run reads ahead for the forms' properties;
// a variable assigned anything else, or two names, stays a name known at run time.
TEST(OpenFormTargets, NameInALocalVariable) {
    struct Row {
        std::vector<std::string> body;
        const char* handOver;  // the line before the Show
        const char* show;
        std::vector<std::string> filterTargets;  // as the read-ahead finds them
    };
    const std::vector<Row> rows = {
        {{"stDocName = \"Orders\"", "DoCmd.OpenForm stDocName, , , stLinkCriteria"},
         "Orders.OpenHandOver stLinkCriteria, -1",
         "Orders.Show",
         {"Orders"}},
        // A form without records gets no filter (the criterion is logged).
        {{"stDocName = \"Menu\"", "DoCmd.OpenForm stDocName, , , stLinkCriteria"},
         "stDocName = \"Menu\"",
         "Menu.Show",
         {}},
        {{"stDocName = \"Orders\"", "If x Then stDocName = \"Menu\"",
          "DoCmd.OpenForm stDocName, , , \"ID=1\""},
         "OpenFormHandOver stDocName, \"ID=1\", -1",
         "GetFormFromName(stDocName).Show",
         {}},
        {{"stDocName = Me.cboForm", "DoCmd.OpenForm stDocName, , , \"ID=1\""},
         "OpenFormHandOver stDocName, \"ID=1\", -1",
         "GetFormFromName(stDocName).Show",
         {}},
    };
    static const RulePipeline pipeline = MakeStandardPipeline();
    for (const Row& r : rows) {
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        ctx.FormList = {"Orders", "Order Details", "Menu"};
        ctx.FormHasNoRecords = [](const std::string& vbName) { return vbName == "Menu"; };
        ctx.FormTakesOpenHandOver = [](const std::string& vbName) { return vbName == "Orders"; };
        std::string in = "Sub Go()\r\n";
        for (const auto& l : r.body) in += l + "\r\n";
        in += "End Sub\r\n";
        const std::string out = TranslateText(in, CodeKind::Module, "M", pipeline, ctx);
        const std::string expected = std::string(r.handOver) + "\r\n" + r.show + "\t'PORTA " + r.body.back();
        EXPECT_NE(out.find(expected), std::string::npos) << out;
        EXPECT_EQ(out.find("CallByName"), std::string::npos) << out;

        std::vector<std::string> lines = {"Private Sub Other()", "stDocName = \"Order Details\"", "End Sub",
                                          "Private Sub Go()"};
        for (const auto& l : r.body) lines.push_back(l);
        OpenFormHandOvers found;
        CollectOpenFormHandOvers(lines, ctx.FormVbNames(), ctx.FormHasNoRecords, found);
        EXPECT_EQ(found.FilterTargets, r.filterTargets) << r.body.back();
        EXPECT_EQ(found.HandOverTargets, r.filterTargets) << r.body.back();
    }
    // The data modes OpenHandOver takes.
    for (auto [argument, mode] :
         {std::pair{"", ""}, std::pair{"acFormPropertySettings", ""}, std::pair{"-1", ""},
          std::pair{"acFormAdd", "0"}, std::pair{"A_ADD", "0"}, std::pair{"acFormEdit", "1"},
          std::pair{"acFormReadOnly", "2"}, std::pair{"iMode", "iMode"}})
        EXPECT_EQ(OpenFormDataMode(argument), mode) << argument;
}

}  // namespace
}  // namespace translate
