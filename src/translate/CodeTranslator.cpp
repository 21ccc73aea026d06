#include "translate/CodeTranslator.h"

#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/CompanionDatabases.h"
#include "engine/ConversionLog.h"
#include "engine/FileResults.h"
#include "engine/FormNames.h"
#include "engine/Options.h"
#include "engine/Session.h"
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

const platform::access::CodeModule* FindCodeModule(const engine::ConversionSession& s, const std::string& name,
                                                   int kind) {
    if (!s.AccessApp) return nullptr;
    if (kind == 1 || kind == 3) {
        auto object = kind == 1 ? s.AccessApp->forms(name) : s.AccessApp->reports(name);
        if (!object) return nullptr;
        auto module = (*object)->module();
        return module ? *module : nullptr;
    }
    auto module = s.AccessApp->modules(name);
    return module ? *module : nullptr;
}

// The conversion log of the session.
class SessionLog : public TranslationLog {
public:
    explicit SessionLog(engine::ConversionSession& s) : s_(s) {}
    void AddReportOutput(const ReportRow& r) override {
        engine::AddReportOutput(s_, r.ModuleName, r.ReasonID, r.CodeLine, static_cast<std::int32_t>(r.LineNumber),
                                r.TranslatedLine, r.Routine);
    }
    void AddLogEntry(const LogEntry& e) override {
        engine::AddLogEntry(s_, static_cast<std::int16_t>(e.ErrorID), e.Report, e.Location);
    }
    void WriteModuleStats(const ModuleStats& m) override {
        engine::ModuleStats st;
        st.TotalLines = static_cast<std::int32_t>(m.TotalLines);
        st.CommentLines = static_cast<std::int32_t>(m.CommentLines);
        st.LinesNotTranslated = static_cast<std::int32_t>(m.LinesNotTranslated);
        st.LinesPotentiallyConverted = static_cast<std::int32_t>(m.LinesPotentiallyConverted);
        st.BlankLines = static_cast<std::int32_t>(m.BlankLines);
        st.SubCount = static_cast<std::int32_t>(m.SubCount);
        st.ProcCount = static_cast<std::int32_t>(m.ProcCount);
        st.CtlCount = static_cast<std::int32_t>(m.CtlCount);
        st.CtlsPartiallyConverted = static_cast<std::int32_t>(m.CtlsPartiallyConverted);
        st.CodeLines = static_cast<std::int32_t>(m.CodeLines);
        engine::WriteModuleStats(s_, m.ModuleName, st);
    }

private:
    engine::ConversionSession& s_;
};

// Copies what the rule groups read from the session, and back what they set.
void LoadContext(TranslationContext& ctx, const engine::ConversionSession& s, const engine::ConversionOptions& o) {
    ctx.options.UseADO = o.UseADO;
    ctx.options.IsADP = s.settings.IsADP;
    ctx.options.ListBoxBound = o.ListBoxBound;
    ctx.options.IsMDI = o.IsMDI;
    for (std::size_t i = 1; i < s.FormList.size(); ++i) ctx.FormList.push_back(s.FormList[i]);
    // The run names its forms once; a session that has not (a translation on its own) is named
    // from its list.
    if (!s.FormVbNames.names().empty()) ctx.RunNames = &s.FormVbNames;
    ctx.SupportCodeFlags = s.supportFlags;
    ctx.form = s.code;
}

