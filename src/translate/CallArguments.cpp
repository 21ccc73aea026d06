#include "translate/CallArguments.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "translate/LineText.h"
#include "translate/RuleStage.h"
#include "translate/TranslationContext.h"
#include "vb/Text.h"

namespace translate {

namespace {

namespace vba = engine::vba;
using text::EqualsNoCase;
using text::StartsWithNoCase;
using text::TrimBlanks;

constexpr std::size_t npos = std::string_view::npos;

struct Param {
    std::string name;
    std::string type;  // the word after As ("" without one)
    bool optional = false;
    bool paramArray = false;
};

struct Procedure {
    std::string name;
    bool isSub = false;
    std::vector<Param> params;
    std::size_t required() const {
        return static_cast<std::size_t>(std::count_if(
            params.begin(), params.end(), [](const Param& p) { return !p.optional && !p.paramArray; }));
    }
    bool paramArray() const {
        return std::any_of(params.begin(), params.end(), [](const Param& p) { return p.paramArray; });
    }
};

// A name as the maps hold it: folded to lower case.
void Fold(std::string_view name, std::string& out) {
    const unsigned char* lower = vb::foldTable();
    out.resize(name.size());
    for (std::size_t i = 0; i < name.size(); ++i)
        out[i] = static_cast<char>(lower[static_cast<unsigned char>(name[i])]);
}

std::string Folded(std::string_view name) {
    std::string s;
    Fold(name, s);
    return s;
}

// The lines of a text (without their line ends).
std::vector<std::string_view> Lines(std::string_view s) {
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= s.size();) {
        const std::size_t nl = s.find('\n', start);
        std::string_view l = s.substr(start, (nl == npos ? s.size() : nl) - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lines.push_back(l);
        if (nl == npos) break;
        start = nl + 1;
    }
    return lines;
}

// The procedure a (logical) line declares: Sub, Function or Property, with its parameters.
std::optional<Procedure> ParseHeader(std::string_view line) {
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    std::size_t i = 0;
    while (i < t.size() && t[i].kind == vba::Tok::Name &&
           (vba::IsWord(line, t[i], "Public") || vba::IsWord(line, t[i], "Private") ||
            vba::IsWord(line, t[i], "Friend") || vba::IsWord(line, t[i], "Static") ||
            vba::IsWord(line, t[i], "Global")))
        ++i;
    if (i >= t.size()) return std::nullopt;
    Procedure p;
    if (vba::IsWord(line, t[i], "Sub")) {
        p.isSub = true;
    } else if (vba::IsWord(line, t[i], "Property")) {
        ++i;  // Get, Let or Set
    } else if (!vba::IsWord(line, t[i], "Function")) {
        return std::nullopt;
    }
    if (++i >= t.size() || t[i].kind != vba::Tok::Name) return std::nullopt;
    p.name = std::string(t[i].text(line));
    if (++i >= t.size() || !vba::IsSymbol(line, t[i], '(')) return p;
    // Each parameter: [Optional] [ByVal | ByRef] [ParamArray] name [()] [As type] [= default].
    Param cur;
    bool named = false, afterAs = false;
    int depth = 0;
    for (++i; i < t.size(); ++i) {
        const vba::Token& k = t[i];
        if (vba::IsSymbol(line, k, '(')) {
            ++depth;
            continue;
        }
        if (vba::IsSymbol(line, k, ')')) {
            if (depth-- > 0) continue;
            break;
        }
        if (depth > 0) continue;
        if (vba::IsSymbol(line, k, ',')) {
            if (named) p.params.push_back(cur);
            cur = {};
            named = afterAs = false;
            continue;
        }
        if (k.kind != vba::Tok::Name) continue;
        if (afterAs) {
            if (cur.type.empty()) cur.type = std::string(k.text(line));
        } else if (vba::IsWord(line, k, "Optional")) {
            cur.optional = true;
        } else if (vba::IsWord(line, k, "ParamArray")) {
            cur.paramArray = true;
        } else if (vba::IsWord(line, k, "ByVal") || vba::IsWord(line, k, "ByRef")) {
        } else if (vba::IsWord(line, k, "As")) {
            afterAs = true;
        } else if (!named) {
            cur.name = std::string(k.text(line));
            named = true;
        }
    }
    if (named) p.params.push_back(cur);
    return p;
}

// The empty value a missing argument of this type gets; "" when none can be written.
std::string EmptyValue(const std::string& type) {
    static const std::set<std::string> numbers = {"integer",  "long", "single", "double",
                                                  "currency", "byte", "date",   "decimal"};
    const std::string t = vb::LCase(type);
    if (t.empty() || t == "variant") return "Empty";
    if (numbers.count(t)) return "0";
    if (t == "boolean") return "False";
    if (t == "string") return "\"\"";
    if (t == "object" || t == "control" || t == "form" || t.find('.') != std::string::npos) return "Nothing";
    return {};
}

// The option-button arrays of a form's layout: option buttons with an Index line.
std::set<std::string> OptionArrays(const std::vector<std::string_view>& layout) {
    std::set<std::string> arrays;
    std::string pending;
    for (std::string_view l : layout) {
        const std::string_view t = TrimBlanks(l);
        if (StartsWithNoCase(t, "Begin VB.OptionButton ")) {
            pending = Folded(TrimBlanks(t.substr(22)));
        } else if (!pending.empty()) {
            if (StartsWithNoCase(t, "Index") && TrimBlanks(t.substr(5)).substr(0, 1) == "=")
                arrays.insert(pending);
            if (EqualsNoCase(t, "End") || StartsWithNoCase(t, "Begin ")) pending.clear();
        }
    }
    return arrays;
}

class Matcher {
public:
    // `layout`: the lines ahead of the code, where the option-button arrays are read when a call
    // needs them.
    Matcher(TranslationContext& ctx, std::map<std::string, Procedure> subs,
            std::vector<std::string_view> layout)
        : ctx_(ctx), subs_(std::move(subs)), layout_(std::move(layout)) {}

