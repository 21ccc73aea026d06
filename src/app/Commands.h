// The subcommands of portavex. Each takes the arguments after its own name (argv[0] is the
// command's name) and returns the exit status: 0 success, 1 the work could not be done, 2 bad
// usage.
#pragma once

namespace app {

int runConvert(int argc, char** argv);
int runUpdateCheck(int argc, char** argv);
// Runs the window program beside this one (portavex-gui) in place of this process.
int runGui(int argc, char** argv);

}  // namespace app
