/*
 * Turns the text of exported forms, reports, macros and code modules into model objects. Each
 * build call decodes the bytes, then either returns a new object or adds an entry to the problem
 * list and returns null when the input is empty, broken or cut short. Forms and macros pass
 * through parseExport; a form then keeps the parsed tree, because its sections, controls and group
 * levels point into it. Blocks are read in file order, so control defaults apply to the controls
 * that follow them, and group sections get their final numbers once the whole form is read.
 * Modules are plain text, checked for a truncated end instead of parsed.
 */
#include "platform/access/ModelBuilder.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/access/TextUtil.h"
#include "vb/Text.h"

namespace platform::access {

// Working state of one buildForm call, passed down through the readers. The pointers refer to
// blocks of the parsed document and to sections the form owns, so the context must not outlive
// either.
struct ModelBuilder::FormContext {
    Form* form = nullptr;
    std::string file;
    std::map<int, const ExportBlock*> defaults;        // control type -> the form's default block
    // These sections carry a provisional number, -1 or -2, until numberGroupSections matches them
    // to group levels by their position here.
    std::vector<Section*> breakHeaders, breakFooters;  // in file order
};

namespace {

struct SectionKind {
    std::string_view kind;
    int number;  // -1 header of a group level, -2 footer of a group level
};
// Forms and reports share the numbers: a form header and a report header are both 1. Group
// sections have no fixed number, so they get negative markers that numberGroupSections replaces.
constexpr SectionKind kSections[] = {
    {"Section", 0},      {"FormHeader", 1},   {"FormFooter", 2},   {"PageHeader", 3},   {"PageFooter", 4},
    {"BreakHeader", -1}, {"BreakFooter", -2}, {"ReportHeader", 1}, {"ReportFooter", 2}, {"Detail", 0},
};

const SectionKind* sectionKind(std::string_view kind) {
    for (const auto& s : kSections)
        if (equalNoCase(s.kind, kind)) return &s;
    return nullptr;
}

// A block without a Name gives an empty string. With several Name lines find returns the last one,
// which is why readControls calls cutRunOnBlock before asking for the name.
std::string nameOf(const ExportBlock& b) {
    const ExportProperty* p = b.find("Name");
    return p ? p->value.decoded() : std::string();
}

// Blanks and line ends do not count, so a file of empty lines is treated as empty.
bool hasBytes(std::string_view bytes) {
    for (char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return true;
    return false;
}

// Where a module stops being whole: the 1-based line to report and the full message for the sink
// and the problem list.
struct OpenBlock {
    int line = 0;
    std::string why;
};

// The first word of a code line after `skip` words of the given set, folded; "" when none.
std::string_view firstWord(std::string_view t) {
    // The result is a view of the text as written, so callers fold it before comparing. A leading
    // blank gives an empty word, hence the trimming in the callers. "#" counts as a word character
    // so that "#If" and "#End" come out as one word.
    std::size_t e = 0;
    // The cast matters: code-page bytes above 127 can be negative as char, and isalnum is
    // undefined for those.
    while (e < t.size() && (std::isalnum(static_cast<unsigned char>(t[e])) || t[e] == '_' || t[e] == '#'))
        ++e;
    return t.substr(0, e);
}

// Also drops the blanks after the word, so calls can be chained: "Public Sub X" gives "Sub X",
// then "X". When no word stands in front, only blanks are removed.
std::string_view afterWord(std::string_view t) {
    t.remove_prefix(firstWord(t).size());
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t;
}

// The statements of a code line: split at ":" outside strings, up to a comment.
std::vector<std::string_view> statementsOf(std::string_view line) {
    // The pieces are views into the caller's line and are valid only while that text is unchanged.
    std::vector<std::string_view> out;
    bool inString = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // A doubled quote inside a string flips the state twice, so it needs no case of its own.
        if (c == '"') inString = !inString;
        if (inString) continue;
        if (c == '\'') {
            // Shortening the line here makes the final piece end before the comment. For example,
            // a = "x:y": b = 1 ' note gives two statements, and the colon inside the string does
            // not split.
            line = line.substr(0, i);
            break;
        }
        if (c == ':') {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    if (start <= line.size()) out.push_back(line.substr(start));
    return out;
}

// A Declare statement that stops before its end: its parameter list is not closed, or what
// follows it is not "As" and a type ("... Lib "kernel32" () A").
bool declareCutShort(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    // One scope word may stand before Declare; any other statement is not judged here and returns
    // false.
    std::string w = foldCase(firstWord(t));
    for (const char* scope : {"public", "private"})
        if (w == scope) {
            t = afterWord(t);
            w = foldCase(firstWord(t));
            break;
        }
    if (w != "declare") return false;
    // Looks for the parenthesis that closes the parameter list, not just the first ")": in (a() As
    // Long) the depth goes 1, 2, 1, 0 and only the last one counts. Parentheses inside the quoted
    // Lib or Alias names are passed over.
    int depth = 0;
    bool quoted = false, opened = false;
    std::size_t close = std::string_view::npos;
    for (std::size_t i = 0; i < t.size() && close == std::string_view::npos; ++i) {
        if (t[i] == '"') quoted = !quoted;
        if (quoted) continue;
        if (t[i] == '(') {
            ++depth;
            opened = true;
        } else if (t[i] == ')' && --depth == 0 && opened) {
            close = i;
        }
    }
    // Reached without a closed list, which includes a Declare that stops before its "(".
    if (close == std::string_view::npos) return true;
    std::string_view rest = t.substr(close + 1);
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.remove_suffix(1);
    // Nothing after the list is a whole statement, since a Sub has no return type.
    if (rest.empty()) return false;
    if (foldCase(firstWord(rest)) != "as") return true;
    // Only the presence of a word after As is checked, not whether it names a type.
    return firstWord(afterWord(rest)).empty();
}

// A block of a module's code left open at the end of the file (a procedure, #If, Type or Enum):
// the module was cut short. Line continuations are joined; comments are passed over.
std::optional<OpenBlock> openBlockAtEnd(const std::vector<std::string>& lines) {
    struct Open {
        std::string kind;
        int line;
        const char* word = "";  // a procedure's keyword: "Sub", "Function", "Property"
    };
    // A stack of the blocks still open, innermost last. Closing lines pop only a matching top
    // entry, so a stray End does not close a block of another kind.
    std::vector<Open> open;
    std::string joined;
    int joinedStart = 0;
    // Updates the stack for one statement. Words are compared folded and after one scope word, so
    // "Private Sub" and "Sub" are alike, while "Declare Sub" and "Exit Sub" start with another
    // word and open nothing.
    auto statement = [&](std::string_view t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
        std::string w = foldCase(firstWord(t));
        if (w == "rem") return;
        // Taken before the statement is examined, because inside a Type or Enum a member may have
        // a keyword as its name.
        const bool inMembers = !open.empty() && (open.back().kind == "Type" || open.back().kind == "Enum");
        for (const char* scope : {"public", "private", "friend", "static", "global"})
            if (w == scope) {
                t = afterWord(t);
                w = foldCase(firstWord(t));
                break;
            }
        std::string second = foldCase(firstWord(afterWord(t)));
        if (w == "#if") {
            open.push_back({"#If", joinedStart});
        } else if (w == "#end" && second == "if") {
            if (!open.empty() && open.back().kind == "#If") open.pop_back();
        } else if (w == "end" && !open.empty() &&
                   ((open.back().kind == "procedure" &&
                     (second == "sub" || second == "function" || second == "property")) ||
                    (open.back().kind == "Type" && second == "type") ||
                    (open.back().kind == "Enum" && second == "enum"))) {
            // The procedure endings are interchangeable here: End Function also closes a Sub. End
            // If, End With and End Select match none of these cases and leave the stack alone.
            open.pop_back();
        } else if (inMembers) {
            return;  // a member ("type As Long") opens nothing
        } else if (w == "sub" || w == "function" || w == "property") {
            open.push_back({"procedure", joinedStart,
                            w == "sub"        ? "Sub"
                            : w == "function" ? "Function"
                                              : "Property"});
        } else if ((w == "type" || w == "enum") && !second.empty() && t.find('=') == std::string_view::npos) {
            // A name must follow and the statement may hold no "=", so an assignment to a variable
            // called Type opens nothing.
            open.push_back({w == "type" ? "Type" : "Enum", joinedStart});
        }
    };
    // The last statement of the file, to see whether it is a Declare cut short.
    std::string last;
    int lastLine = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view raw = lines[i];
        // A continued line leaves at least a blank in `joined`, so an empty buffer means a new
        // statement starts here. Lines are reported from 1, the index counts from 0.
        if (joined.empty()) joinedStart = static_cast<int>(i) + 1;
        if (raw.size() >= 2 && raw.substr(raw.size() - 2) == " _") {
            // Only the underscore goes; the blank before it stays and keeps the words of the two
            // lines apart.
            joined.append(raw.substr(0, raw.size() - 1));
            continue;
        }
        joined.append(raw);
        for (std::string_view st : statementsOf(joined)) {
            statement(st);
            if (st.find_first_not_of(" \t") != std::string_view::npos) {
                // Copied, because the statement is a view into `joined`, which is cleared below.
                // Blank and comment-only lines do not get here, so `last` stays the last real
                // statement.
                last = std::string(st);
                lastLine = joinedStart;
            }
        }
        joined.clear();
    }
    // The last line asked for a continuation that never came. Its text was not examined above, so
    // this is decided before the stack is looked at.
    if (!joined.empty())
        return OpenBlock{joinedStart, "the file ends inside the continued statement of line " +
                                          std::to_string(joinedStart) + " (cut short); module left out"};
    // Judged only when no block is open; otherwise the open block is the better explanation and is
    // reported at the end.
    if (open.empty() && declareCutShort(last))
        return OpenBlock{lastLine, "the file ends inside the Declare of line " + std::to_string(lastLine) +
                                       " (cut short); module left out"};
    // A class's header cut short: "VERSION 1.0 CLASS" / "BEGIN" without its "END", or an
    // Attribute line that stops before its value.
    auto trimmed = [](std::string_view l) {
        while (!l.empty() && (l.back() == ' ' || l.back() == '\t')) l.remove_suffix(1);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t')) l.remove_prefix(1);
        return l;
    };
    // Applies only when the first line is a class header. A line holding nothing but End, in any
    // case, is what closes it.
    if (!lines.empty() && startsWithNoCase(trimmed(lines.front()), "VERSION ") &&
        foldCase(trimmed(lines.front())).find("class") != std::string::npos) {
        bool ended = false;
        for (const auto& l : lines)
            if (foldCase(trimmed(l)) == "end") ended = true;
        if (!ended)
            return OpenBlock{1,
                             "the file ends inside the class header of line 1 (cut short); module left out"};
    }
    // Walks back over blank lines and judges just the last line with text; the break at the end of
    // the body stops the search there.
    for (std::size_t i = lines.size(); i-- > 0;) {
        std::string_view l = trimmed(lines[i]);
        if (l.empty()) continue;
        const std::string word = foldCase(firstWord(l));
        // Two shapes count as cut: the whole word without "=" or with nothing after it, and a
        // shorter beginning of the word alone on its line, such as "Attrib". An empty string as
        // the value ("") is still a value, so that line passes.
        const bool attribute =
            word == "attribute"
                ? l.find('=') == std::string_view::npos || trimmed(l.substr(l.find('=') + 1)).empty()
                : !word.empty() && word.size() < 9 && std::string_view("attribute").starts_with(word) &&
                      l.size() == word.size();
        if (attribute)
            return OpenBlock{static_cast<int>(i) + 1, "the file ends inside the Attribute line of line " +
                                                          std::to_string(i + 1) +
                                                          " (cut short); module left out"};
        break;
    }
    if (open.empty()) return std::nullopt;
    // The innermost open block is the one named in the message; the outer ones are open only
    // because of it.
    const Open& o = open.back();
    // The file goes on to a damaged end line ("End Func"): not cut short, its End is missing.
    const std::string_view lastWords = trimmed(last);
    const std::string endOf = foldCase(firstWord(afterWord(lastWords)));
    if (o.kind == "procedure" && foldCase(firstWord(lastWords)) == "end" && lastLine > o.line &&
        endOf != "if" && endOf != "with" && endOf != "select")
        return OpenBlock{o.line, std::string("no End ") + o.word + " for the " + o.word + " of line " +
                                     std::to_string(o.line) + "; module left out"};
    // The same for a Type or Enum whose last line is an End of another kind ("End Tpye").
    if ((o.kind == "Type" || o.kind == "Enum") && foldCase(firstWord(lastWords)) == "end" &&
        lastLine > o.line)
        return OpenBlock{o.line, "no End " + o.kind + " for the " + o.kind + " of line " +
                                     std::to_string(o.line) + "; module left out"};
    return OpenBlock{o.line, "the file ends inside the " + o.kind + " of line " + std::to_string(o.line) +
                                 " (cut short); module left out"};
}

// Whether a list of variable declarations ("x", "a(1 To 5) As Long, s As String * 8") stops where
// VB6 would not take it: a word other than As after a name ("x A"), As New without its type, a
// type cut inside its name ("As Lo"), or a comma with nothing after it.
bool variablesCutShort(std::string_view list) {
    // Full names of the built-in types, in folded form, against which a shortened type name is
    // recognized below.
    static const std::vector<std::string> builtIn = {"boolean", "byte",   "integer",  "long",
                                                     "single",  "double", "currency", "date",
                                                     "string",  "object", "variant"};
    auto trimmed = [](std::string_view v) {
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
        while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
        return v;
    };
    // The items at the commas outside strings and parentheses.
    std::vector<std::string_view> items;
    int depth = 0;
    bool inString = false;
    std::size_t start = 0;
    // Runs one step past the end and treats the end as a comma, so the last item is stored by the
    // same code. "x," therefore gives "x" and an empty item, and the empty item is what shows the
    // cut. Commas in array bounds are at depth 1 and do not split.
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : ',';
        if (inString) {
            inString = c != '"';
            continue;
        }
        if (c == '"') inString = true;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            items.push_back(trimmed(list.substr(start, i - start)));
            start = i + 1;
        }
    }
    for (std::string_view item : items) {
        if (item.empty()) return true;
        std::string_view name = firstWord(item);
        if (name.empty()) return false;  // a bracketed name and the like: not judged here
        std::string_view rest = item.substr(name.size());
        // A type character directly after the name, as in "x%", stands in place of an As clause.
        if (!rest.empty() && std::string_view("%&!#@$").find(rest.front()) != std::string_view::npos)
            rest.remove_prefix(1);
        rest = trimmed(rest);
        if (!rest.empty() && rest.front() == '(') {
            std::size_t close = rest.find(')');
            if (close == std::string_view::npos) return true;
            rest = trimmed(rest.substr(close + 1));
        }
        // A bare name is a whole declaration; it is a Variant in VB.
        if (rest.empty()) continue;
        // After the name and its bounds only As can follow, so "x A" is taken as a cut "x As".
        if (foldCase(firstWord(rest)) != "as") return true;
        rest = afterWord(rest);
        if (foldCase(firstWord(rest)) == "new") rest = afterWord(rest);
        const std::string type = foldCase(firstWord(rest));
        if (type.empty()) return true;
        // A qualified type such as "Lib.Thing" cannot be checked against the built-in names and is
        // accepted.
        const bool dotted = rest.size() > type.size() && rest[type.size()] == '.';
        if (dotted) continue;
        // A fixed-length string without its length ("As String *").
        if (type == "string") {
            const std::string_view after = trimmed(afterWord(rest));
            if (!after.empty() && after.front() == '*' && trimmed(after.substr(1)).empty()) return true;
        }
        // Cut when the type is a proper beginning of a built-in name: "Lo" begins "long", so "x As
        // Lo" is cut. "Long" itself passes, and so does a name that begins no built-in type, since
        // it may be a class or user type.
        for (const std::string& b : builtIn)
            if (b != type && b.starts_with(type) &&
                std::find(builtIn.begin(), builtIn.end(), type) == builtIn.end())
                return true;
    }
    return false;
}

// Whether a constant's value stops where VB6 would not take it: after an operator ("1 +",
// "a And"), inside a hexadecimal or octal number ("&H"), or inside a date literal ("#1/1/20").
bool valueCutShort(std::string_view value) {
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    // Covers "Const X =" with nothing behind the equals sign.
    if (value.empty()) return true;
    // A "#" where an operand starts opens a date literal; one after a number is its type.
    char before = '=';
    // `before` holds the last non-blank character seen and starts as "=", as if the value's own
    // equals sign had just been read. In "1.5#" it is "5", so the "#" is a type character; in
    // "#1/1/20" it is "=", so a date opens, and no second "#" means a cut.
    bool inString = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (inString) {
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '#' && std::string_view("=+-*/\\^&<>(,").find(before) != std::string_view::npos) {
            const std::size_t close = value.find('#', i + 1);
            if (close == std::string_view::npos) return true;
            // Jumps to the closing "#", so the slashes and digits of the date are not read as
            // operators or operands.
            i = close;
        }
        if (c != ' ' && c != '\t') before = value[i];
    }
    if (inString) return true;
    const char last = value.back();
    if (std::string_view("+-*/\\^&=<>,(").find(last) != std::string_view::npos) return true;
    // A radix prefix with no digit after it. Once a digit follows, as in "&H1", the number counts
    // as whole, because a shorter number cannot be told from a full one.
    if (value.size() >= 2 && value[value.size() - 2] == '&' &&
        (last == 'H' || last == 'h' || last == 'O' || last == 'o'))
        return true;
    // The last word, when it is an operator.
    std::size_t start = value.size();
    // Finds the start of the last word, so that "Brand" is compared as a whole and not by its
    // ending "and".
    while (start > 0 &&
           (std::isalnum(static_cast<unsigned char>(value[start - 1])) || value[start - 1] == '_'))
        --start;
    // A word after "." is a member's name and one after "&" belongs to a number such as &HFF;
    // neither can be a dangling operator.
    if (start > 0 && (value[start - 1] == '.' || value[start - 1] == '&')) return false;
    static const std::set<std::string> operators = {"mod", "and", "or",   "not", "xor",
                                                    "eqv", "imp", "like", "is"};
    return operators.count(foldCase(value.substr(start))) > 0;
}

