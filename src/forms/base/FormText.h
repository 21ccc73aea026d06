// Text of form files: quoted values, offsets and typed property reads.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/HintFile.h"
#include "engine/ObjectReferenceList.h"
#include "engine/RowSourceLookup.h"
#include "engine/TextHelpers.h"
#include "forms/base/DesignModel.h"
#include "forms/base/LayoutContext.h"
#include "vb/Conversions.h"
#include "vb/Text.h"

namespace forms::base {

// A value between double quotes as a form file holds it: every quote doubled, and CR LF, a lone
// CR and a lone LF each turned into one blank (a line break would end the property line).
std::string Quoted(std::string_view value);

// A colour as a form file holds it ("&H8000000F&"). Windows system colours run from &H80000000
// to &H8000001E; a higher one (Access has more) becomes the nearest VB6 system colour for what
// it colours: button face for a background, window text for anything else.
enum class ColourRole { Back, Fore };
std::string ColourText(std::int32_t colour, ColourRole role);

// Property reads with VB's conversions. Each fails when the property cannot be read or the value
// does not convert (Null text reads as "").
vb::Result<std::string> TextProp(const DesignObject* o, std::string_view name);
vb::Result<std::int32_t> LongProp(const DesignObject* o, std::string_view name);
vb::Result<double> NumberProp(const DesignObject* o, std::string_view name);
vb::Result<bool> BoolProp(const DesignObject* o, std::string_view name);
// The number of a numeric property as VB's CStr writes it ("8", "8.25").
vb::Result<std::string> NumberTextProp(const DesignObject* o, std::string_view name);

// Whether a list or combo box fits the standard VB control (engine::IsKeyedList), read from its
// design; fails when its ColumnCount cannot be read as a number.
vb::Result<bool> IsKeyedListDesign(const DesignObject& control, bool isComboBox);

// Reports an oddity of `where` (a control, a section, the form) at its place in the export; at
// the form being written when that place is unknown.
// With leftOut, the diagnostic also marks that object (a control) as left out.
void Report(LayoutContext& ctx, vb::Severity severity, const DesignObject* where, const std::string& message,
            std::optional<vb::LeftOut> leftOut = std::nullopt);

// The first line of a control's block, "Begin <type> <name>", in a string with room for the
// block's lines, which run to several hundred characters.
std::string BeginBlock(std::string_view type, std::string_view name);

// Appends CR LF and the line to a block of form-file text.
inline void AddLine(std::string& block, std::string_view line) {
    block += "\r\n";
    block += line;
}
// The same for a line made of a name part and its value ("Height = " and "240"), appended piece
// by piece.
inline void AddLine(std::string& block, std::string_view head, std::string_view value) {
    block += "\r\n";
    block += head;
    block += value;
}

}  // namespace forms::base
