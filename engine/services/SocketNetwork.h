#pragma once
// The real network: interface-based reachability, UDP exchanges and HTTP through libcurl,
// with downloads cached under the given folder.
#include <filesystem>
#include <optional>

#include "engine/services/DownloadCache.h"
#include "engine/services/Network.h"
#include "engine/services/Reachability.h"

namespace eng {

class SocketNetwork : public Network {
public:
    SocketNetwork(std::filesystem::path cacheDir, std::optional<bool> forcedReachable = std::nullopt)
        : cache_(std::move(cacheDir)), reach_(forcedReachable) {}

    bool reachable() const override { return reach_.reachable(); }
    std::unique_ptr<UdpRequest> exchangeUdp(const std::string& host, std::uint16_t port, Bytes request,
                                            std::chrono::milliseconds bound) override;
    std::unique_ptr<HttpRequest> get(const std::string& url, std::chrono::milliseconds bound) override;
    std::unique_ptr<HttpRequest> getCached(const std::string& url, const std::string& version,
                                           std::chrono::milliseconds bound) override;

private:
    DownloadCache cache_;
    Reachability reach_;
};

// Checks an address before it is fetched: http or https, well formed. Empty when fine.
std::string refuseFetchUrl(const std::string& url);

}  // namespace eng
