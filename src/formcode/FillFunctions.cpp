// The form's fill functions: InitializeListBoxes and InitializeComboBoxes hold one call of a
// support routine per list or combo box that the form fills by code; InitialDataCtlCaptions moves
// each data control once so its caption shows the first record. The first record of a kind
// creates its function at the end of the form file, later ones add statements at its end.
#include <array>

#include "formcode/FormCodeWriters.h"

namespace formcode {

namespace {

struct FillRoutine {
    int targetKind;
    const char* suffix;
    int flag;  // SupportCodeFlags element
};

// By ComboTargetKind.
constexpr std::array<FillRoutine, 4> kComboRoutines{{
    {1, "GT", engine::kAddItemsGT},
    {2, "SS", engine::kAddItemsSS},
    {3, "SS", engine::kAddItemsSS},
    {4, "MSF", engine::kAddItemsMSF},
}};
// By ListTargetKind.
constexpr std::array<FillRoutine, 5> kListRoutines{{
    {1, "GT", engine::kAddItemsGT},
    {2, "SS", engine::kAddItemsSS},
    {3, "SS", engine::kAddItemsSS},
    {4, "", engine::kAddItems},
    {5, "LV", engine::kAddItemsLV},
}};

template <std::size_t N>
const FillRoutine* routineFor(const std::array<FillRoutine, N>& table, int kind) {
    for (const auto& r : table)
        if (r.targetKind == kind) return &r;
    return nullptr;
}

// Creates the function with its statements, or adds them at its end. True when it was created.
bool addToFunction(WriterContext& ctx, const std::string& anchor,
                   const std::vector<std::string>& firstStatements,
                   const std::vector<std::string>& statements) {
    auto existing = ctx.file.findProcedure(HeaderProcName(anchor));
    if (!existing) {
        std::vector<std::string> lines{anchor};
        lines.insert(lines.end(), firstStatements.begin(), firstStatements.end());
        lines.emplace_back("End Function");
        return ctx.file.append(lines);
    }
    ctx.file.insertIntoProcedure(*existing, joinLines(statements), false);
    return false;
}

template <std::size_t N>
void writeFill(WriterContext& ctx, const std::array<FillRoutine, N>& table, int targetKind,
               const char* anchor, int helper, const std::string& listText, const std::string& vbName,
               bool valueList) {
    std::string suffix;
    if (const FillRoutine* r = routineFor(table, targetKind)) {
        ctx.supportFlags[r->flag] = true;
        suffix = r->suffix;
    }
    if (ctx.state.CurrentListKeyed) {
        ctx.supportFlags[engine::kAddItemsMS] = true;
        suffix = "MS";
    }
    const std::string statement = "Call AddItems" + suffix + "(\"" + listText + "\", me!" + vbName + ", \"" +
                                  (valueList ? "String" : "Jet") + "\")";
    if (addToFunction(ctx, anchor, {statement}, {statement}))
        ctx.state.HelperWritten[static_cast<std::size_t>(helper)] = true;
}

}  // namespace

void WriteInitializeListBoxes(WriterContext& ctx, const std::string& listText, const std::string& vbName,
                              bool valueList) {
    writeFill(ctx, kListRoutines, ctx.env.options.ListTargetKind, "Private Function InitializeListBoxes()",
              engine::kHelperListBoxes, listText, vbName, valueList);
}

void WriteInitializeComboBoxes(WriterContext& ctx, const std::string& listText, const std::string& vbName,
                               bool valueList) {
    writeFill(ctx, kComboRoutines, ctx.env.options.ComboTargetKind, "Private Function InitializeComboBoxes()",
              engine::kHelperComboBoxes, listText, vbName, valueList);
}

void WriteInitialDataCtlCaptions(WriterContext& ctx, const std::string& dataControlName) {
    const std::string next = dataControlName + ".Recordset.movenext";
    const std::string first = dataControlName + ".Recordset.moveFirst";
    if (addToFunction(ctx, "Private Function InitialDataCtlCaptions()", {"On Error Resume Next", next, first},
                      {next, first}))
        ctx.state.HelperWritten[engine::kHelperDataCtlCaptions] = true;
}

}  // namespace formcode
