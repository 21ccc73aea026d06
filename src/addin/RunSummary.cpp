#include "addin/RunSummary.h"

#include <cctype>
#include <chrono>
#include <ctime>
#include <map>
#include <string_view>

#include "Version.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "run/RunAssembly.h"
#include "run/Session.h"

namespace addin {
namespace {

namespace stdfs = std::filesystem;

std::string utf8(const platform::fs::FileSystem* fs, const std::string& bytes) {
    if (!fs) return bytes;
    auto r = fs->codePage().toUtf8(bytes);
    return r ? *r : bytes;
}

// The Windows paths a message names ("cannot write C:\\Out\\a.frm: ...") as the host names them,
// where the file layer knows them. A path ends at a colon (which no Windows name holds), a quote,
// a comma or semicolon, a line end, or before the blank ahead of another drive letter.
std::string hostPathsIn(const platform::fs::FileSystem& fs, const std::string& message) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 2 < message.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(message[i]);
        const bool starts =
            std::isalpha(c) && message[i + 1] == ':' && message[i + 2] == '\\' &&
            (i == 0 || std::string_view(" (\"'").find(message[i - 1]) != std::string_view::npos);
        if (!starts) continue;
        std::size_t end = message.find_first_of(":\",;\n", i + 2);
        if (end == std::string::npos) end = message.size();
        if (end < message.size() && message[end] == ':' && end >= i + 4 && message[end - 2] == ' ' &&
            std::isalpha(static_cast<unsigned char>(message[end - 1])))
            end -= 2;
        auto host = fs.hostPath(message.substr(i, end - i));
        if (!host) continue;
        out.append(message, at, i - at);
        out += host->string();
        at = end;
        i = end - 1;
    }
    out.append(message, at, std::string::npos);
    return out;
}

}  // namespace

ProjectCounts CountComponents(const platform::ide::VBProject* project) {
    ProjectCounts c;
    if (!project) return c;
    using platform::ide::ComponentType;
    for (const auto& comp : project->components()) {
        switch (comp->Type()) {
            case ComponentType::VBForm:
            case ComponentType::VBMDIForm:
                ++c.forms;
                break;
            case ComponentType::StdModule:
                ++c.modules;
                break;
            case ComponentType::ClassModule:
                ++c.classes;
                break;
            default:
                ++c.designers;
                break;
        }
    }
    return c;
}

std::vector<stdfs::path> AnalysisPages(const RunSummaryInput& in) {
    std::vector<stdfs::path> pages;
    for (const auto& r : in.session->run.AnalysisReports) {
        auto host = in.fs ? in.fs->hostPath(r) : vb::Result<stdfs::path>(stdfs::path(r));
        pages.push_back(host ? *host : stdfs::path(r));
    }
    return pages;
}

