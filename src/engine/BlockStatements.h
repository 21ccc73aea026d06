// What a statement does to the block structure of a procedure: it opens a block (a block If,
// For, For Each, Do, While, Select Case, With), stands between its branches (ElseIf, Else, Case)
// or closes it (End If, Next, Loop, Wend, End Select, End With). The translator uses it to
// comment out a whole block when one of its framing statements cannot be translated, so the
// written code stays balanced and no branch is taken that the Access code would not take; the
// form code generator to find where a procedure's blocks end.
#pragma once

#include <string_view>

namespace engine {

enum class BlockRole { None, Opens, Between, Closes };

struct BlockStatement {
    BlockRole role = BlockRole::None;
    int closes = 0;  // blocks a closing statement ends (Next i, j ends two)
};

// The statement as read, continuation lines joined; its trailing comment is ignored. A
// single-line If opens no block.
BlockStatement ClassifyBlockStatement(std::string_view statement);

}  // namespace engine
