/*
 * Fetches one address over HTTP or HTTPS and hands the body to the caller piece by piece as it
 * arrives. The address is judged first, then libcurl is loaded through function pointers, and a
 * single transfer is driven on the calling thread. The write callback and the driving loop share
 * one state record, which notes why a transfer was broken off. That record is read after the loop,
 * before libcurl's own result, to choose the error returned.
 */
#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <dlfcn.h>

#include <cctype>
#include <chrono>
#include <string>
#include <type_traits>

namespace platform::net {
namespace {

// The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The host of an absolute http(s) address, in lower case ("" when there is none).
std::string hostOf(const std::string& url, std::string& scheme) {
    auto sep = url.find("://");
    if (sep == std::string::npos) return {};
    scheme = lower(url.substr(0, sep));
    std::string rest = url.substr(sep + 3);
    // The path, query and fragment go first, so an "@" or ":" inside them cannot be taken for part
    // of the host. "LocalHost:80/a:b" becomes "LocalHost:80", then "localhost".
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    // An IPv6 host keeps its brackets, since cutting at the first ":" would split it. Without a
    // closing "]", npos + 1 wraps to 0, the host comes out empty and addressAllowed refuses it.
    if (!rest.empty() && rest[0] == '[') return lower(rest.substr(0, rest.find(']') + 1));
    return lower(rest.substr(0, rest.find(':')));
}

using Clock = std::chrono::steady_clock;

// Lives on the stack of get and only borrows the request and the receiver. onData runs inside
// multi_perform on the same thread, so the plain fields need no lock.
struct Transfer {
    const Request* request;
    const std::function<bool(std::string_view)>* receive;
    std::uint64_t received = 0;
    Clock::time_point lastData = Clock::now();
    bool tooLarge = false;
    bool cancelled = false;
    bool refused = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Tested before the piece is passed on, so the receiver never gets more than the limit. With
    // maxBytes 100 and 90 received, 10 more bytes pass and 11 do not; 0 means no limit. This also
    // covers answers that announce no size.
    if (t->request->maxBytes && t->received + n > t->request->maxBytes) {
        t->tooLarge = true;
        // libcurl reports every abort from here as the same write error; the flag set beforehand
        // tells get which reason it was.
        return CURL_WRITEFUNC_ERROR;
    }
    if (t->request->cancel && t->request->cancel->load()) {
        t->cancelled = true;
        return CURL_WRITEFUNC_ERROR;
    }
    t->received += n;
    t->lastData = Clock::now();
    if (!(*t->receive)(std::string_view(data, n))) {
        t->refused = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return n;
}

// 30000 gives "30 s", 1500 gives "1500 ms".
std::string seconds(long millis) {
    if (millis % 1000 == 0) return std::to_string(millis / 1000) + " s";
    return std::to_string(millis) + " ms";
}

// libcurl, loaded by the first transfer: only the update check needs it, and every other command
// starts without it and the many libraries it brings. Its ABI has kept the name libcurl.so.4.
struct Curl {
    // decltype takes only the types from the curl header and calls nothing, so the program needs
    // no link to the library.
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_poll) multi_poll = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    std::string fault;  // why it cannot be used; "" when it can
};

// Loaded and initialised once, kept to the end of the process.
const Curl& curlLibrary() {
    // A function-local static is initialised once even when threads race here. A failure is kept
    // as well, so later calls report the same fault without trying again.
    static const Curl loaded = [] {
        Curl c;
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            c.fault = dlerror();
            return c;
        }
        auto find = [&](auto& function, const char* name) {
            // The first missing name is the one reported; later lookups do not overwrite it.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(lib, name));
            if (!function && c.fault.empty()) c.fault = std::string("libcurl.so.4 has no ") + name;
        };
        find(c.easy_init, "curl_easy_init");
        find(c.easy_setopt, "curl_easy_setopt");
        find(c.easy_getinfo, "curl_easy_getinfo");
        find(c.easy_strerror, "curl_easy_strerror");
        find(c.easy_cleanup, "curl_easy_cleanup");
        find(c.multi_init, "curl_multi_init");
        find(c.multi_add_handle, "curl_multi_add_handle");
        find(c.multi_perform, "curl_multi_perform");
        find(c.multi_poll, "curl_multi_poll");
        find(c.multi_info_read, "curl_multi_info_read");
        find(c.multi_remove_handle, "curl_multi_remove_handle");
        find(c.multi_cleanup, "curl_multi_cleanup");
        find(c.slist_append, "curl_slist_append");
        find(c.slist_free_all, "curl_slist_free_all");
        decltype(&curl_global_init) global_init = nullptr;
        find(global_init, "curl_global_init");
        // global_init may be null when a lookup failed, so the fault is tested before the call.
        if (c.fault.empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            c.fault = "curl_global_init failed";
        return c;
    }();
    return loaded;
}

}  // namespace

bool addressAllowed(const std::string& url) {
    std::string scheme;
    std::string host = hostOf(url, scheme);
    if (host.empty()) return false;
    if (scheme == "https") return true;
    if (scheme != "http") return false;
    if (host == "localhost" || host == "[::1]") return true;
    in_addr a{};
    return inet_pton(AF_INET, host.c_str(), &a) == 1 && (ntohl(a.s_addr) >> 24) == 127;
}

// Blocks until the transfer ends and returns a 2xx status. Pieces may already have reached the
// receiver when an error is returned, so only a success means the body is complete.
vb::Result<long> get(const Request& request, const std::function<bool(std::string_view)>& receive) {
    if (!addressAllowed(request.url))
        return vb::makeError(err::BadAddress, "the address " + request.url +
                                                  " is not allowed (https, or http to this machine only)");
    const Curl& lib = curlLibrary();
    if (!lib.fault.empty())
        return vb::makeError(err::NoLibrary, "the HTTP library could not be started: " + lib.fault);
    CURL* curl = lib.easy_init();
    CURLM* multi = lib.multi_init();
    if (!curl || !multi) {
        if (curl) lib.easy_cleanup(curl);
        if (multi) lib.multi_cleanup(multi);
        return vb::makeError(err::NoLibrary, "the HTTP library could not be started");
    }
    // libcurl keeps bare pointers to this record and to the error buffer, so both must outlive the
    // handle.
    Transfer t{&request, &receive};
    char errorText[CURL_ERROR_SIZE] = {0};
    lib.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only the first address passed addressAllowed; following a redirect could lead to one that
    // would not. A 3xx answer therefore ends the transfer and becomes a Status error at the end.
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    lib.easy_setopt(curl, CURLOPT_FAILONERROR, 1L);  // a 4xx/5xx answer's body is never received
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMillis);
    lib.easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // An announced size above the limit is refused before any of the body is read.
    if (request.maxBytes)
        lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    // Never from a cache: the list is read anew on every check.
    struct curl_slist* headers = lib.slist_append(nullptr, "Cache-Control: no-cache");
    // The list is not copied by libcurl, so it is freed only after the transfer has been removed.
    lib.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    lib.multi_add_handle(multi, curl);

