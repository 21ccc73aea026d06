/*
 * Lays out VBA lines that exceed a length limit as several shorter physical lines.
 * SplitLongStatement tokenizes a line, Units turns the tokens into pieces separated at blanks, and
 * Layout packs those pieces greedily into lines. When the result needs too many continuations,
 * OverSeveralStatements regroups the same units by their top-level "&" operands and lays out each
 * group as a statement. SplitLongLines and SplitLongIndentedLines walk a whole text and hand over
 * just what is too long. Nothing is kept between calls.
 */
#include "engine/VbaLongLines.h"

#include "engine/VbaLexer.h"
#include "vb/Stop.h"
#include "vb/Text.h"

namespace engine::vba {

namespace {

constexpr std::string_view kIndent = "    ";

// A piece of code between two places where a line may be broken: its text and whether blanks
// stood before it (a continuation goes only where blanks stand).
struct Unit {
    // The blanks themselves, so a line that is not broken here keeps its spacing. Empty means the
    // piece is stuck to the one before it, and Layout never breaks there.
    std::string gap;
    // May hold several tokens: f("a") is a single unit because no blank stands inside it.
    std::string text;
};

// A string literal cut into literals of at most `size` characters each, quotes included; a
// doubled quote is never cut.
std::vector<std::string> CutString(std::string_view lit, std::size_t size) {
    // An unclosed literal comes back whole. So does any literal when size is below 4, since two
    // quotes around a doubled quote already take 4 characters.
    if (lit.size() < 2 || lit.back() != '"' || size < 4) return {std::string(lit)};
    const std::string_view content = lit.substr(1, lit.size() - 2);
    std::vector<std::string> pieces;
    std::string cur;
    for (std::size_t i = 0; i < content.size();) {
        // A quote inside the content is half of a doubled quote, so it moves together with its
        // partner.
        const std::size_t unit = content[i] == '"' && i + 1 < content.size() ? 2 : 1;
        // The 2 is for the quotes put around each piece. With size 6, "abc""d" gives "abc" and
        // then """d": after abc the doubled quote would make 3 + 2 + 2 = 7.
        if (!cur.empty() && cur.size() + unit + 2 > size) {
            pieces.push_back("\"" + cur + "\"");
            cur.clear();
        }
        cur.append(content.substr(i, unit));
        i += unit;
    }
    // Runs for empty content too, so the result has at least one piece.
    pieces.push_back("\"" + cur + "\"");
    return pieces;
}

// Matches one-character symbols only: ":=" does not count as "=".
bool IsOneOf(std::string_view line, const Token& t, std::string_view symbols) {
    return t.kind == Tok::Symbol && t.len == 1 && symbols.find(line[t.pos]) != std::string_view::npos;
}

// The code's units; string literals longer than `size` cut into pieces joined by "&", in
// parentheses where an operator other than "&" binds the string.
std::vector<Unit> Units(std::string_view code, const std::vector<Token>& toks, std::size_t size) {
    std::vector<Unit> units;
    std::size_t prevEnd = 0;
    for (std::size_t k = 0; k < toks.size(); ++k) {
        const Token& t = toks[k];
        std::string gap(code.substr(prevEnd, t.pos - prevEnd));
        prevEnd = t.end();
        const std::string_view text = t.text(code);
        // The first token always opens a unit, even without blanks before it; later ones open one
        // only after blanks.
        const bool glued = gap.empty() && !units.empty();
        if (t.kind != Tok::String || text.size() <= size) {
            if (glued)
                units.back().text.append(text);
            else
                units.push_back({std::move(gap), std::string(text)});
            continue;
        }
        // A cut string turns into an "&" expression, so its neighbours must not bind tighter than
        // "&". In "long" + x the "+" would take only the last piece, hence ("lo" & "ng") + x. Any
        // neighbour not listed here gets the parentheses as well.
        const bool openOk = k == 0 || IsOneOf(code, toks[k - 1], "&=(,");
        const bool closeOk = k + 1 == toks.size() || IsOneOf(code, toks[k + 1], "&),");
        const bool wrap = !(openOk && closeOk);
        const std::vector<std::string> pieces = CutString(text, size);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            // The "&" stays with the piece before it, so a line broken after the piece ends in "&
            // _" and the next one starts with a literal.
            std::string piece = (i == 0 && wrap ? "(" : "") + pieces[i] +
                                (i + 1 < pieces.size() ? " &"
                                 : wrap                ? ")"
                                                       : "");
            if (i == 0 && glued)
                units.back().text += piece;
            else
                units.push_back({i == 0 ? gap : std::string(" "), std::move(piece)});
        }
    }
    return units;
}

// The units laid out in lines of at most `limit` characters, joined by continuations.
std::vector<std::string> Layout(const std::vector<Unit>& units, std::size_t limit) {
    std::vector<std::string> lines;
    std::string cur;
    for (const Unit& u : units) {
        if (cur.empty() && lines.empty()) {
            cur = u.gap + u.text;
        } else if (!u.gap.empty() && cur.size() + u.gap.size() + u.text.size() + 2 > limit &&
                   !vb::TrimSpace(cur).empty()) {
            lines.push_back(cur + " _");
            // The gap is dropped here, as the line break and the indent take its place.
            cur = std::string(kIndent) + u.text;
        } else {
            cur += u.gap + u.text;
        }
    }
    lines.push_back(cur);
    return lines;
}

// A comment cut into comment lines of at most `limit` characters.
std::vector<std::string> CommentLines(std::string_view comment, std::string_view indent, std::size_t limit) {
    std::vector<std::string> lines;
    std::string_view rest = comment;
    bool first = true;
    while (!rest.empty()) {
        // The first piece carries its own comment marker from the source; the following ones need
        // an apostrophe to stay comments.
        const std::string head = std::string(indent) + (first ? "" : "' ");
        // At least one character is taken each round, so the loop ends even when the indent fills
        // the limit.
        const std::size_t room = limit > head.size() ? limit - head.size() : 1;
        lines.push_back(head + std::string(rest.substr(0, room)));
        rest = rest.substr(std::min(room, rest.size()));
        first = false;
    }
    return lines;
}

// The top-level "&" operands of the units from `from` on, each a list of units.
std::vector<std::vector<Unit>> Operands(const std::vector<Unit>& units, std::size_t from) {
    // Splits "a" & f(b & c) & d into "a" &, f(b & c) & and d. The depth runs on across units,
    // because f(b and c) are separate ones, and tokenizing keeps parentheses inside strings out of
    // the count.
    std::vector<std::vector<Unit>> out(1);
    int depth = 0;
    for (std::size_t i = from; i < units.size(); ++i) {
        Unit u = units[i];
        const Tokens t = Tokenize(u.text);
        for (const Token& tok : t.list) {
            if (IsSymbol(u.text, tok, '(')) ++depth;
            if (IsSymbol(u.text, tok, ')')) --depth;
        }
        out.back().push_back(u);
        // A unit that ends with a top-level "&" closes the operand.
        if (depth == 0 && !t.list.empty() && IsSymbol(u.text, t.list.back(), '&')) out.emplace_back();
    }
    // Code that ends with "&" has just opened an operand that nothing follows.
    if (out.back().empty()) out.pop_back();
    return out;
}

std::string JoinUnits(const std::vector<Unit>& units) {
    std::string s;
    for (const Unit& u : units) s += u.gap + u.text;
    return s;
}

// A statement too long for 24 continuations, built over several statements; empty when the
// statement is neither an assignment nor a Const.
std::vector<std::string> OverSeveralStatements(std::string_view indent, const std::vector<Unit>& units,
                                               std::size_t limit) {
    // Find "name [As type] =" (Const) or "target =" at the start.
    std::size_t eq = units.size();
    // Only an "=" standing as a unit of its own, with blanks around it, among the first eight
    // units is found.
    for (std::size_t i = 0; i < units.size() && i < 8; ++i)
        if (units[i].text == "=") {
            eq = i;
            break;
        }
    // Nothing before or after the "=" means there is nothing to build up.
    if (eq == 0 || eq + 1 >= units.size()) return {};
    std::vector<Unit> head(units.begin(), units.begin() + static_cast<std::ptrdiff_t>(eq));
    head.front().gap.clear();
    std::size_t constAt = head.size();
    for (std::size_t i = 0; i < head.size(); ++i)
        if (vb::equalsNoCase(head[i].text, "Const")) constAt = i;
    const bool isConst = constAt + 1 < head.size();
    // Without Const, the head must be a bare target or Let and a target. Heads such as Set x or If
    // a give the empty result, and the caller keeps its first layout.
    if (!isConst && head.size() != 1 && !(head.size() == 2 && (vb::equalsNoCase(head[0].text, "Let"))))
        return {};
    auto operands = Operands(units, eq + 1);
    // Groups of operands of about a third of what 24 continuations hold.
    const std::size_t budget = (limit - kIndent.size() - 4) * static_cast<std::size_t>(kMaxContinuations) / 3;
    std::vector<std::vector<Unit>> groups(1);
    std::size_t size = 0;
    for (auto& op : operands) {
        const std::size_t n = JoinUnits(op).size();
        // An operand larger than the budget gets a group to itself rather than leaving an empty
        // group before it.
        if (size > 0 && size + n > budget) {
            groups.emplace_back();
            size = 0;
        }
        groups.back().insert(groups.back().end(), op.begin(), op.end());
        size += n;
    }
    // A group's last operand ends with the "&" that joined it to the next: it goes.
    for (auto& g : groups) {
        std::string& last = g.back().text;
        const std::string_view t = vb::TrimSpace(last);
        if (!t.empty() && t.back() == '&') last = std::string(vb::TrimSpace(t.substr(0, t.size() - 1)));
        // When the "&" was a unit of its own, its text is now empty and the unit is removed.
        if (g.back().text.empty()) g.pop_back();
        if (!g.empty()) g.front().gap = " ";
    }
    std::erase_if(groups, [](const std::vector<Unit>& g) { return g.empty(); });
    if (groups.empty()) return {};
    std::vector<std::string> lines;
    auto emit = [&](std::vector<Unit> statement) {
        statement.front().gap = std::string(indent);
        for (std::string& l : Layout(statement, limit)) lines.push_back(std::move(l));
    };
    // Const s As String = ... becomes Const s_1 = ..., Const s_2 = ... and then Const s As String
    // = s_1 & s_2. The pieces repeat the modifiers before the name, and the As clause stays on the
    // last statement, which comes after the constants it refers to.
    if (isConst) {
        const std::string name = head[constAt + 1].text;
        std::vector<Unit> modifiers(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(constAt + 1));
        std::vector<Unit> joined = head;
        joined.push_back({" ", "="});
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::vector<Unit> piece = modifiers;
            piece.push_back({" ", name + "_" + std::to_string(g + 1)});
            piece.push_back({" ", "="});
            piece.insert(piece.end(), groups[g].begin(), groups[g].end());
            emit(std::move(piece));
            joined.push_back({" ", name + "_" + std::to_string(g + 1) + (g + 1 < groups.size() ? " &" : "")});
        }
        emit(std::move(joined));
    } else {
        const std::string target = head.back().text;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            std::vector<Unit> piece = head;
            piece.push_back({" ", "="});
            // From the second group on, the target's value so far is put in front, so the groups
            // must be emitted in order.
            if (g > 0) piece.push_back({" ", target + " &"});
            piece.insert(piece.end(), groups[g].begin(), groups[g].end());
            emit(std::move(piece));
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> SplitLongStatement(std::string_view line, std::size_t limit) {
    if (line.size() <= limit) return {std::string(line)};
    const std::size_t lead = line.find_first_not_of(" \t");
    const std::string_view indent = line.substr(0, lead == std::string_view::npos ? line.size() : lead);
    const Tokens toks = Tokenize(line);
    const std::string_view code = line.substr(0, toks.codeEnd);
    const std::string_view comment = line.substr(toks.codeEnd);
    if (vb::TrimSpace(code).empty()) return CommentLines(comment, indent, limit);
    std::vector<Token> codeToks = toks.list;
    // The units must hold code only; the comment is placed separately once the code lines are
    // settled.
    if (!codeToks.empty() && codeToks.back().kind == Tok::Comment) codeToks.pop_back();
    // Leaves room beside a literal for the indent, the "&", the continuation and text stuck to it:
    // 1023 gives 979, and a small limit such as 80 gives 40.
    const std::size_t stringSize = limit > 100 ? limit - kIndent.size() - 40 : limit / 2;
    const std::vector<Unit> units = Units(code, codeToks, stringSize);
    std::vector<std::string> lines = Layout(units, limit);
    // The first line is not a continuation, so 25 lines are still allowed.
    if (static_cast<int>(lines.size()) - 1 > kMaxContinuations) {
        std::vector<std::string> several = OverSeveralStatements(indent, units, limit);
        if (!several.empty()) lines = std::move(several);
    }
    // The statement goes on in the caller's next line, so the mark taken off by Tokenize is put
    // back.
    if (toks.continued) lines.back() += " _";
    if (!comment.empty()) {
        if (!toks.continued && lines.back().size() + 1 + comment.size() <= limit) {
            lines.back() += " " + std::string(comment);
        } else {
            for (std::string& c : CommentLines(comment, indent, limit)) {
                // A comment cannot follow a continued line: it goes before the statement.
                if (toks.continued)
                    lines.insert(lines.begin(), std::move(c));
                else
                    lines.push_back(std::move(c));
            }
        }
    }
    return lines;
}

std::string SplitLongLines(std::string_view text, std::size_t limit) {
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::size_t lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        const std::string_view line = text.substr(start, lineEnd - start);
        if (line.size() <= limit) {
            // Copied with its own line end, so short lines stay byte for byte the same.
            out.append(text.substr(start, next - start));
        } else {
            const std::string_view ending = text.substr(lineEnd, next - lineEnd);
            for (const std::string& l : SplitLongStatement(line, limit)) {
                out += l;
                out += ending.empty() ? std::string_view("\r\n") : ending;
            }
            // The last line of the text had no line end; the CR LF put after its final piece is
            // taken off again, leaving those between the pieces.
            if (ending.empty()) out.resize(out.size() - 2);
        }
        start = next;
    }
    return out;
}

std::string SplitLongIndentedLines(std::string_view text, std::size_t limit) {
    // The lines, each without its line end, and the line end the text uses.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        std::size_t lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r') --lineEnd;
        lines.push_back(text.substr(start, lineEnd - start));
        start = next;
    }
    // Remembered because emit ends each line with CR LF, whatever the text used; the one too many
    // is removed at the end.
    const bool endsWithLineEnd = !text.empty() && text.back() == '\n';
    auto continues = [](std::string_view l) {
        const std::string_view t = vb::TrimSpace(l);
        return t.size() >= 2 && t.substr(t.size() - 2) == " _";
    };
    std::string out;
    out.reserve(text.size() + 64);
    auto emit = [&](std::string_view l) {
        out.append(l);
        out += "\r\n";
    };
    for (std::size_t i = 0; i < lines.size();) {
        vb::throwIfStopRequested();
        // The statement's physical lines: i up to the first that does not continue.
        std::size_t last = i;
        while (last + 1 < lines.size() && continues(lines[last])) ++last;
        // One long line is enough to lay out the whole group again, since its breaks depend on
        // each other.
        bool tooLong = false;
        for (std::size_t k = i; k <= last; ++k) tooLong = tooLong || lines[k].size() > limit;
        if (!tooLong) {
            for (std::size_t k = i; k <= last; ++k) emit(lines[k]);
            i = last + 1;
            continue;
        }
        const std::size_t lead = lines[i].find_first_not_of(" \t");
        const std::size_t blanks = lead == std::string_view::npos ? 0 : lead;
        // Each leading character becomes one blank, so a tab counts as one.
        const std::string indent(blanks, ' ');
        std::string statement;
        if (last == i) {
            statement = std::string(lines[i].substr(blanks));
        } else {
            std::vector<std::string_view> views(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                                lines.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            std::size_t used = 0;
            // The group's extent is already known, so the count in used is not needed.
            statement = JoinContinued(views, 0, used);
        }
        // Room for the blanks before the statement and the level its continuation lines go down.
        const std::size_t room =
            limit > blanks + kIndent.size() + 100 ? limit - blanks - kIndent.size() : limit / 2;
        // The statement is passed without its leading blanks, which are added here to every
        // resulting line. With limit 1023 and 8 blanks the room is 1023 - 8 - 4 = 1011.
        for (const std::string& l : SplitLongStatement(statement, room)) emit(indent + l);
        i = last + 1;
    }
    if (!endsWithLineEnd && !out.empty()) out.resize(out.size() - 2);
    return out;
}

}  // namespace engine::vba
