// Calls between the project's modules, once every component is in the project: a procedure a
// standard module keeps Private that another module calls becomes Public, and a call of a
// procedure that no module declares (the source lacks it, or has it only commented out) is
// counted, so the run's summary can name what the user must bring over. A statement that reaches,
// through a form's name, an Access control the form's file does not hold is commented out; one
// that names a control its form's file renamed takes the new name.
#include <map>
#include <set>
#include <unordered_set>

#include "engine/BlockStatements.h"
#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "platform/access/AccessApp.h"
#include "platform/access/AccessObjects.h"
#include "platform/ide/Vbe.h"
#include "run/ConversionRun.h"
#include "run/Session.h"
#include "translate/AccessMemberRules.h"
#include "translate/LineText.h"
#include "vb/Diagnostics.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace run {

namespace {

namespace vba = engine::vba;
using platform::ide::ComponentType;

// The result is a view into the caller's text, so that text must outlive it. A trailing CR goes
// with the blanks, but a leading CR or an LF at either end stays. Text made up of blanks alone
// comes back empty, which is why callers test for empty before they read the first character.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

// The name as the sets hold it: without its type suffix, in lower case. Written into out, so a
// caller that looks up name after name reuses one buffer.
void FoldInto(std::string_view name, std::string& out) {
    // The loop removes suffix characters until another character ends the name, so "Left$" is
    // looked up as "left". A name made up of suffix characters alone becomes empty.
    while (!name.empty() && std::string_view("%&!#@$").find(name.back()) != std::string_view::npos)
        name.remove_suffix(1);
    // The letters are folded byte by byte through a table, so the length doesn't change and out
    // can be sized once before the loop. Whatever out held before is overwritten.
    const unsigned char* lower = vb::foldTable();
    out.resize(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        out[i] = static_cast<char>(lower[static_cast<unsigned char>(name[i])]);
}

// This form returns a string of its own, for keys that are stored or looked up now and then. The
// scan over the tokens of every code line calls FoldInto with one buffer instead.
std::string Fold(std::string_view name) {
    std::string folded;
    FoldInto(name, folded);
    return folded;
}

// Functions and statements of VBA and VB6, and words that stand before "(" in code, that no
// module declares.
const std::unordered_set<std::string>& BuiltIns() {
    // The set is built at the first call and shared by later ones. Lookups use folded names, so an
    // entry must be written in lower case and without a type suffix: "left" matches Left, LEFT and
    // Left$, while an entry "Left$" would match nothing.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> s;
        for (const char* n : {"abs",
                              "and",
                              "appactivate",
                              "array",
                              "asc",
                              "ascb",
                              "ascw",
                              "atn",
                              "beep",
                              "callbyname",
                              "case",
                              "cbool",
                              "cbyte",
                              "ccur",
                              "cdate",
                              "cdbl",
                              "cdec",
                              "chdir",
                              "chdrive",
                              "choose",
                              "chr",
                              "chrb",
                              "chrw",
                              "cint",
                              "clng",
                              "close",
                              "command",
                              "cos",
                              "createobject",
                              "csng",
                              "cstr",
                              "curdir",
                              "cvar",
                              "cverr",
                              "date",
                              "dateadd",
                              "datediff",
                              "datepart",
                              "dateserial",
                              "datevalue",
                              "day",
                              "ddb",
                              "deletesetting",
                              "dir",
                              "doevents",
                              "environ",
                              "eof",
                              "erase",
                              "error",
                              "exp",
                              "fileattr",
                              "filecopy",
                              "filedatetime",
                              "filelen",
                              "filter",
                              "fix",
                              "format",
                              "formatcurrency",
                              "formatdatetime",
                              "formatnumber",
                              "formatpercent",
                              "freefile",
                              "fv",
                              "get",
                              "getallsettings",
                              "getattr",
                              "getobject",
                              "getsetting",
                              "hex",
                              "hour",
                              "if",
                              "iif",
                              "imestatus",
                              "input",
                              "inputb",
                              "inputbox",
                              "instr",
                              "instrb",
                              "instrrev",
                              "int",
                              "ipmt",
                              "irr",
                              "is",
                              "isarray",
                              "isdate",
                              "isempty",
                              "iserror",
                              "ismissing",
                              "isnull",
                              "isnumeric",
                              "isobject",
                              "join",
                              "kill",
                              "lbound",
                              "lcase",
                              "left",
                              "leftb",
                              "len",
                              "lenb",
                              "like",
                              "line",
                              "loadpicture",
                              "loadresdata",
                              "loadrespicture",
                              "loadresstring",
                              "loc",
                              "lock",
                              "lof",
                              "log",
                              "lset",
                              "ltrim",
                              "mid",
                              "midb",
                              "minute",
                              "mirr",
                              "mkdir",
                              "mod",
                              "month",
                              "monthname",
                              "msgbox",
                              "not",
                              "now",
                              "nper",
                              "npv",
                              "oct",
                              "open",
                              "or",
                              "xor",
                              "eqv",
                              "imp",
                              "partition",
                              "pmt",
                              "ppmt",
                              "print",
                              "put",
                              "pv",
                              "qbcolor",
                              "randomize",
                              "rate",
                              "redim",
                              "replace",
                              "reset",
                              "rgb",
                              "right",
                              "rightb",
                              "rmdir",
                              "rnd",
                              "round",
                              "rset",
                              "rtrim",
                              "savepicture",
                              "savesetting",
                              "second",
                              "seek",
                              "sendkeys",
                              "setattr",
                              "sgn",
                              "shell",
                              "sin",
                              "sln",
                              "space",
                              "spc",
                              "split",
                              "sqr",
                              "str",
                              "strcomp",
                              "strconv",
                              "string",
                              "strreverse",
                              "switch",
                              "syd",
                              "tab",
                              "tan",
                              "time",
                              "timer",
                              "timeserial",
                              "timevalue",
                              "trim",
                              "typename",
                              "ubound",
                              "ucase",
                              "unlock",
                              "until",
                              "val",
                              "vartype",
                              "weekday",
                              "weekdayname",
                              "while",
                              "width",
                              "write",
                              "year",
                              "to",
                              "step",
                              "then",
                              "else",
                              "elseif",
                              "new",
                              "set",
                              "let",
                              "call",
                              "as",
                              "byval",
                              "byref",
                              "optional",
                              "paramarray",
                              "in",
                              "each",
                              "for",
                              "do",
                              "loop",
                              "with",
                              "addressof",
                              "typeof",
                              "me",
                              "debug",
                              "err",
                              "load",
                              "unload",
                              "stop",
                              "end",
                              "exit",
                              "goto",
                              "gosub",
                              "return",
                              "on",
                              "resume",
                              "dim",
                              "static",
                              "private",
                              "public",
                              "const",
                              "select",
                              "function",
                              "sub",
                              "property",
                              "declare",
                              "lib",
                              "alias",
                              "nothing",
                              "true",
                              "false",
                              "null",
                              "empty",
                              "vbcrlf",
                              "screen",
                              "app",
                              "clipboard",
                              "printer",
                              "forms",
                              "dbengine",
                              "createworkspace",
                              "opendatabase",
                              "compactdatabase",
                              "repairdatabase",
                              "registerdatabase",
                              "sendmessage",
                              "isnothing",
                              "rem",
                              "printers",
                              "licenses",
                              "cvdate",
                              "strptr",
                              "varptr",
                              "objptr"}) {
            s.insert(n);
        }
        return s;
    }();
    return names;
}

// The global functions and objects of the Access library, for a project that references it.
const std::unordered_set<std::string>& AccessGlobals() {
    // CheckProcedureCalls consults these names only when the project has a reference to Access.
    // Without it, a call such as Nz(x) that nothing in the project declares is reported. Entries
    // follow the same rule as the built-ins: lower case and no suffix.
    static const std::unordered_set<std::string> names = {"nz",
                                                          "eval",
                                                          "reports",
                                                          "modules",
                                                          "tempvars",
                                                          "accesserror",
                                                          "references",
                                                          "currentproject",
                                                          "codeproject",
                                                          "application",
                                                          "docmd",
                                                          "syscmd",
                                                          "dlookup",
                                                          "dcount",
                                                          "dsum",
                                                          "dmax",
                                                          "dmin",
                                                          "davg",
                                                          "dfirst",
                                                          "dlast",
                                                          "dstdev",
                                                          "dstdevp",
                                                          "dvar",
                                                          "dvarp",
                                                          "buildcriteria",
                                                          "hyperlinkpart",
                                                          "currentdb",
                                                          "currentuser",
                                                          "codedb",
                                                          "createcontrol",
                                                          "createform",
                                                          "createreport",
                                                          "createreportcontrol",
                                                          "deletecontrol",
                                                          "guidfromstring",
                                                          "stringfromguid",
                                                          "htmlencode",
                                                          "plaintext",
                                                          "currentdata",
                                                          "codedata",
                                                          "menubar",
                                                          "commandbars",
                                                          "vbe",
                                                          "importxml",
                                                          "exportxml",
                                                          "run",
                                                          "quit",
                                                          "echo",
                                                          "followhyperlink",
                                                          "refreshdatabasewindow",
                                                          "sethiddenattribute",
                                                          "gethiddenattribute",
                                                          "setoption",
                                                          "getoption",
                                                          "runcommand",
                                                          "newcurrentdatabase",
                                                          "opencurrentdatabase",
                                                          "closecurrentdatabase"};
    return names;
}

// Members of VB6's Form object that its code may call without "Me.".
constexpr const char* kFormMethods[] = {
    "controls",  "show",   "hide",     "move",      "refresh",      "line",   "circle",
    "pset",      "point",  "print",    "textwidth", "textheight",   "scalex", "scaley",
    "popupmenu", "zorder", "setfocus", "printform", "paintpicture", "cls",    "validatecontrols",
    "scale"};

// Words that begin statements other than calls.
const std::unordered_set<std::string>& StatementWords() {
    // These words are tested only for a name that starts a statement without Call and without a
    // "(" against it, as in "Print x". A word written as a call, such as Name(1), gets past this
    // set and is looked up among the declared and built-in names, so a word that can also stand
    // before "(" needs an entry there too.
    static const std::unordered_set<std::string> words = {
        "attribute", "option",      "implements",  "event",         "raiseevent",  "wend",      "next",
        "loop",      "elseif",      "endif",       "friend",        "global",      "enum",      "type",
        "preserve",  "doevents",    "deftype",     "defint",        "deflng",      "defstr",    "defbool",
        "defvar",    "defdbl",      "defsng",      "defcur",        "defdate",     "defobj",    "resume",
        "exit",      "end",         "else",        "select",        "case",        "with",      "goto",
        "gosub",     "return",      "on",          "stop",          "beep",        "randomize", "erase",
        "reset",     "dim",         "redim",       "set",           "let",         "if",        "for",
        "do",        "while",       "static",      "const",         "private",     "public",    "debug",
        "load",      "unload",      "print",       "open",          "close",       "get",       "put",
        "input",     "line",        "write",       "lock",          "unlock",      "seek",      "kill",
        "name",      "mkdir",       "rmdir",       "chdir",         "chdrive",     "filecopy",  "setattr",
        "sendkeys",  "appactivate", "savesetting", "deletesetting", "savepicture", "lset",      "rset",
        "mid",       "width",       "error",       "date",          "time",        "call",      "me",
        "rem",       "declare",     "sub",         "function",      "property",    "each",      "err"};
    return words;
}

// One Private Sub or Function of a standard module that could be made Public. The component is
// borrowed from the project. The line is recorded in the first pass over the code and used in the
// last, so the passes between them may rewrite lines but must not insert or remove any.
struct Procedure {
    platform::ide::VBComponent* component;
    int line;  // 1-based
    bool isPrivate;
};

// Folded names, looked up by the calls of every code line.
using NameSet = std::unordered_set<std::string>;

// What the first pass learns about one component. The renaming, the commenting out and the search
// for calls all read it afterwards, so it must be filled for the whole project before any of them
// starts.
struct ModuleNames {
    NameSet local;  // every name the component declares or names as a control
    // Per code line: a declaration of variables or constants only (no procedure, no Type or Enum
    // opened) that does not end in a continuation. Such a line calls nothing and leaves no state
    // for the next line, so the calls are not looked for in it.
    std::vector<bool> declaresOnly;
};

// Whether a declaration line opens a Type or an Enum block: the word and its name end the line.
bool OpensTypeBlock(std::string_view line, const vba::Tokens& toks) {
    // The word must be followed by exactly one more token, or by one token and a comment. "Private
    // Type Point" has the word at 1 and three tokens, so 1 + 2 reaches the end and it opens a
    // block. In "Dim Type As Long" further tokens follow the name, so it does not.
    const auto& k = toks.list;
    for (std::size_t i = 0; i < k.size(); ++i)
        if ((vba::IsWord(line, k[i], "Type") || vba::IsWord(line, k[i], "Enum")) && i + 2 <= k.size() &&
            (i + 2 == k.size() || k[i + 2].kind == vba::Tok::Comment))
            return true;
    return false;
}

// This expects a trimmed line, since a blank or a CR after the underscore would hide the mark. The
// blank before the underscore is required, because a name may itself end in "_".
bool EndsContinued(std::string_view line) {
    return line.size() >= 2 && line.substr(line.size() - 2) == " _";
}

// Whether a word is one a declaration opens with: a modifier, Declare, Sub, Function, Property,
// Type, Enum, Dim, ReDim or Const. Most lines are told apart by their first word.
bool OpensDeclaration(std::string_view word) {
    // The quick check on the raw line and the parser in Declarations both ask this one list, so
    // they agree on what may open a declaration. A new opening word has to be added here, or
    // neither of them will see its lines.
    static constexpr std::string_view kWords[] = {"Public",  "Private", "Friend",   "Static",   "Global",
                                                  "Declare", "Sub",     "Function", "Property", "Type",
                                                  "Enum",    "Dim",     "ReDim",    "Const"};
    for (std::string_view k : kWords)
        if (vb::equalsNoCase(word, k)) return true;
    return false;
}

// The same asked of the line's first word before the line is tokenized: false only for a line
// whose first token cannot open a declaration, so most lines are never tokenized for it.
bool MayOpenDeclaration(std::string_view line) {
    // The word ends at the first character that cannot be part of an identifier. A line that
    // begins with a symbol therefore gives an empty word, which matches no entry and answers
    // false.
    std::size_t start = 0;
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    std::size_t end = start;
    while (end < line.size() && engine::isIdentifierChar(static_cast<unsigned char>(line[end]))) ++end;
    return OpensDeclaration(line.substr(start, end - start));
}

// The names one code line declares: procedures (with their parameters), variables, constants,
// Declare statements, Type and Enum names.
void Declarations(std::string_view line, const vba::Tokens& toks, std::vector<std::string>& out,
                  bool& procedure, bool& isPrivate) {
    // Names are appended to out, so the caller clears it between lines. For a procedure the first
    // entry is its own name and the parameters come after it: "Private Sub Fill(a, b)" gives Fill,
    // a, b with procedure and isPrivate both true. Callers rely on that order when they take entry
    // 0 as the name other modules can see.
    const auto& k = toks.list;
    procedure = false;
    isPrivate = false;
    // The last pass of CheckProcedureCalls hands over lines it has not filtered with
    // MayOpenDeclaration, so the first word is tested here as well. An ordinary statement leaves
    // out unchanged and both flags false.
    if (k.empty() || k[0].kind != vba::Tok::Name || !OpensDeclaration(k[0].text(line))) return;
    std::size_t i = 0;
    // Modifiers may be combined, as in "Private Static Sub", so all of them are skipped and
    // Private is noted wherever it stands among them. A line that holds nothing but modifiers
    // declares nothing.
    while (i < k.size() && (vba::IsWord(line, k[i], "Public") || vba::IsWord(line, k[i], "Private") ||
                            vba::IsWord(line, k[i], "Friend") || vba::IsWord(line, k[i], "Static") ||
                            vba::IsWord(line, k[i], "Global"))) {
        if (vba::IsWord(line, k[i], "Private")) isPrivate = true;
        ++i;
    }
    if (i >= k.size()) return;
    // Words between Declare and Sub or Function are passed over, and the token after Sub or
    // Function is the name. The flag procedure stays false, so a Private Declare is not a
    // candidate for being made Public and its line is not searched for calls.
    if (vba::IsWord(line, k[i], "Declare")) {
        for (++i; i < k.size() && !(vba::IsWord(line, k[i], "Sub") || vba::IsWord(line, k[i], "Function"));
             ++i) {
        }
        if (i + 1 < k.size()) out.emplace_back(k[i + 1].text(line));
        return;
    }
    if (vba::IsWord(line, k[i], "Sub") || vba::IsWord(line, k[i], "Function") ||
        vba::IsWord(line, k[i], "Property")) {
        // A property has Get, Let or Set between the word and its name, so in "Property Get Total"
        // the name is token 2, while in "Sub Total" it is token 1. A property does not set
        // procedure, which keeps it out of the list of procedures that can be made Public.
        const std::size_t n = vba::IsWord(line, k[i], "Property") ? i + 2 : i + 1;
        if (n < k.size() && k[n].kind == vba::Tok::Name) {
            out.emplace_back(k[n].text(line));
            procedure = !vba::IsWord(line, k[i], "Property");
        }
        // Parameters: the names before "As", "," or ")" inside the list.
        for (std::size_t p = n + 1; p < k.size(); ++p)
            if (k[p].kind == vba::Tok::Name && p + 1 < k.size() &&
                (vba::IsSymbol(line, k[p + 1], ',') || vba::IsSymbol(line, k[p + 1], ')') ||
                 vba::IsSymbol(line, k[p + 1], '(') || vba::IsWord(line, k[p + 1], "As") ||
                 vba::IsSymbol(line, k[p + 1], '=')))
                out.emplace_back(k[p].text(line));
        return;
    }
    // Only the name of the block is taken here. Its members stand on later lines, which the search
    // for calls skips until it meets End Type or End Enum.
    if (vba::IsWord(line, k[i], "Type") || vba::IsWord(line, k[i], "Enum")) {
        if (i + 1 < k.size()) out.emplace_back(k[i + 1].text(line));
        return;
    }
    // A variable may be declared with a modifier alone, as in "Public Total As Long". In that case
    // i already stands on the first name and no further word is stepped over.
    if (vba::IsWord(line, k[i], "Dim") || vba::IsWord(line, k[i], "ReDim") ||
        vba::IsWord(line, k[i], "Const"))
        ++i;
    else if (i == 0)
        return;
    // Without this step the word Preserve or WithEvents would itself be recorded as the declared
    // variable.
    if (i < k.size() && (vba::IsWord(line, k[i], "Preserve") || vba::IsWord(line, k[i], "WithEvents"))) ++i;
    // A name counts as declared when it is the first one, or the first after a comma outside
    // parentheses. In "Dim a(1 To n, 2) As Long, b" the comma in the bounds is met at depth 1 and
    // ignored, n and Long come while no name is expected, and the result is a and b.
    int depth = 0;
    bool expect = true;
    for (; i < k.size(); ++i) {
        if (vba::IsSymbol(line, k[i], '('))
            ++depth;
        else if (vba::IsSymbol(line, k[i], ')'))
            --depth;
        else if (depth == 0 && vba::IsSymbol(line, k[i], ','))
            expect = true;
        else if (expect && k[i].kind == vba::Tok::Name) {
            out.emplace_back(k[i].text(line));
            expect = false;
        }
    }
}

// The control a line of a file names when it is a "Begin <class> <name>" line.
void AddControlName(std::string_view line, NameSet& names) {
    // Most lines are told apart by their first letter; only a "Begin " line is trimmed at its end.
    std::size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    // The comparison is exact about case, here and for "Begin " below, so a code line that starts
    // with "begin" in another spelling is not read as a control.
    if (first == line.size() || line[first] != 'B') return;
    const std::string_view t = Trim(line.substr(first));
    // The blank is part of the test: "BeginProperty Font" differs at the sixth character and is
    // not taken for a control.
    if (t.substr(0, 6) != "Begin ") return;
    // The name is whatever follows the last blank, so "Begin VB.TextBox Text1" adds "text1". This
    // needs the trimmed line, since a blank at the end would leave an empty name.
    const std::size_t blank = t.rfind(' ');
    if (blank != std::string_view::npos) names.insert(Fold(t.substr(blank + 1)));
}

// The same for a text that may hold several lines (a code line an edit gave a line end).
void AddControlNames(std::string_view text, NameSet& names) {
    // A control name is read from the end of its line, so text with line ends inside it has to be
    // split first. Otherwise the last word of the whole text would be taken as the name.
    if (text.find('\r') == std::string_view::npos && text.find('\n') == std::string_view::npos)
        AddControlName(text, names);
    else
        for (std::string_view l : vb::SplitLines(text)) AddControlName(l, names);
}

// The same for a component's header, whose lines each end in CR LF: only the lines that hold
// "Begin " are looked at.
void AddHeaderControlNames(std::string_view header, NameSet& names) {
    // The search may hit "Begin " in the middle of a line, for instance inside a property's value.
    // So it goes back to the line's start and lets AddControlName decide on the whole line. It
    // goes on from that line's end, so a line with two hits is examined once.
    for (std::size_t at = header.find("Begin "); at != std::string_view::npos;) {
        const std::size_t lineEnd = header.rfind('\n', at);
        const std::size_t start = lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
        std::size_t end = header.find("\r\n", at);
        if (end == std::string_view::npos) end = header.size();
        AddControlName(header.substr(start, end - start), names);
        at = header.find("Begin ", end);
    }
}

// What the source's code holds, whichever objects this run converts: the procedures its forms,
// reports and modules declare, and every name its code, its macros and its expression
// properties ("=F(x)") use. A call of a name the source never uses is one the conversion wrote.
struct SourceNames {
    // The flag known separates a source that was read and does not use a name from a source that
    // could not be read at all. In both cases the sets may lack the name, but only the first says
    // anything about where a call came from.
    NameSet declared;
    NameSet used;
    bool known = false;
};

void AddUsedNames(std::string_view text, NameSet& used, vba::Tokens& toks) {
    // The tokens of this text are left in toks on purpose: AddSourceCode passes them straight on
    // to Declarations without tokenizing the line again. Every name token is added, keywords and a
    // procedure's own declaration included, so a name in the set means it appears somewhere, not
    // that it is called.
    vba::Tokenize(text, toks);
    for (const auto& t : toks.list)
        if (t.kind == vba::Tok::Name) used.insert(Fold(t.text(text)));
}

void AddSourceCode(const platform::access::CodeModule& m, SourceNames& out) {
    vba::Tokens toks;
    std::vector<std::string> declared;
    for (const std::string& raw : m.allLines()) {
        const std::string_view line = Trim(raw);
        // Lines that are comments as a whole are left out, so a procedure that is merely commented
        // out in the source counts as neither declared nor used.
        if (line.empty() || line[0] == '\'') continue;
        AddUsedNames(line, out.used, toks);
        if (!MayOpenDeclaration(line)) continue;
        bool procedure = false, isPrivate = false;
        declared.clear();
        Declarations(line, toks, declared, procedure, isPrivate);
        // Only a Sub or Function is recorded, under its first name. Its parameters, and any
        // variables, constants, properties and Declare statements, would otherwise make a missing
        // procedure of the same name look like one that this run did not convert.
        if (procedure && !declared.empty()) out.declared.insert(Fold(declared[0]));
    }
}

// The whole expression is tokenized, so "=F(x)" adds both f and x. The extra names do no harm,
// because the set is only asked whether a name occurs in the source.
void AddExpressionProperties(const platform::access::AccessObject& o, SourceNames& out) {
    vba::Tokens toks;
    for (const std::string& text : o.expressionProperties()) AddUsedNames(text, out.used, toks);
}

SourceNames ReadSourceNames(const ConversionSession& s) {
    SourceNames out;
    // Without an Access application the result is empty and known stays false, so
    // CheckProcedureCalls does not blame the conversion for names it cannot look up.
    if (!s.AccessApp) return out;
    const platform::access::AccessApp& app = *s.AccessApp;
    const auto& project = app.currentProject();
    // Forms and reports are read the same way: the code behind them if they have any, then the
    // expressions of the object itself and of its controls. An object without a module can still
    // call a function through an expression, so the expressions are read either way. A name for
    // which no object is found is skipped.
    auto formOrReport = [&](platform::access::Form* f) {
        if (!f) return;
        if (f->hasModule())
            if (auto m = f->module()) AddSourceCode(**m, out);
        AddExpressionProperties(*f, out);
        for (const platform::access::Control* c : f->controls()) AddExpressionProperties(*c, out);
    };
    for (const auto& n : project.allForms) formOrReport(app.findForm(n));
    for (const auto& n : project.allReports) formOrReport(app.findReport(n));
    for (const auto& n : project.allModules)
        if (const auto* m = app.findModule(n)) AddSourceCode(*m, out);
    vba::Tokens toks;
    // A macro declares no procedures but can call them from a row's condition or arguments, so
    // those texts add to the used names alone.
    for (const auto& n : project.allMacros)
        if (const auto* m = app.findMacro(n))
            for (const auto& row : m->rows()) {
                AddUsedNames(row.condition, out.used, toks);
                for (const auto& a : row.arguments) AddUsedNames(a, out.used, toks);
            }
    // This is set after all the reading, on the one path that went through the source.
    out.known = true;
    return out;
}

// Components of other types are passed over completely: their code is not searched, and their
// names do not count as visible to other modules.
bool IsCode(ComponentType t) {
    return t == ComponentType::StdModule || t == ComponentType::ClassModule || t == ComponentType::VBForm ||
           t == ComponentType::VBMDIForm || t == ComponentType::UserControl ||
           t == ComponentType::ActiveXDesigner;
}

// The VB name of the control `name` (as code names it) of the form with this VB name, when the
// form's file gave that control another name; nullptr otherwise.
const std::string* RenamedControl(const ConversionSession& s, std::string_view form, std::string_view name) {
    // A match on the form with no match among its controls does not end the search, so several
    // entries for one form would all be looked through. The result points into the session's
    // rename list and is valid only while that list is unchanged.
    for (const auto& [vbForm, renames] : s.run.FormControlRenames) {
        if (!vb::equalsNoCase(vbForm, form)) continue;
        // Code may spell a control by its Access name or by the identifier made from it, where the
        // Access name cannot be written in code as it is. Both spellings are therefore compared,
        // without regard to case.
        for (const auto& [access, vbName] : renames)
            if (vb::equalsNoCase(access, name) || vb::equalsNoCase(engine::MakeIdentifier(access), name))
                return &vbName;
    }
    return nullptr;
}

// Tokens i .. i+2 are "Name.Name" written together, and token i is not itself a member of
// something before it: the shape of a reference through a form's name (frmX.ctl).
bool StartsNamePair(const std::string& line, const std::vector<vba::Token>& k, std::size_t i) {
    // The caller must make sure that token i + 2 exists. The positions are compared because blanks
    // change the meaning: in "Print frmX .Text" inside a With block, ".Text" belongs to the With
    // object and not to frmX.
    if (k[i].kind != vba::Tok::Name || k[i + 2].kind != vba::Tok::Name ||
        !vba::IsSymbol(line, k[i + 1], '.') || k[i].end() != k[i + 1].pos || k[i + 1].end() != k[i + 2].pos)
        return false;
    // In "a.frmX.ctl" or "a!frmX.ctl" the word frmX is a member of a and not the form's own name,
    // so the pair is refused. The test for 0 comes first because there is no token before the
    // first one.
    return i == 0 || !(vba::IsSymbol(line, k[i - 1], '.') || vba::IsSymbol(line, k[i - 1], '!'));
}

// A control reached through its form's name (frmX.Event) under the name its form's file no longer
// gives it: the name the file gives it (frmX.EventA).
void RenameControlsThroughFormNames(ConversionSession& s,
                                    const std::vector<platform::ide::VBComponent*>& components,
                                    std::map<platform::ide::VBComponent*, ModuleNames>& names) {
    if (s.run.FormControlRenames.empty()) return;
    // The map leads from the name written in code to the form's component, whose declared names
    // are then consulted.
    std::map<std::string, platform::ide::VBComponent*> forms;  // folded VB name
    for (platform::ide::VBComponent* c : components)
        if (c->Type() == ComponentType::VBForm) forms.emplace(Fold(c->Name()), c);
    vba::Tokens toks;
    for (platform::ide::VBComponent* c : components) {
        auto& module = c->codeModule();
        for (std::size_t n = 0; n < module.lines().size(); ++n) {
            const std::string& line = module.lines()[n];
            const std::size_t first = line.find_first_not_of(" \t");
            // Comment lines and lines without a dot cannot hold a reference to change, so they are
            // dropped before the costlier tokenizing.
            if (first == std::string::npos || line[first] == '\'' || line.find('.') == std::string::npos)
                continue;
            vba::Tokenize(line, toks);
            const auto& k = toks.list;
            std::vector<translate::text::LineEdit> edits;
            for (std::size_t i = 0; i + 2 < k.size(); ++i) {
                if (!StartsNamePair(line, k, i)) continue;
                const auto form = forms.find(Fold(k[i].text(line)));
                // A name the form still has is left alone, be it a control, a declared name or a
                // form method such as Refresh. This matters when one control gave up a name that
                // something else on the form now bears: the reference is then already valid.
                if (form == forms.end() || names[form->second].local.count(Fold(k[i + 2].text(line))))
                    continue;
                if (const std::string* to = RenamedControl(s, form->second->Name(), k[i + 2].text(line)))
                    edits.push_back({k[i + 2].pos, k[i + 2].len, *to});
            }
            // The edits are positions in the line as it was tokenized, so they are collected first
            // and applied together. Replacing the line after the first hit would shift the
            // positions of the later ones.
            if (!edits.empty())
                (void)module.ReplaceLine(static_cast<int>(n) + 1, translate::text::ApplyEdits(line, edits));
        }
    }
}

// A reference through a form's name to an Access control of that form which its file does not
// hold (a navigation control's buttons, a control of a kind the conversion leaves out): VB6 does
// not make the project for it. Each such statement is commented out with its reason and logged,
// and counted per module for the run's summary; a statement that frames a block stays, logged.
void CommentOutAbsentControls(ConversionSession& s,
                              const std::vector<platform::ide::VBComponent*>& components,
                              std::map<platform::ide::VBComponent*, ModuleNames>& names) {
    // The list of controls a form had comes from Access itself, so without the application there
    // is nothing to compare the form's file with.
    if (!s.AccessApp) return;
    // Per form (its VB name, folded): the Access controls its file lacks, by folded name.
    std::map<std::string, std::map<std::string, std::string>> absent;
    // For each VB form, the Access form it came from is found through the table of VB names, and
    // its controls are compared with the names gathered from the form's file. What remains is kept
    // with the control's kind, which the logged reason mentions.
    for (platform::ide::VBComponent* c : components) {
        if (c->Type() != ComponentType::VBForm) continue;
        // The form list is counted from 1, so index 0 is not read and the upper bound itself is
        // included. The loop ends at the first form whose VB name matches, whether or not Access
        // can supply it.
        for (int i = 1; i <= engine::upperBound(s.FormList); ++i) {
            const std::string& name = s.FormList[static_cast<std::size_t>(i)];
            if (name.empty() || !vb::equalsNoCase(s.FormVbNames.vbName(name), c->Name())) continue;
            const platform::access::Form* form = s.AccessApp->findForm(name);
            if (!form) break;
            for (const platform::access::Control* control : form->controls()) {
                auto n = control->prop("Name");
                if (!n || n->isNull()) continue;
                const std::string folded = Fold(engine::MakeIdentifier(n->str()));
                // A control counts as absent only if the form's file holds no such name and no
                // rename is known for it. A renamed control does exist on the form, so treating it
                // as absent would comment out statements that a new name is enough to mend.
                if (!folded.empty() && !names[c].local.count(folded) &&
                    !RenamedControl(s, c->Name(), n->str()))
                    absent[Fold(c->Name())].emplace(folded, control->kindName());
            }
            break;
        }
    }
    if (absent.empty()) return;
    vba::Tokens toks;
    for (platform::ide::VBComponent* c : components) {
        auto& module = c->codeModule();
        int left = 0;
        for (std::size_t n = 0; n < module.lines().size(); ++n) {
            // The line is copied rather than viewed, because the tokens and the reason are taken
            // from it while the module's own lines are rewritten further down.
            const std::string line(Trim(module.lines()[n]));
            if (line.empty() || line[0] == '\'' || line.find('.') == std::string::npos) continue;
            vba::Tokenize(line, toks);
            const auto& k = toks.list;
            std::string reason;
            // The search stops at the first absent control, so a statement that names two of them
            // is commented out once, with the first as its reason.
            for (std::size_t i = 0; i + 2 < k.size() && reason.empty(); ++i) {
                if (!StartsNamePair(line, k, i)) continue;
                const auto form = absent.find(Fold(k[i].text(line)));
                if (form == absent.end()) continue;
                const auto control = form->second.find(Fold(k[i + 2].text(line)));
                // A name that is also a member of a VB form, such as Caption, still means
                // something after the control has gone: frmX.Caption is then the form's own
                // property, so the statement is kept.
                if (control == form->second.end() || translate::IsVbFormMember(k[i + 2].text(line))) continue;
                reason = std::string(k[i].text(line)) + "." + std::string(k[i + 2].text(line)) +
                         ": the Access " +
                         (control->second.empty() ? std::string("control") : control->second) +
                         " is not on the form " + std::string(k[i].text(line));
            }
            if (reason.empty()) continue;
            // The statement, over the lines it is continued on.
            std::size_t first = n, last = n;
            while (first > 0 && EndsContinued(Trim(module.lines()[first - 1]))) --first;
            while (last + 1 < module.lines().size() && EndsContinued(Trim(module.lines()[last]))) ++last;
            std::string statement;
            for (std::size_t i = first; i <= last; ++i)
                statement += std::string(Trim(module.lines()[i])) + "\n";
            const int at = static_cast<int>(first) + 1;
            // Commenting out an If or a similar line would leave the rest of its block without its
            // frame, and the module would no longer compile. Such a statement is reported but not
            // changed, and it is not included in the count.
            if (engine::ClassifyBlockStatement(statement).role != engine::BlockRole::None) {
                if (s.diagnostics)
                    s.diagnostics->warning(c->Name(), at, reason + " (a block's statement: left)");
                // The search goes on after the statement's last line, so a second reference on one
                // of its continued lines does not report it again.
                n = last;
                continue;
            }
            // All lines of the statement become comments, each with its indentation kept: "
            // frmX.btnGo.Show" turns into "    'PORTA frmX.btnGo.Show" followed by the reason.
            // Leaving one continued line as code would leave a fragment that does not compile.
            for (std::size_t i = first; i <= last; ++i) {
                const std::string& was = module.lines()[i];
                const std::size_t indent = was.find_first_not_of(" \t");
                std::string changed = was.substr(0, indent == std::string::npos ? was.size() : indent) +
                                      "'PORTA " + std::string(Trim(was));
                // The reason goes on the last line because the earlier ones end in " _", and text
                // after that mark would mean it no longer stands at the line's end.
                if (i == last) changed += "   ' " + reason;
                (void)module.ReplaceLine(static_cast<int>(i) + 1, changed);
            }
            if (s.diagnostics) s.diagnostics->warning(c->Name(), at, "commented out: " + reason);
            // Statements are counted, not lines: one continued over three lines adds 1.
            ++left;
            n = last;
        }
        // A module without any commented-out statement gets no entry, so the summary lists just
        // the modules that were changed.
        if (left > 0) s.run.ControlReferencesLeftOut.emplace_back(c->Name(), left);
    }
}

}  // namespace

