// The project stages after the passes: the support module "PortaConversionCode.bas" with
// GetFormFromName, Main and the support routines the converters asked for; the MDI parent form;
// the references.

#include "engine/DatabaseLocation.h"
#include "engine/FileResults.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "platform/access/AccessApp.h"
#include "platform/access/References.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "resources/Resources.h"
#include "run/ConversionRun.h"
#include "run/ObjectLists.h"
#include "run/Session.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace run {

using namespace engine;

namespace {

constexpr const char* kSupportFile = "PortaConversionCode.bas";
constexpr const char* kMdiFile = "MDIParent.frm";
constexpr const char* kAdoGuid = "{00000205-0000-0010-8000-00AA006D2EA4}";
constexpr const char* kDaoGuid = "{00025E01-0000-0000-C000-000000000046}";
constexpr const char* kAceDaoGuid = "{4AC9E1DA-5BAD-4AC7-86E3-24F4CDCECA28}";

void warn(ConversionSession& s, const std::string& file, const std::string& text) {
    if (s.diagnostics) s.diagnostics->warning(file, 0, text);
}

}  // namespace

std::string VbStringLiteral(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r' || c == '\n') {
            // A line break cannot stand inside a VB string literal; in SQL, paths and connect
            // strings it separates like a blank.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string SupportTemplate(int i) {
    std::string raw(resources::string(kSupportTemplateBase + i));
    std::string out;
    for (std::size_t k = 0; k < raw.size(); ++k) {
        unsigned char c = static_cast<unsigned char>(raw[k]);
        if (c == 0xB4) {
            out += "\r\n";  // the template's line-break character
        } else if (c == '\n') {
            out += "\r\n";
        } else if (c == '\r') {
            if (k + 1 < raw.size() && raw[k + 1] == '\n') ++k;
            out += "\r\n";
        } else {
            out += static_cast<char>(c);
        }
    }
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0) out.resize(out.size() - 2);
    return out;
}

// The record of a form the code names at run time (Screen.ActiveForm, a form variable): its data
// control is "dat" & its name (cut to 40 characters, as the forms name it); a form without one,
// or whose data control shows no records, has no record to save and is never being edited. In
// an MDI project the active form of the parent is its active child.
static std::string FormRecordRoutines() {
    return "\r\nPrivate Function PortaFormDataControl(ByVal frm As Object) As Object\r\n"
           "    If frm Is Nothing Then Exit Function\r\n"
           "    If TypeOf frm Is MDIForm Then Set frm = frm.ActiveForm\r\n"
           "    If frm Is Nothing Then Exit Function\r\n"
           "    Dim ctl As Object\r\n"
           "    For Each ctl In frm.Controls\r\n"
           "        If StrComp(ctl.Name, Left$(\"dat\" & frm.Name, 40), vbTextCompare) = 0 Then\r\n"
           "            If Not ctl.Recordset Is Nothing Then Set PortaFormDataControl = ctl\r\n"
           "            Exit Function\r\n"
           "        End If\r\n"
           "    Next\r\n"
           "End Function\r\n"
           "\r\nPublic Function PortaFormDirty(ByVal frm As Object) As Boolean\r\n"
           "    Dim dc As Object\r\n"
           "    Set dc = PortaFormDataControl(frm)\r\n"
           "    If dc Is Nothing Then Exit Function\r\n"
           "    PortaFormDirty = dc.Recordset.EditMode <> 0\r\n"
           "End Function\r\n"
           "\r\nPublic Sub PortaSaveFormRecord(ByVal frm As Object)\r\n"
           "    Dim dc As Object\r\n"
           "    Set dc = PortaFormDataControl(frm)\r\n"
           "    If dc Is Nothing Then Exit Sub\r\n"
           "    If dc.Recordset.EditMode <> 0 Then dc.Recordset.Update\r\n"
           "End Sub\r\n";
}

