/*
 * Turns saved lists of library references into Reference values, and supplies the two references
 * an Access project has built in. Three parsers accept comma-separated lines, a sectioned project
 * file and JSON. They check the shape of the GUID, read the version and hand both to one look-up,
 * which fills in name, path and description from a fixed table. What the source says about itself
 * is then laid over that result. Entries that can't be read are left out, mostly with a warning to
 * the sink, and the rest of the list is still read. The functions share nothing but the constant
 * table, so they can be called in any order.
 */
#include "platform/access/References.h"

#include <nlohmann/json.hpp>

#include "platform/access/ExportReader.h"
#include "platform/access/TextUtil.h"
#include "vb/Text.h"

namespace platform::access {

namespace {

struct Library {
    const char* guid;
    // Only major takes part in the look-up; the minor of a row is never compared.
    int major, minor;  // -1: any version
    const char* name;
    const char* path;
    const char* description;
};

// Libraries an Access 2000/XP application commonly references.
constexpr Library kLibraries[] = {
    {"{000204EF-0000-0000-C000-000000000046}", 4, 0, "VBA",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\VBA\\VBA6\\VBE6.DLL",
     "Visual Basic For Applications"},
    {"{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07}", 9, 0, "Access",
     "C:\\Program Files\\Microsoft Office\\Office\\MSACC9.OLB", "Microsoft Access 9.0 Object Library"},
    {"{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07}", 10, 0, "Access",
     "C:\\Program Files\\Microsoft Office\\Office10\\MSACC.OLB", "Microsoft Access 10.0 Object Library"},
    {"{00020430-0000-0000-C000-000000000046}", -1, 0, "stdole", "C:\\WINDOWS\\System32\\stdole2.tlb",
     "OLE Automation"},
    {"{00025E01-0000-0000-C000-000000000046}", 5, 0, "DAO",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao360.dll",
     "Microsoft DAO 3.6 Object Library"},
    {"{00025E01-0000-0000-C000-000000000046}", 4, 0, "DAO",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\DAO\\dao350.dll",
     "Microsoft DAO 3.51 Object Library"},
    {"{4AC9E1DA-5BAD-4AC7-86E3-24F4CDCECA28}", -1, 0, "DAO",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\OFFICE12\\ACEDAO.DLL",
     "Microsoft Office 12.0 Access database engine Object Library"},
    {"{00000201-0000-0010-8000-00AA006D2EA4}", -1, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado15.dll",
     "Microsoft ActiveX Data Objects 2.1 Library"},
    {"{00000200-0000-0010-8000-00AA006D2EA4}", -1, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado20.tlb",
     "Microsoft ActiveX Data Objects 2.0 Library"},
    {"{00000205-0000-0010-8000-00AA006D2EA4}", -1, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado25.tlb",
     "Microsoft ActiveX Data Objects 2.5 Library"},
    {"{00000206-0000-0010-8000-00AA006D2EA4}", -1, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado26.tlb",
     "Microsoft ActiveX Data Objects 2.6 Library"},
    {"{EF53050B-882E-4776-B643-EDA472E8E3F2}", -1, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado27.tlb",
     "Microsoft ActiveX Data Objects 2.7 Library"},
    {"{2A75196C-D9EB-4129-B803-931327F72D5C}", -1, 0, "ADODB",
     "C:\\Program Files\\Common Files\\System\\ado\\msado15.dll",
     "Microsoft ActiveX Data Objects 2.8 Library"},
    {"{00000600-0000-0010-8000-00AA006D2EA4}", -1, 0, "ADOX",
     "C:\\Program Files\\Common Files\\System\\ado\\msadox.dll", "Microsoft ADO Ext. for DDL and Security"},
    {"{0002E157-0000-0000-C000-000000000046}", -1, 0, "VBIDE",
     "C:\\Program Files\\Common Files\\Microsoft Shared\\VBA\\VBA6\\VBE6EXT.OLB",
     "Microsoft Visual Basic for Applications Extensibility 5.3"},
    {"{2DF8D04C-5BFA-101B-BDE5-00AA0044DE52}", -1, 0, "Office",
     "C:\\Program Files\\Microsoft Office\\Office\\MSO9.DLL", "Microsoft Office Object Library"},
    {"{0D452EE1-E08F-101A-852E-02608C4D0BB4}", -1, 0, "MSForms", "C:\\WINDOWS\\System32\\FM20.DLL",
     "Microsoft Forms 2.0 Object Library"},
    {"{420B2830-E718-11CF-893D-00A0C9054228}", -1, 0, "Scripting", "C:\\WINDOWS\\System32\\scrrun.dll",
     "Microsoft Scripting Runtime"},
    {"{00020813-0000-0000-C000-000000000046}", -1, 0, "Excel",
     "C:\\Program Files\\Microsoft Office\\Office\\EXCEL9.OLB", "Microsoft Excel 9.0 Object Library"},
    {"{00020905-0000-0000-C000-000000000046}", -1, 0, "Word",
     "C:\\Program Files\\Microsoft Office\\Office\\MSWORD9.OLB", "Microsoft Word 9.0 Object Library"},
    {"{00062FFF-0000-0000-C000-000000000046}", -1, 0, "Outlook",
     "C:\\Program Files\\Microsoft Office\\Office\\MSOUTL9.OLB", "Microsoft Outlook 9.0 Object Library"},
    {"{831FDD16-0C5C-11D2-A9FC-0000F8754DA1}", -1, 0, "MSComctlLib", "C:\\WINDOWS\\System32\\MSCOMCTL.OCX",
     "Microsoft Windows Common Controls 6.0"},
    {"{F9043C88-F6F2-101A-A3C9-08002B2F49FB}", -1, 0, "MSComDlg", "C:\\WINDOWS\\System32\\comdlg32.ocx",
     "Microsoft Common Dialog Control 6.0"},
};

// Strips blanks and double quotes from both ends in any mixture, so a quoted CSV field comes out
// bare; quotes inside the text stay. The result is a view into the caller's text and must not
// outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '"')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '"'))
        s.remove_suffix(1);
    return s;
}

// Keeps empty fields so that positions hold: "a,,b" gives three fields. Empty input gives one
// empty field, which is why callers may look at f[0] before they know the field count. Separators
// inside quotes still split.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // Runs one step past the last character so that the final field, which has no separator after
    // it, is pushed too.
    for (std::size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.push_back(trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    return out;
}

// Checks the shape only: 32 digits, 4 hyphens and 2 braces make 38 characters, but the digits
// themselves are not examined. The size test comes first because front() and back() need a
// non-empty view.
bool isGuid(std::string_view g) {
    return g.size() == 38 && g.front() == '{' && g.back() == '}';
}

}  // namespace

// Never fails: a GUID that is not in the table gives a Reference with only GUID and version set,
// and callers detect that by the empty name.
Reference knownLibrary(std::string_view guid, int major, int minor) {
    const Library* best = nullptr;
    for (const auto& l : kLibraries) {
        if (!equalNoCase(l.guid, guid)) continue;
        if (l.major == major) {
            best = &l;
            break;
        }
        // Without an exact major, a row for any version wins, otherwise the first row with that
        // GUID. DAO's {00025E01-...} with major 4 finds the 3.51 row, while major 6 matches
        // neither row and keeps the first, 3.6.
        if (l.major == -1 || !best) best = &l;
    }
    Reference r;
    // GUID and version are the caller's, even when the row found belongs to another version:
    // Access 11.0 keeps 11.0 but gets the path and description of the 9.0 row.
    r.guid = std::string(guid);
    r.major = major;
    r.minor = minor;
    if (best) {
        r.name = best->name;
        r.fullPath = best->path;
        r.description = best->description;
    }
    return r;
}

// The only place here that sets builtIn; references from the parsers keep the default of that
// field.
std::vector<Reference> builtInReferences() {
    Reference vba = knownLibrary("{000204EF-0000-0000-C000-000000000046}", 4, 0);
    Reference acc = knownLibrary("{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07}", 9, 0);
    vba.builtIn = acc.builtIn = true;
    return {vba, acc};
}

// Expects GUID, major and minor in the first three fields and ignores further ones. File order and
// duplicates are kept.
std::vector<Reference> parseReferencesCsv(std::string_view csv, const std::string& file,
                                          vb::DiagnosticSink& sink) {
    std::vector<Reference> out;
    auto lines = vb::SplitLines(csv);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view l = trim(lines[i]);
        // trim() does not remove a UTF-8 byte order mark. Left in place, it would hide the opening
        // brace, and a reference on the first line would be skipped silently as a heading. The
        // second trim takes off a quote that followed the mark.
        if (i == 0 && l.substr(0, 3) == "\xEF\xBB\xBF") l = trim(l.substr(3));
        if (l.empty()) continue;
        auto f = split(l, ',');
        if (f.size() < 3 || !isGuid(f[0])) {
            // A heading line; a first line that starts a GUID is a reference cut short.
            if (i == 0 && !isGuid(f[0]) && (f[0].empty() || f[0].front() != '{')) continue;
            sink.warning(file, static_cast<int>(i) + 1, "reference line not understood, left out");
            continue;
        }
        auto major = parseExportInteger(f[1]), minor = parseExportInteger(f[2]);
        // Both numbers are required here, whereas the project file parser lets an unreadable one
        // count as 0.
        if (!major || !minor) {
            sink.warning(file, static_cast<int>(i) + 1, "reference version not understood, left out");
            continue;
        }
        out.push_back(knownLibrary(f[0], static_cast<int>(*major), static_cast<int>(*minor)));
    }
    return out;
}

