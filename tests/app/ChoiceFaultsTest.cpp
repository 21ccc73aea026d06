// What the user may choose, converted from the small export in choicefaults/ with and without
// option sets: a bound option group's BeforeUpdate runs before its Click writes the field and
// can cancel the write, the value kept for its Undo and OldValue is taken in the GotFocus of its
// buttons, and a list whose row source the code sets keeps it for its Requery. The written lines
// are read; the shared checkers, where present, find nothing in either output.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ConvertedExport.h"
#include "Corpus.h"

namespace {

namespace fs = std::filesystem;
using pvtest::Shell;

// A written file's lines without the blanks around them.
std::vector<std::string> FileLines(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        const std::size_t a = l.find_first_not_of(" \t");
        const std::size_t b = l.find_last_not_of(" \t\r");
        lines.push_back(a == std::string::npos ? std::string() : l.substr(a, b - a + 1));
    }
    return lines;
}

class ChoiceFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::path(PV_BINARY_DIR) / "test-output" / "choice-faults";
        fs::remove_all(root_);
        for (const char* name : {"default", "option-sets"}) {
            const fs::path home = root_ / name / "home";
            fs::create_directories(home);
            const auto r = Shell("PORTAVEX_HOME='" + home.string() + "' '" + PV_PORTAVEX_EXE + "' convert '" +
                                 (fs::path(PV_TEST_DIR) / "choicefaults").string() + "' --out '" +
                                 (root_ / name / "out").string() + "' --yes --quiet" +
                                 (std::string(name) == "option-sets" ? " --option-sets" : ""));
            status_ += r.status == 0 ? 0 : 1;
            summary_ += r.text;
        }
    }

    static fs::path Out(bool optionSets) { return root_ / (optionSets ? "option-sets" : "default") / "out"; }

    // The form file's lines without the blanks around them.
    static std::vector<std::string> Lines(bool optionSets) {
        return FileLines(Out(optionSets) / "frmChoice.frm");
    }

    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        for (const auto& l : lines)
            if (l == line) return true;
        return false;
    }

    // Whether `expected` stands in `lines` as consecutive lines, in this order.
    static bool HasLines(const std::vector<std::string>& lines, const std::vector<std::string>& expected) {
        for (std::size_t i = 0; i + expected.size() <= lines.size(); ++i) {
            std::size_t n = 0;
            while (n < expected.size() && lines[i + n] == expected[n]) ++n;
            if (n == expected.size()) return true;
        }
        return false;
    }

    static std::string Dump(const std::vector<std::string>& lines) {
        std::string t;
        for (const auto& l : lines) t += l + "\n";
        return t;
    }

    struct Row {
        std::string line;
        bool present;
    };
    static void Check(bool optionSets, const std::vector<Row>& rows) {
        const auto lines = Lines(optionSets);
        for (const Row& r : rows) EXPECT_EQ(Has(lines, r.line), r.present) << optionSets << ": " << r.line;
    }

    inline static fs::path root_;
    inline static int status_ = 0;
    inline static std::string summary_;
};