std::vector<std::string> RunSummary(const RunSummaryInput& in) {
    const run::ConversionSession& s = *in.session;
    std::vector<std::string> o;
    auto u = [&](const std::string& t) { return utf8(in.fs, t); };
    o.push_back("Converted " + u(s.settings.DbBaseName) + " into " + in.outputHost.string());
    // "1 form", "2 forms", "1 class".
    auto counted = [](int n, const std::string& noun) {
        return std::to_string(n) + " " + noun + (n == 1 ? "" : noun.back() == 's' ? "es" : "s");
    };
    // The components the saved project lists, by the kind of line that lists each.
    const ProjectCounts c = CountComponents(s.TargetProject.get());
    o.push_back("  project:  " + u(s.settings.ProjectFileName) + " (" + counted(c.total(), "component") +
                ": " + counted(c.forms, "form") + ", " + counted(c.modules, "module") + ", " +
                counted(c.classes, "class") + ", " + counted(c.designers, "designer") + ")");
    o.push_back("  chosen:   " + counted(engine::upperBound(s.FormList), "form") + ", " +
                counted(engine::upperBound(s.ReportList), "report") + ", " +
                counted(engine::upperBound(s.ModuleList), "module"));
    // A database that could not be read is not the project's: the user puts a sound one there.
    if (!s.run.DatabaseNotCopied.empty()) {
        const std::string copy = u(s.settings.DbBaseName) + ".mdb";
        const std::string source =
            in.app && !in.app->mdbPath().empty() ? in.app->mdbPath() : u(s.settings.SourceDbPath);
        o.push_back(
            "  database: " + source + " cannot be read: " + u(s.run.DatabaseNotCopied) +
            (s.run.TablesFromExport ? "; tables and queries were read from the export"
                                    : "; the export holds no tables or queries") +
            ", and it was not copied: " +
            (s.run.EarlierCopyKept ? "the earlier run's " + copy + " is left as it was; " : std::string()) +
            "put the application's database beside the project as " + copy);
    }
    // The line counts come from the log database: when its rows are not whole they are not told.
    long translated = s.run.CodeLines - s.run.LinesNotTranslated - s.run.LinesDoubtful;
    if (!s.run.LogDbFailed)
        o.push_back("  code:     " + counted(static_cast<int>(translated < 0 ? 0 : translated), "line") +
                    " translated, " + std::to_string(s.run.LinesDoubtful) + " doubtful, " +
                    std::to_string(s.run.LinesNotTranslated) + " not translated");
    // Every object left out, with its reason: what the source could not give, then what the
    // run could not convert.
    std::vector<std::string> leftOut;
    if (in.app) {
        for (const auto& p : in.app->problems()) {
            if (!p.skipped) continue;
            const char* kind = p.objectType == platform::access::obj::Report   ? "report"
                               : p.objectType == platform::access::obj::Macro  ? "macro"
                               : p.objectType == platform::access::obj::Module ? "module"
                                                                               : "form";
            leftOut.push_back(std::string(kind) + " \"" + u(p.name) + "\": " + u(p.reason) + " (" +
                              stdfs::path(p.file).filename().string() +
                              (p.line > 0 ? ":" + std::to_string(p.line) : "") + ")");
        }
    }
    for (const auto& n : s.run.NotConverted) leftOut.push_back("\"" + u(n.name) + "\": " + n.reason);
    if (!leftOut.empty()) {
        o.push_back("  not converted: " + std::to_string(leftOut.size()) +
                    (leftOut.size() == 1 ? " object" : " objects"));
        for (const auto& l : leftOut) o.push_back("    " + l);
    }
    if (!s.run.LeftFromEarlierRun.empty()) {
        std::string line = "  left from an earlier run (not converted this time, kept):";
        for (const auto& f : s.run.LeftFromEarlierRun) line += " " + u(engine::FileNameFromPath(f));
        o.push_back(line);
    }
    // A count per form, the first five forms named.
    auto perForm = [&](const char* what, const std::vector<std::pair<std::string, int>>& forms) {
        if (forms.empty()) return;
        int total = 0;
        for (const auto& [form, n] : forms) total += n;
        std::string line = std::string("  ") + what + ": " + std::to_string(total) + " (see the log):";
        std::size_t shown = 0;
        for (const auto& [form, n] : forms) {
            if (++shown > 5) {
                line += " ...";
                break;
            }
            line += " \"" + u(form) + "\" " + std::to_string(n);
        }
        o.push_back(line);
    };
    perForm("controls not written", s.run.ControlsNotWritten);
    perForm("report controls left out", s.run.ReportControlsLeftOut);
    perForm("report page boxes that print nothing", s.run.ReportPageBoxesEmpty);
    // The subform controls of each form, the first five forms named.
    auto subforms = [&](const char* what,
                        const std::vector<std::pair<std::string, std::vector<std::string>>>& forms) {
        if (forms.empty()) return;
        std::string line = std::string("  ") + what + ":";
        std::size_t shown = 0;
        for (const auto& [form, subs] : forms) {
            if (++shown > 5) {
                line += " ...";
                break;
            }
            line += (shown == 1 ? " \"" : "; \"") + u(form) + "\" (";
            // The first ten controls by name; the log names each.
            constexpr std::size_t kNamed = 10;
            for (std::size_t i = 0; i < subs.size() && i < kNamed; ++i)
                line += (i == 0 ? "" : ", ") + u(subs[i]);
            if (subs.size() > kNamed) line += " and " + std::to_string(subs.size() - kNamed) + " more";
            line += ")";
        }
        o.push_back(line);
    };
    subforms("subforms past 254 control names, each shown by a button of its form", s.run.SubformsAsButtons);
    subforms("subforms left out, without room even for a button", s.run.SubformsLeftOut);
    perForm("record and row sources left out", s.run.SourcesNotTranslated);
    perForm("writes dropped, their procedure left", s.run.WritesDropped);
    perForm("statements reaching controls their form does not have, commented out",
            s.run.ControlReferencesLeftOut);
    auto calls = [&](const char* title, const std::vector<std::pair<std::string, int>>& list) {
        if (list.empty()) return;
        std::string line = title;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& [name, count] = list[i];
            line += (i == 0 ? " " : ", ") + u(name) + " (" + std::to_string(count) +
                    (count == 1 ? " place)" : " places)");
        }
        o.push_back(line);
    };
    calls("  calls of procedures that are not in the source:", s.run.MissingProcedures);
    calls("  calls of procedures of objects not converted this time:", s.run.ProceduresNotConverted);
    calls("  calls the conversion wrote of procedures it did not write (see the log):",
          s.run.GeneratedCallsUndefined);
    for (const auto& p : s.run.ControlProjects)
        o.push_back("  user controls: " + u(engine::FileNameFromPath(p)) +
                    " must be compiled in VB6 before its repeaters show rows");
    const auto pages = AnalysisPages(in);
    for (const auto& page : pages) o.push_back("  analysis: " + page.string());
    if (pages.empty() && !s.run.PagesFailure.empty())
        o.push_back("  analysis: no page written: " + s.run.PagesFailure);
    else if (pages.empty() && !in.choosePages.empty())
        o.push_back("  analysis: no page written; " + in.choosePages);
    if (in.replacedCharacters > 0)
        o.push_back("  " +
                    run::ReplacedCharactersLine(in.replacedCharacters, in.codePage, in.replacedKeptBy));
    o.push_back("  diagnostics: " + std::to_string(in.diagnostics) + ", in " +
                (in.outputHost / "portavex.log").string());
    return o;
}

