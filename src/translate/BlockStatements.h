// The block structure of statements, shared with the form code generator (engine/BlockStatements.h).
#pragma once

#include "engine/BlockStatements.h"

namespace translate {

using engine::BlockRole;
using engine::BlockStatement;
using engine::ClassifyBlockStatement;

}  // namespace translate
