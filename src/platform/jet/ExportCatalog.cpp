// The catalog of an export folder: tbldef/ (or tbldefs/) CREATE TABLE files, tables/ data files,
// queries/ exports, the database-properties file and the object folders as containers.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/jet/BasicCatalog.h"
#include "platform/jet/ExportQuery.h"
#include "platform/jet/TableDefSql.h"
#include "platform/jet/TextUtil.h"

namespace platform::jet {
namespace fs = std::filesystem;
namespace {

struct FolderRole {
    const char* folder;
    const char* container;
};
const FolderRole kContainerFolders[] = {
    {"forms", "Forms"},     {"form", "Forms"},      {"reports", "Reports"},
    {"report", "Reports"},  {"macros", "Scripts"},  {"macro", "Scripts"},
    {"scripts", "Scripts"}, {"modules", "Modules"}, {"module", "Modules"},
};

// Files beside the objects that are not objects themselves.
bool isSideFile(const fs::path& p) {
    std::string ext = p.extension().string();
    return equalsNoCase(ext, ".pv") || equalsNoCase(ext, ".json") || equalsNoCase(ext, ".xml") ||
           equalsNoCase(ext, ".png") || equalsNoCase(ext, ".bmp");
}

std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) out.push_back(it->path());
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<fs::path> childrenNamed(const fs::path& dir, const char* name) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && equalsNoCase(it->path().filename().string(), name))
            out.push_back(it->path());
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The object's name from its file name: the export tools write characters that a file name cannot
// hold as "%" and two hex digits.
std::string objectName(const fs::path& file, const std::string& codePage) {
    std::string stem = file.stem().string();
    std::string out;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] == '%' && i + 2 < stem.size() && hexDigit(stem[i + 1]) >= 0 &&
            hexDigit(stem[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(stem[i + 1]) * 16 + hexDigit(stem[i + 2])));
            i += 2;
        } else {
            out.push_back(stem[i]);
        }
    }
    return utf8ToCodePage(out, codePage);
}

std::string readText(const fs::path& file, const std::string& codePage, vb::DiagnosticSink& sink, bool& ok) {
    std::string raw;
    ok = readWholeFile(file.string(), raw);
    if (!ok) {
        sink.warning(file.string(), 0, "cannot read the file");
        return {};
    }
    bool lossy = false;
    std::string text = decodeFileText(raw, codePage, &lossy);
    if (lossy) sink.note(file.string(), 0, "characters that code page " + codePage + " lacks became \"?\"");
    return text;
}

void readTableDefs(const fs::path& root, CatalogFiller& fill, const CatalogOptions& o,
                   vb::DiagnosticSink& sink) {
    for (const char* folder : {"tbldef", "tbldefs"})
        for (const auto& dir : childrenNamed(root, folder))
            for (const auto& f : filesIn(dir)) {
                if (!equalsNoCase(f.extension().string(), ".sql")) continue;
                bool ok = false;
                std::string text = readText(f, o.codePage, sink, ok);
                if (!ok) continue;
                auto t = parseCreateTable(text, f.string(), sink);
                if (!t) continue;
                if (t->name.empty()) t->name = objectName(f, o.codePage);
                fill.tables().push_back(std::move(*t));
            }
    // Data files of tables that have no definition: the header line names the fields.
    for (const auto& dir : childrenNamed(root, "tables"))
        for (const auto& f : filesIn(dir)) {
            std::string name = objectName(f, o.codePage);
            bool known = std::any_of(fill.tables().begin(), fill.tables().end(),
                                     [&](const TableInfo& t) { return equalsNoCase(t.name, name); });
            if (known || !equalsNoCase(f.extension().string(), ".txt")) continue;
            bool ok = false;
            std::string text = readText(f, o.codePage, sink, ok);
            if (!ok) continue;
            TableInfo t;
            t.name = name;
            std::string header = text.substr(0, text.find('\n'));
            if (!header.empty() && header.back() == '\r') header.pop_back();
            std::size_t start = 0;
            while (start <= header.size() && !header.empty()) {
                std::size_t tab = header.find('\t', start);
                std::string field =
                    header.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
                if (!field.empty()) t.fields.push_back({field, dao_type::Text, 255, false, false});
                if (tab == std::string::npos) break;
                start = tab + 1;
            }
            fill.tables().push_back(std::move(t));
        }
    for (auto& t : fill.tables())
        if (t.name.size() >= 4 && equalsNoCase(std::string_view(t.name).substr(0, 4), "MSys"))
            t.system = true;
}

void readQueries(const fs::path& root, CatalogFiller& fill, const CatalogOptions& o,
                 vb::DiagnosticSink& sink) {
    for (const auto& dir : childrenNamed(root, "queries")) {
        const std::vector<fs::path> files = filesIn(dir);
        auto hasDesign = [&](const fs::path& sqlFile) {
            for (const auto& g : files)
                if (g != sqlFile && !isSideFile(g) && !equalsNoCase(g.extension().string(), ".sql") &&
                    equalsNoCase(g.stem().string(), sqlFile.stem().string()))
                    return true;
            return false;
        };
        for (const auto& f : files) {
            if (isSideFile(f)) continue;
            const bool sqlFile = equalsNoCase(f.extension().string(), ".sql");
            // Newer version-control tools write the query's SQL beside its design: the design
            // is read, its companion is not a query of its own.
            if (sqlFile && hasDesign(f)) continue;
            bool ok = false;
            std::string text = readText(f, o.codePage, sink, ok);
            if (!ok) continue;
            if (sqlFile) {
                // SQL alone: the query is its text.
                QueryInfo q;
                q.name = objectName(f, o.codePage);
                q.sql = text;
                while (!q.sql.empty() &&
                       (q.sql.back() == '\n' || q.sql.back() == '\r' || q.sql.back() == ' '))
                    q.sql.pop_back();
                q.type = queryTypeOfSql(q.sql);
                if (!q.sql.empty()) fill.queries().push_back(std::move(q));
                continue;
            }
            auto r = parseQueryExport(text, objectName(f, o.codePage), f.string(), sink);
            if (r.ok) fill.queries().push_back(std::move(r.query));
        }
    }
}

