/*
 * Runs checkUrl over a table of addresses it must allow and one it must refuse, then shows that
 * HeadlessNative::openUrl makes the same kind of choice and records only the addresses it accepts.
 */
#include <gtest/gtest.h>

#include "engine/services/HeadlessNative.h"
#include "engine/services/UrlCheck.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {

TEST(UrlCheck, AllowsWellFormedWebAndMailAddresses) {
    // Covers the less common legal forms: an upper-case scheme, a port, a bracketed IPv6 host,
    // percent escapes, and a mail query whose last value is empty.
    const char* good[] = {
        "https://maker.example.invalid/terms",
        "http://example.com",
        "HTTPS://Example.COM:8443/a/b?x=1&y=%E6%97%A5#top",
        "https://[2001:db8::1]:443/path",
        "http://127.0.0.1:8080/",
        "mailto:support@maker.example.invalid",
        "mailto:support@maker.example.invalid?subject=%5B%E5%95%8F%5D&body=",
    };
    for (const char* url : good) EXPECT_TRUE(checkUrl(url).allowed) << url << ": " << checkUrl(url).reason;
}

TEST(UrlCheck, RefusesOtherSchemesAndMalformedStrings) {
    // Many entries are one step from a legal address: "%4" is an escape one digit short, "%zz" has
    // no hex digits, and 99999999 is above the highest port, 65535. In the entry with "@", the
    // host is what follows that sign, not the name before it.
    const char* bad[] = {
        "",
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "file:///etc/passwd",
        "data:text/html,hi",
        "ftp://example.com/",
        "https://example.com/a b",
        "https://example.com/\"onload",
        "https://example.com/'; rm -rf ~",
        "https://example.com/\n",
        "https://example.com/\x7f",
        "https://example.com/<script>",
        "https://example.com/%zz",
        "https://example.com/%4",
        "https://例え.jp/",
        "https://good.example@evil.example/",
        "https://",
        "https:example.com",
        "https://example.com:/",
        "https://example.com:99999999/",
        "https://exa$mple.com/",
        "1http://example.com",
        ":http://example.com",
        "example.com",
        "mailto:",
        "mailto:?subject=x",
        "mailto:nobody",
        " https://example.com",
    };
    for (const char* url : bad) EXPECT_FALSE(checkUrl(url).allowed) << '"' << url << '"';
    // Each character is legal, so only the total length, 20 + 5000 = 5020, can cause the refusal.
    EXPECT_FALSE(checkUrl("https://example.com/" + std::string(5000, 'a')).allowed);
}

TEST(NativeServices, RefusedAddressesNeverReachTheOpener) {
    test::TempDir dir;
    HeadlessNative native(dir.path());
    EXPECT_FALSE(native.openUrl("javascript:alert(1)"));
    EXPECT_FALSE(native.openUrl("file:///etc/passwd"));
    EXPECT_TRUE(native.openUrl("https://maker.example.invalid/terms"));
    // Comparing the whole list also proves that the two refused calls left no entry behind.
    EXPECT_EQ(native.openedUrls(), std::vector<std::string>{"https://maker.example.invalid/terms"});
}

}  // namespace
}  // namespace eng
