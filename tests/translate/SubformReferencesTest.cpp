// Subforms reached from code that is not their own form's: through the form collection
// (Forms!frm!sub.Form!x) and through Parent from a form that another form's button shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translate/InlinedFormRules.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"

namespace translate {
namespace {

using Kind = engine::PlannedSubform::Kind;

std::vector<std::string> Lines(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i; (i = s.find("\r\n", start)) != std::string::npos; start = i + 2)
        out.push_back(s.substr(start, i - start));
    return out;
}

struct Translated {
    std::vector<std::string> lines;  // the body of the procedure Work of `block`
    RecordingTranslationLog log;
    std::vector<std::pair<long, std::string>> dropped;
};

// Translates `body` as the procedure Work in the code block of `block`, a form laid out into the
// file of `forms.front()` (the other forms inlined there).
Translated Translate(const std::vector<std::string>& body, const engine::SubformPlan& plan,
                     const std::vector<engine::LaidOutForm>& forms, const std::string& block) {
    Translated r;
    TranslationContext ctx;
    ctx.log = &r.log;
    ctx.FormList = {"", "frmMain", "frmOther", "frmHostA", "frmHostB", "fsubSolo", "fsubLines"};
    ctx.SubformPlan = &plan;
    engine::FormCodeState form;
    form.LaidOutForms = forms;
    ctx.form = &form;
    std::string in = "VERSION 5.00\r\nBegin VB.Form " + forms.front().Form + "\r\nEnd\r\n";
    in += "'PORTA Form Code for " + block + "\r\nPrivate Sub Work()\r\n";
    for (const auto& l : body) in += l + "\r\n";
    in += "End Sub\r\n'PORTA End Form Code for " + block + "\r\n";
    static const RulePipeline pipeline = MakeStandardPipeline();
    bool inside = false;
    for (const auto& l : Lines(TranslateText(in, CodeKind::Form, forms.front().Form, pipeline, ctx))) {
        if (l == "Private Sub Work()")
            inside = true;
        else if (l == "End Sub")
            inside = false;
        else if (inside)
            r.lines.push_back(l);
    }
    r.dropped = ctx.DroppedWrites;
    return r;
}

engine::PlannedSubform Planned(const std::string& host, const std::string& control, const std::string& shown,
                               Kind kind, const std::string& data = "") {
    engine::PlannedSubform p;
    p.Host = host;
    p.Control = control;
    p.Shown = shown;
    p.kind = kind;
    p.DataControl = data;
    p.Why = kind == Kind::NotWritten ? "its form \"fsubMissing\" cannot be opened" : "";
    return p;
}

struct Row {
    const char* in;
    std::vector<std::string> out;
    bool dropped = false;
};

TEST(SubformReferences, ThroughTheFormCollection) {
    engine::PlannedSubform lines = Planned("frmMain", "sfrLines", "fsubLines", Kind::Inline, "datfsubLines");
    lines.ShownControls = {{"LineID", "LineID"},
                           {"Qty", "Qty"},
                           {"txtFreight", "Freight"},
                           {"txtCalc", "=[Qty]*2"},
                           {"txtNote", ""}};
    const engine::SubformPlan plan{
        lines,
        Planned("frmMain", "sfrGrid", "fsubGrid", Kind::Grid, "datfsubGrid"),
        Planned("frmMain", "sfrRows", "fsubRows", Kind::Repeater, "datfsubRows"),
        Planned("frmMain", "sfrGone", "fsubMissing", Kind::NotWritten),
        Planned("frmMain", "sfrWide", "fsubWide", Kind::Button),
        Planned("frmMain", "sfrEmpty", "fsubEmpty", Kind::Inline),
    };
    const std::string gone =
        "subform \"sfrGone\" of form \"frmMain\" is not in the project (its form \"fsubMissing\" cannot be "
        "opened)";
    const Row rows[] = {
        {"Forms!frmMain!sfrLines.Form!Qty = 5", {"frmMain.datfsubLines.Recordset!Qty = 5"}},
        // A control bound to a field is read through its field; the form's own code alike.
        {"x = Forms![frmMain]![sfrLines].Form![txtFreight]", {"x = frmMain.datfsubLines.Recordset!Freight"}},
        {"Forms!frmMain!sfrLines.Form.Qty = Forms!frmMain!sfrLines!Qty + 1",
         {"frmMain.datfsubLines.Recordset!Qty = frmMain.datfsubLines.Recordset!Qty + 1"}},
        {"x = Forms!frmMain!sfrLines.Form![Line Note]",
         {"x = frmMain.datfsubLines.Recordset(\"Line Note\")"}},
        // Inside SQL built in code, and a list's row source set from it.
        {"CurrentDb.Execute \"UPDATE t SET a = \" & Forms!frmMain!sfrLines.Form!Qty & \" WHERE b = 1\"",
         {"db.Execute \"UPDATE t SET a = \" & frmMain.datfsubLines.Recordset!Qty & \" WHERE b = 1\""}},
        {"s = \"SELECT * FROM t WHERE ID = \" & Forms!frmMain!sfrLines.Form!LineID",
         {"s = \"SELECT * FROM t WHERE ID = \" & frmMain.datfsubLines.Recordset!LineID"}},
        // A grid and a repeater bring the shown form's data control onto the host too.
        {"x = Forms!frmMain!sfrGrid.Form!Qty", {"x = frmMain.datfsubGrid.Recordset!Qty"}},
        {"x = Forms!frmMain!sfrRows.Form!Qty", {"x = frmMain.datfsubRows.Recordset!Qty"}},
        // The subform's Requery reads its data control's records again; its other form members
        // are left to the rules that read them.
        {"Forms!frmMain!sfrLines.Form.Requery", {"frmMain.datfsubLines.Refresh"}},
        {"x = Forms!frmMain!sfrLines.Form.Freight", {"x = frmMain.datfsubLines.Recordset!Freight"}},
        {"Forms!frmMain!sfrLines.Form.Visible = False",
         {"'PORTA Forms!frmMain!sfrLines.Form.Visible = False"}},
        // A control of the form that is no subform is the form collection's, as before.
        {"x = Forms!frmMain!Note", {"x = frmMain!Note"}},
        // Nothing stands for the subform: the statement goes, and the procedure is left there.
        {"Forms!frmMain!sfrGone.Form!Qty = 1",
         {"'PORTA Forms!frmMain!sfrGone.Form!Qty = 1   ' " + gone, "Exit Sub"},
         true},
        {"Forms!frmMain!sfrWide.Form!Qty = 1",
         {"'PORTA Forms!frmMain!sfrWide.Form!Qty = 1   ' subform \"sfrWide\" of form \"frmMain\" is a form "
          "of "
          "its own, shown by a button: it holds the rows of the form's record only while it is open",
          "Exit Sub"},
         true},
        {"Forms!frmMain!sfrEmpty.Form!Qty = 1",
         {"'PORTA Forms!frmMain!sfrEmpty.Form!Qty = 1   ' subform \"sfrEmpty\" of form \"frmMain\" shows no "
          "records",
          "Exit Sub"},
         true},
        {"x = Forms!frmMain!sfrLines.Form!txtNote",
         {"'PORTA x = Forms!frmMain!sfrLines.Form!txtNote   ' subform \"sfrLines\" of form \"frmMain\": its "
          "control \"txtNote\" shows no field",
          "Exit Sub"},
         true},
        {"Forms![frmElse]![sfrX].Form![y] = 1",
         {"'PORTA Forms![frmElse]![sfrX].Form![y] = 1   ' form \"frmElse\" is not converted in this run",
          "Exit Sub"},
         true},
    };
    const std::vector<engine::LaidOutForm> other{{"frmOther", "", {}, "", {}}};
    for (const Row& row : rows) {
        Translated r = Translate({row.in}, plan, other, "frmOther");
        EXPECT_EQ(r.lines, row.out) << row.in;
        EXPECT_EQ(r.dropped.size(), row.dropped ? 1u : 0u) << row.in;
        if (row.dropped && r.dropped.size() == 1) {
            // The statement's line in the written file, as its report row has it.
            ASSERT_EQ(r.log.reportRows.size(), 1u) << row.in;
            EXPECT_EQ(r.dropped[0].first, r.log.reportRows[0].LineNumber) << row.in;
            EXPECT_EQ(r.dropped[0].second.rfind(row.in, 0), 0u) << r.dropped[0].second;
        }
    }
    // A statement continued over lines is commented out whole, and left after its last line.
    Translated continued =
        Translate({"s = \"UPDATE t SET a = \" & _", "    Forms!frmMain!sfrGone.Form!Qty", "x = s"}, plan,
                  other, "frmOther");
    EXPECT_EQ(continued.lines, (std::vector<std::string>{"'PORTA s = \"UPDATE t SET a = \" & _",
                                                         "'PORTA Forms!frmMain!sfrGone.Form!Qty   ' " + gone,
                                                         "Exit Sub", "x = s"}));
    // Without a plan (code translated outside a run) the screen comments the line out as before.
    engine::SubformPlan none;
    Translated unplanned = Translate({"Forms!frmMain!sfrLines.Form!Qty = 5"}, none, other, "frmOther");
    EXPECT_EQ(unplanned.lines, (std::vector<std::string>{"'PORTA Forms!frmMain!sfrLines.Form!Qty = 5"}));
}

engine::PlannedSubform Host(const std::string& host, const std::string& shown,
                            std::vector<std::pair<std::string, std::string>> controls) {
    engine::PlannedSubform p = Planned(host, "sfr" + shown, shown, Kind::Button);
    p.HostDataControl = "dat" + host;
    p.HostControls = std::move(controls);
    return p;
}

TEST(SubformReferences, ParentOfAFormShownByButtons) {
    const std::vector<std::pair<std::string, std::string>> a{
        {"ID", "ID"}, {"Note", "Note"}, {"txtSince", ""}, {"Date", ""}, {"txtOdd", ""}, {"txtSum", "=1+1"}};
    const std::vector<std::pair<std::string, std::string>> b{
        {"ID", "ID"}, {"Note", "Note"}, {"txtSince", ""}, {"txtOdd", "Note"}};
    const engine::SubformPlan plan{Host("frmHostA", "fsubSolo", a), Host("frmHostA", "fsubWide", a),
                                   Host("frmHostB", "fsubWide", b)};
    const std::string note = "frmHostA.datfrmHostA.Recordset.Fields(\"Note\")";
    const Row rows[] = {
        // One form shows it: that form's unbound control, and the field of a bound one.
        {"x = Me.Parent!txtSince", {"x = frmHostA.txtSince"}},
        {"Me.Parent!Note = \"a\"", {note + " = \"a\""}},
        {"y = Parent.ID & Me.Parent(\"Note\")",
         {"y = frmHostA.datfrmHostA.Recordset.Fields(\"ID\") & " + note}},
        {"If IsNull(Me!Qty) Then Me!Qty = Me.Parent.txtSince",
         {"If IsNull(Me.Qty) Then Me.Qty = frmHostA.txtSince"}},
        // What cannot be read there stays commented out, as before.
        {"Me.Parent.Requery", {"'PORTA Me.Parent.Requery"}},
        {"Set f = Me.Parent", {"'PORTA Set f = Me.Parent"}},
        {"x = Me.Parent![Date]", {"'PORTA x = Me.Parent![Date]"}},  // a keyword: renamed on the form
        {"x = Me.Parent!txtSum", {"x = frmHostA.txtSum"}},          // a computed box shows its value
        {"x = Me.Parent!Unknown", {"'PORTA x = Me.Parent!Unknown"}},
        {"x = Me.Parent.Parent!Note", {"'PORTA x = Me.Parent.Parent!Note"}},
    };
    const std::vector<engine::LaidOutForm> solo{{"fsubSolo", "", {}, "datfsubSolo", {}},
                                                {"fsubInner", "fsubSolo", {}, "datfsubInner", {}}};
    for (const Row& row : rows) {
        Translated r = Translate({row.in}, plan, solo, "fsubSolo");
        EXPECT_EQ(r.lines, row.out) << row.in;
    }
    // Two forms show it: what both hold alike, through the form and data control the button
    // handed over.
    const Row several[] = {
        {"x = Me.Parent!txtSince", {"x = mParentForm.txtSince"}},
        {"x = Me.Parent!ID + 1", {"x = mParentData.Recordset.Fields(\"ID\") + 1"}},
        {"x = Me.Parent!txtOdd", {"'PORTA x = Me.Parent!txtOdd"}},  // unbound on one, bound on the other
    };
    const std::vector<engine::LaidOutForm> wide{{"fsubWide", "", {}, "datfsubWide", {}}};
    for (const Row& row : several) {
        Translated r = Translate({row.in}, plan, wide, "fsubWide");
        EXPECT_EQ(r.lines, row.out) << row.in;
    }
    // A form inlined into the form shown: Parent is the form of the file, Parent.Parent the form
    // whose button shows it; with no such form it stays commented out, never a live Me.Parent.
    const Row inner[] = {
        {"Me!Qty = Me.Parent.Parent!Note", {"Me.Qty = " + note}},
        {"x = Me.Parent.Parent!txtSince + 1", {"x = frmHostA.txtSince + 1"}},
        {"Me.Parent.Parent.Requery", {"'PORTA Me.Parent.Parent.Requery"}},
        {"Me!Qty = Me.Parent!txt001 + Me.Parent.Parent!ID",
         {"Me.Qty = Me.txt001 + frmHostA.datfrmHostA.Recordset.Fields(\"ID\")"}},
    };
    for (const Row& row : inner) {
        Translated r = Translate({row.in}, plan, solo, "fsubInner");
        EXPECT_EQ(r.lines, row.out) << row.in;
        Translated alone = Translate({row.in}, {}, solo, "fsubInner");
        EXPECT_EQ(alone.lines, std::vector<std::string>{"'PORTA " + std::string(row.in)}) << row.in;
    }
    bool unresolved = false;
    EXPECT_EQ(RenameInlinedReferences("x = Me.Parent.Parent!Note", solo, solo[1], {}, {}, &unresolved),
              "x = Me.Parent.Parent!Note");
    EXPECT_TRUE(unresolved);
}

}  // namespace
}  // namespace translate
