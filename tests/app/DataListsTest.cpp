// Data rules of converted forms on the small export ../datafaults: bound option groups that show
// and save their field, option groups without buttons, combo boxes that get their lists whatever
// family they become, and record handlers that read nothing when there is no current record.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string RunTool(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

// The export converted once per set of options, into a folder of its own.
fs::path Converted(const std::string& name, const std::string& options = "") {
    const fs::path root = fs::path(PV_BINARY_DIR) / "test-output" / "data-lists" / name;
    fs::remove_all(root);
    fs::create_directories(root / "home");
    int status = -1;
    const std::string out = RunTool("PORTAVEX_HOME='" + (root / "home").string() + "' '" + PV_PORTAVEX_EXE +
                                        "' convert '" + (fs::path(PV_TEST_DIR) / "datafaults").string() +
                                        "' --out '" + (root / "out").string() + "' --yes " + options,
                                    &status);
    EXPECT_EQ(status, 0) << out;
    return root / "out";
}

const fs::path& Default() {
    static const fs::path out = Converted("default");
    return out;
}

// The lines of a converted file, each without its indentation.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    std::vector<std::string> lines;
    std::size_t start = 0;
    auto add = [&](std::string l) {
        const std::size_t b = l.find_first_not_of(" \t");
        lines.push_back(b == std::string::npos ? std::string() : l.substr(b));
    };
    for (std::size_t i; (i = text.find("\r\n", start)) != std::string::npos; start = i + 2)
        add(text.substr(start, i - start));
    if (start < text.size()) add(text.substr(start));
    return lines;
}

bool HasText(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

// Where `run` stands, in order, as consecutive lines of the file; -1 when it does not.
long RunAt(const std::vector<std::string>& lines, const std::vector<std::string>& run) {
    for (std::size_t i = 0; i + run.size() <= lines.size(); ++i) {
        std::size_t k = 0;
        while (k < run.size() && lines[i + k] == run[k]) ++k;
        if (k == run.size()) return static_cast<long>(i);
    }
    return -1;
}

std::string Shown(const std::vector<std::string>& run) {
    std::string s;
    for (const auto& l : run) s += "\n  " + l;
    return s;
}

// The lines of procedure `name` from its header to its End line.
std::vector<std::string> Procedure(const std::vector<std::string>& lines, const std::string& name) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.rfind("Private Sub " + name + "(", 0) != 0 && l.rfind("Private Function " + name + "(", 0) != 0)
            continue;
        for (std::size_t k = i; k < lines.size(); ++k) {
            out.push_back(lines[k]);
            if (lines[k] == "End Sub" || lines[k] == "End sub" || lines[k] == "End Function") break;
        }
        break;
    }
    return out;
}

// What the checkers find on the converted files of these forms. The loader reads the whole
// folder, so its report is kept per folder; the syntax checker reads the forms in one call.
std::vector<std::string> CheckerErrors(const fs::path& out, const std::vector<std::string>& forms) {
    std::vector<std::string> errors;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) return errors;
    static std::map<std::string, std::string> loaded;
    auto [it, fresh] = loaded.try_emplace(out.string());
    if (fresh) it->second = RunTool("'" + (tools / "vb6load").string() + "' '" + out.string() + "'");
    std::istringstream load(it->second);
    for (std::string l; std::getline(load, l);) {
        if (l.find(": error [") == std::string::npos) continue;
        for (const auto& f : forms)
            if (l.find(f + ".frm") != std::string::npos) errors.push_back(l);
    }
    std::string files;
    for (const auto& f : forms) files += " '" + (out / (f + ".frm")).string() + "'";
    int status = -1;
    const std::string r = RunTool("'" + (tools / "vb6check").string() + "'" + files, &status);
    if (status != 0) errors.push_back(r);
    return errors;
}

}  // namespace

