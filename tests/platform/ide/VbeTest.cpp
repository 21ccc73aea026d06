#include <gtest/gtest.h>

#include <map>

#include "platform/ide/Vbe.h"

using namespace platform::ide;

namespace {

// Files kept in memory by their Windows path.
class MemoryFiles : public FileStore {
public:
    std::map<std::string, std::string> files;
    vb::Result<std::string> readFile(const std::string& p) override {
        auto it = files.find(p);
        if (it == files.end()) return vb::makeError(vb::err::FileNotFound, "File not found");
        return it->second;
    }
    vb::Status writeFile(const std::string& p, const std::string& b) override {
        files[p] = b;
        return {};
    }
};

const char* kForm =
    "VERSION 5.00\r\n"
    "Object = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n"
    "Begin VB.Form frmOrders \r\n"
    "   Caption         =   \"Orders\"\r\n"
    "   Begin VB.TextBox txtName \r\n"
    "      Left            =   100\r\n"
    "   End\r\n"
    "End\r\n"
    "Attribute VB_Name = \"frmOrders\"\r\n"
    "Attribute VB_GlobalNameSpace = False\r\n"
    "Option Explicit\r\n"
    "Dim x As Integer\r\n"
    "\r\n"
    "' loads the form\r\n"
    "Private Sub Form_Load()\r\n"
    "End Sub\r\n";

}  // namespace

TEST(CodeModule, DeclarationLinesAndEdits) {
    CodeModule m({"Option Explicit", "Dim x", "", "' about Foo", "Private Sub Foo()", "End Sub"});
    EXPECT_EQ(m.CountOfDeclarationLines(), 2);
    m.AddFromString("Private msFilter as string");
    EXPECT_EQ(*m.Lines(3, 1), "Private msFilter as string");
    ASSERT_TRUE(m.InsertLines(m.CountOfLines() + 1, "\r\nProperty Get Filter() as string\r\nEnd Property"));
    EXPECT_EQ(m.CountOfLines(), 10);
    EXPECT_EQ(*m.Lines(8, 3), "\r\nProperty Get Filter() as string\r\nEnd Property");
    EXPECT_FALSE(m.Lines(10, 2));
    ASSERT_TRUE(m.DeleteLines(1, 1));
    ASSERT_TRUE(m.InsertLines(1, "Option Compare Text"));
    ASSERT_TRUE(m.DeleteLines(2, 1));
    EXPECT_EQ(*m.Lines(1, 2), "Option Compare Text\r\nPrivate msFilter as string");
    EXPECT_TRUE(isProcedureHeader("Public Static Function F() As Long"));
    EXPECT_TRUE(isProcedureHeader("Property Let OpenArgs(s as string)"));
    EXPECT_FALSE(isProcedureHeader("Private Declare Function GetTickCount Lib \"kernel32\" () As Long"));
    EXPECT_FALSE(isProcedureHeader("Dim Subtotal As Long"));
}

TEST(VBComponent, ReadsFormHeaderAndWritesCodeBack) {
    auto c = VBComponent::fromFile("C:\\Out\\frmOrders.frm", kForm);
    EXPECT_EQ(c->Name(), "frmOrders");
    EXPECT_EQ(c->Type(), ComponentType::VBForm);
    ASSERT_EQ(c->objectReferences().size(), 1u);
    EXPECT_EQ(c->objectReferences()[0].second, "MSCOMCTL.OCX");
    EXPECT_EQ(c->codeModule().CountOfLines(), 6);
    EXPECT_EQ(c->codeModule().CountOfDeclarationLines(), 2);
    EXPECT_EQ(c->fileText(), kForm);
    auto& grid = c->addDesignerControl("MSDBGrid.DBGrid", "grdLines");
    grid.set("Left", "120");
    std::string t = c->fileText();
    EXPECT_NE(
        t.find(
            "   End\r\n   Begin MSDBGrid.DBGrid grdLines\r\n      Left = 120\r\n   End\r\nEnd\r\nAttribute"),
        std::string::npos)
        << t;
}

// A form's layout let go of once its file is written is read back from the file when the form
// changes again; a file that does not hold the component's text keeps it held.
TEST(VBComponent, HeaderLetGoIsReadBackFromItsFile) {
    const std::string path = "C:\\Out\\frmOrders.frm";
    const std::string header(kForm, std::string_view(kForm).find("Option Explicit"));
    auto edited = [&](VBComponent& c) {
        c.codeModule().AddFromString("Private msFilter As String");
        return c.fileText();
    };
    const std::string expected = edited(*VBComponent::fromFile(path, kForm));

    MemoryFiles files;
    files.files[path] = kForm;
    auto c = VBComponent::fromFile(path, kForm);
    c->releaseHeader(files);
    EXPECT_TRUE(c->headerBeginLines() == "Begin VB.Form frmOrders \r\n   Begin VB.TextBox txtName \r\n")
        << c->headerBeginLines();
    EXPECT_EQ(edited(*c), expected);
    EXPECT_EQ(c->headerText(), header);

    // The file written again another way since: its first lines, as many as the header had.
    files.files[path] = std::string(kForm).replace(std::string_view(kForm).find("Orders\""), 6, "Sales!");
    c = VBComponent::fromFile(path, kForm);
    files.files[path] = kForm;
    c->releaseHeader(files);
    files.files[path] = std::string(kForm).replace(std::string_view(kForm).find("Orders\""), 6, "Sales!");
    EXPECT_NE(c->headerText().find("Caption         =   \"Sales!\""), std::string::npos) << c->headerText();

    // Not let go of: a file that does not start with the header, a component with controls added
    // in the designer, a component whose code changed since its file was written.
    files.files[path] = "VERSION 5.00\r\n";
    c = VBComponent::fromFile(path, kForm);
    c->releaseHeader(files);
    EXPECT_TRUE(c->headerBeginLines() == header);
    files.files[path] = kForm;
    c->addDesignerControl("MSDBGrid.DBGrid", "grdLines");
    c->releaseHeader(files);
    EXPECT_TRUE(c->headerBeginLines() == header);
    c = VBComponent::fromFile(path, kForm);
    c->codeModule().AddFromString("Dim y As Integer");
    c->releaseHeader(files);
    EXPECT_TRUE(c->headerBeginLines() == header);
}

