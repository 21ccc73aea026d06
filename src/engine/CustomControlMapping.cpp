#include "engine/CustomControlMapping.h"

#include "platform/dao/Dao.h"

namespace engine {

namespace dao = platform::dao;

namespace {

std::string textOf(const vb::Result<vb::Variant>& v) {
    return v && v->isString() ? v->str() : std::string();
}

}  // namespace

std::string GetCustomControlMapping(platform::dao::Database* companionDb, ObjectReferenceList& references,
                                    const std::string& AccessClassName) {
    if (!companionDb) return {};
    auto rs = companionDb->OpenRecordset("CustomControlMapping", dao::dbOpenDynaset, dao::dbReadOnly);
    if (!rs) return {};
    dao::Recordset& mapping = **rs;
    std::string result;
    if (mapping.FindFirst("AccessClassName", vb::Variant(AccessClassName)) && !mapping.NoMatch()) {
        result = textOf(mapping.Value("VBType"));
        auto classId = mapping.Value("ClassID");
        if (classId && !classId->isNull())
            references.AddObjectReference(textOf(classId), textOf(mapping.Value("FileName")));
    }
    mapping.Close();
    return result;
}

}  // namespace engine
