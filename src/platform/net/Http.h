// HTTP GET through libcurl for the update check; libcurl is loaded by the first call (a library
// that cannot be loaded fails that call with Transfer, naming why). Plain http is allowed only
// for a loopback host (tests serve the update list from 127.0.0.1); every other address must be
// https. A transfer has a connect time-out, a time-out for the whole transfer and one for a stall
// (no byte for that long), a size limit (an announced larger size is refused before the body)
// and a cancel flag that ends it within a tenth of a second; the status must be 2xx. Every handle
// is closed before a call returns.
//
//     platform::net::Request req;
//     req.url = "https://updates.example/ProductVersions.ini.htm";
//     auto r = platform::net::get(req, [&](std::string_view chunk) { body += chunk; return true; });
//     if (!r) show(r.error().description);       // names the cause: status, time-out, ...
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "vb/Result.h"

namespace platform::net {

namespace err {
inline constexpr int BadAddress = 1;   // not http(s), or plain http to another host
inline constexpr int Transfer = 2;     // connection, time-out, truncated body, ...
inline constexpr int Status = 3;       // an answer other than 2xx
inline constexpr int TooLarge = 4;     // more bytes than the limit
inline constexpr int Cancelled = 5;    // the cancel flag was set
inline constexpr int Refused = 6;      // the receiver refused a chunk (its write failed)
inline constexpr int Unreachable = 7;  // no connection to the server
inline constexpr int NoLibrary = 8;    // the HTTP library (libcurl) cannot be loaded or started
}  // namespace err

struct Request {
    std::string url;
    long connectTimeoutMillis = 15000;
    long timeoutMillis = 300000;  // the whole transfer; 0: none
    long stallMillis = 0;         // the longest wait for the next byte; 0: none
    std::uint64_t maxBytes = 0;   // 0: no limit
    const std::atomic<bool>* cancel = nullptr;
    std::string userAgent = "Portavex";
};

// Whether the address may be fetched: https, or http to localhost / 127.x / [::1].
bool addressAllowed(const std::string& url);

// Fetches the address; `receive` gets each chunk of the body and returns false to stop (which
// fails with Refused: the caller names its own cause). Returns the status code (2xx) on success.
vb::Result<long> get(const Request& request, const std::function<bool(std::string_view)>& receive);

}  // namespace platform::net