// The module's last line, outside any procedure and without its line end, when it is not a whole
// declaration ("Public", "Pr", "Public Const X As S"): the file was cut there. Its number, or 0.
int declarationCutShort(const std::vector<std::string>& lines, std::string_view text) {
    // A line end at the end of the text shows that the last line was written in full, so nothing
    // is judged then. The raw text is needed for this, as the split lines no longer carry their
    // line ends.
    if (text.empty() || text.back() == '\n' || text.back() == '\r' || lines.empty()) return 0;
    std::string_view t = lines.back();
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    // A comment may stop anywhere and still be valid.
    if (t.empty() || t.front() == '\'' || foldCase(firstWord(t)) == "rem") return 0;
    const int line = static_cast<int>(lines.size());
    // A string or a parenthesis left open: the line stops where it was cut. The code before a
    // comment is judged.
    bool inString = false, colon = false;
    int depth = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (inString) {
            inString = c != '"';
            continue;
        }
        if (c == '"') inString = true;
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // Noted for the variable check below: with a colon the line holds more than one statement,
        // and variablesCutShort takes a single list.
        if (c == ':') colon = true;
        if (c == '\'') {
            t = t.substr(0, i);
            break;
        }
    }
    // Tested before anything else, because the later checks, variablesCutShort among them, expect
    // balanced quotes and parentheses.
    if (inString || depth > 0) return line;
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    if (t.empty()) return 0;
    std::string w = foldCase(firstWord(t));
    bool scoped = false;
    for (const char* scope : {"public", "private", "global", "friend", "static", "dim"})
        if (w == scope) {
            t = afterWord(t);
            w = foldCase(firstWord(t));
            scoped = true;
            break;
        }
    if (w.empty()) return line;  // a scope word alone
    if (w == "const") {
        const std::size_t eq = t.find('=');
        // Without "=" the constant stopped before its value, as in "Const X As S"; otherwise the
        // value itself is judged.
        return eq == std::string_view::npos || valueCutShort(t.substr(eq + 1)) ? line : 0;
    }
    if (w == "option") {
        const std::string what = foldCase(firstWord(afterWord(t)));
        // These forms are accepted from their second word on. Compare and Base need one more word,
        // whose spelling is not checked.
        if (what == "explicit" || what == "private") return 0;
        return (what == "compare" || what == "base") && !firstWord(afterWord(afterWord(t))).empty() ? 0
                                                                                                    : line;
    }
    // "X As" without its type.
    std::string_view rest = t;
    std::string lastWord;
    // Steps over plain words only and stops at the first other character: in "a(5) As" the last
    // word found is "a". Declarations with bounds are therefore left to variablesCutShort.
    for (std::string_view word = firstWord(rest); !word.empty(); word = firstWord(rest = afterWord(rest)))
        lastWord = foldCase(word);
    if (lastWord == "as") return line;
    if (scoped) {
        // WithEvents stands between the scope word and the variable name, so it is removed before
        // the list is judged.
        if (w == "withevents") t = afterWord(t), w = foldCase(firstWord(t));
        static const std::set<std::string> others = {"sub",  "function", "property", "declare",
                                                     "type", "enum",     "event",    "implements"};
        // A variable list ("x", "a(1 To 5) As Long, s As String"); another statement is judged
        // by the checks above.
        if (others.count(w) || colon) return 0;
        return variablesCutShort(t) ? line : 0;
    }
    // Words that may begin a line without a scope word. Const, Option and the scope words were
    // handled above, so another first word, such as "Pr", is taken for a fragment.
    static const std::set<std::string> starters = {
        "declare", "type",    "enum",   "event",  "implements", "attribute", "#const",   "#if",
        "#else",   "#elseif", "#end",   "end",    "rem",        "sub",       "function", "property",
        "defbool", "defbyte", "defint", "deflng", "defcur",     "defsng",    "defdbl",   "defdec",
        "defdate", "defstr",  "defobj", "defvar", "deflnglng",  "deflngptr", "version",  "begin"};
    return starters.count(w) ? 0 : line;
}

}  // namespace

