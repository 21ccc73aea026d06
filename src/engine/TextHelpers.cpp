/*
 * Cleans, escapes, replaces and picks apart short texts. The functions work from their arguments
 * alone, so calls need no order. The scanners walk byte by byte until one falls outside the
 * accepted set and return the stretch they passed; where there is no character to start from, they
 * give an error result, which a caller can tell from an identifier that is merely empty.
 */
#include "engine/TextHelpers.h"

#include <algorithm>
#include <utility>

#include "vb/Text.h"

namespace engine {

namespace {

vb::Error invalidArgument() {
    return vb::makeError(vb::err::InvalidProcedureCall, "Invalid procedure call or argument");
}

// "_" is left out although isIdentifierChar accepts it: in mid-name MakeIdentifier replaces it by
// itself, and at the start this is what makes it drop.
bool isCleanerKept(unsigned char c) {
    return isLetter(c) || isDigit(c) || c >= 129;
}

}  // namespace

// Runs of replaced characters are not collapsed: "A (b)" gives "A__b_". Different names can meet
// in one result, as "A-B" and "A B" both give "A_B", so uniqueness is up to the caller.
std::string MakeIdentifier(std::string_view Text) {
    std::string out;
    out.reserve(Text.size());
    for (char ch : Text) {
        const auto c = static_cast<unsigned char>(ch);
        if (isCleanerKept(c))
            out.push_back(ch);
        else if (!out.empty())
            out.push_back('_');  // leading "_" would be removed anyway
    }
    return out;
}

std::string ReplaceAll(std::string_view Text, std::string_view Find, std::string_view Replacement) {
    if (Text.empty()) return {};
    return vb::Replace(Text, Find, Replacement, 1, -1, vb::Compare::Text);
}

std::string ReplaceText(std::string_view Text, std::string_view Find, std::string_view Replacement) {
    return vb::Replace(Text, Find, Replacement, 1, -1, vb::Compare::Text);
}

std::string SafeFileName(std::string_view Text) {
    std::string out(Text);
    for (char& c : out) {
        switch (c) {
            case '\\':
            case '/':
            case ':':
            case '*':
            case '?':
            case '"':
            case '<':
            case '>':
            case '|':
                c = '_';
                break;
            default:
                break;
        }
    }
    return out;
}

std::string FileNameFromPath(std::string_view Path) {
    const std::size_t p = Path.rfind('\\');
    if (p == std::string_view::npos) return std::string(Path);
    return std::string(Path.substr(p + 1));
}

std::string GetPiece(std::string_view Text, long Index, std::string_view Delimiter) {
    if (Index < 1) return {};
    // end and start are 1-based positions; field k spans (start, end) exclusive of both.
    std::size_t end = 0;
    std::size_t start = 0;
    for (long k = 1; k <= Index; ++k) {
        start = end;             // the end of field k-1 (0 before the first field)
        std::size_t from = end;  // 0-based index of the character after it
        // An empty Delimiter counts as not found, which makes field 1 the whole text and later
        // fields empty.
        std::size_t hit =
            Delimiter.empty() || from > Text.size() ? std::string_view::npos : Text.find(Delimiter, from);
        // For field 2 of "a;b" the first pass sets end to 2; the second starts there, finds no
        // delimiter and sets end to 4, one past the last position, so the substring taken is "b".
        end = hit == std::string_view::npos ? Text.size() + 1 : hit + 1;
        if (hit == std::string_view::npos && k < Index) {
            // No further delimiter: every later field starts past the end and is empty.
            return {};
        }
    }
    // Text strictly between start and end (1-based): characters start+1 .. end-1.
    if (end <= start + 1) return {};
    return std::string(Text.substr(start, end - start - 1));
}

vb::Result<std::string> LeadingIdentifier(std::string_view Text) {
    if (Text.empty()) return invalidArgument();
    std::size_t i = 0;
    while (i < Text.size() && isIdentifierChar(static_cast<unsigned char>(Text[i]))) ++i;
    return std::string(Text.substr(0, i));
}

vb::Result<std::string> TrailingIdentifier(std::string_view Text) {
    // Tested before the length, so a single blank gives "" and not an error.
    if (!Text.empty() && Text.back() == ' ') return std::string();
    if (Text.size() < 2) return invalidArgument();
    std::size_t end = Text.size() - 1;  // index of the last character, never examined
    // For "Me.Name=" end is 7, the index of "="; begin walks back to 3, where the "." before it
    // stops the walk, and "Name" is returned.
    std::size_t begin = end;
    while (begin > 0 && isIdentifierChar(static_cast<unsigned char>(Text[begin - 1]))) --begin;
    return std::string(Text.substr(begin, end - begin));
}

vb::Result<std::string> LeadingReference(std::string_view Text) {
    if (Text.empty()) return invalidArgument();
    bool inArguments = false;
    std::size_t i = 0;
    for (; i < Text.size(); ++i) {
        const auto c = static_cast<unsigned char>(Text[i]);
        if (isIdentifierChar(c) || c == '.') continue;
        if (c == '(') {
            inArguments = true;
            continue;
        }
        if (c == '"' && inArguments) continue;
        if (c == ')') {
            // Steps past the ")" so that it belongs to the result: Nz("a")+1 gives Nz("a").
            ++i;
            break;
        }
        break;
    }
    return std::string(Text.substr(0, i));
}

bool StartsWithLetter(std::string_view Text) {
    return !Text.empty() && isLetter(static_cast<unsigned char>(Text[0]));
}

// One pass over the source bytes, so the "&" of an inserted entity is not escaped a second time.
std::string HtmlText(std::string_view text, bool lineBreaks) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\r':
                // With lineBreaks the carriage return is dropped and the line feed alone gives the
                // break, so a CR LF pair yields one <br>, not two.
                if (!lineBreaks) out += c;
                break;
            case '\n':
                out += lineBreaks ? "<br>" : "\n";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace engine
