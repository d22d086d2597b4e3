/*
 * Checks the building of time requests and the decoding of replies on plain bytes, without a
 * network. ntpAnswer copies the nonce from bytes 40 to 47 of the request into bytes 24 to 31 of
 * the reply, and decodeReply accepts a reply only if it finds the nonce there. The refusal tests
 * mostly spoil one property of an otherwise sound answer, so a failure points at the check that is
 * missing.
 */
#include <gtest/gtest.h>

#include "core/NtpPacket.h"
#include "tests/core/NtpTestServer.h"

namespace {

using eng::test::NtpFlaws;
using eng::test::ntpAnswer;

const ntp::Timestamp kNonce{0x12345678u, 0x9ABCDEF0u};
const eng::SysSeconds kMoment = eng::CivilDateTime{2024, 3, 12, 3, 10, 0}.toSys();

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

std::string requestText() {
    auto r = ntp::makeRequest(kNonce);
    return {r.begin(), r.end()};
}

std::optional<ntp::Timestamp> decode(const std::string& reply) { return ntp::decodeReply(bytesOf(reply), kNonce); }

TEST(NtpPacket, RequestIsAVersion1ClientPacketCarryingTheNonce) {
    auto r = ntp::makeRequest(kNonce);
    ASSERT_EQ(r.size(), 48u);
    // Leap 0, version 1 and mode 3 packed into one byte: 0 << 6 | 1 << 3 | 3 is 0x0B.
    EXPECT_EQ(r[0], 0x0B);
    EXPECT_EQ((std::vector<std::uint8_t>(r.begin() + 40, r.end())),
              (std::vector<std::uint8_t>{0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0}));
    for (std::size_t i = 1; i < 40; ++i) EXPECT_EQ(r[i], 0) << "byte " << i;
}

TEST(NtpPacket, SoundAnswerGivesItsTransmitTimeInUnixSeconds) {
    for (int version : {1, 3, 4})
        for (int leap : {0, 1, 2})
            for (int stratum : {1, 15}) {
                auto t = decode(ntpAnswer(requestText(), kMoment, {.leap = leap, .version = version, .stratum = stratum}));
                ASSERT_TRUE(t) << version << " " << leap << " " << stratum;
                EXPECT_DOUBLE_EQ(ntp::toUnixSeconds(*t), double(kMoment.time_since_epoch().count()));
            }
}

TEST(NtpPacket, AnswersThatAreNotSoundServerRepliesAreRefused) {
    struct Case { const char* what; NtpFlaws flaws; };
    const Case cases[] = {
        {"47 bytes", {.size = 47}},
        {"49 bytes", {.size = 49}},
        {"client mode", {.mode = 3}},
        {"symmetric mode", {.mode = 1}},
        {"broadcast mode", {.mode = 5}},
        {"version 0", {.version = 0}},
        {"version 5", {.version = 5}},
        {"stratum 0 (refusal)", {.stratum = 0}},
        {"stratum 16 (unsynchronised)", {.stratum = 16}},
        {"leap alarm", {.leap = 3}},
        {"no echo of this request", {.echo = false}},
    };
    for (const Case& c : cases) EXPECT_FALSE(decode(ntpAnswer(requestText(), kMoment, c.flaws))) << c.what;
}

TEST(NtpPacket, StaleAnswerZeroTransmitAndGarbageAreRefused) {
    std::string stale = ntpAnswer(requestText(), kMoment);
    // Byte 31 is the last byte of the echoed nonce, so 0xF0 turns into 0xF1 and one wrong bit is
    // enough for a refusal.
    stale[31] ^= 1;  // the echo of another request
    EXPECT_FALSE(decode(stale));
    std::string zero = ntpAnswer(requestText(), kMoment);
    // The echo in bytes 24 to 31 stays intact, so only the zero transmit time can cause the
    // refusal.
    std::fill(zero.begin() + 40, zero.end(), '\0');
    EXPECT_FALSE(decode(zero));
    EXPECT_FALSE(decode(std::string(48, '\xFF')));
    EXPECT_FALSE(decode(""));
}

TEST(NtpPacket, FractionIsDividedBy2To32Minus1AndEraWrapsIn2036) {
    // A fraction of all ones divided by 2^32 - 1 is exactly 1, hence the + 1.0.
    EXPECT_DOUBLE_EQ(ntp::toUnixSeconds({3919367400u, 0xFFFFFFFFu}), 3919367400.0 - 2208988800.0 + 1.0);
    EXPECT_NEAR(ntp::toUnixSeconds({3919367400u, 0x80000000u}) - ntp::toUnixSeconds({3919367400u, 0}), 0.5, 1e-6);
    // The last second of era 0 and the first of era 1 (2036-02-07 06:28:16 UTC).
    EXPECT_DOUBLE_EQ(ntp::toUnixSeconds({0xFFFFFFFFu, 0}), 2085978495.0);
    // Seconds with the top bit clear belong to era 1, so 2^32 is added first: 4294967296 -
    // 2208988800 = 2085978496.
    EXPECT_DOUBLE_EQ(ntp::toUnixSeconds({0, 0}), 2085978496.0);
    // The top bit is set, so this still counts as era 0 and gives a negative Unix time, before
    // 1970.
    EXPECT_DOUBLE_EQ(ntp::toUnixSeconds({0x80000000u, 0}), 2147483648.0 - 2208988800.0);
}

}  // namespace
