#include "engine/ObjectReferenceList.h"

namespace engine {

void ObjectReferenceList::AddObjectReference(std::string_view ClassRef, std::string_view FileName) {
    for (const auto& item : items_)
        if (item.FileName == FileName) return;
    items_.push_back({std::string(ClassRef), std::string(FileName)});
}

}  // namespace engine
