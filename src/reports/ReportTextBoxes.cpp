// Report text boxes: bound and unbound boxes, report functions (Sum, Avg, Min, Max, StDev,
// Count over one field), boxes whose text the report's start-up code sets, and page, date and
// time boxes, which become labels with the designer's page and date codes.
#include <array>
#include <optional>

#include "engine/DataFormat.h"
#include "engine/TextHelpers.h"
#include "platform/access/AccessObjects.h"
#include "reports/ReportCommands.h"
#include "reports/ReportItems.h"
#include "vb/Diagnostics.h"
#include "vb/Text.h"

namespace reports {

namespace {

bool identChar(unsigned char ch) {
    return engine::isIdentifierChar(ch) || ch > 128;
}

// A text with every blank outside double quotes removed.
std::string withoutBlanks(std::string_view s) {
    std::string out;
    bool quoted = false;
    for (char ch : s) {
        if (ch == '"') quoted = !quoted;
        if (!quoted && (ch == ' ' || ch == '\t')) continue;
        out += ch;
    }
    return out;
}

// Splits an expression at the "&" operators outside double quotes and brackets.
std::vector<std::string> concatenationTerms(std::string_view expr) {
    std::vector<std::string> terms(1);
    bool quoted = false;
    int brackets = 0;
    for (char ch : expr) {
        if (ch == '"')
            quoted = !quoted;
        else if (!quoted && ch == '[')
            ++brackets;
        else if (!quoted && ch == ']')
            --brackets;
        else if (!quoted && brackets == 0 && ch == '&') {
            terms.emplace_back();
            continue;
        }
        terms.back() += ch;
    }
    return terms;
}

// The date and time codes of a box whose whole expression is Date(), Time() or Now(), by the
// box's Format.
std::string dateCodes(std::string_view call, std::string_view format) {
    const bool shortDate = format == "Short Date",
               longDate = format == "Long Date" || format == "Medium Date";
    const bool shortTime = format == "Short Time",
               longTime = format == "Long Time" || format == "Medium Time";
    if (call == "date()") return longDate ? "%D" : "%d";
    if (call == "time()") return shortTime ? "%t" : "%T";
    if (shortDate) return "%d";
    if (longDate) return "%D";
    if (shortTime) return "%t";
    if (longTime) return "%T";
    return "%d %T";
}

// The caption of a page or date box: a chain of quoted texts joined by "&" with [Page],
// [Pages], Date(), Time(), Now() and the six Format calls of Date() and Time(). nullopt for any
// other expression.
std::optional<std::string> pageCaption(std::string_view expr, std::string_view format) {
    static const std::array<std::pair<const char*, const char*>, 6> formatCalls = {{
        {"format(date(),\"long date\")", "%D"},
        {"format(date(),\"medium date\")", "%D"},
        {"format(date(),\"short date\")", "%d"},
        {"format(time(),\"long time\")", "%T"},
        {"format(time(),\"medium time\")", "%T"},
        {"format(time(),\"short time\")", "%t"},
    }};
    const std::vector<std::string> terms = concatenationTerms(expr);
    std::string caption;
    bool coded = false;
    for (const std::string& raw : terms) {
        const std::string term = withoutBlanks(raw);
        const std::string folded = vb::LCase(term);
        if (term.size() >= 2 && term.front() == '"' && term.back() == '"') {
            const std::string inner = vb::Trim(raw);
            std::string literal;
            for (std::size_t i = 1; i + 1 < inner.size(); ++i) {
                if (inner[i] == '"') {
                    if (inner[i + 1] != '"' || i + 2 >= inner.size()) return std::nullopt;  // not one literal
                    ++i;
                }
                literal += inner[i];
            }
            caption += vb::Replace(literal, "%", "%%");
            continue;
        }
        coded = true;
        if (folded == "[page]")
            caption += "%p";
        else if (folded == "[pages]")
            caption += "%P";
        else if (folded == "date()" || folded == "time()" || folded == "now()")
            caption += terms.size() == 1    ? dateCodes(folded, format)
                       : folded == "date()" ? "%d"
                       : folded == "time()" ? "%T"
                                            : "%d %T";
        else {
            bool found = false;
            for (const auto& [call, code] : formatCalls)
                if (folded == call) {
                    caption += code;
                    found = true;
                }
            if (!found) return std::nullopt;
        }
    }
    if (!coded) return std::nullopt;
    return caption;
}

bool mentionsPageOrDate(std::string_view cs) {
    for (const char* code : {"[Page]", "[Pages]", "Time()", "Date()", "Now()"})
        if (vb::InStr(cs, code, vb::Compare::Text) != 0) return true;
    return false;
}

struct ReportFunction {
    int type = 0;
    std::optional<std::string> field;  // nullopt for Count(*)
};

// =F([field]) or =F(field) with F one of the six report functions, or =Count(*).
std::optional<ReportFunction> reportFunction(std::string_view cs) {
    static const std::array<std::pair<const char*, int>, 6> functions = {
        {{"Sum", 0}, {"Avg", 1}, {"Min", 2}, {"Max", 3}, {"StDev", 6}, {"Count", 4}}};
    std::string_view e = vb::TrimSpace(cs.substr(1));
    const std::string name = IdentifierPrefix(e);
    int type = -1;
    for (const auto& [f, t] : functions)
        if (vb::equalsNoCase(name, f)) type = t;
    if (type < 0) return std::nullopt;
    e = vb::TrimSpace(e.substr(name.size()));
    if (e.size() < 2 || e.front() != '(' || e.back() != ')') return std::nullopt;
    const std::string_view arg = vb::TrimSpace(e.substr(1, e.size() - 2));
    if (arg == "*") return type == 4 ? std::optional(ReportFunction{type, std::nullopt}) : std::nullopt;
    if (arg.size() >= 3 && arg.front() == '[' && arg.find(']') == arg.size() - 1)
        return ReportFunction{type, std::string(arg.substr(1, arg.size() - 2))};
    if (!arg.empty() && IdentifierPrefix(arg) == arg) return ReportFunction{type, std::string(arg)};
    return std::nullopt;
}

// An aggregate call anywhere in the expression (outside quoted texts).
bool holdsAggregate(std::string_view cs) {
    static const char* const names[] = {"Sum", "Avg",  "Min",   "Max",   "StDev", "StDevP",
                                        "Var", "VarP", "Count", "First", "Last"};
    bool quoted = false;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(cs[i]);
        if (ch == '"') {
            quoted = !quoted;
            continue;
        }
        if (quoted || !identChar(ch) ||
            (i > 0 &&
             (identChar(static_cast<unsigned char>(cs[i - 1])) || cs[i - 1] == '.' || cs[i - 1] == '!')))
            continue;
        const std::string word = IdentifierPrefix(cs.substr(i));
        std::size_t j = i + word.size();
        while (j < cs.size() && cs[j] == ' ') ++j;
        if (j < cs.size() && cs[j] == '(')
            for (const char* n : names)
                if (vb::equalsNoCase(word, n)) return true;
        i += word.empty() ? 0 : word.size() - 1;
    }
    return false;
}

// The lines every text-box item ends with, from "_Version" to the closing EndProperty.
void commonLines(std::string& item, const platform::access::Control& c, const std::string& name) {
    Line(item, "_Version = 393216");
    Line(item, "Name = ", Quoted(name));
    BorderLine(item, c);
    AlignmentLine(item, c);
    PositionLines(item, c);
    if (auto grow = flagProp(c, "CanGrow"); grow && *grow) Line(item, "CanGrow = -1");
    ColourAndFontLines(item, c);
    VisibleLine(item, c);
    Line(item, "BeginProperty DataFormat ", std::string(engine::DataFormatClass));
    if (auto format = engine::WriteDataFormat(c)) {
        item += "\r\n";
        item += *format;
    }
    Line(item, "EndProperty");
    Line(item, "EndProperty");
}

bool writePageFunction(ReportWriter& w, const platform::access::Control& c, const std::string& cs) {
    const std::string format = textProp(c, "Format").value_or("");
    auto caption = pageCaption(std::string_view(cs).substr(1), format);
    if (!caption) {
        w.log(kIssueComputedTextBox, c.name());
        return false;
    }
    return WriteLabelItem(w, c, caption);
}

bool writeFunction(ReportWriter& w, const platform::access::Control& c, const ReportFunction& f) {
    std::string item = ItemStart(w.SectionItemNumber, 13, kFunctionItemClass);
    Line(item, "FunctionType = ", std::to_string(f.type));
    if (f.field) Line(item, "DataField =", Quoted(*f.field));
    // The function reads the report's rows, the detail command; the section it sits in sets the
    // rows it totals.
    if (!w.CommandName.empty()) Line(item, "DataMember =", Quoted(w.CommandName));
    commonLines(item, c, w.itemName(c));
    w.addItem(item);
    return true;
}

// A report function of the report header: a label whose caption the start-up code sets to the
// aggregate over the report's rows.
bool writeAggregateLabel(ReportWriter& w, const platform::access::Control& c, const ReportFunction& f) {
    const std::string name = w.itemName(c);
    WriteLabelItem(w, c, std::nullopt, name);
    w.LabelBoxes.push_back({c.name(), w.SectionName, name});
    if (w.CommandName.empty()) return true;
    if (f.field && !w.hasField(*f.field)) {
        w.unknownField(c, *f.field);
        return true;
    }
    static const std::array<std::pair<int, const char*>, 6> names = {
        {{0, "Sum"}, {1, "Avg"}, {2, "Min"}, {3, "Max"}, {6, "StDev"}, {4, "Count"}}};
    std::string call;
    for (const auto& [type, n] : names)
        if (type == f.type) call = n;
    call += f.field ? "([" + *f.field + "])" : "(*)";
    CaptionBox box;
    box.kind = CaptionBox::Aggregate;
    box.section = w.SectionName;
    box.item = name;
    box.source = call;
    box.format = textProp(c, "Format").value_or("");
    w.CaptionBoxes.push_back(std::move(box));
    return true;
}

bool isExpressionKeyword(std::string_view word) {
    for (const char* k : {"And", "Or", "Not", "Xor", "Eqv", "Imp", "Mod", "Like", "Is", "Null", "True",
                          "False", "Between", "In", "Nothing", "Empty"})
        if (vb::equalsNoCase(word, k)) return true;
    return false;
}

// The expression reads a field or a control of the report: a name in brackets or a bare name
// that is no function, keyword or part of a Forms!... or Reports!... reference.
bool readsField(std::string_view e) {
    bool quoted = false, dated = false;
    for (std::size_t i = 0; i < e.size(); ++i) {
        const char ch = e[i];
        if (ch == '"' && !dated) {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (ch == '#') {
            dated = !dated;
            continue;
        }
        if (dated) continue;
        std::string name;
        std::size_t end = i;
        if (ch == '[') {
            end = e.find(']', i);
            if (end == std::string_view::npos) return true;
            name = std::string(e.substr(i + 1, end - i - 1));
            ++end;
        } else if (engine::isLetter(static_cast<unsigned char>(ch)) || static_cast<unsigned char>(ch) > 128) {
            while (end < e.size() && identChar(static_cast<unsigned char>(e[end]))) ++end;
            name = std::string(e.substr(i, end - i));
            if (i > 0 && identChar(static_cast<unsigned char>(e[i - 1]))) {  // inside a number like 1E5
                i = end - 1;
                continue;
            }
        } else {
            continue;
        }
        const bool member = i > 0 && (e[i - 1] == '!' || e[i - 1] == '.');
        std::size_t next = end;
        while (next < e.size() && e[next] == ' ') ++next;
        const bool call = ch != '[' && next < e.size() && e[next] == '(';
        const bool chainHead = next < e.size() && (e[next] == '!' || e[next] == '.') &&
                               (vb::equalsNoCase(name, "Forms") || vb::equalsNoCase(name, "Reports"));
        if (!member && !call && !chainHead && !(ch != '[' && isExpressionKeyword(name))) return true;
        i = end - 1;
    }
    return false;
}

// A computed box of a report or group footer: a label whose caption the report's start-up code
// sets, when the expression reads no field (the start has no row to read); else the label stays
// empty and the code holds the expression as a comment.
bool writeRunTimeBox(ReportWriter& w, const platform::access::Control& c, const std::string& cs) {
    const std::string name = w.itemName(c);
    WriteLabelItem(w, c, std::nullopt, name);
    // Line breaks in an expression are blanks; the code holds it on one line.
    std::string oneLine = cs;
    for (char& ch : oneLine)
        if (ch == '\r' || ch == '\n') ch = ' ';
    const std::string expression(vb::TrimSpace(std::string_view(oneLine).substr(1)));
    const bool readsAField = readsField(expression);
    std::optional<std::string> translated;
    if (!readsAField && w.env.translateExpression) translated = w.env.translateExpression(expression);
    if (translated) {
        w.ReportRunTimeCode += "\r\nMe.Sections(" + Quoted(w.SectionName) + ").Controls(" + Quoted(name) +
                               ").Caption = " + *translated;
        return true;
    }
    w.ReportRunTimeCode += "\r\n'PORTA " + name + " " + oneLine;
    if (w.env.diagnostics)
        w.env.diagnostics->warning(
            w.ReportName, 0,
            c.name() + ": the expression " + oneLine +
                (readsAField ? " reads a field, which the report's start has no row for"
                             : " cannot be translated") +
                "; left as a comment in DataReport_Initialize");
    return true;
}

}  // namespace

bool WriteRptTextBox(ReportWriter& w, const platform::access::Control& c) {
    const std::string cs = textProp(c, "ControlSource").value_or("");
    const int section = w.AccessSection;
    if (!cs.empty() && cs[0] == '=') {
        if (mentionsPageOrDate(cs)) return writePageFunction(w, c, cs);
        if (section == 0 || section == 4 || (section % 2 == 1 && section != 1)) {
            w.log(kIssueComputedTextBox, c.name());
            return false;
        }
        // The report footer and the group footers: a report function totals the rows of its
        // section. The report header takes no function: a label shows the aggregate.
        if (auto f = reportFunction(cs))
            return w.takes(13) ? writeFunction(w, c, *f) : writeAggregateLabel(w, c, *f);
        if (section == 1 || holdsAggregate(cs)) {
            w.log(kIssueAggregate, c.name());
            return false;
        }
        return writeRunTimeBox(w, c, cs);
    }
    if (!w.takes(4)) {
        if (!cs.empty()) return WriteFieldLabel(w, c, cs, false);
        // An unbound box: an empty label, whose caption the report's code may set.
        const std::string name = w.itemName(c);
        w.LabelBoxes.push_back({c.name(), w.SectionName, name});
        return WriteLabelItem(w, c, std::nullopt, name);
    }
    std::string item = ItemStart(w.SectionItemNumber, 4);
    if (!cs.empty()) {
        // A group section shows its level's fields only.
        auto binding = w.bind(cs);
        if (!binding) {
            w.log(kIssueComputedTextBox, c.name());
            return false;
        }
        if (!binding->member.empty()) Line(item, "DataMember =", Quoted(binding->member));
        Line(item, "DataField =", Quoted(binding->member.empty() ? cs : binding->field));
    }
    commonLines(item, c, w.itemName(c));
    w.addItem(item);
    return true;
}

}  // namespace reports
