/*
 * Reads an Access application and prints what it holds, as text or JSON. runList checks the
 * arguments and the code page, then opens the application for its forms, reports, macros and
 * modules, and a separate catalog for tables and queries. Both fill one Inventory, which printText
 * or printJson writes, so the two outputs draw on the same data. Names stay in the application's
 * code page inside the Inventory and pass through Text on their way out. The exit status is 0 for
 * a list or help, 1 when the application cannot be opened, 2 for wrong arguments or an unusable
 * code page.
 */
#include "app/ListCommand.h"

#include <map>
#include <ostream>
#include <sstream>

#include "platform/access/AccessApp.h"
#include "platform/access/ExportReader.h"
#include "platform/fs/CodePage.h"
#include "platform/jet/Catalog.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace app {

namespace pa = platform::access;

namespace {

// parseArgs fills source and leaves open.source alone; runList copies it over later and also hands
// source to the catalog.
struct ListOptions {
    std::string source;
    bool json = false;
    pa::OpenOptions open;
};

// Kept apart from the help text because a wrong command line prints only this part, while --help
// prints both.
const char* usage =
    "Usage: portavex list SOURCE [--json] [--codepage N] [--export DIR]\n"
    "                     [--db-name NAME]\n";
const char* help =
    "Lists the forms, reports, macros, modules, tables and queries of an Access\n"
    "application, and what could not be read.\n"
    "\n"
    "Options:\n"
    "  SOURCE           export folder, or .mdb/.adp with its export folder beside it\n"
    "  --json           the list as JSON\n"
    "  --codepage N     the application's ANSI code page (default: 1252)\n"
    "  --export DIR     export folder of an .mdb/.adp (default: found beside it)\n"
    "  --db-name NAME   database name of an export folder (default: the folder's)\n"
    "  -h, --help       show this text\n";

// Takes the number from viewOf; its -1 for a missing value ends in the default branch.
const char* viewName(int view) {
    switch (view) {
        case 0:
            return "single form";
        case 1:
            return "continuous forms";
        case 2:
            return "datasheet";
        case 3:
            return "pivot table";
        case 4:
            return "pivot chart";
        default:
            return "unknown view";
    }
}

// Names the object type of a problem entry. A number outside these four still gets a word, so each
// entry in the list of unread objects can be printed.
const char* objectTypeName(int t) {
    switch (t) {
        case pa::obj::Form:
            return "form";
        case pa::obj::Report:
            return "report";
        case pa::obj::Macro:
            return "macro";
        case pa::obj::Module:
            return "module";
        default:
            return "object";
    }
}

const char* queryTypeName(int t) {
    namespace q = platform::jet::query_type;
    switch (t) {
        case q::Select:
            return "select";
        case q::Crosstab:
            return "crosstab";
        case q::Delete:
            return "delete";
        case q::Update:
            return "update";
        case q::Append:
            return "append";
        case q::MakeTable:
            return "make-table";
        case q::DataDefinition:
            return "data-definition";
        case q::PassThrough:
            return "pass-through";
        case q::Union:
            return "union";
        default:
            return "other";
    }
}

struct SubformInfo {
    std::string control;
    std::string sourceObject;
    std::string view;  // default view of the shown form, "" when it is not there
};

struct FormInfo {
    std::string name;
    std::string view;
    std::vector<std::pair<std::string, int>> kinds;  // control kind and count, in first-seen order
    std::vector<SubformInfo> subforms;
};

// What both printers work from. An empty tables or queries list means "none" only when catalogRead
// is true; otherwise nothing is known about them, and the printers leave both out.
struct Inventory {
    std::string source;
    std::string database;
    std::vector<FormInfo> forms, reports;
    std::vector<std::string> macros;
    std::vector<std::pair<std::string, std::string>> modules;  // name, "standard" or "class"
    std::vector<std::pair<std::string, int>> tables;           // name, field count
    std::vector<std::pair<std::string, std::string>> queries;  // name, type
    bool catalogRead = false;
    std::vector<pa::ReadProblem> problems;
};

// The DefaultView property as a whole number, or -1 when the form has no such property or its
// value is not numeric.
int viewOf(const pa::Form& f) {
    auto v = f.prop("DefaultView");
    double d = 0;
    return v && v->asNumber(d) ? static_cast<int>(d) : -1;
}

FormInfo describe(const pa::Form& f) {
    FormInfo info;
    info.name = f.name();
    // A report keeps an empty view, which the printers take as a sign to leave the view out.
    if (!f.isReport()) info.view = viewName(viewOf(f));
    for (pa::Control* c : f.controls()) {
        bool found = false;
        // A linear search instead of a map keeps the kinds in first-seen order: controls of kinds
        // A, B, A give A 2, B 1.
        for (auto& [k, n] : info.kinds)
            if (k == c->kindName()) {
                ++n;
                found = true;
            }
        if (!found) info.kinds.emplace_back(c->kindName(), 1);
        if (c->controlType() == pa::ctl::Subform) {
            SubformInfo s;
            s.control = c->name();
            auto so = c->prop("SourceObject");
            if (so && so->isString()) s.sourceObject = so->str();
            auto sub = c->form();
            // With no form behind the control, view stays empty, which is printed as "not found"
            // or null. A report shown in the control gets the word "report", as describe gives
            // reports no view.
            if (sub && !(*sub)->isReport())
                s.view = viewName(viewOf(**sub));
            else if (sub)
                s.view = "report";
            info.subforms.push_back(std::move(s));
        }
    }
    return info;
}

// Text for the terminal and JSON: code-page bytes as UTF-8.
class Text {
public:
    explicit Text(const std::string& codePage) : cp_(pa::codePageIconvName(codePage)) {}
    std::string operator()(const std::string& s) const {
        // Plain ASCII text is returned as it is, without a conversion. This relies on code pages
        // that give bytes below 0x80 their ASCII meaning.
        bool ascii = true;
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
        if (ascii) return s;
        auto r = cp_.toUtf8(s);
        if (r) return *r;
        // Text that cannot be converted is still shown: each byte from 0x80 up becomes a question
        // mark, so the result is valid UTF-8 and its ASCII letters stay readable.
        std::string out = s;
        for (char& c : out)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
        return out;
    }

private:
    platform::fs::CodePage cp_;
};

// Gives a quoted JSON string. The argument must already be UTF-8, because bytes from 0x80 up are
// copied unchanged; callers therefore pass the application's names through Text first.
std::string json(const std::string& utf8) {
    std::string out = "\"";
    for (char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: without it the bytes of a non-ASCII
                // letter would be negative, count as below 0x20 and be escaped as control
                // characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

void printText(const Inventory& inv, const Text& t, std::ostream& out) {
    // The source is printed as typed, without Text: it comes from the command line and not from
    // the application, so it is not in the application's code page.
    out << "Source: " << inv.source << "\n";
    out << "Database: " << t(inv.database) << "\n";
    out << inv.forms.size() << " forms, " << inv.reports.size() << " reports, " << inv.macros.size()
        << " macros, " << inv.modules.size() << " modules";
    if (inv.catalogRead) out << ", " << inv.tables.size() << " tables, " << inv.queries.size() << " queries";
    out << "\n";
    // Forms and reports share one layout. A line reads like "  Name [datasheet]: kind 2, kind 1",
    // with the subforms indented below it.
    auto objects = [&](const char* title, const std::vector<FormInfo>& list) {
        out << "\n" << title << " (" << list.size() << ")\n";
        for (const auto& f : list) {
            out << "  " << t(f.name);
            if (!f.view.empty()) out << " [" << f.view << "]";
            out << ":";
            if (f.kinds.empty()) out << " no controls";
            for (std::size_t i = 0; i < f.kinds.size(); ++i)
                out << (i ? ", " : " ") << f.kinds[i].first << " " << f.kinds[i].second;
            out << "\n";
            for (const auto& s : f.subforms) {
                out << "    subform " << t(s.control) << " -> " << t(s.sourceObject);
                // The empty source object is tested first, since such a control has no view either
                // and would otherwise be reported as "not found".
                out << " ("
                    << (s.sourceObject.empty() ? "no source object"
                        : s.view.empty()       ? "not found"
                                               : s.view)
                    << ")\n";
            }
        }
    };
    objects("Forms", inv.forms);
    objects("Reports", inv.reports);
    out << "\nMacros (" << inv.macros.size() << ")\n";
    for (const auto& m : inv.macros) out << "  " << t(m) << "\n";
    out << "\nModules (" << inv.modules.size() << ")\n";
    for (const auto& [m, kind] : inv.modules) out << "  " << t(m) << " (" << kind << ")\n";
    if (inv.catalogRead) {
        out << "\nTables (" << inv.tables.size() << ")\n";
        for (const auto& [n, fields] : inv.tables) out << "  " << t(n) << " (" << fields << " fields)\n";
        out << "\nQueries (" << inv.queries.size() << ")\n";
        for (const auto& [n, type] : inv.queries) out << "  " << t(n) << " (" << type << ")\n";
    }
    // This section appears even with a count of 0, so a reader can see that nothing was left out.
    out << "\nNot read (" << inv.problems.size() << ")\n";
    for (const auto& p : inv.problems)
        out << "  " << p.file << ":" << p.line << ": " << objectTypeName(p.objectType) << " " << t(p.name)
            << ": " << t(p.reason) << (p.skipped ? " (skipped)" : " (partly read)") << "\n";
}

// The JSON is written by hand, so commas need care: in each list the separator goes before every
// item but the first, and every section except the last, notRead, ends with a comma of its own.
void printJson(const Inventory& inv, const Text& t, std::ostream& out) {
    out << "{\n  \"source\": " << json(inv.source) << ",\n  \"database\": " << json(t(inv.database)) << ",\n";
    out << "  \"counts\": {\"forms\": " << inv.forms.size() << ", \"reports\": " << inv.reports.size()
        << ", \"macros\": " << inv.macros.size() << ", \"modules\": " << inv.modules.size();
    // Without a catalog the keys are missing here and below, not 0 or empty, so a program reading
    // the JSON can tell "not read" from "none".
    if (inv.catalogRead)
        out << ", \"tables\": " << inv.tables.size() << ", \"queries\": " << inv.queries.size();
    out << "},\n";
    auto objects = [&](const char* key, const std::vector<FormInfo>& list) {
        out << "  " << json(key) << ": [";
        for (std::size_t i = 0; i < list.size(); ++i) {
            const auto& f = list[i];
            out << (i ? ",\n" : "\n") << "    {\"name\": " << json(t(f.name));
            if (!f.view.empty()) out << ", \"defaultView\": " << json(f.view);
            // describe holds each kind once, so no key is repeated in this object.
            out << ", \"controls\": {";
            for (std::size_t k = 0; k < f.kinds.size(); ++k)
                out << (k ? ", " : "") << json(f.kinds[k].first) << ": " << f.kinds[k].second;
            out << "}, \"subforms\": [";
            for (std::size_t k = 0; k < f.subforms.size(); ++k) {
                const auto& s = f.subforms[k];
                out << (k ? ", " : "") << "{\"control\": " << json(t(s.control))
                    << ", \"sourceObject\": " << json(t(s.sourceObject))
                    << ", \"defaultView\": " << (s.view.empty() ? "null" : json(s.view)) << "}";
            }
            out << "]}";
        }
        // An empty list closes on the same line, as []; otherwise the bracket goes on a line of
        // its own.
        out << (list.empty() ? "],\n" : "\n  ],\n");
    };
    objects("forms", inv.forms);
    objects("reports", inv.reports);
    out << "  \"macros\": [";
    for (std::size_t i = 0; i < inv.macros.size(); ++i) out << (i ? ", " : "") << json(t(inv.macros[i]));
    out << "],\n  \"modules\": [";
    for (std::size_t i = 0; i < inv.modules.size(); ++i)
        out << (i ? ", " : "") << "{\"name\": " << json(t(inv.modules[i].first))
            << ", \"type\": " << json(inv.modules[i].second) << "}";
    out << "],\n";
    if (inv.catalogRead) {
        out << "  \"tables\": [";
        for (std::size_t i = 0; i < inv.tables.size(); ++i)
            out << (i ? ", " : "") << "{\"name\": " << json(t(inv.tables[i].first))
                << ", \"fields\": " << inv.tables[i].second << "}";
        out << "],\n  \"queries\": [";
        for (std::size_t i = 0; i < inv.queries.size(); ++i)
            out << (i ? ", " : "") << "{\"name\": " << json(t(inv.queries[i].first))
                << ", \"type\": " << json(inv.queries[i].second) << "}";
        out << "],\n";
    }
    out << "  \"notRead\": [";
    for (std::size_t i = 0; i < inv.problems.size(); ++i) {
        const auto& p = inv.problems[i];
        out << (i ? ",\n" : "\n") << "    {\"kind\": " << json(objectTypeName(p.objectType))
            << ", \"name\": " << json(t(p.name)) << ", \"file\": " << json(p.file) << ", \"line\": " << p.line
            << ", \"reason\": " << json(t(p.reason)) << ", \"skipped\": " << (p.skipped ? "true" : "false")
            << "}";
    }
    out << (inv.problems.empty() ? "]\n" : "\n  ]\n") << "}\n";
}

// Fills o from the arguments. On false, one message has been written to err and o may be partly
// filled; the caller adds the usage lines.
bool parseArgs(const std::vector<std::string>& args, ListOptions& o, std::ostream& err) {
    bool optionsEnded = false;  // after "--" every argument is SOURCE, even one that starts with "-"
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Only the first "--" ends the options. A second one is taken as SOURCE.
        if (a == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded) {
            if (!o.source.empty()) {
                err << "portavex list: more than one SOURCE given\n";
                return false;
            }
            o.source = a;
            continue;
        }
        // Takes the argument after the option and moves i past it. For --codepage 1251 app.mdb, i
        // goes from 0 to 1 here and the loop goes on at app.mdb. The value is taken even when it
        // starts with "-", and an option given twice keeps its last value.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                err << "portavex list: " << a << " needs a value\n";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (a == "--json")
            o.json = true;
        else if (a == "--codepage") {
            if (!value(o.open.codePage)) return false;
        } else if (a == "--export") {
            if (!value(o.open.exportDir)) return false;
        } else if (a == "--db-name") {
            if (!value(o.open.dbName)) return false;
        } else if (!a.empty() && a[0] == '-') {
            err << "portavex list: unknown option '" << a << "'\n";
            return false;
        } else if (o.source.empty())
            o.source = a;
        else {
            err << "portavex list: more than one SOURCE given\n";
            return false;
        }
    }
    // An empty string given as SOURCE also ends here, as it cannot be told from none.
    if (o.source.empty()) {
        err << "portavex list: no SOURCE given\n";
        return false;
    }
    return true;
}

}  // namespace

int runList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Looked for before parsing, so help is shown even when other arguments are wrong. The search
    // stops at "--", after which -h would be a SOURCE.
    for (const auto& a : args) {
        if (a == "--") break;
        if (a == "--help" || a == "-h") {
            out << usage << "\n" << help;
            return 0;
        }
    }
    ListOptions o;
    if (!parseArgs(args, o, err)) {
        err << usage;
        return 2;
    }
    // The code page as `convert` takes it: "1251" is Windows-1251; one that cannot read the
    // export's text is refused.
    o.open.codePage = pa::codePageIconvName(o.open.codePage);
    if (std::string why = platform::fs::CodePage(o.open.codePage).unusableReason(); !why.empty()) {
        err << "portavex: " << why << "\n";
        return 2;
    }
    o.open.source = o.source;
    // Both readers report into this one sink. Its items are printed once: just before the error
    // when opening fails, otherwise after the catalog has been tried.
    vb::CollectingSink sink;
    auto app = pa::AccessApp::open(o.open, sink);
    auto printDiagnostics = [&] {
        for (const auto& d : sink.items())
            if (d.severity != vb::Severity::Note) err << vb::formatDiagnostic(d) << "\n";
    };
    if (!app) {
        printDiagnostics();
        err << "portavex list: " << app.error().description << "\n";
        return 1;
    }
    Inventory inv;
    inv.source = o.source;
    inv.database = (*app)->databaseName();
    // A listed name for which no form is found is skipped, so the count printed is that of the
    // forms described, which can be lower than the project's own. Reports and modules are handled
    // the same way.
    for (const auto& n : (*app)->currentProject().allForms)
        if (auto* f = (*app)->findForm(n)) inv.forms.push_back(describe(*f));
    for (const auto& n : (*app)->currentProject().allReports)
        if (auto* r = (*app)->findReport(n)) inv.reports.push_back(describe(*r));
    inv.macros = (*app)->currentProject().allMacros;
    for (const auto& n : (*app)->currentProject().allModules)
        if (auto* m = (*app)->findModule(n))
            inv.modules.emplace_back(n, m->type() == 1 ? "class" : "standard");

    platform::jet::CatalogOptions co;
    vb::setCodePageByName(o.open.codePage);
    // The name has been through codePageIconvName once already, and Text applies it again, so that
    // function must accept its own results.
    co.codePage = pa::codePageIconvName(o.open.codePage);
    co.exportDir = o.open.exportDir;
    co.dbName = o.open.dbName;
    auto catalog = platform::jet::openCatalog(o.source, co, sink);
    // A catalog that does not open is no failure of the command: the rest is still listed, the
    // status stays 0, and catalogRead stays false.
    if (catalog) {
        inv.catalogRead = true;
        // System tables are left out of both the list and its count.
        for (const auto& t : (*catalog)->tables())
            if (!t.system) inv.tables.emplace_back(t.name, static_cast<int>(t.fields.size()));
        for (const auto& q : (*catalog)->queries()) inv.queries.emplace_back(q.name, queryTypeName(q.type));
    }
    inv.problems = (*app)->problems();
    // Warnings and errors go to err before the list goes to out, so JSON on out is not mixed with
    // them.
    printDiagnostics();
    Text text(o.open.codePage);
    if (o.json)
        printJson(inv, text, out);
    else
        printText(inv, text, out);
    return 0;
}

}  // namespace app
