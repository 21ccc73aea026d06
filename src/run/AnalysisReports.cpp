// The conversion-analysis reports: the log database's "Reports" container names them; printing
// one writes a self-contained HTML page with the rows of the log table it reports on, its totals
// first, its columns and codes in words, and for each line of code the place it has in the file
// as written. An index page links the pages of a run.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <map>
#include <string_view>

#include "engine/FileResults.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "run/CompanionDatabases.h"
#include "run/ConversionRun.h"
#include "run/Session.h"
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

// Column heads in words, by the log tables' field names.
const std::map<std::string, const char*>& columnWords() {
    static const std::map<std::string, const char*> words = {
        {"ModuleName", "Module"},
        {"ReasonID", "Reason"},
        {"CodeLine", "Access line"},
        // A module's line, a macro's row; a form's or report's code is counted from its first line.
        {"LineNumber", "Line in Access (module: its line; macro: its row; form, report: line of its code)"},
        {"TranslatedLine", "Written as"},
        {"Routine", "Procedure"},
        {"TotalLines", "Lines"},
        {"CommentLines", "Comment lines"},
        {"LinesNotTranslated", "Lines not translated"},
        {"LinesPotentiallyConverted", "Lines possibly converted"},
        {"BlankLines", "Blank lines"},
        {"SubCount", "Subs"},
        {"ProcCount", "Functions"},
        {"CtlCount", "Controls"},
        {"CtlsPartiallyConverted", "Controls converted in part"},
        {"CodeLines", "Code lines"},
        {"ErrorID", "Reason"},
        {"Report", "Report"},
        {"Location", "Part"},
        {"ControlDeleted", "Control left out"},
    };
    return words;
}

// What the codes of tblReportOutput's ReasonID and tblLog's ErrorID mean.
const std::map<int, const char*>& reasonWords() {
    static const std::map<int, const char*> words = {
        {1, "uses a member or statement that Visual Basic lacks: commented out"},
        {2,
         "a DoCmd action with no translation, an Application member other than the two translated, a "
         "GoToPage that names no page"},
        {4, "a control converted only in part (a custom control, an object frame)"},
        {5, "cancelling an event: Cancel = True"},
        {6,
         "closing, minimising or moving the active form, running a saved query, refreshing a data control"},
        {7, "possibly converted: the translation, then the Access line as a comment"},
        {8, "list-fill function codes (LB_ and acLB constants)"},
        {9, "refers to a report (Reports!, .ActiveReport)"},
        {10, "a control of a kind the form converter does not convert"},
        {11, "an event procedure whose header already stood in the form file"},
        {12, "sets an event property (.OnClick and the other .On properties) or .ObjectPalette"},
        {13, "a control of a continuous subform that the user control does not carry"},
    };
    return words;
}

const std::map<int, const char*>& errorWords() {
    static const std::map<int, const char*> words = {
        {1, "a control no DataReport item shows"},
        {2, "a computed text box that cannot be shown in its section"},
        {3, "an aggregate that is not a report function"},
        {4, "a subreport"},
        {5, "a check box or object frame that is unbound or bound to an expression"},
        {6, "a report procedure not carried over"},
        {7, "a DataReport page section cannot show a field: an empty label stands in for the bound box"},
        {8, "a bound picture the report and page headers and footers cannot show"},
    };
    return words;
}

enum class Kind { Statistics, CodeLines, ReportParts };

struct ReportDesign {
    Kind kind;
    const char* table;
    const char* title;
};

// Which log table a report shows, by its name.
std::vector<ReportDesign> designFor(const std::string& report) {
    const ReportDesign stats{Kind::Statistics, "tblStats", "Module statistics"};
    const ReportDesign code{Kind::CodeLines, "tblReportOutput",
                            "Code lines not translated or possibly converted"};
    const ReportDesign parts{Kind::ReportParts, "tblLog", "Report parts not carried over"};
    if (contains(report, "statistic")) return {stats};
    if (contains(report, "untranslated") || contains(report, "code")) return {code};
    if (contains(report, "report")) return {parts};
    return {stats, code, parts};
}

