// The result of a file operation whose failure does not stop the step that asked for it (a stale
// file left in place, a flush that will be tried again at the end): a failure is reported, not
// thrown away.
#pragma once

#include <string>
#include <string_view>

#include "vb/Diagnostics.h"
#include "vb/Result.h"

namespace engine {

// Reports a failed operation to `sink` as a warning: `what` (e.g. "cannot delete"), the file and
// the error's text. Nothing for a success or without a sink. Returns whether it succeeded.
bool CheckFileResult(vb::DiagnosticSink* sink, const vb::Status& result, std::string_view what,
                     const std::string& path);

template <class T>
bool CheckFileResult(vb::DiagnosticSink* sink, const vb::Result<T>& result, std::string_view what,
                     const std::string& path) {
    return CheckFileResult(sink, result ? vb::Status() : vb::Status(result.error()), what, path);
}

}  // namespace engine
