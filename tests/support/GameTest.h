#pragma once
// GameTest: the base fixture for tests of game code (core, stage, front end, chapters, plays).
//
//   class TitleTest : public eng::test::GameTest {};
//   TEST_F(TitleTest, StartsAtTheTitle) {
//       prefs.setInt("iTitleImgType", 3);      // arrange the store before the game starts
//       auto& w = makeWorld();                 // the bundled resources; or makeWorld(fixtureDir())
//       w.loadSceneNow("PreTitle");
//       w.runFrames(3);                        // or simply: auto& w = startGame();
//       EXPECT_EQ(sceneLoads(), (std::vector<std::string>{"scene PreTitle", "scene Load", "scene Title"}));
//       EXPECT_TRUE(w.at("SceneManager"));
//   }
//
// Before each test it
//  - registers every component class (registerAllClasses()),
//  - installs a headless platform into eng::platform(): an in-memory preference store
//    (`prefs`), silent audio advanced by every frame of the world (`audio`), native calls that
//    are only recorded (`native`), an unreachable scripted network (`network`), a clock that
//    stands still at 2024-01-01 00:00:00 UTC (`clock`), a UTC zone (`zone`), the bundled
//    settings (`settings`), an analytics log and data folder in a fresh temporary folder,
//  - forgets the persistent single instances (AppManager::instance() and the others are null).
// A test on the bundled pack fails when the game looked for a scene object by path that the
// pack does not have (a lookup's `no "path" below parent` log line).
// After each test it destroys the world, forgets the instances again and puts back the
// platform that was installed before. Members may be changed freely inside a test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/AnalyticsLog.h"
#include "engine/services/Clock.h"
#include "engine/services/HeadlessNative.h"
#include "engine/services/HeadlessNetwork.h"
#include "engine/services/Platform.h"
#include "engine/services/PrefStore.h"
#include "engine/services/Settings.h"
#include "engine/services/SilentAudio.h"
#include "engine/services/TimeZone.h"
#include "tests/support/TestWorld.h"

namespace eng::test {

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // Creates the test's world (one per test) over a resource root; the bundled pack unless
    // told otherwise. The world is current until the test ends.
    TestWorld& makeWorld(const std::string& root = resourceDir());
    // Ends the world as the program ends (its quit pass first) and forgets the persistent
    // instances, so that the next makeWorld() starts the game afresh, as a new run would.
    void endWorld();
    // The world made by makeWorld (fails the test when there is none).
    TestWorld& world();
    // makeWorld() on the bundled pack, "PreTitle" loaded and `frames` frames run: the state
    // of a game just started (3 frames reach "Title").
    TestWorld& startGame(int frames = 3);
    // The world's "scene <name>" trace lines so far, in order (log.clear() starts afresh).
    std::vector<std::string> sceneLoads();

    std::filesystem::path dataDir;  // fresh, removed after the test
    MemoryPrefStore prefs;
    SilentAudio audio;
    HeadlessNative native;
    HeadlessNetwork network;
    ManualClock clock;
    FixedOffsetZone zone{std::chrono::seconds(0)};
    Settings settings;
    AnalyticsLog analytics;

private:
    void checkAddressedChildren();
    Platform saved_;
    std::unique_ptr<TestWorld> world_;
    bool onPack_ = false;  // the world runs on the bundled pack
};

}  // namespace eng::test