// `skipped` is true when the whole object was left out and false when the object was built without
// some part of it.
void ModelBuilder::problem(int objectType, const std::string& name, const std::string& file, int line,
                           std::string reason, bool skipped) {
    app_.problems_.push_back({objectType, name, file, line, std::move(reason), skipped});
}

// Builds a form or report, or returns null after recording the problem. `isReport` decides how the
// file is read; a top block of the other kind only causes a warning.
std::unique_ptr<Form> ModelBuilder::buildForm(std::string name, bool isReport, std::string_view bytes,
                                              const std::string& file) {
    int type = isReport ? obj::Report : obj::Form;
    if (!hasBytes(bytes)) {
        sink_.error(file, 1, "empty file");
        problem(type, name, file, 1, "empty file", true);
        return nullptr;
    }
    std::string text = app_.decode(bytes, file, sink_);
    // Held on the heap because the form and its parts keep pointers into the document: its file
    // label and its blocks. Moving the unique_ptr into the form later leaves those addresses
    // unchanged.
    auto doc = std::make_unique<ExportDocument>(
        parseExport(text, file, sink_, isReport ? "report" : "form", app_.exportKeyNames_));
    // The parser has already reported the fault to the sink, so only the problem list is filled
    // here. A form with broken structure is dropped whole rather than built in part.
    if (!doc->complete) {
        problem(type, name, file, doc->faultLine, doc->fault, true);
        return nullptr;
    }
    // The first Form or Report block is the one read; other top-level blocks are not looked at.
    ExportBlock* top = nullptr;
    for (auto& b : doc->blocks) {
        if (equalNoCase(b.kind, "Form") || equalNoCase(b.kind, "Report")) {
            top = &b;
            break;
        }
    }
    if (!top) {
        std::string why = std::string("no \"Begin ") + (isReport ? "Report" : "Form") + "\" block";
        int line = doc->blocks.empty() ? 1 : doc->blocks.front().line;
        sink_.error(file, line, why);
        problem(type, name, file, line, why, true);
        return nullptr;
    }
    if (equalNoCase(top->kind, "Report") != isReport)
        sink_.warning(file, top->line,
                      "a \"Begin " + top->kind + "\" block where a " + (isReport ? "report" : "form") +
                          " was expected; read as such");

    auto form = std::make_unique<Form>();
    // `name` is given away here, so later problem entries use form->name_.
    form->name_ = std::move(name);
    form->isReport_ = isReport;
    form->app_ = &app_;
    form->file_ = &doc->file;
    form->line_ = top->line;
    form->block_ = top;
    // A Version that is not an integer is stored as 0; without a Version line the member keeps its
    // initial value.
    if (const ExportProperty* v = doc->headerValue("Version"))
        form->exportVersion_ = static_cast<int>(parseExportInteger(v->value.text).value_or(0));

    FormContext cx;
    cx.form = form.get();
    cx.file = file;
    // Order matters: a control takes its defaults at the moment it is read, so the default blocks
    // must have come earlier in the file.
    for (auto& child : top->children) readFormList(cx, child);
    // Needs all group levels and group sections, so it can run only after the loop above.
    numberGroupSections(cx);
    // These pieces were left out while the rest stayed readable, so the form is kept and the
    // entries are marked as not skipped.
    for (const auto& [line, what] : doc->leftOut) problem(type, form->name_, file, line, what, false);

    if (doc->hasCode) {
        // The module takes the code lines over: the document keeps its blocks only.
        form->module_ = std::make_unique<CodeModule>((isReport ? "Report_" : "Form_") + form->name_,
                                                     std::move(doc->codeLines));
        // A moved-from vector has an unspecified content; clearing it makes it surely empty.
        doc->codeLines.clear();
        // The same type value that buildModule gives to a module with a class extension.
        form->module_->setType(1);
    }
    // Comes last, because `doc` is still read above and is null after the move.
    form->doc_ = std::move(doc);
    return form;
}

