// Golden-file helpers for the translator tests: a readable dump of the log rows; the comparison is
// the tests' one golden-file helper (GoldenFile.h).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GoldenFile.h"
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

using pv::test::ExpectGolden;

}  // namespace translate::testing
