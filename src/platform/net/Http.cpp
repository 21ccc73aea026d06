#include "platform/net/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cctype>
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

struct Transfer {
    const Request* request;
    const std::function<bool(std::string_view)>* receive;
    std::uint64_t received = 0;
    bool tooLarge = false;
    bool refused = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->request->maxBytes && t->received + n > t->request->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (t->request->cancel && t->request->cancel->load()) {
        t->refused = true;
        return 0;
    }
    t->received += n;
    if (!(*t->receive)(std::string_view(data, n))) {
        t->refused = true;
        return 0;
    }
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->request->cancel && t->request->cancel->load()) {
        t->refused = true;
        return 1;
    }
    return 0;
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
    if (!curl) return vb::makeError(err::Transfer, "the HTTP library could not be started");
    Transfer t{&request, &receive};
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);  // a 4xx/5xx answer's body is never received
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMillis);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMillis);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Never from a cache: the list is read anew on every check.
    struct curl_slist* headers = curl_slist_append(nullptr, "Cache-Control: no-cache");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (t.tooLarge) return vb::makeError(err::TooLarge, "the answer is larger than expected");
    if (t.refused || rc == CURLE_ABORTED_BY_CALLBACK) return vb::makeError(err::Cancelled, "cancelled");
    if (rc == CURLE_HTTP_RETURNED_ERROR)
        return vb::makeError(err::Status, "the server answered " + std::to_string(status));
    if (rc != CURLE_OK)
        return vb::makeError(err::Transfer, std::string(errorText[0] ? errorText : curl_easy_strerror(rc)));
    if (status < 200 || status > 299)
        return vb::makeError(err::Status, "the server answered " + std::to_string(status));
    return status;
}

}  // namespace platform::net