// A bound option group shows its field on every move and saves the chosen button's option value;
// each case of the field's value has the lines that handle it.
TEST(DataLists, BoundOptionGroupShowsAndSavesItsField) {
    const auto shape = Lines(Default() / "frmShape.frm");
    const std::string dat = "datfrmShape.Recordset";
    const auto move = Procedure(shape, "datfrmShape_MoveComplete");
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Every button is cleared first, so Null, a value without a button and a new record
        // (Null fields) leave none selected; a value with a button selects it.
        {"value 1", {"If " + dat + ".Fields(\"Status\") = 1 Then grpStatus(1).Value = True"}},
        {"value 2", {"If " + dat + ".Fields(\"Status\") = 2 Then grpStatus(2).Value = True"}},
        {"Null, a value with no button, a new record",
         {"grpStatus(1).Value = False", "grpStatus(2).Value = False",
          "If " + dat + ".Fields(\"Status\") = 1 Then grpStatus(1).Value = True"}},
        // A negative option value: the button's index is its absolute value, the field's value
        // stays the option value.
        {"option value -1", {"If " + dat + ".Fields(\"Shipped\") = -1 Then grpShipped(1).Value = True"}},
        {"option value 0", {"If " + dat + ".Fields(\"Shipped\") = 0 Then grpShipped(0).Value = True"}},
        // No current record: every button cleared, nothing read.
        {"no current record",
         {"If " + dat + ".BOF Or " + dat + ".EOF Then", "grpStatus(1).Value = False",
          "grpStatus(2).Value = False", "grpShipped(1).Value = False", "grpShipped(0).Value = False",
          "Exit Sub", "End If"}},
    };
    for (const auto& c : cases) EXPECT_GE(RunAt(move, c.lines), 0) << c.what << Shown(c.lines) << Shown(move);
    // Nothing selects a button from a field through its absolute value any more.
    EXPECT_FALSE(HasText(shape, "Abs("));

    // The one Click handler of the array saves the option value of the clicked button; a new
    // record (Null field) takes it too, the value the field already holds is not written again
    // (a move selects its button through Click as well).
    const std::vector<std::string> click{
        "Private Sub grpStatus_Click(Index As Integer)",
        "Dim vValue As Variant",
        "Select Case Index",
        "Case 1",
        "vValue = 1",
        "Case 2",
        "vValue = 2",
        "End Select",
        "With datfrmShape.Recordset",
        "If Not (.BOF Or .EOF Or IsEmpty(vValue)) Then",
        "If IsNull(.Fields(\"Status\")) Or .Fields(\"Status\") <> vValue Then",
        ".Fields(\"Status\") = vValue",
        "End If",
        "End If",
        "End With",
        "End Sub"};
    EXPECT_GE(RunAt(shape, click), 0) << Shown(Procedure(shape, "grpStatus_Click"));
    EXPECT_GE(RunAt(shape, {"Case 1", "vValue = -1", "Case 0", "vValue = 0"}), 0)
        << Shown(Procedure(shape, "grpShipped_Click"));

    // With an AfterUpdate procedure, the same handler calls it after the field changed.
    const auto update = Lines(Default() / "frmShapeUpdate.frm");
    EXPECT_GE(RunAt(update, {".Fields(\"Qty\") = vValue", "Call grpColour_AfterUpdate(Index)", "End If"}), 0)
        << Shown(Procedure(update, "grpColour_Click"));
    int clicks = 0;
    for (const auto& l : update) clicks += l.rfind("Private Sub grpColour_Click(", 0) == 0 ? 1 : 0;
    EXPECT_EQ(clicks, 1);

    // The focus given to the group goes to its selected button, or its first.
    EXPECT_GE(RunAt(shape, {"Me.grpStatus(IIf(OptionGroupValue(Me.grpStatus) = 0, Me.grpStatus.LBound, "
                            "OptionGroupValue(Me.grpStatus))).SetFocus"}),
              0);
    EXPECT_TRUE(HasText(Lines(Default() / "PortaConversionCode.bas"), "Public Function OptionGroupValue("));
    EXPECT_EQ(CheckerErrors(Default(), {"frmShape", "frmShapeUpdate"}), std::vector<std::string>{});
}

