/*
 * Checks how settings are merged from a bundled file and an optional one in the data folder, and
 * how bad input is reported. The tests write both files, load them and look at the resulting texts
 * and the list of problems. The last test loads the real bundled file and passes its addresses
 * through the URL check.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/Settings.h"
#include "engine/services/UrlCheck.h"
#include "tests/engine/services/TempDir.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

TEST(Settings, DataFolderFileOverridesSingleKeys) {
    test::TempDir dir;
    write(dir / "bundled.json", R"({"timeServer": "pool.ntp.example", "contactMail": "a@example.invalid"})");
    // Only timeServer is overridden; contactMail keeps its bundled value, and the additional key
    // is accepted without a problem being reported.
    write(dir / "settings.json", R"({"timeServer": "127.0.0.1", "extra": "x"})");
    Settings s = Settings::load(dir / "bundled.json", dir / "settings.json");
    EXPECT_EQ(s.text("timeServer"), "127.0.0.1");
    EXPECT_EQ(s.text("contactMail"), "a@example.invalid");
    EXPECT_EQ(s.text("missing", "fallback"), "fallback");
    EXPECT_TRUE(s.problems().empty());
}

TEST(Settings, ABrokenOrMissingFileIsReportedAndTheDefaultsStay) {
    test::TempDir dir;
    write(dir / "bundled.json", R"({"timeServer": "pool.ntp.example", "assetBundleUrl": "https://a.invalid"})");
    // In turn a cut-off object, an array, an empty file and a bare string. The first names a
    // timeServer before it breaks off, so the check below also proves that no part of a broken
    // file is used.
    const char* broken[] = {R"({"timeServer": "evil.example",)", "[1, 2]", "", R"("text")"};
    for (const char* text : broken) {
        write(dir / "settings.json", text);
        Settings s = Settings::load(dir / "bundled.json", dir / "settings.json");
        EXPECT_EQ(s.text("timeServer"), "pool.ntp.example") << text;
        ASSERT_EQ(s.problems().size(), 1u) << text;
        EXPECT_NE(s.problems()[0].find("settings.json"), std::string::npos);
    }
    // A value of the wrong type costs only its own key: the address beside it is still taken over.
    write(dir / "settings.json", R"({"timeServer": 123, "assetBundleUrl": "https://b.invalid"})");
    Settings s = Settings::load(dir / "bundled.json", dir / "settings.json");
    EXPECT_EQ(s.text("timeServer"), "pool.ntp.example");  // not a string: ignored, reported
    EXPECT_EQ(s.text("assetBundleUrl"), "https://b.invalid");
    EXPECT_EQ(s.problems().size(), 1u);

    Settings none = Settings::load(dir / "nothing.json", dir / "also-nothing.json");
    EXPECT_EQ(none.problems().size(), 1u);  // only the bundled file is required
}

TEST(Settings, BundledFileHoldsEveryOutsideAddressAsAPlaceholder) {
    // The second path is meant not to exist, so the values come from the bundled file alone.
    Settings s = Settings::load(fs::path(CASEFILE_RESOURCE_DIR) / "settings.json", "/nonexistent/settings.json");
    ASSERT_TRUE(s.problems().empty());
    EXPECT_FALSE(s.text("timeServer").empty());
    const char* addresses[] = {"assetBundleUrl",  "assetBundleUrlSandbox", "storePageAndroid", "storePageIos",
                               "otherGamesPage",  "makerDeveloperPage",    "makerMicroblogPage",
                               "termsOfUsePage",  "legalNoticePage",       "hintPageBase",
                               "walkthroughPageBase"};
    for (const char* key : addresses) {
        std::string url = s.text(key);
        EXPECT_TRUE(checkUrl(url).allowed) << key << " = " << url;
        EXPECT_NE(url.find("example"), std::string::npos) << key;
    }
    // The setting holds a bare mail address, so the scheme is added before the check.
    EXPECT_TRUE(checkUrl("mailto:" + s.text("contactMail")).allowed);
}

}  // namespace
}  // namespace eng
