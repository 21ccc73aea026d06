// portavex update-check [--yes] [--url ADDRESS]: the Help menu's update check without the
// window. Without --yes the question whether to download is answered No. SIGINT and SIGTERM
// end the check within a tenth of a second, leaving no part file behind: exit 130 / 143.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>

#include "addin/UpdateCheck.h"
#include "app/Commands.h"
#include "app/HelpText.h"
#include "platform/fs/FileSystem.h"
#include "platform/registry/Registry.h"
#include "platform/ui/ConsoleUi.h"
#include "run/AddinInstallation.h"

namespace app {

namespace {
std::atomic<bool> gStop{false};
volatile std::sig_atomic_t gSignal = 0;
extern "C" void onStopSignal(int sig) {
    gSignal = sig;
    gStop.store(true);
}
}  // namespace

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
        return ParseFailure(e, "portavex update-check --help");
    }
    std::filesystem::path home = platform::fs::FileSystem::defaultAddinHome();
    std::error_code ec;
    std::filesystem::create_directories(home, ec);
    platform::registry::Registry registry((home / "registry.ini").string());
    // Nothing to ask: one line on standard error, as the other errors.
    if (url.empty() && addin::UpdateListAddress(registry).empty()) {
        std::cerr << "portavex: " << addin::kNoUpdateAddress << "\n";
        return 1;
    }
    platform::ui::ConsoleUi::Options uo;
    uo.answers = yes ? platform::ui::AnswerPolicy::Yes : platform::ui::AnswerPolicy::Default;
    uo.terminal = ::isatty(STDOUT_FILENO);
    platform::ui::ConsoleUi ui(std::cout, uo);
    addin::UpdateEnv env;
    env.registry = &registry;
    env.ui = &ui;
    env.addinFolder = home;
    env.address = url;
    env.cancel = &gStop;
    env.showFailures = false;  // one message, on standard error
    addin::TimeoutsFromEnvironment(env);
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    struct sigaction oldInt {
    }, oldTerm{};
    ::sigaction(SIGINT, &sa, &oldInt);
    ::sigaction(SIGTERM, &sa, &oldTerm);
    addin::UpdateResult r = addin::CheckForUpdates(env);
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGTERM, &oldTerm, nullptr);
    if (gSignal != 0) {
        if (r.outcome == addin::UpdateOutcome::Cancelled)
            std::cerr << "portavex: update check interrupted; nothing was kept\n";
        return 128 + gSignal;
    }
    switch (r.outcome) {
        case addin::UpdateOutcome::Latest:
        case addin::UpdateOutcome::Declined:
        case addin::UpdateOutcome::Downloaded:
            return 0;
        default: {
            // Message 401 for a list that could not be reached, else the cause alone.
            std::string text = r.message.rfind("The update check failed: ", 0) == 0 || r.message.empty()
                                   ? "update check failed: " + r.detail
                                   : r.message;
            for (const char* br : {"\r\n\r\n", "\r\n"})
                for (std::size_t at; (at = text.find(br)) != std::string::npos;)
                    text.replace(at, std::strlen(br), " ");
            std::cerr << "portavex: " << text << "\n";
            return 1;
        }
    }
}

}  // namespace app
