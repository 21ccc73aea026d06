#include "macros/MacroModule.h"

#include <algorithm>
#include <array>

#include "engine/FileResults.h"
#include "engine/Options.h"
#include "engine/TextHelpers.h"
#include "macros/MacroActions.h"
#include "macros/MacroExpression.h"
#include "platform/access/AccessApp.h"
#include "platform/access/ExportReader.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace macros {
namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kMaxProcName = 30;

std::string fold(std::string_view s) {
    return vb::LCase(s);
}

// Words a procedure cannot be named by.
bool isKeyword(std::string_view name) {
    static constexpr std::string_view kWords[] = {
        "and",    "as",       "boolean",    "byref",  "byte",     "byval",      "call",   "case",   "close",
        "const",  "currency", "date",       "debug",  "declare",  "dim",        "do",     "double", "each",
        "else",   "elseif",   "empty",      "end",    "enum",     "eqv",        "erase",  "error",  "event",
        "exit",   "false",    "for",        "friend", "function", "get",        "global", "gosub",  "goto",
        "if",     "imp",      "implements", "in",     "input",    "integer",    "is",     "let",    "like",
        "line",   "load",     "lock",       "long",   "loop",     "lset",       "me",     "mod",    "new",
        "next",   "not",      "nothing",    "null",   "object",   "on",         "open",   "option", "or",
        "print",  "private",  "property",   "public", "put",      "raiseevent", "redim",  "rem",    "resume",
        "return", "rset",     "seek",       "select", "set",      "single",     "static", "stop",   "string",
        "sub",    "then",     "true",       "type",
    };
    const std::string f = fold(name);
    return std::find(std::begin(kWords), std::end(kWords), f) != std::end(kWords);
}

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The value of a key line: the text after "=", its enclosing quotes dropped, escapes decoded.
std::string keyValue(std::string_view line, std::size_t eq) {
    std::string_view v = vb::TrimSpace(line.substr(eq + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return platform::access::unescapeExportString(v);
}

// The rows of a macro's exported text.
std::vector<MacroRow> parseMacroText(std::string_view text) {
    std::vector<MacroRow> rows;
    MacroRow row;
    bool inBlock = false;
    int lineNo = 0;
    for (std::string_view raw : vb::SplitLines(text)) {
        ++lineNo;
        const std::string_view line = vb::TrimSpace(raw);
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            if (line == "Begin") {
                row = MacroRow();
                row.line = lineNo;
                inBlock = true;
            } else if (line == "End" && inBlock) {
                row.row = static_cast<int>(rows.size()) + 1;
                rows.push_back(std::move(row));
                row = MacroRow();
                inBlock = false;
            }
            continue;
        }
        if (!inBlock) continue;
        const std::string_view key = vb::TrimSpace(line.substr(0, eq));
        if (key == "MacroName") {
            row.named = true;
            row.macroName = keyValue(line, eq);
        } else if (key == "Condition") {
            row.hasCondition = true;
            row.condition = keyValue(line, eq);
        } else if (key == "Action") {
            row.action = keyValue(line, eq);
        } else if (key == "Comment") {
            row.comments.push_back(keyValue(line, eq));
        } else if (key == "Argument") {
            row.args.push_back(keyValue(line, eq));
        }
    }
    return rows;
}

// The comment lines of a text: one "'" line per line of the text.
void appendCommentLines(std::vector<std::string>& body, const std::string& text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
            body.push_back("'" + text.substr(start, i - start));
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
}

// A code line as the module keeps it: trailing blanks and commas dropped.
std::string trimLine(std::string line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == ',')) line.pop_back();
    return line;
}

struct Procedure {
    std::string ref;  // "Macro" or "Group.Macro"
    std::string name;
    std::vector<const MacroRow*> rows;
};

struct ParsedMacro {
    std::string name;
    std::vector<MacroRow> rows;
    std::vector<Procedure> procedures;
};

