// Access's References collection: the built-in VBA and Access libraries, then the project's own
// (references.csv "{GUID},major,minor" lines, the [References] section of a project file, or the
// vbe-references.json of newer version-control tools),
// with path and description from a table of known libraries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/access/AccessApp.h"

namespace platform::access {

// The two libraries every Access 2000 project references.
std::vector<Reference> builtInReferences();
// The known library of a GUID and version, or a Reference with only GUID and version filled.
Reference knownLibrary(std::string_view guid, int major, int minor);
// Parses references.csv text; bad lines are reported and left out.
std::vector<Reference> parseReferencesCsv(std::string_view csv, const std::string& file,
                                          vb::DiagnosticSink& sink);
// Parses the [References] section of a project file ("name={GUID}|major|minor|path").
std::vector<Reference> parseProjectFileReferences(std::string_view text, const std::string& file,
                                                  vb::DiagnosticSink& sink);

// Parses vbe-references.json: {"Items": {"<name>": {"GUID": "{...}", "Version": "5.0"}, ...}}.
// A reference to a database file (FullPath, no GUID) has no place in a VB project: left out.
std::vector<Reference> parseReferencesJson(std::string_view text, const std::string& file,
                                           vb::DiagnosticSink& sink);

}  // namespace platform::access