// Reads lines of the form name=GUID|major|minor|path, with name and path optional, and only below
// a [References] heading.
std::vector<Reference> parseProjectFileReferences(std::string_view text, const std::string& file,
                                                  vb::DiagnosticSink& sink) {
    std::vector<Reference> out;
    bool in = false;
    auto lines = vb::SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view l = trim(lines[i]);
        // Any other heading ends the section, and a later [References] opens it again and adds to
        // the same list.
        if (!l.empty() && l.front() == '[') {
            in = equalNoCase(l, "[References]");
            continue;
        }
        if (!in || l.empty()) continue;
        std::size_t eq = l.find('=');
        auto f = split(eq == std::string_view::npos ? l : l.substr(eq + 1), '|');
        if (f.size() < 3 || !isGuid(f[0])) {
            sink.warning(file, static_cast<int>(i) + 1, "reference line not understood, left out");
            continue;
        }
        // An unreadable version becomes 0 and the line is kept. No table row has major 0, so the
        // look-up then falls back on the GUID alone.
        auto major = parseExportInteger(f[1]), minor = parseExportInteger(f[2]);
        Reference r =
            knownLibrary(f[0], static_cast<int>(major.value_or(0)), static_cast<int>(minor.value_or(0)));
        // The table's name wins over the key in the file, which serves only for unknown GUIDs.
        // Without the test on eq, a line lacking '=' would become the name as a whole.
        if (r.name.empty() && eq != std::string_view::npos) r.name = std::string(trim(l.substr(0, eq)));
        // A path in the file replaces the table's usual one; an empty field leaves that in place.
        if (f.size() > 3 && !f[3].empty()) r.fullPath = std::string(f[3]);
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<Reference> parseReferencesJson(std::string_view text, const std::string& file,
                                           vb::DiagnosticSink& sink) {
    std::vector<Reference> out;
    // The last argument turns exceptions off, so malformed text yields a discarded value, tested
    // next.
    const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("Items") || !j["Items"].is_object()) {
        sink.warning(file, 0, "references file not understood, left out");
        return out;
    }
    // nlohmann::json keeps object members sorted by key, so the result is in name order, not file
    // order.
    for (const auto& [name, item] : j["Items"].items()) {
        if (!item.is_object() || !item.contains("GUID") || !item["GUID"].is_string() ||
            !isGuid(item["GUID"].get<std::string>())) {
            // An item without a usable GUID but with a FullPath is dropped quietly; only other
            // unusable items are reported.
            if (!item.is_object() || !item.contains("FullPath"))
                sink.warning(file, 0, "reference " + name + " not understood, left out");
            continue;
        }
        int major = 0, minor = 0;
        // "4.0" gives 4 and 0; "9" has no dot, so the whole text is the major and minor stays 0. A
        // missing version counts as 0.0.
        if (item.contains("Version") && item["Version"].is_string()) {
            const std::string v = item["Version"].get<std::string>();
            const std::size_t dot = v.find('.');
            major = static_cast<int>(parseExportInteger(v.substr(0, dot)).value_or(0));
            if (dot != std::string::npos)
                minor = static_cast<int>(parseExportInteger(v.substr(dot + 1)).value_or(0));
        }
        Reference r = knownLibrary(item["GUID"].get<std::string>(), major, minor);
        if (r.name.empty()) r.name = name;
        if (item.contains("FullPath") && item["FullPath"].is_string())
            r.fullPath = item["FullPath"].get<std::string>();
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace platform::access
