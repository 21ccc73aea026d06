/*
 * Answers questions about a Variant by dispatching on the alternative held in v_ with std::visit:
 * which VarType it is, what number it stands for, and whether it equals another. Equality compares
 * two values of the same alternative directly and sends mixed pairs through asNumber, so a change
 * to the numeric conversion also changes which mixed values are equal. Nothing here modifies the
 * Variant.
 */
#include "vb/Variant.h"

#include "vb/Conversions.h"

namespace vb {

namespace {
// Merges several lambdas into one callable, so that overload resolution picks the branch by the
// held type.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets Overloaded{...} deduce its bases from the lambdas, whose types cannot be written out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

// There is no catch-all branch, so a new Storage alternative that no lambda accepts stops the
// build here. In asNumber it would fall silently into the branch that returns false.
VarType Variant::type() const {
    return std::visit(Overloaded{
                          [](const EmptyTag&) { return VarType::Empty; },
                          [](const NullTag&) { return VarType::Null; },
                          [](bool) { return VarType::Boolean; },
                          [](std::uint8_t) { return VarType::Byte; },
                          [](std::int16_t) { return VarType::Integer; },
                          [](std::int32_t) { return VarType::Long; },
                          [](float) { return VarType::Single; },
                          [](double) { return VarType::Double; },
                          [](const CurrencyValue&) { return VarType::Currency; },
                          [](const DateValue&) { return VarType::Date; },
                          [](const std::string&) { return VarType::String; },
                          [](const Bytes&) { return VarType::ByteArray; },
                          [](const std::shared_ptr<Object>&) { return VarType::Object; },
                      },
                      v_);
}

// Empty, Null, strings, byte arrays and objects return false and leave out untouched; text is not
// parsed, even when it holds digits.
bool Variant::asNumber(double& out) const {
    return std::visit(Overloaded{
                          [&](bool b) {
                              out = b ? -1.0 : 0.0;
                              return true;
                          },
                          [&](std::uint8_t x) {
                              out = x;
                              return true;
                          },
                          [&](std::int16_t x) {
                              out = x;
                              return true;
                          },
                          [&](std::int32_t x) {
                              out = x;
                              return true;
                          },
                          [&](float x) {
                              out = x;
                              return true;
                          },
                          [&](double x) {
                              out = x;
                              return true;
                          },
                          [&](const CurrencyValue& c) {
                              // The stored integer is the amount times 10000, so scaled 12345
                              // gives 1.2345.
                              out = static_cast<double>(c.scaled) / 10000.0;
                              return true;
                          },
                          [&](const DateValue& d) {
                              out = d.serial;
                              return true;
                          },
                          [](const auto&) { return false; },
                      },
                      v_);
}

bool Variant::operator==(const Variant& o) const {
    if (v_.index() == o.v_.index()) {
        // Same-type currency compares the scaled integers, which stays exact where a double would
        // round. Null is unequal even to Null, and objects are equal only when both pointers are
        // the same. std::visit instantiates every pair of types, so the generic branch must also
        // compile for mismatched ones.
        return std::visit(
            Overloaded{
                [](const EmptyTag&, const EmptyTag&) { return true; },
                [](const NullTag&, const NullTag&) { return false; },
                [](const CurrencyValue& a, const CurrencyValue& b) { return a.scaled == b.scaled; },
                [](const DateValue& a, const DateValue& b) { return a.serial == b.serial; },
                [](const std::shared_ptr<Object>& a, const std::shared_ptr<Object>& b) { return a == b; },
                [](const auto& a, const auto& b) {
                    if constexpr (std::is_same_v<decltype(a), decltype(b)>)
                        return a == b;
                    else
                        return false;
                },
            },
            v_, o.v_);
    }
    double a, b;
    // Boolean True equals Integer -1 here, but Single 0.1 differs from Double 0.1 because widening
    // keeps the float's rounding.
    if (asNumber(a) && o.asNumber(b)) return a == b;
    return false;
}

}  // namespace vb
