/*
 * Builds a time request and checks and converts the reply. The nonce from makeRequest must be
 * passed to decodeReply as sent, since a reply counts only if it echoes that value; the timestamp
 * it returns then goes to toUnixSeconds.
 */
#include "core/NtpPacket.h"

namespace ntp {

namespace {

constexpr std::size_t kOriginate = 24;
constexpr std::size_t kTransmit = 40;
constexpr int kModeServer = 4;
constexpr int kLeapAlarm = 3;
// 1900-01-01 to 1970-01-01, and the length of one 32-bit era of seconds.
constexpr double kUnixFrom1900 = 2208988800.0;
constexpr double kEra = 4294967296.0;

// Widened before shifting, so a high first byte cannot reach the sign bit of an int. The caller
// must ensure four bytes from at.
std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 |
           std::uint32_t(b[at + 3]);
}

void putBe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (24 - 8 * i));
}

Timestamp timestampAt(std::span<const std::uint8_t> b, std::size_t at) { return {be32(b, at), be32(b, at + 4)}; }

}  // namespace

std::vector<std::uint8_t> makeRequest(Timestamp nonce) {
    std::vector<std::uint8_t> out(kPacketSize, 0);
    // Binary 00 001 011: leap 0, version 1, mode 3 (client).
    out[0] = 0x0B;
    putBe32(out, kTransmit, nonce.seconds);
    putBe32(out, kTransmit + 4, nonce.fraction);
    return out;
}

std::optional<Timestamp> decodeReply(std::span<const std::uint8_t> reply, Timestamp sent) {
    // Checked first, because the reads below use fixed offsets.
    if (reply.size() != kPacketSize) return std::nullopt;
    const int leap = reply[0] >> 6;
    const int version = (reply[0] >> 3) & 7;
    const int mode = reply[0] & 7;
    const int stratum = reply[1];
    if (mode != kModeServer || version < 1 || version > 4) return std::nullopt;
    if (stratum < 1 || stratum > 15 || leap == kLeapAlarm) return std::nullopt;
    if (timestampAt(reply, kOriginate) != sent) return std::nullopt;
    Timestamp transmit = timestampAt(reply, kTransmit);
    if (transmit == Timestamp{}) return std::nullopt;
    return transmit;
}

double toUnixSeconds(Timestamp t) {
    double seconds = double(t.seconds) + double(t.fraction) / 4294967295.0;
    // A clear top bit means the next era: seconds 0 gives 4294967296 - 2208988800 = 2085978496, in
    // February 2036.
    if ((t.seconds & 0x80000000u) == 0) seconds += kEra;
    return seconds - kUnixFrom1900;
}

}  // namespace ntp
