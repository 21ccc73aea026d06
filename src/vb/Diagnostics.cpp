#include "vb/Diagnostics.h"

namespace vb {

std::string formatDiagnostic(const Diagnostic& d) {
    std::string out;
    if (!d.file.empty()) {
        out += d.file;
        if (d.line > 0) out += ":" + std::to_string(d.line);
        out += ": ";
    }
    switch (d.severity) {
        case Severity::Note:
            out += "note: ";
            break;
        case Severity::Warning:
            out += "warning: ";
            break;
        case Severity::Error:
            out += "error: ";
            break;
    }
    out += d.message;
    return out;
}

}  // namespace vb
