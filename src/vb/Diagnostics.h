// Diagnostics: what this port adds beyond the log database's rows (an input line that could not
// be read, a character the code page lacks, a later-Access control kind, saved queries written to
// a file). Library code reports to a sink that is passed in and never prints.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vb {

enum class Severity { Note, Warning, Error };

// An object the conversion left out (a form, report, module, control or export file): its name
// and the reason, so a caller can find what was left out without reading message text.
struct LeftOut {
    std::string object;
    std::string reason;
    bool operator==(const LeftOut&) const = default;
};

struct Diagnostic {
    Severity severity = Severity::Warning;
    std::string file;                  // source file (host path or object name), may be empty
    int line = 0;                      // 1-based line in that file, 0 when none
    std::string message;               // UTF-8 text for the user
    std::optional<LeftOut> leftOut{};  // set when the diagnostic says an object was left out
};

class DiagnosticSink {
public:
    virtual ~DiagnosticSink() = default;
    virtual void report(const Diagnostic& d) = 0;

    void note(std::string file, int line, std::string msg) {
        report({Severity::Note, std::move(file), line, std::move(msg)});
    }
    void warning(std::string file, int line, std::string msg) {
        report({Severity::Warning, std::move(file), line, std::move(msg)});
    }
    void error(std::string file, int line, std::string msg) {
        report({Severity::Error, std::move(file), line, std::move(msg)});
    }
    // A diagnostic that marks `object` as left out for `reason`.
    void leftOut(Severity severity, std::string file, int line, std::string msg, std::string object,
                 std::string reason) {
        report(
            {severity, std::move(file), line, std::move(msg), LeftOut{std::move(object), std::move(reason)}});
    }
};

// Keeps every diagnostic in memory (tests, and the CLI before it prints them).
class CollectingSink : public DiagnosticSink {
public:
    void report(const Diagnostic& d) override {
        std::lock_guard<std::mutex> lock(m_);
        items_.push_back(d);
    }
    std::vector<Diagnostic> items() const {
        std::lock_guard<std::mutex> lock(m_);
        return items_;
    }
    std::size_t size() const {
        std::lock_guard<std::mutex> lock(m_);
        return items_.size();
    }
    // The objects the diagnostics mark as left out, in order.
    std::vector<LeftOut> leftOut() const {
        std::lock_guard<std::mutex> lock(m_);
        std::vector<LeftOut> out;
        for (const auto& d : items_)
            if (d.leftOut) out.push_back(*d.leftOut);
        return out;
    }

private:
    mutable std::mutex m_;
    std::vector<Diagnostic> items_;
};

// Drops everything.
class NullSink : public DiagnosticSink {
public:
    void report(const Diagnostic&) override {}
};

// "file:line: severity: message"
std::string formatDiagnostic(const Diagnostic& d);

}  // namespace vb
