#include "forms/layout/FormText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace forms::layout {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

vb::Error mismatch() { return vb::makeError(vb::err::TypeMismatch, "Type mismatch"); }
vb::Error noObject() { return vb::makeError(vb::err::ObjectRequired, "Object required"); }

// Parses a whole text as a number (leading/trailing blanks allowed, as VB's Val-free conversions).
std::optional<double> parseNumber(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (t.empty()) return std::nullopt;
    std::string s(t);
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

}  // namespace

std::string Quoted(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r') {
            if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        } else if (c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string NumberText(std::int64_t value) { return std::to_string(value); }

std::string NumberText(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<std::int64_t>(value));
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

std::string HexText(std::int32_t value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%X", static_cast<std::uint32_t>(value));
    return buf;
}

std::string OffsetText(std::int64_t offset) {
    if (offset < 0 || offset > 0xFFFF) return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(offset));
    return buf;
}

vb::Result<std::string> TextProp(const DesignObject* o, std::string_view name) {
    if (!o) return noObject();
    auto r = o->property(name);
    if (!r) return r.error();
    const vb::Variant& v = *r;
    if (v.isNull() || v.isEmpty()) return std::string();
    if (v.isString()) return v.str();
    if (v.isObject() || v.isBytes()) return mismatch();
    if (v.type() == vb::VarType::Boolean) return std::string(v.boolValue() ? "True" : "False");
    double d = 0;
    if (!v.asNumber(d)) return mismatch();
    if (v.type() == vb::VarType::Single) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", d);
        return std::string(buf);
    }
    return NumberText(d);
}

vb::Result<double> NumberProp(const DesignObject* o, std::string_view name) {
    if (!o) return noObject();
    auto r = o->property(name);
    if (!r) return r.error();
    const vb::Variant& v = *r;
    if (v.isEmpty()) return 0.0;
    double d = 0;
    if (v.isString()) {
        auto p = parseNumber(v.str());
        if (!p) return mismatch();
        return *p;
    }
    if (!v.asNumber(d)) return mismatch();
    return d;
}

vb::Result<std::int32_t> LongProp(const DesignObject* o, std::string_view name) {
    auto d = NumberProp(o, name);
    if (!d) return d.error();
    double r = std::nearbyint(*d);  // banker's rounding, as CLng
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) {
        return vb::makeError(vb::err::Overflow, "Overflow");
    }
    return static_cast<std::int32_t>(r);
}

vb::Result<bool> BoolProp(const DesignObject* o, std::string_view name) {
    if (!o) return noObject();
    auto r = o->property(name);
    if (!r) return r.error();
    const vb::Variant& v = *r;
    if (v.type() == vb::VarType::Boolean) return v.boolValue();
    if (v.isEmpty()) return false;
    if (v.isString()) {
        auto b = TextToBool(v.str());
        if (!b) return mismatch();
        return *b;
    }
    double d = 0;
    if (!v.asNumber(d)) return mismatch();
    return d != 0;
}

vb::Result<std::string> NumberTextProp(const DesignObject* o, std::string_view name) {
    if (!o) return noObject();
    auto r = o->property(name);
    if (!r) return r.error();
    if (r->isString()) {
        auto p = parseNumber(r->str());
        if (!p) return mismatch();
        return NumberText(*p);
    }
    return TextProp(o, name);
}

std::optional<bool> TextToBool(std::string_view text) {
    std::string_view t = text;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (SameText(t, "True")) return true;
    if (SameText(t, "False")) return false;
    if (auto d = parseNumber(t)) return *d != 0;
    return std::nullopt;
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

std::string MakeIdentifier(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 129;
        out += keep ? ch : '_';
    }
    std::size_t lead = out.find_first_not_of('_');
    return lead == std::string::npos ? std::string() : out.substr(lead);
}

void AddHintLines(FormLayoutState& st, std::initializer_list<std::string_view> items) {
    // A line break inside an argument would split the record for the reader: make it a blank.
    for (auto item : items) {
        for (std::size_t i = 0; i < item.size(); ++i) {
            char c = item[i];
            if (c == '\r' || c == '\n') {
                if (c == '\r' && i + 1 < item.size() && item[i + 1] == '\n') ++i;
                st.HintBuffer += ' ';
            } else {
                st.HintBuffer += c;
            }
        }
        st.HintBuffer += "\r\n";
    }
}

void AddObjectReference(FormLayoutState& st, std::string_view classRef, std::string_view file) {
    for (const auto& [ref, f] : st.ObjectReferences) {
        if (f == file) return;
    }
    st.ObjectReferences.emplace_back(std::string(classRef), std::string(file));
}

}  // namespace forms::layout
