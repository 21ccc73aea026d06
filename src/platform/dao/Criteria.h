// FindFirst criteria: the shapes the converters build, `Field = 'text'`, `Field="text"`,
// `[Field] = 12`, `Field = True`, joined with And. A text value is read from its opening quote
// to the closing quote that ends the term, so a name pasted with a quote in it
// ("AccessClassName='O'Brien'") still means the whole name; doubled quotes ('It''s') are one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vb/Result.h"
#include "vb/Variant.h"

namespace platform::dao {

struct Condition {
    std::string field;
    vb::Variant value;
};

// Fails with 3077 when the text is not of these shapes.
vb::Result<std::vector<Condition>> parseCriteria(std::string_view criteria);

// Jet's comparison for "=": numbers by value, text without regard to case, Null equals nothing.
bool valuesEqual(const vb::Variant& stored, const vb::Variant& wanted);

}  // namespace platform::dao
