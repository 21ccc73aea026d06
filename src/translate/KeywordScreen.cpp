#include "translate/KeywordScreen.h"

#include "translate/LineText.h"

namespace translate {

using namespace text;

const std::vector<ScreenKeyword>& ScreenKeywords() {
    static const std::vector<ScreenKeyword> list = [] {
        std::vector<ScreenKeyword> k = {
            {".AllowAdditions", "", true, 1},
            {".AllowEdits", "", true, 1},
            {".MenuBar", "", true, 1},
            {".DataEntry", "", true, 1},
            {".AllowDeletions", "", true, 1},
            {".RunCommand", "", false, 1},
            {"CurrentUser()", "", false, 1},
            {"LB_INITIALIZE", "acLBInitialize", false, 8},
            {"LB_OPEN", "acLBOpen", false, 8},
            {"LB_GETROWCOUNT", "acLBGetRowCount", false, 8},
            {"LB_GETCOLUMNCOUNT", "acLBGetColumnCount", false, 8},
            {"LB_GETCOLUMNWIDTH", "acLBGetColumnWidth", false, 8},
            {"LB_GETVALUE", "acLBGetValue", false, 8},
            {"LB_END", "acLBEnd", false, 8},
            {"ACHIDDEN", "", false, 1},
            {"Reports!", "", false, 9},
            {".ActiveReport", "", true, 9},
            {"DATA_ERRADDED", "", false, 1},
            {".RecordsetClone", "", true, 1},
            {".form", "", false, 1},
            {".DefaultEditing", "", true, 1},
            {"DDEExecute", "", true, 1},
            {"DDEInitiate", "", true, 1},
            {"DDEPoke", "", true, 1},
            {"DDERequest", "", true, 1},
            {"DDESend", "", true, 1},
            {"DDETerminate", "", true, 1},
            {".Undo", "", true, 1},
            {".Locked", "", true, 1},
            {".SourceObject", "", true, 1},
            {".RowSource", "", true, 1},
            {".Painting", "", true, 1},
            {".AllowEditing", "", true, 1},
            {".HiddenPageBreak", "", true, 1},
            {".AllDataAccessPages", "", true, 1},
            {".AllMacros", "", true, 1},
            {".AllModules", "", true, 1},
            {".AllReports", "", true, 1},
        };
        for (std::string_view e :
             {".OnAction", ".OnActivate", ".OnAddnNew", ".OnApplyFilter", ".OnChange", ".OnClick", ".OnClose",
              ".OnCurrent", ".OnDblClick", ".OnDeactivate", ".OnDelete", ".OnEnter", ".OnError", ".OnExit",
              ".OnFilter", ".OnGotFocus", ".OnKeyDown", ".OnKeyPress", ".OnKeyUp", ".OnLoad", ".OnLostFocus",
              ".OnMouseDown", ".OnMouseMove", ".OnMouseUp", ".OnNotInList", ".OnOpen", ".OnResize", ".OnTimer",
              ".OnUnload", ".OnUpdated"})
            k.push_back({e, "", true, 12});
        k.push_back({".ObjectPalette", "", true, 12});
        return k;
    }();
    return list;
}

namespace {

bool Holds(std::string_view line, std::string_view keyword, bool exact) {
    return exact ? Contains(line, keyword) : ContainsNoCase(line, keyword);
}

// The entries tried before the "Attribute " line test.
constexpr std::size_t kBeforeAttribute = 7;

}  // namespace

int ScreenLine(std::string_view line, bool& isAttribute) {
    isAttribute = false;
    const auto& list = ScreenKeywords();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i == kBeforeAttribute && StartsWithNoCase(line, "Attribute ")) {
            isAttribute = true;
            return 0;
        }
        const ScreenKeyword& k = list[i];
        bool hit = Holds(line, k.keyword, k.exactCase) ||
                   (!k.alternative.empty() && Holds(line, k.alternative, k.exactCase));
        if (hit && k.keyword == ".form" && ContainsNoCase(line, "vb.form")) hit = false;
        if (hit) return k.reasonId;
    }
    return 0;
}

namespace {

class KeywordScreenStage : public RuleStage {
public:
    std::string_view name() const override { return "untranslatable-code screen"; }

    bool onCodeLine(LineStep& step) override {
        bool isAttribute = false;
        const int reason = ScreenLine(step.line(), isAttribute);
        if (isAttribute) return false;
        if (reason != 0) step.markNotTranslated(reason);
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeKeywordScreenStage() { return std::make_unique<KeywordScreenStage>(); }

}  // namespace translate
