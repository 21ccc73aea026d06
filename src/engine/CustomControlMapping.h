// The look-up of Access custom controls (ActiveX controls on Access forms) in the mapping table
// CustomControlMapping of the work database.
#pragma once

#include <string>

#include "engine/ObjectReferenceList.h"
#include "platform/dao/Dao.h"

namespace engine {

// The VB6 control type that stands for an Access custom control of the class AccessClassName
// (its ProgID, e.g. "MSComCtl2.DTPicker.2"), or "" when the class is not mapped or the table
// cannot be read. A hit whose ClassID is not Null registers its library in `references`.
// The class name is compared without regard to case and bound as a value, so a name with
// quotes in it is found like any other.
// The same look-up in the given work database (null: not mapped).
std::string GetCustomControlMapping(platform::dao::Database* companionDb, ObjectReferenceList& references,
                                    const std::string& AccessClassName);

}  // namespace engine
