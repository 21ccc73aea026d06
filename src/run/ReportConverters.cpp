// The report converter bound to the session: its inputs taken from the run's state, its log rows
// into tblLog, its pictures into the report's .dsx.
#include <memory>

#include "engine/PictureEntries.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/fs/FileSystem.h"
#include "reports/DataEnvironment.h"
#include "reports/ReportCommands.h"
#include "reports/ReportDesigner.h"
#include "run/ConversionLog.h"
#include "run/ConversionRun.h"
#include "run/Converters.h"
#include "run/Session.h"
#include "translate/CodeTranslator.h"
#include "vb/Diagnostics.h"

namespace run {

using namespace engine;

namespace {

// Supplies the three report steps of a conversion as callbacks: planning the report commands,
// converting one report and writing the Data Environment. They share one plan, which PlanReports
// fills and the other two read. PlanReports also sets the session's ReportVbNames, from which
// ConvertReport takes the designer name and each picture's container name, so it has to run before
// them. Problems met while converting become log rows, warnings and per-report counts in the
// session instead of stopping the run.
std::vector<std::string> reportNames(const ConversionSession& s) {
    // The list's first element is skipped: {a, b, c} gives {b, c}. An empty list has nothing to
    // step over, and begin() + 1 would then be undefined.
    return std::vector<std::string>(s.ReportList.begin() + (s.ReportList.empty() ? 0 : 1),
                                    s.ReportList.end());
}

// A report control's picture appended to OutputFolder & MakeIdentifier(report) & ".dsx".
std::string addReportPicture(ConversionSession& s, const std::string& reportName,
                             const platform::access::Control& c) {
    if (!s.options.convertersActive() || !s.fs) return {};
    const vb::Bytes data = c.pictureData();
    if (data.empty()) return {};
    FsContainerFiles files(*s.fs);
    // No separator is added here, so OutputFolder has to end with its own.
    const std::string container =
        s.options.OutputFolder + ReportFileBase(reportName, s.ReportVbNames.vbName(reportName)) + ".dsx";
    auto offset = StorePicture(files, container, ContainerFamily::Report, data);
    // A picture that cannot be stored costs only itself: the caller gets the same empty string as
    // for a control without a picture.
    if (!offset) {
        if (s.diagnostics)
            s.diagnostics->warning(reportName, 0,
                                   "picture of " + c.name() + " left out: " + offset.error().description);
        return {};
    }
    return *offset;
}

// The texts are fragments because the warning puts them in parentheses after "left out of the
// report". kIssuePageField needs no case, as its control is kept and gets its own wording.
const char* issueText(std::int16_t id) {
    switch (id) {
        case reports::kIssueUnsupportedControl:
            return "a kind of control the report designer has not";
        case reports::kIssueComputedTextBox:
            return "a computed text box the report designer cannot show there, or a field its group section "
                   "cannot show";
        case reports::kIssueAggregate:
            return "an aggregate that is not a report function";
        case reports::kIssueSubreport:
            return "a subreport";
        case reports::kIssueUnboundField:
            return "unbound or bound to an expression";
        case reports::kIssueSectionPicture:
            return "a bound picture the report and page headers and footers cannot show";
        default:
            return "not converted";
    }
}

}  // namespace

// The callbacks hold the plan by shared pointer, so it lives on after this function returns.
// PlanReports replaces the plan's contents, not the pointer, and so the others see the new plan.
void BindReportConverters(Converters& c) {
    auto plan = std::make_shared<reports::ReportCommandPlan>();
    c.PlanReports = [plan](ConversionSession& s) {
        // Designer names differ from the forms' and the run's own components.
        std::vector<std::string> taken(std::begin(kRunComponentNames), std::end(kRunComponentNames));
        taken.insert(taken.end(), s.FormVbNames.names().begin(), s.FormVbNames.names().end());
        // Without an Access application the plan is reset to an empty one, so nothing of an
        // earlier planning stays in it.
        s.ReportVbNames = FormNames(s.ReportList, taken);
        *plan = s.AccessApp ? reports::PlanReportCommands(*s.AccessApp, reportNames(s))
                            : reports::ReportCommandPlan();
    };
    c.ConvertReport = [plan](ConversionSession& s, const std::string& name, engine::FormCodeState& code) {
        reports::ReportConversionEnv env;
        env.OptionCount = s.options.OptionCount;
        env.OutputFolder = s.options.OutputFolder;
        env.DesignerName = s.ReportVbNames.vbName(name);
        env.app = s.AccessApp.get();
        env.fs = s.fs;
        env.commands = plan.get();
        env.workDb = s.WorkDb.get();
        env.diagnostics = s.diagnostics;
        env.translateExpression = [&s](const std::string& expression) {
            translate::ExpressionResult r =
                translate::TranslateExpression(TranslateEnvOf(s), s.code, s.supportFlags, expression);
            // The flags change only when the translation succeeds; a failed expression leaves them
            // as they were.
            if (r.text) s.supportFlags = r.supportFlags;
            return r.text;
        };
        // logIssue captures both counters by reference, so it is valid only until this call
        // returns.
        int leftOut = 0, empty = 0;
        env.logIssue = [&s, &leftOut, &empty](std::int16_t id, const std::string& report,
                                              const std::string& location) {
            // A bound box of a page section stays, as an empty label; every other row's control
            // is left out.
            const bool kept = id == reports::kIssuePageField;
            AddLogEntry(s, id, report, location, !kept);
            // Two unsupported controls and one page field, for example, give leftOut 2 and empty
            // 1.
            ++(kept ? empty : leftOut);
            if (s.diagnostics)
                s.diagnostics->warning(
                    report, 0,
                    kept ? location + " is an empty label: a DataReport page section cannot show a field"
                         : location + " left out of the report (" + issueText(id) + ")");
        };
        env.addPicture = [&s, name](const platform::access::Control& control) {
            return addReportPicture(s, name, control);
        };
        reports::ReportStart start = reports::ConvertReport(env, name);
        // A count of zero adds no entry, so both lists name only reports that lost something.
        if (leftOut > 0) s.run.ReportControlsLeftOut.emplace_back(name, leftOut);
        if (empty > 0) s.run.ReportPageBoxesEmpty.emplace_back(name, empty);
        code.ReportInitCode = std::move(start.runTimeCode);
        code.ReportLabelBoxes = std::move(start.labelBoxes);
    };
    c.WriteDataEnvironment = [plan](ConversionSession& s) {
        reports::DataEnvironmentEnv env;
        env.OutputFolder = s.options.OutputFolder;
        env.AdoConnectString = ProjectConnectString(s);
        // A DbBaseName of "Orders" gives "Orders.mdb", with no folder; without RelativePaths the
        // field keeps its default.
        if (s.options.RelativePaths) env.DatabaseBesideProject = s.settings.DbBaseName + ".mdb";
        env.ReportNames = reportNames(s);
        env.app = s.AccessApp.get();
        env.workDb = s.WorkDb.get();
        env.fs = s.fs;
        env.commands = plan.get();
        env.diagnostics = s.diagnostics;
        // The callback returns nothing, so a failure reaches the user only through the diagnostics
        // and the caller carries on.
        if (auto st = reports::WriteDataEnvironment(env); !st && s.diagnostics)
            s.diagnostics->error(s.options.OutputFolder + "rptEnvironment.dsr", 0,
                                 "Data Environment not written: " + st.error().description);
    };
}

}  // namespace run
