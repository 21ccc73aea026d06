#include "addin/UpdateCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/net/Http.h"
#include "platform/registry/Registry.h"
#include "platform/ui/HostUi.h"
#include "resources/Resources.h"
#include "vb/Conversions.h"
#include "vb/Dates.h"
#include "vb/Text.h"

namespace addin {
namespace {

namespace stdfs = std::filesystem;
using platform::ui::MsgAnswer;
using platform::ui::MsgButtons;
using platform::ui::MsgKind;

constexpr const char* kSettingsKey = "SOFTWARE\\Tessaloft\\Portavex";
constexpr const char* kSection = "Portavex45";
constexpr std::size_t kIniValueLimit = 1023;

MsgAnswer show(platform::ui::HostUi* ui, std::string text, MsgKind kind, MsgButtons buttons = MsgButtons::Ok,
               MsgAnswer def = MsgAnswer::Ok) {
    if (!ui) return def;
    platform::ui::MessageBox b;
    b.text = std::move(text);
    b.title = "Portavex";
    b.kind = kind;
    b.buttons = buttons;
    b.defaultAnswer = def;
    return ui->message(b);
}

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

stdfs::path defaultCacheFolder() {
    if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return stdfs::path(x) / "portavex";
    if (const char* h = std::getenv("HOME"); h && *h) return stdfs::path(h) / ".cache" / "portavex";
    return stdfs::temp_directory_path() / "portavex-cache";
}

}  // namespace

std::string ReadIniText(std::string_view text, const std::string& section, const std::string& key) {
    bool inSection = false;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string t = trim(std::string(text.substr(pos, end - pos)));
        pos = end + 1;
        if (t.empty() || t[0] == ';') continue;
        if (t[0] == '[') {
            auto close = t.find(']');
            std::string name = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            if (inSection) return {};  // the first section of that name is the one read
            inSection = vb::equalsNoCase(name, section);
            continue;
        }
        if (!inSection) continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        if (!vb::equalsNoCase(trim(t.substr(0, eq)), key)) continue;
        std::string value = trim(t.substr(eq + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (value.size() > kIniValueLimit) value.resize(kIniValueLimit);
        return value;
    }
    return {};
}

std::string ReadIniValue(const stdfs::path& file, const std::string& section, const std::string& key) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return ReadIniText(text.str(), section, key);
}

void TimeoutsFromEnvironment(UpdateEnv& env) {
    auto millis = [](const char* name, long& into) {
        const char* v = std::getenv(name);
        if (!v || !*v) return;
        char* end = nullptr;
        errno = 0;
        long n = std::strtol(v, &end, 10);
        if (errno == 0 && end && !*end && n > 0) into = n;
    };
    millis("PORTAVEX_UPDATE_LIST_TIMEOUT_MS", env.timeoutMillis);
    millis("PORTAVEX_UPDATE_LIST_TIMEOUT_MS", env.connectTimeoutMillis);
    millis("PORTAVEX_UPDATE_STALL_MS", env.stallMillis);
}

std::string UpdateListAddress(platform::registry::Registry& registry) {
    if (const char* e = std::getenv("PORTAVEX_UPDATE_URL"); e && *e) return e;
    std::string v;
    registry.GetRegValue(platform::registry::kLocalMachine, kSettingsKey, "UpdateURL", v, true);
    return trim(v);
}

std::string InstalledProductDate(platform::registry::Registry& registry) {
    std::string v;
    registry.GetRegValue(platform::registry::kLocalMachine, kSettingsKey, "ProductDate", v, false);
    return v;
}

std::string SafeDownloadName(const std::string& url) {
    std::string s = url.substr(0, url.find_first_of("?#"));
    if (auto slash = s.find_last_of('/'); slash != std::string::npos) s = s.substr(slash + 1);
    std::string out;
    for (unsigned char c : s)
        out += std::isalnum(c) || c == '.' || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    out.erase(0, out.find_first_not_of('.'));
    if (out.size() > 100) out.resize(100);
    bool onlyMarks = out.find_first_not_of("._-") == std::string::npos;
    return out.empty() || onlyMarks ? "portavex-setup" : out;
}

namespace {

// The error number of a list or download whose content is wrong (as against one not reached).
constexpr int kContentFault = 100;

// The setup program's size from the list: decimal digits only, at most kMaxSetupBytes.
vb::Result<std::uint64_t> parseSetupSize(const std::string& text) {
    const std::string shown = text.size() > 40 ? text.substr(0, 40) + "..." : text;
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return vb::makeError(kContentFault, "the list's FileSize \"" + shown + "\" is not a number of bytes");
    errno = 0;
    unsigned long long n = std::strtoull(text.c_str(), nullptr, 10);
    if (errno == ERANGE || n > kMaxSetupBytes)
        return vb::makeError(kContentFault, "the list announces a setup program of " + shown +
                                                " bytes; more than 1 GiB is refused");
    if (n == 0) return vb::makeError(kContentFault, "the list's FileSize is 0");
    return static_cast<std::uint64_t>(n);
}

// Writes the download into a part file of its own beside the target ("setup.exe.<pid>-<n>.part",
// made with O_EXCL), so checks side by side never write into or rename each other's part file.
// Keeps the errno of a failed write.
class PartFile {
public:
    PartFile(const stdfs::path& target, const UpdateEnv& env) : env_(env) {
        static std::atomic<unsigned> counter{0};
        for (int tries = 0; tries < 100; ++tries) {
            path_ = target.parent_path() / (target.filename().string() + "." + std::to_string(::getpid()) +
                                            "-" + std::to_string(counter.fetch_add(1) + 1) + ".part");
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd_ >= 0 || errno != EEXIST) break;
        }
        if (fd_ < 0) error_ = errno;
    }
    const stdfs::path& path() const { return path_; }
    ~PartFile() { close(); }
    bool write(std::string_view bytes) {
        if (fd_ < 0) return false;
        if (int injected = env_.writeFault ? env_.writeFault(path_) : 0) {
            error_ = injected;
            return false;
        }
        while (!bytes.empty()) {
            ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    void close() {
        if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
        fd_ = -1;
    }
    int error() const { return error_; }
    // "cannot write X: no space left on the device".
    std::string failure() const {
        const bool full = error_ == ENOSPC || error_ == EDQUOT;
        return "cannot write " + path_.string() + ": " +
               (full ? "no space left on the device" : std::strerror(error_));
    }

private:
    stdfs::path path_;
    const UpdateEnv& env_;
    int fd_ = -1;
    int error_ = 0;
};

}  // namespace

UpdateResult CheckForUpdates(const UpdateEnv& env) {
    UpdateResult result;
    platform::ui::HostUi* ui = env.ui;
    auto cancelled = [&] { return env.cancel && env.cancel->load(); };
    // Each failure shows its cause; one of reaching the list also shows message 401 (an address
    // the program refuses was never tried: its cause alone).
    auto fail = [&](UpdateOutcome o, const vb::Error& e) {
        if (e.number == platform::net::err::Cancelled || cancelled()) {
            result.outcome = UpdateOutcome::Cancelled;
            result.detail = "cancelled";
            return result;
        }
        result.outcome = o;
        result.detail = e.description;
        const bool reaching =
            o == UpdateOutcome::ListFailed &&
            (e.number == platform::net::err::Unreachable || e.number == platform::net::err::Status ||
             e.number == platform::net::err::Transfer);
        std::string text =
            o == UpdateOutcome::NoAddress ? std::string(kNoUpdateAddress)
            : reaching ? std::string(resources::string(401)) + "\r\n\r\nThe cause: " + e.description + "."
                       : "The update check failed: " + e.description + ".";
        result.message = text;
        if (env.showFailures) show(ui, text, MsgKind::Exclamation);  // a failure: the warning icon
        return result;
    };
    // A failure of the list's or the download's content (number kContentFault).
    auto failed = [&](UpdateOutcome o, std::string detail, int number = kContentFault) {
        return fail(o, vb::Error{number, std::move(detail)});
    };
    std::string address =
        env.address.empty() && env.registry ? UpdateListAddress(*env.registry) : env.address;
    if (address.empty()) return failed(UpdateOutcome::NoAddress, "no update address is configured");

    if (ui) ui->busy(true);
    struct BusyEnd {
        platform::ui::HostUi* ui;
        ~BusyEnd() {
            if (ui) ui->busy(false);
        }
    } busyEnd{ui};

    // The list, read in memory.
    std::string list;
    {
        platform::net::Request req;
        req.url = address;
        req.connectTimeoutMillis = env.connectTimeoutMillis;
        req.timeoutMillis = env.timeoutMillis;
        req.maxBytes = 64 * 1024;  // a list is a few lines
        req.cancel = env.cancel;
        auto got = platform::net::get(req, [&](std::string_view chunk) {
            list.append(chunk);
            return true;
        });
        if (!got) {
            vb::Error e = got.error();
            if (e.number == platform::net::err::TooLarge) e.description = "the list is larger than 64 KB";
            return fail(UpdateOutcome::ListFailed, e);
        }
    }

    // A list without a readable date, address or size is not an answer.
    std::string dateText = ReadIniText(list, kSection, "ProductDate");
    auto listDate = vb::parseDateUS(dateText);
    if (dateText.empty() || !listDate)
        return failed(UpdateOutcome::ListFailed, "the list has no readable ProductDate");
    std::string installedText = env.installedProductDate ? *env.installedProductDate
                                : env.registry           ? InstalledProductDate(*env.registry)
                                                         : std::string();
    double installed = vb::Val(installedText);
    if (!(installed < *listDate)) {
        result.outcome = UpdateOutcome::Latest;
        show(ui, std::string(resources::string(406)), MsgKind::Information);
        return result;
    }
    std::string sizeText = trim(ReadIniText(list, kSection, "FileSize"));
    std::string remote = trim(ReadIniText(list, kSection, "URLName"));
    auto parsed = parseSetupSize(sizeText);
    if (!parsed) return fail(UpdateOutcome::ListFailed, parsed.error());
    const std::uint64_t size = *parsed;
    if (remote.empty()) return failed(UpdateOutcome::ListFailed, "the list has no URLName");

    if (show(ui, std::string(resources::string(402)), MsgKind::Question, MsgButtons::YesNo, MsgAnswer::No) !=
        MsgAnswer::Yes) {
        result.outcome = UpdateOutcome::Declined;
        return result;
    }
    if (cancelled()) return failed(UpdateOutcome::Cancelled, "cancelled", platform::net::err::Cancelled);

    // The download: into a part file, renamed once it is complete and of the announced size.
    stdfs::path folder = env.cacheFolder.empty() ? defaultCacheFolder() : env.cacheFolder;
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    auto space = stdfs::space(folder, ec);
    if (!ec && space.available < size)
        return failed(UpdateOutcome::DownloadFailed,
                      "the setup program has " + std::to_string(size) + " bytes, and the cache folder " +
                          folder.string() + " has only " + std::to_string(space.available) + " bytes free");
    const stdfs::path target = folder / SafeDownloadName(remote);
    stdfs::path part;
    if (ui) {
        ui->progressTitle(std::string(resources::string(403)));
        ui->progressStart(100, std::string(resources::string(404)));
    }
    vb::Result<long> got = vb::makeError(platform::net::err::Transfer, "not started");
    std::uint64_t position = 0;
    {
        PartFile out(target, env);
        if (out.error() == 0) {
            part = out.path();
            platform::net::Request req;
            req.url = remote;
            req.connectTimeoutMillis = env.connectTimeoutMillis;
            req.timeoutMillis = 0;  // bounded by the size and the stall time-out
            req.stallMillis = env.stallMillis;
            req.maxBytes = size;
            req.cancel = env.cancel;
            got = platform::net::get(req, [&](std::string_view chunk) {
                if (!out.write(chunk)) return false;
                position += chunk.size();
                if (ui) {
                    double pct =
                        vb::roundHalfEven(static_cast<double>(position) / static_cast<double>(size) * 100);
                    ui->progressUpdate(static_cast<int>(pct > 100 ? 100 : pct), "");
                }
                return true;
            });
            out.close();
            if ((got || got.error().number == platform::net::err::Refused) && out.error() != 0)
                got = vb::makeError(platform::net::err::Refused, out.failure());
        } else {
            got = vb::makeError(platform::net::err::Refused, out.failure());
        }
    }
    if (ui) ui->progressEnd();
    if (got && position != size)
        got = vb::makeError(kContentFault, "the download has " + std::to_string(position) +
                                               " bytes, the list announced " + std::to_string(size));
    if (!got) {
        if (!part.empty()) stdfs::remove(part, ec);
        vb::Error e = got.error();
        if (e.number == platform::net::err::TooLarge)
            e.description =
                "the server sent more than the " + std::to_string(size) + " bytes the list announced";
        return fail(UpdateOutcome::DownloadFailed, e);
    }
    // rename replaces the target in one step: a check that saved the same program a moment
    // earlier keeps a complete file under the name it announced.
    stdfs::rename(part, target, ec);
    if (ec) {
        const std::string reason = ec.message();
        stdfs::remove(part, ec);
        return failed(UpdateOutcome::DownloadFailed, "cannot save " + target.string() + ": " + reason);
    }
    result.outcome = UpdateOutcome::Downloaded;
    result.saved = target;
    show(ui, std::string(resources::string(405)) + "\r\n\r\n" + target.string(), MsgKind::Information);
    return result;
}

}  // namespace addin