TEST(VBProject, SavesProjectFileAsVb6Writes) {
    MemoryFiles files;
    files.files["C:\\Out\\frmOrders.frm"] = kForm;
    files.files["C:\\Out\\My Module.bas"] =
        "Attribute VB_Name = \"My_Module\"\r\nPublic Sub Main()\r\nEnd Sub\r\n";
    files.files["C:\\Out\\rptSales.dsr"] =
        "VERSION 5.00\r\nBegin {78E93846-85FD-11D0-8487-00A0C90DC8A9} rptSales \r\nEnd\r\n"
        "Attribute VB_Name = \"rptSales\"\r\n";
    VBInstance vbe(&files);
    auto p = vbe.addProject(ProjectType::StdExe);
    p->setName("Orders");
    ASSERT_TRUE(p->AddFile("C:\\Out\\frmOrders.frm"));
    ASSERT_TRUE(p->AddFile("C:\\Out\\My Module.bas"));
    ASSERT_TRUE(p->AddFile("C:\\Out\\rptSales.dsr"));
    EXPECT_FALSE(p->AddFile("C:\\Out\\frmOrders.frm"));  // name taken
    EXPECT_FALSE(p->AddFile("C:\\Out\\missing.bas"));
    ASSERT_TRUE(p->references().AddFromGuid("{00000205-0000-0010-8000-00AA006D2EA4}", 2, 5));
    EXPECT_FALSE(p->references().AddFromGuid("{00000205-0000-0010-8000-00aa006d2ea4}", 2, 5));
    ASSERT_TRUE(p->SaveAs("C:\\Out\\Orders.vbp"));
    const std::string& vbp = files.files["C:\\Out\\Orders.vbp"];
    EXPECT_EQ(
        vbp.substr(0, vbp.find("HelpFile")),
        "Type=Exe\r\n"
        "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#C:\\WINDOWS\\system32\\stdole2.tlb#OLE "
        "Automation\r\n"
        "Reference=*\\G{00000205-0000-0010-8000-00AA006D2EA4}#2.5#0#C:\\Program Files\\Common "
        "Files\\System\\ado\\msado25.tlb#Microsoft ActiveX Data Objects 2.5 Library\r\n"
        "Object={831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0; MSCOMCTL.OCX\r\n"
        "Form=frmOrders.frm\r\n"
        "Module=My_Module; My Module.bas\r\n"
        "Designer=rptSales.dsr\r\n"
        "Startup=\"Sub Main\"\r\n");
    EXPECT_NE(vbp.find("ExeName32=\"Orders.exe\"\r\n"), std::string::npos);
    EXPECT_NE(vbp.find("Name=\"Orders\"\r\n"), std::string::npos);

    // Edited code is written back; loading the project gives the same components.
    auto bas = p->component("My_Module");
    ASSERT_TRUE(bas);
    ASSERT_TRUE(bas->codeModule().InsertLines(1, "Option Explicit"));
    ASSERT_TRUE(vbe.saveAll());
    EXPECT_EQ(files.files["C:\\Out\\My Module.bas"],
              "Attribute VB_Name = \"My_Module\"\r\nOption Explicit\r\nPublic Sub Main()\r\nEnd Sub\r\n");
    VBInstance again(&files);
    auto loaded = again.openProject("C:\\Out\\Orders.vbp");
    ASSERT_TRUE(loaded);
    EXPECT_EQ((*loaded)->Name(), "Orders");
    EXPECT_EQ((*loaded)->components().size(), 3u);
    EXPECT_EQ((*loaded)->references().Count(), 4);
    EXPECT_EQ((*loaded)->projectFileText(), vbp);
}

TEST(VBInstance, ControlProjectHoldsUserControl1) {
    MemoryFiles files;
    VBInstance vbe(&files);
    auto p = vbe.addProject(ProjectType::ActiveXControl);
    ASSERT_EQ(p->components().size(), 1u);
    EXPECT_EQ(p->components()[0]->Name(), "UserControl1");
    p->setName("Sub_CF");
    ASSERT_TRUE(p->SaveAs("C:\\Out\\Sub_CF.vbp"));
    EXPECT_TRUE(files.files.count("C:\\Out\\UserControl1.ctl"));
    EXPECT_NE(files.files["C:\\Out\\Sub_CF.vbp"].find("Type=Control\r\n"), std::string::npos);
    EXPECT_NE(files.files["C:\\Out\\Sub_CF.vbp"].find("UserControl=UserControl1.ctl\r\n"), std::string::npos);
}
