// A statement that opens or closes a block (If ... Then, Do, While, With, Select Case, Else,
// End If, Loop, ...) keeps its block valid when it is commented out as not translated: a
// neutral statement of the same kind is written after the comment, so the lines around it
// still compile (the untranslated condition is never true, the untranslated object is Nothing).
#pragma once

#include <string>
#include <string_view>

namespace translate {

// The neutral statement for a commented-out Access statement, or empty when the statement
// opens or closes no block. The statement is given as read, continuation lines joined.
std::string BlockStandIn(std::string_view statement);

}  // namespace translate
