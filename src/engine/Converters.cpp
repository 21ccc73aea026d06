// The converters the run calls, and the stand-ins for those not built yet.
#include "engine/Converters.h"

#include <cctype>

#include "engine/ConversionLog.h"
#include "engine/Session.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/CodeModule.h"
#include "platform/lineedit/LineEdit.h"
#include "vb/Diagnostics.h"

namespace engine {
namespace {

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Marks the form properties the code uses (".Filter", ".FilterOn", ".OrderBy", ".OrderByOn",
// ".OpenArgs"), so the run gives the form the matching property procedures.
void noteFormProperties(FormCodeState& code, const std::string& line) {
    std::string l;
    for (unsigned char c : line) l += static_cast<char>(std::tolower(c));
    auto uses = [&](const std::string& member) {
        for (auto p = l.find(member); p != std::string::npos; p = l.find(member, p + 1)) {
            std::size_t end = p + member.size();
            if (end >= l.size() || !(std::isalnum(static_cast<unsigned char>(l[end])) || l[end] == '_')) return true;
        }
        return false;
    };
    if (uses(".openargs")) code.UsesOpenArgs = true;
    if (uses(".filter")) code.UsesFilter = true;
    if (uses(".filteron")) code.UsesFilterOn = true;
    if (uses(".orderby")) code.UsesOrderBy = true;
    if (uses(".orderbyon")) code.UsesOrderByOn = true;
}

void note(ConversionSession& s, const std::string& object, const std::string& text) {
    if (s.diagnostics) s.diagnostics->warning(object, 0, text);
}

// The code lines of an Access code module as the module view shows them.
std::vector<std::string> accessCode(ConversionSession& s, const std::string& name, int kind) {
    std::vector<std::string> lines;
    if (!s.AccessApp) return lines;
    const platform::access::CodeModule* m = nullptr;
    if (kind == kCodeForm) {
        if (auto f = s.AccessApp->forms(name))
            if (auto mod = (*f)->module()) m = *mod;
    } else if (kind == kCodeReport) {
        if (auto r = s.AccessApp->reports(name))
            if (auto mod = (*r)->module()) m = *mod;
    } else {
        if (auto mm = s.AccessApp->modules(name)) m = *mm;
    }
    if (m) lines = m->allLines();
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// ---------------------------------------------------------------------------- stand-ins

// A form of the right name and caption, without controls.
void standInConvertForm(ConversionSession& s, const std::string& formName) {
    if (s.AccessApp)
        (void)s.AccessApp->doCmd().openForm(formName, platform::access::view::Design, "", "", -1,
                                            platform::access::window::Hidden);
    std::string id = MakeIdentifier(formName);
    std::string caption = formName;
    std::string out = "VERSION 5.00\r\nBegin VB.Form " + id + "\r\n";
    out += "   Caption         =   \"" + ReplaceAll(caption, "\"", "\"\"") + "\"\r\n";
    out += "   ClientHeight    =   3195\r\n   ClientLeft      =   60\r\n   ClientTop       =   345\r\n";
    out += "   ClientWidth     =   4680\r\n   ScaleHeight     =   3195\r\n   ScaleWidth      =   4680\r\n";
    out += "End\r\n";
    out += "Attribute VB_Name = \"" + id + "\"\r\n";
    out += "Attribute VB_GlobalNameSpace = False\r\nAttribute VB_Creatable = False\r\n";
    out += "Attribute VB_PredeclaredId = True\r\nAttribute VB_Exposed = False\r\n";
    (void)s.fs->writeAll(s.options.OutputFolder + id + ".frm", out);
    note(s, formName, "form layout not converted: the form converter is not built yet; a plain form was written");
}

void standInWriteClassModule(ConversionSession& s, const std::string& name, int kind) {
    std::vector<std::string> code = accessCode(s, name, kind);
    if (kind == kCodeModule) {
        std::string text = "Attribute VB_Name = \"" + MakeIdentifier(name) + "\"\r\n" + joinLines(code);
        (void)s.fs->writeAll(s.options.OutputFolder + "MODU_" + SafeFileName(name) + ".txt", text);
    } else if (!code.empty()) {
        (void)s.fs->append(s.code.CurrentOutputFile, joinLines(code));
    }
}

// Header lines of a generated file stay; every code line becomes a marked comment.
void standInTranslateCode(ConversionSession& s, std::string& path, int kind) {
    const std::string& folder = s.options.OutputFolder;
    std::string file = path.substr(folder.size());
    std::string base = file.size() > 9 ? file.substr(5, file.size() - 9) : file;
    (void)s.fs->kill(folder + file.substr(5));
    auto text = s.fs->readAll(path);
    std::vector<std::string> lines = text ? platform::ide::splitCodeLines(*text) : std::vector<std::string>{};
    std::string ext = kind == kCodeForm ? ".frm" : kind == kCodeReport ? ".dsr" : ".bas";
    std::string moduleName = base;
    std::vector<std::string> out;
    bool header = true;
    int depth = 0;
    ModuleStats stats;
    int lineNo = 0;
    for (const auto& line : lines) {
        std::string t = trim(line);
        if (header) {
            if (startsWith(t, "VERSION ") || startsWith(t, "Object = ") || startsWith(t, "Attribute ") ||
                depth > 0 || startsWith(t, "Begin ") || (t.empty() && out.empty())) {
                if (startsWith(t, "Begin")) ++depth;
                else if (t == "End" || startsWith(t, "EndProperty")) --depth;
                if (startsWith(t, "Attribute VB_Name")) {
                    auto q = t.find('"');
                    if (q != std::string::npos) moduleName = t.substr(q + 1, t.rfind('"') - q - 1);
                }
                out.push_back(line);
                continue;
            }
            header = false;
        }
        ++lineNo;
        ++stats.TotalLines;
        if (t.empty()) {
            ++stats.BlankLines;
            out.push_back(line);
        } else if (t[0] == '\'') {
            ++stats.CommentLines;
            out.push_back(line);
        } else {
            if (kind == kCodeForm) noteFormProperties(s.code, line);
            ++stats.CodeLines;
            ++stats.LinesNotTranslated;
            out.push_back("'PORTA " + line);
            AddReportOutput(s, moduleName, 1, line, lineNo, "", "");
        }
    }
    (void)s.fs->writeAll(folder + base + ext, joinLines(out));
    WriteModuleStats(s, moduleName, stats);
    if (stats.LinesNotTranslated > 0)
        note(s, moduleName, std::to_string(stats.LinesNotTranslated) +
                                " code lines not translated: the code translator is not built yet");
    path = base;
}

void standInProcessFormHints(ConversionSession&, const std::string&) {}
void standInProcessDeclarations(ConversionSession&) {}
void standInConfigureGrids(ConversionSession&, const std::string&) {}

// One procedure per macro, its rows as marked comments, so calls to it still resolve.
void standInConvertMacros(ConversionSession& s, const std::string& outputFolder) {
    std::string out = "Attribute VB_Name = \"MacroCode\"\r\nOption Explicit\r\n";
    out += "Public CodeContextObject As VB.Form\r\n";
    if (s.AccessApp) {
        for (const auto& name : s.AccessApp->currentProject().allMacros) {
            out += "\r\nPublic Function " + MakeIdentifier(name) + "()\r\n";
            out += "'PORTA Macro " + name + " not converted\r\n";
            out += "End Function\r\n";
        }
    }
    (void)s.fs->writeAll(outputFolder + "macro.txt", out);
    note(s, "MacroCode", "macros not converted: the macro converter is not built yet");
}

}  // namespace

Converters defaultConverters() {
    Converters c;
    c.ConvertMacros = standInConvertMacros;
    c.macrosStandIn = true;
    c.ConvertForm = standInConvertForm;
    c.formsStandIn = true;
    c.WriteClassModule = standInWriteClassModule;
    c.TranslateCode = standInTranslateCode;
    c.ProcessDeclarationsSection = standInProcessDeclarations;
    c.translatorStandIn = true;
    c.ProcessFormHints = standInProcessFormHints;
    c.ConfigureDBGridColumns = standInConfigureGrids;
    c.formCodeStandIn = true;
    c.reportsStandIn = true;  // ConvertReport and WriteDataEnvironment stay empty
    c.SilentIndent = [](ConversionSession& s, const std::string& path) {
        (void)platform::lineedit::SilentIndent(*s.fs, path);
    };
    return c;
}

}  // namespace engine
