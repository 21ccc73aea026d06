#include "translate/CodeTranslator.h"

#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/FileResults.h"
#include "engine/FormNames.h"
#include "engine/Options.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/dao/Dao.h"
#include "platform/fs/FileSystem.h"
#include "platform/ide/Vbe.h"
#include "translate/AccessModuleSource.h"
#include "translate/DeclarationsSection.h"
#include "translate/LineText.h"
#include "translate/ModuleExport.h"
#include "translate/StandardPipeline.h"
#include "translate/TranslationDriver.h"
#include "vb/Conversions.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace translate {

using namespace text;

namespace {

const platform::access::CodeModule* FindCodeModule(platform::access::AccessApp* app, const std::string& name,
                                                   CodeKind kind) {
    if (!app) return nullptr;
    if (kind == CodeKind::Form || kind == CodeKind::Report) {
        auto object = kind == CodeKind::Form ? app->forms(name) : app->reports(name);
        if (!object) return nullptr;
        auto module = (*object)->module();
        return module ? *module : nullptr;
    }
    auto module = app->modules(name);
    return module ? *module : nullptr;
}

// The run's log, with the module's statistics row kept for the result.
class ResultLog : public TranslationLog {
public:
    ResultLog(TranslationLog* run, std::optional<ModuleStats>& stats) : run_(run), stats_(stats) {}
    void AddReportOutput(const ReportRow& r) override {
        if (run_) run_->AddReportOutput(r);
    }
    void AddLogEntry(const LogEntry& e) override {
        if (run_) run_->AddLogEntry(e);
    }
    void WriteModuleStats(const ModuleStats& m) override { stats_ = m; }

private:
    TranslationLog* run_;
    std::optional<ModuleStats>& stats_;
};

// What the rule groups read: the options, the run's forms, the support flags and the form code
// state passed in.
void LoadContext(TranslationContext& ctx, const TranslateEnv& env, const engine::FormCodeState& code,
                 const engine::SupportCodeFlags& supportFlags) {
    const engine::ConversionOptions& o = env.options;
    ctx.options.UseADO = o.UseADO;
    ctx.options.IsADP = env.IsADP;
    ctx.options.ListBoxBound = o.ListBoxBound;
    ctx.options.IsMDI = o.IsMDI;
    ctx.options.RelativePaths = o.RelativePaths;
    ctx.options.DatabaseFolder = o.OutputFolder;
    ctx.options.DatabaseFile = env.DatabaseFile;
    // The run names its forms once; a run that has not (a translation on its own) is named
    // from its list, which is then all the translation needs the list for.
    if (env.FormVbNames && !env.FormVbNames->names().empty())
        ctx.RunNames = env.FormVbNames;
    else if (env.FormList)
        for (std::size_t i = 1; i < env.FormList->size(); ++i) ctx.FormList.push_back((*env.FormList)[i]);
    ctx.SupportCodeFlags = supportFlags;
    ctx.form = &code;
}

// The record-source fields of the forms of this run: the form being translated is preferred
// when several forms carry the field.
void LoadFieldTable(TranslationContext& ctx, const TranslateEnv& env) {
    if (!env.FieldTable) return;
    // Read on the first look-up only, then found by name: the forms recorded for each field.
    struct Table {
        bool loaded = false;
        std::unordered_map<std::string, std::vector<std::string>> forms;  // key: field name, folded
        std::unordered_map<std::string, int> types;                       // key: form | field, folded
    };
    auto table = std::make_shared<Table>();
    auto fold = [](std::string_view t) { return vb::LCase(t); };
    auto read = env.FieldTable;
    ctx.FindFieldForm = [table, read, fold](const std::string& field,
                                            const std::string& preferred) -> std::optional<std::string> {
        if (!table->loaded) {
            table->loaded = true;
            for (auto& row : read()) {
                table->types[fold(row.form) + "|" + fold(row.name)] = row.type;
                table->forms[fold(row.name)].push_back(std::move(row.form));
            }
        }
        auto it = table->forms.find(fold(field));
        if (it == table->forms.end() || it->second.empty()) return std::nullopt;
        for (const std::string& form : it->second)
            if (EqualsNoCase(form, preferred)) return form;
        return it->second.front();
    };
    ctx.FindFieldType = [table, find = ctx.FindFieldForm, fold](
                            const std::string& field, const std::string& form) -> std::optional<int> {
        if (!find(field, form)) return std::nullopt;  // loads the table
        auto it = table->types.find(fold(form) + "|" + fold(field));
        if (it == table->types.end() || it->second == 0) return std::nullopt;
        return it->second;
    };
}

bool IsOptionExplicit(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    if (!StartsWithNoCase(t, "Option Explicit")) return false;
    const std::string_view rest = TrimBlanks(t.substr(15));
    return rest.empty() || rest.front() == '\'';
}

// The first Option Explicit line at or after from: its start and the start of the next line.
std::pair<std::size_t, std::size_t> FindOptionExplicit(std::string_view text, std::size_t from = 0) {
    for (std::size_t at = FindNoCase(text, "Option Explicit", from); at != std::string::npos;
         at = FindNoCase(text, "Option Explicit", at + 1)) {
        const std::size_t start = text.find_last_of("\r\n", at == 0 ? 0 : at - 1);
        const std::size_t lineStart = at == 0 || start == std::string::npos ? 0 : start + 1;
        std::size_t next = text.find('\n', at);
        next = next == std::string::npos ? text.size() : next + 1;
        std::string_view line = text.substr(lineStart, next - lineStart);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        if (IsOptionExplicit(line)) return {lineStart, next};
    }
    return {std::string::npos, std::string::npos};
}

// Whether a code module's declarations hold Option Explicit. A module without code lines adds
// nothing that could be undeclared.
bool DeclaresOptionExplicit(const AccessModuleSource& m) {
    const int total = m.CountOfLines().value_or(0);
    if (total == 0) return true;
    const int declarations = m.CountOfDeclarationLines().value_or(0);
    auto text = m.Lines(1, declarations);
    if (!text || declarations == 0) return false;
    return FindOptionExplicit(*text).first != std::string::npos;
}

// Every Option Explicit line of the text gone; true when one was.
bool DropOptionExplicit(std::string& text) {
    bool dropped = false;
    for (auto [at, end] = FindOptionExplicit(text); at != std::string::npos;
         std::tie(at, end) = FindOptionExplicit(text, at)) {
        text.erase(at, end - at);
        dropped = true;
    }
    return dropped;
}

void DropOptionExplicit(platform::fs::FileSystem& files, const std::string& path, vb::DiagnosticSink* sink) {
    auto text = files.readAll(path);
    if (!text) return;
    if (DropOptionExplicit(*text))
        engine::CheckFileResult(sink, files.writeAll(path, *text), "cannot write", path);
}

void DropOptionExplicit(platform::fs::MemFile& file) {
    if (FindOptionExplicit(file.bytes()).first == std::string::npos) return;
    std::string text = file.bytes();
    if (DropOptionExplicit(text)) file.assign(std::move(text));
}

}  // namespace

