/*
 * Turns each network call into a request object the caller can poll. Refused addresses, invalid
 * versions and cache hits give requests that are finished from the start, while the rest go to
 * UdpExchange or HttpFetch. Callers therefore handle a refusal like any other failed reply.
 */
#include "engine/services/SocketNetwork.h"

#include "engine/scene/Log.h"
#include "engine/services/HttpFetch.h"
#include "engine/services/UdpExchange.h"
#include "engine/services/UrlCheck.h"

namespace eng {

std::string refuseFetchUrl(const std::string& url) {
    UrlVerdict v = checkUrl(url);
    if (!v.allowed) return "refused address: " + v.reason;
    // Passing checkUrl() is not enough for a fetch: the address must also begin with one of these
    // two prefixes, compared case-sensitively.
    if (url.compare(0, 7, "http://") != 0 && url.compare(0, 8, "https://") != 0)
        return "refused address: not http or https";
    return "";
}

namespace {
// A finished, failed request for an address that must not be fetched; null when it may be.
std::unique_ptr<HttpRequest> refuseFetch(const std::string& url) {
    std::string why = refuseFetchUrl(url);
    if (why.empty()) return nullptr;
    Log::write("http: " + why + " (" + url + ")");
    return std::make_unique<FinishedHttpRequest>(httpFailure(why));
}
}  // namespace

std::unique_ptr<UdpRequest> SocketNetwork::exchangeUdp(const std::string& host, std::uint16_t port,
                                                       Bytes request, std::chrono::milliseconds bound) {
    return std::make_unique<UdpExchange>(host, port, std::move(request), bound);
}

std::unique_ptr<HttpRequest> SocketNetwork::get(const std::string& url, std::chrono::milliseconds bound) {
    if (auto refused = refuseFetch(url)) return refused;
    return std::make_unique<HttpFetch>(url, bound);
}

std::unique_ptr<HttpRequest> SocketNetwork::getCached(const std::string& url, const std::string& version,
                                                      std::chrono::milliseconds bound) {
    // The version is tested before the cache is asked, so an invalid one reaches neither
    // cache_.read() nor the Store of a download.
    if (!DownloadCache::validVersion(version)) {
        Log::write("http: refused cache version \"" + version + "\"");
        return std::make_unique<FinishedHttpRequest>(httpFailure("invalid version"));
    }
    if (auto refused = refuseFetch(url)) return refused;
    // The address has been checked by now, so a refused one fails even if a copy of it is cached.
    if (auto body = cache_.read(url, version)) {
        HttpReply r;
        r.ok = true;
        // No server answered this time; 200 lets callers treat the cached body like a downloaded
        // one, and fromCache tells them apart.
        r.status = 200;
        r.body = std::move(*body);
        r.fromCache = true;
        return std::make_unique<FinishedHttpRequest>(std::move(r));
    }
    // The fetch gets its own copy of the cache object and version, so its worker does not depend
    // on this network object staying alive.
    return std::make_unique<HttpFetch>(url, bound, HttpFetch::Store{cache_, version});
}

}  // namespace eng
