// The update check: fetches the update list, compares its ProductDate with the installed one,
// and when the list is newer and the user agrees, downloads the setup program into the user's
// cache folder with a progress display. The download is never run: message 405 names where it
// was saved.
//
// The list's address is the environment variable PORTAVEX_UPDATE_URL, else the registry value
// "UpdateURL" under HKEY_LOCAL_MACHINE "SOFTWARE\Tessaloft\Portavex"; without one nothing is
// requested (message 401). Plain http is allowed for a loopback host only.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

namespace platform::registry {
class Registry;
}
namespace platform::ui {
class HostUi;
}

namespace addin {

// GetPrivateProfileString's reading of an INI file: section and key without regard to case,
// the first matching section and key win, blanks around names and values are dropped, a value
// in matching double or single quotes loses them, the value is cut at 1,023 characters. "" when
// the file, the section or the key is missing.
std::string ReadIniValue(const std::filesystem::path& file, const std::string& section,
                         const std::string& key);

enum class UpdateOutcome {
    NoAddress,       // no address configured: message 401, nothing requested
    ListFailed,      // the list could not be fetched or read: message 401
    Latest,          // message 406
    Declined,        // No to message 402
    DownloadFailed,  // message 401; nothing left behind
    Downloaded,      // message 405 with the saved path
};

struct UpdateEnv {
    platform::registry::Registry* registry = nullptr;
    platform::ui::HostUi* ui = nullptr;
    std::filesystem::path addinFolder;  // receives productupdates.ini for the time of the check
    std::filesystem::path cacheFolder;  // empty: $XDG_CACHE_HOME/portavex, else ~/.cache/portavex
    std::string address;                // empty: the configured one
    long connectTimeoutMillis = 15000;
    long timeoutMillis = 300000;
    const std::atomic<bool>* cancel = nullptr;
};

struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::ListFailed;
    std::filesystem::path saved;  // the downloaded file
    std::string detail;           // why a step failed
};

// The configured address of the update list ("" when none).
std::string UpdateListAddress(platform::registry::Registry& registry);
// The file name a download is saved under: the last "/" segment of the address without query,
// characters other than letters, digits, ".", "-" and "_" replaced by "_", leading dots
// dropped, at most 100 characters; "portavex-setup" when nothing is left.
std::string SafeDownloadName(const std::string& url);

UpdateResult CheckForUpdates(const UpdateEnv& env);

}  // namespace addin