// The procedures of a macro: a plain macro is one; a group has one per macro name, and one
// named after the group for rows before its first macro name. Empty rows belong to none.
void splitProcedures(ParsedMacro& m) {
    const bool group = std::any_of(m.rows.begin(), m.rows.end(), [](const MacroRow& r) { return r.named; });
    for (const MacroRow& r : m.rows) {
        if (r.named) {
            m.procedures.push_back({m.name + "." + r.macroName, {}, {}});
        } else if (m.procedures.empty()) {
            if (r.empty()) continue;
            m.procedures.push_back({m.name, {}, {}});
        }
        if (!r.empty()) m.procedures.back().rows.push_back(&r);
    }
    if (!group && m.procedures.empty()) m.procedures.push_back({m.name, {}, {}});
}

// The names of the public procedures of the standard modules.
void reserveModuleProcedures(const platform::access::AccessApp& app, ProcNameRegistry& names) {
    for (const auto& moduleName : app.currentProject().allModules) {
        const platform::access::CodeModule* module = app.findModule(moduleName);
        if (!module || module->type() != 0) continue;
        for (const std::string& raw : module->allLines()) {
            std::string_view line = vb::TrimSpace(raw);
            auto word = [&line](std::string_view w) {
                if (line.size() > w.size() && vb::startsWith(line, w, vb::Compare::Text) &&
                    line[w.size()] == ' ') {
                    line = vb::TrimSpace(line.substr(w.size() + 1));
                    return true;
                }
                return false;
            };
            if (word("Private")) continue;
            (void)(word("Public") || word("Global"));
            (void)word("Static");
            if (!(word("Sub") || word("Function") ||
                  (word("Property") && (word("Get") || word("Let") || word("Set")))))
                continue;
            std::size_t n = 0;
            while (n < line.size() && engine::isIdentifierChar(static_cast<unsigned char>(line[n]))) ++n;
            if (n) names.reserve(line.substr(0, n));
        }
    }
}

// Writes one procedure's text in the module's layout.
std::string procedureText(const std::string& n, const std::vector<std::string>& body, bool formContext) {
    const std::string banner = "'" + std::string(60, '-');
    std::string t;
    for (const std::string& l :
         {banner, "' " + n, std::string("'"), banner, "Function " + n + " ()", "On Error GoTo " + n + "_Err"})
        t += l + kCrLf;
    if (formContext) t += std::string("With CodeContextObject") + kCrLf;
    t += kCrLf;
    for (const std::string& l : body) t += l + kCrLf;
    t += kCrLf;
    if (formContext) t += std::string("End With") + kCrLf;
    for (const std::string& l : {std::string(), n + "_Exit:", std::string("Exit Function"), std::string(),
                                 n + "_Err:", std::string("MsgBox Error$"), "Resume " + n + "_Exit",
                                 std::string(), std::string("End Function"), std::string()})
        t += l + kCrLf;
    return t + kCrLf;
}

// The body of one procedure: condition blocks, comments and the rows' action lines; rows gets
// the macro row of each body line.
std::vector<std::string> procedureBody(const Procedure& p, ActionContext& cx, std::vector<int>& rows) {
    std::vector<std::string> body;
    bool inIf = false;
    int current = 0;
    auto add = [&body, &rows, &current](std::string line) {
        body.push_back(trimLine(std::move(line)));
        rows.resize(body.size(), current);
    };
    for (const MacroRow* r : p.rows) {
        rows.resize(body.size(), current);
        current = r->row;
        if (r->action.empty()) {
            for (const auto& c : r->comments) appendCommentLines(body, c);
            continue;
        }
        const std::string_view rawCondition = vb::TrimSpace(r->condition);
        if (rawCondition != "...") {
            if (inIf) add("End If");
            inIf = false;
        }
        for (const auto& c : r->comments) appendCommentLines(body, c);
        if (rawCondition != "...") {
            std::string condition = ConvertMacroExpr(r->condition, cx.usesFormContext);
            while (!condition.empty() && condition.back() == ' ') condition.pop_back();
            if (!condition.empty()) {
                add("If (" + condition + ") Then");
                inIf = true;
            }
        }
        for (std::string& line : ConvertMacroAction(*r, cx)) add(std::move(line));
    }
    rows.resize(body.size(), current);
    current = 0;
    if (inIf) add("End If");
    return body;
}

}  // namespace

