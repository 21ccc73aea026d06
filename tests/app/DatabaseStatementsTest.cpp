// Statements on the application's database run where the Access code ran them: the export
// ../sqlfaults converted once, and the lines its module and form become.
//   modLocalDb   local database variables set to the application's database, released, in a
//                With block, under another name, as a parameter
//   frmQuery     action queries by name, through a variable, with parentheses; make-table
//                queries and RunSQL statements
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Output {
    int status = -1;
    std::string text;
};

Output Shell(const std::string& cmd) {
    Output r;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.text.append(buf.data(), n);
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

class DatabaseStatements : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::path(PV_BINARY_DIR) / "test-output" / "database-statements";
        fs::remove_all(root_);
        fs::create_directories(root_ / "home");
        const Output r = Shell("PORTAVEX_HOME='" + (root_ / "home").string() + "' '" + PV_PORTAVEX_EXE +
                               "' convert '" + (fs::path(PV_TEST_DIR) / "sqlfaults").string() + "' --out '" +
                               (root_ / "out").string() + "' --yes");
        status_ = r.status;
        summary_ = r.text;
    }

    // The body of a procedure, without the indentation, from its header to its End.
    static std::vector<std::string> Body(const std::string& file, const std::string& header) {
        std::ifstream in(root_ / "out" / file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        std::vector<std::string> body;
        bool inside = false;
        std::size_t start = 0;
        for (std::size_t i; (i = text.find("\r\n", start)) != std::string::npos; start = i + 2) {
            std::string l = text.substr(start, i - start);
            l.erase(0, l.find_first_not_of(' '));
            if (l == header) {
                inside = true;
            } else if (inside && l.rfind("End Sub", 0) == 0) {
                break;
            } else if (inside) {
                body.push_back(l);
            }
        }
        return body;
    }

    static fs::path root_;
    static int status_;
    static std::string summary_;
};

fs::path DatabaseStatements::root_;
int DatabaseStatements::status_ = -1;
std::string DatabaseStatements::summary_;

TEST_F(DatabaseStatements, ConvertsAndLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    // The support routines the statements call are in the project, and every file reads.
    const Output load = Shell("'" + (tools / "vb6load").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(load.text.find(": error ["), std::string::npos) << load.text;
    const Output check = Shell("'" + (tools / "vb6check").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
}

// No local database variable is left Nothing, and no release reaches the shared database.
TEST_F(DatabaseStatements, LocalDatabaseVariables) {
    ASSERT_EQ(status_, 0) << summary_;
    const std::string f = "modLocalDb.bas";
    struct Case {
        const char* header;
        std::vector<std::string> body;
    } cases[] = {
        {"Public Sub P1()", {"", "", "db.Execute \"UPDATE tblOrder SET Qty = 1\""}},
        {"Public Sub P2()", {"", "", "db.Execute \"UPDATE tblOrder SET Qty = 2\"", ""}},
        {"Public Sub P3()", {"", "", "With db", ".Execute \"UPDATE tblOrder SET Qty = 3\"", "End With", ""}},
        {"Public Sub P4()",
         {"Dim dbs As DAO.Database", "Set dbs = db", "dbs.Execute \"UPDATE tblOrder SET Qty = 4\"",
          "Set dbs = Nothing"}},
        {"Public Sub P5(db As DAO.Database)", {"db.Execute \"UPDATE tblOrder SET Qty = 5\"", ""}},
        {"Public Sub P7()",
         {"Dim db As DAO.Database", "Set db = DBEngine(0).OpenDatabase(\"C:\\Other.mdb\")",
          "db.Execute \"DELETE FROM tblOther\"", "db.Close", "Set db = Nothing"}},
        {"Public Sub P8()",
         {"Dim dbs As DAO.Database", "Set dbs = db", "dbs.Execute \"UPDATE tblOrder SET Qty = 8\"",
          "'PORTA dbs.Close", "Set dbs = Nothing"}},
        {"Public Sub P9()",
         {"Static db As DAO.Database", "Set db = PortaConversionCode.db",
          "db.Execute \"UPDATE tblOrder SET Qty = 9\"", "If Not db Is Nothing Then", "Set db = Nothing",
          "End If"}},
        {"Public Sub P10(db As DAO.Database)",
         {"PortaConversionCode.db.Execute \"UPDATE tblOrder SET Qty = 10\""}},
    };
    for (const Case& c : cases) EXPECT_EQ(Body(f, c.header), c.body) << c.header;
}

TEST_F(DatabaseStatements, ActionQueries) {
    ASSERT_EQ(status_, 0) << summary_;
    const std::string f = "frmQuery.frm";
    const std::string m = "\t'PORTA ";
    struct Case {
        const char* header;
        std::vector<std::string> body;
    } cases[] = {
        {"Private Sub cmdAppend_Click()",
         {"Dim stDocName As String", "stDocName = \"qryAppend\"",
          "db.Execute stDocName" + m + "DoCmd.OpenQuery stDocName, acNormal, acEdit"}},
        {"Private Sub cmdMake_Click()",
         {"PortaDropTable \"tblCboCust\"", "db.Execute \"qryMake\"" + m + "DoCmd.OpenQuery \"qryMake\""}},
        {"Private Sub cmdParens_Click()",
         {"db.Execute \"qryUpdate\"" + m + "DoCmd.OpenQuery (\"qryUpdate\")"}},
        {"Private Sub cmdChosen_Click()",
         {"Dim stDocName As String",
          "If Me.Tag = \"a\" Then stDocName = \"qryAppend\" Else stDocName = \"qryUpdate\"",
          "PortaOpenQuery stDocName" + m + "DoCmd.OpenQuery stDocName"}},
        {"Private Sub cmdSelect_Click()",
         {"'PORTA DoCmd.OpenQuery \"qrySelect\"", "'PORTA DoCmd.OpenQuery \"qryMissing\"",
          "'PORTA DoCmd.OpenQuery \"qryAppend\", acViewDesign"}},
        {"Private Sub cmdRunSQL_Click()",
         {"Dim strSQL As String, q As String, s As String",
          "strSQL = \"SELECT CustName INTO tblCboCust FROM tblOrder\"", "PortaDropTable \"tblCboCust\"",
          "DB.Execute strSQL" + m + "DoCmd.RunSQL strSQL", "PortaDropTable \"tbl Copy\"",
          "DB.Execute \"SELECT * INTO [tbl Copy] FROM tblOrder\"" + m +
              "DoCmd.RunSQL \"SELECT * INTO [tbl Copy] FROM tblOrder\"",
          "DB.Execute \"UPDATE tblOrder SET Qty = 0\"" + m + "DoCmd.RunSQL (\"UPDATE tblOrder SET Qty = 0\")",
          "q = \"DELETE FROM tblOrder WHERE ID = \" & Me.Tag", "DB.Execute q" + m + "DoCmd.RunSQL q, True",
          "s = \"SELECT * INTO \" & Me.Tag & \" FROM tblOrder\"", "PortaRunSQL s" + m + "DoCmd.RunSQL s"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Body(f, c.header), c.body) << c.header;
}

}  // namespace
