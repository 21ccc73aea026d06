#include "platform/dao/SelectListResolver.h"

#include <optional>

namespace platform::dao {

namespace {

enum class Tok { Name, Bracket, String, Number, Punct };

struct Token {
    Tok kind;
    std::string text;  // a bracketed name without its brackets

    bool isWord(std::string_view w) const { return kind == Tok::Name && sameName(text, w); }
    bool is(char c) const { return kind == Tok::Punct && text.size() == 1 && text[0] == c; }
    bool isNameLike() const { return kind == Tok::Name || kind == Tok::Bracket; }
};

bool isIdentChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || c >= 128;
}

std::optional<std::vector<Token>> tokenize(std::string_view sql) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < sql.size()) {
        const unsigned char c = static_cast<unsigned char>(sql[i]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++i;
        } else if (c == '[') {
            const auto close = sql.find(']', i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            out.push_back({Tok::Bracket, std::string(sql.substr(i + 1, close - i - 1))});
            i = close + 1;
        } else if (c == '\'' || c == '"' || c == '#') {
            std::size_t j = i + 1;
            while (true) {
                j = sql.find(static_cast<char>(c), j);
                if (j == std::string_view::npos) return std::nullopt;
                if (c != '#' && j + 1 < sql.size() && sql[j + 1] == static_cast<char>(c)) {
                    j += 2;
                    continue;
                }
                break;
            }
            out.push_back({Tok::String, std::string(sql.substr(i, j - i + 1))});
            i = j + 1;
        } else if (c >= '0' && c <= '9') {
            std::size_t j = i;
            while (j < sql.size() && (isIdentChar(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
            out.push_back({Tok::Number, std::string(sql.substr(i, j - i))});
            i = j;
        } else if (isIdentChar(c)) {
            std::size_t j = i;
            while (j < sql.size() && isIdentChar(static_cast<unsigned char>(sql[j]))) ++j;
            out.push_back({Tok::Name, std::string(sql.substr(i, j - i))});
            i = j;
        } else {
            out.push_back({Tok::Punct, std::string(1, static_cast<char>(c))});
            ++i;
        }
    }
    return out;
}

bool isClauseEnd(const Token& t) {
    for (const char* w : {"WHERE", "GROUP", "ORDER", "HAVING", "UNION", "PIVOT", "WITH"})
        if (t.isWord(w)) return true;
    return t.is(';');
}

bool isJoinWord(const Token& t) {
    for (const char* w : {"INNER", "LEFT", "RIGHT", "OUTER", "FULL", "JOIN", "CROSS"})
        if (t.isWord(w)) return true;
    return false;
}

struct Source {
    std::string name;
    std::string alias;
    std::vector<Field> fields;
};

class Resolver {
public:
    Resolver(const std::vector<Token>& toks, std::string_view sql, const SourceFields& sources)
        : t_(toks), sql_(sql), lookup_(sources) {}

    Result<std::vector<Field>> run(std::size_t& i) {
        if (i < t_.size() && t_[i].isWord("TRANSFORM")) return daoError(errc::OperationNotSupported);
        if (i >= t_.size() || !t_[i].isWord("SELECT")) return syntax();
        ++i;
        // predicates
        while (i < t_.size()) {
            if (t_[i].isWord("DISTINCT") || t_[i].isWord("DISTINCTROW") || t_[i].isWord("ALL")) {
                ++i;
            } else if (t_[i].isWord("TOP") && i + 1 < t_.size()) {
                i += 2;
                if (i < t_.size() && t_[i].isWord("PERCENT")) ++i;
            } else {
                break;
            }
        }
        // the SELECT list, split at top-level commas
        std::vector<std::pair<std::size_t, std::size_t>> items;
        std::size_t start = i;
        int depth = 0;
        for (; i < t_.size(); ++i) {
            if (t_[i].is('('))
                ++depth;
            else if (t_[i].is(')'))
                --depth;
            if (depth < 0) return syntax();
            if (depth == 0 && (t_[i].isWord("FROM") || t_[i].isWord("INTO") || isClauseEnd(t_[i]))) break;
            if (depth == 0 && t_[i].is(',')) {
                items.emplace_back(start, i);
                start = i + 1;
            }
        }
        if (depth != 0) return syntax();
        items.emplace_back(start, i);
        if (i < t_.size() && t_[i].isWord("INTO")) {  // make-table: SELECT ... INTO t FROM
            ++i;
            if (i < t_.size() && t_[i].isNameLike()) ++i;
        }
        if (i < t_.size() && t_[i].isWord("FROM")) {
            ++i;
            if (auto s = parseFrom(i); !s) return s.error();
        }
        std::vector<Field> out;
        for (const auto& [b, e] : items) {
            if (b == e) return syntax();
            if (auto s = addItem(b, e, out); !s) return s.error();
        }
        return out;
    }

private:
    vb::Error syntax() const { return daoError(errc::SyntaxErrorInFrom, sql_); }

    Status parseFrom(std::size_t& i) {
        bool expectSource = true;
        int depth = 0;
        while (i < t_.size()) {
            const Token& tok = t_[i];
            if (isClauseEnd(tok)) break;
            if (tok.is(')') && depth == 0) break;  // the end of the sub-select this FROM belongs to
            if (tok.is('(') && i + 1 < t_.size() && t_[i + 1].isWord("SELECT") && expectSource) {
                // a sub-select: its fields, then its alias
                std::size_t j = i + 1;
                Resolver inner(t_, sql_, lookup_);
                inner.exprCounter_ = exprCounter_;
                auto fields = inner.run(j);
                if (!fields) return fields.error();
                int depth = 1;
                for (i = i + 1; i < t_.size() && depth > 0; ++i) {
                    if (t_[i].is('('))
                        ++depth;
                    else if (t_[i].is(')'))
                        --depth;
                }
                if (depth != 0) return syntax();
                Source s{"", "", std::move(*fields)};
                readAlias(i, s);
                sources_.push_back(std::move(s));
                expectSource = false;
                continue;
            }
            if (tok.is('(') || tok.is(')')) {
                depth += tok.is('(') ? 1 : -1;
                ++i;
                continue;
            }
            if (tok.is(',') || isJoinWord(tok)) {
                expectSource = true;
                ++i;
                continue;
            }
            if (tok.isWord("ON")) {
                // skip the join condition up to the next join word, comma or clause end
                ++i;
                int inner = 0;
                while (i < t_.size()) {
                    if (t_[i].is('('))
                        ++inner;
                    else if (t_[i].is(')')) {
                        if (inner == 0) break;
                        --inner;
                    } else if (inner == 0 && (isJoinWord(t_[i]) || t_[i].is(',') || isClauseEnd(t_[i])))
                        break;
                    ++i;
                }
                continue;
            }
            if (!expectSource || !tok.isNameLike()) return syntax();
            Source s;
            s.name = tok.text;
            ++i;
            while (i + 1 < t_.size() && t_[i].is('.') && t_[i + 1].isNameLike()) {  // owner-qualified name
                s.name = t_[i + 1].text;
                i += 2;
            }
            auto fields = lookup_(s.name);
            if (!fields) return fields.error();
            s.fields = std::move(*fields);
            readAlias(i, s);
            sources_.push_back(std::move(s));
            expectSource = false;
        }
        if (sources_.empty()) return syntax();
        return {};
    }

    void readAlias(std::size_t& i, Source& s) {
        if (i < t_.size() && t_[i].isWord("AS")) ++i;
        if (i < t_.size() && t_[i].isNameLike() && !isJoinWord(t_[i]) && !t_[i].isWord("ON") &&
            !(isClauseEnd(t_[i]) && t_[i].kind == Tok::Name)) {
            s.alias = t_[i].text;
            ++i;
        }
    }

    const Source* source(std::string_view name) const {
        for (const Source& s : sources_)
            if ((!s.alias.empty() && sameName(s.alias, name)) || (s.alias.empty() && sameName(s.name, name)))
                return &s;
        for (const Source& s : sources_)
            if (sameName(s.name, name)) return &s;
        return nullptr;
    }

    std::optional<Field> column(std::size_t b, std::size_t e) const {
        if (e - b == 1 && t_[b].isNameLike()) {
            for (const Source& s : sources_)
                if (auto f = findField(s.fields, t_[b].text)) return *f;
            Field f;
            f.Name = t_[b].text;
            f.Type = dbText;
            f.Size = 255;
            return f;
        }
        if (e - b == 3 && t_[b].isNameLike() && t_[b + 1].is('.') && t_[b + 2].isNameLike()) {
            if (const Source* s = source(t_[b].text))
                if (auto f = findField(s->fields, t_[b + 2].text)) return *f;
        }
        return std::nullopt;
    }

    Status addItem(std::size_t b, std::size_t e, std::vector<Field>& out) {
        if (e - b == 1 && t_[b].is('*')) {
            for (const Source& s : sources_) out.insert(out.end(), s.fields.begin(), s.fields.end());
            return {};
        }
        if (e - b == 3 && t_[b].isNameLike() && t_[b + 1].is('.') && t_[b + 2].is('*')) {
            const Source* s = source(t_[b].text);
            if (!s) return daoError(errc::InputTableNotFound, t_[b].text);
            out.insert(out.end(), s->fields.begin(), s->fields.end());
            return {};
        }
        std::string alias;
        if (e - b >= 3 && t_[e - 2].isWord("AS") && t_[e - 1].isNameLike()) {
            alias = t_[e - 1].text;
            e -= 2;
        }
        if (b == e) return syntax();
        Field f;
        if (auto col = column(b, e)) {
            f = *col;
        } else {
            f.Type = dbText;
            f.Size = 255;
            if (alias.empty()) f.Name = "Expr" + std::to_string(1000 + exprCounter_++);
        }
        if (!alias.empty()) f.Name = alias;
        out.push_back(std::move(f));
        return {};
    }

    const std::vector<Token>& t_;
    std::string_view sql_;
    const SourceFields& lookup_;
    std::vector<Source> sources_;
    int exprCounter_ = 0;
};

}  // namespace

Result<std::vector<Field>> resolveSelectFields(std::string_view sql, const SourceFields& sources) {
    auto toks = tokenize(sql);
    if (!toks) return daoError(errc::SyntaxErrorInExpression, sql);
    std::size_t i = 0;
    if (i < toks->size() && (*toks)[i].isWord("PARAMETERS")) {
        while (i < toks->size() && !(*toks)[i].is(';')) ++i;
        ++i;
    }
    while (i < toks->size() && (*toks)[i].is('(')) ++i;  // "(SELECT ...) UNION (SELECT ...)"
    Resolver r(*toks, sql, sources);
    return r.run(i);
}

}  // namespace platform::dao
