// Binding records: the small records appended to a form's .frx that name the data control a bound
// ActiveX control uses ("Bindings = "Orders.frx":0000"), and the empty-picture record of tab
// controls. They share the .frx and its offsets with the picture entries.
//
//   DAO            CE FA 01 00 | K | 00 00 00 | L | text
//   ADO, repeater  C6 FA 01 00 | A B | 00 00 | L | text
//   empty picture  18 00 00 00 | class id of the standard picture (16) | "lt" 00 00 | 00 00 00 00
// (L: the text's length, one byte, so the text is at most 255 characters.)
#pragma once

#include <string>
#include <string_view>

#include "engine/PictureEntries.h"
#include "vb/Result.h"
#include "vb/Variant.h"

namespace engine {

// What chooses the record's variant and its K or A B bytes.
struct BindingRecordOptions {
    bool UseADO = true;
    bool RepeaterActive = false;    // the data repeater block of a continuous subform is being written
    bool KeyedList = false;         // the record is for a keyed list
    bool CurrentListKeyed = false;  // set by the list and combo writers
    int ListTargetKind = 5;
};

// The binding record for BindingText (the data control's name). Error 6 (overflow) when the
// text is longer than 255 characters, whose length would not fit its byte.
vb::Result<vb::Bytes> BindingRecord(std::string_view BindingText, const BindingRecordOptions& options);

// The 28-byte empty-picture record.
vb::Bytes EmptyPictureRecord();

// Appends the binding record (or, with EmptyPicture, the empty-picture record) to the .frx file
// frxPath and returns its offset text. A record starting at 65,536 or later gets an offset of
// five or more digits.
vb::Result<std::string> WriteFrxData(ContainerFiles& files, std::string_view frxPath,
                                     std::string_view BindingText, bool EmptyPicture,
                                     const BindingRecordOptions& options);

}  // namespace engine
