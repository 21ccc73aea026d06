#include "engine/FormReferences.h"

#include <algorithm>

#include "engine/TextHelpers.h"
#include "engine/VbaLexer.h"
#include "vb/Text.h"

namespace engine {

namespace {

std::string ByName(const engine::FormNames& forms, const std::string& name) {
    if (forms.contains(name)) return forms.vbName(name);
    return "GetFormFromName(\"" + name + "\")";
}

// Position of the ")" that closes the "(" just before `from`, or std::string_view::npos.
std::size_t ClosingParen(std::string_view s, std::size_t from) {
    int depth = 1;
    bool inString = false;
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '"') inString = !inString;
        if (inString) continue;
        if (s[i] == '(') ++depth;
        if (s[i] == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

struct Reference {
    std::string replacement;
    std::size_t length = 0;  // characters of the reference after the collection word's "!" or "("
};

bool ReadReference(std::string_view rest, bool bang, const engine::FormNames& forms, Reference& r) {
    if (bang) {
        std::size_t len = 0;
        if (!rest.empty() && (rest[0] == '"' || rest[0] == '[')) {
            const char close = rest[0] == '"' ? '"' : ']';
            const std::size_t end = rest.find(close, 1);
            len = end == std::string_view::npos ? rest.size() : end + 1;
        } else {
            len = engine::LeadingIdentifier(rest).value_or("").size();
        }
        if (len == 0) return false;
        r.replacement = RewriteFormReference(rest, forms, true);
        r.length = len;
        return true;
    }
    const std::size_t close = ClosingParen(rest, 0);
    if (close == std::string_view::npos) return false;
    const std::string_view inner = vb::TrimSpace(rest.substr(0, close));
    if (inner.empty()) return false;
    const bool simple = inner[0] == '"' || inner[0] == '[' ||
                        engine::LeadingIdentifier(inner).value_or("").size() == inner.size();
    r.replacement =
        simple ? RewriteFormReference(inner, forms, false) : "GetFormFromName(" + std::string(inner) + ")";
    r.length = close + 1;
    return true;
}

}  // namespace

std::string RewriteFormReference(std::string_view text, const engine::FormNames& forms, bool bang) {
    if (!text.empty() && (text[0] == '"' || text[0] == '[')) {
        const char close = text[0] == '"' ? '"' : ']';
        const std::size_t end = text.find(close, 1);
        const std::string name(
            text.substr(1, end == std::string_view::npos ? std::string_view::npos : end - 1));
        return ByName(forms, name);
    }
    const std::string name = engine::LeadingIdentifier(text).value_or("");
    // The form's own name first, then a form whose cleaned name it is.
    if (forms.contains(name)) return forms.vbName(name);
    if (std::string vbName = forms.vbNameOfIdentifier(name); !vbName.empty()) return vbName;
    // After "Forms!" a bare name is the form's own name; inside "Forms(" it is a variable.
    if (bang) return "GetFormFromName(\"" + name + "\")";
    return "GetFormFromName(" + name + ")";
}

std::string RewriteFormReferences(std::string_view line, const engine::FormNames& forms) {
    // One pass over the line's tokens: Forms standing as a name of its own (not a member, not
    // part of a longer name) directly followed by "!" or "(" starts a reference.
    namespace vba = engine::vba;
    if (vb::InStr(line, "forms", vb::Compare::Text) == 0) return std::string(line);
    const vba::Tokens toks = vba::Tokenize(line);
    const auto& t = toks.list;
    std::string out;
    out.reserve(line.size() + 16);
    std::size_t copied = 0;
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        if (t[k].pos < copied || !vba::IsWord(line, t[k], "Forms")) continue;
        if (k > 0 && (vba::IsSymbol(line, t[k - 1], '.') || vba::IsSymbol(line, t[k - 1], '!')) &&
            t[k - 1].end() == t[k].pos)
            continue;
        const vba::Token& next = t[k + 1];
        const bool bang = vba::IsSymbol(line, next, '!');
        if (next.pos != t[k].end() || (!bang && !vba::IsSymbol(line, next, '('))) continue;
        // Forms(0): the collection read by position stays as it is.
        if (!bang && k + 2 < t.size() && t[k + 2].kind == vba::Tok::Number) continue;
        Reference r;
        if (!ReadReference(line.substr(next.end()), bang, forms, r)) continue;
        out.append(line.substr(copied, t[k].pos - copied));
        out += r.replacement;
        copied = next.end() + r.length;
    }
    out.append(line.substr(std::min(copied, line.size())));
    return out;
}

}  // namespace engine