using Row = std::vector<std::string>;

// Where a module's code lines stand in the files as written: the file of the module's name and
// the line that carries the Access line after the "'PORTA" marker, searched from the line after
// the last one found, so repeated lines each find their own.
class WrittenLines {
public:
    explicit WrittenLines(ConversionSession& s) : s_(s) {}
    struct Place {
        std::string file;     // empty: no written file
        int line = 0;         // 1-based; 0: not found
        std::string written;  // the code before the marker on that line, as the file holds it
    };
    // The written file's name and the 1-based line, or an empty name.
    Place find(const std::string& module, const std::string& codeLine) {
        File& f = file(module);
        std::string wanted = vb::Trim(codeLine);
        if (f.name.empty() || wanted.empty()) return {f.name};
        // The line itself, or the first line of the statement continued over lines that the log
        // holds joined: the marked line that ends in " _" and whose code starts the statement;
        // the nearest after the last one found.
        auto starts = [&](const std::string& l, std::size_t marker) {
            std::string_view code = std::string_view(l).substr(marker + kAnalysisMarker.size());
            while (!code.empty() && (code.back() == ' ' || code.back() == '\t' || code.back() == '\r'))
                code.remove_suffix(1);
            if (code.size() < 2 || code.substr(code.size() - 2) != " _") return false;
            code = vb::TrimSpace(code.substr(0, code.size() - 2));
            return !code.empty() && std::string_view(wanted).substr(0, code.size()) == code;
        };
        for (std::size_t pass = 0; pass < 2; ++pass) {
            for (std::size_t i = pass == 0 ? f.next : 0; i < (pass == 0 ? f.lines.size() : f.next); ++i) {
                const std::string& l = f.lines[i].text;
                const std::size_t marker = l.find(kAnalysisMarker);
                if (l.find(wanted, marker) == std::string::npos && !starts(l, marker)) continue;
                f.next = i + 1;
                // The code before the marker, without the blanks and tab that part it from it.
                std::string code = l.substr(0, marker);
                code.erase(code.find_last_not_of(" \t") + 1);
                return {f.name, f.lines[i].number, vb::LTrim(code)};
            }
        }
        return {f.name};
    }

private:
    // Only the lines that carry the marker can be found: those are kept, with their numbers.
    struct File {
        std::string name;
        std::vector<platform::fs::MarkedLine> lines;
        std::size_t next = 0;  // the marked line after the last one found
    };
    File& file(const std::string& module) {
        auto it = files_.find(module);
        if (it != files_.end()) return it->second;
        File& f = files_[module];
        // A form's file takes its name in the project ("~RunMe" is aRunMe.frm), a module's file
        // the module's name as a file name ("_Startup.bas", "Event Routines.bas"), the others the
        // name as an identifier.
        std::vector<std::string> bases;
        for (const auto& form : s_.FormList)
            if (!form.empty() && form == module) bases.push_back(s_.FormVbNames.vbName(module));
        for (const std::string& b : {MakeIdentifier(module), SafeFileName(module)})
            if (!b.empty() && std::find(bases.begin(), bases.end(), b) == bases.end()) bases.push_back(b);
        for (const auto& base : bases) {
            for (const char* ext : {".bas", ".frm", ".cls", ".dsr", ".ctl"}) {
                const std::string path = s_.options.OutputFolder + base + ext;
                // The marked lines noted when the run wrote the file, else the file's text as the
                // cache holds it, read in place.
                if (const auto* noted = s_.fs->notedMarkedLines(path)) {
                    f.name = base + ext;
                    f.lines = *noted;
                    return f;
                }
                auto cached = s_.fs->file(path, false);
                if (!cached) continue;
                f.name = base + ext;
                f.lines = platform::fs::markedLines((*cached)->bytes(), kAnalysisMarker);
                // Only the marked lines are kept: the cache lets go of the text it loaded (and of
                // the other files that are written out; nothing here holds on to them).
                s_.fs->trim();
                return f;
            }
        }
        return f;
    }
    ConversionSession& s_;
    std::map<std::string, File> files_;
};

