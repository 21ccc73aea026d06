// WriteDataEnvironment: the one Data Environment designer, OutputFolder & "rptEnvironment.dsr",
// that feeds every converted report: one ADO connection (the run's connect string) and one
// command per report with a record source, named as the plan names it (the report's DataMember).
//
// A command reads a table or saved query (CommandType 2), or, when the report sorts or groups,
// "Select * From [source] Order By [field] ASC, ..." (CommandType 1); an SQL statement is a text
// command as it stands, or "Select * From (statement) Order By ..." when the report has levels.
// The command lists the fields its source returns (name, ADO type, precision and size, from the
// working copy). A grouped report's command is the innermost of a hierarchy: one command per
// grouping level before it, outermost first ("Select [L1], ..., First([F]) As [FirstOfF] From
// source Group By ... Order By ..."), each a child of the one before (RelateToParent, with a
// relation on every outer group field), and the report's command a child of the last.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dao/Dao.h"
#include "vb/Result.h"

namespace platform::access {
class AccessApp;
}
namespace platform::fs {
class FileSystem;
}
namespace vb {
class DiagnosticSink;
}

namespace reports {

class ReportCommandPlan;

struct DataEnvironmentEnv {
    std::string OutputFolder;  // Windows path ending in "\"
    std::string AdoConnectString;
    // With relative paths, the database file that lies beside the project (the connection takes
    // its path from App.Path when the designer starts); "" keeps the connect string as it is.
    std::string DatabaseBesideProject;
    std::vector<std::string> ReportNames;  // the reports of the run, in order
    platform::access::AccessApp* app = nullptr;
    platform::dao::Database* workDb = nullptr;  // the working copy: field lists
    platform::fs::FileSystem* fs = nullptr;
    const ReportCommandPlan* commands = nullptr;
    vb::DiagnosticSink* diagnostics = nullptr;
};

// The designer's text, without the final CR LF.
std::string DataEnvironmentText(const DataEnvironmentEnv& env);

// Writes the file (replacing an earlier one) and re-indents it.
vb::Status WriteDataEnvironment(const DataEnvironmentEnv& env);

// The three type lines of a field, each preceded by CR LF: Precision, Size, Type (ADO's code).
std::string WriteDEFieldType(const platform::dao::Field& field);

}  // namespace reports
