#pragma once
// The time query's datagrams (SNTP, RFC 4330): the 48-byte client request and a strict
// reading of the server's answer. Pure functions of bytes, so the decoder can be fuzzed.
//
// The request carries a random value in its transmit timestamp; a server copies it into the
// answer's originate timestamp. The socket already drops datagrams from anyone but the
// server's address and port; the echo is what tells the answer to *this* request from a
// forged or stale datagram that gets past that.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ntp {

constexpr std::size_t kPacketSize = 48;
constexpr std::uint16_t kPort = 123;

// Seconds since 1900-01-01 00:00:00 UTC (modulo 2^32) and the binary fraction of a second.
struct Timestamp {
    std::uint32_t seconds = 0;
    std::uint32_t fraction = 0;
    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

// Byte 0 is 0x0B (leap indicator 0, version 1, mode 3 "client"); the transmit timestamp
// (bytes 40..47) holds `nonce`; every other byte is 0.
std::vector<std::uint8_t> makeRequest(Timestamp nonce);

// The answer's transmit timestamp (bytes 40..47), or nothing unless the datagram is exactly
// 48 bytes, in server mode, of version 1 to 4, of stratum 1 to 15 (0 is a refusal), without
// the leap indicator's "not synchronised" alarm, echoes `sent` as its originate timestamp
// and has a non-zero transmit timestamp.
std::optional<Timestamp> decodeReply(std::span<const std::uint8_t> reply, Timestamp sent);

// Seconds since 1970-01-01 00:00:00 UTC: seconds + fraction / (2^32 - 1). A seconds value
// with its top bit clear belongs to the era that starts in 2036 (RFC 4330, section 3), so
// the query keeps working after the 32-bit count wraps.
double toUnixSeconds(Timestamp t);

}  // namespace ntp
