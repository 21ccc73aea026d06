// Builds the object model from parsed export files (internal to the Access layer).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/access/AccessApp.h"

namespace platform::access {

class ModelBuilder {
public:
    ModelBuilder(AccessApp& app, vb::DiagnosticSink& sink) : app_(app), sink_(sink) {}

    // Each returns nullptr (and records a problem) when the object cannot be read.
    std::unique_ptr<Form> buildForm(std::string name, bool isReport, std::string_view bytes,
                                    const std::string& file);
    std::unique_ptr<Macro> buildMacro(std::string name, std::string_view bytes, const std::string& file);
    std::unique_ptr<CodeModule> buildModule(std::string name, std::string_view bytes, const std::string& file,
                                            bool classByExtension);

private:
    struct FormContext;
    void problem(int objectType, const std::string& name, const std::string& file, int line,
                 std::string reason, bool skipped);
    void readFormList(FormContext& cx, ExportBlock& list);
    void readControls(FormContext& cx, ExportBlock& list, Control* parent, Section* section);
    void cutRunOnBlock(FormContext& cx, ExportBlock& block);
    void numberGroupSections(FormContext& cx);

    AccessApp& app_;
    vb::DiagnosticSink& sink_;
};

}  // namespace platform::access