namespace {

// The lines of an intermediate file as the text joined from them splits into. A file that holds
// its lines hands them over as they stand, unless one holds a line end of its own.
std::vector<std::string_view> InputLines(platform::fs::MemFile& file, std::size_t& size) {
    if (file.holdsLines()) {
        const std::vector<std::string>& held = file.lines();
        std::vector<std::string_view> lines;
        lines.reserve(held.size());
        size = 0;
        bool whole = true;
        for (const std::string& l : held) {
            if (l.find('\n') != std::string::npos || l.find('\r') != std::string::npos) {
                whole = false;
                break;
            }
            lines.emplace_back(l);
            size += l.size() + 2;
        }
        if (whole) {
            // Without a final line end, an empty last line adds nothing to the text.
            if (!file.endsWithLineEnd() && !lines.empty() && lines.back().empty()) lines.pop_back();
            return lines;
        }
    }
    const std::string& bytes = file.bytes();
    size = bytes.size();
    return vb::SplitLines(bytes);
}

// The lines of one object's code translated with the run's rules; what the translation found
// (support routines, form properties, targets, statistics) goes into `result`.
std::string translateLines(const TranslateEnv& env, const engine::FormCodeState& code, CodeKind kind,
                           const std::string& base, const std::vector<std::string_view>& lines,
                           std::size_t inputSize, TranslationResult& result) {
    ResultLog log(env.log.get(), result.stats);
    TranslationContext ctx;
    ctx.log = &log;
    LoadContext(ctx, env, code, result.supportFlags);
    if (kind == CodeKind::Form) LoadFieldTable(ctx, env);
    if (env.access && env.FormList && env.FormVbNames) {
        platform::access::AccessApp* app = env.access;
        const engine::SelectionList* forms = env.FormList;
        const engine::FormNames* names = env.FormVbNames;
        // The run's forms by VB name (folded), the first of the list for a name: made again
        // only when the forms or their names are no longer those it was made from. They do not
        // change while one text is translated, so that is checked on this translation's first
        // question only.
        auto table = env.formsByVbName ? env.formsByVbName : std::make_shared<FormsByVbName>();
        ctx.FormHasNoRecords = [app, forms, names, table,
                                checked = false](const std::string& vbName) mutable {
            if (!checked && (!table->made || table->forms != *forms || table->names != names->names())) {
                table->made = true;
                table->forms = *forms;
                table->names = names->names();
                table->formOf.clear();
                for (const auto& name : *forms)
                    if (!name.empty()) table->formOf.emplace(vb::LCase(names->vbName(name)), name);
            }
            checked = true;
            auto it = table->formOf.find(vb::LCase(vbName));
            if (it == table->formOf.end()) return false;
            const platform::access::Form* form = app->findForm(it->second);
            if (!form) return false;
            auto source = form->prop("RecordSource");
            return source && TrimBlanks(vb::textOf(*source)).empty();
        };
    }
    if (platform::access::AccessApp* app = env.access; app && kind == CodeKind::Form) {
        ctx.FormCodeLines = [app](const std::string& form) -> std::optional<std::vector<std::string>> {
            // Any form of the application, open or not.
            const platform::access::Form* object = app->findForm(form);
            auto module = object ? object->module() : vb::Result<platform::access::CodeModule*>(nullptr);
            if (!module || !*module) return std::nullopt;
            return (*module)->allLines();
        };
    }
    ctx.SubformPlan = env.SubformPlan;
    if (const std::vector<std::string>* takers = env.OpenHandOverForms) {
        ctx.FormTakesOpenHandOver = [takers](const std::string& vbName) {
            for (const auto& f : *takers)
                if (EqualsNoCase(f, vbName)) return true;
            return false;
        };
    }
    if (env.WorkDb) {
        std::shared_ptr<platform::dao::Database> db = env.WorkDb;
        ctx.QueryType = [db](const std::string& query) -> std::optional<int> {
            auto q = db->QueryDefs(query);
            if (!q) return std::nullopt;
            return static_cast<int>(q->Type);
        };
        ctx.QuerySQL = [db](const std::string& query) -> std::optional<std::string> {
            auto q = db->QueryDefs(query);
            if (!q) return std::nullopt;
            return q->SQL;
        };
    }

    static const RulePipeline pipeline = MakeStandardPipeline();
    std::string text = TranslateLines(lines, inputSize, kind, base, pipeline, ctx);
    result.supportFlags = ctx.SupportCodeFlags;
    result.formFlags = ctx.formFlags;
    result.OpenArgsTargets = std::move(ctx.OpenArgsTargets);
    result.FilterTargets = std::move(ctx.FilterTargets);
    result.UsesOpenFormHandOver = ctx.UsesOpenFormHandOver;
    result.UsesFormRecordRoutines = ctx.UsesFormRecordRoutines;
    result.DroppedWrites = std::move(ctx.DroppedWrites);
    return text;
}

}  // namespace

