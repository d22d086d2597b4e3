#pragma once
// The network as the game sees it. Requests run on worker threads; the main thread polls
// done() once per frame and reads the reply only after that. Dropping a request cancels it:
// the worker is woken at once and nothing of the caller is touched afterwards, so a scene
// that goes away during a wait needs no care.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

using Bytes = std::vector<std::uint8_t>;

struct UdpReply {
    bool ok = false;
    Bytes bytes;                // the answer datagram
    std::string senderAddress;  // numeric, as the answer came from
    std::uint16_t senderPort = 0;
    std::string error;          // why it failed
};

struct HttpReply {
    bool ok = false;
    long status = 0;  // HTTP status; 0 when none was received
    Bytes body;
    bool fromCache = false;
    std::string error;
};

class UdpRequest {
public:
    virtual ~UdpRequest() = default;
    virtual bool done() const = 0;
    virtual const UdpReply& reply() const = 0;  // only once done()
};

class HttpRequest {
public:
    virtual ~HttpRequest() = default;
    virtual bool done() const = 0;
    virtual float progress() const = 0;  // 0..1 of the body, when its size is known
    virtual const HttpReply& reply() const = 0;  // only once done()
};

class Network {
public:
    virtual ~Network() = default;
    virtual bool reachable() const = 0;
    // Resolves host, sends one datagram to host:port and waits at most `bound` for one
    // answer from that address and port.
    virtual std::unique_ptr<UdpRequest> exchangeUdp(const std::string& host, std::uint16_t port,
                                                    Bytes request, std::chrono::milliseconds bound) = 0;
    // HTTP(S) GET; fails on any status outside 200..299 and after `bound`.
    virtual std::unique_ptr<HttpRequest> get(const std::string& url, std::chrono::milliseconds bound) = 0;
    // As get(), through the download cache: a cached copy of this url at this version is read
    // instead of downloading; a successful download is stored. The version must be digits
    // separated by single dots (at most 32 characters), or the request fails at once.
    virtual std::unique_ptr<HttpRequest> getCached(const std::string& url, const std::string& version,
                                                   std::chrono::milliseconds bound) = 0;
};

// Requests whose reply is known when they are made (refusals, cache hits, scripted replies).
class FinishedUdpRequest : public UdpRequest {
public:
    explicit FinishedUdpRequest(UdpReply r) : reply_(std::move(r)) {}
    bool done() const override { return true; }
    const UdpReply& reply() const override { return reply_; }

private:
    UdpReply reply_;
};

class FinishedHttpRequest : public HttpRequest {
public:
    explicit FinishedHttpRequest(HttpReply r) : reply_(std::move(r)) {}
    bool done() const override { return true; }
    float progress() const override { return 1.0f; }
    const HttpReply& reply() const override { return reply_; }

private:
    HttpReply reply_;
};

inline HttpReply httpFailure(std::string error) {
    HttpReply r;
    r.error = std::move(error);
    return r;
}

}  // namespace eng
