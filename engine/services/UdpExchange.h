#pragma once
// One UDP request and answer on a worker thread: resolve the host (first address), send one
// datagram over a connected socket (so only datagrams from that address and port are
// received), and wait at most the bound for the answer. Destroying the object cancels a
// pending wait at once through a wake pipe and joins the worker; a worker still inside the
// system's name lookup, which cannot be interrupted, is left to finish on its own: it only
// touches state it shares with this object, and ends as soon as the lookup returns.
#include <atomic>
#include <memory>
#include <thread>

#include "engine/services/Network.h"

namespace eng {

class UdpExchange : public UdpRequest {
public:
    UdpExchange(std::string host, std::uint16_t port, Bytes request, std::chrono::milliseconds bound);
    ~UdpExchange() override;
    UdpExchange(const UdpExchange&) = delete;
    UdpExchange& operator=(const UdpExchange&) = delete;

    bool done() const override;
    const UdpReply& reply() const override;

    struct Shared;  // state shared with the worker

private:
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace eng
