#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <mutex>

namespace platform::net {
namespace {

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
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest[0] == '[') return lower(rest.substr(0, rest.find(']') + 1));
    return lower(rest.substr(0, rest.find(':')));
}

using Clock = std::chrono::steady_clock;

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
    if (t->request->maxBytes && t->received + n > t->request->maxBytes) {
        t->tooLarge = true;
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

std::string seconds(long millis) {
    if (millis % 1000 == 0) return std::to_string(millis / 1000) + " s";
    return std::to_string(millis) + " ms";
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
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

vb::Result<long> get(const Request& request, const std::function<bool(std::string_view)>& receive) {
    if (!addressAllowed(request.url))
        return vb::makeError(err::BadAddress, "the address " + request.url +
                                                  " is not allowed (https, or http to this machine only)");
    globalInit();
    CURL* curl = curl_easy_init();
    CURLM* multi = curl_multi_init();
    if (!curl || !multi) {
        if (curl) curl_easy_cleanup(curl);
        if (multi) curl_multi_cleanup(multi);
        return vb::makeError(err::Transfer, "the HTTP library could not be started");
    }
    Transfer t{&request, &receive};
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);  // a 4xx/5xx answer's body is never received
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMillis);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // An announced size above the limit is refused before any of the body is read.
    if (request.maxBytes)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    // Never from a cache: the list is read anew on every check.
    struct curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_multi_add_handle(multi, curl);

    // The transfer is driven here, so the cancel flag and the time-outs are looked at every tenth
    // of a second whatever the server does.
    const Clock::time_point start = Clock::now();
    t.lastData = start;
    bool timedOut = false, stalled = false;
    CURLcode rc = CURLE_OK;
    for (;;) {
        int running = 0;
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        if (running == 0) {
            int left = 0;
            rc = CURLE_GOT_NOTHING;
            while (CURLMsg* m = curl_multi_info_read(multi, &left))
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
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, curl);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    curl_multi_cleanup(multi);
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
    if (rc == CURLE_COULDNT_CONNECT || rc == CURLE_COULDNT_RESOLVE_HOST ||
        rc == CURLE_COULDNT_RESOLVE_PROXY || (rc == CURLE_OPERATION_TIMEDOUT && status == 0))
        return vb::makeError(err::Unreachable,
                             "the server cannot be reached: " +
                                 std::string(errorText[0] ? errorText : curl_easy_strerror(rc)));
    if (rc != CURLE_OK)
        return vb::makeError(err::Transfer, std::string(errorText[0] ? errorText : curl_easy_strerror(rc)));
    if (status < 200 || status > 299)
        return vb::makeError(err::Status, "the server answered " + std::to_string(status));
    return status;
}

}  // namespace platform::net
