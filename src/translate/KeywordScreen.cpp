#include "translate/KeywordScreen.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"

namespace translate {

using namespace std::string_view_literals;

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
             {".OnAction",    ".OnActivate", ".OnAddnNew",   ".OnApplyFilter", ".OnChange",    ".OnClick",
              ".OnClose",     ".OnCurrent",  ".OnDblClick",  ".OnDeactivate",  ".OnDelete",    ".OnEnter",
              ".OnError",     ".OnExit",     ".OnFilter",    ".OnGotFocus",    ".OnKeyDown",   ".OnKeyPress",
              ".OnKeyUp",     ".OnLoad",     ".OnLostFocus", ".OnMouseDown",   ".OnMouseMove", ".OnMouseUp",
              ".OnNotInList", ".OnOpen",     ".OnResize",    ".OnTimer",       ".OnUnload",    ".OnUpdated"})
            k.push_back({e, "", true, 12});
        k.push_back({".ObjectPalette", "", true, 12});
        return k;
    }();
    return list;
}

const std::vector<ListCallbackConstant>& ListCallbackConstants() {
    static const std::vector<ListCallbackConstant> list = {
        {"acLBInitialize", "0"},
        {"LB_INITIALIZE", "0"},
        {"acLBOpen", "1"},
        {"LB_OPEN", "1"},
        {"acLBGetRowCount", "3"},
        {"LB_GETROWCOUNT", "3"},
        {"acLBGetColumnCount", "4"},
        {"LB_GETCOLUMNCOUNT", "4"},
        {"acLBGetColumnWidth", "5"},
        {"LB_GETCOLUMNWIDTH", "5"},
        {"acLBGetValue", "6"},
        {"LB_GETVALUE", "6"},
        {"acLBGetFormat", "7"},
        {"LB_GETFORMAT", "7"},
        {"acLBClose", "8"},
        {"LB_CLOSE", "8"},
        {"acLBEnd", "9"},
        {"LB_END", "9"},
    };
    return list;
}

std::string ReplaceListCallbackConstants(std::string_view input) {
    std::string line(input);
    if (!ContainsNoCase(line, "LB")) return line;
    std::string names;
    for (const ListCallbackConstant& c : ListCallbackConstants()) {
        if (!ContainsNoCase(line, c.name) || !ContainsInCode(line, c.name)) continue;
        line = ReplaceInCode(line, c.name, c.value);
        names += names.empty() ? "" : ", ";
        names += c.name;
    }
    if (names.empty()) return line;
    const std::size_t comment = CommentStart(line);
    std::string out(TrimBlanks(std::string_view(line).substr(0, comment)));
    out += " ' " + names;
    if (comment < line.size()) out += " " + line.substr(comment);
    return out;
}

namespace {

bool IsMember(std::string_view keyword) {
    return !keyword.empty() && keyword[0] == '.';
}

// One bit per letter, case folded; none for any other character.
std::uint32_t LetterBit(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z' ? std::uint32_t{1} << (lower - 'a') : 0;
}

// The letters of a text, one bit each, case folded.
std::uint32_t LettersOf(std::string_view text) {
    std::uint32_t letters = 0;
    for (char c : text) letters |= LetterBit(c);
    return letters;
}

// The line's dots and, as one bit per letter, the letters that follow them; and the letters the
// whole line holds.
struct Dots {
    std::vector<std::size_t> at;
    std::uint32_t letters = 0;
    std::uint32_t lineLetters = 0;

    explicit Dots(std::string_view line) : lineLetters(LettersOf(line)) {
        for (std::size_t p = line.find('.'); p != npos; p = line.find('.', p + 1)) {
            at.push_back(p);
            if (p + 1 < line.size()) letters |= LetterBit(line[p + 1]);
        }
    }
};

// Whether the line holds the keyword, case ignored unless exact. A member is tried only at the
// line's dots.
bool Holds(std::string_view line, const Dots& dots, std::string_view keyword, bool exact) {
    if (!IsMember(keyword)) return exact ? Contains(line, keyword) : ContainsNoCase(line, keyword);
    for (std::size_t p : dots.at) {
        if (line.size() - p < keyword.size()) break;
        const std::string_view at = line.substr(p, keyword.size());
        if (exact ? at == keyword : EqualsNoCase(at, keyword)) return true;
    }
    return false;
}

// The entries of the list a line may hold, one bit per entry: an entry that is no member may
// stand in any line; a member (".Undo") only at a dot that its own first letter follows.
struct Candidates {
    std::uint64_t anywhere = 0;                // entries sought in every line that holds their letters
    std::array<std::uint32_t, 64> letters{};   // the letters each such entry needs
    std::uint64_t anyDot = 0;                  // members sought in every line with a dot
    std::array<std::uint64_t, 26> byLetter{};  // members, by the letter after their dot

