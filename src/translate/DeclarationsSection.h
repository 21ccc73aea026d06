// Moves the declaration blocks that stand after a module's first procedure (framed by
// "'PORTA Declarations Code for " and "'PORTA End Declarations Code for " lines) into its
// declarations section, then removes declaration statements that repeat an earlier one.
#pragma once

namespace platform::ide {
class CodeModule;
}

namespace translate {

// Works on the code module of a component in the development environment.
void ProcessDeclarationsBlocks(platform::ide::CodeModule& module);

}  // namespace translate
