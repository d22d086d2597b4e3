/*
 * Answers requests from two scripted maps and notes each one first, so failed requests are listed
 * too. Replies come wrapped in finished request objects, so no waiting is involved.
 */
#include "engine/services/HeadlessNetwork.h"

#include "engine/services/DownloadCache.h"

namespace eng {

std::unique_ptr<UdpRequest> HeadlessNetwork::exchangeUdp(const std::string& host, std::uint16_t port, Bytes,
                                                         std::chrono::milliseconds) {
    requests_.push_back("udp " + host + ":" + std::to_string(port));
    // Only the host selects the reply; the port is merely recorded, and the request bytes and time
    // limit are not used.
    auto it = udp_.find(host);
    UdpReply r;
    if (it != udp_.end())
        r = it->second;
    else
        r.error = "no network";
    return std::make_unique<FinishedUdpRequest>(std::move(r));
}

std::unique_ptr<HttpRequest> HeadlessNetwork::get(const std::string& url, std::chrono::milliseconds) {
    requests_.push_back("get " + url);
    return http(url);
}

std::unique_ptr<HttpRequest> HeadlessNetwork::getCached(const std::string& url, const std::string& version,
                                                        std::chrono::milliseconds) {
    requests_.push_back("get " + url + " @" + version);
    // Applies the same version rule as the disk cache, but keeps nothing between calls.
    if (!DownloadCache::validVersion(version))
        return std::make_unique<FinishedHttpRequest>(httpFailure("invalid version"));
    return http(url);
}

std::unique_ptr<HttpRequest> HeadlessNetwork::http(const std::string& url) {
    auto it = http_.find(url);
    // The scripted reply is copied, so asking again for the same address gets the same answer.
    return std::make_unique<FinishedHttpRequest>(it != http_.end() ? it->second : httpFailure("no network"));
}

}  // namespace eng