std::optional<ClassModuleCode> ClassModuleText(TranslateEnv& env, const std::string& Name, CodeKind Kind) {
    if (Kind < CodeKind::Form || Kind > CodeKind::Report) return std::nullopt;
    const platform::access::CodeModule* module = FindCodeModule(env.access, Name, Kind);
    std::optional<AccessModuleSource> source;
    if (module) source.emplace(*module);
    ModuleExportInput in{static_cast<int>(Kind), Name, source ? &*source : nullptr, env.options.IsVB5, {}};
    if (Kind == CodeKind::Form && env.FormVbNames) in.formVbName = env.FormVbNames->vbName(Name);
    if (Kind == CodeKind::Report && env.ReportVbNames) in.formVbName = env.ReportVbNames->vbName(Name);
    std::vector<std::string> none;
    auto text = BuildModuleExport(in, env.ComponentNames ? *env.ComponentNames : none);
    if (!text) return std::nullopt;
    if (Kind == CodeKind::Module) {
        const std::string path = env.options.OutputFolder + ModuleIntermediateFileName(Name);
        engine::CheckFileResult(env.sink, env.files.writeAll(path, *text), "cannot write", path);
        return std::nullopt;
    }
    // Code that declares nothing may share a form file with code under Option Explicit (an
    // inlined subform's): the file then compiles only without it, as each part did in Access.
    return ClassModuleCode{std::move(*text),
                           Kind == CodeKind::Form && source && !DeclaresOptionExplicit(*source)};
}

