// The property tables of the Access object kinds: every property the converters read, with
// its automation type and Access 2000's built-in default, and the values that exist only at
// run time. A property outside its kind's table fails with 2455.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/access/TextUtil.h"
#include "vb/Variant.h"

namespace platform::access {

enum class PropType { Boolean, Byte, Integer, Long, Single, String, Bytes, Variant };

// How a property's value is found.
enum class PropRule {
    Stored,   // own line, the default block, the built-in default
    RunTime,  // not stored: the run-time value below (own assignments still win)
    Derived,  // computed by the object model (ControlType, Section, BorderStyle, ...)
};

struct PropertyDef {
    std::string name;
    PropType type = PropType::String;
    vb::Variant defaultValue;  // built-in default, or the run-time value
    PropRule rule = PropRule::Stored;
};

struct PropertyTable {
    std::string kind;  // "Form", "Report", "Section", "GroupLevel", "TextBox", ...
    std::vector<PropertyDef> defs;
    std::unordered_map<std::string, std::size_t, NoCaseHash, NoCaseEqual> index;  // name -> defs position
    // The same look-up for find(): open slots holding 1 + a defs position (0 free), probed from
    // the top bits of the name's hash on; at least half of them free.
    std::vector<std::uint16_t> slots;
    int shift = 63;

    const PropertyDef* find(std::string_view name) const;
};

const PropertyTable& formTable();
const PropertyTable& reportTable();
const PropertyTable& formSectionTable();
const PropertyTable& reportSectionTable();
const PropertyTable& groupLevelTable();
// The table of a control kind; later-Access kinds get the common control table.
const PropertyTable& controlTable(int controlType);

// Converts a stored export value to the property's type; nullopt-like failure as Empty.
vb::Variant convertStored(const PropertyDef& def, const struct ExportValue& value, bool& ok);

}  // namespace platform::access
