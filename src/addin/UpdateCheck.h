// The update check: fetches the update list, compares its ProductDate with the installed one,
// and when the list is newer and the user agrees, downloads the setup program into the user's
// cache folder with a progress display. The download is never run: message 405 names where it
// was saved.
//
// The list's address is the environment variable PORTAVEX_UPDATE_URL, else the registry value
// "UpdateURL" under HKEY_LOCAL_MACHINE "SOFTWARE\Tessaloft\Portavex"; without one nothing is
// requested. Plain http is allowed for a loopback host only.
//
// The list (at most 64 KB) is read in memory, so checks at once never share a file. Its
// "FileSize" bounds the download: a size that is not a number, above 1 GiB or above the free
// space of the cache folder is refused before anything is fetched, and no more bytes than it
// announces are taken. The download goes into "<name>.part", removed on every failure or
// cancel. Every failure shows its cause.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// The same rules on the text of a profile file.
std::string ReadIniText(std::string_view text, const std::string& section, const std::string& key);

enum class UpdateOutcome {
    NoAddress,       // no address configured: kNoUpdateAddress, nothing requested
    ListFailed,      // the list could not be fetched or read: message 401 and the cause
    Latest,          // message 406
    Declined,        // No to message 402
    DownloadFailed,  // the cause; nothing left behind
    Downloaded,      // message 405 with the saved path
    Cancelled,       // the cancel flag was set: no message, nothing left behind
};

inline constexpr const char* kNoUpdateAddress =
    "No update address is configured (PORTAVEX_UPDATE_URL or the UpdateURL registry value)";
// The largest setup program a list may announce.
inline constexpr std::uint64_t kMaxSetupBytes = 1ull << 30;

struct UpdateEnv {
    platform::registry::Registry* registry = nullptr;
    platform::ui::HostUi* ui = nullptr;
    std::filesystem::path addinFolder;
    std::filesystem::path cacheFolder;  // empty: $XDG_CACHE_HOME/portavex, else ~/.cache/portavex
    std::string address;                // empty: the configured one
    long connectTimeoutMillis = 15000;
    long timeoutMillis = 15000;  // the list: a few lines
    long stallMillis = 30000;    // the download: the longest wait for the next byte
    const std::atomic<bool>* cancel = nullptr;
    // The installed ProductDate, read beforehand (a check on a thread of its own leaves the
    // registry alone); unset: read from `registry`.
    std::optional<std::string> installedProductDate;
    // Test seam for the download's writes (the file layer's fault hook): a non-zero errno makes
    // the write of that file fail as write(2) would.
    std::function<int(const std::filesystem::path&)> writeFault;
    // false: a failure's message is left in the result (the command line prints it as its error)
    bool showFailures = true;
};

// The time-outs from PORTAVEX_UPDATE_LIST_TIMEOUT_MS (connection and list) and
// PORTAVEX_UPDATE_STALL_MS (download), when set to a positive number; for tests and slow links.
void TimeoutsFromEnvironment(UpdateEnv& env);

struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::ListFailed;
    std::filesystem::path saved;  // the downloaded file
    std::string detail;           // why a step failed
    std::string message;          // what the failure's message says (shown unless told not to)
};

// The configured address of the update list ("" when none).
std::string UpdateListAddress(platform::registry::Registry& registry);
// The registry's ProductDate of the installed copy ("" when none).
std::string InstalledProductDate(platform::registry::Registry& registry);
// The file name a download is saved under: the last "/" segment of the address without query,
// characters other than letters, digits, ".", "-" and "_" replaced by "_", leading dots
// dropped, at most 100 characters; "portavex-setup" when nothing is left.
std::string SafeDownloadName(const std::string& url);

UpdateResult CheckForUpdates(const UpdateEnv& env);

}  // namespace addin