void ModelBuilder::readFormList(FormContext& cx, ExportBlock& list) {
    // `list` is either an unnamed list (read its items) or a single named item.
    std::vector<ExportBlock*> items;
    if (list.kind.empty())
        for (auto& c : list.children) items.push_back(&c);
    else
        items.push_back(&list);
    Form& form = *cx.form;
    for (ExportBlock* b : items) {
        if (b->kind.empty()) {
            // Lists may be nested; the depth of the recursion is bounded by the reader's nesting
            // limit.
            readFormList(cx, *b);
            continue;
        }
        // On this level a control kind holds defaults and is not a control. If a kind occurs
        // twice, the later block applies to the controls read after it.
        if (int type = controlTypeOfKind(b->kind)) {
            cx.defaults[type] = b;  // the form's default block for the kind
            continue;
        }
        // In a form, as opposed to a report, this kind falls through and is reported as unknown.
        if (equalNoCase(b->kind, "BreakLevel") && form.isReport_) {
            auto g = std::make_unique<GroupLevel>();
            // The index is the count before insertion, so the first level is 0 and is named
            // "GroupLevel0".
            g->index_ = static_cast<int>(form.groupLevels_.size());
            g->block_ = b;
            g->file_ = form.file_;
            g->line_ = b->line;
            g->name_ = "GroupLevel" + std::to_string(g->index_);
            // The plain pointer is stored first, since the unique_ptr is empty once it has moved
            // into the owning list.
            form.groupLevels_.push_back(g.get());
            form.ownedGroupLevels_.push_back(std::move(g));
            continue;
        }
        if (const SectionKind* sk = sectionKind(b->kind)) {
            auto s = std::make_unique<Section>();
            s->number_ = sk->number;
            s->form_ = &form;
            s->block_ = b;
            s->file_ = form.file_;
            s->line_ = b->line;
            s->name_ = nameOf(*b);
            // Stays valid after `s` moves into the form, because only the ownership changes hands.
            Section* sp = s.get();
            if (sk->number == -1) cx.breakHeaders.push_back(sp);
            if (sk->number == -2) cx.breakFooters.push_back(sp);
            form.sections_.push_back(sp);
            form.ownedSections_.push_back(std::move(s));
            // Controls copy the section's number now; for a group section that is still the
            // marker, which numberGroupSections corrects later.
            readControls(cx, *b, nullptr, sp);
            continue;
        }
        sink_.warning(cx.file, b->line, "unknown block \"Begin " + b->kind + "\" left out");
        problem(form.isReport_ ? obj::Report : obj::Form, form.name_, cx.file, b->line,
                "unknown block \"Begin " + b->kind + "\" left out", false);
    }
}

