// Fuzz target: the bytes as a macro condition or argument expression, as a reference and as a
// string, and as a code template with its arguments filled. Any crash, hang, leak or undefined
// behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "macros/MacroActions.h"
#include "macros/MacroExpression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool formContext = false;
    (void)macros::ConvertMacroExpr(text, formContext);
    (void)macros::ReferenceText(text);
    (void)macros::MacroStringLiteral(text);
    const std::vector<std::string> args(10, text.substr(0, 16));
    (void)macros::FillTemplate(text, args, static_cast<int>(size % 12));
    (void)macros::WithoutTrailingEmptyArguments("DoCmd." + text);
    (void)macros::RunCommandNumber(text);
    return 0;
}
