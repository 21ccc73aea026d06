#include "platform/jet/Catalog.h"

#include <algorithm>

#include "platform/jet/BasicCatalog.h"
#include "platform/jet/TextUtil.h"

namespace platform::jet {
namespace {

template <class T>
vb::Result<const T*> findNamed(const std::vector<T>& items, const std::string& name, const char* what) {
    for (const auto& i : items)
        if (equalsNoCase(i.name, name)) return &i;
    return vb::makeError(vb::err::ItemNotFound,
                         std::string("Item not found in this collection: ") + what + " " + name);
}

template <class T>
void sortUnique(std::vector<T>& items, auto nameOf) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return lessNoCase(nameOf(a), nameOf(b)); });
    items.erase(std::unique(items.begin(), items.end(),
                            [&](const T& a, const T& b) { return equalsNoCase(nameOf(a), nameOf(b)); }),
                items.end());
}

}  // namespace

vb::Result<const TableInfo*> Catalog::table(const std::string& name) const {
    return findNamed(tables(), name, "table");
}
vb::Result<const QueryInfo*> Catalog::query(const std::string& name) const {
    return findNamed(queries(), name, "query");
}
vb::Result<const ContainerInfo*> Catalog::container(const std::string& name) const {
    return findNamed(containers(), name, "container");
}

vb::Result<std::string> Catalog::property(const std::string& name) const {
    auto p = findNamed(properties(), name, "property");
    if (!p) return p.error();
    return (*p)->value;
}

void BasicCatalog::finish() {
    sortUnique(tables_, [](const TableInfo& t) -> const std::string& { return t.name; });
    sortUnique(queries_, [](const QueryInfo& q) -> const std::string& { return q.name; });
    for (auto& c : containers_)
        sortUnique(c.documents, [](const std::string& s) -> const std::string& { return s; });
}

ContainerInfo& CatalogFiller::container(const std::string& name) {
    for (auto& c : c_.containers_)
        if (equalsNoCase(c.name, name)) return c;
    c_.containers_.push_back({name, {}});
    return c_.containers_.back();
}

std::string startupFormValue(const std::string& stored) {
    if (stored.size() > 5 && equalsNoCase(std::string_view(stored).substr(0, 5), "Form."))
        return stored.substr(5);
    return stored;
}

}  // namespace platform::jet