void WriteGetFormFromName(ConversionSession& s) {
    std::string text =
        "\r\nPublic Function GetFormFromName(FormName As String) As Form\r\n    Select Case FormName\r\n";
    for (const auto& name : s.FormList) {
        if (name.empty()) continue;
        // A form the project does not hold has no case: its name would not compile.
        bool left = false;
        for (const auto& n : s.run.NotConverted) left = left || vb::equalsNoCase(n.name, name);
        if (left) continue;
        text += "        Case " + VbStringLiteral(name) +
                ": Set GetFormFromName = " + s.FormVbNames.vbName(name) + "\r\n";
    }
    text += "        Case Else\r\n";
    text +=
        "            Err.Raise Number:=vbObjectError + 31004, Description:=\"Form name not in global "
        "list\"\r\n";
    text += "    End Select\r\nEnd Function\r\n";
    // A filter or data mode handed to a form named at run time reaches it only when the form takes
    // them (was given OpenHandOver): asked by the form's name, before the form loads.
    if (s.run.UsesOpenFormHandOver) {
        text +=
            "\r\nPublic Sub OpenFormHandOver(ByVal FormName As String, ByVal sFilter As String, "
            "ByVal iDataMode As Integer)\r\n    Select Case FormName\r\n";
        for (const auto& name : s.FormList) {
            if (name.empty()) continue;
            const std::string id = s.FormVbNames.vbName(name);
            bool takes = false, left = false;
            for (const auto& f : s.run.PlannedHandOverTargets) takes = takes || vb::equalsNoCase(f, id);
            for (const auto& n : s.run.NotConverted) left = left || vb::equalsNoCase(n.name, name);
            if (!takes || left) continue;
            text +=
                "        Case " + VbStringLiteral(name) + ": " + id + ".OpenHandOver sFilter, iDataMode\r\n";
        }
        text +=
            "        Case Else\r\n            ' The form takes no filter or data mode: it opens as it "
            "is.\r\n";
        text += "    End Select\r\nEnd Sub\r\n";
    }
    if (s.run.UsesFormRecordRoutines) text += FormRecordRoutines();
    engine::CheckFileResult(s.diagnostics, s.fs->append(s.options.OutputFolder + kSupportFile, text),
                            "cannot write", s.options.OutputFolder + kSupportFile);
}

// A template the program installed at its start cannot be read now: the project would lack what
// the converted code needs, so the run fails, naming the file.
static void templateMissing(ConversionSession& s, const std::string& file, const char* what,
                            const vb::Error& e) {
    const std::string folderFile = file.substr(s.options.OutputFolder.size());
    std::string host = s.AddinFolder + "\\" + folderFile;
    if (auto h = s.fs->hostPath(host)) host = h->string();
    warn(s, file, std::string(what) + " template missing: " + e.description);
    s.run.Failed = true;
    if (s.run.FailureCause.empty())
        s.run.FailureCause =
            std::string("the ") + what + " template " + host + " cannot be read: " + e.description;
}

std::string ProjectConnectString(const ConversionSession& s) {
    const std::string& connect = s.settings.AdoConnectString;
    if (s.options.RelativePaths) return connect;
    return engine::ConnectInFolder(connect, s.options.OutputFolder, s.settings.DbBaseName + ".mdb")
        .value_or(connect);
}