// ---- the map ----

void MacroProcedureMap::add(std::string_view macroRef, const MacroProcedure& p) {
    byRef_.emplace(fold(macroRef), p);
}

const MacroProcedure* MacroProcedureMap::find(std::string_view macroRef) const {
    auto it = byRef_.find(fold(macroRef));
    return it == byRef_.end() ? nullptr : &it->second;
}

MacroProcedure* MacroProcedureMap::findMutable(std::string_view macroRef) {
    auto it = byRef_.find(fold(macroRef));
    return it == byRef_.end() ? nullptr : &it->second;
}

// ---- naming ----

bool IsValidIdentifier(std::string_view text) {
    if (text.empty() || text.size() > 64) return false;
    if (text.front() == '=' || text.front() == ' ') return false;
    int bytes = 0;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 32 || std::string_view("!.[]`").find(ch) != std::string_view::npos) return false;
        bytes += 1;
    }
    return bytes <= 64;
}

std::string CleanIdentifier(std::string_view text, std::string_view fallback, int maxLen) {
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool keep = i == 0 ? IsValidIdentifier(std::string_view(&text[i], 1))
                                 : IsValidIdentifier(std::string("ZZ") + c);
        r += keep ? c : '_';
    }
    if (!r.empty() && r.front() == '_') r = std::string(fallback) + r;
    if (maxLen >= 1 && r.size() > static_cast<std::size_t>(maxLen))
        r.resize(static_cast<std::size_t>(maxLen));
    return r;
}

std::string MacroProcBaseName(std::string_view macroName, std::string_view subName) {
    std::string r;
    if (!subName.empty()) {
        r = CleanIdentifier(std::string(macroName) + "_" + std::string(subName), "Proc", 0);
        if (r.size() > static_cast<std::size_t>(kMaxProcName))
            r = CleanIdentifier(macroName, "Proc", 14) + "_" + CleanIdentifier(subName, "", 14);
    } else {
        r = CleanIdentifier(macroName, "Proc", kMaxProcName - 1);
    }
    std::string id = engine::MakeIdentifier(r);
    if (id.empty() || !isAsciiLetter(id.front()) || isKeyword(id)) id = "Proc_" + id;
    if (id.size() > static_cast<std::size_t>(kMaxProcName)) id.resize(static_cast<std::size_t>(kMaxProcName));
    while (!id.empty() && id.back() == '_' && id.size() > 5) id.pop_back();
    return id;
}

void ProcNameRegistry::reserve(std::string_view name) {
    used_[fold(name)] = true;
}

std::string ProcNameRegistry::unique(const std::string& name) {
    std::string candidate = name;
    for (int k = 1; used_.count(fold(candidate)); ++k) candidate = name.substr(0, 28) + std::to_string(k);
    used_[fold(candidate)] = true;
    return candidate;
}

// ---- the driver ----

