#include "addin/ReplaceConsent.h"

#include "addin/MainDialog.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/CodePage.h"
#include "run/OutputFolder.h"

namespace addin {

namespace {

run::PlannedOutput plannedOutput(const MainDialog& dialog, const platform::access::AccessApp& app) {
    run::PlannedOutput plan;
    for (const auto* l : {&dialog.lstForms, &dialog.lstModules, &dialog.lstReports}) {
        auto& into = l == &dialog.lstForms     ? plan.forms
                     : l == &dialog.lstModules ? plan.modules
                                               : plan.reports;
        for (int i = 0; i < l->count(); ++i)
            if (l->selected[static_cast<std::size_t>(i)])
                into.push_back(l->items[static_cast<std::size_t>(i)]);
    }
    // A chosen form may show any form of the application as a continuous subform.
    if (!plan.forms.empty()) plan.subformSources = dialog.lstForms.items;
    auto name = platform::fs::CodePage(app.codePage()).toUtf8(app.databaseName());
    plan.dbBaseName = std::filesystem::path(name ? *name : app.databaseName()).stem().string();
    plan.workingCopy = !app.mdbPath().empty();
    plan.mdbFileName = std::filesystem::path(app.mdbPath()).filename().string();
    return plan;
}

}  // namespace

std::vector<std::string> FilesToReplace(const MainDialog& dialog, const platform::access::AccessApp& app,
                                        const std::filesystem::path& outputHost) {
    return run::EarlierConversionFiles(outputHost, plannedOutput(dialog, app));
}

std::string ForeignProjectRefusal(const MainDialog& dialog, const platform::access::AccessApp& app,
                                  const std::filesystem::path& outputHost,
                                  const std::filesystem::path& ownProject) {
    return run::ForeignProjectClash(outputHost, plannedOutput(dialog, app), ownProject);
}

platform::ui::MessageBox ReplaceQuestion(std::size_t files, const std::filesystem::path& outputHost) {
    platform::ui::MessageBox b;
    b.text = std::to_string(files) + (files == 1 ? " file" : " files") + " of an earlier conversion in " +
             outputHost.string() + " would be replaced. Replace " + (files == 1 ? "it?" : "them?");
    b.title = "Portavex";
    b.kind = platform::ui::MsgKind::Question;
    b.buttons = platform::ui::MsgButtons::YesNo;
    b.defaultAnswer = platform::ui::MsgAnswer::No;
    return b;
}

}  // namespace addin