// An option group that holds no buttons (a frame around other controls) has no array: no value
// code, neither at load nor on a move.
TEST(DataLists, OptionGroupWithoutButtonsGetsNoValueCode) {
    const auto filter = Lines(Default() / "frmFilter.frm");
    EXPECT_FALSE(HasText(filter, "fraArea("));
    EXPECT_TRUE(HasText(filter, "Begin VB.Frame grpfraArea"));
    const auto shipped = Lines(Default() / "frmShippedGroup.frm");
    EXPECT_FALSE(HasText(shipped, "Shipped("));
    EXPECT_FALSE(HasText(shipped, "Shipped\")"));
    std::ifstream log(Default() / "portavex.log");
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("option group fraArea has no buttons"), std::string::npos);
    EXPECT_EQ(CheckerErrors(Default(), {"frmFilter", "frmShippedGroup"}), std::vector<std::string>{});
}

// Every combo box whose list no data control fills gets its fill statement at load, bound to a
// field or not, under every combo option; a Requery in the form's code repeats it.
TEST(DataLists, EveryComboBoxGetsItsList) {
    struct Combo {
        const char* form;
        const char* name;
        const char* written;  // the class of the control written with the default options
        const char* fill;     // the fill statement, "" for a list filled by its own data control
    };
    const Combo combos[] = {
        {"frmK", "cboTblBound", "MSDataListLib.DataCombo", ""},
        {"frmK", "cboSqlBound", "MSDataListLib.DataCombo", ""},
        {"frmK", "cboTblFree", "MSForms.ComboBox", "Call AddItemsMSF(\"tblOrder\", me!cboTblFree, \"Jet\")"},
        {"frmK", "cboSqlFree", "MSForms.ComboBox",
         "Call AddItemsMSF(\"SELECT ID, CustName FROM tblOrder\", me!cboSqlFree, \"Jet\")"},
        {"frmK", "cboOneFree", "VB.ComboBox",
         "Call AddItemsMS(\"SELECT CustName FROM tblOrder\", me!cboOneFree, \"Jet\")"},
        {"frmK", "cboValues", "VB.ComboBox",
         "Call AddItemsMS(\"\"\"a\"\";\"\"b\"\"\", me!cboValues, \"String\")"},
        {"frmCombo", "cboX", "VB.ComboBox", "Call AddItemsMS(\"SELECT ID FROM tblOrder\", me!cboX, \"Jet\")"},
        {"frmCombo", "cboName", "VB.ComboBox",
         "Call AddItemsMS(\"SELECT DISTINCT CustName FROM tblOrder\", me!cboName, \"Jet\")"},
        {"frmCombo", "cboTwo", "MSForms.ComboBox",
         "Call AddItemsMSF(\"SELECT ID, CustName FROM tblOrder\", me!cboTwo, \"Jet\")"},
        {"frmCombo", "cboBound", "MSDataListLib.DataCombo", ""},
    };
    // The binding of the value does not depend on how the list is filled; --combo-unbound
    // changes nothing for these families.
    for (const fs::path& out : {Default(), Converted("combo-unbound", "--combo-unbound")}) {
        for (const auto& c : combos) {
            const auto form = Lines(out / (std::string(c.form) + ".frm"));
            const std::string name = c.name;
            EXPECT_GE(RunAt(form, {"Begin " + std::string(c.written) + " " + name}), 0) << name;
            const auto init = Procedure(form, "InitializeComboBoxes");
            const auto refill = Procedure(form, "cmdRefill_Click");
            if (*c.fill) {
                EXPECT_GE(RunAt(init, {c.fill}), 0) << name << Shown(init);
                EXPECT_GE(RunAt(refill, {c.fill}), 0) << name << Shown(refill);
            } else {
                EXPECT_FALSE(HasText(init, "me!" + name + ",")) << name;
                EXPECT_GE(RunAt(refill, {"Me." + name + ".ReFill"}), 0) << name << Shown(refill);
            }
            EXPECT_FALSE(HasText(refill, name + ".Requery")) << name;
        }
        EXPECT_GE(RunAt(Lines(out / "frmK.frm"), {"Call InitializeComboBoxes()"}), 0);
        EXPECT_EQ(CheckerErrors(out, {"frmK", "frmCombo"}), std::vector<std::string>{});
    }
    // The bound one keeps its field.
    const auto combo = Lines(Default() / "frmCombo.frm");
    const long name = RunAt(combo, {"Begin VB.ComboBox cboName"});
    ASSERT_GE(name, 0);
    bool bound = false;
    for (std::size_t i = static_cast<std::size_t>(name); i < combo.size() && combo[i] != "End"; ++i)
        bound = bound || combo[i] == "DataField =\"CustName\"";
    EXPECT_TRUE(bound);
}

