// CurrentProject's members, a record-source field's OldValue and DAO's field shorthand on an ADO
// recordset clone, as the converted project has them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

// Runs short VB procedures through the standard rule pipeline and compares the lines that come
// out, along with the number of report rows for commented-out lines. A test lists its cases as
// input lines, expected lines and a row count; Check hands them one by one to Translate, which
// wraps the lines in a procedure, translates the whole text and returns just that procedure's
// lines with the log. Text goes in joined with CRLF and is split on CRLF again, so both helpers
// must agree on the line ending. Options, layout and Access form state apply to a whole Check
// call, so cases needing other settings get their own call.
std::vector<std::string> SplitCrLf(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Only text closed by a CRLF counts as a line: "a\r\nb" gives just "a", and an empty string
    // gives no lines. i + 2 steps over both characters of the break.
    for (std::size_t i; (i = s.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(s.substr(start, i - start));
    return out;
}

// The last line gets its CRLF too, as SplitCrLf would otherwise lose it: {"a", "b"} becomes
// "a\r\nb\r\n".
std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) (s += l) += "\r\n";
    return s;
}

struct Outcome {
    std::vector<std::string> body;  // the lines of the procedure
    RecordingTranslationLog log;
};

// `body` inside a procedure of a module, or of the form Orders with `layout` for its controls and
// `form` for what its Access form holds.
Outcome Translate(const std::vector<std::string>& body, CodeKind kind, const TranslationOptions& options,
                  const std::vector<std::string>& layout = {}, const engine::FormCodeState* form = nullptr) {
    Outcome r;
    TranslationContext ctx;
    // Without a form the context keeps its own default, so module cases need not pass one.
    if (form) ctx.form = form;
    // The rows go straight into the log that is returned, which is why r is declared ahead of the
    // context.
    ctx.log = &r.log;
    ctx.options = options;
    std::vector<std::string> in;
    // Only a form gets a layout around the procedure; for another kind `layout` is ignored.
    if (kind == CodeKind::Form) {
        in = {"VERSION 5.00", "Begin VB.Form Orders"};
        in.insert(in.end(), layout.begin(), layout.end());
        in.push_back("End");
    }
    in.push_back("Private Sub Work()");
    in.insert(in.end(), body.begin(), body.end());
    in.push_back("End Sub");
    // Built on the first call and reused by later ones; whatever differs between cases has to
    // travel through ctx.
    static const RulePipeline pipeline = MakeStandardPipeline();
    bool inside = false;
    for (const auto& l : SplitCrLf(TranslateText(Join(in), kind, "Orders", pipeline, ctx))) {
        // Both marker lines must come out exactly as they went in. If the header changed, body
        // would stay empty and the comparison in Check would fail.
        if (l == "Private Sub Work()")
            inside = true;
        else if (l == "End Sub")
            inside = false;
        else if (inside)
            r.body.push_back(l);
    }
    return r;
}

struct Case {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
    int notTranslated;  // report rows of lines commented out
};

// Each case is translated with its own context and log, so rows do not add up across cases. A
// mismatch does not stop the loop, and `what` names the case that failed.
void Check(const std::vector<Case>& cases, CodeKind kind, const TranslationOptions& options,
           const std::vector<std::string>& layout = {}, const engine::FormCodeState* form = nullptr) {
    for (const Case& c : cases) {
        const Outcome r = Translate(c.in, kind, options, layout, form);
        EXPECT_EQ(r.body, c.out) << c.what;
        int rows = 0;
        // Rows with another ReasonID are passed over, so an expected 0 does not mean that the log
        // is empty.
        for (const auto& row : r.log.reportRows) rows += row.ReasonID == 1 ? 1 : 0;
        EXPECT_EQ(rows, c.notTranslated) << c.what;
    }
}

TranslationOptions Shop(bool relative) {
    TranslationOptions o;
    o.RelativePaths = relative;
    o.DatabaseFolder = "C:\\Shop\\";
    o.DatabaseFile = "Shop.mdb";
    return o;
}

