/*
 * Sends single datagrams through SocketNetwork to responders on the loopback interface and checks
 * how an exchange ends: with an answer, in silence, at an unusable destination, or dropped
 * halfway. exchangeUdp returns a request that completes later, so the tests poll it with waitDone
 * and read reply() only once that has returned true. The fixture gives each test its own network
 * and cache folder.
 */
#include <gtest/gtest.h>

#include "engine/services/SocketNetwork.h"
#include "tests/engine/services/Loopback.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
using namespace std::chrono;
using test::UdpResponder;

Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

class UdpTest : public ::testing::Test {
protected:
    // Declared before net, so the folder is there when net is built and is removed only after net
    // is destroyed.
    test::TempDir dir;
    SocketNetwork net{dir / "cache"};
};

TEST_F(UdpTest, ExchangeWithALoopbackResponder) {
    UdpResponder responder([](const std::string& req) { return std::vector<std::string>{"answer to " + req}; });
    auto r = net.exchangeUdp("127.0.0.1", responder.port(), bytes("question"), seconds(5));
    ASSERT_TRUE(test::waitDone(*r, seconds(5)));
    ASSERT_TRUE(r->reply().ok) << r->reply().error;
    EXPECT_EQ(text(r->reply().bytes), "answer to question");
    EXPECT_EQ(r->reply().senderAddress, "127.0.0.1");
    EXPECT_EQ(r->reply().senderPort, responder.port());
}

TEST_F(UdpTest, DatagramsFromAnyoneButTheServerAreIgnored) {
    // Only the second string may become the reply; an exchange that settled for the first arrival
    // would fail here.
    UdpResponder responder([](const std::string&) { return std::vector<std::string>{"!forged", "genuine"}; });
    auto r = net.exchangeUdp("localhost", responder.port(), bytes("q"), seconds(5));
    ASSERT_TRUE(test::waitDone(*r, seconds(5)));
    ASSERT_TRUE(r->reply().ok) << r->reply().error;
    EXPECT_EQ(text(r->reply().bytes), "genuine");
}

TEST_F(UdpTest, NoAnswerFailsWithinTheBound) {
    UdpResponder silent([](const std::string&) { return std::vector<std::string>{}; });
    auto start = steady_clock::now();
    auto r = net.exchangeUdp("127.0.0.1", silent.port(), bytes("q"), milliseconds(300));
    ASSERT_TRUE(test::waitDone(*r, seconds(3)));
    auto took = steady_clock::now() - start;
    EXPECT_FALSE(r->reply().ok);
    EXPECT_TRUE(r->reply().bytes.empty());
    // The wait must really last about the 300 ms asked for, with 10 ms of slack; an early failure
    // would break this bound.
    EXPECT_GE(took, milliseconds(290));
    EXPECT_LT(took, milliseconds(1500));
    EXPECT_EQ(silent.requests(), 1);
}

TEST_F(UdpTest, UnresolvableHostAndClosedPortFail) {
    auto unresolved = net.exchangeUdp("no-such-host.invalid", 123, bytes("q"), seconds(2));
    std::uint16_t port;
    // The port was bound a moment ago, so it is a valid number with no listener once fd is closed.
    int fd = test::bindLoopback(SOCK_DGRAM, port);
    close(fd);  // nobody listens there now
    auto refused = net.exchangeUdp("127.0.0.1", port, bytes("q"), seconds(2));
    ASSERT_TRUE(test::waitDone(*unresolved, seconds(10)));
    ASSERT_TRUE(test::waitDone(*refused, seconds(3)));
    EXPECT_FALSE(unresolved->reply().ok);
    EXPECT_FALSE(refused->reply().ok);
    EXPECT_FALSE(refused->reply().error.empty());
}

TEST_F(UdpTest, DroppingAPendingRequestReturnsPromptly) {
    UdpResponder silent([](const std::string&) { return std::vector<std::string>{}; });
    auto r = net.exchangeUdp("127.0.0.1", silent.port(), bytes("q"), seconds(30));
    // Waits up to about 5 s for the question to arrive; dropping earlier would not test a request
    // in mid-wait.
    for (int i = 0; i < 5000 && silent.requests() == 0; ++i) usleep(1000);
    ASSERT_EQ(silent.requests(), 1);  // the worker is now waiting for the answer
    EXPECT_FALSE(r->done());
    auto start = steady_clock::now();
    // The request still has nearly 30 s to run, so waiting it out here would far exceed the 200 ms
    // allowed.
    r.reset();
    EXPECT_LT(steady_clock::now() - start, milliseconds(200));
}

}  // namespace
}  // namespace eng