void addProperty(CatalogFiller& fill, std::string name, int type, std::string value) {
    if (equalsNoCase(name, "StartupForm")) value = startupFormValue(value);
    for (auto& p : fill.properties())
        if (equalsNoCase(p.name, name)) {
            p = {std::move(name), type, std::move(value)};
            return;
        }
    fill.properties().push_back({std::move(name), type, std::move(value)});
}

// "[Database Properties]" of an .accprj project file: Name=Type:value, Name="text", Name=True.
void readProjectFile(const fs::path& f, CatalogFiller& fill, const CatalogOptions& o,
                     vb::DiagnosticSink& sink) {
    bool ok = false;
    std::string text = readText(f, o.codePage, sink, ok);
    if (!ok) return;
    bool inSection = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            inSection = equalsNoCase(line, "[Database Properties]");
            continue;
        }
        std::size_t eq = line.find('=');
        if (!inSection || eq == std::string::npos) continue;
        std::string name = line.substr(0, eq), value = line.substr(eq + 1);
        int type = dao_type::Text;
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        } else if (equalsNoCase(value, "True") || equalsNoCase(value, "False")) {
            type = dao_type::Boolean;
        } else if (std::size_t colon = value.find(':'); colon != std::string::npos) {
            std::string t = value.substr(0, colon);
            type = equalsNoCase(t, "Integer") ? dao_type::Integer
                   : equalsNoCase(t, "Long")  ? dao_type::Long
                   : equalsNoCase(t, "Byte")  ? dao_type::Byte
                                              : dao_type::Text;
            value = value.substr(colon + 1);
        }
        addProperty(fill, name, type, value);
    }
}

// dbs-properties.json of the version-control add-in: {"Items": {"Name": {"Value": v, "Type": n}}}.
void readJsonProperties(const fs::path& f, CatalogFiller& fill, const CatalogOptions& o,
                        vb::DiagnosticSink& sink) {
    std::string raw;
    if (!readWholeFile(f.string(), raw)) return;
    if (raw.compare(0, 3, "\xEF\xBB\xBF") == 0) raw.erase(0, 3);
    nlohmann::json j = nlohmann::json::parse(raw, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        sink.warning(f.string(), 0, "database properties skipped: not a JSON object");
        return;
    }
    const nlohmann::json& items = j.contains("Items") ? j["Items"] : j;
    if (!items.is_object()) return;
    for (auto it = items.begin(); it != items.end(); ++it) {
        const nlohmann::json& v = it.value();
        nlohmann::json value = v.is_object() && v.contains("Value") ? v["Value"] : v;
        int type = v.is_object() && v.contains("Type") && v["Type"].is_number_integer() ? v["Type"].get<int>()
                                                                                        : dao_type::Text;
        std::string text;
        if (value.is_string())
            text = value.get<std::string>();
        else if (value.is_boolean()) {
            text = value.get<bool>() ? "True" : "False";
            type = dao_type::Boolean;
        } else if (value.is_number())
            text = value.dump();
        else
            continue;
        addProperty(fill, utf8ToCodePage(it.key(), o.codePage), type, utf8ToCodePage(text, o.codePage));
    }
}

void readProperties(const fs::path& root, CatalogFiller& fill, const CatalogOptions& o,
                    vb::DiagnosticSink& sink) {
    for (const auto& f : filesIn(root)) {
        std::string fname = f.filename().string();
        if (equalsNoCase(f.extension().string(), ".accprj"))
            readProjectFile(f, fill, o, sink);
        else if (equalsNoCase(fname, "dbs-properties.json") || equalsNoCase(fname, "properties.json"))
            readJsonProperties(f, fill, o, sink);
    }
}

void readContainers(const fs::path& root, CatalogFiller& fill, const CatalogOptions& o) {
    for (const char* name : kContainerNames) fill.container(name);
    for (const auto& role : kContainerFolders)
        for (const auto& dir : childrenNamed(root, role.folder))
            for (const auto& f : filesIn(dir))
                if (!isSideFile(f))
                    fill.container(role.container).documents.push_back(objectName(f, o.codePage));
}

}  // namespace

vb::Result<std::unique_ptr<Catalog>> readExportFolder(const std::string& folder, SourceKind kind,
                                                      const std::string& sourcePath,
                                                      const CatalogOptions& options,
                                                      vb::DiagnosticSink& sink) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        sink.error(folder, 0, "the export folder does not exist");
        return vb::makeError(vb::err::CannotOpenDatabase, "Cannot open " + folder + ": no such folder");
    }
    auto cat = std::make_unique<BasicCatalog>(kind, sourcePath);
    CatalogFiller fill(*cat);
    fs::path root(folder);
    readContainers(root, fill, options);
    readTableDefs(root, fill, options, sink);
    readQueries(root, fill, options, sink);
    readProperties(root, fill, options, sink);
    cat->finish();
    return std::unique_ptr<Catalog>(std::move(cat));
}

vb::Result<std::unique_ptr<Catalog>> openExportCatalog(const std::string& folder,
                                                       const CatalogOptions& options,
                                                       vb::DiagnosticSink& sink) {
    return readExportFolder(folder, SourceKind::ExportFolder, folder, options, sink);
}

}  // namespace platform::jet