std::string cell(const std::string& text) {
    return "<td>" + html(text) + "</td>";
}

std::string legendHtml(const std::map<int, const char*>& words, const std::map<int, int>& counts) {
    std::string out = "<h3>Reasons</h3>\n<table>\n<tr><th>Reason</th><th>Meaning</th><th>Rows</th></tr>\n";
    for (const auto& [code, meaning] : words) {
        auto it = counts.find(code);
        out += "<tr><td>" + std::to_string(code) + "</td>" + cell(meaning) + "<td>" +
               std::to_string(it == counts.end() ? 0 : it->second) + "</td></tr>\n";
    }
    return out + "</table>\n";
}

std::string tableHtml(ConversionSession& s, const ReportDesign& d) {
    std::string out = "<h2>" + html(d.title) + "</h2>\n";
    auto rs = s.LogDb->OpenRecordset(d.table, platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
    if (!rs)
        return out + "<p>The table " + html(d.table) + " could not be read: " + html(rs.error().description) +
               "</p>\n";
    const auto& fields = (*rs)->Fields();
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.Name);
    std::vector<Row> rows;
    while (!(*rs)->IsEOF()) {
        Row r;
        for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
            auto v = (*rs)->Value(i);
            r.push_back(v ? vb::textOf(*v) : std::string());
        }
        rows.push_back(std::move(r));
        if (!(*rs)->MoveNext()) break;
    }
    (*rs)->Close();
    auto column = [&](const char* name) -> int {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name) return static_cast<int>(i);
        return -1;
    };

    // Totals first.
    if (d.kind == Kind::Statistics) {
        std::vector<long> sums(names.size(), 0);
        for (const auto& r : rows)
            for (std::size_t i = 1; i < r.size(); ++i) sums[i] += std::atol(r[i].c_str());
        out += "<p><b>Totals over " + std::to_string(rows.size()) +
               (rows.size() == 1 ? " module" : " modules") + ":</b> ";
        for (std::size_t i = 1; i < names.size(); ++i) {
            auto w = columnWords().find(names[i]);
            out += (i > 1 ? ", " : "") + html(w == columnWords().end() ? names[i] : w->second) + " " +
                   std::to_string(sums[i]);
        }
        out += "</p>\n";
    } else {
        int codeColumn = column(d.kind == Kind::CodeLines ? "ReasonID" : "ErrorID");
        std::map<int, int> counts;
        for (const auto& r : rows)
            if (codeColumn >= 0) ++counts[std::atoi(r[static_cast<std::size_t>(codeColumn)].c_str())];
        out += "<p><b>Total: " + std::to_string(rows.size()) + (rows.size() == 1 ? " row" : " rows") +
               "</b></p>\n";
        out += legendHtml(d.kind == Kind::CodeLines ? reasonWords() : errorWords(), counts);
    }

    // Code lines also show the file as written and the line there.
    const bool placed = d.kind == Kind::CodeLines;
    WrittenLines written(s);
    out += "<h3>Rows</h3>\n<table>\n<tr>";
    for (const auto& n : names) {
        auto w = columnWords().find(n);
        out += "<th>" + html(w == columnWords().end() ? n : w->second) + "</th>";
        if (placed && n == "ModuleName") out += "<th>Written file</th><th>Line there</th>";
    }
    out += "</tr>\n";
    const int moduleColumn = column("ModuleName"), codeLineColumn = column("CodeLine"),
              lineColumn = column("LineNumber"), writtenColumn = column("TranslatedLine"),
              reasonColumn = column(d.kind == Kind::CodeLines ? "ReasonID" : "ErrorID");
    const auto& reasons = d.kind == Kind::CodeLines ? reasonWords() : errorWords();
    for (const auto& r : rows) {
        out += "<tr>";
        WrittenLines::Place place;
        if (placed && moduleColumn >= 0)
            place = written.find(r[static_cast<std::size_t>(moduleColumn)],
                                 codeLineColumn >= 0 ? r[static_cast<std::size_t>(codeLineColumn)] : "");
        // A line of an inlined subform's code: its text and line as that form's Access code
        // holds them, with the form's module named beside the line.
        const RunState::InlinedOrigin* origin = nullptr;
        if (placed && moduleColumn >= 0 && codeLineColumn >= 0 && lineColumn >= 0) {
            auto o = s.run.InlinedRows.find(
                {r[static_cast<std::size_t>(moduleColumn)],
                 std::atol(r[static_cast<std::size_t>(lineColumn)].c_str()),
                 r[static_cast<std::size_t>(codeLineColumn)].substr(0, kInlinedRowKey)});
            if (o != s.run.InlinedRows.end()) origin = &o->second;
        }
        for (std::size_t i = 0; i < r.size(); ++i) {
            const int at = static_cast<int>(i);
            if (origin && at == codeLineColumn && !origin->accessText.empty()) {
                out += cell(origin->accessText);
            } else if (origin && at == lineColumn) {
                out += cell(r[i] + " (" + origin->module + ")");
            } else if (at == reasonColumn && d.kind != Kind::Statistics) {
                // The code with its meaning, as the legend gives it.
                auto w = reasons.find(std::atoi(r[i].c_str()));
                out += cell(w == reasons.end() ? r[i] : r[i] + ": " + w->second);
            } else if (at == writtenColumn && place.line > 0) {
                // What the file holds (names made valid after the line was logged; nothing when a
                // later rule commented the line out whole).
                out += cell(place.written);
            } else {
                out += cell(r[i]);
            }
            if (placed && at == moduleColumn) {
                out += cell(place.file) + "<td>" +
                       (place.line > 0 ? std::to_string(place.line) : std::string()) + "</td>";
            }
        }
        out += "</tr>\n";
    }
    out += "</table>\n";
    return out;
}