    // The procedure whose lines follow, with its header's text.
    void enter(std::optional<Procedure> p, std::string_view header = {}) {
        current_ = std::move(p);
        routine_ = header.substr(
            0, header.find('(') == std::string_view::npos ? header.size() : header.find('(') + 1);
    }

    // The line (line number `number` of the code) with its calls matched; false when it stays as
    // it is. A call given the empty value of an argument it left out is marked as possibly
    // converted, and logged, with the line as it was behind the marker.
    bool match(std::string_view line, std::size_t number, std::string& out) {
        filled_ = false;
        if (!matchCalls(line, out)) return false;
        if (filled_) {
            const std::string_view code = TrimBlanks(line);
            const std::string translated(TrimBlanks(out));
            if (ctx_.log)
                ctx_.log->AddReportOutput(ReportRow{ctx_.ModuleName, 7, std::string(code),
                                                    static_cast<long>(number), translated, routine_});
            out += "\t" + std::string(kMarker) + std::string(code);
        }
        return true;
    }

private:
    bool matchCalls(std::string_view line, std::string& out) {
        if (!namesSub(line)) return false;
        const vba::Tokens toks = vba::Tokenize(line);
        if (toks.continued) return false;
        const auto& t = toks.list;
        std::vector<EditText> edits;
        bool start = true;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i].kind == vba::Tok::Comment) break;
            const bool here = start;
            start = vba::IsSymbol(line, t[i], ':') || vba::IsWord(line, t[i], "Then") ||
                    vba::IsWord(line, t[i], "Else");
            if (!here || t[i].kind != vba::Tok::Name) continue;
            // The statement's tokens: up to a ":" or an Else outside parentheses, or the comment.
            std::size_t end = i;
            for (int depth = 0; end < t.size(); ++end) {
                const vba::Token& k = t[end];
                if (k.kind == vba::Tok::Comment) break;
                if (vba::IsSymbol(line, k, '(')) ++depth;
                if (vba::IsSymbol(line, k, ')')) --depth;
                if (depth == 0 && end > i && (vba::IsSymbol(line, k, ':') || vba::IsWord(line, k, "Else")))
                    break;
            }
            if (auto e = call(line, t, i, end, i == 0)) edits.push_back(std::move(*e));
        }
        if (edits.empty()) return false;
        out.assign(line);
        for (auto e = edits.rbegin(); e != edits.rend(); ++e) out.replace(e->pos, e->len, e->text);
        return true;
    }

    // Whether some word of the line is the name of a Sub of the file: only such a line is read.
    bool namesSub(std::string_view line) {
        for (std::size_t i = 0; i < line.size();) {
            if (!engine::isIdentifierChar(static_cast<unsigned char>(line[i]))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < line.size() && engine::isIdentifierChar(static_cast<unsigned char>(line[j]))) ++j;
            Fold(line.substr(i, j - i), word_);
            if (subs_.count(word_)) return true;
            i = j;
        }
        return false;
    }

    struct EditText {
        std::size_t pos, len;
        std::string text;
    };

    // The statement t[i..end) when it calls a Sub of the file with other arguments than its
    // header takes: its new text.
    std::optional<EditText> call(std::string_view line, const std::vector<vba::Token>& t, std::size_t i,
                                 std::size_t end, bool lineStart) {
        const bool withCall = vba::IsWord(line, t[i], "Call");
        const std::size_t n = withCall ? i + 1 : i;
        if (n >= end || t[n].kind != vba::Tok::Name) return std::nullopt;
        auto sub = subs_.find(Folded(t[n].text(line)));
        if (sub == subs_.end()) return std::nullopt;
        // The arguments' tokens: inside the parentheses after Call's name, after a bare name.
        std::size_t from = n + 1, to = end;
        if (withCall) {
            if (from < end) {
                if (!vba::IsSymbol(line, t[from], '(') || !vba::IsSymbol(line, t[end - 1], ')'))
                    return std::nullopt;
                ++from;
                --to;
            }
        } else if (from < end) {
            // An assignment, a member, a label: no call.
            const vba::Token& k = t[from];
            if (vba::IsSymbol(line, k, '=') || vba::IsSymbol(line, k, '.') || vba::IsSymbol(line, k, '!') ||
                (lineStart && vba::IsSymbol(line, k, ':')))
                return std::nullopt;
        } else if (lineStart && end < t.size() && vba::IsSymbol(line, t[end], ':')) {
            return std::nullopt;  // "Name:" is a label
        }
        std::vector<std::string> args;
        if (from < to) {
            std::size_t argStart = t[from].pos;
            int depth = 0;
            for (std::size_t k = from; k < to; ++k) {
                if (vba::IsSymbol(line, t[k], '(')) ++depth;
                if (vba::IsSymbol(line, t[k], ')')) --depth;
                if (depth == 0 && vba::IsSymbol(line, t[k], ',')) {
                    args.emplace_back(TrimBlanks(line.substr(argStart, t[k].pos - argStart)));
                    argStart = t[k].end();
                }
            }
            args.emplace_back(TrimBlanks(line.substr(argStart, t[to - 1].end() - argStart)));
        }
        const Procedure& p = sub->second;
        const std::size_t required = p.required(), total = p.params.size();
        if (args.size() > total && !p.paramArray()) {
            args.resize(total);
        } else if (args.size() < required) {
            for (std::size_t k = args.size(); k < required; ++k) {
                std::string value = missing(p, p.params[k]);
                if (value.empty()) return std::nullopt;
                args.push_back(std::move(value));
            }
        } else {
            return std::nullopt;
        }
        std::string joined;
        for (const auto& a : args) joined += (joined.empty() ? "" : ", ") + a;
        const std::string name(t[n].text(line));
        std::string text = withCall ? "Call " + name + (args.empty() ? "" : "(" + joined + ")")
                                    : name + (args.empty() ? "" : " " + joined);
        return EditText{t[i].pos, t[end - 1].end() - t[i].pos, std::move(text)};
    }

    // The value passed for a parameter the call leaves out.
    std::string missing(const Procedure& callee, const Param& param) {
        if (current_)
            for (const Param& own : current_->params)
                if (EqualsNoCase(own.name, param.name)) return own.name;
        if (EqualsNoCase(param.name, "Index")) {
            // A procedure of an option-button array: the selected button's index.
            const std::string name = Folded(callee.name);
            if (!arrays_) arrays_ = OptionArrays(layout_);
            for (const std::string& a : *arrays_) {
                if (name.size() > a.size() + 1 && name.compare(0, a.size(), a) == 0 &&
                    name[a.size()] == '_') {
                    ctx_.SupportCodeFlags[engine::kOptionGroupValue] = true;
                    return "OptionGroupValue(" + callee.name.substr(0, a.size()) + ")";
                }
            }
        }
        std::string value = EmptyValue(param.type);
        filled_ = filled_ || !value.empty();
        return value;
    }

    TranslationContext& ctx_;
    std::map<std::string, Procedure> subs_;
    std::vector<std::string_view> layout_;
    std::optional<std::set<std::string>> arrays_;  // read at the first need
    std::optional<Procedure> current_;
    std::string routine_;
    bool filled_ = false;  // the line's calls were given the empty value of an argument
    std::string word_;
};

