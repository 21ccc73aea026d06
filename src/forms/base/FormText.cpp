#include "forms/base/FormText.h"

namespace forms::base {

namespace {

vb::Error noObject() {
    return vb::makeError(vb::err::ObjectRequired, "Object required");
}

vb::Result<vb::Variant> read(const DesignObject* o, std::string_view name) {
    if (!o) return noObject();
    return o->property(name);
}

}  // namespace

std::string ColourText(std::int32_t colour, ColourRole role) {
    constexpr std::uint32_t kFirstSystem = 0x80000000u, kLastSystem = 0x8000001Eu;
    const auto bits = static_cast<std::uint32_t>(colour);
    if (bits > kLastSystem && (bits & 0xFF000000u) == kFirstSystem)
        colour = static_cast<std::int32_t>(role == ColourRole::Back ? 0x8000000Fu : 0x80000008u);
    return "&H" + vb::Hex(colour) + "&";
}

std::string BeginBlock(std::string_view type, std::string_view name) {
    constexpr std::size_t kBlockRoom = 1024;
    std::string block;
    block.reserve(kBlockRoom);
    block += "Begin ";
    block += type;
    block += ' ';
    block += name;
    return block;
}

std::string Quoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    std::size_t copied = 0;  // the characters before this one are in `out`
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c != '"' && c != '\r' && c != '\n') continue;
        out.append(value.substr(copied, i - copied));
        if (c == '"') {
            out += "\"\"";
        } else {
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        }
        copied = i + 1;
    }
    out.append(value.substr(copied));
    out += '"';
    return out;
}

void Report(LayoutContext& ctx, vb::Severity severity, const DesignObject* where, const std::string& message,
            std::optional<vb::LeftOut> leftOut) {
    std::string file = where ? where->sourceFile() : std::string();
    const int line = where && !file.empty() ? where->sourceLine() : 0;
    std::string text = message;
    if (file.empty()) {
        file = ctx.state.CurrentFormName;
    } else {
        text = "form " + ctx.state.CurrentFormName + ": " + message;
    }
    ctx.diag.report({severity, std::move(file), line, std::move(text), std::move(leftOut)});
}

vb::Result<std::string> TextProp(const DesignObject* o, std::string_view name) {
    auto r = read(o, name);
    if (!r) return r.error();
    if (r->isNull()) return std::string();
    if (r->isObject() || r->isBytes()) return vb::makeError(vb::err::TypeMismatch, "Type mismatch");
    return vb::CStr(*r);
}

vb::Result<double> NumberProp(const DesignObject* o, std::string_view name) {
    auto r = read(o, name);
    if (!r) return r.error();
    return vb::CDbl(*r);
}

vb::Result<std::int32_t> LongProp(const DesignObject* o, std::string_view name) {
    auto r = read(o, name);
    if (!r) return r.error();
    return vb::CLng(*r);
}

vb::Result<bool> BoolProp(const DesignObject* o, std::string_view name) {
    auto r = read(o, name);
    if (!r) return r.error();
    return vb::CBool(*r);
}

vb::Result<std::string> NumberTextProp(const DesignObject* o, std::string_view name) {
    auto r = read(o, name);
    if (!r) return r.error();
    if (r->isString()) {
        auto d = vb::CDbl(*r);
        if (!d) return d.error();
        return vb::numberText(*d);
    }
    if (r->isNull() || r->isObject() || r->isBytes())
        return vb::makeError(vb::err::TypeMismatch, "Type mismatch");
    return vb::CStr(*r);
}

vb::Result<bool> IsKeyedListDesign(const DesignObject& control, bool isComboBox) {
    engine::ListShape shape;
    shape.IsComboBox = isComboBox;
    shape.ColumnCount = control.property("ColumnCount");
    shape.ControlSource = control.property("ControlSource");
    shape.RowSourceType = control.property("RowSourceType");
    shape.ColumnWidths = control.property("ColumnWidths");
    shape.BoundColumn = control.property("BoundColumn");
    return engine::IsKeyedList(shape);
}

}  // namespace forms::base
