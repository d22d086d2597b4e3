// The social component as the game uses it: shares with a packaged picture or a screenshot
// through the headless share service (picture file and text), one share at a time, the
// store, maker and mail addresses from the settings, and addresses that are refused.
#include "frontend/SocialManager.h"

#include "frontend/PushManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/stage/ScenePlayer.h"

namespace fs = std::filesystem;

namespace {

// Reads in binary so picture bytes compare unchanged on every platform. A file that can't be
// opened gives an empty string, which then fails the comparison with the expected bytes.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each test starts from a running game, because start() runs in SetUp. social() dereferences the
// instance unchecked, so it may only be used once a scene holding the component has been loaded.
class SocialTest : public ScenePlayer {
protected:
    void SetUp() override { start(); }
    SocialManager& social() { return *SocialManager::Instance(); }
    std::string store() { return settings.text("storePageAndroid"); }
    // Packaged pictures and screenshots are both shared from this one file name in the data
    // folder, so the tests look in the same place for either kind.
    fs::path shareFile(const std::string& ext = ".png") { return dataDir / ("PicSNSimg" + ext); }
    // The share text as the game is expected to produce it. It is spelled out here rather than
    // read from the component, so a change to the game's wording has to be made here too.
    const std::string kText = "I am solving the case. Can you?";
};

// SNSshareFlg is true while a share may start and false while one is running. The second call
// arrives during the first share and is dropped, which the single dialog proves.
TEST_F(SocialTest, SharesThePackagedPictureWithTextStoreAddressAndTags) {
    social().call_SNS_Default();
    EXPECT_FALSE(social().SNSshareFlg);
    social().call_SNS_Default();  // a second tap while the first runs
    world().runFrames(5);

    EXPECT_EQ(native.clipboard(), kText + "\t [Android]" + store() + " #casefile ");
    EXPECT_EQ(native.dialogs().size(), 1u);
    auto packaged = world().resources().readBytes("Share/PicSNS", eng::ResourceKind::Picture);
    ASSERT_TRUE(packaged);
    EXPECT_EQ(readAll(shareFile()), *packaged);
    EXPECT_TRUE(social().SNSshareFlg);
}

TEST_F(SocialTest, SharesAScreenshotWrittenIntoTheDataFolder) {
    std::vector<fs::path> captured;
    // Stands in for the platform's screen capture: it notes the path asked for and writes known
    // bytes there, so the file read back later shows that the share left the capture untouched.
    eng::platform().captureScreen = [&](const fs::path& f) {
        captured.push_back(f);
        std::ofstream(f, std::ios::binary) << "\x89PNG screen";
        return eng::readyResult(true);
    };
    social().call_SNS_SS(0, " chapter 2");
    world().runFrames(5);

    ASSERT_EQ(captured, std::vector<fs::path>{shareFile()});
    EXPECT_EQ(readAll(shareFile()), "\x89PNG screen");
    EXPECT_EQ(native.clipboard(), kText + " chapter 2\t [Android]" + store() + " #casefile ");
    EXPECT_EQ(native.dialogs().size(), 1u);
    EXPECT_TRUE(social().SNSshareFlg);
    // The hook captures a local vector by reference, so it must be removed before the test
    // returns.
    eng::platform().captureScreen = {};
}

// The picture is written on a worker thread; nothing is shared until it is complete, however
// many frames that takes, and frames go on meanwhile.
TEST_F(SocialTest, AScreenshotIsSharedOnlyOnceItsFileIsComplete) {
    // The capture stays pending until the test fulfils this promise. get_future may be called only
    // once per promise, so this stub serves a single capture.
    std::promise<bool> written;
    eng::platform().captureScreen = [&](const fs::path&) { return written.get_future().share(); };
    social().call_SNS_SS(0, "");
    const auto frame = world().frameCount();
    world().runFrames(30);
    // Thirty frames must pass with the capture still pending; a share that blocked on the result
    // would never get here.
    EXPECT_EQ(world().frameCount(), frame + 30);
    EXPECT_TRUE(native.dialogs().empty());
    EXPECT_FALSE(social().SNSshareFlg) << "a second share waits for the first";
    // The file is written before the promise is fulfilled, because the result is the signal that
    // the picture is complete.
    std::ofstream(shareFile(), std::ios::binary) << "\x89PNG screen";
    written.set_value(true);
    world().runFrames(5);
    EXPECT_EQ(native.dialogs().size(), 1u);
    EXPECT_EQ(native.clipboard().substr(0, kText.size()), kText);
    EXPECT_TRUE(social().SNSshareFlg);
    eng::platform().captureScreen = {};
}

// The first two cases fail on the packaged picture, the third on a capture that reports false.
// Each must leave SNSshareFlg true, or the next case's call would be dropped as a second share.
TEST_F(SocialTest, AShareThatCannotGetItsPictureSharesNothingAndCanBeRetried) {
    struct Case {
        const char* name;
        bool screenshot;
        std::string picture;  // packaged picture name
        bool captureWorks;
        std::string logged;
    };
    for (const Case& c : {Case{"missing packaged picture", false, "NoSuch.png", true, "could not be read"},
                          Case{"picture outside the resources", false, "../../settings.png", true, "could not be read"},
                          Case{"no screenshot", true, "", false, "no screenshot"}}) {
        SCOPED_TRACE(c.name);
        world().log.clear();
        social().PicturePath = {c.picture};
        eng::platform().captureScreen = [&](const fs::path&) { return eng::readyResult(c.captureWorks); };
        if (c.screenshot) social().call_SNS_SS_Default(); else social().call_SNS_Default();
        world().runFrames(5);
        EXPECT_TRUE(world().log.engineHas(c.logged));
        EXPECT_TRUE(native.dialogs().empty());
        EXPECT_EQ(native.clipboard(), "");
        EXPECT_TRUE(social().SNSshareFlg);
    }
    eng::platform().captureScreen = {};
}

// Kind 1 adds the Android address, 2 the iOS one, 3 both with Android first, and 7 neither. Tags
// follow after a space, each with a space behind it: A and B give " A B ", while an empty list
// adds nothing. The number of spaces before the platform name differs between kinds and is
// compared exactly.
TEST_F(SocialTest, ShareTextByPlatformKindAndTags) {
    const std::string ios = settings.text("storePageIos");
    struct Case {
        int kind;
        std::vector<std::string> tags;
        std::string text;
    };
    for (const Case& c : {Case{1, {"A", "B"}, "T\t [Android]" + store() + " A B "},
                          Case{1, {}, "T\t [Android]" + store()},
                          Case{2, {"A"}, "T\t  [iOS]" + ios + " A "},
                          Case{3, {}, "T\t  [Android]" + store() + "\t  [iOS]" + ios},
                          Case{7, {}, "T"}}) {
        SCOPED_TRACE(c.kind);
        social().HashTag = c.tags;
        // Set by hand to mark the picture as ready, since SNS_Share is called directly here
        // without the step that prepares one.
        social().file_Check = true;
        social().SNS_Share(c.kind, "T", dataDir / "pic.png");
        EXPECT_EQ(native.clipboard(), c.text);
    }
    // A picture that never became ready: nothing is shared, sharing is possible again.
    native.setClipboard("");
    social().file_Check = false;
    // Put into the running state first, so that finding it true afterwards shows SNS_Share itself
    // released it.
    social().SNSshareFlg = false;
    social().SNS_Share(1, "T", {});
    EXPECT_EQ(native.clipboard(), "");
    EXPECT_TRUE(social().SNSshareFlg);
}

TEST_F(SocialTest, ButtonsOpenTheAddressesOfTheSettings) {
    struct Case {
        const char* handler;
        std::string key;
    };
    eng::ObjRef obj = world().findWithTag("SocialManager");
    for (const Case& c : {Case{"call_ReviewURL", "storePageAndroid"}, Case{"call_DevURL", "makerDeveloperPage"},
                          Case{"call_WeiboURL", "makerMicroblogPage"}, Case{"call_kiyakuURL", "termsOfUsePage"},
                          Case{"call_tokuteisyouURL", "legalNoticePage"}}) {
        SCOPED_TRACE(c.handler);
        ASSERT_TRUE(world().sendMessage(obj, c.handler));
        ASSERT_FALSE(native.openedUrls().empty());
        EXPECT_EQ(native.openedUrls().back(), settings.text(c.key));
    }
    world().sendMessage(obj, "openURL", eng::Args{"https://maker.example.invalid/news"});
    EXPECT_EQ(native.openedUrls().back(), "https://maker.example.invalid/news");
    // Six addresses were opened above, yet only one button sound is expected in all.
    EXPECT_EQ(sounds("button"), 1);
}

// The whole address is compared, so the subject's escaping matters: UTF-8 bytes, brackets,
// parentheses and the colon are percent-encoded, and a space becomes %20, not a plus sign.
TEST_F(SocialTest, ContactMailNamesProductVersionAndPlatformWithAnEmptyBody) {
    eng::ObjRef obj = world().findWithTag("SocialManager");
    ASSERT_TRUE(world().sendMessage(obj, "Call_Mall"));
    ASSERT_EQ(native.openedUrls().size(), 1u);
    const std::string& url = native.openedUrls()[0];
    // "[問い合わせ:casefile [1.0.0] (Android)]", escaped as a URI data string.
    EXPECT_EQ(url, "mailto:" + settings.text("contactMail") +
                       "?subject=%5B%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B%3Acasefile%20%5B1.0.0%5D%20"
                       "%28Android%29%5D&body=");
}

// Covers a script scheme, a local file, a web address containing a space, and an empty one. The
// log is cleared for each, so every address needs its own refusal.
TEST_F(SocialTest, RefusedAddressesNeverReachTheSystem) {
    eng::ObjRef obj = world().findWithTag("SocialManager");
    for (std::string url : {"javascript:alert(1)", "file:///etc/passwd", "https://x.example/a b", ""}) {
        SCOPED_TRACE(url);
        world().log.clear();
        world().sendMessage(obj, "openURL", eng::Args{url});
        EXPECT_TRUE(world().log.engineHas("refused"));
    }
    EXPECT_TRUE(native.openedUrls().empty());
}

TEST_F(SocialTest, ASecondSocialComponentRemovesItself) {
    SocialManager* first = SocialManager::Instance();
    world().loadSceneNow("PreTitle");
    // The reloaded scene brings its own social component; this step lets it find the first one and
    // remove itself before the count.
    world().step();
    EXPECT_EQ(SocialManager::Instance(), first);
    EXPECT_EQ(world().findAllWithTag("SocialManager").size(), 1u);
}

TEST_F(SocialTest, LocalNotificationsWorkOutATimeAndScheduleNothing) {
    eng::ObjRef obj = world().createObject("Push", {});
    auto* push = obj->addComponent<PushManager>();
    world().step();
    // Exact equality works because the test's clock supplies both times.
    EXPECT_EQ(push->tReminder, clock.nowUtc() + std::chrono::seconds(60));
    push->reserveGrowLocalPush(clock.nowUtc());
    push->cancelLocalPush("grow");
    EXPECT_TRUE(native.openedUrls().empty());
    EXPECT_TRUE(native.dialogs().empty());
}

}  // namespace
