/*
 * Builds the text of one form, module or report code module for the translator, and settles the
 * names that text carries. BuildModuleExport writes a name line or class header first, then the
 * declarations, then the procedures. The list of component names is shared state: a module adds
 * its chosen name to it, while a form reads its last entry as the host's name. A host form's name
 * therefore has to be the last entry before its own code or that of its subforms is exported.
 */
#include "translate/ModuleExport.h"

#include "engine/FormNames.h"
#include "engine/TextHelpers.h"
#include "translate/LineText.h"
#include "vb/Keywords.h"

namespace translate {

using namespace text;

// Each round makes the candidate longer, so the search ends. With "Utils" and "UtilsA" in the
// list, the candidate "utils" becomes "utilsA", then "utilsAA", which is added and returned.
std::string ChooseComponentName(const std::string& accessName, std::vector<std::string>& componentNames) {
    std::string candidate = engine::MakeIdentifier(accessName);
    // A word VB reserves cannot name a component: it takes the prefix forms take.
    if (vb::isReservedWord(candidate)) candidate = "a" + candidate;
    // The first of the name, the name with "A", with "AA", ... that no component holds yet. A
    // device name or a generated component's name is taken too: its file would replace that one.
    // Only a changed candidate is tested against those again.
    for (;;) {
        while (engine::IsReservedComponentName(candidate)) candidate += "A";
        bool taken = false;
        for (const std::string& name : componentNames)
            if (EqualsNoCase(name, candidate)) {
                taken = true;
                break;
            }
        if (!taken) break;
        candidate += "A";
    }
    componentNames.push_back(candidate);
    return candidate;
}

std::string ModuleIntermediateFileName(const std::string& accessName) {
    return "MODU_" + engine::SafeFileName(accessName) + ".txt";
}

namespace {

std::string NameLine(const std::string& name) {
    return "Attribute VB_Name = \"" + name + "\"";
}

// Text that already ends in CR LF gains a blank line here.
void Print(std::string& out, const std::string& text) {
    out += text;
    out += "\r\n";
}

std::string ClassHeader(const std::string& name, bool isVB5) {
    std::string h;
    Print(h, "VERSION 1.0 CLASS");
    Print(h, "BEGIN");
    Print(h, "MultiUse = -1  'True");
    if (!isVB5) {
        Print(h, "Persistable = 0");
        Print(h, "DataBindingBehavior = 0");
        Print(h, "DataSourceBehavior = 0");
        Print(h, "MTSTransactionMode = 0");
    }
    Print(h, "End");
    Print(h, NameLine(name));
    Print(h, "Attribute VB_GlobalNameSpace = False");
    Print(h, "Attribute VB_Creatable = True");
    Print(h, "Attribute VB_PredeclaredId = False");
    Print(h, "Attribute VB_Exposed = False");
    return h;
}

}  // namespace

std::optional<std::string> BuildModuleExport(const ModuleExportInput& in,
                                             std::vector<std::string>& componentNames) {
    // An unknown kind leaves before componentNames can change.
    if (in.kind < 1 || in.kind > 3) return std::nullopt;
    const ModuleSource* m = in.module;
    const int total = m ? m->CountOfLines().value_or(0) : 0;
    std::string out;

    bool subform = false;
    if (in.kind == 1) {
        // With an empty list the form gets no name line and is not treated as a subform, so its
        // declarations go unframed.
        if (!componentNames.empty()) {
            const std::string vbName =
                in.formVbName.empty() ? engine::FormVbNameBase(in.accessName) : in.formVbName;
            subform = !EqualsNoCase(componentNames.back(), vbName);
            if (!subform) Print(out, NameLine(componentNames.back()));
        }
    } else if (in.kind == 3) {
        Print(out, NameLine(in.formVbName.empty() ? engine::FormVbNameBase(in.accessName) : in.formVbName));
    } else {
        const std::string component = ChooseComponentName(in.accessName, componentNames);
        // A type that cannot be read counts as 0 and gets the plain name line of a standard
        // module.
        const int type = m ? m->Type().value_or(0) : 0;
        if (type == 1)
            out += ClassHeader(component, in.isVB5);
        else
            Print(out, NameLine(component));
    }
    // Without a module the result is just the name line or class header, and a form gets no
    // markers.
    if (!m) return out;

    if (in.kind == 1) Print(out, kFormCodeStart + in.accessName);
    const int declarations = m->CountOfDeclarationLines().value_or(0);
    const bool frameDeclarations = subform && declarations > 0;
    if (frameDeclarations) Print(out, kDeclarationsStart + in.accessName);
    if (auto text = m->Lines(1, declarations); text && (declarations > 0 || in.kind != 1)) {
        if (frameDeclarations) {
            // An inlined subform's Option statements would change how the host's own code
            // compiles (Option Explicit over code that declares nothing): they are left out.
            std::string kept;
            std::size_t start = 0;
            // The end may equal the size, so a last empty line is still visited. For "Option
            // Explicit", CR LF, "Dim a" (22 characters), start runs 0, 17, 24 and "Dim a" is kept.
            while (start <= text->size()) {
                std::size_t end = text->find("\r\n", start);
                if (end == std::string::npos) end = text->size();
                const std::string_view line(text->data() + start, end - start);
                if (!StartsWithNoCase(TrimBlanks(line), "Option ")) {
                    // Blank lines ahead of the first kept text vanish, as kept is still empty
                    // then.
                    if (!kept.empty()) kept += "\r\n";
                    kept += line;
                }
                start = end + 2;
            }
            *text = kept;
        }
        Print(out, *text);
    }
    if (frameDeclarations) Print(out, kDeclarationsEnd + in.accessName);
    if (in.kind == 1) Print(out, "");
    if (total > declarations) {
        if (auto text = m->Lines(declarations + 1, total - declarations)) Print(out, *text);
    }
    if (in.kind == 1) Print(out, kFormCodeEnd + in.accessName);
    return out;
}

}  // namespace translate
