#pragma once
// The network of headless runs and tests: nothing leaves the process. Replies are scripted
// by host or address; anything unscripted fails at once, like an unreachable network.
#include <map>
#include <string>
#include <vector>

#include "engine/services/Network.h"

namespace eng {

class HeadlessNetwork : public Network {
public:
    void setReachable(bool r) { reachable_ = r; }
    void answerUdp(const std::string& host, UdpReply reply) { udp_[host] = std::move(reply); }
    void answerHttp(const std::string& url, HttpReply reply) { http_[url] = std::move(reply); }
    // Every request made, as "udp <host>:<port>", "get <url>" or "get <url> @<version>".
    const std::vector<std::string>& requests() const { return requests_; }

    bool reachable() const override { return reachable_; }
    std::unique_ptr<UdpRequest> exchangeUdp(const std::string& host, std::uint16_t port, Bytes request,
                                            std::chrono::milliseconds bound) override;
    std::unique_ptr<HttpRequest> get(const std::string& url, std::chrono::milliseconds bound) override;
    std::unique_ptr<HttpRequest> getCached(const std::string& url, const std::string& version,
                                           std::chrono::milliseconds bound) override;

private:
    std::unique_ptr<HttpRequest> http(const std::string& url);
    bool reachable_ = false;
    std::map<std::string, UdpReply> udp_;
    std::map<std::string, HttpReply> http_;
    std::vector<std::string> requests_;
};

}  // namespace eng