// Which run a page describes: the database, where it came from and went, when, and what was
// chosen.
std::string runHtml(ConversionSession& s) {
    auto host = [&](const std::string& win) {
        auto h = s.fs ? s.fs->hostPath(win) : vb::Result<std::filesystem::path>(vb::makeError(0, ""));
        auto u = s.fs ? s.fs->codePage().toUtf8(win) : vb::Result<std::string>(win);
        return h ? h->string() : (u ? *u : win);
    };
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char when[32] = "";
    std::tm tm{};
    if (::gmtime_r(&now, &tm)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", &tm);
    // A kind of which only some objects were chosen names them, so that the pages of a partial
    // run are not taken for the whole application's.
    const platform::access::CurrentProject* all = s.AccessApp ? &s.AccessApp->currentProject() : nullptr;
    auto kind = [&](const SelectionList& chosen, const std::vector<std::string>* of, const char* plural) {
        const int n = upperBound(chosen);
        std::string text = std::to_string(n) + " " + plural;
        if (!of || n >= static_cast<int>(of->size())) return text;
        text = std::to_string(n) + " of " + std::to_string(of->size()) + " " + plural;
        if (n == 0) return text;
        std::string names;
        for (int i = 1; i <= n; ++i) {
            auto u = s.fs ? s.fs->codePage().toUtf8(chosen[static_cast<std::size_t>(i)])
                          : vb::Result<std::string>(chosen[static_cast<std::size_t>(i)]);
            names += (i > 1 ? ", " : "") + (u ? *u : chosen[static_cast<std::size_t>(i)]);
        }
        return text + " (" + html(names) + ")";
    };
    return "<p>Conversion of " + html(s.settings.DbBaseName) + " into " + html(host(s.options.OutputFolder)) +
           ", " + when + ": " + kind(s.FormList, all ? &all->allForms : nullptr, "forms") + ", " +
           kind(s.ReportList, all ? &all->allReports : nullptr, "reports") + ", " +
           kind(s.ModuleList, all ? &all->allModules : nullptr, "modules") + " chosen.</p>\n";
}

// The pages hold the run's code-page bytes, and say which code page that is ("windows-1251").
std::string pageCharset(const ConversionSession& s) {
    if (!s.fs) return "windows-1252";
    const std::string shortName = s.fs->codePage().shortName();
    const bool number = !shortName.empty() && shortName.find_first_not_of("0123456789") == std::string::npos;
    return number ? "windows-" + shortName : vb::LCase(shortName);
}

std::string pageStart(const ConversionSession& s, const std::string& title) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"" + pageCharset(s) + "\">\n<title>" + html(title) +
           "</title>\n<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
           "th,td{border:1px solid #999;padding:2px 6px;text-align:left;vertical-align:top}"
           "th{background:#eee}</style>\n</head><body>\n<h1>" +
           html(title) + "</h1>\n";
}

