// Golden-file helpers for the translator tests: a readable dump of the log rows, and a byte
// comparison that PORTAVEX_ACCEPT=1 turns into a rewrite of the golden file.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "translate/TranslationTypes.h"

namespace translate::testing {

inline std::string ReadFileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteFileBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

inline std::string DumpLog(const RecordingTranslationLog& log) {
    std::ostringstream s;
    for (const ReportRow& r : log.reportRows)
        s << "report ReasonID=" << r.ReasonID << " LineNumber=" << r.LineNumber << " Routine=[" << r.Routine
          << "] CodeLine=[" << r.CodeLine << "] TranslatedLine=[" << r.TranslatedLine << "]\n";
    for (const LogEntry& e : log.logEntries)
        s << "log ErrorID=" << e.ErrorID << " Report=[" << e.Report << "] Location=[" << e.Location << "]\n";
    for (const ModuleStats& m : log.statsRows())
        s << "stats ModuleName=[" << m.ModuleName << "] TotalLines=" << m.TotalLines
          << " CommentLines=" << m.CommentLines << " LinesNotTranslated=" << m.LinesNotTranslated
          << " LinesPotentiallyConverted=" << m.LinesPotentiallyConverted << " BlankLines=" << m.BlankLines
          << " SubCount=" << m.SubCount << " ProcCount=" << m.ProcCount << " CtlCount=" << m.CtlCount
          << " CtlsPartiallyConverted=" << m.CtlsPartiallyConverted << " CodeLines=" << m.CodeLines << "\n";
    return s.str();
}

inline void ExpectGolden(const std::filesystem::path& golden, const std::string& actual) {
    const char* accept = std::getenv("PORTAVEX_ACCEPT");
    if (accept && std::string(accept) == "1") {
        WriteFileBytes(golden, actual);
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(golden)) << "missing golden file " << golden;
    EXPECT_EQ(ReadFileBytes(golden), actual) << "golden file " << golden << " differs";
}

}  // namespace translate::testing