void WriteClassModule(TranslateEnv& env, const std::string& outputFile, const std::string& Name,
                      CodeKind Kind) {
    const auto code = ClassModuleText(env, Name, Kind);
    if (!code) return;
    platform::fs::FileSystem& files = env.files;
    if (code->dropOptionExplicit) DropOptionExplicit(files, outputFile, env.sink);
    engine::CheckFileResult(env.sink, files.append(outputFile, code->text), "cannot write", outputFile);
}

void WriteClassModule(TranslateEnv& env, platform::fs::MemFile& formText, const std::string& Name,
                      CodeKind Kind) {
    const auto code = ClassModuleText(env, Name, Kind);
    if (!code) return;
    if (code->dropOptionExplicit) DropOptionExplicit(formText);
    formText.appendBytes(code->text);
}

TranslationResult TranslateCode(const TranslateEnv& env, const engine::FormCodeState& code,
                                const engine::SupportCodeFlags& supportFlags,
                                const std::string& intermediatePath, CodeKind kind) {
    TranslationResult result;
    result.supportFlags = supportFlags;
    const std::string& intermediate = intermediatePath;
    const std::string fileName = engine::FileNameFromPath(intermediate);
    std::string base = BaseNameFromIntermediate(intermediate);
    result.baseName = base;
    if (kind < CodeKind::Form || kind > CodeKind::Report) return result;
    platform::fs::FileSystem& files = env.files;
    const std::string folder = env.options.OutputFolder;

    // The file the intermediate name stands for without its prefix goes first, when this run
    // wrote it (a file of the user's is never deleted).
    if (fileName.size() > 5) {
        const std::string stale = folder + fileName.substr(5);
        if (!EqualsNoCase(stale, intermediate) && files.writtenByRun(stale))
            engine::CheckFileResult(env.sink, files.kill(stale), "cannot delete", stale);
    }
    // The intermediate text as the file cache holds it, read in place: nothing below changes it.
    auto inputFile = files.file(intermediate);
    std::size_t inputSize = 0;
    const std::vector<std::string_view> lines =
        inputFile ? InputLines(**inputFile, inputSize) : std::vector<std::string_view>();
    // A class module (its export begins with the class header) is written as a .cls file.
    const bool isClass = kind == CodeKind::Module && inputFile && !lines.empty() &&
                         StartsWithNoCase(TrimBlanks(lines.front()), "VERSION 1.0 CLASS");
    const std::string extension = isClass ? ".cls" : std::string(OutputExtension(kind));
    // A module never replaces the translated file of another module of this run.
    if (kind == CodeKind::Module) {
        auto taken = [&](const std::string& b) {
            for (const char* e : {".bas", ".cls"})
                if (files.writtenByRun(folder + b + e) && files.exists(folder + b + e)) return true;
            return false;
        };
        while (taken(base)) base += "A";
        result.baseName = base;
    }
    const std::string output = folder + base + extension;
    result.outputPath = output;

    if (!inputFile) {
        // The step before wrote no intermediate file: nothing to translate, and no empty file
        // stands in for the object's code.
        if (env.sink)
            env.sink->leftOut(vb::Severity::Error, intermediate, 0,
                              "no code written for " + base + ": cannot read the intermediate file " +
                                  intermediate + ": " + inputFile.error().description,
                              base, "intermediate file missing");
        return result;
    }
    const std::string text = translateLines(env, code, kind, base, lines, inputSize, result);
    result.written = engine::CheckFileResult(env.sink, files.writeAll(output, text), "cannot write", output);
    return result;
}

