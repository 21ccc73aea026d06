// The converters the run calls, and the stand-ins for those not built yet.
#include "run/Converters.h"

#include <memory>

#include "engine/Session.h"
#include "engine/TextHelpers.h"
#include "forms/layout/FormFile.h"
#include "macros/MacroModule.h"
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

}  // namespace

Converters defaultConverters() {
    Converters c;
    c.ConvertForm = [](ConversionSession& s, const std::string& name) {
        forms::layout::FormLayoutState st = forms::layout::ConvertForm(name, s, s.options, *s.fs);
        return FormResult{st.FormFileWritten, st.ControlCount, st.PartialControlCount, std::move(st.ControlRenames)};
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
    // The procedures of the run's macros, recorded by the macros pass and read by the form code.
    auto procedures = std::make_shared<macros::MacroProcedureMap>();
    c.ConvertMacros = [procedures](ConversionSession& s, const std::string& out) {
        macros::ConvertMacros(s, out, *procedures, true);
    };
    c.RecordMacroProcedures = [procedures](ConversionSession& s, const std::string& out) {
        macros::ConvertMacros(s, out, *procedures, false);
    };
    c.ConvertMacroCalls = [procedures](ConversionSession&, std::string& ref) {
        return macros::ConvertMacroCalls(*procedures, ref);
    };
    return c;
}

}  // namespace run
