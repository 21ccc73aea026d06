// The VB Variant: the value model every platform read and every Part uses.
//
// Text is bytes in the application's ANSI code page, held in std::string; nothing here
// decodes or re-encodes it. Conversions with VB's rules (CStr, CBool, CInt, ...) live in
// vb/Conversions.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace vb {

// VarType codes as VB reports them.
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Object = 9,
    Boolean = 11,
    Byte = 17,
    ByteArray = 8209,  // vbArray + vbByte
};

// Base of anything a Variant can hold as an object reference.
class Object {
public:
    virtual ~Object() = default;
};

using Bytes = std::vector<std::uint8_t>;

class Variant {
public:
    struct EmptyTag {};
    struct NullTag {};
    struct CurrencyValue {
        std::int64_t scaled = 0;
    };  // value * 10000
    struct DateValue {
        double serial = 0;
    };  // days since 1899-12-30

    Variant() : v_(EmptyTag{}) {}
    Variant(bool b) : v_(b) {}
    Variant(std::int16_t i) : v_(i) {}
    Variant(int l) : v_(static_cast<std::int32_t>(l)) {}  // a plain int is a Long
    Variant(float f) : v_(f) {}
    Variant(double d) : v_(d) {}
    Variant(const char* s) : v_(std::string(s)) {}
    Variant(std::string s) : v_(std::move(s)) {}
    Variant(Bytes b) : v_(std::move(b)) {}
    Variant(std::shared_ptr<Object> o) : v_(std::move(o)) {}

    static Variant null() {
        Variant v;
        v.v_ = NullTag{};
        return v;
    }
    static Variant integer(std::int16_t i) { return Variant(i); }
    static Variant lng(std::int32_t l) {
        Variant v;
        v.v_ = l;
        return v;
    }
    static Variant sng(float f) { return Variant(f); }
    static Variant dbl(double d) { return Variant(d); }
    static Variant byte(std::uint8_t b) {
        Variant v;
        v.v_ = b;
        return v;
    }
    static Variant currency(std::int64_t scaled) {
        Variant v;
        v.v_ = CurrencyValue{scaled};
        return v;
    }
    static Variant date(double serial) {
        Variant v;
        v.v_ = DateValue{serial};
        return v;
    }

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<EmptyTag>(v_); }
    bool isNull() const { return std::holds_alternative<NullTag>(v_); }
    bool isString() const { return std::holds_alternative<std::string>(v_); }
    bool isBytes() const { return std::holds_alternative<Bytes>(v_); }
    bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(v_); }

    // Direct access; only valid for the matching type.
    const std::string& str() const { return std::get<std::string>(v_); }
    const Bytes& bytes() const { return std::get<Bytes>(v_); }
    const std::shared_ptr<Object>& object() const { return std::get<std::shared_ptr<Object>>(v_); }
    bool boolValue() const { return std::get<bool>(v_); }

    // The held number as a double when the Variant holds a number, Boolean (-1/0), currency or
    // date; false otherwise.
    bool asNumber(double& out) const;

    bool operator==(const Variant& o) const;

    using Storage =
        std::variant<EmptyTag, NullTag, bool, std::uint8_t, std::int16_t, std::int32_t, float, double,
                     CurrencyValue, DateValue, std::string, Bytes, std::shared_ptr<Object>>;
    const Storage& storage() const { return v_; }

private:
    Storage v_;
};

}  // namespace vb
