// What a finished run tells its user, the same in the command line and the window: the summary
// (project, counts, what was not converted, the user-control projects to compile, the analysis
// pages, the log) and the text of the log, which opens with a header that says which run it
// describes and folds repeated diagnostics into one line with a count.
//
//     addin::RunSummaryInput in{&session, app.get(), &fs, outHost, sink.size()};
//     for (const auto& line : addin::RunSummary(in)) std::cout << line << "\n";
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "vb/Diagnostics.h"

namespace run {
struct ConversionSession;
}
namespace platform::access {
class AccessApp;
}
namespace platform::fs {
class FileSystem;
}
namespace platform::ide {
class VBProject;
}

namespace addin {

struct RunSummaryInput {
    const run::ConversionSession* session = nullptr;
    const platform::access::AccessApp* app = nullptr;
    const platform::fs::FileSystem* fs = nullptr;  // the run's files: code page and host paths
    std::filesystem::path outputHost;              // the output folder as the host names it
    std::size_t diagnostics = 0;
    std::size_t replacedCharacters = 0;  // characters the code page lacked, written as "?"
    std::string codePage;                // the run's code page, for that line
    std::string replacedKeptBy;          // "1251 would keep 120 of these", or empty
    // Where the user chooses the analysis pages, said when the run wrote none ("" says nothing).
    std::string choosePages;
};

// The components a project lists, by the line its project file lists each with: Form=, Module=,
// Class= and the others (designers; a standard project holds no user controls).
struct ProjectCounts {
    int forms = 0, modules = 0, classes = 0, designers = 0;
    int total() const { return forms + modules + classes + designers; }
};
ProjectCounts CountComponents(const platform::ide::VBProject* project);

// The summary's lines (UTF-8, no line ends), starting with "Converted <db> into <folder>".
std::vector<std::string> RunSummary(const RunSummaryInput& in);

// The host paths of the analysis pages a run wrote.
std::vector<std::filesystem::path> AnalysisPages(const RunSummaryInput& in);

// The first lines of the log: which program, when, from where into where, with which options.
struct LogHeader {
    std::string source;
    std::string output;
    std::string options;  // the command line's options, or the window's choices
};
std::vector<std::string> LogHeaderLines(const LogHeader& header);

// The log's text: the header, the questions the run answered, then every diagnostic; a
// diagnostic without a file is named after the run ("conversion: ..."), a file the run named by
// its Windows path ("C:\\Out\\x.frm") by the host's path when `hostName` knows it, and identical
// lines are written once with their count ("(3 times)"). The run's summary, when given, ends
// the log after a blank line, so that it outlives the window and the terminal.
std::string RunLogText(const LogHeader& header, const std::vector<std::string>& transcript,
                       const std::vector<vb::Diagnostic>& diagnostics,
                       const platform::fs::FileSystem* hostName = nullptr,
                       const std::vector<std::string>& summary = {});

}  // namespace addin
