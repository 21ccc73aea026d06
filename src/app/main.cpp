// portavex: command-line front end. Each subcommand lives in its own file (Commands.h).
#include <csignal>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "Version.h"
#include "app/Commands.h"
#include "app/ListCommand.h"

namespace {
void printUsage(std::ostream& out) {
    out << "Usage: portavex <command> [options]\n"
           "\n"
           "Commands:\n"
           "  convert SOURCE [--out DIR] [options]  convert an Access application to VB6\n"
           "  list SOURCE [--json]                  list what an Access application holds\n"
           "  gui [--connect-mode N]                the window with the conversion dialog\n"
           "  update-check [--yes]                  check for a newer version\n"
           "  help [COMMAND]                        show this text, or the command's options\n"
           "  --version                             show the version and the commit\n"
           "\n"
           "portavex <command> --help lists the command's options.\n";
}

// The allocator calls the new handler when it has no memory left; without one it aborts without a
// word. Thrown, the failure reaches the command's top, which names what it was doing.
void outOfMemory() {
    throw std::bad_alloc();
}

int runCommand(const std::string& cmd, int argc, char** argv) {
    if (cmd == "list")
        return app::runList(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
    if (cmd == "convert") return app::runConvert(argc - 1, argv + 1);
    if (cmd == "update-check") return app::runUpdateCheck(argc - 1, argv + 1);
    if (cmd == "gui") return app::runGui(argc - 1, argv + 1);
    std::cerr << "portavex: unknown command '" << cmd << "'\n";
    printUsage(std::cerr);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
    if (argc < 2) {
        printUsage(std::cerr);
        return 2;
    }
    // A file too large for the limit (ulimit -f) is a failed write the program reports, not the
    // end of the process.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string cmd = argv[1];
    if (cmd == "help" && argc > 2) {
        // "help convert" is "convert --help".
        std::string command = argv[2], flag = "--help";
        char* args[] = {argv[0], command.data(), flag.data(), nullptr};
        return runCommand(command, 3, args);
    }
    if (cmd == "help" || cmd == "--help" || cmd == "-h") {
        printUsage(std::cout);
        return 0;
    }
    if (cmd == "--version" || cmd == "version") {
        std::cout << "portavex " << PV_VERSION << " (commit " << PV_COMMIT << ")\n";
        return 0;
    }
    try {
        return runCommand(cmd, argc, argv);
    } catch (const std::bad_alloc&) {
        std::cerr << "portavex: out of memory while running `portavex " << cmd << "`\n";
        return 1;
    }
}