void WriteSupportModule(ConversionSession& s) {
    const std::string file = s.options.OutputFolder + kSupportFile;
    if (auto st = CopyIntoCache(s, s.AddinFolder + "\\" + kSupportFile, file); !st)
        templateMissing(s, file, "support module", st.error());
    WriteGetFormFromName(s);

    const bool adp = s.settings.IsADP;
    // With relative paths the database lies beside the project wherever it is copied.
    const bool relative = s.options.RelativePaths;
    const std::string dbFile = s.settings.DbBaseName + ".mdb";
    const std::string copy = engine::DatabasePathExpression(relative, s.options.OutputFolder, dbFile);
    std::string main = "\r\nPublic Sub Main()\r\n\r\n";
    int chkSecurity = s.settings.Dialog ? s.settings.Dialog->chkSecurity : 1;
    std::string mdw = s.settings.Dialog ? s.settings.Dialog->txtMDW : std::string();
    if (chkSecurity == 0 && !adp) {
        main += "    DBEngine.SystemDB = " + VbStringLiteral(mdw) + "\r\n";
        main += "    Set wks = CreateWorkspace(" + VbStringLiteral(s.settings.DbBaseName) + ", " +
                VbStringLiteral(s.settings.AccessUser) + ", " + VbStringLiteral(s.settings.AccessPassword) +
                ")\r\n";
        main += "    Set db = wks.OpenDatabase(" + copy + ")\r\n";
    } else if (!adp) {
        main += "    Set db = DBEngine(0).OpenDatabase(" + copy + ")\r\n";
    }
    main += "    Set pconn = new ADODB.Connection\r\n";
    // The connection finds the database where OpenDatabase does: beside the project, or in the
    // fixed folder.
    const auto beside =
        relative ? engine::ConnectAtAppPath(s.settings.AdoConnectString, dbFile) : std::nullopt;
    main += "    pconn.open " + beside.value_or(VbStringLiteral(ProjectConnectString(s))) + "\r\n\r\n";
    if (s.options.IsMDI) main += "    MDIParent.Show\r\n";
    if (!adp) {
        // AutoExec is called only where the macro module holds its procedure.
        for (const auto& m : s.settings.DoConvertMacros ? MacroNames(s) : std::vector<std::string>())
            if (vb::equalsNoCase(m, "autoexec")) {
                main += "    Call Autoexec\r\n";
                break;
            }
        const std::string& startup = s.run.SavedStartupForm;
        if (!startup.empty() && startup != "(none)" && !s.FormVbNames.contains(startup)) {
            // The run left the start-up form out: the first form it converted is shown, or none.
            std::string first;
            for (int i = 1; i <= upperBound(s.FormList) && first.empty(); ++i)
                first = s.FormList[static_cast<std::size_t>(i)];
            if (!first.empty()) main += "    " + s.FormVbNames.vbName(first) + ".Show\r\n";
            warn(s, file,
                 "the start-up form " + startup + " is not converted by this run: Sub Main shows " +
                     (first.empty() ? std::string("no form") : "the form " + s.FormVbNames.vbName(first)) +
                     " instead");
        } else if (!startup.empty() && startup != "(none)") {
            // The form is shown by the name it has in the project ("~RunMe" is aRunMe).
            main += "    " + s.FormVbNames.vbName(startup) + ".Show\r\n";
            if (s.WorkDb && s.WorkDb->SetProperty("StartupForm", vb::Variant(startup)))
                s.run.StartupFormChanged = false;
        }
    }
    main += "End Sub\r\n";
    engine::CheckFileResult(s.diagnostics, s.fs->append(file, main), "cannot write", file);
    AddToProject(s, file);
}

void AddConversionCodeModule(ConversionSession& s) {
    const std::string file = s.options.OutputFolder + kSupportFile;
    // The module is taken out of the project only when its file is there to put back.
    bool haveFile = s.fs->exists(file);
    if (s.TargetProject && haveFile)
        if (auto c = s.TargetProject->component("PortaConversionCode")) (void)s.TargetProject->Remove(c);
    if (!haveFile) {
        warn(s, file, "support module not written: no file to add the support routines to");
        return;
    }
    std::string text;
    if (auto body = s.fs->readAll(file)) {
        std::string line;
        for (std::size_t i = 0; i < body->size(); ++i) {
            char c = (*body)[i];
            if (c == '\r' || c == '\n') {
                text += "\r\n" + line;
                line.clear();
                if (c == '\r' && i + 1 < body->size() && (*body)[i + 1] == '\n') ++i;
            } else {
                line += c;
            }
        }
        if (!line.empty()) text += "\r\n" + line;
    }
    for (int i = 0; i < kSupportFlagCount; ++i) {
        if (!s.supportFlags[i]) continue;
        std::string t = SupportTemplate(i);
        if (t.empty() || text.find(t) != std::string::npos) continue;
        engine::CheckFileResult(s.diagnostics, s.fs->append(file, t + "\r\n"), "cannot write", file);
    }
    AddToProject(s, file);
}

void AddMDIParent(ConversionSession& s) {
    const std::string file = s.options.OutputFolder + kMdiFile;
    if (auto st = CopyIntoCache(s, s.AddinFolder + "\\" + kMdiFile, file); !st) {
        templateMissing(s, file, "MDI parent", st.error());
        return;
    }
    auto body = s.fs->readAll(file);
    if (!body) return;
    const std::string header =
        "VERSION 5.00\r\nObject = \"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}#2.0#0\"; \"MSCOMCTL.OCX\"\r\n";
    if (body->rfind("VERSION 5.00", 0) != 0)
        engine::CheckFileResult(s.diagnostics, s.fs->writeAll(file, header + *body), "cannot write", file);
    AddToProject(s, file);
}

