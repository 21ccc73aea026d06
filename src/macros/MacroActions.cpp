#include "macros/MacroActions.h"

#include <cmath>
#include <cstdlib>

#include "macros/MacroExpression.h"
#include "macros/MacroModule.h"
#include "platform/dao/Dao.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace macros {
namespace dao = platform::dao;

namespace {

std::string fold(std::string_view s) {
    return vb::LCase(s);
}

long longOf(const vb::Result<vb::Variant>& v) {
    if (!v || v->isNull()) return 0;
    auto l = vb::CLng(*v);
    return l ? static_cast<long>(*l) : 0;
}

bool boolOf(const vb::Result<vb::Variant>& v) {
    if (!v || v->isNull()) return false;
    auto b = vb::CBool(*v);
    return b && *b;
}

std::string textOf(const vb::Result<vb::Variant>& v) {
    if (!v || v->isNull()) return {};
    return vb::CStr(*v).value_or("");
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The procedure a RunMacro argument names: `"Group.Macro"` (quoted as the text rule wrote it).
std::string runMacroTarget(const std::string& converted, const MacroProcedureMap& procedures) {
    if (converted.size() < 2 || converted.front() != '"' || converted.back() != '"') return converted;
    const std::string inner = converted.substr(1, converted.size() - 2);
    if (inner.find('"') != std::string::npos) return converted;
    if (const MacroProcedure* p = procedures.find(inner)) return "\"" + p->name + "\"";
    return converted;
}

}  // namespace

MappingTables::MappingTables(dao::Database* db) {
    if (!db) return;
    auto a = db->OpenRecordset("mtm_tblActions", dao::dbOpenDynaset, dao::dbReadOnly);
    auto g = db->OpenRecordset("mtm_tblActionArgs", dao::dbOpenTable);
    auto l = db->OpenRecordset("mtm_tblLookups", dao::dbOpenTable);
    if (!a || !g || !l) return;
    if (!(*g)->SetIndex("PrimaryKey") || !(*l)->SetIndex("PrimaryKey")) return;
    actions_ = std::move(*a);
    args_ = std::move(*g);
    lookups_ = std::move(*l);
}

MappingTables::~MappingTables() {
    for (auto* rs : {actions_.get(), args_.get(), lookups_.get()})
        if (rs) rs->Close();
}

const MappingTables::Action* MappingTables::action(const std::string& name) {
    const std::string key = fold(name);
    auto it = actionCache_.find(key);
    if (it == actionCache_.end()) {
        std::optional<Action> found;
        if (actions_ && actions_->FindFirst("Action", vb::Variant(name)) && !actions_->NoMatch()) {
            Action a;
            a.id = static_cast<int>(longOf(actions_->Value("ActionID")));
            a.numArgs = static_cast<int>(longOf(actions_->Value("NumArgs")));
            a.mapsTo = textOf(actions_->Value("MapsTo"));
            found = a;
        }
        it = actionCache_.emplace(key, found).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::optional<MappingTables::Arg> MappingTables::arg(int actionId, int position) {
    if (!args_) return std::nullopt;
    if (!args_->Seek("=", {vb::Variant::lng(actionId), vb::Variant(static_cast<std::int16_t>(position))}) ||
        args_->NoMatch())
        return std::nullopt;
    Arg a;
    a.autoExpression = boolOf(args_->Value("AutoExpression"));
    a.type = static_cast<int>(longOf(args_->Value("ArgumentType")));
    a.lookupBase = longOf(args_->Value("LookupBase"));
    return a;
}

std::optional<std::string> MappingTables::lookup(long key) {
    if (!lookups_) return std::nullopt;
    if (!lookups_->Seek("=", {vb::Variant::lng(static_cast<std::int32_t>(key))}) || lookups_->NoMatch())
        return std::nullopt;
    return textOf(lookups_->Value("Value"));
}

std::optional<double> LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    }
    if (i == digits || (i == digits + 1 && text[digits] == '.')) return std::nullopt;
    return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

std::string WithoutTrailingEmptyArguments(std::string line) {
    while (true) {
        while (!line.empty() && (line.back() == ' ' || line.back() == ',')) line.pop_back();
        const std::size_t n = line.size();
        if (n >= 3 && line.compare(n - 2, 2, "\"\"") == 0 && (line[n - 3] == ' ' || line[n - 3] == ','))
            line.resize(n - 2);
        else
            return line;
    }
}

long RunCommandNumber(const std::string& storedCommand) {
    const auto n = LeadingNumber(storedCommand);
    if (!n || std::fabs(*n) > 2147483647.0) return 0;
    return static_cast<long>(std::nearbyint(*n));  // the default rounding is half to even
}

std::string FillTemplate(std::string_view tmpl, const std::vector<std::string>& args, int numArgs) {
    std::string out;
    out.reserve(tmpl.size() + 32);
    for (std::size_t i = 0; i < tmpl.size();) {
        if (tmpl[i] == '|') {
            std::size_t j = i + 1;
            while (j < tmpl.size() && std::isdigit(static_cast<unsigned char>(tmpl[j])) && j - i <= 4) ++j;
            if (j > i + 1) {
                const int n = std::atoi(std::string(tmpl.substr(i + 1, j - i - 1)).c_str());
                if (n >= 1 && n <= numArgs) {
                    if (static_cast<std::size_t>(n) <= args.size())
                        out += args[static_cast<std::size_t>(n) - 1];
                    i = j;
                    continue;
                }
            }
        }
        out += tmpl[i++];
    }
    return out;
}

std::string ConvertActionArg(int actionId, int position, const std::string& arg, ActionContext& cx) {
    const bool expression = !arg.empty() && arg.front() == '=';
    const auto desc = cx.tables.arg(actionId, position);
    if (!desc) return expression ? rtrim(ConvertMacroExpr(arg.substr(1), cx.usesFormContext)) : arg;
    if (desc->autoExpression && desc->type == kArgumentTypeText)
        return rtrim(ConvertMacroExpr(expression ? std::string_view(arg).substr(1) : std::string_view(arg),
                                      cx.usesFormContext));
    if (expression) return rtrim(ConvertMacroExpr(arg.substr(1), cx.usesFormContext));
    if (desc->type == kArgumentTypeText) return MacroStringLiteral(arg);
    if (desc->lookupBase > 0 && !arg.empty()) {
        const auto n = LeadingNumber(arg);
        if (!n || *n != std::floor(*n) || std::fabs(*n) > 1e9) return arg;
        const long value = static_cast<long>(*n);
        if (auto code = cx.tables.lookup(desc->lookupBase + value)) return *code;
        return std::to_string(value);  // a choice without a code keeps its number
    }
    return arg;
}

std::vector<std::string> ConvertMacroAction(const MacroRow& row, ActionContext& cx) {
    std::vector<std::string> lines;
    std::vector<std::string> args = row.args;
    const MappingTables::Action* action = cx.tables.action(row.action);
    if (action && action->id == 58 && !args.empty() && !(args[0].size() && args[0].front() == '='))
        args[0] = std::to_string(RunCommandNumber(args[0]));

    if (!action || action->mapsTo.empty()) {
        std::string comment = "'PORTA " + row.action;
        for (std::size_t i = 0; i < row.args.size(); ++i)
            comment += (i ? ", " : " ") + MacroStringLiteral(row.args[i]);
        lines.push_back(comment);
        if (cx.logUntranslated && *cx.logUntranslated)
            (*cx.logUntranslated)(comment.substr(7), cx.procedureName, row.row);
        if (cx.diagnostics)
            cx.diagnostics->warning(cx.macroName, row.line,
                                    "macro action " + row.action +
                                        (action ? " has no counterpart in Visual Basic"
                                                : " is not in the mapping table mtm_tblActions") +
                                        "; written as a comment");
        return lines;
    }

    std::vector<std::string> converted(static_cast<std::size_t>(std::max(action->numArgs, 0)));
    for (int i = 0; i < action->numArgs; ++i) {
        const std::string raw =
            static_cast<std::size_t>(i) < args.size() ? args[static_cast<std::size_t>(i)] : "";
        converted[static_cast<std::size_t>(i)] = ConvertActionArg(action->id, i, raw, cx);
    }
    if (action->id == kActionRunMacro && !converted.empty())
        converted[0] = runMacroTarget(converted[0], cx.procedures);

    std::string line = FillTemplate(action->mapsTo, converted, action->numArgs);
    if (action->id == kActionMsgBox && (converted.size() < 2 || converted[1] != "0")) lines.push_back("Beep");
    if (action->id == kActionStopMacro) line += " Function";
    if (action->id == kActionRunCode && line.size() >= 7 && line.compare(line.size() - 2, 2, "()") == 0)
        line = line.substr(5, line.size() - 7);
    if (line.compare(0, 6, "DoCmd.") == 0) line = WithoutTrailingEmptyArguments(line);
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace macros
