// Converted code that moves past the ends of a form's records, refreshes, saves, deletes and finds
// records, and reads the form's recordset clone acts on the record the Access code meant: the
// export ../recordfaults converted once, and the lines its procedures become, in their order.
//   frmNext, frmNextFixed   next and previous past the ends, with and without additions and an
//                           error handler (the outcome of each case is worked out on the lines)
//   frmActions, frmHost     Refresh saves the record; an inlined subform saves its host's record
//   frmCmd                  the save and delete commands, as RunCommand and as the menu commands
//   frmFind                 FindRecord in the field of the control with the focus
//   frmClone                Me.RecordsetClone used straight: one clone per procedure
//   frmCloneHost, fsubClone an inlined subform's RecordsetClone from the host's code: one clone per
//                           procedure and subform; the subform's Bookmark positions the subform
//   fsubLog, frmLogHost     a commented-out statement whose value a later line reads
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ConvertedExport.h"

namespace {

namespace fs = std::filesystem;

class RecordCommands : public pvtest::ConvertedExport<RecordCommands> {
public:
    static constexpr const char* kExport = "recordfaults";
    static constexpr const char* kOutput = "record-commands";

protected:
    // The lines of the procedure with this header, up to its End Sub; empty when it is missing.
    static std::vector<std::string> Procedure(const std::vector<std::string>& lines,
                                              const std::string& header) {
        std::vector<std::string> body;
        bool in = false;
        for (const auto& l : lines) {
            if (l == header) in = true;
            if (!in) continue;
            body.push_back(l);
            if (l == "End Sub" || l == "End Function") break;
        }
        return body;
    }
};

TEST_F(RecordCommands, ConvertsAndLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    const pvtest::ShellOutput load =
        pvtest::Shell("'" + (tools / "vb6load").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(load.text.find(": error ["), std::string::npos) << load.text;
    const pvtest::ShellOutput check =
        pvtest::Shell("'" + (tools / "vb6check").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
}

// What a move procedure does when run on a form's records: its lines worked out one by one on a
// recordset of `count` records standing on record `at` (0-based).
struct Outcome {
    std::string record;    // "1" the record it stands on at the end, "new" a new record
    bool written = false;  // the statement after the move ran (on that record)
    bool raised = false;   // error 2105 was raised (the procedure's handler runs)
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << "{" << o.record << (o.written ? ", written" : "") << (o.raised ? ", 2105" : "") << "}";
}

std::optional<Outcome> RunMoves(const std::vector<std::string>& body, const std::string& rs, int count,
                                int at) {
    int pos = count == 0 ? 0 : at;  // 0..count-1; count is EOF, -1 BOF (both when empty)
    bool bof = count == 0, eof = count == 0, added = false;
    auto test = [&](std::string c) {
        const bool negate = c.rfind("Not ", 0) == 0;
        if (negate) c = c.substr(4);
        bool v;
        if (c == rs + ".EOF")
            v = eof;
        else if (c == rs + ".BOF")
            v = bof;
        else
            throw std::runtime_error("condition " + c);
        return negate ? !v : v;
    };
    auto act = [&](const std::string& s) -> std::optional<Outcome> {
        if (s == rs + ".MoveNext") {
            if (++pos >= count) eof = true, pos = count;
        } else if (s == rs + ".MovePrevious") {
            if (--pos < 0) bof = true, pos = -1;
        } else if (s == rs + ".MoveLast") {
            pos = count - 1, eof = bof = false;
        } else if (s == rs + ".MoveFirst") {
            pos = 0, eof = bof = false;
        } else if (s == rs + ".AddNew") {
            added = true, eof = bof = false;
        } else if (s.rfind("Err.Raise 2105,", 0) == 0) {
            return Outcome{added ? "new" : std::to_string(pos), false, true};
        } else if (s == "Exit Sub" || s.rfind("GoTo ", 0) == 0) {
            return Outcome{added ? "new" : std::to_string(pos), false, false};
        } else if (s.rfind("Me.Qty = ", 0) == 0) {
            return Outcome{added ? "new" : std::to_string(pos), true, false};
        } else {
            throw std::runtime_error("statement " + s);
        }
        return std::nullopt;
    };
    int skipping = 0;  // depth of blocks whose test was false
    for (std::size_t i = 1; i < body.size(); ++i) {
        const std::string& l = body[i];
        if (l.rfind("Dim ", 0) == 0 || l.rfind("On Error ", 0) == 0 || l.rfind("n = ", 0) == 0) continue;
        if (l == "End If") {
            if (skipping > 0) --skipping;
            continue;
        }
        const std::size_t then = l.find(" Then");
        if (l.rfind("If ", 0) == 0 && then != std::string::npos) {
            const std::string cond = l.substr(3, then - 3);
            const std::string rest = l.substr(then + 5);
            if (rest.empty()) {
                if (skipping > 0 || !test(cond)) ++skipping;
            } else if (skipping == 0 && test(cond)) {
                if (auto o = act(rest.substr(1))) return o;
            }
            continue;
        }
        if (skipping > 0) continue;
        if (auto o = act(l)) return o;
    }
    return std::nullopt;
}

// Past the last record Access goes to a new record where the form takes additions; otherwise, and
// before the first record, it stays and raises 2105: the handler runs, or the procedure ends.
TEST_F(RecordCommands, MovesPastTheEnds) {
    const auto next = Lines("frmNext.frm"), fixed = Lines("frmNextFixed.frm");
    struct Case {
        const char* what;
        const std::vector<std::string>* file;
        const char* procedure;
        int count, at;
        Outcome expected;
    };
    const Case cases[] = {
        {"middle record", &next, "cmdNext_Click", 3, 1, {"2", true, false}},
        {"last record, additions", &next, "cmdNext_Click", 3, 2, {"new", true, false}},
        {"last record, additions, handler", &next, "cmdNextGuarded_Click", 3, 2, {"new", true, false}},
        {"empty recordset, additions", &next, "cmdNext_Click", 0, 0, {"new", true, false}},
        {"middle record, no additions", &fixed, "cmdNext_Click", 3, 1, {"2", true, false}},
        {"last record, no additions", &fixed, "cmdNext_Click", 3, 2, {"2", false, false}},
        {"last record, no additions, handler", &fixed, "cmdNextGuarded_Click", 3, 2, {"2", false, true}},
        {"empty recordset, no additions", &fixed, "cmdNext_Click", 0, 0, {"0", false, false}},
        {"empty recordset, no additions, handler", &fixed, "cmdNextGuarded_Click", 0, 0, {"0", false, true}},
        {"previous from the middle", &next, "cmdPrev_Click", 3, 1, {"0", true, false}},
        {"previous on the first record", &next, "cmdPrev_Click", 3, 0, {"0", false, false}},
        {"previous on the first record, handler", &next, "cmdPrevGuarded_Click", 3, 0, {"0", false, true}},
        {"previous on the first record, no additions", &fixed, "cmdPrev_Click", 3, 0, {"0", false, false}},
    };
    for (const Case& c : cases) {
        const auto body = Procedure(*c.file, std::string("Private Sub ") + c.procedure + "()");
        const std::string rs = c.file == &next ? "datfrmNext.Recordset" : "datfrmNextFixed.Recordset";
        std::optional<Outcome> got;
        try {
            got = RunMoves(body, rs, c.count, c.at);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.what << ": " << e.what() << "\n" << Dump(body);
            continue;
        }
        ASSERT_TRUE(got) << c.what << "\n" << Dump(body);
        // On an empty recordset the position is no record: only the written and raised flags count.
        if (c.count == 0 && c.expected.record != "new") got->record = c.expected.record;
        EXPECT_EQ(*got, c.expected) << c.what << "\n" << Dump(body);
    }
}

// Each fragment converts to these lines, in this order.
TEST_F(RecordCommands, CommandsBecomeTheseLines) {
    const auto actions = Lines("frmActions.frm"), host = Lines("frmHost.frm"), cmd = Lines("frmCmd.frm"),
               find = Lines("frmFind.frm"), clone = Lines("frmClone.frm"), log = Lines("fsubLog.frm"),
               logHost = Lines("frmLogHost.frm"), cloneHost = Lines("frmCloneHost.frm");
    const std::string save = "If datfrmCmd.Recordset.EditMode <> adEditNone Then datfrmCmd.Recordset.Update";
    const std::string hostSave =
        "If datfrmHost.Recordset.EditMode <> adEditNone Then datfrmHost.Recordset.Update";
    const std::vector<std::string> del = {
        "datfrmCmd.Recordset.Delete", "datfrmCmd.Recordset.MoveNext",
        "If datfrmCmd.Recordset.EOF And Not datfrmCmd.Recordset.BOF Then datfrmCmd.Recordset.MoveLast"};
    auto found = [](const std::string& rs, const std::string& criterion) {
        return std::vector<std::string>{"With " + rs + ".Clone",
                                        ".Find " + criterion + ", , adSearchForward, 1",
                                        "If Not .EOF Then " + rs + ".Bookmark = .Bookmark", "End With"};
    };
    auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* what;
        const std::vector<std::string>* file;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Refresh saves the record and stays on it; Requery reads the records again.
        {"Refresh",
         &actions,
         {"Private Sub cmdRefresh_Click()",
          "If datfrmActions.Recordset.EditMode <> adEditNone Then datfrmActions.Recordset.Update",
          "Me.Qty = Me.Qty + 1", "End Sub"}},
        {"Refresh in a single-line If, and Requery",
         &actions,
         {"Private Sub cmdRequery_Click()", "If Me.Qty > 0 Then",
          "If datfrmActions.Recordset.EditMode <> adEditNone Then datfrmActions.Recordset.Update", "End If",
          "datfrmActions.Refresh", "End Sub"}},
        // The inlined subform's Parent is the host: its record is saved and read again.
        {"the inlined subform's Parent",
         &host,
         {"Private Sub cmdKid_Click()", "Me.Qty = 3", hostSave,
          "If (datfrmHost.Recordset.EditMode <> adEditNone) Then", hostSave, "End If", "datfrmHost.Refresh",
          "End Sub"}},
        {"delete after a question", &cmd,
         join({{"Private Sub cmdDel_Click()", "If MsgBox(\"Delete?\", vbYesNo) = vbYes Then"},
               del,
               {"End If", "End Sub"}})},
        {"save before another form reads the record",
         &cmd,
         {"Private Sub cmdSave_Click()", "Me.Status = 2", save,
          "frmList.OpenHandOver \"[ID]=\" & Me.ID, -1"}},
        {"the wizard's delete", &cmd,
         join({{"On Error GoTo Err_cmdWizDel_Click",
                "' DoCmd.DoMenuItem acFormBar, acEditMenu, 8, , acMenuVer70: the record the next command "
                "acts on "
                "is the current one"},
               del,
               {"Exit_cmdWizDel_Click:"}})},
        {"the wizard's save", &cmd, {"Private Sub cmdWizSave_Click()", save, "End Sub"}},
        {"another command stays commented out",
         &cmd,
         {"Private Sub cmdUndo_Click()", "'PORTA DoCmd.RunCommand acCmdUndo", "End Sub"}},
        // FindRecord searches the field of the control with the focus, from the first record.
        {"FindRecord, a number", &find,
         join({{"Private Sub cmdFind_Click()", "Me.ID.SetFocus"},
               found("datfrmFind.Recordset", "\"[ID] = 7\""),
               {"Me.Status = 3", "End Sub"}})},
        {"FindRecord, a text after GoToControl", &find,
         join({found("datfrmFind.Recordset", "\"[CustName] = 'Smith'\""), {"Me.Status = 4", "End Sub"}})},
        {"FindRecord, the start of the field", &find,
         join({{"Me.CustName.SetFocus"},
               found("datfrmFind.Recordset", "\"[CustName] LIKE 'Sm*'\""),
               {"Me.Status = 5"}})},
        {"FindRecord matching case has no translation: the procedure is left",
         &find,
         {"Me.CustName.SetFocus", "'PORTA DoCmd.FindRecord \"smith\", , True", "Exit Sub", "Me.Status = 6"}},
        // One clone per procedure: loops and finds on it leave the form's record alone.
        {"a loop over the clone",
         &clone,
         {"Private Sub cmdSum_Click()", "Dim rsFormClone As ADODB.Recordset",
          "Set rsFormClone = datfrmClone.Recordset.Clone", "Dim t As Long", "rsFormClone.MoveFirst",
          "Do While Not rsFormClone.EOF", "t = t + rsFormClone!Qty", "rsFormClone.MoveNext", "Loop",
          "MsgBox t", "End Sub"}},
        {"a find on the clone positions the form",
         &clone,
         {"Private Sub cmdGo_Click()", "Dim rsFormClone As ADODB.Recordset",
          "Set rsFormClone = datfrmClone.Recordset.Clone",
          "rsFormClone.Find \"ID = 7\", , adSearchForward, 1",
          "If Not rsFormClone.EOF Then Me.datfrmClone.recordset.Bookmark = rsFormClone.Bookmark", "End Sub"}},
        {"finds inside a With block on the clone",
         &clone,
         {"Private Sub cmdWith_Click()", "Dim rsFormClone As ADODB.Recordset",
          "Set rsFormClone = datfrmClone.Recordset.Clone", "With rsFormClone",
          ".Find \"Qty > \" & Me.Qty, , adSearchBackward, 2",
          "If Not .BOF Then Me.datfrmClone.recordset.Bookmark = .Bookmark", "End With", "End Sub"}},
        {"finds inside a With block on the subform's clone",
         &cloneHost,
         {"Private Sub cmdKidWith_Click()", "Dim rsClone_fsubClone As ADODB.Recordset",
          "Set rsClone_fsubClone = datfsubClone.Recordset.Clone", "With rsClone_fsubClone",
          ".Find \"Price > 7\", , adSearchForward, 1", "If .EOF Then"}},
        {"a variable set from the clone keeps a clone of its own",
         &clone,
         {"Private Sub cmdSet_Click()", "Dim rs As Object", "Set rs = Me.datfrmClone.Recordset.Clone",
          "rs.MoveLast"}},
        // The subform's clone likewise, beside the form's own: each find reads its own clone.
        {"a loop over the subform's clone",
         &cloneHost,
         {"Private Sub cmdKidSum_Click()", "Dim rsClone_fsubClone As ADODB.Recordset",
          "Set rsClone_fsubClone = datfsubClone.Recordset.Clone", "Dim t As Currency",
          "rsClone_fsubClone.MoveFirst", "Do While Not rsClone_fsubClone.EOF",
          "t = t + rsClone_fsubClone!Price", "rsClone_fsubClone.MoveNext", "Loop", "MsgBox t", "End Sub"}},
        {"a find on the subform's clone positions the subform",
         &cloneHost,
         {"Private Sub cmdKidGo_Click()", "Dim rsClone_fsubClone As ADODB.Recordset",
          "Set rsClone_fsubClone = datfsubClone.Recordset.Clone",
          "rsClone_fsubClone.Find \"Price > 7\", , adSearchForward, 1",
          "If Not rsClone_fsubClone.EOF Then datfsubClone.Recordset.Bookmark = rsClone_fsubClone.Bookmark",
          "End Sub"}},
        {"the form's clone and the subform's in one procedure",
         &cloneHost,
         {"Private Sub cmdBoth_Click()", "Dim rsFormClone As ADODB.Recordset",
          "Set rsFormClone = datfrmCloneHost.Recordset.Clone", "Dim rsClone_fsubClone As ADODB.Recordset",
          "Set rsClone_fsubClone = datfsubClone.Recordset.Clone",
          "rsFormClone.Find \"Qty > 1\", , adSearchBackward, 2",
          "rsClone_fsubClone.Find \"Price > 7\", , adSearchForward, 1",
          "If rsFormClone.BOF Or rsClone_fsubClone.EOF Then Exit Sub",
          "Me.datfrmCloneHost.recordset.Bookmark = rsFormClone.Bookmark",
          "datfsubClone.Recordset.Bookmark = rsClone_fsubClone.Bookmark", "End Sub"}},
        {"a variable set from the subform's clone keeps a clone of its own",
         &cloneHost,
         {"Private Sub cmdKidSet_Click()", "Dim rs As Object", "Set rs = datfsubClone.Recordset.Clone",
          "rs.MoveLast"}},
        // A value a later line reads was not produced: the procedure is left before that line.
        {"a commented-out value that is read",
         &log,
         {"'PORTA s = \"UPDATE tblOrder SET Status = 2 \" & _", "'PORTA \"WHERE ID = \" & Me.Parent!ID",
          "Exit Sub", "db.Execute s", "End Sub"}},
        {"a commented-out value nothing reads",
         &log,
         {"Private Sub Parent_ID_AfterUpdate()", "Dim s As String", "'PORTA s = Me.Parent!CustName",
          "MsgBox \"changed\"", "End Sub"}},
        {"the inlined copy is translated",
         &logHost,
         {"s = \"UPDATE tblOrder SET Status = 2 \" & \"WHERE ID = \" & Me.ID", "db.Execute s", "End Sub"}},
    };
    for (const Case& c : cases) EXPECT_TRUE(HasLines(*c.file, c.lines)) << c.what << "\n" << Dump(*c.file);
}

// What has no translation is logged with its form and the line of the form's code, and counted as
// not translated.
TEST_F(RecordCommands, UntranslatedCommandsAreLogged) {
    const pvtest::ShellOutput rows =
        pvtest::Shell("sqlite3 '" + (root_ / "home" / "porta.mdb").string() +
                      "' \"SELECT ModuleName || ':' || LineNumber || ': ' || CodeLine FROM tblReportOutput "
                      "WHERE CodeLine LIKE '%RunCommand%' OR CodeLine LIKE '%FindRecord%' "
                      "ORDER BY ModuleName, CodeLine\"");
    EXPECT_EQ(rows.text,
              "frmCmd:30: DoCmd.RunCommand acCmdUndo\n"
              "frmFind:24: DoCmd.FindRecord \"smith\", , True\n");
    // Those two and the Parent references of the subforms on their own (fsubKids 6, fsubLog 3).
    EXPECT_NE(summary_.find(", 11 not translated"), std::string::npos) << summary_;
}

}  // namespace
