// Statements on the application's database run where the Access code ran them: the export
// ../sqlfaults converted once, and the lines its module and form become.
//   modLocalDb   local database variables set to the application's database, released, in a
//                With block, under another name, as a parameter, after a continued Declare
//   frmQuery     action queries by name, through a variable, with parentheses; make-table
//                queries and RunSQL statements, also into another database and with quoted
//                texts in the field list
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ConvertedExport.h"

namespace {

namespace fs = std::filesystem;

class DatabaseStatements : public pvtest::ConvertedExport<DatabaseStatements> {
public:
    static constexpr const char* kExport = "sqlfaults";
    static constexpr const char* kOutput = "database-statements";

protected:
    // The body of a procedure, without the indentation, from its header to its End.
    static std::vector<std::string> Body(const std::string& file, const std::string& header) {
        std::vector<std::string> body;
        bool inside = false;
        for (const std::string& l : Lines(file)) {
            if (l == header) {
                inside = true;
            } else if (inside && (l.rfind("End Sub", 0) == 0 || l.rfind("End Function", 0) == 0)) {
                break;
            } else if (inside) {
                body.push_back(l);
            }
        }
        return body;
    }
};

TEST_F(DatabaseStatements, ConvertsAndLoads) {
    ASSERT_EQ(status_, 0) << summary_;
    const fs::path tools = fs::path(PV_CORPUS_DIR).parent_path() / "tools";
    if (!fs::exists(tools / "vb6load")) GTEST_SKIP() << "no checkers beside the corpus";
    // The support routines the statements call are in the project, and every file reads.
    const pvtest::ShellOutput load =
        pvtest::Shell("'" + (tools / "vb6load").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(load.text.find(": error ["), std::string::npos) << load.text;
    const pvtest::ShellOutput check =
        pvtest::Shell("'" + (tools / "vb6check").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_EQ(check.status, 0) << check.text;
    const pvtest::ShellOutput calls =
        pvtest::Shell("'" + (tools / "vb6calls").string() + "' '" + (root_ / "out").string() + "'");
    EXPECT_NE(calls.text.find("mismatches 0"), std::string::npos) << calls.text;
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
        // After a declaration continued onto a line that begins "Function", however the Dim is spaced.
        {"Public Function fmtA(ByVal t As String) As String", {"", "", "fmtA = db.TableDefs(t).Name"}},
        {"Public Function fmtB(ByVal t As String) As String",
         {"Static db  As DAO.Database", "Set db = PortaConversionCode.db",
          "fmtB = db.TableDefs(t).Name & GetTickCount"}},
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
        // Quoted texts in the field list, in either layout of the saved query, or in the WHERE.
        {"Private Sub cmdMakeLiteral_Click()",
         {"'PORTA DoCmd.SetWarnings False", "PortaDropTable \"tblV3\"",
          "db.Execute \"qryMakeLit\"" + m + "DoCmd.OpenQuery \"qryMakeLit\"", "PortaDropTable \"tblV4\"",
          "db.Execute \"qryMakeLitDesign\"" + m + "DoCmd.OpenQuery \"qryMakeLitDesign\"",
          "PortaDropTable \"tbl V5\"",
          "DB.Execute \"SELECT CustName, 'it''s' AS T INTO [tbl V5] FROM tblOrder WHERE CustName <> 'x'\"" +
              m +
              "DoCmd.RunSQL \"SELECT CustName, 'it''s' AS T INTO [tbl V5] FROM tblOrder WHERE CustName <> "
              "'x'\"",
          "'PORTA DoCmd.SetWarnings True"}},
        // A table made in another database (the design's Database line, IN in the SQL) is dropped
        // there; the application's own table of that name stays.
        {"Private Sub cmdMakeElsewhere_Click()",
         {"'PORTA DoCmd.SetWarnings False", "PortaDropTable \"tblOrderCopy\", \"C:\\data\\other.mdb\"",
          "db.Execute \"qryMakeExt\"" + m + "DoCmd.OpenQuery \"qryMakeExt\"",
          "PortaDropTable \"tbl Copy\", \"D:\\Shared Data\\arch.mdb\"",
          "db.Execute \"qryMakeIn\"" + m + "DoCmd.OpenQuery \"qryMakeIn\"",
          "PortaDropTable \"tblOrder\", \"E:\\x.mdb\"",
          "DB.Execute \"SELECT * INTO tblOrder IN 'E:\\x.mdb' FROM tblOrder\"" + m +
              "DoCmd.RunSQL \"SELECT * INTO tblOrder IN 'E:\\x.mdb' FROM tblOrder\"",
          "'PORTA DoCmd.SetWarnings True"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Body(f, c.header), c.body) << c.header;
}

}  // namespace
