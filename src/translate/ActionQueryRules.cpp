#include "translate/ActionQueryRules.h"

#include "engine/FormCodeState.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/FindCriteria.h"
#include "translate/LineText.h"

namespace translate {

using namespace text;
namespace vba = engine::vba;

namespace {

// DAO query types that Execute runs: delete, update, append, make-table, data definition,
// pass-through, bulk pass-through, and the action flag.
constexpr int kMakeTable = 80;
constexpr int kActionTypes[] = {32, 48, 64, kMakeTable, 96, 112, 144, 240};

bool IsActionType(int type) {
    for (int t : kActionTypes)
        if (t == type) return true;
    return false;
}

// The application's database as the line names it: db, or the support module's where db is a
// variable of the procedure's own.
std::string SharedDb(LineStep& step, std::string_view spelling) {
    return std::string(step.state().DbOpensOther ? kSharedDb : spelling);
}

// An argument without the parentheses around it: ("name") is "name".
std::string_view WithoutParentheses(std::string_view a) {
    return WithoutOuterParentheses(a);
}

// The text of an argument that is one string literal, quotes undoubled.
std::optional<std::string> LiteralText(std::string_view a) {
    const vba::Tokens toks = vba::Tokenize(a);
    if (toks.list.size() != 1 || toks.list[0].kind != vba::Tok::String || toks.list[0].len != a.size() ||
        a.size() < 2 || a.back() != '"')
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < a.size(); ++i) {
        out += a[i];
        if (a[i] == '"') ++i;
    }
    return out;
}

// The name of an argument that is a plain variable.
std::optional<std::string> VariableName(std::string_view a) {
    const auto name = engine::LeadingIdentifier(a);
    if (!name || name->size() != a.size() || !std::isalpha(static_cast<unsigned char>(a[0])))
        return std::nullopt;
    return std::string(*name);
}

// An argument given by name ("QueryName:=x") or by position.
std::string Argument(const std::vector<std::string>& args, std::size_t index, std::string_view named) {
    std::size_t position = 0;
    std::string byPosition;
    for (const std::string& a : args) {
        const std::string_view t = TrimBlanks(a);
        const std::size_t colon = t.find(":=");
        if (colon != npos) {
            if (EqualsNoCase(TrimBlanks(t.substr(0, colon)), named))
                return std::string(TrimBlanks(t.substr(colon + 2)));
            continue;
        }
        if (position++ == index) byPosition = std::string(t);
    }
    return byPosition;
}

// How a statement begins: the first word of its SQL, past any blanks and opening parentheses.
std::string FirstWord(std::string_view sql) {
    std::size_t i = 0;
    while (i < sql.size() &&
           (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n' || sql[i] == '('))
        ++i;
    std::size_t e = i;
    while (e < sql.size() && std::isalpha(static_cast<unsigned char>(sql[e]))) ++e;
    return std::string(sql.substr(i, e - i));
}

// Whether the statement (or the start of it) is an action that makes no table: Execute runs it
// as Access runs it.
bool MakesNoTable(std::string_view sqlStart) {
    const std::string w = FirstWord(sqlStart);
    for (std::string_view k : {"DELETE", "UPDATE", "INSERT", "CREATE", "ALTER", "DROP"})
        if (EqualsNoCase(w, k)) return true;
    return false;
}

// The statement's opening text, where an expression begins with a string literal.
std::optional<std::string> LeadingText(std::string_view expression) {
    const vba::Tokens toks = vba::Tokenize(expression);
    if (toks.list.empty() || toks.list[0].kind != vba::Tok::String) return std::nullopt;
    return LiteralText(toks.list[0].text(expression));
}

void WriteBefore(LineStep& step, std::string text) {
    step.writeBefore(std::move(text));
    ++step.state().TotalLines;
    ++step.state().CodeLines;
}

// A VB string literal of the text.
std::string Quoted(const std::string& text) {
    std::string literal = "\"";
    for (char c : text) literal += c == '"' ? std::string("\"\"") : std::string(1, c);
    return literal + "\"";
}

// The table goes in the database the statement makes it in, never in the application's own when
// that is another one.
void DropTableFirst(LineStep& step, const MakeTableInto& into) {
    step.context().SupportCodeFlags[engine::kPortaDropTable] = true;
    WriteBefore(step, "PortaDropTable " + Quoted(into.table) +
                          (into.database.empty() ? std::string() : ", " + Quoted(into.database)));
}

// The SQL with the contents of its quoted texts ('a', "a", quotes doubled inside) and bracketed
// names blanked (same length), for searches that must see the statement's words only.
std::string SqlMask(std::string_view sql) {
    std::string mask(sql);
    for (std::size_t i = 0; i < mask.size(); ++i) {
        const char open = mask[i];
        if (open != '\'' && open != '"' && open != '[') continue;
        const char close = open == '[' ? ']' : open;
        std::size_t j = i + 1;
        for (; j < mask.size(); ++j) {
            if (mask[j] != close) continue;
            if (open == '[' || j + 1 >= mask.size() || mask[j + 1] != close) break;
            mask[j] = mask[j + 1] = ' ';  // a doubled quote stands inside the text
            ++j;
        }
        for (std::size_t k = i + 1; k < j && k < mask.size(); ++k) mask[k] = ' ';
        i = j;
    }
    return mask;
}

}  // namespace

std::optional<MakeTableInto> MakeTableTarget(std::string_view sql) {
    if (!EqualsNoCase(FirstWord(sql), "SELECT")) return std::nullopt;
    const std::string mask = SqlMask(sql);
    // INTO on its own before the first FROM.
    auto word = [&](std::string_view w, std::size_t from) {
        for (std::size_t p = FindNoCase(mask, w, from); p != npos; p = FindNoCase(mask, w, p + 1)) {
            const bool before = p == 0 || !engine::isIdentifierChar(static_cast<unsigned char>(mask[p - 1]));
            const bool after = p + w.size() >= mask.size() ||
                               !engine::isIdentifierChar(static_cast<unsigned char>(mask[p + w.size()]));
            if (before && after) return p;
        }
        return npos;
    };
    const std::size_t into = word("INTO", 0);
    const std::size_t from = word("FROM", 0);
    if (into == npos || (from != npos && from < into)) return std::nullopt;
    std::string_view rest = TrimBlanks(sql.substr(into + 4));
    std::string table;
    std::size_t used = 0;
    if (!rest.empty() && rest[0] == '[') {
        const std::size_t close = rest.find(']');
        if (close == npos) return std::nullopt;
        table = std::string(rest.substr(1, close - 1));
        used = close + 1;
    } else {
        while (used < rest.size() && rest[used] != ' ' && rest[used] != '\t' && rest[used] != '\r' &&
               rest[used] != '\n' && rest[used] != '(')
            ++used;
        table = std::string(rest.substr(0, used));
    }
    std::string_view after = TrimBlanks(rest.substr(used));
    if (table.empty()) return std::nullopt;
    MakeTableInto made{table, {}};
    if (!StartsWithNoCase(after, "IN") ||
        (after.size() > 2 && (std::isalnum(static_cast<unsigned char>(after[2])) || after[2] == '_')))
        return made;
    // IN 'file' (or "file"): a database of Access's own kind unless a connect text follows.
    after = TrimBlanks(after.substr(2));
    const char quote = after.empty() ? '\0' : after.front();
    const std::size_t close = quote == '\'' || quote == '"' ? after.find(quote, 1) : npos;
    if (close == npos || close < 2) return std::nullopt;
    made.database = std::string(after.substr(1, close - 1));
    const std::string_view next = TrimBlanks(after.substr(close + 1));
    if (!next.empty() && (next.front() == '[' || next.front() == '\'' || next.front() == '"'))
        return std::nullopt;
    return made;
}

std::optional<std::string> LiteralValue(const TranslationState& st, std::string_view variable) {
    const std::string value = AssignedValue(st, variable);
    return value.empty() ? std::nullopt : LiteralText(value);
}

std::string AssignedValue(const TranslationState& st, std::string_view variable) {
    if (!VariableName(variable)) return {};
    for (const std::string& n : st.ModuleNames)
        if (EqualsNoCase(n, variable)) return {};
    const TranslationState::Assignment* only = nullptr;
    for (const auto& a : st.Assignments) {
        if (!EqualsNoCase(a.name, variable)) continue;
        if (only) return {};
        only = &a;
    }
    if (!only || only->line >= st.InputLine) return {};
    // The assignment runs whenever the line does: it stands in the line's block or one around it.
    const std::vector<int>* here = nullptr;
    for (const auto& [line, blocks] : st.DoCmdBlocks)
        if (line == st.InputLine) here = &blocks;
    if (!here || only->blocks.size() > here->size() ||
        !std::equal(only->blocks.begin(), only->blocks.end(), here->begin()))
        return {};
    return only->value;
}

void TranslateOpenQuery(LineStep& step, const std::string& arguments) {
    TranslationState& st = step.state();
    if (step.options().IsADP) {
        step.markNotTranslated(6);
        return;
    }
    const std::vector<std::string> args = SplitArguments(arguments);
    const std::string query(WithoutParentheses(Argument(args, 0, "QueryName")));
    // Only the datasheet view runs an action query; the design and preview views show it.
    const std::string view = Argument(args, 1, "View");
    if (!view.empty() && view != "0" && !EqualsNoCase(view, "acNormal") &&
        !EqualsNoCase(view, "acViewNormal") && !EqualsNoCase(view, "A_NORMAL")) {
        step.markNotTranslated(2);
        return;
    }
    std::optional<std::string> name = LiteralText(query);
    if (!name)
        if (auto v = VariableName(query)) name = LiteralValue(st, *v);
    if (!name) {
        // Known at run time only: the support routine runs it when it is an action query.
        step.context().SupportCodeFlags[engine::kPortaDropTable] = true;
        step.context().SupportCodeFlags[engine::kPortaOpenQuery] = true;
        step.markDoubtful(7, "PortaOpenQuery " + query);
        return;
    }
    const auto& lookup = step.context().QueryType;
    const std::optional<int> type = lookup ? lookup(*name) : std::nullopt;
    if (!type || !IsActionType(*type)) {
        // A query that shows rows (or none of that name) has nothing to show it here.
        step.markNotTranslated(6);
        return;
    }
    if (*type == kMakeTable && step.context().QuerySQL)
        if (auto sql = step.context().QuerySQL(*name))
            if (auto table = MakeTableTarget(*sql)) DropTableFirst(step, *table);
    step.markDoubtful(7, SharedDb(step, "db") + ".Execute " + query);
}

void TranslateRunSQL(LineStep& step, const std::string& arguments) {
    TranslationState& st = step.state();
    if (step.options().IsADP) {
        step.markDoubtful(7, SharedDb(step, "DB") + ".Execute " + arguments);
        return;
    }
    const std::vector<std::string> args = SplitArguments(arguments);
    const std::string sql(WithoutParentheses(Argument(args, 0, "SQLStatement")));
    // The statement where it is known now: a literal, or the variable's one literal assignment.
    std::optional<std::string> text = LiteralText(sql);
    const std::optional<std::string> variable = VariableName(sql);
    if (!text && variable) text = LiteralValue(st, *variable);
    bool known = false;
    if (text) {
        if (auto table = MakeTableTarget(*text)) DropTableFirst(step, *table);
        known = true;
    } else if (variable) {
        // The value the variable holds here is an action that makes no table: the last value
        // given it before the line (a piece added to its own text keeps its first word) is one,
        // given in the line's block or one around it, and so is any value given after the line
        // that a loop may bring round.
        const std::vector<int>* here = nullptr;
        for (const auto& [line, blocks] : st.DoCmdBlocks)
            if (line == st.InputLine) here = &blocks;
        const TranslationState::Assignment* last = nullptr;
        bool laterOnes = true;
        for (const auto& a : st.Assignments) {
            if (!EqualsNoCase(a.name, *variable)) continue;
            const std::string_view v = TrimBlanks(a.value);
            const auto first = engine::LeadingIdentifier(v);
            if (first && EqualsNoCase(*first, *variable)) continue;
            if (a.line < st.InputLine) {
                last = &a;
            } else {
                const auto start = LeadingText(v);
                laterOnes = laterOnes && start && MakesNoTable(*start);
            }
        }
        if (last && here) {
            const auto start = LeadingText(TrimBlanks(last->value));
            known = start && MakesNoTable(*start) && last->blocks.size() <= here->size() &&
                    std::equal(last->blocks.begin(), last->blocks.end(), here->begin()) &&
                    (laterOnes || here->empty());
        }
    } else if (auto start = LeadingText(sql)) {
        known = MakesNoTable(*start);
    }
    if (known) {
        step.markDoubtful(7, SharedDb(step, "DB") + ".Execute " + sql);
        return;
    }
    step.context().SupportCodeFlags[engine::kPortaDropTable] = true;
    step.context().SupportCodeFlags[engine::kPortaRunSQL] = true;
    step.markDoubtful(7, "PortaRunSQL " + sql);
}

}  // namespace translate