// The record-source fields of the forms of this run (tblFields of the log database): the form
// being translated is preferred when several forms carry the field.
void LoadFieldTable(TranslationContext& ctx, engine::ConversionSession& s) {
    // Read on the first look-up only, then found by name: the forms recorded for each field.
    struct Table {
        bool loaded = false;
        std::unordered_map<std::string, std::vector<std::string>> forms;  // key: field name, folded
    };
    auto table = std::make_shared<Table>();
    auto fold = [](std::string_view t) { return vb::LCase(t); };
    engine::ConversionSession* session = &s;
    ctx.FindFieldForm = [table, session, fold](const std::string& field,
                                               const std::string& preferred) -> std::optional<std::string> {
        if (!table->loaded) {
            table->loaded = true;
            if (!engine::EnsureLogDb(*session) || !session->LogDb) return std::nullopt;
            auto rs = session->LogDb->OpenRecordset("tblFields", platform::dao::dbOpenDynaset, platform::dao::dbReadOnly);
            if (!rs) return std::nullopt;
            for (; !(*rs)->IsEOF(); (void)(*rs)->MoveNext()) {
                auto name = (*rs)->Value("FieldName");
                auto form = (*rs)->Value("Form");
                if (!name || !form || name->isNull() || form->isNull()) continue;
                table->forms[fold(name->str())].push_back(form->str());
            }
        }
        auto it = table->forms.find(fold(field));
        if (it == table->forms.end() || it->second.empty()) return std::nullopt;
        for (const std::string& form : it->second)
            if (EqualsNoCase(form, preferred)) return form;
        return it->second.front();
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

void DropOptionExplicit(platform::fs::FileSystem& files, const std::string& path, vb::DiagnosticSink* sink) {
    auto text = files.readAll(path);
    if (!text) return;
    bool dropped = false;
    for (auto [at, end] = FindOptionExplicit(*text); at != std::string::npos; std::tie(at, end) = FindOptionExplicit(*text, at)) {
        text->erase(at, end - at);
        dropped = true;
    }
    if (dropped) engine::CheckFileResult(sink, files.writeAll(path, *text), "cannot write", path);
}

void StoreContext(const TranslationContext& ctx, engine::ConversionSession& s) {
    s.supportFlags = ctx.SupportCodeFlags;
    for (const auto& f : ctx.OpenArgsTargets) s.run.OpenArgsTargets.push_back(f);
    for (const auto& f : ctx.FilterTargets) s.run.FilterTargets.push_back(f);
    s.code = ctx.form;
}

}  // namespace

void WriteClassModule(engine::ConversionSession& session, platform::fs::FileSystem& files,
                      const engine::ConversionOptions& options, const std::string& Name, int Kind) {
    if (Kind < 1 || Kind > 3) return;
    const platform::access::CodeModule* module = FindCodeModule(session, Name, Kind);
    std::optional<AccessModuleSource> source;
    if (module) source.emplace(*module);
    ModuleExportInput in{Kind, Name, source ? &*source : nullptr, options.IsVB5, {}};
    if (Kind == 1) in.formVbName = session.FormVbNames.vbName(Name);
    if (Kind == 3) in.formVbName = session.ReportVbNames.vbName(Name);
    const auto text = BuildModuleExport(in, session.ComponentNames);
    if (!text) return;
    if (Kind == 2) {
        const std::string path = options.OutputFolder + ModuleIntermediateFileName(Name);
        engine::CheckFileResult(session.diagnostics, files.writeAll(path, *text), "cannot write", path);
        return;
    }
    // Code that declares nothing may share a form file with code under Option Explicit (an
    // inlined subform's): the file then compiles only without it, as each part did in Access.
    if (Kind == 1 && source && !DeclaresOptionExplicit(*source))
        DropOptionExplicit(files, session.code.CurrentOutputFile, session.diagnostics);
    engine::CheckFileResult(session.diagnostics, files.append(session.code.CurrentOutputFile, *text), "cannot write",
                            session.code.CurrentOutputFile);
}

void TranslateCode(engine::ConversionSession& session, platform::fs::FileSystem& files,
                   const engine::ConversionOptions& options, std::string& Name, int Kind) {
    const std::string intermediate = Name;
    const std::string fileName = engine::FileNameFromPath(intermediate);
    std::string base = BaseNameFromIntermediate(intermediate);
    Name = base;
    if (Kind < 1 || Kind > 3) return;
    const CodeKind kind = static_cast<CodeKind>(Kind);
    const std::string folder = options.OutputFolder;

    // The file the intermediate name stands for without its prefix goes first, when this run
    // wrote it (a file of the user's is never deleted).
    if (fileName.size() > 5) {
        const std::string stale = folder + fileName.substr(5);
        if (!EqualsNoCase(stale, intermediate) && files.writtenByRun(stale))
            engine::CheckFileResult(session.diagnostics, files.kill(stale), "cannot delete", stale);
    }
    // A class module (its export begins with the class header) is written as a .cls file.
    auto input = files.readAll(intermediate);
    const bool isClass = kind == CodeKind::Module && input && StartsWithNoCase(TrimBlanks(*input), "VERSION 1.0 CLASS");
    const std::string extension = isClass ? ".cls" : std::string(OutputExtension(kind));
    // A module never replaces the translated file of another module of this run.
    if (kind == CodeKind::Module) {
        auto taken = [&](const std::string& b) {
            for (const char* e : {".bas", ".cls"})
                if (files.writtenByRun(folder + b + e) && files.exists(folder + b + e)) return true;
            return false;
        };
        while (taken(base)) base += "A";
        Name = base;
    }
    const std::string output = folder + base + extension;
    if (kind == CodeKind::Module) session.code.CurrentOutputFile = output;

    SessionLog log(session);
    TranslationContext ctx;
    ctx.log = &log;
    LoadContext(ctx, session, options);
    if (kind == CodeKind::Form) LoadFieldTable(ctx, session);
    if (session.AccessApp) {
        engine::ConversionSession* s = &session;
        ctx.FormHasNoRecords = [s](const std::string& vbName) {
            for (const auto& name : s->FormList) {
                if (name.empty() || !EqualsNoCase(s->FormVbNames.vbName(name), vbName)) continue;
                const platform::access::Form* form = s->AccessApp->findForm(name);
                if (!form) return false;
                auto source = form->prop("RecordSource");
                return source && TrimBlanks(vb::textOf(*source)).empty();
            }
            return false;
        };
    }
    if (session.WorkDb) {
        std::shared_ptr<platform::dao::Database> db = session.WorkDb;
        ctx.QueryType = [db](const std::string& query) -> std::optional<int> {
            auto q = db->QueryDefs(query);
            if (!q) return std::nullopt;
            return static_cast<int>(q->Type);
        };
    }

    if (!input) {
        // The step before wrote no intermediate file: nothing to translate, and no empty file
        // stands in for the object's code.
        if (session.diagnostics)
            session.diagnostics->leftOut(vb::Severity::Error, intermediate, 0,
                                         "no code written for " + base + ": cannot read the intermediate file " +
                                             intermediate + ": " + input.error().description,
                                         base, "intermediate file missing");
        return;
    }
    static const RulePipeline pipeline = MakeStandardPipeline();
    const std::string text = TranslateText(*input, kind, base, pipeline, ctx);
    engine::CheckFileResult(session.diagnostics, files.writeAll(output, text), "cannot write", output);
    StoreContext(ctx, session);
}

std::optional<std::string> TranslateExpression(engine::ConversionSession& session,
                                               const engine::ConversionOptions& options,
                                               const std::string& expression) {
    // The expression as the right side of an assignment in a procedure of its own; the rules'
    // report rows and statistics stay out of the run's tables.
    static constexpr std::string_view kTarget = "PortaExpressionValue = ";
    TranslationContext ctx;
    LoadContext(ctx, session, options);
    static const RulePipeline pipeline = MakeStandardPipeline();
    const std::string text = TranslateText("Private Sub PortaExpression()\r\n" + std::string(kTarget) + expression +
                                               "\r\nEnd Sub\r\n",
                                           CodeKind::Module, "PortaExpression", pipeline, ctx);
    const std::size_t at = text.find(kTarget);
    if (at == std::string::npos || (at >= kMarker.size() && text.compare(at - kMarker.size(), kMarker.size(), kMarker) == 0))
        return std::nullopt;
    std::size_t end = text.find("\r\n", at);
    std::string translated = text.substr(at + kTarget.size(), end == std::string::npos ? std::string::npos : end - at - kTarget.size());
    // A note the rules append after the line is not part of the expression.
    translated = translated.substr(0, translated.find('\t'));
    session.supportFlags = ctx.SupportCodeFlags;
    return translated;
}

void ProcessDeclarationsSection(engine::ConversionSession& session) {
    if (!session.CurrentComponent) return;
    ProcessDeclarationsBlocks(session.CurrentComponent->codeModule());
}

}  // namespace translate
