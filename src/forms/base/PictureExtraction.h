// Pictures of Access forms and controls stored as picture entries in the form's .frx.
#pragma once

#include <string>

#include "engine/PictureEntries.h"
#include "forms/base/DesignModel.h"
#include "forms/base/LayoutContext.h"

namespace forms::base {

// Checks picture data before it is stored: the size limits (64,000 bytes; 128,000 for kind 3)
// and, for a bitmap, a device-independent bitmap header that fits the data. Empty text when the
// data is fit, else why not.
std::string CheckPictureData(const vb::Bytes& data);

// Copies the PictureData of `source` (the form itself, or the control `ctlName` on it) into
// OutputFolder & MakeIdentifier(CurrentFormName) & ".frx" and returns the entry's offset in upper-case
// hexadecimal, at least four digits (more for an entry at 65,536 or later); empty when there is
// nothing to refer to (no picture, data that is not a picture). Oddities are reported to the sink.
std::string AddPicture(LayoutContext& ctx, const DesignObject* source, const std::string& objectName,
                       const std::string& ctlName);

// For a form or control whose PictureData is empty: reports a picture it has elsewhere, which is
// not converted (the ImageData of newer Access, a shared image of the database) as "picture of
// <form>.<control>: <kind> not converted". True when it has such a picture.
bool ReportPictureNotConverted(LayoutContext& ctx, const DesignObject* source, const std::string& objectName,
                               const std::string& ctlName);

// "PNG", "JPEG", "GIF" or "TIFF" for image files of those formats, "" for anything else.
std::string ImageFileFormat(const vb::Bytes& data);

}  // namespace forms::base
