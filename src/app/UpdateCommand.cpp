// portavex update-check [--yes] [--url ADDRESS]: the Help menu's update check without the
// window. Without --yes the question whether to download is answered No.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "addin/UpdateCheck.h"
#include "app/Commands.h"
#include "app/HelpText.h"
#include "engine/AddinInstallation.h"
#include "platform/fs/FileSystem.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ConsoleUi.h"

namespace app {

int runUpdateCheck(int argc, char** argv) {
    bool yes = false;
    std::string url;
    const std::string intro =
        "Checks whether a newer version is available and, with --yes, downloads its setup program into "
        "the cache folder (it is never run). The update list's address is PORTAVEX_UPDATE_URL, else the "
        "registry value UpdateURL under HKEY_LOCAL_MACHINE\\SOFTWARE\\Tessaloft\\Portavex.";
    CLI::App cli{intro, "portavex update-check"};
    cli.set_help_flag("-h,--help", "show this text");
    cli.add_flag("--yes", yes, "download a newer version (default: only report it)");
    cli.add_option("--url", url, "address of the update list (default: the configured one)")
        ->type_name("URL");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << HelpText(cli, intro, "portavex update-check [--yes] [--url URL]");
        return 0;
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return 2;
    }
    std::filesystem::path home = platform::fs::FileSystem::defaultAddinHome();
    std::error_code ec;
    std::filesystem::create_directories(home, ec);
    platform::registry::Registry registry((home / "registry.ini").string());
    platform::ui::ConsoleUi::Options uo;
    uo.answers = yes ? platform::ui::AnswerPolicy::Yes : platform::ui::AnswerPolicy::Default;
    uo.terminal = ::isatty(STDOUT_FILENO);
    platform::ui::ConsoleUi ui(std::cout, uo);
    addin::UpdateEnv env;
    env.registry = &registry;
    env.ui = &ui;
    env.addinFolder = home;
    env.address = url;
    addin::UpdateResult r = addin::CheckForUpdates(env);
    switch (r.outcome) {
        case addin::UpdateOutcome::Latest:
        case addin::UpdateOutcome::Declined:
        case addin::UpdateOutcome::Downloaded:
            return 0;
        default:
            std::cerr << "portavex: update check failed: " << r.detail << "\n";
            return 1;
    }
}

}  // namespace app