// Adds the controls below `holder` to the form, depth first, so a parent precedes its children in
// controls_. `parent` is null for controls placed directly in the section.
void ModelBuilder::readControls(FormContext& cx, ExportBlock& holder, Control* parent, Section* section) {
    Form& form = *cx.form;
    for (auto& b : holder.children) {
        if (b.kind.empty()) {
            // An unnamed list is only a wrapper, so its items keep the same parent.
            readControls(cx, b, parent, section);
            continue;
        }
        int type = controlTypeOfKind(b.kind);
        if (type == 0) {
            std::string why = "unknown control kind \"" + b.kind + "\" left out";
            sink_.leftOut(vb::Severity::Warning, cx.file, b.line, why, nameOf(b),
                          "unknown control kind \"" + b.kind + "\"");
            problem(form.isReport_ ? obj::Report : obj::Form, form.name_, cx.file, b.line, why, false);
            // Skips the recursion too, so controls nested in an unknown kind are left out with it.
            continue;
        }
        if (!isAccess2000ControlType(type))
            sink_.note(cx.file, b.line, "control kind \"" + b.kind + "\" of a later Access version");
        // Must run before the name is read and before the children are visited: it removes a
        // second Name, and its erase moves child blocks to which controls would otherwise already
        // point.
        cutRunOnBlock(cx, b);
        auto c = std::make_unique<Control>();
        c->name_ = nameOf(b);
        c->controlType_ = type;
        c->form_ = &form;
        c->parent_ = parent;
        c->section_ = section ? section->number_ : 0;
        // A kind without a default block in this form gets null.
        auto d = cx.defaults.find(type);
        c->defaults_ = d == cx.defaults.end() ? nullptr : d->second;
        c->block_ = &b;
        c->file_ = form.file_;
        c->line_ = b.line;
        Control* cp = c.get();
        form.controls_.push_back(cp);
        form.ownedControls_.push_back(std::move(c));
        // Nested controls are listed in the section as well, which lets numberGroupSections reach
        // every one of them without walking the tree.
        if (section) section->controls_.push_back(cp);
        if (parent) parent->children_.push_back(cp);
        readControls(cx, b, cp, section);
    }
}