TEST_F(ChoiceFaults, BeforeUpdateGuardsTheWriteOfABoundGroup) {
    ASSERT_EQ(status_, 0) << summary_;
    const auto lines = Lines(false);
    // The question is asked before the field is written; a cancel selects the button of the
    // value the field keeps (none for Null or a value no button has), writes nothing and runs
    // no AfterUpdate.
    EXPECT_TRUE(HasLines(lines, {"Private Sub grpRegion_Click(Index As Integer)", "Dim vValue As Variant",
                                 "Dim iCancel As Integer", "Select Case Index"}))
        << Dump(lines);
    EXPECT_TRUE(
        HasLines(lines, {"If IsNull(.Fields(\"RegionCode\")) Or .Fields(\"RegionCode\") <> vValue Then",
                         "Call grpRegion_BeforeUpdate(iCancel)",
                         "If iCancel Then",
                         "If IsNull(.Fields(\"RegionCode\")) Then",
                         "grpRegion(Index).Value = False",
                         "Else",
                         "Select Case .Fields(\"RegionCode\")",
                         "Case 1",
                         "grpRegion(1).Value = True",
                         "Case 2",
                         "grpRegion(2).Value = True",
                         "Case 3",
                         "grpRegion(3).Value = True",
                         "Case Else",
                         "grpRegion(Index).Value = False",
                         "End Select",
                         "End If",
                         "Else",
                         ".Fields(\"RegionCode\") = vValue",
                         "Call grpRegion_AfterUpdate(Index)",
                         "End If",
                         "End If"}))
        << Dump(lines);
    // An expression runs before the write too; it cannot cancel.
    EXPECT_TRUE(HasLines(lines, {"If IsNull(.Fields(\"SizeCode\")) Or .Fields(\"SizeCode\") <> vValue Then",
                                 "Call CheckSize", ".Fields(\"SizeCode\") = vValue"}))
        << Dump(lines);
    // A group without BeforeUpdate writes as before.
    EXPECT_TRUE(HasLines(lines, {"If IsNull(.Fields(\"KindCode\")) Or .Fields(\"KindCode\") <> vValue Then",
                                 ".Fields(\"KindCode\") = vValue", "Call grpKind_AfterUpdate(Index)"}))
        << Dump(lines);
    Check(false, {
                     // The procedure keeps its Access header: the Click calls it, no Validate does.
                     {"Private Sub grpRegion_BeforeUpdate(Cancel As Integer)", true},
                     {"Private Sub grpRegion_Validate(Index As Integer, Cancel As Boolean)", false},
                     {"Private Sub grpSize_Validate(Index As Integer, Cancel As Boolean)", false},
                 });
    // An option set is bound by itself: its BeforeUpdate stays its Validate.
    Check(true, {
                    {"Private Sub grpRegion_Validate(Cancel As Boolean)", true},
                    {"Call grpRegion_BeforeUpdate(iCancel)", false},
                    {"Private Sub grpSize_Validate(Cancel As Boolean)", true},
                });
}

TEST_F(ChoiceFaults, ButtonArraysKeepTheSelectedValueForUndoAndOldValue) {
    ASSERT_EQ(status_, 0) << summary_;
    const auto lines = Lines(false);
    // The GotFocus of any button keeps the group's value, in a new handler or in the one the
    // group's Enter has.
    EXPECT_TRUE(HasLines(lines, {"Private Sub grpRegion_GotFocus(Index As Integer)",
                                 "PortaOld_grpRegion = OptionGroupValue(grpRegion)", "End Sub"}))
        << Dump(lines);
    EXPECT_TRUE(
        HasLines(lines, {"Private Sub grpKind_GotFocus(Index As Integer)",
                         "PortaOld_grpKind = OptionGroupValue(grpKind)", "Call grpKind_Enter(Index)"}))
        << Dump(lines);
    // Undo selects the kept button again, or clears the group when none was selected.
    EXPECT_TRUE(HasLines(
        lines, {"If PortaOld_grpRegion <> 0 Then", "Me.grpRegion(PortaOld_grpRegion).Value = True",
                "ElseIf OptionGroupValue(Me.grpRegion) <> 0 Then",
                "Me.grpRegion(OptionGroupValue(Me.grpRegion)).Value = False", "End If", "Cancel = True"}))
        << Dump(lines);
    Check(false, {
                     {"Private PortaOld_grpRegion As Variant", true},
                     {"Private PortaOld_grpKind As Variant", true},
                     {"If PortaOld_grpKind = 1 Then MsgBox \"was a shop\"", true},
                     {"Private Sub grpRegion_GotFocus()", false},
                     {"PortaOld_grpRegion = grpRegion.Value", false},
                     {"PortaOld_grpKind = grpKind.Value", false},
                 });
    const auto support = FileLines(Out(false) / "PortaConversionCode.bas");
    EXPECT_TRUE(Has(support, "Public Function OptionGroupValue(ctlOptionGroup As Object) As Integer"));
}

