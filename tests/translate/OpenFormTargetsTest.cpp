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
         "CallByName Order_Details, \"Filter\", VbLet, \"ID=\" & datOrders.Recordset!ID"},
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
         "CallByName GetFormFromName(\"Other\"), \"Filter\", VbLet, \"ID=1\""},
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
            EXPECT_EQ(out.find("CallByName"), std::string::npos) << out;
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
              "Load Orders\r\n"
              "CallByName Orders, \"Filter\", VbLet, \"ID=1\"\r\n"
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
    // Ten lines read, and the two the OpenForm writes before its line.
    EXPECT_EQ(log.statsRows().at(0).TotalLines, 12);
}

}  // namespace
}  // namespace translate
