#pragma once
// Time-server answers for the tests: a well-formed SNTP answer to a request, with the parts
// a test wants broken, and a network that answers every query at once with one (no sockets).
#include <optional>
#include <string>

#include "core/NtpPacket.h"
#include "engine/services/DateTime.h"
#include "engine/services/Network.h"

namespace eng::test {

struct NtpFlaws {
    int leap = 0;
    int version = 1;
    int mode = 4;
    int stratum = 2;
    std::size_t size = ntp::kPacketSize;
    bool echo = true;  // copy the request's transmit timestamp into the originate timestamp
};

inline std::uint32_t ntpSecondsOf(SysSeconds utc) {
    return std::uint32_t(std::uint64_t(utc.time_since_epoch().count() + 2208988800LL));
}

inline std::string ntpAnswer(const std::string& request, SysSeconds utc, const NtpFlaws& f = {}) {
    std::string out(ntp::kPacketSize, '\0');
    out[0] = char(f.leap << 6 | f.version << 3 | f.mode);
    out[1] = char(f.stratum);
    if (f.echo && request.size() >= ntp::kPacketSize) out.replace(24, 8, request, 40, 8);
    std::uint32_t s = ntpSecondsOf(utc);
    for (int i = 0; i < 4; ++i) out[std::size_t(40 + i)] = char(s >> (24 - 8 * i));
    out.resize(f.size, '\0');
    return out;
}

// Answers every time query at once with `now` (UTC), or fails when `now` is empty.
class ScriptedTimeServer : public Network {
public:
    std::optional<SysSeconds> now;
    NtpFlaws flaws;
    int queries = 0;

    bool reachable() const override { return true; }
    std::unique_ptr<UdpRequest> exchangeUdp(const std::string&, std::uint16_t, Bytes request,
                                            std::chrono::milliseconds) override {
        ++queries;
        UdpReply r;
        if (!now) {
            r.error = "no answer in time";
        } else {
            r.ok = true;
            std::string answer = ntpAnswer(std::string(request.begin(), request.end()), *now, flaws);
            r.bytes.assign(answer.begin(), answer.end());
        }
        return std::make_unique<FinishedUdpRequest>(std::move(r));
    }
    std::unique_ptr<HttpRequest> get(const std::string&, std::chrono::milliseconds) override {
        return std::make_unique<FinishedHttpRequest>(httpFailure("not here"));
    }
    std::unique_ptr<HttpRequest> getCached(const std::string&, const std::string&,
                                           std::chrono::milliseconds) override {
        return std::make_unique<FinishedHttpRequest>(httpFailure("not here"));
    }
};

}  // namespace eng::test
