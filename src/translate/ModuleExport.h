// The export of an Access object's code module into the text the translator reads: appended
// to the form file or report designer file, or written into a module's intermediate text file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vb/Result.h"

namespace translate {

// The four values of an Access code module that the export reads.
class ModuleSource {
public:
    virtual ~ModuleSource() = default;
    virtual vb::Result<int> CountOfLines() const = 0;
    virtual vb::Result<int> CountOfDeclarationLines() const = 0;
    // Count lines from start (1-based), joined with CR LF.
    virtual vb::Result<std::string> Lines(int start, int count) const = 0;
    virtual vb::Result<int> Type() const = 0;  // 0 standard module, 1 class module
};

// The marker lines around one form's code inside a form file.
inline constexpr const char* kFormCodeStart = "'PORTA Form Code for ";
inline constexpr const char* kFormCodeEnd = "'PORTA End Form Code for ";
inline constexpr const char* kDeclarationsStart = "'PORTA Declarations Code for ";
inline constexpr const char* kDeclarationsEnd = "'PORTA End Declarations Code for ";

// The component name of a module: MakeIdentifier of its name, with "A" appended while it equals
// (without regard to case) a name already in the list; the name is added to the list.
std::string ChooseComponentName(const std::string& accessName, std::vector<std::string>& componentNames);

// The intermediate file name of a module: "MODU_" & SafeFileName(name) & ".txt".
std::string ModuleIntermediateFileName(const std::string& accessName);

struct ModuleExportInput {
    int kind = 0;                          // 1 form, 2 module, 3 report
    std::string accessName;                // the object's name as Access knows it
    const ModuleSource* module = nullptr;  // null when Access cannot supply the module
    bool isVB5 = false;
    std::string
        formVbName;  // kind 1 and 3: the form's or report's VB name (empty: the name it has on its own)
};

// The text the export writes (every line followed by CR LF); nothing for an unknown kind.
// Kind 2 chooses the component name and adds it to componentNames. For a form, the code is
// framed by the form code markers; a subform's code (its name is not the last entry of
// componentNames) gets no second name line, and its declarations are framed by the declaration
// markers so that they can be moved into the declarations section later.
std::optional<std::string> BuildModuleExport(const ModuleExportInput& in,
                                             std::vector<std::string>& componentNames);

}  // namespace translate
