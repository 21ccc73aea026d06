// Which line of the Access code each line of a form file's code came from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace translate {

// The code lines of an Access form's module (Lines(1, CountOfLines) split), when it has one.
using AccessCodeLinesFn =
    std::function<std::optional<std::vector<std::string>>(const std::string& accessForm)>;

// For each line of a form file, the line of its Access form's code module it stands for, as Access
// numbers them (1: the first line after the Attribute lines); 0 for a line that comes from no
// form's code (the layout, the markers, code written by the conversion). The code of each form sits
// between its "Form Code for" (or "Declarations Code for") marker and the matching end marker; the
// conversion may have changed or added lines there, so the block is lined up with the form's code
// as Access holds it. Without that code the block's lines are numbered as they stand.
std::vector<long> FormAccessLines(const std::vector<std::string_view>& lines,
                                  const AccessCodeLinesFn& accessCode);

// Lines up `block` (a form file's copy of some code, lines changed and added) with `original`: for
// each line of the block, the 1-based line of `original` it stands for. A line added to the block
// takes the line of the original just before it.
std::vector<long> AlignWithOriginal(const std::vector<std::string_view>& block,
                                    const std::vector<std::string_view>& original);

}  // namespace translate