std::vector<std::string> LogHeaderLines(const LogHeader& header) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char when[32] = "";
    std::tm tm{};
    if (::gmtime_r(&now, &tm)) std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S UTC", &tm);
    return {std::string("Portavex ") + PV_VERSION + " (commit " + PV_COMMIT + ")",
            std::string("time:    ") + when,
            "source:  " + header.source,
            "output:  " + header.output,
            "options: " + (header.options.empty() ? std::string("(the defaults)") : header.options),
            ""};
}

std::string RunLogText(const LogHeader& header, const std::vector<std::string>& transcript,
                       const std::vector<vb::Diagnostic>& diagnostics,
                       const platform::fs::FileSystem* hostName, const std::vector<std::string>& summary) {
    std::string text;
    for (const auto& l : LogHeaderLines(header)) text += l + "\n";
    for (const auto& t : transcript) text += t + "\n";
    // Identical lines once, in the order of their first occurrence, with their count.
    std::vector<std::string> order;
    std::map<std::string, int> seen;
    for (const auto& d : diagnostics) {
        vb::Diagnostic named = d;
        if (named.file.empty()) {
            named.file = "conversion";
        } else if (hostName && named.file.size() > 2 && named.file[1] == ':' && named.file[2] == '\\') {
            if (auto host = hostName->hostPath(named.file)) named.file = host->string();
        }
        if (hostName) named.message = hostPathsIn(*hostName, named.message);
        std::string line = vb::formatDiagnostic(named);
        if (seen[line]++ == 0) order.push_back(line);
    }
    for (const auto& line : order) {
        int n = seen[line];
        text += line + (n > 1 ? " (" + std::to_string(n) + " times)" : std::string()) + "\n";
    }
    if (!summary.empty()) {
        text += "\n";
        for (const auto& l : summary) text += l + "\n";
    }
    return text;
}

}  // namespace addin
