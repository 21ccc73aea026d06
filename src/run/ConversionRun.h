// One conversion run: the working copy, Access on that copy, the shared state, the macro, form,
// report and module passes, the support module, the MDI parent and the references, then the
// analysis reports and the close of the session.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "run/Converters.h"
#include "vb/Result.h"

namespace platform::access {
class AccessApp;
}
namespace platform::dao {
class Database;
}
namespace platform::registry {
class Registry;
}

namespace run {

// What the run needs from its surroundings.
struct RunServices {
    // Brings up "Access" on the working copy (Windows path): error 7866 when it cannot be opened.
    std::function<vb::Result<std::shared_ptr<platform::access::AccessApp>>(const std::string& workingCopy)>
        openAccess;
    // Opens the working copy through DAO as WorkDb.
    std::function<vb::Result<std::shared_ptr<platform::dao::Database>>(const std::string& workingCopy)>
        openWorkingCopy;
    // The shared-state initialiser: parses the option digits into session.options and opens the
    // work database; true on failure. Defaults to InitGlobals below.
    std::function<bool(ConversionSession&, const std::string& digits)> initGlobals;
    std::function<void(ConversionSession&, const std::string& connect)> relinkCompanionTables;
    // The add-in's session close (settings question); the run closes the log database itself.
    std::function<void(ConversionSession&)> closeSession;
    platform::registry::Registry* registry = nullptr;
    Converters converters = defaultConverters();
    // Why the chosen database could not be read (its tables and queries came from the export
    // instead); empty when it was read. Such a file is not copied as the working copy.
    std::string unreadDatabaseCause;
    // The export holds tables or queries of its own (a queries/, tbldef/ or tables/ folder).
    bool exportHoldsTables = false;
};

// The run; its only caller is the Translate command.
void ConvertDatabase(ConversionSession& session, RunServices& services);

// The objects a stopped run's message counts ("12 of 140 objects written"): the forms, reports
// and modules chosen, and the macro module once it is written.
int ObjectTotal(const ConversionSession& session);

// The parsing half of the shared-state initialiser and the opening of the work database.
bool InitGlobals(ConversionSession& session, const std::string& digits);

// The Access command line of a start with a workgroup (executable and copy quoted, the rest not).
std::string AccessCommandLine(const std::string& executable, const std::string& workingCopy,
                              const std::string& workgroupFile, const std::string& user,
                              const std::string& password);
// The executable from a registered open command: the text before "%" less one character, then
// before "/", each trimmed; a cut whose character is missing leaves the text as it was. Quotes
// around the result are removed.
std::string ExecutableFromCommand(const std::string& command);

// ---- passes and stages (ObjectPasses.cpp, SupportModule.cpp, AnalysisReports.cpp) ----
void MacrosPass(ConversionSession& s, const Converters& c);
// Gives every form of FormList its VB name (s.FormVbNames), unique in the project.
// The text of a form's RECORD_SOURCE constant, to which the Filter and OrderBy procedures append
// " Where " or " Order By " and a clause: a table or query as "Select * From [name]", SQL without
// its closing ";", as a sub-query when it has clauses of its own.
std::string RecordSourceForFilters(const std::string& source);
void NameForms(ConversionSession& s);
void FormsPass(ConversionSession& s, const Converters& c);
void ReportsPass(ConversionSession& s, const Converters& c);
void ModulesPass(ConversionSession& s, const Converters& c);
// Before the forms pass: the forms that the OpenForm statements of the chosen forms', reports'
// and modules' code open with a where condition or open arguments (s.run.Planned...Targets). Each
// such form gets the Filter or OpenArgs property before its file is first written, so a run that
// stops never leaves a form without the properties other forms set.
void PlanTargetFormProperties(ConversionSession& s);
// Before the forms pass: what each subform control of the chosen forms, and of the forms their
// buttons show, becomes (s.run.SubformPlan), so that code translated before the form holding a
// subform reaches it as that form's file holds it.
void PlanRunSubforms(ConversionSession& s, const Converters& c);
// After the passes: the converted forms that translated code opens with open arguments or a
// where condition get the OpenArgs or Filter property (and RECORD_SOURCE) when they lack it (a
// form the plan missed: one shown by a button and converted after the others).
void AddTargetFormProperties(ConversionSession& s);
// Once every component is in the project: a Private procedure another module calls becomes
// Public; calls of procedures no module declares are listed in the run's MissingProcedures; a
// statement reaching through a form's name an Access control its file does not hold is
// commented out (ControlReferencesLeftOut).
void CheckProcedureCalls(ConversionSession& s);
// After the passes: the .frm and .frx files in the output folder, written by an earlier run, of
// the forms this run did not convert (chosen forms left out, and forms the source could not
// give), in s.run.LeftFromEarlierRun; they are kept, never passed off as this run's.
void ListFilesLeftFromEarlierRun(ConversionSession& s);

// Adds a file to the target project as the file cache holds it; the component becomes
// CurrentComponent. The file reaches the host with the run's next flush.
bool AddToProject(ConversionSession& s, const std::string& winPath);
// A copy of a file (a template of the add-in folder) made in the file cache: it reaches the host
// once, with the changes the run makes to it, at the next flush.
vb::Status CopyIntoCache(ConversionSession& s, const std::string& from, const std::string& to);
// Writes `to` as a copy of the add-in's report template, which is read once per run (a template
// that cannot be read gives its error for each copy).
vb::Status CopyReportTemplate(ConversionSession& s, const std::string& to);
// What the closing steps changed in the target project's components goes into their cached
// files, so the final flush writes each once and the project's save finds them written.
void KeepProjectEdits(ConversionSession& s);

void WriteSupportModule(ConversionSession& s);  // copy template, GetFormFromName, Main
// The connect string of the project's design values (data controls, the Data Environment): as
// the dialog gives it, except that without relative paths a data source that is the database's
// bare file name names it in the fixed folder, as Main's OpenDatabase does.
std::string ProjectConnectString(const ConversionSession& s);
void WriteGetFormFromName(ConversionSession& s);
void AddConversionCodeModule(ConversionSession& s);  // support templates, (re)add to project
void AddMDIParent(ConversionSession& s);
void AddProjectReferences(ConversionSession& s);
// The text of support template 700 + i with its line breaks.
std::string SupportTemplate(int i);

// What begins the comment a line not translated is written as: the analysis pages find the lines
// that carry it in the written files (the run notes them as it writes each file).
inline constexpr std::string_view kAnalysisMarker = "'PORTA";

// The analysis reports the program ships, by name, with the title a user reads.
struct AnalysisReportTitle {
    const char* name;     // "rptModuleStatistics"
    const char* caption;  // "Module statistics"
};
const std::vector<AnalysisReportTitle>& ShippedAnalysisReports();
// The title of a shipped report; empty for a name the program does not ship.
std::string AnalysisReportCaption(const std::string& name);

// The analysis reports of the log database, in container order.
std::vector<std::string> AnalysisReportNames(ConversionSession& s);
// Renders one report as an HTML page in OutputFolder & "analysis\"; returns its Windows path.
vb::Result<std::string> PrintAnalysisReport(ConversionSession& s, const std::string& reportName);
// The index page "analysis\index.html" linking the pages of the reports named; its Windows path.
vb::Result<std::string> WriteAnalysisIndex(ConversionSession& s, const std::vector<std::string>& reportNames);
// Removes the pages of the output folder's "analysis" folder that this run did not write: the
// index when `written` is empty, and each shipped report's page not among `written`. The
// folder goes when nothing is left in it.
void RemoveEarlierAnalysisPages(ConversionSession& s, const std::vector<std::string>& written);

// Quotes doubled, line breaks as VB concatenations: a text safe inside a generated "..." literal.
std::string VbStringLiteral(const std::string& text);

}  // namespace run