// Whether a code line names a type of the library: "As Library.", "As New Library.",
// "New Library." outside strings and comments.
static bool NamesTypeOf(std::string_view line, std::string_view library) {
    namespace vba = engine::vba;
    // First the cheap test: "Library." somewhere in the line, without regard to case.
    bool mentioned = false;
    for (std::size_t dot = line.find('.', library.size()); dot != std::string_view::npos && !mentioned;
         dot = line.find('.', dot + 1))
        mentioned = vb::equalsNoCase(line.substr(dot - library.size(), library.size()), library);
    if (!mentioned) return false;
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        if (!vba::IsWord(line, t[i], library) || !vba::IsSymbol(line, t[i + 1], '.')) continue;
        if (vba::IsWord(line, t[i - 1], "As") || vba::IsWord(line, t[i - 1], "New")) return true;
    }
    return false;
}

void AddProjectReferences(ConversionSession& s) {
    if (!s.TargetProject) return;
    auto& refs = s.TargetProject->references();
    // One reference per library name: VB6 refuses a second version of a library ("ADODB" 2.1
    // beside 2.5) with "Name conflicts with existing module, project, or object library".
    auto hasLibrary = [&](const std::string& name) {
        for (const auto& p : refs.items())
            if (!name.empty() && vb::equalsNoCase(p.Name, name)) return true;
        return false;
    };
    // The generated code (the support module first) uses DAO: exactly one DAO library, the one
    // the application references (DAO 3.x or the Access database engine's), else DAO 3.6.
    auto isDao = [](const std::string& guid) {
        return vb::equalsNoCase(guid, kDaoGuid) || vb::equalsNoCase(guid, kAceDaoGuid);
    };
    auto hasDao = [&] {
        for (const auto& p : refs.items())
            if (isDao(p.Guid) || vb::equalsNoCase(p.Name, "DAO")) return true;
        return false;
    };
    // Of two versions of one library (ADO 2.1 and 2.7 in the export's list, or the export's and
    // the converter's), the newer stays.
    auto replaceOlder = [&](const std::string& name, int major, int minor) {
        for (const auto& p : refs.items()) {
            if (name.empty() || !vb::equalsNoCase(p.Name, name)) continue;
            if (p.Major > major || (p.Major == major && p.Minor >= minor)) return false;
            const std::string older = p.Guid;
            refs.remove(older);
            return true;
        }
        return false;
    };
    if (s.AccessApp) {
        for (const auto& r : s.AccessApp->references()) {
            bool present = false;
            for (const auto& p : refs.items())
                if (vb::equalsNoCase(p.Guid, r.guid)) present = true;
            if (!present && !isDao(r.guid)) replaceOlder(r.name, r.major, r.minor);
            if (present || hasLibrary(r.name) || (isDao(r.guid) && hasDao())) continue;
            if (refs.AddFromGuid(r.guid, r.major, r.minor))
                refs.describe(r.guid, r.name, r.fullPath, r.description);
        }
    }
    if (!hasDao()) {
        const platform::access::Reference dao = platform::access::knownLibrary(kDaoGuid, 5, 0);
        if (refs.AddFromGuid(kDaoGuid, 5, 0))
            refs.describe(kDaoGuid, dao.name, dao.fullPath, dao.description);
    }
    replaceOlder("ADODB", 2, 5);
    if (!hasLibrary("ADODB")) (void)refs.AddFromGuid(kAdoGuid, 2, 5);
    // A type the code names from a library the project does not reference (Dim c As
    // ADOX.Catalog, New Scripting.Dictionary) brings its library in.
    struct TypeLibrary {
        const char* name;
        const char* guid;
        int major, minor;
    };
    static constexpr TypeLibrary kTypeLibraries[] = {
        {"ADOX", "{00000600-0000-0010-8000-00AA006D2EA4}", 2, 5},
        {"Office", "{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}", 2, 1},
        {"Scripting", "{420B2830-E718-11CF-893D-00A0C9054228}", 1, 0},
    };
    for (const TypeLibrary& lib : kTypeLibraries) {
        if (hasLibrary(lib.name)) continue;
        bool used = false;
        for (const auto& c : s.TargetProject->components()) {
            for (const std::string& line : c->codeModule().lines()) {
                if (NamesTypeOf(line, lib.name)) {
                    used = true;
                    break;
                }
            }
            if (used) break;
        }
        if (used) (void)refs.AddFromGuid(lib.guid, lib.major, lib.minor);
    }
}

}  // namespace run