TranslationResult TranslateFormText(const TranslateEnv& env, const engine::FormCodeState& code,
                                    const engine::SupportCodeFlags& supportFlags, const std::string& baseName,
                                    platform::fs::MemFile& input) {
    TranslationResult result;
    result.supportFlags = supportFlags;
    result.baseName = baseName;
    result.outputPath = env.options.OutputFolder + baseName + std::string(OutputExtension(CodeKind::Form));
    std::size_t inputSize = 0;
    const std::vector<std::string_view> lines = InputLines(input, inputSize);
    result.text = translateLines(env, code, CodeKind::Form, baseName, lines, inputSize, result);
    result.written = true;
    return result;
}

ExpressionResult TranslateExpression(const TranslateEnv& env, const engine::FormCodeState& code,
                                     const engine::SupportCodeFlags& supportFlags,
                                     const std::string& expression) {
    // The expression as the right side of an assignment in a procedure of its own; the rules'
    // report rows and statistics stay out of the run's tables.
    static constexpr std::string_view kTarget = "PortaExpressionValue = ";
    ExpressionResult result{std::nullopt, supportFlags};
    TranslationContext ctx;
    LoadContext(ctx, env, code, supportFlags);
    static const RulePipeline pipeline = MakeStandardPipeline();
    const std::string text = TranslateText(
        "Private Sub PortaExpression()\r\n" + std::string(kTarget) + expression + "\r\nEnd Sub\r\n",
        CodeKind::Module, "PortaExpression", pipeline, ctx);
    const std::size_t at = text.find(kTarget);
    if (at == std::string::npos ||
        (at >= kMarker.size() && text.compare(at - kMarker.size(), kMarker.size(), kMarker) == 0))
        return result;
    std::size_t end = text.find("\r\n", at);
    std::string translated = text.substr(
        at + kTarget.size(), end == std::string::npos ? std::string::npos : end - at - kTarget.size());
    // A note the rules append after the line is not part of the expression.
    translated = translated.substr(0, translated.find('\t'));
    result.text = std::move(translated);
    result.supportFlags = ctx.SupportCodeFlags;
    return result;
}

void ProcessDeclarationsSection(platform::ide::VBComponent* component) {
    if (!component) return;
    ProcessDeclarationsBlocks(component->codeModule());
}

}  // namespace translate
