// Diagnostics: what this port adds beyond the log database's rows (an input line that could not
// be read, a character the code page lacks, a later-Access control kind, saved queries written to
// a file). Library code reports to a sink that is passed in and never prints.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace vb {

enum class Severity { Note, Warning, Error };

struct Diagnostic {
    Severity severity = Severity::Warning;
    std::string file;     // source file (host path or object name), may be empty
    int line = 0;         // 1-based line in that file, 0 when none
    std::string message;  // UTF-8 text for the user
};

class DiagnosticSink {
public:
    virtual ~DiagnosticSink() = default;
    virtual void report(const Diagnostic& d) = 0;

    void note(std::string file, int line, std::string msg) { report({Severity::Note, std::move(file), line, std::move(msg)}); }
    void warning(std::string file, int line, std::string msg) { report({Severity::Warning, std::move(file), line, std::move(msg)}); }
    void error(std::string file, int line, std::string msg) { report({Severity::Error, std::move(file), line, std::move(msg)}); }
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
