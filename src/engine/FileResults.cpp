/*
 * Joins operation, path and error text into one warning, and returns false even when no sink takes
 * it.
 */
#include "engine/FileResults.h"

namespace engine {

bool CheckFileResult(vb::DiagnosticSink* sink, const vb::Status& result, std::string_view what,
                     const std::string& path) {
    if (result) return true;
    if (sink) sink->warning(path, 0, std::string(what) + " " + path + ": " + result.error().description);
    return false;
}

}  // namespace engine