vb::Result<std::string> writePage(ConversionSession& s, const std::string& fileName,
                                  const std::string& page) {
    std::string folder = s.options.OutputFolder + "analysis";
    if (auto st = s.fs->mkDir(folder); !st && !s.fs->folderExists(folder)) return st.error();
    std::string path = folder + "\\" + fileName;
    if (auto st = s.fs->writeAll(path, page); !st) return st.error();
    if (auto st = s.fs->flush(path); !st) {
        // Not tried again at the run's end: the page is not written, the failure told once.
        s.fs->discard(path);
        return st.error();
    }
    return path;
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
    std::string caption = AnalysisReportCaption(reportName);
    std::string page = pageStart(s, caption.empty() ? reportName : caption) + runHtml(s) +
                       "<p><a href=\"index.html\">All analysis pages</a></p>\n";
    for (const auto& d : designFor(reportName)) page += tableHtml(s, d);
    page += "</body></html>\n";
    return writePage(s, SafeFileName(reportName) + ".html", page);
}

vb::Result<std::string> WriteAnalysisIndex(ConversionSession& s,
                                           const std::vector<std::string>& reportNames) {
    std::string page = pageStart(s, "Conversion analysis") + runHtml(s) + "<ul>\n";
    for (const auto& n : reportNames) {
        std::string caption = AnalysisReportCaption(n);
        page += "<li><a href=\"" + html(SafeFileName(n)) + ".html\">" + html(caption.empty() ? n : caption) +
                "</a></li>\n";
    }
    page +=
        "</ul>\n<p>Lines that were not translated are written as comments that begin <code>'PORTA</code> "
        "in the files listed on the untranslated-code page.</p>\n</body></html>\n";
    return writePage(s, "index.html", page);
}

void RemoveEarlierAnalysisPages(ConversionSession& s, const std::vector<std::string>& written) {
    if (!s.fs) return;
    const std::string folder = s.options.OutputFolder + "analysis";
    if (!s.fs->folderExists(folder)) return;
    std::vector<std::string> stale;
    if (written.empty()) stale.push_back("index.html");
    for (const auto& r : ShippedAnalysisReports())
        if (std::find(written.begin(), written.end(), r.name) == written.end())
            stale.push_back(SafeFileName(r.name) + ".html");
    for (const auto& name : stale) {
        const std::string path = folder + "\\" + name;
        if (s.fs->exists(path))
            engine::CheckFileResult(s.diagnostics, s.fs->kill(path), "cannot delete", path);
    }
    // An empty folder goes too (only an empty one: the user's own files stay).
    if (auto left = s.fs->dir(folder + "\\*"); left && left->empty())
        if (auto h = s.fs->hostPath(folder)) {
            std::error_code ec;
            std::filesystem::remove(*h, ec);
        }
}

}  // namespace run
