// The converters the run calls, and the stand-ins for those not built yet.
#include "run/Converters.h"

#include "engine/Session.h"
#include "engine/TextHelpers.h"
#include "forms/layout/FormFile.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "platform/lineedit/LineEdit.h"
#include "translate/CodeTranslator.h"
#include "vb/Diagnostics.h"

namespace run {

using namespace engine;

namespace {

void note(ConversionSession& s, const std::string& object, const std::string& text) {
    if (s.diagnostics) s.diagnostics->warning(object, 0, text);
}

// Stand-in of the form code generator: the hint file stays in the output folder.
void standInProcessFormHints(ConversionSession& s, const std::string& formName) {
    note(s, formName,
         "form code not generated: the form code generator is not built yet; the hint file " +
             s.FormVbNames.vbName(formName) + ".hnt is kept");
}

void standInConfigureGrids(ConversionSession&, const std::string&) {}

// Stand-in of the macro converter: one procedure per macro, its name in a marked comment, so
// calls to it (Main's "Call Autoexec", converted event properties) still resolve.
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
    c.ConvertForm = [](ConversionSession& s, const std::string& name) {
        (void)forms::layout::ConvertForm(name, s, s.options, *s.fs);
    };
    c.WriteClassModule = [](ConversionSession& s, const std::string& name, int kind) {
        translate::WriteClassModule(s, *s.fs, s.options, name, kind);
    };
    c.TranslateCode = [](ConversionSession& s, std::string& path, int kind) {
        translate::TranslateCode(s, *s.fs, s.options, path, kind);
    };
    c.ProcessDeclarationsSection = [](ConversionSession& s) { translate::ProcessDeclarationsSection(s); };
    c.SilentIndent = [](ConversionSession& s, const std::string& path) {
        (void)platform::lineedit::SilentIndent(*s.fs, path);
    };

    c.ProcessFormHints = standInProcessFormHints;
    c.ConfigureDBGridColumns = standInConfigureGrids;
    c.formCodeStandIn = true;
    BindReportConverters(c);
    c.ConvertMacros = standInConvertMacros;
    c.macrosStandIn = true;
    return c;
}

}  // namespace run