    // The transfer is driven here, so the cancel flag and the time-outs are looked at every tenth
    // of a second whatever the server does.
    const Clock::time_point start = Clock::now();
    // Until the first byte arrives, the stall time counts from the start, connecting included.
    t.lastData = start;
    bool timedOut = false, stalled = false;
    CURLcode rc = CURLE_OK;
    for (;;) {
        int running = 0;
        if (lib.multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            // Stands unless a finished message supplies the real result, so an end without one
            // cannot pass as success.
            rc = CURLE_GOT_NOTHING;
            while (CURLMsg* m = lib.multi_info_read(multi, &left))
                if (m->msg == CURLMSG_DONE) rc = m->data.result;
            break;
        }
        const Clock::time_point now = Clock::now();
        if (request.cancel && request.cancel->load()) {
            t.cancelled = true;
            break;
        }
        if (request.timeoutMillis > 0 && now - start >= std::chrono::milliseconds(request.timeoutMillis)) {
            timedOut = true;
            break;
        }
        if (request.stallMillis > 0 && now - t.lastData >= std::chrono::milliseconds(request.stallMillis)) {
            stalled = true;
            break;
        }
        // Returns early when the socket has something to do; the 100 ms is only the longest wait.
        lib.multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    long status = 0;
    // Must be read before the handle is cleaned up; it stays 0 when no answer came.
    lib.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    lib.multi_remove_handle(multi, curl);
    lib.slist_free_all(headers);
    lib.easy_cleanup(curl);
    lib.multi_cleanup(multi);
    // The flags come before rc because leaving the loop on a cancel or time-out leaves rc at
    // CURLE_OK, which could otherwise be taken for success.
    if (t.cancelled) return vb::makeError(err::Cancelled, "cancelled");
    if (timedOut)
        return vb::makeError(err::Transfer,
                             "no complete answer from the server within " + seconds(request.timeoutMillis));
    if (stalled)
        return vb::makeError(err::Transfer, "the server sent nothing for " + seconds(request.stallMillis));
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return vb::makeError(err::TooLarge,
                             "the answer is larger than " + std::to_string(request.maxBytes) + " bytes");
    if (t.refused) return vb::makeError(err::Refused, "the received data could not be kept");
    if (rc == CURLE_HTTP_RETURNED_ERROR)
        return vb::makeError(err::Status, "the server answered " + std::to_string(status));
    // A libcurl time-out with status 0 means no answer had begun, so it counts as unreachable.
    if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
        rc == CURLE_COULDNT_RESOLVE_PROXY || (rc == CURLE_OPERATION_TIMEDOUT && status == 0))
        return vb::makeError(
            err::Unreachable,
            "the server cannot be reached: " + std::string(errorText[0] ? errorText : lib.easy_strerror(rc)));
    if (rc != CURLE_OK)
        return vb::makeError(err::Transfer, std::string(errorText[0] ? errorText : lib.easy_strerror(rc)));
    // FAILONERROR deals with 400 and above, so this mainly catches redirects and answers such as
    // 304.
    if (status < 200 || status > 299)
        return vb::makeError(err::Status, "the server answered " + std::to_string(status));
    return status;
}

}  // namespace platform::net
