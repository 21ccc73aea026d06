// The conversion-analysis reports: the log database's "Reports" container names them; printing
// one writes a self-contained HTML page with the rows of the log table it reports on.

#include "engine/CompanionDatabases.h"
#include "engine/Session.h"
#include "engine/TextHelpers.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "run/ConversionRun.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

namespace run {

using namespace engine;

namespace {

std::string html(const std::string& text) {
    return HtmlText(text, true);
}

bool contains(const std::string& text, const char* word) {
    return vb::InStr(text, word, vb::Compare::Text) != 0;
}

struct ReportDesign {
    const char* table;
    const char* title;
};

// Which log table a report shows, by its name.
std::vector<ReportDesign> designFor(const std::string& report) {
    if (contains(report, "statistic")) return {{"tblStats", "Module statistics"}};
    if (contains(report, "untranslated") || contains(report, "code"))
        return {{"tblReportOutput", "Code lines not translated or translated with doubt"}};
    if (contains(report, "report")) return {{"tblLog", "Report parts not carried over"}};
    return {{"tblStats", "Module statistics"},
            {"tblReportOutput", "Code lines not translated or translated with doubt"},
            {"tblLog", "Report parts not carried over"}};
}

std::string tableHtml(platform::dao::Database& db, const ReportDesign& d) {
    std::string out = "<h2>" + html(d.title) + "</h2>\n";
    auto rs = db.OpenRecordset(d.table, platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
    if (!rs)
        return out + "<p>The table " + html(d.table) + " could not be read: " + html(rs.error().description) +
               "</p>\n";
    const auto& fields = (*rs)->Fields();
    out += "<table>\n<tr>";
    for (const auto& f : fields) out += "<th>" + html(f.Name) + "</th>";
    out += "</tr>\n";
    int rows = 0;
    while (!(*rs)->IsEOF()) {
        out += "<tr>";
        for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
            auto v = (*rs)->Value(i);
            out += "<td>" + (v ? html(vb::textOf(*v)) : std::string()) + "</td>";
        }
        out += "</tr>\n";
        ++rows;
        if (!(*rs)->MoveNext()) break;
    }
    (*rs)->Close();
    out += "</table>\n<p>" + std::to_string(rows) + (rows == 1 ? " row" : " rows") + "</p>\n";
    return out;
}

}  // namespace

const std::vector<AnalysisReportTitle>& ShippedAnalysisReports() {
    static const std::vector<AnalysisReportTitle> titles = {{"rptModuleStatistics", "Module statistics"},
                                                            {"rptUntranslatedCode", "Untranslated code"},
                                                            {"rptReportConversion", "Report conversion"}};
    return titles;
}

std::string AnalysisReportCaption(const std::string& name) {
    for (const auto& t : ShippedAnalysisReports())
        if (name == t.name) return t.caption;
    return {};
}

std::vector<std::string> AnalysisReportNames(ConversionSession& s) {
    std::vector<std::string> names;
    if (!EnsureLogDb(s)) return names;
    if (auto c = s.LogDb->Containers("Reports"))
        for (const auto& d : c->Documents) names.push_back(d.Name);
    return names;
}

vb::Result<std::string> PrintAnalysisReport(ConversionSession& s, const std::string& reportName) {
    if (!EnsureLogDb(s)) return vb::makeError(vb::err::CannotOpenDatabase, "the log database is not open");
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"windows-1252\">\n<title>" + html(reportName) +
        "</title>\n<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
        "th,td{border:1px solid #999;padding:2px 6px;text-align:left;vertical-align:top}"
        "th{background:#eee}</style>\n</head><body>\n<h1>" +
        html(reportName) + "</h1>\n<p>Conversion of " + html(s.settings.DbBaseName) + " into " +
        html(s.options.OutputFolder) + "</p>\n";
    for (const auto& d : designFor(reportName)) page += tableHtml(*s.LogDb, d);
    page += "</body></html>\n";
    std::string folder = s.options.OutputFolder + "analysis";
    if (auto st = s.fs->mkDir(folder); !st && !s.fs->folderExists(folder)) return st.error();
    std::string path = folder + "\\" + SafeFileName(reportName) + ".html";
    if (auto st = s.fs->writeAll(path, page); !st) return st.error();
    if (auto st = s.fs->flush(path); !st) return st.error();
    return path;
}

}  // namespace run
