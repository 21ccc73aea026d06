/*
 * Answers questions about a subform plan by linear search, comparing Access names without regard
 * to case. The pointers handed out point into the caller's plan, so it must outlive them and must
 * not grow while they are held.
 */
#include "engine/SubformPlan.h"

#include "engine/TextHelpers.h"
#include "vb/Text.h"

namespace engine {

const PlannedSubform* FindPlannedSubform(const SubformPlan& plan, std::string_view host,
                                         std::string_view control) {
    for (const PlannedSubform& p : plan)
        if (vb::equalsNoCase(p.Host, host) && vb::equalsNoCase(p.Control, control)) return &p;
    return nullptr;
}

std::optional<std::string> PlannedSubformField(const PlannedSubform& p, std::string_view x) {
    for (const auto& [name, source] : p.ShownControls) {
        // A control answers to its Access name and to its cleaned form: "Order Date" is also found
        // as "Order_Date".
        if (!vb::equalsNoCase(name, x) && !vb::equalsNoCase(MakeIdentifier(name), x)) continue;
        if (source.empty() || source[0] == '=') return std::nullopt;
        return source;
    }
    return std::string(x);
}

std::vector<const PlannedSubform*> ButtonHostsOf(const SubformPlan& plan, std::string_view shown) {
    std::vector<const PlannedSubform*> hosts;
    for (const PlannedSubform& p : plan) {
        if (p.kind != PlannedSubform::Kind::Button || !vb::equalsNoCase(p.Shown, shown)) continue;
        bool seen = false;
        // A host with two buttons for one form keeps its first entry.
        for (const PlannedSubform* h : hosts) seen = seen || vb::equalsNoCase(h->Host, p.Host);
        if (!seen) hosts.push_back(&p);
    }
    return hosts;
}

}  // namespace engine
