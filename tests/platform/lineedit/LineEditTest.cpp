#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "GoldenFile.h"
#include "platform/lineedit/LineEdit.h"
#include "vb/Text.h"

namespace fs = platform::fs;
namespace le = platform::lineedit;
namespace stdfs = std::filesystem;

namespace {

std::string slurp(const stdfs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

class LineEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            stdfs::temp_directory_path() / ("pv-le-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        stdfs::remove_all(root_);
        stdfs::create_directories(root_);
        ASSERT_TRUE(fs_.addMount({"C:\\Out\\", root_}));
    }
    void TearDown() override { stdfs::remove_all(root_); }

    std::string text() { return *fs_.readAll(path_); }

    stdfs::path root_;
    fs::FileSystem fs_;
    const std::string path_ = "C:\\Out\\frmOrders.frm";
};

TEST_F(LineEditTest, SilentIndentGivesTheGoldenFileAndIsIdempotent) {
    const stdfs::path data = stdfs::path(PV_TEST_DIR) / "data";
    ASSERT_TRUE(fs_.writeAll(path_, slurp(data / "flush.frm")));
    ASSERT_TRUE(le::SilentIndent(fs_, path_));
    std::string once = text();
    pv::test::ExpectGolden(data / "indented.frm", once);
    ASSERT_TRUE(le::SilentIndent(fs_, path_));
    EXPECT_EQ(text(), once);
    // Indenting an already indented file (old blanks of any width) gives the same file.
    ASSERT_TRUE(fs_.writeAll(path_, "Sub A()\r\n\t\t  If x Then\r\ny\r\n        End If\r\nEnd Sub\r\n"));
    ASSERT_TRUE(le::SilentIndent(fs_, path_));
    EXPECT_EQ(text(), crlf({"Sub A()", "    If x Then", "        y", "    End If", "End Sub"}));
}

TEST_F(LineEditTest, SilentIndentCases) {
    struct Case {
        const char* what;
        std::vector<std::string> in, out;
    };
    const Case cases[] = {
        {"module without designer",
         {"Attribute VB_Name = \"basA\"", "Public Function F() As Long", "Dim Begin As Long", "F = 1",
          "End Function"},
         {"Attribute VB_Name = \"basA\"", "Public Function F() As Long", "    Dim Begin As Long", "    F = 1",
          "End Function"}},
        {"class header",
         {"VERSION 1.0 CLASS", "BEGIN", "MultiUse = -1  'True", "END", "Attribute VB_Name = \"clsA\""},
         {"VERSION 1.0 CLASS", "BEGIN", "  MultiUse = -1  'True", "END", "Attribute VB_Name = \"clsA\""}},
        {"If with a comment after Then opens a block; a quoted Then does not count",
         {"Sub A()", "If x Then ' note", "s = \"a Then b\"", "End If", "If s = \"Then\" Then", "End If",
          "End Sub"},
         {"Sub A()", "    If x Then ' note", "        s = \"a Then b\"", "    End If",
          "    If s = \"Then\" Then", "    End If", "End Sub"}},
        {"one-line loops, nested Next, End alone, named arguments",
         {"Sub A()", "For i = 1 To 2: x = x + i: Next", "For i = 1 To 2", "For j = 1 To 2", "Next j, i",
          "DoCmd.OpenForm FormName:=\"x\"", "End", "End Sub"},
         {"Sub A()", "    For i = 1 To 2: x = x + i: Next", "    For i = 1 To 2", "        For j = 1 To 2",
          "    Next j, i", "    DoCmd.OpenForm FormName:=\"x\"", "    End", "End Sub"}},
        {"colons, quotes and Then inside string literals, doubled quotes, a literal left open",
         {"Sub A()", "s = \"a: If x Then\": If y Then", "t = \"it's \"\"q\"\": \" ' c: With z", "End If",
          "u = \"open: With w", "End Sub"},
         {"Sub A()", "    s = \"a: If x Then\": If y Then", "        t = \"it's \"\"q\"\": \" ' c: With z",
          "    End If", "    u = \"open: With w", "End Sub"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(fs_.writeAll(path_, crlf(c.in)));
        ASSERT_TRUE(le::SilentIndent(fs_, path_));
        EXPECT_EQ(text(), crlf(c.out)) << c.what;
    }
}

TEST_F(LineEditTest, SilentIndentSurvivesMalformedNesting) {
    ASSERT_TRUE(fs_.writeAll(
        path_, crlf({"End If", "Next", "Loop", "Sub A()", "End Sub", "End Sub", "x = 1", "End"})));
    ASSERT_TRUE(le::SilentIndent(fs_, path_));
    EXPECT_EQ(text(), crlf({"End If", "Next", "Loop", "Sub A()", "End Sub", "End Sub", "x = 1", "End"}));
    EXPECT_EQ(le::SilentIndent(fs_, "C:\\Out\\missing.frm").errorNumber(), 53);
}

// The run indents the text the translator left, in one piece: it gives what indenting the file
// gives, whatever the line ends, blank lines, continuations and final line end.
TEST_F(LineEditTest, SilentIndentTextIndentsAsTheFileIs) {
    const std::string texts[] = {
        slurp(stdfs::path(PV_TEST_DIR) / "data" / "flush.frm"),
        "",
        "\r\n",
        "Sub A()\nIf x Then\rx = 1 _\r\n  + 2\r\n \t \r\n\tEnd If\nEnd Sub",
        "VERSION 5.00\r\n  Object = \"{X}#1.0#0\"; \"x.ocx\"\r\nBegin VB.Form F\r\n\tBegin VB.Label "
        "L\r\nEnd\r\n"
        "End\r\nPrivate Sub Form_Load()\r\n\tSelect Case x\r\nCase 1\r\ny\r\nEnd Select\r\nEnd Sub\r\n",
        "Begin VB.Form F\r\n   Begin VB.Label L\r\n",
        "Sub A()\r\nEnd Sub\r\n \t ",
    };
    for (const std::string& t : texts) {
        ASSERT_TRUE(fs_.writeAll(path_, t));
        ASSERT_TRUE(le::SilentIndent(fs_, path_));
        // The same text, and the lines its split gives (the project reads them).
        le::IndentedText out;
        le::SilentIndentText(t, out);
        EXPECT_EQ(out.text, text()) << t;
        EXPECT_EQ(out.lines, vb::SplitLines(out.text)) << t;
    }
}

TEST_F(LineEditTest, InsertLineOrdersByFlag) {
    const std::vector<std::string> base = {"Private Sub Form_Load()",
                                           "x = 1",
                                           "End Sub",
                                           "",
                                           "Private Sub Form_Unload(Cancel As Integer)",
                                           "End Sub"};
    // Flag 0: each line right under the anchor, so the last inserted stands first.
    ASSERT_TRUE(fs_.writeAll(path_, crlf(base)));
    for (const char* l : {"a", "b", "c"})
        ASSERT_TRUE(le::InsertLine(fs_, path_, "Private Sub Form_Load()", l, 0));
    EXPECT_EQ(text(), crlf({"Private Sub Form_Load()", "c", "b", "a", "x = 1", "End Sub", "",
                            "Private Sub Form_Unload(Cancel As Integer)", "End Sub"}));
    // Flag 1: at the end of the anchor's procedure, in order.
    ASSERT_TRUE(fs_.writeAll(path_, crlf(base)));
    for (const char* l : {"a", "b", "c"})
        ASSERT_TRUE(le::InsertLine(fs_, path_, "Private Sub Form_Load()", l, 1));
    EXPECT_EQ(text(), crlf({"Private Sub Form_Load()", "x = 1", "a", "b", "c", "End Sub", "",
                            "Private Sub Form_Unload(Cancel As Integer)", "End Sub"}));
    // Several lines joined by CR LF, and an empty line; the anchor found whatever its indent and case.
    ASSERT_TRUE(fs_.writeAll(path_, crlf(base)));
    ASSERT_TRUE(le::InsertLine(fs_, path_, "  private sub FORM_UNLOAD(Cancel As Integer)",
                               "If x Then\r\ny\r\nEnd If", 1));
    ASSERT_TRUE(le::InsertLine(fs_, path_, "Private Sub Form_Unload(Cancel As Integer)", "", 0));
    EXPECT_EQ(text(), crlf({"Private Sub Form_Load()", "x = 1", "End Sub", "",
                            "Private Sub Form_Unload(Cancel As Integer)", "", "If x Then", "y", "End If",
                            "End Sub"}));
    // A missing anchor changes nothing, for both flags.
    std::string before = text();
    ASSERT_TRUE(le::InsertLine(fs_, path_, "Private Sub Form_Click()", "z", 0));
    ASSERT_TRUE(le::InsertLine(fs_, path_, "Private Sub Form_Click()", "z", 1));
    EXPECT_EQ(text(), before);
}

TEST_F(LineEditTest, EditsSeeWhatWasJustAppended) {
    ASSERT_TRUE(fs_.writeAll(path_, "Begin VB.Form frmOrders\r\nEnd\r\n"));
    ASSERT_TRUE(fs_.append(path_, "\r\nPrivate Sub cmdOK_Click()\r\nEnd Sub\r\n"));
    EXPECT_EQ(le::IsDuplicateLine(fs_, path_, "Private Sub cmdOK_Click()", 0), 4);
    EXPECT_EQ(le::IsDuplicateLine(fs_, path_, "Private Sub cmdNo_Click()", 0), 0);
    EXPECT_EQ(le::IsDuplicateLine(fs_, "C:\\Out\\none.frm", "x", 0), 0);
    ASSERT_TRUE(le::InsertLine(fs_, path_, "Private Sub cmdOK_Click()", "Call Go", 1));
    ASSERT_TRUE(fs_.append(path_, "'tail\r\n"));
    ASSERT_TRUE(le::ChangeLine2(fs_, path_, "Private Sub cmdOK_Click()", "Private Sub cmdOK_Click2()"));
    ASSERT_TRUE(le::ChangeLine2(fs_, path_, "no such line", "x"));
    EXPECT_EQ(text(), crlf({"Begin VB.Form frmOrders", "End", "", "Private Sub cmdOK_Click2()", "Call Go",
                            "End Sub", "'tail"}));
    // Nothing reaches the host until the file is flushed.
    EXPECT_FALSE(stdfs::exists(root_ / "frmOrders.frm"));
    ASSERT_TRUE(fs_.flush(path_));
    EXPECT_EQ(slurp(root_ / "frmOrders.frm"), text());
}

TEST_F(LineEditTest, ChangeLineGivesAGridItsAfterUpdateSignature) {
    ASSERT_TRUE(fs_.writeAll(path_, crlf({"Private Sub lstA_AfterUpdate()", "End Sub"})));
    ASSERT_TRUE(le::ChangeLine(fs_, path_, "Sub lstA_AfterUpdate()", 0));
    EXPECT_EQ(text(), crlf({"Private Sub lstA_AfterUpdate(RtnDispErrMsg As Integer)", "End Sub"}));
    ASSERT_TRUE(le::ChangeLine(fs_, path_, "Sub lstA_AfterUpdate()", 0));  // already done: unchanged
    ASSERT_TRUE(le::ChangeLine(fs_, path_, "Sub lstB_AfterUpdate()", 0));
    EXPECT_EQ(text(), crlf({"Private Sub lstA_AfterUpdate(RtnDispErrMsg As Integer)", "End Sub"}));
}

TEST_F(LineEditTest, AddToCtlArrayFoldsLabels) {
    ASSERT_TRUE(fs_.writeAll(path_, crlf({"Begin VB.Form frmOrders", "Begin VB.Label lblA", "Caption = \"A\"",
                                          "End", "Begin VB.Label lblB", "BeginProperty Font", "Index = 7",
                                          "EndProperty", "Index = 3", "End", "End"})));
    EXPECT_EQ(le::AddToCtlArray(fs_, path_, "lblA", "Begin VB.Label lblA", "0"), 1);
    EXPECT_EQ(le::AddToCtlArray(fs_, path_, "lblA", "Begin VB.Label lblB", "1"), 1);
    EXPECT_EQ(le::AddToCtlArray(fs_, path_, "lblA", "Begin VB.Label lblMissing", "2"), 0);
    EXPECT_EQ(text(), crlf({"Begin VB.Form frmOrders", "Begin VB.Label lblA", "Index = 0", "Caption = \"A\"",
                            "End", "Begin VB.Label lblA", "BeginProperty Font", "Index = 7", "EndProperty",
                            "Index = 1", "End", "End"}));
}

TEST_F(LineEditTest, DataControlEntriesGoToTheMoveEvent) {
    ASSERT_TRUE(fs_.writeAll(path_, crlf({"Private Sub Form_Load()", "End Sub"})));
    ASSERT_TRUE(le::AddDataCtlEntry(fs_, path_, "datOrders", ""));
    for (const char* s : {"datSub.Recordset.MoveFirst", "datSub.Recordset.Movelast", "datSub.refresh",
                          "datSub.RecordSource=\"Select * From [Lines]\"", "datSub.refresh"})
        ASSERT_TRUE(le::AddDataCtlEntry(fs_, path_, "datOrders", s));
    EXPECT_EQ(text(),
              crlf({"Private Sub Form_Load()", "End Sub", "", "Private Sub datOrders_Reposition()",
                    "On Error Resume Next", "datSub.RecordSource=\"Select * From [Lines]\"", "datSub.refresh",
                    "datSub.Recordset.Movelast", "datSub.Recordset.MoveFirst", "End Sub"}));
    ASSERT_TRUE(fs_.writeAll(path_, ""));
    ASSERT_TRUE(le::AddDataCtlEntry2(fs_, path_, "datOrders", "txtTotal.text =[Price]*[Qty]"));
    EXPECT_EQ(text(), crlf({"Private Sub datOrders_MoveComplete(ByVal adReason As ADODB.EventReasonEnum, "
                            "ByVal pError As ADODB.Error, adStatus As ADODB.EventStatusEnum, "
                            "ByVal pRecordset As ADODB.Recordset)",
                            "On Error Resume Next", "txtTotal.text =[Price]*[Qty]", "End Sub"}));
}

}  // namespace
