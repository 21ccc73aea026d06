// The report rows of a form's code name the line Access shows for it: the line of the form's own
// code module, whatever lines the conversion changed or added around it in the form file.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "translate/AccessLineMap.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) (s += l) += "\r\n";
    return s;
}

// The Access code of two forms, as their modules number it.
const std::map<std::string, std::vector<std::string>> kAccessCode = {
    {"frmMain",
     {"Option Compare Database",                           // 1
      "Option Explicit",                                   // 2
      "",                                                  // 3
      "Private Sub Form_Open(Cancel As Integer)",          // 4
      "    Me.Caption = \"Main - \" & CurrentUser()",      // 5
      "End Sub",                                           // 6
      "",                                                  // 7
      "Private Sub cmdGo_Click()",                         // 8
      "    DoCmd.OpenForm \"frmOther\", acNormal, , , _",  // 9
      "        , , \"Go\"",                                // 10
      "    DoCmd.OpenForm \"frmThird\"",                   // 11
      "End Sub"}},                                         // 12
    {"sfrmPart",
     {"Option Compare Database",           // 1
      "Option Explicit",                   // 2
      "Private mlngCount As Long",         // 3
      "",                                  // 4
      "Private Sub Form_Current()",        // 5
      "    Me.Parent.Caption = \"Part\"",  // 6
      "    DoCmd.OpenForm \"frmOther\"",   // 7
      "End Sub"}}};                        // 8

// A form file as the form converters leave it: the layout, the host's code with a blank line
// added after its declarations, a header rewritten and a statement added, an inlined subform's
// code (its declarations framed without their Option lines), and code of the conversion's own.
const std::vector<std::string> kFormFile = {"VERSION 5.00",
                                            "Begin VB.Form frmMain",
                                            "   Caption = \"Main\"",
                                            "End",
                                            "Attribute VB_Name = \"frmMain\"",
                                            "'PORTA Form Code for frmMain",
                                            "Option Compare Database",
                                            "Option Explicit",
                                            "",
                                            "",
                                            "Private Sub Form_Open(Cancel As Integer)",
                                            "  Me.Caption = \"Main - \" & CurrentUser()",
                                            "End Sub",
                                            "",
                                            "Private Sub cmdGo_Click()",
                                            "    Call cmdGo_Prepare",
                                            "    DoCmd.OpenForm \"frmOther\", acNormal, , , _",
                                            "        , , \"Go\"",
                                            "    DoCmd.OpenForm \"frmThird\"",
                                            "End Sub",
                                            "'PORTA End Form Code for frmMain",
                                            "'PORTA Form Code for sfrmPart",
                                            "'PORTA Declarations Code for sfrmPart",
                                            "Private mlngCount As Long",
                                            "'PORTA End Declarations Code for sfrmPart",
                                            "",
                                            "Private Sub sfrmPart_Form_Current()",
                                            "    Me.Parent.Caption = \"Part\"",
                                            "    DoCmd.OpenForm \"frmOther\"",
                                            "End Sub",
                                            "'PORTA End Form Code for sfrmPart",
                                            "",
                                            "Private Sub Form_Load()",
                                            "    DoCmd.OpenForm \"frmFourth\"",
                                            "End Sub"};

struct Row {
    const char* code;  // the start of the row's code line
    long accessLine;   // with the forms' code at hand
    long blockLine;    // without it: the line's place in its form's block
};

TEST(FormLineNumbers, RowsNameTheLineOfTheFormsOwnCode) {
    const std::vector<Row> rows = {
        {"Me.Caption = \"Main - \"", 5, 6},
        // A continued statement: its first line.
        {"DoCmd.OpenForm \"frmOther\", acNormal", 9, 11},
        {"DoCmd.OpenForm \"frmThird\"", 11, 13},
        // The inlined subform's code: the line of the subform's module.
        {"Me.Parent.Caption", 6, 6},
        {"DoCmd.OpenForm \"frmOther\"\t", 7, 7},
        // Code the conversion wrote comes from no Access line.
        {"DoCmd.OpenForm \"frmFourth\"", 0, 0},
    };
    for (const bool withCode : {true, false}) {
        SCOPED_TRACE(withCode ? "with the forms' code" : "without it");
        RecordingTranslationLog log;
        TranslationContext ctx;
        ctx.log = &log;
        ctx.FormList = {"frmMain", "frmOther", "frmThird", "frmFourth"};
        if (withCode)
            ctx.FormCodeLines = [](const std::string& form) -> std::optional<std::vector<std::string>> {
                auto it = kAccessCode.find(form);
                if (it == kAccessCode.end()) return std::nullopt;
                return it->second;
            };
        const RulePipeline pipeline = MakeStandardPipeline();
        TranslateText(Join(kFormFile), CodeKind::Form, "frmMain", pipeline, ctx);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.code);
            std::vector<long> found;
            for (const ReportRow& row : log.reportRows)
                if ((row.CodeLine + "\t").rfind(r.code, 0) == 0) found.push_back(row.LineNumber);
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0], withCode ? r.accessLine : r.blockLine);
        }
    }
}

// Lines changed in place keep their line; lines added take the line before them; a line
// alike elsewhere in the code (blank lines, End Sub) does not pull the numbering away.
TEST(FormLineNumbers, AddedAndChangedLinesKeepTheNumberingInStep) {
    const std::vector<std::string_view> original = {"Sub A()", "x = 1", "",      "End Sub", "",
                                                    "Sub B()", "",      "y = 2", "End Sub"};
    struct Case {
        std::vector<std::string_view> block;
        std::vector<long> lines;
    };
    for (const Case& c : std::vector<Case>{
             {{"Sub A()", "x = 1", "", "End Sub", "", "Sub B()", "", "y = 2", "End Sub"},
              {1, 2, 3, 4, 5, 6, 7, 8, 9}},
             // A header rewritten, a line added after it and blank lines added.
             {{"", "Function A() As Integer", "Dim k", "x = 1", "", "", "End Sub", "", "Sub B()", "", "y = 2",
               "End Sub"},
              {1, 1, 1, 2, 3, 3, 4, 5, 6, 7, 8, 9}},
             // Indented otherwise; a procedure added at the end.
             {{"Sub A()", "    x = 1", "", "End Sub", "", "Sub B()", "", "  y = 2", "End Sub", "", "Sub C()",
               "End Sub"},
              {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9}},
         }) {
        EXPECT_EQ(AlignWithOriginal(c.block, original), c.lines);
    }
    // Statements written on one line (a: b) and split apart each keep that line; the line after
    // them keeps its own, changed or not.
    const std::vector<std::string_view> joined = {"Sub C()", "a = 1: b = 2: c = 3", "Me.Caption = \"C\"",
                                                  "d = 4", "End Sub"};
    EXPECT_EQ(AlignWithOriginal({"Sub C()", "a = 1", "b = 2", "c = 3", "Caption = \"C\"", "d = 4", "End Sub"},
                                joined),
              (std::vector<long>{1, 2, 2, 2, 3, 4, 5}));
}

}  // namespace
}  // namespace translate
