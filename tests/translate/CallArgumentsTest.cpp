// Calls of a file's own Sub procedures pass the arguments the headers declare: a table of call
// lines inside one form file, as the translator leaves them and as the call-argument pass
// writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/CallArguments.h"
#include "translate/TranslationContext.h"

namespace translate {
namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) (s += l) += "\r\n";
    return s;
}

// A form whose layout holds the option-button array grpKind, its procedures, and a procedure
// `caller` holding the line.
std::string Form(const std::string& caller, const std::string& line) {
    return Join({"Begin VB.Form F", "Begin VB.Frame grpgrpKind", "Begin VB.OptionButton grpKind", "Index = 1",
                 "End", "End", "End", "Attribute VB_Name = \"F\"",
                 // A text box's DblClick lost the Access Cancel parameter.
                 "Private Sub txtAmount_DblClick()", "End Sub",
                 // An array's procedure took the button's Index.
                 "Private Sub grpKind_AfterUpdate(Index As Integer)", "End Sub",
                 "Private Sub Mixed(a As Long, Optional b As String)", "End Sub",
                 "Private Sub Flags(Done As Boolean, Name As String, v, ByVal o As Object)", "End Sub",
                 "Private Sub Many(ParamArray xs())", "End Sub", "Private Sub NeedsCancel(Cancel As Integer)",
                 "End Sub", "Private Function Twice(n As Long) As Long", "End Function", caller, line,
                 "End Sub"});
}

TEST(CallArguments, CallsPassWhatTheirProceduresDeclare) {
    const std::string form = "Private Sub Form_Open(Cancel As Integer)";
    const std::string click = "Private Sub grpKind_Click(Index As Integer)";
    struct Case {
        const std::string& caller;
        std::string in, out;
        bool optionGroupValue = false;
    } cases[] = {
        // Extra arguments are dropped, in both forms of a call and after Then or a ":".
        {form, "Call txtAmount_DblClick(False)", "Call txtAmount_DblClick"},
        {form, "txtAmount_DblClick (Cancel)", "txtAmount_DblClick"},
        {form, "Call txtAmount_DblClick(Nz(x, 1)) ' twice", "Call txtAmount_DblClick ' twice"},
        {form, "If x Then txtAmount_DblClick Cancel Else Beep", "If x Then txtAmount_DblClick Else Beep"},
        {form, "Call Mixed(1, \"a\", 3)", "Call Mixed(1, \"a\")"},
        // A missing Index: the caller's own, else the selected button's.
        {click, "Call grpKind_AfterUpdate", "Call grpKind_AfterUpdate(Index)"},
        {form, "Call grpKind_AfterUpdate", "Call grpKind_AfterUpdate(OptionGroupValue(grpKind))", true},
        {form, "Beep: grpKind_AfterUpdate ' again",
         "Beep: grpKind_AfterUpdate OptionGroupValue(grpKind) ' again", true},
        // Other missing arguments: the caller's parameter of that name, else the type's empty value,
        // marked as possibly converted with the call as it stood.
        {form, "Call NeedsCancel", "Call NeedsCancel(Cancel)"},
        {click, "Call NeedsCancel", "Call NeedsCancel(0)\t'PORTA Call NeedsCancel"},
        {form, "Call Mixed", "Call Mixed(0)\t'PORTA Call Mixed"},
        {form, "Flags", "Flags False, \"\", Empty, Nothing\t'PORTA Flags"},
        // What matches stays as it is: optional and ParamArray arguments, a function, text in a
        // string, a member of another object, a line continued.
        {form, "Call Mixed(1)", "Call Mixed(1)"},
        {form, "Call Mixed(1, \"a\")", "Call Mixed(1, \"a\")"},
        {form, "Many 1, 2, 3", "Many 1, 2, 3"},
        {form, "x = Twice(2)", "x = Twice(2)"},
        {form, "MsgBox \"Call Mixed\"", "MsgBox \"Call Mixed\""},
        {form, "Call frmOther.Mixed", "Call frmOther.Mixed"},
        {form, "Call Mixed(1, _", "Call Mixed(1, _"},
    };
    for (const Case& c : cases) {
        TranslationContext ctx;
        RecordingTranslationLog log;
        ctx.log = &log;
        ctx.ModuleName = "F";
        EXPECT_EQ(MatchCallArguments(Form(c.caller, c.in), ctx), Form(c.caller, c.out)) << c.in;
        EXPECT_EQ(ctx.SupportCodeFlags[engine::kOptionGroupValue], c.optionGroupValue) << c.in;
        // A filled empty value is logged with the form, the call and its line in the code.
        const bool filled = c.out.find("'PORTA") != std::string::npos;
        ASSERT_EQ(log.reportRows.size(), filled ? 1u : 0u) << c.in;
        if (!filled) continue;
        const ReportRow& r = log.reportRows[0];
        EXPECT_EQ(r.ModuleName + " " + std::to_string(r.ReasonID) + " " + std::to_string(r.LineNumber) + " " +
                      r.CodeLine + " -> " + r.TranslatedLine + " in " + r.Routine,
                  "F 7 17 " + c.in + " -> " + c.out.substr(0, c.out.find('\t')) + " in " +
                      c.caller.substr(0, c.caller.find('(') + 1));
    }
}

// A name declared twice is no procedure to match; a module has no layout to read.
TEST(CallArguments, AmbiguousNamesAndModules) {
    TranslationContext ctx;
    const std::string twice =
        Join({"Sub P(a As Long)", "End Sub", "Sub P()", "End Sub", "Sub Q()", "Call P", "End Sub"});
    EXPECT_EQ(MatchCallArguments(twice, ctx, CodeKind::Module), twice);
    const std::string module = Join({"Sub P(a As Long)", "End Sub", "Sub Q()", "P", "End Sub"});
    EXPECT_EQ(MatchCallArguments(module, ctx, CodeKind::Module),
              Join({"Sub P(a As Long)", "End Sub", "Sub Q()", "P 0\t'PORTA P", "End Sub"}));
}

}  // namespace
}  // namespace translate
