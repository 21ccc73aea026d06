// The bytes of one picture entry as appended to an .frx/.ctx (form family) or .dsx (report
// family) container.
#pragma once

#include "forms/layout/PictureExtraction.h"
#include "vb/Variant.h"

namespace forms::layout {

// The whole entry for picture data of the given kind; empty when the data cannot be stored.
vb::Bytes PictureEntryBytes(const vb::Bytes& data, PictureKind kind, bool reportFamily);

}  // namespace forms::layout