TEST(ProjectMembers, CurrentProjectIsTheDatabaseAndTheProjectsConnection) {
    // The reason follows the line that holds the member. Lines that go with it, such as the rest
    // of the If block below, get the mark alone but still count as a row each, hence 3 for that
    // block.
    const std::string none = "   ' CurrentProject.AllForms: the converted project has no counterpart of it";
    const std::vector<Case> cases = {
        {"the folder", {"MsgBox CurrentProject.Path"}, {"MsgBox App.Path"}, 0},
        {"a file beside the database",
         {"s = CurrentProject.Path & \"\\Notes.txt\""},
         {"s = App.Path & \"\\Notes.txt\""},
         0},
        {"the file's name", {"f = CurrentProject.Name"}, {"f = \"Shop.mdb\""}, 0},
        {"through Application", {"f = Application.CurrentProject.Name"}, {"f = \"Shop.mdb\""}, 0},
        {"the connection",
         {"rs.Open s, CurrentProject.Connection, adOpenKeyset"},
         {"rs.Open s, pconn, adOpenKeyset"},
         0},
        {"the connection set", {"Set cn = CurrentProject.Connection"}, {"Set cn = pconn"}, 0},
        {"a member without a counterpart",
         {"n = CurrentProject.AllForms.Count"},
         {"'PORTA n = CurrentProject.AllForms.Count" + none},
         1},
        {"its block goes with it",
         {"If CurrentProject.AllForms(\"frmA\").IsLoaded Then", "x = 1", "End If"},
         {"'PORTA If CurrentProject.AllForms(\"frmA\").IsLoaded Then" + none, "'PORTA x = 1",
          "'PORTA End If"},
         3},
        {"the project as an object",
         {"Set p = CurrentProject"},
         {"'PORTA Set p = CurrentProject   ' CurrentProject: the converted project has no Access project "
          "object"},
         1},
        {"strings and comments stay",
         {"MsgBox \"CurrentProject.Path\" ' CurrentProject.Name"},
         {"MsgBox \"CurrentProject.Path\" ' CurrentProject.Name"},
         0},
        {"a longer name stays", {"x = MyCurrentProject.Path"}, {"x = MyCurrentProject.Path"}, 0},
        {"in brackets", {"f = [CurrentProject].Name"}, {"f = \"Shop.mdb\""}, 0},
    };
    Check(cases, CodeKind::Module, Shop(true));
    // With RelativePaths off the folder is written as a literal, and the closing backslash of
    // DatabaseFolder is dropped. Code that appends "\Notes.txt" to it therefore still gets a
    // single backslash.
    Check({{"the fixed folder", {"MsgBox CurrentProject.Path"}, {"MsgBox \"C:\\Shop\""}, 0},
           {"in a form", {"Me.Caption = CurrentProject.Name"}, {"Me.Caption = \"Shop.mdb\""}, 0}},
          CodeKind::Form, Shop(false), {"Begin MSAdodcLib.Adodc datOrders", "End"});
}

TEST(ProjectMembers, OldValueOfAFieldAndFieldsOfAnAdoClone) {
    TranslationOptions ado;
    ado.UseADO = true;
    const std::vector<std::string> adoLayout = {"Begin MSAdodcLib.Adodc datOrders", "End",
                                                "Begin VB.TextBox txtQty", "End"};
    // Status is no control of the layout, so Me!Status reads the recordset of datOrders. On the
    // clone, the recordset's own members MoveNext and RecordCount stay as they are, while the
    // other names after a dot become Fields("...").
    Check(
        {
            {"a field that is no control",
             {"If Me!Status.OldValue <> Me!Status Then Beep"},
             {"If datOrders.Recordset.Fields(\"Status\").OriginalValue <> datOrders.Recordset!Status Then "
              "Beep"},
             0},
            {"DAO's field shorthand on the clone",
             {"Dim rsClone As Object", "Set rsClone = Me.RecordsetClone",
              "x = rsClone.Select & rsClone.ItemID", "rsClone.MoveNext",
              "y = rsClone!ItemID + rsClone.RecordCount"},
             {"Dim rsClone As Object", "Set rsClone = Me.datOrders.Recordset.Clone",
              "x = rsClone.Fields(\"Select\") & rsClone.Fields(\"ItemID\")", "rsClone.MoveNext",
              "y = rsClone!ItemID + rsClone.RecordCount"},
             0},
            {"a field named like a keyword, in brackets",
             {"Dim rsClone As Object", "Set rsClone = Me.RecordsetClone", "x = rsClone.[Select]"},
             {"Dim rsClone As Object", "Set rsClone = Me.datOrders.Recordset.Clone",
              "x = rsClone.Fields(\"Select\")"},
             0},
        },
        CodeKind::Form, ado, adoLayout);
    // A bound date picker keeps no value of its own: its field's value from before the edit.
    engine::FormCodeState picker;
    // The field name is given in brackets here and comes out without them, as Fields("Shipped
    // On"). The name dtpShipped ties this entry to the DTPicker in the layout, though Access had
    // it as a TextBox.
    picker.AccessControls = {{"dtpShipped", "TextBox", "", "", "", "[Shipped On]", ""}};
    std::vector<std::string> pickerLayout = adoLayout;
    pickerLayout.insert(pickerLayout.end(), {"Begin MSComCtl2.DTPicker dtpShipped", "End"});
    Check({{"a bound date picker",
            {"If dtpShipped.OldValue <> Me!dtpShipped.Value Then Beep"},
            {"If datOrders.Recordset.Fields(\"Shipped On\").OriginalValue <> Me.dtpShipped.Value Then Beep"},
            0}},
          CodeKind::Form, ado, pickerLayout, &picker);
    // A DAO data control's field keeps no value from before the edit.
    Check({{"a DAO data control",
            {"x = Me!Status.OldValue"},
            {"'PORTA x = datOrders.Recordset!Status.OldValue   ' Status.OldValue: a DAO data control's field "
             "keeps "
             "no value from before the record's edit"},
            1}},
          CodeKind::Form, {}, {"Begin VB.Data datOrders", "End"});
}

}  // namespace
}  // namespace translate
