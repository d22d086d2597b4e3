// Fuzz target: the time-server reply decoder must take any bytes without crashing. The first
// eight bytes are the request's nonce, so inputs can reach the checks past the echo.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/NtpPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(data[at]) << 24 | std::uint32_t(data[at + 1]) << 16 | std::uint32_t(data[at + 2]) << 8 |
               std::uint32_t(data[at + 3]);
    };
    ntp::Timestamp nonce{be32(0), be32(4)};
    if (auto t = ntp::decodeReply(std::span<const std::uint8_t>(data + 8, size - 8), nonce)) {
        volatile double seconds = ntp::toUnixSeconds(*t);
        (void)seconds;
    }
    return 0;
}
