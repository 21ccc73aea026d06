#include "addin/UpdateCheck.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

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

std::string ReadIniValue(const stdfs::path& file, const std::string& section, const std::string& key) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        std::string t = trim(line);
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

std::string UpdateListAddress(platform::registry::Registry& registry) {
    if (const char* e = std::getenv("PORTAVEX_UPDATE_URL"); e && *e) return e;
    std::string v;
    registry.GetRegValue(platform::registry::kLocalMachine, kSettingsKey, "UpdateURL", v, true);
    return trim(v);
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

UpdateResult CheckForUpdates(const UpdateEnv& env) {
    UpdateResult result;
    platform::ui::HostUi* ui = env.ui;
    const std::string failed = std::string(resources::string(401));
    auto fail = [&](UpdateOutcome o, std::string detail) {
        result.outcome = o;
        result.detail = std::move(detail);
        show(ui, failed, MsgKind::Information);
        return result;
    };
    std::string address =
        env.address.empty() && env.registry ? UpdateListAddress(*env.registry) : env.address;
    if (address.empty()) return fail(UpdateOutcome::NoAddress, "no update address is configured");

    if (ui) ui->busy(true);
    struct BusyEnd {
        platform::ui::HostUi* ui;
        ~BusyEnd() {
            if (ui) ui->busy(false);
        }
    } busyEnd{ui};

    // The list, saved beside the add-in for the time of the check.
    const stdfs::path listFile = env.addinFolder / "productupdates.ini";
    struct ListCleanUp {
        stdfs::path file;
        ~ListCleanUp() {
            std::error_code ec;
            stdfs::remove(file, ec);
        }
    } cleanUp{listFile};
    {
        std::error_code ec;
        stdfs::create_directories(env.addinFolder, ec);
        stdfs::remove(listFile, ec);
        std::ofstream out(listFile, std::ios::binary | std::ios::trunc);
        if (!out) return fail(UpdateOutcome::ListFailed, "cannot write " + listFile.string());
        platform::net::Request req;
        req.url = address;
        req.connectTimeoutMillis = env.connectTimeoutMillis;
        req.timeoutMillis = env.timeoutMillis;
        req.maxBytes = 64 * 1024;  // a list is a few lines
        req.cancel = env.cancel;
        auto got = platform::net::get(req, [&](std::string_view chunk) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            return static_cast<bool>(out);
        });
        out.close();
        if (!got) return fail(UpdateOutcome::ListFailed, got.error().description);
        if (!out) return fail(UpdateOutcome::ListFailed, "cannot write " + listFile.string());
    }

    // A list without a readable date, address or size is not an answer.
    std::string dateText = ReadIniValue(listFile, kSection, "ProductDate");
    auto listDate = vb::parseDateUS(dateText);
    if (dateText.empty() || !listDate)
        return fail(UpdateOutcome::ListFailed, "the list has no readable ProductDate");
    std::string installedText;
    if (env.registry)
        env.registry->GetRegValue(platform::registry::kLocalMachine, kSettingsKey, "ProductDate",
                                  installedText, false);
    double installed = vb::Val(installedText);
    if (!(installed < *listDate)) {
        result.outcome = UpdateOutcome::Latest;
        show(ui, std::string(resources::string(406)), MsgKind::Information);
        return result;
    }
    std::string sizeText = trim(ReadIniValue(listFile, kSection, "FileSize"));
    std::string remote = trim(ReadIniValue(listFile, kSection, "URLName"));
    char* end = nullptr;
    unsigned long long size = sizeText.empty() ? 0 : std::strtoull(sizeText.c_str(), &end, 10);
    if (sizeText.empty() || !end || *end || size == 0 || sizeText[0] == '-')
        return fail(UpdateOutcome::ListFailed, "the list has no readable FileSize");
    if (remote.empty()) return fail(UpdateOutcome::ListFailed, "the list has no URLName");

    if (show(ui, std::string(resources::string(402)), MsgKind::Question, MsgButtons::YesNo, MsgAnswer::No) !=
        MsgAnswer::Yes) {
        result.outcome = UpdateOutcome::Declined;
        return result;
    }

    // The download: into a part file, renamed once it is complete and of the announced size.
    stdfs::path folder = env.cacheFolder.empty() ? defaultCacheFolder() : env.cacheFolder;
    std::error_code ec;
    stdfs::create_directories(folder, ec);
    const stdfs::path target = folder / SafeDownloadName(remote);
    const stdfs::path part = folder / (target.filename().string() + ".part");
    if (ui) {
        ui->progressTitle(std::string(resources::string(403)));
        ui->progressStart(100, std::string(resources::string(404)));
    }
    vb::Result<long> got = vb::makeError(platform::net::err::Transfer, "not started");
    std::uint64_t position = 0;
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (out) {
            platform::net::Request req;
            req.url = remote;
            req.connectTimeoutMillis = env.connectTimeoutMillis;
            req.timeoutMillis = env.timeoutMillis;
            req.maxBytes = size;
            req.cancel = env.cancel;
            got = platform::net::get(req, [&](std::string_view chunk) {
                out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                position += chunk.size();
                if (ui) {
                    double pct =
                        vb::roundHalfEven(static_cast<double>(position) / static_cast<double>(size) * 100);
                    ui->progressUpdate(static_cast<int>(pct > 100 ? 100 : pct), "");
                }
                return static_cast<bool>(out);
            });
            out.close();
            if (got && !out)
                got = vb::makeError(platform::net::err::Transfer, "cannot write " + part.string());
        } else {
            got = vb::makeError(platform::net::err::Transfer, "cannot write " + part.string());
        }
    }
    if (ui) ui->progressEnd();
    if (got && position != size)
        got = vb::makeError(platform::net::err::Transfer, "the download has " + std::to_string(position) +
                                                              " bytes, the list announced " +
                                                              std::to_string(size));
    if (!got) {
        stdfs::remove(part, ec);
        return fail(UpdateOutcome::DownloadFailed, got.error().description);
    }
    stdfs::remove(target, ec);
    stdfs::rename(part, target, ec);
    if (ec) {
        stdfs::remove(part, ec);
        return fail(UpdateOutcome::DownloadFailed, "cannot save " + target.string());
    }
    result.outcome = UpdateOutcome::Downloaded;
    result.saved = target;
    show(ui, std::string(resources::string(405)) + "\r\n\r\n" + target.string(), MsgKind::Information);
    return result;
}

}  // namespace addin