// A control block that runs into the next control's properties without "End" shows a second
// Name line. Keep the control's own lines, leave out the rest (and the children that follow).
void ModelBuilder::cutRunOnBlock(FormContext& cx, ExportBlock& b) {
    // The size of the list stands for "not found" in both positions.
    std::size_t first = b.props.size(), second = b.props.size();
    for (std::size_t i = 0; i < b.props.size(); ++i) {
        if (equalNoCase(b.props[i].key, "Name")) {
            if (first == b.props.size())
                first = i;
            else {
                second = i;
                break;
            }
        }
    }
    // With one Name or none the block is left as it is.
    if (second == b.props.size()) return;
    std::size_t cut = second;
    // The next control's lines start before its Name, so the cut is at the first repeated key
    // between the two Names. For Left, Top, Name, Caption, Left, Top, Name the Names are at 2 and
    // 6; Caption at 3 is new, Left at 4 repeats index 0, so 4 onward is removed. Without a repeat
    // the cut stays at the second Name.
    for (std::size_t i = first + 1; i < second && cut == second; ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (equalNoCase(b.props[k].key, b.props[i].key)) {
                cut = i;
                break;
            }
    // The line and the message are taken before the erase, which destroys the properties they are
    // read from.
    int cutLine = b.props[cut].line;
    std::string why = "the " + b.kind + " block \"" + b.props[first].value.decoded() + "\" of line " +
                      std::to_string(b.line) +
                      " runs into the next control's properties without \"End\" (\"" +
                      b.props[second].value.decoded() + "\"); lines " + std::to_string(cutLine) + " to " +
                      std::to_string(b.endLine) + " left out";
    sink_.warning(cx.file, cutLine, why);
    problem(cx.form->isReport_ ? obj::Report : obj::Form, cx.form->name_, cx.file, cutLine, why, false);
    b.props.erase(b.props.begin() + static_cast<std::ptrdiff_t>(cut), b.props.end());
    // Children that began before the cut still belong to this control and stay.
    std::erase_if(b.children, [&](const ExportBlock& c) { return c.line >= cutLine; });
}

void ModelBuilder::numberGroupSections(FormContext& cx) {
    Form& form = *cx.form;
    // Indexes of the levels that ask for a header or a footer, outermost first.
    std::vector<int> withHeader, withFooter;
    for (GroupLevel* g : form.groupLevels_) {
        auto h = g->prop("GroupHeader"), f = g->prop("GroupFooter");
        if (h && h->boolValue()) withHeader.push_back(g->index_);
        if (f && f->boolValue()) withFooter.push_back(g->index_);
    }
    // Headers come outermost first, footers innermost first.
    std::vector<int> footerOrder(withFooter.rbegin(), withFooter.rend());
    auto assign = [&](std::vector<Section*>& secs, const std::vector<int>& levels, int base,
                      const char* what) {
        // A different count is reported, but the sections are still numbered as far as possible.
        // No sections at all gives no warning.
        if (secs.size() != levels.size() && !secs.empty())
            sink_.warning(cx.file, secs.front()->line_,
                          std::to_string(secs.size()) + " group " + what + " section(s) for " +
                              std::to_string(levels.size()) + " group level(s) that have one");
        for (std::size_t k = 0; k < secs.size(); ++k) {
            // A section beyond the known levels falls back to its own position in the file.
            int level = k < levels.size() ? levels[k] : static_cast<int>(k);
            // Headers get 5, 7, 9 and footers 6, 8, 10 for levels 0, 1, 2. With two levels that
            // both have footers the order is 1, 0, so the first footer in the file becomes 8 and
            // the second 6.
            secs[k]->number_ = base + 2 * level;
            // The controls hold a copy of the marker number from readControls and must be updated
            // along with the section.
            for (Control* c : secs[k]->controls_) c->section_ = secs[k]->number_;
        }
    };
    assign(cx.breakHeaders, withHeader, 5, "header");
    assign(cx.breakFooters, footerOrder, 6, "footer");
}

// Builds the macro twice over from the same blocks: as rows with decoded values, and as export
// text written again in a uniform layout.
std::unique_ptr<Macro> ModelBuilder::buildMacro(std::string name, std::string_view bytes,
                                                const std::string& file) {
    if (!hasBytes(bytes)) {
        sink_.error(file, 1, "empty file");
        problem(obj::Macro, name, file, 1, "empty file", true);
        return nullptr;
    }
    std::string text = app_.decode(bytes, file, sink_);
    ExportDocument doc = parseExport(text, file, sink_, "macro", app_.exportKeyNames_);
    if (!doc.complete) {
        problem(obj::Macro, name, file, doc.faultLine, doc.fault, true);
        return nullptr;
    }
    auto m = std::make_unique<Macro>();
    m->name_ = std::move(name);
    // Copied, unlike in a form, because the document is local and is gone when this returns.
    m->file_ = file;
    std::string& out = m->text_;
    auto line = [&](int indent, const ExportProperty& p) {
        out.append(static_cast<std::size_t>(indent), ' ');
        out += p.key;
        switch (p.value.kind) {
            case ExportValue::Kind::Text:
                // The text is still escaped as in the file, so it can go back between quotes
                // unchanged; a string that spanned several lines becomes one line.
                out += " =\"" + p.value.text + "\"";
                break;
            case ExportValue::Kind::NotDefault:
                out += " = NotDefault";
                break;
            case ExportValue::Kind::Number:
                out += " =" + p.value.text;
                break;
            case ExportValue::Kind::Blob:
                return;  // no binary data in a macro's text
        }
        out += "\r\n";
    };
    for (const auto& h : doc.header)
        if (!equalNoCase(h.key, "Checksum")) line(0, h);
    for (const auto& b : doc.blocks) {
        // A macro's rows are unnamed blocks, so a named one is passed over with a warning and the
        // rest is still read.
        if (!b.kind.empty()) {
            sink_.warning(file, b.line, "unknown block \"Begin " + b.kind + "\" in a macro left out");
            continue;
        }
        MacroRow row;
        row.line = b.line;
        // Points into the block's properties, which stay put while the row is written out.
        std::vector<const ExportProperty*> keep;
        for (const auto& p : b.props) {
            // The row takes the decoded value, while the text below is written from the raw one.
            std::string v = p.value.decoded();
            if (equalNoCase(p.key, "Comment") && startsWithNoCase(v, "_AXL:")) continue;
            keep.push_back(&p);
            if (equalNoCase(p.key, "MacroName"))
                row.macroName = v;
            else if (equalNoCase(p.key, "Condition"))
                row.condition = v;
            else if (equalNoCase(p.key, "Action"))
                row.action = v;
            else if (equalNoCase(p.key, "Comment"))
                row.comment = v;
            else if (equalNoCase(p.key, "Argument"))
                row.arguments.push_back(v);
        }
        // A row that held only newer Access's XML comment goes; an empty grid row stays (it ends
        // a macro of a group).
        if (keep.empty() && !b.props.empty()) continue;
        out += "Begin\r\n";
        for (const ExportProperty* p : keep) line(4, *p);
        out += "End\r\n";
        m->rows_.push_back(std::move(row));
    }
    return m;
}

std::unique_ptr<CodeModule> ModelBuilder::buildModule(std::string name, std::string_view bytes,
                                                      const std::string& file, bool classByExtension) {
    std::string text = app_.decode(bytes, file, sink_);
    // Checked after decoding, since UTF-16 text legitimately holds zero bytes before it.
    if (text.find('\0') != std::string::npos) {
        sink_.error(file, 1, "not a module text file (binary data)");
        problem(obj::Module, name, file, 1, "not a module text file (binary data)", true);
        return nullptr;
    }
    std::vector<std::string> lines;
    // The lines are copied into strings, because the module outlives `text`.
    for (std::string_view l : vb::SplitLines(text)) lines.emplace_back(l);
    if (!hasBytes(text)) {
        sink_.error(file, 1, "empty file");
        problem(obj::Module, name, file, 1, "empty file", true);
        return nullptr;
    }
    // Comes before declarationCutShort, which expects the last line to lie outside any procedure.
    if (auto open = openBlockAtEnd(lines)) {
        // Cut short: what was read would not compile; the module is left out, as a form would be.
        sink_.error(file, open->line, open->why);
        problem(obj::Module, name, file, open->line, open->why, true);
        return nullptr;
    }
    if (const int cut = declarationCutShort(lines, text)) {
        const std::string why = "the file ends inside the declaration of line " + std::to_string(cut) +
                                " (cut short); module left out";
        sink_.error(file, cut, why);
        problem(obj::Module, name, file, cut, why, true);
        return nullptr;
    }
    // `name` and `lines` are moved only now, as the checks above still needed them for their
    // messages.
    auto m = std::make_unique<CodeModule>(std::move(name), std::move(lines));
    if (classByExtension) m->setType(1);
    return m;
}

}  // namespace platform::access