// The record handler of every data control reads nothing on a failed move or without a current
// record: a linked subform then shows no rows; a handler written for the Current event alone is
// guarded the same way.
TEST(DataLists, RecordHandlersSkipTheReadsWithoutACurrentRecord) {
    const auto head = Lines(Default() / "frmMoveHead.frm");
    const std::vector<std::string> host{
        "Private Sub datfrmMoveHead_MoveComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal pError As "
        "ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)",
        "On Error Resume Next",
        "If adStatus <> adStatusOK Then Exit Sub",
        "If datfrmMoveHead.Recordset.BOF Or datfrmMoveHead.Recordset.EOF Then",
        "datfsubMoveLine.RecordSource=\"Select * from \" & "
        "IIf(datfsubMoveLine.Tag = \"\", \"[tblOrder]\", IIf(UCase(Left(LTrim(datfsubMoveLine.Tag), 6)) = "
        "\"SELECT\", \"(\" & datfsubMoveLine.Tag & \")\", \"[\" & datfsubMoveLine.Tag & \"]\") & \" As "
        "[tblOrder]\") & \" Where False\"",
        "datfsubMoveLine.refresh",
        "Exit Sub",
        "End If",
        "datfsubMoveLine.RecordSource=\"Select * from \" & "
        "IIf(datfsubMoveLine.Tag = \"\", \"[tblOrder]\", IIf(UCase(Left(LTrim(datfsubMoveLine.Tag), 6)) = "
        "\"SELECT\", \"(\" & datfsubMoveLine.Tag & \")\", \"[\" & datfsubMoveLine.Tag & \"]\") & \" As "
        "[tblOrder]\") & \" Where [tblOrder].[Parent_ID]=\" & "
        "datfrmMoveHead.Recordset.Fields(\"ID\")",
        "datfsubMoveLine.refresh",
        "datfsubMoveLine.Recordset.Movelast",
        "datfsubMoveLine.Recordset.MoveFirst",
        "Call Form_Current",
        "End sub"};
    EXPECT_GE(RunAt(head, host), 0) << Shown(Procedure(head, "datfrmMoveHead_MoveComplete"));
    const std::vector<std::string> sub{
        "Private Sub datfsubMoveLine_MoveComplete(ByVal adReason As ADODB.EventReasonEnum, ByVal pError As "
        "ADODB.Error, adStatus As ADODB.EventStatusEnum, ByVal pRecordset As ADODB.Recordset)",
        "If adStatus <> adStatusOK Then Exit Sub",
        "If datfsubMoveLine.Recordset.BOF Or datfsubMoveLine.Recordset.EOF Then",
        "Exit Sub",
        "End If",
        "Call fsubMoveLine_Subform_Current",
        "End sub"};
    EXPECT_GE(RunAt(head, sub), 0) << Shown(Procedure(head, "datfsubMoveLine_MoveComplete"));
    // A handler that reads nothing is left as it is.
    const auto combo = Lines(Default() / "frmCombo.frm");
    EXPECT_GE(RunAt(combo, {"On Error Resume Next", "End Sub"}), 0);
    EXPECT_FALSE(HasText(combo, "adStatusOK"));
    EXPECT_EQ(CheckerErrors(Default(), {"frmMoveHead"}), std::vector<std::string>{});
}
