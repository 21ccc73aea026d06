#include "forms/controls/ListChecks.h"

#include <algorithm>
#include <optional>

#include "forms/base/FormText.h"
#include "forms/controls/ControlFrame.h"

namespace forms::controls {

using namespace forms::base;

namespace {

std::string controlName(const ControlInput& in, const ControlOutput& out) {
    auto name = TextProp(&in.Control, "Name");
    return name ? *name : out.Name;
}

}  // namespace

int ListColumnCount(LayoutContext& ctx, const ControlInput& in, const ControlOutput& out) {
    auto count = LongProp(&in.Control, "ColumnCount");
    if (!count) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(in, out) +
                             "\": its column count cannot be read; written without columns");
        return 0;
    }
    if (*count < 1 || *count > MaxListColumns) {
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(in, out) + "\": column count " + std::to_string(*count) +
                             " outside 1 to 255");
    }
    return static_cast<int>(std::clamp<std::int32_t>(*count, 0, MaxListColumns));
}

void CheckValueList(LayoutContext& ctx, const ControlInput& in, const ControlOutput& out) {
    const DesignObject* c = &in.Control;
    auto type = TextProp(c, "RowSourceType");
    if (!type || !vb::equalsNoCase(*type, "Value List")) return;
    auto rows = TextProp(c, "RowSource");
    if (!rows) return;
    if (std::count(rows->begin(), rows->end(), '"') % 2 != 0) {
        ctx.diag.warning(
            ctx.state.CurrentFormName, 0,
            "list \"" + controlName(in, out) + "\": the quotes of its value list do not pair up");
    }
}

bool IsDataCombo(LayoutContext& ctx, const ControlInput& in, bool isListBox) {
    if (isListBox || !ctx.state.CurrentListKeyed) return false;
    const DesignObject* c = &in.Control;
    auto columns = LongProp(c, "ColumnCount");
    auto source = TextProp(c, "ControlSource");
    // Bound to a field: an expression has no field to store the key in.
    return columns && *columns == 2 && source && !source->empty() && (*source)[0] != '=';
}

std::string ListFieldName(LayoutContext& ctx, const ControlInput& in, const ControlOutput& out,
                          const std::string& rowSource, int index) {
    std::string name =
        ctx.services.sourceFieldName(rowSource, index, ctx.state.CurrentFormName, controlName(in, out));
    // One warning per list: its other columns lack their fields for the same cause.
    const std::string list = ctx.state.CurrentFormName + '\n' + controlName(in, out) + '\n' + rowSource;
    if (name.empty() && ctx.state.ListWithoutFieldWarned != list) {
        ctx.state.ListWithoutFieldWarned = list;
        ctx.diag.warning(ctx.state.CurrentFormName, 0,
                         "list \"" + controlName(in, out) + "\": the row source \"" + rowSource +
                             "\" has no field " + std::to_string(index) +
                             " (the first column without one); the names of such columns are left empty");
    }
    return name;
}

std::vector<std::string> SelectListNames(std::string_view rowSource) {
    std::vector<std::string> names;
    const std::string_view text = vb::TrimSpace(rowSource);
    if (text.size() < 7 || !vb::equalsNoCase(text.substr(0, 7), "select ")) return names;
    // The list runs to the first FROM outside brackets, quotes and parentheses.
    std::vector<std::string> items(1);
    int depth = 0;
    char quote = 0;
    std::size_t i = 7;
    auto word = [&](std::size_t at, std::string_view w) {
        return at + w.size() <= text.size() && vb::equalsNoCase(text.substr(at, w.size()), w) &&
               (at == 0 || !engine::isIdentifierChar(static_cast<unsigned char>(text[at - 1]))) &&
               (at + w.size() == text.size() ||
                !engine::isIdentifierChar(static_cast<unsigned char>(text[at + w.size()])));
    };
    for (std::string_view lead : {"DISTINCTROW", "DISTINCT", "ALL"}) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (word(i, lead)) i += lead.size();
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'' || c == '[') {
            quote = c == '[' ? ']' : c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && c == ',') {
            items.emplace_back();
            continue;
        } else if (depth == 0 && word(i, "FROM")) {
            break;
        }
        items.back() += c == '\r' || c == '\n' || c == '\t' ? ' ' : c;
    }
    auto unbracket = [](std::string_view n) {
        n = vb::TrimSpace(n);
        if (n.size() >= 2 && n.front() == '[' && n.back() == ']') n = n.substr(1, n.size() - 2);
        return std::string(n);
    };
    for (const std::string& raw : items) {
        std::string_view item = vb::TrimSpace(raw);
        std::string name;
        // "expr AS alias": the alias, outside brackets and parentheses.
        std::size_t as = std::string_view::npos;
        char q = 0;
        int d = 0;
        for (std::size_t k = 0; k < item.size(); ++k) {
            const char c = item[k];
            if (q) {
                if (c == q) q = 0;
            } else if (c == '[' || c == '"' || c == '\'') {
                q = c == '[' ? ']' : c;
            } else if (c == '(') {
                ++d;
            } else if (c == ')') {
                --d;
            } else if (d == 0 && k > 0 && item[k - 1] == ' ' && k + 2 < item.size() && item[k + 2] == ' ' &&
                       vb::equalsNoCase(item.substr(k, 2), "AS")) {
                as = k;
            }
        }
        if (as != std::string_view::npos) {
            name = unbracket(item.substr(as + 2));
        } else {
            // A field, bare or qualified by its table: the part after the last dot outside brackets.
            std::size_t last = 0;
            bool plain = !item.empty();
            q = 0;
            for (std::size_t k = 0; k < item.size(); ++k) {
                const char c = item[k];
                if (q) {
                    if (c == ']') q = 0;
                } else if (c == '[') {
                    q = ']';
                } else if (c == '.') {
                    last = k + 1;
                } else if (!engine::isIdentifierChar(static_cast<unsigned char>(c))) {
                    plain = false;
                }
            }
            if (plain) name = unbracket(item.substr(last));
        }
        names.push_back(name);
    }
    return names;
}

bool IsTableOrQuery(const DesignObject* control) {
    auto type = TextProp(control, "RowSourceType");
    return type && *type == "Table/Query";
}

std::vector<std::string> ListColumnFields(LayoutContext& ctx, const ControlInput& in,
                                          const ControlOutput& out, int columns) {
    const DesignObject* c = &in.Control;
    std::vector<std::string> fields;
    if (!IsTableOrQuery(c)) return fields;
    const std::string rowSource = TextProp(c, "RowSource").value_or(std::string());
    for (int i = 0; i < columns; ++i) fields.push_back(ListFieldName(ctx, in, out, rowSource, i));
    return fields;
}

double ListColumnWidth(const ControlInput& in, int column, int columns) {
    const DesignObject* c = &in.Control;
    std::optional<double> w;
    if (columns != 1) {
        w = ColumnWidth(TextProp(c, "ColumnWidths").value_or(std::string()), column + 1);
    } else if (auto width = NumberProp(c, "Width")) {
        w = *width;
    }
    return w ? static_cast<double>(static_cast<float>(*w)) : DefaultColumnWidth;
}

}  // namespace forms::controls