// Where the code starts: after the layout's outermost Begin ... End block.
std::size_t CodeLineStart(const std::vector<std::string_view>& lines, CodeKind kind) {
    if (kind == CodeKind::Module) return 0;
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view t = TrimBlanks(lines[i]);
        if (StartsWithNoCase(t, "Begin "))
            ++depth;
        else if (EqualsNoCase(t, "End") && depth > 0 && --depth == 0)
            return i + 1;
    }
    return 0;
}

bool EndsProcedure(std::string_view t) {
    return EqualsNoCase(t, "End Sub") || EqualsNoCase(t, "End Function") || EqualsNoCase(t, "End Property");
}

// The text with its calls matched, or nothing when no call changes.
std::optional<std::string> Match(std::string_view text, TranslationContext& ctx, CodeKind kind) {
    const std::vector<std::string_view> lines = Lines(text);
    const std::size_t code = CodeLineStart(lines, kind);
    // The headers of the file's procedures, each from its logical line; a name declared twice is
    // left alone.
    std::map<std::string, Procedure> subs;
    std::set<std::string> twice;
    std::vector<std::optional<Procedure>> headerAt(lines.size());
    for (std::size_t i = code; i < lines.size(); ++i) {
        const std::string_view t = TrimBlanks(lines[i]);
        if (t.empty() || t[0] == '\'') continue;
        std::size_t used = 1;
        if (!(t.find('(') != npos && (StartsWithNoCase(t, "Sub ") || t.find(" Sub ") != npos ||
                                      StartsWithNoCase(t, "Function ") || t.find(" Function ") != npos ||
                                      StartsWithNoCase(t, "Property ") || t.find(" Property ") != npos)))
            continue;
        const std::string logical = vba::JoinContinued(lines, i, used);
        auto p = ParseHeader(logical);
        if (!p) continue;
        headerAt[i] = p;
        if (!p->isSub) continue;
        const std::string key = Folded(p->name);
        if (!subs.emplace(key, *p).second) twice.insert(key);
    }
    for (const std::string& k : twice) subs.erase(k);
    if (subs.empty()) return std::nullopt;

    Matcher m(
        ctx, std::move(subs),
        std::vector<std::string_view>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(code)));
    // The lines that change, by their index: the text is written again only when there is one.
    std::vector<std::pair<std::size_t, std::string>> changes;
    bool continued = false;
    std::string line;
    for (std::size_t i = code; i < lines.size(); ++i) {
        const std::string_view l = lines[i];
        const std::string_view t = TrimBlanks(l);
        if (headerAt[i])
            m.enter(headerAt[i], t);
        else if (EndsProcedure(t))
            m.enter(std::nullopt);
        else if (!continued && !t.empty() && t[0] != '\'' && m.match(l, i + 1 - code, line))
            changes.emplace_back(i, std::move(line));
        continued = t.size() >= 2 && t.substr(t.size() - 2) == " _";
    }
    if (changes.empty()) return std::nullopt;
    std::string out;
    out.reserve(text.size() + 64);
    auto change = changes.begin();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (change != changes.end() && change->first == i) {
            out += change->second;
            ++change;
        } else {
            out += lines[i];
        }
        if (i + 1 < lines.size()) out += "\r\n";
    }
    return out;
}

class CallArgumentsPass : public FilePass {
public:
    std::string_view name() const override { return "call arguments"; }
    std::string run(std::string text, CodeKind kind, TranslationContext& ctx) override {
        // Most files call none of their procedures with other arguments: handed back as they are.
        std::optional<std::string> matched = Match(text, ctx, kind);
        return matched ? std::move(*matched) : std::move(text);
    }
};

}  // namespace

std::string MatchCallArguments(std::string_view text, TranslationContext& ctx, CodeKind kind) {
    std::optional<std::string> matched = Match(text, ctx, kind);
    return matched ? std::move(*matched) : std::string(text);
}

std::unique_ptr<FilePass> MakeCallArgumentsPass() {
    return std::make_unique<CallArgumentsPass>();
}

}  // namespace translate