// The work is done in passes whose order matters. The first gathers the names of all components,
// the next two adjust references to controls, and the last looks for calls and sorts out those
// that nothing declares. A call cannot be judged before the whole project has been read, since the
// module that declares the name may come after the one that calls it.
void CheckProcedureCalls(ConversionSession& s) {
    // The results are emptied before the early returns below, so a run that finds no project does
    // not keep the findings of an earlier one.
    s.run.ControlReferencesLeftOut.clear();
    s.run.MissingProcedures.clear();
    s.run.ProceduresNotConverted.clear();
    s.run.GeneratedCallsUndefined.clear();
    if (!s.VBInstance) return;
    // The project set as the conversion's target takes precedence, and the IDE's active project is
    // used if there is none.
    auto project = s.TargetProject ? s.TargetProject : s.VBInstance->ActiveVBProject();
    if (!project) return;

    NameSet global;                                          // visible from every module
    std::map<std::string, std::vector<Procedure>> privates;  // Private procedures of standard modules
    std::map<platform::ide::VBComponent*, ModuleNames> names;
    std::vector<platform::ide::VBComponent*> components;
    for (const auto& c : project->components()) {
        if (!IsCode(c->Type())) continue;
        components.push_back(c.get());
        global.insert(Fold(c->Name()));
        // The entry is made here for every code component, even one that declares nothing, so the
        // later passes can look components up without testing for them. The reference stays valid
        // while entries for other components are added, because a std::map does not move its
        // elements.
        ModuleNames& own = names[c.get()];
        if (c->Type() == ComponentType::VBForm || c->Type() == ComponentType::VBMDIForm ||
            c->Type() == ComponentType::UserControl)
            for (const char* m : kFormMethods) own.local.insert(m);
        // The controls of a form, from the "Begin <class> <name>" lines of its file: those of its
        // header, of the controls added in the designer and of its code.
        AddHeaderControlNames(c->headerBeginLines(), own.local);
        // A designer control is written out as the line a form file would have, so the same parser
        // reads both. The name is put last because that is where the parser looks for it, and a
        // control without a name is skipped since its class would be taken instead.
        for (const auto& d : c->designerControls())
            if (!d.name.empty()) AddControlName("Begin " + d.progId + " " + d.name, own.local);
        const bool standard = c->Type() == ComponentType::StdModule;
        const auto& lines = c->codeModule().lines();
        std::vector<std::string> declared;
        vba::Tokens toks;
        // The flags are indexed like the lines, from 0, and start as false. Lines that are skipped
        // below therefore go through the full examination in the last pass.
        own.declaresOnly.assign(lines.size(), false);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            vb::throwIfStopRequested();
            // This comes before comments and ordinary statements are skipped, so every line is
            // checked for a control, whatever else it holds.
            AddControlNames(lines[n], own.local);
            const std::string_view line = Trim(lines[n]);
            if (line.empty() || line[0] == '\'' || !MayOpenDeclaration(line)) continue;
            bool procedure = false, isPrivate = false;
            declared.clear();
            vba::Tokenize(line, toks);
            Declarations(line, toks, declared, procedure, isPrivate);
            // "Dim a As Long" qualifies. A line that opens a Type does not, because the last pass
            // has to see it to know that members follow. A continued line does not either, because
            // the line after it must be read as a continuation.
            own.declaresOnly[n] =
                !declared.empty() && !procedure && !OpensTypeBlock(line, toks) && !EndsContinued(line);
            for (std::size_t d = 0; d < declared.size(); ++d) {
                const std::string f = Fold(declared[d]);
                // Names are kept for the whole module without their scope, parameters and local
                // variables included. This is what keeps an array element such as a(1) from being
                // taken for a call of a procedure a.
                own.local.insert(f);
                // The first name of a Public line of a standard module is seen everywhere.
                if (standard && d == 0 && !isPrivate) global.insert(f);
                // Several standard modules may each have a Private procedure of the same name, so
                // the entries form a list, in the order of the components. The line is stored
                // counted from 1, as the code module's Lines and ReplaceLine expect it.
                if (standard && d == 0 && procedure && isPrivate)
                    privates[f].push_back({c.get(), static_cast<int>(n) + 1, true});
            }
        }
    }

    // A reference is recognised by its library name in any letter case or by its GUID, so either
    // one is enough if the other differs.
    bool access = false;
    for (const auto& r : project->references().items())
        if (vb::LCase(r.Name) == "access" || r.Guid == "{4AFFC9A0-5F99-101B-AF4E-00AA003F0F07}")
            access = true;
    // Both passes over the control references come before the search for calls, so the search sees
    // the lines as they will stay. A statement commented out here starts with an apostrophe and is
    // skipped later, and its calls are not reported as missing.
    RenameControlsThroughFormNames(s, components, names);
    CommentOutAbsentControls(s, components, names);
    // The key is folded so that different spellings of a name share one count, and the map's order
    // makes the results come out sorted by name.
    std::map<std::string, std::pair<std::string, int>> missing;  // folded name: spelling, calls
    std::set<std::string> madePublic;
    // Each line is tokenized again here, as it stands now: a line made Public is read as changed.
    std::vector<std::string> declared;
    vba::Tokens toks;
    std::string f;  // the folded name of the token looked at
    for (platform::ide::VBComponent* c : components) {
        ModuleNames& own = names[c];
        // The state of a Type block and of a continuation is carried from line to line, so it is
        // declared inside the loop over components: each module starts outside any block.
        bool inType = false;
        bool continued = false, commentContinued = false;  // how the line before ended
        const auto& codeLines = c->codeModule().lines();
        for (std::size_t n = 0; n < codeLines.size(); ++n) {
            vb::throwIfStopRequested();
            const std::string_view line = Trim(codeLines[n]);
            // Both flags describe the line before, so they are copied before they are set for this
            // one.
            const bool afterContinuation = continued;
            const bool inComment = commentContinued;
            const bool endsContinued = EndsContinued(line);
            if (line.empty() || line[0] == '\'' || inComment) {
                // In VB a comment that ends in " _" goes on to the next line, even if that line
                // has no apostrophe of its own. Both flags are set here so that the next line is
                // skipped too, and an empty line ends the chain.
                continued = commentContinued = endsContinued && !line.empty();
                continue;
            }
            // Only procedure lines change after the first look (made Public), so what it saw of
            // any other line still holds.
            if (n < own.declaresOnly.size() && own.declaresOnly[n]) {
                // Such a line was seen not to end in a continuation, so the next one starts
                // afresh.
                continued = commentContinued = false;
                continue;
            }
            vba::Tokenize(line, toks);
            bool procedure = false, isPrivate = false;
            declared.clear();
            Declarations(line, toks, declared, procedure, isPrivate);
            const auto& k = toks.list;
            continued = endsContinued;
            // A comment at the end of a code line can be continued as well. Only when the last
            // token is a comment does the next line belong to it; otherwise the next line goes on
            // with the code.
            commentContinued = endsContinued && !k.empty() && k.back().kind == vba::Tok::Comment;
            // Declarations call nothing; neither do the members of a Type.
            if (!k.empty() && vba::IsWord(line, k[0], "End") && k.size() > 1 &&
                (vba::IsWord(line, k[1], "Type") || vba::IsWord(line, k[1], "Enum"))) {
                // The end of the block is tested before the skip that follows. The other way
                // round, inType would stay set and the rest of the module would be ignored.
                inType = false;
                continue;
            }
            // A member such as "Codes(5) As Long" has a name right before a parenthesis and would
            // otherwise be counted as a call.
            if (inType) continue;
            if (!declared.empty()) {
                if (OpensTypeBlock(line, toks)) inType = true;
                // A procedure's line is searched further, since statements may follow its heading
                // after a colon. The heading itself raises no false call, because the procedure's
                // name and its parameters are already among the module's own names.
                if (!procedure) continue;
            }
            for (std::size_t i = 0; i < k.size(); ++i) {
                if (k[i].kind != vba::Tok::Name) continue;
                // A name after "." or "!" is a member of the object before it, and which
                // procedures that object has is not a question of the project's modules.
                if (i > 0 && (vba::IsSymbol(line, k[i - 1], '.') || vba::IsSymbol(line, k[i - 1], '!')))
                    continue;
                // RaiseEvent names an event of the module, not a procedure.
                if (i > 0 && vba::IsWord(line, k[i - 1], "RaiseEvent")) continue;
                const bool called = i > 0 && vba::IsWord(line, k[i - 1], "Call");
                // The parenthesis has to touch the name to count as its argument list. An array
                // element looks the same at this point and is told apart later, by the names the
                // module declares.
                const bool paren =
                    i + 1 < k.size() && vba::IsSymbol(line, k[i + 1], '(') && k[i].end() == k[i + 1].pos;
                // A statement that is a call without Call: "Name" or "Name args" where a statement
                // starts (the line's start, after ":", Then or Else).
                const bool starts = (i == 0 && !afterContinuation) ||
                                    (i > 0 && vba::IsSymbol(line, k[i - 1], ':')) ||
                                    (i > 0 && vba::IsWord(line, k[i - 1], "Then")) ||
                                    (i > 0 && vba::IsWord(line, k[i - 1], "Else"));
                // What follows the name decides. "Refill" and "Refill 3" are calls, while "Total =
                // 3" is an assignment, "Done:" a label and "x.y" a member. Other symbols rule a
                // call out too, except "-" and "#", which can begin an argument: a negative number
                // or a date, as in "Refill -1".
                const bool statement =
                    starts && !paren &&
                    (i + 1 >= k.size() || k[i + 1].kind == vba::Tok::Comment ||
                     (!vba::IsSymbol(line, k[i + 1], '=') && !vba::IsSymbol(line, k[i + 1], ':') &&
                      !vba::IsSymbol(line, k[i + 1], '.') && !vba::IsSymbol(line, k[i + 1], '!') &&
                      k[i + 1].kind != vba::Tok::Symbol) ||
                     vba::IsSymbol(line, k[i + 1], '-') || vba::IsSymbol(line, k[i + 1], '#'));
                if (!called && !paren && !statement) continue;
                // This matters after Call alone, since the other two forms already exclude a dot.
                // In "Call obj.Method" the word after Call is an object and not the procedure that
                // is called.
                if (i + 1 < k.size() && vba::IsSymbol(line, k[i + 1], '.')) continue;
                FoldInto(k[i].text(line), f);
                // The words of other statements matter only in the bare form. After Call or before
                // "(" the name goes on to the sets of declared and built-in names.
                if (!called && !paren && StatementWords().count(f)) continue;
                // The module's own names come first, as they do in VB: a name declared here hides
                // one of the same spelling in another module, so no other module's procedure needs
                // to change for it.
                if (own.local.count(f) || BuiltIns().count(f) || (access && AccessGlobals().count(f)))
                    continue;
                // If some standard module already declares the name as Public, the call reaches
                // that one, and the Private procedures of the same name stay as they are.
                if (auto p = privates.find(f); p != privates.end() && !global.count(f)) {
                    // Another module calls it: the procedure becomes Public.
                    for (const Procedure& proc : p->second) {
                        // At most one procedure of a name is made Public, because two Public ones
                        // in different modules would make an unqualified call ambiguous. Once the
                        // name is in madePublic, the next round of this loop and all later calls
                        // stop here. The calling module is excluded as well, so the line now being
                        // scanned is not replaced under the view that reads it.
                        if (proc.component == c || madePublic.count(f)) break;
                        auto text = proc.component->codeModule().Lines(proc.line, 1);
                        // If the line cannot be read, or does not hold the word in this spelling,
                        // the next procedure of the same name is tried.
                        if (!text) continue;
                        const std::size_t at = text->find("Private ");
                        if (at == std::string::npos) continue;
                        std::string changed = *text;
                        // The 8 characters of "Private " with its blank give way to "Public ", so
                        // "Private Sub Fill()" becomes "Public Sub Fill()" and the rest of the
                        // line keeps its text.
                        changed.replace(at, 8, "Public ");
                        (void)proc.component->codeModule().ReplaceLine(proc.line, changed);
                        // The name is recorded here and not in global, so later calls still come
                        // through this branch and end at the test above.
                        madePublic.insert(f);
                        if (s.diagnostics)
                            s.diagnostics->warning(
                                proc.component->Name(), proc.line,
                                std::string(k[i].text(line)) + " is made Public: " + c->Name() + " calls it");
                    }
                    // The call counts as resolved even if no line was changed, since a module of
                    // the project does declare the procedure.
                    continue;
                }
                if (global.count(f)) continue;
                // The first call creates the entry with a count of 0 and its spelling is kept for
                // the messages. Three calls written Refill, refill and REFILL are reported as
                // Refill, called 3 times.
                auto& entry = missing[f];
                if (entry.first.empty()) entry.first = std::string(k[i].text(line));
                ++entry.second;
            }
        }
    }
    // Reading the source means tokenizing all its code, macros and expressions, so it is done only
    // if there is a name to explain.
    const SourceNames source = missing.empty() ? SourceNames{} : ReadSourceNames(s);
    for (const auto& [folded, entry] : missing) {
        const auto& [name, count] = entry;
        const std::string times = count == 1 ? "called once" : "called " + std::to_string(count) + " times";
        // The order of the three cases matters. A procedure the source declares is asked for
        // first, as it exists and merely was not converted. Its name is also among the used ones,
        // because its own declaration put it there.
        if (source.declared.count(folded)) {
            s.run.ProceduresNotConverted.emplace_back(name, count);
            if (s.diagnostics)
                s.diagnostics->warning(name, 0,
                                       times +
                                           ": an object of the source that this run did not "
                                           "convert declares it");
        } else if (source.known && !source.used.count(folded)) {
            // This case needs known: if the source could not be read, the set of used names is
            // empty, and every missing name would be put down to the conversion.
            s.run.GeneratedCallsUndefined.emplace_back(name, count);
            if (s.diagnostics)
                s.diagnostics->warning(name, 0,
                                       times + " by lines the conversion wrote, but nothing declares it");
        } else {
            // What is left are names the source does use but does not declare, and also every
            // missing name when there was no source to consult.
            s.run.MissingProcedures.emplace_back(name, count);
            if (s.diagnostics)
                s.diagnostics->warning(name, 0, times + ", but no module of the source declares it");
        }
    }
}

}  // namespace run
