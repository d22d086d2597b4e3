// The application object: common text lines, the scene relay, setObj and Wait.
#include <gtest/gtest.h>

#include "core/AppManager.h"
#include "core/AssetBundleDownlader.h"
#include "core/AssetLoading.h"
#include "core/AudioManager.h"
#include "engine/ui/Sprite.h"
#include "tests/core/CoreFixture.h"

namespace eng::test {
namespace {

// Drives the application object inside a headless test world and checks what it leaves in its own
// fields, the object tree and the log. A test first builds its world with holders(), startGame()
// or makeWorld(), and only then reaches the object through AppManager::instance(). Scene changes
// and waits are requested first and checked after frames have been run. Tests that count or list
// log entries clear the log just before the call under test, so start-up entries do not mix in.
class AppManagerTest : public CoreTest {};

TEST_F(AppManagerTest, CommonTextLineNIsElementNWithEmptyLinesKept) {
    holders();
    const LineTable& text = AppManager::instance()->strAppManagerLoadText;
    // "first line\n\nthird line\r\nfourth @ line\n": the carriage return stays with its line,
    // and the piece after the last line feed is an (empty) line of its own.
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[0], "first line");
    EXPECT_EQ(text[1], "");
    EXPECT_EQ(text[2], "third line\r");
    EXPECT_EQ(text[3], "fourth @ line");
    // The raw text stays whole beside the split table. Its four line feeds cut it into five
    // pieces, which is why the table has size 5.
    EXPECT_EQ(AppManager::instance()->taAppCsvFile, "first line\n\nthird line\r\nfourth @ line\n");
}

TEST_F(AppManagerTest, LineBeyondTheTableIsEmptyAndLogged) {
    TestWorld& w = holders();
    const LineTable& text = AppManager::instance()->strAppManagerLoadText;
    // 5 is the first index past the five-line table, 87 is a line the bundled table has but this
    // small one lacks, and -1 covers negative indexes.
    for (int line : {5, 87, -1}) {
        w.log.clear();
        // This single read must produce exactly one log entry; reading the element a second time
        // here would break the count below.
        EXPECT_EQ(text[line], "") << line;
        EXPECT_EQ(w.log.engineCount("line " + std::to_string(line) + " is beyond"), 1u) << line;
    }
}

TEST_F(AppManagerTest, BundledTableIsLoadedAtStartUp) {
    startGame();
    const LineTable& text = AppManager::instance()->strAppManagerLoadText;
    // Has to stop the test on a short table: a line out of range reads as empty, so the check
    // below would then fail as if only the percent sign were missing.
    ASSERT_GT(text.size(), 87u);
    EXPECT_NE(text[87].find('%'), std::string::npos);
}

// The downloader rides on the application object, so a loading gauge in any later scene
// finds it there.
TEST_F(AppManagerTest, LoadingGaugeOfALaterSceneFindsTheDownloader) {
    TestWorld& w = startGame();
    ASSERT_EQ(w.activeScene(), "Title");
    ObjRef app = w.findWithTag("AppManager");
    ASSERT_TRUE(app);
    auto* downloader = app->getComponent<AssetBundleDownlader>();
    ASSERT_TRUE(downloader);
    // No field is assigned and no frame is run before the check, so the gauge must have found the
    // downloader by itself while being added.
    auto* gauge = w.createObject("AssetLoading")->addComponent<AssetLoading>();
    EXPECT_EQ(gauge->abd.get(), downloader);
}

TEST_F(AppManagerTest, MissingCommonTableStopsTheStartUp) {
    TestWorld& w = makeWorld(fixtureDir());  // no CSV folder there
    w.createObject("AppManager")->addComponent<AppManager>();
    w.step();
    EXPECT_TRUE(w.quitRequested());
    EXPECT_NE(w.failure().find("CSV/AppCommon is missing"), std::string::npos) << "a failure, not a normal quit";
    EXPECT_TRUE(w.log.engineHas("CSV/AppCommon is missing"));
    // The instance is still reachable after the failed start, with an empty table rather than a
    // partly filled one.
    EXPECT_TRUE(AppManager::instance()->strAppManagerLoadText.empty());
}

TEST_F(AppManagerTest, RelayToMyPagePassesThroughLoadOnce) {
    TestWorld& w = startGame();
    ASSERT_EQ(w.activeScene(), "Title");
    w.log.clear();
    // The final target must be in place before the move to "Load", because that scene only passes
    // on to whatever strLoadScene names.
    AppManager::instance()->strLoadScene = "MyPage";
    AppManager::instance()->setMoveScene("Load");
    w.runFrames(4);
    EXPECT_EQ(w.activeScene(), "MyPage");
    // Comparing the whole list also proves that neither scene was loaded twice on the way.
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Load", "scene MyPage"}));
}

TEST_F(AppManagerTest, ButtonFormLoadsTheFirstElement) {
    TestWorld& w = startGame();
    w.log.clear();
    EXPECT_TRUE(w.send("AppManager", "setMoveScene", Args{"Gallery", "ignored"}));
    w.step();
    EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene Gallery"}));
}

// The relay would leave the player in its empty scene: a missing, misspelt or refused target
// keeps the current scene instead.
TEST_F(AppManagerTest, RelayToATargetThatCannotBeBuiltKeepsTheCurrentScene) {
    TestWorld& w = startGame();
    const std::string here = w.activeScene();
    // An empty name, a name with the wrong case ("Mypage" for "MyPage") and a path that leaves the
    // scene folder.
    for (const char* target : {"", "Mypage", "../Scenes/MyPage"}) {
        SCOPED_TRACE(target);
        w.log.clear();
        AppManager::instance()->strLoadScene = target;
        AppManager::instance()->setMoveScene("Load");
        w.runFrames(3);
        EXPECT_EQ(w.activeScene(), here);
        EXPECT_TRUE(w.log.engineHas("scene refused, the current one stays"));
    }
}

TEST_F(AppManagerTest, SetObjMiddleLandsUnderThePublishedHolder) {
    TestWorld& w = holders();
    AppManager& app = *AppManager::instance();
    app.goMiddleObj = w.at("MiddleObj");
    // Filled by setObj with the same object it returns, so a caller can keep the reference in its
    // own field.
    ObjRef kept;
    ObjRef made = app.setObj("Common/TalkMenu", "Middle", kept);
    ASSERT_TRUE(made);
    EXPECT_EQ(made, kept);
    EXPECT_EQ(made->parent(), w.at("MiddleObj"));
    // Placing resets the scale: the template itself has (2, 2, 1), as seen when no holder takes
    // the object.
    EXPECT_EQ(made->localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(made->localPosition, (Vec3{10, -20, 0}));  // the template's, now below the holder
}

TEST_F(AppManagerTest, SetObjTopAndBottomUseTheirFields) {
    TestWorld& w = holders();
    AppManager& app = *AppManager::instance();
    app.goTopObj = w.at("TopObj");
    app.goBottomObj = w.at("BottomObj");
    for (const char* pos : {"Top", "Bottom"}) {
        ObjRef kept;
        ObjRef made = app.setObj("Common/TalkMenu", pos, kept);
        ASSERT_TRUE(made) << pos;
        EXPECT_EQ(made->parent(), w.at(std::string(pos) + "Obj")) << pos;
        EXPECT_EQ(made->localScale, (Vec3{1, 1, 1})) << pos;
    }
}

TEST_F(AppManagerTest, SetObjOtherPositionOrMissingHolderLeavesItWhereItWasMade) {
    TestWorld& w = holders();
    AppManager& app = *AppManager::instance();
    // Positions are matched exactly, so "middle" is as unknown as "Left". "Top" is a known
    // position, but its holder field is empty here.
    for (const char* pos : {"Left", "", "middle", "Top" /* goTopObj never set */}) {
        ObjRef kept;
        ObjRef made = app.setObj("Common/TalkMenu", pos, kept);
        ASSERT_TRUE(made) << pos;
        EXPECT_EQ(made, kept) << pos;
        EXPECT_FALSE(made->parent()) << pos;
        EXPECT_EQ(made->localScale, (Vec3{2, 2, 1})) << pos;  // as the template has it
    }
    EXPECT_TRUE(w.log.engineHas("setParrent: no parent"));  // only the "Top" case
}

TEST_F(AppManagerTest, SetObjWithMissingTemplatePlacesNothing) {
    TestWorld& w = holders();
    AppManager& app = *AppManager::instance();
    app.goMiddleObj = w.at("MiddleObj");
    // Starts out pointing at a real object, so the check below shows that a failed call clears the
    // reference instead of leaving the old one.
    ObjRef kept = w.at("Bg");
    EXPECT_FALSE(app.setObj("Common/NoSuchThing", "Middle", kept));
    EXPECT_FALSE(kept);
    EXPECT_EQ(w.at("MiddleObj")->childCount(), 0u);
}

TEST_F(AppManagerTest, WaitRunsTheActionOnceAfterTheTime) {
    TestWorld& w = holders();
    int runs = 0;
    AppManager::instance()->Wait(0.5f, [&] { ++runs; });
    // 0.45 s is just short of the 0.5 s wait; the next 0.1 s brings the total to 0.55 s and past
    // it.
    w.runSeconds(0.45);
    EXPECT_EQ(runs, 0);
    w.runSeconds(0.1);
    EXPECT_EQ(runs, 1);
    // Another full second, twice the wait, would reveal an action that repeats.
    w.runSeconds(1.0);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

class AppManagerPopUp : public CoreTest {};

TEST_F(AppManagerPopUp, MovieRewardPopUpOpensBelowTheBottomHolderAndClosesWithOneCancel) {
    TestWorld& w = coreScene("Night");
    // Closing plays "cancel", and a name that was never registered plays nothing and leaves no
    // trace, so it has to be registered before the pop-up closes.
    AudioManager::instance()->_SetData("cancel", enumSoundType::SE, false, 1.0f, false);
    AppManager& app = *AppManager::instance();

    app.finishedMovieAD();
    ASSERT_TRUE(app.goPopUpObj);
    EXPECT_EQ(app.goSetParrent, w.at("BottomObj"));
    EXPECT_EQ(app.goPopUpObj->parent(), w.at("BottomObj"));
    EXPECT_EQ(app.goPopUpObj->localScale, (Vec3{1, 1, 1}));
    EXPECT_EQ(app.goPopUpObj->localPosition, (Vec3{0, 40, 0}));
    auto* hint = app.goPopUpObj->findChild("CompImg/HintText")->getComponent<Sprite>();
    EXPECT_EQ(hint->spriteName, "Garally_CM2_0");

    w.log.clear();
    EXPECT_TRUE(w.send("AppManager", "closePopUpObj"));
    EXPECT_FALSE(app.goPopUpObj);
    EXPECT_EQ(w.at("BottomObj")->childCount(), 0u);
    // The trace was cleared after opening, so one entry means closing made exactly one sound and
    // loaded no scene.
    EXPECT_EQ(w.log.trace(), (std::vector<std::string>{"sound cancel"}));
}

}  // namespace
}  // namespace eng::test
