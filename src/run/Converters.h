// The converters the run drives, as entry points it calls in its passes. Each converter's
// subsystem installs its own functions in defaultConverters() (Converters.cpp); until then a
// stand-in does the least the run needs and says what it left undone:
//  - form code: the hint file is kept, no event procedures or fill functions are generated;
//  - macros become a module with one empty procedure per macro.
#pragma once

#include <functional>
#include <string>

namespace engine {
struct ConversionSession;
}

namespace run {

using engine::ConversionSession;

// Code kinds of TranslateCode and WriteClassModule.
inline constexpr int kCodeForm = 1;
inline constexpr int kCodeModule = 2;
inline constexpr int kCodeReport = 3;

struct Converters {
    // Macro converter: writes OutputFolder & "macro.txt".
    std::function<void(ConversionSession&, const std::string& outputFolder)> ConvertMacros;
    // Form layout converter: writes OutputFolder & MakeIdentifier(name) & ".frm" and its hint file.
    std::function<void(ConversionSession&, const std::string& formName)> ConvertForm;
    // Code translator.
    std::function<void(ConversionSession&, const std::string& objectName, int kind)> WriteClassModule;
    std::function<void(ConversionSession&, std::string& intermediatePath, int kind)> TranslateCode;
    std::function<void(ConversionSession&)> ProcessDeclarationsSection;
    // Form code generator.
    std::function<void(ConversionSession&, const std::string& formName)> ProcessFormHints;
    std::function<void(ConversionSession&, const std::string& formName)> ConfigureDBGridColumns;
    // Report converter. PlanReports names the Data Environment's commands once before the
    // reports pass; ConvertReport and WriteDataEnvironment both use those names.
    std::function<void(ConversionSession&)> PlanReports;
    std::function<std::string(ConversionSession&, const std::string& reportName)> ConvertReport;
    std::function<void(ConversionSession&)> WriteDataEnvironment;
    // Line-editing library.
    std::function<void(ConversionSession&, const std::string& path)> SilentIndent;

    // Which of the above are stand-ins (for the summary and the README).
    bool formCodeStandIn = false;
    bool reportsStandIn = false;
    bool macrosStandIn = false;
};

// The real converters where they exist, stand-ins elsewhere.
Converters defaultConverters();

// Installs the report converter's entry points (ReportConverters.cpp).
void BindReportConverters(Converters& c);

}  // namespace run
