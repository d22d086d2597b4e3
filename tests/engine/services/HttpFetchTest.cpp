/*
 * Runs the real network code against an HTTP server on this machine and a cache in a temporary
 * folder. Each test starts a request, waits for its reply, then compares it with two outside
 * witnesses: the number of files in the cache and the server's count of hits per path. The hit
 * count is what proves that a reply came from disk or that a request was refused before it was
 * sent.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/SocketNetwork.h"
#include "tests/engine/services/Loopback.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono;

std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

// Member order matters: the cache path is built from dir, and destruction runs backwards, so net
// goes before the server and the folder it uses.
class HttpTest : public ::testing::Test {
protected:
    size_t cacheFiles() const {
        size_t n = 0;
        std::error_code ec;
        // With an error code, a cache folder that does not exist yet gives the end iterator and
        // counts as 0 instead of throwing.
        for (auto it = fs::directory_iterator(dir / "cache", ec); it != fs::directory_iterator(); ++it) ++n;
        return n;
    }
    HttpReply fetch(std::unique_ptr<HttpRequest> r) {
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(test::waitDone(*r, seconds(5)));
        return r->reply();
    }
    test::TempDir dir;
    test::HttpServer server;
    SocketNetwork net{dir / "cache"};
};

TEST_F(HttpTest, PlainGet) {
    HttpReply r = fetch(net.get(server.url("/ok/Version.txt"), seconds(5)));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(text(r.body), "payload of Version.txt");
    EXPECT_EQ(cacheFiles(), 0u);
}

TEST_F(HttpTest, DownloadFillsTheCacheAndTheSameVersionIsReadFromIt) {
    std::string url = server.url("/ok/bundle1");
    HttpReply first = fetch(net.getCached(url, "3", seconds(5)));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(cacheFiles(), 1u);

    HttpReply second = fetch(net.getCached(url, "3", seconds(5)));
    ASSERT_TRUE(second.ok);
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(text(second.body), "payload of bundle1");
    EXPECT_EQ(server.hits("/ok/bundle1"), 1);

    // The version is part of the key, so the entry stored for "3" does not answer for "4".
    HttpReply newer = fetch(net.getCached(url, "4", seconds(5)));
    EXPECT_FALSE(newer.fromCache);
    EXPECT_EQ(server.hits("/ok/bundle1"), 2);
}

TEST_F(HttpTest, ServerErrorsCutOffBodiesAndTimeOutsFailAndCacheNothing) {
    auto start = steady_clock::now();
    // The server handles one connection at a time, so the requests below are answered only once
    // this one has timed out and closed its socket.
    HttpReply hang = fetch(net.getCached(server.url("/hang"), "1", milliseconds(300)));
    EXPECT_LT(steady_clock::now() - start, milliseconds(2000));
    HttpReply fail = fetch(net.getCached(server.url("/fail"), "1", seconds(5)));
    HttpReply cut = fetch(net.getCached(server.url("/short"), "1", seconds(5)));
    HttpReply missing = fetch(net.getCached(server.url("/nothing"), "1", seconds(5)));
    for (const HttpReply* r : {&hang, &fail, &cut, &missing}) {
        // The cut reply did deliver 10 of its 100 bytes, yet no partial body may be passed on.
        EXPECT_FALSE(r->ok);
        EXPECT_FALSE(r->error.empty());
        EXPECT_TRUE(r->body.empty());
    }
    EXPECT_EQ(fail.status, 500);
    EXPECT_EQ(cacheFiles(), 0u);
    EXPECT_EQ(server.hits("/fail"), 1);
}

TEST_F(HttpTest, VersionsAndAddressesAreCheckedBeforeAnythingIsFetched) {
    const char* badVersions[] = {"", "../../etc", "1/2", "1..2", ".1", "1.", "1 ", "-1", "1e3", "x",
                                 "123456789012345678901234567890123"};
    for (const char* v : badVersions) {
        HttpReply r = fetch(net.getCached(server.url("/ok/b"), v, seconds(5)));
        EXPECT_FALSE(r.ok) << v;
    }
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "http://127.0.0.1/a b"}) {
        EXPECT_FALSE(fetch(net.get(url, seconds(5))).ok) << url;
        EXPECT_FALSE(fetch(net.getCached(url, "1", seconds(5))).ok) << url;
    }
    EXPECT_EQ(server.hits("/ok/b"), 0);
    EXPECT_TRUE(DownloadCache::validVersion("1.2.10"));
    EXPECT_TRUE(DownloadCache::validVersion("12345678901234567890123456789012"));
}

TEST_F(HttpTest, ADamagedCacheEntryIsDownloadedAgain) {
    std::string url = server.url("/ok/b2");
    ASSERT_TRUE(fetch(net.getCached(url, "7", seconds(5))).ok);
    // A second cache object on the same folder finds the entry, as the path depends on folder,
    // address and version.
    fs::path entry = DownloadCache(dir / "cache").entryPath(url, "7");
    fs::resize_file(entry, fs::file_size(entry) - 3);
    HttpReply again = fetch(net.getCached(url, "7", seconds(5)));
    ASSERT_TRUE(again.ok);
    EXPECT_FALSE(again.fromCache);
    EXPECT_EQ(text(again.body), "payload of b2");
    EXPECT_EQ(server.hits("/ok/b2"), 2);
}

TEST_F(HttpTest, DroppingAPendingDownloadReturnsPromptly) {
    auto r = net.getCached(server.url("/hang"), "1", seconds(30));
    // Waits for the request to arrive, so that the drop hits a download in progress and not one
    // that never started.
    for (int i = 0; i < 5000 && server.hits("/hang") == 0; ++i) usleep(1000);
    ASSERT_EQ(server.hits("/hang"), 1);
    auto start = steady_clock::now();
    r.reset();
    // Far below the 30 s timeout: destroying the request has to break off the wait, not sit it
    // out.
    EXPECT_LT(steady_clock::now() - start, milliseconds(300));
    EXPECT_EQ(cacheFiles(), 0u);
}

}  // namespace
}  // namespace eng
