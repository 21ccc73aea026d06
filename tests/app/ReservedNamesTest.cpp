// Forms, reports and modules named with words VB6 reserves ("If", "Select", "Public"): each takes
// the prefix other unusable names take, every reference to it follows, and a warning names it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "CommandRun.h"

namespace fs = std::filesystem;
using pvtest::contains;
using pvtest::readFile;
using pvtest::RunResult;

namespace {

class ReservedNames : public pvtest::CommandTest {};

// The lines of vb6load's output on `folder` that report a load error; empty without the tool.
std::string Vb6LoadErrors(const fs::path& folder) {
    const fs::path tool = fs::path(PV_CORPUS_DIR).parent_path() / "tools" / "vb6load";
    if (!fs::exists(tool)) return "";
    std::string out;
    if (FILE* p = ::popen(("'" + tool.string() + "' '" + folder.string() + "' 2>&1").c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        ::pclose(p);
    }
    std::string errors;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (contains(line, ": error [")) errors += line + "\n";
    return errors;
}

}  // namespace

TEST_F(ReservedNames, ObjectsNamedWithReservedWordsTakeThePrefixAndTheirReferencesFollow) {
    const fs::path app = dir_ / "app";
    fs::copy(fixture(), app, fs::copy_options::recursive);
    const std::string form = readFile(app / "forms" / "Orders.bas");
    const std::string module = readFile(app / "modules" / "My Module.bas");
    struct Case {
        const char* folder;
        const char* name;
        const char* kind;
        const char* file;  // the component's file, and the line the project lists it by
        const char* projectLine;
        const char* nameLine;
    };
    const Case cases[] = {
        {"forms", "If", "form", "aIf.frm", "Form=aIf.frm", "Begin VB.Form aIf"},
        {"forms", "Select", "form", "aSelect.frm", "Form=aSelect.frm", "Attribute VB_Name = \"aSelect\""},
        {"forms", "Me", "form", "aMe.frm", "Form=aMe.frm", "Attribute VB_Name = \"aMe\""},
        {"forms", "integer", "form", "ainteger.frm", "Form=ainteger.frm", "Begin VB.Form ainteger"},
        {"reports", "Type", "report", "Type.dsr", "Designer=Type.dsr", "Attribute VB_Name = \"aType\""},
        {"modules", "Public", "module", "Public.bas", "Module=aPublic; Public.bas",
         "Attribute VB_Name = \"aPublic\""},
        {"modules", "Next", "module", "Next.bas", "Module=aNext; Next.bas", "Attribute VB_Name = \"aNext\""},
    };
    for (const Case& c : cases) {
        const std::string folder = c.folder;
        std::string text = folder == "forms" ? form : readFile(app / "reports" / "Sales.bas");
        if (folder == "modules") text = module;
        std::ofstream(app / c.folder / (std::string(c.name) + ".bas"), std::ios::binary) << text;
    }
    // Code that names the forms: each reference takes the form's name in the project.
    std::ofstream(app / "modules" / "basRefs.bas", std::ios::binary)
        << "Option Compare Database\r\nOption Explicit\r\n\r\nPublic Sub ShowThem()\r\n"
           "    DoCmd.OpenForm \"If\"\r\n    Forms!Select.Caption = \"x\"\r\n    Forms(\"Me\").Caption = "
           "\"y\"\r\n"
           "    DoCmd.Close acForm, \"Integer\"\r\nEnd Sub\r\n";
    const fs::path out = dir_ / "out";
    RunResult r = run({"convert", app.string(), "--out", out.string(), "--yes"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string vbp = readFile(out / "app.vbp");
    const std::string log = readFile(out / "portavex.log");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(contains(vbp, std::string(c.projectLine) + "\r\n")) << vbp;
        EXPECT_TRUE(contains(readFile(out / c.file), c.nameLine));
        EXPECT_TRUE(contains(log, std::string(c.name) + ": warning: the " + c.kind + " \"" + c.name +
                                      "\" is named \"a" + c.name +
                                      "\" in the project: VB6 reserves the word"))
            << log;
    }
    const std::string refs = readFile(out / "basRefs.bas");
    for (const char* line :
         {"    aIf.Show", "    aSelect.Caption = \"x\"", "    aMe.Caption = \"y\"", "    Unload ainteger"})
        EXPECT_TRUE(contains(refs, line)) << refs;
    EXPECT_TRUE(contains(readFile(out / "PortaConversionCode.bas"), "Set GetFormFromName = aIf\r\n"));
    EXPECT_EQ(Vb6LoadErrors(out), "");
    // A name that begins with such a word ("Or") keeps its own.
    EXPECT_TRUE(contains(vbp, "Form=Orders.frm\r\n"));
}