    explicit Candidates(const std::vector<ScreenKeyword>& list) {
        if (list.size() > 64) throw std::length_error("the keyword screen holds at most 64 entries");
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::string_view k : {list[i].keyword, list[i].alternative}) {
                if (k.empty()) continue;
                const std::uint64_t entry = std::uint64_t{1} << i;
                const std::uint32_t letter = k.size() > 1 ? LetterBit(k[1]) : 0;
                if (!IsMember(k)) {
                    // Of two spellings, only the letters both hold are needed.
                    letters[i] = (anywhere & entry) != 0 ? letters[i] & LettersOf(k) : LettersOf(k);
                    anywhere |= entry;
                } else if (letter == 0)
                    anyDot |= entry;
                else
                    byLetter[static_cast<std::size_t>(std::countr_zero(letter))] |= entry;
            }
        }
    }
    std::uint64_t of(const Dots& dots) const {
        std::uint64_t c = 0;
        for (std::uint64_t a = anywhere; a != 0; a &= a - 1) {
            const std::size_t i = static_cast<std::size_t>(std::countr_zero(a));
            if ((letters[i] & ~dots.lineLetters) == 0) c |= std::uint64_t{1} << i;
        }
        if (dots.at.empty()) return c;
        c |= anyDot;
        for (std::uint32_t l = dots.letters; l != 0; l &= l - 1)
            c |= byLetter[static_cast<std::size_t>(std::countr_zero(l))];
        return c;
    }
};

// The entries tried before the "Attribute " line test.
constexpr std::size_t kBeforeAttribute = 7;

}  // namespace

int ScreenLine(std::string_view original, bool& isAttribute) {
    isAttribute = false;
    const std::string code = engine::vba::CodeMask(original);
    const std::string_view line = code;
    const auto& list = ScreenKeywords();
    static const Candidates candidates(list);
    const Dots dots(line);
    // The entries the line may hold, tried in the list's order; the others cannot match.
    std::uint64_t left = candidates.of(dots);
    bool attributeTried = false;
    for (;;) {
        const std::size_t i = left != 0 ? static_cast<std::size_t>(std::countr_zero(left)) : list.size();
        if (i >= kBeforeAttribute && !attributeTried && list.size() > kBeforeAttribute) {
            attributeTried = true;
            if (StartsWithNoCase(line, "Attribute ")) {
                isAttribute = true;
                return 0;
            }
        }
        if (left == 0) return 0;
        left &= left - 1;
        const ScreenKeyword& k = list[i];
        bool hit = Holds(line, dots, k.keyword, k.exactCase) ||
                   (!k.alternative.empty() && Holds(line, dots, k.alternative, k.exactCase));
        if (hit && k.keyword == ".form" && ContainsNoCase(line, "vb.form")) hit = false;
        if (hit) return k.reasonId;
    }
}

int ScreenLine(std::string_view line, bool& isAttribute, TranslationState& st) {
    TranslationState::ScreenedLine& last = st.LastScreened;
    if (!last.valid || last.line != line) {
        last.reason = ScreenLine(line, last.isAttribute);
        last.line.assign(line);
        last.valid = true;
    }
    isAttribute = last.isAttribute;
    return last.reason;
}

namespace {

// Classes of the form's controls that have a Locked property in VB.
bool HasLocked(std::string_view vbClass) {
    for (std::string_view c : {"VB.TextBox"sv, "VB.ComboBox"sv, "MSDataListLib.DataCombo"sv,
                               "MSDataListLib.DataList"sv, "RichTextLib.RichTextBox"sv})
        if (EqualsNoCase(vbClass, c)) return true;
    return false;
}

// The line with the members that the named control has in VB taken out of the screen's sight:
// txtName.Locked on a text box stays code.
std::string WithoutKeptMembers(const std::string& line, const TranslationState& st) {
    static constexpr std::string_view kLocked = ".Locked";
    if (st.LayoutControls.empty() || line.find(kLocked) == npos) return line;
    std::string screened = line;
    for (std::size_t p = FindInCode(line, kLocked); p != npos; p = FindInCode(line, kLocked, p + 1)) {
        if (line.compare(p, kLocked.size(), kLocked) != 0) continue;
        std::size_t b = p;
        while (b > 0 && engine::isIdentifierChar(static_cast<unsigned char>(line[b - 1]))) --b;
        const std::string_view object = std::string_view(line).substr(b, p - b);
        for (const auto& c : st.LayoutControls) {
            if (EqualsNoCase(c.name, object) && HasLocked(c.vbClass)) {
                screened[p + 1] = ' ';
                break;
            }
        }
    }
    return screened;
}

class KeywordScreenStage : public RuleStage {
public:
    std::string_view name() const override { return "untranslatable-code screen"; }

    bool onCodeLine(LineStep& step) override {
        bool isAttribute = false;
        std::string& line = step.line();
        // Every list-callback constant holds "LB".
        if (!StartsWithNoCase(line, "Attribute ") && ContainsNoCase(line, "LB"))
            line = ReplaceListCallbackConstants(line);
        // A variable of Access's Form type is a VB form.
        if (ContainsNoCase(line, "As Access.Form")) line = ReplaceInCode(line, "As Access.Form", "As Form");
        const int reason = ScreenLine(WithoutKeptMembers(line, step.state()), isAttribute, step.state());
        if (isAttribute) return false;
        if (reason != 0) step.markNotTranslated(reason);
        return true;
    }
};

}  // namespace

std::unique_ptr<RuleStage> MakeKeywordScreenStage() {
    return std::make_unique<KeywordScreenStage>();
}

}  // namespace translate