TEST_F(ChoiceFaults, ListsRequeryTheRowSourceTheCodeGaveThem) {
    ASSERT_EQ(status_, 0) << summary_;
    for (bool optionSets : {false, true}) {
        Check(
            optionSets,
            {
                {"Private PortaRowSource_cboPick As Variant", true},
                {"Private PortaRowSource_lstNames As Variant", true},
                {"Private PortaRowSource_cboCode As Variant", true},
                {"Private PortaRowSource_cboLater As Variant", true},
                // Set, then requeried in the same procedure: the new rows both times.
                {"PortaRowSource_cboPick = \"SELECT CustID, CustName FROM tblCust WHERE CustID > 2\": "
                 "Call AddItemsMSF(CStr(PortaRowSource_cboPick), me!cboPick, \"Jet\")",
                 true},
                {"Call AddItemsMSF(IIf(IsEmpty(PortaRowSource_cboPick), \"SELECT CustID, CustName FROM "
                 "tblCust ORDER BY CustName\", PortaRowSource_cboPick), me!cboPick, \"Jet\")",
                 true},
                // Requeried in a procedure written before the one that sets it.
                {"Call AddItemsLV(IIf(IsEmpty(PortaRowSource_lstNames), \"SELECT CustID, CustName FROM "
                 "tblCust\", PortaRowSource_lstNames), me!lstNames, \"Jet\")",
                 true},
                {"PortaRowSource_lstNames = s: Call AddItemsLV(CStr(PortaRowSource_lstNames), me!lstNames, "
                 "\"Jet\")",
                 true},
                // A value list stays a value list.
                {"Call AddItemsMSF(IIf(IsEmpty(PortaRowSource_cboCode), \"\"\"1\"\";\"\"One\"\";\"\"2\"\";"
                 "\"\"Two\"\"\", PortaRowSource_cboCode), me!cboCode, \"String\")",
                 true},
                {"PortaRowSource_cboCode = \"3;Three\": Call AddItemsMSF(CStr(PortaRowSource_cboCode), "
                 "me!cboCode, \"String\")",
                 true},
                // No design-time rows: filled once the code gave it some.
                {"If Not IsEmpty(PortaRowSource_cboLater) Then Call "
                 "AddItemsMSF(CStr(PortaRowSource_cboLater), "
                 "me!cboLater, \"Jet\")",
                 true},
                {"PortaRowSource_cboLater = s: Call AddItemsMSF(CStr(PortaRowSource_cboLater), me!cboLater, "
                 "\"Jet\")",
                 true},
                // A list the code never gives a row source keeps its design-time one.
                {"Call AddItemsMSF(\"SELECT CustID, CustName FROM tblCust\", me!cboAll, \"Jet\")", true},
                {"Private PortaRowSource_cboAll As Variant", false},
            });
    }
}

TEST_F(ChoiceFaults, RowSourcesSetAfterThenOrInsideWithAreKeptToo) {
    ASSERT_EQ(status_, 0) << summary_;
    const auto lines = Lines(false);
    // The single-line If becomes a block, so the row source is kept and filled in as anywhere.
    EXPECT_TRUE(
        HasLines(lines, {"If Me.grpRegion(2) Then",
                         "PortaRowSource_cboPick = \"SELECT CustID, CustName FROM tblCust WHERE RegionCode = "
                         "2\": Call AddItemsMSF(CStr(PortaRowSource_cboPick), me!cboPick, \"Jet\")",
                         "End If"}))
        << Dump(lines);
    EXPECT_TRUE(HasLines(
        lines, {"With Me.cboPick",
                "PortaRowSource_cboPick = \"SELECT CustID, CustName FROM tblCust WHERE RegionCode = "
                "3\": Call AddItemsMSF(CStr(PortaRowSource_cboPick), me!cboPick, \"Jet\")",
                "Call AddItemsMSF(IIf(IsEmpty(PortaRowSource_cboPick), \"SELECT CustID, CustName FROM "
                "tblCust ORDER BY CustName\", PortaRowSource_cboPick), me!cboPick, \"Jet\")",
                "End With"}))
        << Dump(lines);
    for (const auto& l : lines) EXPECT_EQ(l.find("\" = \"SELECT"), std::string::npos) << l;
}

TEST_F(ChoiceFaults, TheCheckersFindNothing) {
    ASSERT_EQ(status_, 0) << summary_;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    for (bool optionSets : {false, true}) {
        const std::string out = "'" + Out(optionSets).string() + "'";
        const auto load = Shell("'" + (tools / "vb6load").string() + "' " + out);
        EXPECT_NE(load.text.find("load errors 0 in 0 files; warnings 0;"), std::string::npos) << load.text;
        const auto check = Shell("'" + (tools / "vb6check").string() + "' " + out);
        EXPECT_EQ(check.status, 0) << check.text;
        const auto calls = Shell("'" + (tools / "vb6calls").string() + "' " + out);
        EXPECT_NE(calls.text.find("mismatches 0"), std::string::npos) << calls.text;
    }
}

}  // namespace