void ConvertMacros(const MacroEnv& env, const std::string& outputFolder, MacroProcedureMap& map,
                   bool writeModule) {
    map.clear();
    if (!engine::convertersActive(env.OptionCount)) return;
    platform::access::AccessApp& app = env.access;
    platform::fs::FileSystem& fs = env.files;
    vb::DiagnosticSink* diagnostics = writeModule ? env.sink : nullptr;  // said once, when written
    // Access's export writes through the run's files while the macros are read.
    app.setFileWriter(
        [&fs](const std::string& path, std::string_view bytes) { return fs.writeAll(path, bytes); });
    const std::string exportPath = outputFolder + (writeModule ? "macro.tmp" : "cco1.tmp");

    // Every macro read first, so that names are known before any RunMacro row names one.
    std::vector<ParsedMacro> macros;
    for (const std::string& name : env.MacroNames) {
        ParsedMacro m;
        m.name = name;
        auto exported = app.exportMacroText(name, exportPath);
        auto text = exported ? fs.readAll(exportPath) : vb::Result<std::string>(exported.error());
        if (fs.exists(exportPath))
            engine::CheckFileResult(env.sink, fs.kill(exportPath), "cannot delete", exportPath);
        if (!text) {
            if (diagnostics)
                diagnostics->warning(name, 0, "macro not converted: " + text.error().description);
            continue;
        }
        m.rows = parseMacroText(*text);
        splitProcedures(m);
        macros.push_back(std::move(m));
    }
    app.setFileWriter({});

    ProcNameRegistry names;
    reserveModuleProcedures(app, names);
    names.reserve("CodeContextObject");
    for (ParsedMacro& m : macros)
        for (Procedure& p : m.procedures) {
            const std::size_t dot = p.ref.find('.');
            const bool sub =
                dot != std::string::npos && p.ref.size() > m.name.size() && p.ref[m.name.size()] == '.';
            p.name = names.unique(sub ? MacroProcBaseName(m.name, p.ref.substr(m.name.size() + 1))
                                      : MacroProcBaseName(m.name, ""));
            map.add(p.ref, {p.name, false});
            map.add(m.name, {p.name, false});  // a group's name alone runs its first macro
        }

    MappingTables tables(env.CompanionDb);
    if (!tables.open() && diagnostics)
        diagnostics->warning("MacroCode", 0,
                             "the macro-mapping tables of the work database cannot be opened; every macro "
                             "action is written as a comment");
    std::string module = "Attribute VB_Name = \"MacroCode\"\r\nPublic CodeContextObject As VB.Form\r\n\r\n";
    std::vector<int> lineRows(3, 0);  // by line of the module text (the Attribute line is 0)
    for (ParsedMacro& m : macros)
        for (const Procedure& p : m.procedures) {
            bool formContext = false;
            ActionContext cx{tables,      map,    formContext,
                             diagnostics, m.name, writeModule ? &env.LogUntranslated : nullptr,
                             p.name};
            std::vector<int> bodyRows;
            const std::vector<std::string> body = procedureBody(p, cx, bodyRows);
            if (MacroProcedure* entry = map.findMutable(p.ref); entry && entry->name == p.name)
                entry->usesFormContext = formContext;
            if (MacroProcedure* entry = map.findMutable(m.name); entry && entry->name == p.name)
                entry->usesFormContext = formContext;
            const std::string text = procedureText(p.name, body, formContext);
            // The body follows the procedure's banner, header, error trap (and With) and a blank.
            const std::size_t first = lineRows.size();
            lineRows.resize(first + 7 + (formContext ? 1 : 0), 0);
            lineRows.insert(lineRows.end(), bodyRows.begin(), bodyRows.end());
            std::size_t lines = 0;
            for (std::size_t at = text.find(kCrLf); at != std::string::npos; at = text.find(kCrLf, at + 2))
                ++lines;
            lineRows.resize(first + lines, 0);
            module += text;
        }

    if (writeModule) {
        if (env.ModuleLineRows) *env.ModuleLineRows = std::move(lineRows);
        if (auto st = fs.writeAll(outputFolder + "macro.txt", module); !st && env.sink)
            env.sink->error(outputFolder + "macro.txt", 0,
                            "cannot write the macro module: " + st.error().description);
        // The start-up form as the application has it (the run sets the copy's property to
        // "(none)" while it converts, keeping the value it had).
        std::string form = env.SavedStartupForm;
        if (form.empty() && env.WorkDb)
            if (auto startup = env.WorkDb->Properties("StartupForm"); startup && !startup->isNull())
                form = vb::CStr(*startup).value_or("");
        if (!form.empty() && form != "(none)")
            engine::CheckFileResult(env.sink, fs.append(outputFolder + "_Startup.txt", form + kCrLf),
                                    "cannot write", outputFolder + "_Startup.txt");
    }
}

bool ConvertMacroCalls(const MacroProcedureMap& map, std::string& macroRef) {
    if (const MacroProcedure* p = map.find(macroRef)) {
        macroRef = p->name;
        return p->usesFormContext;
    }
    const std::size_t dot = macroRef.find('.');
    macroRef = dot == std::string::npos
                   ? MacroProcBaseName(macroRef, "")
                   : MacroProcBaseName(macroRef.substr(0, dot), macroRef.substr(dot + 1));
    return false;
}

}  // namespace macros
