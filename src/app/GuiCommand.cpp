// `portavex gui`: the window lives in its own program, portavex-gui beside this one, so that the
// other commands start without loading Qt. This process becomes that program with the same
// arguments; it checks them and says what is wrong, as for any other command.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "app/Commands.h"

namespace app {

int runGui(int argc, char** argv) {
#ifdef PV_GUI_PROGRAM
    // Beside the file this process runs, wherever a link that started it lies.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::cerr << "portavex: cannot find the window program: /proc/self/exe: " << ec.message() << "\n";
        return 1;
    }
    std::string program = (self.parent_path() / PV_GUI_PROGRAM).string();
    std::vector<char*> args{program.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    ::execv(program.c_str(), args.data());
    const int error = errno;
    std::cerr << "portavex: cannot run the window program " << program << ": " << std::strerror(error)
              << "\n";
    return 1;
#else
    (void)argc;
    (void)argv;
    std::cerr
        << "portavex: this build has no Qt window (configured without Qt 6 or with -DPV_BUILD_GUI=OFF)\n";
    return 1;
#endif
}

}  // namespace app
