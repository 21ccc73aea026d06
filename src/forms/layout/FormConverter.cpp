#include "engine/Session.h"
#include "forms/layout/AccessDesign.h"
#include "forms/layout/FormFile.h"
#include "platform/access/AccessApp.h"
#include "vb/Diagnostics.h"

namespace forms::layout {

FormLayoutState ConvertForm(const std::string& formName, engine::ConversionSession& session,
                            const engine::ConversionOptions& options, platform::fs::FileSystem& fs) {
    vb::NullSink quiet;
    vb::DiagnosticSink& diag = session.diagnostics ? *session.diagnostics : quiet;
    if (!session.AccessApp) {
        diag.leftOut(vb::Severity::Error, formName, 0, "form \"" + formName + "\" not converted: Access is not open",
                     formName, "Access is not open");
        return {};
    }
    LayoutOptions layoutOptions;
    static_cast<engine::ConversionOptions&>(layoutOptions) = options;
    layoutOptions.AdoConnectString = session.settings.AdoConnectString;
    layoutOptions.FormNames = &session.FormVbNames;
    AccessFormSource source(*session.AccessApp);
    RunLayoutServices services(fs, session.WorkDb.get(), session.CompanionDb.get(), &diag);
    FormConversionEnv env{layoutOptions, source, services, diag};
    return ConvertForm(formName, env);
}

}  // namespace forms::layout
